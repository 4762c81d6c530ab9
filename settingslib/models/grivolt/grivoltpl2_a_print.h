// The print-setting converters of CQvDdmGrivoltPL2_a that take the place of inherited ones, and its new ones.
// Words that need an option read it from the device items: finisher kind (807, 3 or 4), booklet tray (794),
// folded-paper tray (793), ROM level (1029), high-capacity feeder (810), offset tray (770), punch unit (1058),
// colour restriction (1106), half speed (799) and memory (803). Every converter reads its conditions once,
// those of single words too, after its targets are looked up and before the words are compared.
#pragma once

#include "settingslib/models/grivolt/grivoltpl_a_print.h"
#include "settingslib/rules/every_condition_choice_kit.h"

namespace grivolt::pl2 {

using rule_values::X;
using words::kOne;
using words::kYesNoRows;
using words::kZero;

inline constexpr LONG kFinisherKinds[] = {3, 4, kListEnd};
inline constexpr LONG kRomLevels[] = {2, 4, kListEnd};
inline constexpr LONG kFolioKinds[] = {4, 5, kListEnd};
inline constexpr LONG kTriFolds[] = {2, 3, kListEnd};
inline constexpr LONG kStapledNotSaddle[] = {0, 11, kListEnd};
inline constexpr ConvGate kFinisher3{807, kThree};
inline constexpr ConvGate kFinisher4{807, kFour};
inline constexpr ConvGate kAnyFinisher{807, kFinisherKinds};
inline constexpr ConvGate kFoldedTray{793, kOne};
inline constexpr ConvGate kRom{1029, kRomLevels};
inline constexpr ConvGate kSaddle{320, kEleven};
inline constexpr ConvGate kUnstapled{320, kZero};
inline constexpr ConvGate kOtherStaple{320, kStapledNotSaddle, true};
inline constexpr ConvGate kMulti{4097, language::kFolioMulti};
using language::kFeeder;

// ---- defaults and colour

// Only the empty value: the job settings back to their defaults, covers and insert sheets off.
inline constexpr DWORD kSetDefaultT[] = {8,   262, 265, 320, 326, 481, 267, 325, 321,  404, 405, 406, 332, 336,
                                         339, 293, 334, 331, 444, 266, 4102, 388, 341, 344, 4097, 271, 4112};
inline constexpr Arg kSetDefaultRows[] = {
    "", 9, 267, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 1, 48, 0, 0, 0, 0, 264, 0,
};
inline constexpr ConverterSpec AC_SPL_SetDefault{"AC_SPL_SetDefault", 1134, kSetDefaultT, kSetDefaultRows};

// "Auto" only where the colour mode is not restricted.
inline constexpr WordGate kAutoColourGate[] = {{"Auto", "Auto", {1106, kZero}}};
inline constexpr ConverterSpec AC_SPL_SetColorMode = AskingConditions(
    {"AC_SPL_SetColorMode", 1076, production::kColorModeT, production::kColorModeRows, {}, kAutoColourGate},
    ConvConditions::AfterTheTargets);

// ---- paper sizes and the custom size

// Paper size (8) and the other size of a size pair (327): the words every paper-size group (804) has.
inline constexpr Arg kPaperCommonRows[] = {
    "A1",          270, X,
    "A2",          66,  X,
    "A3",          8,   9,
    "A4",          9,   8,
    "B5",          13,  12,
    "A5",          11,  X,
    "B6",          88,  X,
    "A6",          70,  X,
    "SRA3",        261, X,
    "8.5X11",      1,   X,
    "8.5X14",      5,   X,
    "5X7",         279, X,
    "8.5X13",      14,  X,
    "9X11",        44,  X,
    "10X11",       45,  X,
    "11X15",       276, X,
    "11X17",       3,   X,
    "12X18",       260, X,
    "12.6X19.2",   284, X,
    "13X18",       285, X,
    "13X19",       286, X,
    "A4Cover",     281, X,
    "C4",          30,  X,
    "C5",          28,  X,
    "UserSetting", 256, X,
    "User1",       262, X,
    "User2",       263, X,
    "User3",       264, X,
    "User4",       265, X,
    "User5",       266, X,
    "User6",       287, X,
    "User7",       288, X,
    "User8",       289, X,
    "User9",       290, X,
    "User10",      291, X,
    "User11",      292, X,
    "User12",      293, X,
    "User13",      294, X,
    "User14",      295, X,
    "User15",      296, X,
    "User16",      297, X,
    "User17",      298, X,
    "User18",      299, X,
    "User19",      300, X,
    "User20",      301, X,
};
// The words of group 2 by the 8K/16K variant (806): the plain KAI sizes at 0, the wide ones otherwise.
inline constexpr Arg kGroup2PlainRows[] = {
    "B4",    12,  13,
    "4X6",   278, X,
    "16KAI", 258, 257,
    "8KAI",  257, 258,
};
inline constexpr Arg kGroup2WideRows[] = {
    "B4",     12,  13,
    "4X6",    278, X,
    "16KAIW", 283, 282,
    "8KAIW",  282, 283,
};
inline constexpr ConverterSpec kPaperSize1{"AC_PaperSize", 1041, kPaperSizeT,
                                           kGroupRows<kPaperCommonRows, kPaperGroup1Rows>, kInGroup1};
inline constexpr ConverterSpec kPaperSize2Plain{"AC_PaperSize", 1041, kPaperSizeT,
                                                kGroupRows<kPaperCommonRows, kGroup2PlainRows>,
                                                production::kInGroup2Plain};
// The wide sizes need the variant item itself: absent, it opens neither group.
inline constexpr ConvGate kInGroup2WideOnly[] = {{804, grivolt::kGroup2}, {806, kZero, true, true}};
inline constexpr ConverterSpec kPaperSize2Wide{"AC_PaperSize", 1041, kPaperSizeT,
                                               kGroupRows<kPaperCommonRows, kGroup2WideRows>, kInGroup2WideOnly};
// Without a readable variant item group 2 keeps the sizes that need no variant.
inline constexpr Arg kGroup2BareRows[] = {
    "B4",  12,  13,
    "4X6", 278, X,
};
inline constexpr ConvGate kInGroup2Bare[] = {{804, grivolt::kGroup2}};
inline constexpr ConverterSpec kPaperSize2Bare{"AC_PaperSize", 1041, kPaperSizeT,
                                               kGroupRows<kPaperCommonRows, kGroup2BareRows>, kInGroup2Bare};
inline constexpr ConverterSpec kPaperSize034{"AC_PaperSize", 1041, kPaperSizeT,
                                             kGroupRows<kPaperCommonRows, kPaperGroup034Rows>, kInGroup034};
inline constexpr ConverterSpec kPaperSizeCommon{"AC_PaperSize", 1041, kPaperSizeT, kPaperCommonRows};
inline constexpr ConverterChoice kPaperSizeChoices[] = {{&kPaperSize1},     {&kPaperSize2Plain}, {&kPaperSize2Wide},
                                                        {&kPaperSize2Bare}, {&kPaperSize034},    {&kPaperSizeCommon}};
inline constexpr ChoiceSpec AC_PaperSize = TargetsBeforeTheChoice({"AC_PaperSize", kPaperSizeChoices});

// The custom size's edges in 0.1 mm, each to the device mode's item and the driver's own.
inline constexpr DWORD kCustomShortT[] = {10, 555};
inline constexpr DWORD kCustomLongT[] = {9, 556};
inline constexpr ConverterSpec AC_CsutomPaperSizeS{"AC_CsutomPaperSizeS", 1382, kCustomShortT, ConvKind::Number,
                                                   1000, 3300};
inline constexpr ConverterSpec AC_CsutomPaperSizeL{"AC_CsutomPaperSizeL", 1383, kCustomLongT, ConvKind::Number,
                                                   1480, 4880};

// ---- punching and folding

// Punch holes (445): three only with the three-hole unit (1058 = 1), otherwise two, or four with finisher 4;
// without the unit item in a set neither two nor four.
inline constexpr DWORD kPunchHolesT[] = {445};
inline constexpr Arg kPunchHolesRows[] = {
    "PunchHole3", 2,
    "PunchHole2", 0,
    "PunchHole4", 1,
};
inline constexpr WordGate kPunchHolesGates[] = {{"PunchHole3", "PunchHole3", {1058, kOne}},
                                                {"PunchHole2", "PunchHole4", {1058, kOne, true, false, true}},
                                                {"PunchHole4", "PunchHole4", kFinisher4}};
inline constexpr ConverterSpec AC_NumOfPunchHoles = AskingConditions(
    {"AC_NumOfPunchHoles", 1169, kPunchHolesT, kPunchHolesRows, {}, kPunchHolesGates}, ConvConditions::AfterTheTargets);

// Folding (4097), the saddle stapler's use (4112), staple position and code, Z-fold (497): leaving multi-folding
// clears the staple; multi-folding with saddle stitching keeps the stapler's use, without it needs a current ROM
// and uses the stapler to fold when unstapled. The folio foldings need the booklet tray, the others the
// folded-paper tray.
inline constexpr DWORD kFoldingT[] = {4097, 4112, 320, 326, 497};
template <bool WasMulti, bool Unstapled>
inline constexpr auto kFoldingRows = std::to_array<Arg>({
    "FoldingNone",       0, 0, WasMulti ? Arg(0) : Arg(X), WasMulti ? Arg(0) : Arg(X), 0,
    "FoldingFolio",      4, 0, X, X, 0,
    "FoldingFolioMulti", 5, Unstapled ? Arg(1) : Arg(X), X, X, 0,
    "FoldingZ",          1, 0, X, X, 1,
    "Folding3Outside",   2, 0, X, X, 0,
    "Folding3Inside",    3, 0, X, X, 0,
});
inline constexpr WordGate kFoldSaddleGates[] = {{"FoldingFolio", "FoldingFolioMulti", kBookletTray},
                                                {"FoldingZ", "Folding3Inside", kFoldedTray}};
inline constexpr WordGate kFoldGates[] = {{"FoldingFolio", "FoldingFolioMulti", kBookletTray},
                                          {"FoldingFolioMulti", "FoldingFolioMulti", kRom},
                                          {"FoldingZ", "Folding3Inside", kFoldedTray}};
inline constexpr ConvGate kMultiSaddle[] = {kMulti, kSaddle};
inline constexpr ConvGate kMultiUnstapled[] = {kMulti, kUnstapled};
inline constexpr ConvGate kMultiOnly[] = {kMulti};
inline constexpr ConvGate kSaddleOnly[] = {kSaddle};
inline constexpr ConvGate kUnstapledOnly[] = {kUnstapled};
inline constexpr ConverterSpec kFoldingMS{"AC_Folding", 1172, kFoldingT, kFoldingRows<true, false>, kMultiSaddle,
                                          kFoldSaddleGates};
inline constexpr ConverterSpec kFoldingMU{"AC_Folding", 1172, kFoldingT, kFoldingRows<true, true>, kMultiUnstapled,
                                          kFoldGates};
inline constexpr ConverterSpec kFoldingM{"AC_Folding", 1172, kFoldingT, kFoldingRows<true, false>, kMultiOnly,
                                         kFoldGates};
inline constexpr ConverterSpec kFoldingS{"AC_Folding", 1172, kFoldingT, kFoldingRows<false, false>, kSaddleOnly,
                                         kFoldSaddleGates};
inline constexpr ConverterSpec kFoldingU{"AC_Folding", 1172, kFoldingT, kFoldingRows<false, true>, kUnstapledOnly,
                                         kFoldGates};
inline constexpr ConverterSpec kFoldingPlain{"AC_Folding", 1172, kFoldingT, kFoldingRows<false, false>, {},
                                             kFoldGates};
inline constexpr ConverterChoice kFoldingChoices[] = {{&kFoldingMS}, {&kFoldingMU}, {&kFoldingM},
                                                      {&kFoldingS},  {&kFoldingU},  {&kFoldingPlain}};
// Its conditions, read in this order before any word: booklet tray, folded-paper tray, ROM, staple, folding.
inline constexpr DWORD kFoldingAsks[] = {794, 793, 1029, 320, 4097};
inline constexpr ChoiceSpec AC_Folding =
    EveryConditionBeforeTheWordsInOrder({"AC_Folding", kFoldingChoices}, kFoldingAsks);

using grivolt::AC_DirectionOfFolding;

inline constexpr DWORD kZFoldDirectionT[] = {4098};
inline constexpr Arg kZFoldDirectionRows[] = {
    "Left",  0,
    "Right", 1,
};
inline constexpr ConverterSpec AC_DirectionOfZFolding{"AC_DirectionOfZFolding", 1173, kZFoldDirectionT,
                                                      kZFoldDirectionRows};

// Z-fold on (497) sets the folding (4097) to Z-fold; only with the folded-paper tray.
inline constexpr DWORD kEnableZFoldT[] = {497, 4097};
inline constexpr Arg kEnableZFoldRows[] = {
    "No",  0, 0,
    "Yes", 1, 1,
};
inline constexpr WordGate kZFoldGate[] = {{"Yes", "Yes", kFoldedTray}};
inline constexpr ConverterSpec AC_EnableZFolding = AskingConditions(
    {"AC_EnableZFolding", 1166, kEnableZFoldT, kEnableZFoldRows, {}, kZFoldGate}, ConvConditions::AfterTheTargets);

// The saddle stapler as the base's; "Fold" also needs a current ROM.
inline constexpr WordGate kSaddleWordsGates[] = {{"Yes", "Fold", kBookletTray}, {"Fold", "Fold", kRom}};
inline constexpr ConverterSpec kSaddleStaplerWasOff{"AC_UseSaddleStapler", 1165, language::kUseSaddleStaplerT,
                                                    language::kSaddleStaplerOffRows, language::kWithStaplerOff,
                                                    kSaddleWordsGates};
inline constexpr ConverterSpec kSaddleStaplerOn{"AC_UseSaddleStapler", 1165, language::kUseSaddleStaplerT,
                                                language::kSaddleStaplerOnRows, {}, kSaddleWordsGates};
inline constexpr ConverterChoice kUseSaddleStaplerChoices[] = {{&kSaddleStaplerWasOff}, {&kSaddleStaplerOn}};
inline constexpr ChoiceSpec AC_UseSaddleStapler =
    EveryConditionBeforeTheWords({"AC_UseSaddleStapler", kUseSaddleStaplerChoices});

// ---- offset, output bins and output selection

// Offset catch (331): "Job" and "Set" with the offset tray or a finisher.
inline constexpr DWORD kOffsetCatchT[] = {331};
inline constexpr Arg kOffsetCatchRows[] = {
    "None", 0,
    "Job",  1,
    "Set",  2,
};
inline constexpr Arg kOffsetNoneRows[] = {
    "None", 0,
};
inline constexpr ConvGate kWithOffsetTray[] = {kOffsetTray};
inline constexpr ConvGate kWithAnyFinisher[] = {kAnyFinisher};
inline constexpr ConverterSpec kOffsetByTray{"AC_OffsetCatch", 1055, kOffsetCatchT, kOffsetCatchRows,
                                             kWithOffsetTray};
inline constexpr ConverterSpec kOffsetByFinisher{"AC_OffsetCatch", 1055, kOffsetCatchT, kOffsetCatchRows,
                                                 kWithAnyFinisher};
inline constexpr ConverterSpec kOffsetPlain{"AC_OffsetCatch", 1055, kOffsetCatchT, kOffsetNoneRows};
inline constexpr ConverterChoice kOffsetCatchChoices[] = {{&kOffsetByTray}, {&kOffsetByFinisher}, {&kOffsetPlain}};
inline constexpr ChoiceSpec AC_OffsetCatch = TargetsBeforeTheChoice({"AC_OffsetCatch", kOffsetCatchChoices});

// Output bin (266) by the finisher kind; the booklet and folded-paper trays need their options.
inline constexpr DWORD kOutBinT[] = {266};
inline constexpr Arg kOutBin3Rows[] = {
    "MainTray",    23,
    "Finisher",    12,
    "BookletTray", 21,
};
inline constexpr Arg kOutBin4Rows[] = {
    "MainTray",        1,
    "Finisher",        12,
    "BookletTray",     21,
    "FoldedPaperTray", 20,
};
inline constexpr Arg kOutBinPlainRows[] = {
    "MainTray", 1,
};
inline constexpr WordGate kOutBin3Gates[] = {{"BookletTray", "BookletTray", kBookletTray}};
inline constexpr WordGate kOutBin4Gates[] = {{"BookletTray", "BookletTray", kBookletTray},
                                             {"FoldedPaperTray", "FoldedPaperTray", kFoldedTray}};
inline constexpr ConvGate kWithFinisher3[] = {kFinisher3};
inline constexpr ConvGate kWithFinisher4[] = {kFinisher4};
inline constexpr ConverterSpec kOutBin3{"AC_OutBin", 1001, kOutBinT, kOutBin3Rows, kWithFinisher3, kOutBin3Gates};
inline constexpr ConverterSpec kOutBin4{"AC_OutBin", 1001, kOutBinT, kOutBin4Rows, kWithFinisher4, kOutBin4Gates};
inline constexpr ConverterSpec kOutBinPlain{"AC_OutBin", 1001, kOutBinT, kOutBinPlainRows};
inline constexpr ConverterChoice kOutBinChoices[] = {{&kOutBin3}, {&kOutBin4}, {&kOutBinPlain}};
inline constexpr ChoiceSpec AC_OutBin = EveryConditionBeforeTheWords({"AC_OutBin", kOutBinChoices});

// Output selection (444) and the bin "NotSpecified" chooses (266): the booklet tray for saddle stitching or
// folio folding, the folded-paper tray for tri-folding with finisher 4, else the main tray without a staple
// and the finisher with one; the stacker only with a finisher.
inline constexpr DWORD kOutputSelectionT[] = {444, 266};
template <LONG Bin>
inline constexpr Arg kSelectionRows[] = {
    "NotSpecified",        0, Bin,
    "HighCapacityStacker", 1, 12,
};
inline constexpr Arg kSelectionPlainRows[] = {
    "NotSpecified", 0, 1,
};
inline constexpr ConvGate kFolio{4097, kFolioKinds};
inline constexpr ConvGate kTriFold{4097, kTriFolds};
inline constexpr ConvGate kFolio3[] = {kFinisher3, kBookletTray, kFolio};
inline constexpr ConvGate kSaddle3[] = {kFinisher3, kBookletTray, kSaddle};
inline constexpr ConvGate kUnstapled3[] = {kFinisher3, kUnstapled};
inline constexpr ConvGate kFolio4[] = {kFinisher4, kBookletTray, kFolio};
inline constexpr ConvGate kSaddle4[] = {kFinisher4, kBookletTray, kSaddle};
inline constexpr ConvGate kTriFold4[] = {kFinisher4, kFoldedTray, kTriFold};
inline constexpr ConvGate kUnstapled4[] = {kFinisher4, kUnstapled};
inline constexpr ConverterSpec kSelectFolio3{"AC_OutputSelection", 1168, kOutputSelectionT, kSelectionRows<21>,
                                             kFolio3};
inline constexpr ConverterSpec kSelectSaddle3{"AC_OutputSelection", 1168, kOutputSelectionT, kSelectionRows<21>,
                                              kSaddle3};
inline constexpr ConverterSpec kSelectUnstapled3{"AC_OutputSelection", 1168, kOutputSelectionT, kSelectionRows<23>,
                                                 kUnstapled3};
inline constexpr ConverterSpec kSelectStapled3{"AC_OutputSelection", 1168, kOutputSelectionT, kSelectionRows<12>,
                                               kWithFinisher3};
inline constexpr ConverterSpec kSelectFolio4{"AC_OutputSelection", 1168, kOutputSelectionT, kSelectionRows<21>,
                                             kFolio4};
inline constexpr ConverterSpec kSelectSaddle4{"AC_OutputSelection", 1168, kOutputSelectionT, kSelectionRows<21>,
                                              kSaddle4};
inline constexpr ConverterSpec kSelectTriFold4{"AC_OutputSelection", 1168, kOutputSelectionT, kSelectionRows<20>,
                                               kTriFold4};
inline constexpr ConverterSpec kSelectUnstapled4{"AC_OutputSelection", 1168, kOutputSelectionT, kSelectionRows<1>,
                                                 kUnstapled4};
inline constexpr ConverterSpec kSelectStapled4{"AC_OutputSelection", 1168, kOutputSelectionT, kSelectionRows<12>,
                                               kWithFinisher4};
inline constexpr ConverterSpec kSelectPlain{"AC_OutputSelection", 1168, kOutputSelectionT, kSelectionPlainRows};
inline constexpr ConverterChoice kOutputSelectionChoices[] = {
    {&kSelectFolio3}, {&kSelectSaddle3},  {&kSelectUnstapled3}, {&kSelectStapled3},   {&kSelectFolio4},
    {&kSelectSaddle4}, {&kSelectTriFold4}, {&kSelectUnstapled4}, {&kSelectStapled4}, {&kSelectPlain}};
inline constexpr ChoiceSpec AC_OutputSelection =
    TargetsBeforeTheChoice({"AC_OutputSelection", kOutputSelectionChoices});

// ---- cover and insert-sheet trays

// The trays of the covers and insert sheets (407, 408, 409): "Tray6" with a high-capacity feeder, "Tray8"
// with finisher 4.
inline constexpr Arg kCoverTrayRows[] = {
    "Tray1", 1,
    "Tray2", 3,
    "Tray3", 2,
    "Tray4", 257,
    "Tray5", 4,
    "MSI",   4,
    "Tray6", 11,
    "Tray8", 264,
};
inline constexpr WordGate kCoverTrayGates[] = {{"Tray6", "Tray6", kFeeder}, {"Tray8", "Tray8", kFinisher4}};
inline constexpr ConverterSpec AC_FrontCoverBin = AskingConditions(
    {"AC_FrontCoverBin", 1138, kFrontCoverBinT, kCoverTrayRows, {}, kCoverTrayGates}, ConvConditions::AfterTheTargets);
inline constexpr ConverterSpec AC_BackCoverBin = AskingConditions(
    {"AC_BackCoverBin", 1139, kBackCoverBinT, kCoverTrayRows, {}, kCoverTrayGates}, ConvConditions::AfterTheTargets);
inline constexpr ConverterSpec AC_InsertSheetInterposerBin = AskingConditions(
    {"AC_InsertSheetInterposerBin", 1140, kInsertSheetBinT, kCoverTrayRows, {}, kCoverTrayGates},
    ConvConditions::AfterTheTargets);

// ---- print mode, tabs and the NIE range

// The base's print modes and resolutions; "HighMinute" needs a current ROM, "Polish" half speed (799) and the
// memory selection 3 (803).
inline constexpr WordGate kPrintModeGates[] = {{"HighMinute", "HighMinute", kRom},
                                               {"Polish", "Polish", {799, kOne}},
                                               {"Polish", "Polish", {803, kThree}}};
// The automatic resolution is 300 dpi for "Normal" only while the document-properties item is there and not 1.
inline constexpr ConvGate kAutoResNotKept[] = {production::kAutoRes, {440, kOne, true, true}};
inline constexpr ConverterSpec kPrintModeAuto{"AC_PrintMode", 1078, production::kPrintModeT,
                                             language::kPrintModeAutoRows, kAutoResNotKept, kPrintModeGates};
inline constexpr ConverterSpec kPrintModeKept{"AC_PrintMode", 1078, production::kPrintModeT,
                                             language::kPrintModeKeptRows, production::kAutoResOnly,
                                             kPrintModeGates};
inline constexpr ConverterSpec kPrintModeFixed{"AC_PrintMode", 1078, production::kPrintModeT,
                                              language::kPrintModeFixedRows, {}, kPrintModeGates};
inline constexpr ConverterChoice kPrintModeChoices[] = {{&kPrintModeAuto}, {&kPrintModeKept}, {&kPrintModeFixed}};
// The words' conditions are asked before the resolution's, as the words name them.
inline constexpr DWORD kPrintModeConditionOrder[] = {1029, 799, 803, 443, 440};
inline constexpr ChoiceSpec AC_PrintMode =
    EveryConditionBeforeTheWordsInOrder({"AC_PrintMode", kPrintModeChoices}, kPrintModeConditionOrder);

// Kind of tab (447): index tabs with finisher 4.
inline constexpr DWORD kKindOfTabT[] = {447};
inline constexpr Arg kKindOfTabRows[] = {
    "None",  0,
    "Index", 1,
};
inline constexpr WordGate kIndexTabGate[] = {{"Index", "Index", kFinisher4}};
inline constexpr ConverterSpec AC_KindOfTab = AskingConditions(
    {"AC_KindOfTab", 1171, kKindOfTabT, kKindOfTabRows, {}, kIndexTabGate}, ConvConditions::AfterTheTargets);

inline constexpr DWORD kNIERangeT[] = {554};
inline constexpr ConverterSpec AC_NIERange{"AC_NIERange", 1381, kNIERangeT, kYesNoRows};

}  // namespace grivolt::pl2
