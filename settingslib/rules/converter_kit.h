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
class CQvDdmBase;

// The printer object that owns a member, or null for an owner that is not one.
CDrvQvBase* OwnerObject(CMemberLists& owner);
// The application value the owner was made with; 0 for an owner that is not a model object.
uintptr_t OwnerApplicationValue(CMemberLists& owner);
// Registration kind 101 (a fax driver); read without a traced driver question.
bool IsFaxOwner(CMemberLists& owner);
// The model id the owner was registered with; 0 for an owner that is not a printer object.
LONG OwnerModelId(CMemberLists& owner);
// Any system but Windows NT 4 (OS code 514).
bool IsNotNt4Owner(CMemberLists& owner);
// The Windows 9x family (OS code bit 0x100) and the NT family (bit 0x200); false for an owner that is not a
// printer object.
bool Is9xFamilyOwner(CMemberLists& owner);
bool IsNtFamilyOwner(CMemberLists& owner);
// Any system but Windows Vista and Windows 7 (OS codes 544 and 576); false for an owner that is not a printer
// object.
bool IsNotVistaOr7Owner(CMemberLists& owner);
// The same, and not Windows 8 or 8.1 (OS code 640) either.
bool IsNotVistaTo81Owner(CMemberLists& owner);

// With a set, every target is present with a value type; each is looked up once, in order, and the first one
// missing stops the lookup. True without a set.
bool AllTargetsPresent(const CAttrSet* set, std::span<const DWORD> targets);

// Writes one value per target into the set (kAnyValue leaves a target). 0 when a target is missing or has
// type 0, or when a value cannot be written; a null set only answers 1.
int WriteTargets(CAttrSet* set, std::span<const DWORD> targets, std::span<const Arg> values);

// Before a paper-size word (keyword 1041) is read: when every target is present and then mixed-size printing
// is on (498 = 1, read once), the page rotation, the last of `targets`, is cleared to 0, the others kept; the
// word is then read as before, also when it is refused.
void ClearRotationForMixedSizes(LONG keywordId, CAttrSet* set, std::span<const DWORD> targets);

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
// When a choice converter's targets are looked up: by the chosen table, after the owner tests and the gates (by
// default), or before any gate is asked: those of the keyword's first choice whose owner test holds, each once
// (every choice of a keyword names the same targets); a missing one refuses. Then each gate item of the
// keyword's choices is read once, in order, the choices judged from those reads, and the chosen table writes
// the targets without looking them up again. Or, for choices whose conditions are tested in turn, the targets
// looked up so, then the gates asked choice by choice as by default, up to the first choice whose gates hold.
// Or the targets looked up so, then the choices' cases tested in turn, each condition item read once: a later
// test of an item already read is judged from that read.
enum class ChoiceTargets : unsigned char {
  ByTheChosenTable,
  BeforeTheChoice,
  BeforeTheGatesInTurn,
  BeforeTheCasesInOrder,
};
struct ChoiceSpec {
  const char* name;
  std::span<const ConverterChoice> choices;
  ChoiceTargets targets = ChoiceTargets::ByTheChosenTable;
  // A paper size (keyword 1041) looking its targets up first: once they are there and mixed-size printing is
  // on (498 = 1, read once), the rotation, the last target, is cleared to 0 before any gate is asked, whatever
  // the word.
  bool clearsRotationForMixedSizes = false;
  // Asking the conditions before the words: each condition reads its item on its own, so an item is read as
  // often as conditions name it (by default once).
  bool asksEachCondition = false;
  // Asking the conditions before the words: each distinct test (an item with its values) reads its item once, so
  // an item that two tests name is read twice and one test named by several choices once.
  bool asksEachTestOnce = false;
  // With asksEachTestOnce: a test and its negation (an item with the same values, one of them negated) are one
  // test, asked once.
  bool negationIsTheSameTest = false;
  // Asking every condition before the words: these condition items first, in this order, then the others.
  std::span<const DWORD> conditionOrder = {};
  // Conditions before the words: a word whose own word gates fail passes to the next choice instead of
  // refusing the value.
  bool wordGatesPassOn = false;
  // Targets first: the keyword's first choice looks the targets up whatever the owner tests, which are made
  // after them (a failing one then refuses, or passes to the next choice).
  bool ownerTestsAfterTheTargets = false;
  // A missing value text compares as the empty text (by default it is no value and refuses).
  bool missingValueAsEmpty = false;
  // Conditions before the words: the step of each choice, in order; a gate item is read once per step, the
  // choices of one step sharing the read (by default once in the call).
  std::span<const unsigned char> steps = {};
};

