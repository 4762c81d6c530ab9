// The print-setting converters of CQvDdmGrivoltMonoPL_a that take the place of inherited ones, and its new one.
// Words that need an option read it from the device items: the large tray (810 = 1), the booklet tray (794)
// and the finisher kind (807). The saddle stapler, folding, poster, TrueType and output-selection words are
// those of the production printers' language class.
#pragma once

#include "settingslib/models/grivolt/grivolt_print.h"
#include "settingslib/models/grivolt/grivoltpl_a_print.h"
#include "settingslib/rules/every_condition_choice_kit.h"
#include "settingslib/rules/word_first_choice_kit.h"

namespace grivolt::monopl {

using language::AC_PosterDivision;
using language::AC_TrueTypeBitmap;

// Only the empty value: the job settings back to their defaults, the saddle stapler's mode (4112) with them;
// the output bin by the finisher.
inline constexpr auto kSetDefaultT = words::Rows(grivolt::kSetDefaultT, std::to_array<DWORD>({4112}));
inline constexpr auto kSetDefaultFinisherRows = words::Rows(grivolt::kSetDefaultFinisherRows, std::to_array<Arg>({0}));
inline constexpr auto kSetDefaultRows = words::Rows(grivolt::kSetDefaultRows, std::to_array<Arg>({0}));
inline constexpr ConverterSpec kSetDefaultFinisher{"AC_SPL_SetDefault", 1134, kSetDefaultT, kSetDefaultFinisherRows,
                                                   kWithFinisher};
inline constexpr ConverterSpec kSetDefaultPlain{"AC_SPL_SetDefault", 1134, kSetDefaultT, kSetDefaultRows};
inline constexpr ConverterChoice kSetDefaultChoices[] = {{&kSetDefaultFinisher}, {&kSetDefaultPlain}};
inline constexpr ChoiceSpec AC_SPL_SetDefault = TargetsBeforeTheChoice({"AC_SPL_SetDefault", kSetDefaultChoices});

// The trays; "Tray6" only with the large-capacity tray of this class (810 = 1).
inline constexpr WordGate kTray6Gate[] = {{"Tray6", "Tray6", {810, kOne}}};
inline constexpr ConverterSpec AC_PaperSource{"AC_PaperSource", 1000, kPaperSourceT, kSourceRows, {}, kTray6Gate};
inline constexpr ConverterSpec AC_OHPInsertSheetBin{"AC_OHPInsertSheetBin", 1075, kOHPInsertSheetBinT, kSourceRows,
                                                    {}, kTray6Gate};
inline constexpr ConverterSpec AC_FrontCoverBin{"AC_FrontCoverBin", 1138, kFrontCoverBinT, kTrayRows, {},
                                                kTray6Gate};
inline constexpr ConverterSpec AC_BackCoverBin{"AC_BackCoverBin", 1139, kBackCoverBinT, kTrayRows, {}, kTray6Gate};
inline constexpr ConverterSpec AC_InsertSheetInterposerBin{"AC_InsertSheetInterposerBin", 1140, kInsertSheetBinT,
                                                           kTrayRows, {}, kTray6Gate};

// The saddle stapler's use (4112), staple position and code and the folding, the rows tried in order after the
// targets, each asking its own condition with its word: "No" keeps the others while the stapler is off and
// clears them while it is on; "Yes" and "Fold" need the booklet tray.
inline constexpr Arg kSaddleNoOffRows[] = {"No", 0, X, X, X};
inline constexpr Arg kSaddleNoOnRows[] = {"No", 0, 0, 0, 0};
inline constexpr std::span<const Arg> kSaddleUseRows{language::kSaddleStaplerOnRows + 5, 10};  // "Yes", "Fold"
inline constexpr ConvGate kStaplerOff[] = {language::kSaddleStaplerOff};
inline constexpr ConvGate kStaplerOn[] = {{4112, words::kZero, true}};
inline constexpr ConverterSpec kSaddleNoOff{"AC_UseSaddleStapler", 1165, language::kUseSaddleStaplerT,
                                            kSaddleNoOffRows, kStaplerOff};
inline constexpr ConverterSpec kSaddleNoOn{"AC_UseSaddleStapler", 1165, language::kUseSaddleStaplerT,
                                           kSaddleNoOnRows, kStaplerOn};
inline constexpr ConverterSpec kSaddleUse{"AC_UseSaddleStapler", 1165, language::kUseSaddleStaplerT, kSaddleUseRows,
                                          {}, language::kSaddleWordsGate};
inline constexpr ConverterChoice kSaddleChoices[] = {{&kSaddleNoOff}, {&kSaddleNoOn}, {&kSaddleUse}};
inline constexpr ChoiceSpec AC_UseSaddleStapler = WordBeforeItsConditions({"AC_UseSaddleStapler", kSaddleChoices});

// Folding (4097) with the saddle stapler's use, staple position and code, the rows tried in order after the
// targets, each asking its own conditions with its word: leaving multi-sheet folding clears the staple; the
// folio words need the booklet tray, multi-sheet folding without a staple (asked next) uses the stapler to
// fold, with one (both asked again) keeps it.
inline constexpr LONG kNoStaple[] = {0, kListEnd};
inline constexpr LONG kFolioMulti[] = {5, kListEnd};
inline constexpr ConvGate kLeavingMulti[] = {language::kFoldedMulti};
inline constexpr ConvGate kNotLeavingMulti[] = {{4097, kFolioMulti, true}};
inline constexpr ConvGate kBooklet[] = {grivolt::kBookletTray};
inline constexpr ConvGate kBookletUnstapled[] = {grivolt::kBookletTray, {320, kNoStaple}};
inline constexpr ConvGate kBookletStapled[] = {grivolt::kBookletTray, {320, kNoStaple, true}};
inline constexpr Arg kNoneFromMultiRows[] = {"FoldingNone", 0, 0, 0, 0};
inline constexpr Arg kNoneRows[] = {"FoldingNone", 0, 0, X, X};
inline constexpr Arg kFolioRows[] = {"FoldingFolio", 4, 0, X, X};
inline constexpr Arg kMultiFoldOnlyRows[] = {"FoldingFolioMulti", 5, 1, X, X};
inline constexpr Arg kMultiKeepingRows[] = {"FoldingFolioMulti", 5, X, X, X};
using language::kFoldingT;
inline constexpr ConverterSpec kNoneFromMulti{"AC_Folding", 1172, kFoldingT, kNoneFromMultiRows, kLeavingMulti};
inline constexpr ConverterSpec kNone{"AC_Folding", 1172, kFoldingT, kNoneRows, kNotLeavingMulti};
inline constexpr ConverterSpec kFolio{"AC_Folding", 1172, kFoldingT, kFolioRows, kBooklet};
inline constexpr ConverterSpec kMultiFoldOnly{"AC_Folding", 1172, kFoldingT, kMultiFoldOnlyRows, kBookletUnstapled};
inline constexpr ConverterSpec kMultiKeeping{"AC_Folding", 1172, kFoldingT, kMultiKeepingRows, kBookletStapled};
inline constexpr ConverterChoice kFoldingChoices[] = {
    {&kNoneFromMulti}, {&kNone}, {&kFolio}, {&kMultiFoldOnly}, {&kMultiKeeping}};
inline constexpr ChoiceSpec AC_Folding = WordBeforeItsConditions({"AC_Folding", kFoldingChoices});

// Staple positions placed by the page's turn and orientation, "None" also clearing folding and the saddle
// stapler when leaving saddle stitching; only saddle stitching needs an option (the booklet tray). After the
// targets the booklet tray, the pages per sheet, the orientation and the staple position are read once each,
// before the word.
template <bool Turned, bool Landscape, bool Saddle>
inline constexpr ConverterSpec kStapleTable{"AC_Staple",
                                            1006,
                                            language::kStapleT,
                                            language::kStapleRows<Turned, Landscape, Saddle>,
                                            language::StapleGates<Turned, Landscape, Saddle>(),
                                            kSaddleStichGate};
inline constexpr ConverterChoice kStapleChoices[] = {
    {&kStapleTable<true, true, true>},   {&kStapleTable<true, false, true>},  {&kStapleTable<false, true, true>},
    {&kStapleTable<false, false, true>}, {&kStapleTable<true, true, false>},  {&kStapleTable<true, false, false>},
    {&kStapleTable<false, true, false>}, {&kStapleTable<false, false, false>},
};
inline constexpr DWORD kStapleAsks[] = {794, 295, 7, 320};
inline constexpr ChoiceSpec AC_Staple = EveryConditionBeforeTheWordsInOrder({"AC_Staple", kStapleChoices}, kStapleAsks);

}  // namespace grivolt::monopl
