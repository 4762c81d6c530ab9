// The device-option converters of CQvDdmMuskel_31.
#include "settingslib/models/muskel/muskel_options.h"

#include <initializer_list>
#include <optional>
#include <span>

#include "settingslib/rules/value_kit.h"

namespace muskel {

namespace {

using value_tests::Is;
using value_tests::IsAny;

using value_tests::Targets;

// Each step writes through the targets looked up first, one value per target; a step writes what it names.
constexpr DWORD kDuplexUnitT[] = {16, 321};
bool WithoutDuplexUnit(CAttrSet& set) { return Is(set, 775, 0) && !Is(set, 16, 1); }
void DuplexUnitStep(CAttrSet& set, Targets& t) {
  t.WriteAt({{0, 1}});
  if (Is(set, 321, 2)) t.WriteAt({{1, 0}});
}

constexpr DWORD kBookletTrayT[] = {266, 320, 326, 496, 4097};
bool WithoutBookletTray(CAttrSet& set) { return Is(set, 794, 0); }
void BookletTrayStep(CAttrSet& set, Targets& t) {
  if (Is(set, 320, 11)) t.WriteAt({{0, 23}, {1, 0}, {2, 0}});
  if (Is(set, 496, 1)) t.WriteAt({{0, 23}, {3, 0}});
  if (Is(set, 4097, 4)) t.WriteAt({{0, 23}, {4, 0}});
}

constexpr DWORD kFinisherT[] = {266, 444, 320, 326, 341, 344, 496, 4097, 331};
bool WithoutFinisher(CAttrSet& set) { return Is(set, 807, 0); }
void FinisherStep(CAttrSet& set, Targets& t) {
  if (IsAny(set, 266, {12, 23})) t.WriteAt({{0, 1}});
  // The stacker selection goes with its offset catch in one write.
  if (Is(set, 444, 1)) t.WriteAt({{1, 0}, {8, IsAny(set, 331, {2, 1}) ? 0 : kAnyValue}});
  t.WriteAt({{2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}});
}

constexpr DWORD kHddT[] = {334, 331};
bool WithoutHardDisk(CAttrSet& set) { return Is(set, 771, 0); }
void HddStep(CAttrSet& set, Targets& t) {
  if (Is(set, 770, 1) && Is(set, 331, 2) && Is(set, 18, 1)) t.WriteAt({{0, 0}, {1, 0}});
  t.WriteAt({{0, 0}});
}

constexpr DWORD kOffsetT[] = {331};
bool WithoutOffsetTrayOrFinisher(CAttrSet& set) { return Is(set, 770, 0) && Is(set, 807, 0); }
void OffsetStep(CAttrSet&, Targets& t) { t.WriteAt({{0, 0}}); }

constexpr DWORD kSideTrayT[] = {444, 266};
void SideTrayStep(CAttrSet& set, Targets& t) {
  if (Is(set, 780, 0) && Is(set, 266, 15)) t.WriteAt({{0, 0}, {1, 1}});
}

constexpr DWORD kTrayModuleT[] = {265, 481, 389, 407, 408, 409};
// Resets the trays holding one of `trays`, each by its own write: the paper source to "Auto" with the OHP
// sheets off, the OHP sheets' tray to "Auto", the cover and insert-sheet trays to "Tray1".
void ResetTrays(CAttrSet& set, Targets& t, std::initializer_list<LONG> trays) {
  if (IsAny(set, 265, trays)) t.WriteAt({{0, 7}, {1, 0}});
  if (IsAny(set, 389, trays)) t.WriteAt({{2, 7}});
  for (size_t at : {3u, 4u, 5u})
    if (IsAny(set, kTrayModuleT[at], trays)) t.WriteAt({{at, 1}});
}
// The tray module read once for its steps.
void TrayModuleStep(CAttrSet& set, Targets& t) {
  const std::optional<LONG> module = value_tests::IntIn(&set, 805);
  if (module == 0) ResetTrays(set, t, {3});
  if (module == 0 || module == 1) ResetTrays(set, t, {2, 257, 261, 262});
  else if (module == 2) ResetTrays(set, t, {261, 262});
  else if (module == 3) ResetTrays(set, t, {2, 257});
}

constexpr DWORD kPunchHolesT[] = {445};
void PunchHolesStep(CAttrSet& set, Targets& t) {
  if (!Is(set, 1058, 0))
    t.WriteAt({{0, 2}});
  else if (Is(set, 445, 2))
    t.WriteAt({{0, 0}});
}

constexpr DWORD kUserNameT[] = {334};
void UserNameStep(CAttrSet& set, Targets& t) {
  const DWORD type = GetAttrType(&set, 1033);
  if ((type == 2 || type == 6) && GetAttrTextLength(&set, 1033) == 0 && IsAny(set, 334, {1, 2})) t.WriteAt({{0, 0}});
}

}  // namespace

int CDeviceCorrection::Convert(LONG, const char*, CAttrSet* set) {
  if (!set) return 1;
  // The device option is tested before the targets are looked up.
  if (guard_ && !guard_(*set)) return 1;
  value_tests::Targets targets(set, targets_);
  if (targets) step_(*set, targets);
  return 1;
}

DEVAC_DuplexUnit::DEVAC_DuplexUnit(CMemberLists& o) : CDeviceCorrection(o, "DEVAC_DuplexUnit", kDuplexUnitT, DuplexUnitStep, WithoutDuplexUnit) {}
DEVAC_BookletTray::DEVAC_BookletTray(CMemberLists& o)
    : CDeviceCorrection(o, "DEVAC_BookletTray", kBookletTrayT, BookletTrayStep, WithoutBookletTray) {}
DEVAC_Finisher::DEVAC_Finisher(CMemberLists& o) : CDeviceCorrection(o, "DEVAC_Finisher", kFinisherT, FinisherStep, WithoutFinisher) {}
DEVAC_HDD::DEVAC_HDD(CMemberLists& o) : CDeviceCorrection(o, "DEVAC_HDD", kHddT, HddStep, WithoutHardDisk) {}
DEVAC_HddToOffset::DEVAC_HddToOffset(CMemberLists& o) : CDeviceCorrection(o, "DEVAC_HddToOffset", kOffsetT, OffsetStep,
                                                                              WithoutOffsetTrayOrFinisher) {}
DEVAC_SIDETRAY::DEVAC_SIDETRAY(CMemberLists& o) : CDeviceCorrection(o, "DEVAC_SIDETRAY", kSideTrayT, SideTrayStep) {}
DEVAC_TrayModuleSelect::DEVAC_TrayModuleSelect(CMemberLists& o)
    : CDeviceCorrection(o, "DEVAC_TrayModuleSelect", kTrayModuleT, TrayModuleStep) {}
DEVAC_PunchHoleStatusToPunchHole::DEVAC_PunchHoleStatusToPunchHole(CMemberLists& o)
    : CDeviceCorrection(o, "DEVAC_PunchHoleStatusToPunchHole", kPunchHolesT, PunchHolesStep) {}
DEVAC_CONFIDENTIALUSERNAME::DEVAC_CONFIDENTIALUSERNAME(CMemberLists& o)
    : CDeviceCorrection(o, "DEVAC_CONFIDENTIALUSERNAME", kUserNameT, UserNameStep) {}

}  // namespace muskel
