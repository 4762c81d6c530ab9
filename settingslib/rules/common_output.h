// Common converters: forms, fonts, colour-to-black and output options.
#pragma once

#include "settingslib/rules/common_colour.h"

namespace common {

inline constexpr DWORD kFormPathT[] = {337};
inline constexpr ConverterSpec AC_FormPath{"AC_FormPath", 1013, kFormPathT, ConvKind::Text, 0, 127};

// The name of the form to create (336 = 1) or else of the overlay form (339 = 1); refused before "FormMake".
inline constexpr DWORD kFormCreateNameT[] = {338};
inline constexpr DWORD kOverlayNameT[] = {340};
inline constexpr ConvGate kFormCreating[] = {{336, kOne}};
inline constexpr ConvGate kOverlaying[] = {{339, kOne}};
inline constexpr ConverterSpec kFormCreateName{"AC_FormName", 1012, kFormCreateNameT, ConvKind::Text, 0, 8,
                                               kFormCreating};
inline constexpr ConverterSpec kOverlayName{"AC_FormName", 1012, kOverlayNameT, ConvKind::Text, 0, 8, kOverlaying};
inline constexpr ConverterChoice kFormNameChoices[] = {{&kFormCreateName}, {&kOverlayName}};
inline constexpr ChoiceSpec AC_FormName{"AC_FormName", kFormNameChoices};

inline constexpr DWORD kApplicationZoomFlagT[] = {492};
inline constexpr ConverterSpec AC_ApplicationZoomFlag{"AC_ApplicationZoomFlag", 1162, kApplicationZoomFlagT,
                                                      kYesNoRows};
inline constexpr DWORD kApplicationZoomT[] = {11};
inline constexpr ConverterSpec AC_ApplicationZoom{"AC_ApplicationZoom", 1161, kApplicationZoomT, ConvKind::Number,
                                                  25, 400};

inline constexpr DWORD kBannerPageT[] = {4105};
inline constexpr Arg kBannerPageRows[] = {
    3012,  0,  // Printersetting
    3013,  1,  // Startpage
    kNone, 2,
};
inline constexpr ConverterSpec AC_BannerPage{"AC_BannerPage", 1178, kBannerPageT, kBannerPageRows};
inline constexpr DWORD kChgPaperProcessT[] = {499};
inline constexpr ConverterSpec AC_ChgPaperProcess{"AC_ChgPaperProcess", 1368, kChgPaperProcessT, kYesNoRows};
inline constexpr DWORD kColorCapabilityT[] = {345};
inline constexpr ConverterSpec AC_ColorCapability{"AC_ColorCapability", 1148, kColorCapabilityT,
                                                  kYesNoInvertedRows};

// Attribute 4103 holds two flags: 1 colour text in black, 2 colour graphics in black.
inline constexpr DWORD kColorToBlackT[] = {4103};
inline constexpr ConverterSpec AC_ColorToBlack2{"AC_ColorToBlack2", 1176, kColorToBlackT, kTextGraphicRows};
inline constexpr Arg kColorToBlackRows[] = {
    kYes, 3,
    kNo,  0,
};
inline constexpr ConverterSpec AC_ColorToBlack{"AC_ColorToBlack", 1056, kColorToBlackT, kColorToBlackRows};

// The text flag changes, the graphics flag stays.
inline constexpr LONG kGraphicsInBlack[] = {2, 3, kListEnd};
inline constexpr ConvGate kGraphicsInBlackGate[] = {{4103, kGraphicsInBlack}};
inline constexpr Arg kTextToBlackWithGraphicsRows[] = {
    kYes, 3,
    kNo,  2,
};
inline constexpr Arg kTextToBlackRows[] = {
    kYes, 1,
    kNo,  0,
};
inline constexpr ConverterSpec kTextToBlackWithGraphics{"AC_TextColorToBlack", 1096, kColorToBlackT,
                                                        kTextToBlackWithGraphicsRows, kGraphicsInBlackGate};
inline constexpr ConverterSpec kTextToBlack{"AC_TextColorToBlack", 1096, kColorToBlackT, kTextToBlackRows};
inline constexpr ConverterChoice kTextColorToBlackChoices[] = {{&kTextToBlackWithGraphics}, {&kTextToBlack}};
inline constexpr ChoiceSpec AC_TextColorToBlack{"AC_TextColorToBlack", kTextColorToBlackChoices};

// The graphics flag changes, the text flag stays.
inline constexpr LONG kTextInBlack[] = {1, 3, kListEnd};
inline constexpr ConvGate kTextInBlackGate[] = {{4103, kTextInBlack}};
inline constexpr Arg kGraphToBlackWithTextRows[] = {
    kYes, 3,
    kNo,  1,
};
inline constexpr Arg kGraphToBlackRows[] = {
    kYes, 2,
    kNo,  0,
};
inline constexpr ConverterSpec kGraphToBlackWithText{"AC_GraphColorToBlack", 1099, kColorToBlackT,
                                                     kGraphToBlackWithTextRows, kTextInBlackGate};
inline constexpr ConverterSpec kGraphToBlack{"AC_GraphColorToBlack", 1099, kColorToBlackT, kGraphToBlackRows};
inline constexpr ConverterChoice kGraphColorToBlackChoices[] = {{&kGraphToBlackWithText}, {&kGraphToBlack}};
inline constexpr ChoiceSpec AC_GraphColorToBlack{"AC_GraphColorToBlack", kGraphColorToBlackChoices};

inline constexpr DWORD kGraphThinLineT[] = {461};
inline constexpr ConverterSpec AC_GraphThinLine{"AC_GraphThinLine", 1106, kGraphThinLineT, kYesNoRows};
inline constexpr DWORD kDevmodeBufferCheckT[] = {506};
inline constexpr ConverterSpec AC_DevmodeBufferCheck{"AC_DevmodeBufferCheck", 1356, kDevmodeBufferCheckT,
                                                     kYesNoRows};

// 292: the library's choice; 17: the device mode's TrueType option for it.
inline constexpr DWORD kTtSubstituteT[] = {292, 17};
inline constexpr Arg kTtSubstituteRows[] = {
    2830, 0, 2,  // Printer
    2591, 1, 1,  // TrueType
    2592, 2, 3,  // Substitute
};
inline constexpr ConverterSpec AC_TT_Substitute{"AC_TT_Substitute", 1009, kTtSubstituteT, kTtSubstituteRows};

inline constexpr DWORD kFontNameT[] = {384};
inline constexpr Arg kFontNameRows[] = {
    2582, 0x2330,  // Mincho
    2581, 0x2550,  // Gothic
};
inline constexpr ConverterSpec AC_FontName{"AC_FontName", 1265, kFontNameT, kFontNameRows};
inline constexpr DWORD kFontSizeT[] = {385};
inline constexpr ConverterSpec AC_FontSize{"AC_FontSize", 1266, kFontSizeT, ConvKind::Number, 50, 240};
inline constexpr ConverterSpec AC_UserFontName{"AC_UserFontName", 1049, kFontNameT, kFontNameRows};
inline constexpr ConverterSpec AC_UserFontSize{"AC_UserFontSize", 1050, kFontSizeT, ConvKind::Number, 50, 240};

inline constexpr DWORD kGraph0PathCloseT[] = {462};
inline constexpr ConverterSpec AC_Graph0PathClose{"AC_Graph0PathClose", 1104, kGraph0PathCloseT, kYesNoRows};
inline constexpr DWORD kGuaranteePrintDocPropT[] = {440};
inline constexpr ConverterSpec AC_GuaranteePrintDocProp{"AC_GuaranteePrintDocProp", 1163, kGuaranteePrintDocPropT,
                                                        kYesNoRows};

inline constexpr DWORD kImageCompressT[] = {330};
inline constexpr Arg kImageCompressRows[] = {
    kNone, 0,
    2431,  1,  // ALLA
    2432,  2,  // JPEG
};
inline constexpr ConverterSpec AC_ImageCompress{"AC_ImageCompress", 1105, kImageCompressT, kImageCompressRows};
inline constexpr DWORD kImageSmoothingT[] = {484};
inline constexpr ConverterSpec AC_ImageSmoothing{"AC_ImageSmoothing", 1102, kImageSmoothingT, kYesNoRows};
inline constexpr DWORD kImageEnhancementT[] = {487};
inline constexpr ConverterSpec AC_ImageEnhancement{"AC_ImageEnhancement", 1103, kImageEnhancementT, kYesNoRows};
inline constexpr DWORD kImageDisposalT[] = {470};
inline constexpr ConverterSpec AC_ImageDisposal{"AC_ImageDisposal", 1147, kImageDisposalT, kYesNoRows};

// The colour counts are words, not numbers.
inline constexpr DWORD kNumColorsT[] = {4111};
inline constexpr Arg kNumColorsRows[] = {
    "16",       0,
    "16777215", 1,
};
inline constexpr ConverterSpec AC_NumColors{"AC_NumColors", 1355, kNumColorsT, kNumColorsRows};

inline constexpr DWORD kPageSaveT[] = {1032};
inline constexpr ConverterSpec AC_PageSave{"AC_PageSave", 1057, kPageSaveT, kYesNoRows};
inline constexpr DWORD kTonerSaveT[] = {488};
inline constexpr ConverterSpec AC_TonerSave{"AC_TonerSave", 1058, kTonerSaveT, kYesNoRows};
inline constexpr DWORD kPatternResolutionT[] = {386};
inline constexpr ConverterSpec AC_PatternResolution{"AC_PatternResolution", 1153, kPatternResolutionT, kYesNoRows};
inline constexpr DWORD kUsuzumiT[] = {486};
inline constexpr ConverterSpec AC_Usuzumi{"AC_Usuzumi", 1005, kUsuzumiT, kYesNoRows};
inline constexpr DWORD kGraphicDisposalT[] = {452};
inline constexpr ConverterSpec AC_GraphicDisporsal{"AC_GraphicDisporsal", 1133, kGraphicDisposalT,
                                                   kYesNoInvertedRows};

inline constexpr DWORD kTextGrayGuaranteeT[] = {474, 494};
inline constexpr DWORD kGraphGrayGuaranteeT[] = {477, 495};
inline constexpr ConverterSpec AC_TextGrayGuarantee{"AC_TextGrayGuarantee", 1094, kTextGrayGuaranteeT,
                                                    kYesNoBothRows};
inline constexpr ConverterSpec AC_GraphGrayGuarantee{"AC_GraphGrayGuarantee", 1098, kGraphGrayGuaranteeT,
                                                     kYesNoBothRows};

// 4110 receives 1 for both words.
inline constexpr DWORD kPaperMarginT[] = {387, 4110};
inline constexpr Arg kPaperMarginRows[] = {
    kYes, 1, 1,
    kNo,  0, 1,
};
inline constexpr ConverterSpec AC_PaperMargin{"AC_PaperMargin", 1385, kPaperMarginT, kPaperMarginRows};
inline constexpr DWORD kDocumentMonitorT[] = {489};
inline constexpr ConverterSpec AC_DocumentMonitor{"AC_DocumentMonitor", 1045, kDocumentMonitorT, kYesNoRows};
inline constexpr DWORD kJobIdT[] = {329};
inline constexpr ConverterSpec AC_SPL_SetJobID{"AC_SPL_SetJobID", 1046, kJobIdT, ConvKind::Text, 0, 48};

}  // namespace common
