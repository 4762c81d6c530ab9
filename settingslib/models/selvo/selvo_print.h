// The setting converters and device-option converters of CQvDdmSelvoPOrnish.
#pragma once

#include "settingslib/models/lorvan/lorvan_print.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/words.h"

namespace selvo {

using words::kYesNoRows;

// ---- paper sizes

inline constexpr DWORD kPaperSizeT[] = {8};
inline constexpr Arg kPaperSizeRows[] = {
    "A1",               270,
    "A2",               66,
    "A3",               8,
    "B4",               12,
    "A4",               9,
    "B5",               13,
    "A5",               11,
    "B6",               88,
    "A6",               70,
    "Hagaki",           43,
    "OhhukuHagakiYoko", 82,
    "JENVKAKU6",        419,
    "JENVCHOU3",        73,
    "JENVCHOU4",        74,
    "5.5X8.5",          6,
    "7.25X10.5",        7,
    "8.5X11",           1,
    "8.5X14",           5,
    "8.5X13",           14,
    "10X11",            45,
    "11X15",            276,
    "11X17",            3,
    "You2",             31,
    "You3",             271,
    "You4",             272,
    "Monarch",          37,
    "COM10",            20,
    "DL",               27,
    "User1",            262,
    "User2",            263,
    "User3",            264,
    "User4",            265,
    "User5",            266,
    "User6",            287,
    "User7",            288,
    "User8",            289,
    "User9",            290,
    "User10",           291,
    "User11",           292,
    "User12",           293,
    "User13",           294,
    "User14",           295,
    "User15",           296,
    "User16",           297,
    "User17",           298,
    "User18",           299,
    "User19",           300,
    "User20",           301,
};
inline constexpr ConverterSpec AC_PaperSize{"AC_PaperSize", 1041, kPaperSizeT, kPaperSizeRows};

// Output sizes up to A4 and the 8.5-inch-wide sizes.
inline constexpr DWORD kOutPaperSizeT[] = {262};
inline constexpr Arg kOutPaperSizeRows[] = {
    "SameAsPaperSize",  267,
    "A4",               9,
    "B5",               13,
    "A5",               11,
    "B6",               88,
    "A6",               70,
    "Hagaki",           43,
    "OhhukuHagakiYoko", 82,
    "JENVKAKU6",        419,
    "JENVCHOU3",        73,
    "JENVCHOU4",        74,
    "5.5X8.5",          6,
    "7.25X10.5",        7,
    "8.5X11",           1,
    "8.5X14",           5,
    "8.5X13",           14,
    "You2",             31,
    "You3",             271,
    "You4",             272,
    "Monarch",          37,
    "COM10",            20,
    "DL",               27,
};
inline constexpr ConverterSpec AC_OutPaperSize{"AC_OutPaperSize", 1002, kOutPaperSizeT, kOutPaperSizeRows};

// ---- job

inline constexpr DWORD kCopiesT[] = {12};
inline constexpr ConverterSpec AC_Copies{"AC_Copies", 1059, kCopiesT, ConvKind::Number, 1, 9999};

inline constexpr DWORD kDocumentNameT[] = {347};
inline constexpr ConverterSpec AC_ConfidentialDocumentName{"AC_ConfidentialDocumentName", 1132, kDocumentNameT,
                                                           ConvKind::Text, 0, 24};

inline constexpr DWORD kPrintTypeT[] = {334, 336};
inline constexpr Arg kPrintTypeRows[] = {
    "No",          0, 0,
    "CreateForm",  0, 1,
    "Yes",         1, 0,
    "SamplePrint", 2, 0,
};
inline constexpr ConverterSpec AC_PrintType{"AC_PrintType", 1131, kPrintTypeT, kPrintTypeRows};

// ---- quality

inline constexpr DWORD kPrintModeT[] = {271, 350};
inline constexpr Arg kPrintModeRows[] = {
    "Normal",      264, 300,
    "HighQuality", 776, 600,
    "HighMinute",  257, 300,
};
inline constexpr ConverterSpec AC_PrintMode{"AC_PrintMode", 1078, kPrintModeT, kPrintModeRows};

inline constexpr DWORD kQualityTypeT[] = {390};
inline constexpr Arg kQualityTypeRows[] = {
    "Standard",     0,
    "Photo",        2,
    "Presentation", 4,
    "Design",       6,
    "Draw",         3,
    "POP",          9,
};
inline constexpr ConverterSpec AC_Qualitytype{"AC_Qualitytype", 1080, kQualityTypeT, kQualityTypeRows};

inline constexpr DWORD kGraphThinLineT[] = {461};
inline constexpr ConverterSpec AC_GraphThinLine{"AC_GraphThinLine", 1106, kGraphThinLineT, kYesNoRows};
inline constexpr DWORD kGraph0PathCloseT[] = {462};
inline constexpr ConverterSpec AC_Graph0PathClose{"AC_Graph0PathClose", 1104, kGraph0PathCloseT, kYesNoRows};
inline constexpr DWORD kImageSmoothingT[] = {484};
inline constexpr ConverterSpec AC_ImageSmoothing{"AC_ImageSmoothing", 1102, kImageSmoothingT, kYesNoRows};

using lorvan::Packed;
inline constexpr DWORD kResT[] = {14, 20, 21, 443};
inline constexpr Arg kResRows[] = {
    "200",  Packed(200),  200,  200,  2,
    "300",  Packed(300),  300,  300,  1,
    "600",  Packed(600),  600,  600,  3,
    "1200", Packed(1200), 1200, 1200, 4,
    "Auto", Packed(600),  600,  600,  0,
};
inline constexpr ConverterSpec AC_Res{"AC_Res", 1007, kResT, kResRows};

// ---- trays: each optional tray only with a tray module that has it (device option 805)

// A tray word: "Auto" (the paper source only), "Tray1" and "MSI" always; any other word only in the first tray
// module (805 equal to 1, 2, ... 6, each read as it is tested) that holds, and none when no module does.
struct ModuleTraySpec {
  const char* name;
  LONG keywordId;
  DWORD target;
  bool withAuto;
};
class CModuleTrayConverter : public CAttrConverter {
 public:
  CModuleTrayConverter(CMemberLists& owner, const ModuleTraySpec& spec) : CAttrConverter(owner, spec.name), spec_(spec) {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;

 private:
  const ModuleTraySpec& spec_;
};
template <const ModuleTraySpec& S>
CAttrConverter& MakeModuleTray(CMemberLists& owner) {
  return owner.Make<CModuleTrayConverter>(S);
}

inline constexpr ModuleTraySpec AC_PaperSource{"AC_PaperSource", 1000, 265, true};
inline constexpr ModuleTraySpec AC_FrontCoverBin{"AC_FrontCoverBin", 1138, 407, false};
inline constexpr ModuleTraySpec AC_BackCoverBin{"AC_BackCoverBin", 1139, 408, false};
inline constexpr ModuleTraySpec AC_InsertSheetInterposerBin{"AC_InsertSheetInterposerBin", 1140, 409, false};

// ---- paper types and colours

inline constexpr DWORD kPaperTypeForApsT[] = {4102};
inline constexpr Arg kPaperTypeForApsRows[] = {
    "Anything",     48,
    "HighQuality",  10,
    "Normal",       0,
    "Recycle",      11,
    "Thick",        1,
    "SuperThick",   2,
    "Punched",      56,
    "Label",        9,
    "CoatedPaper",  24,
    "CoatedPaper2", 29,
    "Envelope",     26,
    "LetterHead",   69,
    "Preprinted",   71,
    "User1",        13,
    "User2",        14,
    "User3",        15,
    "User4",        16,
    "User5",        17,
    "Hagaki",       18,
};
inline constexpr ConverterSpec AC_PaperTypeForAPS{"AC_PaperTypeForAPS", 1182, kPaperTypeForApsT,
                                                  kPaperTypeForApsRows};

inline constexpr DWORD kPaperTypeT[] = {388};
inline constexpr Arg kPaperTypeRows[] = {
    "HighQuality",  10,
    "Normal",       0,
    "Recycle",      11,
    "Thick",        1,
    "SuperThick",   2,
    "Punched",      56,
    "Label",        9,
    "CoatedPaper",  24,
    "CoatedPaper2", 29,
    "Envelope",     26,
    "Hagaki",       18,
    "User1",        13,
    "User2",        14,
    "User3",        15,
    "User4",        16,
    "User5",        17,
    "Preprinted",   71,
    "LetterHead",   69,
};
inline constexpr ConverterSpec AC_PaperType{"AC_PaperType", 1074, kPaperTypeT, kPaperTypeRows};

inline constexpr DWORD kPaperColorApsT[] = {4115};
inline constexpr Arg kPaperColorApsRows[] = {
    "White",     0,
    "Blue",      1,
    "Yellow",    2,
    "Green",     3,
    "Pink",      4,
    "Ivory",     5,
    "Gray",      6,
    "Buff",      7,
    "Goldenrod", 8,
    "Red",       9,
    "Orange",    10,
    "Define1",   11,
    "Define2",   12,
    "Define3",   13,
    "Define4",   14,
    "Define5",   15,
    "Other",     16,
    "Auto",      17,
};
inline constexpr ConverterSpec AC_PaperColorAPS{"AC_PaperColorAPS", 1397, kPaperColorApsT, kPaperColorApsRows};

inline constexpr DWORD kSpecifyScreenT[] = {4123};
inline constexpr Arg kSpecifyScreenRows[] = {
    "Normal", 0,
    "Rop",    1,
    "Auto",   2,
};
inline constexpr ConverterSpec AC_SpecifyScreen{"AC_SpecifyScreen", 1406, kSpecifyScreenT, kSpecifyScreenRows};

// ---- document properties and fonts

inline constexpr DWORD kGuaranteeT[] = {440, 350};
inline constexpr Arg kGuaranteeRows[] = {
    "Yes", 1, 200,
    "No",  0, 300,
};
inline constexpr ConverterSpec AC_GuaranteePrintDocProp{"AC_GuaranteePrintDocProp", 1163, kGuaranteeT,
                                                        kGuaranteeRows};

using lorvan::AC_FontName;
using lorvan::AC_UserFontName;

// ---- keywords this model does not take

inline constexpr RefusedSpec AC_ChgPaperProcess{"AC_ChgPaperProcess", 1368};
inline constexpr RefusedSpec AC_SwitchMonoPrint{"AC_SwitchMonoPrint", 1380};
inline constexpr RefusedSpec AC_LetterheadDuplex{"AC_LetterheadDuplex", 1469};
inline constexpr RefusedSpec AC_ElectronicSort{"AC_ElectronicSort", 1477};
inline constexpr RefusedSpec AC_LineWidth{"AC_LineWidth", 1478};

// ---- device options

// Trays the tray module no longer has: the paper source becomes "Auto", cover and insert trays "Tray1".
class DEVAC_TrayMoculeSelect : public CAttrConverter {
 public:
  explicit DEVAC_TrayMoculeSelect(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_TrayMoculeSelect") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

inline constexpr OffDeviceSpec DEVAC_RAMDISK{"DEVAC_RAMDISK"};

}  // namespace selvo