constexpr bool SameChoiceItems(std::span<const DWORD> a, std::span<const DWORD> b) {
  if (a.size() != b.size()) return false;
  for (size_t k = 0; k < a.size(); ++k)
    if (a[k] != b[k]) return false;
  return true;
}
// The choice taking a missing value text as the empty text.
constexpr ChoiceSpec MissingValueAsEmpty(ChoiceSpec spec) {
  spec.missingValueAsEmpty = true;
  return spec;
}
// The choice looking its targets up before it asks a gate (see ChoiceTargets).
constexpr ChoiceSpec TargetsBeforeTheChoice(ChoiceSpec spec) {
  for (const ConverterChoice& a : spec.choices)
    for (const ConverterChoice& b : spec.choices)
      if (a.table->keywordId == b.table->keywordId &&
          (!SameChoiceItems(a.table->targets, b.table->targets) || !SameChoiceItems(a.table->ntSecond, b.table->ntSecond)))
        throw "the choices of a keyword name different targets";
  spec.targets = ChoiceTargets::BeforeTheChoice;
  return spec;
}
// The targets-first choice making its owner tests after the targets (see ChoiceSpec).
constexpr ChoiceSpec OwnerTestsAfterTheTargets(ChoiceSpec spec) {
  spec = TargetsBeforeTheChoice(spec);
  spec.ownerTestsAfterTheTargets = true;
  return spec;
}
// The targets-first choice clearing the rotation for mixed sizes (see ChoiceSpec).
constexpr ChoiceSpec ClearingRotationForMixedSizes(ChoiceSpec spec) {
  if (spec.targets == ChoiceTargets::ByTheChosenTable) throw "the rotation is cleared once the targets are looked up";
  spec.clearsRotationForMixedSizes = true;
  return spec;
}
// The choice looking its targets up first, then asking the choices' gates in turn (see ChoiceTargets).
constexpr ChoiceSpec TargetsBeforeTheGatesInTurn(ChoiceSpec spec) {
  spec = TargetsBeforeTheChoice(spec);
  spec.targets = ChoiceTargets::BeforeTheGatesInTurn;
  return spec;
}
// The choice looking its targets up first, then testing its cases in turn, each item read once (see ChoiceTargets).
constexpr ChoiceSpec TargetsBeforeTheCasesInOrder(ChoiceSpec spec) {
  spec = TargetsBeforeTheChoice(spec);
  spec.targets = ChoiceTargets::BeforeTheCasesInOrder;
  return spec;
}

// The condition items a choice asks of a set, each read once (or, with `again`, at every ask), kept as first
// read: the choices judge their gates from `asked()`.
class CAskedItems {
 public:
  explicit CAskedItems(CAttrSet* set) : set_(set), asked_(true) {}
  void Ask(DWORD id, bool again = false);
  CAttrSet* asked() { return &asked_; }

