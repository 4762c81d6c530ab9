// The converter and constraint-rule framework: constexpr tables that one generic converter and one generic
// rule evaluate, the row evaluator, and the attribute helpers of converters and rules.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "settingslib/frame/attr.h"
#include "settingslib/frame/members.h"
#include "settingslib/frame/rule_rows.h"

// Ends the value list of AttrValueIn.
inline constexpr LONG kListEnd = -1;

// Results of rule rows.
namespace rule_values {
inline constexpr int A = 1;          // allowed
inline constexpr int P = 0;          // prohibited
inline constexpr int X = kAnyValue;  // any value

// Results that the rule's flag provider decides (flags are 0-based, below kMaxFlags): Flag(k) allows when
// flag k is set; AnyFlag(a, b) when either is set; AllFlags(a, b) when both are.
inline constexpr int kMaxFlags = 128;
inline constexpr int kFlagResult = 0x0F1A0000;
constexpr int Flag(int k) { return kFlagResult | (k & 0x7F); }
constexpr int AnyFlag(int a, int b) { return kFlagResult | 0x4000 | ((a & 0x7F) << 7) | (b & 0x7F); }
constexpr int AllFlags(int a, int b) { return kFlagResult | 0x8000 | ((a & 0x7F) << 7) | (b & 0x7F); }
constexpr bool IsFlagResult(int r) { return (r & 0x7FFF0000) == kFlagResult; }
}  // namespace rule_values

// ---- attribute helpers

DWORD GetAttrType(const CAttrSet* set, DWORD id);
// The integer of a type-1 attribute, else -1.
LONG GetAttrInt(const CAttrSet* set, DWORD id);
// `compare` of the integers of `first` and `second`, read in that order (a comparison of two reads written as
// one expression would leave their order to the compiler).
template <class Compare>
bool CompareAttrInts(const CAttrSet* set, DWORD first, DWORD second, Compare compare) {
  const LONG a = GetAttrInt(set, first);
  const LONG b = GetAttrInt(set, second);
  return compare(a, b);
}
const char* GetAttrString(const CAttrSet* set, DWORD id);
LONG GetAttrStringLength(const CAttrSet* set, DWORD id);
// Types 2 and 6.
LONG GetAttrTextLength(const CAttrSet* set, DWORD id);
CAttrValue* FindAttr(const CAttrSet* set, DWORD id);
// True when the attribute is an integer equal to one of `values` before the first -1.
bool AttrValueIn(const CAttrSet* set, DWORD id, std::span<const LONG> values);
// One value per entry of the (non-owning) local set, in order; kAnyValue leaves an entry unchanged. Texts
// replace text entries; a password entry stays a password. 0, with nothing written, at an entry of another
// type (also one left unchanged), at a text for an integer entry or a number for a text entry; 0 when values
// run out, the entries before written.
int AssignAttributeValues(CAttrSet* local, std::span<const Arg> values);
// Gathers the targets of the set into the (non-owning) local set, in order; false when one is missing or has
// no type.
bool GatherTargets(CAttrSet* set, std::span<const DWORD> targets, CAttrSet& local);
// Every byte of the text is a printable single-byte character (0x20 to 0x7E).
bool IsSingleByteText(const char* text);

// The number of a value text: leading blanks, an optional sign, decimal digits; no digits read as 0. Held to
// the 32-bit range.
LONG LeadingNumber(const char* text);
// The same reading as atol; false, with `value` untouched, for a null text or digits beyond 32 bits.
bool ReadNumber(const char* text, LONG* value);

// ---- constraint rules

