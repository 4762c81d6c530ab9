// CQvDdmOrbaldi: the print status record, and reading and applying the device record.
#include <array>
#include <cstring>

#include "settingslib/models/orbaldi/orbaldi_classic.h"
#include "settingslib/models/orbaldi/orbaldi_classic_records.h"
#include "settingslib/rules/status_count_kit.h"

namespace orbaldi_classic {
namespace {

void PutWord(void* record, size_t offset, SHORT value) { std::memcpy(static_cast<BYTE*>(record) + offset, &value, 2); }

// The finisher and memory maps of the printer's model pair; none for the other model ids.
struct ModelMaps {
  std::span<const ValueMapEntry> finisher, memory;
};
bool MapsOf(LONG model, ModelMaps* maps) {
  switch (model) {
    case 1256: case 1257: *maps = {kFinisher, kMemoryTwoSizes}; return true;
    case 1258: case 1259: *maps = {kFinisherThreeKinds, kMemoryTwoSizes}; return true;
    case 1260: case 1261: *maps = {kFinisher, kMemoryThreeSizes}; return true;
    case 1262: case 1263: *maps = {kFinisherThreeKinds, kMemoryThreeSizes}; return true;
    default: return false;
  }
}

constexpr StatusSpec kNoMore{};

}  // namespace

void WriteFaxMemory(CDrvQvBase& o, CTraceScope& scope, DeviceInfo* info) {
  if (info->sFaxCardType == 2 || info->sSipFax == 1) {
    scope.Trace(u"0x000107d0");
    o.SetLongDataByTable(0x107D0, 1310, 0, nullptr, 0);
  } else if (info->sFaxExtMemory == 1) {
    scope.Trace(u"0x000103e7");
    o.SetLongDataByTable(0x103E7, 1310, 0, nullptr, 0);
  } else if (info->sFaxExtMemory == 2) {
    scope.Trace(u"0x000101f4");
    o.SetLongDataByTable(0x101F4, 1310, 0, nullptr, 0);
  }
}

}  // namespace orbaldi_classic

using namespace orbaldi_classic;

int CQvDdmOrbaldi::GetStatus(PrintStatus* status) {
  const int result = StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmOrbaldi::GetStatus()",
                                [this](PrintStatus* s) { return CDrvQvBase::GetStatus(s); }, kStatus, FirstYield::No);
  if (!result) return result;
  CountRecordWordsAtLeast(reinterpret_cast<BYTE*>(status), kInsertCountAt, kInsertPositionFields[0].offset,
                          kInsertPositionFields.size());
  if (!IsNotVistaOr7Owner(*this)) PutWord(status, kBufferCheckAt, 0);
  return 1;
}

int CQvDdmOrbaldi::GetDeviceInfo(DeviceInfo* info) {
  const int result = DeviceInfoBody(
      *this, info, u"デバイス情報取得", u"CQvDdmOrbaldi::GetDeviceInfo()",
      [this](DeviceInfo* d) {
        CDrvQvBase::GetDeviceInfo(d);
        ModelMaps maps;
        if (MapsOf(modelId_, &maps)) {
          const RecordField fields[] = {{336, 807, 0, maps.finisher}, {772, 803, 0, maps.memory}};
          ReadRecordFields(*this, reinterpret_cast<BYTE*>(d), fields);
        }
        // The settings, then the driver kind's own fields, all within the method's scope.
        ApplyStatusSpec(*this, reinterpret_cast<BYTE*>(d), kDevice);
        ApplyStatusSpec(*this, reinterpret_cast<BYTE*>(d), kind_ == kKindFax ? kFaxDevice : kPrinterDevice);
      },
      kNoMore, FirstYield::No);
  return result;
}

int CQvDdmOrbaldi::SetDeviceInfo(DeviceInfo* info) {
  ModelMaps maps;
  const bool paired = MapsOf(modelId_, &maps);
  const DeviceField modelWrites[] = {{"sFinisherTray", 336, 807, maps.finisher},
                                     {"sMemorySelect", 772, 803, maps.memory}};
  std::array<DeviceSpec, 6> parts{};
  size_t n = 0;
  if (paired) parts[n++] = DeviceSpec{modelWrites};
  parts[n++] = kSettingsUpdate;
  if (kind_ == kKindFax) {
    parts[n++] = kFaxKitUpdate;
    parts[n++] = kFaxSendUpdate;
    parts[n++] = renvolt::kLineExtensionUpdate;
  }
  parts[n++] = renvolt::kPasswordUpdate;
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmOrbaldi::SetDeviceInfo()",
                           std::span<const DeviceSpec>(parts.data(), n), FirstYield::No);
}
