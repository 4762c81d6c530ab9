// The value tables, texts and passwords of the Renvolt status and device records.
#pragma once

#include <array>
#include <cstddef>

#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/frame/value_map.h"
#include "settingslib/models/cremlo/cremlo_records.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/record_maps.h"

namespace renvolt {

// Driver value -> interface code: on/off, the cover trays, the job owner, the substitute tray and the copy
// source are Cremlo's.
using cremlo::kCopySource;
using cremlo::kCoverTray;
using cremlo::kJobOwner;
using cremlo::kSubstTray;
using cremlo::kYesNo;

// Driver values 0 to N - 1 as interface codes 1 to N.
template <size_t N>
constexpr std::array<ValueMapEntry, N> PlusOne() {
  std::array<ValueMapEntry, N> rows{};
  for (size_t k = 0; k < N; ++k) rows[k] = {static_cast<LONG>(k), 0, static_cast<LONG>(k + 1), 0};
  return rows;
}
inline constexpr auto kPlusOne2 = PlusOne<2>();
inline constexpr auto kPlusOne3 = PlusOne<3>();
inline constexpr auto kPlusOne5 = PlusOne<5>();
inline constexpr auto kPlusOne6 = PlusOne<6>();
inline constexpr auto kPlusOne7 = PlusOne<7>();
inline constexpr auto kPlusOne19 = PlusOne<19>();
// Driver values 0 to 12 as themselves.
inline constexpr auto kPasswordLengths = [] {
  std::array<ValueMapEntry, 13> rows{};
  for (size_t k = 0; k < rows.size(); ++k) rows[k] = {static_cast<LONG>(k), 0, static_cast<LONG>(k), 0};
  return rows;
}();

inline constexpr ValueMapEntry kOutBin[] = {
    {1, 0, 1, 0},   {12, 0, 12, 0}, {15, 0, 23, 0}, {25, 0, 34, 0}, {26, 0, 35, 0}, {23, 0, 36, 0},
    {21, 0, 29, 0}, {24, 0, 1, 0},  {20, 0, 28, 0}, {2, 0, 2, 0},   {3, 0, 3, 0},   {4, 0, 4, 0},
    {5, 0, 5, 0},   {6, 0, 6, 0},   {7, 0, 7, 0},   {8, 0, 8, 0},   {9, 0, 9, 0},   {10, 0, 10, 0},
    {11, 0, 11, 0},
};
inline constexpr ValueMapEntry kSaddleUse[] = {{0, 0, 2, 0}, {1, 0, 3, 0}, {2, 0, 1, 0}};
inline constexpr const auto& kDashedLine = record_maps::kDashedLineCycle;
inline constexpr ValueMapEntry kSeparatorTray[] = {
    {0, 0, 1, 0},    {1, 0, 2, 0},    {3, 0, 3, 0},    {2, 0, 4, 0},    {257, 0, 5, 0},  {4, 0, 6, 0},
    {261, 0, 7, 0},  {262, 0, 8, 0},  {11, 0, 9, 0},   {268, 0, 10, 0}, {264, 0, 11, 0}, {274, 0, 9, 0},
    {273, 0, 9, 0},  {275, 0, 9, 0},  {276, 0, 10, 0}, {283, 0, 9, 0},
};
inline constexpr ValueMapEntry kFinisher[] = {{0, 0, 2, 0}, {10, 0, 5, 0}, {7, 0, 1, 0}, {3, 0, 3, 0}};
inline constexpr ValueMapEntry kPunchUnit[] = {{0, 0, 5, 0}, {1, 0, 3, 0}, {2, 0, 1, 0}, {3, 0, 2, 0}, {4, 0, 6, 0}};
// The memory of the first model pair, and of the second.
inline constexpr ValueMapEntry kMemoryFirstPair[] = {{2, 0, 4, 0}, {3, 0, 9, 0}, {4, 0, 11, 0}};
inline constexpr ValueMapEntry kMemorySecondPair[] = {{1, 0, 3, 0}, {2, 0, 4, 0}, {3, 0, 9, 0}, {4, 0, 11, 0}};

// The texts of the device record that an update writes, in order, with their limits.
inline constexpr DeviceText kDeviceTexts[] = {
    {416, 36, 1025, 32},  {550, 129, 1051, 128}, {679, 36, 1054, 32},  {774, 25, 1033, 24},
    {1368, 34, 1070, 32}, {1402, 26, 1083, 24},  {1460, 34, 1071, 32}, {1494, 26, 1084, 24},
};
// The five passwords: the new value, the stored form, the password item, the stored form's item and the item
// cleared with it; a new value of at most 12 characters.
inline constexpr DevicePassword kPasswords[] = {
    {1746, 13, 804, 17, 36865, 1063, 1034, 0, 12},  {715, 24, 821, 17, 36867, 1065, 1052, 0, 12},
    {739, 24, 838, 17, 36866, 1064, 1056, 0, 12},   {1428, 14, 1442, 18, 36870, 1085, 0, 0, 12},
    {1520, 14, 1534, 18, 36871, 1086, 0, 0, 12},
};

// The settings an update writes after the model pair's disk and memory, then the texts.
inline constexpr DeviceField kSettingFields[] = {
    {"sSideTray", 276, 780, kYesNo},
    {"sJobOwner", 328, 1031, kJobOwner},
    {"sAppLink", 330, 1028, kYesNo},
    {"sFinisherTray", 336, 807, kFinisher},
    {"sSubstTray", 340, 1037, kSubstTray},
    {"sMetafileSpooling", 342, 1026, kYesNo},
    {"sHeaderPrintSetting", 378, 1042, kYesNo},
    {"sSendMail", 384, 1050, kYesNo},
    {"sCopyDefaultSource", 400, 1055, kCopySource},
    {"sBookletTray", 406, 794, kYesNo},
    {"sPanchHoleSetting", 408, 1058, kPunchUnit},
    {"sPaperSizeGroup", 904, 804, kPlusOne5},
    {"sAccountMode", 910, 1067, kPlusOne2},
    {"sAccountPopUpAdmin", 912, 1068, kPlusOne2},
    {"sAccountBeforeSettingAdmin", 914, 1072, kYesNo},
    {"sUserIDAsteriskAdmin", 916, 1074, kYesNo},
    {"sAccountIDAsteriskAdmin", 918, 1076, kYesNo},
    {"sAccountPopUpUser", 920, 1069, kPlusOne2},
    {"sAccountBeforeSettingUser", 922, 1073, kYesNo},
    {"sUserIDAsteriskUser", 924, 1075, kYesNo},
    {"sAccountIDAsteriskUser", 926, 1077, kYesNo},
    {"sUserIDType", 928, 1087, kPlusOne2},
    {"sJobOwnerUser", 930, 1082, kJobOwner},
    {"sInnerOutputTray", 942, 798, kYesNo},
    {"s8K16KSize", 944, 806, kPlusOne2},
    {"sRestrictColorMode", 952, 1106, kYesNo},
    {"sEnableJBA", 954, 1107, kYesNo},
    {"sDefaultJBAType", 956, 1108, kPlusOne3},
    {"sMinLengthPassword", 958, 811, kPasswordLengths},
    {"sCustomizeUserPrompt", 960, 812, kPlusOne3},
};
inline constexpr DeviceSpec kSettingFieldsUpdate{kSettingFields, kDeviceTexts};

// The update of the five passwords.
inline constexpr DeviceSpec kPasswordUpdate{{}, {}, kPasswords};

// The fax drivers' options: the kits, then the memory's code (1310) with the pop-up and report, then without
// the line extension kit the extension's items cleared.
void WriteFaxMemory(CDrvQvBase& object, CTraceScope& scope, DeviceInfo* info);
void ClearLineExtension(CDrvQvBase& object, CTraceScope& scope, DeviceInfo* info);
inline constexpr DeviceField kFaxKitWrites[] = {
    {"sFaxLineExtentionKit", 358, 783, kYesNo},
    {"sFaxG4Kit", 360, 784, kYesNo},
    {"sFaxExtMemory", 386, 785, kYesNo},
    {"sFaxSendMarker", 388, 1043, kYesNo},
};
inline constexpr DeviceField kFaxSendWrites[] = {
    {"sFaxSendPopUp", 908, 1081, kYesNo},
    {"sFaxPrintReport", 390, 1044, kPlusOne3},
};
inline constexpr DeviceSpec kFaxKitUpdate{kFaxKitWrites};
inline constexpr DeviceSpec kFaxSendUpdate{kFaxSendWrites, {}, {}, WriteFaxMemory};
inline constexpr DeviceSpec kLineExtensionUpdate{{}, {}, {}, ClearLineExtension};

// Fax drivers read their fax settings and have none of the printer's options; printers none of the fax kits.
inline constexpr RecordField kFaxDriverReads[] = {
    {908, 1081, 0, kYesNo}, {388, 1043, 0, kYesNo}, {390, 1044, 0, kPlusOne3}};
inline constexpr size_t kFaxDriverCleared[] = {270, 272, 290, 284, 286, 336, 932, 408,
                                               772, 340, 400, 952, 942, 406, 276, 954};
inline constexpr ByteRange kFaxDriverClearedTexts[] = {{774, 798}};
inline constexpr StatusSpec kFaxDriverDevice{kFaxDriverReads, {}, kFaxDriverCleared, kFaxDriverClearedTexts};
inline constexpr size_t kPrinterFaxKits[] = {358, 360, 386};
inline constexpr StatusSpec kPrinterDriverDevice{{}, {}, kPrinterFaxKits};

}  // namespace renvolt
