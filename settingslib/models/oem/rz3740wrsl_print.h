// The setting converters of CQvDvmdRZ3740WRSL and of the three-hopper CQvDvmdRZ3620WRSL derived from it:
// hoppers 2 to 4 while installed (2 or 3), stored and sample print with the hard disk, long paper, 1200 dpi
// and the paper-size error detection per tray; a driver not of the 9x family writes the second items too.
#pragma once

#include "settingslib/models/oem/rz1680_print.h"
#include "settingslib/rules/gated_bracket_word_kit.h"

namespace oem::rz3740 {

// Hoppers 2, 3 and 4 (533, 534, 535) are installed at 2 or 3; the hard disk (550) at 1.
inline constexpr LONG kInstalled[] = {2, 3, kListEnd};
inline constexpr LONG kOne[] = {1, kListEnd};
inline constexpr LONG kZero[] = {0, kListEnd};
inline constexpr ConvGate kHopper2{533, kInstalled};
inline constexpr ConvGate kHopper3{534, kInstalled};
inline constexpr ConvGate kHopper4{535, kInstalled};

inline constexpr WordGate kPrintTypeNeedsDisk[] = {{"Yes", "SamplePrint", ConvGate{550, kOne}}};
// The hard disk is asked once, after the target is looked up.
inline constexpr ConverterSpec AC_PrintType = AskingConditions(
    {"AC_PrintType", 1131, kItem<431>, rz1680::kPrintTypeRows, {}, kPrintTypeNeedsDisk},
    ConvConditions::AfterTheTargets);

// Paper: long paper on both families, "User" on the Windows 9x family only.
inline constexpr Arg kLong[] = {"Long", 274};
inline constexpr auto kPaperSizeNtRows = words::Rows(words::Rows(kPaperSizeHead, kLong), rz1680::kScaledSizes);
inline constexpr auto kPaperSize9xRows =
    words::Rows(words::Rows(words::Rows(kPaperSizeHead, kLong), kOutPaperUser), rz1680::kScaledSizes);
inline constexpr ConverterSpec kPaperSize9x{"AC_PaperSize", 1041, kPaperSizeT, kPaperSize9xRows};
inline constexpr ConverterSpec kPaperSizeNt{"AC_PaperSize", 1041, kPaperSizeT, kPaperSizeNtRows};
inline constexpr ConverterChoice kPaperSizeChoices[] = {{&kPaperSize9x, Is9xFamilyOwner}, {&kPaperSizeNt}};
inline constexpr ChoiceSpec AC_PaperSize{"AC_PaperSize", kPaperSizeChoices};
inline constexpr auto kOutPaper9xRows =
    words::Rows(words::Rows(words::Rows(rz1680::kOutPaperSame9x, kOutPaperFullSizes), kOutPaperUser), kLong);
inline constexpr auto kOutPaperNtRows = words::Rows(words::Rows(kOutPaperSame, kOutPaperFullSizes), kLong);
inline constexpr ConverterSpec kOutPaper9x{"AC_OutPaperSize", 1002, kOutPaperT, kOutPaper9xRows};
inline constexpr ConverterSpec kOutPaperNt =
    SplitUnless9x({"AC_OutPaperSize", 1002, kOutPaperT, kOutPaperNtRows}, kOutPaperNtSecond);
inline constexpr ConverterChoice kOutPaperChoices[] = {{&kOutPaper9x, Is9xFamilyOwner}, {&kOutPaperNt}};
inline constexpr ChoiceSpec AC_OutPaperSize{"AC_OutPaperSize", kOutPaperChoices};

// The second item on every driver not of the 9x family.
inline constexpr ConverterSpec AC_Scale =
    SplitUnless9x({"AC_Scale", 1063, kItem<135>, ConvKind::Number, 10, 400}, kItem<187>);

// Both items on both families, counted from 0.
inline constexpr Arg kNupOrderRows[] = {
    "Jun",       0, 0,
    "Gyaku",     1, 1,
    "JunYOKO",   0, 0,
    "GyakuYOKO", 2, 2,
    "GyakuTATE", 4, 4,
    "JunTATE",   1, 1,
};
inline constexpr ConverterSpec AC_NupOrientation{"AC_NupOrientation", 1066, rz1680::kNupOrderT, kNupOrderRows};

// Trays: the hoppers are asked first, before the targets are looked up.
constexpr ConverterSpec HoppersFirst(ConverterSpec spec, std::span<const DWORD> ntSecond) {
  return SplitUnless9x(AskingConditions(spec, ConvConditions::BeforeTheTargets), ntSecond);
}
inline constexpr WordGate kHoppersInstalled[] = {
    {"Hopper2", "Hopper2", kHopper2}, {"Hopper3", "Hopper3", kHopper3}, {"Hopper4", "Hopper4", kHopper4}};
inline constexpr ConverterSpec AC_PaperSource = HoppersFirst(
    {"AC_PaperSource", 1000, kSourceT, rz1680::kSourceRows, {}, kHoppersInstalled}, kSourceNtSecond);
inline constexpr ConverterSpec AC_FaceCoverTray =
    HoppersFirst({"AC_FaceCoverTray", 1138, kItem<226>, rz1680::kTrayRows, {}, kHoppersInstalled}, kItem<284>);
inline constexpr ConverterSpec AC_RZFirstPageFeed = HoppersFirst(
    {"AC_RZFirstPageFeed", 1210, kItem<222>, rz1680::kPageTrayRows, {}, kHoppersInstalled}, kItem<282>);
inline constexpr ConverterSpec AC_RZSecondPageFeed = HoppersFirst(
    {"AC_RZSecondPageFeed", 1211, kItem<223>, rz1680::kPageTrayRows, {}, kHoppersInstalled}, kItem<283>);
inline constexpr ConverterSpec AC_RZOtherPageFeed =
    HoppersFirst({"AC_RZOtherPageFeed", 1212, rz1680::kOtherPageT, rz1680::kOtherPageRows, {}, kHoppersInstalled},
                rz1680::kOtherPageNtSecond);
inline constexpr ConverterSpec AC_ReverceCoverTray =
    HoppersFirst({"AC_ReverceCoverTray", 1139, kItem<227>, rz1680::kTrayRows, {}, kHoppersInstalled}, kItem<285>);
inline constexpr ConverterSpec AC_OHPInsertSheetBin =
    HoppersFirst({"AC_OHPInsertSheetBin", 1075, kItem<218>, rz1680::kTrayRows, {}, kHoppersInstalled}, kItem<286>);

// Four paper types, and the same four for automatic selection.
inline constexpr Arg kPaperTypeRows[] = {
    "Normal",     0,
    "Thick",      6,
    "SuperThick", 8,
    "OHP",        20,
};
inline constexpr ConverterSpec AC_PaperType =
    SplitUnless9x({"AC_PaperType", 1074, kItem<420>, kPaperTypeRows}, kItem<281>);
inline constexpr Arg kPaperTypeForApsRows[] = {
    "Normal",     0,
    "Thick",      3,
    "SuperThick", 4,
    "OHP",        9,
};
inline constexpr ConverterSpec AC_PaperTypeForAPS =
    SplitUnless9x({"AC_PaperTypeForAPS", 1182, kPaperTypeT, kPaperTypeForApsRows}, kPaperTypeNtSecond);

// 1200 dpi; 200 dpi on the NT family only.
inline constexpr Arg kResolution1200[] = {"1200", 1200};
inline constexpr auto kRes9xRows = words::Rows(kResolution1200, kResolutions240To600);
inline constexpr auto kResNtRows = words::Rows(kRes9xRows, kResolution200);
inline constexpr ConverterSpec kRes9x{"AC_Res", 1007, kItem<20>, kRes9xRows};
inline constexpr ConverterSpec kResNt{"AC_Res", 1007, kItem<20>, kResNtRows};
inline constexpr ConverterChoice kResChoices[] = {{&kRes9x, Is9xFamilyOwner}, {&kResNt}};
inline constexpr ChoiceSpec AC_Res{"AC_Res", kResChoices};

inline constexpr ConverterSpec AC_NupFrame =
    SplitUnless9x({"AC_NupFrame", 1199, kItem<139>, kNupFrameRows}, kItem<190>);
inline constexpr Arg kChromaRows[] = {
    "Palest",     0,
    "Paler",      1,
    "Normal",     2,
    "Fuscouser",  3,
    "Fuscousest", 4,
};
// 298 on the Windows 9x family; 141, then 298 on the NT family.
inline constexpr DWORD kChromaNtT[] = {141, 298};
inline constexpr Arg kChromaNtRows[] = {
    "Palest",     0, 0,
    "Paler",      1, 1,
    "Normal",     2, 2,
    "Fuscouser",  3, 3,
    "Fuscousest", 4, 4,
};
inline constexpr ConverterSpec kChroma9x{"AC_RZChroma", 1227, kItem<298>, kChromaRows};
inline constexpr ConverterSpec kChromaNt{"AC_RZChroma", 1227, kChromaNtT, kChromaNtRows};
inline constexpr ConverterChoice kChromaChoices[] = {{&kChroma9x, Is9xFamilyOwner}, {&kChromaNt}};
inline constexpr ChoiceSpec AC_RZChroma{"AC_RZChroma", kChromaChoices};

// "Tray[Yes]" or "Tray[No]": the detection of that tray; hoppers 2 to 4 while installed.
inline constexpr BracketWord kSwitchWords[] = {{"Yes", 1}, {"No", 0}};
inline constexpr DWORD kSizeErrT[] = {98, 302, 304, 305, 306};
inline constexpr const char* kSizeErrNames[] = {"MSI", "Hopper1", "Hopper2", "Hopper3", "Hopper4"};
inline constexpr ConvGate kSizeErrGates[] = {{0, {}}, {0, {}}, kHopper2, kHopper3, kHopper4};
inline constexpr GatedBracketWordSpec AC_RZPaperSizeErr{
    {"AC_RZPaperSizeErr", 1392, kSizeErrT, kSizeErrNames, kSwitchWords}, kSizeErrGates};

// Device option: without the hard disk stored and sample print go back to "No".
inline constexpr DeviceFixSpec AC_HDD{"AC_HDD", {550, kZero}, {431, kZero, true}, kItem<431>};

}  // namespace oem::rz3740

