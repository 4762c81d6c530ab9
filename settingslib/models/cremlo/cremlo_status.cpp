// CQvDdmCremlo: the print status record, and reading and applying the device record.
#include <array>
#include <cstddef>
#include <cstring>

#include "settingslib/frame/records.h"
#include "settingslib/models/cremlo/cremlo.h"
#include "settingslib/models/cremlo/cremlo_records.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/status_count_kit.h"

namespace {

using namespace cremlo;

constexpr RecordField kStatusFieldsBefore[] = {
    {228, 500, 0, kYesNo},     {342, 498, 0, kYesNo},      {1048, 4111, 0, kColourCount}, {1050, 506, 0, kYesNo},
    {1062, 553, 0, kSharpness}, {1074, 504, 0, kYesNo},     {1052, 505, 0, kYesNo},        {1080, 554, 0, kYesNo},
    {1088, 968, 0, kYesNo},    {252, 404, 0, kYesNo},      {254, 405, 0, kYesNo},         {256, 406, 0, kYesNo},
    {258, 407, 0, kCoverTray}, {260, 408, 0, kCoverTray},  {262, 409, 0, kCoverTray},
};
// Interposer page positions 1 to 20 at 266 to 304, as they are.
using status_fields::kInsertPositionFields;
constexpr auto kStatusFields = words::Rows(kStatusFieldsBefore, kInsertPositionFields);
// Features of the common record that this family does not offer.
constexpr size_t kStatusCleared[] = {32, 88, 90, 92, 94, 96, 190, 192, 194, 196, 198, 200, 326, 900, 902, 908};
constexpr StatusSpec kStatus{kStatusFields, {}, kStatusCleared};
constexpr size_t kInsertCountAt = 264;

constexpr RecordField kDeviceReads[] = {
    {328, 1031, 0, kJobOwner}, {772, 803, 0, kMemory},    {902, 805, 0, kTrayModule},          {340, 1037, 0, kSubstTray},
    {954, 1107, 0, kYesNo},    {952, 1106, 0, kColourRestriction}, {400, 1055, 0, kCopySource}, {910, 1067, 0, kOffOn},
    {912, 1068, 0, kOffOn},    {914, 1072, 0, kYesNo},    {916, 1074, 0, kYesNo},              {920, 1069, 0, kOffOn},
    {922, 1073, 0, kYesNo},    {924, 1075, 0, kYesNo},    {928, 1087, 0, kOffOn},              {930, 1082, 0, kJobOwner},
};
// The stored account texts, read back into the device record.
constexpr RecordTextField kDeviceTexts[] = {{838, 17, 1064}, {821, 17, 1065}, {804, 17, 1063}};
// Options this family lacks.
constexpr size_t kDeviceCleared[] = {276, 278, 282, 284, 286, 394, 294, 296, 298, 300, 302, 314, 316,
                                     318, 332, 334, 336, 358, 360, 374, 376, 380, 384, 386, 392, 396,
                                     398, 402, 404, 406, 408, 410, 412, 414, 764, 766, 768, 770, 904};
constexpr FixedWord kManualTray[] = {{offsetof(DeviceInfo, sManualTray), 1}};
constexpr StatusSpec kDevice{kDeviceReads, kDeviceTexts, kDeviceCleared, {}, kManualTray};

// The device fields an update writes, in order; the middle part only on the NT family.
constexpr DeviceField kWritesFirst[] = {
    {"sDuplex", 272, 775, kYesNo},
    {"sHardDisk", 290, 771, kYesNo},
    {"sTrayModuleSelect", 902, 805, kTrayModule},
    {"sMemorySelect", 772, 803, kMemory},
    {"sCopyDefaultSource", 400, 1055, kCopySource},
    {"sAppLink", 330, 1028, kYesNo},
    {"sSubstTray", 340, 1037, kSubstTray},
    {"sMetafileSpooling", 342, 1026, kYesNo},
};
constexpr DeviceField kWritesNt[] = {
    {"sHeaderPrintSetting", 378, 1042, kYesNo},
    {"sRestrictColorMode", 952, 1106, kColourRestriction},
};
constexpr DeviceField kWritesLast[] = {
    {"sEnableJBA", 954, 1107, kYesNo},
    {"sJobOwner", 328, 1031, kJobOwner},
    {"sJobOwnerUser", 930, 1082, kJobOwner},
    {"sAccountMode", 910, 1067, kOffOn},
    {"sAccountPopUpAdmin", 912, 1068, kOffOn},
    {"sAccountBeforeSettingAdmin", 914, 1072, kYesNo},
    {"sUserIDAsteriskAdmin", 916, 1074, kYesNo},
    {"sAccountPopUpUser", 920, 1069, kOffOn},
    {"sAccountBeforeSettingUser", 922, 1073, kYesNo},
    {"sUserIDAsteriskUser", 924, 1075, kYesNo},
};
constexpr DeviceSpec kUpdateNt[] = {{kWritesFirst}, {kWritesNt}, {kWritesLast, kCremloTexts, kCremloPasswords}};
constexpr DeviceSpec kUpdate9x[] = {{kWritesFirst}, {kWritesLast, kCremloTexts, kCremloPasswords}};


}  // namespace

int CQvDdmCremlo::GetStatus(PrintStatus* status) {
  const int result = StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmCremlo::GetStatus()",
                                [this](PrintStatus* s) { return CDrvQvBase::GetStatus(s); }, kStatus,
                                FirstYield::No);
  if (!result) return result;
  // The number of interposer positions from page 2 on.
  CountRecordWordsAtLeast(reinterpret_cast<BYTE*>(status), kInsertCountAt, kInsertPositionFields[0].offset,
                          kInsertPositionFields.size());
  return 1;
}

int CQvDdmCremlo::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmCremlo::GetDeviceInfo()",
                        [this](DeviceInfo* d) { return CDrvQvBase::GetDeviceInfo(d); }, kDevice,
                        FirstYield::No);
}

int CQvDdmCremlo::SetDeviceInfo(DeviceInfo* info) {
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmCremlo::SetDeviceInfo()",
                           IsNtFamilyOwner(*this) ? std::span<const DeviceSpec>(kUpdateNt)
                                                  : std::span<const DeviceSpec>(kUpdate9x),
                           FirstYield::No);
}
