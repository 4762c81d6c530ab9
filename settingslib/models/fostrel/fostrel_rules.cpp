// The hooks and flag providers of CQvDdmFostrel_a's rules, its paper-size operations and its device-option
// converters.
#include "settingslib/models/fostrel/fostrel_rules.h"

#include <functional>
#include <algorithm>
#include <initializer_list>
#include <vector>

#include "platform/win/winbase.h"
#include "settingslib/frame/trace.h"
#include "settingslib/rules/converter_kit.h"

namespace fostrel {

namespace {

bool In(LONG v, std::initializer_list<LONG> values) {
  return std::find(values.begin(), values.end(), v) != values.end();
}

}  // namespace

// The two sides are sorted first, so either order of 555 and 556 gives the same answer, and both
// ends of each range count as inside. With 555 at 2970 and 556 at 2100 the pair becomes 2100 by
// 2970, which just fits the booklet tray window.
int CustomSizeFits(const CAttrSet* set, const PaperWindow& w) {
  const LONG a = GetAttrInt(set, 555), b = GetAttrInt(set, 556);
  const LONG s = std::min(a, b), l = std::max(a, b);
  if (s < w.shortMin || s > w.shortMax || l < w.longMin || l > w.longMax) return 0;
  // The extra test can refuse a size that is within both ranges: for the finisher window, 1900 by
  // 3000 passes the line above but fails here, since 1900 is below 2032 and 3000 is above 2970.
  return !w.also || w.also(s, l) ? 1 : 0;
}

int StaplesByFinisherKind(CMemberLists& owner, CAttrSet& set, int* result) {
  return dumarel::pl::StaplesByFinisherKind(owner, set, result, dumarel::pl::SaddleRow::FirstAllowed);
}

// Returning 0 leaves the decision to the rule's single row, which prohibits; returning 1 settles
// it as allowed. Equal sides are allowed, because the comparison is strict.
int LongerSideBelowShorter(CMemberLists&, CAttrSet& set, int* result) {
  if (CompareAttrInts(&set, 556, 555, std::less<>())) return 0;
  *result = A;
  return 1;
}

int NoOhpInsertSheets(CMemberLists&, CAttrSet& set, int* result) {
  if (GetAttrInt(&set, 481) != 0) return 0;
  *result = A;
  return 1;
}

// The slots must match what TrayResults reads: Flag(k) for user paper k, and kCustomFlag for size
// 256.
void TrayFlags(CMemberLists& owner, CAttrSet& set, std::span<int> flags) {
  JoinFlags<ThreeFlagArrays<CQvDdmDumarel_a, &CQvDdmDumarel_a::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION>,
            FlagsAt<FactFlag<&CQvDdmFostrel_a::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERPAPER>, kCustomFlag>>(owner, set,
                                                                                                       flags);
}

// Here the custom size sits at 20, right after the one array of user papers, and not at
// kCustomFlag; DuplexResults reads Flag(20) for it.
void DuplexFlags(CMemberLists& owner, CAttrSet& set, std::span<int> flags) {
  JoinFlags<SlotFlags<&CQvDdmDumarel_a::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION>,
            FlagsAt<FactFlag<&CQvDdmFostrel_a::LO_CSR_DUPLEXtoPAPERSIZE_USERPAPER>, 20>>(owner, set, flags);
}

// The order of the three tests is the order of the bin columns in Kind3OutBinResults. User paper 3
// reads flags 3, 23 and 43, the custom size 60, 61 and 62.
void OutBinFlags(CMemberLists& owner, CAttrSet& set, std::span<int> flags) {
  JoinFlags<ThreeFlagArrays<CQvDdmDumarel_a, &CQvDdmDumarel_a::LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITION>,
            FlagsAt<FactFlag<&CQvDdmFostrel_a::LO_CSR_USERPAPER_FINISHER_C>, kCustomFlag>,
            FlagsAt<FactFlag<&CQvDdmFostrel_a::LO_CSR_USERPAPER_TOPTRAY>, kCustomFlag + 1>,
            FlagsAt<FactFlag<&CQvDdmFostrel_a::LO_CSR_USERPAPER_BOOKLET_TRAY>, kCustomFlag + 2>>(owner, set, flags);
}

int DEVAC_BookletTray::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {266, 320, 326, 4112, 4097};
  static constexpr LONG kNoUnit[] = {0, kListEnd};
  CAttrSet local(false);
  // Nothing is changed unless 794 is 0 and the targets could be gathered; the result is 1 either
  // way.
  if (!set || !AttrValueIn(set, 794, kNoUnit) || !GatherTargets(set, kTargets, local)) return 1;
  if (GetAttrInt(set, 320) == 11) {
    const Arg v[] = {1, 0, 0, 0, 0};
    AssignAttributeValues(&local, v);
  }
  // A fold without saddle stitching moves the output to bin 1 and clears 4112 and 4097, but X
  // keeps the staple items, so an ordinary staple survives.
  if (GetAttrInt(set, 4097) != 0) {
    const Arg v[] = {1, X, X, 0, 0};
    AssignAttributeValues(&local, v);
  }
  return 1;
}

