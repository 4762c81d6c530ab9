// CQvDdmLorvan: the print status record, and reading and applying the device record.
#include <array>
#include <cstddef>

#include "settingslib/frame/records.h"
#include "settingslib/models/lorvan/lorvan.h"
#include "settingslib/models/lorvan/lorvan_records.h"
#include "settingslib/rules/model_kit.h"

namespace {

using namespace lorvan;

// Features of the common record that this model refuses.
constexpr size_t kStatusCleared[] = {32,  52,  64,  66,  68,  72,  88,  90,  92,  94,  96,  190, 192,
                                     194, 196, 198, 200, 208, 212, 218, 236, 326, 900, 902, 1054};
constexpr ByteRange kStatusClearedRanges[] = {{780, 831}, {3598, 3602}, {3603, 3624}};
constexpr StatusSpec kStatus{kLorvanStatusFields, kSenderNameTexts, kStatusCleared, kStatusClearedRanges};

constexpr ByteRange kDeviceClearedRanges[] = {{550, 678}, {774, 798}, {804, 820}, {1746, 1758}};

// Memory, duplex unit and duplex as this model has them.
constexpr FixedWord kDeviceFixed[] = {
    {offsetof(DeviceInfo, sMemorySelect), 3}, {offsetof(DeviceInfo, sDuplexUnit), 1}, {offsetof(DeviceInfo, sDuplex), 1}};
constexpr StatusSpec kDevice{kLorvanDeviceReads, kStoredPasswordTexts, kDeviceClearedWords, kDeviceClearedRanges,
                             kDeviceFixed};

constexpr DeviceSpec kDeviceUpdate[] = {{kDeviceWrites, kJobOwnerNames, kLorvanPasswords}};

}  // namespace

int CQvDdmLorvan::GetStatus(PrintStatus* status) {
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmLorvan::GetStatus()",
                    [this](PrintStatus* s) { return CDrvQvBase::GetStatus(s); }, kStatus);
}

int CQvDdmLorvan::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmLorvan::GetDeviceInfo()",
                        [this](DeviceInfo* d) { return CDrvQvBase::GetDeviceInfo(d); }, kDevice);
}

int CQvDdmLorvan::SetDeviceInfo(DeviceInfo* info) {
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmLorvan::SetDeviceInfo()", kDeviceUpdate);
}
