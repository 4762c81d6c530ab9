// CQvDdmSelmontLite: the print status record, and reading and applying the device record.
#include <array>
#include <cstddef>
#include <cstring>

#include "settingslib/frame/records.h"
#include "settingslib/models/selmont/selmont.h"
#include "settingslib/models/selmont/selmont_records.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/record_maps.h"
#include "settingslib/rules/status_count_kit.h"

namespace {

using namespace selmont;

constexpr ValueMapEntry kCoverTray[] = {{1, 0, 2, 0},   {3, 0, 3, 0},   {2, 0, 4, 0}, {257, 0, 5, 0},
                                        {261, 0, 13, 0}, {262, 0, 14, 0}, {4, 0, 6, 0}};
constexpr const auto& kDashedLine = record_maps::kDashedLineCycle;
constexpr ValueMapEntry kSeparatorSheet[] = {
    {0, 0, 1, 0},   {1, 0, 2, 0},   {3, 0, 3, 0},   {2, 0, 4, 0},   {257, 0, 5, 0}, {4, 0, 6, 0},
    {261, 0, 7, 0}, {262, 0, 8, 0}, {11, 0, 9, 0},  {268, 0, 10, 0}, {264, 0, 11, 0}, {274, 0, 9, 0},
    {273, 0, 9, 0}, {275, 0, 9, 0}, {276, 0, 10, 0}, {283, 0, 9, 0}};
constexpr auto kShift6 = Shift<6>();
constexpr auto kShift19 = Shift<19>();
constexpr ValueMapEntry kMemory[] = {{1, 0, 2, 0}, {2, 0, 3, 0}, {3, 0, 4, 0}, {5, 0, 10, 0}, {6, 0, 11, 0}};
constexpr ValueMapEntry kTrayModule[] = {{0, 0, 2, 0}, {1, 0, 3, 0}, {2, 0, 5, 0}};

constexpr RecordField kStatusFieldsBefore[] = {
    {1082, 555}, {1084, 556}, {228, 500, 0, kYesNo}, {252, 404, 0, kYesNo}, {254, 405, 0, kYesNo},
    {256, 406, 0, kYesNo}, {258, 407, 0, kCoverTray}, {260, 408, 0, kCoverTray}, {262, 409, 0, kCoverTray},
};
// Insert-sheet page positions 1 to 20 at 266 to 304, as they are.
using status_fields::kInsertPositionFields;
constexpr RecordField kStatusFieldsAfter[] = {
    {342, 498, 0, kYesNo},        {1048, 4111, 0, kShift2},  {1050, 506, 0, kYesNo},
    {1052, 505, 0, kYesNo},       {1080, 554, 0, kYesNo},    {1086, 963, 0, kYesNo},
    {1088, 968, 0, kYesNo},       {1090, 4114, 0, kDashedLine}, {1112, 4116, 0, kSeparatorSheet},
    {1114, 4118, 0, kShift6},     {1116, 4115, 0, kShift19},
};
constexpr auto kStatusFields = words::Rows(words::Rows(kStatusFieldsBefore, kInsertPositionFields), kStatusFieldsAfter);
// Features of the common record that this family does not offer.
constexpr size_t kStatusCleared[] = {6,   32,  52,  90,  92,  94,  96,  190, 192, 194,  196,  198,  200,  220,  230, 232,
                                     234, 244, 246, 322, 338, 340, 346, 350, 352, 354, 356, 1058, 1068, 1062, 1092, 1094};
constexpr ByteRange kStatusClearedRanges[] = {{3598, 3602}, {3603, 3624}};
constexpr StatusSpec kStatus{kStatusFields, {}, kStatusCleared, kStatusClearedRanges};
constexpr size_t kInsertCountAt = 264;
constexpr size_t kDevmodeBufferCheckAt = 1050;
constexpr size_t kNtClearedAt = 208;

constexpr RecordField kDeviceReads[] = {
    {328, 1031, 0, kJobOwner},  {772, 803, 0, kMemory},   {902, 805, 0, kTrayModule},  {904, 804, 0, kShift5},
    {944, 806, 0, kShift2},     {340, 1037, 0, kSubstTray}, {954, 1107, 0, kYesNo},     {952, 1106, 0, kYesNo},
    {400, 1055, 0, kCopyDefaultSource}, {956, 1108, 0, kShift3}, {958, 811, 0, kMinLength}, {960, 812, 0, kShift3},
    {910, 1067, 0, kShift2},    {912, 1068, 0, kShift2},  {914, 1072, 0, kYesNo},      {916, 1074, 0, kYesNo},
    {918, 1076, 0, kYesNo},     {920, 1069, 0, kShift2},  {922, 1073, 0, kYesNo},      {924, 1075, 0, kYesNo},
    {926, 1077, 0, kYesNo},     {928, 1087, 0, kShift2},  {930, 1082, 0, kJobOwner},
};
constexpr RecordTextField kDeviceTextsBefore[] = {
    {1368, 34, 1070}, {1402, 26, 1083}, {1460, 34, 1071}, {1494, 26, 1084},
};
constexpr auto kDeviceTexts = words::Rows(kDeviceTextsBefore, kPlainTexts);
// Options this family lacks.
constexpr size_t kDeviceCleared[] = {276, 278, 282, 284, 286, 294, 296, 298, 300, 302, 314, 316, 318,
                                     332, 334, 336, 358, 360, 374, 376, 380, 386, 388, 390, 392, 394,
                                     396, 398, 402, 404, 406, 408, 410, 412, 414, 764, 766, 768, 770};
constexpr ByteRange kDeviceClearedRanges[] = {{466, 501}, {502, 537}};
constexpr FixedWord kManualTray[] = {{offsetof(DeviceInfo, sManualTray), 1}};
constexpr StatusSpec kDevice{kDeviceReads, kDeviceTexts, kDeviceCleared, kDeviceClearedRanges, kManualTray};
// Not offered on the Windows 9x family: header printing, colour restriction, metafile spooling.
constexpr size_t kNtOnlyDeviceWords[] = {378, 952, 342};

// The device fields an update writes, in order; the middle part only on the NT family.
constexpr DeviceField kWritesFirst[] = {
    {"sDuplex", 272, 775, kYesNo},
    {"sHardDisk", 290, 771, kYesNo},
    {"sTrayModuleSelect", 902, 805, kTrayModule},
    {"sMemorySelect", 772, 803, kMemory},
    {"sCopyDefaultSource", 400, 1055, kCopyDefaultSource},
    {"sAppLink", 330, 1028, kYesNo},
    {"sSubstTray", 340, 1037, kSubstTray},
};
constexpr DeviceField kWritesNt[] = {
    {"sHeaderPrintSetting", 378, 1042, kYesNo},
    {"sRestrictColorMode", 952, 1106, kYesNo},
    {"sMetafileSpooling", 342, 1026, kYesNo},
};
constexpr DeviceField kWritesLast[] = {
    {"sEnableJBA", 954, 1107, kYesNo},
    {"sJobOwner", 328, 1031, kJobOwner},
    {"sJobOwnerUser", 930, 1082, kJobOwner},
    {"sAccountMode", 910, 1067, kShift2},
    {"sAccountPopUpAdmin", 912, 1068, kShift2},
    {"sAccountBeforeSettingAdmin", 914, 1072, kYesNo},
    {"sUserIDAsteriskAdmin", 916, 1074, kYesNo},
    {"sAccountIDAsteriskAdmin", 918, 1076, kYesNo},
    {"sAccountPopUpUser", 920, 1069, kShift2},
    {"sAccountBeforeSettingUser", 922, 1073, kYesNo},
    {"sUserIDAsteriskUser", 924, 1075, kYesNo},
    {"sAccountIDAsteriskUser", 926, 1077, kYesNo},
    {"sUserIDType", 928, 1087, kShift2},
    {"sSendMail", 384, 1050, kYesNo},
    {"sPaperSizeGroup", 904, 804, kShift5},
    {"s8K16KSize", 944, 806, kShift2},
    {"sDefaultJBAType", 956, 1108, kShift3},
    {"sMinLengthPassword", 958, 811, kMinLength},
    {"sCustomizeUserPrompt", 960, 812, kShift3},
};
constexpr DeviceSpec kUpdateNt[] = {{kWritesFirst}, {kWritesNt}, {kWritesLast, kSelmontTexts, kSelmontPasswords}};
constexpr DeviceSpec kUpdate9x[] = {{kWritesFirst}, {kWritesLast, kSelmontTexts, kSelmontPasswords}};

void PutWord(void* record, size_t offset, SHORT value) { std::memcpy(static_cast<BYTE*>(record) + offset, &value, 2); }

}  // namespace

