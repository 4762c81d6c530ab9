// The print-setting converters of CQvDdmGrivoltPL_a that take the place of inherited ones, and its new one.
// Words that need an option read it from the device items: the high-capacity feeder (810), the booklet tray
// (794) and the finisher kind (807).
#pragma once

#include "settingslib/models/grivolt/grivolt_a_print.h"
#include "settingslib/rules/word_first_choice_kit.h"

namespace grivolt::language {

using rule_values::X;
using words::kOne;
using words::kYesNoRows;
using words::kZero;

inline constexpr LONG kFeederKinds[] = {1, 3, kListEnd};
inline constexpr LONG kLargeFeederKind[] = {3, kListEnd};
inline constexpr ConvGate kFeeder{810, kFeederKinds};
inline constexpr ConvGate kLargeFeeder{810, kLargeFeederKind};
inline constexpr WordGate kTray6ByFeeder[] = {{"Tray6", "Tray6", kFeeder}};

// ---- defaults, poster division and trays

// Only the empty value: the job settings back to their defaults, the saddle stapler's use (4112) with them.
inline constexpr DWORD kSetDefaultT[] = {8,   262, 265, 320, 326, 481, 267, 325,  321, 332, 336,  339,
                                         293, 334, 331, 444, 266, 4102, 388, 341, 344, 4097, 271, 4112};
inline constexpr Arg kSetDefaultRows[] = {
    "", 9, 267, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 1, 48, 0, 0, 0, 0, 264, 0,
};
inline constexpr ConverterSpec AC_SPL_SetDefault{"AC_SPL_SetDefault", 1134, kSetDefaultT, kSetDefaultRows};

// Poster division (296): rows in the high byte, columns in the low byte.
inline constexpr DWORD kPosterDivisionT[] = {296};
inline constexpr Arg kPosterDivisionRows[] = {
    "1X2", 0x0102,
    "2X2", 0x0202,
    "3X3", 0x0303,
    "4X4", 0x0404,
};
inline constexpr ConverterSpec AC_PosterDivision{"AC_PosterDivision", 1067, kPosterDivisionT, kPosterDivisionRows};

// The trays; "Tray6" with either high-capacity feeder.
inline constexpr ConverterSpec AC_PaperSource{"AC_PaperSource", 1000, kPaperSourceT, kSourceRows, {}, kTray6ByFeeder};
inline constexpr ConverterSpec AC_FrontCoverBin{"AC_FrontCoverBin", 1138, kFrontCoverBinT, kTrayRows, {},
                                                kTray6ByFeeder};
inline constexpr ConverterSpec AC_BackCoverBin{"AC_BackCoverBin", 1139, kBackCoverBinT, kTrayRows, {},
                                               kTray6ByFeeder};
inline constexpr ConverterSpec AC_InsertSheetInterposerBin{"AC_InsertSheetInterposerBin", 1140, kInsertSheetBinT,
                                                           kTrayRows, {}, kTray6ByFeeder};
inline constexpr ConverterSpec AC_OHPInsertSheetBin{"AC_OHPInsertSheetBin", 1075, kOHPInsertSheetBinT, kSourceRows,
                                                    {}, kTray6ByFeeder};

// ---- print mode and TrueType fonts

// The print modes of the base and "HighMinute", the resolution set only while it is automatic.
inline constexpr Arg kPrintModeKeptRows[] = {
    "Normal",      264,  200, 600, 600,
    "HighQuality", 776,  400, 600, 600,
    "HighMinute",  257,  300, 600, 600,
    "Polish",      1288, 600, 600, 600,
};
inline constexpr Arg kPrintModeAutoRows[] = {
    "Normal",      264,  200, 300, 300,
    "HighQuality", 776,  400, 600, 600,
    "HighMinute",  257,  300, 600, 600,
    "Polish",      1288, 600, 600, 600,
};
inline constexpr Arg kPrintModeFixedRows[] = {
    "Normal",      264,  200, X, X,
    "HighQuality", 776,  400, X, X,
    "HighMinute",  257,  300, X, X,
    "Polish",      1288, 600, X, X,
};
inline constexpr ConverterSpec kPrintModeAuto{"AC_PrintMode", 1078, production::kPrintModeT, kPrintModeAutoRows,
                                             production::kAutoResOnly};
inline constexpr ConverterSpec kPrintModeFixed{"AC_PrintMode", 1078, production::kPrintModeT, kPrintModeFixedRows};
// A word asks the resolution choice (443), and "Normal" then, with automatic resolution, whether the document's
// properties are kept (440); each item read once.
inline constexpr std::span<const Arg> kNormalKeptRows{kPrintModeKeptRows, 5};  // "Normal" alone
inline constexpr ConverterSpec kNormalKept{"AC_PrintMode", 1078, production::kPrintModeT, kNormalKeptRows,
                                           production::kAutoResKept};
inline constexpr ConverterChoice kPrintModeAtTheWordChoices[] = {{&kNormalKept}, {&kPrintModeAuto}, {&kPrintModeFixed}};
inline constexpr ChoiceSpec AC_PrintModeAtTheWord = WordBeforeItsConditions({"AC_PrintMode", kPrintModeAtTheWordChoices});

inline constexpr DWORD kTrueTypeBitmapT[] = {500};
inline constexpr ConverterSpec AC_TrueTypeBitmap{"AC_TrueTypeBitmap", 1115, kTrueTypeBitmapT, kYesNoRows};

// ---- saddle stapler and folding

inline constexpr LONG kFolioMulti[] = {5, kListEnd};
inline constexpr ConvGate kSaddleStaplerOff{4112, kZero};
inline constexpr ConvGate kFoldedMulti{4097, kFolioMulti};
inline constexpr ConvGate kNoStaple{320, kZero};

// The saddle stapler's use (4112), the staple position and code, and the folding: "Yes" staples and folds,
// "Fold" only folds; both need the booklet tray. "No" clears staple and folding unless the stapler was off.
inline constexpr DWORD kUseSaddleStaplerT[] = {4112, 320, 326, 4097};
inline constexpr Arg kSaddleStaplerOffRows[] = {
    "No",   0, X,  X,    X,
    "Yes",  2, 11, 2056, 5,
    "Fold", 1, 0,  0,    5,
};
inline constexpr Arg kSaddleStaplerOnRows[] = {
    "No",   0, 0,  0,    0,
    "Yes",  2, 11, 2056, 5,
    "Fold", 1, 0,  0,    5,
};
inline constexpr WordGate kSaddleWordsGate[] = {{"Yes", "Fold", kBookletTray}};
inline constexpr ConvGate kWithStaplerOff[] = {kSaddleStaplerOff};
inline constexpr ConverterSpec kSaddleStaplerWasOff{"AC_UseSaddleStapler", 1165, kUseSaddleStaplerT,
                                                  kSaddleStaplerOffRows, kWithStaplerOff, kSaddleWordsGate};
inline constexpr ConverterSpec kSaddleStaplerOn{"AC_UseSaddleStapler", 1165, kUseSaddleStaplerT,
                                                kSaddleStaplerOnRows, {}, kSaddleWordsGate};
inline constexpr ConverterChoice kUseSaddleStaplerChoices[] = {{&kSaddleStaplerWasOff}, {&kSaddleStaplerOn}};
inline constexpr ChoiceSpec AC_UseSaddleStapler =
    TargetsBeforeTheChoice({"AC_UseSaddleStapler", kUseSaddleStaplerChoices});

// Folding (4097) with the saddle stapler's use, staple position and code: leaving multi-folding clears the
// staple, multi-folding without a staple uses the stapler to fold.
inline constexpr DWORD kFoldingT[] = {4097, 4112, 320, 326};
template <bool WasMulti, bool Unstapled>
inline constexpr auto kFoldingRows = std::to_array<Arg>({
    "FoldingNone",       0, 0,                    WasMulti ? Arg(0) : Arg(X), WasMulti ? Arg(0) : Arg(X),
    "FoldingFolio",      4, 0,                    X,                          X,
    "FoldingFolioMulti", 5, Unstapled ? Arg(1) : Arg(X), X,                   X,
});
inline constexpr WordGate kFoldWordsGate[] = {{"FoldingFolio", "FoldingFolioMulti", kBookletTray}};
inline constexpr ConvGate kMultiOnly[] = {kFoldedMulti};

// The same as PL_a's own members: each word asks its conditions once it is the value ("No" whether the
// stapler was off; "Yes" and "Fold" the booklet tray; "FoldingNone" whether the fold was multi-folding;
// the other folding words the booklet tray, multi-folding then the staple; each item read once).
inline constexpr std::span<const Arg> kSaddleStaplerWasOffRows{kSaddleStaplerOffRows, 5};  // "No" alone
inline constexpr ConverterSpec kSaddleNoWasOff{"AC_UseSaddleStapler", 1165, kUseSaddleStaplerT,
                                               kSaddleStaplerWasOffRows, kWithStaplerOff};
inline constexpr ConverterSpec kSaddleWords{"AC_UseSaddleStapler", 1165, kUseSaddleStaplerT, kSaddleStaplerOnRows,
                                            {}, kSaddleWordsGate};
inline constexpr ConverterChoice kSaddleAtTheWordChoices[] = {{&kSaddleNoWasOff}, {&kSaddleWords}};
inline constexpr ChoiceSpec AC_UseSaddleStaplerAtTheWord =
    WordBeforeItsConditions({"AC_UseSaddleStapler", kSaddleAtTheWordChoices});

inline constexpr Arg kFoldingFromMultiRows[] = {
    "FoldingNone", 0, 0, 0, 0,
};
inline constexpr Arg kFoldingUnstapledRows[] = {
    "FoldingFolioMulti", 5, 1, X, X,
};
inline constexpr ConverterSpec kFoldingFromMulti{"AC_Folding", 1172, kFoldingT, kFoldingFromMultiRows, kMultiOnly};
inline constexpr Arg kFoldingBookletRows[] = {
    "FoldingFolio",      4, 0, X, X,
    "FoldingFolioMulti", 5, X, X, X,
};
inline constexpr std::span<const Arg> kFoldingNoneRows{kFoldingRows<false, false>.data(), 5};  // "FoldingNone" alone
inline constexpr ConvGate kBookletUnstapled[] = {kBookletTray, kNoStaple};
inline constexpr ConverterSpec kFoldingMultiUnstapled{"AC_Folding", 1172, kFoldingT, kFoldingUnstapledRows,
                                                      kBookletUnstapled};
inline constexpr ConverterSpec kFoldingBooklet{"AC_Folding", 1172, kFoldingT, kFoldingBookletRows, kWithBookletTray};
inline constexpr ConverterSpec kFoldingNone{"AC_Folding", 1172, kFoldingT, kFoldingNoneRows};
inline constexpr ConverterChoice kFoldingAtTheWordChoices[] = {
    {&kFoldingFromMulti}, {&kFoldingMultiUnstapled}, {&kFoldingBooklet}, {&kFoldingNone}};
inline constexpr ChoiceSpec AC_FoldingAtTheWord = WordBeforeItsConditions({"AC_Folding", kFoldingAtTheWordChoices});

// ---- stapling

// Staple (320), code (326), mixed sizes (342), orientation (7), folding (4097) and the saddle stapler's use
// (4112), the targets looked up first: "None" also clears folding and the stapler's use when leaving saddle
// stitching; a position word needs a finisher, then reads the sheet only as its code needs; saddle stitching
// needs the booklet tray and sets folding and the stapler's use.
inline constexpr DWORD kStapleT[] = {320, 326, 342, 7, 4097, 4112};
// The staple rows by the page's turn and orientation (the MonoPL class's choice of tables).
template <bool Turned, bool Landscape, bool Saddle>
inline constexpr auto kStapleRows = words::GeneratedRows<7, 22>([](auto line) {
  line({"None", 0, 0, 0, X, Saddle ? Arg(0) : Arg(X), Saddle ? Arg(0) : Arg(X)});
  for (const Placement& p : kStaplePlacements)
    line({p.plain, p.code, Turned == Landscape ? p.same : p.differ, 0, X, X, X});
  line({"MixSize", 9, 1542, 1, X, X, X});
  line({"MixSize2", 10, 1799, 1, X, X, X});
  for (const Placement& p : kStaplePlacements)
    if (p.land) {
      line({p.land, p.code, Turned ? p.same : p.differ, 0, words::kLandscape, X, X});
      line({p.port, p.code, Turned ? p.differ : p.same, 0, words::kPortrait, X, X});
    }
  line({"SaddleStich", 11, 2056, 0, X, 5, 2});
});
inline constexpr LONG kSaddleStitch[] = {11, kListEnd};
inline constexpr ConvGate kSaddleNow{320, kSaddleStitch};
inline constexpr ConvGate kStapleGates[8][3] = {
    {kTurned, kLandscape, kSaddleNow}, {kTurned, kSaddleNow, kSaddleNow}, {kLandscape, kSaddleNow, kSaddleNow},
    {kSaddleNow, kSaddleNow, kSaddleNow}, {kTurned, kLandscape, kTurned}, {kTurned, kTurned, kTurned},
    {kLandscape, kLandscape, kLandscape}, {},
};
template <bool Turned, bool Landscape, bool Saddle>
constexpr std::span<const ConvGate> StapleGates() {
  constexpr size_t i = (Saddle ? 0 : 4) + (Turned ? (Landscape ? 0 : 1) : (Landscape ? 2 : 3));
  constexpr size_t n = (Turned ? 1 : 0) + (Landscape ? 1 : 0) + (Saddle ? 1 : 0);
  return std::span<const ConvGate>(kStapleGates[i], n);
}
class AC_Staple : public CAttrConverter {
 public:
  explicit AC_Staple(CMemberLists& owner) : CAttrConverter(owner, "AC_Staple") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// ---- output selection and paper types for automatic selection

// With finisher kind 3: the booklet tray for saddle stitching or any folding, else the main tray without a
// staple, else the finisher; otherwise only the main tray.
inline constexpr ConvGate kFoldingSet{4097, kZero, true};
inline constexpr ConvGate kToBookletByStaple[] = {kFinisher, kBookletTray, kSaddleNow};
inline constexpr ConvGate kToBookletByFold[] = {kFinisher, kBookletTray, kFoldingSet};
inline constexpr ConverterSpec kOutputStitched{"AC_OutputSelection", 1168, kOutputSelectionT, kToBookletTrayRows,
                                               kToBookletByStaple};
inline constexpr ConverterSpec kOutputFolded{"AC_OutputSelection", 1168, kOutputSelectionT, kToBookletTrayRows,
                                             kToBookletByFold};
inline constexpr ConverterSpec kOutputUnstapled{"AC_OutputSelection", 1168, kOutputSelectionT, kToMainTrayRows,
                                                kUnstapled};
inline constexpr ConverterSpec kOutputFinisher{"AC_OutputSelection", 1168, kOutputSelectionT, kToFinisherRows,
                                               kWithFinisher};
inline constexpr ConverterSpec kOutputPlain{"AC_OutputSelection", 1168, kOutputSelectionT, kNoFinisherRows};
inline constexpr ConverterChoice kOutputSelectionChoices[] = {
    {&kOutputStitched}, {&kOutputFolded}, {&kOutputUnstapled}, {&kOutputFinisher}, {&kOutputPlain}};
inline constexpr ChoiceSpec AC_OutputSelection =
    TargetsBeforeTheChoice({"AC_OutputSelection", kOutputSelectionChoices});
// PL_a's own, each item read once: "NotSpecified" asks the finisher kind, then the booklet tray, the staple and
// the folding as its bin needs them; "HighCapacityStacker" only the finisher kind.
inline constexpr std::span<const Arg> kBookletBinRows{kToBookletTrayRows, 3};  // "NotSpecified" alone
inline constexpr std::span<const Arg> kMainBinRows{kToMainTrayRows, 3};
inline constexpr ConverterSpec kBinStitched{"AC_OutputSelection", 1168, kOutputSelectionT, kBookletBinRows,
                                            kToBookletByStaple};
inline constexpr ConverterSpec kBinFolded{"AC_OutputSelection", 1168, kOutputSelectionT, kBookletBinRows,
                                          kToBookletByFold};
inline constexpr ConverterSpec kBinUnstapled{"AC_OutputSelection", 1168, kOutputSelectionT, kMainBinRows, kUnstapled};
inline constexpr ConverterChoice kOutputSelectionAtTheWordChoices[] = {
    {&kBinStitched}, {&kBinFolded}, {&kBinUnstapled}, {&kOutputFinisher}, {&kOutputPlain}};
inline constexpr ChoiceSpec AC_OutputSelectionAtTheWord =
    WordBeforeItsConditions({"AC_OutputSelection", kOutputSelectionAtTheWordChoices});

// The base's types for automatic selection, and the special papers with the large high-capacity feeder.
inline constexpr Arg kSpecialTypeRows[] = {
    "ThickReverce",        7,
    "SuperThick",          2,
    "SuperThickReverce",   8,
    "Label",               9,
    "Label1",              9,
    "Label2",              58,
    "Index1",              54,
    "Index2",              55,
    "CoatedPaper",         24,
    "CoatedPaperReverce",  25,
    "CoatedPaper2",        29,
    "CoatedPaper2Reverce", 30,
    "TackFilm",            6,
};
inline constexpr auto kPaperTypeForAPSRows = words::Rows(production::kPaperTypeForAPSRows, kSpecialTypeRows);
inline constexpr WordGate kSpecialTypesGate[] = {{"ThickReverce", "TackFilm", kLargeFeeder}};
inline constexpr ConverterSpec AC_PaperTypeForAPS{"AC_PaperTypeForAPS", 1182, kPaperTypeForAPST, kPaperTypeForAPSRows,
                                                  {}, kSpecialTypesGate};

}  // namespace grivolt::language