struct RuleSpec;
class CTableRule;
// A pre-check of a rule (an owner's LO_CSR_ helper): answers 1 when it decided, with the result set.
using RuleHook = int (*)(CMemberLists& owner, CAttrSet& set, int* result);
// Sets the flags that Flag results read (all zero before the call); called at most once per check, when
// the rule's FlagCall says.
using FlagProvider = void (*)(CMemberLists& owner, CAttrSet& set, std::span<int> flags);
// When a rule calls its flag provider, on a check whose inputs are all there and whose pre-check (hook) did not
// decide: before its rows are chosen and evaluated (every such check), or when the evaluation reaches the first
// row with a flag result (no row before it matched), as a rule that calls its operation only after its first
// rows do; or before the pre-check (hook), on every check whose inputs are all there; or, for a rule whose group
// comes after its own rows, once none of the own rows matched, before the group is chosen or its condition asked.
enum class FlagCall { BeforeRows, AtFirstFlagRow, BeforeHook, AfterOwnRows };

// A condition of a row group that the model decides (an owner's LO_CSR_ helper).
using GroupTest = bool (*)(CMemberLists& owner, CAttrSet& set);

// The row group a rule evaluates, chosen once per check by the model (an owner's LO_CSR_ helper asked once,
// then attributes read): the group's index, or -1 for none (the rule's own rows), or kChoiceAllows: the choice
// decided the check, which allows it without any row.
using GroupChoice = int (*)(CMemberLists& owner, CAttrSet& set);
inline constexpr int kChoiceAllows = -2;

// When a rule chooses its row group. Only when none of its own rows matched (the flags of BeforeRows asked before
// the own rows), all but BeforeRows: no group chosen means no further rows.
enum class GroupCall {
  BeforeRows,           // the pre-check, then the group chosen before any row, its rows in place of the own rows
  AfterOwnRows,         // the pre-check, the own rows, then the group chosen and its rows
  AfterOwnRowsAndHook,  // the own rows, then the pre-check, then the group chosen and its rows
  EachAfterOwnRows,     // the pre-check, the own rows, then each group in turn whose condition holds (asked as it
                        // is reached; no choice) until a row matches
};

// Rows chosen by a condition: the group applies when the integer attribute `id` equals `value` (an id of 0
// applies always), or, with a test, when the test holds. The first group that applies is evaluated.
struct RuleGroup {
  DWORD id;
  LONG value;
  std::span<const Arg> rows;
  GroupTest test = nullptr;
  // The group's own flags, asked in place of the rule's when the group is evaluated: by its rows (FlagCall::
  // AtFirstFlagRow), or, with FlagCall::BeforeRows, as soon as the group is chosen, before its rows.
  FlagProvider flags = nullptr;
};

// A rule's table. A derived class switches an inherited rule off with RuleSpec{name, owner, {}, {}, {}}: no
// inputs and no rows, so it always allows.
struct RuleSpec {
  const char* name;   // "CSR_..." or "DEVCSR_..."
  const char* owner;  // class that declares the rule (trace caption)
  std::span<const RuleInput> inputs;
  std::span<const Arg> columns;
  std::span<const Arg> rows;
  int defaultResult = 1;
  RuleHook hook = nullptr;
  std::span<const RuleGroup> groups = {};
  FlagProvider flags = nullptr;
  FlagCall flagCall = FlagCall::BeforeRows;
  // With a choice, the groups' own conditions are not asked.
  GroupChoice choose = nullptr;
  GroupCall groupCall = GroupCall::BeforeRows;

  // Values per row: one per input (less the column input), then one result per column or one result.
  constexpr size_t stride() const {
    return columns.empty() ? inputs.size() + 1 : inputs.size() - 1 + columns.size();
  }

