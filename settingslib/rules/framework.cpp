/*
 * Runs the table-driven rules and converters on an attribute set. A rule checks that its inputs
 * are present, then lets hooks, its own rows and its groups decide in an order set by its spec,
 * and resolves a flag result through values asked at most once per check. A converter gathers its
 * target entries, tests its conditions and writes the values of the matching row, number or text;
 * what it does not accept goes to the base converter. Both rest on the attribute helpers, which
 * treat a null set like a missing attribute. AddMembers builds these objects from specs and puts
 * them in the owner's lists.
 */
#include "settingslib/rules/framework.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/text/text.h"
#include "platform/win/module.h"
#include "platform/win/winbase.h"
#include "settingslib/common/decimal_text.h"
#include "settingslib/frame/messages.h"
#include "settingslib/frame/trace.h"
#include "settingslib/rules/converter_kit.h"

// ---- attribute helpers

CAttrValue* FindAttr(const CAttrSet* set, DWORD id) {
  if (!set) return nullptr;
  const AttrPair* p = set->Find(id);
  return p ? p->value : nullptr;
}

// Type 0 stands for a missing attribute, and the callers below rely on that to tell absent from
// present.
DWORD GetAttrType(const CAttrSet* set, DWORD id) {
  CAttrValue* v = FindAttr(set, id);
  return v ? v->GetType() : 0;
}

// A missing attribute and one of another type both give -1, so a stored -1 cannot be told apart
// from them. AttrValueIn makes that distinction.
LONG GetAttrInt(const CAttrSet* set, DWORD id) {
  CAttrValue* v = FindAttr(set, id);
  return v && v->GetType() == kAttrInt ? static_cast<CAttrIntValue*>(v)->GetValue() : -1;
}

const char* GetAttrString(const CAttrSet* set, DWORD id) {
  CAttrValue* v = FindAttr(set, id);
  return v && v->GetType() == kAttrString ? static_cast<CAttrStringValue*>(v)->text().c_str() : nullptr;
}

LONG GetAttrStringLength(const CAttrSet* set, DWORD id) {
  const char* s = GetAttrString(set, id);
  return s ? static_cast<LONG>(std::strlen(s)) : -1;
}

// Unlike GetAttrStringLength this also measures passwords, and it takes the stored size instead of
// counting up to the first zero byte.
LONG GetAttrTextLength(const CAttrSet* set, DWORD id) {
  CAttrValue* v = FindAttr(set, id);
  if (!v) return -1;
  const DWORD type = v->GetType();  // asked once for both text types
  if (type != kAttrString && type != kAttrPassword) return -1;
  return static_cast<LONG>(static_cast<CAttrStringValue*>(v)->text().size());
}

bool AttrValueIn(const CAttrSet* set, DWORD id, std::span<const LONG> values) {
  CAttrValue* v = FindAttr(set, id);
  if (!v || v->GetType() != kAttrInt) return false;
  LONG x = static_cast<CAttrIntValue*>(v)->GetValue();
  for (LONG w : values) {
    // kListEnd closes the list even if the span goes on, so it can never be matched as a value
    // itself.
    if (w == kListEnd) break;
    if (w == x) return true;
  }
  return false;
}

// Pairs entries and values by position. The result is 1 when every entry had a value or there is
// no local set; surplus values are ignored. With three entries and two acceptable values the first
// two entries are written and the result is still 0, so 0 does not prove that nothing changed.
int AssignAttributeValues(CAttrSet* local, std::span<const Arg> values) {
  if (!local) return 1;
  // The values are checked against their entries before any is written: a value an entry cannot take
  // changes nothing. Values that run out write the entries they reach (callers write leading entries so).
  size_t next = 0;
  for (const AttrPair& p : *local) {
    if (next >= values.size()) break;
    if (!p.value) return 0;
    const DWORD type = p.value->GetType();
    const Arg& a = values[next++];
    const bool text = type == kAttrString || type == kAttrPassword;
    if (type != kAttrInt && !text) return 0;  // an entry of another type ends it, even one left unchanged
    if (!a.text() && a.i == kAnyValue) continue;
    // An integer entry refuses a text and a text entry refuses a number. Finding this out here,
    // before the writing loop, is what keeps a mismatch in a later entry from leaving earlier ones
    // changed.
    if (type == kAttrInt ? a.text() != nullptr : !a.text()) return 0;
  }
  next = 0;
  for (AttrPair& p : *local) {
    if (!p.value || next >= values.size()) return 0;
    const DWORD type = p.value->GetType();
    const Arg& a = values[next++];
    if (!a.text() && a.i == kAnyValue) continue;
    if (type == kAttrInt) {
      static_cast<CAttrIntValue*>(p.value)->SetValue(a.i);
    } else {
      // The entry keeps its own type: a password stays write-only.
      CAttrStringValue temp(a.text());
      temp.SetType(type);
      static_cast<CAttrStringValue*>(p.value)->Assign(temp);
    }
  }
  return 1;
}

