// The print-setting converters of CQvDdmVantoro2: paper sizes by the device's group, the trays with "Auto" and
// the sixth tray, paper types, output by the finisher of type 16, punching, print mode, tabs and the secure box.
#pragma once

#include "settingslib/models/ketrov/ketrov_print.h"
#include "settingslib/models/vantoro/vantoro_print.h"
#include "settingslib/rules/finishing_kit.h"

namespace vantoro::v2 {

inline constexpr LONG kSixteen[] = {16, kListEnd};

// ---- paper sizes: paper size (8), paired size (327) and, on mixed sizes, the rotation (437)

// "B6" whatever the group.
inline constexpr SizeWord kAnyGroupSizes[] = {
    {"B6", 88, X},
};
// Sizes by the device's paper-size group (804), in runs of the groups that take them.
inline constexpr SizeWord kGroupSizes[] = {
    {"B4",               12,  13},  // groups 1 and 2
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
// The 8K and 16K sizes in group 2, narrow while the device's kind (806) is 0, wide otherwise.
inline constexpr WordGate kGroupGates[] = {
    {"B4",      "B4",        {804, kGroups12}},
    {"Hagaki",  "JENVKAKU2", {804, kGroup1}},
    {"4X6",     "4X6",       {804, kGroups0234}},
    {"5.5X8.5", "8.46X12.4", {804, kGroups034}},
    {"16KAI",   "8KAIW",     {804, kTwo}},
    {"16KAI",   "8KAI",      {806, kZero}},
    {"16KAIW",  "8KAIW",     {806, kZero, true}},
};

using tembrol::print2::RotatedRows;
inline constexpr auto kPaperSizeRows = words::Rows(
    words::Rows(
        words::Rows(words::Rows(words::Rows(words::Rows(RotatedRows<kLargeSizes>(), RotatedRows<kPlainSizes>()),
                                            RotatedRows<kAnyGroupSizes>()),
                                RotatedRows<kTenByEleven>()),
                    RotatedRows<kPlainTailSizes>()),
        words::Rows(RotatedRows<tembrol::kUserSizeWords>(), RotatedRows<kGroupSizes>())),
    words::Rows(RotatedRows<tembrol::kKaiSizes>(), RotatedRows<tembrol::kKaiWSizes>()));
inline constexpr ConverterSpec kPaperSizeTable = AskingConditions(
    {"AC_PaperSize", 1041, tembrol::print2::kPaperSizeT, kPaperSizeRows, {}, kGroupGates},
    ConvConditions::AfterTheTargets);

// On mixed sizes (498 = 1) the rotation is cleared before the word is matched, whether or not it is taken.
class AC_PaperSize : public ketrov::CMixedSizePaperConverter {
 public:
  explicit AC_PaperSize(CMemberLists& owner) : CMixedSizePaperConverter(owner, kPaperSizeTable) {}
};

// The long papers of the Ketrov class are refused: this member takes their converter's place and accepts
// nothing.
inline constexpr RefusedSpec AC_PaperSize2{"AC_PaperSize2", 1041};

// The output size takes the paper sizes without "A1", "A2", "10X11" and the user papers.
inline constexpr auto kOutPaperSizeRows = words::Rows(
    words::Rows(words::Rows(words::Rows(words::Rows(tembrol::kSameAsPaperSizeRow, OutputRows<kPlainSizes>()),
                                        OutputRows<kAnyGroupSizes>()),
                            OutputRows<kPlainTailSizes>()),
                OutputRows<kGroupSizes>()),
    words::Rows(OutputRows<tembrol::kKaiSizes>(), OutputRows<tembrol::kKaiWSizes>()));
inline constexpr ConverterSpec AC_OutPaperSize = AskingConditions(
    {"AC_OutPaperSize", 1002, tembrol::kOutPaperSizeT, kOutPaperSizeRows, {}, kGroupGates},
    ConvConditions::AfterTheTargets);

// ---- trays: "Auto" for every tray, "Tray6" by the kind of the sixth tray (810)

inline constexpr auto kSourceRows1 = words::Rows(tembrol::kPaperSourceRows, kTray6Kind1Row);
inline constexpr auto kSourceRows5 = words::Rows(tembrol::kPaperSourceRows, kTray6Kind5Row);
inline constexpr auto kSeparatorRows = words::Rows(tembrol::kOffTrayRow, tembrol::kPaperSourceRows);
inline constexpr auto kSeparatorRows1 = words::Rows(tembrol::kOffTrayRow, kSourceRows1);
inline constexpr auto kSeparatorRows5 = words::Rows(tembrol::kOffTrayRow, kSourceRows5);
inline constexpr ChoiceSpec AC_PaperSource = TrayConverter<kPaperSourceName, 1000, tembrol::kPaperSourceT,
                                                           kSourceRows1, kSourceRows5, tembrol::kPaperSourceRows>::spec;
inline constexpr ChoiceSpec AC_OHPInsertSheetBin =
    TrayConverter<kOhpBinName, 1075, kOhpBinT, kSourceRows1, kSourceRows5, tembrol::kPaperSourceRows>::spec;
inline constexpr ChoiceSpec AC_FrontCoverBin = TrayConverter<kFrontCoverBinName, 1138, tembrol::kFrontCoverBinT,
                                                             kSourceRows1, kSourceRows5, tembrol::kPaperSourceRows>::spec;
inline constexpr ChoiceSpec AC_BackCoverBin = TrayConverter<kBackCoverBinName, 1139, tembrol::kBackCoverBinT,
                                                            kSourceRows1, kSourceRows5, tembrol::kPaperSourceRows>::spec;
inline constexpr ChoiceSpec AC_InsertSheetInterposerBin =
    TrayConverter<kInsertSheetBinName, 1140, tembrol::kInsertSheetBinT, kSourceRows1, kSourceRows5,
                  tembrol::kPaperSourceRows>::spec;
inline constexpr ChoiceSpec AC_SeparatorSheet = TrayConverter<kSeparatorSheetName, 1395, tembrol::kSeparatorSheetT,
                                                              kSeparatorRows1, kSeparatorRows5, kSeparatorRows>::spec;

// ---- paper types: as the Vantoro printer's; for automatic selection "Envelope" last, with the sixth tray of
// kind 5 (810) and the envelope fuser (9485)

using vantoro::AC_PaperType;
inline constexpr Arg kApsEnvelopeRow[] = {
    "Envelope", 26,
};
inline constexpr auto kApsTypeRows = words::Rows(vantoro::kPaperTypeForApsRows, kApsEnvelopeRow);
inline constexpr WordGate kApsTypeGates[] = {{"SuperThick3", "Envelope", {810, kFive}},
                                             {"Envelope", "Envelope", {9485, kOne}}};
inline constexpr ConverterSpec AC_PaperTypeForAPS = AskingConditions(
    {"AC_PaperTypeForAPS", 1182, tembrol::kPaperTypeForApsT, kApsTypeRows, {}, kApsTypeGates},
    ConvConditions::AfterTheTargets);

// ---- output bin (266) and output selection (444, 266) by the finisher of type 16 (807)

inline constexpr ConvGate kFinisher16[] = {{807, kSixteen}};
inline constexpr Arg kOutBinFinisherRows[] = {
    "MainTray",        23, X,
    "Finisher",        12, X,
    "OutputTray",      23, X,
    "BookletTray",     21, X,
    "FoldedPaperTray", 20, X,
};
inline constexpr WordGate kOutBinTrays[] = {{"BookletTray", "BookletTray", {794, kOne}},
                                            {"FoldedPaperTray", "FoldedPaperTray", {793, kOne}}};
inline constexpr Arg kOutBinMainRows[] = {
    "MainTray", 1, X,
};
inline constexpr ConverterSpec kOutBinFinisher{"AC_OutBin", 1001, kOutBinT, kOutBinFinisherRows, kFinisher16,
                                               kOutBinTrays};
inline constexpr ConverterSpec kOutBinMain{"AC_OutBin", 1001, kOutBinT, kOutBinMainRows};
inline constexpr ConverterChoice kOutBinChoices[] = {{&kOutBinFinisher}, {&kOutBinMain}};
inline constexpr ChoiceSpec AC_OutBin = TargetsBeforeTheChoice({"AC_OutBin", kOutBinChoices});

// "NotSpecified" chooses the bin by the booklet tray, the folding, the staple and the punch; with the finisher
// also "HighCapacityStacker".
class AC_OutputSelection : public CAttrConverter {
 public:
  explicit AC_OutputSelection(CMemberLists& owner) : CAttrConverter(owner, "AC_OutputSelection") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// ---- punching, print mode, tabs and the secure box

// Position (344), mix-size flag (343) and orientation (7): with the finisher of type 16 and a punch unit (1058
// not 0) the edges and "MixSize"; otherwise "None" only.
class AC_Punch : public CAttrConverter {
 public:
  explicit AC_Punch(CMemberLists& owner) : CAttrConverter(owner, "AC_Punch") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
// The punch targets (344, 343, 7) are in the set with a type, or no set is given; looked up once, into
// `local`, before the finisher and the punch unit are asked.
bool PunchTargetsFound(CAttrSet* set, CAttrSet& local);
// The punch words, the edges and "MixSize" only while `punching`: the answer of the word's write through the
// targets in `local`, or -1 for a word that is not taken; `reads` the order a plain word reads the sheet in.
int PunchWords(const char* value, CAttrSet* set, CAttrSet& local, bool punching,
               finishing::SheetReads reads = finishing::SheetReads::OrientationFirst);

using vantoro::AC_NumberInSequence;
using vantoro::AC_PrintMode;
using vantoro::AC_TabMarginShiftLength;
using vantoro::AC_TabPrint;

// A secure-box number from 1 to 500; the text itself is written.
inline constexpr DWORD kSintenBoxNumberT[] = {435};
inline constexpr ConverterSpec AC_SintenBoxNumber{"AC_SintenBoxNumber", 1158, kSintenBoxNumberT,
                                                  ConvKind::NumberText, 1, 500};

}  // namespace vantoro::v2