int CQvDdmSelmontLite::GetStatus(PrintStatus* status) {
  const int result = StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmSelmontLite::GetStatus()",
                                [this](PrintStatus* s) { return CDrvQvBase::GetStatus(s); }, kStatus);
  if (!result) return result;
  // The number of insert positions from page 2 on.
  CountRecordWordsAtLeast(reinterpret_cast<BYTE*>(status), kInsertCountAt, kInsertPositionFields[0].offset,
                          kInsertPositionFields.size());
  if (osCode() == 544 || osCode() == 576) PutWord(status, kDevmodeBufferCheckAt, 0);
  if (osCode() & 0x200) PutWord(status, kNtClearedAt, 0);
  return 1;
}

int CQvDdmSelmontLite::GetDeviceInfo(DeviceInfo* info) {
  const int result = DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmSelmontLite::GetDeviceInfo()",
                                    [this](DeviceInfo* d) { return CDrvQvBase::GetDeviceInfo(d); }, kDevice);
  if (result && (osCode() & 0x100))
    for (size_t at : kNtOnlyDeviceWords) PutWord(info, at, 0);
  return result;
}

std::span<const DeviceSpec> selmont::LiteDeviceUpdate(CMemberLists& owner) {
  return IsNtFamilyOwner(owner) ? std::span<const DeviceSpec>(kUpdateNt) : std::span<const DeviceSpec>(kUpdate9x);
}

int CQvDdmSelmontLite::SetDeviceInfo(DeviceInfo* info) {
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmSelmontLite::SetDeviceInfo()",
                           LiteDeviceUpdate(*this));
}
