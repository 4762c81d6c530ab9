// The setting converters of CQvDdmCortisk: its papers, trays and paper types, the booklet settings and duplex
// that one system refuses, and the inherited keywords it withdraws.
#pragma once

#include <array>

#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/os_code_kit.h"
#include "settingslib/rules/shared_rows.h"
#include "settingslib/rules/words.h"

namespace cortisk {

using rule_values::X;
using words::kYesNoRows;

// The booklet settings and duplex are refused on the system of code 256.
inline constexpr OwnerTest kNotOs256 = IsNotOsCodeOwner<256>;

// Only the empty value: paper, output size, source, binding margin, page composition, colour adjustment and
// paper types back to their defaults.
inline constexpr DWORD kSetDefaultT[] = {8, 262, 265, 267, 325, 321, 293, 4102, 388};
inline constexpr Arg kSetDefaultRows[] = {
    "", 9, 267, 7, 0, 0, 0, 2, 48, 0,
};
inline constexpr ConverterSpec AC_SPL_SetDefault{"AC_SPL_SetDefault", 1134, kSetDefaultT, kSetDefaultRows};

// Paper words; the partner size (327) only for the sizes that have one.
inline constexpr DWORD kPaperSizeT[] = {8, 327};
inline constexpr Arg kNamedPaperRows[] = {
    "A1",               270, X,
    "A2",               66,  X,
    "A3",               8,   9,
    "A4",               9,   8,
    "A5",               11,  X,
    "B4",               12,  13,
    "B5",               13,  12,
    "8.5X11",           1,   3,
    "10X11",            45,  X,
    "11X17",            3,   1,
    "11X15",            276, X,
    "Hagaki",           43,  X,
    "OhhukuHagakiYoko", 82,  X,
    "You2",             31,  X,
    "You3",             271, X,
    "You4",             272, X,
    "JENVCHOU3",        73,  X,
    "JENVCHOU3YOU",     269, X,
};
// "User1" to "User20" with their codes and the given tail of further values.
template <size_t Tail>
constexpr auto UserPaperRows(std::array<Arg, Tail> tail) {
  std::array<Arg, 20 * (2 + Tail)> rows{};
  constexpr const char* kWords[] = {"User1",  "User2",  "User3",  "User4",  "User5",  "User6",  "User7",
                                    "User8",  "User9",  "User10", "User11", "User12", "User13", "User14",
                                    "User15", "User16", "User17", "User18", "User19", "User20"};
  size_t at = 0;
  for (size_t k = 0; k < 20; ++k) {
    rows[at++] = kWords[k];
    rows[at++] = words::kUserSizes[k];
    for (const Arg& a : tail) rows[at++] = a;
  }
  return rows;
}
inline constexpr auto kPaperSizeRows = words::Rows(kNamedPaperRows, UserPaperRows<1>({X}));
inline constexpr ConverterSpec AC_PaperSize{"AC_PaperSize", 1041, kPaperSizeT, kPaperSizeRows};

inline constexpr DWORD kOutPaperSizeT[] = {262};
inline constexpr Arg kNamedOutPaperRows[] = {
    "SameAsPaperSize",  267,
    "A4",               9,
    "A5",               11,
    "B5",               13,
    "8.5X11",           1,
    "Hagaki",           43,
    "OhhukuHagakiYoko", 82,
    "You2",             31,
    "You3",             271,
    "You4",             272,
    "JENVCHOU3",        73,
    "JENVCHOU3YOU",     269,
};
inline constexpr auto kOutPaperSizeRows = words::Rows(kNamedOutPaperRows, UserPaperRows<0>({}));
inline constexpr ConverterSpec AC_OutPaperSize{"AC_OutPaperSize", 1002, kOutPaperSizeT, kOutPaperSizeRows};

inline constexpr DWORD kDuplexT[] = {16};
inline constexpr Arg kDuplexRows[] = {
    "None",      1,
    "LongEdge",  2,
    "ShortEdge", 3,
};
inline constexpr ConverterSpec kDuplex{"AC_Duplex", 1004, kDuplexT, kDuplexRows};
inline constexpr ConverterChoice kDuplexChoices[] = {{&kDuplex, kNotOs256}};
inline constexpr ChoiceSpec AC_Duplex{"AC_Duplex", kDuplexChoices};

inline constexpr DWORD kPaperSourceT[] = {265};
inline constexpr Arg kPaperSourceRows[] = {
    "Auto",  words::kAutoTray,
    "Tray1", words::kTray1,
    "Tray5", words::kTray5,
    "MSI",   words::kMsi,
};
inline constexpr ConverterSpec AC_PaperSource{"AC_PaperSource", 1000, kPaperSourceT, kPaperSourceRows};

inline constexpr DWORD kOutBinT[] = {266};
inline constexpr Arg kOutBinRows[] = {
    "MainTray", 1,
};
inline constexpr ConverterSpec AC_OutBin{"AC_OutBin", 1001, kOutBinT, kOutBinRows};

inline constexpr DWORD kPageComposeT[] = {321};
inline constexpr Arg kPageComposeRows[] = {
    "None",    0,
    "Poster",  1,
    "Booklet", 2,
};
inline constexpr ConverterSpec kPageCompose{"AC_PageComposeType", 1120, kPageComposeT, kPageComposeRows};
inline constexpr ConverterSpec kPageComposeNoBooklet{"AC_PageComposeType", 1120, kPageComposeT,
                                                     std::span(kPageComposeRows).first(4)};
inline constexpr ConverterChoice kPageComposeChoices[] = {{&kPageCompose, kNotOs256}, {&kPageComposeNoBooklet}};
inline constexpr ChoiceSpec AC_PageComposeType{"AC_PageComposeType", kPageComposeChoices};

// The booklet settings, each refused on the system of code 256.
inline constexpr DWORD kBookletDirectionT[] = {322};
inline constexpr Arg kBookletDirectionRows[] = {
    "Left",  0,
    "Right", 1,
};
inline constexpr ConverterSpec kBookletDirection{"AC_BookletDirection", 1121, kBookletDirectionT,
                                                 kBookletDirectionRows};
inline constexpr ConverterChoice kBookletDirectionChoices[] = {{&kBookletDirection, kNotOs256}};
inline constexpr ChoiceSpec AC_BookletDirection{"AC_BookletDirection", kBookletDirectionChoices};

inline constexpr DWORD kBookletNumberT[] = {323};
inline constexpr ConverterSpec kBookletNumber{"AC_BookletNumber", 1123, kBookletNumberT, ConvKind::Number, 1, 20};
inline constexpr ConverterChoice kBookletNumberChoices[] = {{&kBookletNumber, kNotOs256}};
inline constexpr ChoiceSpec AC_BookletNumber{"AC_BookletNumber", kBookletNumberChoices};

inline constexpr DWORD kBookletMarginT[] = {459};
inline constexpr ConverterSpec kBookletMargin{"AC_BookletMargin", 1124, kBookletMarginT, kYesNoRows};
inline constexpr ConverterChoice kBookletMarginChoices[] = {{&kBookletMargin, kNotOs256}};
inline constexpr ChoiceSpec AC_BookletMargin{"AC_BookletMargin", kBookletMarginChoices};

inline constexpr DWORD kBookletAutoScaleT[] = {460};
inline constexpr ConverterSpec kBookletAutoScale{"AC_BookletAutoScale", 1125, kBookletAutoScaleT, kYesNoRows};
inline constexpr ConverterChoice kBookletAutoScaleChoices[] = {{&kBookletAutoScale, kNotOs256}};
inline constexpr ChoiceSpec AC_BookletAutoScale{"AC_BookletAutoScale", kBookletAutoScaleChoices};

inline constexpr DWORD kBookletMarginValueT[] = {324};
inline constexpr ConverterSpec kBookletMarginValue{"AC_BookletMarginValue", 1126, kBookletMarginValueT,
                                                   ConvKind::Number, 0, 500};
inline constexpr ConverterChoice kBookletMarginValueChoices[] = {{&kBookletMarginValue, kNotOs256}};
inline constexpr ChoiceSpec AC_BookletMarginValue{"AC_BookletMarginValue", kBookletMarginValueChoices};

inline constexpr DWORD kBookletPartitionT[] = {446};
inline constexpr Arg kBookletPartitionRows[] = {
    "None",      0,
    "Auto",      1,
    "Specified", 2,
};
inline constexpr ConverterSpec kBookletPartition{"AC_BookletPartition", 1170, kBookletPartitionT,
                                                 kBookletPartitionRows};
inline constexpr ConverterChoice kBookletPartitionChoices[] = {{&kBookletPartition, kNotOs256}};
inline constexpr ChoiceSpec AC_BookletPartition{"AC_BookletPartition", kBookletPartitionChoices};

inline constexpr DWORD kPaperTypeT[] = {388};
inline constexpr Arg kPaperTypeRows[] = {
    "Unsetup",             0,
    "Normal",              0,
    "NormalReverce",       22,
    "HighQuality",         10,
    "HighQualityReverce",  21,
    "Recycle",             11,
    "RecycleReverce",      23,
    "Thick",               1,
    "ThickReverce",        7,
    "SuperThick",          2,
    "SuperThickReverce",   8,
    "Label",               9,
    "Envelope",            26,
    "Hagaki",              18,
    "HagakiReverce",       19,
    "CoatedPaper",         24,
    "CoatedPaperReverce",  25,
    "CoatedPaper2",        29,
    "CoatedPaper2Reverce", 30,
    "CoatedPaper3",        59,
};
inline constexpr ConverterSpec AC_PaperType{"AC_PaperType", 1074, kPaperTypeT, kPaperTypeRows};

inline constexpr DWORD kPaperTypeForAPST[] = {4102};
inline constexpr Arg kPaperTypeForAPSRows[] = {
    "Anything",     48,
    "Normal",       0,
    "HighQuality",  10,
    "Recycle",      11,
    "Thick",        1,
    "SuperThick",   2,
    "Label",        9,
    "Hagaki",       18,
    "Envelope",     26,
    "CoatedPaper",  24,
    "CoatedPaper2", 29,
    "CoatedPaper3", 59,
};
inline constexpr ConverterSpec AC_PaperTypeForAPS{"AC_PaperTypeForAPS", 1182, kPaperTypeForAPST,
                                                  kPaperTypeForAPSRows};

inline constexpr DWORD kColorModeT[] = {270};
inline constexpr Arg kColorModeRows[] = {
    "Auto",          0,
    "BlackAndWhite", 1,
};
inline constexpr ConverterSpec AC_SPL_SetColorMode{"AC_SPL_SetColorMode", 1076, kColorModeT, kColorModeRows};

inline constexpr DWORD kQualitytypeT[] = {390};
inline constexpr const auto& kQualitytypeRows = words::kQualityTypeRows;
inline constexpr ConverterSpec AC_Qualitytype{"AC_Qualitytype", 1080, kQualitytypeT, kQualitytypeRows};

inline constexpr DWORD kImageAutoAdjustT[] = {291};
using words::kImageAutoAdjustRows;
inline constexpr ConverterSpec AC_ImageAutoAdjust{"AC_ImageAutoAdjust", 1101, kImageAutoAdjustT,
                                                  kImageAutoAdjustRows};

inline constexpr DWORD kResT[] = {20, 21, 443};
using words::kResRows;
inline constexpr ConverterSpec AC_Res{"AC_Res", 1007, kResT, kResRows};

inline constexpr DWORD kSharpnessT[] = {553};
using words::kSharpnessRows;
inline constexpr ConverterSpec AC_AdjusutSharpness{"AC_AdjusutSharpness", 1371, kSharpnessT, kSharpnessRows};

inline constexpr DWORD kNupFrameT[] = {502};
inline constexpr DWORD kSwitchMonoPrintT[] = {961};
inline constexpr DWORD kBarcodeModeT[] = {968};
inline constexpr DWORD kBackJamRecoveryT[] = {970};
inline constexpr ConverterSpec AC_NupFrame{"AC_NupFrame", 1199, kNupFrameT, kYesNoRows};
inline constexpr ConverterSpec AC_SwitchMonoPrint{"AC_SwitchMonoPrint", 1380, kSwitchMonoPrintT, kYesNoRows};
inline constexpr ConverterSpec AC_BarcodeMode{"AC_BarcodeMode", 1386, kBarcodeModeT, kYesNoRows};
inline constexpr ConverterSpec kBackJamRecovery{"AC_MDUPBackJamRecovery", 1394, kBackJamRecoveryT, kYesNoRows};
inline constexpr ConverterChoice kBackJamRecoveryChoices[] = {{&kBackJamRecovery, kNotOs256}};
inline constexpr ChoiceSpec AC_MDUPBackJamRecovery{"AC_MDUPBackJamRecovery", kBackJamRecoveryChoices};

inline constexpr DWORD kCasetteOrientationT[] = {965};
inline constexpr Arg kCasetteOrientationRows[] = {
    "YOKO", 1,
    "TATE", 0,
};
inline constexpr ConverterSpec AC_CasetteOrientation{"AC_CasetteOrientation", 1393, kCasetteOrientationT,
                                                     kCasetteOrientationRows};

// Inherited keywords this model withdraws.
inline constexpr RefusedSpec AC_ConfidentialDocumentNameType{"AC_ConfidentialDocumentNameType", 1128};
inline constexpr RefusedSpec AC_ConfidentialDocumentName{"AC_ConfidentialDocumentName", 1132};
inline constexpr RefusedSpec AC_DelayedPrintHour{"AC_DelayedPrintHour", 1183};
inline constexpr RefusedSpec AC_DelayedPrintMinute{"AC_DelayedPrintMinute", 1184};
inline constexpr RefusedSpec AC_SintenBoxNumber{"AC_SintenBoxNumber", 1158};
inline constexpr RefusedSpec AC_SintenBoxPassword{"AC_SintenBoxPassword", 1159};
inline constexpr RefusedSpec AC_PrintArea{"AC_PrintArea", 1152};
inline constexpr RefusedSpec AC_EnableMixsizePrint{"AC_EnableMixsizePrint", 1167};
inline constexpr RefusedSpec AC_MixPageOrientation{"AC_MixPageOrientation", 1127};
inline constexpr RefusedSpec AC_PageRotate{"AC_PageRotate", 1062};
inline constexpr RefusedSpec AC_OHPInsertSeet{"AC_OHPInsertSeet", 1112};
inline constexpr RefusedSpec AC_OHPInsertSheet{"AC_OHPInsertSheet", 1262};
inline constexpr RefusedSpec AC_OHPInsertSeetType{"AC_OHPInsertSeetType", 1113};
inline constexpr RefusedSpec AC_OHPInsertSheetType{"AC_OHPInsertSheetType", 1263};
inline constexpr RefusedSpec AC_GrayH{"AC_GrayH", 1177};
inline constexpr RefusedSpec AC_FormMake{"AC_FormMake", 1064};
inline constexpr RefusedSpec AC_FormPath{"AC_FormPath", 1013};
inline constexpr RefusedSpec AC_FormName{"AC_FormName", 1012};
inline constexpr RefusedSpec AC_BannerPage{"AC_BannerPage", 1178};
inline constexpr RefusedSpec AC_ColorToBlack{"AC_ColorToBlack", 1056};
inline constexpr RefusedSpec AC_TextColorToBlack{"AC_TextColorToBlack", 1096};
inline constexpr RefusedSpec AC_GraphColorToBlack{"AC_GraphColorToBlack", 1099};
inline constexpr RefusedSpec AC_DevmodeBufferCheck{"AC_DevmodeBufferCheck", 1356};
inline constexpr RefusedSpec AC_TT_Substitute{"AC_TT_Substitute", 1009};
inline constexpr RefusedSpec AC_FontName{"AC_FontName", 1265};
inline constexpr RefusedSpec AC_FontSize{"AC_FontSize", 1266};
inline constexpr RefusedSpec AC_UserFontName{"AC_UserFontName", 1049};
inline constexpr RefusedSpec AC_UserFontSize{"AC_UserFontSize", 1050};
inline constexpr RefusedSpec AC_Graph0PathClose{"AC_Graph0PathClose", 1104};
inline constexpr RefusedSpec AC_GuaranteePrintDocProp{"AC_GuaranteePrintDocProp", 1163};
inline constexpr RefusedSpec AC_ImageCompress{"AC_ImageCompress", 1105};
inline constexpr RefusedSpec AC_ImageEnhancement{"AC_ImageEnhancement", 1103};
inline constexpr RefusedSpec AC_GraphicDisporsal{"AC_GraphicDisporsal", 1133};
inline constexpr RefusedSpec AC_TextGrayGuarantee{"AC_TextGrayGuarantee", 1094};
inline constexpr RefusedSpec AC_GraphGrayGuarantee{"AC_GraphGrayGuarantee", 1098};

// Without the substitute tray, postcard and envelope sizes give way to A4 and "SameAsPaperSize".
class DEVAC_SubstTray : public CAttrConverter {
 public:
  explicit DEVAC_SubstTray(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_SubstTray") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

}  // namespace cortisk
