// The setting converters of CQvDdmBrund3.
#pragma once

#include <array>

#include "settingslib/models/ketrov/ketrov_print.h"
#include "settingslib/models/ketrov/ketrov_vocabulary.h"
#include "settingslib/rules/common_colour.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/shared_rows.h"
#include "settingslib/rules/word_first_choice_kit.h"
#include "settingslib/rules/words.h"

namespace brund3 {

using namespace ketrov;
using rule_values::X;

// Option attributes of this model that the Ketrov vocabulary does not name.
inline constexpr DWORD kHardDisk = 771;
inline constexpr DWORD kMailBoxSorter = 772;
inline constexpr DWORD kFirstMailBoxBin = 813;  // bins 1 to 10 at 813 to 822
// Sizes kBinFitted, the rows and gates of the mailboxes and both kWords lists. Raising it without
// adding words leaves null pointers at the end of those lists; lowering it stops the build,
// because the lists then have too many entries.
inline constexpr int kMailBoxes = 10;
inline constexpr DWORD kRamDisk = 1429;

// Group 0 is a real member of this list, so the end is marked by kListEnd and not by a zero.
inline constexpr LONG kGroupZeroTwoThreeFour[] = {0, 2, 3, 4, kListEnd};
inline constexpr ConvGate kGroup0234{kPaperSizeGroup, kGroupZeroTwoThreeFour};
inline constexpr ConvGate kWithTrayModule1{kTrayOption, kIsOne};
inline constexpr ConvGate kWithTrayModule2{kTrayOption, kIsTwo};
inline constexpr ConvGate kWithMailBoxSorter{kMailBoxSorter, kIsOne};
// MailBoxGates pairs these with the mailbox words by index, so the order matters: entry 0
// (attribute 813) belongs to "MailBox1" and entry 9 (822) to "MailBox10".
inline constexpr ConvGate kBinFitted[kMailBoxes] = {
    {813, kIsOne}, {814, kIsOne}, {815, kIsOne}, {816, kIsOne}, {817, kIsOne},
    {818, kIsOne}, {819, kIsOne}, {820, kIsOne}, {821, kIsOne}, {822, kIsOne},
};

// ---- defaults

// Only the empty value: the 25 targets back to their defaults; the output bin follows the finisher.
inline constexpr DWORD kSetDefaultT[] = {kPaperSize,     kOutputPaperSize, kPaperSource,  kResetByDefault1,
                                         kStaplePosition, kOhpSheets,      kBindingSide,  kBindingMargin,
                                         kPageCompose,   kFrontCoverOn,    kBackCoverOn,  kInsertSheetOn,
                                         kFormCreation,  kFormOverlay,     kPrintType,    kOffsetOutput,
                                         kOutputSelection, kOutputBin,     kApsPaperType, kPaperType,
                                         kResetByDefault2, kPunchPosition, kFoldingType,  kPrintMode,
                                         kFoldingMode};
// The row is the word followed by one value for each entry of kSetDefaultT, in that order: 1 + 25
// = 26 cells. For example, 9 is the paper size "A4", outputBin lands on the 18th target,
// kOutputBin, and 264 on kPrintMode. A target added in the middle needs its value at the same
// place here, or the later values shift to the wrong attributes.
constexpr std::array<Arg, 26> SetDefaultRow(LONG outputBin) {
  return {"", 9, 267, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, outputBin, 48, 0, 0, 0, 0, 264, 0};
}
// The three bins are the ones AC_OutBin writes for "MainTray": 26 with the inner output tray, 1
// without extra output options and 24 with the finisher. A change there has to be repeated here,
// or the default and the word "MainTray" choose different bins.
inline constexpr auto kSetDefaultInnerTray = SetDefaultRow(26);
inline constexpr auto kSetDefaultNoFinisher = SetDefaultRow(1);
inline constexpr auto kSetDefaultFinisher = SetDefaultRow(24);
inline constexpr ConvGate kNoFinisherInnerTray[] = {kWithoutFinisher, kWithInnerTray};
inline constexpr ConvGate kNoFinisherGate[] = {kWithoutFinisher};
inline constexpr ConverterSpec kSetDefaultInner{"AC_SPL_SetDefault", 1134, kSetDefaultT, kSetDefaultInnerTray,
                                                kNoFinisherInnerTray};
inline constexpr ConverterSpec kSetDefaultMain{"AC_SPL_SetDefault", 1134, kSetDefaultT, kSetDefaultNoFinisher,
                                               kNoFinisherGate};
inline constexpr ConverterSpec kSetDefaultOther{"AC_SPL_SetDefault", 1134, kSetDefaultT, kSetDefaultFinisher};
// The order runs from the narrowest case to the widest. Without a finisher but with the inner tray
// the gates of both the first and the second case hold, so the inner tray has to come first to
// give bin 26 and not 1. The last case has no gate and takes what is left.
inline constexpr ConverterChoice kSetDefaultChoices[] = {{&kSetDefaultInner}, {&kSetDefaultMain},
                                                         {&kSetDefaultOther}};
// The finisher and the inner tray are asked only once the empty value matched, each once.
inline constexpr ChoiceSpec AC_SPL_SetDefault = WordBeforeItsConditions({"AC_SPL_SetDefault", kSetDefaultChoices});

// ---- paper sizes

// The size words that the paper size, the output paper size and their gates share: word, size, paired size
// (X: the pair stays).
struct SizeWord {
  // Compared with the keyword's value; the gates also name their first and last row by this word,
  // so renaming one means changing kSizeGates too.
  const char* word;
  LONG size;
  // Filled in only for sizes that have a partner. The pairs point at each other: "A3" is 8 with
  // partner 9, and "A4" is 9 with partner 8.
  LONG pair = X;
};
// The order of the entries carries meaning, because kSizeGates names spans by their first and last
// word. The span "4X6" to "Monarch" also covers "COM10" and "DL", so a size inserted between them
// falls under the same gate. The gated sizes also have to agree with the kGroup...Lacks lists of
// the device options: "Hagaki" (43) is offered in group 1 only and stands in the lists for group 2
// and for groups 0, 3 and 4.
inline constexpr SizeWord kSharedSizes[] = {
    {"A3", 8, 9},          {"A4", 9, 8},         {"A5", 11},          {"A6", 70},
    {"B5", 13, 12},        {"8.5X11", 1, 3},     {"8.5X13", 14},      {"8.5X14", 5},
    {"11X15", 276},        {"11X17", 3, 1},      {"A4Cover", 281},    {"9X11", 44},
    {"5X7", 279},          {"C4", 30},           {"C5", 28},          {"B4", 12, 13},
    {"B6", 88},            {"Hagaki", 43},       {"OhhukuHagakiYoko", 82}, {"JENVCHOU3YOU", 269},
    {"4X6", 278},          {"COM10", 20},        {"DL", 27},          {"Monarch", 37},
    {"16KAI", 258, 257},   {"8KAI", 257, 258},   {"16KAIW", 283, 282}, {"8KAIW", 282, 283},
    {"5.5X8.5", 6},        {"7.25X10.5", 7},     {"8X10", 259},       {"8.46X12.4", 280},
};
// Which of the shared words the paper size group (804) and the 8K/16K variant (806) offer.
inline constexpr WordGate kSizeGates[] = {
    {"B4", "B6", kGroup1Or2},
    {"Hagaki", "JENVCHOU3YOU", kGroup1},
    {"4X6", "Monarch", kGroup0234},
    {"16KAI", "8KAIW", kGroup2},
    {"16KAI", "8KAI", kKaiSizes},
    {"16KAIW", "8KAIW", kKaiWideSizes},
    {"5.5X8.5", "8.46X12.4", kGroupNot1Or2},
};

// Paper size, its paired size and the page rotation (cleared with mixed-size printing, never by the word).
inline constexpr SizeWord kPaperOnlySizes[] = {
    {"A1", 270},     {"A2", 66},      {"10X11", 45},   {"User1", 262},  {"User2", 263},  {"User3", 264},
    {"User4", 265},  {"User5", 266},  {"User6", 287},  {"User7", 288},  {"User8", 289},  {"User9", 290},
    {"User10", 291}, {"User11", 292}, {"User12", 293}, {"User13", 294}, {"User14", 295}, {"User15", 296},
    {"User16", 297}, {"User17", 298}, {"User18", 299}, {"User19", 300}, {"User20", 301},
};
// Flattens both size lists into rows of four cells, one row for each word: word, size, partner and
// X for the page rotation. "A3" becomes "A3", 8, 9, X, and "A1", which has no partner, becomes
// "A1", 270, X, X. The array length is computed from the two lists, so a new size needs no other
// change here.
inline constexpr auto kPaperSizeRows = [] {
  std::array<Arg, 4 * (std::size(kPaperOnlySizes) + std::size(kSharedSizes))> rows{};
  size_t at = 0;
  // The comma operator runs the four assignments from left to right, so at moves on by exactly one
  // row for each word.
  for (const SizeWord& w : kPaperOnlySizes) rows[at++] = w.word, rows[at++] = w.size, rows[at++] = w.pair, rows[at++] = X;
  for (const SizeWord& w : kSharedSizes) rows[at++] = w.word, rows[at++] = w.size, rows[at++] = w.pair, rows[at++] = X;
  return rows;
}();
// The gates find their rows by word, so the sizes in kPaperOnlySizes, which no gate names, are
// open in every paper size group.
inline constexpr ConverterSpec kPaperSizeTable{"AC_PaperSize", 1041, ketrov::kPaperSizeT, kPaperSizeRows, {},
                                               kSizeGates};
class AC_PaperSize : public CMixedSizePaperConverter {
 public:
  // Only the table is supplied here; the handling of mixed-size printing comes from the base
  // class, which is why the paper size is a class and the output paper size below a plain spec.
  explicit AC_PaperSize(CMemberLists& owner) : CMixedSizePaperConverter(owner, kPaperSizeTable) {}
};

// Two cells for each word here, since an output size has no partner and no rotation.
// "SameAsPaperSize" stands ahead of the shared sizes and outside the gated spans, so no gate
// closes it. The user sizes, "A1", "A2" and "10X11" are left out and cannot be chosen as output
// sizes.
inline constexpr auto kOutPaperSizeRows = [] {
  std::array<Arg, 2 * (1 + std::size(kSharedSizes))> rows{};
  size_t at = 0;
  rows[at++] = "SameAsPaperSize";
  rows[at++] = words::kSameAsPaperSize;
  for (const SizeWord& w : kSharedSizes) rows[at++] = w.word, rows[at++] = w.size;
  return rows;
}();
inline constexpr ConverterSpec AC_OutPaperSize{"AC_OutPaperSize", 1002, ketrov::kOutPaperSizeT, kOutPaperSizeRows,
                                               {}, kSizeGates};

// ---- output

// Mailbox N: bin N + 1, output selection N + 2, while the sorter and that bin are fitted.
constexpr auto MailBoxRows(bool binFirst) {
  // One builder serves two tables whose columns are swapped. For "MailBox3" the bin is 4 and the
  // selection 5: with binFirst the row is "MailBox3", 4, 5 for AC_OutBin, and without it
  // "MailBox3", 5, 4 for AC_OutputSelection.
  constexpr const char* kWords[kMailBoxes] = {"MailBox1", "MailBox2", "MailBox3", "MailBox4", "MailBox5",
                                              "MailBox6", "MailBox7", "MailBox8", "MailBox9", "MailBox10"};
  std::array<Arg, 3 * kMailBoxes> rows{};
  // n counts from 1 as in the words, so the row of mailbox n starts at cell 3 * (n - 1); mailbox
  // 10 fills cells 27 to 29, the last of the 30.
  for (int n = 1; n <= kMailBoxes; ++n) {
    rows[3 * (n - 1)] = kWords[n - 1];
    rows[3 * (n - 1) + 1] = binFirst ? n + 1 : n + 2;
    rows[3 * (n - 1) + 2] = binFirst ? n + 2 : n + 1;
  }
  return rows;
}
constexpr std::array<WordGate, 1 + kMailBoxes> MailBoxGates() {
  constexpr const char* kWords[kMailBoxes] = {"MailBox1", "MailBox2", "MailBox3", "MailBox4", "MailBox5",
                                              "MailBox6", "MailBox7", "MailBox8", "MailBox9", "MailBox10"};
  // Each mailbox word falls under two gates, and both must hold: entry 0 spans all ten words and
  // asks for the sorter, and one further entry asks for the word's own bin. "MailBox4" needs
  // kMailBoxSorter at 1 and attribute 816 at 1.
  std::array<WordGate, 1 + kMailBoxes> gates{};
  gates[0] = {"MailBox1", "MailBox10", kWithMailBoxSorter};
  // n counts from 0 here, unlike in MailBoxRows, so that the word, its bin gate and the slot after
  // the shared entry line up.
  for (int n = 0; n < kMailBoxes; ++n) gates[1 + n] = {kWords[n], kWords[n], kBinFitted[n]};
  return gates;
}
inline constexpr auto kMailBoxGates = MailBoxGates();

// Output bin and its detail; with the finisher the main tray is 24, with the inner output tray 26.
inline constexpr Arg kOutBinFinisherBase[] = {
    "MainTray",    24, X,
    "Finisher",    12, X,
    "OutputTray",  23, X,
    "BookletTray", 21, X,
};
inline constexpr auto kOutBinFinisherRows = words::Rows(kOutBinFinisherBase, MailBoxRows(true));
// With the finisher a mailbox word meets three conditions: the booklet tray from this list, then
// the sorter and its own bin from kMailBoxGates.
inline constexpr auto kOutBinFinisherGates = words::Rows(
    std::array<WordGate, 2>{WordGate{"BookletTray", "BookletTray", kWithBookletTray},
                            WordGate{"MailBox1", "MailBox10", kWithBookletTray}},
    kMailBoxGates);
// "CenterUpperTray" writes the detail 13 along with bin 25. This mirrors the "CenterTray" row of
// the output selection, which writes 13 and 25 the other way round, so both keywords leave the
// same pair of values.
inline constexpr Arg kOutBinInnerRows[] = {
    "MainTray",        26, X,
    "CenterUpperTray", 25, 13,
};
inline constexpr Arg kOutBinMainRows[] = {
    "MainTray", 1, X,
};
inline constexpr ConvGate kFinisher16Gate[] = {kFinisherSixteen};
inline constexpr ConvGate kInnerTrayGate[] = {kWithInnerTray};
inline constexpr ConverterSpec kOutBinFinisher{"AC_OutBin", 1001, kOutBinT, kOutBinFinisherRows, kFinisher16Gate,
                                               kOutBinFinisherGates};
inline constexpr ConverterSpec kOutBinInner{"AC_OutBin", 1001, kOutBinT, kOutBinInnerRows, kInnerTrayGate};
inline constexpr ConverterSpec kOutBinMain{"AC_OutBin", 1001, kOutBinT, kOutBinMainRows};
// The cases are taken in order, so the finisher decides before the inner output tray. The main
// case has no gate and must stay last, or it would hide the other two.
inline constexpr ConverterChoice kOutBinChoices[] = {{&kOutBinFinisher}, {&kOutBinInner}, {&kOutBinMain}};
inline constexpr ChoiceSpec AC_OutBin = TargetsBeforeTheCasesInOrder({"AC_OutBin", kOutBinChoices});

// Output selection and its bin; "NotSpecified" takes the bin of the finisher, its booklet tray and the
// finishing settings (asked at that word), or of the inner output tray.
constexpr std::array<Arg, 3> NotSpecified(LONG bin) { return {"NotSpecified", 0, bin}; }
// The selection comes first and the bin second. The bins 12 and 23 are those of "Finisher" and
// "OutputTray" in kOutBinFinisherBase, so the two keywords agree on the bin.
inline constexpr Arg kStackerRows[] = {
    "HighCapacityStacker", 1,  12,
    "OutputTray",          14, 23,
};
// With the booklet tray: the main tray without a fold variant, else the booklet tray.
inline constexpr auto kSelectionBookletRows =
    words::Rows(words::Rows(words::Rows(NotSpecified(24), NotSpecified(21)), kStackerRows), MailBoxRows(false));
// "NotSpecified" has two rows in this table. The gate belongs to the first one, bin 24, and holds
// while kFoldingMode is 0; otherwise the ungated second row gives bin 21. The mailbox words need
// no booklet tray gate here, because kBooklet already asks for the tray before this table is used.
inline constexpr auto kSelectionBookletGates = words::Rows(
    std::array<WordGate, 1>{WordGate{"NotSpecified", "NotSpecified", {kFoldingMode, kIsZero}}}, kMailBoxGates);
// Without it: the stacker while stapling, else the main tray without a punch, else the output tray.
inline constexpr auto kSelectionFinisherRows =
    words::Rows(words::Rows(words::Rows(NotSpecified(12), NotSpecified(24)), NotSpecified(23)), kStackerRows);
// The third field of the staple gate reverses its test, and the trailing 1 of the punch gate picks
// the second "NotSpecified" row. A staple position of 774 gives bin 12, whatever the punch is.
// With staple 0 and punch 0 the first gate fails and the second row gives 24. With staple 0 and a
// punch set, both gates fail and the third row gives 23.
inline constexpr WordGate kSelectionFinisherGates[] = {
    {"NotSpecified", "NotSpecified", {kStaplePosition, kIsZero, true}},
    {"NotSpecified", "NotSpecified", {kPunchPosition, kIsZero}, 1},
};
inline constexpr Arg kSelectionInnerRows[] = {
    "NotSpecified", 0,  26,
    "CenterTray",   13, 25,
};
inline constexpr auto kSelectionMainRows = NotSpecified(1);
// Both conditions must hold. The booklet tray alone does not select this case.
inline constexpr ConvGate kBooklet[] = {kFinisherSixteen, kWithBookletTray};
inline constexpr ConverterSpec kSelectionBooklet{"AC_OutputSelection", 1168, kOutputSelectionT, kSelectionBookletRows,
                                                 kBooklet, kSelectionBookletGates};
inline constexpr ConverterSpec kSelectionFinisher{"AC_OutputSelection", 1168, kOutputSelectionT,
                                                  kSelectionFinisherRows, kFinisher16Gate, kSelectionFinisherGates};
inline constexpr ConverterSpec kSelectionInner{"AC_OutputSelection", 1168, kOutputSelectionT, kSelectionInnerRows,
                                               kInnerTrayGate};
inline constexpr ConverterSpec kSelectionMain{"AC_OutputSelection", 1168, kOutputSelectionT, kSelectionMainRows};
// The booklet case must precede the finisher case: with the finisher and its booklet tray fitted
// the gates of both hold, and the finisher rows contain no mailbox words. The ungated main case
// closes the list.
inline constexpr ConverterChoice kOutputSelectionChoices[] = {
    {&kSelectionBooklet}, {&kSelectionFinisher}, {&kSelectionInner}, {&kSelectionMain}};
inline constexpr ChoiceSpec AC_OutputSelection =
    TargetsBeforeTheCasesInOrder({"AC_OutputSelection", kOutputSelectionChoices});

// ---- trays

// "Tray3" and "Tray4" by the tray module's type (805 = 1 or 2; neither without one), "Tray6" with the
// high-capacity feeder.
inline constexpr Arg kFixedTrayRows[] = {
    "Tray1", 1,
    "Tray2", 3,
    "Tray5", 4,
    "MSI",   4,
    "Tray6", 11,
};
// The trays with a type-1 tray module.
inline constexpr Arg kModule1Rows[] = {
    "Tray3", 2,
    "Tray4", 257,
};
inline constexpr auto kTrays1 = words::Rows(kFixedTrayRows, kModule1Rows);
inline constexpr auto kSources1 = words::Rows(kAutoRows, kTrays1);
inline constexpr auto kSeparators1 = words::Rows(kOffRows, kTrays1);
inline constexpr WordGate kTray6Gate[] = {{"Tray6", "Tray6", kWithHighCapacity}};
// One table of every tray word: "Tray3" and "Tray4" ask the tray module's type once, at their word.
inline constexpr Arg kModuleRows[] = {
    "Tray3", 2,
    "Tray3", 261,
    "Tray4", 257,
    "Tray4", 262,
};
// "Tray3" and "Tray4" each appear twice, first with the value for a type-1 module and then with
// the one for type 2. kTrayGates relies on that order.
inline constexpr auto kTrays = words::Rows(kFixedTrayRows, kModuleRows);
inline constexpr auto kSources = words::Rows(kAutoRows, kTrays);
inline constexpr auto kSeparators = words::Rows(kOffRows, kTrays);
// A trailing 1 refers to the second row of the word. With kTrayOption at 1, "Tray3" gives 2 and
// "Tray4" gives 257; at 2 they give 261 and 262; at 0 neither row of either word is open. The
// gates go by word and not by row number, so the same list fits kTrays, kSources and kSeparators
// although the last two have rows in front.
inline constexpr WordGate kTrayGates[] = {{"Tray6", "Tray6", kWithHighCapacity},
                                          {"Tray3", "Tray3", kWithTrayModule1},
                                          {"Tray3", "Tray3", kWithTrayModule2, 1},
                                          {"Tray4", "Tray4", kWithTrayModule1},
                                          {"Tray4", "Tray4", kWithTrayModule2, 1}};

template <const char* const& Name, LONG Keyword, const DWORD& Target, const auto& Rows>
struct TrayTable {
  static constexpr DWORD kTargets[] = {Target};
  // Both rows of "Tray3" ask for kTrayOption, and this mode looks the attribute up once for the
  // word. The target list and the spec are static members, so the AC_ references below stay valid
  // for the whole run of the program.
  static constexpr ConverterSpec kSpec =
      AskingConditions({Name, Keyword, kTargets, Rows, {}, kTrayGates}, ConvConditions::AtTheirWordEachItemOnce);
};
// The names are separate constants because a string literal cannot be a template argument;
// TrayTable takes a reference to a named pointer instead.
inline constexpr const char* kPaperSourceName = "AC_PaperSource";
inline constexpr const char* kOhpSheetBinName = "AC_OHPInsertSheetBin";
inline constexpr const char* kFrontCoverBinName = "AC_FrontCoverBin";
inline constexpr const char* kBackCoverBinName = "AC_BackCoverBin";
inline constexpr const char* kInsertSheetBinName = "AC_InsertSheetInterposerBin";
inline constexpr const char* kSeparatorSheetName = "AC_SeparatorSheet";
// TrayTable takes its target by reference too, so each attribute id is given a named object to
// refer to.
inline constexpr DWORD kPaperSourceId = kPaperSource, kOhpSheetTrayId = kOhpSheetTray, kFrontCoverTrayId = kFrontCoverTray,
                       kBackCoverTrayId = kBackCoverTray, kInsertSheetTrayId = kInsertSheetTray,
                       kSeparatorTrayId = kSeparatorTray;
inline constexpr const ConverterSpec& AC_PaperSource =
    TrayTable<kPaperSourceName, 1000, kPaperSourceId, kSources>::kSpec;
inline constexpr const ConverterSpec& AC_OHPInsertSheetBin =
    TrayTable<kOhpSheetBinName, 1075, kOhpSheetTrayId, kSources>::kSpec;
// The covers and the insert sheets use kTrays, without the rows of kAutoRows or kOffRows, so a
// real tray has to be named for them.
inline constexpr const ConverterSpec& AC_FrontCoverBin =
    TrayTable<kFrontCoverBinName, 1138, kFrontCoverTrayId, kTrays>::kSpec;
inline constexpr const ConverterSpec& AC_BackCoverBin =
    TrayTable<kBackCoverBinName, 1139, kBackCoverTrayId, kTrays>::kSpec;
inline constexpr const ConverterSpec& AC_InsertSheetInterposerBin =
    TrayTable<kInsertSheetBinName, 1140, kInsertSheetTrayId, kTrays>::kSpec;
inline constexpr const ConverterSpec& AC_SeparatorSheet =
    TrayTable<kSeparatorSheetName, 1395, kSeparatorTrayId, kSeparators>::kSpec;

// ---- paper types

inline constexpr Arg kTypeRows[] = {
    "Normal",        0,
    "Thick",         1,
    "SuperThick",    2,
    "OHP",           3,
    "Label",         9,
    "Recycle",       11,
    "User1",         13,
    "User2",         14,
    "User3",         15,
    "User4",         16,
    "User5",         17,
    "NormalReverce", 22,
    "Punched",       56,
};
// "Unsetup" stores the same 0 as "Normal", so the two cannot be told apart once written. It has
// its own row list because only AC_PaperType takes it.
inline constexpr Arg kUnsetupRows[] = {
    "Unsetup", 0,
};
// 48 is also the value SetDefaultRow gives kApsPaperType, so the empty default keyword and
// "Anything" leave the same setting.
inline constexpr Arg kAnythingRows[] = {
    "Anything", 48,
};
inline constexpr Arg kThinRows[] = {
    "Thin", 12,
};
inline constexpr auto kPaperTypeRows = words::Rows(kUnsetupRows, kTypeRows);
inline constexpr ConverterSpec AC_PaperType{"AC_PaperType", 1074, ketrov::kPaperTypeT, kPaperTypeRows};
// "Thin" only with the high-capacity feeder.
inline constexpr auto kApsTypeRows = words::Rows(words::Rows(kAnythingRows, kTypeRows), kThinRows);
inline constexpr WordGate kThinGate[] = {{"Thin", "Thin", kWithHighCapacity}};
inline constexpr ConverterSpec AC_PaperTypeForAPS{"AC_PaperTypeForAPS", 1182, kPaperTypeForAPST, kApsTypeRows, {},
                                                  kThinGate};

// ---- finishing

// Staple and punch positions need the finisher (the punch also its punch unit); "None" always.
class AC_Staple : public CAttrConverter {
 public:
  explicit AC_Staple(CMemberLists& owner) : CAttrConverter(owner, "AC_Staple") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
class AC_Punch : public CAttrConverter {
 public:
  explicit AC_Punch(CMemberLists& owner) : CAttrConverter(owner, "AC_Punch") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Folding with the booklet tray; "FoldingNone" clears the staple after saddle stitching.
inline constexpr Arg kFoldingRows[] = {
    "FoldingNone",        0, 0, 0,
    "FoldingNone",        0, 0, X,
    "FoldingFolio",       4, 0, X,
    "FoldingFolioMulti",  5, 1, X,
    "FoldingSaddleStich", 5, 2, X,
};
// While kFoldingType is 5, "FoldingNone" uses its first row, which writes 0 in the third column as
// well; otherwise the second row leaves that column alone through X. The booklet tray gate starts
// at "FoldingFolio" and takes in "FoldingFolioMulti", but leaves out "FoldingNone", so folding can
// be switched off without the tray.
inline constexpr WordGate kFoldingGates[] = {{"FoldingNone", "FoldingNone", {kFoldingType, kIsFive}},
                                             {"FoldingFolio", "FoldingSaddleStich", kWithBookletTray}};
inline constexpr ConverterSpec AC_Folding{"AC_Folding", 1172, ketrov::kFoldingT, kFoldingRows, {}, kFoldingGates};

// ---- job, colour and quality

// "Yes" forces 600 dpi and switches the four image options off; "No" writes the mode alone.
inline constexpr DWORD kBarcodeModeT[] = {kBarcodeMode,    kResolutionPair,  kResolutionX,    kResolutionY, kResolutionCode,
                                          kImageCompression, kGuaranteeDocProp, kImageSmoothing, kImageDisposal};
// 600 * 65537 is 600 * 65536 + 600 = 39322200, which holds 600 in both the upper and the lower 16
// bits; the two single resolutions follow as 600 each. "No" has X in every column but the first,
// so it does not bring back the resolution or image options that an earlier "Yes" replaced.
inline constexpr Arg kBarcodeModeRows[] = {
    "Yes", 1, 600 * 65537, 600, 600, 0, 0, 0, 0, 0,
    "No",  0, X,           X,   X,   X, X, X, X, X,
};
inline constexpr ConverterSpec AC_BarcodeMode{"AC_BarcodeMode", 1386, kBarcodeModeT, kBarcodeModeRows};

// Every word writes both targets, so the print types and form creation replace each other:
// "CreateForm" sets the print type to 0, and any other word sets kFormCreation back to 0.
inline constexpr Arg kPrintTypeRows[] = {
    "No",          0, 0,
    "Yes",         1, 0,
    "SamplePrint", 2, 0,
    "Delayed",     4, 0,
    "CreateForm",  0, 1,
};
inline constexpr DWORD kPrintTypeT[] = {kPrintType, kFormCreation};
inline constexpr ConverterSpec AC_PrintType{"AC_PrintType", 1131, kPrintTypeT, kPrintTypeRows};

inline constexpr DWORD kDocNameT[] = {kDocName};
inline constexpr ConverterSpec AC_ConfidentialDocumentName{"AC_ConfidentialDocumentName", 1132, kDocNameT,
                                                           ConvKind::Text, 0, 12};

inline constexpr DWORD kColorModeT[] = {kColorMode};
// With a single row, "BlackAndWhite" is the only colour mode word that finds a value.
inline constexpr Arg kColorModeRows[] = {
    "BlackAndWhite", 1,
};
inline constexpr ConverterSpec AC_SPL_SetColorMode{"AC_SPL_SetColorMode", 1076, kColorModeT, kColorModeRows};

// The print mode sets the resolution to 600 dpi only while the resolution is automatic.
inline constexpr const auto& kPrintModeAutoRows = words::kPrintModeTwoGuaranteedRows;
inline constexpr const auto& kPrintModeRows = words::kPrintModeTwoKeptRows;
inline constexpr ConverterSpec kPrintModeAuto{"AC_PrintMode", 1078, ketrov::kPrintModeT, kPrintModeAutoRows,
                                              kAutoResolution};
inline constexpr ConverterSpec kPrintModeFixed{"AC_PrintMode", 1078, ketrov::kPrintModeT, kPrintModeRows};
// The automatic case carries the kAutoResolution gate and stands first. The fixed case has no
// gate, so placed first it would apply even while the resolution is automatic.
inline constexpr ConverterChoice kPrintModeChoices[] = {{&kPrintModeAuto}, {&kPrintModeFixed}};
// The targets first, then the word; the resolution choice only for a word the mode takes.
inline constexpr ChoiceSpec AC_PrintMode = WordBeforeItsConditions({"AC_PrintMode", kPrintModeChoices});

inline constexpr DWORD kTonerSaveT[] = {kTonerSave, kTonerSave2};
// The first target says whether toner is saved at all and the second how: "Light", "Heavy" and
// "Draft" share 1 and differ in 1, 2 and 3. "No" clears both, so no old level stays behind.
inline constexpr Arg kTonerSaveRows[] = {
    "No",    0, 0,
    "Light", 1, 1,
    "Heavy", 1, 2,
    "Draft", 1, 3,
};
inline constexpr ConverterSpec AC_TonerSave{"AC_TonerSave", 1058, kTonerSaveT, kTonerSaveRows};

inline constexpr DWORD kScreenAdjustT[] = {kScreenAdjust};
inline constexpr Arg kScreenAdjustRows[] = {
    "Resolution", 1,
    "Depth",      3,
};
inline constexpr ConverterSpec AC_ScreenAdjust{"AC_ScreenAdjust", 1396, kScreenAdjustT, kScreenAdjustRows};

// ---- keywords this model does not take

inline constexpr RefusedSpec AC_PaperSize2{"AC_PaperSize2", 1041};
// A refused entry holds just a name and a keyword id. It has no targets and no rows, so it has
// nothing to write into a set.
inline constexpr RefusedSpec AC_SintenBoxNumber{"AC_SintenBoxNumber", 1158};
inline constexpr RefusedSpec AC_SintenBoxPassword{"AC_SintenBoxPassword", 1159};
inline constexpr RefusedSpec AC_VagueAuto{"AC_VagueAuto", 1077};
inline constexpr RefusedSpec AC_AdjustQuality{"AC_AdjustQuality", 1079};
inline constexpr RefusedSpec AC_Qualitytype{"AC_Qualitytype", 1080};
inline constexpr RefusedSpec AC_IntentType{"AC_IntentType", 1081};
inline constexpr RefusedSpec AC_AdjustObjectChroma{"AC_AdjustObjectChroma", 1083};
inline constexpr RefusedSpec AC_ProfileType{"AC_ProfileType", 1088};
inline constexpr RefusedSpec AC_ProfileWhitePoint{"AC_ProfileWhitePoint", 1089};
inline constexpr RefusedSpec AC_ProfileGamma{"AC_ProfileGamma", 1090};
inline constexpr RefusedSpec AC_ICCProfileImage{"AC_ICCProfileImage", 1092};
inline constexpr RefusedSpec AC_ICCProfileImageFile{"AC_ICCProfileImageFile", 1093};
inline constexpr RefusedSpec AC_ICCProfileMonitorFile{"AC_ICCProfileMonitorFile", 1091};
inline constexpr RefusedSpec AC_ImageAutoAdjust{"AC_ImageAutoAdjust", 1101};
inline constexpr RefusedSpec AC_Trapping{"AC_Trapping", 1149};
// These ids differ from 1172, the keyword of AC_Folding, so refusing Z-folding leaves the other
// folding words untouched.
inline constexpr RefusedSpec AC_EnableZFolding{"AC_EnableZFolding", 1166};
inline constexpr RefusedSpec AC_DirectionOfZFolding{"AC_DirectionOfZFolding", 1173};
inline constexpr RefusedSpec AC_GrayH{"AC_GrayH", 1177};
inline constexpr RefusedSpec AC_AdjusutSharpness{"AC_AdjusutSharpness", 1371};
inline constexpr RefusedSpec AC_NIERange{"AC_NIERange", 1381};
inline constexpr RefusedSpec AC_SpecifyScreen{"AC_SpecifyScreen", 1406};
inline constexpr RefusedSpec AC_GradationEnhance{"AC_GradationEnhance", 1418};
inline constexpr RefusedSpec AC_UseDmColor{"AC_UseDmColor", 1424};
// The dual colour keywords are separate from 1076, which AC_SPL_SetColorMode still takes.
inline constexpr RefusedSpec AC_DualColorHue{"AC_DualColorHue", 1435};
inline constexpr RefusedSpec AC_DualColorMode{"AC_DualColorMode", 1436};

}  // namespace brund3