// Collects the target entries in list order, which is the order AssignAttributeValues later pairs
// with the values. One missing or typeless target fails the whole call, and local then still holds
// those added before it.
bool GatherTargets(CAttrSet* set, std::span<const DWORD> targets, CAttrSet& local) {
  if (!set) return false;
  for (DWORD id : targets) {
    AttrPair* p = set->Find(id);
    if (!p || !p->value || p->value->GetType() == 0) return false;
    local.Add(*p);
  }
  return true;
}

// Accepts the printable ASCII range 0x20 to 0x7E. An empty text passes, a null one does not.
bool IsSingleByteText(const char* text) {
  if (!text) return false;
  for (const char* p = text; *p; ++p)
    if (static_cast<unsigned char>(*p) < 0x20 || static_cast<unsigned char>(*p) > 0x7E) return false;
  return true;
}

// ---- rules

CTableRule::CTableRule(CMemberLists& owner, const RuleSpec& spec) : CConstraintRule(owner, spec.name), spec_(spec) {}

void CTableRule::AskFlags(CAttrSet* set, CheckFlags& flags) {
  if (flags.asked) return;
  // Marked before the provider is looked up, so a check with no provider or no set also counts as
  // asked and the values stay as they were initialised.
  flags.asked = true;
  const FlagProvider provider = flags.provider ? flags.provider : spec_.flags;
  if (provider && set) provider(owner_, *set, std::span<int>(flags.values));
}

// The result cells are the last ones of a row: one per column, or a single one when the rule has
// no columns.
bool CTableRule::HasFlagResult(std::span<const Arg> row) const {
  const size_t results = spec_.columns.empty() ? 1 : spec_.columns.size();
  for (size_t k = row.size() - results; k < row.size(); ++k)
    if (!row[k].text() && rule_values::IsFlagResult(row[k].i)) return true;
  return false;
}

// The first matching row decides, so the order of rows is their priority. A shorter remainder at
// the end of the table is ignored, and *result is written only on a match.
int CTableRule::Evaluate(CAttrSet* set, std::span<const Arg> rows, int* result, CheckFlags& flags) {
  size_t stride = spec_.stride();
  for (size_t at = 0; at + stride <= rows.size(); at += stride) {
    const std::span<const Arg> row = rows.subspan(at, stride);
    // The flags are asked on reaching the first row that has a flag result, before it is known
    // whether that row matches.
    if (spec_.flagCall == FlagCall::AtFirstFlagRow && !flags.asked && HasFlagResult(row)) AskFlags(set, flags);
    int r = 0;
    if (EvaluateRow(set, &r, row) == 1) {
      *result = r;
      return 1;
    }
  }
  return 0;
}

// Picks one group, either by the index that choose returns or as the first group that holds, and
// returns its rows. When no group is picked the caller's fallback rows come back. *allows is set
// only for kChoiceAllows, which ends the check without any rows.
std::span<const Arg> CTableRule::GroupRows(CAttrSet* set, std::span<const Arg> none, CheckFlags& flags,
                                           bool* allows) {
  const RuleGroup* group = nullptr;
  if (spec_.choose) {
    const int chosen = set ? spec_.choose(owner_, *set) : -1;
    if (chosen == kChoiceAllows) {
      *allows = true;
      return {};
    }
    if (chosen >= 0 && static_cast<size_t>(chosen) < spec_.groups.size()) group = &spec_.groups[chosen];
  } else {
    for (const RuleGroup& g : spec_.groups)
      if (GroupHolds(set, g)) {
        group = &g;
        break;
      }
  }
  if (!group) return none;
  // A group's provider takes the place of the rule's own only while nothing has been asked; values
  // already filled in stay in use.
  if (group->flags && !flags.asked) flags.provider = group->flags;
  // A rule that asks its flags before its rows asks the chosen group's own flags before the group's rows.
  if (group->flags && spec_.flagCall == FlagCall::BeforeRows) AskFlags(set, flags);
  return group->rows;
}

