// The papers, margin limits, user-paper limits and the status and device records of the Wistrac family.
#pragma once

#include <cstddef>

#include "settingslib/frame/records.h"
#include "settingslib/frame/value_map.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/words.h"

namespace wistrac {

// The papers that margins are checked against: width and length in 0.1 mm.
inline constexpr PaperExtent kPapers[] = {
    {"A1", 5940, 8410},      {"A2", 4200, 5940},        {"A3", 2970, 4200},     {"A4", 2100, 2970},
    {"A5", 1480, 2100},      {"B4", 2570, 3640},        {"B5", 1820, 2570},     {"Hagaki", 1000, 1480},
    {"You4", 1050, 2350},    {"5.5X8.5", 1397, 2159},   {"7.25X10.5", 1841, 2667}, {"8.5X11", 2159, 2794},
    {"8.5X14", 2159, 3556},  {"8.5X13", 2159, 3302},    {"10X11", 2540, 2794},  {"11X15", 2794, 3810},
    {"11X17", 2794, 4318},   {"Monarch", 980, 1910},    {"COM10", 1050, 2410},  {"DL", 1100, 2200},
    {"C5", 1620, 2290},
};

// User-defined paper: long edge 98.0 to 900.0 mm, short edge 76.0 to 305.0 mm (or in 0.01 inch).
inline constexpr LONG kFormMm[4] = {980, 9000, 760, 3050};
inline constexpr LONG kFormInch[4] = {386, 3543, 299, 1201};

// Driver value -> interface code.
inline constexpr ValueMapEntry kOnOff[] = {{1, 0, 1, 0}, {0, 0, 2, 0}};
inline constexpr ValueMapEntry kJobOwner[] = {{0, 0, 2, 0}, {1, 0, 3, 0}, {5, 0, 6, 0}};
inline constexpr ValueMapEntry kRomVersion[] = {{1, 0, 1, 0}, {2, 0, 2, 0}};
inline constexpr ValueMapEntry kSubstTray[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}, {3, 0, 4, 0}};
inline constexpr ValueMapEntry kTrayCapacity[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}};
inline constexpr ValueMapEntry kMemory[] = {{1, 0, 2, 0}, {2, 0, 3, 0}, {3, 0, 4, 0}, {4, 0, 5, 0}};

// The model id whose printers have neither the offset catch tray nor the rear tray.
inline constexpr LONG kNoOffsetModel = 1024;

// ---- the status record: what the printer does not have

inline constexpr size_t kStatusCleared[] = {94, 96, 1134};
inline constexpr ByteRange kStatusClearedTexts[] = {{3598, 3602}, {3603, 3624}};
inline constexpr StatusSpec kStatus{{}, {}, kStatusCleared, kStatusClearedTexts};

// ---- the device record read

inline constexpr RecordField kDeviceReads[] = {{328, 1031, 0, kJobOwner}};
inline constexpr RecordTextField kDeviceTexts[] = {{804, 17, 1063}, {821, 17, 1065}, {838, 17, 1064}};
// Options of the common record that these printers do not have; the offset and rear trays as well on the
// model without them.
inline constexpr size_t kAbsentOptions[] = {276, 278, 282, 294, 296, 298, 300, 302, 314, 316, 318, 392, 336, 358,
                                            360, 374, 376, 380, 386, 394, 396, 398, 404, 406, 408, 410, 412, 414,
                                            932, 764};
inline constexpr size_t kOffsetRearFields[] = {286, 284, 766};
inline constexpr auto kAbsentWithOffsetRear = words::Rows(kOffsetRearFields, kAbsentOptions);
inline constexpr StatusSpec kDevice{kDeviceReads, kDeviceTexts, kAbsentOptions};
inline constexpr StatusSpec kDeviceNoOffset{kDeviceReads, kDeviceTexts, kAbsentWithOffsetRear};

// ---- the device record applied

inline constexpr DeviceField kOptionsBeforeHeader[] = {
    {"sDuplex", 272, 775, kOnOff},          {"sManualTray", 288, 786, kOnOff},
    {"sHardDisk", 290, 771, kOnOff},        {"sJobOwner", 328, 1031, kJobOwner},
    {"sAppLink", 330, 1028, kOnOff},        {"sRomVersion", 332, 1029, kRomVersion},
    {"sPageSave", 334, 1032, kOnOff},       {"sSubstTray", 340, 1037, kSubstTray},
    {"sMetafileSpooling", 342, 1026, kOnOff},
};
// Only on the Windows NT family.
inline constexpr DeviceField kHeaderPrint[] = {{"sHeaderPrintSetting", 378, 1042, kOnOff}};
inline constexpr DeviceField kOptionsAfterHeader[] = {
    {"sSendMail", 384, 1050, kOnOff},
    {"sCopyDefaultSource", 400, 1055, kOnOff},
    {"sFewColorPrint", 402, 1057, kOnOff},
};
// Not on the model without the offset and rear trays.
inline constexpr DeviceField kOffsetRear[] = {{"sOffsetTray", 286, 770, kOnOff}, {"sRearTray", 766, 796, kOnOff}};
inline constexpr DeviceField kTraysAndMemory[] = {
    {"sTray3Capacity", 768, 801, kTrayCapacity},
    {"sTray4Capacity", 770, 802, kTrayCapacity},
    {"sMemorySelect", 772, 803, kMemory},
};
inline constexpr DeviceText kDeviceTextWrites[] = {
    {416, 36, 1025, 31},
    {774, 25, 1033, 8},
    {550, 129, 1051, 128},
    {679, 36, 1054, 31},
};
// The account texts: a first text of at most 12 characters into the password item, else the second text.
inline constexpr DevicePassword kAccountPairs[] = {
    {1746, 13, 804, 17, 36865, 1063, 1034, 0, 12},
    {715, 24, 821, 17, 36867, 1065, 1052, 0, 12},
    {739, 24, 838, 17, 36866, 1064, 1056, 0, 12},
};
// The fields on either system family, with or without the offset and rear trays.
template <bool Nt, bool OffsetRear>
constexpr auto DeviceFields() {
  constexpr auto head = [] {
    if constexpr (Nt)
      return words::Rows(words::Rows(kOptionsBeforeHeader, kHeaderPrint), kOptionsAfterHeader);
    else
      return words::Rows(kOptionsBeforeHeader, kOptionsAfterHeader);
  }();
  if constexpr (OffsetRear)
    return words::Rows(words::Rows(head, kOffsetRear), kTraysAndMemory);
  else
    return words::Rows(head, kTraysAndMemory);
}
template <bool Nt, bool OffsetRear>
inline constexpr auto kDeviceFields = DeviceFields<Nt, OffsetRear>();
template <bool Nt, bool OffsetRear>
inline constexpr DeviceSpec kDeviceUpdate[] = {{kDeviceFields<Nt, OffsetRear>, kDeviceTextWrites, kAccountPairs}};

}  // namespace wistrac
