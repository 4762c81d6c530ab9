// The rule pre-check, the folding helper and the device-option converters of CQvDdmGrivoltMonoPL_a.
#include "settingslib/models/grivolt/grivolt_monopl_rules.h"

#include <algorithm>
#include <initializer_list>
#include <span>
#include <utility>

#include "platform/win/winbase.h"
#include "settingslib/frame/trace.h"
#include "settingslib/rules/value_kit.h"

namespace grivolt::monopl {
namespace {

using value_tests::Is;

// What the large-tray option writes in place of "Tray6": the paper source, the three cover trays, the OHP tray.
constexpr LONG kLargeTrayInstead[] = {words::kAutoTray, words::kTray1, words::kTray1, words::kTray1, words::kAutoTray};

}  // namespace

// The maximum, the sheets and the saddle stapler read first, in turn; the page composition only with the
// saddle stapler on.
int StitchedBookletWithinDevice(CMemberLists&, CAttrSet& set, int* result) {
  // Equality passes: with 4112 and 321 both 2 and a maximum of 15, 15 sheets give A and 16 give P.
  // A missing 1062 reads -1, so even 0 sheets then give P.
  const LONG maximum = GetAttrInt(&set, 1062);
  const LONG sheets = GetAttrInt(&set, 323);
  const bool stapler = GetAttrInt(&set, 4112) == 2;
  *result = stapler && GetAttrInt(&set, 321) == 2 && sheets > maximum ? P : A;
  return 1;
}

int DEVAC_LargeTray::Convert(LONG, const char*, CAttrSet* set) {
  if (!set || !Is(set, 810, 0)) return 1;
  // The order must match kLargeTrayInstead, since one index serves both: 265 and 389 get
  // kAutoTray, 407 to 409 get kTray1.
  static constexpr DWORD kTargets[] = {265, 407, 408, 409, 389};
  value_tests::Targets targets(set, kTargets);
  if (targets) {
    for (size_t i = 0; i < std::size(kTargets); ++i)
      if (Is(set, kTargets[i], words::kTray6)) targets.WriteAt({{i, kLargeTrayInstead[i]}});
  }
  return 1;
}

int DEVAC_ROMVERSION::Convert(LONG, const char*, CAttrSet* set) {
  if (!set || Is(set, 1029, 2)) return 1;
  static constexpr DWORD kTargets[] = {4097, 4112};
  value_tests::Targets targets(set, kTargets);
  if (targets) {
    // Only mode 1 is undone; with 4112 at 2, the folding in 4097 stays too.
    if (Is(set, 4112, 1)) targets.WriteAt({{0, 0}, {1, 0}});
  }
  return 1;
}

int DEVAC_Finisher::Convert(LONG, const char*, CAttrSet* set) {
  if (!set || !Is(set, 807, 0)) return 1;
  static constexpr DWORD kTargets[] = {266, 444, 320, 326, 341, 344, 4112, 4097};
  value_tests::Targets targets(set, kTargets);
  // WriteAt takes positions in kTargets, not item numbers: {0, 1} sets 266 to 1. Bin and stacker
  // change only from 12 and 1, so other choices there survive; positions 2 to 7 are zeroed
  // whatever they held.
  if (targets) {
    if (Is(set, 266, 12)) targets.WriteAt({{0, 1}});
    if (Is(set, 444, 1)) targets.WriteAt({{1, 0}});
    targets.WriteAt({{2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}});
  }
  return 1;
}

int DEVAC_BookletTray::Convert(LONG, const char*, CAttrSet* set) {
  if (!set || !Is(set, 794, 0)) return 1;
  static constexpr DWORD kTargets[] = {266, 320, 326, 4112, 4097};
  value_tests::Targets targets(set, kTargets);
  if (targets) {
    if (Is(set, 320, 11)) targets.WriteAt({{0, 23}, {1, 0}, {2, 0}, {3, 0}});
    // Both branches can run: 320 at 11 with 4097 at 5 writes all five targets. Folding 4 without
    // that staple sets bin 23 and clears 4112 and 4097, but leaves 320 and 326.
    if (GetAttrInt(set, 4097) != 0) targets.WriteAt({{0, 23}, {3, 0}, {4, 0}});
  }
  return 1;
}

}  // namespace grivolt::monopl

int CQvDdmGrivoltMonoPL_a::LO_CSR_FOLIOtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                                   int* flags, int count, int) {
  CTraceScope scope(u"", u"LO_CSR_FOLIOtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  // Held in a local, the rule is freed on the early return too, and before the trace scope ends.
  const auto freedOnReturn = std::move(scratch);
  if (!flags) return 1;
  int all[20] = {};
  UserPaperFlags(*this, grivolt::monopl::kFolioUserPaper, all);
  // Bounds the loop to the 20 entries of the local array: a count of 25 handles 20, a negative one
  // none. Flags are only raised, so marks already set by the caller stay.
  const int n = std::clamp(count, 0, 20);
  for (int k = 0; k < n; ++k)
    if (all[k]) flags[k] = 1;
  return 1;
}
