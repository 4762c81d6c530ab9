// The setting and device-option converters of CQvDvmdRZ3710NWRSL and of the two RZ3640 classes derived from
// it: CQvDvmdRZ3740WRSL's trays with the multi-purpose cassette ("MP", 770 = 1), whose paper-size error
// detection moves each tray one slot on, and duplex back to one-sided without the unit.
#pragma once

#include "settingslib/models/oem/rz3740wrsl_print.h"

namespace oem::rz3710 {

using rz3740::kHopper2;
using rz3740::kHopper3;
using rz3740::kHopper4;
using rz3740::kOne;
using rz3740::kZero;

inline constexpr ConvGate kCassette{770, kOne};
inline constexpr ConvGate kNoCassette{770, kOne, true};

// Trays: "MP" with the cassette, "Hopper4" only without it.
inline constexpr Arg kSourceRows[] = {
    "Auto",    7,
    "Hopper1", 1,
    "MSI",     4,
    "MP",      14,
    "Hopper2", 3,
    "Hopper3", 2,
    "Hopper4", 256,
};
inline constexpr Arg kTrayRows[] = {
    "Hopper1", 1,
    "MSI",     4,
    "MP",      14,
    "Hopper2", 3,
    "Hopper3", 2,
    "Hopper4", 256,
};
inline constexpr Arg kPageTrayRows[] = {
    "Hopper1", 1,
    "MSI",     4,
    "Same",    300,
    "MP",      14,
    "Hopper2", 3,
    "Hopper3", 2,
    "Hopper4", 256,
};
inline constexpr Arg kOtherPageRows[] = {
    "Hopper1", 1,   1,
    "MSI",     4,   4,
    "MP",      14,  14,
    "Hopper2", 3,   3,
    "Hopper3", 2,   2,
    "Hopper4", 256, 256,
};
// The hoppers' conditions, then the cassette's, asked first (the gates name the items in that order).
inline constexpr WordGate kTrayGates[] = {{"Hopper2", "Hopper2", kHopper2},
                                          {"Hopper3", "Hopper3", kHopper3},
                                          {"Hopper4", "Hopper4", kHopper4},
                                          {"MP", "MP", kCassette},
                                          {"Hopper4", "Hopper4", kNoCassette}};
inline constexpr ConverterSpec AC_PaperSource =
    rz3740::HoppersFirst({"AC_PaperSource", 1000, kSourceT, kSourceRows, {}, kTrayGates}, kSourceNtSecond);
inline constexpr ConverterSpec AC_FaceCoverTray =
    rz3740::HoppersFirst({"AC_FaceCoverTray", 1138, kItem<226>, kTrayRows, {}, kTrayGates}, kItem<284>);
inline constexpr ConverterSpec AC_RZFirstPageFeed =
    rz3740::HoppersFirst({"AC_RZFirstPageFeed", 1210, kItem<222>, kPageTrayRows, {}, kTrayGates}, kItem<282>);
inline constexpr ConverterSpec AC_RZSecondPageFeed =
    rz3740::HoppersFirst({"AC_RZSecondPageFeed", 1211, kItem<223>, kPageTrayRows, {}, kTrayGates}, kItem<283>);
inline constexpr ConverterSpec AC_RZOtherPageFeed = rz3740::HoppersFirst(
    {"AC_RZOtherPageFeed", 1212, rz1680::kOtherPageT, kOtherPageRows, {}, kTrayGates}, rz1680::kOtherPageNtSecond);
inline constexpr ConverterSpec AC_ReverceCoverTray =
    rz3740::HoppersFirst({"AC_ReverceCoverTray", 1139, kItem<227>, kTrayRows, {}, kTrayGates}, kItem<285>);
inline constexpr ConverterSpec AC_OHPInsertSheetBin =
    rz3740::HoppersFirst({"AC_OHPInsertSheetBin", 1075, kItem<218>, kTrayRows, {}, kTrayGates}, kItem<286>);

// Paper-size error detection: with the cassette "MP" takes hopper 1's slot and each hopper the next one.
inline constexpr ConvGate kCassetteAlone[] = {kCassette};
inline constexpr ConvGate kNoCassetteAlone[] = {kNoCassette};
inline constexpr ConvGate kHopper2WithCassette[] = {kCassette, kHopper2};
inline constexpr ConvGate kHopper3WithCassette[] = {kCassette, kHopper3};
inline constexpr ConvGate kHopper2WithoutCassette[] = {kNoCassette, kHopper2};
inline constexpr ConvGate kHopper3WithoutCassette[] = {kNoCassette, kHopper3};
inline constexpr ConvGate kHopper4WithoutCassette[] = {kNoCassette, kHopper4};
inline constexpr SlotName kSizeErrNames[] = {
    {"MSI", 0},
    {"MP", 1, kCassetteAlone},
    {"Hopper1", 2, kCassetteAlone},
    {"Hopper2", 3, kHopper2WithCassette},
    {"Hopper3", 4, kHopper3WithCassette},
    {"Hopper1", 1, kNoCassetteAlone},
    {"Hopper2", 2, kHopper2WithoutCassette},
    {"Hopper3", 3, kHopper3WithoutCassette},
    {"Hopper4", 4, kHopper4WithoutCassette},
};
// The three hoppers, then the cassette, asked before the targets.
inline constexpr DWORD kSizeErrAskedFirst[] = {533, 534, 535, 770};
inline constexpr SlotWordSpec AC_RZPaperSizeErr{"AC_RZPaperSizeErr", 1392,          rz3740::kSizeErrT,
                                                kSizeErrNames,       rz3740::kSwitchWords, kSizeErrAskedFirst};

inline constexpr ConverterSpec AC_RZPrintFacePosUpper{"AC_RZPrintFacePosUpper", 1241, kItem<142>, ConvKind::Number,
                                                      -32767, 32767};
inline constexpr ConverterSpec AC_RZPrintFacePosLeft{"AC_RZPrintFacePosLeft", 1242, kItem<143>, ConvKind::Number,
                                                     -32767, 32767};
inline constexpr ConverterSpec AC_RZPrintReservePosUpper{"AC_RZPrintReservePosUpper", 1243, kItem<144>,
                                                         ConvKind::Number, -32767, 32767};
inline constexpr ConverterSpec AC_RZPrintReservePosLeft{"AC_RZPrintReservePosLeft", 1244, kItem<145>,
                                                        ConvKind::Number, -32767, 32767};

// Device options: without the duplex unit back to one-sided.
inline constexpr LONG kOneSided[] = {1, kListEnd};
inline constexpr DeviceFixSpec AC_DefDuplex{"AC_DefDuplex", {541, kZero}, {16, kOneSided, true}, kItem<16>, {},
                                            kAnyValue, 1};

}  // namespace oem::rz3710

