// CQvDdmCortisk: the print status record, and reading and applying the device record.
#include <cstddef>
#include <span>
#include <vector>

#include "settingslib/frame/records.h"
#include "settingslib/frame/registry.h"
#include "settingslib/models/cortisk/cortisk.h"
#include "settingslib/models/frelsk/frelsk_records.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"

namespace {

// Driver value -> interface code.
using frelsk::kOnOff;
using frelsk::kJobOwnerMode;
constexpr ValueMapEntry kPlusOne2[] = {{0, 0, 1, 0}, {1, 0, 2, 0}};
constexpr ValueMapEntry kPlusOne4[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}, {3, 0, 4, 0}};
constexpr ValueMapEntry kSubstTray[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {3, 0, 4, 0}};

constexpr RecordField kStatusFields[] = {
    {1048, 4111, 0, kPlusOne2}, {1062, 553, 0, kPlusOne4}, {922, 502, 0, kOnOff}, {1076, 961, 0, kOnOff},
    {1088, 968, 0, kOnOff},     {1108, 965, 0, kOnOff},    {1110, 970, 0, kOnOff},
};
// The common record's fields that this model does not fill.
constexpr size_t kStatusCleared[] = {22,  32,  52,  64,  66,  68,  70,  72,  88,  90,  92,  94,  96,
                                     102, 190, 192, 194, 196, 198, 200, 204, 208, 210, 214, 226, 236,
                                     238, 240, 248, 250, 326, 334, 344, 900, 902, 908, 910};
constexpr ByteRange kStatusClearedTexts[] = {{360, 487}, {488, 503}, {504, 519}, {780, 831}, {3598, 3602},
                                             {3603, 3624}};
constexpr StatusSpec kStatus{kStatusFields, {}, kStatusCleared, kStatusClearedTexts};

constexpr RecordField kDeviceReads[] = {
    {328, 1031, 0, kJobOwnerMode}, {340, 1037, 0, kSubstTray}, {910, 1067, 0, kPlusOne2},
    {930, 1082, 0, kJobOwnerMode}};
constexpr RecordTextField kDeviceTexts[] = {{838, 17, 1064}, {821, 17, 1065}};
// Options the model does not have.
constexpr size_t kDeviceCleared[] = {270, 272, 276, 278, 282, 284, 286, 288, 290, 294, 296, 298, 300, 302, 314,
                                     316, 318, 332, 334, 336, 358, 360, 374, 376, 380, 384, 386, 392, 394, 396,
                                     398, 402, 404, 406, 408, 410, 412, 414, 764, 766, 768, 770, 772};
constexpr ByteRange kDeviceClearedTexts[] = {{774, 798}, {550, 678}, {1746, 1758}, {715, 738}, {739, 762}};
constexpr StatusSpec kDevice{kDeviceReads, kDeviceTexts, kDeviceCleared, kDeviceClearedTexts};

// The device update: the settings, on the NT family the header print and spooling, then the owner names and
// the two passwords.
constexpr DeviceField kWrites[] = {
    {"sJobOwner", 328, 1031, kJobOwnerMode},      {"sAppLink", 330, 1028, kOnOff},
    {"sSubstTray", 340, 1037, kSubstTray},        {"sCopyDefaultSource", 400, 1055, kOnOff},
    {"sAccountMode", 910, 1067, kPlusOne2},       {"sJobOwnerUser", 930, 1082, kJobOwnerMode},
};
constexpr DeviceField kNtWrites[] = {
    {"sHeaderPrintSetting", 378, 1042, kOnOff},
    {"sMetafileSpooling", 342, 1026, kOnOff},
};
constexpr DeviceText kOwnerTexts[] = {{416, 36, 1025, 32}, {679, 36, 1054, 32}};
// The second and third passwords of the family's device record.
constexpr std::span<const DevicePassword> kDevicePasswords = std::span(frelsk::kPasswords).subspan(1, 2);

}  // namespace

int CQvDdmCortisk::GetStatus(PrintStatus* status) {
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmCortisk::GetStatus()",
                    [this](PrintStatus* s) { return CDrvQvBase::GetStatus(s); }, kStatus);
}

int CQvDdmCortisk::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmCortisk::GetDeviceInfo()",
                        [this](DeviceInfo* d) { return CDrvQvBase::GetDeviceInfo(d); }, kDevice);
}

int CQvDdmCortisk::SetDeviceInfo(DeviceInfo* info) {
  std::vector<DeviceSpec> parts{{kWrites}};
  if (IsNtFamilyOwner(*this)) parts.push_back({kNtWrites});
  parts.push_back({{}, kOwnerTexts, kDevicePasswords});
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmCortisk::SetDeviceInfo()", parts);
}