// A test function takes precedence over the id and value pair and fails without a set. Id 0 holds
// unconditionally. As GetAttrInt gives -1 for a missing attribute, a group with value -1 also
// holds when its attribute is absent.
bool CTableRule::GroupHolds(CAttrSet* set, const RuleGroup& g) {
  return g.test ? set && g.test(owner_, *set) : g.id == 0 || GetAttrInt(set, g.id) == g.value;
}

// Decodes a result that refers to flags: bits 0 to 6 are index b, bits 7 to 13 index a, and the
// top two bits say how to join them. 0x4185 has 0x4000 set, a = 3 and b = 5, so it gives 1 if
// either flag 3 or flag 5 is set. With 0x8000 both must be set; otherwise b alone counts.
int CTableRule::FlagResult(CAttrSet* set, int result, CheckFlags& flags) {
  AskFlags(set, flags);
  const int* values = flags.values;
  const int a = (result >> 7) & 0x7F, b = result & 0x7F;
  switch (result & 0xC000) {
    case 0x4000:
      return values[a] || values[b] ? 1 : 0;
    case 0x8000:
      return values[a] && values[b] ? 1 : 0;
    default:
      return values[b] ? 1 : 0;
  }
}

// The stages run in a fixed order: inputs, hook, own rows, groups, flag result. The spec's
// groupCall can put the groups in front of the own rows or the hook behind them, and flagCall says
// when the flags are asked. Asking them later than necessary is covered by FlagResult, which asks
// if nobody has yet.
int CTableRule::Check(CAttrSet* set) {
  CTraceScope scope(u"禁則", plat::Utf8ToUtf16(spec_.owner), owner_.OwnerWindow(), owner_.GetLogFlags());
  int result = CConstraintRule::Check(set);
  ClearInputs();
  bool complete = true;
  for (const RuleInput& in : spec_.inputs) {
    DWORD type = GetAttrType(set, in.id);
    // One missing input makes the rule not applicable: the result is 0 and neither hook nor rows
    // run, but the outcome is still traced.
    if (type == 0) {
      complete = false;
      result = 0;
      break;
    }
    AddInput(in.id, type);
  }
  if (complete) {
    if (!spec_.columns.empty()) SetColumns(spec_.columns);
    result = spec_.defaultResult;
    CheckFlags flags;
    if (spec_.flags && spec_.flagCall == FlagCall::BeforeHook) AskFlags(set, flags);
    const GroupCall call = spec_.groupCall;
    const bool hookFirst = call != GroupCall::AfterOwnRowsAndHook;
    int decided = 0;
    // A nonzero return makes the hook's result final. On a zero return, whatever the hook stored
    // in result remains as the default for the case that no row matches.
    if (hookFirst && spec_.hook && set) decided = spec_.hook(owner_, *set, &result);
    int r = 0;
    int matched = 0;
    if (!decided && spec_.flags && spec_.flagCall == FlagCall::BeforeRows) AskFlags(set, flags);
    if (!decided && call != GroupCall::BeforeRows) {
      matched = Evaluate(set, spec_.rows, &r, flags);
      // In this order the hook is a fallback, run only when none of the rule's own rows matched.
      if (!matched && !hookFirst && spec_.hook && set) decided = spec_.hook(owner_, *set, &result);
    }
    if (!matched && !decided) {
      if (spec_.flags && spec_.flagCall == FlagCall::AfterOwnRows) AskFlags(set, flags);
      if (call == GroupCall::EachAfterOwnRows) {
        // Here each group that holds gets its turn until a row matches, unlike GroupRows, which
        // settles on a single group even if none of its rows match.
        for (size_t g = 0; g < spec_.groups.size() && !matched; ++g)
          if (GroupHolds(set, spec_.groups[g])) {
            if (spec_.groups[g].flags && !flags.asked) flags.provider = spec_.groups[g].flags;
            matched = Evaluate(set, spec_.groups[g].rows, &r, flags);
          }
      } else {
        bool allows = false;
        // With BeforeRows the rule's own rows have not been tried yet, so they are the fallback
        // when no group is picked; in the other orders they already failed and the fallback is
        // empty.
        const std::span<const Arg> rows =
            GroupRows(set, call == GroupCall::BeforeRows ? spec_.rows : std::span<const Arg>(), flags, &allows);
        if (allows) {
          result = rule_values::A;
          decided = 1;
        } else {
          matched = Evaluate(set, rows, &r, flags);
        }
      }
    }
    if (matched) result = r;
    // The default result may refer to flags too, so this runs whether or not a row matched. A
    // result settled by the hook or by an allowing choice is left undecoded.
    if (!decided && rule_values::IsFlagResult(result)) result = FlagResult(set, result, flags);
  }
  std::string_view name = spec_.name;
  size_t us = name.find('_');
  scope.TraceResult(plat::Utf8ToUtf16(us == std::string_view::npos ? name : name.substr(us + 1)), result);
  return result;
}