  constexpr RuleSpec(const char* n, const char* o, std::span<const RuleInput> in, std::span<const Arg> cols,
                     std::span<const Arg> r, int def = 1, RuleHook h = nullptr, std::span<const RuleGroup> g = {},
                     FlagProvider f = nullptr, FlagCall when = FlagCall::BeforeRows, GroupChoice c = nullptr,
                     GroupCall gc = GroupCall::BeforeRows)
      : name(n),
        owner(o),
        inputs(in),
        columns(cols),
        rows(r),
        defaultResult(def),
        hook(h),
        groups(g),
        flags(f),
        flagCall(when),
        choose(c),
        groupCall(gc) {
    // A rule with columns needs the column input and at least one more.
    if (!columns.empty() && inputs.size() < 2) throw "a rule with columns needs at least two inputs";
    if (rows.size() % stride() != 0) throw "rule rows do not fill whole lines";
    // A line passes over its first value when no input takes it.
    if (in.empty() && !r.empty()) throw "a rule with rows needs an input";
    if (when == FlagCall::AfterOwnRows && gc == GroupCall::BeforeRows) throw "flags after own rows need a later group";
    for (const RuleGroup& grp : groups) {
      if (grp.rows.size() % stride() != 0) throw "rule group rows do not fill whole lines";
      if (in.empty() && !grp.rows.empty()) throw "a rule with rows needs an input";
    }
  }
};

class CTableRule : public CConstraintRule {
 public:
  CTableRule(CMemberLists& owner, const RuleSpec& spec);
  int Check(CAttrSet* set) override;

 private:
  // The provider's flags of one check, asked for once.
  struct CheckFlags {
    int values[rule_values::kMaxFlags] = {};
    bool asked = false;
    FlagProvider provider = nullptr;  // the chosen group's own, in place of the rule's
  };
  void AskFlags(CAttrSet* set, CheckFlags& flags);
  // A row whose results hold a flag result.
  bool HasFlagResult(std::span<const Arg> row) const;
  int Evaluate(CAttrSet* set, std::span<const Arg> rows, int* result, CheckFlags& flags);
  // The rows of the group the rule chooses; `none` when no group applies.
  std::span<const Arg> GroupRows(CAttrSet* set, std::span<const Arg> none, CheckFlags& flags, bool* allows);
  // Whether the group's condition holds (its test, else its attribute's integer).
  bool GroupHolds(CAttrSet* set, const RuleGroup& group);
  // The answer of a flag result, from the rule's flag provider.
  int FlagResult(CAttrSet* set, int result, CheckFlags& flags);

  const RuleSpec& spec_;
};

// ---- converters

enum class ConvKind {
  Words,           // the value is one of the row words; the row's values are written
  Number,          // a decimal number within [min, max] written to each target
  Text,            // a text of at most maxBytes ANSI bytes written to the one target
  SingleByteText,  // as Text, every byte a printable single-byte character
  NumberText,      // a decimal number within [min, max]; the value text itself is written to the one target
};

// The converter applies only while the integer attribute `id` holds one of `values`; with `none`, only while
// it holds none of them (an absent attribute, or no set, included).
struct ConvGate {
  DWORD id;
  std::span<const LONG> values;
  bool none = false;
  bool present = false;  // the attribute must also be an integer of the set (so `none` fails on an absent one)
  // As `present`, but only with a set: without one the gate is judged as if the attribute were absent and not
  // asked to be there (so `none` holds).
  bool presentInASet = false;
  // The gate holds only with a set: without one it fails, negated or not (an absent attribute of a set still
  // holds a negated gate).
  bool withASetOnly = false;
};
// Whether the gate holds for the set (a null set holds no `values`).
bool GateHolds(const CAttrSet* set, const ConvGate& gate);

// The row words from `from` to `to` (both included, in row order) are known only while the gate holds;
// otherwise they count as words not in the list.
struct WordGate {
  const char* from;
  const char* to;
  ConvGate gate;
  // For a word the table holds more than once: the gate covers from the `nth` row of `from` to the `nth` row of
  // `to` (0 the first).
  unsigned char nth = 0;
};

