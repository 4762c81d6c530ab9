// The later constraint rules of CQvDdmMuskel_31: mixed-size and punch positions, folding, OHP insert sheets,
// covers and forms, the large trays' staple and punch edges, user papers for the finisher and its main tray,
// print types and the offset tray.
#pragma once

#include <array>
#include <span>

#include "settingslib/models/dumarel/dumarel_rules.h"
#include "settingslib/models/dumarel/dumarelpl_rules.h"
#include "settingslib/models/fenwil/fenwil_rules.h"
#include "settingslib/models/grivolt/grivolt_mono_finishing_rules.h"
#include "settingslib/models/grivolt/grivoltpl_a_rules.h"
#include "settingslib/models/lorvan/lorvan_rules.h"
#include "settingslib/models/muskel/muskel_rules.h"
#include "settingslib/rules/common_rules.h"
#include "settingslib/rules/words.h"

namespace muskel {

using words::GeneratedRows;

// ---- mixed-size staple and punch positions

// 59, 60. The mixed-size positions need mixed-size printing and one page per sheet.
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT =
    OwnedBy(dumarel::CSR_STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT, kOwner);
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoNUPNUMBER =
    OwnedBy(dumarel::CSR_STAPLE_PUNCH_MIXPOSITIONtoNUPNUMBER, kOwner);
// 61. With "SameAsPaperSize", "MixSize2" staples and the mixed-size punch refuse long-edge duplex on the
// larger sizes and short-edge duplex on the smaller ones.
inline constexpr LONG kMixDuplexPairs[][2] = {{8, 2}, {12, 2}, {9, 3}, {13, 3}, {258, 3}, {257, 2}, {1, 3}, {3, 2}};
inline constexpr auto kMixDuplexRows = GeneratedRows<6, 16>([](auto line) {
  for (const auto& p : kMixDuplexPairs) line({10, X, words::kSameAsPaperSize, p[0], p[1], P});
  for (const auto& p : kMixDuplexPairs) line({X, 5, words::kSameAsPaperSize, p[0], p[1], P});
});
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoDUPLEX{"CSR_STAPLE_PUNCH_MIXPOSITIONtoDUPLEX", kOwner,
                                                               dumarel::kMixedDuplexIn, {}, kMixDuplexRows};
// 62. The mixed-size positions only from "Auto" and "Tray5"/"MSI".
inline constexpr LONG kMixFixedTrays[] = {1, 3, 2, 257, 261, 262};
inline constexpr auto kMixTrayRows = common::MixPositionRows(kMixFixedTrays);
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN{"CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN", kOwner,
                                                                 dumarel::kMixedTrayIn, {}, kMixTrayRows};
// 63. A mixed-size staple with no punch at an edge, the mixed-size punch with no staple at a position or the
// saddle stitch.
inline constexpr Arg kSaddleMixPunchRows[] = {
    11, 5, P,
};
inline constexpr auto kMixStaplePunchRows = words::Rows(dumarel::kMixedStaplePunchRows, kSaddleMixPunchRows);
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoSTAPEL_PUNCH{"CSR_STAPLE_PUNCH_MIXPOSITIONtoSTAPEL_PUNCH",
                                                                     kOwner, dumarel::kMixedStaplePunchIn, {},
                                                                     kMixStaplePunchRows};

// ---- punch positions against the output paper size and the staples

// 64, 65. A punch at an edge needs an output paper size of its own, the mixed-size punch "SameAsPaperSize".
inline constexpr RuleSpec CSR_PUNCHPOSITIONtoOUTPAPER = OwnedBy(dumarel::CSR_PUNCHPOSITIONtoOUTPAPER, kOwner);
inline constexpr RuleSpec CSR_PUNCHPOSITION_PUNCH_MIXSIZEtoOUTPAPER =
    OwnedBy(dumarel::CSR_PUNCHPOSITION_PUNCH_MIXSIZEtoOUTPAPER, kOwner);
// 66. Staples only on the punched edge, and no saddle stitch with a punch.
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoPUNCHPOSITION = OwnedBy(grivolt::CSR_STAPLEPOSITIONtoPUNCHPOSITION, kOwner);

// ---- folding (columns on the folding: "FoldingNone", "FoldingFolio")

// 67. The trays folded paper may come from; any other paper source is refused, also without folding.
inline constexpr RuleInput kFoldTrayIn[] = {{265}, {4097}};
inline constexpr Arg kFoldTrayRows[] = {
    7,   A, A,
    1,   A, A,
    3,   A, A,
    2,   A, A,
    257, A, A,
    4,   A, A,
    261, A, P,
    262, A, P,
};
inline constexpr RuleSpec CSR_FOLDINGtoINPUTBIN{"CSR_FOLDINGtoINPUTBIN", kOwner, kFoldTrayIn, kFoldingCols,
                                                kFoldTrayRows, P};
// 68. No folding with the high-capacity stacker or the face-up tray.
inline constexpr RuleInput kFoldSelectionIn[] = {{4097}, {444}};
inline constexpr Arg kFoldSelectionRows[] = {
    0, A, A, A,
    4, A, P, P,
};
inline constexpr RuleSpec CSR_FOLDINGtoOUTBINSELECTION{"CSR_FOLDINGtoOUTBINSELECTION", kOwner, kFoldSelectionIn,
                                                       kOutputSelectionCols, kFoldSelectionRows};
// 69. Folded output only into the booklet tray.
inline constexpr RuleInput kFoldBinIn[] = {{4097}, {266}};
inline constexpr Arg kFoldBinRows[] = {
    0, A, A, A, A, A,
    4, P, P, P, P, A,
};
inline constexpr RuleSpec CSR_FOLDINGtoOUTBIN{"CSR_FOLDINGtoOUTBIN", kOwner, kFoldBinIn, kOutBinCols, kFoldBinRows};
// 70 to 72. No staple, punch, cover or insert sheet with folding.
inline constexpr RuleSpec CSR_FOLDINGtoSTAPLE = OwnedBy(grivolt::CSR_FOLDINGtoSTAPLE, kOwner);
inline constexpr RuleSpec CSR_FOLDINGtoPUNCH = OwnedBy(grivolt::CSR_FOLDINGtoPUNCH, kOwner);
inline constexpr RuleSpec CSR_FOLDINGtoCOVER = OwnedBy(grivolt::CSR_FOLDINGtoCOVER, kOwner);
// 73. No folding of the listed paper types from "Tray5"/"MSI", nor of the listed types of the automatic
// selection from "Auto".
inline constexpr LONG kNoFoldTypes[] = {12, 1, 7, 2, 8, 3, 9, 24, 25, 29, 30};
inline constexpr LONG kNoFoldApsTypes[] = {12, 31, 1, 3, 45, 24, 32, 33, 34, 35, 36, 37, 38, 39};
template <size_t N, size_t M>
constexpr auto TrayFoldRows(const LONG (&types)[N], const LONG (&apsTypes)[M]) {
  return GeneratedRows<5, N + M>([&](auto line) {
    for (LONG t : types) line({t, X, 4, 4, P});
    for (LONG t : apsTypes) line({X, t, 7, 4, P});
  });
}
inline constexpr RuleInput kTrayFoldIn[] = {{388}, {4102}, {265}, {4097}};
inline constexpr auto kTrayFoldRows = TrayFoldRows(kNoFoldTypes, kNoFoldApsTypes);
inline constexpr RuleSpec CSR_INPUTBINtoFOLDING{"CSR_INPUTBINtoFOLDING", kOwner, kTrayFoldIn, {}, kTrayFoldRows};
// 74. No folding of a poster or a booklet.
inline constexpr RuleSpec CSR_PAGECOMPOSEtoFOLDING = OwnedBy(grivolt::CSR_PAGECOMPOSEtoFOLDING, kOwner);

// ---- punch positions against saddle stitching, paper types and the output

// 75. No punch with the saddle stitch.
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoPUNCHPOSITION =
    OwnedBy(fenwil::CSR_STAPLE_SADDLE_STITCHINGtoPUNCHPOSITION, kOwner);
// 76, 77. No punch for the listed paper types from "Tray5"/"MSI", nor for the listed types of the automatic
// selection from "Auto"; `allowRest` closes the rows with one allowing every other set.
template <LONG Tray, bool AllowRest, size_t N>
constexpr auto TypePunchRows(const LONG (&types)[N]) {
  return GeneratedRows<8, N + (AllowRest ? 1 : 0)>([&](auto line) {
    for (LONG t : types) line({Tray, t, A, P, P, P, P, P});
    if (AllowRest) line({X, X, A, A, A, A, A, A});
  });
}
inline constexpr LONG kNoPunchTypes[] = {12, 2, 8, 3, 9, 29, 30};
inline constexpr auto kTypePunchRows = TypePunchRows<4, true>(kNoPunchTypes);
inline constexpr RuleInput kTypePunchIn[] = {{265}, {388}, {341}};
inline constexpr RuleSpec CSR_PUNCHPOSITIONtoPAPERTYPE{"CSR_PUNCHPOSITIONtoPAPERTYPE", kOwner, kTypePunchIn,
                                                       kPunchCols, kTypePunchRows};
inline constexpr LONG kNoPunchApsTypes[] = {12, 3};
inline constexpr auto kApsPunchRows = TypePunchRows<7, true>(kNoPunchApsTypes);
inline constexpr RuleInput kApsPunchIn[] = {{265}, {4102}, {341}};
inline constexpr RuleSpec CSR_PUNCHPOSITIONtoPAPERTYPEAPS{"CSR_PUNCHPOSITIONtoPAPERTYPEAPS", kOwner, kApsPunchIn,
                                                          kPunchCols, kApsPunchRows};
// 78. Punched output not into the main tray, the side tray or the booklet tray (columns in this rule's own
// order).
inline constexpr Arg kPunchBinCols[] = {1, 23, 12, 15, 21};
inline constexpr RuleInput kPunchBinIn[] = {{341}, {266}};
inline constexpr auto kPunchBinRows = GeneratedRows<6, 6>([](auto line) {
  line({0, A, A, A, A, A});
  for (LONG p = 1; p <= 5; ++p) line({p, P, A, A, P, P});
});
inline constexpr RuleSpec CSR_OUTBINtoPUNCHPOSITION{"CSR_OUTBINtoPUNCHPOSITION", kOwner, kPunchBinIn, kPunchBinCols,
                                                    kPunchBinRows};
// 79. Punched output not to the face-up tray.
inline constexpr RuleInput kPunchSelectionIn[] = {{341}, {444}};
inline constexpr auto kPunchSelectionRows = GeneratedRows<4, 6>([](auto line) {
  line({0, A, A, A});
  for (LONG p = 1; p <= 5; ++p) line({p, A, A, P});
});
inline constexpr RuleSpec CSR_OUTPUTtoPUNCHPOSITION{"CSR_OUTPUTtoPUNCHPOSITION", kOwner, kPunchSelectionIn,
                                                    kOutputSelectionCols, kPunchSelectionRows};

// ---- OHP insert sheets (columns on the insert sheets: on, off)

// 80. With OHP insert sheets, "Auto" needs OHP as the automatic selection's paper type and "Tray5"/"MSI" OHP
// as the paper type.
inline constexpr RuleSpec CSR_PAPERTYPEtoOHPINSERTSHEET = OwnedBy(dumarel::CSR_PAPERTYPEtoOHPINSERTSHEET, kOwner);
// 81. No OHP insert sheets from "Tray5"/"MSI" onto OHP paper.
inline constexpr RuleSpec CSR_OHPINSERTSHEETBINtoPAPERTYPE = OwnedBy(dumarel::CSR_OHPINSERTSHEETBINtoPAPERTYPE, kOwner);
// 82. OHP insert sheets one-sided only; a duplex value the rows do not list is refused.
inline constexpr RuleSpec CSR_DUPLEXtoOHPINSERTSHEET = OwnedBy(dumarel::CSR_DUPLEXtoOHPINSERTSHEET, kOwner);
// 83. OHP insert sheets not from the tray that feeds the paper, unless that is "Auto".
inline constexpr RuleSpec CSR_INPUTBINtoOHPINSERTSHEETBIN = OwnedBy(dumarel::CSR_INPUTBINtoOHPINSERTSHEETBIN, kOwner);
// 84 to 86. A cover or insert sheet that is on not from the OHP insert sheets' tray: the row applies only while
// the two trays, read as integers (an absent one as -1), are equal; the insert sheets' tray (389) is read first.
template <DWORD TrayId>
bool OhpTraySameAsSheetTray(CMemberLists&, CAttrSet& set) {
  return rule_hooks::SameValuesInTurn(set, 389, TrayId);
}
inline constexpr Arg kSheetOhpTrayRows[] = {
    1, 1, P,
};
inline constexpr RuleGroup kFrontOhpTrayGroups[] = {{0, 0, kSheetOhpTrayRows, OhpTraySameAsSheetTray<407>}};
inline constexpr RuleGroup kBackOhpTrayGroups[] = {{0, 0, kSheetOhpTrayRows, OhpTraySameAsSheetTray<408>}};
inline constexpr RuleGroup kInsertOhpTrayGroups[] = {{0, 0, kSheetOhpTrayRows, OhpTraySameAsSheetTray<409>}};
inline constexpr RuleSpec CSR_FRONTCOVERBINtoOHPINSERTSHEETBIN{"CSR_FRONTCOVERBINtoOHPINSERTSHEETBIN", kOwner,
                                                               grivolt::kFrontOhpIn, {}, {}, A, nullptr,
                                                               kFrontOhpTrayGroups};
inline constexpr RuleSpec CSR_BACKCOVERBINtoOHPINSERTSHEETBIN{"CSR_BACKCOVERBINtoOHPINSERTSHEETBIN", kOwner,
                                                              grivolt::kBackOhpIn, {}, {}, A, nullptr,
                                                              kBackOhpTrayGroups};
inline constexpr RuleSpec CSR_INSERTSHEETtoOHPINSERTSHEETBIN{"CSR_INSERTSHEETtoOHPINSERTSHEETBIN", kOwner,
                                                             grivolt::kInsertOhpIn, {}, {}, A, nullptr,
                                                             kInsertOhpTrayGroups};
// 87. No OHP insert sheets with the high-capacity stacker; other output selections are refused.
inline constexpr RuleInput kSelectionOhpIn[] = {{444}, {481}};
inline constexpr Arg kSelectionOhpRows[] = {
    0, A, A,
    2, A, A,
    1, P, A,
};
inline constexpr RuleSpec CSR_OUTPUTSELECTIONtoOHPINSERTSHEET{"CSR_OUTPUTSELECTIONtoOHPINSERTSHEET", kOwner,
                                                              kSelectionOhpIn, dumarel::kOnOffCols,
                                                              kSelectionOhpRows, P};
// 88 to 91. No offset, staple, punch or folding with OHP insert sheets; unlisted values are refused.
inline constexpr RuleSpec CSR_OFFSETCATCHtoOHPINSERTSHEET =
    OwnedBy(grivolt::language::CSR_OFFSETCATCHtoOHPINSERTSHEET, kOwner);
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoOHPINSERTSHEET =
    OwnedBy(grivolt::CSR_STAPLEPOSITIONtoOHPINSERTSHEET, kOwner);
inline constexpr RuleSpec CSR_PUNCHPOSITIONtoOHPINSERTSHEET = OwnedBy(dumarel::CSR_PUNCHPOSITIONtoOHPINSERTSHEET, kOwner);
inline constexpr RuleSpec CSR_FOLDINGtoOHPINSERTSHEET = OwnedBy(grivolt::CSR_FOLDINGtoOHPINSERTSHEET, kOwner);

// ---- covers, insert sheets, colour mode and forms

// 92. A booklet with a front cover takes no booklet partition.
inline constexpr RuleSpec CSR_BOOKLETtoFRONTCOVERSHEET = OwnedBy(dumarel::pl::CSR_BOOKLETtoFRONTCOVERSHEET, kOwner);
// 93. Insert sheets need a first insert position other than 0.
inline constexpr RuleSpec CSR_INSERTSHEETtoINSERTSHEETPOS = OwnedBy(lorvan::CSR_INSERTSHEETtoINSERTSHEETPOS, kOwner);
// 94. A poster takes no cover and no insert sheet.
inline constexpr RuleSpec CSR_PAGECOMPOSEtoCOVERSHEET = OwnedBy(common::CSR_PAGECOMPOSEtoCOVERSHEET, kOwner);
// 95. Black-and-white output only with the colour adjustment "Offer".
inline constexpr RuleSpec CSR_COLORMODEtoICMMODE = OwnedBy(common::CSR_COLORMODEtoICMMODE, kOwner);
// 96. Form creation needs a form path and a registered form name.
inline constexpr RuleSpec CSR_FORMDIRECTORY_REGFORMNAME = OwnedBy(dumarel::pl::CSR_FORMDIRECTORY_REGFORMNAME, kOwner);

// ---- staple and punch edges for paper from the large trays (the fact's verdict at flag 0)

inline constexpr auto kEdgeFits = Flag(0);
inline constexpr RuleInput kLargeTrayIn[] = {{265}};
inline constexpr Arg kLargeTrayRows[] = {
    261, kEdgeFits,
    262, kEdgeFits,
};
inline constexpr auto kStapleEdgeFits = FactFlag<&Model::LO_CSR_INPUTBINtoSTAPLEPOSITION, 0>;
// 97. Paper from the large trays.
inline constexpr RuleSpec CSR_INPUTBINtoSTAPLEPOSITION{"CSR_INPUTBINtoSTAPLEPOSITION", kOwner, kLargeTrayIn, {},
                                                       kLargeTrayRows, A, nullptr, {}, kStapleEdgeFits};
// 98 to 100. A cover or the insert sheets, when on, from the large trays.
inline constexpr Arg kLargeSheetTrayRows[] = {
    1, 261, kEdgeFits,
    1, 262, kEdgeFits,
};
inline constexpr RuleInput kFrontTrayIn[] = {{404}, {407}};
inline constexpr RuleInput kBackTrayIn[] = {{405}, {408}};
inline constexpr RuleInput kInsertTrayIn[] = {{406}, {409}};
inline constexpr RuleSpec CSR_FRONTCOVERTRAYtoSTAPLEPOSITION{"CSR_FRONTCOVERTRAYtoSTAPLEPOSITION", kOwner,
                                                             kFrontTrayIn, {}, kLargeSheetTrayRows, A, nullptr, {},
                                                             kStapleEdgeFits};
inline constexpr RuleSpec CSR_BACKCOVERTRAYtoSTAPLEPOSITION{"CSR_BACKCOVERTRAYtoSTAPLEPOSITION", kOwner, kBackTrayIn,
                                                            {}, kLargeSheetTrayRows, A, nullptr, {}, kStapleEdgeFits};
inline constexpr RuleSpec CSR_INSERTSHEETTRAYtoSTAPLEPOSITION{"CSR_INSERTSHEETTRAYtoSTAPLEPOSITION", kOwner,
                                                              kInsertTrayIn, {}, kLargeSheetTrayRows, A, nullptr, {},
                                                              kStapleEdgeFits};
// 101. The same for the punch edges and the paper's tray.
inline constexpr RuleSpec CSR_INPUTBINtoPUNCHPOSITION{"CSR_INPUTBINtoPUNCHPOSITION", kOwner, kLargeTrayIn, {},
                                                      kLargeTrayRows, A, nullptr, {},
                                                      FactFlag<&Model::LO_CSR_INPUTBINtoPUNCHPOSITION, 0>};

// ---- the finisher, print types, devices and the finisher's main tray

// The rows (lead..., user paper k, trail...) answering user paper k's verdict, k = 1 to 20.
template <size_t Stride>
constexpr void UserPaperLines(auto& line, std::array<Arg, Stride> row, size_t at) {
  for (size_t k = 0; k < std::size(words::kUserSizes); ++k) {
    row[at] = words::kUserSizes[k];
    row[Stride - 1] = Flag(static_cast<int>(k));
    std::apply([&](auto... a) { line({a...}); }, row);
  }
}
// 102. With the finisher (807 = 3), a user paper, as paper size with "SameAsPaperSize" or as output paper
// size, only within the finisher's sizes.
inline constexpr RuleInput kFinisherSizeIn[] = {{262}, {8}, {807}};
inline constexpr auto kFinisherSizeRows = GeneratedRows<4, 40>([](auto line) {
  UserPaperLines<4>(line, {words::kSameAsPaperSize, X, 3, A}, 1);
  UserPaperLines<4>(line, {X, X, 3, A}, 0);
});
inline constexpr RuleSpec CSR_FINISHERtoPAPERSIZE{
    "CSR_FINISHERtoPAPERSIZE", kOwner, kFinisherSizeIn, {}, kFinisherSizeRows, A, nullptr, {},
    SlotFlags<&Model::LO_CSR_CFINISHERtoPAPERSIZE_USERDEFINITION, 20>};
// 103. The high-capacity stacker needs the finisher.
inline constexpr RuleSpec CSR_FINISHERtoOUTPUTSELECT = OwnedBy(dumarel::CSR_FINISHERtoOUTPUTSELECT, kOwner);
// 104. A sample print needs collation.
inline constexpr RuleSpec CSR_PRINTTYPEtoCOLLATE = OwnedBy(dumarel::CSR_PRINTTYPEtoCOLLATE, kOwner);
// 105. Stored and sample prints need a user name, unless the application value is 2.
inline constexpr RuleSpec CSR_PRINTTYPEtoUSERNAME = OwnedBy(dumarel::CSR_PRINTTYPEtoUSERNAME, kOwner);
// 106. Print types "Yes", "SamplePrint" and "Delayed" need the hard disk; an unlisted print type is refused.
inline constexpr RuleInput kHddIn[] = {{334}, {771}};
inline constexpr Arg kHddRows[] = {
    0, A, A,
    1, A, P,
    2, A, P,
    4, A, P,
};
inline constexpr RuleSpec CSR_HDD{"CSR_HDD", kOwner, kHddIn, dumarel::kOnOffCols, kHddRows, P};
// 107. Into the finisher's main tray (23) no SRA3, and a user paper only from 140.0 mm on its long edge.
inline constexpr RuleInput kTopTraySizeIn[] = {{262}, {8}, {266}};
inline constexpr auto kTopTraySizeRows = GeneratedRows<4, 42>([](auto line) {
  line({words::kSameAsPaperSize, 261, 23, P});
  UserPaperLines<4>(line, {words::kSameAsPaperSize, X, 23, A}, 1);
  line({261, X, 23, P});
  UserPaperLines<4>(line, {X, X, 23, A}, 0);
});
inline constexpr RuleSpec CSR_TOPTRAYtoPAPERSIZE{"CSR_TOPTRAYtoPAPERSIZE", kOwner, kTopTraySizeIn, {},
                                                 kTopTraySizeRows, A, nullptr, {},
                                                 SlotFlags<&Model::LO_CSR_TOPTRAYoPAPERSIZE_USERDEFINITION, 0>};
// 108. Without the offset tray and the finisher, the offset catch must be "None".
inline constexpr RuleSpec CSR_OFFSETTRAYtoOFFSETOUT = OwnedBy(grivolt::CSR_OFFSETTRAYtoOFFSETOUT, kOwner);

}  // namespace muskel
