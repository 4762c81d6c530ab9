// The rule decisions and device-option converters of CQvDdmMorvick, and its sheet-orientation fact.
#include "settingslib/models/morvick/morvick_rules.h"

#include "platform/win/winbase.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/morvick/morvick_print.h"
#include "settingslib/rules/owner_kit.h"
#include "settingslib/rules/value_kit.h"
#include "settingslib/rules/output_size_kit.h"

namespace morvick {

using value_tests::OneOf;

bool IsFaxModelOwner(CMemberLists& owner) { return OwnerDriverIdIn(owner, {1531, 1532, 4105}); }

int PrintedSizeOnItsPaperType(CMemberLists&, CAttrSet& set, int* result) {
  const LONG size = EffectiveOutputSize(set);
  const LONG type = GetAttrInt(&set, 265) == 4 ? GetAttrInt(&set, 388) : GetAttrInt(&set, 4102);
  if (OneOf(size, {43, 82}))
    *result = type == 18 ? A : P;
  else if (OneOf(size, {31, 73, 269, 271, 272}))
    *result = type == 26 ? A : P;
  else
    *result = A;
  return 1;
}

// Each "Tray2" choice tested and moved on its own.
int DEVAC_TrayModuleSelect::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {265, 407, 408, 409};
  value_tests::Targets t(set, kTargets, value_tests::GateAt::BeforeTheTargets,
                         [&] { return set && GetAttrInt(set, 805) == 0; });
  if (!t) return 1;
  if (GetAttrInt(set, 265) == words::kTray2) t.WriteAt({{0, words::kAutoTray}});
  if (GetAttrInt(set, 407) == words::kTray2) t.WriteAt({{1, words::kTray1}});
  if (GetAttrInt(set, 408) == words::kTray2) t.WriteAt({{2, words::kTray1}});
  if (GetAttrInt(set, 409) == words::kTray2) t.WriteAt({{3, words::kTray1}});
  return 1;
}

int DEVAC_RAMDisk::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {334};
  CAttrSet local(false);
  if (!set || !GatherTargets(set, kTargets, local) || GetAttrInt(set, 1429) != 0 || GetAttrInt(set, 334) == 0)
    return 1;
  const Arg values[] = {0};
  AssignAttributeValues(&local, values);
  return 1;
}

}  // namespace morvick

int CQvDdmMorvick::LO_CSR_IS_PAPER_IN_PORTRAIT(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* result,
                                               int, int) {
  CTraceScope scope(u"", u"LO_CSR_IS_PAPER_IN_PORTRAIT", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  const LONG pages = GetAttrInt(set, 295);
  const bool port = GetAttrInt(set, 7) == words::kPortrait;
  if (result) {
    if (pages == 1 || pages == 4 || pages == 16)
      *result = port ? 1 : 0;
    else if (pages == 2 || pages == 8 || pages == 32)
      *result = port ? 0 : 1;
  }
  return 1;
}
