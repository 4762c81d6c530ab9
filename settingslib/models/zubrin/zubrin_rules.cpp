// The rule decisions and device-option converters of CQvDdmZubrin, and its sheet-orientation fact.
#include "settingslib/models/zubrin/zubrin_rules.h"

#include <initializer_list>

#include "platform/win/winbase.h"
#include "settingslib/frame/trace.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/value_kit.h"
#include "settingslib/rules/rule_hook_kit.h"

namespace zubrin {

namespace {

using value_tests::OneOf;

}  // namespace

int PaperSizeToPaperType(CMemberLists&, CAttrSet& set, int* result) {
  const LONG output = rule_hooks::EffectiveOutputSizeBothRead(set);
  const LONG type = GetAttrInt(&set, 265) == 4 ? GetAttrInt(&set, 388) : GetAttrInt(&set, 4102);
  if (OneOf(output, {43, 82}))
    *result = OneOf(type, {1, 7, 2, 8, 18, 19}) ? A : P;
  else if (OneOf(output, {419, 73, 269, 74, 31, 271, 272, 28, 20, 27, 37}))
    *result = OneOf(type, {26, 86}) ? A : P;
  else
    *result = A;
  return 1;
}

bool StampGiven(CMemberLists&, CAttrSet& set) { return GetAttrStringLength(&set, 297) > 0; }

bool FirstInsertPositionMissing(CMemberLists&, CAttrSet& set) { return GetAttrInt(&set, 415) == 0; }

bool DocumentNameEmpty(CMemberLists&, CAttrSet& set) { return GetAttrStringLength(&set, 347) <= 0; }

int ApplicationTwo(CMemberLists& owner, CAttrSet&, int* result) {
  if (OwnerApplicationValue(owner) != 2) return 0;
  *result = A;
  return 1;
}

bool UserNamed(CMemberLists&, CAttrSet& set) { return GetAttrStringLength(&set, 1033) > 0; }

bool MailAddressEmpty(CMemberLists&, CAttrSet& set) { return GetAttrStringLength(&set, 1051) == 0; }

// ---- device options

// Each "Tray2" choice is tested on its own and, when it holds, written by itself.
int DEVAC_TrayMoculeSelect::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {265, 407, 408, 409, 4116};
  const LONG none[] = {0, kListEnd};
  value_tests::Targets t(set, kTargets, value_tests::GateAt::BeforeTheTargets,
                         [&] { return set && AttrValueIn(set, 805, none); });
  if (!t) return 1;
  if (GetAttrInt(set, 265) == 3) t.WriteAt({{0, 7}});
  if (GetAttrInt(set, 407) == 3) t.WriteAt({{1, 1}});
  if (GetAttrInt(set, 408) == 3) t.WriteAt({{2, 1}});
  if (GetAttrInt(set, 409) == 3) t.WriteAt({{3, 1}});
  if (GetAttrInt(set, 4116) == 3) t.WriteAt({{4, 0}});
  return 1;
}

int DEVAC_RestrictColorMode::Convert(LONG, const char*, CAttrSet* set) {
  if (!set) return 1;
  static constexpr DWORD kTargets[] = {270, 293, 977};
  CAttrSet local(false);
  const LONG restricted[] = {1, kListEnd};
  if (!GatherTargets(set, kTargets, local) || !AttrValueIn(set, 1106, restricted)) return 1;
  const Arg values[] = {1, 2, 0};
  AssignAttributeValues(&local, values);
  return 1;
}

int DEVAC_CONFIDENTIALUSERNAME::Convert(LONG, const char*, CAttrSet* set) {
  if (!set) return 1;
  static constexpr DWORD kTargets[] = {334};
  CAttrSet local(false);
  const LONG stored[] = {1, 2, kListEnd};
  if (!GatherTargets(set, kTargets, local) || GetAttrTextLength(set, 1033) != 0 || !AttrValueIn(set, 334, stored))
    return 1;
  const Arg values[] = {0};
  AssignAttributeValues(&local, values);
  return 1;
}

}  // namespace zubrin

int CQvDdmZubrin::LO_CSR_IS_PAPER_IN_PORTRAIT(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* result,
                                              int, int) {
  CTraceScope scope(u"", u"LO_CSR_IS_PAPER_IN_PORTRAIT", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  const LONG pages = GetAttrInt(set, 295);
  const bool port = GetAttrInt(set, 7) == 1;
  if (result) {
    if (pages == 1 || pages == 4 || pages == 9 || pages == 16)
      *result = port ? 1 : 0;
    else if (pages == 2 || pages == 8 || pages == 32)
      *result = port ? 0 : 1;
  }
  return 1;
}
