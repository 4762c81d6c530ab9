/*
 * Tests a form-overlay file on disk and converts keyword values and device settings from constant
 * spec tables. The text, bracket and device converters gather their targets into a local CAttrSet
 * and write through it, so a missing target stops them before the write. The reset converter
 * collects its items in a CAttrResetList and applies them at the end. Keywords a converter does
 * not own go to CAttrConverter::Convert.
 */
#include "settingslib/rules/oem_kit.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/codepage.h"
#include "platform/win/fileapi.h"
#include "platform/win/winbase.h"
#include "settingslib/rules/attr_reset_list.h"
#include "settingslib/rules/converter_kit.h"

bool FormOverlayFileExists(const char* folder, const char* name, const FormFileSpec& spec) {
  if (!folder || !name) return false;
  const size_t folderLength = std::strlen(folder), nameLength = std::strlen(name);
  if (folderLength == 0 || folderLength > spec.maxFolder || nameLength == 0 || nameLength > spec.maxName) return false;
  char path[256];
  const int n = std::snprintf(path, sizeof path, "%s\\%s%s", folder, name, spec.extension);
  // The count returned is the full length without the terminator, so 255 passes and 256 is
  // refused; a cut path could name a different file.
  if (n < 0 || static_cast<size_t>(n) >= sizeof path) return false;
  const DWORD attributes = GetFileAttributesA(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

int FormOverlayFileAllowed(const CAttrSet* set, const FormFileSpec& spec) {
  // An absent or non-integer switch reads -1, not 0, so it goes on to the file test instead of
  // counting as off.
  if (GetAttrInt(set, spec.onId) == 0) return 1;
  // The folder, then the name.
  const char* folder = GetAttrString(set, spec.folderId);
  const char* name = GetAttrString(set, spec.nameId);
  return FormOverlayFileExists(folder, name, spec) ? 1 : 0;
}

int CLeadByteFreeText::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  if (keywordId != spec_.keywordId || !value) return CAttrConverter::Convert(keywordId, value, set);
  // The targets first, then the bytes, then the length.
  CAttrSet local(false);
  // Without a set only this lookup is skipped; the tests below still decide whether the value is
  // accepted.
  if (set && !GatherTargets(set, spec_.targets, local)) return 0;
  for (const char* p = value; *p; ++p)
    if (IsDBCSLeadByte(static_cast<BYTE>(*p))) return CAttrConverter::Convert(keywordId, value, set);
  if (static_cast<LONG>(std::strlen(value)) > spec_.maxBytes) return CAttrConverter::Convert(keywordId, value, set);
  if (!set) return 1;
  const Arg text[] = {Arg(value)};
  return AssignAttributeValues(&local, text);
}

int CResetListConverter::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  if (keywordId != spec_.keywordId) return CAttrConverter::Convert(keywordId, value, set);
  const bool memoryHeld = spec_.memoryId && set && AttrValueIn(set, spec_.memoryId, spec_.memoryValues);
  // An owner with neither family bit counts as NT under ntUnless9x; otherwise it gets the W9xOnly
  // items and skips the NtOnly ones.
  const bool nt = spec_.ntUnless9x ? !Is9xFamilyOwner(owner_) : IsNtFamilyOwner(owner_);
  CAttrSet work(false);
  CAttrResetList list(set, &work);
  for (const ResetItem& item : spec_.items) {
    if (item.on == ResetOn::NtOnly && !nt) continue;
    if (item.on == ResetOn::W9xOnly && nt) continue;
    // Tested before heldDefault, so an item that has both is left out while the memory condition
    // holds.
    if (item.memoryBound && memoryHeld) continue;
    if (item.heldDefault && memoryHeld)
      list.AddItem(item.name, item.id, *item.heldDefault, *item.heldDefault);
    else
      list.AddItem(item.name, item.id, item.ntDefault, item.w9xDefault);
  }
  list.Exclude(value ? value : "");
  list.Apply();
  return 1;
}

int CDeviceFixConverter::Convert(LONG, const char*, CAttrSet* set) {
  if (!set) return 1;
  const ConvGate& option = spec_.option9x && Is9xFamilyOwner(owner_) ? *spec_.option9x : spec_.option;
  // Lambdas delay the reads until the switch calls them; in each order the first condition that
  // fails keeps the later ones from being read.
  auto gatesHold = [&] { return GateHolds(set, option) && (spec_.when.id == 0 || GateHolds(set, spec_.when)); };
  auto textEmpty = [&] { return !spec_.emptyText || GetAttrTextLength(set, spec_.emptyText) == 0; };
  std::vector<DWORD> targets(spec_.targets.begin(), spec_.targets.end());
  // Added before gathered() runs, so a missing second item also blocks the write.
  if (!Is9xFamilyOwner(owner_)) targets.insert(targets.end(), spec_.second.begin(), spec_.second.end());
  CAttrSet local(false);
  auto gathered = [&] { return GatherTargets(set, targets, local); };
  switch (spec_.order) {
    case DeviceFixOrder::GatesFirst:
      if (!gatesHold() || !textEmpty() || !gathered()) return 1;
      break;
    case DeviceFixOrder::TextFirst:
      if (!textEmpty() || !gatesHold() || !gathered()) return 1;
      break;
    case DeviceFixOrder::TargetsFirst:
      if (!gathered() || !textEmpty() || !gatesHold()) return 1;
      break;
  }
  std::vector<Arg> values;
  bool changes = false;
  for (DWORD id : targets) {
    const bool takes = spec_.from == kAnyValue || GetAttrInt(set, id) == spec_.from;
    // kAnyValue leaves an item as it is and keeps values aligned with targets. With from 2 and to
    // 0, targets holding 2 and 5 give {0, kAnyValue}; holding 1 and 5, they leave changes false.
    values.push_back(takes ? Arg(spec_.to) : Arg(kAnyValue));
    changes = changes || takes;
  }
  // Nothing to change writes nothing.
  if (changes) AssignAttributeValues(&local, values);
  return 1;
}

int CBracketNumberConverter::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  if (keywordId != spec_.keywordId || !value) return CAttrConverter::Convert(keywordId, value, set);
  // The targets first, then the text.
  CAttrSet local(false);
  if (set && !GatherTargets(set, spec_.targets, local)) return 0;
  const std::string_view text = value;
  // For "Tray[3]" open is 4 and close is 6, which gives the word "Tray" and the digits "3".
  // Without "[" close becomes npos too, so the one test below covers either bracket missing.
  const size_t open = text.find('['), close = open == std::string_view::npos ? open : text.find(']', open + 1);
  if (close == std::string_view::npos) return CAttrConverter::Convert(keywordId, value, set);
  const std::string word(text.substr(0, open)), digits(text.substr(open + 1, close - open - 1));
  LONG number = 0;
  if (!ReadNumber(digits.c_str(), &number) || number < spec_.min || number > spec_.max)
    return CAttrConverter::Convert(keywordId, value, set);
  size_t at = 0;
  while (at < spec_.words.size() && lstrcmpiA(word.c_str(), spec_.words[at]) != 0) ++at;
  // The second bound keeps values[at] inside its vector when the spec has more words than targets.
  if (at >= spec_.words.size() || at >= spec_.targets.size()) return CAttrConverter::Convert(keywordId, value, set);
  if (!set) return 1;
  std::vector<Arg> values(spec_.targets.size(), Arg(kAnyValue));
  values[at] = Arg(number);
  return AssignAttributeValues(&local, values);
}
