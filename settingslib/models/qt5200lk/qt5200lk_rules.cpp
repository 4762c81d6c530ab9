// The hooks of CQvDdmQT5200LK's rules and its rule helpers.
#include <functional>

#include "settingslib/models/qt5200lk/qt5200lk_rules.h"

#include "platform/win/winbase.h"
#include "settingslib/frame/trace.h"
#include "settingslib/rules/output_size_kit.h"
#include "settingslib/rules/paper_kit.h"
#include "settingslib/rules/rule_hook_kit.h"

namespace qt5200lk {

void StapleClassFlags(CMemberLists& owner, CAttrSet& set, std::span<int> flags) {
  const int mask = CallFact<&CQvDdmQT5200LK::LO_CSR_PAPERSIZEtoSTAPLEPOSITION_B>(owner, set, nullptr);
  for (size_t k = 0; k < 32 && k < flags.size(); ++k) flags[k] = (mask >> k) & 1;
  if (flags.size() > kStapleClassAsked) flags[kStapleClassAsked] = 1;
}

void StapleFlagsOfKind3(CMemberLists& owner, CAttrSet& set, std::span<int> flags) {
  const int mask = CallFact<&CQvDdmQT5200LK::LO_CSR_PAPERSIZEtoSTAPLEPOSITION_C>(owner, set, nullptr);
  for (size_t k = 0; k < 32 && k < flags.size(); ++k) flags[k] = (mask >> k) & 1;
}

int NoCornerStapleOnKind2(CMemberLists&, CAttrSet& set, int* result) {
  static constexpr LONG kCorners[] = {2, 4, 6, 8};
  if (GetAttrInt(&set, 807) == 2 && Among(GetAttrInt(&set, 320), kCorners)) return 0;
  *result = A;
  return 1;
}

int BookletNumberWithinTray(CMemberLists&, CAttrSet& set, int* result) {
  // An absent attribute reads -1: a booklet tray output that is on, a number compared as -1.
  *result = GetAttrInt(&set, 496) == 0 || CompareAttrInts(&set, 323, 1062, std::less_equal<>()) ? A : P;
  return 1;
}

int InsertPositionGiven(CMemberLists&, CAttrSet& set, int* result) {
  if (GetAttrInt(&set, 415) == 0) return 0;
  *result = A;
  return 1;
}

int FormPathAndNameGiven(CMemberLists&, CAttrSet& set, int* result) {
  if (GetAttrStringLength(&set, 337) == 0 || GetAttrStringLength(&set, 338) == 0) return 0;
  *result = A;
  return 1;
}

}  // namespace qt5200lk

using namespace qt5200lk;

int CQvDdmQT5200LK::LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                            int* stacker, int* outputTray, int* saddle) {
  CTraceScope scope(u"", u"LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  // Each user paper read once for every window.
  const PaperWindow windows[] = {dumarel::kStackerWindow, dumarel::kOutputTrayWindow, kSaddleWindow};
  int* const arrays[] = {stacker, outputTray, saddle};
  UserPaperFlagsEach(*this, windows, arrays);
  return 1;
}

int CQvDdmQT5200LK::LO_CSR_COVERBINtoCOVERTYPE(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int, int,
                                               int) {
  CTraceScope scope(u"", u"LO_CSR_COVERBINtoCOVERTYPE", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  return rule_hooks::CoversAwayFromTray5(set);
}

int CQvDdmQT5200LK::LO_CSR_PAPERSIZEtoSTAPLEPOSITION_B(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int,
                                                       int, int) {
  return EvaluateFact(std::move(scratch), set, kStapleClassFactB);
}

int CQvDdmQT5200LK::LO_CSR_PAPERSIZEtoSTAPLEPOSITION_C(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int,
                                                       int, int) {
  return EvaluateFact(std::move(scratch), set, kStapleFlagFactC, [&]() -> LONG {
    // No size row: a user paper the saddle stitcher takes.
    const int k = UserSizeIndex(EffectiveOutputSize(set));
    if (k < 0) return 0;
    return UserPaperInWindow(*this, k + 1, kSaddleWindow) ? 48 : 0;
  });
}
