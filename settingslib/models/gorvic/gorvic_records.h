// The value tables and record fields of CQvDdmGorvic's status and device records.
#pragma once

#include <array>
#include <cstddef>

#include "settingslib/frame/value_map.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"

namespace gorvic {

// Driver value <-> interface code.
inline constexpr ValueMapEntry kInstalled[] = {{1, 0, 1, 0}, {0, 0, 2, 0}};
inline constexpr ValueMapEntry kMemory[] = {{0, 0, 2, 0}, {1, 0, 6, 0}, {2, 0, 3, 0}, {3, 0, 4, 0}, {4, 0, 5, 0}};
// The tray-module option (808) read as "the module of the first kind fitted" and "of the second kind".
inline constexpr ValueMapEntry kFirstKindModule[] = {{0, 0, 2, 0}, {3, 0, 1, 0}, {5, 0, 2, 0}};
inline constexpr ValueMapEntry kSecondKindModule[] = {{0, 0, 2, 0}, {3, 0, 2, 0}, {5, 0, 1, 0}};
inline constexpr ValueMapEntry kFurtherTray[] = {{0, 0, 2, 0}, {5, 0, 1, 0}};
inline constexpr ValueMapEntry kJobOwner[] = {{0, 0, 2, 0}, {7, 0, 8, 0}};
inline constexpr ValueMapEntry kAccountMode[] = {{0, 0, 1, 0}, {1, 0, 2, 0}};

// The even offsets from `first` to `last`, both included.
template <size_t First, size_t Last>
constexpr auto EvenOffsets() {
  std::array<size_t, (Last - First) / 2 + 1> out{};
  for (size_t k = 0; k < out.size(); ++k) out[k] = First + 2 * k;
  return out;
}

// ---- status record, over the frame's

inline constexpr RecordField kStatusFields[] = {
    {1054, 499, 0, kInstalled},
    {1056, 482, 0, kInstalled},
    {922, 502, 0, kInstalled},
};
// The features the model lacks.
inline constexpr size_t kStatusClearedHead[] = {32,  70,  72,  88,  90,  92,  94,  96,  102, 158,
                                                166, 174, 190, 198, 204, 206, 210, 214, 216, 218};
inline constexpr size_t kStatusClearedMiddle[] = {306, 308, 310, 312, 314, 322, 328, 334, 338, 340, 342, 346,
                                                  350, 352, 354, 356, 900, 902, 908, 910, 944, 946, 948, 950,
                                                  952, 966, 968, 970, 972};
inline constexpr size_t kStatusClearedTail[] = {1038, 1040, 1042, 1044, 1052, 1058, 1060, 1062};
inline constexpr auto kStatusCleared = words::Rows(
    words::Rows(words::Rows(words::Rows(kStatusClearedHead, EvenOffsets<226, 264>()), kStatusClearedMiddle),
                EvenOffsets<976, 1028>()),
    kStatusClearedTail);
// Seven 32-bit fields from 2848, and single bytes.
inline constexpr ByteRange kStatusClearedRanges[] = {
    {2848, 2875}, {360, 360},   {488, 488},   {504, 504},   {780, 780},   {3038, 3038}, {3058, 3058},
    {3070, 3070}, {3078, 3078}, {3338, 3338}, {3598, 3598}, {3603, 3603}, {3625, 3625},
};
inline constexpr StatusSpec kStatus{kStatusFields, {}, kStatusCleared, kStatusClearedRanges};

// ---- device record, over the frame's

// The bypass tray is always fitted.
inline constexpr FixedWord kDeviceFixed[] = {{288, 1}};
inline constexpr RecordField kDeviceFields[] = {
    {772, 803, 0, kMemory},
    {948, 808, 0, kFirstKindModule},
    {950, 808, 0, kSecondKindModule},
    {308, 809, 0, kFurtherTray},
    {328, 1031, 0, kJobOwner},
    {930, 1082, 0, kJobOwner},
    {910, 1067, 0, kAccountMode},
};
// The options the model lacks, by name, then further fields.
inline constexpr size_t kDeviceClearedNamed[] = {
    274, 276, 278, 282, 284, 286, 290, 294, 296, 302, 316, 330, 332, 336, 340, 358, 360,
    376, 384, 386, 388, 390, 392, 394, 396, 400, 402, 404, 406, 408, 766, 768, 770, 856,
    902, 904, 906, 908, 912, 914, 916, 918, 920, 922, 924, 926, 928, 932, 942, 944, 946,
};
inline constexpr size_t kDeviceClearedFurther[] = {
    262, 264, 266, 268, 280, 292, 298, 300, 304, 310, 312, 314, 318, 320, 322, 324, 326, 338, 344, 346, 348,
    350, 352, 354, 356, 362, 364, 366, 368, 370, 372, 374, 380, 382, 398, 410, 412, 414, 764, 858,
};
inline constexpr size_t kDeviceClearedLast[] = {934, 936, 938, 940};
inline constexpr auto kDeviceCleared = words::Rows(
    words::Rows(words::Rows(kDeviceClearedNamed, kDeviceClearedFurther), EvenOffsets<872, 900>()),
    kDeviceClearedLast);
static_assert(EvenOffsets<872, 900>().size() == 15);
// The 32-bit halftone gamma and luminosity and two further 32-bit fields; the texts emptied (first byte).
inline constexpr ByteRange kDeviceClearedRanges[] = {
    {864, 871},   {1304, 1311}, {466, 466},   {502, 502},   {538, 538},   {544, 544},   {550, 550},   {715, 715},
    {739, 739},   {774, 774},   {804, 804},   {821, 821},   {838, 838},   {1368, 1368}, {1402, 1402}, {1428, 1428},
    {1442, 1442}, {1460, 1460}, {1494, 1494}, {1520, 1520}, {1534, 1534}, {1552, 1552}, {1681, 1681}, {1746, 1746},
};
inline constexpr StatusSpec kDevice{kDeviceFields, {}, kDeviceCleared, kDeviceClearedRanges, kDeviceFixed};

// ---- device record, applied

// The numeric options; the header print setting only on the Windows NT family.
inline constexpr DeviceField kOptions[] = {
    {"sDuplexUnit", 270, 775, kInstalled},
    {"sDuplex", 272, 775, kInstalled},
    {"sJobOwner", 328, 1031, kJobOwner},
    {"sPageSave", 334, 1032, kInstalled},
    {"sMetafileSpooling", 342, 1026, kInstalled},
};
inline constexpr DeviceField kHeaderPrint[] = {{"sHeaderPrintSetting", 378, 1042, kInstalled}};
inline constexpr DeviceField kMemorySelect[] = {{"sMemorySelect", 772, 803, kMemory}};
// After the tray options: the account mode and the user's job owner kind, then the job owner names.
inline constexpr DeviceField kAccount[] = {
    {"sAccountMode", 910, 1067, kAccountMode},
    {"sJobOwnerUser", 930, 1082, kJobOwner},
};
// Texts {offset, field size, item, longest text}.
inline constexpr DeviceText kOwnerNames[] = {{416, 36, 1025, 32}, {679, 36, 1054, 32}};

// The tray options (808, 809) from the fields of the two module kinds (948, 950) and of the further tray (308);
// both module kinds claimed fitted refuses the update.
bool TrayOptionsStep(CDrvQvBase& object, CTraceScope& scope, const DeviceInfo* info);

inline constexpr DeviceSpec kUpdateNt[] = {
    {kOptions},
    {kHeaderPrint},
    {kMemorySelect},
    {kAccount, kOwnerNames, {}, nullptr, TrayOptionsStep},
};
inline constexpr DeviceSpec kUpdate9x[] = {
    {kOptions},
    {kMemorySelect},
    {kAccount, kOwnerNames, {}, nullptr, TrayOptionsStep},
};

}  // namespace gorvic
