// The status and device records of CQvDdmTolvar.
#include <vector>

#include "settingslib/models/ketrov/ketrov_records.h"
#include "settingslib/models/tolvar/tolvar.h"
#include "settingslib/models/tolvar/tolvar_records.h"
#include "settingslib/rules/model_kit.h"

namespace tolvar {
namespace {

using ketrov::kYesNo;

// The OHP interleaf, the form make and the custom paper edges are not reported.
constexpr size_t kClearedStatus[] = {236, 64, 66, 68, 1082, 1084};

// The device record by model kind: the finisher, the tray module and the envelope tray.
constexpr FixedWord kFixedAll[] = {{772, 12}};
constexpr FixedWord kFixedBooklet[] = {{772, 12}, {902, 3}};
constexpr FixedWord kFixedOther[] = {{772, 12}, {902, 5}};
constexpr RecordField kTrayModuleFields[] = {
    {336, 807, 0, kFinisherF1}, {902, 805, 0, kTrayModule}, {1024, 9473, 0, kYesNo}};
constexpr RecordField kBookletFields[] = {{336, 807, 0, kFinisherF2}, {1024, 9473, 0, kYesNo}};
constexpr RecordField kOtherFields[] = {{336, 807, 0, kFinisherF1}, {1024, 9473, 0, kYesNo}};
constexpr RecordField kEnvelopeField[] = {{1024, 9473, 0, kYesNo}};

StatusSpec DeviceSpecOf(ModelKind kind) {
  switch (kind) {
    case ModelKind::kTrayModule: return {kTrayModuleFields, {}, {}, {}, kFixedAll};
    case ModelKind::kBookletFinisher: return {kBookletFields, {}, {}, {}, kFixedBooklet};
    case ModelKind::kOther: return {kOtherFields, {}, {}, {}, kFixedOther};
    case ModelKind::kNone: break;
  }
  return {kEnvelopeField, {}, {}, {}, kFixedAll};
}

constexpr DeviceField kEnvelopeWrite = {"sEnvelopeTray", 1024, 9473, kYesNo};

// The option fields written, in order: the model's finisher and tray module, the envelope tray, the Ketrov
// options, and the envelope tray again.
std::vector<DeviceField> DeviceWrites(ModelKind kind) {
  std::vector<DeviceField> writes;
  if (kind != ModelKind::kNone)
    writes.push_back({"sFinisherTray", 336, 807, kind == ModelKind::kBookletFinisher
                                                     ? std::span<const ValueMapEntry>(kFinisherF2)
                                                     : std::span<const ValueMapEntry>(kFinisherF1)});
  if (kind == ModelKind::kTrayModule) writes.push_back({"sTrayModuleSelect", 902, 805, kTrayModule});
  writes.push_back(kEnvelopeWrite);
  writes.insert(writes.end(), std::begin(ketrov::kDeviceWrites), std::end(ketrov::kDeviceWrites));
  writes.push_back(kEnvelopeWrite);
  return writes;
}

}  // namespace
}  // namespace tolvar

using namespace tolvar;

int CQvDdmTolvar::GetStatus(PrintStatus* status) {
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmTolvar::GetStatus()",
                    [this](PrintStatus* s) { return CQvDdmKetrov::GetStatus(s); },
                    StatusSpec{{}, {}, kClearedStatus});
}

int CQvDdmTolvar::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmTolvar::GetDeviceInfo()",
                        [this](DeviceInfo* d) { return CQvDdmKetrov2::GetDeviceInfo(d); },
                        DeviceSpecOf(KindOf(modelId_)));
}

int CQvDdmTolvar::SetDeviceInfo(DeviceInfo* info) {
  const std::vector<DeviceField> writes = DeviceWrites(KindOf(modelId_));
  const DeviceSpec parts[] = {
      {writes, ketrov::kDeviceTextWrites, ketrov::kKetrovPasswords},
      {{}, ketrov::kDeviceTextTail},
  };
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmTolvar::SetDeviceInfo()", parts);
}
