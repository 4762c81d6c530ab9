// The setting and device-option converters of CQvDvmdRZ1680CWRSL: hoppers 2 to 4 only when installed, stored
// and sample print with the hard disk, per-object adjustments, and the inherited settings it switches off.
#pragma once

#include "settingslib/models/oem/rz_print.h"

namespace oem::rz1680 {

// The hard disk as either driver family writes it.
inline constexpr LONG kHardDiskNt = 0x91B59;
inline constexpr LONG kHardDisk9x = 0x80001;
inline constexpr LONG kHardDiskEither[] = {kHardDiskNt, kHardDisk9x, kListEnd};
inline constexpr LONG kInstalled[] = {2, kListEnd};

// "SetDefault": the empty value only, a fixed list of items.
inline constexpr DWORD kDefaultNtT[] = {8,   131, 183, 92,  348, 16,  94,  350, 13,  178, 216, 195,
                                        220, 221, 194, 230, 80,  336, 431, 136, 188, 420, 281};
inline constexpr Arg kDefaultNtRows[] = {"", 9, 0, 0, 0, 0, 1, 0, 0, 7, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
inline constexpr DWORD kDefault9xT[] = {8, 131, 92, 16, 94, 13, 216, 220, 221, 230, 80, 262, 431, 136, 420};
inline constexpr Arg kDefault9xRows[] = {"", 9, 0, 0, 1, 0, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0};
inline constexpr ConverterSpec kSetDefaultNt{"AC_SPL_SetDefault", 1134, kDefaultNtT, kDefaultNtRows};
inline constexpr ConverterSpec kSetDefault9x{"AC_SPL_SetDefault", 1134, kDefault9xT, kDefault9xRows};
inline constexpr ConverterChoice kSetDefaultChoices[] = {{&kSetDefaultNt, IsNtFamilyOwner}, {&kSetDefault9x}};
inline constexpr ChoiceSpec AC_SPL_SetDefault{"AC_SPL_SetDefault", kSetDefaultChoices};

// Stored and sample print need the hard disk.
inline constexpr Arg kPrintTypeRows[] = {
    "No",          0,
    "Yes",         1,
    "SamplePrint", 2,
};
inline constexpr WordGate kPrintTypeNeedsDisk[] = {{"Yes", "SamplePrint", ConvGate{550, kHardDiskEither}}};
// "No" is compared first; the hard disk is asked once, when the comparison goes on to "Yes".
inline constexpr ConverterSpec AC_PrintType = AskingConditions(
    {"AC_PrintType", 1131, kItem<431>, kPrintTypeRows, {}, kPrintTypeNeedsDisk}, ConvConditions::AtTheFirstGatedWord);
inline constexpr Arg kDocumentNameTypeRows[] = {
    "Set",  0,
    "Auto", 1,
};
inline constexpr ConverterSpec AC_ConfidentialDocumentNameType{"AC_ConfidentialDocumentNameType", 1128, kItem<434>,
                                                               kDocumentNameTypeRows};
inline constexpr ConverterSpec AC_ConfidentialDocumentName{"AC_ConfidentialDocumentName", 1132, kItem<435>,
                                                           ConvKind::Text, 0, 24};

// Paper sizes without "LP", in this class's order.
inline constexpr Arg kUserPaper[] = {"User", 256};
inline constexpr Arg kScaledSizes[] = {
    "A3->B4",   258,
    "A3->A4",   259,
    "B4->A3",   267,
    "B4->A4",   260,
    "B4->B5",   261,
    "A4->A3",   265,
    "A4->B4",   266,
    "A4->B5",   262,
    "A4X2->A4", 263,
    "B5->B4",   269,
    "B5->A4",   268,
    "B5X2->B5", 264,
    "LP->B4",   271,
    "LP->A4",   270,
};
inline constexpr auto kPaperSize9xRows = words::Rows(words::Rows(kPaperSizeHead, kUserPaper), kScaledSizes);
inline constexpr auto kPaperSizeNtRows = words::Rows(kPaperSizeHead, kScaledSizes);
inline constexpr ConverterSpec kPaperSize9x{"AC_PaperSize", 1041, kPaperSizeT, kPaperSize9xRows};
inline constexpr ConverterSpec kPaperSizeNt{"AC_PaperSize", 1041, kPaperSizeT, kPaperSizeNtRows};
inline constexpr ConverterChoice kPaperSizeChoices[] = {{&kPaperSize9x, Is9xFamilyOwner}, {&kPaperSizeNt}};
inline constexpr ChoiceSpec AC_PaperSize{"AC_PaperSize", kPaperSizeChoices};
// "SameAsPaperSize" is 356 on the Windows 9x family.
inline constexpr Arg kOutPaperSame9x[] = {"SameAsPaperSize", 356};
inline constexpr auto kOutPaper9xRows = words::Rows(words::Rows(kOutPaperSame9x, kOutPaperFullSizes), kOutPaperUser);
inline constexpr ConverterSpec kOutPaper9x{"AC_OutPaperSize", 1002, kOutPaperT, kOutPaper9xRows};
inline constexpr ConverterChoice kOutPaperChoices[] = {{&kOutPaper9x, Is9xFamilyOwner}, {&kOutPaperFullNt}};
inline constexpr ChoiceSpec AC_OutPaperSize{"AC_OutPaperSize", kOutPaperChoices};

inline constexpr ConverterSpec AC_Scale =
    SplitUnless9x({"AC_Scale", 1063, kItem<135>, ConvKind::Number, 25, 400}, kItem<187>);
// Both items on both families, counted from 0.
inline constexpr DWORD kNupOrderT[] = {140, 191};
inline constexpr Arg kNupOrderRows[] = {
    "Jun",       0, 0,
    "Gyaku",     1, 1,
    "JunYOKO",   0, 0,
    "GyakuYOKO", 2, 2,
    "GyakuTATE", 3, 3,
    "JunTATE",   1, 1,
};
inline constexpr ConverterSpec AC_NupOrientation{"AC_NupOrientation", 1066, kNupOrderT, kNupOrderRows};
// "LongEdge" and "ShortEdge" only with the duplex unit installed, asked at those words.
inline constexpr LONG kUnitInstalled[] = {1, kListEnd};
inline constexpr WordGate kTwoSidedNeedsUnit[] = {{"LongEdge", "ShortEdge", ConvGate{541, kUnitInstalled}}};
inline constexpr ConverterSpec AC_Duplex{"AC_Duplex", 1004, kItem<16>, kDuplexRows, {}, kTwoSidedNeedsUnit};
inline constexpr ConverterSpec AC_RZPrintFacePosUpper{"AC_RZPrintFacePosUpper", 1241, kItem<142>, ConvKind::Number,
                                                      -32667, 32766};
inline constexpr ConverterSpec AC_RZPrintFacePosLeft{"AC_RZPrintFacePosLeft", 1242, kItem<143>, ConvKind::Number,
                                                     -32667, 32766};
inline constexpr ConverterSpec AC_RZPrintReservePosUpper{"AC_RZPrintReservePosUpper", 1243, kItem<144>,
                                                         ConvKind::Number, -32667, 32766};
inline constexpr ConverterSpec AC_RZPrintReservePosLeft{"AC_RZPrintReservePosLeft", 1244, kItem<145>,
                                                        ConvKind::Number, -32667, 32766};

// Trays: hoppers 2 to 4 only while installed (533 to 535 = 2).
inline constexpr WordGate kHoppersInstalled[] = {{"Hopper2", "Hopper2", ConvGate{533, kInstalled}},
                                                 {"Hopper3", "Hopper3", ConvGate{534, kInstalled}},
                                                 {"Hopper4", "Hopper4", ConvGate{535, kInstalled}}};
inline constexpr Arg kSourceRows[] = {
    "Auto",    7,
    "Hopper1", 1,
    "MSI",     4,
    "Hopper2", 3,
    "Hopper3", 2,
    "Hopper4", 256,
};
inline constexpr ConverterSpec AC_PaperSource =
    SplitUnless9x({"AC_PaperSource", 1000, kSourceT, kSourceRows, {}, kHoppersInstalled}, kSourceNtSecond);
inline constexpr Arg kTrayRows[] = {
    "Hopper1", 1,
    "MSI",     4,
    "Hopper2", 3,
    "Hopper3", 2,
    "Hopper4", 256,
};
inline constexpr Arg kPageTrayRows[] = {
    "Hopper1", 1,
    "MSI",     4,
    "Same",    300,
    "Hopper2", 3,
    "Hopper3", 2,
    "Hopper4", 256,
};
inline constexpr Arg kOtherPageRows[] = {
    "Hopper1", 1,   1,
    "MSI",     4,   4,
    "Hopper2", 3,   3,
    "Hopper3", 2,   2,
    "Hopper4", 256, 256,
};
inline constexpr ConverterSpec AC_FaceCoverTray =
    SplitUnless9x({"AC_FaceCoverTray", 1138, kItem<226>, kTrayRows, {}, kHoppersInstalled}, kItem<284>);
inline constexpr ConverterSpec AC_RZFirstPageFeed =
    SplitUnless9x({"AC_RZFirstPageFeed", 1210, kItem<222>, kPageTrayRows, {}, kHoppersInstalled}, kItem<282>);
inline constexpr ConverterSpec AC_RZSecondPageFeed =
    SplitUnless9x({"AC_RZSecondPageFeed", 1211, kItem<223>, kPageTrayRows, {}, kHoppersInstalled}, kItem<283>);
// The other pages' tray is the paper source as well.
inline constexpr DWORD kOtherPageT[] = {224, 13};
inline constexpr DWORD kOtherPageNtSecond[] = {192, 178};
inline constexpr ConverterSpec AC_RZOtherPageFeed =
    SplitUnless9x({"AC_RZOtherPageFeed", 1212, kOtherPageT, kOtherPageRows, {}, kHoppersInstalled}, kOtherPageNtSecond);
inline constexpr ConverterSpec AC_ReverceCoverTray =
    SplitUnless9x({"AC_ReverceCoverTray", 1139, kItem<227>, kTrayRows, {}, kHoppersInstalled}, kItem<285>);
inline constexpr ConverterSpec AC_OHPInsertSheetBin =
    SplitUnless9x({"AC_OHPInsertSheetBin", 1075, kItem<218>, kTrayRows, {}, kHoppersInstalled}, kItem<286>);

// Paper types (420) and the paper type of automatic selection (136, which the inherited converter wrote).
inline constexpr Arg kPaperTypeRows[] = {
    "Normal",              0,
    "NormalReverce",       1,
    "Recycle",             2,
    "RecycleReverce",      3,
    "HighQuality",         4,
    "HighQualityReverce",  5,
    "Thick",               6,
    "ThickReverce",        7,
    "SuperThick",          8,
    "SuperThickReverce",   9,
    "Label",               10,
    "CoatedPaper",         11,
    "CoatedPaperReverce",  12,
    "CoatedPaper2",        13,
    "CoatedPaper2Reverce", 14,
    "CoatedPaper3",        15,
    "CoatedPaper3Reverce", 16,
    "Hagaki",              17,
    "HagakiReverce",       18,
    "Envelope",            19,
    "OHP",                 20,
};
inline constexpr ConverterSpec AC_PaperType =
    SplitUnless9x({"AC_PaperType", 1074, kItem<420>, kPaperTypeRows}, kItem<281>);
inline constexpr Arg kPaperTypeForApsRows[] = {
    "Normal",      0,
    "Recycle",     1,
    "HighQuality", 2,
    "Thick",       3,
    "SuperThick",  4,
    "Label",       5,
    "OHP",         6,
};
inline constexpr ConverterSpec AC_PaperTypeForAPS =
    SplitUnless9x({"AC_PaperTypeForAPS", 1182, kPaperTypeT, kPaperTypeForApsRows}, kPaperTypeNtSecond);

// The page-unit and OHP-insert switches with their second items (the NT family's in the middle).
inline constexpr Arg kYesNoTwo[] = {
    "Yes", 1, 1,
    "No",  0, 0,
};
inline constexpr Arg kYesNoThree[] = {
    "Yes", 1, 1, 1,
    "No",  0, 0, 0,
};
inline constexpr DWORD kPageUnit9xT[] = {221, 230};
inline constexpr DWORD kPageUnitNtT[] = {221, 194, 230};
inline constexpr ConverterSpec kPageUnit9x{"RZPageUnit", 1391, kPageUnit9xT, kYesNoTwo};
inline constexpr ConverterSpec kPageUnitNt{"RZPageUnit", 1391, kPageUnitNtT, kYesNoThree};
inline constexpr ConverterChoice kPageUnitChoices[] = {{&kPageUnit9x, Is9xFamilyOwner}, {&kPageUnitNt}};
// No prefix, a converter all the same.
inline constexpr ChoiceSpec RZPageUnit{"RZPageUnit", kPageUnitChoices};
inline constexpr DWORD kOhpInsert9xT[] = {216, 220};
inline constexpr DWORD kOhpInsertNtT[] = {216, 195, 220};
inline constexpr ConverterSpec kOhpInsertSeet9x{"AC_OHPInsertSeet", 1112, kOhpInsert9xT, kYesNoTwo};
inline constexpr ConverterSpec kOhpInsertSeetNt{"AC_OHPInsertSeet", 1112, kOhpInsertNtT, kYesNoThree};
inline constexpr ConverterChoice kOhpInsertSeetChoices[] = {{&kOhpInsertSeet9x, Is9xFamilyOwner}, {&kOhpInsertSeetNt}};
inline constexpr ChoiceSpec AC_OHPInsertSeet{"AC_OHPInsertSeet", kOhpInsertSeetChoices};
inline constexpr ConverterSpec kOhpInsertSheet9x{"AC_OHPInsertSheet", 1262, kOhpInsert9xT, kYesNoTwo};
inline constexpr ConverterSpec kOhpInsertSheetNt{"AC_OHPInsertSheet", 1262, kOhpInsertNtT, kYesNoThree};
inline constexpr ConverterChoice kOhpInsertSheetChoices[] = {{&kOhpInsertSheet9x, Is9xFamilyOwner},
                                                             {&kOhpInsertSheetNt}};
inline constexpr ChoiceSpec AC_OHPInsertSheet{"AC_OHPInsertSheet", kOhpInsertSheetChoices};

// Adjustments per object: "All", "Text", "Graph" or "Image" with the number in brackets.
inline constexpr ConverterSpec AC_AdjustEachObject{"AC_AdjustEachObject", 1369, kItem<421>, kYesNoRows};
inline constexpr const char* kObjectWords[] = {"All", "Text", "Graph", "Image"};
inline constexpr DWORD kLightnessT[] = {423, 424, 425, 426};
inline constexpr DWORD kContrastT[] = {427, 428, 429, 430};
inline constexpr BracketNumberSpec AC_AdjustObjectLightness{"AC_AdjustObjectLightness", 1082, kLightnessT,
                                                           kObjectWords, -100, 100};
inline constexpr BracketNumberSpec AC_AdjustObjectContrast{"AC_AdjustObjectContrast", 1084, kContrastT, kObjectWords,
                                                          -100, 100};

// Switched off: the model refuses their keywords ("OutBin" has no inherited converter).
inline constexpr RefusedSpec AC_OutBin{"AC_OutBin", 1001};
inline constexpr RefusedSpec AC_NupFrame{"AC_NupFrame", 1199};
inline constexpr RefusedSpec AC_RZOHPSheetBin{"AC_RZOHPSheetBin", 1213};
inline constexpr RefusedSpec AC_RZDarkColor{"AC_RZDarkColor", 1219};
inline constexpr RefusedSpec AC_RZColorReverse{"AC_RZColorReverse", 1220};
inline constexpr RefusedSpec AC_RZRedGamma{"AC_RZRedGamma", 1221};
inline constexpr RefusedSpec AC_RZGreenGamma{"AC_RZGreenGamma", 1222};
inline constexpr RefusedSpec AC_RZBlueGamma{"AC_RZBlueGamma", 1223};
inline constexpr RefusedSpec AC_RZBlackMixer{"AC_RZBlackMixer", 1224};
inline constexpr RefusedSpec AC_RZWhiteMixer{"AC_RZWhiteMixer", 1225};
inline constexpr RefusedSpec AC_RZChroma{"AC_RZChroma", 1227};
inline constexpr RefusedSpec AC_RZChromaValue{"AC_RZChromaValue", 1228};
inline constexpr RefusedSpec AC_RZChromaValueContrast{"AC_RZChromaValueContrast", 1229};
inline constexpr RefusedSpec AC_RZDithering{"AC_RZDithering", 1230};
inline constexpr RefusedSpec AC_RZIntensifyContrast{"AC_RZIntensifyContrast", 1231};
inline constexpr RefusedSpec AC_RZLowResPrint{"AC_RZLowResPrint", 1264};
inline constexpr RefusedSpec AC_RZGrayDotDensity{"AC_RZGrayDotDensity", 1234};
inline constexpr RefusedSpec AC_RZPaperSizeErrDetect{"AC_RZPaperSizeErrDetect", 1247};

// Device options: without the hard disk of the family, or with an empty user name, stored and sample print go
// back to "No".
inline constexpr LONG kHardDiskNtOnly[] = {kHardDiskNt, kListEnd};
inline constexpr LONG kHardDisk9xOnly[] = {kHardDisk9x, kListEnd};
inline constexpr LONG kNormalPrint[] = {0, kListEnd};
inline constexpr LONG kStoredOrSample[] = {1, 2, kListEnd};
inline constexpr ConvGate kNoHardDisk9x{550, kHardDisk9xOnly, true};
inline constexpr DeviceFixSpec AC_HDD{"AC_HDD", {550, kHardDiskNtOnly, true}, {431, kNormalPrint, true}, kItem<431>,
                                      {}, kAnyValue, 0, &kNoHardDisk9x};
// The print type is looked up first, then the user name is tested, then the type's value.
inline constexpr DeviceFixSpec AC_CONFIDENTIALUSERNAME{
    "AC_CONFIDENTIALUSERNAME", {431, kStoredOrSample}, {}, kItem<431>, {}, kAnyValue, 0, nullptr, 432,
    DeviceFixOrder::TargetsFirst};

}  // namespace oem::rz1680
