// The setting converters of the OEM brand's first classes: one namespace per class that declares a
// converter of its own, the shared word lists in `oem`.
#pragma once

#include <array>
#include <cstddef>

#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/oem_kit.h"
#include "settingslib/rules/words.h"

namespace oem {

using words::kYesNoInvertedRows;
using words::kYesNoRows;

// A tray word and its code.
struct Tray {
  const char* word;
  LONG code;
};
inline constexpr LONG kKeep = kAnyValue;

// The rows {word, code} of a tray list.
template <size_t N>
constexpr auto TrayRows(const Tray (&trays)[N]) {
  std::array<Arg, 2 * N> rows{};
  for (size_t i = 0; i < N; ++i) {
    rows[2 * i] = trays[i].word;
    rows[2 * i + 1] = trays[i].code;
  }
  return rows;
}
// The rows of the paper source over 13, 216, 221: each tray in the ordinary mode, then "Page" (per-page mode)
// and "OHPInsert" (OHP-insert mode), which keep the tray.
template <size_t N>
constexpr auto FeedModeSourceRows(const Tray (&trays)[N]) {
  std::array<Arg, 4 * (N + 2)> rows{};
  size_t at = 0;
  for (const Tray& t : trays) {
    rows[at++] = t.word;
    rows[at++] = t.code;
    rows[at++] = 0;
    rows[at++] = 0;
  }
  for (const Arg a : {Arg("Page"), Arg(kKeep), Arg(0), Arg(1), Arg("OHPInsert"), Arg(kKeep), Arg(1), Arg(0)})
    rows[at++] = a;
  return rows;
}

// Tray words of the paper sources, and of the page, cover and slip-sheet trays.
inline constexpr Tray kSourceTrays1630[] = {{"Auto", 7},  {"Hopper1", 1}, {"Hopper2", 3}, {"Hopper3", 2},
                                            {"Hopper4", 257}, {"MP", 14}, {"MSI", 4}};
inline constexpr Tray kSourceTrays1640[] = {{"Auto", 7},  {"Hopper1", 1}, {"Hopper2", 3}, {"Hopper3", 2},
                                            {"Hopper4", 256}, {"MP", 14}, {"MSI", 4}};
inline constexpr Tray kSourceTrays1170[] = {{"Auto", 7}, {"Hopper1", 1}, {"Hopper2", 3}, {"MSI", 4}};
inline constexpr Tray kSourceTrays1340[] = {{"Auto", 7}, {"Hopper1", 1}, {"Hopper2", 3}, {"Hopper3", 2}, {"MP", 14}};
inline constexpr Tray kSixTrays[] = {{"Hopper1", 1}, {"Hopper2", 3}, {"Hopper3", 2},
                                     {"Hopper4", 256}, {"MP", 14},   {"MSI", 4}};
inline constexpr Tray kThreeTrays[] = {{"Hopper1", 1}, {"Hopper2", 3}, {"MSI", 4}};
inline constexpr Tray kFourTrays[] = {{"Hopper1", 1}, {"Hopper2", 3}, {"Hopper3", 2}, {"MP", 14}};
inline constexpr Tray kSameTray[] = {{"Same", 300}};

inline constexpr auto kSixTrayRows = TrayRows(kSixTrays);
inline constexpr auto kThreeTrayRows = TrayRows(kThreeTrays);
inline constexpr auto kFourTrayRows = TrayRows(kFourTrays);
inline constexpr auto kSameTrayRows = TrayRows(kSameTray);

// ---- paper (the Windows 9x family alone knows "LP" and "User")

inline constexpr DWORD kPaperSizeT[] = {8};
inline constexpr Arg kPaperSizeHeadNoYou4[] = {
    "A2",           66,
    "A3",           8,
    "A4",           9,
    "A5",           11,
    "B4",           12,
    "B5",           13,
    "8.5X11",       1,
    "Hagaki",       43,
    "OhhukuHagaki", 272,
};
inline constexpr Arg kYou4[] = {"You4", 273};
inline constexpr auto kPaperSizeHead = words::Rows(kPaperSizeHeadNoYou4, kYou4);
inline constexpr Arg kPaperSize9xOnly[] = {
    "LP",   46,
    "User", 256,
};
inline constexpr Arg kScaledFull[] = {
    "A3->A4",   259,
    "A3->B4",   258,
    "A4->A3",   265,
    "A4->B4",   266,
    "A4->B5",   262,
    "A4X2->A4", 263,
    "B4->A3",   267,
    "B4->A4",   260,
    "B4->B5",   261,
    "B5->A4",   268,
    "B5->B4",   269,
    "B5X2->B5", 264,
    "LP->A4",   270,
    "LP->B4",   271,
};
inline constexpr Arg kScaledReduced[] = {
    "A3->A4",   259,
    "B4->A4",   260,
    "B4->B5",   261,
    "A4->B5",   262,
    "A4X2->A4", 263,
    "B5X2->B5", 264,
    "B5->A4",   268,
    "LP->A4",   270,
};
inline constexpr auto kPaperSizeFull9xRows = words::Rows(words::Rows(kPaperSizeHead, kPaperSize9xOnly), kScaledFull);
inline constexpr auto kPaperSizeFullNtRows = words::Rows(kPaperSizeHead, kScaledFull);
inline constexpr auto kPaperSizeReduced9xRows =
    words::Rows(words::Rows(kPaperSizeHead, kPaperSize9xOnly), kScaledReduced);
inline constexpr auto kPaperSizeReducedNtRows = words::Rows(kPaperSizeHead, kScaledReduced);
inline constexpr ConverterSpec kPaperSizeFull9x{"AC_PaperSize", 1041, kPaperSizeT, kPaperSizeFull9xRows};
inline constexpr ConverterSpec kPaperSizeFullNt{"AC_PaperSize", 1041, kPaperSizeT, kPaperSizeFullNtRows};
inline constexpr ConverterSpec kPaperSizeReduced9x{"AC_PaperSize", 1041, kPaperSizeT, kPaperSizeReduced9xRows};
inline constexpr ConverterSpec kPaperSizeReducedNt{"AC_PaperSize", 1041, kPaperSizeT, kPaperSizeReducedNtRows};
inline constexpr ConverterChoice kPaperSizeFullChoices[] = {{&kPaperSizeFull9x, Is9xFamilyOwner}, {&kPaperSizeFullNt}};
inline constexpr ConverterChoice kPaperSizeReducedChoices[] = {{&kPaperSizeReduced9x, Is9xFamilyOwner},
                                                               {&kPaperSizeReducedNt}};
inline constexpr ChoiceSpec kPaperSizeFull{"AC_PaperSize", kPaperSizeFullChoices};
inline constexpr ChoiceSpec kPaperSizeReduced{"AC_PaperSize", kPaperSizeReducedChoices};

// Output paper: "SameAsPaperSize" on the NT family, "User" on the Windows 9x family; the short form has no
// "A3" and "B4".
inline constexpr DWORD kOutPaperT[] = {131};
inline constexpr DWORD kOutPaperNtSecond[] = {183};
inline constexpr Arg kOutPaperSame[] = {"SameAsPaperSize", 0};
inline constexpr Arg kOutPaperLarge[] = {
    "A3", 8,
};
inline constexpr Arg kOutPaperMiddle[] = {
    "A4", 9,
    "A5", 11,
};
inline constexpr Arg kOutPaperB4[] = {
    "B4", 12,
};
inline constexpr Arg kOutPaperTailNoYou4[] = {
    "B5",           13,
    "8.5X11",       1,
    "Hagaki",       43,
    "OhhukuHagaki", 272,
};
inline constexpr auto kOutPaperTail = words::Rows(kOutPaperTailNoYou4, kYou4);
inline constexpr Arg kOutPaperUser[] = {"User", 256};
inline constexpr auto kOutPaperFullSizes =
    words::Rows(words::Rows(words::Rows(kOutPaperLarge, kOutPaperMiddle), kOutPaperB4), kOutPaperTail);
inline constexpr auto kOutPaperShortSizes = words::Rows(kOutPaperMiddle, kOutPaperTail);
inline constexpr auto kOutPaperFull9xRows = words::Rows(kOutPaperFullSizes, kOutPaperUser);
inline constexpr auto kOutPaperFullNtRows = words::Rows(kOutPaperSame, kOutPaperFullSizes);
inline constexpr auto kOutPaperShort9xRows = words::Rows(kOutPaperShortSizes, kOutPaperUser);
inline constexpr auto kOutPaperShortNtRows = words::Rows(kOutPaperSame, kOutPaperShortSizes);
inline constexpr ConverterSpec kOutPaperFull9x{"AC_OutPaperSize", 1002, kOutPaperT, kOutPaperFull9xRows};
inline constexpr ConverterSpec kOutPaperFullNt =
    SplitUnless9x({"AC_OutPaperSize", 1002, kOutPaperT, kOutPaperFullNtRows}, kOutPaperNtSecond);
inline constexpr ConverterSpec kOutPaperShort9x{"AC_OutPaperSize", 1002, kOutPaperT, kOutPaperShort9xRows};
inline constexpr ConverterSpec kOutPaperShortNt =
    SplitUnless9x({"AC_OutPaperSize", 1002, kOutPaperT, kOutPaperShortNtRows}, kOutPaperNtSecond);
inline constexpr ConverterChoice kOutPaperFullChoices[] = {{&kOutPaperFull9x, Is9xFamilyOwner}, {&kOutPaperFullNt}};
inline constexpr ConverterChoice kOutPaperShortChoices[] = {{&kOutPaperShort9x, Is9xFamilyOwner},
                                                            {&kOutPaperShortNt}};
inline constexpr ChoiceSpec kOutPaperFull{"AC_OutPaperSize", kOutPaperFullChoices};
inline constexpr ChoiceSpec kOutPaperShort{"AC_OutPaperSize", kOutPaperShortChoices};

// Paper sources: one item (and its second) without feed modes, or the three items of the feed modes.
inline constexpr DWORD kSourceT[] = {13};
inline constexpr DWORD kSourceNtSecond[] = {178};
inline constexpr DWORD kFeedSourceT[] = {13, 216, 221};
inline constexpr DWORD kFeedSourceNtSecond[] = {178, 195, 194};
inline constexpr auto kSource1630Rows = TrayRows(kSourceTrays1630);
inline constexpr auto kFeedSource1640Rows = FeedModeSourceRows(kSourceTrays1640);
inline constexpr auto kFeedSource1170Rows = FeedModeSourceRows(kSourceTrays1170);
inline constexpr auto kFeedSource1340Rows = FeedModeSourceRows(kSourceTrays1340);

// Paper types.
inline constexpr DWORD kPaperTypeT[] = {136};
inline constexpr DWORD kPaperTypeNtSecond[] = {188};
inline constexpr Arg kThreeTypeRows[] = {
    "Normal", 0,
    "Thick",  1,
    "OHP",    2,
};
inline constexpr Arg kFiveTypeRows[] = {
    "Normal", 0,
    "Thick",  2,
    "Thick2", 3,
    "OHP",    4,
    "Thin",   1,
};

// ---- shared word lists

inline constexpr Arg kNupRows[] = {
    "1Up", 1, "2Up", 2, "4Up", 4, "6Up", 6, "8Up", 8, "9Up", 9, "16Up", 16,
};
inline constexpr Arg kNupOrderRows[] = {
    "Jun",       1,
    "Gyaku",     2,
    "JunYOKO",   1,
    "GyakuYOKO", 2,
    "GyakuTATE", 4,
    "JunTATE",   3,
};
inline constexpr Arg kNupFrameRows[] = {
    "None",       0,
    "RealLine",   1,
    "BrokenLine", 2,
    "DottedLine", 3,
    "CutMark",    4,
};
inline constexpr Arg kDuplexRows[] = {
    "None",      1,
    "LongEdge",  2,
    "ShortEdge", 3,
};
inline constexpr Arg kStartPageRows[] = {
    "Face",    0,
    "Reverce", 1,
};
inline constexpr Arg kOrientationRows[] = {
    "Port", 1,
    "Land", 2,
};
inline constexpr Arg kHFPositionRows[] = {
    "LeftUpper",   0,
    "CenterUpper", 1,
    "RightUpper",  2,
    "LeftBottom",  3,
    "CenterBottom", 4,
    "RightBottom", 5,
};
inline constexpr Arg kHFTypeRows[] = {
    "UserName",     0,
    "ComputerName", 1,
    "UserComputer", 2,
    "Date",         3,
    "Time",         4,
    "DateTime",     5,
    "DocuName",     6,
    "PageNumber",   7,
    "Input",        8,
};
inline constexpr Arg kPrintMode9xRows[] = {
    "Normal",  1,
    "Printer", 2,
    "Bitmap",  4,
};
inline constexpr Arg kPrintModeNtRows[] = {
    "Normal", 1,
    "Bitmap", 4,
};
inline constexpr Arg kResolution200[] = {"200", 200};
inline constexpr Arg kResolutions240To600[] = {
    "240", 240,
    "300", 300,
    "400", 400,
    "600", 600,
};
inline constexpr auto kResolutionsNtRows = words::Rows(kResolution200, kResolutions240To600);
inline constexpr Arg kTwoResolutionRows[] = {
    "300", 300,
    "600", 600,
};
inline constexpr Arg kTTSubstituteNtRows[] = {
    "Yes", 8,
    "No",  0,
};
inline constexpr Arg kTTSubstitutePrinter[] = {"Printer", 4};
inline constexpr auto kTTSubstitute9xRows = words::Rows(kTTSubstituteNtRows, kTTSubstitutePrinter);
inline constexpr Arg kFormMakeRows[] = {
    "None",         0, 0,
    "OverlayPrint", 1, 1,
};
inline constexpr Arg kChromaFiveRows[] = {
    "Palest",     0,
    "Paler",      1,
    "Normal",     2,
    "Fuscouser",  3,
    "Fuscousest", 4,
};
inline constexpr Arg kChromaThreeRows[] = {
    "Palest",     0,
    "Normal",     1,
    "Fuscousest", 2,
};
inline constexpr Arg kDitheringRows[] = {
    "None",           1,
    "Pattern",        2,
    "ErrorDiffusion", 5,
};
inline constexpr Arg kBrushPatternRows[] = {
    "Standard",  0,
    "Expansion", 1,
};
inline constexpr Arg kGrayDotRows[] = {
    "Standard", 0,
    "Fine",     1,
};
inline constexpr Arg kPanelDisplayRows[] = {
    "None",     0,
    "UserName", 1,
    "Appoint",  2,
};
inline constexpr Arg kOutBinRows[] = {
    "Auto",    0,
    "Stacker", 1,
    "FaceUp",  3,
};
inline constexpr Arg kSeetTypeRows[] = {
    "CopySeet",  1,
    "WhiteSeet", 0,
};
inline constexpr Arg kSheetTypeRows[] = {
    "CopySheet",  1,
    "WhiteSheet", 0,
};

// One item on the Windows 9x family, that item and the item 256 above it on the NT family.
template <DWORD Id>
inline constexpr DWORD kItem[] = {Id};
template <DWORD Id>
inline constexpr DWORD kItemPlus256[] = {Id + 256};

// ---- the members of CQvDvmdRZ1630N

namespace rz1630 {

inline constexpr ConverterSpec AC_Scale =
    SplitUnless9x({"AC_Scale", 1063, kItem<135>, ConvKind::Number, 10, 400}, kItem<187>);
inline constexpr ConverterSpec AC_Orientation{"AC_Orientation", 1061, kItem<7>, kOrientationRows};
inline constexpr ConverterSpec AC_NupOrientation =
    SplitUnless9x({"AC_NupOrientation", 1066, kItem<140>, kNupOrderRows}, kItem<191>);
inline constexpr ConverterSpec AC_Nup = SplitUnless9x({"AC_Nup", 1003, kItem<138>, kNupRows}, kItem<189>);
inline constexpr ConverterSpec AC_Duplex{"AC_Duplex", 1004, kItem<16>, kDuplexRows};
inline constexpr ConverterSpec AC_PaperSource =
    SplitUnless9x({"AC_PaperSource", 1000, kSourceT, kSource1630Rows}, kSourceNtSecond);
inline constexpr ConverterSpec AC_Copies{"AC_Copies", 1059, kItem<12>, ConvKind::Number, 1, 99};
inline constexpr ConverterSpec AC_DepartmentSort =
    SplitUnless9x({"AC_DepartmentSort", 1073, kItem<94>, kYesNoRows}, kItemPlus256<94>);
inline constexpr ConverterSpec AC_OffsetCatch =
    SplitUnless9x({"AC_OffsetCatch", 1055, kItem<95>, kYesNoRows}, kItemPlus256<95>);
inline constexpr ConverterSpec AC_PaperType =
    SplitUnless9x({"AC_PaperType", 1074, kPaperTypeT, kThreeTypeRows}, kPaperTypeNtSecond);
inline constexpr ConverterSpec kPrintMode9x{"AC_PrintMode", 1078, kItem<1026>, kPrintMode9xRows};
inline constexpr ConverterSpec kPrintModeNt =
    SplitUnless9x({"AC_PrintMode", 1078, kItem<1026>, kPrintModeNtRows}, kItem<1027>);
inline constexpr ConverterChoice kPrintModeChoices[] = {{&kPrintMode9x, Is9xFamilyOwner}, {&kPrintModeNt}};
inline constexpr ChoiceSpec AC_PrintMode{"AC_PrintMode", kPrintModeChoices};
inline constexpr ConverterSpec AC_AdjustObjectLightness{"AC_AdjustObjectLightness", 1082, kItem<210>,
                                                        ConvKind::Number, -100, 100};
inline constexpr ConverterSpec AC_AdjustObjectContrast{"AC_AdjustObjectContrast", 1084, kItem<209>, ConvKind::Number,
                                                       -100, 100};
inline constexpr ConverterSpec AC_TextSmoothing =
    SplitUnless9x({"AC_TextSmoothing", 1095, kItem<106>, kYesNoInvertedRows}, kItemPlus256<106>);
inline constexpr ConverterSpec kRes9x{"AC_Res", 1007, kItem<20>, kResolutions240To600};
inline constexpr ConverterSpec kResNt{"AC_Res", 1007, kItem<20>, kResolutionsNtRows};
inline constexpr ConverterChoice kResChoices[] = {{&kRes9x, Is9xFamilyOwner}, {&kResNt}};
inline constexpr ChoiceSpec AC_Res{"AC_Res", kResChoices};
inline constexpr ConverterSpec AC_PageSave =
    SplitUnless9x({"AC_PageSave", 1057, kItem<120>, kYesNoInvertedRows}, kItemPlus256<120>);
inline constexpr ConverterSpec AC_TonerSave =
    SplitUnless9x({"AC_TonerSave", 1058, kItem<109>, kYesNoRows}, kItemPlus256<109>);
inline constexpr ConverterSpec kTTSubstitute9x{"AC_TT_Substitute", 1009, kItem<105>, kTTSubstitute9xRows};
inline constexpr ConverterSpec kTTSubstituteNt =
    SplitUnless9x({"AC_TT_Substitute", 1009, kItem<105>, kTTSubstituteNtRows}, kItemPlus256<105>);
inline constexpr ConverterChoice kTTSubstituteChoices[] = {{&kTTSubstitute9x, Is9xFamilyOwner}, {&kTTSubstituteNt}};
inline constexpr ChoiceSpec AC_TT_Substitute{"AC_TT_Substitute", kTTSubstituteChoices};
inline constexpr ConverterSpec AC_FormPath{"AC_FormPath", 1013, kItem<84>, ConvKind::Text, 0, 127};
inline constexpr ConverterSpec AC_FormName =
    SplitUnless9x({"AC_FormName", 1012, kItem<85>, ConvKind::Text, 0, 13}, kItem<175>);
inline constexpr DWORD kFormMake9xT[] = {80, 262};
inline constexpr DWORD kFormMakeNtT[] = {80, 336};
inline constexpr ConverterSpec kFormMake9x{"AC_FormMake", 1064, kFormMake9xT, kFormMakeRows};
inline constexpr ConverterSpec kFormMakeNt{"AC_FormMake", 1064, kFormMakeNtT, kFormMakeRows};
inline constexpr ConverterChoice kFormMakeChoices[] = {{&kFormMake9x, Is9xFamilyOwner}, {&kFormMakeNt}};
inline constexpr ChoiceSpec AC_FormMake{"AC_FormMake", kFormMakeChoices};
inline constexpr ConverterSpec AC_Zoom = SplitUnless9x({"AC_Zoom", 1175, kItem<93>, kYesNoRows}, kItemPlus256<93>);
inline constexpr ConverterSpec AC_NupFrame =
    SplitUnless9x({"AC_NupFrame", 1199, kItem<139>, kNupFrameRows}, kItem<190>);
inline constexpr ConverterSpec AC_RZNupPageNumber =
    SplitUnless9x({"AC_RZNupPageNumber", 1200, kItem<101>, kYesNoRows}, kItemPlus256<101>);
inline constexpr ConverterSpec AC_RZDuplexStartPage =
    SplitUnless9x({"AC_RZDuplexStartPage", 1203, kItem<100>, kStartPageRows}, kItemPlus256<100>);
inline constexpr ConverterSpec AC_RZLayout = SplitUnless9x({"AC_RZLayout", 1208, kItem<92>, kYesNoRows}, kItemPlus256<92>);
inline constexpr ConverterSpec AC_RZDarkColor{"AC_RZDarkColor", 1219, kItem<202>, kYesNoRows};
inline constexpr ConverterSpec AC_RZColorReverse{"AC_RZColorReverse", 1220, kItem<201>, kYesNoRows};
inline constexpr ConverterSpec AC_RZRedGamma{"AC_RZRedGamma", 1221, kItem<204>, ConvKind::Number, 100, 65500};
inline constexpr ConverterSpec AC_RZGreenGamma{"AC_RZGreenGamma", 1222, kItem<205>, ConvKind::Number, 100, 65500};
inline constexpr ConverterSpec AC_RZBlueGamma{"AC_RZBlueGamma", 1223, kItem<206>, ConvKind::Number, 100, 65500};
inline constexpr ConverterSpec AC_RZBlackMixer{"AC_RZBlackMixer", 1224, kItem<207>, ConvKind::Number, 0, 4000};
inline constexpr ConverterSpec AC_RZWhiteMixer{"AC_RZWhiteMixer", 1225, kItem<208>, ConvKind::Number, 6000, 10000};
inline constexpr ConverterSpec AC_RZSharpEdge =
    SplitUnless9x({"AC_RZSharpEdge", 1226, kItem<108>, kYesNoRows}, kItemPlus256<108>);
inline constexpr ConverterSpec AC_RZChroma{"AC_RZChroma", 1227, kItem<141>, kChromaFiveRows};
// The 9x-only converters: nothing is accepted on the NT family.
inline constexpr ConverterSpec kChromaValue{"AC_RZChromaValue", 1228, kItem<198>, ConvKind::Number, 0, 200};
inline constexpr ConverterChoice kChromaValueChoices[] = {{&kChromaValue, Is9xFamilyOwner}};
inline constexpr ChoiceSpec AC_RZChromaValue{"AC_RZChromaValue", kChromaValueChoices};
inline constexpr ConverterSpec kChromaValueContrast{"AC_RZChromaValueContrast", 1229, kItem<199>, ConvKind::Number, 0,
                                                    200};
inline constexpr ConverterChoice kChromaValueContrastChoices[] = {{&kChromaValueContrast, Is9xFamilyOwner}};
inline constexpr ChoiceSpec AC_RZChromaValueContrast{"AC_RZChromaValueContrast", kChromaValueContrastChoices};
inline constexpr ConverterSpec kDithering{"AC_RZDithering", 1230, kItem<25>, kDitheringRows};
inline constexpr ConverterChoice kDitheringChoices[] = {{&kDithering, Is9xFamilyOwner}};
inline constexpr ChoiceSpec AC_RZDithering{"AC_RZDithering", kDitheringChoices};
inline constexpr ConverterSpec AC_RZIntensifyContrast =
    SplitUnless9x({"AC_RZIntensifyContrast", 1231, kItem<117>, kYesNoRows}, kItemPlus256<117>);
inline constexpr ConverterSpec AC_RZLowResPrint =
    SplitUnless9x({"AC_RZLowResPrint", 1264, kItem<119>, kYesNoRows}, kItemPlus256<119>);
inline constexpr ConverterSpec AC_RZBrushPattern =
    SplitUnless9x({"AC_RZBrushPattern", 1233, kItem<102>, kBrushPatternRows}, kItemPlus256<102>);
inline constexpr ConverterSpec AC_RZGrayDotDensity =
    SplitUnless9x({"AC_RZGrayDotDensity", 1234, kItem<104>, kGrayDotRows}, kItemPlus256<104>);
inline constexpr ConverterSpec AC_RZOCRPitch =
    SplitUnless9x({"AC_RZOCRPitch", 1235, kItem<107>, kYesNoRows}, kItemPlus256<107>);
inline constexpr ConverterSpec AC_RZPrintFacePosUpper{"AC_RZPrintFacePosUpper", 1241, kItem<142>, ConvKind::Number,
                                                      -32767, 32767};
inline constexpr ConverterSpec AC_RZPrintFacePosLeft{"AC_RZPrintFacePosLeft", 1242, kItem<143>, ConvKind::Number,
                                                     -32767, 32767};
inline constexpr ConverterSpec AC_RZPrintReservePosUpper{"AC_RZPrintReservePosUpper", 1243, kItem<144>,
                                                         ConvKind::Number, -32767, 32767};
inline constexpr ConverterSpec AC_RZPrintReservePosLeft{"AC_RZPrintReservePosLeft", 1244, kItem<145>, ConvKind::Number,
                                                        -32767, 32767};
inline constexpr ConverterSpec AC_RZPanelDisplay =
    SplitUnless9x({"AC_RZPanelDisplay", 1245, kItem<1024>, kPanelDisplayRows}, kItem<1025>);
inline constexpr ConverterSpec AC_RZPanelString{"AC_RZPanelString", 1246, kItem<151>, ConvKind::Text, 0, 16};
inline constexpr ConverterSpec AC_RZPaperSizeErrDetect =
    SplitUnless9x({"AC_RZPaperSizeErrDetect", 1247, kItem<98>, kYesNoRows}, kItemPlus256<98>);
inline constexpr ConverterSpec AC_RZDrawFormDataFirst =
    SplitUnless9x({"AC_RZDrawFormDataFirst", 1249, kItem<83>, kYesNoRows}, kItemPlus256<83>);

}  // namespace rz1630

// ---- the members CQvDvmdRZ1640N adds

namespace rz1640 {

inline constexpr ConverterSpec AC_EnvelopeRotate{"AC_EnvelopeRotate", 1107, kItem<215>, kYesNoRows};
inline constexpr ConverterSpec AC_PaperSource =
    SplitUnless9x({"AC_PaperSource", 1000, kFeedSourceT, kFeedSource1640Rows}, kFeedSourceNtSecond);
inline constexpr ConverterSpec AC_Copies{"AC_Copies", 1059, kItem<12>, ConvKind::Number, 1, 999};
inline constexpr ConverterSpec AC_OHPInsertSeetType{"AC_OHPInsertSeetType", 1113, kItem<219>, kSeetTypeRows};
inline constexpr ConverterSpec AC_OHPInsertSheetType{"AC_OHPInsertSheetType", 1263, kItem<219>, kSheetTypeRows};
inline constexpr ConverterSpec AC_OHPInsertSheetBin{"AC_OHPInsertSheetBin", 1075, kItem<218>, kSixTrayRows};
inline constexpr ConverterSpec AC_FaceCover{"AC_FaceCover", 1135, kItem<228>, kYesNoRows};
inline constexpr ConverterSpec AC_ReverceCover{"AC_ReverceCover", 1136, kItem<229>, kYesNoRows};
inline constexpr ConverterSpec AC_FaceCoverTray{"AC_FaceCoverTray", 1138, kItem<226>, kSixTrayRows};
inline constexpr ConverterSpec AC_ReverceCoverTray{"AC_ReverceCoverTray", 1139, kItem<227>, kSixTrayRows};
inline constexpr RefusedSpec AC_RZNupPageNumber{"AC_RZNupPageNumber", 1200};
inline constexpr ConverterSpec AC_RZHeaderFooter{"AC_RZHeaderFooter", 1204, kItem<231>, kYesNoRows};
inline constexpr ConverterSpec AC_RZHFPosition{"AC_RZHFPosition", 1205, kItem<234>, kHFPositionRows};
inline constexpr ConverterSpec AC_RZHFType{"AC_RZHFType", 1206, kItem<232>, kHFTypeRows};
inline constexpr ConverterSpec AC_RZHFString{"AC_RZHFString", 1207, kItem<233>, ConvKind::Text, 0, 64};
inline constexpr auto kSixTraysAndSame = words::Rows(kSixTrayRows, kSameTrayRows);
inline constexpr ConverterSpec AC_RZFirstPageFeed{"AC_RZFirstPageFeed", 1210, kItem<222>, kSixTraysAndSame};
inline constexpr ConverterSpec AC_RZSecondPageFeed{"AC_RZSecondPageFeed", 1211, kItem<223>, kSixTraysAndSame};
inline constexpr ConverterSpec AC_RZOtherPageFeed =
    SplitUnless9x({"AC_RZOtherPageFeed", 1212, kItem<224>, kSixTrayRows}, kItem<192>);
inline constexpr ConverterSpec AC_RZOHPSheetBin =
    SplitUnless9x({"AC_RZOHPSheetBin", 1213, kItem<217>, kSixTrayRows}, kItem<193>);

}  // namespace rz1640

// ---- the members of CQvDvmdRZ1610N: the trays of CQvDvmdRZ1640N without "MSI"

namespace rz1610 {

inline constexpr Tray kSourceTrays[] = {{"Auto", 7},      {"Hopper1", 1}, {"Hopper2", 3},
                                        {"Hopper3", 2},   {"Hopper4", 256}, {"MP", 14}};
inline constexpr Tray kTrays[] = {{"Hopper1", 1}, {"Hopper2", 3}, {"Hopper3", 2}, {"Hopper4", 256}, {"MP", 14}};
inline constexpr auto kTrayRows = TrayRows(kTrays);
inline constexpr auto kTraysAndSame = words::Rows(kTrayRows, kSameTrayRows);
inline constexpr auto kFeedSourceRows = FeedModeSourceRows(kSourceTrays);
// "LongEdge" and "ShortEdge" only with the duplex unit installed; the unit is asked once, after the lookup,
// whatever the word.
inline constexpr LONG kInstalled[] = {1, kListEnd};
inline constexpr WordGate kTwoSidedNeedsUnit[] = {{"LongEdge", "ShortEdge", ConvGate{541, kInstalled}}};
inline constexpr ConverterSpec AC_Duplex = AskingConditions(
    {"AC_Duplex", 1004, kItem<16>, kDuplexRows, {}, kTwoSidedNeedsUnit}, ConvConditions::AfterTheTargets);
inline constexpr ConverterSpec AC_PaperSource =
    SplitUnless9x({"AC_PaperSource", 1000, kFeedSourceT, kFeedSourceRows}, kFeedSourceNtSecond);
inline constexpr ConverterSpec AC_OHPInsertSheetBin{"AC_OHPInsertSheetBin", 1075, kItem<218>, kTrayRows};
inline constexpr ConverterSpec AC_FaceCoverTray{"AC_FaceCoverTray", 1138, kItem<226>, kTrayRows};
inline constexpr ConverterSpec AC_ReverceCoverTray{"AC_ReverceCoverTray", 1139, kItem<227>, kTrayRows};
inline constexpr ConverterSpec AC_RZFirstPageFeed{"AC_RZFirstPageFeed", 1210, kItem<222>, kTraysAndSame};
inline constexpr ConverterSpec AC_RZSecondPageFeed{"AC_RZSecondPageFeed", 1211, kItem<223>, kTraysAndSame};
inline constexpr ConverterSpec AC_RZOtherPageFeed =
    SplitUnless9x({"AC_RZOtherPageFeed", 1212, kItem<224>, kTrayRows}, kItem<192>);
inline constexpr ConverterSpec AC_RZOHPSheetBin =
    SplitUnless9x({"AC_RZOHPSheetBin", 1213, kItem<217>, kTrayRows}, kItem<193>);

}  // namespace rz1610

// ---- the members CQvDvmdRZ1170N adds (CQvDvmdRZ1170NTMB shares them)

namespace rz1170 {

inline constexpr ConverterSpec AC_OutBin = SplitUnless9x({"AC_OutBin", 1001, kItem<137>, kOutBinRows}, kItem<393>);
inline constexpr ConverterSpec AC_PaperSource =
    SplitUnless9x({"AC_PaperSource", 1000, kFeedSourceT, kFeedSource1170Rows}, kFeedSourceNtSecond);
inline constexpr RefusedSpec AC_OffsetCatch{"AC_OffsetCatch", 1055};
inline constexpr ConverterSpec AC_PaperType =
    SplitUnless9x({"AC_PaperType", 1074, kPaperTypeT, kFiveTypeRows}, kPaperTypeNtSecond);
inline constexpr ConverterSpec AC_OHPInsertSheetBin{"AC_OHPInsertSheetBin", 1075, kItem<218>, kThreeTrayRows};
inline constexpr ConverterSpec AC_Res{"AC_Res", 1007, kItem<20>, kTwoResolutionRows};
inline constexpr ConverterSpec AC_FaceCoverTray{"AC_FaceCoverTray", 1138, kItem<226>, kThreeTrayRows};
inline constexpr ConverterSpec AC_ReverceCoverTray{"AC_ReverceCoverTray", 1139, kItem<227>, kThreeTrayRows};
inline constexpr auto kThreeTraysAndSame = words::Rows(kThreeTrayRows, kSameTrayRows);
inline constexpr ConverterSpec AC_RZFirstPageFeed{"AC_RZFirstPageFeed", 1210, kItem<222>, kThreeTraysAndSame};
inline constexpr ConverterSpec AC_RZSecondPageFeed{"AC_RZSecondPageFeed", 1211, kItem<223>, kThreeTraysAndSame};
inline constexpr ConverterSpec AC_RZOtherPageFeed =
    SplitUnless9x({"AC_RZOtherPageFeed", 1212, kItem<224>, kThreeTrayRows}, kItem<192>);
inline constexpr ConverterSpec AC_RZOHPSheetBin =
    SplitUnless9x({"AC_RZOHPSheetBin", 1213, kItem<217>, kThreeTrayRows}, kItem<193>);
inline constexpr ConverterSpec AC_RZChroma{"AC_RZChroma", 1227, kItem<141>, kChromaThreeRows};
inline constexpr ConverterSpec kIntensifyContrast9x{"AC_RZIntensifyContrast", 1231, kItem<117>, kYesNoRows};
inline constexpr ConverterChoice kIntensifyContrastChoices[] = {{&kIntensifyContrast9x, Is9xFamilyOwner}};
inline constexpr ChoiceSpec AC_RZIntensifyContrast{"AC_RZIntensifyContrast", kIntensifyContrastChoices};
inline constexpr RefusedSpec AC_RZGrayDotDensity{"AC_RZGrayDotDensity", 1234};
inline constexpr RefusedSpec AC_RZPaperSizeErrDetect{"AC_RZPaperSizeErrDetect", 1247};

}  // namespace rz1170

// ---- the members of CQvDvmdRZ1340N that no other class has

namespace rz1340 {

inline constexpr ConverterSpec AC_FitToOutPaper =
    SplitUnless9x({"AC_FitToOutPaper", 1003, kItem<138>, kNupRows}, kItem<189>);
inline constexpr ConverterSpec AC_PaperSource =
    SplitUnless9x({"AC_PaperSource", 1000, kFeedSourceT, kFeedSource1340Rows}, kFeedSourceNtSecond);
inline constexpr ConverterSpec AC_OHPInsertSheetBin{"AC_OHPInsertSheetBin", 1075, kItem<218>, kFourTrayRows};
inline constexpr ConverterSpec AC_FaceCoverTray{"AC_FaceCoverTray", 1138, kItem<226>, kFourTrayRows};
inline constexpr ConverterSpec AC_ReverceCoverTray{"AC_ReverceCoverTray", 1139, kItem<227>, kFourTrayRows};
inline constexpr auto kFourTraysAndSame = words::Rows(kFourTrayRows, kSameTrayRows);
inline constexpr ConverterSpec AC_RZFirstPageFeed{"AC_RZFirstPageFeed", 1210, kItem<222>, kFourTraysAndSame};
inline constexpr ConverterSpec AC_RZSecondPageFeed{"AC_RZSecondPageFeed", 1211, kItem<223>, kFourTraysAndSame};
inline constexpr ConverterSpec AC_RZOtherPageFeed =
    SplitUnless9x({"AC_RZOtherPageFeed", 1212, kItem<224>, kFourTrayRows}, kItem<192>);
inline constexpr ConverterSpec AC_RZOHPSheetBin =
    SplitUnless9x({"AC_RZOHPSheetBin", 1213, kItem<217>, kFourTrayRows}, kItem<193>);

}  // namespace rz1340

// ---- the members of CQvDvmdRZ1420N that no earlier class has (CQvDvmdRZ2070N shares the resolutions)

namespace rz1420 {

inline constexpr Tray kSourceTrays[] = {{"Auto", 7},    {"Hopper1", 1}, {"Hopper2", 3},
                                        {"Hopper3", 2}, {"MP", 14},     {"MSI", 4}};
inline constexpr Tray kTrays[] = {{"Hopper1", 1}, {"Hopper2", 3}, {"Hopper3", 2}, {"MP", 14}, {"MSI", 4}};
inline constexpr auto kTrayRows = TrayRows(kTrays);
inline constexpr auto kTraysAndSame = words::Rows(kTrayRows, kSameTrayRows);
inline constexpr auto kFeedSourceRows = FeedModeSourceRows(kSourceTrays);
inline constexpr ConverterSpec AC_PaperSource =
    SplitUnless9x({"AC_PaperSource", 1000, kFeedSourceT, kFeedSourceRows}, kFeedSourceNtSecond);
inline constexpr ConverterSpec AC_OHPInsertSheetBin{"AC_OHPInsertSheetBin", 1075, kItem<218>, kTrayRows};
inline constexpr ConverterSpec AC_FaceCoverTray{"AC_FaceCoverTray", 1138, kItem<226>, kTrayRows};
inline constexpr ConverterSpec AC_ReverceCoverTray{"AC_ReverceCoverTray", 1139, kItem<227>, kTrayRows};
inline constexpr ConverterSpec AC_RZFirstPageFeed{"AC_RZFirstPageFeed", 1210, kItem<222>, kTraysAndSame};
inline constexpr ConverterSpec AC_RZSecondPageFeed{"AC_RZSecondPageFeed", 1211, kItem<223>, kTraysAndSame};
inline constexpr ConverterSpec AC_RZOtherPageFeed =
    SplitUnless9x({"AC_RZOtherPageFeed", 1212, kItem<224>, kTrayRows}, kItem<192>);
inline constexpr ConverterSpec AC_RZOHPSheetBin =
    SplitUnless9x({"AC_RZOHPSheetBin", 1213, kItem<217>, kTrayRows}, kItem<193>);
// "1200" after the others; "200" on the NT family only.
inline constexpr Arg kResolution1200[] = {"1200", 1200};
inline constexpr auto kRes9xRows = words::Rows(kResolutions240To600, kResolution1200);
inline constexpr auto kResNtRows = words::Rows(kResolutionsNtRows, kResolution1200);
inline constexpr ConverterSpec kRes9x{"AC_Res", 1007, kItem<20>, kRes9xRows};
inline constexpr ConverterSpec kResNt{"AC_Res", 1007, kItem<20>, kResNtRows};
inline constexpr ConverterChoice kResChoices[] = {{&kRes9x, Is9xFamilyOwner}, {&kResNt}};
inline constexpr ChoiceSpec AC_Res{"AC_Res", kResChoices};

}  // namespace rz1420

// ---- the members of CQvDvmdRZ2070N that no earlier class has

namespace rz2070 {

inline constexpr Arg kOutBinRows[] = {
    "Auto",                0,
    "Stacker",             1,
    "HighCapacityStacker", 2,
};
inline constexpr ConverterSpec AC_OutBin = SplitUnless9x({"AC_OutBin", 1001, kItem<137>, kOutBinRows}, kItem<393>);
// One item (and its second); no feed modes and no "MP".
inline constexpr Tray kSourceTrays[] = {{"Auto", 7}, {"Hopper1", 1}, {"Hopper2", 3}, {"Hopper3", 2}, {"MSI", 4}};
inline constexpr auto kSourceRows = TrayRows(kSourceTrays);
inline constexpr ConverterSpec AC_PaperSource =
    SplitUnless9x({"AC_PaperSource", 1000, kSourceT, kSourceRows}, kSourceNtSecond);

}  // namespace rz2070

// ---- the members that CQvDvmdRZ1910N and CQvDvmdRZ1910NTMB share: long paper, four output bins and four
// paper types

namespace rz1910 {

inline constexpr Arg kLongPaper[] = {"Long", 274};
inline constexpr auto kPaperSize9xRows = words::Rows(kPaperSizeFull9xRows, kLongPaper);
inline constexpr auto kPaperSizeNtRows = words::Rows(kPaperSizeFullNtRows, kLongPaper);
inline constexpr ConverterSpec kPaperSize9x{"AC_PaperSize", 1041, kPaperSizeT, kPaperSize9xRows};
inline constexpr ConverterSpec kPaperSizeNt{"AC_PaperSize", 1041, kPaperSizeT, kPaperSizeNtRows};
inline constexpr ConverterChoice kPaperSizeChoices[] = {{&kPaperSize9x, Is9xFamilyOwner}, {&kPaperSizeNt}};
inline constexpr ChoiceSpec AC_PaperSize{"AC_PaperSize", kPaperSizeChoices};
inline constexpr auto kOutPaper9xRows = words::Rows(kOutPaperFull9xRows, kLongPaper);
inline constexpr auto kOutPaperNtRows = words::Rows(kOutPaperFullNtRows, kLongPaper);
inline constexpr ConverterSpec kOutPaper9x{"AC_OutPaperSize", 1002, kOutPaperT, kOutPaper9xRows};
inline constexpr ConverterSpec kOutPaperNt =
    SplitUnless9x({"AC_OutPaperSize", 1002, kOutPaperT, kOutPaperNtRows}, kOutPaperNtSecond);
inline constexpr ConverterChoice kOutPaperChoices[] = {{&kOutPaper9x, Is9xFamilyOwner}, {&kOutPaperNt}};
inline constexpr ChoiceSpec AC_OutPaperSize{"AC_OutPaperSize", kOutPaperChoices};
inline constexpr Arg kOutBinRows[] = {
    "Auto",            0,
    "Stacker",         1,
    "OffsetCatchTray", 2,
    "FaceUp",          3,
};
inline constexpr ConverterSpec AC_OutBin = SplitUnless9x({"AC_OutBin", 1001, kItem<137>, kOutBinRows}, kItem<393>);
inline constexpr Arg kPaperTypeRows[] = {
    "Normal", 0,
    "Thick",  1,
    "Thick2", 2,
    "OHP",    3,
};
inline constexpr ConverterSpec AC_PaperType =
    SplitUnless9x({"AC_PaperType", 1074, kPaperTypeT, kPaperTypeRows}, kPaperTypeNtSecond);

}  // namespace rz1910

// ---- device converters: an option not installed (0) takes back the settings that need it

inline constexpr LONG kNotInstalled[] = {0, kListEnd};
inline constexpr LONG kOn[] = {1, kListEnd};
inline constexpr LONG kOffsetCatchTray[] = {2, kListEnd};
inline constexpr LONG kFaceUpTray[] = {3, kListEnd};
inline constexpr DWORD kPageTrays[] = {222, 223, 224, 226, 227};
inline constexpr DWORD kOhpTrays[] = {217, 218};
// Without the duplex unit (541) two-sided printing goes back to "None".
inline constexpr DeviceFixSpec AC_DefDuplex{"AC_DefDuplex", {541, kNotInstalled}, {16, kOn, true}, kItem<16>, {},
                                            kAnyValue, 1};
// Without the offset catch tray (551) or the face-up tray (549) the output bin that needs it goes back to "Auto".
inline constexpr DeviceFixSpec AC_DefOCT{"AC_DefOCT", {551, kNotInstalled}, {137, kOffsetCatchTray}, kItem<137>,
                                         kItem<393>, kAnyValue, 0};
inline constexpr DeviceFixSpec AC_DefFUT{"AC_DefFUT", {549, kNotInstalled}, {137, kFaceUpTray}, kItem<137>,
                                         kItem<393>, kAnyValue, 0};
// Without the manual sheet inserter (552) "MSI" (4) becomes "Hopper1" (1) where a feed mode uses it.
inline constexpr DeviceFixSpec AC_DefMSItoPageSourceMSI{"AC_DefMSItoPageSourceMSI", {552, kNotInstalled}, {221, kOn},
                                                        kPageTrays, {}, 4, 1};
inline constexpr DeviceFixSpec AC_DefMSItoOHPSourceMSI{"AC_DefMSItoOHPSourceMSI", {552, kNotInstalled}, {216, kOn},
                                                       kOhpTrays, {}, 4, 1};

}  // namespace oem
