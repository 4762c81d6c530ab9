// The rule decisions of CQvDdmOrbaldiPL_uKRW.
#include "settingslib/models/orbaldi/orbaldi_rules.h"

#include <initializer_list>
#include <utility>

#include "settingslib/rules/value_kit.h"
#include "settingslib/rules/output_size_kit.h"
#include "settingslib/rules/rule_hook_kit.h"

namespace orbaldi {
namespace {

using value_tests::OneOf;

using rule_hooks::RowHolds;

}  // namespace

// Settles the rule by itself: the spec has no rows, so both outcomes are written here and 1 is
// returned. With 481 at 1 and the automatic tray, a 4102 of 9 gives P and a 4102 of 3 gives A,
// whatever 388 holds.
int OhpTypeFitsSource(CMemberLists&, CAttrSet& set, int* result) {
  const LONG type = GetAttrInt(&set, 388), apsType = GetAttrInt(&set, 4102);
  const bool refused = (apsType != 3 && RowHolds(set, {{265, words::kAutoTray}, {481, 1}})) ||
                       (type != 3 && RowHolds(set, {{265, words::kTray5}, {481, 1}}));
  *result = refused ? P : A;
  return 1;
}

// Rules 5 and 14 share this test, so a change here moves both the output-size and the display rows
// for 260 and 261.
bool Finisher10WithoutSideTray(CMemberLists&, CAttrSet& set) {
  return GetAttrInt(&set, 807) == 10 && GetAttrInt(&set, 780) == 0;
}

int OhpSheetsOff(CMemberLists&, CAttrSet& set, int* result) {
  // Returning 0 leaves the result unwritten and passes the decision to the size rows.
  if (GetAttrInt(&set, 481) != 0) return 0;
  *result = A;
  return 1;
}

int PaperSizeToPaperType(CMemberLists&, CAttrSet& set, int* result) {
  const LONG size = EffectiveOutputSize(set);
  // Any source other than "Tray5", a fixed tray included, is judged by 4102. Size 43 with type 84
  // gives A, with type 9 P; size 11 gives A with either.
  const LONG type = GetAttrInt(&set, 265) == words::kTray5 ? GetAttrInt(&set, 388) : GetAttrInt(&set, 4102);
  const bool thickOnly = OneOf(size, {43, 82, 278, 279, 73, 20, 37, 27, 30, 28});
  *result = !thickOnly || OneOf(type, {1, 2, 7, 8, 84, 85}) ? A : P;
  return 1;
}

int FinisherKind10Or73(CMemberLists&, CAttrSet& set) {
  const LONG kind = GetAttrInt(&set, 807);
  // The value is an index into the rule's groups, so it must change together with their order.
  return kind == 10 ? 0 : kind == 7 || kind == 3 ? 1 : -1;
}
// Kind 3 is index 0 here, but 1 in the function above.
int FinisherKind3Or7(CMemberLists&, CAttrSet& set) {
  const LONG kind = GetAttrInt(&set, 807);
  return kind == 3 ? 0 : kind == 7 ? 1 : -1;
}

// Kind 7 passes this test and the next, so both size lists apply to it.
bool Finisher10or7(CMemberLists&, CAttrSet& set) { return OneOf(GetAttrInt(&set, 807), {10, 7}); }
bool Finisher7or3(CMemberLists&, CAttrSet& set) { return OneOf(GetAttrInt(&set, 807), {7, 3}); }

void StapleMaskByFinisher(CMemberLists& owner, CAttrSet& set, std::span<int> flags) {
  const bool kind10 = GetAttrInt(&set, 807) == 10;
  if (kind10)
    MaskFlags<&CQvDdmOrbaldiPL_uKRW::LO_CSR_PAPERSIZEtoSTAPLEPOSITION_A>(owner, set, flags);
  else
    MaskFlags<&CQvDdmOrbaldiPL_uKRW::LO_CSR_PAPERSIZEtoSTAPLEPOSITION>(owner, set, flags);
  // Needs flags 0 and 1 already filled by the mask. From 1 and 0, kind 10 gets 1 and 0 for the
  // corners, other kinds 1 and 1.
  const int either = flags[0] || flags[1] ? 1 : 0;
  const int first = kind10 ? flags[0] : either, second = kind10 ? flags[1] : either;
  flags[2] = first;
  flags[3] = second;
}

// An absent staple position counts as stapling.
bool Stapling(CMemberLists&, CAttrSet& set) { return GetAttrInt(&set, 326) != 0; }

// The sheet's tray first, then the insert sheets' tray.
bool FrontCoverFromOhpTray(CMemberLists&, CAttrSet& set) { return rule_hooks::SameValuesInTurn(set, 407, 389); }
// A shared tray alone refuses nothing: the row also needs 405 and 481 at 1.
bool BackCoverFromOhpTray(CMemberLists&, CAttrSet& set) { return rule_hooks::SameValuesInTurn(set, 408, 389); }
bool InsertSheetFromOhpTray(CMemberLists&, CAttrSet& set) { return rule_hooks::SameValuesInTurn(set, 409, 389); }

}  // namespace orbaldi
