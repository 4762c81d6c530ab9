// The rule decisions of CQvDdmQuorvel.
#include "settingslib/models/quorvel/quorvel_rules.h"

#include <functional>
#include <cstring>
#include <initializer_list>
#include <utility>

#include "settingslib/frame/trace.h"
#include "settingslib/rules/output_size_kit.h"
#include "settingslib/rules/rule_hook_kit.h"
#include "settingslib/rules/value_kit.h"

namespace quorvel {

namespace {

using rule_hooks::RowHolds;

}  // namespace

// Both flags are written on each call and exactly one is 1, so the span needs two elements.
// ByLimit picks between them: a cell refused under the limit and otherwise allowed becomes
// Flag(0), while a cell with equal answers needs no flag.
void PaperTypeLimitFlags(CMemberLists&, CAttrSet& set, std::span<int> flags) {
  const bool limited = GetAttrInt(&set, 824) == 0;
  flags[0] = limited ? 0 : 1;
  flags[1] = limited ? 1 : 0;
}

void TabStockLimitFlags(CMemberLists&, CAttrSet& set, std::span<int> flags) {
  flags[0] = GetAttrInt(&set, 835) != 0 ? 1 : 0;
}

bool BoxNumberZero(CMemberLists&, CAttrSet& set) {
  const char* box = GetAttrString(&set, 435);
  // The length test comes first, so the comparison is not reached for an empty value. Only the
  // exact text "0" matches; "00" does not.
  return GetAttrStringLength(&set, 435) > 0 && std::strcmp(box, "0") == 0;
}


int PaperSizeToPaperType(CMemberLists&, CAttrSet& set, int* result) {
  // The paper size first, then the output size, both on every check.
  const LONG size = rule_hooks::EffectiveOutputSizeBothRead(set);
  const LONG type = GetAttrInt(&set, GetAttrInt(&set, 265) == 4 ? 388 : 4102);
  // The order of the branches matters. A user size accepts any type before the other tests, and a
  // postcard size is settled by types 1 and 2 alone, so size 43 with type 54 is refused there and
  // never reaches the index paper test.
  if (words::IsUserSize(size))
    *result = A;
  else if (size == 278 || size == 43 || size == 82 || size == 279)
    *result = type == 1 || type == 2 ? A : P;
  else if ((type == 54 || type == 55) && size != 9 && size != 1)
    *result = P;
  else
    *result = A;
  return 1;
}

int OhpPaperTypes(CMemberLists&, CAttrSet& set, int* result) {
  // Each row's paper type is read right before its row.
  const LONG apsType = GetAttrInt(&set, 4102);
  // The row carries the type just read, so what it really tests is source 7 with 481 at 1. For
  // example 265 = 7, 4102 = 1 and 481 = 1 refuses here, and 388 is then not read.
  if (apsType != 3 && RowHolds(set, {{265, 7}, {4102, apsType}, {481, 1}})) {
    *result = P;
    return 1;
  }
  const LONG type = GetAttrInt(&set, 388);
  *result = type != 3 && RowHolds(set, {{265, 4}, {388, type}, {481, 1}}) ? P : A;
  return 1;
}

bool AutoFeedsOhp(CMemberLists&, CAttrSet& set) {
  const LONG bigTray = GetAttrInt(&set, 810);
  return bigTray != 0 && bigTray != 2;
}

int OhpBinNotSource(CMemberLists&, CAttrSet& set, int* result) {
  // Source 7 is exempt even when 389 also holds 7. With 265 = 4, 389 = 4 and 481 = 1 the answer is
  // P.
  const LONG source = GetAttrInt(&set, 265), tray = GetAttrInt(&set, 389);
  *result = source != 7 && tray == source && RowHolds(set, {{265, source}, {389, tray}, {481, 1}}) ? P : A;
  return 1;
}

// The sheet's tray first, then the insert sheets' tray.
bool FrontCoverTrayIsOhpBin(CMemberLists&, CAttrSet& set) { return rule_hooks::SameValuesInTurn(set, 407, 389); }
// Equal trays refuse nothing by themselves. They only select kBothOnRows, which still needs 405
// and 481 at 1, so a tray value left over from a cover that is off has no effect.
bool BackCoverTrayIsOhpBin(CMemberLists&, CAttrSet& set) { return rule_hooks::SameValuesInTurn(set, 408, 389); }
bool InsertSheetTrayIsOhpBin(CMemberLists&, CAttrSet& set) { return rule_hooks::SameValuesInTurn(set, 409, 389); }

int NotMixedFinishing(CMemberLists&, CAttrSet& set, int* result) {
  const LONG staple = GetAttrInt(&set, 326);
  // Returning 0 leaves *result unwritten and the decision to the rule's row groups.
  if (staple == 1542 || staple == 1799 || GetAttrInt(&set, 344) == 1542) return 0;
  *result = A;
  return 1;
}

// The answer is an index into kMixStaplePunchGroups, so the order of those groups must match: 0
// for staple 1542, 1 for staple 1799. Size 13 with 445 = 2 is refused by the first table and
// allowed by the second.
int MixedStapleAndPunchTable(CMemberLists&, CAttrSet& set) {
  const LONG punch = GetAttrInt(&set, 344), staple = GetAttrInt(&set, 326);
  if (punch != 1542) return kChoiceAllows;
  return staple == 1542 ? 0 : staple == 1799 ? 1 : kChoiceAllows;
}

int StapleBesidePunch(CMemberLists& owner, CAttrSet& set, int* result) {
  struct SizeMask {
    LONG size, mask;
  };
  // Masks are built from the single-bit codes in kCombinationRows: 7 covers codes 1, 2 and 4
  // (punch 771 or 1028), 56 covers 8, 16 and 32 (punch 257 or 514). Size 7 with punch 771 and
  // staple 259 gives code 2, and 2 & 7 refuses.
  static constexpr SizeMask kFourHoles[] = {{7, 7},   {1, 1},   {276, 8},  {3, 8},   {44, 1},
                                            {258, 7}, {283, 7}, {257, 56}, {282, 56}};
  static constexpr SizeMask kThreeHoles[] = {{13, 7},  {12, 56}, {7, 1},   {259, 7},
                                             {258, 1}, {283, 1}, {257, 8}, {282, 8}};
  int size = -1;
  CallFact<&CQvDdmQuorvel::LO_CSR_GetPaperSize>(owner, set, &size);
  const int combination = CallFact<&CQvDdmQuorvel::LO_CSR_Get_Feed_Punch_Staple_Combination>(owner, set, nullptr);
  *result = A;
  // A mask of exactly 2 means that only punch positions 257 and 514 suit the size. Size 14 with
  // 445 = 0 gives 2; in portrait, staple 774 with punch 514 is then refused, but with punch 257 it
  // is not.
  const int edges = CallFact<&CQvDdmQuorvel::LO_CSR_PAPERSIZEtoPUNCHPOSITION>(owner, set, nullptr);
  const bool portrait = FactAnswer<&CQvDdmQuorvel::LO_CSR_IS_PAPER_IN_PORTRAIT>(owner, set) != 0;
  // The punch position is read only for the upper-and-bottom pair beside a punch on either of those edges.
  if (edges == 2 && combination == 32 && GetAttrInt(&set, 344) == (portrait ? 514 : 257)) *result = P;
  // Any other hole value leaves the span empty, so the loop does nothing and the result so far
  // stands.
  const LONG holes = GetAttrInt(&set, 445);
  std::span<const SizeMask> pairs;
  if (holes == 1) pairs = kFourHoles;
  if (holes == 2) pairs = kThreeHoles;
  for (const SizeMask& p : pairs)
    if (p.size == size && (combination & p.mask) != 0) *result = P;
  return 1;
}

int BookletNumberWithinMax(CMemberLists&, CAttrSet& set, int* result) {
  // The number is compared with the maximum only when all three attributes are 2. A number equal
  // to the maximum is allowed.
  const bool specified = GetAttrInt(&set, 4112) == 2 && GetAttrInt(&set, 321) == 2 && GetAttrInt(&set, 446) == 2;
  *result = !specified || CompareAttrInts(&set, 323, 1062, std::less_equal<>()) ? A : P;
  return 1;
}

int TabPaperSize(CMemberLists&, CAttrSet& set, int* result) {
  const LONG size = EffectiveOutputSize(&set);
  *result = GetAttrInt(&set, 4120) == 0 || size == 9 || size == 1 || words::IsUserSize(size) ? A : P;
  return 1;
}

int TabCovers(CMemberLists&, CAttrSet& set, int* result) {
  *result = A;
  if (GetAttrInt(&set, 4120) != 0)
    for (DWORD cover : {404u, 405u, 406u})
      if (GetAttrInt(&set, cover) != 0) {
        *result = P;
        // One cover that is on settles the refusal, so the later ones are not read.
        break;
      }
  return 1;
}

int TabPaperType(CMemberLists&, CAttrSet& set, int* result) {
  // For a source other than 7 and 4 the type read here has no influence, since the result is then
  // A.
  const LONG type = GetAttrInt(&set, GetAttrInt(&set, 265) == 4 ? 388 : 4102);
  const LONG source = GetAttrInt(&set, 265);  // read again for the source's own step
  *result = (source != 7 && source != 4) || GetAttrInt(&set, 4120) == 0 || type == 54 || type == 55 ? A : P;
  return 1;
}

int MixedSizesOff(CMemberLists&, CAttrSet& set, int* result) {
  // Any value other than 0 goes on to the rows, unlike ZFoldOff, where only exactly 1 does.
  if (GetAttrInt(&set, 498) != 0) return 0;
  *result = A;
  return 1;
}

int ZFoldOff(CMemberLists&, CAttrSet& set, int* result) {
  // The rules using this check refuse by default and their rows do not look at 497. Without this
  // early answer, punch 771 with direction 0 would be refused even with Z-folding off.
  if (GetAttrInt(&set, 497) == 1) return 0;
  *result = A;
  return 1;
}

int ZFoldWithoutMixedSizes(CMemberLists&, CAttrSet& set, int* result) {
  if (GetAttrInt(&set, 497) == 1 && GetAttrInt(&set, 498) == 1) return 0;
  *result = A;
  return 1;
}

int NoCrease(CMemberLists&, CAttrSet& set, int* result) {
  // The rule's rows do not contain 4135, so this is the only place where the crease itself is
  // considered.
  if (!value_tests::Is(set, 4135, 0)) return 0;
  *result = A;
  return 1;
}

}  // namespace quorvel