 private:
  CAttrSet* set_;
  CAttrSet asked_;
  std::vector<DWORD> read_;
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

// One 16-bit (or 32-bit) field of a client record filled from a driver item (or a pair of items) through a
// value table (none: the value itself).
struct RecordField {
  size_t offset;
  DWORD id;
  DWORD pairId = 0;
  std::span<const ValueMapEntry> table = {};
  size_t bytes = 2;
  size_t alsoAt = 0;  // a second field given the same value from the same read (0: none)
};
// Reads each item as an integer and writes its interface value (0 without a row), also at `alsoAt`; an item
// that cannot be read leaves its fields.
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

// A text of the device record written to a text item when it has at most `maxChars` characters.
struct DeviceText {
  size_t offset;
  size_t size;
  DWORD id;
  size_t maxChars;
};
// The zero-ended text of a record field of `size` bytes into `out`; false when its zero is not inside the
// field (such a text is too long).
bool FieldText(const BYTE* record, size_t offset, size_t size, std::string& out);
// False at the first text over its limit or without its zero inside its field (the texts before it are
// written).
bool WriteDeviceTexts(CDrvQvBase& object, const BYTE* record, std::span<const DeviceText> texts);

// Of two texts the first that is not empty, copied to `out`: 1 the first, 2 the second, 0 both empty, -1 for a
// missing text.
int PickText(std::string& out, const char* first, const char* second);

// A password of the device record: its new value, or the stored form when the new value is empty.
struct DevicePassword {
  size_t newAt, newSize;
  size_t storedAt, storedSize;
  DWORD passwordId;
  DWORD storedId, secondId;  // the stored form's item, and the other item cleared with it (0: none)
  size_t minChars, maxChars;  // of a new value
};
// Without a read-back: the new value when it is not empty, else the stored form (a text not chosen is not
// read): both empty clear the password and both items; a new value outside its limits is false, and so is a
// chosen text without its zero inside its field. The device update writes through device_readback_kit.h.
bool WriteDevicePassword(CDrvQvBase& object, const BYTE* record, const DevicePassword& p);
// Makes the passwords' stored-form items secret items of the object.
void DeclarePasswordItems(CDrvQvBase& object, std::span<const DevicePassword> passwords);
// Makes a converter's targets secret items of its owner (a password's items), when the owner is a printer
// object.
void DeclareSecretTargets(CMemberLists& owner, std::span<const DWORD> targets);

struct ByteRange {
  size_t first, last;  // both included
};
void ClearRecordWords(BYTE* record, std::span<const size_t> offsets);
void ClearRecordRanges(BYTE* record, std::span<const ByteRange> ranges);
// Reads a text item into the record's text field of `size` bytes.
void ReadRecordText(CDrvQvBase& object, BYTE* record, size_t offset, int size, DWORD id);
// The zero-terminated text of a record field of `size` bytes.
std::string RecordText(const BYTE* record, size_t offset, size_t size);

// Width and length (0.1 mm) of a paper that margins are checked against.
struct PaperExtent {
  const char* name;
  LONG width, length;
};
// How a user paper's two sizes from GetForm become its width and length: the long edge as the length as
// given, or the larger of the two as the length whichever way they are stored.
enum class UserPaperEdges { AsGiven, LargerIsLength };
// How the words "User1" to "User20" are compared: without regard to case, or only as written.
enum class UserPaperNames { AnyCase, Exact };
// Margins {left, top, right, bottom} in 0.1 mm against the named paper: one of `papers` (names compare
// without regard to case, the first equal one counts) or a user paper "User1" to "User20" through GetForm
// (its length and width by `edges`; GetForm is handed both at `edgesAsked`; its word compared by `names`). 1 when
// each margin lies within its limits word and the margins leave room across and along the paper; 0 otherwise,
// also for another name or a user paper GetForm does not give.
int CheckPaperMargins(CDrvQvBase& object, const char* paperName, const LONG* margins,
                      std::span<const PaperExtent> papers, const DWORD limits[4],
                      UserPaperEdges edges = UserPaperEdges::AsGiven, LONG edgesAsked = 0,
                      UserPaperNames names = UserPaperNames::AnyCase);
// The limits word of margins from 0 to 500 (0.1 mm), and those limits on every side.
inline constexpr DWORD kMarginUpTo500 = 500u << 16;
inline constexpr DWORD kMarginsUpTo500[4] = {kMarginUpTo500, kMarginUpTo500, kMarginUpTo500, kMarginUpTo500};
