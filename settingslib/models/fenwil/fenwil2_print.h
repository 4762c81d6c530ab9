// The print-setting converters of CQvDdmFenwil2: more paper sizes, types and print modes, some keywords back,
// and the finishing words with the staple finisher (773) and punch unit (807) of this generation.
#pragma once

#include <array>

#include "settingslib/models/fenwil/fenwil_print.h"
#include "settingslib/rules/common_output.h"
#include "settingslib/rules/shared_rows.h"
#include "settingslib/rules/word_first_choice_kit.h"

namespace fenwil2 {

using fenwil::kFoldedTray;
using fenwil::kBookletTray;
using fenwil::kColourAllowed;
using fenwil::kSaddleStapled;
using rule_values::X;
using words::kOne;
using words::kYesNoRows;
using words::kZero;

// Holds compile-time tables that turn the words of print-setting keywords into values for numbered
// items. A ConverterSpec joins a keyword to its target items and to rows, each row being a word
// followed by one value per target, where X leaves that target as it is. Gates test other items
// first, either for a whole spec or for single words. Where one keyword needs several specs, a
// choice list tries them in order, so the spec with the most conditions stands before the ones
// that serve as its fallback. Several keywords write the same items, notably resolution and
// folding, so their rows have to stay in agreement.
inline constexpr Arg kLargeSizeRows[] = {
    "A1", 270, X,
    "A2", 66,  X,
};
// "Hagaki" has the code 43 here and in kOutHagakiRows. The rows differ only in width, because the
// input size has a second target, which is kept, and the output size has one.
inline constexpr Arg kHagakiRows[] = {
    "Hagaki", 43, X,
};
// Rows joins two tables at a time, hence the nesting. All parts need the same row width, one word
// and two values, or every row after the join would be read out of step.
inline constexpr auto kPaperSizeRows =
    words::Rows(words::Rows(kLargeSizeRows, fenwil::kPaperSizeRows), kHagakiRows);
inline constexpr ConverterSpec AC_PaperSize{"AC_PaperSize", 1041, fenwil::kPaperSizeT, kPaperSizeRows};

inline constexpr Arg kOutHagakiRows[] = {
    "Hagaki", 43,
};
inline constexpr auto kOutPaperSizeRows = words::Rows(fenwil::kOutPaperSizeRows, kOutHagakiRows);
inline constexpr ConverterSpec AC_OutPaperSize{"AC_OutPaperSize", 1002, fenwil::kOutPaperSizeT, kOutPaperSizeRows};

inline constexpr ConverterSpec AC_OutBin{"AC_OutBin", 1001, fenwil::kOutBinT, fenwil::kOutBinMainRows};

inline constexpr ConverterSpec AC_OutputSelection{"AC_OutputSelection", 1168, fenwil::kOutputSelectionT,
                                                  fenwil::kToMainTray};

// The code holds the division count in both of its low bytes: "2X2" is 2 * 256 + 2 = 514, "3X3" is
// 3 * 256 + 3 = 771 and "4X4" is 4 * 256 + 4 = 1028.
inline constexpr Arg kPosterDivisionRows[] = {
    "2X2", 514,
    "3X3", 771,
    "4X4", 1028,
};
inline constexpr ConverterSpec AC_PosterDivision{"AC_PosterDivision", 1067, fenwil::kPosterDivisionT,
                                                 kPosterDivisionRows};

// The spelling is part of the keyword's vocabulary, since words are matched as text; correcting it
// here would stop the existing words from being recognised.
inline constexpr Arg kReverseTypeRows[] = {
    "ThickReverce",      7,
    "SuperThickReverce", 8,
};
inline constexpr auto kPaperTypeRows = words::Rows(fenwil::kPaperTypeRows, kReverseTypeRows);
inline constexpr ConverterSpec AC_PaperType{"AC_PaperType", 1074, fenwil::kPaperTypeT, kPaperTypeRows};

inline constexpr DWORD kPaperTypeForApsT[] = {4102};
inline constexpr Arg kPaperTypeForApsRows[] = {
    "Anything", 48,
    "Normal",   0,
    "User1",    13,
    "User2",    14,
    "User3",    15,
    "User4",    16,
    "User5",    17,
};
inline constexpr ConverterSpec AC_PaperTypeForAPS{"AC_PaperTypeForAPS", 1182, kPaperTypeForApsT,
                                                  kPaperTypeForApsRows};

inline constexpr DWORD kPaperColorApsT[] = {4115};
inline constexpr Arg kPaperColorApsRows[] = {
    "White",     0,
    "Blue",      1,
    "Yellow",    2,
    "Green",     3,
    "Pink",      4,
    "Ivory",     5,
    "Gray",      6,
    "Buff",      7,
    "Goldenrod", 8,
    "Red",       9,
    "Orange",    10,
    "Define1",   11,
    "Define2",   12,
    "Define3",   13,
    "Define4",   14,
    "Define5",   15,
    "Other",     16,
    "Auto",      17,
    "Clear",     18,
};
inline constexpr ConverterSpec AC_PaperColorAPS{"AC_PaperColorAPS", 1397, kPaperColorApsT, kPaperColorApsRows};

using words::kPrintTypeRows;
inline constexpr ConverterSpec AC_PrintType{"AC_PrintType", 1131, fenwil::kPrintTypeT, kPrintTypeRows};

// ---- print mode and resolution: print mode (271), its second item (350), resolution (20, 21, 443) and the
// print-document guarantee (440). With automatic resolution (443 = 0) the print mode sets the resolution.
inline constexpr LONG kNormalMode[] = {264, kListEnd};
// A gate names an item and the values it may have, in a list closed by kListEnd. A third argument
// of true turns the test round, so kNotGuaranteed holds for any value of 440 other than 1.
inline constexpr ConvGate kAutoResolution{443, kZero};
inline constexpr ConvGate kGuaranteed{440, kOne};
inline constexpr ConvGate kNotGuaranteed{440, kOne, true};
inline constexpr ConvGate kNormalPrintMode{271, kNormalMode};

inline constexpr DWORD kPrintModeT[] = {271, 350, 20, 21};
// Only "Normal" asks the guarantee: with it the automatic resolution prints at 600 dpi.
inline constexpr Arg kPrintModeGuaranteedRows[] = {
    "Normal", 264, 200, 600, 600,
};
// These are references to the shared tables, not copies, so a change to the shared rows also
// changes this model.
inline constexpr const auto& kPrintModeAutoRows = words::kPrintModeThreeAuto300Rows;
inline constexpr const auto& kPrintModeRows = words::kPrintModeThreeKeptRows;
// Both gates must hold. With 443 = 0 and 440 = 1, "Normal" writes 264 to item 271, 200 to item 350
// and 600 to items 20 and 21.
inline constexpr ConvGate kAutoGuaranteed[] = {kAutoResolution, kGuaranteed};
inline constexpr ConvGate kAutoOnly[] = {kAutoResolution};
inline constexpr ConverterSpec kPrintModeGuaranteed{"AC_PrintMode", 1078, kPrintModeT, kPrintModeGuaranteedRows,
                                                    kAutoGuaranteed};
inline constexpr ConverterSpec kPrintModeAuto{"AC_PrintMode", 1078, kPrintModeT, kPrintModeAutoRows, kAutoOnly};
inline constexpr ConverterSpec kPrintModeFixed{"AC_PrintMode", 1078, kPrintModeT, kPrintModeRows};
// Order decides the result. With 443 = 0 and 440 = 0, "Normal" fails the first spec and is taken
// by the second; with 443 other than 0 both fail and the ungated third takes it. Words other than
// "Normal" have no row in the first spec, so they start at the second. Moving the ungated spec
// forward would shut out the two behind it.
inline constexpr ConverterChoice kPrintModeChoices[] = {{&kPrintModeGuaranteed}, {&kPrintModeAuto},
                                                        {&kPrintModeFixed}};
// Each word asks the automatic resolution once it is the value, "Normal" then the guarantee.
inline constexpr ChoiceSpec AC_PrintMode = WordBeforeItsConditions({"AC_PrintMode", kPrintModeChoices});

// "Auto" takes 300 dpi in the normal print mode without the guarantee, else 600; its conditions are read only
// for "Auto", after the targets, the guarantee only in the normal mode.
inline constexpr Arg kResAuto600Row[] = {"Auto", 600, 600, 0};
// The 600 dpi row has to come after the shared rows: "Auto" then appears twice, the earlier row
// applying when the word gates hold and this one when they do not.
inline constexpr auto kResRows = words::Rows(words::kResAuto300Rows, kResAuto600Row);
// Two gates on the same word must both hold. With 271 = 264 and 440 = 0, "Auto" gives 300 dpi;
// with 440 = 1 the second gate fails and the row 600, 600, 0 applies. The print mode stands first
// so that in any other mode the guarantee need not be read.
inline constexpr WordGate kAutoAt300[] = {{"Auto", "Auto", kNormalPrintMode}, {"Auto", "Auto", kNotGuaranteed}};
inline constexpr ConverterSpec AC_Res{"AC_Res", 1007, fenwil::kResT, kResRows, {}, kAutoAt300};

inline constexpr DWORD kConfidentialTypeT[] = {335};
inline constexpr Arg kConfidentialTypeRows[] = {
    "Set",  0,
    "Auto", 1,
};
inline constexpr ConverterSpec AC_ConfidentialDocumentNameType{"AC_ConfidentialDocumentNameType", 1128,
                                                               kConfidentialTypeT, kConfidentialTypeRows};
inline constexpr DWORD kConfidentialNameT[] = {347};
inline constexpr ConverterSpec AC_ConfidentialDocumentName{"AC_ConfidentialDocumentName", 1132, kConfidentialNameT,
                                                           ConvKind::Text, 0, 24};

// In the normal print mode the guarantee also sets the second print-mode item and the resolution.
inline constexpr DWORD kGuaranteeT[] = {440, 350, 20, 21};
// The print mode is read after the targets, only for the word compared.
inline constexpr Arg kGuaranteeRows[] = {
    "Yes", 1, 200, 600, 600,
    "Yes", 1, X,   X,   X,
    "No",  0, 200, 300, 300,
    "No",  0, X,   X,   X,
};
// Each word has a pair of rows, the first for the normal mode and the second for any other. With
// 271 = 264, "No" writes 0, 200, 300 and 300; in another mode it writes only the 0 to item 440.
// Swapping the rows of a pair would reverse the meaning. The figures agree with
// kPrintModeGuaranteedRows and kResAuto600Row, so under automatic resolution "Normal" followed by
// "Yes" ends at 600 dpi just as the opposite order does.
inline constexpr WordGate kInNormalMode[] = {{"Yes", "Yes", kNormalPrintMode}, {"No", "No", kNormalPrintMode}};
inline constexpr ConverterSpec AC_GuaranteePrintDocProp{"AC_GuaranteePrintDocProp", 1163, kGuaranteeT, kGuaranteeRows,
                                                        {}, kInNormalMode};

inline constexpr DWORD kNupFrameT[] = {502};
inline constexpr ConverterSpec AC_NupFrame{"AC_NupFrame", 1199, kNupFrameT, kYesNoRows};
inline constexpr DWORD kErrorReportT[] = {501};
inline constexpr ConverterSpec AC_ErrorReport{"AC_ErrorReport", 1420, kErrorReportT, kYesNoRows};

// Folding (4097), saddle stapler (4112), staple (320), staple position (326), Z-folding (497): booklet folds
// need the booklet tray, the others the folded-paper tray; "FoldingZMixSize" also turns Z-folding on. Each word
// asks its tray, and the saddle stitching where its values follow it, only once it is the value.
inline constexpr Arg kFoldingNoneRows[] = {
    "FoldingNone",       0, 0, 0, 0, 0,
    "FoldingNone",       0, 0, X, X, 0,
};
inline constexpr Arg kFoldingBookletRows[] = {
    "FoldingFolioMulti", 5, X, X, X, 0,
    "FoldingFolioMulti", 5, 1, X, X, 0,
    "FoldingFolio",      4, 0, X, X, 0,
};
inline constexpr Arg kFoldingTrayRows[] = {
    "FoldingZ",          1, 0, X, X, 0,
    "FoldingZMixSize",   6, 0, X, X, 1,
    "Folding3Outside",   2, 0, X, X, 0,
    "Folding3Inside",    3, 0, X, X, 0,
};
// With saddle stitching on, the first "FoldingNone" row applies and also clears staple and staple
// position, which would otherwise outlive the fold they belong to. Without it the second row
// applies, and an ordinary staple setting is kept.
inline constexpr WordGate kFoldingNoneGates[] = {{"FoldingNone", "FoldingNone", kSaddleStapled}};
// If the saddle stitching is already on, the first "FoldingFolioMulti" row leaves item 4112 alone;
// if not, the second row sets it to 1. "FoldingFolio" needs no such gate, since it always writes 0
// there.
inline constexpr WordGate kFoldingBookletGates[] = {{"FoldingFolioMulti", "FoldingFolioMulti", kSaddleStapled}};
inline constexpr ConvGate kWithFoldedTray[] = {kFoldedTray};
inline constexpr ConverterSpec kFoldingNone{"AC_Folding", 1172, fenwil::kFoldingT, kFoldingNoneRows, {},
                                            kFoldingNoneGates};
inline constexpr ConverterSpec kFoldingBooklet{"AC_Folding", 1172, fenwil::kFoldingT, kFoldingBookletRows,
                                               fenwil::kWithBookletTray, kFoldingBookletGates};
inline constexpr ConverterSpec kFoldingTray{"AC_Folding", 1172, fenwil::kFoldingT, kFoldingTrayRows, kWithFoldedTray};
// No word stands in more than one of the three tables, so here the split serves the conditions,
// not the order: "FoldingNone" asks for no tray and can be set whatever is installed, while the
// other two specs each require their own tray.
inline constexpr ConverterChoice kFoldingChoices[] = {{&kFoldingNone}, {&kFoldingBooklet}, {&kFoldingTray}};
inline constexpr ChoiceSpec AC_Folding = WordBeforeItsConditions({"AC_Folding", kFoldingChoices});

inline constexpr DWORD kDelayedHourT[] = {4100};
inline constexpr DWORD kDelayedMinuteT[] = {4101};
// The last two arguments are the limits of the number, so hours run from 0 to 23 and minutes, in
// the next spec, from 0 to 59. The two keywords write separate items, and neither checks the
// other.
inline constexpr ConverterSpec AC_DelayedPrintHour{"AC_DelayedPrintHour", 1183, kDelayedHourT, ConvKind::Number, 0,
                                                   23};
inline constexpr ConverterSpec AC_DelayedPrintMinute{"AC_DelayedPrintMinute", 1184, kDelayedMinuteT,
                                                     ConvKind::Number, 0, 59};

// Light-ink printing only in black and white (270 = 1).
inline constexpr WordGate kUsuzumiInMono[] = {{"Yes", "Yes", {270, kOne}}};
inline constexpr ConverterSpec AC_Usuzumi{"AC_Usuzumi", 1005, common::kUsuzumiT, kYesNoRows, {}, kUsuzumiInMono};

// Colour (270) also ends light-ink printing (486).
inline constexpr DWORD kColorModeT[] = {270, 486};
// "BlackAndWhite" keeps item 486, because light-ink printing is permitted in that mode and an
// earlier choice should survive.
inline constexpr Arg kColorModeRows[] = {
    "BlackAndWhite", 1, X,
    "Auto",          0, 0,
};
inline constexpr ConverterSpec AC_SPL_SetColorMode{"AC_SPL_SetColorMode", 1076, kColorModeT, kColorModeRows, {},
                                                   fenwil::kAutoColour};

// With the punch unit (807 = 3) each word only with the hole setting (1058) it names; without it two holes;
// both asked only once the word is the value.
inline constexpr LONG kThree[] = {3, kListEnd};
// The values of item 1058 are codes, not hole counts: two holes are 1, three holes are 2 and four
// holes are 4. With the punch unit fitted and 1058 = 2, the word whose gate holds is therefore
// "PunchHole3", not "PunchHole2".
inline constexpr LONG kHoles2[] = {1, kListEnd};
inline constexpr LONG kHoles3[] = {2, kListEnd};
inline constexpr LONG kHoles4[] = {4, kListEnd};
// This asks for exactly 3 in item 807, whereas kPuncher further down accepts any value but 0, so
// the hole count and the punch position do not depend on quite the same condition.
inline constexpr ConvGate kPunchUnit{807, kThree};
inline constexpr ConvGate kWithPunchUnit[] = {kPunchUnit};
inline constexpr WordGate kPunchHoleGates[] = {{"PunchHole2", "PunchHole2", {1058, kHoles2}},
                                               {"PunchHole3", "PunchHole3", {1058, kHoles3}},
                                               {"PunchHole4", "PunchHole4", {1058, kHoles4}}};
inline constexpr Arg kTwoHoleRows[] = {
    "PunchHole2", 0,
};
inline constexpr ConverterSpec kPunchHolesFitted{"AC_NumOfPunchHoles", 1169, fenwil::kNumOfPunchHolesT,
                                                 fenwil::kNumOfPunchHolesRows, kWithPunchUnit, kPunchHoleGates};
inline constexpr ConverterSpec kPunchHolesUnfitted{"AC_NumOfPunchHoles", 1169, fenwil::kNumOfPunchHolesT,
                                                   kTwoHoleRows};
inline constexpr ConverterChoice kPunchHoleChoices[] = {{&kPunchHolesFitted}, {&kPunchHolesUnfitted}};
inline constexpr ChoiceSpec AC_NumOfPunchHoles =
    WordBeforeItsConditions({"AC_NumOfPunchHoles", kPunchHoleChoices});

inline constexpr DWORD kDirectionOfFoldingT[] = {4099};
inline constexpr Arg kDirectionOfFoldingRows[] = {
    "Inside",  0,
    "Outside", 1,
};
inline constexpr ConverterSpec AC_DirectionOfFolding{"AC_DirectionOfFolding", 1174, kDirectionOfFoldingT,
                                                     kDirectionOfFoldingRows};

// The staple and punch words of CQvDdmFenwil, their finishers read from this generation's items, each word
// asking only what it needs once it is the value: a position word the finisher, then the pages per sheet and,
// for a plain word, the orientation; a mixed-size word the finisher alone; "None" and "SaddleStich" their own
// conditions (the saddle stitching they end, the booklet tray).
using fenwil::Placement;
using fenwil::Trim;

// The plain position words for a page `turned` on the sheet in `landscape`, the orientation kept; `Tail`
// further targets kept.
template <size_t Tail, size_t N>
constexpr auto PlainPositionRows(const Placement (&list)[N], bool turned, bool landscape) {
  // Each row is one word and four values, plus Tail kept targets. Tail must bring the width up to
  // the target list in use: 2 for staples, which makes seven entries a row, and 0 for punching,
  // which makes five.
  std::array<Arg, N * (5 + Tail)> out{};
  size_t at = 0;
  for (const Placement& p : list) {
    // The placement has one value for when turn and orientation agree and one for when they
    // differ. Turned on landscape, or not turned on portrait, gives p.same; the two mixed cases
    // give p.differ. The X in the orientation column means that the orientation is only tested by
    // the gates, never changed by these words.
    for (Arg v : {Arg(p.plain), Arg(p.code), Arg(turned == landscape ? p.same : p.differ), Arg(0), Arg(X)})
      out[at++] = v;
    for (size_t i = 0; i < Tail; ++i) out[at++] = X;
  }
  return out;
}
// Their LAND and PORT forms, placed by the orientation they set.
template <size_t Tail, size_t N>
constexpr auto NamedOrientationRows(const Placement (&list)[N], bool turned) {
  // Sized for two rows per placement, the most there can be. Placements without a LAND form add
  // nothing, so the end of the array may stay unused and `at` records how much was filled.
  std::array<Arg, 2 * N * (5 + Tail)> out{};
  size_t at = 0;
  auto line = [&](const char* word, const Placement& p, bool same, LONG orientation) {
    for (Arg v : {Arg(word), Arg(p.code), Arg(same ? p.same : p.differ), Arg(0), Arg(orientation)}) out[at++] = v;
    for (size_t i = 0; i < Tail; ++i) out[at++] = X;
  };
  for (const Placement& p : list)
    if (p.land) {
      // The word itself fixes the orientation, so the comparison made in PlainPositionRows is
      // settled here. For a turned page the LAND form agrees and takes p.same while the PORT form
      // takes p.differ; for a page that is not turned it is the other way round. The orientation
      // is written along with the position, so the two cannot disagree.
      line(p.land, p, turned, words::kLandscape);
      line(p.port, p, !turned, words::kPortrait);
    }
  // The filled length goes back with the array because an array's size is part of its type and
  // cannot depend on a value computed inside the function.
  return std::pair{out, at};
}

inline constexpr LONG kZeroOnly[] = {0, kListEnd};
// The inverted test on the list {0} holds for any non-zero value of item 773, so it asks whether a
// stapler is there at all, not which one.
inline constexpr ConvGate kStapler{773, kZeroOnly, true};
inline constexpr ConvGate kStaplerTurnedLandscape[] = {kStapler, fenwil::kTurned, fenwil::kLandscape};
inline constexpr ConvGate kStaplerTurned[] = {kStapler, fenwil::kTurned};
inline constexpr ConvGate kStaplerLandscape[] = {kStapler, fenwil::kLandscape};
inline constexpr ConvGate kStaplerOnly[] = {kStapler};
// These words stand apart from the positions because they must not depend on the staple finisher:
// stapling can be switched off without one, and saddle stitching has its own condition among the
// word gates.
inline constexpr auto kStapleFreeRows = words::Rows(fenwil::kStapleNoneRows, fenwil::kSaddleStichRows);
// Trim cuts the array to the length returned with it. The call is passed as a captureless lambda
// in a template argument so that Trim can evaluate it at compile time and use the length as an
// array size; an ordinary function argument would not be a constant there.
inline constexpr auto kStapleTurnedNamedRows =
    Trim<[] { return NamedOrientationRows<2>(fenwil::kStaplePlacements, true); }>();
inline constexpr auto kStapleUprightNamedRows =
    Trim<[] { return NamedOrientationRows<2>(fenwil::kStaplePlacements, false); }>();
inline constexpr auto kStapleSameTurnedRows = PlainPositionRows<2>(fenwil::kStaplePlacements, true, true);
inline constexpr auto kStapleDifferTurnedRows = PlainPositionRows<2>(fenwil::kStaplePlacements, true, false);
inline constexpr auto kStapleDifferUprightRows = PlainPositionRows<2>(fenwil::kStaplePlacements, false, true);
inline constexpr auto kStapleSameUprightRows = PlainPositionRows<2>(fenwil::kStaplePlacements, false, false);
using fenwil::kStapleT;
inline constexpr ConverterSpec kStapleFree{"AC_Staple", 1006, kStapleT, kStapleFreeRows, {}, fenwil::kStapleWordGates};
inline constexpr ConverterSpec kStapleMixed{"AC_Staple", 1006, kStapleT, fenwil::kStapleMixRows, kStaplerOnly};
inline constexpr ConverterSpec kStapleTL{"AC_Staple", 1006, kStapleT, kStapleSameTurnedRows, kStaplerTurnedLandscape};
// The trailing underscore keeps this spec for the turned page distinct from kStapleT, the target
// list that all the staple specs share.
inline constexpr ConverterSpec kStapleT_{"AC_Staple", 1006, kStapleT, kStapleDifferTurnedRows, kStaplerTurned};
inline constexpr ConverterSpec kStapleL{"AC_Staple", 1006, kStapleT, kStapleDifferUprightRows, kStaplerLandscape};
inline constexpr ConverterSpec kStapleUpright{"AC_Staple", 1006, kStapleT, kStapleSameUprightRows, kStaplerOnly};
inline constexpr ConverterSpec kStapleNamedTurned{"AC_Staple", 1006, kStapleT, kStapleTurnedNamedRows, kStaplerTurned};
inline constexpr ConverterSpec kStapleNamedUpright{"AC_Staple", 1006, kStapleT, kStapleUprightNamedRows, kStaplerOnly};
// The four plain-position specs rely on this order. A turned page in portrait fails kStapleTL at
// the landscape gate and is taken by kStapleT_, which can use the "differ" rows because landscape
// has already been ruled out. kStapleL is reached only when the page is not turned, and
// kStapleUpright only when it is neither turned nor landscape. Since kStapleUpright asks for
// nothing but the stapler, placing it earlier would give it every plain word. kStapleNamedTurned
// has to precede kStapleNamedUpright for the same reason.
inline constexpr ConverterChoice kStapleChoices[] = {
    {&kStapleFree}, {&kStapleMixed}, {&kStapleTL},         {&kStapleT_},
    {&kStapleL},    {&kStapleUpright}, {&kStapleNamedTurned}, {&kStapleNamedUpright}};
inline constexpr ChoiceSpec AC_Staple = WordBeforeItsConditions({"AC_Staple", kStapleChoices});

inline constexpr ConvGate kPuncher{807, kZeroOnly, true};
// The gates mirror the staple ones with item 807 in place of 773, so the two finishers are tested
// independently and either may be present without the other.
inline constexpr ConvGate kPuncherTurnedLandscape[] = {kPuncher, fenwil::kTurned, fenwil::kLandscape};
inline constexpr ConvGate kPuncherTurned[] = {kPuncher, fenwil::kTurned};
inline constexpr ConvGate kPuncherLandscape[] = {kPuncher, fenwil::kLandscape};
inline constexpr ConvGate kPuncherOnly[] = {kPuncher};
inline constexpr auto kPunchTurnedNamedRows =
    Trim<[] { return NamedOrientationRows<0>(fenwil::kPunchPlacements, true); }>();
inline constexpr auto kPunchUprightNamedRows =
    Trim<[] { return NamedOrientationRows<0>(fenwil::kPunchPlacements, false); }>();
inline constexpr auto kPunchSameTurnedRows = PlainPositionRows<0>(fenwil::kPunchPlacements, true, true);
inline constexpr auto kPunchDifferTurnedRows = PlainPositionRows<0>(fenwil::kPunchPlacements, true, false);
inline constexpr auto kPunchDifferUprightRows = PlainPositionRows<0>(fenwil::kPunchPlacements, false, true);
inline constexpr auto kPunchSameUprightRows = PlainPositionRows<0>(fenwil::kPunchPlacements, false, false);
using fenwil::kPunchT;
// Has no gates at all, so punching can be switched off whether or not a punch unit is fitted.
inline constexpr ConverterSpec kPunchFree{"AC_Punch", 1042, kPunchT, fenwil::kPunchNoneRows};
inline constexpr ConverterSpec kPunchMixed{"AC_Punch", 1042, kPunchT, fenwil::kPunchMixRows, kPuncherOnly};
inline constexpr ConverterSpec kPunchTL{"AC_Punch", 1042, kPunchT, kPunchSameTurnedRows, kPuncherTurnedLandscape};
inline constexpr ConverterSpec kPunchT_{"AC_Punch", 1042, kPunchT, kPunchDifferTurnedRows, kPuncherTurned};
inline constexpr ConverterSpec kPunchL{"AC_Punch", 1042, kPunchT, kPunchDifferUprightRows, kPuncherLandscape};
inline constexpr ConverterSpec kPunchUpright{"AC_Punch", 1042, kPunchT, kPunchSameUprightRows, kPuncherOnly};
inline constexpr ConverterSpec kPunchNamedTurned{"AC_Punch", 1042, kPunchT, kPunchTurnedNamedRows, kPuncherTurned};
inline constexpr ConverterSpec kPunchNamedUpright{"AC_Punch", 1042, kPunchT, kPunchUprightNamedRows, kPuncherOnly};
// Same order as kStapleChoices and bound by the same rule: in landscape without a turn, kPunchTL
// and kPunchT_ fail on the turn and kPunchL supplies the "differ" placement. A new spec with fewer
// gates belongs after those that share its words.
inline constexpr ConverterChoice kPunchChoices[] = {
    {&kPunchFree}, {&kPunchMixed},   {&kPunchTL},          {&kPunchT_},
    {&kPunchL},    {&kPunchUpright}, {&kPunchNamedTurned}, {&kPunchNamedUpright}};
inline constexpr ChoiceSpec AC_Punch = WordBeforeItsConditions({"AC_Punch", kPunchChoices});

// "Yes" sets the Z folding for mixed sizes.
inline constexpr Arg kEnableZFoldingRows[] = {
    "No",  0, 0,
    "Yes", 1, 6,
};
inline constexpr ConverterSpec AC_EnableZFolding{"AC_EnableZFolding", 1166, fenwil::kEnableZFoldingT,
                                                 kEnableZFoldingRows, {}, fenwil::kZFoldNeedsTray};

// ---- keywords this class refuses
inline constexpr RefusedSpec AC_DashedLineCycle{"AC_DashedLineCycle", 1387};
inline constexpr RefusedSpec AC_DevmodeBufferCheck{"AC_DevmodeBufferCheck", 1356};
inline constexpr RefusedSpec AC_ColorToBlack{"AC_ColorToBlack", 1056};
inline constexpr RefusedSpec AC_TextColorToBlack{"AC_TextColorToBlack", 1096};
inline constexpr RefusedSpec AC_GraphColorToBlack{"AC_GraphColorToBlack", 1099};

}  // namespace fenwil2
