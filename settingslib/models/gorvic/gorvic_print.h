// The print-setting converters of CQvDdmGorvic that the model base does not have or has otherwise: paper,
// trays by the tray options (808, 809), output, paper types, resolution and image quality.
#pragma once

#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/shared_rows.h"
#include "settingslib/rules/words.h"

namespace gorvic {

using rule_values::X;
using words::kYesNoRows;

// ---- tray options: the tray module of the first (808 = 3) or second kind (808 = 5), the further tray (809 = 5)

inline constexpr LONG kFirstKindCode[] = {3, kListEnd};
inline constexpr LONG kSecondKindCode[] = {5, kListEnd};
inline constexpr LONG kEitherKindCode[] = {3, 5, kListEnd};
inline constexpr LONG kFurtherTrayCode[] = {5, kListEnd};
inline constexpr ConvGate kFirstModule[] = {{808, kFirstKindCode}};
inline constexpr ConvGate kSecondModule[] = {{808, kSecondKindCode}};
inline constexpr ConvGate kFirstModuleAndFurther[] = {{808, kFirstKindCode}, {809, kFurtherTrayCode}};
inline constexpr ConvGate kSecondModuleAndFurther[] = {{808, kSecondKindCode}, {809, kFurtherTrayCode}};
inline constexpr ConvGate kFurther[] = {{809, kFurtherTrayCode}};

// ---- job defaults

// Only the empty value: sixteen settings back to their defaults; "Auto" with a tray module, else the bypass
// tray; the paper types of special media back to plain paper. The tray module (808) and the paper type are
// asked once the empty value matched, each once.
inline constexpr LONG kSpecialPaperTypes[] = {21, 22, 23, 1, 7, 2, 8, 3, 9, 24, 25, 29, 30, 18, 19, 26, kListEnd};
class AC_SPL_SetDefault : public CAttrConverter {
 public:
  explicit AC_SPL_SetDefault(CMemberLists& owner) : CAttrConverter(owner, "AC_SPL_SetDefault") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

inline constexpr DWORD kColorModeT[] = {270};
inline constexpr Arg kColorModeRows[] = {
    "Auto",          0,
    "BlackAndWhite", 1,
};
inline constexpr ConverterSpec AC_SPL_SetColorMode{"AC_SPL_SetColorMode", 1076, kColorModeT, kColorModeRows};

// ---- paper sizes

// The paper size and the other size of its pair (A3/A4, B4/B5, 8.5X11/11X17).
inline constexpr DWORD kPaperSizeT[] = {8, 327};
inline constexpr Arg kPaperSizeRows[] = {
    "A1",        270, X,
    "A2",        66,  X,
    "A3",        8,   9,
    "B4",        12,  13,
    "A4",        9,   8,
    "B5",        13,  12,
    "A5",        11,  X,
    "You2",      31,  X,
    "You3",      271, X,
    "JENVCHOU3", 73,  X,
    "Hagaki",    43,  X,
    "C5",        28,  X,
    "Monarch",   37,  X,
    "COM10",     20,  X,
    "DL",        27,  X,
    "8.5X11",    1,   3,
    "8.5X14",    5,   X,
    "8.5X13",    14,  X,
    "7.25X10.5", 7,   X,
    "10X11",     45,  X,
    "11X15",     276, X,
    "11X17",     3,   1,
};
// The user papers "User1" to "User20", without a pair.
inline constexpr const char* kUserWords[] = {
    "User1",  "User2",  "User3",  "User4",  "User5",  "User6",  "User7",  "User8",  "User9",  "User10",
    "User11", "User12", "User13", "User14", "User15", "User16", "User17", "User18", "User19", "User20",
};
static_assert(std::size(kUserWords) == std::size(words::kUserSizes));
inline constexpr auto kUserSizeRows = words::GeneratedRows<3, 20>([](auto row) {
  for (size_t k = 0; k < std::size(kUserWords); ++k) row({kUserWords[k], words::kUserSizes[k], X});
});
inline constexpr auto kAllPaperSizeRows = words::Rows(kPaperSizeRows, kUserSizeRows);
inline constexpr ConverterSpec AC_PaperSize{"AC_PaperSize", 1041, kPaperSizeT, kAllPaperSizeRows};

// A1, A2, A3, B4, 10X11, 11X15 and 11X17 are no output sizes.
inline constexpr DWORD kOutPaperSizeT[] = {262};
inline constexpr Arg kOutPaperSizeRows[] = {
    "SameAsPaperSize", 267,
    "A4",              9,
    "B5",              13,
    "A5",              11,
    "You2",            31,
    "You3",            271,
    "JENVCHOU3",       73,
    "Hagaki",          43,
    "C5",              28,
    "Monarch",         37,
    "COM10",           20,
    "DL",              27,
    "8.5X11",          1,
    "8.5X14",          5,
    "8.5X13",          14,
    "7.25X10.5",       7,
};
inline constexpr auto kUserOutputRows = words::GeneratedRows<2, 20>([](auto row) {
  for (size_t k = 0; k < std::size(kUserWords); ++k) row({kUserWords[k], words::kUserSizes[k]});
});
inline constexpr auto kAllOutPaperSizeRows = words::Rows(kOutPaperSizeRows, kUserOutputRows);
inline constexpr ConverterSpec AC_OutPaperSize{"AC_OutPaperSize", 1002, kOutPaperSizeT, kAllOutPaperSizeRows};

// ---- trays: the bypass tray always; "Auto", "Tray1" and "Tray2" by the tray options, the first option whose
// words hold the value deciding

inline constexpr Arg kBypassRows[] = {
    "Tray5", 4,
    "MSI",   4,
};
inline constexpr Arg kFirstModuleRows[] = {
    "Auto",  7,
    "Tray1", 1,
};
inline constexpr Arg kSecondModuleRows[] = {
    "Auto",  7,
    "Tray1", 272,
};
inline constexpr Arg kFurtherTrayRows[] = {
    "Tray2", 271,
};
// The further tray alone offers the words of the first kind's module and "Tray2".
inline constexpr auto kFirstAndFurtherRows = words::Rows(kFirstModuleRows, kFurtherTrayRows);
inline constexpr auto kSecondAndFurtherRows = words::Rows(kSecondModuleRows, kFurtherTrayRows);

inline constexpr DWORD kPaperSourceT[] = {265};
inline constexpr auto kSourceFirstAndFurtherRows = words::Rows(kBypassRows, kFirstAndFurtherRows);
inline constexpr auto kSourceFirstRows = words::Rows(kBypassRows, kFirstModuleRows);
inline constexpr auto kSourceSecondAndFurtherRows = words::Rows(kBypassRows, kSecondAndFurtherRows);
inline constexpr auto kSourceSecondRows = words::Rows(kBypassRows, kSecondModuleRows);

inline constexpr ConverterSpec kSourceFirstAndFurther{"AC_PaperSource", 1000, kPaperSourceT,
                                                      kSourceFirstAndFurtherRows, kFirstModuleAndFurther};
inline constexpr ConverterSpec kSourceFirst{"AC_PaperSource", 1000, kPaperSourceT, kSourceFirstRows, kFirstModule};
inline constexpr ConverterSpec kSourceSecondAndFurther{"AC_PaperSource", 1000, kPaperSourceT,
                                                       kSourceSecondAndFurtherRows, kSecondModuleAndFurther};
inline constexpr ConverterSpec kSourceSecond{"AC_PaperSource", 1000, kPaperSourceT, kSourceSecondRows,
                                             kSecondModule};
inline constexpr ConverterSpec kSourceFurther{"AC_PaperSource", 1000, kPaperSourceT, kSourceFirstAndFurtherRows,
                                              kFurther};
inline constexpr ConverterSpec kSourceBypass{"AC_PaperSource", 1000, kPaperSourceT, kBypassRows};
inline constexpr ConverterChoice kPaperSourceChoices[] = {
    {&kSourceFirstAndFurther}, {&kSourceFirst},   {&kSourceSecondAndFurther},
    {&kSourceSecond},          {&kSourceFurther}, {&kSourceBypass},
};
inline constexpr ChoiceSpec AC_PaperSource = TargetsBeforeTheChoice({"AC_PaperSource", kPaperSourceChoices});

// The OHP insert sheets from the trays of the tray options only.
inline constexpr DWORD kOhpBinT[] = {389};
inline constexpr ConverterSpec kOhpBinFirstAndFurther{"AC_OHPInsertSheetBin", 1075, kOhpBinT, kFirstAndFurtherRows,
                                                      kFirstModuleAndFurther};
inline constexpr ConverterSpec kOhpBinFirst{"AC_OHPInsertSheetBin", 1075, kOhpBinT, kFirstModuleRows, kFirstModule};
inline constexpr ConverterSpec kOhpBinSecondAndFurther{"AC_OHPInsertSheetBin", 1075, kOhpBinT, kSecondAndFurtherRows,
                                                       kSecondModuleAndFurther};
inline constexpr ConverterSpec kOhpBinSecond{"AC_OHPInsertSheetBin", 1075, kOhpBinT, kSecondModuleRows,
                                             kSecondModule};
inline constexpr ConverterSpec kOhpBinFurther{"AC_OHPInsertSheetBin", 1075, kOhpBinT, kFirstAndFurtherRows, kFurther};
inline constexpr ConverterChoice kOhpBinChoices[] = {
    {&kOhpBinFirstAndFurther}, {&kOhpBinFirst}, {&kOhpBinSecondAndFurther}, {&kOhpBinSecond}, {&kOhpBinFurther},
};
inline constexpr ChoiceSpec AC_OHPInsertSheetBin = TargetsBeforeTheChoice({"AC_OHPInsertSheetBin", kOhpBinChoices});

// ---- output

inline constexpr DWORD kOutBinT[] = {266};
inline constexpr Arg kOutBinRows[] = {
    "MainTray", 1,
};
inline constexpr ConverterSpec AC_OutBin{"AC_OutBin", 1001, kOutBinT, kOutBinRows};

inline constexpr DWORD kOutputSelectionT[] = {444, 266};
inline constexpr Arg kOutputSelectionRows[] = {
    "NotSpecified", 0, 1,
};
inline constexpr ConverterSpec AC_OutputSelection{"AC_OutputSelection", 1168, kOutputSelectionT,
                                                  kOutputSelectionRows};

// The paper margin without the second item of the model base's converter.
inline constexpr DWORD kPaperMarginT[] = {387};
inline constexpr ConverterSpec AC_PaperMargin{"AC_PaperMargin", 1385, kPaperMarginT, kYesNoRows};

// ---- paper types

inline constexpr DWORD kPaperTypeT[] = {388};
inline constexpr Arg kPaperTypeRows[] = {
    "Unsetup",             0,
    "Normal",              0,
    "NormalReverce",       22,
    "HighQuality",         10,
    "HighQualityReverce",  21,
    "Thick",               1,
    "ThickReverce",        7,
    "SuperThick",          2,
    "SuperThickReverce",   8,
    "OHP",                 3,
    "Label",               9,
    "CoatedPaper",         24,
    "CoatedPaperReverce",  25,
    "CoatedPaper2",        29,
    "CoatedPaper2Reverce", 30,
    "CoatedPaper3",        59,
    "CoatedPaper3Reverce", 60,
    "Hagaki",              18,
    "HagakiReverce",       19,
    "Envelope",            26,
};
inline constexpr ConverterSpec AC_PaperType{"AC_PaperType", 1074, kPaperTypeT, kPaperTypeRows};

inline constexpr DWORD kPaperTypeForApsT[] = {4102};
inline constexpr Arg kPaperTypeForApsRows[] = {
    "Anything",    48,
    "Normal",      0,
    "HighQuality", 10,
    "CoatedPaper", 24,
};
inline constexpr ConverterSpec AC_PaperTypeForAPS{"AC_PaperTypeForAPS", 1182, kPaperTypeForApsT,
                                                  kPaperTypeForApsRows};

// ---- layout, resolution and image quality

inline constexpr DWORD kNupFrameT[] = {502};
inline constexpr ConverterSpec AC_NupFrame{"AC_NupFrame", 1199, kNupFrameT, kYesNoRows};

inline constexpr DWORD kResT[] = {20, 21, 443};
using words::kResRows;
inline constexpr ConverterSpec AC_Res{"AC_Res", 1007, kResT, kResRows};

inline constexpr DWORD kImageAutoAdjustT[] = {291};
using words::kImageAutoAdjustRows;
inline constexpr ConverterSpec AC_ImageAutoAdjust{"AC_ImageAutoAdjust", 1101, kImageAutoAdjustT,
                                                  kImageAutoAdjustRows};

inline constexpr DWORD kQualityTypeT[] = {390};
using words::kQualityTypeRows;
inline constexpr ConverterSpec AC_Qualitytype{"AC_Qualitytype", 1080, kQualityTypeT, kQualityTypeRows};

}  // namespace gorvic