// When a table converter asks its conditions (the gates and the word gates); every converter looks its targets
// up before it tests the value. By default the gates before the lookup and a word's gates when its word is
// equal. Otherwise every condition at once, each item read once in the order the gates and then the word gates
// name it: after the lookup (before the words), before the lookup, or (the word gates only, the gates as by
// default) when the comparison reaches the first word a word gate covers. `BeforeTheirWords`: each word gate
// asked once, when the comparison reaches the first word it covers and before that word is compared (a gate
// inside one that failed is not asked). `AtTheirWordEachItemOnce`: as by default, but an item that gates several
// rows of one word (a word held twice) is read once, at the first of them.
enum class ConvConditions : unsigned char {
  AtTheirWord,
  AtTheirWordEachItemOnce,
  AfterTheTargets,
  BeforeTheTargets,
  AtTheFirstGatedWord,
  BeforeTheirWords,
};

struct ConverterSpec {
  const char* name;  // "AC_..." or "DEVAC_..."
  LONG keywordId;
  std::span<const DWORD> targets;
  ConvKind kind = ConvKind::Words;
  // Words: lines of {value word (string-table id or literal text), one value per target}.
  std::span<const Arg> rows = {};
  LONG min = 0, max = 0;
  LONG maxBytes = 0;
  std::span<const ConvGate> gates = {};
  std::span<const WordGate> wordGates = {};
  // A system-split converter: on the Windows NT family each value is written to these items as well, one per
  // target (see SystemSplit); with `secondUnless9x` on every owner not of the Windows 9x family.
  std::span<const DWORD> ntSecond = {};
  bool secondUnless9x = false;
  ConvConditions conditions = ConvConditions::AtTheirWord;
  // No value text reads as the empty one (else it is refused before the targets are looked up).
  bool noneIsEmpty = false;

  static constexpr size_t kMaxWordGates = 64;
  static constexpr size_t kMaxConditions = 80;
  constexpr size_t stride() const { return targets.size() + 1; }

  constexpr ConverterSpec(const char* n, LONG keyword, std::span<const DWORD> t, std::span<const Arg> r,
                          std::span<const ConvGate> g = {}, std::span<const WordGate> w = {})
      : name(n), keywordId(keyword), targets(t), kind(ConvKind::Words), rows(r), gates(g), wordGates(w) {
    if (targets.empty()) throw "a converter needs a target";
    if (rows.size() % stride() != 0) throw "converter rows do not fill whole lines";
    if (wordGates.size() > kMaxWordGates || gates.size() + wordGates.size() > kMaxConditions)
      throw "too many word gates";
    for (const WordGate& wg : wordGates) {
      const size_t from = RowOf(wg.from, wg.nth), to = RowOf(wg.to, wg.nth);
      if (from == npos || to == npos || to < from) throw "a word gate names words not in order";
    }
  }
  constexpr ConverterSpec(const char* n, LONG keyword, std::span<const DWORD> t, ConvKind k, LONG lo, LONG hi,
                          std::span<const ConvGate> g = {})
      : name(n), keywordId(keyword), targets(t), kind(k), min(lo), max(hi), maxBytes(hi), gates(g) {
    if (targets.empty() || (k != ConvKind::Number && targets.size() != 1)) throw "text converters write one target";
    if (k == ConvKind::Words) throw "word converters take rows";
    if (g.size() > kMaxConditions) throw "too many gates";
  }

  static constexpr size_t npos = static_cast<size_t>(-1);
  // The line of a literal row word (its `nth` row when the table holds it more than once), or npos.
  constexpr size_t RowOf(const char* word, size_t nth = 0) const {
    for (size_t line = 0; line * stride() < rows.size(); ++line)
      if (const Arg& w = rows[line * stride()]; w.IsText() && std::string_view(w.text()) == word && nth-- == 0)
        return line;
    return npos;
  }
  // Whether a word gate covers the line.
  constexpr bool Covers(const WordGate& w, size_t line) const {
    return line >= RowOf(w.from, w.nth) && line <= RowOf(w.to, w.nth);
  }
};

