// Building blocks of the common converters and of the model families that reuse them: converters with
// alternative tables, fax-only tables, the gathering of targets, bracketed values and the member makers.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "settingslib/frame/value_map.h"
#include "settingslib/rules/framework.h"

class CDrvQvBase;

// The printer object that owns a member, or null for an owner that is not one.
CDrvQvBase* OwnerObject(CMemberLists& owner);
// Driver type 101.
bool IsFaxOwner(CMemberLists& owner);
// Any system but Windows NT 4 (OS code 514).
bool IsNotNt4Owner(CMemberLists& owner);

// Writes one value per target into the set (kAnyValue leaves a target). 0 when a target is missing or has
// type 0, or when a value cannot be written; a null set only answers 1.
int WriteTargets(CAttrSet* set, std::span<const DWORD> targets, std::span<const Arg> values);

// A value of the form word "[" number "]": the word is the text before the first "[", the number is read
// after it. False without a "[" or a "]".
struct BracketValue {
  std::string word;
  LONG number = 0;
};
bool SplitBracketValue(const char* text, BracketValue& out);

// A table converter that serves fax drivers only.
class CFaxOnlyConverter : public CTableConverter {
 public:
  CFaxOnlyConverter(CMemberLists& owner, const ConverterSpec& spec) : CTableConverter(owner, spec) {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Alternative tables of one converter: the first choice whose owner test and gates hold answers alone.
using OwnerTest = bool (*)(CMemberLists& owner);
struct ConverterChoice {
  const ConverterSpec* table;
  OwnerTest test = nullptr;
};
struct ChoiceSpec {
  const char* name;
  std::span<const ConverterChoice> choices;
};

class CChoiceConverter : public CAttrConverter {
 public:
  CChoiceConverter(CMemberLists& owner, const ChoiceSpec& spec);
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;

 private:
  const ChoiceSpec& spec_;
  std::vector<std::unique_ptr<CTableConverter>> tables_;
};

template <const ConverterSpec& S>
CAttrConverter& MakeTable(CMemberLists& owner) {
  return owner.Make<CTableConverter>(S);
}
template <const ConverterSpec& S>
CAttrConverter& MakeFaxTable(CMemberLists& owner) {
  return owner.Make<CFaxOnlyConverter>(S);
}
template <const ChoiceSpec& S>
CAttrConverter& MakeChoice(CMemberLists& owner) {
  return owner.Make<CChoiceConverter>(S);
}

void AddConverters(CMemberLists& owner, std::span<const ConverterMaker> makers);

// ---- status and device records by byte offset

// One 16-bit field of a client record filled from a driver item (or a pair of items) through a value table
// (none: the value itself).
struct RecordField {
  size_t offset;
  DWORD id;
  DWORD pairId = 0;
  std::span<const ValueMapEntry> table = {};
};
// Reads each item as an integer and writes its interface value (0 without a row); an item that cannot be
// read leaves its field.
void ReadRecordFields(CDrvQvBase& object, BYTE* record, std::span<const RecordField> fields);

// One 16-bit field of a device record written to a device item through a value table; `name` is traced.
struct DeviceField {
  const char* name;
  size_t offset;
  DWORD id;
  std::span<const ValueMapEntry> table;
};
// Traces "lpInfo->" and the field name, then writes the field's value through its table (a value without a
// row writes nothing).
void WriteDeviceFields(CDrvQvBase& object, class CTraceScope& scope, const BYTE* record,
                       std::span<const DeviceField> fields);

struct ByteRange {
  size_t first, last;  // both included
};
void ClearRecordWords(BYTE* record, std::span<const size_t> offsets);
void ClearRecordRanges(BYTE* record, std::span<const ByteRange> ranges);
// Reads a text item into the record's text field of `size` bytes.
void ReadRecordText(CDrvQvBase& object, BYTE* record, size_t offset, int size, DWORD id);
// The zero-terminated text of a record field of `size` bytes.
std::string RecordText(const BYTE* record, size_t offset, size_t size);
