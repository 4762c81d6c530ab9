// The print-setting converters of CQvDdmTeskar4: paper sizes by the device's group, paper types, print type and
// mode, barcode and screen, mixed sizes and scaling, black balance, and the colour and image-quality keywords
// these monochrome models refuse.
#pragma once

#include "settingslib/models/tembrol/tembrol2_print.h"
#include "settingslib/models/tembrol/tembrol_print.h"
#include "settingslib/rules/common_colour.h"
#include "settingslib/rules/paper_size_group_kit.h"
#include "settingslib/rules/mixed_size_paper_kit.h"
#include "settingslib/rules/shared_rows.h"

namespace teskar4 {

using rule_values::X;
using tembrol::OutputRows;
using tembrol::SizeWord;
using tembrol::print2::RotatedRows;
using words::kOne;
using words::kZero;

// ---- paper sizes (8), paired size (327) and, on mixed sizes, the rotation (437)

// Sizes by the device's paper-size group (804), in runs of the groups that take them.
inline constexpr SizeWord kGroupSizes[] = {
    {"Hagaki",           43,  X},   // group 1
    {"OhhukuHagakiYoko", 82,  X},
    {"JENVCHOU3YOU",     269, X},
    {"B4",               12,  13},  // groups 1 and 2
    {"B6",               88,  X},
    {"4X6",              278, X},   // groups 0, 2, 3 and 4
    {"COM10",            20,  X},
    {"DL",               27,  X},
    {"Monarch",          37,  X},
    {"5.5X8.5",          6,   X},   // groups 0, 3 and 4
    {"7.25X10.5",        7,   X},
    {"8X10",             259, X},
    {"8.46X12.4",        280, X},
};
inline constexpr WordGate kGroupGates[] = {
    {"Hagaki",  "JENVCHOU3YOU", {804, tembrol::kGroup1}},
    {"B4",      "B6",           {804, tembrol::kGroups12}},
    {"4X6",     "Monarch",      {804, tembrol::kGroups0234}},
    {"5.5X8.5", "8.46X12.4",    {804, tembrol::kGroups034}},
    {"16KAI",   "8KAI",         {804, tembrol::kTwo}},
};

inline constexpr auto kPaperSizeBaseRows = words::Rows(
    words::Rows(words::Rows(words::Rows(words::Rows(RotatedRows<tembrol::kLargeSizes>(),
                                                    RotatedRows<tembrol::kCommonSizes>()),
                                        RotatedRows<tembrol::kTenByEleven>()),
                            RotatedRows<tembrol::kCommonTailSizes>()),
                RotatedRows<tembrol::kUserSizeWords>()),
    RotatedRows<kGroupSizes>());
inline constexpr auto kPaperSizeKaiRows = words::Rows(kPaperSizeBaseRows, RotatedRows<tembrol::kKaiSizes>());
inline constexpr auto kPaperSizeRows = words::Rows(kPaperSizeKaiRows, RotatedRows<tembrol::kKaiWSizes>());
// "16KAI" and "8KAI" with the 16K kind 0 (806), their W forms in group 2 with any other kind (or none).
inline constexpr WordGate kKaiKindGates[] = {
    {"16KAI",  "8KAI",  {806, words::kZero}},
    {"16KAIW", "8KAIW", {804, tembrol::kTwo}},
    {"16KAIW", "8KAIW", {806, words::kZero, true}},
};
inline constexpr auto kPaperSizeGates = words::Rows(kGroupGates, kKaiKindGates);
// The conditions, each read on its own after the targets: the group (804) tested against 0 to 4, then the 16K
// kind (806) against 0; the paper size then clears the rotation on mixed sizes (498 = 1), whether or not the
// word is taken.
inline constexpr DWORD kSizeAsks[] = {804, 804, 804, 804, 804, 806};
inline constexpr ConverterSpec kPaperSize{"AC_PaperSize", 1041, tembrol::print2::kPaperSizeT, kPaperSizeRows, {},
                                          kPaperSizeGates};
inline constexpr AskedPaperSizeSpec AC_PaperSize{kPaperSize, kSizeAsks, true};

inline constexpr auto kOutPaperSizeBaseRows =
    words::Rows(words::Rows(words::Rows(tembrol::kSameAsPaperSizeRow, OutputRows<tembrol::kCommonSizes>()),
                            OutputRows<tembrol::kCommonTailSizes>()),
                OutputRows<kGroupSizes>());
inline constexpr auto kOutPaperSizeRows =
    words::Rows(words::Rows(kOutPaperSizeBaseRows, OutputRows<tembrol::kKaiSizes>()), OutputRows<tembrol::kKaiWSizes>());
inline constexpr ConverterSpec kOutPaperSize{"AC_OutPaperSize", 1002, tembrol::kOutPaperSizeT, kOutPaperSizeRows, {},
                                             kPaperSizeGates};
inline constexpr AskedPaperSizeSpec AC_OutPaperSize{kOutPaperSize, kSizeAsks, false};

// ---- paper types (388) and the paper type of automatic paper selection (4102)

inline constexpr Arg kPaperTypeRows[] = {
    "Unsetup",       0,
    "Normal",        0,
    "NormalReverce", 22,
    "Recycle",       11,
    "Thick",         1,
    "SuperThick",    2,
    "OHP",           3,
    "Label",         9,
    "User1",         13,
    "User2",         14,
    "User3",         15,
    "User4",         16,
    "User5",         17,
};
inline constexpr ConverterSpec AC_PaperType{"AC_PaperType", 1074, tembrol::kPaperTypeT, kPaperTypeRows};

inline constexpr Arg kPaperTypeForApsRows[] = {
    "Anything",      48,
    "Normal",        0,
    "NormalReverce", 22,
    "Recycle",       11,
    "Thick",         1,
    "SuperThick",    2,
    "Thin",          12,
    "OHP",           3,
    "Label",         9,
    "User1",         13,
    "User2",         14,
    "User3",         15,
    "User4",         16,
    "User5",         17,
};
inline constexpr ConverterSpec AC_PaperTypeForAPS{"AC_PaperTypeForAPS", 1182, tembrol::kPaperTypeForApsT,
                                                  kPaperTypeForApsRows};

// ---- print type: the stored-job types need the device's stored-job attribute (771); the box clears covers,
// layout, barcode and print mode

inline constexpr DWORD kPrintTypeT[] = {334, 336, 404, 405, 406, 321, 267, 968, 440, 271};
inline constexpr Arg kPrintTypeRows[] = {
    "No",          0, 0, X, X, X, X, X, X, X, X,
    "CreateForm",  0, 1, X, X, X, X, X, X, X, X,
    "Yes",         1, 0, X, X, X, X, X, X, X, X,
    "SamplePrint", 2, 0, X, X, X, X, X, X, X, X,
    "Delayed",     4, 0, X, X, X, X, X, X, X, X,
    "SintenBox",   3, 0, 0, 0, 0, 0, 0, 0, 1, 264,
};
inline constexpr WordGate kStoredJobGates[] = {{"Yes", "SintenBox", {771, kOne}}};
// The stored-job attribute is read once after the targets, before the words are compared.
inline constexpr ConverterSpec AC_PrintType = AskingConditions(
    {"AC_PrintType", 1131, kPrintTypeT, kPrintTypeRows, {}, kStoredJobGates}, ConvConditions::AfterTheTargets);

// ---- barcode mode (968) at 600 dpi, print mode (271) with its resolution while no barcode resolution (443)
// holds, and the screen (4118)

inline constexpr DWORD kBarcodeModeT[] = {968, 14, 20, 21, 443, 330, 440, 484, 470};
inline constexpr Arg kBarcodeModeRows[] = {
    "Yes", 1, tembrol::Packed(600), 600, 600, 0, 0, 0, 0, 0,
    "No",  0, X,                    X,   X,   X, X, X, X, X,
};
inline constexpr ConverterSpec AC_BarcodeMode{"AC_BarcodeMode", 1386, kBarcodeModeT, kBarcodeModeRows};

inline constexpr DWORD kPrintModeT[] = {271, 350, 20, 21};
inline constexpr ConvGate kNoBarcodeResolution[] = {{443, kZero}};
inline constexpr const auto& kPrintModeResolutionRows = words::kPrintModeTwoGuaranteedRows;
inline constexpr const auto& kPrintModeRows = words::kPrintModeTwoKeptRows;
inline constexpr ConverterSpec kPrintModeResolution{"AC_PrintMode", 1078, kPrintModeT, kPrintModeResolutionRows,
                                                    kNoBarcodeResolution};
inline constexpr ConverterSpec kPrintModePlain{"AC_PrintMode", 1078, kPrintModeT, kPrintModeRows};
inline constexpr ConverterChoice kPrintModeChoices[] = {{&kPrintModeResolution}, {&kPrintModePlain}};
inline constexpr ChoiceSpec AC_PrintMode = TargetsBeforeTheChoice({"AC_PrintMode", kPrintModeChoices});

inline constexpr Arg kScreenAdjustRows[] = {
    "Resolution", 1,
    "Depth",      3,
};
inline constexpr ConverterSpec AC_ScreenAdjust{"AC_ScreenAdjust", 1396, tembrol::kScreenAdjustT, kScreenAdjustRows};

// ---- colour balance of black: "Yes" selects the black channel (391)

inline constexpr DWORD kAdjustColorBalanceT[] = {391, 483};
inline constexpr Arg kAdjustColorBalanceRows[] = {
    "Yes", 0, 1,
    "No",  X, 0,
};
inline constexpr ConverterSpec AC_AdjustColorBalance{"AC_AdjustColorBalance", 1401, kAdjustColorBalanceT,
                                                     kAdjustColorBalanceRows};

// ---- colour and image-quality keywords the monochrome models refuse

inline constexpr RefusedSpec AC_SPL_SetColorMode{"AC_SPL_SetColorMode", 1076};
inline constexpr RefusedSpec AC_VagueAuto{"AC_VagueAuto", 1077};
inline constexpr RefusedSpec AC_AdjustQuality{"AC_AdjustQuality", 1079};
inline constexpr RefusedSpec AC_Qualitytype{"AC_Qualitytype", 1080};
inline constexpr RefusedSpec AC_IntentType{"AC_IntentType", 1081};
inline constexpr RefusedSpec AC_ImageAutoAdjust{"AC_ImageAutoAdjust", 1101};
inline constexpr RefusedSpec AC_AdjustObjectChroma{"AC_AdjustObjectChroma", 1083};
inline constexpr RefusedSpec AC_ProfileType{"AC_ProfileType", 1088};
inline constexpr RefusedSpec AC_ProfileWhitePoint{"AC_ProfileWhitePoint", 1089};
inline constexpr RefusedSpec AC_ProfileGamma{"AC_ProfileGamma", 1090};
inline constexpr RefusedSpec AC_ICCProfileMonitorFile{"AC_ICCProfileMonitorFile", 1091};
inline constexpr RefusedSpec AC_ICCProfileImageFile{"AC_ICCProfileImageFile", 1093};
inline constexpr RefusedSpec AC_GrayH{"AC_GrayH", 1177};
inline constexpr RefusedSpec AC_Trapping{"AC_Trapping", 1149};
inline constexpr RefusedSpec AC_NIERange{"AC_NIERange", 1381};
inline constexpr RefusedSpec AC_SpecifyScreen{"AC_SpecifyScreen", 1406};
inline constexpr RefusedSpec AC_UseDmColor{"AC_UseDmColor", 1424};
inline constexpr RefusedSpec AC_GradationEnhance{"AC_GradationEnhance", 1418};

// ---- device options

// Paper and output sizes the device's paper-size group lacks: A4 (with A3 paired), and the same as the paper;
// the groups tested 1, 2, then 0, 3 or 4.
inline constexpr LONG kSizeGroup1Lacks[] = {278, 6, 7, 259, 280, 20, 27, 37, 258, 257, 283, 282, kListEnd};
inline constexpr LONG kSizeGroup2Lacks[] = {43, 269, 6, 7, 259, 280, 82, kListEnd};
inline constexpr LONG kSizeGroup034Lacks[] = {12, 88, 43, 73, 258, 257, 283, 282, 82, kListEnd};
inline constexpr PaperSizeGroupSpec DEVAC_PaperSizeGroup{
    .name = "DEVAC_PaperSizeGroup",
    .fallbacks = size_groups::kLacking<kSizeGroup1Lacks, kSizeGroup2Lacks, kSizeGroup034Lacks>,
    .companionId = 327,
    .groupsInTurn = true};

// Without the hard disk (771), no stored-job print type and no booklet tray.
class DEVAC_HDD : public CAttrConverter {
 public:
  explicit DEVAC_HDD(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_HDD") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// The inherited finisher and colour-mode corrections do not run on these models.
inline constexpr OffDeviceSpec DEVAC_AFinisher{"DEVAC_AFinisher"};
inline constexpr OffDeviceSpec DEVAC_RestrictColorMode{"DEVAC_RestrictColorMode"};

// ---- papers by name

// Width and length in 0.1 mm of the papers the fax drivers check margins against; the printers add
// "JENVCHOU3YOU".
inline constexpr PaperExtent kFaxPapers[] = {
    {"A1", 5940, 8410},        {"A2", 4200, 5940},      {"A3", 2970, 4200},        {"A4", 2100, 2970},
    {"A5", 1480, 2100},        {"A6", 1050, 1480},      {"B4", 2570, 3640},        {"B5", 1820, 2570},
    {"B6", 1280, 1820},        {"A4Cover", 2230, 2970}, {"4X6", 1016, 1524},       {"5X7", 1270, 1778},
    {"5.5X8.5", 1397, 2159},   {"7.25X10.5", 1841, 2667}, {"8X10", 2032, 2540},    {"8.46X12.4", 2150, 3150},
    {"8.5X11", 2159, 2794},    {"8.5X13", 2159, 3302},  {"8.5X14", 2159, 3556},    {"9X11", 2286, 2794},
    {"10X11", 2540, 2794},     {"11X15", 2794, 3810},   {"11X17", 2794, 4318},     {"Hagaki", 1000, 1480},
    {"OhhukuHagakiYoko", 1480, 2000}, {"C4", 2290, 3240}, {"C5", 1620, 2290},      {"COM10", 1048, 2413},
    {"DL", 1100, 2200},        {"Monarch", 984, 1905},  {"16KAI", 1940, 2670},     {"16KAIW", 1950, 2700},
    {"8KAI", 2670, 3880},      {"8KAIW", 2700, 3900},
};
inline constexpr PaperExtent kEnvelopePapers[] = {{"JENVCHOU3YOU", 1200, 2350}};
inline constexpr auto kPrinterPapers = words::Rows(kFaxPapers, kEnvelopePapers);

}  // namespace teskar4