// The converter with the Windows 9x family's targets, writing on the NT family the same values to the second
// items as well; one row list serves both.
constexpr ConverterSpec SystemSplit(ConverterSpec spec, std::span<const DWORD> ntSecond) {
  if (ntSecond.size() != spec.targets.size()) throw "a system-split converter names one second item per target";
  spec.ntSecond = ntSecond;
  return spec;
}

// The same, the second items taken whenever the owner is not of the Windows 9x family (bit 0x100 clear), also
// when neither family bit is set.
constexpr ConverterSpec SplitUnless9x(ConverterSpec spec, std::span<const DWORD> second) {
  spec = SystemSplit(spec, second);
  spec.secondUnless9x = true;
  return spec;
}

// The converter asking its conditions at another time (see ConvConditions).
constexpr ConverterSpec AskingConditions(ConverterSpec spec, ConvConditions when) {
  spec.conditions = when;
  return spec;
}

// The converter reading no value text as the empty one.
constexpr ConverterSpec NoneAsEmpty(ConverterSpec spec) {
  spec.noneIsEmpty = true;
  return spec;
}

// A member that takes the place of an inherited converter of the same name and accepts nothing, so the
// model refuses its keyword (the keyword id names what is refused).
struct RefusedSpec {
  const char* name;
  LONG keywordId;
};

class CRefusingConverter : public CAttrConverter {
 public:
  CRefusingConverter(CMemberLists& owner, const RefusedSpec& spec) : CAttrConverter(owner, spec.name) {}
};

// A device-option converter switched off: it takes the place of an inherited one of the same name, changes
// nothing and answers 1 (a refusing one would stop the device update).
struct OffDeviceSpec {
  const char* name;  // "DEVAC_..."
};

class COffDeviceConverter : public CAttrConverter {
 public:
  COffDeviceConverter(CMemberLists& owner, const OffDeviceSpec& spec) : CAttrConverter(owner, spec.name) {}
  int Convert(LONG, const char*, CAttrSet*) override { return 1; }
};

class CTableConverter : public CAttrConverter {
 public:
  CTableConverter(CMemberLists& owner, const ConverterSpec& spec);
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
  // The same, for a caller that has asked the gates already and found that they hold (they are not asked again).
  int ConvertGatesHeld(LONG keywordId, const char* value, CAttrSet* set) { return Run(keywordId, value, set, true); }
  // The same with the targets already looked up into `gathered` (GatherInto), written without a second lookup.
  // `wordRefused` (when given) tells a refusal because the word's own gates failed from any other answer.
  int ConvertGathered(LONG keywordId, const char* value, CAttrSet* set, CAttrSet& gathered,
                      bool* wordRefused = nullptr) {
    return Run(keywordId, value, set, true, &gathered, wordRefused);
  }
  bool GatherInto(CAttrSet* set, CAttrSet& local) const { return Gather(set, local); }

 private:
  int Run(LONG keywordId, const char* value, CAttrSet* set, bool gatesHeld, CAttrSet* gathered = nullptr,
          bool* wordRefused = nullptr);
  // The targets (and, where the owner takes them, the second items) into `local`, in order; false when one is
  // missing.
  bool Gather(CAttrSet* set, CAttrSet& local) const;
  bool TakesSecond() const;
  int Write(CAttrSet* set, CAttrSet& local, std::span<const Arg> values) const;
  // Whether the gates hold, asked in order up to the first that does not.
  bool GatesHold(const CAttrSet* set) const;
  // Every condition's item (with or without the gates') read once; whether the gates hold, and in bit k
  // whether word gate k holds.
  bool AskConditionsOnce(const CAttrSet* set, bool withGates, uint64_t* wordGates) const;
  bool WordKnown(size_t line, const CAttrSet* set, const uint64_t* asked) const;
  // The items a call has read for its word gates, each once.
  struct ItemReads {
    struct Read {
      DWORD id;
      bool isInt;
      LONG value;
    };
    Read items[8];
    size_t count = 0;
  };
  bool WordKnownReadingOnce(size_t line, const CAttrSet* set, ItemReads& reads) const;
  // Whether the line's word gates hold, asking those not yet asked (bits of `asked`, results in `held`).
  bool WordGatesHoldAsReached(size_t line, const CAttrSet* set, uint64_t& asked, uint64_t& held) const;
  bool WordGated(size_t line) const;
  const ConverterSpec& spec_;
};

