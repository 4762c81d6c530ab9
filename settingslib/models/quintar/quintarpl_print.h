// The print-setting converters of CQvDdmQuintarPL: the output with the perfect binder, and the perfect binding
// itself: the book block, binding edge, cut method, trimmed size, the adjustments, and the cover.
#pragma once

#include "settingslib/models/quintar/quintar_print.h"

namespace quintarpl {

using rule_values::X;
using tembrol::kGroup1;
using tembrol::kGroups034;
using tembrol::kTwo;
using words::kOne;

// ---- output bin (266) and selection (444): the perfect binder's bin 29 (9501 = 1); "Stacker" selects the
// stacker too

inline constexpr Arg kSpecialBinRows[] = {
    "BookletTray",     21, X,
    "FoldedPaperTray", 20, X,
    "PerfectBinder",   29, X,
};
// A gate names the first and last row of a run, then the attribute and the values that open it.
// Here each run is a single row: "PerfectBinder" yields bin 29 only while 9501 is 1.
inline constexpr WordGate kSpecialBinGates[] = {
    {"BookletTray",     "BookletTray",     {794, kOne}},
    {"FoldedPaperTray", "FoldedPaperTray", {793, kOne}},
    {"PerfectBinder",   "PerfectBinder",   {9501, kOne}},
};
// The columns after the word follow the order of the targets. "Stacker" writes 27 as the bin and
// 18 as the selection, while the X of "MainTray" gives no selection value.
inline constexpr Arg kStackerOnlyRows[] = {
    "MainTray", 28, X,
    "Stacker",  27, 18,
};
inline constexpr Arg kEveryBinRows[] = {
    "MainTray",   28, X,
    "OutputTray", 23, X,
    "Finisher",   12, X,
    "Stacker",    27, 18,
};
// The three special bins are joined in front of each device's own rows, so the one gate table,
// which finds its rows by word, serves all three joined tables.
inline constexpr auto kOutBinStackerRows = words::Rows(kSpecialBinRows, kStackerOnlyRows);
inline constexpr auto kOutBinFinisherRows = words::Rows(kSpecialBinRows, quintar::kFinisherOnlyRows);
inline constexpr auto kOutBinEveryRows = words::Rows(kSpecialBinRows, kEveryBinRows);
inline constexpr ConverterSpec kOutBinStacker{"AC_OutBin", 1001, quintar::kOutBinT, kOutBinStackerRows,
                                              quintar::kStackerOnly, kSpecialBinGates};
inline constexpr ConverterSpec kOutBinFinisher{"AC_OutBin", 1001, quintar::kOutBinT, kOutBinFinisherRows,
                                               quintar::kFinisherOnly, kSpecialBinGates};
// The empty braces stand where the other two specs have their condition, so this one applies
// without asking for a particular device.
inline constexpr ConverterSpec kOutBinEvery{"AC_OutBin", 1001, quintar::kOutBinT, kOutBinEveryRows, {},
                                            kSpecialBinGates};
// The unconditional spec is the fallback and belongs at the end; new conditional specs go before
// it.
inline constexpr ConverterChoice kOutBinChoices[] = {{&kOutBinStacker}, {&kOutBinFinisher}, {&kOutBinEvery}};
inline constexpr ChoiceSpec AC_OutBin =
    TargetsBeforeTheChoice({"AC_OutBin", kOutBinChoices});

// "NotSpecified" also into the perfect binder while perfect binding is on.
class AC_OutputSelection : public quintar::AC_OutputSelection {
 public:
  // `true` is the only thing set differently from the Quintar class; the conversion itself is
  // inherited.
  explicit AC_OutputSelection(CMemberLists& owner) : quintar::AC_OutputSelection(owner, true) {}
};

// ---- perfect binding (8246) with the binder (9501 = 1)

inline constexpr DWORD kPerfectBindingT[] = {8246};
// "No" has no gate, so binding can be switched off whether or not the binder is fitted. A "Yes"
// stored earlier is taken back by DEVAC_PerfectBinder when 9501 becomes 0.
inline constexpr WordGate kBinderFitted[] = {{"Yes", "Yes", {9501, kOne}}};
// Shared with the adjustment switches further down, so a change to these words or values reaches
// those converters as well.
inline constexpr Arg kNoYesRows[] = {
    "No",  0,
    "Yes", 1,
};
inline constexpr ConverterSpec AC_PerfectBinding{"AC_PerfectBinding", 1441, kPerfectBindingT, kNoYesRows, {},
                                                 kBinderFitted};

// The book block's size by the paper-size group (804), asked at a group's word; the 16K pair then needs the
// kind (806): 0 for the narrow one, another value for the wide one.
inline constexpr DWORD kBodySizeT[] = {8247};
// The row order matters: a gate covers a run of rows, so "16KAI" and "16KAIW" must stay
// neighbours. "A4", "B5" and "8.5X11" have no gate, which makes A4 (9) a fallback that fits every
// paper-size group.
inline constexpr Arg kBodySizeRows[] = {
    "A4", 9, "B5", 13, "8.5X11", 1, "TokuA4", 315, "16KAI", 258, "16KAIW", 283, "7.25X10.5", 7,
};
// The closing `true` turns a test round, so "16KAIW" needs 806 to be other than 0. In group 2 with
// 806 = 0, "16KAI" passes both of its gates and gives 258, while "16KAIW" passes the group gate
// and fails the kind gate. The sizes refused per group are the ones in kBody1Lacks, kBody2Lacks
// and kBody034Lacks; change both places together, or a stored size and an accepted word will
// disagree.
inline constexpr WordGate kBodyGates[] = {
    {"TokuA4", "TokuA4", {804, kGroup1}},
    {"16KAI", "16KAIW", {804, kTwo}},
    {"16KAI", "16KAI", {806, tembrol::kZero}},
    {"16KAIW", "16KAIW", {806, tembrol::kZero, true}},
    {"7.25X10.5", "7.25X10.5", {804, kGroups034}},
};
inline constexpr ConverterSpec AC_PerfectBndBodyPaperSize{"AC_PerfectBndBodyPaperSize", 1442, kBodySizeT,
                                                          kBodySizeRows, {}, kBodyGates};

inline constexpr DWORD kBindDirectionT[] = {8248};
// No gate or condition follows, so the three edges are accepted whatever the device options are.
inline constexpr Arg kBindDirectionRows[] = {
    "Left",  0,
    "Top",   1,
    "Right", 2,
};
inline constexpr ConverterSpec AC_PerfectBndBindDirection{"AC_PerfectBndBindDirection", 1443, kBindDirectionT,
                                                          kBindDirectionRows};

// "3Side" and "Small" set the trimmed size to their own value 256.
inline constexpr LONG kCutSize = 256;
inline constexpr DWORD kCutMethodT[] = {8249, 8250};
// "3Side" writes 2 to 8249 and 256 to 8250; "Auto" writes 0 and has no size to give. 256 is none
// of the sizes in kResultSizeRows. As AC_PerfectBndResultPaperSize writes 8250 too, the later of
// the two conversions decides what it holds.
inline constexpr Arg kCutMethodRows[] = {
    "Auto",  0, X,
    "3Side", 2, kCutSize,
    "Small", 1, kCutSize,
};
inline constexpr ConverterSpec AC_PerfectBndCutMethod{"AC_PerfectBndCutMethod", 1444, kCutMethodT, kCutMethodRows};

// The trimmed size (8250) with its width (8251) and length (8252) in 0.1 mm; the group's and kind's words as
// the book block's.
inline constexpr DWORD kResultSizeT[] = {8250, 8251, 8252};
// Four entries make a row: word, size value, width, length. Inch sizes are converted at 254 units
// to the inch and rounded: 7.25 x 254 = 1841.5 becomes 1842, and 10.5 x 254 = 2667. Width and
// length are written along with the size, so the three targets stay in step.
inline constexpr Arg kResultSizeRows[] = {
    "A4",        9,   2100, 2970, "B5",     13,  1820, 2570, "8.5X11", 1,   2159, 2794, "A5", 11, 1480, 2100,
    "16KAI",     258, 1940, 2670, "16KAIW", 283, 1950, 2700,
    "7.25X10.5", 7,   1842, 2667, "8X10",   259, 2032, 2540,
};
// The last gate covers two rows, "7.25X10.5" and "8X10", which must therefore remain side by side.
// The refused sizes match kTrimmed1Lacks, kTrimmed2Lacks and kTrimmed034Lacks and have to be
// changed with them.
inline constexpr WordGate kResultGates[] = {
    {"16KAI", "16KAIW", {804, kTwo}},
    {"16KAI", "16KAI", {806, tembrol::kZero}},
    {"16KAIW", "16KAIW", {806, tembrol::kZero, true}},
    {"7.25X10.5", "8X10", {804, kGroups034}},
};
inline constexpr ConverterSpec AC_PerfectBndResultPaperSize{"AC_PerfectBndResultPaperSize", 1445, kResultSizeT,
                                                            kResultSizeRows, {}, kResultGates};

// ---- the adjustments: switches and their amounts

inline constexpr DWORD kAdjustResultSizeT[] = {8254};
// The switch writes 8254 alone. Its amounts have converters of their own, so "No" does not set
// them back to 0 here.
inline constexpr ConverterSpec AC_PerfectBndAdjustResultSize{"AC_PerfectBndAdjustResultSize", 1448,
                                                             kAdjustResultSizeT, kNoYesRows};
inline constexpr DWORD kAdjustResultSizeST[] = {8256};
// The last two arguments are the lowest and highest amount. The short side takes -10 to 10 and the
// long side twice that, and the targets run against the order of the numbers: 1449 goes to 8256
// and 1450 to 8255.
inline constexpr ConverterSpec AC_PerfectBndAdjustResultSizeS{"AC_PerfectBndAdjustResultSizeS", 1449,
                                                              kAdjustResultSizeST, ConvKind::Number, -10, 10};
inline constexpr DWORD kAdjustResultSizeLT[] = {8255};
inline constexpr ConverterSpec AC_PerfectBndAdjustResultSizeL{"AC_PerfectBndAdjustResultSizeL", 1450,
                                                              kAdjustResultSizeLT, ConvKind::Number, -20, 20};
inline constexpr DWORD kAdjustResultPosT[] = {8257};
inline constexpr ConverterSpec AC_PerfectBndAdjustResultPos{"AC_PerfectBndAdjustResultPos", 1451, kAdjustResultPosT,
                                                            kNoYesRows};
inline constexpr DWORD kResultPosVerticalT[] = {8258};
// The vertical and horizontal shifts have separate targets but share the one switch in 8257.
inline constexpr ConverterSpec AC_PerfectBndAdjustResultPosVertical{
    "AC_PerfectBndAdjustResultPosVertical", 1452, kResultPosVerticalT, ConvKind::Number, -300, 300};
inline constexpr DWORD kResultPosHorizontalT[] = {8259};
inline constexpr ConverterSpec AC_PerfectBndAdjustResultPosHorizontal{
    "AC_PerfectBndAdjustResultPosHorizontal", 1453, kResultPosHorizontalT, ConvKind::Number, -300, 300};
inline constexpr DWORD kTrimAngleHorizontalT[] = {8260};
// This switch goes with two amounts, top (8261) and bottom (8262); the vertical one in 8263 has
// only the left amount (8264).
inline constexpr ConverterSpec AC_PerfectBndAdjustTrimAngleHorizontal{"AC_PerfectBndAdjustTrimAngleHorizontal", 1454,
                                                                      kTrimAngleHorizontalT, kNoYesRows};
inline constexpr DWORD kTrimAngleTopT[] = {8261};
inline constexpr ConverterSpec AC_PerfectBndAdjustTrimAngleTop{"AC_PerfectBndAdjustTrimAngleTop", 1455,
                                                               kTrimAngleTopT, ConvKind::Number, -100, 100};
inline constexpr DWORD kTrimAngleBottomT[] = {8262};
inline constexpr ConverterSpec AC_PerfectBndAdjustTrimAngleBottom{"AC_PerfectBndAdjustTrimAngleBottom", 1456,
                                                                  kTrimAngleBottomT, ConvKind::Number, -100, 100};
inline constexpr DWORD kTrimAngleVerticalT[] = {8263};
inline constexpr ConverterSpec AC_PerfectBndAdjustTrimAngleVertical{"AC_PerfectBndAdjustTrimAngleVertical", 1457,
                                                                    kTrimAngleVerticalT, kNoYesRows};
inline constexpr DWORD kTrimAngleLeftT[] = {8264};
inline constexpr ConverterSpec AC_PerfectBndAdjustTrimAngleLeft{"AC_PerfectBndAdjustTrimAngleLeft", 1458,
                                                                kTrimAngleLeftT, ConvKind::Number, -100, 100};
inline constexpr DWORD kTrimPosT[] = {8273};
// The targets jump to 8273 and 8274 although the numbers 1459 and 1460 carry on in sequence. 8265,
// the next id after the left angle, belongs to the cover position, so a target can't be worked out
// from its neighbour.
inline constexpr ConverterSpec AC_PerfectBndAdjustTrimPos{"AC_PerfectBndAdjustTrimPos", 1459, kTrimPosT, kNoYesRows};
inline constexpr DWORD kTrimPosVerticalT[] = {8274};
inline constexpr ConverterSpec AC_PerfectBndAdjustTrimPosVertical{"AC_PerfectBndAdjustTrimPosVertical", 1460,
                                                                  kTrimPosVerticalT, ConvKind::Number, -50, 50};
inline constexpr DWORD kCoverPosT[] = {8265};
inline constexpr ConverterSpec AC_PerfectBndAdjustCoverPos{"AC_PerfectBndAdjustCoverPos", 1461, kCoverPosT,
                                                           kNoYesRows};
inline constexpr DWORD kCoverPosVerticalT[] = {8266};
inline constexpr ConverterSpec AC_PerfectBndAdjustCoverPosVertical{"AC_PerfectBndAdjustCoverPosVertical", 1462,
                                                                   kCoverPosVerticalT, ConvKind::Number, -50, 50};
inline constexpr DWORD kCoverPosHorizontalT[] = {8267};
inline constexpr ConverterSpec AC_PerfectBndAdjustCoverPosHorizontal{
    "AC_PerfectBndAdjustCoverPosHorizontal", 1463, kCoverPosHorizontalT, ConvKind::Number, -50, 50};

// ---- the cover: printing, size by the paper-size group, paper type by the feeder (810), colour and tray

inline constexpr DWORD kCoverPrintT[] = {8268};
// "Both" is the sum of the two sides: 1 for outside plus 2 for inside gives 3.
inline constexpr Arg kCoverPrintRows[] = {
    "None",    0,
    "Outside", 1,
    "Inside",  2,
    "Both",    3,
};
inline constexpr ConverterSpec AC_PerfectBndCoverPrint{"AC_PerfectBndCoverPrint", 1464, kCoverPrintT,
                                                       kCoverPrintRows};

// "B4" is listed for group 1 and again for group 2, each listing asking the group.
inline constexpr DWORD kCoverSizeT[] = {8269};
// The two "B4" rows give the same value, 12, but stand in different runs, the first beside
// "TokuA3". Merging them would leave one row to satisfy the gates of both groups.
inline constexpr Arg kCoverSizeRows[] = {
    "A3",    8,   "SRA3",  261, "11X15", 276, "11X17", 3,   "12X18", 260, "12.6X19.2", 284,
    "13X18", 285, "13X19", 286, "B4",    12,  "TokuA3", 314, "B4",   12,  "8KAI",      257, "8KAIW", 282,
};
// The 1 after the condition points the gate at the second "B4" row, counting from 0. In group 1
// the first row passes and gives 12; in group 2 the first is refused and the second gives 12; in
// groups 0, 3 and 4 both are refused. That agrees with kCover034Lacks, which lists 12, and the
// other refusals agree with kCover1Lacks and kCover2Lacks.
inline constexpr WordGate kCoverGates[] = {
    {"B4", "TokuA3", {804, kGroup1}},
    {"B4", "B4", {804, kTwo}, 1},
    {"8KAI", "8KAIW", {804, kTwo}},
    {"8KAI", "8KAI", {806, tembrol::kZero}},
    {"8KAIW", "8KAIW", {806, tembrol::kZero, true}},
};
inline constexpr ConverterSpec AC_PerfectBndCoverPaperSize{"AC_PerfectBndCoverPaperSize", 1465, kCoverSizeT,
                                                           kCoverSizeRows, {}, kCoverGates};

inline constexpr DWORD kCoverTypeT[] = {8270};
// The rows from "SuperThick" to the end form one gated run. A type that needs no special feeder
// must be added above "SuperThick", or it will be refused without feeder 3 or 4.
inline constexpr Arg kCoverTypeRows[] = {
    "Normal",                 0,
    "Thick",                  1,
    "Recycle",                11,
    "User1",                  13,
    "User2",                  14,
    "User3",                  15,
    "User4",                  16,
    "User5",                  17,
    "Anything",               48,
    "PreprintedThick",        108,
    "Preprinted",             71,
    "SuperThick",             2,
    "CoatedPaper",            24,
    "CoatedPaper2",           29,
    "CoatedPaperA",           66,
    "CoatedPaperB",           67,
    "NormalS1",               61,
    "RecycleS1",              62,
    "ThickS1",                64,
    "SuperThickS1",           65,
    "PreprintedSuperThick",   110,
    "PreprintedS1",           111,
    "PreprintedThickS1",      107,
    "PreprintedSuperThickS1", 109,
};
// The 13 types in this run are the ones DEVAC_OptionHCFSelect_Kurumi sets back. "CoatedPaper" with
// 810 = 3 gives 24; with 810 = 2 the word is refused and a stored 24 becomes 48. A type added to
// the run needs adding to that converter's list as well.
inline constexpr WordGate kCoverFeederTypes[] = {
    {"SuperThick", "PreprintedSuperThickS1", {810, quintar::kThreeOrFour}}};
inline constexpr ConverterSpec AC_PerfectBndCoverPaperType{"AC_PerfectBndCoverPaperType", 1466, kCoverTypeT,
                                                           kCoverTypeRows, {}, kCoverFeederTypes};

inline constexpr DWORD kCoverColorT[] = {8271};
// The values don't follow the row order: "Clear" is 18 but stands after "Pink", and "Auto" is 17
// at the end. Take a new value from outside 0 to 18, not from the position in the list.
inline constexpr Arg kCoverColorRows[] = {
    "White",   0,  "Blue",   1,  "Yellow",    2,  "Green",   3,  "Pink",    4,  "Clear",   18,
    "Ivory",   5,  "Gray",   6,  "Buff",      7,  "Goldenrod", 8, "Red",    9,  "Orange",  10,
    "Define1", 11, "Define2", 12, "Define3",  13, "Define4", 14, "Define5", 15, "Other",   16,
    "Auto",    17,
};
inline constexpr ConverterSpec AC_PerfectBndCoverPaperColor{"AC_PerfectBndCoverPaperColor", 1467, kCoverColorT,
                                                            kCoverColorRows};

// The cover tray: the feeder's Tray6 of type 3, Tray6 and Tray7 of type 4, and the binder's own cover tray.
inline constexpr DWORD kCoverBinT[] = {8272};
// "Tray5" and "MSI" both give 4, so the stored value no longer tells which word was used. The
// binder's own tray, 284, is in the common rows and so is offered with any feeder type.
inline constexpr Arg kCoverBinRows[] = {
    "Auto",                 7,
    "Tray3",                2,
    "Tray4",                257,
    "Tray5",                4,
    "MSI",                  4,
    "PerfectBindCoverTray", 284,
};
// "Tray6" is a word of both feeder types, so each type gets a joined table of its own, with the
// common trays in front.
inline constexpr auto kCoverBinRows3 = words::Rows(kCoverBinRows, quintar::kFeeder3Rows);
inline constexpr auto kCoverBinRows4 = words::Rows(kCoverBinRows, quintar::kFeeder4Rows);
inline constexpr ConverterSpec kCoverBin3{"AC_PerfectBndCoverBin", 1468, kCoverBinT, kCoverBinRows3,
                                          quintar::kFeeder3};
inline constexpr ConverterSpec kCoverBin4{"AC_PerfectBndCoverBin", 1468, kCoverBinT, kCoverBinRows4,
                                          quintar::kFeeder4};
// Has neither a condition nor feeder rows, so without feeder type 3 or 4 only the common trays are
// known. It stands last among the choices for that reason.
inline constexpr ConverterSpec kCoverBinPlain{"AC_PerfectBndCoverBin", 1468, kCoverBinT, kCoverBinRows};
inline constexpr ConverterChoice kCoverBinChoices[] = {{&kCoverBin3}, {&kCoverBin4}, {&kCoverBinPlain}};
inline constexpr ChoiceSpec AC_PerfectBndCoverBin =
    TargetsBeforeTheChoice({"AC_PerfectBndCoverBin", kCoverBinChoices});

}  // namespace quintarpl
