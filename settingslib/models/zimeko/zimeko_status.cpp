// The status and device records of CQvDdmZimeko.
#include <vector>

#include "settingslib/models/ketrov/ketrov_records.h"
#include "settingslib/models/tolvar/tolvar_records.h"
#include "settingslib/models/zimeko/zimeko.h"
#include "settingslib/models/zimeko/zimeko_records.h"
#include "settingslib/rules/model_kit.h"

namespace zimeko {
namespace {

using ketrov::kYesNo;

// The folding choice and the colour priority in black and white.
constexpr RecordField kStatusFields[] = {{352, 4097, 4112, kFoldingChoice}, {1280, 988, 0, kYesNo}};

// The device record by model kind: the finisher and the tray module.
constexpr FixedWord kFixedBooklet[] = {{902, 3}};
constexpr FixedWord kFixedOther[] = {{902, 5}};
constexpr RecordField kTrayModuleFields[] = {{336, 807, 0, kFinisherF1}, {902, 805, 0, tolvar::kTrayModule}};
constexpr RecordField kBookletFields[] = {{336, 807, 0, kFinisherF2}};
constexpr RecordField kOtherFields[] = {{336, 807, 0, kFinisherF1}};

StatusSpec DeviceSpecOf(ModelKind kind) {
  switch (kind) {
    case ModelKind::kTrayModule: return {kTrayModuleFields};
    case ModelKind::kBookletFinisher: return {kBookletFields, {}, {}, {}, kFixedBooklet};
    case ModelKind::kOther: return {kOtherFields, {}, {}, {}, kFixedOther};
    case ModelKind::kNone: break;
  }
  return {};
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
  if (kind == ModelKind::kTrayModule) writes.push_back({"sTrayModuleSelect", 902, 805, tolvar::kTrayModule});
  writes.push_back(kEnvelopeWrite);
  writes.insert(writes.end(), std::begin(ketrov::kDeviceWrites), std::end(ketrov::kDeviceWrites));
  writes.push_back(kEnvelopeWrite);
  return writes;
}

}  // namespace
}  // namespace zimeko

using namespace zimeko;

int CQvDdmZimeko::GetStatus(PrintStatus* status) {
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmZimeko::GetStatus()",
                    [this](PrintStatus* s) { return CQvDdmTolvar::GetStatus(s); }, StatusSpec{kStatusFields});
}

int CQvDdmZimeko::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmZimeko::GetDeviceInfo()",
                        [this](DeviceInfo* d) { return CQvDdmTolvar::GetDeviceInfo(d); },
                        DeviceSpecOf(KindOf(modelId_)));
}

int CQvDdmZimeko::SetDeviceInfo(DeviceInfo* info) {
  const std::vector<DeviceField> writes = DeviceWrites(KindOf(modelId_));
  const DeviceSpec parts[] = {
      {writes, ketrov::kDeviceTextWrites, ketrov::kKetrovPasswords},
      {{}, ketrov::kDeviceTextTail},
  };
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmZimeko::SetDeviceInfo()", parts);
}