// ---- converters

namespace {

// Value words compare whole and without regard to case; their texts are ASCII. A row word is a string-table
// id, or a literal text for words the table does not hold.
bool IsWord(const char* value, const Arg& word) {
  if (const char* w = word.text()) return value && lstrcmpiA(value, w) == 0;
  LONG wordId = word.i;
  const char16_t* p = nullptr;
  DWORD saved = GetLastError();
  // With a buffer size of 0, LoadStringW stores a pointer to the read-only resource text and
  // returns its length. That text need not end in a zero, so the comparison must go by n. The last
  // error is restored so that a failed lookup does not show to the caller.
  int n = LoadStringW(GetModuleInstance(), static_cast<UINT>(wordId), reinterpret_cast<LPWSTR>(&p), 0);
  SetLastError(saved);
  if (n <= 0 || !p || !value) return false;
  size_t len = std::strlen(value);
  if (len != static_cast<size_t>(n)) return false;
  for (size_t i = 0; i < len; ++i) {
    char16_t a = static_cast<unsigned char>(value[i]), b = p[i];
    if (a >= 'A' && a <= 'Z') a = static_cast<char16_t>(a + 32);
    if (b >= 'A' && b <= 'Z') b = static_cast<char16_t>(b + 32);
    if (a != b) return false;
  }
  return true;
}

}  // namespace

// A null text gives 0, and a number too large for 32 bits is clamped rather than wrapped, so it
// cannot slip into a converter's range as a small number.
LONG LeadingNumber(const char* s) {
  return s ? static_cast<LONG>(decimal::Read(s, {decimal::Blanks::All, decimal::Past::Clamp32}).value) : 0;
}

// Unlike LeadingNumber, this reports a number past 32 bits as a failure and leaves *value
// untouched.
bool ReadNumber(const char* s, LONG* value) {
  if (!s || !value) return false;
  const decimal::Reading r = decimal::Read(s, {decimal::Blanks::All, decimal::Past::Refuse32});
  if (r.refused) return false;
  *value = static_cast<LONG>(r.value);
  return true;
}

namespace {

bool GateHoldsFor(bool isInt, LONG x, const ConvGate& gate, bool withSet) {
  if (gate.withASetOnly && !withSet) return false;
  if ((gate.present || (gate.presentInASet && withSet)) && !isInt) return false;
  bool in = false;
  if (isInt)
    for (LONG w : gate.values) {
      if (w == kListEnd) break;
      if (w == x) {
        in = true;
        break;
      }
    }
  // With none set the gate is inverted: for the values 1 and 2, an attribute of 3 gives in = false
  // and the gate holds. A missing attribute also passes an inverted gate unless a presence
  // condition above has refused it.
  return in != gate.none;
}

}  // namespace

bool GateHolds(const CAttrSet* set, const ConvGate& gate) {
  // One read: the attribute's type, then its value.
  CAttrValue* v = FindAttr(set, gate.id);
  const bool isInt = v && v->GetType() == kAttrInt;
  return GateHoldsFor(isInt, isInt ? static_cast<CAttrIntValue*>(v)->GetValue() : 0, gate, set != nullptr);
}