// Only finisher kinds 0 and 2 change anything; with another value of 807 the settings stay as they
// are.
int DEVAC_Finisher::Convert(LONG, const char*, CAttrSet* set) {
  if (!set) return 1;
  CAttrSet local(false);
  const LONG finisher = GetAttrInt(set, 807);
  if (finisher == 0) {
    static constexpr DWORD kTargets[] = {266, 320, 326, 341, 344, 444};
    if (!GatherTargets(set, kTargets, local)) return 1;
    if (In(GetAttrInt(set, 266), {12, 23, 24})) {
      const Arg v[] = {1, X, X, X, X, X};
      AssignAttributeValues(&local, v);
    }
    if (In(GetAttrInt(set, 444), {1, 14})) {
      const Arg v[] = {X, X, X, X, X, 0};
      AssignAttributeValues(&local, v);
    }
    // Staple and punch are cleared whatever they were, while the bin and 444 keep what the two
    // conditional steps above left.
    const Arg v[] = {X, 0, 0, 0, 0, X};
    AssignAttributeValues(&local, v);
  } else if (finisher == 2) {
    // Values are assigned by position, and 444 comes second here but last in the branch above, so
    // rows cannot be copied between the branches.
    static constexpr DWORD kTargets[] = {266, 444, 341, 344};
    if (!GatherTargets(set, kTargets, local)) return 1;
    // Bin 24 remains usable with this kind, so 23 falls back to it and not to 1. Staples are not
    // among the targets and stay.
    if (GetAttrInt(set, 266) == 23) {
      const Arg v[] = {24, X, X, X};
      AssignAttributeValues(&local, v);
    }
    if (GetAttrInt(set, 444) == 14) {
      const Arg v[] = {X, 0, X, X};
      AssignAttributeValues(&local, v);
    }
    const Arg v[] = {X, X, 0, 0};
    AssignAttributeValues(&local, v);
  }
  return 1;
}

}  // namespace fostrel

using namespace fostrel;

namespace {

// The custom-size operations: the scope of their name, the scratch rule freed, the window's answer.
int CustomSizeAnswer(const char16_t* name, CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                     const PaperWindow& window) {
  CTraceScope scope(u"", name, nullptr, 0);
  // Locals are destroyed in reverse order, so the scratch rule is freed after the answer is
  // computed and before the trace scope closes.
  const auto freedOnReturn = std::move(scratch);
  return CustomSizeFits(set, window);
}

}  // namespace

int CQvDdmFostrel_a::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                                  int* trays, int*, int*) {
  CTraceScope scope(u"", u"LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  // Only the first array is filled, as TrayResults reads the same Flag(k) for all five trays that
  // depend on a user paper.
  if (trays) UserPaperFlags(*this, kTrayWindow, trays);
  return 1;
}

int CQvDdmFostrel_a::LO_CSR_PAPERSIZEtoSTAPLEPOSITION_C(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int,
                                                        int, int) {
  // The answer is a bit mask from kStapleClassesC: size 13 gives 1, size 8 gives 2, and size 9
  // gives 3 for both orientations.
  return EvaluateFact(std::move(scratch), set, kStapleClassFactC);
}

int CQvDdmFostrel_a::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                                int* flags, int, int) {
  CTraceScope scope(u"", u"LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  // The answers go out through the flags, one for each user paper; the return value is 1 even when
  // the array is null.
  if (flags) UserPaperFlags(*this, kPaperWindow, flags);
  return 1;
}

int CQvDdmFostrel_a::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERPAPER(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                             int, int, int) {
  return CustomSizeAnswer(u"LO_CSR_PAPERSOURCEtoPAPERSIZE_USERPAPER", set, std::move(scratch), kTrayWindow);
}

int CQvDdmFostrel_a::LO_CSR_DUPLEXtoPAPERSIZE_USERPAPER(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int,
                                                        int, int) {
  // This window reaches lower than the tray window: a custom paper of 1000 by 2000 gets 1 here but
  // 0 from the tray test, whose shorter side starts at 1397.
  return CustomSizeAnswer(u"LO_CSR_DUPLEXtoPAPERSIZE_USERPAPER", set, std::move(scratch), kDuplexWindow);
}

int CQvDdmFostrel_a::LO_CSR_USERPAPER_FINISHER_C(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int, int,
                                                 int) {
  return CustomSizeAnswer(u"LO_CSR_USERPAPER_FINISHER_C", set, std::move(scratch), kCustomFinisherWindow);
}

int CQvDdmFostrel_a::LO_CSR_USERPAPER_TOPTRAY(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int, int,
                                              int) {
  return CustomSizeAnswer(u"LO_CSR_USERPAPER_TOPTRAY", set, std::move(scratch), kTopTrayWindow);
}

int CQvDdmFostrel_a::LO_CSR_USERPAPER_BOOKLET_TRAY(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int, int,
                                                   int) {
  // The narrowest of the three bin windows at its lower ends: 2000 by 2500 fits the top tray but
  // gets 0 here, as its shorter side is below 2100.
  return CustomSizeAnswer(u"LO_CSR_USERPAPER_BOOKLET_TRAY", set, std::move(scratch), kBookletTrayWindow);
}