int CQvDdmQuorvel::LO_CSR_INPUTBINtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* flag,
                                                   int, int) {
  CTraceScope scope(u"", u"LO_CSR_INPUTBINtoSTAPLEPOSITION", owner_, 0);
  // Takes over the scratch rule, which is therefore freed before the trace scope closes.
  const auto freedOnReturn = std::move(scratch);
  const LONG staple = GetAttrInt(set, 326);
  // The answer travels through the pointer, which may be null; the return value is 1 either way.
  // The tray is not examined here, as the rows match it and then use this flag.
  if (flag) *flag = staple == 257 || staple == 514 ? 0 : 1;
  return 1;
}

int CQvDdmQuorvel::LO_CSR_INPUTBINtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* flag,
                                                  int, int) {
  CTraceScope scope(u"", u"LO_CSR_INPUTBINtoPUNCHPOSITION", owner_, 0);
  const auto freedOnReturn = std::move(scratch);
  const LONG punch = GetAttrInt(set, 344);
  if (flag) *flag = punch == 257 || punch == 514 ? 0 : 1;
  return 1;
}

int CQvDdmQuorvel::LO_CSR_PAPERSIZEtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int, int,
                                                     int) {
  // The return value is itself the mask. Size 44 gives 1, which allows the pair positions 771 and
  // 1028 but not 257 and 514; size 314 gives 32, which sets neither of the two tested bits.
  return static_cast<int>(EvaluateFact(std::move(scratch), set, quorvel::kPaperSizeStapleMask));
}