CTableConverter::CTableConverter(CMemberLists& owner, const ConverterSpec& spec)
    : CAttrConverter(owner, spec.name), spec_(spec) {}

// The second items are used for NT family owners only, or with secondUnless9x for every owner
// outside the 9x family.
bool CTableConverter::TakesSecond() const {
  if (spec_.ntSecond.empty()) return false;
  return spec_.secondUnless9x ? !Is9xFamilyOwner(owner_) : IsNtFamilyOwner(owner_);
}

bool CTableConverter::Gather(CAttrSet* set, CAttrSet& local) const {
  if (!GatherTargets(set, spec_.targets, local)) return false;
  return !TakesSecond() || GatherTargets(set, spec_.ntSecond, local);
}

int CTableConverter::Write(CAttrSet* set, CAttrSet& local, std::span<const Arg> values) const {
  if (!set) return 1;
  // Values 5 and 6 for two targets become 5, 6, 5, 6 when second items are taken. This matches the
  // order of Gather only if there is exactly one value per target. Without a set the method
  // reports success, so a conversion can be tried just to see whether the value is accepted.
  if (!TakesSecond()) return AssignAttributeValues(&local, values);
  // The same values again for the second items.
  std::vector<Arg> twice(values.begin(), values.end());
  twice.insert(twice.end(), values.begin(), values.end());
  return AssignAttributeValues(&local, twice);
}

bool CTableConverter::GatesHold(const CAttrSet* set) const {
  for (const ConvGate& g : spec_.gates)
    if (!GateHolds(set, g)) return false;
  return true;
}

// Returns whether all gates hold and sets bit k of *wordGates when word gate k holds, which allows
// for at most 64 word gates. The distinct items named must fit in kMaxConditions. With withGates
// false the gates are neither read nor tested and the return is true.
bool CTableConverter::AskConditionsOnce(const CAttrSet* set, bool withGates, uint64_t* wordGates) const {
  // Each item read once, in the order the gates, then the word gates, first name it.
  struct Read {
    DWORD id;
    bool isInt;
    LONG value;
  };
  Read reads[ConverterSpec::kMaxConditions];
  size_t count = 0;
  auto read = [&](DWORD id) -> const Read& {
    for (size_t k = 0; k < count; ++k)
      if (reads[k].id == id) return reads[k];
    CAttrValue* v = FindAttr(set, id);
    const bool isInt = v && v->GetType() == kAttrInt;
    reads[count] = {id, isInt, isInt ? static_cast<CAttrIntValue*>(v)->GetValue() : 0};
    return reads[count++];
  };
  const std::span<const ConvGate> gateList = withGates ? spec_.gates : std::span<const ConvGate>();
  for (const ConvGate& g : gateList) read(g.id);
  for (const WordGate& w : spec_.wordGates) read(w.gate.id);
  bool gates = true;
  for (const ConvGate& g : gateList) {
    const Read& r = read(g.id);
    gates = gates && GateHoldsFor(r.isInt, r.value, g, set != nullptr);
  }
  *wordGates = 0;
  for (size_t k = 0; k < spec_.wordGates.size(); ++k) {
    const Read& r = read(spec_.wordGates[k].gate.id);
    if (GateHoldsFor(r.isInt, r.value, spec_.wordGates[k].gate, set != nullptr)) *wordGates |= uint64_t{1} << k;
  }
  return gates;
}

// Every word gate covering the line must hold, and a line with no word gate is known. The answers
// come from the bits of AskConditionsOnce when given, otherwise from the set at this moment.
bool CTableConverter::WordKnown(size_t line, const CAttrSet* set, const uint64_t* asked) const {
  for (size_t k = 0; k < spec_.wordGates.size(); ++k) {
    const WordGate& w = spec_.wordGates[k];
    if (!spec_.Covers(w, line)) continue;
    if (asked ? !(*asked >> k & 1) : !GateHolds(set, w.gate)) return false;
  }
  return true;
}

