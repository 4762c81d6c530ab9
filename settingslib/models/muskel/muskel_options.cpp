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

void Put(CAttrSet& set, DWORD id, LONG value) {
  const DWORD ids[] = {id};
  const Arg values[] = {value};
  WriteTargets(&set, ids, values);
}

constexpr DWORD kDuplexUnitT[] = {16, 321};
bool WithoutDuplexUnit(CAttrSet& set) { return Is(set, 775, 0) && !Is(set, 16, 1); }
void DuplexUnitStep(CAttrSet& set) {
  Put(set, 16, 1);
  if (Is(set, 321, 2)) Put(set, 321, 0);
}

constexpr DWORD kBookletTrayT[] = {266, 320, 326, 496, 4097};
bool WithoutBookletTray(CAttrSet& set) { return Is(set, 794, 0); }
void BookletTrayStep(CAttrSet& set) {
  if (Is(set, 320, 11)) {
    Put(set, 266, 23);
    Put(set, 320, 0);
    Put(set, 326, 0);
  }
  if (Is(set, 496, 1)) {
    Put(set, 266, 23);
    Put(set, 496, 0);
  }
  if (Is(set, 4097, 4)) {
    Put(set, 266, 23);
    Put(set, 4097, 0);
  }
}

constexpr DWORD kFinisherT[] = {266, 444, 320, 326, 341, 344, 496, 4097, 331};
bool WithoutFinisher(CAttrSet& set) { return Is(set, 807, 0); }
void FinisherStep(CAttrSet& set) {
  if (IsAny(set, 266, {12, 23})) Put(set, 266, 1);
  if (Is(set, 444, 1)) {
    Put(set, 444, 0);
    if (IsAny(set, 331, {2, 1})) Put(set, 331, 0);
  }
  for (DWORD id : {320u, 326u, 341u, 344u, 496u, 4097u}) Put(set, id, 0);
}

constexpr DWORD kHddT[] = {334, 331};
bool WithoutHardDisk(CAttrSet& set) { return Is(set, 771, 0); }
void HddStep(CAttrSet& set) {
  if (Is(set, 770, 1) && Is(set, 331, 2) && Is(set, 18, 1)) {
    Put(set, 334, 0);
    Put(set, 331, 0);
  }
  Put(set, 334, 0);
}

constexpr DWORD kOffsetT[] = {331};
bool WithoutOffsetTrayOrFinisher(CAttrSet& set) { return Is(set, 770, 0) && Is(set, 807, 0); }
void OffsetStep(CAttrSet& set) { Put(set, 331, 0); }

constexpr DWORD kSideTrayT[] = {444, 266};
void SideTrayStep(CAttrSet& set) {
  if (Is(set, 780, 0) && Is(set, 266, 15)) {
    Put(set, 444, 0);
    Put(set, 266, 1);
  }
}

constexpr DWORD kTrayModuleT[] = {265, 481, 389, 407, 408, 409};
// Resets the trays holding one of `trays`: the paper source to "Auto" without OHP sheets, the OHP sheets' tray
// to "Auto", the cover and insert-sheet trays to "Tray1".
void ResetTrays(CAttrSet& set, std::initializer_list<LONG> trays) {
  if (IsAny(set, 265, trays)) {
    Put(set, 265, 7);
    Put(set, 481, 0);
  }
  if (IsAny(set, 389, trays)) Put(set, 389, 7);
  for (DWORD id : {407u, 408u, 409u})
    if (IsAny(set, id, trays)) Put(set, id, 1);
}
// The tray module read once for its steps.
void TrayModuleStep(CAttrSet& set) {
  const std::optional<LONG> module = value_tests::IntIn(&set, 805);
  if (module == 0) ResetTrays(set, {3});
  if (module == 0 || module == 1) ResetTrays(set, {2, 257, 261, 262});
  else if (module == 2) ResetTrays(set, {261, 262});
  else if (module == 3) ResetTrays(set, {2, 257});
}

constexpr DWORD kPunchHolesT[] = {445};
void PunchHolesStep(CAttrSet& set) {
  if (!Is(set, 1058, 0))
    Put(set, 445, 2);
  else if (Is(set, 445, 2))
    Put(set, 445, 0);
}

constexpr DWORD kUserNameT[] = {334};
void UserNameStep(CAttrSet& set) {
  const DWORD type = GetAttrType(&set, 1033);
  if ((type == 2 || type == 6) && GetAttrTextLength(&set, 1033) == 0 && IsAny(set, 334, {1, 2})) Put(set, 334, 0);
}

}  // namespace

int CDeviceCorrection::Convert(LONG, const char*, CAttrSet* set) {
  if (!set) return 1;
  // The device option is tested before the targets are looked up.
  if (guard_ && !guard_(*set)) return 1;
  CAttrSet local(false);
  if (!GatherTargets(set, targets_, local)) return 1;
  step_(*set);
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