int CQvDdmQuorvel::LO_CSR_PAPERSIZEtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int, int,
                                                    int) {
  // The hole count matters too: size 9 gives 3 with 445 = 0 but 1 with 445 = 2. StapleBesidePunch
  // uses this mask as well.
  return static_cast<int>(EvaluateFact(std::move(scratch), set, quorvel::kPaperSizePunchMask));
}

int CQvDdmQuorvel::LO_CSR_GetPaperSize(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* size, int, int) {
  CTraceScope scope(u"", u"LO_CSR_GetPaperSize", owner_, 0);
  const auto freedOnReturn = std::move(scratch);
  const LONG output = GetAttrInt(set, 262), paper = GetAttrInt(set, 8);
  // With 262 = 267 and 8 = 9 the size is 9; any other output size wins over the paper size.
  if (size) *size = output == words::kSameAsPaperSize ? paper : output;
  return 1;
}

int CQvDdmQuorvel::LO_CSR_Get_Feed_Punch_Staple_Combination(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                             int, int, int) {
  return static_cast<int>(EvaluateFact(std::move(scratch), set, quorvel::kPunchStapleCombination));
}

int CQvDdmQuorvel::LO_CSR_IS_PAPER_IN_PORTRAIT(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* portrait,
                                               int, int) {
  CTraceScope scope(u"", u"LO_CSR_IS_PAPER_IN_PORTRAIT", owner_, 0);
  const auto freedOnReturn = std::move(scratch);
  const LONG nup = GetAttrInt(set, 295), orientation = GetAttrInt(set, 7);
  const bool upright = nup == 1 || nup == 4 || nup == 9 || nup == 16;
  const bool across = nup == 2 || nup == 8 || nup == 32;
  // Page counts 1, 4, 9 and 16 keep the orientation, while 2, 8 and 32 turn it: portrait with 2
  // pages gives 0, and a non-portrait orientation with 2 pages gives 1. For any other count
  // *portrait is not written, so the caller's initial value stands.
  if (portrait && (upright || across)) *portrait = (orientation == words::kPortrait) == upright ? 1 : 0;
  return 1;
}
