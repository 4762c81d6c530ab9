// The hooks of CQvDdmTeskarIII's rules, its staple, punch and portrait operations and its device-option
// converters.
#include "settingslib/models/teskar3/teskar3_rules.h"

#include <algorithm>
#include <initializer_list>

#include "platform/win/winbase.h"
#include "settingslib/frame/trace.h"
#include "settingslib/rules/converter_kit.h"

namespace teskar3 {

namespace {

bool In(LONG v, std::initializer_list<LONG> values) {
  return std::find(values.begin(), values.end(), v) != values.end();
}

// Takes tray `tray` back from the paper source, the cover and insert-sheet trays, the OHP insert-sheet tray
// (with the insert sheets) and the separator sheets.
void TakeBackTray(CAttrSet* set, LONG tray) {
  static constexpr DWORD kTargets[] = {265, 407, 408, 409, 481, 389, 4116};
  auto is = [&](DWORD id) { return GetAttrInt(set, id) == tray; };
  const bool ohp = is(389);
  const Arg v[] = {is(265) ? Arg(words::kAutoTray) : Arg(X), is(407) ? Arg(1) : Arg(X), is(408) ? Arg(1) : Arg(X),
                   is(409) ? Arg(1) : Arg(X),  ohp ? Arg(0) : Arg(X), ohp ? Arg(words::kAutoTray) : Arg(X),
                   is(4116) ? Arg(0) : Arg(X)};
  WriteTargets(set, kTargets, v);
}

bool Present(const CAttrSet* set, std::span<const DWORD> targets) {
  if (!set) return false;
  for (DWORD id : targets)
    if (GetAttrType(set, id) == 0) return false;
  return true;
}

}  // namespace

int StaplesByFinisherKindPerStep(CMemberLists& owner, CAttrSet& set, int* result) {
  return dumarel::pl::StaplesByFinisherKind(owner, set, result, dumarel::pl::SaddleRow::FirstAllowedKindPerStep);
}

int NotFinisher10(CMemberLists&, CAttrSet& set, int* result) {
  if (GetAttrInt(&set, 807) == 10) return 0;
  *result = A;
  return 1;
}

int BigTrayInstalled(CMemberLists&, CAttrSet& set, int* result) {
  if (GetAttrInt(&set, 810) != 1) return 0;
  *result = A;
  return 1;
}

int DEVAC_Finisher::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {266, 444, 320, 326, 341, 344};
  const LONG finisher = GetAttrInt(set, 807);
  if (finisher == 0 || finisher == 10) {
    if (!Present(set, kTargets)) return 1;
    const LONG bin = GetAttrInt(set, 266);
    if (finisher == 0) {
      if (In(bin, {12, 23, 24})) WriteTargets(set, kTargets, std::array<Arg, 6>{1, X, X, X, X, X});
      if (In(GetAttrInt(set, 444), {14, 1})) WriteTargets(set, kTargets, std::array<Arg, 6>{X, 0, X, X, X, X});
      WriteTargets(set, kTargets, std::array<Arg, 6>{X, X, 0, 0, 0, 0});
      return 1;
    }
    if (In(bin, {23, 24})) WriteTargets(set, kTargets, std::array<Arg, 6>{12, X, X, X, X, X});
    const LONG staple = GetAttrInt(set, 320), orientation = GetAttrInt(set, 7), size = GetAttrInt(set, 8);
    const bool mixedAcross = staple == 9 && ((orientation == 1 && In(size, {8, 12, 3, 257, 282})) ||
                                             (orientation == 2 && In(size, {9, 13, 1, 258, 283})));
    if (In(staple, {1, 3, 5, 7, 10}) || mixedAcross)
      WriteTargets(set, kTargets, std::array<Arg, 6>{X, X, 0, 0, X, X});
    WriteTargets(set, kTargets, std::array<Arg, 6>{X, 0, X, X, 0, 0});
  } else if (finisher == 7) {
    static constexpr DWORD kBinTargets[] = {266, 444};
    if (!Present(set, kBinTargets)) return 1;
    if (GetAttrInt(set, 266) == 23)
      WriteTargets(set, kBinTargets, std::array<Arg, 2>{GetAttrInt(set, 341) == 0 ? 24 : 12, X});
    if (GetAttrInt(set, 444) == 14) WriteTargets(set, kBinTargets, std::array<Arg, 2>{X, 0});
  }
  return 1;
}

int DEVAC_BookletTray::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {266, 320, 326, 4112, 4097};
  if (!AttrValueIn(set, 794, words::kZero) || !Present(set, kTargets)) return 1;
  if (GetAttrInt(set, 320) == 11) WriteTargets(set, kTargets, std::array<Arg, 5>{24, 0, 0, 0, 0});
  if (GetAttrInt(set, 4097) != 0) WriteTargets(set, kTargets, std::array<Arg, 5>{24, X, X, 0, 0});
  return 1;
}

int DEVAC_PunchHoleStatusToPunchHole::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {445, 341, 344};
  if (!Present(set, kTargets)) return 1;
  const LONG setting = GetAttrInt(set, 1058), holes = GetAttrInt(set, 445);
  if (setting == 1) {
    if (holes == 2) WriteTargets(set, kTargets, std::array<Arg, 3>{0, X, X});
  } else if (setting == 2) {
    if (holes == 1) WriteTargets(set, kTargets, std::array<Arg, 3>{0, X, X});
  } else {
    WriteTargets(set, kTargets, std::array<Arg, 3>{0, 0, 0});
  }
  return 1;
}

int DEVAC_LargeTray::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {265, 407, 408, 409, 481, 389, 4116};
  if (AttrValueIn(set, 810, words::kZero) && Present(set, kTargets)) TakeBackTray(set, words::kTray6);
  return 1;
}

int DEVAC_TRAYMODULESELECT::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {265, 407, 408, 409, 481, 389, 4116};
  if (Present(set, kTargets) && AttrValueIn(set, 805, words::kZero)) TakeBackTray(set, words::kTray4);
  return 1;
}

}  // namespace teskar3

using namespace teskar3;

int CQvDdmTeskarIII::LO_CSR_PAPERSIZEtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int,
                                                     int, int) {
  return EvaluateFact(std::move(scratch), set, kPunchClassFact);
}

int CQvDdmTeskarIII::LO_CSR_PAPERSIZEtoSTAPLEPOSITION_B(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int,
                                                        int, int) {
  return EvaluateFact(std::move(scratch), set, kStapleClassFactB);
}

int CQvDdmTeskarIII::LO_CSR_PAPERSIZEtoSTAPLEPOSITION_C(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int,
                                                        int, int) {
  return EvaluateFact(std::move(scratch), set, kStapleClassFactC);
}

int CQvDdmTeskarIII::LO_CSR_IS_PAPER_IN_PORTRAIT(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                 int* portrait, int, int) {
  CTraceScope scope(u"", u"LO_CSR_IS_PAPER_IN_PORTRAIT", nullptr, 0);
  scratch.reset();
  const LONG pages = GetAttrInt(set, 295), orientation = GetAttrInt(set, 7);
  const bool upright = pages == 1 || pages == 4 || pages == 16, turned = pages == 2 || pages == 8 || pages == 32;
  if (portrait && (upright || turned)) *portrait = (orientation == words::kPortrait) == upright ? 1 : 0;
  return 1;
}
