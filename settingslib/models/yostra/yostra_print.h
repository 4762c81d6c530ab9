// The print-setting converters of CQvDdmYostra that take the place of inherited ones, and its new ones.
// Words that need an option read it from the device items: the paper-size group (804), 8K/16K sizes (806),
// tray module (805), large tray (810), finisher (807), mailbox unit (772) and its bins (813 to 822) and the
// hard disk (771).
#pragma once

#include <span>
#include <string_view>

#include "settingslib/models/grivolt/grivolt_print.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/shared_rows.h"
#include "settingslib/rules/word_first_choice_kit.h"
#include "settingslib/rules/words.h"

namespace yostra {

using rule_values::X;
using words::kOne;
using words::kZero;

inline constexpr LONG kTwo[] = {2, kListEnd};
inline constexpr LONG kThree[] = {3, kListEnd};
inline constexpr LONG kNormalModeCode[] = {264, kListEnd};
inline constexpr ConvGate kFinisher{807, kThree};
inline constexpr ConvGate kWithFinisher[] = {kFinisher};
// An absent finisher item counts as a finisher fitted.
inline constexpr ConvGate kFinisherNotRemoved{807, kZero, true};

// ---- copies

inline constexpr DWORD kCopiesT[] = {12};
inline constexpr ConverterSpec AC_Copies{"AC_Copies", 1059, kCopiesT, ConvKind::Number, 1, 9999};

// ---- paper sizes

// A paper word, its code and the code of its companion size (X: none).
struct PaperWord {
  const char* word;
  LONG code, companion;
};
inline constexpr PaperWord kPlainPapers[] = {
    {"A1", 270, X},      {"A2", 66, X},     {"A3", 8, 9},         {"A4", 9, 8},       {"A5", 11, X},
    {"A6", 70, X},       {"B5", 13, 12},    {"A4Cover", 281, X},  {"5X7", 279, X},    {"8.5X11", 1, 3},
    {"8.5X13", 14, X},   {"8.5X14", 5, X},  {"9X11", 44, X},      {"10X11", 45, X},   {"11X15", 276, X},
    {"11X17", 3, 1},     {"C4", 30, X},     {"C5", 28, X},        {"User1", 262, X},  {"User2", 263, X},
    {"User3", 264, X},   {"User4", 265, X}, {"User5", 266, X},    {"User6", 287, X},  {"User7", 288, X},
    {"User8", 289, X},   {"User9", 290, X}, {"User10", 291, X},   {"User11", 292, X}, {"User12", 293, X},
    {"User13", 294, X},  {"User14", 295, X}, {"User15", 296, X},  {"User16", 297, X}, {"User17", 298, X},
    {"User18", 299, X},  {"User19", 300, X}, {"User20", 301, X},  {"UserSetting", 256, X},
};
// The words by the paper-size group and the 8K/16K sizes, in the order of the gates below.
inline constexpr PaperWord kGroupPapers[] = {
    {"B4", 12, 13},         {"B6", 88, X},         {"Hagaki", 43, X},      {"OhhukuHagakiYoko", 82, X},
    {"JENVCHOU3YOU", 269, X}, {"4X6", 278, X},     {"COM10", 20, X},       {"DL", 27, X},
    {"Monarch", 37, X},     {"5.5X8.5", 6, X},     {"7.25X10.5", 7, X},    {"8X10", 259, X},
    {"8.46X12.4", 280, X},  {"16KAI", 258, 257},   {"8KAI", 257, 258},     {"16KAIW", 283, 282},
    {"8KAIW", 282, 283},
};
// Paper words the output paper size does not take.
constexpr bool NotAnOutputPaper(const char* word) {
  for (std::string_view w : {"A1", "A2", "10X11", "UserSetting"})
    if (w == word) return true;
  return false;
}

inline constexpr LONG kGroups12[] = {1, 2, kListEnd};
inline constexpr LONG kGroups0234[] = {0, 2, 3, 4, kListEnd};
inline constexpr LONG kGroups034[] = {0, 3, 4, kListEnd};
inline constexpr WordGate kPaperGroupGates[] = {
    {"B4", "B6", {804, kGroups12}},
    {"Hagaki", "JENVCHOU3YOU", {804, kOne}},
    {"4X6", "Monarch", {804, kGroups0234}},
    {"5.5X8.5", "8.46X12.4", {804, kGroups034}},
    {"16KAI", "8KAI", {804, kTwo}},
    {"16KAI", "8KAI", {806, kZero}},
    {"16KAIW", "8KAIW", {804, kTwo}},
    {"16KAIW", "8KAIW", {806, kZero, true}},
};

// Paper size (8) and its companion size (327).
inline constexpr DWORD kPaperSizeT[] = {8, 327};
inline constexpr auto kPaperSizeRows =
    words::GeneratedRows<3, std::size(kPlainPapers) + std::size(kGroupPapers)>([](auto line) {
      for (const PaperWord& p : kPlainPapers) line({p.word, p.code, p.companion});
      for (const PaperWord& p : kGroupPapers) line({p.word, p.code, p.companion});
    });
inline constexpr ConverterSpec AC_PaperSize{"AC_PaperSize", 1041, kPaperSizeT, kPaperSizeRows, {},
                                            kPaperGroupGates};

// Output paper size (262): "SameAsPaperSize", then the paper words an output takes, under the same gates.
inline constexpr DWORD kOutPaperT[] = {262};
inline constexpr auto kOutPaperRows =
    words::GeneratedRows<2, 1 + std::size(kPlainPapers) - 4 + std::size(kGroupPapers)>([](auto line) {
      line({"SameAsPaperSize", words::kSameAsPaperSize});
      for (const PaperWord& p : kPlainPapers)
        if (!NotAnOutputPaper(p.word)) line({p.word, p.code});
      for (const PaperWord& p : kGroupPapers) line({p.word, p.code});
    });
inline constexpr ConverterSpec AC_OutPaperSize{"AC_OutPaperSize", 1002, kOutPaperT, kOutPaperRows, {},
                                               kPaperGroupGates};

// ---- output bins

// The mailbox bins 1 to 10 (266 = n + 1, 444 = n + 2) with the finisher, the mailbox unit and the bin itself
// (812 + n).
inline constexpr const char* kMailBoxWords[] = {"MailBox1", "MailBox2", "MailBox3", "MailBox4", "MailBox5",
                                                "MailBox6", "MailBox7", "MailBox8", "MailBox9", "MailBox10"};
inline constexpr WordGate kOutputGates[] = {
    {"MailBox1", "MailBox10", kFinisher}, {"MailBox1", "MailBox10", {772, kOne}},
    {"MailBox1", "MailBox1", {813, kOne}}, {"MailBox2", "MailBox2", {814, kOne}},
    {"MailBox3", "MailBox3", {815, kOne}}, {"MailBox4", "MailBox4", {816, kOne}},
    {"MailBox5", "MailBox5", {817, kOne}}, {"MailBox6", "MailBox6", {818, kOne}},
    {"MailBox7", "MailBox7", {819, kOne}}, {"MailBox8", "MailBox8", {820, kOne}},
    {"MailBox9", "MailBox9", {821, kOne}}, {"MailBox10", "MailBox10", {822, kOne}},
    {"Finisher", "OutputTray", kFinisher},
};
// The main tray is the finisher's (12) while the finisher staples or punches, an absent staple or punch item
// counting as set; otherwise the printer's (1).
inline constexpr ConvGate kStapling[] = {kFinisher, {320, kZero, true}};
inline constexpr ConvGate kPunching[] = {kFinisher, {341, kZero, true}};

// Output bin (266) and output selection (444).
inline constexpr DWORD kOutBinT[] = {266, 444};
template <LONG MainTray>
inline constexpr auto kOutBinRows = words::GeneratedRows<3, 13>([](auto line) {
  for (LONG n = 1; n <= 10; ++n) line({kMailBoxWords[n - 1], n + 1, n + 2});
  line({"MainTray", MainTray, X});
  line({"Finisher", 12, X});
  line({"OutputTray", 23, X});
});
inline constexpr ConverterSpec kOutBinStapling{"AC_OutBin", 1001, kOutBinT, kOutBinRows<12>, kStapling,
                                               kOutputGates};
inline constexpr ConverterSpec kOutBinPunching{"AC_OutBin", 1001, kOutBinT, kOutBinRows<12>, kPunching,
                                               kOutputGates};
inline constexpr ConverterSpec kOutBinMain{"AC_OutBin", 1001, kOutBinT, kOutBinRows<1>, {}, kOutputGates};
inline constexpr ConverterChoice kOutBinChoices[] = {{&kOutBinStapling}, {&kOutBinPunching}, {&kOutBinMain}};
inline constexpr ChoiceSpec AC_OutBin = TargetsBeforeTheChoice({"AC_OutBin", kOutBinChoices});

// Output selection (444) and output bin (266).
inline constexpr DWORD kOutputSelectionT[] = {444, 266};
inline constexpr WordGate kSelectionGates[] = {
    {"MailBox1", "MailBox10", kFinisher}, {"MailBox1", "MailBox10", {772, kOne}},
    {"MailBox1", "MailBox1", {813, kOne}}, {"MailBox2", "MailBox2", {814, kOne}},
    {"MailBox3", "MailBox3", {815, kOne}}, {"MailBox4", "MailBox4", {816, kOne}},
    {"MailBox5", "MailBox5", {817, kOne}}, {"MailBox6", "MailBox6", {818, kOne}},
    {"MailBox7", "MailBox7", {819, kOne}}, {"MailBox8", "MailBox8", {820, kOne}},
    {"MailBox9", "MailBox9", {821, kOne}}, {"MailBox10", "MailBox10", {822, kOne}},
    {"HighCapacityStacker", "OutputTray", kFinisher},
};
template <LONG MainTray>
inline constexpr auto kOutputSelectionRows = words::GeneratedRows<3, 13>([](auto line) {
  for (LONG n = 1; n <= 10; ++n) line({kMailBoxWords[n - 1], n + 2, n + 1});
  line({"NotSpecified", 0, MainTray});
  line({"HighCapacityStacker", 1, 12});
  line({"OutputTray", 14, 23});
});
inline constexpr ConverterSpec kSelectionStapling{"AC_OutputSelection", 1168, kOutputSelectionT,
                                                  kOutputSelectionRows<12>, kStapling, kSelectionGates};
inline constexpr ConverterSpec kSelectionPunching{"AC_OutputSelection", 1168, kOutputSelectionT,
                                                  kOutputSelectionRows<12>, kPunching, kSelectionGates};
inline constexpr ConverterSpec kSelectionMain{"AC_OutputSelection", 1168, kOutputSelectionT,
                                              kOutputSelectionRows<1>, {}, kSelectionGates};
inline constexpr ConverterChoice kOutputSelectionChoices[] = {
    {&kSelectionStapling}, {&kSelectionPunching}, {&kSelectionMain}};
inline constexpr ChoiceSpec AC_OutputSelection =
    TargetsBeforeTheChoice({"AC_OutputSelection", kOutputSelectionChoices});

// ---- plain word tables

inline constexpr DWORD kOffsetCatchT[] = {331};
inline constexpr Arg kOffsetCatchRows[] = {
    "None", 0,
    "Job",  1,
    "Set",  2,
};
inline constexpr ConverterSpec AC_OffsetCatch{"AC_OffsetCatch", 1055, kOffsetCatchT, kOffsetCatchRows};

// Paper types (388), and for automatic paper selection (4102) with "Anything" first.
inline constexpr Arg kPaperTypeWords[] = {
    "Normal",        0,
    "NormalReverce", 22,
    "Recycle",       11,
    "Thick",         1,
    "SuperThick",    2,
    "Thin",          12,
    "OHP",           3,
    "Label",         9,
    "User1",         13,
    "User2",         14,
    "User3",         15,
    "User4",         16,
    "User5",         17,
};
inline constexpr Arg kUnsetupRow[] = {
    "Unsetup", 0,
};
inline constexpr Arg kAnythingRow[] = {
    "Anything", 48,
};
inline constexpr DWORD kPaperTypeT[] = {388};
inline constexpr auto kPaperTypeRows = words::Rows(kUnsetupRow, kPaperTypeWords);
inline constexpr ConverterSpec AC_PaperType{"AC_PaperType", 1074, kPaperTypeT, kPaperTypeRows};
inline constexpr DWORD kPaperTypeForAPST[] = {4102};
inline constexpr auto kPaperTypeForAPSRows = words::Rows(kAnythingRow, kPaperTypeWords);
inline constexpr ConverterSpec AC_PaperTypeForAPS{"AC_PaperTypeForAPS", 1182, kPaperTypeForAPST,
                                                  kPaperTypeForAPSRows};

// Print type (334): the stored kinds only with the hard disk.
inline constexpr DWORD kPrintTypeT[] = {334};
using words::kPrintTypeRows;
inline constexpr WordGate kHardDiskGate[] = {{"Yes", "Delayed", {771, kOne}}};
inline constexpr ConverterSpec AC_PrintType{"AC_PrintType", 1131, kPrintTypeT, kPrintTypeRows, {}, kHardDiskGate};

// Colour mode (270): black and white only.
inline constexpr DWORD kColorModeT[] = {270};
inline constexpr Arg kColorModeRows[] = {
    "BlackAndWhite", 1,
};
inline constexpr ConverterSpec AC_SPL_SetColorMode{"AC_SPL_SetColorMode", 1076, kColorModeT, kColorModeRows};

inline constexpr DWORD kScreenT[] = {511};
inline constexpr Arg kScreenRows[] = {
    "Depth",      0,
    "Resolution", 1,
};
inline constexpr ConverterSpec AC_Screen{"AC_Screen", 1388, kScreenT, kScreenRows};

// The offset unit (4121), every so many pages (4124) or units (4122).
inline constexpr DWORD kOffsetUnitT[] = {4121};
inline constexpr Arg kOffsetUnitRows[] = {
    "No",    0,
    "Pages", 1,
    "Units", 2,
};
inline constexpr ConverterSpec AC_SpecifyOffsetUnit{"AC_SpecifyOffsetUnit", 1402, kOffsetUnitT, kOffsetUnitRows};
inline constexpr DWORD kSpecifyPagesT[] = {4124};
inline constexpr ConverterSpec AC_SpecifyPages{"AC_SpecifyPages", 1403, kSpecifyPagesT, ConvKind::Number, 2, 65000};
inline constexpr DWORD kSpecifyUnitsT[] = {4122};
inline constexpr ConverterSpec AC_SpecifyUnits{"AC_SpecifyUnits", 1404, kSpecifyUnitsT, ConvKind::Number, 2, 9999};

inline constexpr DWORD kMailBoxBinChoiceT[] = {972};
inline constexpr Arg kMailBoxBinChoiceRows[] = {
    "Application", 0,
    "System",      1,
};
inline constexpr ConverterSpec AC_SpecifyMailBoxBin{"AC_SpecifyMailBoxBin", 1407, kMailBoxBinChoiceT,
                                                    kMailBoxBinChoiceRows};

// The device-mode buffer check (506), on any system but Windows Vista and 7, tested once the target is found.
inline constexpr DWORD kDevmodeBufferCheckT[] = {506};
inline constexpr ConverterSpec kDevmodeBufferCheck{"AC_DevmodeBufferCheck", 1356, kDevmodeBufferCheckT,
                                                   words::kYesNoRows};
inline constexpr ConverterChoice kDevmodeBufferCheckChoices[] = {{&kDevmodeBufferCheck, IsNotVistaOr7Owner}};
inline constexpr ChoiceSpec AC_DevmodeBufferCheck =
    OwnerTestsAfterTheTargets({"AC_DevmodeBufferCheck", kDevmodeBufferCheckChoices});

// Graphics disposal (452), "Yes" stored as 0, on the Windows 9x family only, tested once the target is found.
inline constexpr DWORD kGraphicDisposalT[] = {452};
inline constexpr ConverterSpec kGraphicDisposal{"AC_GraphicDisporsal", 1133, kGraphicDisposalT,
                                                words::kYesNoInvertedRows};
inline constexpr ConverterChoice kGraphicDisposalChoices[] = {{&kGraphicDisposal, Is9xFamilyOwner}};
inline constexpr ChoiceSpec AC_GraphicDisporsal =
    OwnerTestsAfterTheTargets({"AC_GraphicDisporsal", kGraphicDisposalChoices});

// The barcode mode (968) switches off image compression (330), the document-property guarantee (440), image
// smoothing (484) and image disposal (470).
inline constexpr DWORD kBarcodeModeT[] = {968, 330, 440, 484, 470};
inline constexpr Arg kBarcodeModeRows[] = {
    "Yes", 1, 0, 0, 0, 0,
    "No",  0, X, X, X, X,
};
inline constexpr ConverterSpec AC_BarcodeMode{"AC_BarcodeMode", 1386, kBarcodeModeT, kBarcodeModeRows};

// The custom size's edges in 0.1 mm, each to the device mode's item and the driver's own.
inline constexpr DWORD kCustomShortT[] = {10, 555};
inline constexpr DWORD kCustomLongT[] = {9, 556};
inline constexpr ConverterSpec AC_CsutomPaperSizeS{"AC_CsutomPaperSizeS", 1382, kCustomShortT, ConvKind::Number,
                                                   889, 2970};
inline constexpr ConverterSpec AC_CsutomPaperSizeL{"AC_CsutomPaperSizeL", 1383, kCustomLongT, ConvKind::Number,
                                                   984, 4320};

// ---- trays

// The tray words after the first: trays 3 and 4 by the tray module (805), Tray6 with the large tray (810).
inline constexpr Arg kTrayWords[] = {
    "Tray1",      1,
    "Tray2",      3,
    "Tray5",      4,
    "MSI",        4,
    "Tray3",      2,
    "Tray4",      257,
    "Tray3Large", 261,
    "Tray4Large", 262,
    "Tray6",      11,
};
inline constexpr WordGate kTrayGates[] = {
    {"Tray3", "Tray4", {805, kOne}},
    {"Tray3Large", "Tray4Large", {805, kTwo}},
    {"Tray6", "Tray6", {810, kOne}},
};
inline constexpr Arg kAutoTrayRow[] = {
    "Auto", 7,
};
inline constexpr Arg kOffTrayRow[] = {
    "Off", 0,
};
inline constexpr auto kAutoTrayRows = words::Rows(kAutoTrayRow, kTrayWords);
inline constexpr auto kSeparatorRows = words::Rows(kOffTrayRow, kTrayWords);
inline constexpr DWORD kPaperSourceT[] = {265};
inline constexpr ConverterSpec AC_PaperSource{"AC_PaperSource", 1000, kPaperSourceT, kAutoTrayRows, {}, kTrayGates};
inline constexpr DWORD kFrontCoverT[] = {407};
inline constexpr ConverterSpec AC_FrontCoverBin{"AC_FrontCoverBin", 1138, kFrontCoverT, kTrayWords, {}, kTrayGates};
inline constexpr DWORD kBackCoverT[] = {408};
inline constexpr ConverterSpec AC_BackCoverBin{"AC_BackCoverBin", 1139, kBackCoverT, kTrayWords, {}, kTrayGates};
inline constexpr DWORD kInsertSheetT[] = {409};
inline constexpr ConverterSpec AC_InsertSheetInterposerBin{"AC_InsertSheetInterposerBin", 1140, kInsertSheetT,
                                                           kTrayWords, {}, kTrayGates};
inline constexpr DWORD kOhpTrayT[] = {389};
inline constexpr ConverterSpec AC_OHPInsertSheetBin{"AC_OHPInsertSheetBin", 1075, kOhpTrayT, kAutoTrayRows, {},
                                                    kTrayGates};
inline constexpr DWORD kSeparatorSheetT[] = {4116};
inline constexpr ConverterSpec AC_SeparatorSheet{"AC_SeparatorSheet", 1395, kSeparatorSheetT, kSeparatorRows, {},
                                                 kTrayGates};

// ---- stapling and punching

// Staple (320), staple code (326), mixed sizes (342), orientation (7), and the punch (341, 344, 343, 7) alike,
// word by word, each item asked once: "None" asks nothing; every other word asks the finisher first (refused
// when it is 0); a plain position then the orientation and the pages per sheet, a LAND or PORT word (whose
// orientation it writes) the pages alone, a mixed-size word nothing more.
using grivolt::kLandscape;
using grivolt::kTurned;
inline constexpr ConvGate kFinisherLandscapeTurned[] = {kFinisherNotRemoved, kLandscape, kTurned};
inline constexpr ConvGate kFinisherLandscape[] = {kFinisherNotRemoved, kLandscape};
inline constexpr ConvGate kFinisherTurned[] = {kFinisherNotRemoved, kTurned};
inline constexpr ConvGate kFinisherOnly[] = {kFinisherNotRemoved};
// The plain positions, with the code of a turned sheet when `Differ`.
template <const auto& Places, bool Differ>
inline constexpr auto kPlainRows = words::GeneratedRows<5, std::size(Places)>([](auto line) {
  for (const grivolt::Placement& p : Places) line({p.plain, p.code, Differ ? p.differ : p.same, 0, X});
});
constexpr size_t LandWordCount(std::span<const grivolt::Placement> places) {
  size_t n = 0;
  for (const grivolt::Placement& p : places) n += p.land ? 2 : 0;
  return n;
}
// The LAND and PORT words by the pages per sheet (`Turned`); a LAND word placed as landscape, or as the PORT
// word when `LandAsPort`.
template <const auto& Places, bool Turned, bool LandAsPort>
inline constexpr auto kLandPortRows = words::GeneratedRows<5, LandWordCount(Places)>([](auto line) {
  for (const grivolt::Placement& p : Places)
    if (p.land) {
      line({p.land, p.code, (LandAsPort ? Turned : !Turned) ? p.differ : p.same, 0, words::kLandscape});
      line({p.port, p.code, Turned ? p.differ : p.same, 0, words::kPortrait});
    }
});
// The choices of one keyword, in order: "None"; the plain positions by orientation and pages; the plain ones
// and the mixed sizes with the finisher alone; the LAND and PORT words by pages.
template <const char* Name, LONG Keyword, const DWORD (&T)[4], const auto& Places, const auto& None, const auto& Mixed,
          bool LandAsPort>
struct FinishingWords {
  static constexpr auto plainAndMixed = words::Rows(kPlainRows<Places, false>, Mixed);
  static constexpr ConverterSpec none{Name, Keyword, T, None};
  static constexpr ConverterSpec landscapeTurned{Name, Keyword, T, kPlainRows<Places, false>, kFinisherLandscapeTurned};
  static constexpr ConverterSpec landscape{Name, Keyword, T, kPlainRows<Places, true>, kFinisherLandscape};
  static constexpr ConverterSpec turned{Name, Keyword, T, kPlainRows<Places, true>, kFinisherTurned};
  static constexpr ConverterSpec plain{Name, Keyword, T, plainAndMixed, kFinisherOnly};
  static constexpr ConverterSpec pageTurned{Name, Keyword, T, kLandPortRows<Places, true, LandAsPort>, kFinisherTurned};
  static constexpr ConverterSpec page{Name, Keyword, T, kLandPortRows<Places, false, LandAsPort>, kFinisherOnly};
  static constexpr ConverterChoice choices[] = {{&none}, {&landscapeTurned}, {&landscape}, {&turned},
                                                {&plain}, {&pageTurned},      {&page}};
  static constexpr ChoiceSpec spec = WordBeforeItsConditions({Name, choices});
};
inline constexpr DWORD kStapleT[] = {320, 326, 342, 7};
inline constexpr Arg kStapleNoneRows[] = {"None", 0, 0, 0, X};
inline constexpr Arg kStapleMixedRows[] = {
    "MixSize",  9,  1542, 1, X,
    "MixSize2", 10, 1799, 1, X,
};
inline constexpr char kStapleName[] = "AC_Staple";
inline constexpr const ChoiceSpec& AC_Staple =
    FinishingWords<kStapleName, 1006, kStapleT, grivolt::kStaplePlacements, kStapleNoneRows, kStapleMixedRows,
                   false>::spec;
// The punch's LAND words take the portrait code, as its PORT words do.
inline constexpr Arg kPunchNoneRows[] = {"None", 0, 0, 0, X};
inline constexpr Arg kPunchMixedRows[] = {"MixSize", 5, 1542, 1, X};
inline constexpr char kPunchName[] = "AC_Punch";
inline constexpr const ChoiceSpec& AC_Punch =
    FinishingWords<kPunchName, 1042, grivolt::kPunchT, grivolt::kPunchPlacements, kPunchNoneRows, kPunchMixedRows,
                   true>::spec;

// ---- print mode and resolution

// Print mode (271, 350) with the resolution (20, 21): 600 dpi with the document-property guarantee (440 = 1),
// else 300, both only while no resolution was chosen (443 = 0).
inline constexpr DWORD kPrintModeT[] = {271, 350, 20, 21};
inline constexpr const auto& kPrintModeGuaranteedRows = words::kPrintModeTwoGuaranteedRows;
inline constexpr const auto& kPrintModeAutoRows = words::kPrintModeTwoAuto300Rows;
inline constexpr const auto& kPrintModeChosenRows = words::kPrintModeTwoKeptRows;
inline constexpr ConvGate kAutoResolution{443, kZero};
inline constexpr ConvGate kAutoGuaranteed[] = {kAutoResolution, {440, kOne}};
inline constexpr ConvGate kAutoOnly[] = {kAutoResolution};
inline constexpr ConverterSpec kPrintModeGuaranteed{"AC_PrintMode", 1078, kPrintModeT, kPrintModeGuaranteedRows,
                                                    kAutoGuaranteed};
inline constexpr ConverterSpec kPrintModeAuto{"AC_PrintMode", 1078, kPrintModeT, kPrintModeAutoRows, kAutoOnly};
inline constexpr ConverterSpec kPrintModeChosen{"AC_PrintMode", 1078, kPrintModeT, kPrintModeChosenRows};
inline constexpr ConverterChoice kPrintModeChoices[] = {
    {&kPrintModeGuaranteed}, {&kPrintModeAuto}, {&kPrintModeChosen}};
inline constexpr ChoiceSpec AC_PrintMode = TargetsBeforeTheChoice({"AC_PrintMode", kPrintModeChoices});

// The document-property guarantee (440) with the print mode's second value (350) and the resolution, which it
// sets only in the "Normal" print mode (271 = 264).
inline constexpr DWORD kGuaranteeT[] = {440, 350, 20, 21};
using words::kGuaranteeNormalRows;
inline constexpr Arg kGuaranteeOtherRows[] = {
    "Yes", 1, X, X, X,
    "No",  0, X, X, X,
};
inline constexpr ConvGate kInNormalMode[] = {{271, kNormalModeCode}};
inline constexpr ConverterSpec kGuaranteeNormal{"AC_GuaranteePrintDocProp", 1163, kGuaranteeT, kGuaranteeNormalRows,
                                                kInNormalMode};
inline constexpr ConverterSpec kGuaranteeOther{"AC_GuaranteePrintDocProp", 1163, kGuaranteeT, kGuaranteeOtherRows};
inline constexpr ConverterChoice kGuaranteeChoices[] = {{&kGuaranteeNormal}, {&kGuaranteeOther}};
inline constexpr ChoiceSpec AC_GuaranteePrintDocProp =
    TargetsBeforeTheChoice({"AC_GuaranteePrintDocProp", kGuaranteeChoices});

// Resolution (20, 21) and the resolution choice (443); "Auto" is 300 dpi in the "Normal" print mode without the
// document-property guarantee, else 600.
inline constexpr DWORD kResT[] = {20, 21, 443};
template <LONG Auto>
inline constexpr Arg kResRows[] = {
    "200",  200,  200,  2,
    "300",  300,  300,  1,
    "600",  600,  600,  3,
    "1200", 1200, 1200, 4,
    "Auto", Auto, Auto, 0,
};
inline constexpr ConvGate kNormalUnguaranteed[] = {{271, kNormalModeCode}, {440, kOne, true}};
inline constexpr ConverterSpec kRes300{"AC_Res", 1007, kResT, kResRows<300>, kNormalUnguaranteed};
inline constexpr ConverterSpec kRes600{"AC_Res", 1007, kResT, kResRows<600>};
inline constexpr ConverterChoice kResChoices[] = {{&kRes300}, {&kRes600}};
inline constexpr ChoiceSpec AC_Res = TargetsBeforeTheChoice({"AC_Res", kResChoices});

// ---- keywords this class refuses: saddle stitching, punch holes, folding, colour and image adjustment,
// trapping and tab printing

inline constexpr RefusedSpec AC_UseSaddleStapler{"AC_UseSaddleStapler", 1165};
inline constexpr RefusedSpec AC_NumOfPunchHoles{"AC_NumOfPunchHoles", 1169};
inline constexpr RefusedSpec AC_Folding{"AC_Folding", 1172};
inline constexpr RefusedSpec AC_NIERange{"AC_NIERange", 1381};
inline constexpr RefusedSpec AC_ScreenAdjust{"AC_ScreenAdjust", 1396};
inline constexpr RefusedSpec AC_SintenBoxNumber{"AC_SintenBoxNumber", 1158};
inline constexpr RefusedSpec AC_Qualitytype{"AC_Qualitytype", 1080};
inline constexpr RefusedSpec AC_ImageAutoAdjust{"AC_ImageAutoAdjust", 1101};
inline constexpr RefusedSpec AC_VagueAuto{"AC_VagueAuto", 1077};
inline constexpr RefusedSpec AC_AdjustQuality{"AC_AdjustQuality", 1079};
inline constexpr RefusedSpec AC_IntentType{"AC_IntentType", 1081};
inline constexpr RefusedSpec AC_AdjustColorLow{"AC_AdjustColorLow", 1085};
inline constexpr RefusedSpec AC_AdjustColorMid{"AC_AdjustColorMid", 1086};
inline constexpr RefusedSpec AC_AdjustColorHigh{"AC_AdjustColorHigh", 1087};
inline constexpr RefusedSpec AC_ProfileType{"AC_ProfileType", 1088};
inline constexpr RefusedSpec AC_ProfileWhitePoint{"AC_ProfileWhitePoint", 1089};
inline constexpr RefusedSpec AC_ProfileGamma{"AC_ProfileGamma", 1090};
inline constexpr RefusedSpec AC_ICCProfileMonitorFile{"AC_ICCProfileMonitorFile", 1091};
inline constexpr RefusedSpec AC_ICCProfileImageFile{"AC_ICCProfileImageFile", 1093};
inline constexpr RefusedSpec AC_TextSmoothing{"AC_TextSmoothing", 1095};
inline constexpr RefusedSpec AC_GrayH{"AC_GrayH", 1177};
inline constexpr RefusedSpec AC_Trapping{"AC_Trapping", 1149};
inline constexpr RefusedSpec AC_MTFCorrection{"AC_MTFCorrection", 1372};
inline constexpr RefusedSpec AC_LineSmoothing{"AC_LineSmoothing", 1376};
inline constexpr RefusedSpec AC_AdjustColorBalance{"AC_AdjustColorBalance", 1401};
inline constexpr RefusedSpec AC_TabPrint{"AC_TabPrint", 1389};

}  // namespace yostra