// The reads are kept by item id in the caller's ItemReads, so several gates, or several rows with
// the same word, that name one item share a single read of it.
bool CTableConverter::WordKnownReadingOnce(size_t line, const CAttrSet* set, ItemReads& reads) const {
  for (size_t k = 0; k < spec_.wordGates.size(); ++k) {
    const WordGate& w = spec_.wordGates[k];
    if (!spec_.Covers(w, line)) continue;
    size_t at = 0;
    while (at < reads.count && reads.items[at].id != w.gate.id) ++at;
    if (at == reads.count) {
      if (reads.count == std::size(reads.items)) return GateHolds(set, w.gate);
      CAttrValue* v = FindAttr(set, w.gate.id);
      const bool isInt = v && v->GetType() == kAttrInt;
      reads.items[reads.count++] = {w.gate.id, isInt, isInt ? static_cast<CAttrIntValue*>(v)->GetValue() : 0};
    }
    const ItemReads::Read& r = reads.items[at];
    if (!GateHoldsFor(r.isInt, r.value, w.gate, set != nullptr)) return false;
  }
  return true;
}

// Tests a word gate when the first line it covers is reached and remembers the answer: asked marks
// the gates tested, held those that passed. It stops at the first failing gate, so later ones stay
// untested until another line needs them.
bool CTableConverter::WordGatesHoldAsReached(size_t line, const CAttrSet* set, uint64_t& asked,
                                            uint64_t& held) const {
  for (size_t k = 0; k < spec_.wordGates.size(); ++k) {
    const WordGate& w = spec_.wordGates[k];
    if (!spec_.Covers(w, line)) continue;
    const uint64_t bit = uint64_t{1} << k;
    if (!(asked & bit)) {
      asked |= bit;
      if (GateHolds(set, w.gate)) held |= bit;
    }
    if (!(held & bit)) return false;
  }
  return true;
}

bool CTableConverter::WordGated(size_t line) const {
  for (const WordGate& w : spec_.wordGates)
    if (spec_.Covers(w, line)) return true;
  return false;
}

int CTableConverter::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  return Run(keywordId, value, set, false);
}