// The two RZ3640 classes: no fourth hopper, and no third hopper with the cassette.
namespace oem::rz3640 {

using rz3710::kCassette;
using rz3710::kNoCassette;
using rz3740::kHopper2;
using rz3740::kHopper3;

inline constexpr Arg kSourceRows[] = {
    "Auto",    7,
    "Hopper1", 1,
    "MSI",     4,
    "MP",      14,
    "Hopper2", 3,
    "Hopper3", 2,
};
inline constexpr Arg kTrayRows[] = {
    "Hopper1", 1,
    "MSI",     4,
    "MP",      14,
    "Hopper2", 3,
    "Hopper3", 2,
};
inline constexpr Arg kPageTrayRows[] = {
    "Hopper1", 1,
    "MSI",     4,
    "Same",    300,
    "MP",      14,
    "Hopper2", 3,
    "Hopper3", 2,
};
inline constexpr Arg kOtherPageRows[] = {
    "Hopper1", 1,  1,
    "MSI",     4,  4,
    "MP",      14, 14,
    "Hopper2", 3,  3,
    "Hopper3", 2,  2,
};
inline constexpr WordGate kTrayGates[] = {{"Hopper2", "Hopper2", kHopper2},
                                          {"Hopper3", "Hopper3", kHopper3},
                                          {"MP", "MP", kCassette},
                                          {"Hopper3", "Hopper3", kNoCassette}};
inline constexpr ConverterSpec AC_PaperSource =
    rz3740::HoppersFirst({"AC_PaperSource", 1000, kSourceT, kSourceRows, {}, kTrayGates}, kSourceNtSecond);
inline constexpr ConverterSpec AC_FaceCoverTray =
    rz3740::HoppersFirst({"AC_FaceCoverTray", 1138, kItem<226>, kTrayRows, {}, kTrayGates}, kItem<284>);
inline constexpr ConverterSpec AC_RZFirstPageFeed =
    rz3740::HoppersFirst({"AC_RZFirstPageFeed", 1210, kItem<222>, kPageTrayRows, {}, kTrayGates}, kItem<282>);
inline constexpr ConverterSpec AC_RZSecondPageFeed =
    rz3740::HoppersFirst({"AC_RZSecondPageFeed", 1211, kItem<223>, kPageTrayRows, {}, kTrayGates}, kItem<283>);
inline constexpr ConverterSpec AC_RZOtherPageFeed = rz3740::HoppersFirst(
    {"AC_RZOtherPageFeed", 1212, rz1680::kOtherPageT, kOtherPageRows, {}, kTrayGates}, rz1680::kOtherPageNtSecond);
inline constexpr ConverterSpec AC_ReverceCoverTray =
    rz3740::HoppersFirst({"AC_ReverceCoverTray", 1139, kItem<227>, kTrayRows, {}, kTrayGates}, kItem<285>);
inline constexpr ConverterSpec AC_OHPInsertSheetBin =
    rz3740::HoppersFirst({"AC_OHPInsertSheetBin", 1075, kItem<218>, kTrayRows, {}, kTrayGates}, kItem<286>);

inline constexpr SlotName kSizeErrNames[] = {
    {"MSI", 0},
    {"MP", 1, rz3710::kCassetteAlone},
    {"Hopper1", 2, rz3710::kCassetteAlone},
    {"Hopper2", 3, rz3710::kHopper2WithCassette},
    {"Hopper1", 1, rz3710::kNoCassetteAlone},
    {"Hopper2", 2, rz3710::kHopper2WithoutCassette},
    {"Hopper3", 3, rz3710::kHopper3WithoutCassette},
};
inline constexpr DWORD kSizeErrAskedFirst[] = {533, 534, 770};
inline constexpr SlotWordSpec AC_RZPaperSizeErr{"AC_RZPaperSizeErr", 1392,          rz3620::kSizeErrT,
                                                kSizeErrNames,       rz3740::kSwitchWords, kSizeErrAskedFirst};

}  // namespace oem::rz3640