// CQvDvmdRZ3620WRSL: no fourth hopper and no 1200 dpi.
namespace oem::rz3620 {

using rz3740::kHopper2;
using rz3740::kHopper3;

inline constexpr WordGate kHoppersInstalled[] = {{"Hopper2", "Hopper2", kHopper2}, {"Hopper3", "Hopper3", kHopper3}};
inline constexpr Arg kSourceRows[] = {
    "Auto",    7,
    "Hopper1", 1,
    "MSI",     4,
    "Hopper2", 3,
    "Hopper3", 2,
};
inline constexpr Arg kTrayRows[] = {
    "Hopper1", 1,
    "MSI",     4,
    "Hopper2", 3,
    "Hopper3", 2,
};
inline constexpr Arg kPageTrayRows[] = {
    "Hopper1", 1,
    "MSI",     4,
    "Same",    300,
    "Hopper2", 3,
    "Hopper3", 2,
};
inline constexpr Arg kOtherPageRows[] = {
    "Hopper1", 1, 1,
    "MSI",     4, 4,
    "Hopper2", 3, 3,
    "Hopper3", 2, 2,
};
inline constexpr ConverterSpec AC_PaperSource =
    rz3740::HoppersFirst({"AC_PaperSource", 1000, kSourceT, kSourceRows, {}, kHoppersInstalled}, kSourceNtSecond);
inline constexpr ConverterSpec AC_FaceCoverTray =
    rz3740::HoppersFirst({"AC_FaceCoverTray", 1138, kItem<226>, kTrayRows, {}, kHoppersInstalled}, kItem<284>);
inline constexpr ConverterSpec AC_RZFirstPageFeed =
    rz3740::HoppersFirst({"AC_RZFirstPageFeed", 1210, kItem<222>, kPageTrayRows, {}, kHoppersInstalled}, kItem<282>);
inline constexpr ConverterSpec AC_RZSecondPageFeed =
    rz3740::HoppersFirst({"AC_RZSecondPageFeed", 1211, kItem<223>, kPageTrayRows, {}, kHoppersInstalled}, kItem<283>);
inline constexpr ConverterSpec AC_RZOtherPageFeed =
    rz3740::HoppersFirst({"AC_RZOtherPageFeed", 1212, rz1680::kOtherPageT, kOtherPageRows, {}, kHoppersInstalled},
                rz1680::kOtherPageNtSecond);
inline constexpr ConverterSpec AC_ReverceCoverTray =
    rz3740::HoppersFirst({"AC_ReverceCoverTray", 1139, kItem<227>, kTrayRows, {}, kHoppersInstalled}, kItem<285>);
inline constexpr ConverterSpec AC_OHPInsertSheetBin =
    rz3740::HoppersFirst({"AC_OHPInsertSheetBin", 1075, kItem<218>, kTrayRows, {}, kHoppersInstalled}, kItem<286>);

inline constexpr ConverterSpec kRes9x{"AC_Res", 1007, kItem<20>, kResolutions240To600};
inline constexpr ConverterSpec kResNt{"AC_Res", 1007, kItem<20>, kResolutionsNtRows};
inline constexpr ConverterChoice kResChoices[] = {{&kRes9x, Is9xFamilyOwner}, {&kResNt}};
inline constexpr ChoiceSpec AC_Res{"AC_Res", kResChoices};

inline constexpr DWORD kSizeErrT[] = {98, 302, 304, 305};
inline constexpr const char* kSizeErrNames[] = {"MSI", "Hopper1", "Hopper2", "Hopper3"};
inline constexpr ConvGate kSizeErrGates[] = {{0, {}}, {0, {}}, kHopper2, kHopper3};
inline constexpr GatedBracketWordSpec AC_RZPaperSizeErr{
    {"AC_RZPaperSizeErr", 1392, kSizeErrT, kSizeErrNames, rz3740::kSwitchWords}, kSizeErrGates};

}  // namespace oem::rz3620
