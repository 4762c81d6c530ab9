// The print-setting converters of CQvDdmQuessa. Trays depend on the tray module (805, at most two trays), stored
// jobs on the hard disk (771) or the RAM disk (1429); the colour and eco keywords are refused.
#pragma once

#include <array>
#include <cstddef>
#include <memory>

#include "settingslib/models/talmeq/talmeq_print.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/shared_rows.h"
#include "settingslib/rules/words.h"

namespace quessa {

using rule_values::X;
using talmeq::SizeWord;
using words::kOne;
using words::kYesNoRows;
using words::kZero;

using talmeq::AC_ConfidentialDocumentName;
using talmeq::AC_GuaranteePrintDocProp;
using talmeq::AC_PrintType;
using talmeq::AC_SPL_SetDefault;

// ---- paper sizes

// The standard sizes of the paper size, in word order.
inline constexpr SizeWord kStandardSizes[] = {
    {"A1",               270, X},
    {"A2",               66,  X},
    {"A3",               8,   9},
    {"A4",               9,   8},
    {"A5",               11,  X},
    {"B4",               12,  13},
    {"B5",               13,  12},
    {"5.5X8.5",          6,   X},
    {"7.25X10.5",        7,   X},
    {"8.5X11",           1,   3},
    {"8.5X14",           5,   X},
    {"8.5X13",           14,  X},
    {"11X17",            3,   1},
    {"Hagaki",           43,  X},
    {"OhhukuHagakiYoko", 82,  X},
    {"JENVCHOU3",        73,  X},
    {"You4",             272, X},
    {"C5",               28,  X},
    {"COM10",            20,  X},
    {"DL",               27,  X},
    {"Monarch",          37,  X},
};

// The paper size's words over {8, 327, 321, 296, 437}: the size and its pair; composition, division and rotation
// are left by the words.
inline constexpr DWORD kPaperSizeT[] = {8, 327, 321, 296, 437};
// Turns each size into one six-cell row, the word and a value for each of the five targets of
// kPaperSizeT. "A4" becomes "A4", 9, 8, X, X, X: size 9, its pair 8 and three targets left as they
// are.
template <const auto& Words>
constexpr auto SizeRows() {
  // The factor 6 must match the number of cells the loop writes. One cell too many breaks the
  // constant evaluation and so the build, but one too few would shift the following rows
  // unnoticed.
  std::array<Arg, 6 * std::size(Words)> rows{};
  size_t at = 0;
  for (const SizeWord& w : Words) {
    rows[at++] = w.word;
    rows[at++] = w.code;
    rows[at++] = w.paired;
    rows[at++] = X;
    rows[at++] = X;
    rows[at++] = X;
  }
  return rows;
}
// The standard sizes come first and the user sizes after them, both in the same row layout, so one
// converter serves them all.
inline constexpr auto kPaperSizeRows = words::Rows(SizeRows<kStandardSizes>(), SizeRows<tembrol::kUserSizeWords>());
// 41 words of six cells make 246. A new target in kPaperSizeT needs another cell in SizeRows and a
// new factor here.
static_assert(kPaperSizeRows.size() == 6 * 41);
// Not a member in its own right: the AC_PaperSize class below wraps it, and its keyword number is
// what that class compares against.
inline constexpr ConverterSpec kPaperSizeWords{"AC_PaperSize", 1041, kPaperSizeT, kPaperSizeRows};

// Before the words, and so also for a word it refuses: mixed sizes with aligned orientations (8232 = 0,
// 498 = 1) clear the rotation, and a long paper in the paper size ends its poster.
class AC_PaperSize : public CAttrConverter {
 public:
  explicit AC_PaperSize(CMemberLists& owner);
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;

