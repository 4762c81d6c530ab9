// The setting converters and device-option converters of CQvDdmDesprin. Its own converters read no value text
// as the empty one.
#pragma once

#include "settingslib/models/frelsk/frelsk_print.h"
#include "settingslib/rules/common_job.h"
#include "settingslib/rules/common_output.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/shared_rows.h"
#include "settingslib/rules/words.h"

namespace desprin {

using rule_values::X;
using words::kOne;
using words::kYesNoRows;
using words::kZero;

// The installed options.
inline constexpr ConvGate kFinisher{807, kOne};
using frelsk::kHardDisk;
using frelsk::kOffsetTray;
using frelsk::kSideTray;

// Only the empty value: paper, finishing, covers, print type and output back to their defaults.
inline constexpr DWORD kSetDefaultT[] = {8,   262, 265, 320, 326, 481, 267, 325, 321, 404, 405,
                                         406, 336, 339, 293, 334, 331, 444, 266, 4102, 388, 271};
inline constexpr Arg kSetDefaultRows[] = {
    "", 9, 267, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 1, 48, 0, 264,
};
inline constexpr ConverterSpec AC_SPL_SetDefault =
    NoneAsEmpty({"AC_SPL_SetDefault", 1134, kSetDefaultT, kSetDefaultRows});

// "Auto" colour only while the colour is not restricted to black and white.
inline constexpr WordGate kAutoColourUnrestricted[] = {{"Auto", "Auto", {1106, kZero}}};
inline constexpr ConverterSpec AC_SPL_SetColorMode = NoneAsEmpty({"AC_SPL_SetColorMode", 1076, frelsk::kColorModeT,
                                                                  frelsk::kColorModeRows, {}, kAutoColourUnrestricted});

// Paper words (8); regional papers only in their paper-size groups.
inline constexpr DWORD kPaperSizeT[] = {8};
inline constexpr Arg kPaperSizeRows[] = {
    "A1",               270,
    "A2",               66,
    "A3",               8,
    "A4",               9,
    "B5",               13,
    "A5",               11,
    "A6",               70,
    "SRA3",             261,
    "8.5X11",           1,
    "8.5X14",           5,
    "5X7",              279,
    "8.5X13",           14,
    "9X11",             44,
    "10X11",            45,
    "11X15",            276,
    "11X17",            3,
    "12X18",            260,
    "A4Cover",          281,
    "User1",            262,
    "User2",            263,
    "User3",            264,
    "User4",            265,
    "User5",            266,
    "User6",            287,
    "User7",            288,
    "User8",            289,
    "User9",            290,
    "User10",           291,
    "User11",           292,
    "User12",           293,
    "User13",           294,
    "User14",           295,
    "User15",           296,
    "User16",           297,
    "User17",           298,
    "User18",           299,
    "User19",           300,
    "User20",           301,
    "UserSetting",      256,
    "4X6",              278,
    "5.5X8.5",          6,
    "7.25X10.5",        7,
    "8X10",             259,
    "8.46X12.4",        280,
    "B4",               12,
    "B6",               88,
    "16KAI",            258,
    "8KAI",             257,
    "Hagaki",           43,
    "JENVCHOU3",        73,
    "OhhukuHagakiYoko", 82,
};
inline constexpr ConverterSpec AC_PaperSize =
    NoneAsEmpty({"AC_PaperSize", 1041, kPaperSizeT, kPaperSizeRows, {}, frelsk::kPaperGroups});

inline constexpr Arg kAutoTrayRows[] = {
    "Auto", words::kAutoTray,
};
inline constexpr Arg kTrayRows[] = {
    "Tray1", words::kTray1,
    "Tray2", words::kTray2,
    "Tray3", words::kTray3,
    "Tray4", words::kTray4,
    "Tray5", words::kTray5,
    "MSI",   words::kMsi,
};
inline constexpr auto kTrayWithAutoRows = words::Rows(kAutoTrayRows, kTrayRows);
inline constexpr ConverterSpec AC_PaperSource =
    NoneAsEmpty({"AC_PaperSource", 1000, frelsk::kPaperSourceT, kTrayWithAutoRows});

// Offset stacking by job or set only with the offset catch tray.
inline constexpr WordGate kOffsetNeedsTray[] = {{"Job", "Set", kOffsetTray}};
inline constexpr ConverterSpec AC_OffsetCatch =
    NoneAsEmpty({"AC_OffsetCatch", 1055, frelsk::kOffsetCatchT, frelsk::kOffsetCatchRows, {}, kOffsetNeedsTray});

using words::kPosterDivisionRows;
inline constexpr ConverterSpec AC_PosterDivision =
    NoneAsEmpty({"AC_PosterDivision", 1067, common::kPosterDivisionT, kPosterDivisionRows});

// Front and back covers and insert sheets (404 to 406) and their trays (407 to 409).
inline constexpr DWORD kTopCoverT[] = {404};
inline constexpr DWORD kBackCoverT[] = {405};
inline constexpr DWORD kInsertSheetT[] = {406};
inline constexpr DWORD kFrontCoverBinT[] = {407};
inline constexpr DWORD kBackCoverBinT[] = {408};
inline constexpr DWORD kInsertSheetBinT[] = {409};
inline constexpr ConverterSpec AC_TopCover = NoneAsEmpty({"AC_TopCover", 1135, kTopCoverT, kYesNoRows});
inline constexpr ConverterSpec AC_BackCover = NoneAsEmpty({"AC_BackCover", 1136, kBackCoverT, kYesNoRows});
inline constexpr ConverterSpec AC_InsertSheetInterposer =
    NoneAsEmpty({"AC_InsertSheetInterposer", 1137, kInsertSheetT, kYesNoRows});
inline constexpr ConverterSpec AC_FrontCoverBin = NoneAsEmpty({"AC_FrontCoverBin", 1138, kFrontCoverBinT, kTrayRows});
inline constexpr ConverterSpec AC_BackCoverBin = NoneAsEmpty({"AC_BackCoverBin", 1139, kBackCoverBinT, kTrayRows});
inline constexpr ConverterSpec AC_InsertSheetInterposerBin =
    NoneAsEmpty({"AC_InsertSheetInterposerBin", 1140, kInsertSheetBinT, kTrayRows});

// Twenty insert pages from 2 to 9999 (415 to 434); a new page takes the first free position.
inline constexpr InsertSheetPositions AC_InsertSheetPos{"AC_InsertSheetPos", 1141, 415, 20, 2, 9999, true};

// Every print type but "No" needs the hard disk.
using words::kPrintTypeBoxRows;
inline constexpr WordGate kPrintTypeNeedsDisk[] = {{"Yes", "Delayed", kHardDisk}};
inline constexpr ConverterSpec AC_PrintType =
    NoneAsEmpty({"AC_PrintType", 1131, frelsk::kPrintTypeT, kPrintTypeBoxRows, {}, kPrintTypeNeedsDisk});

// Inherited keywords this family refuses.
inline constexpr RefusedSpec AC_CoverType{"AC_CoverType", 1129};
inline constexpr RefusedSpec AC_CoverBin{"AC_CoverBin", 1130};
inline constexpr RefusedSpec AC_GraphicDisporsal{"AC_GraphicDisporsal", 1133};
inline constexpr RefusedSpec AC_TextSmoothing{"AC_TextSmoothing", 1095};
inline constexpr RefusedSpec AC_TextTrapping{"AC_TextTrapping", 1097};

inline constexpr DWORD kPrintModeT[] = {271};
using words::kPrintModeThreeRows;
inline constexpr ConverterSpec AC_PrintMode = NoneAsEmpty({"AC_PrintMode", 1078, kPrintModeT, kPrintModeThreeRows});

// Resolution (20, 21) and its code (443); "Auto" is 300 only in the normal print mode without the guarantee.
inline constexpr Arg kResRows[] = {
    "200",  200,  200,  2,
    "300",  300,  300,  1,
    "600",  600,  600,  3,
    "1200", 1200, 1200, 4,
    "Auto", 600,  600,  0,
};
inline constexpr Arg kResAuto300Rows[] = {
    "200",  200,  200,  2,
    "300",  300,  300,  1,
    "600",  600,  600,  3,
    "1200", 1200, 1200, 4,
    "Auto", 300,  300,  0,
};
inline constexpr ConverterSpec kResNormal{"AC_Res", 1007, frelsk::kResT, kResAuto300Rows, frelsk::kNormalUnguaranteed};
inline constexpr ConverterSpec kRes{"AC_Res", 1007, frelsk::kResT, kResRows};
inline constexpr ConverterChoice kResChoices[] = {{&kResNormal}, {&kRes}};
inline constexpr ChoiceSpec AC_Res = MissingValueAsEmpty(TargetsBeforeTheChoice({"AC_Res", kResChoices}));

inline constexpr DWORD kSwitchDuplexT[] = {963};
inline constexpr ConverterSpec AC_SwitchDuplexInJob =
    NoneAsEmpty({"AC_SwitchDuplexInJob", 1384, kSwitchDuplexT, kYesNoRows});
inline constexpr DWORD kNIERangeT[] = {554};
inline constexpr ConverterSpec AC_NIERange = NoneAsEmpty({"AC_NIERange", 1381, kNIERangeT, kYesNoRows});
inline constexpr ConverterSpec AC_ImageAutoAdjust = NoneAsEmpty(frelsk::AC_ImageAutoAdjust);

inline constexpr Arg kQualitytypeRows[] = {
    "Standard",     0,
    "Presentation", 4,
    "Photo",        2,
    "Draw",         3,
    "Web",          6,
    "POP",          9,
};
inline constexpr ConverterSpec AC_Qualitytype =
    NoneAsEmpty({"AC_Qualitytype", 1080, frelsk::kQualitytypeT, kQualitytypeRows});

inline constexpr ConverterSpec AC_DevmodeBufferCheck = NoneAsEmpty(common::AC_DevmodeBufferCheck);
inline constexpr ConverterSpec AC_NumColors = NoneAsEmpty(common::AC_NumColors);
inline constexpr DWORD kDashedLineCycleT[] = {4114};
using words::kDashedLineCycleRows;
inline constexpr ConverterSpec AC_DashedLineCycle =
    NoneAsEmpty({"AC_DashedLineCycle", 1387, kDashedLineCycleT, kDashedLineCycleRows});
inline constexpr DWORD kTTBitmapT[] = {500};
inline constexpr ConverterSpec AC_TTBitmap = NoneAsEmpty({"AC_TTBitmap", 1115, kTTBitmapT, kYesNoRows});

// Output bins (266) and destinations (444): the side tray and the finisher only where installed.
using frelsk::kOutBinRows;
inline constexpr WordGate kOutBinOptions[] = {{"SideJun", "SideJun", kSideTray}, {"Finisher", "Finisher", kFinisher}};
inline constexpr ConverterSpec AC_OutBin =
    NoneAsEmpty({"AC_OutBin", 1001, frelsk::kOutBinT, kOutBinRows, {}, kOutBinOptions});

// Output destination (444) and the output bin it gives (266): unspecified goes to the finisher with a finisher
// that staples (320) or offsets (331) without the offset catch tray; the stacker needs the finisher, the face-up
// tray the side tray.
class AC_OutputSelection : public CAttrConverter {
 public:
  explicit AC_OutputSelection(CMemberLists& owner) : CAttrConverter(owner, "AC_OutputSelection") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Mailbox numbers 1 to 200, the text itself written.
inline constexpr DWORD kSintenBoxNumberT[] = {435};
inline constexpr ConverterSpec AC_SintenBoxNumber =
    NoneAsEmpty({"AC_SintenBoxNumber", 1158, kSintenBoxNumberT, ConvKind::NumberText, 1, 200});
using AC_SintenBoxPassword = CNoneAsEmpty<common::AC_SintenBoxPassword>;

inline constexpr DWORD kPrintToCoverT[] = {505};
inline constexpr ConverterSpec AC_PrintToCover = NoneAsEmpty({"AC_PrintToCover", 1367, kPrintToCoverT, kYesNoRows});

// The custom paper's short edge 100.0 to 305.0 mm, long edge 100.0 to 483.0 mm, each into both of its items.
inline constexpr DWORD kCustomShortT[] = {10, 555};
inline constexpr DWORD kCustomLongT[] = {9, 556};
inline constexpr ConverterSpec AC_CsutomPaperSizeS =
    NoneAsEmpty({"AC_CsutomPaperSizeS", 1382, kCustomShortT, ConvKind::Number, 1000, 3050});
inline constexpr ConverterSpec AC_CsutomPaperSizeL =
    NoneAsEmpty({"AC_CsutomPaperSizeL", 1383, kCustomLongT, ConvKind::Number, 1000, 4830});

// Staple position (320), its code (326), mixed-size stapling (342) and the orientation (7): positions only
// with the finisher.
class AC_Staple : public CAttrConverter {
 public:
  explicit AC_Staple(CMemberLists& owner) : CAttrConverter(owner, "AC_Staple") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// ---- device converters: the print settings brought in line with the device options; each answers 1.

#define DESPRIN_DEVICE_OPTION(Name)                                         \
  class Name : public CAttrConverter {                                      \
   public:                                                                  \
    explicit Name(CMemberLists& owner) : CAttrConverter(owner, #Name) {}    \
    int Convert(LONG keywordId, const char* value, CAttrSet* set) override; \
  };

// Colour restricted to black and white: black and white with the offered colour adjustment.
DESPRIN_DEVICE_OPTION(DEVAC_RestrictColorMode)
// Without the hard disk: no offset per set of collated copies, and normal printing.
DESPRIN_DEVICE_OPTION(DEVAC_HDD)
// Without the finisher: its bin and stacker back to the main tray, no stapling.
DESPRIN_DEVICE_OPTION(DEVAC_Finisher)
// An empty confidential user name ends secure and sample printing.
DESPRIN_DEVICE_OPTION(DEVAC_CONFIDENTIALUSERNAME)

#undef DESPRIN_DEVICE_OPTION

}  // namespace desprin
