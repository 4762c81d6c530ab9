// The print-setting converters of CQvDdmGrivoltII that take the place of inherited ones, and its new ones.
// Words that need an option read it from the device items: the feeder kind (810, 1 or 3), finisher kind
// (807), booklet tray (794), folded-paper tray (793), mail-box sorter (772) and its bins (813 to 822), half
// speed (799) and memory (803). Every converter asks each of its tests once, those of single words too, after
// its targets are looked up and before the words are compared.
#pragma once

#include <array>

#include "settingslib/models/grivolt/grivoltpl2_a_print.h"
#include "settingslib/rules/shared_rows.h"

namespace grivolt::ii {

using rule_values::X;
using words::kOne;
using words::kYesNoRows;
using words::kZero;

inline constexpr ConvGate kFeeder1{810, kOne};
inline constexpr ConvGate kFeeder3{810, kThree};
inline constexpr ConvGate kWithFeeder3[] = {kFeeder3};

// ---- trays

// The paper source (265) and the OHP interleaf tray (389): "Tray6" is 11 on the feeder of kind 1, 273 on the
// one of kind 3.
template <LONG Tray6>
inline constexpr Arg kSourceRows[] = {
    "Auto",  7,
    "Tray1", 1,
    "Tray2", 3,
    "Tray3", 2,
    "Tray4", 257,
    "Tray5", 4,
    "MSI",   4,
    "Tray6", Tray6,
};
inline constexpr WordGate kTray6Feeder1[] = {{"Tray6", "Tray6", kFeeder1}};
inline constexpr ConverterSpec kPaperSource3{"AC_PaperSource", 1000, kPaperSourceT, kSourceRows<273>, kWithFeeder3};
inline constexpr ConverterSpec kPaperSource{"AC_PaperSource", 1000, kPaperSourceT, kSourceRows<11>, {},
                                            kTray6Feeder1};
inline constexpr ConverterChoice kPaperSourceChoices[] = {{&kPaperSource3}, {&kPaperSource}};
// The feeder asked for each of its kinds, 1 and 3.
inline constexpr ChoiceSpec AC_PaperSource = EachTestOnceBeforeTheWords({"AC_PaperSource", kPaperSourceChoices});
inline constexpr ConverterSpec kOhpTray3{"AC_OHPInsertSheetBin", 1075, kOHPInsertSheetBinT, kSourceRows<273>,
                                         kWithFeeder3};
inline constexpr ConverterSpec kOhpTray{"AC_OHPInsertSheetBin", 1075, kOHPInsertSheetBinT, kSourceRows<11>, {},
                                        kTray6Feeder1};
inline constexpr ConverterChoice kOhpTrayChoices[] = {{&kOhpTray3}, {&kOhpTray}};
inline constexpr ChoiceSpec AC_OHPInsertSheetBin =
    EachTestOnceBeforeTheWords({"AC_OHPInsertSheetBin", kOhpTrayChoices});

// The cover and insert-sheet trays (407, 408, 409): the paper sources but "Auto", and "Tray8" with finisher 4.
template <LONG Tray6>
inline constexpr Arg kCoverRows[] = {
    "Tray1", 1,
    "Tray2", 3,
    "Tray3", 2,
    "Tray4", 257,
    "Tray5", 4,
    "MSI",   4,
    "Tray6", Tray6,
    "Tray8", 264,
};
inline constexpr WordGate kTray8Gate[] = {{"Tray8", "Tray8", pl2::kFinisher4}};
inline constexpr WordGate kCoverGates[] = {{"Tray6", "Tray6", kFeeder1}, {"Tray8", "Tray8", pl2::kFinisher4}};
// The feeder for each of its kinds ("Tray6"), then the finisher ("Tray8").
inline constexpr DWORD kCoverAsks[] = {810, 810, 807};
template <const DWORD (&T)[1], const char* Name, LONG Keyword>
struct CoverTray {
  static constexpr ConverterSpec large{Name, Keyword, T, kCoverRows<273>, kWithFeeder3, kTray8Gate};
  static constexpr ConverterSpec other{Name, Keyword, T, kCoverRows<11>, {}, kCoverGates};
  static constexpr ConverterChoice choices[] = {{&large}, {&other}};
  static constexpr ChoiceSpec spec = EachTestOnceBeforeTheWordsInOrder({Name, choices}, kCoverAsks);
};
inline constexpr char kFrontCoverBinName[] = "AC_FrontCoverBin";
inline constexpr char kBackCoverBinName[] = "AC_BackCoverBin";
inline constexpr char kInsertSheetBinName[] = "AC_InsertSheetInterposerBin";
inline constexpr const ChoiceSpec& AC_FrontCoverBin = CoverTray<kFrontCoverBinT, kFrontCoverBinName, 1138>::spec;
inline constexpr const ChoiceSpec& AC_BackCoverBin = CoverTray<kBackCoverBinT, kBackCoverBinName, 1139>::spec;
inline constexpr const ChoiceSpec& AC_InsertSheetInterposerBin =
    CoverTray<kInsertSheetBinT, kInsertSheetBinName, 1140>::spec;

// ---- folding and the saddle stapler

// Folding as the third class's, multi-folding without a ROM condition.
inline constexpr ConverterSpec kFoldingMS{"AC_Folding", 1172, pl2::kFoldingT, pl2::kFoldingRows<true, false>, pl2::kMultiSaddle,
                                          pl2::kFoldSaddleGates};
inline constexpr ConverterSpec kFoldingMU{"AC_Folding", 1172, pl2::kFoldingT, pl2::kFoldingRows<true, true>, pl2::kMultiUnstapled,
                                          pl2::kFoldSaddleGates};
inline constexpr ConverterSpec kFoldingM{"AC_Folding", 1172, pl2::kFoldingT, pl2::kFoldingRows<true, false>, pl2::kMultiOnly,
                                         pl2::kFoldSaddleGates};
inline constexpr ConverterSpec kFoldingS{"AC_Folding", 1172, pl2::kFoldingT, pl2::kFoldingRows<false, false>, pl2::kSaddleOnly,
                                         pl2::kFoldSaddleGates};
inline constexpr ConverterSpec kFoldingU{"AC_Folding", 1172, pl2::kFoldingT, pl2::kFoldingRows<false, true>, pl2::kUnstapledOnly,
                                         pl2::kFoldSaddleGates};
inline constexpr ConverterSpec kFoldingPlain{"AC_Folding", 1172, pl2::kFoldingT, pl2::kFoldingRows<false, false>, {},
                                             pl2::kFoldSaddleGates};
inline constexpr ConverterChoice kFoldingChoices[] = {{&kFoldingMS}, {&kFoldingMU}, {&kFoldingM},
                                                      {&kFoldingS},  {&kFoldingU},  {&kFoldingPlain}};
// Its tests, asked in this order before any word: booklet tray, folded-paper tray, the staple for saddle
// stitching and for none, folding.
inline constexpr DWORD kFoldingAsks[] = {794, 793, 320, 320, 4097};
inline constexpr ChoiceSpec AC_Folding =
    EachTestOnceBeforeTheWordsInOrder({"AC_Folding", kFoldingChoices}, kFoldingAsks);

// The saddle stapler as the second class's: "Yes" and "Fold" need only the booklet tray.
inline constexpr ChoiceSpec AC_UseSaddleStapler = EveryConditionBeforeTheWords(language::AC_UseSaddleStapler);

// ---- output bins and output selection

// The mail-box bins 1 to 10 (266 = n + 1, 444 = n + 2) with finisher 3, the booklet tray and the sorter
// (772), each bin by its own item (812 + n).
inline constexpr auto kMailBoxBinRows = words::GeneratedRows<2, 10>([](auto line) {
  constexpr const char* kWords[] = {"MailBox1", "MailBox2", "MailBox3", "MailBox4", "MailBox5",
                                    "MailBox6", "MailBox7", "MailBox8", "MailBox9", "MailBox10"};
  for (LONG n = 1; n <= 10; ++n) line({kWords[n - 1], n + 1});
});
inline constexpr auto kMailBoxSelectionRows = words::GeneratedRows<3, 10>([](auto line) {
  constexpr const char* kWords[] = {"MailBox1", "MailBox2", "MailBox3", "MailBox4", "MailBox5",
                                    "MailBox6", "MailBox7", "MailBox8", "MailBox9", "MailBox10"};
  for (LONG n = 1; n <= 10; ++n) line({kWords[n - 1], n + 2, n + 1});
});
inline constexpr WordGate kMailBoxGates[] = {
    {"MailBox1", "MailBox10", kBookletTray}, {"MailBox1", "MailBox10", {772, kOne}},
    {"MailBox1", "MailBox1", {813, kOne}},   {"MailBox2", "MailBox2", {814, kOne}},
    {"MailBox3", "MailBox3", {815, kOne}},   {"MailBox4", "MailBox4", {816, kOne}},
    {"MailBox5", "MailBox5", {817, kOne}},   {"MailBox6", "MailBox6", {818, kOne}},
    {"MailBox7", "MailBox7", {819, kOne}},   {"MailBox8", "MailBox8", {820, kOne}},
    {"MailBox9", "MailBox9", {821, kOne}},   {"MailBox10", "MailBox10", {822, kOne}},
};
constexpr std::array<WordGate, std::size(kMailBoxGates) + 1> WithMailBoxGates(WordGate first) {
  std::array<WordGate, std::size(kMailBoxGates) + 1> gates{first};
  for (size_t i = 0; i < std::size(kMailBoxGates); ++i) gates[i + 1] = kMailBoxGates[i];
  return gates;
}

inline constexpr auto kOutBin3Rows = words::Rows(pl2::kOutBin3Rows, kMailBoxBinRows);
inline constexpr auto kOutBin3Gates = WithMailBoxGates({"BookletTray", "BookletTray", kBookletTray});
inline constexpr ConverterSpec kOutBin3{"AC_OutBin", 1001, pl2::kOutBinT, kOutBin3Rows, pl2::kWithFinisher3, kOutBin3Gates};
inline constexpr ConverterChoice kOutBinChoices[] = {{&kOutBin3}, {&pl2::kOutBin4}, {&pl2::kOutBinPlain}};
// Each test once, as the bins name them: the finisher for 3 and again for 4, the booklet tray, the folded-paper
// tray, then the sorter and its bins.
inline constexpr DWORD kOutBinAsks[] = {807, 807, 794, 793, 772};
inline constexpr ChoiceSpec AC_OutBin = EachTestOnceBeforeTheWordsInOrder({"AC_OutBin", kOutBinChoices}, kOutBinAsks);

// Output selection as the third class's, with the mail-box bins with finisher 3; with finisher 4 the main tray
// only without a staple and without offset catch.
template <LONG Bin>
inline constexpr auto kSelection3Rows = words::Rows(pl2::kSelectionRows<Bin>, kMailBoxSelectionRows);
inline constexpr ConverterSpec kSelectFolio3{"AC_OutputSelection", 1168, pl2::kOutputSelectionT, kSelection3Rows<21>,
                                             pl2::kFolio3, kMailBoxGates};
inline constexpr ConverterSpec kSelectSaddle3{"AC_OutputSelection", 1168, pl2::kOutputSelectionT, kSelection3Rows<21>,
                                              pl2::kSaddle3, kMailBoxGates};
inline constexpr ConverterSpec kSelectUnstapled3{"AC_OutputSelection", 1168, pl2::kOutputSelectionT,
                                                 kSelection3Rows<23>, pl2::kUnstapled3, kMailBoxGates};
inline constexpr ConverterSpec kSelectStapled3{"AC_OutputSelection", 1168, pl2::kOutputSelectionT, kSelection3Rows<12>,
                                               pl2::kWithFinisher3, kMailBoxGates};
inline constexpr ConvGate kMainTray4[] = {pl2::kFinisher4, pl2::kUnstapled, {331, kZero}};
inline constexpr ConverterSpec kSelectMainTray4{"AC_OutputSelection", 1168, pl2::kOutputSelectionT, pl2::kSelectionRows<1>,
                                                kMainTray4};
inline constexpr ConverterChoice kOutputSelectionChoices[] = {
    {&kSelectFolio3},       {&kSelectSaddle3},   {&kSelectUnstapled3},    {&kSelectStapled3},
    {&pl2::kSelectFolio4},  {&pl2::kSelectSaddle4}, {&pl2::kSelectTriFold4}, {&kSelectMainTray4},
    {&pl2::kSelectStapled4}, {&pl2::kSelectPlain}};
// Each test once, as the words name them: the finisher for 3 and again for 4, the mail-box conditions (booklet
// tray, sorter, bins), then those of "NotSpecified": the folding for folio, the staple for saddle stitching and
// again for none, the folded-paper tray, the folding for tri-folding, the offset catch.
inline constexpr DWORD kOutputSelectionAsks[] = {807, 807, 794, 772, 813, 814, 815, 816, 817, 818, 819, 820,
                                                 821, 822, 4097, 320, 320, 793, 4097, 331};
inline constexpr ChoiceSpec AC_OutputSelection =
    EachTestOnceBeforeTheWordsInOrder({"AC_OutputSelection", kOutputSelectionChoices}, kOutputSelectionAsks);

// ---- print mode and resolution

// The print modes and resolutions of the third class; "HighMinute" without a ROM condition.
inline constexpr WordGate kPolishGates[] = {{"Polish", "Polish", {799, kOne}}, {"Polish", "Polish", {803, kThree}}};
inline constexpr ConverterSpec kPrintModeKept{"AC_PrintMode", 1078, production::kPrintModeT,
                                             language::kPrintModeKeptRows, production::kAutoResKept, kPolishGates};
inline constexpr ConverterSpec kPrintModeAuto{"AC_PrintMode", 1078, production::kPrintModeT,
                                             language::kPrintModeAutoRows, production::kAutoResOnly, kPolishGates};
inline constexpr ConverterSpec kPrintModeFixed{"AC_PrintMode", 1078, production::kPrintModeT,
                                              language::kPrintModeFixedRows, {}, kPolishGates};
inline constexpr ConverterChoice kPrintModeChoices[] = {{&kPrintModeKept}, {&kPrintModeAuto}, {&kPrintModeFixed}};
// The "Polish" conditions are asked before the resolution's, as the words name them.
inline constexpr DWORD kPrintModeConditionOrder[] = {799, 803, 443, 440};
inline constexpr ChoiceSpec AC_PrintMode =
    EveryConditionBeforeTheWordsInOrder({"AC_PrintMode", kPrintModeChoices}, kPrintModeConditionOrder);

// Resolution (20, 21) and its choice (443), with 1200 dpi; "Auto" is 300 only in normal print mode without
// the document's properties kept.
inline constexpr Arg kResHighRows[] = {
    "1200", 1200, 1200, 4,
};
inline constexpr auto kResLowAutoRows = words::Rows(production::kResLowAutoRows, kResHighRows);
inline constexpr auto kResRows = words::Rows(production::kResRows, kResHighRows);
inline constexpr ConverterSpec kResLowAuto{"AC_Res", 1007, production::kResT, kResLowAutoRows,
                                           production::kNormalNotKept};
inline constexpr ConverterSpec kResPlain{"AC_Res", 1007, production::kResT, kResRows};
inline constexpr ConverterChoice kResChoices[] = {{&kResLowAuto}, {&kResPlain}};
inline constexpr ChoiceSpec AC_Res = TargetsBeforeTheChoice({"AC_Res", kResChoices});

// ---- duplex switching, dashed lines, tab paper and the keywords this class refuses

inline constexpr DWORD kSwitchDuplexT[] = {963};
inline constexpr ConverterSpec AC_SwitchDuplexInJob{"AC_SwitchDuplexInJob", 1384, kSwitchDuplexT, kYesNoRows};

inline constexpr DWORD kDashedLineT[] = {4114};
inline constexpr const auto& kDashedLineRows = words::kDashedLineCycleRows;
inline constexpr ConverterSpec AC_DashedLineCycle{"AC_DashedLineCycle", 1387, kDashedLineT, kDashedLineRows};

inline constexpr DWORD kTabPrintT[] = {967};
inline constexpr ConverterSpec AC_TabPrint{"AC_TabPrint", 1389, kTabPrintT, kYesNoRows};

inline constexpr RefusedSpec AC_Trapping{"AC_Trapping", 1149};
inline constexpr RefusedSpec AC_TextGrayGuarantee{"AC_TextGrayGuarantee", 1094};
inline constexpr RefusedSpec AC_GraphGrayGuarantee{"AC_GraphGrayGuarantee", 1098};

}  // namespace grivolt::ii
