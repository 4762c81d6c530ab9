// The constraint rules, rule-helper facts and device-option members of CQvDdmFenwil2.
#pragma once

#include <array>

#include "settingslib/models/dumarel/dumarel_rules.h"
#include "settingslib/models/fenwil/fenwil2.h"
#include "settingslib/models/fenwil/fenwil_rules.h"
#include "settingslib/rules/common_rules.h"

namespace fenwil2 {

using fenwil::GeneratedRows;
using fenwil::kNups;
using fenwil::OneOf;
using rule_values::A;
using rule_values::P;
using rule_values::X;
using words::kSameAsPaperSize;
using words::kUserSizes;

inline constexpr const char* kOwner = "CQvDdmFenwil2";

// ---- rule-helper facts

// A user paper that may be stapled otherwise than saddle-stitched (mask 3).
inline constexpr PaperWindow kStapleUserPaper{1480, 2970, 2100, 4320};

// Punch masks by effective output size and the hole setting (1058: 1, 2 or 4).
inline constexpr Arg kHoleSettingCols[] = {1, 2, 4};
inline constexpr FactSpec kPunchFact{"LO_CSR_PAPERSIZEtoPUNCHPOSITION", fenwil::kPunchFactIn, kHoleSettingCols,
                                     fenwil::kPunchMaskRows};

// Rows chosen by the sheet orientation flag of the owner's helper: portrait sheet, then the others.
inline constexpr GroupTest kPortraitSheet = PortraitTest<&CQvDdmFenwil2::LO_CSR_NUPtoORIENTATION, 0>;

// ---- own rules: print type, covers, stapling and punching

// 1. Secure and sample printing need a user name, but with application value 2 (no rows then); with a name
// given the same rows allow.
inline constexpr RuleSpec CSR_PRINTTYPEtoUSERNAME{"CSR_PRINTTYPEtoUSERNAME", kOwner, dumarel::kPrintTypeUserIn, {}, {},
                                                  A, dumarel::ApplicationTwo, dumarel::kPrintTypeUserGroups};

// 2. Sample printing needs collation.
inline constexpr RuleSpec CSR_PRINTTYPEtoCOLLATE = common::OwnedBy(dumarel::CSR_PRINTTYPEtoCOLLATE, kOwner);

// 3. "A1" and "A2" need an output paper size.
inline constexpr RuleInput kLargePaperIn[] = {{8}, {262}};
inline constexpr Arg kLargePaperRows[] = {
    270, 267, P,
    66,  267, P,
};
inline constexpr RuleSpec CSR_OUTPUTPAPERSIZEtoPAPERSIZE{"CSR_OUTPUTPAPERSIZEtoPAPERSIZE", kOwner, kLargePaperIn, {},
                                                         kLargePaperRows};

// Folding columns of this generation: none, Z, Z for mixed sizes, three outside, three inside, folio, folio
// multi.
inline constexpr Arg kFoldCols[] = {0, 1, 6, 2, 3, 4, 5};

// 4. Covers and insert sheets not three-panel or folio folded; a front cover goes with folio-multi.
inline constexpr RuleInput kFoldCoverIn[] = {{404}, {405}, {406}, {4097}};
inline constexpr Arg kFoldCoverRows[] = {
    1, X, X, A, A, A, P, P, P, A,
    X, 1, X, A, A, A, P, P, P, P,
    X, X, 1, A, A, A, P, P, P, P,
};
inline constexpr RuleSpec CSR_FOLDINGtoCOVER{"CSR_FOLDINGtoCOVER", kOwner, kFoldCoverIn, kFoldCols, kFoldCoverRows};

// 5. Covers and insert sheets on more than one copy need collation.
int OneCopyAtMost(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kCoverCollateIn[] = {{404}, {405}, {406}, {18}};
inline constexpr Arg kCoverCollateRows[] = {
    1, X, X, 0, P,
    X, 1, X, 0, P,
    X, X, 1, 0, P,
};
inline constexpr RuleSpec CSR_COVERTYPEtoCOLLATE_COPIES{"CSR_COVERTYPEtoCOLLATE_COPIES", kOwner, kCoverCollateIn, {},
                                                        kCoverCollateRows, A, OneCopyAtMost};

// 6. Reverse-side and extra-thick papers from "Tray5" print one-sided.
inline constexpr RuleInput kDuplexPaperTypeIn[] = {{388}, {265}, {16}};
inline constexpr Arg kDuplexPaperTypeRows[] = {
    7, 4, A, P, P,
    2, 4, A, P, P,
    8, 4, A, P, P,
};
inline constexpr RuleSpec CSR_DUPLEXtoPAPERTYPE{"CSR_DUPLEXtoPAPERTYPE", kOwner, kDuplexPaperTypeIn,
                                                fenwil::kDuplexCols, kDuplexPaperTypeRows};

// 7. Saddle stitching needs collation.
inline constexpr RuleInput kStapleCollateIn[] = {{320}, {18}};
inline constexpr Arg kStapleCollateRows[] = {
    11, 0, P,
};
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoCOLLATE{"CSR_STAPLEPOSITIONtoCOLLATE", kOwner, kStapleCollateIn, {},
                                                      kStapleCollateRows};

// 8. Saddle stitching is not offset.
inline constexpr RuleInput kStapleOffsetIn[] = {{320}, {331}};
inline constexpr Arg kStapleOffsetRows[] = {
    11, 1, P,
    11, 2, P,
};
inline constexpr RuleSpec CSR_STAPLEtoOFFSETCATCH{"CSR_STAPLEtoOFFSETCATCH", kOwner, kStapleOffsetIn, {},
                                                  kStapleOffsetRows};

// 9. Stapling only with Z-folding; mixed-size stapling also with Z-folding for mixed sizes, saddle stitching
// with folio-multi.
inline constexpr auto kFoldStapleRows = GeneratedRows<8, 11>([](auto line) {
  for (LONG s = 1; s <= 8; ++s) line({s, A, A, P, P, P, P, P});
  for (LONG s : {9, 10}) line({s, A, A, A, P, P, P, P});
  line({11, A, A, P, P, P, P, A});
});
inline constexpr RuleInput kFoldStapleIn[] = {{320}, {4097}};
inline constexpr RuleSpec CSR_FOLDINGtoSTAPLE{"CSR_FOLDINGtoSTAPLE", kOwner, kFoldStapleIn, kFoldCols,
                                              kFoldStapleRows};

// 10. Staple positions by this class's staple mask, as CQvDdmFenwil's rule.
inline constexpr RuleSpec CSR_PAPERSIZEtoSTAPLEPOSITION{
    "CSR_PAPERSIZEtoSTAPLEPOSITION", kOwner, fenwil::kStapleSizeIn, fenwil::kOrientationCols, fenwil::kStapleSizeRows,
    P, nullptr, {}, MaskFlags<&CQvDdmFenwil2::LO_CSR_PAPERSIZEtoSTAPLEPOSITION>, FlagCall::AtFirstFlagRow};

// 11. Mixed-size finishing only at "SameAsPaperSize" on the sizes that mix; B4 and B5 not with four-hole
// mixed-size punching.
bool FourHoleMixedPunching(CMemberLists& owner, CAttrSet& set);
inline constexpr auto kMixSizeRows = GeneratedRows<5, 12>([](auto line) {
  for (LONG s : {8, 9, 3, 1}) line({kSameAsPaperSize, s, 9, X, A});
  for (LONG s : {8, 9, 3, 1}) line({kSameAsPaperSize, s, 10, X, A});
  for (LONG s : {8, 9, 3, 1}) line({kSameAsPaperSize, s, X, 5, A});
});
inline constexpr Arg kMixBRefusedRows[] = {
    267, 12, X, X, P,
    267, 13, X, X, P,
};
inline constexpr Arg kMixBAllowedRows[] = {
    267, 12, X, X, A,
    267, 13, X, X, A,
};
// The B4 and B5 rows by the punch and hole setting, asked only when no mixing row matched.
inline constexpr RuleGroup kMixSizeGroups[] = {{0, 0, kMixBRefusedRows, FourHoleMixedPunching},
                                               {0, 0, kMixBAllowedRows}};
inline constexpr RuleSpec CSR_STAPLE_MIXSIZEtoPAPERSIZE{
    "CSR_STAPLE_MIXSIZEtoPAPERSIZE", kOwner, common::kMixSizeIn, {}, kMixSizeRows, P, common::NoMixedPosition,
    kMixSizeGroups, nullptr, FlagCall::BeforeRows, nullptr, GroupCall::AfterOwnRows};

// 12. Mixed-size stapling with mixed-size punching: the sizes and orientations each hole setting allows.
// The block by the mixed pairing (staple 9 or 10 with punch 5) and the hole setting: V (0), Y (1), W (2), or none.
int MixedPunchBlock(CMemberLists& owner, CAttrSet& set);
inline constexpr std::array<LONG, 2> kMixPunchSizes[] = {{9, 1}, {8, 1},  {1, 1}, {3, 1}, {12, 1}, {13, 1},
                                                         {9, 2}, {8, 2},  {1, 2}, {3, 2}, {12, 2}, {13, 2}};
inline constexpr Arg kHoleCountCols[] = {0, 1, 2};
inline constexpr auto kMixPunchV = GeneratedRows<5, 12>([](auto line) {
  for (const auto& [size, orientation] : kMixPunchSizes) line({size, orientation, A, A, A});
});
inline constexpr auto kMixPunchY = GeneratedRows<5, 12>([](auto line) {
  int n = 0;
  for (const auto& [size, orientation] : kMixPunchSizes)
    line({size, orientation, A, n++ < 4 ? A : P, A});
});
inline constexpr auto kMixPunchW = GeneratedRows<5, 12>([](auto line) {
  for (const auto& [size, orientation] : kMixPunchSizes)
    line({size, orientation, A, A, size == 12 || size == 13 ? P : A});
});
inline constexpr RuleGroup kMixPunchGroups[] = {{0, 0, kMixPunchV}, {0, 0, kMixPunchY}, {0, 0, kMixPunchW}};
inline constexpr RuleInput kMixPunchIn[] = {{8}, {7}, {445}};
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoPAPERSIZE{
    "CSR_STAPLE_PUNCH_MIXPOSITIONtoPAPERSIZE", kOwner, kMixPunchIn, kHoleCountCols, {}, P, nullptr, kMixPunchGroups,
    nullptr, FlagCall::BeforeRows, MixedPunchBlock};

// 13. Extra-thick and reverse-side papers from "Tray5": saddle stitching only on extra-thick paper.
inline constexpr RuleInput kStapleTypeIn[] = {{265}, {388}, {320}};
inline constexpr Arg kStapleTypeRows[] = {
    4, 2, 0,  A,
    4, 8, 0,  A,
    4, 2, 11, A,
    4, 2, X,  P,
    4, 8, X,  P,
    4, 7, 11, P,
};
inline constexpr RuleSpec CSR_STAPLEtoPAPERTYPE{"CSR_STAPLEtoPAPERTYPE", kOwner, kStapleTypeIn, {}, kStapleTypeRows};

// 14. The same types while a cover or insert sheet comes from "Tray5".
inline constexpr RuleInput kCoverStapleTypeIn[] = {{388}, {320}};
inline constexpr Arg kCoverStapleTypeRows[] = {
    2, 0,  A,
    8, 0,  A,
    2, 9,  A,
    8, 9,  A,
    2, X,  P,
    8, X,  P,
    7, 11, P,
};
inline constexpr RuleSpec CSR_COVERBINtoPAPERTYPE{"CSR_COVERBINtoPAPERTYPE", kOwner, kCoverStapleTypeIn, {},
                                                  kCoverStapleTypeRows, A,
                                                  FactHook<&CQvDdmFenwil2::LO_CSR_COVERBINtoCOVERTYPE>};

// 15. Double stapling in duplex on the binding edge of the sheet.
inline constexpr Arg kDoubleStapleCols[] = {1, 3, 5, 7};
inline constexpr RuleInput kDuplexStapleIn[] = {{16}, {320}};
inline constexpr Arg kDuplexStaplePortraitRows[] = {
    3, P, A, P, A,
    2, A, P, A, P,
};
inline constexpr Arg kDuplexStapleLandscapeRows[] = {
    3, A, P, A, P,
    2, P, A, P, A,
};
inline constexpr RuleGroup kDuplexStapleGroups[] = {{0, 0, kDuplexStaplePortraitRows, kPortraitSheet},
                                                    {0, 0, kDuplexStapleLandscapeRows}};
inline constexpr RuleSpec CSR_DUPLEXtoSTAPLEPOSITION{"CSR_DUPLEXtoSTAPLEPOSITION", kOwner, kDuplexStapleIn,
                                                     kDoubleStapleCols, {}, A, nullptr, kDuplexStapleGroups};

// 16. Mixed-size finishing in duplex only on the binding edge of its size.
inline constexpr Arg kDuplexCols132[] = {1, 3, 2};
inline constexpr auto kMixDuplexRows = GeneratedRows<8, 18>([](auto line) {
  for (auto [staple, punch, fold] : {std::array<LONG, 3>{10, X, X}, {X, 5, X}, {X, X, 6}})
    for (LONG s : {8, 12, 9, 13, 1, 3}) {
      if (OneOf(s, {8, 12, 3}))
        line({staple, punch, fold, kSameAsPaperSize, s, A, A, P});
      else
        line({staple, punch, fold, kSameAsPaperSize, s, A, P, A});
    }
});
inline constexpr RuleInput kMixDuplexIn[] = {{320}, {341}, {4097}, {262}, {8}, {16}};
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoDUPLEX{"CSR_STAPLE_PUNCH_MIXPOSITIONtoDUPLEX", kOwner,
                                                               kMixDuplexIn, kDuplexCols132, kMixDuplexRows};

// 17. Mixed-size finishing and Z-folding for mixed sizes need one page per sheet.
inline constexpr auto kMixNupRows = GeneratedRows<5, 20>([](auto line) {
  for (auto [staple, punch, fold] : {std::array<LONG, 3>{9, X, X}, {10, X, X}, {X, 5, X}, {X, X, 6}})
    for (LONG n : {2, 4, 8, 16, 32}) line({staple, punch, fold, n, P});
});
inline constexpr RuleInput kMixNupIn[] = {{320}, {341}, {4097}, {295}};
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoNUPNUMBER{"CSR_STAPLE_PUNCH_MIXPOSITIONtoNUPNUMBER", kOwner,
                                                                  kMixNupIn, {}, kMixNupRows};

// 18. Punching only with Z-folding; mixed-size punching only with Z-folding for mixed sizes.
inline constexpr RuleInput kFoldPunchIn[] = {{341}, {4097}};
inline constexpr Arg kFoldPunchRows[] = {
    1, A, A, P, P, P, P, P,
    2, A, A, P, P, P, P, P,
    3, A, A, P, P, P, P, P,
    4, A, A, P, P, P, P, P,
    5, A, P, A, P, P, P, P,
};
inline constexpr RuleSpec CSR_FOLDINGtoPUNCH{"CSR_FOLDINGtoPUNCH", kOwner, kFoldPunchIn, kFoldCols, kFoldPunchRows};

// 19. Punch positions by this class's punch mask, as CQvDdmFenwil's rule.
inline constexpr RuleSpec CSR_PAPERSIZEtoPUNCHPOSITION{
    "CSR_PAPERSIZEtoPUNCHPOSITION", kOwner, fenwil::kPunchSizeIn, fenwil::kOrientationCols, fenwil::kPunchSizeRows, P,
    nullptr, {}, MaskFlags<&CQvDdmFenwil2::LO_CSR_PAPERSIZEtoPUNCHPOSITION>, FlagCall::AtFirstFlagRow};

// 20. Extra-thick papers from "Tray5" are not punched.
inline constexpr RuleInput kPunchTypeIn[] = {{265}, {388}, {341}};
inline constexpr Arg kPunchTypeRows[] = {
    4, 2, 0, A,
    4, 8, 0, A,
    4, 2, X, P,
    4, 8, X, P,
};
inline constexpr RuleSpec CSR_PUNCHtoPAPERTYPE{"CSR_PUNCHtoPAPERTYPE", kOwner, kPunchTypeIn, {}, kPunchTypeRows};

// 21. Nor while a cover or insert sheet comes from "Tray5", with a hole setting of the punch unit.
int CoversElsewhereOrNoHoleSetting(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kCoverPunchTypeIn[] = {{388}, {341}};
inline constexpr Arg kCoverPunchTypeRows[] = {
    X, 0, A,
    2, X, P,
    8, X, P,
};
inline constexpr RuleSpec CSR_PUNCHCOVERBINtoPAPERTYPE{"CSR_PUNCHCOVERBINtoPAPERTYPE", kOwner, kCoverPunchTypeIn,
                                                       {}, kCoverPunchTypeRows, A, CoversElsewhereOrNoHoleSetting};

// 22. Staple positions away from the punched edge, with a hole setting of the punch unit; upper punching
// with the upper staples only at hole setting 1.
int NoHoleSetting(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr Arg kStapleCols[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 11};
template <int U>
constexpr auto PunchStapleRows() {
  return std::array<Arg, 44>{
      1, A, A, A, P, P, P, P, P, A, P,
      3, A, P, P, P, A, A, A, P, P, P,
      2, A, P, U, U, U, P, P, P, P, P,
      4, A, P, P, P, P, P, A, A, A, P,
  };
}
inline constexpr auto kPunchStapleHoles1Rows = PunchStapleRows<A>();
inline constexpr auto kPunchStapleRows = PunchStapleRows<P>();
inline constexpr RuleGroup kPunchStapleGroups[] = {{1058, 1, kPunchStapleHoles1Rows}, {0, 0, kPunchStapleRows}};
inline constexpr RuleInput kPunchStapleIn[] = {{341}, {320}};
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoPUNCHPOSITION{"CSR_STAPLEPOSITIONtoPUNCHPOSITION", kOwner,
                                                            kPunchStapleIn, kStapleCols, {}, A, NoHoleSetting,
                                                            kPunchStapleGroups};

// 23. As CQvDdmFenwil's rule.
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoSTAPEL_PUNCH{"CSR_STAPLE_PUNCH_MIXPOSITIONtoSTAPEL_PUNCH",
                                                                     kOwner, fenwil::kMixStaplePunchIn, {},
                                                                     fenwil::kMixStaplePunchRows};

// 24. Punching in duplex on the binding edge of the sheet.
inline constexpr RuleInput kDuplexPunchIn[] = {{341}, {16}};
inline constexpr Arg kDuplexPunchPortraitRows[] = {
    1, A, P, A,
    4, A, A, P,
    3, A, P, A,
    2, A, A, P,
};
inline constexpr Arg kDuplexPunchLandscapeRows[] = {
    1, A, A, P,
    4, A, P, A,
    3, A, A, P,
    2, A, P, A,
};
inline constexpr RuleGroup kDuplexPunchGroups[] = {{0, 0, kDuplexPunchPortraitRows, kPortraitSheet},
                                                   {0, 0, kDuplexPunchLandscapeRows}};
inline constexpr RuleSpec CSR_DUPLEX_ORIENTATION_NUPNUMBERtoPUNCHPOSITION{
    "CSR_DUPLEX_ORIENTATION_NUPNUMBERtoPUNCHPOSITION", kOwner, kDuplexPunchIn, kDuplexCols132, {}, A, nullptr,
    kDuplexPunchGroups};

// ---- own rules: folding, Z-folding and binding side

// 25. No folding on posters; on booklets folio-multi only.
inline constexpr RuleInput kComposeFoldIn[] = {{4097}, {321}};
inline constexpr Arg kComposeFoldRows[] = {
    1, A, P, P,
    2, A, P, P,
    3, A, P, P,
    4, A, P, P,
    5, A, P, A,
    6, A, P, P,
};
inline constexpr RuleSpec CSR_PAGECOMPOSEtoFOLDING{"CSR_PAGECOMPOSEtoFOLDING", kOwner, kComposeFoldIn,
                                                   fenwil::kComposeCols, kComposeFoldRows};

// 26. Three-panel and folio foldings are not offset.
inline constexpr RuleInput kFoldOffsetIn[] = {{4097}, {331}};
inline constexpr Arg kOffsetCols[] = {0, 1, 2};
inline constexpr Arg kFoldOffsetRows[] = {
    0, A, A, A,
    1, A, A, A,
    2, A, P, P,
    3, A, P, P,
    4, A, P, P,
    5, A, P, P,
    6, A, A, A,
};
inline constexpr RuleSpec CSR_OUTPUTSELECTIONtoOFFSETCATCH{"CSR_OUTPUTSELECTIONtoOFFSETCATCH", kOwner, kFoldOffsetIn,
                                                           kOffsetCols, kFoldOffsetRows, P};

// 27. Foldings by output size; a user paper is folio-folded only when the helper marks it.
inline constexpr Arg kOutPaperFoldCols[] = {0, 4, 5, 1, 6, 2, 3};
inline constexpr auto kOutPaperFoldRows = GeneratedRows<9, 58>([](auto line) {
  for (LONG s : {8, 9}) line({kSameAsPaperSize, s, A, P, P, A, A, P, P});
  line({kSameAsPaperSize, 11, A, P, P, A, P, P, P});
  for (LONG s : {12, 13, 1}) line({kSameAsPaperSize, s, A, P, P, A, A, P, P});
  line({kSameAsPaperSize, 5, A, P, P, A, P, P, P});
  line({kSameAsPaperSize, 3, A, P, P, A, A, P, P});
  line({kSameAsPaperSize, 43, A, P, P, P, P, P, P});
  for (LONG code : kUserSizes) line({kSameAsPaperSize, code, A, P, P, A, P, P, P});
  line({8, X, A, A, A, A, P, P, P});
  line({9, X, A, A, A, A, P, A, A});
  line({11, X, A, P, P, A, P, P, P});
  line({12, X, A, A, A, A, P, P, P});
  line({13, X, A, P, P, A, P, P, P});
  line({1, X, A, A, A, A, P, A, A});
  line({5, X, A, A, A, A, P, P, P});
  line({3, X, A, A, A, A, P, P, P});
  line({43, X, A, P, P, P, P, P, P});
  for (LONG code : kUserSizes) line({code, X, A, UserFlag(code), UserFlag(code), A, P, P, P});
});
inline constexpr RuleSpec CSR_OUTPAPERtoFOLDING{
    "CSR_OUTPAPERtoFOLDING", kOwner, fenwil::kOutPaperFoldIn, kOutPaperFoldCols, kOutPaperFoldRows, P, nullptr, {},
    SlotFlags<&CQvDdmFenwil2::LO_CSR_FOLDINGtoPAPERSIZE_USERDEFINITION>};

// 28. Thick and reverse-side papers from "Tray5" only folio folded, or not at all.
inline constexpr Arg kFoldingOnlyCols[] = {1, 2, 3, 4, 5, 6};
inline constexpr RuleInput kFoldTypeIn[] = {{388}, {4102}, {265}, {4097}};
inline constexpr Arg kFoldTypeRows[] = {
    X,  X, 7, A, A, A, A, A, A,
    0,  X, 4, A, A, A, A, A, A,
    1,  X, 4, P, P, P, A, A, P,
    7,  X, 4, P, P, P, P, P, P,
    2,  X, 4, P, P, P, A, A, P,
    8,  X, 4, P, P, P, P, P, P,
    13, X, 4, A, A, A, A, A, A,
    14, X, 4, A, A, A, A, A, A,
    15, X, 4, A, A, A, A, A, A,
    16, X, 4, A, A, A, A, A, A,
    17, X, 4, A, A, A, A, A, A,
};
inline constexpr RuleSpec CSR_FOLDINGtoPAPERTYPE{"CSR_FOLDINGtoPAPERTYPE", kOwner, kFoldTypeIn, kFoldingOnlyCols,
                                                 kFoldTypeRows};

// 29. Thick and reverse-side papers not Z-folded while a cover or insert sheet comes from "Tray5".
inline constexpr RuleInput kCoverFoldTypeIn[] = {{388}, {4097}};
inline constexpr Arg kCoverFoldTypeRows[] = {
    0,  A, A, A, A, A, A,
    1,  P, A, A, A, A, P,
    7,  P, A, A, A, P, P,
    2,  P, A, A, A, A, P,
    8,  P, A, A, A, P, P,
    13, A, A, A, A, A, A,
    14, A, A, A, A, A, A,
    15, A, A, A, A, A, A,
    16, A, A, A, A, A, A,
    17, A, A, A, A, A, A,
};
inline constexpr RuleSpec CSR_FOLDINGCOVERBINtoPAPERTYPE{"CSR_FOLDINGCOVERBINtoPAPERTYPE", kOwner, kCoverFoldTypeIn,
                                                         kFoldingOnlyCols, kCoverFoldTypeRows, A,
                                                         FactHook<&CQvDdmFenwil2::LO_CSR_COVERBINtoCOVERTYPE>};

// 30. Nor saddle-stapled or folded as booklets.
inline constexpr Arg kSaddleStaplerCols[] = {1, 2};
inline constexpr RuleInput kBookletTypeIn[] = {{388}, {4112}};
inline constexpr Arg kBookletTypeRows[] = {
    7, P, P,
    8, P, P,
    2, P, P,
};
inline constexpr RuleSpec CSR_BOOKLET_FINISHINGtoPAPERTYPE{"CSR_BOOKLET_FINISHINGtoPAPERTYPE", kOwner,
                                                           kBookletTypeIn, kSaddleStaplerCols, kBookletTypeRows, A,
                                                           FactHook<&CQvDdmFenwil2::LO_CSR_COVERBINtoCOVERTYPE>};

// Rules 31 to 34 apply their rows only to one folding: 31 and 32 to Z-folding, 33 and 34 to Z-folding for
// mixed sizes.
int NotZMixFolded(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr Arg kDirectionCols[] = {0, 1};
// Rules 31 and 32 with Z-folding: group 0 (no position, allowed) before anything is asked, else the sheet's
// orientation: 1 for a portrait sheet, 2 for a landscape one.
template <DWORD kPosition>
int ZFoldPositionStage(CMemberLists& owner, CAttrSet& set) {
  if (GetAttrInt(&set, kPosition) == 0) return 0;
  return kPortraitSheet(owner, set) ? 1 : 2;
}
inline constexpr Arg kNoPositionRows[] = {
    0, A, A,
};

// 31. Stapling with Z-folding by the fold direction on the sheet; mixed-size stapling and saddle stitching
// never.
inline constexpr RuleInput kZDirectionStapleIn[] = {{320}, {4098}};
inline constexpr Arg kZDirectionStaplePortraitRows[] = {
    1, P, P,
    2, P, A,
    3, P, A,
    4, P, A,
    5, P, P,
    6, A, P,
    7, A, P,
    8, A, P,
};
inline constexpr Arg kZDirectionStapleLandscapeRows[] = {
    1, A, P,
    2, A, P,
    3, P, P,
    4, A, P,
    5, P, A,
    6, P, A,
    7, P, P,
    8, P, A,
};
inline constexpr RuleGroup kZDirectionStapleGroups[] = {
    {0, 0, kNoPositionRows}, {0, 0, kZDirectionStaplePortraitRows}, {0, 0, kZDirectionStapleLandscapeRows}};
inline constexpr RuleSpec CSR_DIRECTION_OF_ZFOLDINGtoSTAPLE{"CSR_DIRECTION_OF_ZFOLDINGtoSTAPLE", kOwner,
                                                            kZDirectionStapleIn, kDirectionCols, {}, P,
                                                            fenwil::NotZFolded, kZDirectionStapleGroups, nullptr,
                                                            FlagCall::BeforeRows, ZFoldPositionStage<320>};

// 32. Punching with Z-folding by the fold direction on the sheet; mixed-size punching never.
inline constexpr RuleInput kZDirectionPunchIn[] = {{341}, {4098}};
inline constexpr Arg kZDirectionPunchPortraitRows[] = {
    1, P, P,
    2, P, A,
    3, P, P,
    4, A, P,
};
inline constexpr Arg kZDirectionPunchLandscapeRows[] = {
    1, A, P,
    2, P, P,
    3, P, A,
    4, P, P,
};
inline constexpr RuleGroup kZDirectionPunchGroups[] = {
    {0, 0, kNoPositionRows}, {0, 0, kZDirectionPunchPortraitRows}, {0, 0, kZDirectionPunchLandscapeRows}};
inline constexpr RuleSpec CSR_DIRECTION_OF_ZFOLDINGtoPUNCH{"CSR_DIRECTION_OF_ZFOLDINGtoPUNCH", kOwner,
                                                           kZDirectionPunchIn, kDirectionCols, {}, P,
                                                           fenwil::NotZFolded, kZDirectionPunchGroups, nullptr,
                                                           FlagCall::BeforeRows, ZFoldPositionStage<341>};

// 34. (and 33.) Z-folding for mixed sizes by paper size, fold direction and orientation.
inline constexpr Arg kMixZFoldRows[] = {
    8,  0, P, A,
    9,  0, P, P,
    12, 0, P, A,
    13, 0, P, P,
    1,  0, P, P,
    3,  0, P, A,
    8,  1, A, P,
    9,  1, A, A,
    12, 1, A, P,
    13, 1, A, A,
    1,  1, A, A,
    3,  1, A, P,
};
// 33. The same for mixed-size stapling and punching.
inline constexpr auto kMixZFoldStapleRows = GeneratedRows<6, 36>([](auto line) {
  for (auto [staple, punch] : {std::array<LONG, 2>{9, X}, {10, X}, {X, 5}})
    for (size_t at = 0; at < std::size(kMixZFoldRows); at += 4)
      line({staple, punch, kMixZFoldRows[at], kMixZFoldRows[at + 1], kMixZFoldRows[at + 2], kMixZFoldRows[at + 3]});
});
inline constexpr RuleInput kMixZFoldStapleIn[] = {{320}, {341}, {8}, {4098}, {7}};
inline constexpr RuleSpec CSR_DIRECTION_OF_ZFOLDINGtoMIXSTAPLE{"CSR_DIRECTION_OF_ZFOLDINGtoMIXSTAPLE", kOwner,
                                                               kMixZFoldStapleIn, fenwil::kOrientationCols,
                                                               kMixZFoldStapleRows, A, NotZMixFolded};
inline constexpr RuleInput kMixZFoldIn[] = {{8}, {4098}, {7}};
inline constexpr RuleSpec CSR_DIRECTION_OF_ZFOLDINGtoMIXZFOLDING{"CSR_DIRECTION_OF_ZFOLDINGtoMIXZFOLDING", kOwner,
                                                                 kMixZFoldIn, fenwil::kOrientationCols, kMixZFoldRows,
                                                                 A, NotZMixFolded};

// 35. Mixed-size finishing without folding, and Z-folding for mixed sizes, need mixed-size printing.
inline constexpr RuleInput kMixPrintIn[] = {{320}, {341}, {4097}, {498}};
inline constexpr Arg kMixPrintRows[] = {
    9,  X, 0, 0, P,
    10, X, 0, 0, P,
    X,  5, 0, 0, P,
    X,  X, 6, 0, P,
};
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT{"CSR_STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT",
                                                                      kOwner, kMixPrintIn, {}, kMixPrintRows};

// Binding margins in the order of the rows, with the sheet they need (1 portrait, 0 the other).
inline constexpr std::array<LONG, 2> kMarginSheets[] = {{6, 1}, {4, 0}, {5, 0}, {8, 1},
                                                        {3, 0}, {1, 1}, {2, 1}, {7, 0}};

// 36. Staple positions on the binding side of the sheet; none with mixed-size stapling.
inline constexpr Arg kMarginStapleCols[] = {1, 2, 3, 4, 5, 6, 7, 8, 11, 9, 10};
constexpr std::array<LONG, 3> StaplesOnSide(LONG margin) {
  if (OneOf(margin, {6, 3})) return {2, 3, 4};
  if (OneOf(margin, {4, 1})) return {1, 2, 8};
  if (OneOf(margin, {5, 2})) return {4, 5, 6};
  return {6, 7, 8};
}
template <int Flag>
constexpr auto MarginStapleRows() {
  return GeneratedRows<12, 8>([](auto line) {
    for (const auto& [margin, sheet] : kMarginSheets) {
      std::array<Arg, 12> row{};
      row[0] = margin;
      const auto staples = StaplesOnSide(margin);
      for (size_t c = 1; c < 12; ++c) {
        const LONG staple = kMarginStapleCols[c - 1].i;
        row[c] = sheet == Flag && (staple == 11 || OneOf(staple, {staples[0], staples[1], staples[2]})) ? A : P;
      }
      line({row[0], row[1], row[2], row[3], row[4], row[5], row[6], row[7], row[8], row[9], row[10], row[11]});
    }
  });
}
inline constexpr auto kMarginStaplePortraitRows = MarginStapleRows<1>();
inline constexpr auto kMarginStapleLandscapeRows = MarginStapleRows<0>();
inline constexpr RuleGroup kMarginStapleGroups[] = {{0, 0, kMarginStaplePortraitRows, kPortraitSheet},
                                                    {0, 0, kMarginStapleLandscapeRows}};
inline constexpr RuleInput kMarginStapleIn[] = {{267}, {320}};
inline constexpr RuleSpec CSR_MARGINSIDEtoSTAPLEPOSITION{"CSR_MARGINSIDEtoSTAPLEPOSITION", kOwner, kMarginStapleIn,
                                                         kMarginStapleCols, {}, A, nullptr, kMarginStapleGroups};

// 37. The one punch position on the binding side of the sheet.
inline constexpr Arg kPunchCols[] = {1, 2, 3, 4, 5};
constexpr LONG PunchOnSide(LONG margin) {
  if (OneOf(margin, {6, 3})) return 2;
  if (OneOf(margin, {4, 1})) return 1;
  if (OneOf(margin, {5, 2})) return 3;
  return 4;
}
template <int Flag>
constexpr auto MarginPunchRows() {
  return GeneratedRows<6, 8>([](auto line) {
    for (const auto& [margin, sheet] : kMarginSheets) {
      const LONG allowed = sheet == Flag ? PunchOnSide(margin) : 0;
      line({margin, allowed == 1 ? A : P, allowed == 2 ? A : P, allowed == 3 ? A : P, allowed == 4 ? A : P, P});
    }
  });
}
inline constexpr auto kMarginPunchPortraitRows = MarginPunchRows<1>();
inline constexpr auto kMarginPunchLandscapeRows = MarginPunchRows<0>();
inline constexpr RuleGroup kMarginPunchGroups[] = {{0, 0, kMarginPunchPortraitRows, kPortraitSheet},
                                                   {0, 0, kMarginPunchLandscapeRows}};
inline constexpr RuleInput kMarginPunchIn[] = {{267}, {341}};
inline constexpr RuleSpec CSR_MARGINSIDEtoPUNCHPOSITION{"CSR_MARGINSIDEtoPUNCHPOSITION", kOwner, kMarginPunchIn,
                                                        kPunchCols, {}, A, nullptr, kMarginPunchGroups};

// 38. A binding side on the sheet it needs, one-sided or with the duplex binding of its edge (short-edge
// margins 6, 4, 5, 8; long-edge ones 3, 1, 2, 7).
template <int Flag>
constexpr auto MarginDuplexRows() {
  return GeneratedRows<4, 8>([](auto line) {
    for (const auto& [margin, sheet] : kMarginSheets) {
      if (sheet != Flag)
        line({margin, P, P, P});
      else if (OneOf(margin, {6, 4, 5, 8}))
        line({margin, A, A, P});
      else
        line({margin, A, P, A});
    }
  });
}
inline constexpr auto kMarginDuplexPortraitRows = MarginDuplexRows<1>();
inline constexpr auto kMarginDuplexLandscapeRows = MarginDuplexRows<0>();
inline constexpr RuleGroup kMarginDuplexGroups[] = {{0, 0, kMarginDuplexPortraitRows, kPortraitSheet},
                                                    {0, 0, kMarginDuplexLandscapeRows}};
inline constexpr RuleInput kMarginDuplexIn[] = {{267}, {16}};
inline constexpr RuleSpec CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE{
    "CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE", kOwner, kMarginDuplexIn, kDuplexCols132, {}, A, nullptr,
    kMarginDuplexGroups};

// 39. to 43. Inherited rules taken out of force.
inline constexpr RuleSpec CSR_MARGINSIDEtoNUP_ORIENTATION{"CSR_MARGINSIDEtoNUP_ORIENTATION", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN{"CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN", kOwner, {},
                                                                 {}, {}};
inline constexpr RuleSpec CSR_PAGECOMPOSEtoCOVERSHEET{"CSR_PAGECOMPOSEtoCOVERSHEET", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_ZFOLDtoPUNCH{"CSR_ZFOLDtoPUNCH", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_ZFOLDtoSTAPLE{"CSR_ZFOLDtoSTAPLE", kOwner, {}, {}, {}};

// ---- device-option converters: an option that is not installed switches its settings off (the output
// bin stays).

// With four- or two-hole setting 2 or 4 on A4 or 8.5X11 (262), punching across the sheet's long edge off.
class DEVAC_PaperHolePunchingToPunchHoleSetting : public CAttrConverter {
 public:
  explicit DEVAC_PaperHolePunchingToPunchHoleSetting(CMemberLists& owner)
      : CAttrConverter(owner, "DEVAC_PaperHolePunchingToPunchHoleSetting") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
// Without the punch unit (807 = 0): punching off.
class DEVAC_Punch : public CAttrConverter {
 public:
  explicit DEVAC_Punch(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_Punch") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
// Without the staple finisher (773 = 0): stapling off.
class DEVAC_Staple : public CAttrConverter {
 public:
  explicit DEVAC_Staple(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_Staple") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
// The number of punch holes (445) from the hole setting (1058): 1 two, 2 three, 4 four holes.
class DEVAC_PunchHoleStatusToPunchHole : public CAttrConverter {
 public:
  explicit DEVAC_PunchHoleStatusToPunchHole(CMemberLists& owner)
      : CAttrConverter(owner, "DEVAC_PunchHoleStatusToPunchHole") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
// Without the folded-paper tray (793 = 0): the Z and three-panel foldings and Z-folding off.
class DEVAC_FoldedPaperTray : public CAttrConverter {
 public:
  explicit DEVAC_FoldedPaperTray(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_FoldedPaperTray") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
// Without the booklet tray (794 = 0): saddle stitching off, then the booklet foldings off.
class DEVAC_BookletTray : public CAttrConverter {
 public:
  explicit DEVAC_BookletTray(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_BookletTray") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
// Secure or sample printing (334 = 1, 2) without a confidential user name (an empty 1033) back to "No".
class DEVAC_CONFIDENTIALUSERNAME : public CAttrConverter {
 public:
  explicit DEVAC_CONFIDENTIALUSERNAME(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_CONFIDENTIALUSERNAME") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// ---- device-option rules: a booklet tray or a folded-paper tray only with both the staple finisher (1) and
// the punch unit (3).
inline constexpr RuleInput kBookletTrayIn[] = {{773}, {807}, {794}};
inline constexpr RuleInput kFoldedTrayIn[] = {{773}, {807}, {793}};
inline constexpr Arg kTrayNeedsFinishersRows[] = {
    0, 0, 1, P,
    1, 0, 1, P,
    0, 3, 1, P,
};
inline constexpr RuleSpec DEVCSR_OPTION_BOOKLET_TRAYtoSTAPLE_PUNCH{
    "DEVCSR_OPTION_BOOKLET_TRAYtoSTAPLE_PUNCH", kOwner, kBookletTrayIn, {}, kTrayNeedsFinishersRows};
inline constexpr RuleSpec DEVCSR_OPTION_FOLDED_TRAYtoSTAPLE_PUNCH{
    "DEVCSR_OPTION_FOLDED_TRAYtoSTAPLE_PUNCH", kOwner, kFoldedTrayIn, {}, kTrayNeedsFinishersRows};

}  // namespace fenwil2
