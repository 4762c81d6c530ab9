// The print-setting converters of CQvDdmSorquin5: its defaults, output by the finisher types 16 and 4, the
// four-point staples and "TrayT1" of finisher 4, punch holes and folding by the units fitted, and the device
// preview.
#pragma once

#include "settingslib/models/sorquin/sorquin4_print.h"
#include "settingslib/models/vantoro/vantoro2fo_print.h"
#include "settingslib/rules/word_first_choice_kit.h"

namespace sorquin5 {

using rule_values::X;
using words::kOne;
using words::kZero;

inline constexpr LONG kFour[] = {4, kListEnd};
inline constexpr LONG kFive[] = {5, kListEnd};
inline constexpr LONG kFinishers[] = {16, 4, kListEnd};
inline constexpr ConvGate kWithFinisher[] = {{807, kFinishers}};
inline constexpr ConvGate kNoFinisher[] = {{807, kZero}};

// ---- defaults: A4 as printed from "Auto", no finishing, the main tray of the finisher or the printer

inline constexpr DWORD kSetDefaultT[] = {8,   262, 265, 320, 267,  325, 321, 404, 405, 406, 336,  339,
                                         334, 331, 444, 266, 4102, 388, 341, 344, 4097, 271, 4112};
constexpr auto SetDefaultRows(LONG bin) {
  return std::array<Arg, 24>{"", 9, 267, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, bin, 48, 0, 0, 0, 0, 264, 0};
}
inline constexpr auto kSetDefaultMainTrayRows = SetDefaultRows(1);
inline constexpr auto kSetDefaultFinisherRows = SetDefaultRows(23);
inline constexpr ConverterSpec kSetDefaultMainTray{"AC_SPL_SetDefault", 1134, kSetDefaultT, kSetDefaultMainTrayRows,
                                                   kNoFinisher};
inline constexpr ConverterSpec kSetDefaultFinisher{"AC_SPL_SetDefault", 1134, kSetDefaultT, kSetDefaultFinisherRows};
inline constexpr ConverterChoice kSetDefaultChoices[] = {{&kSetDefaultMainTray}, {&kSetDefaultFinisher}};
// The finisher is asked only once the empty value matched.
inline constexpr ChoiceSpec AC_SPL_SetDefault = WordBeforeItsConditions({"AC_SPL_SetDefault", kSetDefaultChoices});

// ---- output bin (266, and 444 left), offset catch and output selection

// After the targets, the main tray alone while no finisher of either kind is fitted, then, asking the finisher
// again, its table; the booklet and folded-paper trays are asked at their words.
inline constexpr ConvGate kWithoutFinisher[] = {{807, kFinishers, true}};
inline constexpr ConverterSpec kOutBinMainTray{"AC_OutBin", 1001, tembrol::kOutBinT, tembrol::kOutBinRows,
                                               kWithoutFinisher};
inline constexpr ConverterSpec kOutBinFinisher{"AC_OutBin", 1001, vantoro::kOutBinT, sorquin4::kOutBinFinisher4Rows,
                                               kWithFinisher, vantoro::kFinisher4Trays};
inline constexpr ConverterChoice kOutBinChoices[] = {{&kOutBinMainTray}, {&kOutBinFinisher}};
inline constexpr ChoiceSpec AC_OutBin = TargetsBeforeTheGatesInTurn({"AC_OutBin", kOutBinChoices});

inline constexpr ConverterSpec kOffsetFinisher{"AC_OffsetCatch", 1055, tembrol::kOffsetCatchT,
                                               tembrol::kOffsetCatchRows, kWithFinisher};
inline constexpr ConverterChoice kOffsetChoices[] = {
    {&kOffsetFinisher}, {&vantoro::kOffsetTrayFitted}, {&vantoro::kOffsetNone}};
inline constexpr ChoiceSpec AC_OffsetCatch = TargetsBeforeTheGatesInTurn({"AC_OffsetCatch", kOffsetChoices});

// "NotSpecified" by the first case that holds; without a finisher the main tray only.
inline constexpr ConvGate kFolioBooklet[] = {{794, kOne}, {4097, vantoro::kFolio}};
inline constexpr ConvGate kThreeFolded[] = {{793, kOne}, {4097, vantoro::kThreeFold}};
inline constexpr ConvGate kUnfinished[] = {{326, kZero}, {331, kZero}};
using vantoro::kHighCapacityRow;
using vantoro::NotSpecifiedRows;
inline constexpr auto kSelectionBookletRows = words::Rows(NotSpecifiedRows(21), kHighCapacityRow);
inline constexpr auto kSelectionFoldedRows = words::Rows(NotSpecifiedRows(20), kHighCapacityRow);
inline constexpr auto kSelectionMainRows = words::Rows(NotSpecifiedRows(23), kHighCapacityRow);
inline constexpr auto kSelectionStackerRows = words::Rows(NotSpecifiedRows(12), kHighCapacityRow);
using vantoro::kOutputSelectionT;
inline constexpr ConverterSpec kSelNoFinisher{"AC_OutputSelection", 1168, kOutputSelectionT,
                                              tembrol::kOutputSelectionRows, kNoFinisher};
inline constexpr ConverterSpec kSelBooklet{"AC_OutputSelection", 1168, kOutputSelectionT, kSelectionBookletRows,
                                           kFolioBooklet};
inline constexpr ConverterSpec kSelFolded{"AC_OutputSelection", 1168, kOutputSelectionT, kSelectionFoldedRows,
                                          kThreeFolded};
inline constexpr ConverterSpec kSelUnfinished{"AC_OutputSelection", 1168, kOutputSelectionT, kSelectionMainRows,
                                              kUnfinished};
inline constexpr ConverterSpec kSelStacker{"AC_OutputSelection", 1168, kOutputSelectionT, kSelectionStackerRows};
inline constexpr ConverterChoice kOutputSelectionChoices[] = {
    {&kSelNoFinisher}, {&kSelBooklet}, {&kSelFolded}, {&kSelUnfinished}, {&kSelStacker}};
// The cases in turn, each asking its own items; the first that holds decides.
inline constexpr ChoiceSpec AC_OutputSelection =
    TargetsBeforeTheGatesInTurn({"AC_OutputSelection", kOutputSelectionChoices});

// ---- staples: the four-point positions with finisher 4, as the Vantoro FO printers staple

// The finisher tested once "None" did not match, and again before the four-point words.
class AC_Staple : public vantoro::v2fo::AC_Staple {
 public:
  explicit AC_Staple(CMemberLists& owner) : vantoro::v2fo::AC_Staple(owner, true) {}
};

// ---- colour: black and white only

using sorquin::AC_SPL_SetColorMode;

// ---- trays: covers, inserted sheets and separators; "Tray6" and "Tray7" by the feeder (810), "TrayT1" (264)
// with finisher 4, each asked at its word
inline constexpr Arg kFeederRows[] = {
    "Tray6",  11,
    "Tray6",  274,
    "Tray7",  268,
    "TrayT1", 264,
};
inline constexpr WordGate kTrayGates[] = {{"Tray6", "Tray6", {810, kOne}},
                                          {"Tray6", "Tray6", {810, sorquin4::kTwo}, 1},
                                          {"Tray7", "Tray7", {810, sorquin4::kTwo}},
                                          {"TrayT1", "TrayT1", {807, kFour}}};
inline constexpr auto kCoverRows = words::Rows(tembrol::kTrayRows, kFeederRows);
inline constexpr auto kSeparatorRows = words::Rows(tembrol::kOffTrayRow, kCoverRows);
inline constexpr ConverterSpec AC_FrontCoverBin{vantoro::kFrontCoverBinName, 1138, tembrol::kFrontCoverBinT,
                                                kCoverRows, {}, kTrayGates};
inline constexpr ConverterSpec AC_BackCoverBin{vantoro::kBackCoverBinName, 1139, tembrol::kBackCoverBinT, kCoverRows,
                                               {}, kTrayGates};
inline constexpr ConverterSpec AC_InsertSheetInterposerBin{vantoro::kInsertSheetBinName, 1140,
                                                           tembrol::kInsertSheetBinT, kCoverRows, {}, kTrayGates};
inline constexpr ConverterSpec AC_SeparatorSheet{vantoro::kSeparatorSheetName, 1395, tembrol::kSeparatorSheetT,
                                                 kSeparatorRows, {}, kTrayGates};

// ---- punch holes (445) by the punch unit (1058): none without one

inline constexpr ConverterChoice kPunchHolesChoices[] = {
    {&tembrol::kPunchHoles24}, {&tembrol::kPunchHoles23}, {&vantoro::kPunchHoles3}};
inline constexpr ChoiceSpec AC_NumOfPunchHoles = TargetsBeforeTheChoice({"AC_NumOfPunchHoles", kPunchHolesChoices});

// ---- folding (4097), its variant (4112) and the staple (326): "FoldingNone" asks whether the fold was a
// booklet fold and then clears the staple too; any other word asks the booklet tray (794) for the folio folds,
// then the folded-paper tray (793) for the tri-folds

class AC_Folding : public CAttrConverter {
 public:
  explicit AC_Folding(CMemberLists& owner) : CAttrConverter(owner, "AC_Folding") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// ---- the device preview

inline constexpr DWORD kPreviewDeviceT[] = {8277};
inline constexpr Arg kPreviewDeviceRows[] = {
    "PrinterSetting", 0,
    "No",             1,
    "Yes",            2,
};
inline constexpr ConverterSpec AC_PreviewDevice{"AC_PreviewDevice", 1439, kPreviewDeviceT, kPreviewDeviceRows};

}  // namespace sorquin5
