// The constraint rules, rule-helper facts and device-option members of CQvDdmFenwil.
#pragma once

#include <array>
#include <initializer_list>

#include "settingslib/models/dumarel/dumarel_rules.h"
#include "settingslib/models/fenwil/fenwil.h"
#include "settingslib/rules/common_rules.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/shared_rows.h"
#include "settingslib/rules/words.h"
#include "settingslib/rules/value_kit.h"

namespace fenwil {

using rule_values::A;
using rule_values::AnyFlag;
using rule_values::Flag;
using rule_values::P;
using rule_values::X;
using words::kSameAsPaperSize;
using words::kUserSizes;

inline constexpr const char* kOwner = "CQvDdmFenwil";

using words::GeneratedRows;

// Pages per sheet; at 2, 8 and 32 the page is turned on the sheet.
inline constexpr LONG kNups[] = {1, 2, 4, 8, 16, 32};
constexpr bool Upright(LONG nup) { return nup == 1 || nup == 4 || nup == 16; }
// The (portrait, landscape) results for a feature that needs a portrait (or a landscape) sheet.
constexpr std::array<int, 2> SheetIs(bool portrait, LONG nup) {
  return portrait == Upright(nup) ? std::array<int, 2>{A, P} : std::array<int, 2>{P, A};
}
using value_tests::OneOf;

// ---- rule-helper facts

// User papers that may be printed, and that may be folio-folded (edges in 0.1 mm).
inline constexpr PaperWindow kPrintableUserPaper{1480, 2970, 2100, 4320};
inline constexpr PaperWindow kFoldableUserPaper{2100, 2970, 2794, 4320};
// A user paper that may be saddle-stitched (mask 48), and one that may be stapled otherwise (mask 3).
inline constexpr PaperWindow kSaddleUserPaper{2100, 2970, 2794, 4320};
constexpr bool NotNarrowAndLong(LONG shortEdge, LONG longEdge) { return !(shortEdge < 2100 && longEdge >= 2970); }
inline constexpr PaperWindow kStapleUserPaper{1820, 2970, 2100, 4320, NotNarrowAndLong};

// Staple masks by effective output size (bits 0 and 1 corner and double stapling, 4 and 5 saddle stitching).
inline constexpr RuleInput kSizeFactIn[] = {{262}, {8}};
inline constexpr SizeAnswer<1> kStapleMasks[] = {
    {9, {35}}, {8, {34}}, {13, {1}}, {12, {34}}, {1, {35}}, {5, {34}}, {3, {34}},
};
// Each size's "SameAsPaperSize" row, then its output-size row, size by size.
inline constexpr auto kStapleMaskRows = EffectiveSizeRows(kEachSizeInTurn, kStapleMasks);
// No row matched (an absent size answers 0 before the rows).
inline constexpr LONG kNoStapleRow = -1;
inline constexpr FactSpec kStapleFact{"LO_CSR_PAPERSIZEtoSTAPLEPOSITION", kSizeFactIn, {}, kStapleMaskRows, {},
                                      kNoStapleRow};

// Punch masks by effective output size and the punch unit's hole setting (1058).
inline constexpr RuleInput kPunchFactIn[] = {{262}, {8}, {1058}};
inline constexpr Arg kHoleSettingCols[] = {0, 1, 2};
inline constexpr SizeAnswer<3> kPunchMasks[] = {
    {9, {3, 1, 1}}, {8, {2, 2, 2}}, {13, {1, 1, 0}}, {12, {2, 2, 0}},
    {1, {3, 1, 1}}, {5, {2, 0, 0}}, {3, {2, 2, 2}},
};
inline constexpr auto kPunchMaskRows = EffectiveSizeRows(kEachSizeInTurn, kPunchMasks);
inline constexpr FactSpec kPunchFact{"LO_CSR_PAPERSIZEtoPUNCHPOSITION", kPunchFactIn, kHoleSettingCols,
                                     kPunchMaskRows};

// The mask of a user paper as the effective output size, by the staple setting; 0 for any other size. The staple
// setting is read with both sizes before the paper, or only once a user paper's edges are known.
enum class StapleRead { WithTheSizes, AfterTheForm };
LONG UserPaperStapleMask(CDrvQvBase& object, const CAttrSet* set, const PaperWindow& saddle,
                         const PaperWindow& other, StapleRead when);

// ---- constraint rules: paper size and page layout

// 1. A user paper printed (as the output size, or as the paper size at its own size) must be one the helper
// marks.
inline constexpr auto kUserPaperRows = GeneratedRows<3, 40>([](auto line) {
  for (LONG code : kUserSizes) line({kSameAsPaperSize, code, UserFlag(code)});
  for (LONG code : kUserSizes) line({code, X, UserFlag(code)});
});
inline constexpr RuleInput kUserPaperIn[] = {{262}, {8}};
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION{
    "CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION", kOwner, kUserPaperIn, {}, kUserPaperRows, A, nullptr, {},
    SlotFlags<&CQvDdmFenwil::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION>};

// 2. Staple positions by the staple mask of the effective output size (flag k = bit k); double stapling on
// the sheet's side.
inline constexpr Arg kOrientationCols[] = {1, 2};
inline constexpr int kCorner = AnyFlag(0, 1);
inline constexpr int kSaddle = AnyFlag(4, 5);
// Double stapling on a side (1, 5) or on the top or bottom (3, 7): bit 0 on a portrait sheet, else bit 1.
constexpr std::array<int, 2> DoubleBits(bool side, LONG nup) {
  return side == Upright(nup) ? std::array<int, 2>{Flag(0), Flag(1)} : std::array<int, 2>{Flag(1), Flag(0)};
}
inline constexpr auto kStapleSizeRows = GeneratedRows<4, 32>([](auto line) {
  for (LONG s : {0, 9, 10}) line({s, X, A, A});
  for (LONG s : {2, 4, 8, 6}) line({s, X, kCorner, kCorner});
  line({11, X, kSaddle, kSaddle});
  for (LONG s : {1, 5, 3, 7})
    for (LONG n : kNups) {
      const auto r = DoubleBits(s == 1 || s == 5, n);
      line({s, n, r[0], r[1]});
    }
});
inline constexpr RuleInput kStapleSizeIn[] = {{320}, {295}, {7}};
inline constexpr RuleSpec CSR_PAPERSIZEtoSTAPLEPOSITION{
    "CSR_PAPERSIZEtoSTAPLEPOSITION", kOwner, kStapleSizeIn, kOrientationCols, kStapleSizeRows, P, nullptr, {},
    MaskFlags<&CQvDdmFenwil::LO_CSR_PAPERSIZEtoSTAPLEPOSITION>, FlagCall::AtFirstFlagRow};

// 3. Punch positions by the punch mask, on the sheet's side (1, 3) or top and bottom (2, 4).
inline constexpr auto kPunchSizeRows = GeneratedRows<4, 26>([](auto line) {
  for (LONG p : {0, 5}) line({p, X, A, A});
  for (LONG p : {1, 2, 3, 4})
    for (LONG n : kNups) {
      const auto r = DoubleBits(p == 1 || p == 3, n);
      line({p, n, r[0], r[1]});
    }
});
inline constexpr RuleInput kPunchSizeIn[] = {{341}, {295}, {7}};
inline constexpr RuleSpec CSR_PAPERSIZEtoPUNCHPOSITION{
    "CSR_PAPERSIZEtoPUNCHPOSITION", kOwner, kPunchSizeIn, kOrientationCols, kPunchSizeRows, P, nullptr, {},
    MaskFlags<&CQvDdmFenwil::LO_CSR_PAPERSIZEtoPUNCHPOSITION>, FlagCall::AtFirstFlagRow};

// 4. Foldings (none, folio, folio multi, Z, three outside, three inside) by the output size; a user paper is
// folio-folded only when the helper marks it.
inline constexpr Arg kFoldCols4[] = {0, 4, 5, 1, 2, 3};
inline constexpr LONG kFoldSizes[] = {11, 9, 8, 13, 12, 1, 5, 3};
constexpr std::array<int, 6> FoldsBySize(LONG size) {
  if (size == 9 || size == 1) return {A, A, A, A, A, A};
  if (size == 11 || size == 13) return {A, P, P, A, P, P};
  return {A, A, A, A, P, P};
}
inline constexpr auto kOutPaperFoldRows = GeneratedRows<8, 56>([](auto line) {
  for (LONG s : kFoldSizes) line({kSameAsPaperSize, s, A, P, P, A, P, P});
  for (LONG code : kUserSizes) line({kSameAsPaperSize, code, A, P, P, A, P, P});
  for (LONG s : kFoldSizes) {
    const auto r = FoldsBySize(s);
    line({s, X, r[0], r[1], r[2], r[3], r[4], r[5]});
  }
  for (LONG code : kUserSizes) line({code, X, A, UserFlag(code), UserFlag(code), A, P, P});
});
inline constexpr RuleInput kOutPaperFoldIn[] = {{262}, {8}, {4097}};
inline constexpr RuleSpec CSR_OUTPAPERtoFOLDING{
    "CSR_OUTPAPERtoFOLDING", kOwner, kOutPaperFoldIn, kFoldCols4, kOutPaperFoldRows, P, nullptr, {},
    SlotFlags<&CQvDdmFenwil::LO_CSR_FOLDINGtoPAPERSIZE_USERDEFINITION>};

// Columns on the page composition: none, poster, booklet.
inline constexpr Arg kComposeCols[] = {0, 1, 2};

// 5. Posters and booklets only one page per sheet.
using common::kNupComposeRows;
inline constexpr RuleSpec CSR_NUPtoPAGECOMPOSETYPE = common::OwnedBy(common::CSR_NUPtoPAGECOMPOSETYPE, kOwner);

// 6. A poster prints from the upper left.
inline constexpr RuleInput kComposeOriginIn[] = {{382}, {321}};
using common::kComposeOriginRows;
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoORIGIN{"CSR_PAGECOMPOSETYPEtoORIGIN", kOwner, kComposeOriginIn,
                                                      kComposeCols, kComposeOriginRows};

// 7. Posters one-sided, booklets long-edge duplex.
inline constexpr RuleSpec CSR_DUPLEXtoPAGECOMPOSETYPE = common::OwnedBy(common::CSR_DUPLEXtoPAGECOMPOSETYPE, kOwner);

// 8. No stapling on posters; a booklet only saddle-stitched.
inline constexpr RuleInput kComposeStapleIn[] = {{320}, {321}};
inline constexpr auto kComposeStapleRows = GeneratedRows<4, 12>([](auto line) {
  line({0, A, A, A});
  for (LONG s = 1; s <= 10; ++s) line({s, A, P, P});
  line({11, A, P, A});
});
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION{"CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION", kOwner,
                                                              kComposeStapleIn, kComposeCols, kComposeStapleRows, P};

// 9. No stamp on a poster; without a stamp name no row applies.
int NoStampSelected(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kComposeStampIn[] = {{321}};
inline constexpr Arg kComposeStampRows[] = {
    1, P,
};
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoSTAMP{"CSR_PAGECOMPOSETYPEtoSTAMP", kOwner, kComposeStampIn, {},
                                                     kComposeStampRows, A, NoStampSelected};

// 10. No punching on posters and booklets.
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoPUNCHPOSITION =
    common::OwnedBy(dumarel::CSR_PAGECOMPOSETYPEtoPUNCHPOSITION, kOwner);

// 11. Extra-thick paper from "Tray5" prints one-sided.
inline constexpr Arg kDuplexCols[] = {1, 2, 3};
inline constexpr RuleInput kDuplexPaperTypeIn[] = {{388}, {265}, {16}};
inline constexpr Arg kDuplexPaperTypeRows[] = {
    2, 4, A, P, P,
};
inline constexpr RuleSpec CSR_DUPLEXtoPAPERTYPE{"CSR_DUPLEXtoPAPERTYPE", kOwner, kDuplexPaperTypeIn, kDuplexCols,
                                                kDuplexPaperTypeRows};

// 12. A booklet needs an output paper size.
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE =
    common::OwnedBy(common::CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE, kOwner);

// 13. A booklet takes no back cover and no insert sheets.
inline constexpr RuleSpec CSR_BOOKLETtoCOVERSHEET = common::OwnedBy(common::CSR_BOOKLETtoCOVERSHEET, kOwner);

// 14. An automatic booklet partition is not folded only.
inline constexpr RuleInput kPartitionFoldIn[] = {{446}, {4112}};
inline constexpr Arg kPartitionFoldRows[] = {
    1, 1, P,
};
inline constexpr RuleSpec CSR_BOOKLETPARTITION_AUTOtoFINISHING_FOLD{"CSR_BOOKLETPARTITION_AUTOtoFINISHING_FOLD",
                                                                    kOwner, kPartitionFoldIn, {}, kPartitionFoldRows};

// ---- constraint rules: binding side

// Binding margins on a long edge, and those that need a portrait sheet.
constexpr bool LongEdgeMargin(LONG m) { return OneOf(m, {1, 2, 3, 7}); }
constexpr bool PortraitMargin(LONG m) { return OneOf(m, {1, 2, 6, 8}); }
inline constexpr LONG kMargins[] = {6, 8, 4, 5, 3, 7, 1, 2};

// 15. A binding margin on a long edge excludes short-edge duplex and one on a short edge long-edge duplex; the
// sheet must stand as the margin needs.
inline constexpr auto kDuplexMarginRows = GeneratedRows<5, 145>([](auto line) {
  line({0, X, X, A, A});
  for (LONG m : kMargins)
    for (LONG n : kNups)
      for (LONG d : {1, 2, 3}) {
        if (d == (LongEdgeMargin(m) ? 3 : 2)) {
          line({m, n, d, P, P});
        } else {
          const auto r = SheetIs(PortraitMargin(m), n);
          line({m, n, d, r[0], r[1]});
        }
      }
});
inline constexpr RuleInput kDuplexMarginIn[] = {{267}, {295}, {16}, {7}};
inline constexpr RuleSpec CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE{
    "CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE", kOwner, kDuplexMarginIn, kOrientationCols, kDuplexMarginRows, P};

// 16. No binding margin on posters and booklets.
inline constexpr auto kComposeMarginRows = GeneratedRows<4, 8>([](auto line) {
  for (LONG m : kMargins) line({m, A, P, P});
});
inline constexpr RuleInput kComposeMarginIn[] = {{267}, {321}};
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoMARGINSIDE{"CSR_PAGECOMPOSETYPEtoMARGINSIDE", kOwner,
                                                          kComposeMarginIn, kComposeCols, kComposeMarginRows};

// 17. Double stapling in duplex on the binding edge of the sheet.
inline constexpr auto kDuplexStapleRows = GeneratedRows<5, 57>([](auto line) {
  line({1, X, X, A, A});
  for (LONG s : {0, 9, 10, 2, 4, 8, 6, 11}) line({X, s, X, A, A});
  for (LONG d : {2, 3})
    for (LONG s : {1, 5, 3, 7})
      for (LONG n : kNups) {
        const auto r = SheetIs((s == 1 || s == 5) == (d == 2), n);
        line({d, s, n, r[0], r[1]});
      }
});
inline constexpr RuleInput kDuplexStapleIn[] = {{16}, {320}, {295}, {7}};
inline constexpr RuleSpec CSR_DUPLEXtoSTAPLEPOSITION{"CSR_DUPLEXtoSTAPLEPOSITION", kOwner, kDuplexStapleIn,
                                                     kOrientationCols, kDuplexStapleRows, P};

// 18. Staple positions on the binding side only.
inline constexpr RuleInput kMarginStapleIn[] = {{267}, {320}};
inline constexpr RuleSpec CSR_MARGINSIDEtoSTAPLEPOSITION =
    common::OwnedBy(common::CSR_MARGINSIDEtoSTAPLEPOSITION, kOwner);

// 19. The sheet must stand as the binding margin needs.
inline constexpr auto kMarginNupRows = GeneratedRows<4, 48>([](auto line) {
  for (LONG m : kMargins)
    for (LONG n : kNups) {
      const auto r = SheetIs(PortraitMargin(m), n);
      line({m, n, r[0], r[1]});
    }
});
inline constexpr RuleSpec CSR_MARGINSIDEtoNUP_ORIENTATION =
    common::OwnedBy(dumarel::CSR_MARGINSIDEtoNUP_ORIENTATION, kOwner);

// 20. No mixed-size printing with a binding margin.
inline constexpr RuleSpec CSR_MARGINSIDEtoMIXSIZEPRINT = common::OwnedBy(common::CSR_MARGINSIDEtoMIXSIZEPRINT, kOwner);

// 21. Punching in duplex on the binding edge of the sheet.
inline constexpr auto kDuplexPunchRows = GeneratedRows<5, 108>([](auto line) {
  for (LONG p = 0; p <= 5; ++p)
    for (LONG n : kNups)
      for (LONG d : {1, 2, 3}) {
        if (p == 0 || p == 5 || d == 1) {
          line({p, n, d, A, A});
        } else {
          const auto r = SheetIs((p == 1 || p == 3) == (d == 2), n);
          line({p, n, d, r[0], r[1]});
        }
      }
});
inline constexpr RuleSpec CSR_DUPLEX_ORIENTATION_NUPNUMBERtoPUNCHPOSITION =
    common::OwnedBy(dumarel::CSR_DUPLEX_ORIENTATION_NUPNUMBERtoPUNCHPOSITION, kOwner);

// 22. Punching on the binding side only.
inline constexpr RuleInput kMarginPunchIn[] = {{341}, {267}};
inline constexpr RuleSpec CSR_MARGINSIDEtoPUNCHPOSITION =
    common::OwnedBy(common::CSR_MARGINSIDEtoPUNCHPOSITION, kOwner);

// 23. No print-position adjustment with a binding margin.
inline constexpr Arg kAdjustCols[] = {0, 1};
inline constexpr auto kMarginAdjustRows = GeneratedRows<3, 8>([](auto line) {
  for (LONG m : {1, 2, 3, 7, 4, 5, 6, 8}) line({m, A, P});
});
inline constexpr RuleInput kMarginAdjustIn[] = {{267}, {4106}};
inline constexpr RuleSpec CSR_MARGINSIDEtoPRINTPOSITION{"CSR_MARGINSIDEtoPRINTPOSITION", kOwner, kMarginAdjustIn,
                                                        kAdjustCols, kMarginAdjustRows};

// 24. No print-position adjustment on posters and booklets.
inline constexpr RuleInput kComposeAdjustIn[] = {{321}, {4106}};
inline constexpr Arg kComposeAdjustRows[] = {
    1, A, P,
    2, A, P,
};
inline constexpr RuleSpec CSR_MARGINSIDEtoPAGECOMPOSETYPE{"CSR_MARGINSIDEtoPAGECOMPOSETYPE", kOwner,
                                                          kComposeAdjustIn, kAdjustCols, kComposeAdjustRows};

// 25. Stapling needs collated copies.
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoCOLLATE = common::OwnedBy(dumarel::CSR_STAPLEPOSITIONtoCOLLATE, kOwner);

// 26. A staple position or saddle stitching needs an output paper size; mixed-size stapling needs
// "SameAsPaperSize".
inline constexpr auto kStapleOutPaperRows = GeneratedRows<3, 24>([](auto line) {
  for (LONG s : {0, 11, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) {
    const bool mixed = s == 9 || s == 10;
    line({s, kSameAsPaperSize, s == 0 || mixed ? A : P});
    line({s, X, mixed ? P : A});
  }
});
inline constexpr RuleInput kStapleOutPaperIn[] = {{320}, {262}};
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoDMPAPER_NONE{"CSR_STAPLEPOSITIONtoDMPAPER_NONE", kOwner,
                                                           kStapleOutPaperIn, {}, kStapleOutPaperRows};

// ---- constraint rules: finishing, folding and covers

// Staple positions and mixed-size stapling (1 to 10), punch positions and mixed-size punching (1 to 5).
inline constexpr LONG kStaples[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
inline constexpr LONG kPunches[] = {1, 2, 3, 4, 5};
// Folding columns: none, Z, three outside, three inside, folio, folio multi.
inline constexpr Arg kFoldCols[] = {0, 1, 2, 3, 4, 5};

// 27. Extra-thick paper from "Tray5" is not stapled.
inline constexpr auto kStapleTypeRows = GeneratedRows<4, 10>([](auto line) {
  for (LONG s : kStaples) line({4, 2, s, P});
});
inline constexpr RuleInput kStapleTypeIn[] = {{265}, {388}, {320}};
inline constexpr RuleSpec CSR_STAPLEtoPAPERTYPE{"CSR_STAPLEtoPAPERTYPE", kOwner, kStapleTypeIn, {}, kStapleTypeRows};

// 28. Nor while a cover or insert sheet comes from "Tray5" (the cover-tray helper answers 0).
inline constexpr auto kCoverStapleTypeRows = GeneratedRows<3, 10>([](auto line) {
  for (LONG s : kStaples) line({2, s, P});
});
inline constexpr RuleInput kCoverStapleTypeIn[] = {{388}, {320}};
inline constexpr RuleSpec CSR_COVERBINtoPAPERTYPE{"CSR_COVERBINtoPAPERTYPE", kOwner, kCoverStapleTypeIn, {},
                                                  kCoverStapleTypeRows, A,
                                                  FactHook<&CQvDdmFenwil::LO_CSR_COVERBINtoCOVERTYPE>};

// 29. Mixed-size stapling and punching only at "SameAsPaperSize" on the sizes that mix; other finishing is
// allowed at once.
inline constexpr LONG kMixSizes[] = {8, 9, 12, 13, 3, 1};
inline constexpr auto kMixSizeRows = common::MixSizeRows(kMixSizes);
inline constexpr RuleSpec CSR_STAPLE_MIXSIZEtoPAPERSIZE{"CSR_STAPLE_MIXSIZEtoPAPERSIZE", kOwner, common::kMixSizeIn, {},
                                                        kMixSizeRows, P, common::NoMixedPosition};

// 30. Mixed-size finishing needs mixed-size printing.
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT =
    common::OwnedBy(dumarel::CSR_STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT, kOwner);

// 31. Mixed-size finishing needs one page per sheet.
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoNUPNUMBER =
    common::OwnedBy(dumarel::CSR_STAPLE_PUNCH_MIXPOSITIONtoNUPNUMBER, kOwner);

// 32. Mixed-size finishing (but "MixSize" stapling) in duplex only on the binding edge of its size.
constexpr LONG RefusedDuplex(LONG size) { return OneOf(size, {8, 12, 3}) ? 2 : 3; }
inline constexpr auto kMixDuplexRows = GeneratedRows<6, 12>([](auto line) {
  for (LONG s : {8, 12, 9, 13, 1, 3}) line({10, X, kSameAsPaperSize, s, RefusedDuplex(s), P});
  for (LONG s : {8, 12, 9, 13, 1, 3}) line({X, 5, kSameAsPaperSize, s, RefusedDuplex(s), P});
});
inline constexpr RuleInput kMixDuplexIn[] = {{320}, {341}, {262}, {8}, {16}};
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoDUPLEX{"CSR_STAPLE_PUNCH_MIXPOSITIONtoDUPLEX", kOwner,
                                                               kMixDuplexIn, {}, kMixDuplexRows};

// 33. Mixed-size finishing needs "Auto" or "Tray5" as the paper source.
inline constexpr auto kMixSourceRows = GeneratedRows<4, 12>([](auto line) {
  for (LONG src : {1, 3, 2, 257}) line({9, X, src, P});
  for (LONG src : {1, 3, 2, 257}) line({10, X, src, P});
  for (LONG src : {1, 3, 2, 257}) line({X, 5, src, P});
});
inline constexpr RuleInput kMixSourceIn[] = {{320}, {341}, {265}};
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN{"CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN", kOwner,
                                                                 kMixSourceIn, {}, kMixSourceRows};

// 34. Mixed-size stapling not with a punch position, mixed-size punching not with a staple position.
inline constexpr auto kMixStaplePunchRows = GeneratedRows<3, 16>([](auto line) {
  for (LONG p : {1, 2, 3, 4}) line({9, p, P});
  for (LONG p : {1, 2, 3, 4}) line({10, p, P});
  for (LONG s = 1; s <= 8; ++s) line({s, 5, P});
});
inline constexpr RuleInput kMixStaplePunchIn[] = {{320}, {341}};
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoSTAPEL_PUNCH =
    common::OwnedBy(dumarel::CSR_STAPLE_PUNCH_MIXPOSITIONtoSTAPEL_PUNCH, kOwner);

// 35. A punch position needs an output paper size.
inline constexpr RuleSpec CSR_PUNCHPOSITIONtoOUTPAPER = common::OwnedBy(dumarel::CSR_PUNCHPOSITIONtoOUTPAPER, kOwner);

// 36. Mixed-size punching needs "SameAsPaperSize".
inline constexpr RuleSpec CSR_PUNCHPOSITION_PUNCH_MIXSIZEtoOUTPAPER =
    common::OwnedBy(dumarel::CSR_PUNCHPOSITION_PUNCH_MIXSIZEtoOUTPAPER, kOwner);

// 37. Staple positions away from the punched edge.
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoPUNCHPOSITION =
    common::OwnedBy(common::CSR_STAPLEPOSITIONtoPUNCHPOSITION, kOwner);

// 38. Stapling only with Z-folding; saddle stitching also with folio-multi folding.
inline constexpr auto kFoldStapleRows = GeneratedRows<7, 11>([](auto line) {
  for (LONG s : kStaples) line({s, A, A, P, P, P, P});
  line({11, A, A, P, P, P, A});
});
inline constexpr RuleInput kFoldStapleIn[] = {{320}, {4097}};
inline constexpr RuleSpec CSR_FOLDINGtoSTAPLE{"CSR_FOLDINGtoSTAPLE", kOwner, kFoldStapleIn, kFoldCols,
                                              kFoldStapleRows};

// 39. Punching only with Z-folding.
inline constexpr auto kFoldPunchRows = GeneratedRows<7, 5>([](auto line) {
  for (LONG p : kPunches) line({p, A, A, P, P, P, P});
});
inline constexpr RuleInput kFoldPunchIn[] = {{341}, {4097}};
inline constexpr RuleSpec CSR_FOLDINGtoPUNCH{"CSR_FOLDINGtoPUNCH", kOwner, kFoldPunchIn, kFoldCols, kFoldPunchRows};

// 40. and 42. The Z-fold does not go through the punched (or double-stapled) edge: `Side` and `Other` are the
// side positions refused for fold directions left and right, `End1` and `End2` the top and bottom ones.
template <LONG Side, LONG Other, LONG End1, LONG End2>
constexpr auto ZFoldRows() {
  return GeneratedRows<6, 24>([](auto line) {
    for (LONG n : {1, 4, 16}) line({Side, 1, 0, n, 1, P});
    for (LONG n : {1, 4, 16}) line({Other, 1, 1, n, 1, P});
    for (LONG n : {2, 8, 32}) line({Side, 1, 0, n, 2, P});
    for (LONG n : {2, 8, 32}) line({Other, 1, 1, n, 2, P});
    for (LONG e : {End1, End2})
      for (LONG n : {2, 8, 32}) line({e, 1, X, n, 1, P});
    for (LONG e : {End1, End2})
      for (LONG n : {1, 4, 16}) line({e, 1, X, n, 2, P});
  });
}
inline constexpr auto kZFoldPunchRows = ZFoldRows<1, 3, 2, 4>();
inline constexpr RuleInput kZFoldPunchIn[] = {{341}, {4097}, {4098}, {295}, {7}};
inline constexpr RuleSpec CSR_ZFOLDtoPUNCH{"CSR_ZFOLDtoPUNCH", kOwner, kZFoldPunchIn, {}, kZFoldPunchRows};

// Rules 41, 43, 44 and 45 apply their rows only to Z-folding.
int NotZFolded(CMemberLists& owner, CAttrSet& set, int* result);
// 1 unless a cover or insert sheet that is on comes from "Tray5"; the first generation reads each cover with
// its tray, the second a tray only for a cover that is on.
enum class CoverTrayRead { WithEachCover, OnlyForACoverOn };
int NoCoverFromTray5(CAttrSet* set, CoverTrayRead when);

// The pages per sheet that keep the page upright, then those that turn it.
inline constexpr std::array<std::array<LONG, 3>, 2> kNupsBySheet{{{1, 4, 16}, {2, 8, 32}}};

// 41. Punching with Z-folding on the edge the fold direction leaves free, on the sheet it needs.
// (punch position, fold direction, whether it needs a portrait sheet)
inline constexpr std::array<LONG, 3> kZDirectionPunches[] = {{1, 0, 0}, {2, 1, 1}, {3, 1, 0}, {4, 0, 1}};
inline constexpr auto kZDirectionPunchRows = GeneratedRows<5, 26>([](auto line) {
  line({0, X, X, A, A});
  line({5, X, X, A, A});
  for (const auto& [p, dir, portrait] : kZDirectionPunches)
    for (const auto& nups : kNupsBySheet)
      for (LONG n : nups) {
        const auto r = SheetIs(portrait != 0, n);
        line({p, dir, n, r[0], r[1]});
      }
});
inline constexpr RuleInput kZDirectionPunchIn[] = {{341}, {4098}, {295}, {7}};
inline constexpr RuleSpec CSR_DIRECTION_OF_ZFOLDINGtoPUNCH{"CSR_DIRECTION_OF_ZFOLDINGtoPUNCH", kOwner,
                                                           kZDirectionPunchIn, kOrientationCols, kZDirectionPunchRows,
                                                           P, NotZFolded};

// 42. The same for double stapling.
inline constexpr auto kZFoldStapleRows = ZFoldRows<1, 5, 3, 7>();
inline constexpr RuleInput kZFoldStapleIn[] = {{320}, {4097}, {4098}, {295}, {7}};
inline constexpr RuleSpec CSR_ZFOLDtoSTAPLE{"CSR_ZFOLDtoSTAPLE", kOwner, kZFoldStapleIn, {}, kZFoldStapleRows};

// 43. Stapling with Z-folding: the corner the fold leaves free anywhere, the others on the sheet they need;
// saddle stitching never.
// (staple position, fold direction, whether it needs a portrait sheet)
inline constexpr std::array<LONG, 3> kZDirectionStaples[] = {{2, 0, 0}, {2, 1, 1}, {6, 0, 1}, {6, 1, 0}, {1, 0, 0},
                                                             {3, 1, 1}, {5, 1, 0}, {7, 0, 1}};
inline constexpr auto kZDirectionStapleRows = GeneratedRows<5, 63>([](auto line) {
  for (LONG s : {0, 9, 10}) line({s, X, X, A, A});
  for (LONG n : kNups) line({4, 1, n, A, A});
  for (LONG n : kNups) line({8, 0, n, A, A});
  for (const auto& [s, dir, portrait] : kZDirectionStaples)
    for (LONG n : kNups) {
      const auto r = SheetIs(portrait != 0, n);
      line({s, dir, n, r[0], r[1]});
    }
});
inline constexpr RuleInput kZDirectionStapleIn[] = {{320}, {4098}, {295}, {7}};
inline constexpr RuleSpec CSR_DIRECTION_OF_ZFOLDINGtoSTAPLE{"CSR_DIRECTION_OF_ZFOLDINGtoSTAPLE", kOwner,
                                                            kZDirectionStapleIn, kOrientationCols,
                                                            kZDirectionStapleRows, P, NotZFolded};

// 44. Binding margins on a short edge with Z-folding on the sheet they need.
// (binding margin, fold direction, whether it needs a portrait sheet)
inline constexpr std::array<LONG, 3> kZDirectionMargins[] = {{6, 1, 1}, {8, 0, 1}, {4, 0, 0}, {5, 1, 0}};
inline constexpr auto kZDirectionMarginRows = GeneratedRows<5, 29>([](auto line) {
  for (LONG m : {0, 3, 7, 1, 2}) line({m, X, X, A, A});
  for (const auto& [m, dir, portrait] : kZDirectionMargins)
    for (const auto& nups : kNupsBySheet)
      for (LONG n : nups) {
        const auto r = SheetIs(portrait != 0, n);
        line({m, dir, n, r[0], r[1]});
      }
});
inline constexpr RuleInput kZDirectionMarginIn[] = {{267}, {4098}, {295}, {7}};
inline constexpr RuleSpec CSR_DIRECTION_OF_ZFOLDINGtoMARGINSIDE{"CSR_DIRECTION_OF_ZFOLDINGtoMARGINSIDE", kOwner,
                                                                kZDirectionMarginIn, kOrientationCols,
                                                                kZDirectionMarginRows, P, NotZFolded};

// 45. Mixed-size finishing with Z-folding by paper size and fold direction.
inline constexpr auto kZDirectionMixRows = GeneratedRows<6, 27>([](auto line) {
  for (auto [staple, punch] : {std::array<LONG, 2>{9, X}, {10, X}, {X, 5}}) {
    for (LONG s : {9, 13, 1}) line({staple, punch, s, 0, P, P});
    for (LONG s : {8, 12, 3}) line({staple, punch, s, 0, P, A});
    for (LONG s : {8, 12, 3}) line({staple, punch, s, 1, A, P});
  }
});
inline constexpr RuleInput kZDirectionMixIn[] = {{320}, {341}, {8}, {4098}, {7}};
inline constexpr RuleSpec CSR_DIRECTION_OF_ZFOLDINGtoMIXSTAPLE{"CSR_DIRECTION_OF_ZFOLDINGtoMIXSTAPLE", kOwner,
                                                               kZDirectionMixIn, kOrientationCols, kZDirectionMixRows,
                                                               A, NotZFolded};

// 46. Covers and insert sheets only unfolded, Z-folded or folio-multi folded.
inline constexpr RuleInput kFoldCoverIn[] = {{404}, {405}, {406}, {4097}};
inline constexpr Arg kFoldCoverRows[] = {
    1, X, X, A, A, P, P, P, A,
    X, 1, X, A, A, P, P, P, A,
    X, X, 1, A, A, P, P, P, A,
};
inline constexpr RuleSpec CSR_FOLDINGtoCOVER{"CSR_FOLDINGtoCOVER", kOwner, kFoldCoverIn, kFoldCols, kFoldCoverRows};

// 47. Thick paper from "Tray5" only folio folded.
inline constexpr RuleInput kFoldTypeIn[] = {{265}, {388}, {4097}};
inline constexpr Arg kFoldTypeRows[] = {
    4, 1, A, P, P, P, A, A,
    4, 2, A, P, P, P, A, A,
};
inline constexpr RuleSpec CSR_FOLDINGtoPAPERTYPE{"CSR_FOLDINGtoPAPERTYPE", kOwner, kFoldTypeIn, kFoldCols,
                                                 kFoldTypeRows};

// 48. Thick paper not Z-folded while a cover or insert sheet comes from "Tray5".
inline constexpr RuleInput kCoverFoldTypeIn[] = {{388}, {4097}};
inline constexpr Arg kCoverFoldTypeRows[] = {
    1, 1, P,
    2, 1, P,
};
inline constexpr RuleSpec CSR_FOLDINGCOVERBINtoPAPERTYPE{"CSR_FOLDINGCOVERBINtoPAPERTYPE", kOwner,
                                                         kCoverFoldTypeIn, {}, kCoverFoldTypeRows, A,
                                                         FactHook<&CQvDdmFenwil::LO_CSR_COVERBINtoCOVERTYPE>};

// 49. No folding on posters; on booklets folio-multi only.
inline constexpr RuleInput kComposeFoldIn[] = {{4097}, {321}};
inline constexpr Arg kComposeFoldRows[] = {
    1, A, P, P,
    2, A, P, P,
    3, A, P, P,
    4, A, P, P,
    5, A, P, A,
};
inline constexpr RuleSpec CSR_PAGECOMPOSEtoFOLDING{"CSR_PAGECOMPOSEtoFOLDING", kOwner, kComposeFoldIn, kComposeCols,
                                                   kComposeFoldRows};

// 50. No punching with saddle stitching.
inline constexpr RuleInput kSaddlePunchIn[] = {{320}, {341}};
inline constexpr Arg kSaddlePunchRows[] = {
    11, 0, A,
    11, 1, P,
    11, 2, P,
    11, 3, P,
    11, 4, P,
    11, 5, P,
};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoPUNCHPOSITION{"CSR_STAPLE_SADDLE_STITCHINGtoPUNCHPOSITION",
                                                                     kOwner, kSaddlePunchIn, {}, kSaddlePunchRows};

// 51. Extra-thick paper from "Tray5" is not punched.
inline constexpr auto kPunchTypeRows = GeneratedRows<4, 5>([](auto line) {
  for (LONG p : kPunches) line({4, 2, p, P});
});
inline constexpr RuleInput kPunchTypeIn[] = {{265}, {388}, {341}};
inline constexpr RuleSpec CSR_PUNCHtoPAPERTYPE{"CSR_PUNCHtoPAPERTYPE", kOwner, kPunchTypeIn, {}, kPunchTypeRows};

// 52. Nor while a cover or insert sheet comes from "Tray5".
inline constexpr auto kCoverPunchTypeRows = GeneratedRows<3, 5>([](auto line) {
  for (LONG p : kPunches) line({2, p, P});
});
inline constexpr RuleInput kCoverPunchTypeIn[] = {{388}, {341}};
inline constexpr RuleSpec CSR_PUNCHCOVERBINtoPAPERTYPE{"CSR_PUNCHCOVERBINtoPAPERTYPE", kOwner, kCoverPunchTypeIn,
                                                       {}, kCoverPunchTypeRows, A,
                                                       FactHook<&CQvDdmFenwil::LO_CSR_COVERBINtoCOVERTYPE>};

// 53. A partitioned booklet takes no front cover.
inline constexpr RuleInput kBookletFrontIn[] = {{321}, {446}, {404}};
inline constexpr Arg kBookletFrontRows[] = {
    2, 1, 1, P,
    2, 2, 1, P,
};
inline constexpr RuleSpec CSR_BOOKLETtoFRONTCOVERSHEET{"CSR_BOOKLETtoFRONTCOVERSHEET", kOwner, kBookletFrontIn, {},
                                                       kBookletFrontRows};

// 54. Insert sheets need an insert position; with one set no row applies.
int InsertPositionSet(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kInsertPosIn[] = {{406}, {409}, {415}};
inline constexpr Arg kInsertPosRows[] = {
    1, X, X, P,
};
inline constexpr RuleSpec CSR_INSERTSHEETtoINSERTSHEETPOS{"CSR_INSERTSHEETtoINSERTSHEETPOS", kOwner, kInsertPosIn,
                                                          {}, kInsertPosRows, A, InsertPositionSet};

// 55. A poster takes no covers and no insert sheets.
inline constexpr RuleSpec CSR_PAGECOMPOSEtoCOVERSHEET = common::OwnedBy(common::CSR_PAGECOMPOSEtoCOVERSHEET, kOwner);

// Writes `values` to `targets` when all of them are in the set; a missing one changes nothing.
void Assign(CAttrSet* set, std::span<const DWORD> targets, std::span<const Arg> values);

// ---- device-option converters: an option that is not installed switches its features off and sends the
// output to the main tray.

// Without the booklet tray (794 = 0): saddle stitching off (output bin, staple, position, saddle stapler and
// folding), then the booklet foldings off (saddle stapler and folding; the staple kept).
class DEVAC_BookletTray : public CAttrConverter {
 public:
  explicit DEVAC_BookletTray(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_BookletTray") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Without the folded-paper tray (793 = 0): the Z and three-panel foldings and Z-folding off.
class DEVAC_FoldedPaperTray : public CAttrConverter {
 public:
  explicit DEVAC_FoldedPaperTray(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_FoldedPaperTray") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Without the staple finisher (807 = 0): stapling off.
class DEVAC_Staple : public CAttrConverter {
 public:
  explicit DEVAC_Staple(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_Staple") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Without the punch unit (773 = 0): punching off.
class DEVAC_Punch : public CAttrConverter {
 public:
  explicit DEVAC_Punch(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_Punch") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// The number of punch holes (445) from the punch unit's hole setting (1058): 0 two, 1 three, 2 four holes.
class DEVAC_PunchHoleStatusToPunchHole : public CAttrConverter {
 public:
  explicit DEVAC_PunchHoleStatusToPunchHole(CMemberLists& owner)
      : CAttrConverter(owner, "DEVAC_PunchHoleStatusToPunchHole") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// A colour-restricted device (1106 = 1) prints black and white.
class DEVAC_RestrictColorMode : public CAttrConverter {
 public:
  explicit DEVAC_RestrictColorMode(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_RestrictColorMode") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// ---- device-option rules

// 1, 2. A booklet tray or a folded-paper tray only together with the staple finisher (4) and the punch unit (1).
inline constexpr RuleInput kBookletTrayIn[] = {{807}, {773}, {794}};
inline constexpr RuleInput kFoldedTrayIn[] = {{807}, {773}, {793}};
inline constexpr Arg kTrayNeedsFinishersRows[] = {
    0, 0, 1, P,
    0, 1, 1, P,
    4, 0, 1, P,
};
inline constexpr RuleSpec DEVCSR_OPTION_BOOKLET_TRAYtoSTAPLE_PUNCH{
    "DEVCSR_OPTION_BOOKLET_TRAYtoSTAPLE_PUNCH", kOwner, kBookletTrayIn, {}, kTrayNeedsFinishersRows};
inline constexpr RuleSpec DEVCSR_OPTION_FOLDED_TRAYtoSTAPLE_PUNCH{
    "DEVCSR_OPTION_FOLDED_TRAYtoSTAPLE_PUNCH", kOwner, kFoldedTrayIn, {}, kTrayNeedsFinishersRows};

// 3. A job-end mail (1050) needs an address (1051); the row applies only to an empty text address.
int MailAddressGiven(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kJobEndMailIn[] = {{1050}, {1051}};
inline constexpr Arg kJobEndMailRows[] = {
    1, X, P,
};
inline constexpr RuleSpec DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS{
    "DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS", kOwner, kJobEndMailIn, {}, kJobEndMailRows, 1, MailAddressGiven};

// 4, 5. A job owner given by name (7) without the pop-up needs a name: the administrator's (1025) and the
// user's (1054); the row applies only to an empty name.
int AdminOwnerNameGiven(CMemberLists& owner, CAttrSet& set, int* result);
int UserOwnerNameGiven(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kJobOwnerIn[] = {{1068}, {1031}};
inline constexpr RuleInput kJobOwnerUserIn[] = {{1069}, {1082}};
inline constexpr Arg kOwnerNameRows[] = {
    0, 7, P,
};
inline constexpr RuleSpec DEVCSR_JobOwnerName{"DEVCSR_JobOwnerName", kOwner, kJobOwnerIn, {}, kOwnerNameRows, 1,
                                              AdminOwnerNameGiven};
inline constexpr RuleSpec DEVCSR_JobOwnerNameUser{"DEVCSR_JobOwnerNameUser", kOwner, kJobOwnerUserIn, {},
                                                  kOwnerNameRows, 1, UserOwnerNameGiven};

}  // namespace fenwil
