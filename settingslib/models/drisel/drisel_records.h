// The papers and margin limits of the Drisel family.
#pragma once

#include <cstddef>

#include "settingslib/frame/records.h"
#include "settingslib/frame/value_map.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/record_maps.h"
#include "settingslib/rules/words.h"

namespace drisel {

// The papers that margins are checked against: shorter and longer side in 0.1 mm.
inline constexpr PaperExtent kPapers[] = {
    {"A1", 5940, 8410},       {"A2", 4200, 5940},       {"A3", 2970, 4200},        {"B4", 2570, 3640},
    {"A4", 2100, 2970},       {"B5", 1820, 2570},       {"A5", 1480, 2100},        {"B6", 1280, 1820},
    {"A6", 1050, 1480},       {"Hagaki", 1000, 1480},   {"JENVCHOU3", 1200, 2350}, {"C4", 2290, 3240},
    {"C5", 1620, 2290},       {"COM10", 1050, 2410},    {"DL", 1100, 2200},        {"Monarch", 984, 1910},
    {"16KAI", 1940, 2670},    {"8KAI", 2670, 3880},     {"16KAIW", 1950, 2700},    {"8KAIW", 2700, 3900},
    {"8.5X11", 2159, 2794},   {"8.5X14", 2159, 3556},   {"4X6", 1016, 1524},       {"5X7", 1270, 1778},
    {"5.5X8.5", 1397, 2159},  {"7.25X10.5", 1841, 2667}, {"8X10", 2032, 2540},     {"8.46X12.4", 2150, 3150},
    {"8.5X13", 2159, 3302},   {"9X11", 2286, 2794},     {"10X11", 2540, 2794},     {"11X15", 2794, 3810},
    {"11X17", 2794, 4318},    {"A4Cover", 2230, 2970},  {"OhhukuHagaki", 1480, 2000},
};

// User-defined paper: long edge 98.4 to 432.0 mm, short edge 88.9 to 297.0 mm (or in 0.01 inch).
inline constexpr LONG kFormMm[4] = {984, 4320, 889, 2970};
// The kFormMm limits converted and rounded to the nearest 0.01 inch, in the same order: long edge
// minimum and maximum, then short edge. For example 4320 (432.0 mm) is 17.008 inch, hence 1701,
// and 984 gives 387. A change to one table must be carried over to the other.
inline constexpr LONG kFormInch[4] = {387, 1701, 350, 1169};

// Driver value -> interface code.
inline constexpr ValueMapEntry kYesNo[] = {{1, 0, 1, 0}, {0, 0, 2, 0}};
// Runs opposite to kYesNo: driver 0 gives code 1 here but code 2 there, so using the wrong one of
// the two inverts a setting.
inline constexpr ValueMapEntry kZeroBased[] = {{0, 0, 1, 0}, {1, 0, 2, 0}};
inline constexpr ValueMapEntry kJobOwnerMode[] = {{0, 0, 2, 0}, {7, 0, 8, 0}};
// Only the last bin changes its number, 23 to 36. The driver values are the three that kOutBinCols
// uses as rule columns.
inline constexpr ValueMapEntry kOutputBin[] = {{1, 0, 1, 0}, {12, 0, 12, 0}, {23, 0, 36, 0}};
using record_maps::kStaplePosition;
// Not simply the value plus one: 2 and 3 cross over, giving codes 4 and 3.
inline constexpr ValueMapEntry kPunchPosition[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 4, 0},
                                                   {3, 0, 3, 0}, {4, 0, 5, 0}, {5, 0, 6, 0}};