 private:
  // Owned by this converter alone and built from kPaperSizeWords. It does the actual conversion
  // once the assignments ahead of it are done.
  std::unique_ptr<CTableConverter> words_;
};

// The long papers print as a poster on "LongA", without crop marks or zoom.
inline constexpr DWORD kPaperSize2T[] = {8, 262, 321, 296, 453, 449};
// "LongAx3" writes size 307, output size 311, composition 1 and division 259, then 0 to both 453
// and 449. AC_PaperSize later recognises this state by 307 or 308 in attribute 8 and sets 321 to 0
// and 296 to 514, so a new long paper also has to go into its kLongPapers list.
inline constexpr Arg kPaperSize2Rows[] = {
    "LongAx3", 307, 311, 1, 259, 0, 0,
    "LongAx4", 308, 311, 1, 260, 0, 0,
};
// Has keyword 1041 in common with AC_PaperSize. The two tables hold no word in common, so a given
// size name belongs to one of them.
inline constexpr ConverterSpec AC_PaperSize2{"AC_PaperSize2", 1041, kPaperSize2T, kPaperSize2Rows};

inline constexpr DWORD kOutPaperSizeT[] = {262};
// Uses the codes of kStandardSizes, so paper and output size can be compared directly. "A1" (270)
// and "A2" (66) are missing, which leaves them usable as paper sizes only, and 267 stands for no
// fixed size.
inline constexpr Arg kOutPaperSizeRows[] = {
    "SameAsPaperSize",  267,
    "A3",               8,
    "A4",               9,
    "A5",               11,
    "B4",               12,
    "B5",               13,
    "5.5X8.5",          6,
    "7.25X10.5",        7,
    "8.5X11",           1,
    "8.5X14",           5,
    "8.5X13",           14,
    "11X17",            3,
    "Hagaki",           43,
    "OhhukuHagakiYoko", 82,
    "JENVCHOU3",        73,
    "You4",             272,
    "C5",               28,
    "COM10",            20,
    "DL",               27,
    "Monarch",          37,
    "LongA",            311,
};
inline constexpr ConverterSpec AC_OutPaperSize{"AC_OutPaperSize", 1002, kOutPaperSizeT, kOutPaperSizeRows};

// ---- trays

// "Tray2" needs a tray module of 1 or 2, "Tray3" of 2.
inline constexpr LONG kModules12[] = {1, 2, kListEnd};
// kListEnd closes the list and must stay last, as these lists carry no length of their own.
inline constexpr LONG kModule2[] = {2, kListEnd};
// With 805 at 1, "Tray2" finds its value in kModules12 while "Tray3" finds none in kModule2 and is
// refused. With 805 at 0 both are refused. The gates go by word, so renaming a tray in the rows
// means renaming it here too.
inline constexpr WordGate kTrayModuleGates[] = {
    {"Tray2", "Tray2", {805, kModules12}},
    {"Tray3", "Tray3", {805, kModule2}},
};
// Shared by the cover, insert-sheet, paper-source and separator tables. A tray added here appears
// in all of them, and if it depends on the tray module it also needs a gate.
inline constexpr Arg kCoverTrayRows[] = {
    "Tray1", words::kTray1,
    "Tray5", words::kTray5,
    "MSI",   words::kMsi,
    "Tray2", words::kTray2,
    "Tray3", words::kTray3,
};
// The same trays with "Auto" in front, for the paper source and the OHP insert sheets.
inline constexpr auto kAutoTrayRows = words::Rows(talmeq::kAutoTrayRow, kCoverTrayRows);

// The A4 printer's converter writes this attribute too, and its paper-type rule reads it to decide
// which paper type counts.
inline constexpr DWORD kPaperSourceT[] = {265};
inline constexpr ConverterSpec AC_PaperSource{"AC_PaperSource", 1000, kPaperSourceT, kAutoTrayRows, {},
                                              kTrayModuleGates};
inline constexpr DWORD kFrontCoverBinT[] = {407};
// Uses the rows without "Auto", so a cover tray has to be named.
inline constexpr ConverterSpec AC_FrontCoverBin{"AC_FrontCoverBin", 1138, kFrontCoverBinT, kCoverTrayRows, {},
                                                kTrayModuleGates};
inline constexpr DWORD kBackCoverBinT[] = {408};
inline constexpr ConverterSpec AC_BackCoverBin{"AC_BackCoverBin", 1139, kBackCoverBinT, kCoverTrayRows, {},
                                               kTrayModuleGates};
inline constexpr DWORD kInsertSheetBinT[] = {409};
inline constexpr ConverterSpec AC_InsertSheetInterposerBin{"AC_InsertSheetInterposerBin", 1140, kInsertSheetBinT,
                                                           kCoverTrayRows, {}, kTrayModuleGates};
inline constexpr DWORD kOhpSheetBinT[] = {389};
inline constexpr ConverterSpec AC_OHPInsertSheetBin{"AC_OHPInsertSheetBin", 1075, kOhpSheetBinT, kAutoTrayRows, {},
                                                    kTrayModuleGates};
inline constexpr DWORD kSeparatorSheetT[] = {4116};
// Starts with the row for no separator sheet, so this one keyword both switches the sheet off and
// selects its tray.
inline constexpr auto kSeparatorSheetRows = words::Rows(talmeq::kOffTrayRow, kCoverTrayRows);
// The gates apply here as well: a separator sheet from "Tray3" is refused unless 805 is 2.
inline constexpr ConverterSpec AC_SeparatorSheet{"AC_SeparatorSheet", 1395, kSeparatorSheetT, kSeparatorSheetRows, {},
                                                 kTrayModuleGates};

// OHP insert sheets, in both spellings of the keywords; each type keyword takes its own spelling only.
inline constexpr DWORD kOhpSheetT[] = {481};
// Writes the same attribute 481 as the other spelling, so when both keywords are given the later
// one decides.
inline constexpr ConverterSpec AC_OHPInsertSeet{"AC_OHPInsertSeet", 1112, kOhpSheetT, kYesNoRows};
inline constexpr ConverterSpec AC_OHPInsertSheet{"AC_OHPInsertSheet", 1262, kOhpSheetT, kYesNoRows};
inline constexpr DWORD kOhpSheetTypeT[] = {441};
inline constexpr Arg kOhpSeetTypeRows[] = {
    "CopySeet",  1,
    "WhiteSeet", 0,
};
inline constexpr Arg kOhpSheetTypeRows[] = {
    "CopySheet",  1,
    "WhiteSheet", 0,
};
inline constexpr ConverterSpec AC_OHPInsertSeetType{"AC_OHPInsertSeetType", 1113, kOhpSheetTypeT, kOhpSeetTypeRows};
inline constexpr ConverterSpec AC_OHPInsertSheetType{"AC_OHPInsertSheetType", 1263, kOhpSheetTypeT,
                                                     kOhpSheetTypeRows};

// ---- paper types

inline constexpr Arg kTypeRows[] = {
    "Normal",        0,
    "NormalReverce", 22,
    "Recycle",       11,
    "Thick",         1,
    "SuperThick",    2,
    "Thin",          12,
    "OHP",           3,
    "User1",         13,
    "User2",         14,
    "User3",         15,
    "User4",         16,
    "User5",         17,
};
// Writes the same 0 as "Normal", so after conversion the two words can no longer be told apart.
inline constexpr Arg kUnsetupRow[] = {
    "Unsetup", 0,
};
// Has a value of its own, 48, so a paper type left open stays distinct from "Normal".
inline constexpr Arg kAnythingRow[] = {
    "Anything", 48,
};
inline constexpr DWORD kPaperTypeT[] = {388};
// The extra word is the only difference from the table for 4102; a type added to kTypeRows becomes
// available to both keywords.
inline constexpr auto kPaperTypeRows = words::Rows(kUnsetupRow, kTypeRows);
inline constexpr ConverterSpec AC_PaperType{"AC_PaperType", 1074, kPaperTypeT, kPaperTypeRows};
inline constexpr DWORD kPaperTypeForApsT[] = {4102};
inline constexpr auto kPaperTypeForApsRows = words::Rows(kAnythingRow, kTypeRows);
inline constexpr ConverterSpec AC_PaperTypeForAPS{"AC_PaperTypeForAPS", 1182, kPaperTypeForApsT,
                                                  kPaperTypeForApsRows};

// ---- quality

// With the automatic resolution choice (443 = 0) the print mode also sets 600 dpi.
inline constexpr DWORD kPrintModeT[] = {271, 350, 20, 21};
// A reference to the shared table, not a copy: a change to the words:: rows reaches this printer
// too.
inline constexpr const auto& kPrintModeAutoRows = words::kPrintModeTwoGuaranteedRows;
inline constexpr const auto& kPrintModeRows = words::kPrintModeTwoKeptRows;
// Carries the gate on the automatic resolution choice; its counterpart below has none.
inline constexpr ConverterSpec kPrintModeAuto{"AC_PrintMode", 1078, kPrintModeT, kPrintModeAutoRows,
                                              talmeq::kAutoResolution};
inline constexpr ConverterSpec kPrintModeFixed{"AC_PrintMode", 1078, kPrintModeT, kPrintModeRows};
// The gated converter stands first. The second fits in every case, so in reverse order the 600 dpi
// rows would not be reached.
inline constexpr ConverterChoice kPrintModeChoices[] = {{&kPrintModeAuto}, {&kPrintModeFixed}};
inline constexpr ChoiceSpec AC_PrintMode = TargetsBeforeTheChoice({"AC_PrintMode", kPrintModeChoices});

// Barcodes at 600 dpi with the automatic resolution choice, without compression, document-property guarantee,
// smoothing or image disposal.
inline constexpr DWORD kBarcodeT[] = {968, 14, 20, 21, 443, 330, 440, 484, 470};
// 0x02580258 holds 600 (0x258) in its upper and its lower half, matching the 600 written to 20 and
// 21. "No" clears only 968: the resolution and the functions switched off by "Yes" keep their
// values and are not restored.
inline constexpr Arg kBarcodeRows[] = {
    "Yes", 1, 0x02580258, 600, 600, 0, 0, 0, 0, 0,
    "No",  0, X,          X,   X,   X, X, X, X, X,
};
inline constexpr ConverterSpec AC_BarcodeMode{"AC_BarcodeMode", 1386, kBarcodeT, kBarcodeRows};

inline constexpr DWORD kScreenAdjustT[] = {4118};
// The values are 1 and 3, not consecutive, so they cannot be derived from the position of the
// word.
inline constexpr Arg kScreenAdjustRows[] = {
    "Resolution", 1,
    "Depth",      3,
};
inline constexpr ConverterSpec AC_ScreenAdjust{"AC_ScreenAdjust", 1396, kScreenAdjustT, kScreenAdjustRows};

inline constexpr DWORD kTonerSaveT[] = {488, 8197};
// The first target tells whether toner is saved and the second how much. "No" resets both, so no
// earlier strength such as 3 from "Draft" is left behind.
inline constexpr Arg kTonerSaveRows[] = {
    "No",    0, 0,
    "Light", 1, 1,
    "Heavy", 1, 2,
    "Draft", 1, 3,
};
inline constexpr ConverterSpec AC_TonerSave{"AC_TonerSave", 1058, kTonerSaveT, kTonerSaveRows};

// ---- mixed sizes, orientations and scaling

// Mixed sizes clear the rotation while the orientations are aligned (8232 = 0).
inline constexpr ConvGate kAligned[] = {{8232, kZero}};
// The rotation (437) is a target in both variants, though only the aligned one writes it, so the
// two row tables keep the same layout.
inline constexpr DWORD kMixsizeT[] = {498, 437};
// Applies with 8232 at 0: "Yes" sets 498 to 1 and 437 to 0. AC_PaperSize keeps the same rule when
// a size is chosen later, so the two have to be changed together.
inline constexpr Arg kMixsizeAlignedRows[] = {
    "Yes", 1, 0,
    "No",  0, X,
};
// Applies when 8232 is not 0, and then an existing rotation survives "Yes".
inline constexpr Arg kMixsizeRows[] = {
    "Yes", 1, X,
    "No",  0, X,
};
inline constexpr ConverterSpec kMixsizeAligned{"AC_EnableMixsizePrint", 1167, kMixsizeT, kMixsizeAlignedRows,
                                               kAligned};
inline constexpr ConverterSpec kMixsizeAny{"AC_EnableMixsizePrint", 1167, kMixsizeT, kMixsizeRows};
// The gated table comes first and the ungated one catches the remaining cases.
inline constexpr ConverterChoice kMixsizeChoices[] = {{&kMixsizeAligned}, {&kMixsizeAny}};
inline constexpr ChoiceSpec AC_EnableMixsizePrint =
    TargetsBeforeTheChoice({"AC_EnableMixsizePrint", kMixsizeChoices});

// "Yes" writes 0 and clears the rotation; "No" writes 1 and the first bind-edge pattern.
inline constexpr DWORD kAlignT[] = {8232, 8233, 437};
// "No" overwrites 8233 with 0, the value of "Pattern1", so a "Pattern2" chosen before it is lost
// and AC_BindEdge has to follow. "Yes" leaves 8233 alone and clears the rotation even when mixed
// sizes are off.
inline constexpr Arg kAlignRows[] = {
    "Yes", 0, X, 0,
    "No",  1, 0, X,
};
inline constexpr ConverterSpec AC_AlignMixPageOrient{"AC_AlignMixPageOrient", 1427, kAlignT, kAlignRows};

inline constexpr DWORD kBindEdgeT[] = {8233};
// Writes 8233 whatever 8232 holds; this converter has no gate on the alignment.
inline constexpr Arg kBindEdgeRows[] = {
    "Pattern1", 0,
    "Pattern2", 1,
};
inline constexpr ConverterSpec AC_BindEdge{"AC_BindEdge", 1428, kBindEdgeT, kBindEdgeRows};

inline constexpr DWORD kMixOrientationT[] = {328};
inline constexpr Arg kMixOrientationRows[] = {
    "Port", 1,
    "Land", 2,
};
inline constexpr ConverterSpec AC_MixPageOrientation{"AC_MixPageOrientation", 1127, kMixOrientationT,
                                                     kMixOrientationRows};

// Independent scaling switches zoom, N-up, image area and page composition off.
inline constexpr DWORD kIndependentScalingT[] = {8229, 449, 295, 264, 7, 451, 321};
// "Yes" sets 295 to 1 and 264 to 0 for N-up, while 449, 451 and 321 go to 0. "No" clears only
// 8229, so zoom or a poster that "Yes" removed has to be set again.
inline constexpr Arg kIndependentScalingRows[] = {
    "Yes", 1, 0, 1, 0, X, 0, 0,
    "No",  0, X, X, X, X, X, X,
};
// Keyword 1429 is unrelated to attribute 1429: keyword numbers select a converter, attribute
// numbers a value in the set.
inline constexpr ConverterSpec AC_IndependentScaling{"AC_IndependentScaling", 1429, kIndependentScalingT,
                                                     kIndependentScalingRows};

// A scale in 0.01 % from 2500 to 40000, its number read as atol reads it; beyond 32 bits it is refused.
class CScaleConverter : public CAttrConverter {
 public:
  // The subclasses differ only in these arguments, so one Convert serves both directions and a
  // further scale needs just a name, a keyword and a target.
  CScaleConverter(CMemberLists& owner, const char* name, LONG keywordId, DWORD target)
      : CAttrConverter(owner, name), keywordId_(keywordId), target_(target) {}
  // Writes only the scale itself. Independent scaling is switched on through
  // AC_IndependentScaling, which writes 8229.
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;

