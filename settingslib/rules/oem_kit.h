// Kit pieces of the OEM-brand and wide-format classes: the form-overlay file check, a text converter that
// refuses double-byte characters, a "SetDefault" converter made from a table of reset items, device
// converters that take back settings an option no longer allows, a converter of "word[number]" values, and the
// half-tone pixel size of the device record.
#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "settingslib/frame/attr.h"
#include "settingslib/frame/members.h"
#include "settingslib/rules/framework.h"

// ---- half-tone pixels

// A half-tone pixel size as the device record shows it from its stored item: with bit 15 set the low 15 bits,
// else the value negated.
constexpr LONG HalftonePixelFromStored(int stored) { return stored & 0x8000 ? stored & 0x7FFF : -stored; }

// ---- form-overlay file

// The items of the overlay switch, folder and name, the limits of folder and name in bytes, and the file's
// extension ("%s\\%s" and the extension).
struct FormFileSpec {
  DWORD onId, folderId, nameId;
  size_t maxFolder, maxName;
  const char* extension;
};
// 1 when the overlay is off (its integer is 0); otherwise 1 only when folder and name are set within their
// limits, the path fits its 256-byte buffer and names an existing file that is not a folder. Only the file's
// attributes are asked for.
int FormOverlayFileAllowed(const CAttrSet* set, const FormFileSpec& spec);
// The same test for a folder and a name.
bool FormOverlayFileExists(const char* folder, const char* name, const FormFileSpec& spec);

// ---- texts without double-byte characters

// A text converter (ConvKind::Text, one target, no gates or second items) that also refuses a text holding a
// lead byte of a double-byte character of the system's code page; every byte is tested, after the target is
// looked up and before the length.
class CLeadByteFreeText : public CTableConverter {
 public:
  CLeadByteFreeText(CMemberLists& owner, const ConverterSpec& spec) : CTableConverter(owner, spec), spec_(spec) {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;

 private:
  const ConverterSpec& spec_;
};
template <const ConverterSpec& S>
CAttrConverter& MakeLeadByteFreeText(CMemberLists& owner) {
  static_assert(S.kind == ConvKind::Text && S.gates.empty() && S.wordGates.empty() && S.ntSecond.empty());
  return owner.Make<CLeadByteFreeText>(S);
}

// ---- "SetDefault" from a table

// Which system family resets an item.
enum class ResetOn { Both, NtOnly, W9xOnly };
// One reset item: its name in the exclusion text, its attribute, its default on the NT and on the Windows 9x
// family, the families that reset it, whether the memory condition takes it out of the list, and the default
// on both families while the condition holds, when it has one.
struct ResetItem {
  const char* name;
  DWORD id;
  LONG ntDefault;
  LONG w9xDefault;
  ResetOn on = ResetOn::Both;
  bool memoryBound = false;
  std::optional<LONG> heldDefault = std::nullopt;
};
// The converter: its keyword, the items in list order, and the memory condition (the items marked
// `memoryBound` are left out while the integer attribute `memoryId` holds one of `memoryValues`). The owner's
// family picks the items: NT while bit 0x200 is set, or with `ntUnless9x` whenever bit 0x100 is clear.
struct ResetSpec {
  const char* name;
  LONG keywordId;
  std::span<const ResetItem> items;
  DWORD memoryId = 0;
  std::span<const LONG> memoryValues = {};
  bool ntUnless9x = false;
};
// Answers 1 for its keyword whatever the value: the value is the "#"-separated list of item names kept; the
// other items of the running family take their defaults where the set holds them (no set: nothing written).
class CResetListConverter : public CAttrConverter {
 public:
  CResetListConverter(CMemberLists& owner, const ResetSpec& spec) : CAttrConverter(owner, spec.name), spec_(spec) {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;

 private:
  const ResetSpec& spec_;
};
template <const ResetSpec& S>
CAttrConverter& MakeResetList(CMemberLists& owner) {
  return owner.Make<CResetListConverter>(S);
}

// ---- device converters from a table

// What a device converter reads first: its gates, then the empty text, then the targets (GatesFirst); the
// empty text, then the gates, then the targets (TextFirst); or the targets, then the empty text, then the gates
// (TargetsFirst).
enum class DeviceFixOrder : unsigned char { GatesFirst, TextFirst, TargetsFirst };
// When both gates hold on the working set (an installed-option item and a setting; a setting gate of id 0 is
// none), the targets take `to`: all of them, or with `from` set only those holding `from` (the others stay;
// none holding it, nothing is written).
// An owner not of the Windows 9x family writes the second items as well. Nothing is written unless every
// target is there.
struct DeviceFixSpec {
  const char* name;
  ConvGate option;
  ConvGate when;
  std::span<const DWORD> targets;
  std::span<const DWORD> second = {};
  LONG from = kAnyValue;
  LONG to = 0;
  // The option gate of the Windows 9x family, when it differs.
  const ConvGate* option9x = nullptr;
  // Also only while this item is a text (or password) of length 0; 0: no such condition.
  DWORD emptyText = 0;
  DeviceFixOrder order = DeviceFixOrder::GatesFirst;
};
// Answers 1 whatever it could change; it never stops the device update.
class CDeviceFixConverter : public CAttrConverter {
 public:
  CDeviceFixConverter(CMemberLists& owner, const DeviceFixSpec& spec) : CAttrConverter(owner, spec.name), spec_(spec) {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;

 private:
  const DeviceFixSpec& spec_;
};
// The member, in the device-converter list whatever its name.
template <const DeviceFixSpec& S>
CAttrConverter& MakeDeviceFix(CMemberLists& owner) {
  return owner.MakeIn<CDeviceFixConverter>(MemberList::DeviceConverters, S);
}

// ---- "word[number]" values

// The value names one target by its word (compared without regard to case) and gives the number between
// "[" and the first "]" after it, within [min, max] (digits beyond 32 bits refused). The named target takes
// the number, the others stay; every target must be in the set, looked up before the text is tested.
struct BracketNumberSpec {
  const char* name;
  LONG keywordId;
  std::span<const DWORD> targets;
  std::span<const char* const> words;  // one per target
  LONG min, max;
};
class CBracketNumberConverter : public CAttrConverter {
 public:
  CBracketNumberConverter(CMemberLists& owner, const BracketNumberSpec& spec)
      : CAttrConverter(owner, spec.name), spec_(spec) {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;

 private:
  const BracketNumberSpec& spec_;
};
template <const BracketNumberSpec& S>
CAttrConverter& MakeBracketNumber(CMemberLists& owner) {
  return owner.Make<CBracketNumberConverter>(S);
}