// Value 3 has no entry, and DEVCSR_TrayModule refuses it as well.
inline constexpr ValueMapEntry kTrayModule[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}};
// Groups 0 to 4 are also the range that kSourceSizeRows loops over, so a further group needs rows
// there too.
inline constexpr ValueMapEntry kPaperSizeGroup[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}, {3, 0, 4, 0}, {4, 0, 5, 0}};
// The codes follow no order and 0 has no entry, so this mapping cannot be replaced by arithmetic.
inline constexpr ValueMapEntry kMemory[] = {{1, 0, 6, 0}, {2, 0, 2, 0}, {3, 0, 7, 0}};
inline constexpr ValueMapEntry kSubstTray[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0},
                                               {3, 0, 4, 0}, {4, 0, 5, 0}, {5, 0, 6, 0}};

// ---- the status record

inline constexpr RecordField kStatusFields[] = {
    {22, 266, 0, kOutputBin}, {94, 320, 0, kStaplePosition}, {96, 341, 0, kPunchPosition},
    {342, 498, 0, kYesNo},    {1074, 504, 0, kYesNo},
};
inline constexpr size_t kStatusCleared[] = {1134};
inline constexpr StatusSpec kStatus{kStatusFields, {}, kStatusCleared};

// ---- the device record read

// Read in two groups, each with its texts after its items.
inline constexpr RecordField kDeviceReads[] = {
    {328, 1031, 0, kJobOwnerMode}, {902, 805, 0, kTrayModule}, {904, 804, 0, kPaperSizeGroup},
    {910, 1067, 0, kZeroBased},    {912, 1068, 0, kZeroBased}, {914, 1072, 0, kYesNo},
    {916, 1074, 0, kYesNo},        {918, 1076, 0, kYesNo},     {920, 1069, 0, kZeroBased},
    {922, 1073, 0, kYesNo},        {924, 1075, 0, kYesNo},     {926, 1077, 0, kYesNo},
    {928, 1087, 0, kZeroBased},    {930, 1082, 0, kJobOwnerMode}, {772, 803, 0, kMemory},
};
// Each row holds position, size and item. The sizes fit the record closely: 1368 + 34 = 1402,
// where the next text starts, and 1402 + 26 = 1428, where an account text of kAccountPairs starts.
// A larger size would run into the neighbouring text.
inline constexpr RecordTextField kDeviceTexts[] = {{1368, 34, 1070}, {1402, 26, 1083}, {1460, 34, 1071},
                                                   {1494, 26, 1084}};
inline constexpr RecordField kSizeKindReads[] = {{944, 806, 0, kZeroBased}};
// These are the second texts of the kAccountPairs rows, with the same positions, sizes and items;
// the first texts of those pairs are not read here.
inline constexpr RecordTextField kPasswordTexts[] = {
    {804, 17, 1063}, {821, 17, 1065}, {838, 17, 1064}, {1442, 18, 1085}, {1534, 18, 1086}};
// Options and settings of the common record that this model does not have.
inline constexpr size_t kDeviceCleared[] = {942, 392, 394, 396, 278, 298, 300, 314, 302, 316, 318, 320,
                                            376, 344, 358, 360, 386, 390, 380, 398, 402, 404, 406, 408,
                                            410, 412, 414, 932, 764, 766, 768, 770, 906, 908, 332};
inline constexpr StatusSpec kDevice{kDeviceReads, kDeviceTexts};
// Only this second group carries the cleared list. None of its positions is among those read by
// either group, so a position newly added to the reads must be taken off the list.
inline constexpr StatusSpec kSizeKindDevice{kSizeKindReads, kPasswordTexts, kDeviceCleared};

// ---- the device record applied

