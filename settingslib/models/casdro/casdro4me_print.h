// The setting converters of CQvDdmCasdro4Me: its papers, the long papers, print types by disk, toner saving,
// the trays of the tray module, paper types, and the keywords it withdraws.
#pragma once

#include <array>

#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/word_first_choice_kit.h"
#include "settingslib/rules/words.h"

namespace casdro {

using rule_values::X;

// ---- papers: paper size (8), paired size (327); the composition (321), poster division (296) and rotation
// (437) are written only by the steps before the word

struct PaperWord {
  const char* word;
  LONG code;
  LONG paired;
};
// In the order of the paper table; the output size takes them from "A3" on.
inline constexpr PaperWord kLargePapers[] = {
    {"A1", 270, X},
    {"A2", 66,  X},
};
inline constexpr PaperWord kPapers[] = {
    {"A3",               8,   9},
    {"A4",               9,   8},
    {"A5",               11,  X},
    {"B4",               12,  13},
    {"B5",               13,  12},
    {"5.5X8.5",          6,   X},
    {"7.25X10.5",        7,   X},
    {"8.5X11",           1,   3},
    {"8.5X14",           5,   X},
    {"8.5X13",           14,  X},
    {"11X17",            3,   1},
    {"Hagaki",           43,  X},
    {"OhhukuHagakiYoko", 82,  X},
    {"JENVCHOU3",        73,  X},
    {"You4",             272, X},
    {"C5",               28,  X},
    {"COM10",            20,  X},
    {"DL",               27,  X},
    {"Monarch",          37,  X},
};
inline constexpr PaperWord kUserPapers[] = {
    {"User1",  262, X}, {"User2",  263, X}, {"User3",  264, X}, {"User4",  265, X}, {"User5",  266, X},
    {"User6",  287, X}, {"User7",  288, X}, {"User8",  289, X}, {"User9",  290, X}, {"User10", 291, X},
    {"User11", 292, X}, {"User12", 293, X}, {"User13", 294, X}, {"User14", 295, X}, {"User15", 296, X},
    {"User16", 297, X}, {"User17", 298, X}, {"User18", 299, X}, {"User19", 300, X}, {"User20", 301, X},
};

// {word, code, paired, 321, 296, 437}: the last three left.
template <const auto& Words>
constexpr auto PaperRows() {
  std::array<Arg, 6 * std::size(Words)> rows{};
  size_t at = 0;
  for (const PaperWord& w : Words)
    for (Arg a : {Arg(w.word), Arg(w.code), Arg(w.paired), Arg(X), Arg(X), Arg(X)}) rows[at++] = a;
  return rows;
}
template <const auto& Words>
constexpr auto OutputRows() {
  std::array<Arg, 2 * std::size(Words)> rows{};
  size_t at = 0;
  for (const PaperWord& w : Words) rows[at++] = w.word, rows[at++] = w.code;
  return rows;
}

inline constexpr DWORD kPaperSizeT[] = {8, 327, 321, 296, 437};
inline constexpr auto kPaperSizeRows =
    words::Rows(words::Rows(PaperRows<kLargePapers>(), PaperRows<kPapers>()), PaperRows<kUserPapers>());
inline constexpr ConverterSpec kPaperSize{"AC_PaperSize", 1041, kPaperSizeT, kPaperSizeRows};
// Before the word is matched, and whether or not it is taken: the rotation cleared on mixed sizes that keep
// their own orientation, and after a long paper the composition and poster division put back.
class AC_PaperSize : public CTableConverter {
 public:
  explicit AC_PaperSize(CMemberLists& owner) : CTableConverter(owner, kPaperSize) {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

inline constexpr Arg kSameAsPaperSizeRow[] = {
    "SameAsPaperSize", words::kSameAsPaperSize,
};
inline constexpr Arg kLongARow[] = {
    "LongA", 311,
};
inline constexpr DWORD kOutPaperSizeT[] = {262};
inline constexpr auto kOutPaperSizeRows =
    words::Rows(words::Rows(kSameAsPaperSizeRow, OutputRows<kPapers>()), kLongARow);
inline constexpr ConverterSpec AC_OutPaperSize{"AC_OutPaperSize", 1002, kOutPaperSizeT, kOutPaperSizeRows};

// The long papers print on the long output size as one page, each with its poster division.
inline constexpr DWORD kPaperSize2T[] = {8, 262, 321, 296, 453, 449};
inline constexpr Arg kPaperSize2Rows[] = {
    "LongAx3", 307, 311, 1, 259, 0, 0,
    "LongAx4", 308, 311, 1, 260, 0, 0,
};
inline constexpr ConverterSpec AC_PaperSize2{"AC_PaperSize2", 1041, kPaperSize2T, kPaperSize2Rows};

// ---- print type and form creation: the stored print types need the hard disk (771) or the RAM disk (1429),
// asked in that order only for those words

inline constexpr DWORD kPrintTypeT[] = {334, 336};
inline constexpr Arg kPrintTypeRows[] = {
    "No",          0, 0,
    "CreateForm",  0, 1,
    "Yes",         1, 0,
    "SamplePrint", 2, 0,
    "Delayed",     4, 0,
};
inline constexpr auto kPrintTypePlainRows = std::span<const Arg>(kPrintTypeRows).first(2 * 3);
inline constexpr auto kPrintTypeStoredRows = std::span<const Arg>(kPrintTypeRows).subspan(2 * 3);
inline constexpr ConvGate kHardDisk[] = {{771, words::kOne}};
inline constexpr ConvGate kRamDisk[] = {{1429, words::kOne}};
inline constexpr ConverterSpec kPrintTypeNoDisk{"AC_PrintType", 1131, kPrintTypeT, kPrintTypePlainRows};
inline constexpr ConverterSpec kPrintTypeHardDisk{"AC_PrintType", 1131, kPrintTypeT, kPrintTypeStoredRows, kHardDisk};
inline constexpr ConverterSpec kPrintTypeRamDisk{"AC_PrintType", 1131, kPrintTypeT, kPrintTypeStoredRows, kRamDisk};
inline constexpr ConverterChoice kPrintTypeChoices[] = {
    {&kPrintTypeNoDisk}, {&kPrintTypeHardDisk}, {&kPrintTypeRamDisk}};
inline constexpr ChoiceSpec AC_PrintType = WordBeforeItsConditions({"AC_PrintType", kPrintTypeChoices});

// ---- toner saving (488) and its level (8197)

inline constexpr DWORD kTonerSaveT[] = {488, 8197};
inline constexpr Arg kTonerSaveRows[] = {
    "No",    0, 0,
    "Light", 1, 1,
    "Heavy", 1, 2,
    "Draft", 1, 3,
};
inline constexpr ConverterSpec AC_TonerSave{"AC_TonerSave", 1058, kTonerSaveT, kTonerSaveRows};

// ---- trays: Tray2 with one or two tray modules (805), Tray3 with two

inline constexpr LONG kModules12[] = {1, 2, kListEnd};
inline constexpr LONG kModules2[] = {2, kListEnd};
inline constexpr WordGate kModuleTrays[] = {{"Tray2", "Tray2", {805, kModules12}},
                                            {"Tray3", "Tray3", {805, kModules2}}};
inline constexpr Arg kSourceRows[] = {
    "Auto",  7,
    "Tray1", 1,
    "Tray5", 4,
    "MSI",   4,
    "Tray2", 3,
    "Tray3", 2,
};
// The cover and insert-sheet trays: no "Auto".
inline constexpr auto kSheetTrayRows = std::span<const Arg>(kSourceRows).subspan(2);
inline constexpr Arg kOffRow[] = {
    "Off", 0,
};
inline constexpr auto kSeparatorRows = words::Rows(kOffRow, [] {
  std::array<Arg, std::size(kSourceRows) - 2> rows{};
  for (size_t i = 0; i < rows.size(); ++i) rows[i] = kSourceRows[i + 2];
  return rows;
}());
inline constexpr DWORD kPaperSourceT[] = {265};
inline constexpr ConverterSpec AC_PaperSource{"AC_PaperSource", 1000, kPaperSourceT, kSourceRows, {}, kModuleTrays};
inline constexpr DWORD kOHPInsertSheetBinT[] = {389};
inline constexpr ConverterSpec AC_OHPInsertSheetBin{"AC_OHPInsertSheetBin", 1075, kOHPInsertSheetBinT, kSourceRows,
                                                    {}, kModuleTrays};
inline constexpr DWORD kFrontCoverBinT[] = {407};
inline constexpr ConverterSpec AC_FrontCoverBin{"AC_FrontCoverBin", 1138, kFrontCoverBinT, kSheetTrayRows, {},
                                                kModuleTrays};
inline constexpr DWORD kBackCoverBinT[] = {408};
inline constexpr ConverterSpec AC_BackCoverBin{"AC_BackCoverBin", 1139, kBackCoverBinT, kSheetTrayRows, {},
                                               kModuleTrays};
inline constexpr DWORD kInsertSheetTrayT[] = {409};
inline constexpr ConverterSpec AC_InsertSheetInterposerBin{"AC_InsertSheetInterposerBin", 1140, kInsertSheetTrayT,
                                                           kSheetTrayRows, {}, kModuleTrays};
inline constexpr DWORD kSeparatorSheetT[] = {4116};
inline constexpr ConverterSpec AC_SeparatorSheet{"AC_SeparatorSheet", 1395, kSeparatorSheetT, kSeparatorRows, {},
                                                 kModuleTrays};

// ---- paper types

inline constexpr Arg kUserTypeRows[] = {
    "User1", 13,
    "User2", 14,
    "User3", 15,
    "User4", 16,
    "User5", 17,
};
inline constexpr Arg kPaperTypeHeadRows[] = {
    "Unsetup",       0,
    "Normal",        0,
    "NormalReverce", 22,
    "Recycle",       11,
    "Thick",         1,
    "SuperThick",    2,
    "OHP",           3,
};
inline constexpr DWORD kPaperTypeT[] = {388};
inline constexpr auto kPaperTypeRows = words::Rows(kPaperTypeHeadRows, kUserTypeRows);
inline constexpr ConverterSpec AC_PaperType{"AC_PaperType", 1074, kPaperTypeT, kPaperTypeRows};
inline constexpr Arg kPaperTypeForAPSHeadRows[] = {
    "Anything",      48,
    "Normal",        0,
    "NormalReverce", 22,
    "Thick",         1,
    "SuperThick",    2,
    "OHP",           3,
};
inline constexpr DWORD kPaperTypeForAPST[] = {4102};
inline constexpr auto kPaperTypeForAPSRows = words::Rows(kPaperTypeForAPSHeadRows, kUserTypeRows);
inline constexpr ConverterSpec AC_PaperTypeForAPS{"AC_PaperTypeForAPS", 1182, kPaperTypeForAPST,
                                                  kPaperTypeForAPSRows};

// ---- withdrawn keywords

inline constexpr RefusedSpec AC_SintenBoxNumber{"AC_SintenBoxNumber", 1158};
inline constexpr RefusedSpec AC_SintenBoxPassword{"AC_SintenBoxPassword", 1159};
inline constexpr RefusedSpec AC_SpecifyPages{"AC_SpecifyPages", 1403};
inline constexpr RefusedSpec AC_SpecifyUnits{"AC_SpecifyUnits", 1404};
inline constexpr RefusedSpec AC_OffsetCatch{"AC_OffsetCatch", 1055};

}  // namespace casdro
