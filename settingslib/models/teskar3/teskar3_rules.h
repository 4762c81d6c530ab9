// The constraint rules of CQvDdmTeskarIII, the facts of its staple and punch operations, and its
// device-option members.
#pragma once

#include <array>

#include "settingslib/models/fostrel/fostrelkzt6_rules.h"
#include "settingslib/models/teskar3/teskar3.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/model_kit.h"

namespace teskar3 {

using namespace rule_values;

inline constexpr const char* kOwner = "CQvDdmTeskarIII";

// ---- rule-helper facts

// The staple orientations of the effective output size, each size tried in turn ("SameAsPaperSize" with that
// paper size, then that output size); the third finisher kind also staples "8X10" both ways.
inline constexpr SizeAnswer<1> kStapleClassesB[] = {
    {9, {3}}, {8, {2}},   {13, {1}}, {12, {2}},  {7, {1}},  {259, {1}}, {1, {3}},   {280, {2}}, {14, {2}},
    {5, {2}}, {276, {2}}, {3, {2}},  {281, {1}}, {44, {1}}, {258, {1}}, {257, {2}}, {283, {1}}, {282, {2}},
};
inline constexpr SizeAnswer<1> kStapleClassesC[] = {
    {9, {3}}, {8, {2}},   {13, {1}}, {12, {2}},  {7, {1}},  {259, {3}}, {1, {3}},   {280, {2}}, {14, {2}},
    {5, {2}}, {276, {2}}, {3, {2}},  {281, {1}}, {44, {1}}, {258, {1}}, {257, {2}}, {283, {1}}, {282, {2}},
};
inline constexpr auto kStapleClassRowsB = EffectiveSizeRows(kEachSizeInTurn, kStapleClassesB);
inline constexpr auto kStapleClassRowsC = EffectiveSizeRows(kEachSizeInTurn, kStapleClassesC);
inline constexpr FactSpec kStapleClassFactB{"LO_CSR_PAPERSIZEtoSTAPLEPOSITION_B", dumarel::pl::kStapleClassIn, {},
                                            kStapleClassRowsB};
inline constexpr FactSpec kStapleClassFactC{"LO_CSR_PAPERSIZEtoSTAPLEPOSITION_C", dumarel::pl::kStapleClassIn, {},
                                            kStapleClassRowsC};

// The punch positions of the output size by the number of holes (two, three, four): bit 0 the long edges,
// bit 1 the short edges; "8X10", the last row, takes the short edges with two holes on the third finisher
// kind, which is read only when that row is reached.
inline constexpr Arg kPunchClassRows[] = {
    9,   3, 1, 1,
    8,   2, 2, 2,
    13,  1, 1, 0,
    12,  2, 2, 0,
    7,   1, 1, 1,
    1,   3, 1, 1,
    280, 2, 0, 0,
    14,  2, 0, 0,
    5,   2, 0, 0,
    276, 2, 2, 2,
    3,   2, 2, 2,
    281, 1, 1, 1,
    44,  1, 1, 1,
    258, 1, 1, 1,
    257, 2, 2, 2,
    283, 1, 1, 1,
    282, 2, 2, 2,
};
inline constexpr Arg kLetterSmallKind3Rows[] = {259, 3, 1, 0};
inline constexpr Arg kLetterSmallRows[] = {259, 1, 1, 0};
inline constexpr LONG kThirdKind[] = {3, kListEnd};
inline constexpr FactGroup kLetterSmallTails[] = {
    {807, kThirdKind, kLetterSmallKind3Rows},
    {0, {}, kLetterSmallRows, true},
};
inline constexpr RuleInput kPunchClassIn[] = {{262}, {445}};
inline constexpr Arg kHoleCols[] = {0, 2, 1};
inline constexpr FactSpec kPunchClassFact{"LO_CSR_PAPERSIZEtoPUNCHPOSITION", kPunchClassIn, kHoleCols,
                                          kPunchClassRows, kLetterSmallTails};

// ---- constraint rules

// Separator sheets neither with folding nor with OHP insert sheets.
inline constexpr RuleInput kFoldingSeparatorIn[] = {{4097}, {4116}};
inline constexpr Arg kFoldingSeparatorRows[] = {
    0, X, A,
    X, 0, A,
};
inline constexpr RuleSpec CSR_FOLDINGtoSEPARATORSHEET{"CSR_FOLDINGtoSEPARATORSHEET", kOwner, kFoldingSeparatorIn, {},
                                                      kFoldingSeparatorRows, P};
inline constexpr RuleInput kOhpSeparatorIn[] = {{481}, {4116}};
inline constexpr Arg kOhpSeparatorRows[] = {
    0, X, A,
    1, 0, A,
};
inline constexpr RuleSpec CSR_OHPINSERTSHEETtoSEPARATORSHEET{"CSR_OHPINSERTSHEETtoSEPARATORSHEET", kOwner,
                                                             kOhpSeparatorIn, {}, kOhpSeparatorRows, P};

// With the tenth finisher type, mixed-size staples by the paper's orientation; the rows apply only to it.
int NotFinisher10(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kMixStapleIn[] = {{262}, {8}, {320}, {7}};
inline constexpr Arg kMixStapleRows[] = {
    267, 8,   9, P, A,
    267, 9,   9, A, P,
    267, 12,  9, P, A,
    267, 13,  9, A, P,
    267, 3,   9, P, A,
    267, 1,   9, A, P,
    267, 258, 9, A, P,
    267, 257, 9, P, A,
    267, 283, 9, A, P,
    267, 282, 9, P, A,
};
inline constexpr RuleSpec CSR_FINISHERtoMIXSTAPLE{"CSR_FINISHERtoMIXSTAPLE", kOwner, kMixStapleIn,
                                                  dumarel::kOrientationCols, kMixStapleRows, A, NotFinisher10};

// Barcode printing only at automatic resolution, without toner save, light printing or the secure box.
inline constexpr RuleInput kBarcodeResIn[] = {{968}, {443}};
inline constexpr Arg kBarcodeResRows[] = {
    0, X, A,
    1, 0, A,
    1, X, P,
};
inline constexpr RuleSpec CSR_BARCODEMODEtoRESOLUTION{"CSR_BARCODEMODEtoRESOLUTION", kOwner, kBarcodeResIn, {},
                                                      kBarcodeResRows, P};
inline constexpr RuleInput kBarcodeTonerIn[] = {{968}, {488}};
inline constexpr RuleInput kBarcodeLightIn[] = {{968}, {486}};
inline constexpr Arg kBarcodeBothOnRows[] = {
    1, 1, P,
};
inline constexpr RuleSpec CSR_BARCODEMODEtoTONERSAVE{"CSR_BARCODEMODEtoTONERSAVE", kOwner, kBarcodeTonerIn, {},
                                                     kBarcodeBothOnRows};
inline constexpr RuleSpec CSR_BARCODEMODEtoUSUZIMI{"CSR_BARCODEMODEtoUSUZIMI", kOwner, kBarcodeLightIn, {},
                                                   kBarcodeBothOnRows};
inline constexpr RuleInput kBarcodeBoxIn[] = {{968}, {334}};
inline constexpr Arg kBarcodeBoxRows[] = {
    1, 3, P,
};
inline constexpr RuleSpec CSR_BARCODEMODEtoSHINTENBOX{"CSR_BARCODEMODEtoSHINTENBOX", kOwner, kBarcodeBoxIn, {},
                                                      kBarcodeBoxRows};

// Fold finishing needs collation.
inline constexpr RuleInput kFoldCollateIn[] = {{18}, {4112}};
inline constexpr Arg kFoldCollateRows[] = {
    0, A, P, P,
};
inline constexpr RuleSpec CSR_FOLDINGtoCOLLATE{"CSR_FOLDINGtoCOLLATE", kOwner, kFoldCollateIn,
                                               fostrel::kStaplerCols, kFoldCollateRows};

// Offset stacking by units not with collation; by pages, one page per sheet and no page composition, and
// neither takes OHP insert sheets; offset by pages takes no cover or insert sheets and no page save.
inline constexpr RuleInput kOffsetCollateIn[] = {{18}, {4121}};
inline constexpr Arg kOffsetCollateRows[] = {
    1, 2, P,
};
inline constexpr RuleSpec CSR_OFFSETUNITTtoCOLLATE{"CSR_OFFSETUNITTtoCOLLATE", kOwner, kOffsetCollateIn, {},
                                                   kOffsetCollateRows};
inline constexpr RuleInput kOffsetNupIn[] = {{4121}, {295}};
inline constexpr Arg kOffsetNupRows[] = {
    1, 1, A,
    1, X, P,
};
inline constexpr RuleSpec CSR_OFFSETUNITTtoNUP{"CSR_OFFSETUNITTtoNUP", kOwner, kOffsetNupIn, {}, kOffsetNupRows};
inline constexpr RuleInput kOffsetComposeIn[] = {{4121}, {321}};
inline constexpr Arg kOffsetComposeRows[] = {
    1, 1, P,
    1, 2, P,
    2, 2, P,
};
inline constexpr RuleSpec CSR_OFFSETUNITTtoPAGECOMPOSE{"CSR_OFFSETUNITTtoPAGECOMPOSE", kOwner, kOffsetComposeIn, {},
                                                       kOffsetComposeRows};
inline constexpr RuleInput kOffsetOhpIn[] = {{4121}, {481}};
inline constexpr Arg kOffsetOhpRows[] = {
    1, 1, P,
    2, 1, P,
};
inline constexpr RuleSpec CSR_OFFSETUNITtoOHPINSERTSHEET{"CSR_OFFSETUNITtoOHPINSERTSHEET", kOwner, kOffsetOhpIn, {},
                                                         kOffsetOhpRows};
inline constexpr RuleInput kOffsetCoverIn[] = {{4121}, {404}, {405}, {406}};
inline constexpr Arg kOffsetCoverRows[] = {
    1, 1, X, X, P,
    1, X, 1, X, P,
    1, X, X, 1, P,
};
inline constexpr RuleSpec CSR_OFFSETUNITtoCOVER{"CSR_OFFSETUNITtoCOVER", kOwner, kOffsetCoverIn, {},
                                                kOffsetCoverRows};
inline constexpr RuleInput kPageSaveOffsetIn[] = {{4121}, {1032}};
inline constexpr Arg kPageSaveOffsetRows[] = {
    1, 1, P,
};
inline constexpr RuleSpec CSR_PAGESAVEtoOFFSETUNIT{"CSR_PAGESAVEtoOFFSETUNIT", kOwner, kPageSaveOffsetIn, {},
                                                   kPageSaveOffsetRows};

// Without the big tray, no cover or insert sheets from "Tray6" with the second fold; the rows apply only
// then.
int BigTrayInstalled(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr Arg kCoverTrayCols[] = {1, 3, 2, 257, 4, 11};
inline constexpr Arg kSecondFoldCoverRows[] = {
    5, 1, A, A, A, A, A, P,
};
inline constexpr RuleInput kFrontCoverIn[] = {{4097}, {404}, {407}};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY{
    "CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY", kOwner, kFrontCoverIn, kCoverTrayCols, kSecondFoldCoverRows, A,
    BigTrayInstalled};
inline constexpr RuleInput kBackCoverIn[] = {{4097}, {405}, {408}};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY{
    "CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY", kOwner, kBackCoverIn, kCoverTrayCols, kSecondFoldCoverRows, A,
    BigTrayInstalled};
inline constexpr RuleInput kInsertSheetIn[] = {{4097}, {406}, {409}};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY{
    "CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY", kOwner, kInsertSheetIn, kCoverTrayCols, kSecondFoldCoverRows, A,
    BigTrayInstalled};

// Punch positions: none and the mixed-size punch free; then, by the punch class of the output size and by
// whether the page lies upright on the sheet (asked in that order), the long-edge bit for the edges along the
// page.
inline constexpr Arg kPunchFreeRows[] = {
    0, A,
    5, A,
};
constexpr std::array<Arg, 2 * 4> PunchRows(bool upright) {
  const Arg alongBit = upright ? Flag(0) : Flag(1), acrossBit = upright ? Flag(1) : Flag(0);
  return {1, alongBit, 2, acrossBit, 3, alongBit, 4, acrossBit};
}
inline constexpr RuleInput kPunchIn[] = {{341}};
inline constexpr auto kPunchUprightRows = PunchRows(true);
inline constexpr auto kPunchAcrossRows = PunchRows(false);
inline constexpr RuleGroup kPunchGroups[] = {
    {0, 0, kPunchUprightRows, PortraitTest<&CQvDdmTeskarIII::LO_CSR_IS_PAPER_IN_PORTRAIT>}, {0, 0, kPunchAcrossRows}};
inline constexpr RuleSpec CSR_PAPERSIZEtoPUNCHPOSITION{
    "CSR_PAPERSIZEtoPUNCHPOSITION", kOwner, kPunchIn, {}, kPunchFreeRows, P, nullptr, kPunchGroups,
    MaskFlags<&CQvDdmDumarel_a::LO_CSR_PAPERSIZEtoPUNCHPOSITION>, FlagCall::AfterOwnRows, nullptr,
    GroupCall::AfterOwnRows};

// Staple positions by the staple orientations of the output size: the free positions, then the other finisher
// kinds' rows and the third kind's, each step testing the kind itself.
int StaplesByFinisherKindPerStep(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_PAPERSIZEtoSTAPLEPOSITION{
    "CSR_PAPERSIZEtoSTAPLEPOSITION", kOwner, dumarel::pl::kStapleClassRuleIn, dumarel::kOrientationCols,
    dumarel::pl::kFreeStapleRows, P, StaplesByFinisherKindPerStep, {}, nullptr, FlagCall::BeforeRows, nullptr,
    GroupCall::AfterOwnRowsAndHook};

// ---- device options

#define TESKAR3_DEVICE_OPTION(Name)                                          \
  class Name : public CAttrConverter {                                       \
   public:                                                                   \
    explicit Name(CMemberLists& owner) : CAttrConverter(owner, #Name) {}     \
    int Convert(LONG keywordId, const char* value, CAttrSet* set) override;  \
  };

// Without a finisher: the main tray and no finishing; with the tenth type: the stacker bin and no double or
// second mixed staple, no mixed staple across the paper, no punch; with the seventh: no output tray.
TESKAR3_DEVICE_OPTION(DEVAC_Finisher)
// Without the booklet tray: no saddle stitching and no fold, to the main tray.
TESKAR3_DEVICE_OPTION(DEVAC_BookletTray)
// The number of punch holes the finisher's punch unit takes; no punch without one.
TESKAR3_DEVICE_OPTION(DEVAC_PunchHoleStatusToPunchHole)
// Without the big tray, or without the tray module: their tray taken back from every tray setting.
TESKAR3_DEVICE_OPTION(DEVAC_LargeTray)
TESKAR3_DEVICE_OPTION(DEVAC_TRAYMODULESELECT)

#undef TESKAR3_DEVICE_OPTION

// ---- device-option rules

// The inherited rule on the hard disk and the finisher, switched off.
inline constexpr RuleSpec DEVCSR_HDDtoFINISHER{"DEVCSR_HDDtoFINISHER", kOwner, {}, {}, {}};
// The inner output tray with no finisher.
inline constexpr RuleInput kExit2FinisherIn[] = {{798}, {807}};
inline constexpr Arg kExit2FinisherRows[] = {
    1, 10, P,
    1, 7,  P,
    1, 3,  P,
};
inline constexpr RuleSpec DEVCSR_EXIT2toFINISHER{"DEVCSR_EXIT2toFINISHER", kOwner, kExit2FinisherIn, {},
                                                 kExit2FinisherRows};
// The punch unit settings each finisher type takes.
inline constexpr RuleInput kFinisherPunchIn[] = {{807}, {1058}};
inline constexpr Arg kFinisherPunchRows[] = {
    10, 0, A,
    0,  0, A,
    7,  0, A,
    7,  1, A,
    7,  2, A,
    3,  0, A,
};
inline constexpr RuleSpec DEVCSR_FINISHERtoPUNCHHOLE{"DEVCSR_FINISHERtoPUNCHHOLE", kOwner, kFinisherPunchIn, {},
                                                     kFinisherPunchRows, P};
// The booklet tray neither without a finisher nor with the tenth type.
inline constexpr RuleInput kFinisherBookletIn[] = {{807}, {794}};
inline constexpr Arg kFinisherBookletRows[] = {
    0,  1, P,
    10, 1, P,
};
inline constexpr RuleSpec DEVCSR_FINISHERtoBOOKLETTRAY{"DEVCSR_FINISHERtoBOOKLETTRAY", kOwner, kFinisherBookletIn, {},
                                                       kFinisherBookletRows};

}  // namespace teskar3
