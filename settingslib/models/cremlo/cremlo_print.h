// The print-setting converters of CQvDdmCremlo. Trays depend on the tray module (805), stored jobs on the hard
// disk (771), colour on the colour restriction (1106).
#pragma once

#include <array>
#include <cstddef>

#include "settingslib/models/selmont/selmont_print.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/shared_rows.h"
#include "settingslib/rules/words.h"

namespace cremlo {

using rule_values::X;
using words::kOne;
using words::kYesNoRows;
using words::kZero;

// ---- paper sizes

// A size word, its code, and the other size of its pair (X: none).
struct SizeWord {
  const char* word;
  LONG code;
  LONG pair = X;
};

// Rows {word, code, pair} for the paper size and {word, code} for the output paper size.
template <size_t N>
constexpr auto PaperRows(const SizeWord (&sizes)[N]) {
  std::array<Arg, 3 * N> rows{};
  for (size_t i = 0; i < N; ++i) {
    rows[3 * i] = sizes[i].word;
    rows[3 * i + 1] = sizes[i].code;
    rows[3 * i + 2] = sizes[i].pair;
  }
  return rows;
}
template <size_t N>
constexpr auto OutPaperRows(const SizeWord (&sizes)[N]) {
  std::array<Arg, 2 * N> rows{};
  for (size_t i = 0; i < N; ++i) {
    rows[2 * i] = sizes[i].word;
    rows[2 * i + 1] = sizes[i].code;
  }
  return rows;
}

// Sizes that only the paper size offers, ahead of the shared ones.
inline constexpr SizeWord kPaperFirstSizes[] = {{"A1", 270}, {"A2", 66}};
// Sizes both converters offer, in the paper size's order; "10X11" stands among them for the paper size only.
inline constexpr SizeWord kSharedHeadSizes[] = {
    {"A3", 8, 9}, {"A4", 9, 8}, {"A5", 11}, {"B5", 13, 12}, {"8.5X11", 1, 3}, {"8.5X13", 14}, {"8.5X14", 5},
};
inline constexpr SizeWord kPaperOnlyMiddleSizes[] = {{"10X11", 45}};
inline constexpr SizeWord kSharedTailSizes[] = {
    {"11X17", 3, 1},  {"C5", 28},         {"User1", 262},      {"User2", 263},          {"User3", 264},
    {"User4", 265},   {"User5", 266},     {"User6", 287},      {"User7", 288},          {"User8", 289},
    {"User9", 290},   {"User10", 291},    {"User11", 292},     {"User12", 293},         {"User13", 294},
    {"User14", 295},  {"User15", 296},    {"User16", 297},     {"User17", 298},         {"User18", 299},
    {"User19", 300},  {"User20", 301},    {"B4", 12, 13},      {"Hagaki", 43},          {"OhhukuHagakiYoko", 82},
    {"You2", 31},     {"You3", 271},      {"You4", 272},       {"JENVCHOU3", 73},       {"JENVCHOU3YOU", 269},
    {"7.25X10.5", 7}, {"COM10", 20},      {"DL", 27},          {"Monarch", 37},
};
inline constexpr SizeWord kSameAsPaperSizeWord[] = {{"SameAsPaperSize", 267}};

// The second item (327) holds the other size of a size pair.
inline constexpr DWORD kPaperSizeT[] = {8, 327};
inline constexpr auto kPaperSizeRows =
    words::Rows(words::Rows(words::Rows(PaperRows(kPaperFirstSizes), PaperRows(kSharedHeadSizes)),
                            PaperRows(kPaperOnlyMiddleSizes)),
                PaperRows(kSharedTailSizes));
static_assert(kPaperSizeRows.size() == 3 * 44);
inline constexpr ConverterSpec AC_PaperSize{"AC_PaperSize", 1041, kPaperSizeT, kPaperSizeRows};

inline constexpr DWORD kOutPaperSizeT[] = {262};
inline constexpr auto kOutPaperSizeRows = words::Rows(
    words::Rows(OutPaperRows(kSameAsPaperSizeWord), OutPaperRows(kSharedHeadSizes)), OutPaperRows(kSharedTailSizes));
static_assert(kOutPaperSizeRows.size() == 2 * 42);
inline constexpr ConverterSpec AC_OutPaperSize{"AC_OutPaperSize", 1002, kOutPaperSizeT, kOutPaperSizeRows};

// Only the empty value: nineteen job settings back to their defaults.
inline constexpr DWORD kSetDefaultT[] = {8,   262, 265, 481, 267, 325, 321, 404, 405, 406,
                                         336, 339, 293, 334, 444, 266, 4102, 388, 271};
inline constexpr Arg kSetDefaultRows[] = {
    "", 9, 267, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 1, 48, 0, 264,
};
inline constexpr ConverterSpec AC_SPL_SetDefault{"AC_SPL_SetDefault", 1134, kSetDefaultT, kSetDefaultRows};

// Colour only where the device does not restrict it.
inline constexpr ConverterSpec AC_SPL_SetColorMode = selmont::kColorMode;

// Stored and sample printing need the hard disk.
inline constexpr WordGate kHardDiskPrintTypes[] = {{"Yes", "SamplePrint", {771, kOne}}};
inline constexpr DWORD kPrintTypeT[] = {334};
inline constexpr Arg kPrintTypeRows[] = {
    "No",          0,
    "Yes",         1,
    "SamplePrint", 2,
};
inline constexpr ConverterSpec AC_PrintType{"AC_PrintType", 1131, kPrintTypeT, kPrintTypeRows, {},
                                            kHardDiskPrintTypes};

// Rows times 256 plus columns.
using selmont::AC_PosterDivision;

// ---- trays

// Tray2 with tray module 2 to 4, Tray3 with 3 or 4, Tray4 with 4.
inline constexpr LONG kModules234[] = {2, 3, 4, kListEnd};
inline constexpr LONG kModules34[] = {3, 4, kListEnd};
inline constexpr LONG kModule4[] = {4, kListEnd};
inline constexpr WordGate kModuleTrays[] = {
    {"Tray2", "Tray2", {805, kModules234}},
    {"Tray3", "Tray3", {805, kModules34}},
    {"Tray4", "Tray4", {805, kModule4}},
};
inline constexpr Arg kTrayWords[] = {
    "Tray1", 1,
    "Tray5", 4,
    "MSI",   4,
    "Tray2", 3,
    "Tray3", 2,
    "Tray4", 257,
};
inline constexpr Arg kAutoWord[] = {"Auto", 7};
inline constexpr auto kAutoTrayRows = words::Rows(kAutoWord, kTrayWords);

inline constexpr DWORD kPaperSourceT[] = {265};
inline constexpr ConverterSpec AC_PaperSource{"AC_PaperSource", 1000, kPaperSourceT, kAutoTrayRows, {}, kModuleTrays};
inline constexpr DWORD kOhpInsertSheetBinT[] = {389};
inline constexpr ConverterSpec AC_OHPInsertSheetBin{"AC_OHPInsertSheetBin", 1075, kOhpInsertSheetBinT, kAutoTrayRows,
                                                    {}, kModuleTrays};
inline constexpr DWORD kFrontCoverBinT[] = {407};
inline constexpr ConverterSpec AC_FrontCoverBin{"AC_FrontCoverBin", 1138, kFrontCoverBinT, kTrayWords, {},
                                                kModuleTrays};
inline constexpr DWORD kBackCoverBinT[] = {408};
inline constexpr ConverterSpec AC_BackCoverBin{"AC_BackCoverBin", 1139, kBackCoverBinT, kTrayWords, {}, kModuleTrays};
inline constexpr DWORD kInsertSheetBinT[] = {409};
inline constexpr ConverterSpec AC_InsertSheetInterposerBin{"AC_InsertSheetInterposerBin", 1140, kInsertSheetBinT,
                                                           kTrayWords, {}, kModuleTrays};

// ---- paper types

inline constexpr DWORD kPaperTypeT[] = {388};
inline constexpr Arg kPaperTypeRows[] = {
    "Unsetup",             0,
    "Normal",              0,
    "NormalReverce",       22,
    "Recycle",             11,
    "RecycleReverce",      23,
    "HighQuality",         10,
    "HighQualityReverce",  21,
    "Thick",               1,
    "ThickReverce",        7,
    "SuperThick",          2,
    "SuperThickReverce",   8,
    "OHP",                 3,
    "Hagaki",              18,
    "HagakiReverce",       19,
    "Envelope",            26,
    "Label",               9,
    "CoatedPaper",         24,
    "CoatedPaperReverce",  25,
    "CoatedPaper2",        29,
    "CoatedPaper2Reverce", 30,
    "CoatedPaper3",        59,
    "CoatedPaper3Reverce", 60,
    "User1",               13,
    "User2",               14,
    "User3",               15,
    "User4",               16,
    "User5",               17,
};
inline constexpr ConverterSpec AC_PaperType{"AC_PaperType", 1074, kPaperTypeT, kPaperTypeRows};

inline constexpr DWORD kPaperTypeForApsT[] = {4102};
inline constexpr Arg kPaperTypeForApsRows[] = {
    "Anything",     48,
    "Normal",       0,
    "Recycle",      11,
    "HighQuality",  10,
    "Thick",        1,
    "SuperThick",   2,
    "OHP",          3,
    "Label",        9,
    "CoatedPaper",  24,
    "CoatedPaper2", 29,
    "CoatedPaper3", 59,
    "User1",        13,
    "User2",        14,
    "User3",        15,
    "User4",        16,
    "User5",        17,
};
inline constexpr ConverterSpec AC_PaperTypeForAPS{"AC_PaperTypeForAPS", 1182, kPaperTypeForApsT,
                                                  kPaperTypeForApsRows};

// ---- covers and inserts

// The front cover and whether it is printed on.
inline constexpr DWORD kCoverTypeT[] = {404, 505};
inline constexpr Arg kCoverTypeRows[] = {
    "None",  0, 0,
    "Top",   1, 1,
    "Blank", 1, 0,
};
inline constexpr ConverterSpec AC_CoverType{"AC_CoverType", 1129, kCoverTypeT, kCoverTypeRows};

using selmont::AC_PrintToCover;
using selmont::AC_TopCover;
using selmont::AC_BackCover;
using selmont::AC_InsertSheetInterposer;
// Up to twenty insert positions, a new page going into the first free position.
inline constexpr InsertSheetPositions AC_InsertSheetPos{"AC_InsertSheetPos", 1141, 415, 20, 2, 9999};

// ---- output

using selmont::AC_OutBin;
using selmont::AC_OutputSelection;

// ---- print mode, quality and resolution

inline constexpr DWORD kPrintModeT[] = {271};
inline constexpr Arg kPrintModeRows[] = {
    "Normal",      264,
    "HighQuality", 776,
};
inline constexpr ConverterSpec AC_PrintMode{"AC_PrintMode", 1078, kPrintModeT, kPrintModeRows};

inline constexpr DWORD kQualityTypeT[] = {390};
using words::kQualityTypeRows;
inline constexpr ConverterSpec AC_Qualitytype{"AC_Qualitytype", 1080, kQualityTypeT, kQualityTypeRows};

using selmont::AC_ImageAutoAdjust;

// "Auto" gives 300 dpi in the normal mode without the guarantee, else 600 dpi.
inline constexpr LONG kNormalMode[] = {264, kListEnd};
inline constexpr ConvGate kNormalUnguaranteed[] = {{271, kNormalMode}, {440, kOne, true}};
inline constexpr DWORD kResT[] = {20, 21, 443};
inline constexpr Arg kResFixedRows[] = {
    "200", 200, 200, 2,
    "300", 300, 300, 1,
    "600", 600, 600, 3,
};
inline constexpr Arg kResAuto300[] = {"Auto", 300, 300, 0};
inline constexpr Arg kResAuto600[] = {"Auto", 600, 600, 0};
inline constexpr auto kResNormalRows = words::Rows(kResFixedRows, kResAuto300);
// The targets first; the conditions of "Auto" only when the value is "Auto", the guarantee only in the normal
// mode.
inline constexpr auto kResRows = words::Rows(kResNormalRows, kResAuto600);
inline constexpr WordGate kAutoAt300[] = {{"Auto", "Auto", kNormalUnguaranteed[0]},
                                          {"Auto", "Auto", kNormalUnguaranteed[1]}};
inline constexpr ConverterSpec AC_Res{"AC_Res", 1007, kResT, kResRows, {}, kAutoAt300};

inline constexpr DWORD kSharpnessT[] = {553};
using words::kSharpnessRows;
inline constexpr ConverterSpec AC_AdjusutSharpness{"AC_AdjusutSharpness", 1371, kSharpnessT, kSharpnessRows};

// ---- on/off settings

using selmont::AC_NIERange;
using selmont::AC_BarcodeMode;
using selmont::AC_TTBitmap;
using selmont::AC_TrustMarking;

// Inherited keywords this model refuses.
inline constexpr RefusedSpec AC_DelayedPrintHour{"AC_DelayedPrintHour", 1183};
inline constexpr RefusedSpec AC_DelayedPrintMinute{"AC_DelayedPrintMinute", 1184};
inline constexpr RefusedSpec AC_SintenBoxNumber{"AC_SintenBoxNumber", 1158};
inline constexpr RefusedSpec AC_SintenBoxPassword{"AC_SintenBoxPassword", 1159};
inline constexpr RefusedSpec AC_PrintArea{"AC_PrintArea", 1152};
inline constexpr RefusedSpec AC_TextGrayGuarantee{"AC_TextGrayGuarantee", 1094};
inline constexpr RefusedSpec AC_GraphGrayGuarantee{"AC_GraphGrayGuarantee", 1098};
inline constexpr RefusedSpec AC_GrayH{"AC_GrayH", 1177};

}  // namespace cremlo