 private:
  // The keyword this instance answers to; another one is handed to the base class.
  LONG keywordId_;
  // The single attribute that receives the number unchanged, so 10000 stands for 100 %.
  DWORD target_;
};
// A class of its own so that MakeClass can build it from the owner alone. The horizontal scale is
// set separately and is not adjusted to match.
class AC_ScalingVertical : public CScaleConverter {
 public:
  explicit AC_ScalingVertical(CMemberLists& owner) : CScaleConverter(owner, "AC_ScalingVertical", 1430, 8230) {}
};
class AC_ScalingHorizontal : public CScaleConverter {
 public:
  explicit AC_ScalingHorizontal(CMemberLists& owner)
      : CScaleConverter(owner, "AC_ScalingHorizontal", 1431, 8231) {}
};

// ---- keywords this printer refuses: colour, eco printing and the long output sizes as paper sizes

inline constexpr RefusedSpec AC_SPL_SetColorMode{"AC_SPL_SetColorMode", 1076};
// Each refused entry replaces the inherited converter of its name. Taking one out of the member
// list would bring that converter back rather than leave the keyword unknown.
inline constexpr RefusedSpec AC_VagueAuto{"AC_VagueAuto", 1077};
inline constexpr RefusedSpec AC_AdjustQuality{"AC_AdjustQuality", 1079};
inline constexpr RefusedSpec AC_Qualitytype{"AC_Qualitytype", 1080};
inline constexpr RefusedSpec AC_IntentType{"AC_IntentType", 1081};
inline constexpr RefusedSpec AC_ImageAutoAdjust{"AC_ImageAutoAdjust", 1101};
inline constexpr RefusedSpec AC_AdjustColorBalance{"AC_AdjustColorBalance", 1401};
inline constexpr RefusedSpec AC_AdjustObjectChroma{"AC_AdjustObjectChroma", 1083};
inline constexpr RefusedSpec AC_AdjustColorLow{"AC_AdjustColorLow", 1085};
inline constexpr RefusedSpec AC_AdjustColorMid{"AC_AdjustColorMid", 1086};
inline constexpr RefusedSpec AC_AdjustColorHigh{"AC_AdjustColorHigh", 1087};
inline constexpr RefusedSpec AC_ProfileType{"AC_ProfileType", 1088};
inline constexpr RefusedSpec AC_ProfileWhitePoint{"AC_ProfileWhitePoint", 1089};
inline constexpr RefusedSpec AC_ProfileGamma{"AC_ProfileGamma", 1090};
inline constexpr RefusedSpec AC_ICCProfileMonitorFile{"AC_ICCProfileMonitorFile", 1091};
inline constexpr RefusedSpec AC_ICCProfileImageFile{"AC_ICCProfileImageFile", 1093};
inline constexpr RefusedSpec AC_ThinkGreenPrint{"AC_ThinkGreenPrint", 1426};
inline constexpr RefusedSpec AC_GrayH{"AC_GrayH", 1177};
inline constexpr RefusedSpec AC_Trapping{"AC_Trapping", 1149};
inline constexpr RefusedSpec AC_NIERange{"AC_NIERange", 1381};
inline constexpr RefusedSpec AC_SpecifyScreen{"AC_SpecifyScreen", 1406};
inline constexpr RefusedSpec AC_GradationEnhance{"AC_GradationEnhance", 1418};
inline constexpr RefusedSpec AC_UseDmColor{"AC_UseDmColor", 1424};
// Third converter on keyword 1041, next to AC_PaperSize and AC_PaperSize2. Refusing it leaves the
// words of those two in use.
inline constexpr RefusedSpec AC_PaperSize3{"AC_PaperSize3", 1041};

}  // namespace quessa