// gatesHeld tells that the caller has already tested the gates, and gathered supplies a target set
// the caller has already filled. wordRefused, if given, reports that the word was in the table but
// its conditions kept it out.
int CTableConverter::Run(LONG keywordId, const char* value, CAttrSet* set, bool gatesHeld, CAttrSet* gathered,
                         bool* wordRefused) {
  if (!value && spec_.noneIsEmpty) value = "";
  if (keywordId != spec_.keywordId || !value) return CAttrConverter::Convert(keywordId, value, set);
  // The targets are looked up before the value is tested; the conditions before or after them.
  const ConvConditions when = spec_.conditions;
  const bool atWord = when == ConvConditions::AtTheirWord || when == ConvConditions::AtTheirWordEachItemOnce;
  const bool askOnce = !atWord;
  uint64_t asked = 0;
  bool gates = true;
  const bool gatesFirst =
      atWord || when == ConvConditions::AtTheFirstGatedWord || when == ConvConditions::BeforeTheirWords;
  if (gatesFirst && !gatesHeld && !GatesHold(set)) return CAttrConverter::Convert(keywordId, value, set);
  if (when == ConvConditions::BeforeTheTargets) gates = AskConditionsOnce(set, !gatesHeld, &asked);
  CAttrSet own(false);
  CAttrSet& local = gathered ? *gathered : own;
  // A missing target ends the conversion with 0 instead of passing it to the base converter. Gates
  // that already failed skip the gathering, so they lead to the base converter even when a target
  // is missing.
  if (set && gates && !gathered && !Gather(set, local)) return 0;
  if (when == ConvConditions::AfterTheTargets) gates = AskConditionsOnce(set, !gatesHeld, &asked);
  if (!gates) return CAttrConverter::Convert(keywordId, value, set);
  switch (spec_.kind) {
    case ConvKind::Words: {
      size_t stride = spec_.stride();
      ItemReads itemReads;
      bool reached = false;
      uint64_t held = 0;
      for (size_t at = 0; at + stride <= spec_.rows.size(); at += stride) {
        if (when == ConvConditions::BeforeTheirWords) {
          // The conditions are tested before the word is compared, so rows for other words also
          // cause reads on the way to the matching one.
          if (!WordGatesHoldAsReached(at / stride, set, asked, held)) {
            if (wordRefused && IsWord(value, spec_.rows[at])) *wordRefused = true;
            continue;
          }
          if (!IsWord(value, spec_.rows[at])) continue;
          if (wordRefused) *wordRefused = false;
          return Write(set, local, spec_.rows.subspan(at + 1, stride - 1));
        }
        if (when == ConvConditions::AtTheFirstGatedWord && !reached && WordGated(at / stride)) {
          reached = true;
          AskConditionsOnce(set, false, &asked);
        }
        if (!IsWord(value, spec_.rows[at])) continue;
        const bool known = when == ConvConditions::AtTheirWordEachItemOnce
                               ? WordKnownReadingOnce(at / stride, set, itemReads)
                               : WordKnown(at / stride, set, askOnce ? &asked : nullptr);
        if (!known) {
          if (wordRefused) *wordRefused = true;
          // The search goes on because the same word may have another row with different
          // conditions; if that row is accepted, wordRefused is cleared again.
          continue;
        }
        if (wordRefused) *wordRefused = false;
        return Write(set, local, spec_.rows.subspan(at + 1, stride - 1));
      }
      break;
    }
    case ConvKind::Number: {
      LONG n = LeadingNumber(value);
      if (n >= spec_.min && n <= spec_.max) {
        // Every target receives the same number.
        const std::vector<Arg> v(spec_.targets.size(), Arg(n));
        return Write(set, local, v);
      }
      break;
    }
    case ConvKind::NumberText: {
      LONG n = LeadingNumber(value);
      if (n >= spec_.min && n <= spec_.max) {
        // The number serves only as the range test; what is stored is the text as it was given.
        const Arg v[] = {Arg(value)};
        return Write(set, local, v);
      }
      break;
    }
    case ConvKind::Text:
    case ConvKind::SingleByteText:
      if (spec_.kind == ConvKind::SingleByteText && !IsSingleByteText(value)) break;
      // The limit counts bytes without the closing zero, and a text of exactly maxBytes is
      // accepted.
      if (static_cast<LONG>(std::strlen(value)) <= spec_.maxBytes) {
        const Arg v[] = {Arg(value)};
        return Write(set, local, v);
      }
      break;
  }
  return CAttrConverter::Convert(keywordId, value, set);
}

// Members are made in the order of the list. A MovedRule entry has to come after the rule it names
// has been added, since MoveRule finds only rules already in a list.
void AddMembers(CMemberLists& owner, std::span<const MemberSpec> members) {
  for (const MemberSpec& m : members) {
    switch (m.kind) {
      case MemberSpec::Kind::Converter:
        owner.MakeIn<CTableConverter>(m.list, *m.converter);
        break;
      case MemberSpec::Kind::Rule:
        owner.MakeIn<CTableRule>(m.list, *m.rule);
        break;
      case MemberSpec::Kind::Refused:
        owner.MakeIn<CRefusingConverter>(m.list, *m.refused);
        break;
      case MemberSpec::Kind::OffDevice:
        owner.MakeIn<COffDeviceConverter>(m.list, *m.offDevice);
        break;
      case MemberSpec::Kind::MakeConverter:
        if (m.makeConverter) m.makeConverter(owner);
        break;
      case MemberSpec::Kind::MakeRule:
        if (m.makeRule) m.makeRule(owner);
        break;
      case MemberSpec::Kind::MovedRule:
        if (m.movedRule) MoveRule(owner, m.movedRule, m.list);
        break;
    }
  }
}

// Takes the first rule of that name, looking in the ordinary rules before the device rules, and
// does nothing if there is none.
void MoveRule(CMemberLists& owner, std::string_view name, MemberList to) {
  for (std::vector<CConstraintRule*>* list : {&owner.rules, &owner.deviceRules}) {
    const auto found = std::find_if(list->begin(), list->end(), [&](CConstraintRule* r) { return r->name() == name; });
    if (found == list->end()) continue;
    // The pointer is copied first because erase invalidates the iterator. Erasing drops only the
    // list's pointer, not the rule, which then joins its new list.
    CConstraintRule* rule = *found;
    list->erase(found);
    owner.Join(rule, to);
    return;
  }
}