inline constexpr DeviceField kDuplexUnitField[] = {{"sDuplex", 272, 775, kYesNo}};
// Positions 282 and 296 both belong to item 773, so the one finisher option covers two fields of
// the record.
inline constexpr DeviceField kOptionsBeforeHeader[] = {
    {"sStapleFinisher", 282, 773, kYesNo},   {"sHardDisk", 290, 771, kYesNo},
    {"sBigTray", 294, 769, kYesNo},          {"sMailBoxFinisher", 296, 773, kYesNo},
    {"sJobOwner", 328, 1031, kJobOwnerMode}, {"sAppLink", 330, 1028, kYesNo},
    {"sPageSave", 334, 1032, kYesNo},        {"sSubstTray", 340, 1037, kSubstTray},
    {"sMetafileSpooling", 342, 1026, kYesNo},
};
inline constexpr DeviceField kHeaderPrint[] = {{"sHeaderPrintSetting", 378, 1042, kYesNo}};
// Fields that kDeviceReads or kSizeKindReads also list use the same item and map here. Keep both
// sides equal, or a setting would change its meaning between reading and applying.
inline constexpr DeviceField kOptionsAfterHeader[] = {
    {"sSendMail", 384, 1050, kYesNo},
    {"sCopyDefaultSource", 400, 1055, kYesNo},
    {"sFewColorPrint", 402, 1057, kYesNo},
    {"s8K16KSize", 944, 806, kZeroBased},
    {"sMemorySelect", 772, 803, kMemory},
    {"sTrayModuleSelect", 902, 805, kTrayModule},
    {"sPaperSizeGroup", 904, 804, kPaperSizeGroup},
    {"sAccountMode", 910, 1067, kZeroBased},
    {"sAccountPopUpAdmin", 912, 1068, kZeroBased},
    {"sAccountBeforeSettingAdmin", 914, 1072, kYesNo},
    {"sUserIDAsteriskAdmin", 916, 1074, kYesNo},
    {"sAccountIDAsteriskAdmin", 918, 1076, kYesNo},
    {"sAccountPopUpUser", 920, 1069, kZeroBased},
    {"sAccountBeforeSettingUser", 922, 1073, kYesNo},
    {"sUserIDAsteriskUser", 924, 1075, kYesNo},
    {"sAccountIDAsteriskUser", 926, 1077, kYesNo},
    {"sUserIDType", 928, 1087, kZeroBased},
    {"sJobOwnerUser", 930, 1082, kJobOwnerMode},
};
// The last number, the text limit, stays below the field size in each row, such as 32 in 36 or 128
// in 129.
inline constexpr DeviceText kDeviceTextWrites[] = {
    {416, 36, 1025, 32},  {774, 25, 1033, 8},   {550, 129, 1051, 128}, {679, 36, 1054, 32},
    {1368, 34, 1070, 32}, {1402, 26, 1083, 24}, {1460, 34, 1071, 32},  {1494, 26, 1084, 24},
};
// The account texts: a first text of at most 12 characters into the password item, else the second text.
inline constexpr DevicePassword kAccountPairs[] = {
    {1746, 13, 804, 17, 36865, 1063, 1034, 0, 12}, {715, 24, 821, 17, 36867, 1065, 1052, 0, 12},
    {739, 24, 838, 17, 36866, 1064, 1056, 0, 12},  {1428, 14, 1442, 18, 36870, 1085, 0, 0, 12},
    {1520, 14, 1534, 18, 36871, 1086, 0, 0, 12},
};
// The fields on either system family, and with the duplex-unit field of the model that has one.
inline constexpr auto kFields9x = words::Rows(kOptionsBeforeHeader, kOptionsAfterHeader);
// The options are split in two so that the header field can stand between them: 9 + 1 + 18 = 28
// fields, against 27 in kFields9x, which leaves it out.
inline constexpr auto kFieldsNt = words::Rows(words::Rows(kOptionsBeforeHeader, kHeaderPrint), kOptionsAfterHeader);
inline constexpr auto kDuplexFields9x = words::Rows(kDuplexUnitField, kFields9x);
inline constexpr auto kDuplexFieldsNt = words::Rows(kDuplexUnitField, kFieldsNt);
// The field table is a template argument, so each of the four tables gets its own one-element spec
// array, while the texts and account pairs are shared by all of them.
template <const auto& Fields>
inline constexpr DeviceSpec kDeviceUpdate[] = {{Fields, kDeviceTextWrites, kAccountPairs}};

}  // namespace drisel