// ---- member lists of a model class

// Builds one hand-written member and joins it to the owner's lists.
using ConverterMaker = CAttrConverter& (*)(CMemberLists& owner);
using RuleMaker = CConstraintRule& (*)(CMemberLists& owner);

template <class T>
CAttrConverter& MakeClass(CMemberLists& owner) {
  return owner.Make<T>();
}
template <class T>
CConstraintRule& MakeRuleClass(CMemberLists& owner) {
  return owner.Make<T>();
}
// The same, joining the named list instead of the one the name's prefix gives.
template <class T, MemberList L>
CAttrConverter& MakeClassIn(CMemberLists& owner) {
  return owner.MakeIn<T>(L);
}
template <class T, MemberList L>
CConstraintRule& MakeRuleClassIn(CMemberLists& owner) {
  return owner.MakeIn<T>(L);
}

// A hand-written converter taking no value text as the empty one.
template <class T>
class CNoneAsEmpty : public T {
 public:
  using T::T;
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override {
    return T::Convert(keywordId, value ? value : "", set);
  }
};

// One entry of a member list: a converter or rule table, a refusing or switched-off converter, or a
// hand-written member. A table entry joins the list its name's prefix gives unless In() names another.
// One address and its kind: member lists are long, and each address is one the loader sets.
struct MemberSpec {
  enum class Kind : unsigned char { Converter, Rule, Refused, OffDevice, MakeConverter, MakeRule, MovedRule };
  constexpr MemberSpec(const ConverterSpec& c) : converter(&c), kind(Kind::Converter) {}
  constexpr MemberSpec(const RuleSpec& r) : rule(&r), kind(Kind::Rule) {}
  constexpr MemberSpec(const RefusedSpec& r) : refused(&r), kind(Kind::Refused) {}
  constexpr MemberSpec(const OffDeviceSpec& o) : offDevice(&o), kind(Kind::OffDevice) {}
  constexpr MemberSpec(ConverterMaker m) : makeConverter(m), kind(Kind::MakeConverter) {}
  constexpr MemberSpec(RuleMaker m) : makeRule(m), kind(Kind::MakeRule) {}
  constexpr MemberSpec In(MemberList l) const {
    MemberSpec m = *this;
    m.list = l;
    return m;
  }
  // A rule a base class made, moved from its list to the end of `to` (the same member, its caption kept);
  // nothing when the owner has no rule of that name.
  static constexpr MemberSpec MovedRule(const char* name, MemberList to) {
    MemberSpec m{Moved{}, name};
    m.list = to;
    return m;
  }

  union {
    const ConverterSpec* converter;
    const RuleSpec* rule;
    const RefusedSpec* refused;
    const OffDeviceSpec* offDevice;
    ConverterMaker makeConverter;
    RuleMaker makeRule;
    const char* movedRule;
  };
  Kind kind;
  MemberList list = MemberList::ByPrefix;

 private:
  struct Moved {};
  constexpr MemberSpec(Moved, const char* name) : movedRule(name), kind(Kind::MovedRule) {}
};
static_assert(sizeof(MemberSpec) <= 16);

// Builds the members in order and joins each to its list.
void AddMembers(CMemberLists& owner, std::span<const MemberSpec> members);
// Moves the owner's rule of that name (from the rule or the device-rule list) to the end of `to`.
void MoveRule(CMemberLists& owner, std::string_view name, MemberList to);
