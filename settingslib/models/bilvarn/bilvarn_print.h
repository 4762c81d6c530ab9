// The print-setting converters of CQvDdmBilvarn26. The module trays follow the tray module (805); the stored
// print types follow the hard disk (771).
#pragma once

#include "settingslib/models/bandrel/bandrel_print.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/every_condition_choice_kit.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/shared_rows.h"
#include "settingslib/rules/words.h"

namespace bilvarn {

using rule_values::X;
using words::kOne;
using words::kYesNoRows;

// ---- defaults and paper

// Only the empty value: sixteen job settings back to their defaults.
inline constexpr DWORD kSetDefaultT[] = {8, 262, 265, 481, 267, 325, 321, 404, 405, 406, 336, 339, 334, 4102, 388, 271};
// The values stand in the order of kSetDefaultT: item 8 gets 9 (A4), 262 gets 267 (same as the
// paper size), 265 gets 7, the next ten items get 0, 4102 gets 48 ("Anything"), 388 gets 0 and 271
// gets 264 ("Normal"). The 267 here is a value of item 262, while the 267 in kSetDefaultT is an
// item itself. An item added there needs its value at the same place here.
inline constexpr Arg kSetDefaultRows[] = {
    "", 9, 267, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 48, 0, 264,
};
inline constexpr ConverterSpec AC_SPL_SetDefault{"AC_SPL_SetDefault", 1134, kSetDefaultT, kSetDefaultRows};

// User papers 1 to 20 by their codes, one target.
inline constexpr Arg kUserPaperRows[] = {
    "User1",  262, "User2",  263, "User3",  264, "User4",  265, "User5",  266,
    "User6",  287, "User7",  288, "User8",  289, "User9",  290, "User10", 291,
    "User11", 292, "User12", 293, "User13", 294, "User14", 295, "User15", 296,
    "User16", 297, "User17", 298, "User18", 299, "User19", 300, "User20", 301,
};
// The same with the paired size (327) left as it is.
inline constexpr auto kUserPaperPairRows = [] {
  // Room for exactly twenty rows. A twenty-first paper in kUserPaperRows would not reach this
  // table, and the size check on kPaperSizeRows would still pass; the check on kOutPaperRows is
  // the one that would stop the build.
  std::array<Arg, 3 * 20> rows{};
  // Widens each pair to a row of three: for k = 5, "User6" and 287 move from places 10 and 11 to
  // 15 and 16, and place 17 gets X.
  for (size_t k = 0; k < 20; ++k) {
    rows[3 * k] = kUserPaperRows[2 * k];
    rows[3 * k + 1] = kUserPaperRows[2 * k + 1];
    rows[3 * k + 2] = X;
  }
  return rows;
}();

// Paper size (8) and, for the three size pairs, the other size of the pair (327).
inline constexpr DWORD kPaperSizeT[] = {8, 327};
// The pairs mirror each other: "A3" stores 8 and 9, "A4" stores 9 and 8, and likewise 12 with 13
// and 1 with 3. X writes nothing, so "A5" chosen after "A3" leaves 327 at 9.
inline constexpr Arg kPaperSizeFixedRows[] = {
    "A1",               270, X,
    "A2",               66,  X,
    "A3",               8,   9,
    "A4",               9,   8,
    "A5",               11,  X,
    "A6",               70,  X,
    "B4",               12,  13,
    "B5",               13,  12,
    "B6",               88,  X,
    "5.5X8.5",          6,   X,
    "7.25X10.5",        7,   X,
    "8.5X11",           1,   3,
    "8.5X13",           14,  X,
    "8.5X14",           5,   X,
    "10X11",            45,  X,
    "11X17",            3,   1,
    "Hagaki",           43,  X,
    "OhhukuHagakiYoko", 82,  X,
    "You4",             272, X,
    "Monarch",          37,  X,
    "DL",               27,  X,
    "COM10",            20,  X,
    "JENVCHOU3",        73,  X,
    "C5",               28,  X,
};
// 256 is the kCustomSize of the constraint rules. The edges are not part of this row: the rules
// read them from 555 and 556, which the two custom-edge converters below fill.
inline constexpr Arg kCustomPaperRows[] = {
    "UserSetting", 256, X,
};
inline constexpr auto kPaperSizeRows = words::Rows(words::Rows(kPaperSizeFixedRows, kUserPaperPairRows), kCustomPaperRows);
// 24 fixed sizes, 20 user papers and the custom paper, three entries each. A row with an entry
// missing would shift every row after it, and this count catches that.
static_assert(std::size(kPaperSizeRows) == 45 * 3);
inline constexpr ConverterSpec AC_PaperSize{"AC_PaperSize", 1041, kPaperSizeT, kPaperSizeRows};

// The long papers: a poster of one by three or four sheets onto "LongA" (311).
inline constexpr DWORD kLongPaperT[] = {8, 262, 321, 296, 453, 449};
// The output size has to be set in the same row: CSR_OUTPUTPAPERSIZEtoPAPERSIZE refuses 307 and
// 308 while 262 is 267. "LongAx3" therefore stores 307 with 311, sets 321 to 1 (poster) and 296 to
// 259; "LongAx4" differs only in 308 and 260.
inline constexpr Arg kLongPaperRows[] = {
    "LongAx3", 307, 311, 1, 259, 0, 0,
    "LongAx4", 308, 311, 1, 260, 0, 0,
};
// Shares the number 1041 and the items 8 and 262 with other converters here, so the order in which
// they are applied decides what remains.
inline constexpr ConverterSpec AC_PaperSize2{"AC_PaperSize2", 1041, kLongPaperT, kLongPaperRows};

inline constexpr DWORD kOutPaperT[] = {262};
// A size has the same code here as in kPaperSizeFixedRows. A1, A2, A6, B6 and 10X11 are missing
// because they can only be scaled onto another output size; the rules refuse them together with
// 267. The custom size 256 has no word either, so it is output through "SameAsPaperSize".
inline constexpr Arg kOutPaperFixedRows[] = {
    "SameAsPaperSize",  267,
    "A3",               8,
    "A4",               9,
    "A5",               11,
    "B4",               12,
    "B5",               13,
    "5.5X8.5",          6,
    "7.25X10.5",        7,
    "8.5X11",           1,
    "8.5X13",           14,
    "8.5X14",           5,
    "11X17",            3,
    "Hagaki",           43,
    "OhhukuHagakiYoko", 82,
    "You4",             272,
    "Monarch",          37,
    "DL",               27,
    "COM10",            20,
    "JENVCHOU3",        73,
    "C5",               28,
    "LongA",            311,
};
inline constexpr auto kOutPaperRows = words::Rows(kOutPaperFixedRows, kUserPaperRows);
static_assert(std::size(kOutPaperRows) == 41 * 2);
inline constexpr ConverterSpec AC_OutPaperSize{"AC_OutPaperSize", 1002, kOutPaperT, kOutPaperRows};

using bandrel::AC_OutBin;
// "Auto", "Tray1", "Tray5" and "MSI" always; "Tray2" to "Tray4" as the tray module allows.
inline constexpr ConverterChoice kPaperSourceChoices[] = {{&bandrel::kPaperSourceTable}};
// Points at the bandrel table itself, not a copy, so a change to that table changes this model's
// paper sources too.
inline constexpr ChoiceSpec AC_PaperSource = EachConditionAskedBeforeTheWords({"AC_PaperSource", kPaperSourceChoices});
using bandrel::AC_PosterDivision;

inline constexpr DWORD kPaperTypeT[] = {388};
// "Unsetup" and "Normal" both store 0, so the stored value cannot tell which word was given. The
// constraint rules test the codes 1, 2 and 3 as numbers; renumbering them here means changing
// PaperTypeForTheSize and its neighbours as well.
inline constexpr Arg kPaperTypeRows[] = {
    "Unsetup",    0,
    "Normal",     0,
    "Thick",      1,
    "SuperThick", 2,
    "OHP",        3,
    "User1",      13,
    "User2",      14,
    "User3",      15,
    "User4",      16,
    "User5",      17,
};
// Item 388 counts in the size and type rules only while the paper source is tray value 4; for
// other sources AppliedPaperType reads 4102.
inline constexpr ConverterSpec AC_PaperType{"AC_PaperType", 1074, kPaperTypeT, kPaperTypeRows};

inline constexpr DWORD kOHPInsertSheetBinT[] = {389};
// Takes the tray words of the paper source but stores into 389. The rules compare 389 directly
// with 265 and with the cover trays 407 to 409, so all of these items must keep one tray coding.
inline constexpr ConverterSpec kOhpBinTable{"AC_OHPInsertSheetBin", 1075, kOHPInsertSheetBinT,
                                            bandrel::kPaperSourceRows, {}, bandrel::kModuleTrays};
// The choice carries no condition of its own; the limits by tray module sit in the table, as its
// word gates.
inline constexpr ConverterChoice kOhpBinChoices[] = {{&kOhpBinTable}};
inline constexpr ChoiceSpec AC_OHPInsertSheetBin =
    EachConditionAskedBeforeTheWords({"AC_OHPInsertSheetBin", kOhpBinChoices});

// Confidential and sample printing need the hard disk.
inline constexpr DWORD kPrintTypeT[] = {334};
inline constexpr Arg kPrintTypeRows[] = {
    "No",          0,
    "Yes",         1,
    "SamplePrint", 2,
};
// "No" is not named here, so stored printing can be switched off even when 771 reports no disk.
inline constexpr WordGate kPrintTypeNeedsDisk[] = {{"Yes", "SamplePrint", {771, kOne}}};
inline constexpr ConverterSpec AC_PrintType{"AC_PrintType", 1131, kPrintTypeT, kPrintTypeRows, {},
                                            kPrintTypeNeedsDisk};

inline constexpr DWORD kConfidentialDocumentNameT[] = {347};
// Free text has no rows; the bounds 0 and 12 stand in their place.
inline constexpr ConverterSpec AC_ConfidentialDocumentName{"AC_ConfidentialDocumentName", 1132,
                                                           kConfidentialDocumentNameT, ConvKind::Text, 0, 12};

// The front cover (404) and printing onto it (505).
inline constexpr DWORD kCoverTypeT[] = {404, 505};
// Each word writes both items, so going from "Top" to "None" also clears 505 instead of leaving it
// at 1. AC_TopCover and AC_PrintToCover write the same items one at a time and can thus reach 0
// with 1, a state that has no word here.
inline constexpr Arg kCoverTypeRows[] = {
    "None",  0, 0,
    "Top",   1, 1,
    "Blank", 1, 0,
};
inline constexpr ConverterSpec AC_CoverType{"AC_CoverType", 1129, kCoverTypeT, kCoverTypeRows};

inline constexpr DWORD kColorModeT[] = {270};
// The single word means this converter cannot put a colour value into 270.
inline constexpr Arg kColorModeRows[] = {
    "BlackAndWhite", 1,
};
inline constexpr ConverterSpec AC_SPL_SetColorMode{"AC_SPL_SetColorMode", 1076, kColorModeT, kColorModeRows};

inline constexpr DWORD kPrintModeT[] = {271};
inline constexpr Arg kPrintModeRows[] = {
    "Normal", 264,
};
inline constexpr ConverterSpec AC_PrintMode{"AC_PrintMode", 1078, kPrintModeT, kPrintModeRows};

// On the Windows 9x family only.
inline constexpr DWORD kGraphicDisposalT[] = {452};
// The values run opposite to kPrintTypeRows: "Yes" stores 0 and "No" stores 1. Swapping in a table
// where "Yes" is 1 would reverse the setting.
inline constexpr Arg kGraphicDisposalRows[] = {
    "Yes", 0,
    "No",  1,
};
inline constexpr ConverterSpec kGraphicDisposal9x{"AC_GraphicDisporsal", 1133, kGraphicDisposalT,
                                                  kGraphicDisposalRows};
// No second entry follows, so an owner that fails Is9xFamilyOwner finds no table to fall back on.
inline constexpr ConverterChoice kGraphicDisposalChoices[] = {{&kGraphicDisposal9x, Is9xFamilyOwner}};
inline constexpr ChoiceSpec AC_GraphicDisporsal{"AC_GraphicDisporsal", kGraphicDisposalChoices};

// Resolution (20, 21) and its code (443).
inline constexpr DWORD kResT[] = {20, 21, 443};
// "Auto" and "600" store the same 600 by 600, and only 443 tells them apart (0 against 3). The
// codes do not rise with the resolution: 200 has code 2 and 300 has code 1.
inline constexpr Arg kResRows[] = {
    "Auto", 600, 600, 0,
    "200",  200, 200, 2,
    "300",  300, 300, 1,
    "600",  600, 600, 3,
};
inline constexpr ConverterSpec AC_Res{"AC_Res", 1007, kResT, kResRows};

inline constexpr DWORD kTTBitmapT[] = {500};
inline constexpr ConverterSpec AC_TTBitmap{"AC_TTBitmap", 1115, kTTBitmapT, kYesNoRows};

// ---- covers and insert sheets

inline constexpr DWORD kTopCoverT[] = {404};
// Writes 404 alone; whether the cover is printed stays as 505 has it.
inline constexpr ConverterSpec AC_TopCover{"AC_TopCover", 1135, kTopCoverT, kYesNoRows};
inline constexpr DWORD kBackCoverT[] = {405};
inline constexpr ConverterSpec AC_BackCover{"AC_BackCover", 1136, kBackCoverT, kYesNoRows};
inline constexpr DWORD kInsertSheetInterposerT[] = {406};
inline constexpr ConverterSpec AC_InsertSheetInterposer{"AC_InsertSheetInterposer", 1137, kInsertSheetInterposerT,
                                                        kYesNoRows};
// The cover and insert-sheet trays: no "Auto".
inline constexpr DWORD kFrontCoverBinT[] = {407};
// The cover and sheet switches pair with their trays in order: 404 with 407, 405 with 408, 406
// with 409. LO_CSR_COVERBINtoCOVERTYPE and the tray rules for OHP insert sheets rely on these
// pairs.
inline constexpr ConverterSpec kFrontCoverBinTable{"AC_FrontCoverBin", 1138, kFrontCoverBinT, bandrel::kCoverBinRows,
                                                   {}, bandrel::kModuleTrays};
inline constexpr ConverterChoice kFrontCoverBinChoices[] = {{&kFrontCoverBinTable}};
inline constexpr ChoiceSpec AC_FrontCoverBin =
    EachConditionAskedBeforeTheWords({"AC_FrontCoverBin", kFrontCoverBinChoices});
inline constexpr DWORD kBackCoverBinT[] = {408};
inline constexpr ConverterSpec kBackCoverBinTable{"AC_BackCoverBin", 1139, kBackCoverBinT, bandrel::kCoverBinRows, {},
                                                  bandrel::kModuleTrays};
inline constexpr ConverterChoice kBackCoverBinChoices[] = {{&kBackCoverBinTable}};
inline constexpr ChoiceSpec AC_BackCoverBin =
    EachConditionAskedBeforeTheWords({"AC_BackCoverBin", kBackCoverBinChoices});
inline constexpr DWORD kInsertSheetInterposerBinT[] = {409};
inline constexpr ConverterSpec kInsertSheetBinTable{"AC_InsertSheetInterposerBin", 1140,
                                                    kInsertSheetInterposerBinT, bandrel::kCoverBinRows, {},
                                                    bandrel::kModuleTrays};
inline constexpr ConverterChoice kInsertSheetBinChoices[] = {{&kInsertSheetBinTable}};
inline constexpr ChoiceSpec AC_InsertSheetInterposerBin =
    EachConditionAskedBeforeTheWords({"AC_InsertSheetInterposerBin", kInsertSheetBinChoices});
// Up to twenty insert pages (415 to 434) from 2 to 9999, each into the first position not above 0.
inline constexpr InsertSheetPositions AC_InsertSheetPos{"AC_InsertSheetPos", 1141, 415, 20, 2, 9999};

using bandrel::AC_OutputSelection;

inline constexpr DWORD kPaperTypeForAPST[] = {4102};
// Apart from "Anything", the codes equal those of kPaperTypeRows, which lets AppliedPaperType
// return either item to the same tests. 48 is neither 1 nor 2, so an envelope with automatic
// selection left at "Anything" is refused by PaperTypeForTheSize.
inline constexpr Arg kPaperTypeForAPSRows[] = {
    "Anything",   48,
    "Normal",     0,
    "Thick",      1,
    "SuperThick", 2,
    "OHP",        3,
    "User1",      13,
    "User2",      14,
    "User3",      15,
    "User4",      16,
    "User5",      17,
};
inline constexpr ConverterSpec AC_PaperTypeForAPS{"AC_PaperTypeForAPS", 1182, kPaperTypeForAPST,
                                                  kPaperTypeForAPSRows};

inline constexpr DWORD kPrintToCoverT[] = {505};
inline constexpr ConverterSpec AC_PrintToCover{"AC_PrintToCover", 1367, kPrintToCoverT, kYesNoRows};
using bandrel::AC_AdjusutSharpness;
using bandrel::AC_TrustMarking;

// The custom paper's short and long edge (0.1 mm), each to both of its items.
inline constexpr DWORD kCustomShortT[] = {10, 555};
// The short edge goes to 10 and the long one to 9, the reverse of what the order of the numbers
// suggests. The rules read only the second items, 555 and 556, so both targets must be kept
// together.
inline constexpr ConverterSpec AC_CsutomPaperSizeS{"AC_CsutomPaperSizeS", 1382, kCustomShortT, ConvKind::Number, 750,
                                                   2970};
inline constexpr DWORD kCustomLongT[] = {9, 556};
// The range overlaps that of the short edge, so the two converters alone would accept a short edge
// of 2970 with a long edge of 1480. LongEdgeBelowShortEdge is what refuses that pair.
inline constexpr ConverterSpec AC_CsutomPaperSizeL{"AC_CsutomPaperSizeL", 1383, kCustomLongT, ConvKind::Number, 1480,
                                                   9000};

inline constexpr DWORD kSwitchDuplexInJobT[] = {963};
inline constexpr ConverterSpec AC_SwitchDuplexInJob{"AC_SwitchDuplexInJob", 1384, kSwitchDuplexInJobT, kYesNoRows};
inline constexpr DWORD kBarcodeModeT[] = {968};
inline constexpr ConverterSpec AC_BarcodeMode{"AC_BarcodeMode", 1386, kBarcodeModeT, kYesNoRows};
inline constexpr DWORD kDashedLineCycleT[] = {4114};
using words::kDashedLineCycleRows;
inline constexpr ConverterSpec AC_DashedLineCycle{"AC_DashedLineCycle", 1387, kDashedLineCycleT,
                                                  kDashedLineCycleRows};
inline constexpr DWORD kScreenT[] = {511};
inline constexpr Arg kScreenRows[] = {
    "Depth",      0,
    "Resolution", 1,
};
inline constexpr ConverterSpec AC_Screen{"AC_Screen", 1388, kScreenT, kScreenRows};

// ---- taken away from the model base

inline constexpr RefusedSpec AC_DelayedPrintHour{"AC_DelayedPrintHour", 1183};
// A refused converter holds a name and a number but no target item and no rows. Offering one on
// this model takes a full ConverterSpec in its place.
inline constexpr RefusedSpec AC_DelayedPrintMinute{"AC_DelayedPrintMinute", 1184};
inline constexpr RefusedSpec AC_SintenBoxNumber{"AC_SintenBoxNumber", 1158};
inline constexpr RefusedSpec AC_SintenBoxPassword{"AC_SintenBoxPassword", 1159};
inline constexpr RefusedSpec AC_MixPageOrientation{"AC_MixPageOrientation", 1127};
inline constexpr RefusedSpec AC_AdjustQuality{"AC_AdjustQuality", 1079};
inline constexpr RefusedSpec AC_AdjustObjectChroma{"AC_AdjustObjectChroma", 1083};
inline constexpr RefusedSpec AC_AdjustColorLow{"AC_AdjustColorLow", 1085};
inline constexpr RefusedSpec AC_AdjustColorMid{"AC_AdjustColorMid", 1086};
inline constexpr RefusedSpec AC_AdjustColorHigh{"AC_AdjustColorHigh", 1087};
inline constexpr RefusedSpec AC_ICCProfileMonitorFile{"AC_ICCProfileMonitorFile", 1091};
inline constexpr RefusedSpec AC_ICCProfileImage{"AC_ICCProfileImage", 1092};
inline constexpr RefusedSpec AC_ICCProfileImageFile{"AC_ICCProfileImageFile", 1093};
inline constexpr RefusedSpec AC_IntentType{"AC_IntentType", 1081};
inline constexpr RefusedSpec AC_ProfileType{"AC_ProfileType", 1088};
inline constexpr RefusedSpec AC_ProfileWhitePoint{"AC_ProfileWhitePoint", 1089};
inline constexpr RefusedSpec AC_ProfileGamma{"AC_ProfileGamma", 1090};
inline constexpr RefusedSpec AC_GrayH{"AC_GrayH", 1177};
inline constexpr RefusedSpec AC_Trapping{"AC_Trapping", 1149};
inline constexpr RefusedSpec AC_TextGrayGuarantee{"AC_TextGrayGuarantee", 1094};
inline constexpr RefusedSpec AC_GraphGrayGuarantee{"AC_GraphGrayGuarantee", 1098};
inline constexpr RefusedSpec AC_AdjustColorBalance{"AC_AdjustColorBalance", 1401};

// ---- the Variant1 converters: the high-speed print mode and 1200 dpi

inline constexpr const auto& kPrintModeVariantRows = words::kPrintModeTwoRows;
// Keeps the name, number and target of AC_PrintMode and changes the rows only, so the two are
// alternatives for one setting, not two settings.
inline constexpr ConverterSpec AC_PrintModeVariant1{"AC_PrintMode", 1078, kPrintModeT, kPrintModeVariantRows};
// Code 4 in 443 is what the rules look for: CSR_RESOLUTIONtoPAPERSIZE refuses it with the paper
// sizes 270, 66, 307 and 308 and with the output size 311. The values 1200 in 20 and 21 are not
// tested there.
inline constexpr Arg kRes1200Rows[] = {
    "1200", 1200, 1200, 4,
};
// Extends kResRows, so the words both variants share keep the same codes.
inline constexpr auto kResVariantRows = words::Rows(kResRows, kRes1200Rows);
inline constexpr ConverterSpec AC_ResVariant1{"AC_Res", 1007, kResT, kResVariantRows};

}  // namespace bilvarn
