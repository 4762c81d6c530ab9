// The device record of the Mirvash printers: what GetDeviceInfo reads over the frame's record and what
// SetDeviceInfo writes, by printer group and memory variant.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "settingslib/frame/records.h"
#include "settingslib/frame/value_map.h"
#include "settingslib/models/qt5200lk/qt5200lk_records.h"
#include "settingslib/models/qt5270lk/qt5270lk_records.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/words.h"

namespace mirvash {

using qt5270lk::kCopyDefaultSource;
using qt5270lk::kInstalled;
using qt5270lk::kJobOwner;
using qt5270lk::kPasswordLength;
using qt5270lk::kSubstituteTray;
// The reversed flag: 0 -> 1, 1 -> 2.
inline constexpr const auto& kReversed = qt5270lk::kTwoWay;

// The larger printers take a hard disk and up to three tray modules, the smaller ones one module; other
// model ids neither. Memory variant A knows 768 and 1024, variant B also 256 and 512.
enum class PrinterGroup { Larger, Smaller, Other };
enum class MemoryVariant { A, B };
PrinterGroup GroupOf(LONG modelId);
MemoryVariant VariantOf(LONG modelId);

// Driver value -> interface code.
inline constexpr ValueMapEntry kTrayModulesLarger[] = {{0, 0, 2, 0}, {1, 0, 3, 0}, {2, 0, 4, 0}, {3, 0, 5, 0}};
inline constexpr ValueMapEntry kTrayModulesSmaller[] = {{0, 0, 2, 0}, {1, 0, 3, 0}};
// Memory index (803) with memory amount (1428), and each alone for writing.
inline constexpr ValueMapEntry kMemoryA[] = {{0, 768, 136, 0}, {1, 1024, 137, 0}};
inline constexpr ValueMapEntry kMemoryB[] = {{0, 256, 123, 0}, {1, 512, 131, 0}, {2, 768, 136, 0}, {3, 1024, 137, 0}};
inline constexpr ValueMapEntry kMemoryIndexA[] = {{0, 0, 136, 0}, {1, 0, 137, 0}};
inline constexpr ValueMapEntry kMemoryIndexB[] = {{0, 0, 123, 0}, {1, 0, 131, 0}, {2, 0, 136, 0}, {3, 0, 137, 0}};
inline constexpr ValueMapEntry kMemoryAmountA[] = {{768, 0, 136, 0}, {1024, 0, 137, 0}};
inline constexpr ValueMapEntry kMemoryAmountB[] = {
    {256, 0, 123, 0}, {512, 0, 131, 0}, {768, 0, 136, 0}, {1024, 0, 137, 0}};

// ---- GetDeviceInfo

inline constexpr RecordField kLargerReads[] = {
    {offsetof(DeviceInfo, sHardDisk), 771, 0, kInstalled},
    {offsetof(DeviceInfo, sTrayModuleSelect), 805, 0, kTrayModulesLarger},
};
inline constexpr RecordField kSmallerReads[] = {
    {offsetof(DeviceInfo, sTrayModuleSelect), 805, 0, kTrayModulesSmaller},
};
inline constexpr RecordField kCopySourceRead[] = {
    {offsetof(DeviceInfo, sCopyDefaultSource), 1055, 0, kCopyDefaultSource}};
inline constexpr RecordField kMemoryReadA[] = {{offsetof(DeviceInfo, sMemorySelect), 803, 1428, kMemoryA}};
inline constexpr RecordField kMemoryReadB[] = {{offsetof(DeviceInfo, sMemorySelect), 803, 1428, kMemoryB}};
inline constexpr RecordField kOptionReads[] = {
    {offsetof(DeviceInfo, sMinLengthPassword), 811, 0, kPasswordLength},
    {offsetof(DeviceInfo, sRAMDisk), 1429, 0, kInstalled},
    {offsetof(DeviceInfo, sAccountMode), 1067, 0, kReversed},
    {offsetof(DeviceInfo, sAccountPopUpAdmin), 1068, 0, kReversed},
    {offsetof(DeviceInfo, sAccountBeforeSettingAdmin), 1072, 0, kInstalled},
    {offsetof(DeviceInfo, sUserIDAsteriskAdmin), 1074, 0, kInstalled},
    {offsetof(DeviceInfo, sAccountPopUpUser), 1069, 0, kReversed},
    {offsetof(DeviceInfo, sAccountBeforeSettingUser), 1073, 0, kInstalled},
    {offsetof(DeviceInfo, sUserIDAsteriskUser), 1075, 0, kInstalled},
    {offsetof(DeviceInfo, sJobOwner), 1031, 0, kJobOwner},
    {offsetof(DeviceInfo, sJobOwnerUser), 1082, 0, kJobOwner},
    {offsetof(DeviceInfo, sEnableJBA), 1107, 0, kInstalled},
};
// The second texts of the three password pairs.
inline constexpr RecordTextField kPairTextReads[] = {{804, 17, 1063}, {838, 17, 1064}, {821, 17, 1065}};
// Options the family does not have.
inline constexpr size_t kDeviceCleared[] = {
    276, 278, 282, 284, 286, 288, 294, 296, 298, 300, 302, 314, 316, 318, 332, 334, 336, 358, 360, 374,
    376, 380, 384, 386, 392, 394, 396, 398, 402, 404, 406, 408, 410, 412, 414, 764, 766, 768, 770,
};
inline constexpr ByteRange kDeviceClearedRanges[] = {{550, 678}};
inline constexpr FixedWord kDuplexAndSizeGroup[] = {
    {offsetof(DeviceInfo, sDuplexUnit), 1}, {offsetof(DeviceInfo, sDuplex), 1},
    {offsetof(DeviceInfo, sPaperSizeGroup), 2}};
// The smaller printers: the same, and no hard disk.
inline constexpr auto kNoHardDiskField =
    words::Rows(kDuplexAndSizeGroup, std::array<FixedWord, 1>{{{offsetof(DeviceInfo, sHardDisk), 0}}});

// What GetDeviceInfo writes over the frame's record.
const StatusSpec& DeviceRecord(PrinterGroup group, MemoryVariant variant);

// ---- SetDeviceInfo

inline constexpr DeviceField kLargerWrites[] = {
    {"sHardDisk", offsetof(DeviceInfo, sHardDisk), 771, kInstalled},
    {"sTrayModuleSelect", offsetof(DeviceInfo, sTrayModuleSelect), 805, kTrayModulesLarger},
};
inline constexpr DeviceField kSmallerWrites[] = {
    {"sTrayModuleSelect", offsetof(DeviceInfo, sTrayModuleSelect), 805, kTrayModulesSmaller},
};
inline constexpr DeviceField kMemoryWritesA[] = {
    {"sMemorySelect", offsetof(DeviceInfo, sMemorySelect), 803, kMemoryIndexA},
    {"sMemorySelect", offsetof(DeviceInfo, sMemorySelect), 1428, kMemoryAmountA},
};
inline constexpr DeviceField kMemoryWritesB[] = {
    {"sMemorySelect", offsetof(DeviceInfo, sMemorySelect), 803, kMemoryIndexB},
    {"sMemorySelect", offsetof(DeviceInfo, sMemorySelect), 1428, kMemoryAmountB},
};
inline constexpr DeviceField kOptionWrites[] = {
    {"sJobOwner", offsetof(DeviceInfo, sJobOwner), 1031, kJobOwner},
    {"sAppLink", offsetof(DeviceInfo, sAppLink), 1028, kInstalled},
    {"sSubstTray", offsetof(DeviceInfo, sSubstTray), 1037, kSubstituteTray},
    {"sMetafileSpooling", offsetof(DeviceInfo, sMetafileSpooling), 1026, kInstalled},
    {"sHeaderPrintSetting", offsetof(DeviceInfo, sHeaderPrintSetting), 1042, kInstalled},
    {"sCopyDefaultSource", offsetof(DeviceInfo, sCopyDefaultSource), 1055, kCopyDefaultSource},
    {"sMinLengthPassword", offsetof(DeviceInfo, sMinLengthPassword), 811, kPasswordLength},
    {"sAccountMode", offsetof(DeviceInfo, sAccountMode), 1067, kReversed},
    {"sAccountPopUpAdmin", offsetof(DeviceInfo, sAccountPopUpAdmin), 1068, kReversed},
    {"sAccountBeforeSettingAdmin", offsetof(DeviceInfo, sAccountBeforeSettingAdmin), 1072, kInstalled},
    {"sUserIDAsteriskAdmin", offsetof(DeviceInfo, sUserIDAsteriskAdmin), 1074, kInstalled},
    {"sAccountPopUpUser", offsetof(DeviceInfo, sAccountPopUpUser), 1069, kReversed},
    {"sAccountBeforeSettingUser", offsetof(DeviceInfo, sAccountBeforeSettingUser), 1073, kInstalled},
    {"sUserIDAsteriskUser", offsetof(DeviceInfo, sUserIDAsteriskUser), 1075, kInstalled},
    {"sJobOwnerUser", offsetof(DeviceInfo, sJobOwnerUser), 1082, kJobOwner},
    {"sEnableJBA", offsetof(DeviceInfo, sEnableJBA), 1107, kInstalled},
    {"sRAMDisk", offsetof(DeviceInfo, sRAMDisk), 1429, kInstalled},
};
// The job-owner names (32 characters) and the user name (8).
inline constexpr DeviceText kDeviceTexts[] = {{416, 36, 1025, 32}, {679, 36, 1054, 32}, {774, 25, 1033, 8}};
// The three password pairs: a new password of up to 12 characters, else the stored form, else all cleared.
inline constexpr auto kDevicePasswords = std::span(qt5200lk::kDevicePasswords).first(3);

// What SetDeviceInfo writes, in order.
std::span<const DeviceSpec> DeviceUpdate(PrinterGroup group, MemoryVariant variant);

// ---- user papers

// User-defined paper: long edge 127.0 to 355.6 mm, short edge 76.2 to 215.9 mm (or in 0.01 inch).
inline constexpr LONG kFormMm[4] = {1270, 3556, 762, 2159};
inline constexpr LONG kFormInch[4] = {500, 1400, 300, 850};
// SetForm of the family: no numbered user papers; always 0, "Result" traced when initialised.
int NoNumberedForms(CDrvQvBase& object, std::u16string_view detail);

}  // namespace mirvash
