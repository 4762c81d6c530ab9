// The rule decisions and device-option converters of CQvDdmLorvan, and its sheet-orientation fact.
#include "settingslib/models/lorvan/lorvan_rules.h"

#include <algorithm>

#include "platform/win/winbase.h"
#include "settingslib/frame/trace.h"
#include "settingslib/rules/output_size_kit.h"
#include "settingslib/rules/rule_hook_kit.h"
#include "settingslib/rules/value_kit.h"

namespace lorvan {

namespace {

using value_tests::OneOf;

}  // namespace

int PaperSizeToPaperType(CMemberLists&, CAttrSet& set, int* result) {
  const LONG size = rule_hooks::EffectiveOutputSizeBothRead(set);
  const LONG type = GetAttrInt(&set, 388);
  if (OneOf(size, {20, 27, 28, 30, 37, 73}))
    *result = type == 26 ? A : P;
  else if (size == 43)
    *result = OneOf(type, {18, 19}) ? A : P;
  else
    *result = A;
  return 1;
}

int FirstInsertPositionGiven(CMemberLists&, CAttrSet& set, int* result) {
  if (GetAttrInt(&set, 415) == 0) return 0;
  *result = A;
  return 1;
}

int StampNameEmpty(CMemberLists&, CAttrSet& set, int* result) {
  if (GetAttrStringLength(&set, 297) > 0) return 0;
  *result = A;
  return 1;
}

int NotFax(CMemberLists&, CAttrSet& set, int* result) {
  if (GetAttrInt(&set, 334) == 5) return 0;
  *result = A;
  return 1;
}

int JobOwnerNameGiven(CMemberLists&, CAttrSet& set, int* result) {
  *result = A;
  if (GetAttrStringLength(&set, 1025) == 0 && GetAttrInt(&set, 1068) == 0 && GetAttrInt(&set, 1031) == 7)
    *result = P;
  else if (GetAttrStringLength(&set, 1054) == 0 && GetAttrInt(&set, 1069) == 0 && GetAttrInt(&set, 1082) == 7)
    *result = P;
  return 1;
}

// ---- device options

namespace {

// The automatic-selection paper types that need the tray module.
constexpr LONG kApsTypesNeedingModule[] = {1, 7, 2, 8, 9, 10, 24, 25, 29, 30, 21};

}  // namespace

DEVAC_TrayMoculeSelect::DEVAC_TrayMoculeSelect(CMemberLists& owner, std::span<const LONG> apsTypes)
    : CAttrConverter(owner, "DEVAC_TrayMoculeSelect"), apsTypes_(apsTypes) {}

DEVAC_TrayMoculeSelect::DEVAC_TrayMoculeSelect(CMemberLists& owner)
    : DEVAC_TrayMoculeSelect(owner, kApsTypesNeedingModule) {}

int DEVAC_TrayMoculeSelect::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {265, 407, 408, 409, 4102};
  value_tests::Targets t(set, kTargets, value_tests::GateAt::BeforeTheTargets,
                         [&] { return set && GetAttrInt(set, 805) == 0; });
  if (!t) return 1;
  // Each step on its own: a test, and when it holds a write of that target alone.
  if (GetAttrInt(set, 265) == 3) t.WriteAt({{0, 7}});
  if (GetAttrInt(set, 407) == 3) t.WriteAt({{1, 1}});
  if (GetAttrInt(set, 408) == 3) t.WriteAt({{2, 1}});
  if (GetAttrInt(set, 409) == 3) t.WriteAt({{3, 1}});
  // The automatic-selection paper type last, after the trays.
  const LONG type = GetAttrInt(set, 4102);
  if (std::find(apsTypes_.begin(), apsTypes_.end(), type) != apsTypes_.end()) t.WriteAt({{4, 48}});
  return 1;
}

int DEVAC_RestrictColorMode::Convert(LONG, const char*, CAttrSet* set) {
  if (!set) return 1;
  static constexpr DWORD kTargets[] = {270, 293, 977};
  CAttrSet local(false);
  if (!GatherTargets(set, kTargets, local) || GetAttrInt(set, 1106) != 1) return 1;
  const Arg values[] = {1, 2, 0};
  AssignAttributeValues(&local, values);
  return 1;
}

int DEVAC_FAXUNIT::Convert(LONG, const char*, CAttrSet* set) {
  if (!set || GetAttrInt(set, 797) != 0 || GetAttrInt(set, 334) != 5) return 1;
  static constexpr DWORD kTargets[] = {334};
  const Arg values[] = {0};
  WriteTargets(set, kTargets, values);
  return 1;
}

}  // namespace lorvan

int CQvDdmLorvan::LO_CSR_IS_PAPER_IN_PORTRAIT(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* result,
                                              int, int) {
  CTraceScope scope(u"", u"LO_CSR_IS_PAPER_IN_PORTRAIT", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  const LONG pages = GetAttrInt(set, 295);
  const bool port = GetAttrInt(set, 7) == 1;
  if (result) {
    if (pages == 1 || pages == 4 || pages == 16)
      *result = port ? 1 : 0;
    else if (pages == 2 || pages == 8 || pages == 32)
      *result = port ? 0 : 1;
  }
  return 1;
}
