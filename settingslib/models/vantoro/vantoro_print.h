// The print-setting converters of CQvDdmVantoro: paper sizes by the device's group, trays with the sixth and
// eighth trays, paper types, output by the finisher, finishing, print type, mode and resolution, mixed sizes
// and scaling.
#pragma once

#include "settingslib/models/tembrol/tembrol2_print.h"
#include "settingslib/models/tembrol/tembrol_print.h"
#include "settingslib/rules/every_condition_choice_kit.h"
#include "settingslib/rules/mixed_size_paper_kit.h"

namespace vantoro {

using rule_values::X;
using tembrol::kFive;
using tembrol::kFour;
using tembrol::kGroup1;
using tembrol::kGroups0234;
using tembrol::kGroups034;
using tembrol::kGroups12;
using tembrol::kTwo;
using tembrol::OutputRows;
using tembrol::Packed;
using tembrol::PaperRows;
using tembrol::SizeWord;
using words::kOne;
using words::kYesNoRows;
using words::kZero;

inline constexpr LONG kThree[] = {3, kListEnd};
inline constexpr LONG kThreeOrFour[] = {3, 4, kListEnd};
inline constexpr LONG kFolio[] = {4, 5, kListEnd};
inline constexpr LONG kThreeFold[] = {2, 3, kListEnd};

// ---- paper sizes: paper size (8), paired size (327) and, on mixed sizes, the rotation (437)

inline constexpr SizeWord kLargeSizes[] = {
    {"A1", 270, X},
    {"A2", 66,  X},
};
inline constexpr SizeWord kPlainSizes[] = {
    {"A3",      8,   9},
    {"A4",      9,   8},
    {"A5",      11,  X},
    {"A6",      70,  X},
    {"B5",      13,  12},
    {"SRA3",    261, X},
    {"A4Cover", 281, X},
    {"5X7",     279, X},
    {"8.5X11",  1,   3},
    {"8.5X13",  14,  X},
    {"8.5X14",  5,   X},
    {"9X11",    44,  X},
};
inline constexpr SizeWord kTenByEleven[] = {
    {"10X11", 45, X},
};
inline constexpr SizeWord kPlainTailSizes[] = {
    {"11X15",     276, X},
    {"11X17",     3,   1},
    {"12X18",     260, X},
    {"12.6X19.2", 284, X},
    {"13X18",     285, X},
    {"13X19",     286, X},
    {"C4",        30,  X},
    {"C5",        28,  X},
};
// Sizes by the device's paper-size group (804), in runs of the groups that take them.
inline constexpr SizeWord kGroupSizes[] = {
    {"B4",               12,  13},  // groups 1 and 2
    {"B6",               88,  X},
    {"Hagaki",           43,  X},   // group 1
    {"OhhukuHagakiYoko", 82,  X},
    {"JENVCHOU3",        73,  X},
    {"JENVKAKU2",        71,  X},
    {"4X6",              278, X},   // groups 0, 2, 3 and 4
    {"5.5X8.5",          6,   X},   // groups 0, 3 and 4
    {"7.25X10.5",        7,   X},
    {"8X10",             259, X},
    {"8.46X12.4",        280, X},
};
inline constexpr WordGate kGroupGates[] = {
    {"B4",      "B6",        {804, kGroups12}},
    {"Hagaki",  "JENVKAKU2", {804, kGroup1}},
    {"4X6",     "4X6",       {804, kGroups0234}},
    {"5.5X8.5", "8.46X12.4", {804, kGroups034}},
    {"16KAI",   "8KAI",      {804, kTwo}},
};
inline constexpr WordGate kGroupGatesW[] = {
    {"B4",      "B6",        {804, kGroups12}},
    {"Hagaki",  "JENVKAKU2", {804, kGroup1}},
    {"4X6",     "4X6",       {804, kGroups0234}},
    {"5.5X8.5", "8.46X12.4", {804, kGroups034}},
    {"16KAIW",  "8KAIW",     {804, kTwo}},
};

using tembrol::print2::RotatedRows;
inline constexpr auto kPaperSizeBaseRows = words::Rows(
    words::Rows(words::Rows(words::Rows(words::Rows(RotatedRows<kLargeSizes>(), RotatedRows<kPlainSizes>()),
                                        RotatedRows<kTenByEleven>()),
                            RotatedRows<kPlainTailSizes>()),
                RotatedRows<tembrol::kUserSizeWords>()),
    RotatedRows<kGroupSizes>());
inline constexpr auto kPaperSizeKaiRows = words::Rows(kPaperSizeBaseRows, RotatedRows<tembrol::kKaiSizes>());
using tembrol::print2::kPaperSizeT;
inline constexpr auto kPaperSizeRows = words::Rows(kPaperSizeKaiRows, RotatedRows<tembrol::kKaiWSizes>());
// "16KAI" and "8KAI" with the 16K kind 0 (806), their W forms in group 2 with any other kind (or none).
inline constexpr WordGate kKaiKindGates[] = {
    {"16KAI",  "8KAI",  {806, kZero}},
    {"16KAIW", "8KAIW", {804, kTwo}},
    {"16KAIW", "8KAIW", {806, kZero, true}},
};
inline constexpr auto kPaperSizeGates = words::Rows(kGroupGates, kKaiKindGates);
inline constexpr ConverterSpec kPaperSize =
    AskingConditions({"AC_PaperSize", 1041, kPaperSizeT, kPaperSizeRows, {}, kPaperSizeGates},
                     ConvConditions::AfterTheTargets);
// The targets looked up first; on mixed sizes (498 = 1) the rotation is then cleared, whether or not the word
// is taken; then the group (804) and the 16K kind (806) are asked once.
class AC_PaperSize : public CMixedSizePaperTable {
 public:
  explicit AC_PaperSize(CMemberLists& owner) : CMixedSizePaperTable(owner, kPaperSize) {}
};

// The output size takes the paper sizes without "A1", "A2", "10X11" and the user papers.
inline constexpr auto kOutPaperSizeBaseRows =
    words::Rows(words::Rows(words::Rows(tembrol::kSameAsPaperSizeRow, OutputRows<kPlainSizes>()),
                            OutputRows<kPlainTailSizes>()),
                OutputRows<kGroupSizes>());
inline constexpr auto kOutPaperSizeKaiRows = words::Rows(kOutPaperSizeBaseRows, OutputRows<tembrol::kKaiSizes>());
inline constexpr auto kOutPaperSizeKaiWRows = words::Rows(kOutPaperSizeBaseRows, OutputRows<tembrol::kKaiWSizes>());
inline constexpr ConverterSpec kOutPaperSizeKai{"AC_OutPaperSize", 1002, tembrol::kOutPaperSizeT,
                                                kOutPaperSizeKaiRows, tembrol::kKaiKindZero, kGroupGates};
inline constexpr ConverterSpec kOutPaperSizeKaiW{"AC_OutPaperSize", 1002, tembrol::kOutPaperSizeT,
                                                 kOutPaperSizeKaiWRows, {}, kGroupGatesW};
inline constexpr ConverterChoice kOutPaperSizeChoices[] = {{&kOutPaperSizeKai}, {&kOutPaperSizeKaiW}};
// The group is asked before the 16K kind, as the branches name them.
inline constexpr DWORD kOutPaperSizeConditionOrder[] = {804, 806};
inline constexpr ChoiceSpec AC_OutPaperSize =
    EveryConditionBeforeTheWordsInOrder({"AC_OutPaperSize", kOutPaperSizeChoices}, kOutPaperSizeConditionOrder);

// ---- trays: "Tray6" by the kind of the sixth tray (810), "Tray8" for covers and separators with the finisher
// of kind 4 (807)

inline constexpr Arg kTray6Kind1Row[] = {
    "Tray6", 11,
};
inline constexpr Arg kTray6Kind5Row[] = {
    "Tray6", 283,
};
inline constexpr Arg kTray8Row[] = {
    "Tray8", 264,
};
inline constexpr WordGate kTray8Gate[] = {{"Tray8", "Tray8", {807, kFour}}};
inline constexpr ConvGate kSixthTray1[] = {{810, kOne}};
inline constexpr ConvGate kSixthTray5[] = {{810, kFive}};

// The trays of the paper and the OHP insert sheets: "Auto" first.
inline constexpr auto kSourceRows = tembrol::kPaperSourceRows;
inline constexpr auto kSourceRows1 = words::Rows(kSourceRows, kTray6Kind1Row);
inline constexpr auto kSourceRows5 = words::Rows(kSourceRows, kTray6Kind5Row);
// The trays of covers and interposer sheets: no "Auto", "Tray8" last.
inline constexpr auto kCoverRows = words::Rows(tembrol::kTrayRows, kTray8Row);
inline constexpr auto kCoverRows1 = words::Rows(words::Rows(tembrol::kTrayRows, kTray6Kind1Row), kTray8Row);
inline constexpr auto kCoverRows5 = words::Rows(words::Rows(tembrol::kTrayRows, kTray6Kind5Row), kTray8Row);
// The separator tray: "Off" first.
inline constexpr auto kSeparatorRows = words::Rows(tembrol::kOffTrayRow, kCoverRows);
inline constexpr auto kSeparatorRows1 = words::Rows(tembrol::kOffTrayRow, kCoverRows1);
inline constexpr auto kSeparatorRows5 = words::Rows(tembrol::kOffTrayRow, kCoverRows5);

// One tray converter: with a sixth tray of kind 1, of kind 5, or neither; `Gates` the words it gates (none
// when null).
template <const char* const& Name, LONG Keyword, const auto& Targets, const auto& Rows1, const auto& Rows5,
          const auto& Rows, const WordGate* Gates = nullptr, size_t GateCount = 0>
struct TrayConverter {
  static constexpr std::span<const WordGate> gates{Gates, GateCount};
  static constexpr ConverterSpec kind1{Name, Keyword, Targets, Rows1, kSixthTray1, gates};
  static constexpr ConverterSpec kind5{Name, Keyword, Targets, Rows5, kSixthTray5, gates};
  static constexpr ConverterSpec plain{Name, Keyword, Targets, Rows, {}, gates};
  static constexpr ConverterChoice choices[] = {{&kind1}, {&kind5}, {&plain}};
  static constexpr ChoiceSpec spec = TargetsBeforeTheChoice({Name, choices});
};

inline constexpr const char* kPaperSourceName = "AC_PaperSource";
inline constexpr const char* kOhpBinName = "AC_OHPInsertSheetBin";
inline constexpr const char* kFrontCoverBinName = "AC_FrontCoverBin";
inline constexpr const char* kBackCoverBinName = "AC_BackCoverBin";
inline constexpr const char* kInsertSheetBinName = "AC_InsertSheetInterposerBin";
inline constexpr const char* kSeparatorSheetName = "AC_SeparatorSheet";
inline constexpr DWORD kOhpBinT[] = {389};
inline constexpr const WordGate* kTray8 = kTray8Gate;
inline constexpr ChoiceSpec AC_PaperSource =
    TrayConverter<kPaperSourceName, 1000, tembrol::kPaperSourceT, kSourceRows1, kSourceRows5, kSourceRows>::spec;
inline constexpr ChoiceSpec AC_OHPInsertSheetBin =
    TrayConverter<kOhpBinName, 1075, kOhpBinT, kSourceRows1, kSourceRows5, kSourceRows>::spec;
inline constexpr ChoiceSpec AC_FrontCoverBin =
    TrayConverter<kFrontCoverBinName, 1138, tembrol::kFrontCoverBinT, kCoverRows1, kCoverRows5, kCoverRows, kTray8,
                  1>::spec;
inline constexpr ChoiceSpec AC_BackCoverBin =
    TrayConverter<kBackCoverBinName, 1139, tembrol::kBackCoverBinT, kCoverRows1, kCoverRows5, kCoverRows, kTray8,
                  1>::spec;
inline constexpr ChoiceSpec AC_InsertSheetInterposerBin =
    TrayConverter<kInsertSheetBinName, 1140, tembrol::kInsertSheetBinT, kCoverRows1, kCoverRows5, kCoverRows, kTray8,
                  1>::spec;
inline constexpr ChoiceSpec AC_SeparatorSheet =
    TrayConverter<kSeparatorSheetName, 1395, tembrol::kSeparatorSheetT, kSeparatorRows1, kSeparatorRows5,
                  kSeparatorRows, kTray8, 1>::spec;

// ---- paper types: the envelope with the envelope fuser (9485); for automatic selection the heavier, label,
// index, coated, film and postcard types only with a sixth tray of kind 5 (810)

inline constexpr Arg kPaperTypeRows[] = {
    "Unsetup",             0,
    "Normal",              0,
    "NormalReverce",       22,
    "Recycle",             11,
    "Thick",               1,
    "ThickReverce",        7,
    "SuperThick",          2,
    "SuperThickReverce",   8,
    "SuperThick3",         84,
    "SuperThick3Reverce",  85,
    "SuperThick4",         92,
    "SuperThick4Reverce",  93,
    "OHP",                 3,
    "Punched",             56,
    "PunchedThick1",       94,
    "PunchedThick2",       95,
    "PunchedThick3",       96,
    "PunchedThick4",       97,
    "Label1",              68,
    "Label2",              58,
    "Label3",              87,
    "Index1",              54,
    "Index2",              55,
    "Index3",              98,
    "Index4",              99,
    "CoatedPaper",         24,
    "CoatedPaperReverce",  25,
    "CoatedPaper2",        29,
    "CoatedPaper2Reverce", 30,
    "CoatedPaper3",        59,
    "CoatedPaper3Reverce", 60,
    "TackFilm",            6,
    "Hagaki",              18,
    "User1",               13,
    "User2",               14,
    "User3",               15,
    "User4",               16,
    "User5",               17,
    "Envelope",            26,
};
inline constexpr WordGate kEnvelopeGate[] = {{"Envelope", "Envelope", {9485, kOne}}};
inline constexpr ConverterSpec AC_PaperType =
    AskingConditions({"AC_PaperType", 1074, tembrol::kPaperTypeT, kPaperTypeRows, {}, kEnvelopeGate},
                     ConvConditions::AfterTheTargets);

inline constexpr Arg kPaperTypeForApsRows[] = {
    "Anything",            48,
    "Normal",              0,
    "NormalReverce",       22,
    "Recycle",             11,
    "Thick",               1,
    "ThickReverce",        7,
    "SuperThick",          2,
    "SuperThickReverce",   8,
    "OHP",                 3,
    "Punched",             56,
    "PunchedThick1",       94,
    "PunchedThick2",       95,
    "Label1",              68,
    "Label2",              58,
    "Index1",              54,
    "Index2",              55,
    "CoatedPaper",         24,
    "CoatedPaperReverce",  25,
    "CoatedPaper2",        29,
    "CoatedPaper2Reverce", 30,
    "User1",               13,
    "User2",               14,
    "User3",               15,
    "User4",               16,
    "User5",               17,
    "SuperThick3",         84,
    "SuperThick3Reverce",  85,
    "SuperThick4",         92,
    "SuperThick4Reverce",  93,
    "PunchedThick3",       96,
    "PunchedThick4",       97,
    "Label3",              87,
    "Index3",              98,
    "Index4",              99,
    "CoatedPaper3",        59,
    "CoatedPaper3Reverce", 60,
    "TackFilm",            6,
    "Hagaki",              18,
};
inline constexpr WordGate kSixthTrayTypes[] = {{"SuperThick3", "Hagaki", {810, kFive}}};
inline constexpr ConverterSpec AC_PaperTypeForAPS = AskingConditions(
    {"AC_PaperTypeForAPS", 1182, tembrol::kPaperTypeForApsT, kPaperTypeForApsRows, {}, kSixthTrayTypes},
    ConvConditions::AfterTheTargets);

// ---- output bin (266) and output selection (444) by the finisher kind (807), the booklet tray (794), the
// folded-paper tray (793), the mailbox unit (772) and its usable bins (813 to 822)

// Mailbox bin n (1 to 10) of the output bin: {word, bin n + 1, selection n + 2}; of the output selection the
// two values the other way round.
constexpr auto MailBoxRows(bool selectionFirst) {
  std::array<Arg, 3 * 10> rows{};
  constexpr const char* kWords[] = {"MailBox1", "MailBox2", "MailBox3", "MailBox4", "MailBox5",
                                    "MailBox6", "MailBox7", "MailBox8", "MailBox9", "MailBox10"};
  for (LONG n = 1; n <= 10; ++n) {
    rows[3 * (n - 1)] = kWords[n - 1];
    rows[3 * (n - 1) + 1] = selectionFirst ? n + 2 : n + 1;
    rows[3 * (n - 1) + 2] = selectionFirst ? n + 1 : n + 2;
  }
  return rows;
}
// Each mailbox word only while its bin is usable.
inline constexpr WordGate kMailBoxBins[] = {
    {"MailBox1", "MailBox1", {813, kOne}}, {"MailBox2", "MailBox2", {814, kOne}},
    {"MailBox3", "MailBox3", {815, kOne}}, {"MailBox4", "MailBox4", {816, kOne}},
    {"MailBox5", "MailBox5", {817, kOne}}, {"MailBox6", "MailBox6", {818, kOne}},
    {"MailBox7", "MailBox7", {819, kOne}}, {"MailBox8", "MailBox8", {820, kOne}},
    {"MailBox9", "MailBox9", {821, kOne}}, {"MailBox10", "MailBox10", {822, kOne}},
};

inline constexpr ConvGate kFinisher3[] = {{807, kThree}};
inline constexpr ConvGate kFinisher3Booklet[] = {{807, kThree}, {794, kOne}};
inline constexpr ConvGate kFinisher3Mail[] = {{807, kThree}, {794, kOne}, {772, kOne}};
inline constexpr ConvGate kFinisher4[] = {{807, kFour}};
inline constexpr Arg kOutBinFinisher3Rows[] = {
    "MainTray", 23, X,
    "Finisher", 12, X,
};
inline constexpr Arg kBookletTrayRow[] = {
    "BookletTray", 21, X,
};
inline constexpr auto kOutBinFinisher3BookletRows = words::Rows(kOutBinFinisher3Rows, kBookletTrayRow);
inline constexpr auto kOutBinFinisher3MailRows = words::Rows(kOutBinFinisher3BookletRows, MailBoxRows(false));
inline constexpr Arg kOutBinFinisher4Rows[] = {
    "MainTray",        1,  X,
    "Finisher",        12, X,
    "BookletTray",     21, X,
    "FoldedPaperTray", 20, X,
};
inline constexpr WordGate kFinisher4Trays[] = {{"BookletTray", "BookletTray", {794, kOne}},
                                               {"FoldedPaperTray", "FoldedPaperTray", {793, kOne}}};
inline constexpr DWORD kOutBinT[] = {266, 444};
inline constexpr ConverterSpec kOutBinFinisher3Mail{"AC_OutBin", 1001, kOutBinT, kOutBinFinisher3MailRows,
                                                    kFinisher3Mail, kMailBoxBins};
inline constexpr ConverterSpec kOutBinFinisher3Booklet{"AC_OutBin", 1001, kOutBinT, kOutBinFinisher3BookletRows,
                                                       kFinisher3Booklet};
inline constexpr ConverterSpec kOutBinFinisher3{"AC_OutBin", 1001, kOutBinT, kOutBinFinisher3Rows, kFinisher3};
inline constexpr ConverterSpec kOutBinFinisher4{"AC_OutBin", 1001, kOutBinT, kOutBinFinisher4Rows, kFinisher4,
                                                kFinisher4Trays};
inline constexpr ConverterChoice kOutBinChoices[] = {{&kOutBinFinisher3Mail}, {&kOutBinFinisher3Booklet},
                                                     {&kOutBinFinisher3},     {&kOutBinFinisher4},
                                                     {&tembrol::kOutBinMainTray}};
inline constexpr ChoiceSpec AC_OutBin = TargetsBeforeTheChoice({"AC_OutBin", kOutBinChoices});

// The output selection's "NotSpecified" takes its bin from the first condition that holds.
constexpr auto NotSpecifiedRows(LONG bin) { return std::array<Arg, 3>{"NotSpecified", 0, bin}; }
inline constexpr Arg kHighCapacityRow[] = {
    "HighCapacityStacker", 1, 12,
};
inline constexpr auto kSelectionFolioRows = words::Rows(NotSpecifiedRows(21), kHighCapacityRow);
inline constexpr auto kSelectionFolioMailRows =
    words::Rows(words::Rows(NotSpecifiedRows(21), MailBoxRows(true)), kHighCapacityRow);
inline constexpr auto kSelectionMainMailRows =
    words::Rows(words::Rows(MailBoxRows(true), NotSpecifiedRows(23)), kHighCapacityRow);
inline constexpr auto kSelectionStackerMailRows =
    words::Rows(words::Rows(MailBoxRows(true), NotSpecifiedRows(12)), kHighCapacityRow);
inline constexpr auto kSelectionMainRows = words::Rows(NotSpecifiedRows(23), kHighCapacityRow);
inline constexpr auto kSelectionStackerRows = words::Rows(NotSpecifiedRows(12), kHighCapacityRow);
inline constexpr auto kSelectionFoldedRows = words::Rows(NotSpecifiedRows(20), kHighCapacityRow);
inline constexpr auto kSelectionMainTray4Rows = words::Rows(NotSpecifiedRows(1), kHighCapacityRow);
inline constexpr ConvGate kF3FolioMail[] = {{807, kThree}, {794, kOne}, {4097, kFolio}, {772, kOne}};
inline constexpr ConvGate kF3Folio[] = {{807, kThree}, {794, kOne}, {4097, kFolio}};
inline constexpr ConvGate kF3MailUnstapled[] = {{807, kThree}, {794, kOne}, {772, kOne}, {326, kZero}};
inline constexpr ConvGate kF3Unstapled[] = {{807, kThree}, {326, kZero}};
inline constexpr ConvGate kF4Folio[] = {{807, kFour}, {794, kOne}, {4097, kFolio}};
inline constexpr ConvGate kF4ThreeFold[] = {{807, kFour}, {793, kOne}, {4097, kThreeFold}};
inline constexpr ConvGate kF4Unfinished[] = {{807, kFour}, {326, kZero}, {331, kZero}};
inline constexpr DWORD kOutputSelectionT[] = {444, 266};
inline constexpr ConverterSpec kSelF3FolioMail{"AC_OutputSelection", 1168, kOutputSelectionT,
                                               kSelectionFolioMailRows, kF3FolioMail, kMailBoxBins};
inline constexpr ConverterSpec kSelF3Folio{"AC_OutputSelection", 1168, kOutputSelectionT, kSelectionFolioRows,
                                           kF3Folio};
inline constexpr ConverterSpec kSelF3MailUnstapled{"AC_OutputSelection", 1168, kOutputSelectionT,
                                                   kSelectionMainMailRows, kF3MailUnstapled, kMailBoxBins};
inline constexpr ConverterSpec kSelF3Mail{"AC_OutputSelection", 1168, kOutputSelectionT, kSelectionStackerMailRows,
                                          kFinisher3Mail, kMailBoxBins};
inline constexpr ConverterSpec kSelF3Unstapled{"AC_OutputSelection", 1168, kOutputSelectionT, kSelectionMainRows,
                                               kF3Unstapled};
inline constexpr ConverterSpec kSelF3{"AC_OutputSelection", 1168, kOutputSelectionT, kSelectionStackerRows,
                                      kFinisher3};
inline constexpr ConverterSpec kSelF4Folio{"AC_OutputSelection", 1168, kOutputSelectionT, kSelectionFolioRows,
                                           kF4Folio};
inline constexpr ConverterSpec kSelF4ThreeFold{"AC_OutputSelection", 1168, kOutputSelectionT, kSelectionFoldedRows,
                                               kF4ThreeFold};
inline constexpr ConverterSpec kSelF4Unfinished{"AC_OutputSelection", 1168, kOutputSelectionT,
                                                kSelectionMainTray4Rows, kF4Unfinished};
inline constexpr ConverterSpec kSelF4{"AC_OutputSelection", 1168, kOutputSelectionT, kSelectionStackerRows,
                                      kFinisher4};
inline constexpr ConverterChoice kOutputSelectionChoices[] = {
    {&kSelF3FolioMail}, {&kSelF3Folio},     {&kSelF3MailUnstapled}, {&kSelF3Mail},
    {&kSelF3Unstapled}, {&kSelF3},          {&kSelF4Folio},         {&kSelF4ThreeFold},
    {&kSelF4Unfinished}, {&kSelF4},         {&tembrol::kOutputSelectionMainTray}};
// The conditions in the order the finisher's cases name them: the mailbox bins after the mailbox unit, before
// the staple position.
inline constexpr DWORD kOutputSelectionConditionOrder[] = {807, 794, 4097, 772, 813, 814, 815, 816, 817,
                                                           818, 819, 820, 821, 822, 326, 793, 331};
inline constexpr ChoiceSpec AC_OutputSelection = EveryConditionBeforeTheWordsInOrder(
    {"AC_OutputSelection", kOutputSelectionChoices}, kOutputSelectionConditionOrder);

// Offset stacking (331) and the offset unit (4121) with the finisher of kind 3 or 4 or the offset catch tray
// (770); otherwise "None" only.
inline constexpr Arg kOffsetNoneRow[] = {
    "None", 0, 0,
};
inline constexpr ConvGate kFinisher34[] = {{807, kThreeOrFour}};
inline constexpr ConvGate kOffsetTray[] = {{770, kOne}};
inline constexpr ConverterSpec kOffsetFinisher{"AC_OffsetCatch", 1055, tembrol::kOffsetCatchT,
                                               tembrol::kOffsetCatchRows, kFinisher34};
inline constexpr ConverterSpec kOffsetTrayFitted{"AC_OffsetCatch", 1055, tembrol::kOffsetCatchT,
                                                 tembrol::kOffsetCatchRows, kOffsetTray};
inline constexpr ConverterSpec kOffsetNone{"AC_OffsetCatch", 1055, tembrol::kOffsetCatchT, kOffsetNoneRow};
inline constexpr ConverterChoice kOffsetChoices[] = {{&kOffsetFinisher}, {&kOffsetTrayFitted}, {&kOffsetNone}};
inline constexpr ChoiceSpec AC_OffsetCatch = TargetsBeforeTheChoice({"AC_OffsetCatch", kOffsetChoices});

// ---- staple, punch and folding

// Position (326), mix-size flag (342), orientation (7) and folding (4097, kept): without a finisher (807 = 0)
// only "None"; positions by the turn of the sheet (2, 8 or 32 pages per sheet) against the orientation.
class AC_Staple : public CAttrConverter {
 public:
  explicit AC_Staple(CMemberLists& owner) : CAttrConverter(owner, "AC_Staple") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Position (344), mix-size flag (343) and orientation (7): without a finisher or a punch unit (1058 = 0) only
// "None".
class AC_Punch : public CAttrConverter {
 public:
  explicit AC_Punch(CMemberLists& owner) : CAttrConverter(owner, "AC_Punch") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Punch holes (445) by the punch unit (1058).
inline constexpr Arg kPunchHoles3Rows[] = {
    "PunchHole3", 2,
};
inline constexpr ConvGate kPunchUnit3[] = {{1058, kThree}};
inline constexpr ConverterSpec kPunchHoles3{"AC_NumOfPunchHoles", 1169, tembrol::kPunchHolesT, kPunchHoles3Rows,
                                            kPunchUnit3};
inline constexpr ConverterChoice kPunchHolesChoices[] = {
    {&tembrol::kPunchHoles24}, {&kPunchHoles3}, {&tembrol::kPunchHoles2}};
inline constexpr ChoiceSpec AC_NumOfPunchHoles =
    TargetsBeforeTheChoice({"AC_NumOfPunchHoles", kPunchHolesChoices});

// Folding (4097), its sub-kind (4112), the staple position (326) and Z-folding (497): "FoldingNone" asks
// whether the fold was a saddle fold and then clears the staple too; the booklet folds need the booklet tray
// (794), the three-part folds the folded-paper tray (793), and ask nothing else.
inline constexpr WordGate kFoldingTrays[] = {{"FoldingFolio", "FoldingSaddleStich", {794, kOne}},
                                             {"Folding3Outside", "Folding3Inside", {793, kOne}}};
class AC_Folding : public CAttrConverter {
 public:
  explicit AC_Folding(CMemberLists& owner) : CAttrConverter(owner, "AC_Folding") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

inline constexpr DWORD kDirectionOfFoldingT[] = {4099};
inline constexpr Arg kDirectionOfFoldingRows[] = {
    "Inside",  0,
    "Outside", 1,
};
inline constexpr ConverterSpec AC_DirectionOfFolding{"AC_DirectionOfFolding", 1174, kDirectionOfFoldingT,
                                                     kDirectionOfFoldingRows};

inline constexpr DWORD kEnableZFoldingT[] = {497};
inline constexpr Arg kEnableZFoldingRows[] = {
    "No",  0,
    "Yes", 1,
};
inline constexpr WordGate kZFoldNeedsTray[] = {{"Yes", "Yes", {793, kOne}}};
inline constexpr ConverterSpec AC_EnableZFolding =
    AskingConditions({"AC_EnableZFolding", 1166, kEnableZFoldingT, kEnableZFoldingRows, {}, kZFoldNeedsTray},
                     ConvConditions::AfterTheTargets);

inline constexpr DWORD kDirectionOfZFoldingT[] = {4098};
inline constexpr Arg kDirectionOfZFoldingRows[] = {
    "Left",  0,
    "Right", 1,
};
inline constexpr ConverterSpec AC_DirectionOfZFolding{"AC_DirectionOfZFolding", 1173, kDirectionOfZFoldingT,
                                                      kDirectionOfZFoldingRows};

// ---- print type, print mode, resolution and barcode

// Every print type switches tab printing (4120) off; the mailbox print type clears the covers, composition,
// margin and barcode and sets the document-property guarantee.
inline constexpr DWORD kPrintTypeT[] = {334, 336, 404, 405, 406, 321, 267, 968, 440, 4120};
inline constexpr Arg kPrintTypeRows[] = {
    "No",          0, 0, X, X, X, X, X, X, X, 0,
    "Yes",         1, 0, X, X, X, X, X, X, X, 0,
    "SamplePrint", 2, 0, X, X, X, X, X, X, X, 0,
    "Delayed",     4, 0, X, X, X, X, X, X, X, 0,
    "CreateForm",  0, 1, X, X, X, X, X, X, X, 0,
    "SintenBox",   3, 0, 0, 0, 0, 0, 0, 0, 1, 0,
};
inline constexpr ConverterSpec AC_PrintType{"AC_PrintType", 1131, kPrintTypeT, kPrintTypeRows};

// With the automatic resolution (443 = 0) the print mode sets 600 dots per inch too; "Polish" needs its unit
// (799).
inline constexpr Arg kPrintModeAutoRows[] = {
    "Normal",      264,  200, 600, 600,
    "HighQuality", 776,  400, 600, 600,
    "HighMinute",  257,  300, 600, 600,
    "Polish",      1288, 600, 600, 600,
};
inline constexpr Arg kPrintModeRows[] = {
    "Normal",      264,  200, X, X,
    "HighQuality", 776,  400, X, X,
    "HighMinute",  257,  300, X, X,
    "Polish",      1288, 600, X, X,
};
inline constexpr WordGate kPolishNeedsUnit[] = {{"Polish", "Polish", {799, kOne}}};
inline constexpr ConverterSpec kPrintModeAuto{"AC_PrintMode", 1078, tembrol::kPrintModeT, kPrintModeAutoRows,
                                              tembrol::kAutoResolution, kPolishNeedsUnit};
inline constexpr ConverterSpec kPrintModeFixed{"AC_PrintMode", 1078, tembrol::kPrintModeT, kPrintModeRows, {},
                                               kPolishNeedsUnit};
inline constexpr ConverterChoice kPrintModeChoices[] = {{&kPrintModeAuto}, {&kPrintModeFixed}};
// The Polish unit is asked before the resolution code, as the keyword names them.
inline constexpr DWORD kPrintModeConditionOrder[] = {799, 443};
inline constexpr ChoiceSpec AC_PrintMode =
    EveryConditionBeforeTheWordsInOrder({"AC_PrintMode", kPrintModeChoices}, kPrintModeConditionOrder);

inline constexpr Arg kResRows[] = {
    "200",  Packed(200),  200,  200,  2,
    "300",  Packed(300),  300,  300,  1,
    "600",  Packed(600),  600,  600,  3,
    "1200", Packed(1200), 1200, 1200, 4,
    "Auto", Packed(600),  600,  600,  0,
};
inline constexpr ConverterSpec AC_Res{"AC_Res", 1007, tembrol::kResT, kResRows};

// Bar codes print at the automatic 600 dots per inch with image compression, the document-property guarantee,
// automatic image adjustment, image smoothing, image disposal, trapping and text and line smoothing off.
inline constexpr DWORD kBarcodeModeT[] = {968, 14, 20, 21, 443, 330, 440, 291, 484, 470, 493, 475, 478};
inline constexpr Arg kBarcodeModeRows[] = {
    "Yes", 1, Packed(600), 600, 600, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    "No",  0, X,           X,   X,   X, X, X, X, X, X, X, X, X,
};
inline constexpr ConverterSpec AC_BarcodeMode{"AC_BarcodeMode", 1386, kBarcodeModeT, kBarcodeModeRows};

// ---- OHP insert sheets, tabs, mixed sizes, smoothing and the mailbox bin

inline constexpr DWORD kOhpInsertT[] = {481};
inline constexpr DWORD kOhpInsertTypeT[] = {441};
inline constexpr Arg kOhpInsertSeetTypeRows[] = {
    "CopySeet",  1,
    "WhiteSeet", 0,
};
inline constexpr Arg kOhpInsertSheetTypeRows[] = {
    "CopySheet",  1,
    "WhiteSheet", 0,
};
inline constexpr ConverterSpec AC_OHPInsertSeet{"AC_OHPInsertSeet", 1112, kOhpInsertT, kYesNoRows};
inline constexpr ConverterSpec AC_OHPInsertSheet{"AC_OHPInsertSheet", 1262, kOhpInsertT, kYesNoRows};
inline constexpr ConverterSpec AC_OHPInsertSeetType{"AC_OHPInsertSeetType", 1113, kOhpInsertTypeT,
                                                    kOhpInsertSeetTypeRows};
inline constexpr ConverterSpec AC_OHPInsertSheetType{"AC_OHPInsertSheetType", 1263, kOhpInsertTypeT,
                                                     kOhpInsertSheetTypeRows};

inline constexpr DWORD kNumberInSequenceT[] = {4119};
inline constexpr ConverterSpec AC_NumberInSequence{"AC_NumberInSequence", 1405, kNumberInSequenceT,
                                                   ConvKind::Number, 1, 254};
inline constexpr DWORD kTabPrintT[] = {4120};
inline constexpr Arg kTabPrintRows[] = {
    "No",     0,
    "Letter", 1,
    "A4",     2,
    "Custom", 3,
};
inline constexpr ConverterSpec AC_TabPrint{"AC_TabPrint", 1389, kTabPrintT, kTabPrintRows};
inline constexpr DWORD kTabMarginShiftT[] = {4117};
inline constexpr ConverterSpec AC_TabMarginShiftLength{"AC_TabMarginShiftLength", 1398, kTabMarginShiftT,
                                                       ConvKind::Number, 0, 150};
inline constexpr DWORD kGradationEnhanceT[] = {979};
inline constexpr ConverterSpec AC_GradationEnhance{"AC_GradationEnhance", 1418, kGradationEnhanceT, kYesNoRows};
inline constexpr DWORD kTextSmoothingT[] = {475};
inline constexpr ConverterSpec AC_TextSmoothing{"AC_TextSmoothing", 1095, kTextSmoothingT, kYesNoRows};
inline constexpr DWORD kLineSmoothingT[] = {478};
inline constexpr ConverterSpec AC_LineSmoothing{"AC_LineSmoothing", 1376, kLineSmoothingT, kYesNoRows};
inline constexpr DWORD kKindOfTabT[] = {447};
inline constexpr Arg kKindOfTabRows[] = {
    "None",  0,
    "Index", 1,
};
inline constexpr WordGate kIndexTabNeedsFinisher4[] = {{"Index", "Index", {807, kFour}}};
inline constexpr ConverterSpec AC_KindOfTab = AskingConditions(
    {"AC_KindOfTab", 1171, kKindOfTabT, kKindOfTabRows, {}, kIndexTabNeedsFinisher4}, ConvConditions::AfterTheTargets);
inline constexpr DWORD kSpecifyMailBoxBinT[] = {972};
inline constexpr Arg kSpecifyMailBoxBinRows[] = {
    "Application", 0,
    "System",      1,
};
inline constexpr ConverterSpec AC_SpecifyMailBoxBin{"AC_SpecifyMailBoxBin", 1407, kSpecifyMailBoxBinT,
                                                    kSpecifyMailBoxBinRows};

// The same mixed-size, binding-edge, mixed-page orientation and scaling converters as the Tembrol 2 printer.
using tembrol::print2::AC_AlignMixPageOrient;
using tembrol::print2::AC_BindEdge;
using tembrol::print2::AC_EnableMixsizePrint;
using tembrol::print2::AC_IndependentScaling;
using tembrol::print2::AC_MixPageOrientation;
using tembrol::print2::AC_ScalingHorizontal;
using tembrol::print2::AC_ScalingVertical;
// The defaults' output bin by the finisher (807) and the inner output tray (798): both asked once each, after the
// targets and before the empty value is compared.
inline constexpr DWORD kSetDefaultConditionOrder[] = {807, 798};
inline constexpr ChoiceSpec AC_SPL_SetDefault = EveryConditionBeforeTheWordsInOrder(
    {"AC_SPL_SetDefault", tembrol::kSetDefaultChoices}, kSetDefaultConditionOrder);

}  // namespace vantoro
