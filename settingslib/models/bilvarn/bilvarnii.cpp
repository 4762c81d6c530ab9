// CQvDdmBilvarn26Variant1, with the high-speed print mode and 1200 dpi, and CQvDdmBilvarnII on it, with its own
// duplex, tray-module and memory fields in the device record.
#include <utility>
#include <vector>

#include "platform/win/winbase.h"
#include "settingslib/catalogue/bilvarn_drivers.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/bilvarn/bilvarn.h"
#include "settingslib/models/bilvarn/bilvarn_print.h"
#include "settingslib/models/bilvarn/bilvarn_records.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"

namespace bilvarn {
namespace {

const auto kIIPrinters = [] {
  std::vector<std::unique_ptr<RegisterModel<CQvDdmBilvarnII>>> r;
  for (const auto& m : catalogue::kBilvarnIIModels)
    r.push_back(std::make_unique<RegisterModel<CQvDdmBilvarnII>>(catalogue::BilvarnDriverName(m), kKindPrinter, 179,
                                                                 m.modelId, m.minVersion, 46,
                                                                 catalogue::kBilvarnVersionEnd));
  return r;
}();

// After the Bilvarn26 members; each replaces the member of its name.
constexpr MemberSpec kVariant1Members[] = {
    AC_PrintModeVariant1,
    AC_ResVariant1,
};
static_assert(std::size(kVariant1Members) == 2);

}  // namespace
}  // namespace bilvarn

using namespace bilvarn;

CQvDdmBilvarn26Variant1::CQvDdmBilvarn26Variant1(DWORD logFlags, const char* printerName, const char* driverName,
                                                 LONG kind, LONG typeDetail, LONG modelId, DWORD driverVersion,
                                                 LONG defaultMargin)
    : CQvDdmBilvarn26(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, kVariant1Members);
  CQvDdmBilvarn26::CreateIgnoreIDTable();
}

CQvDdmBilvarn26Variant1::~CQvDdmBilvarn26Variant1() = default;

CQvDdmBilvarnII::CQvDdmBilvarnII(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                 LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmBilvarn26Variant1(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion,
                              defaultMargin) {
  CQvDdmBilvarnII::CreateIgnoreIDTable();
}

int CQvDdmBilvarnII::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmBilvarnII::GetDeviceInfo()",
                        [this](DeviceInfo* d) { return CQvDdmBilvarn26::GetDeviceInfo(d); },
                        modelId() == 4086   ? kII4086
                        : modelId() == 4087 ? kII4087
                        : modelId() == 4088 ? kII4088
                                            : StatusSpec{});
}

int CQvDdmBilvarnII::SetDeviceInfo(DeviceInfo* info) {
  std::vector<DeviceSpec> model;
  switch (modelId()) {
    case 4086: model = {{kDuplexWrite}, {kTrayModule3Write}, {kMemoryII4086Write}}; break;
    case 4087: model = {{{}, {}, {}, DuplexUnitAndDuplexIntoItem1}, {kTrayModule3Write}, {kMemoryIIWrite}}; break;
    case 4088: model = {{{}, {}, {}, DuplexUnitAndDuplexIntoItem1}, {kTrayModule4Write}, {kMemoryIIWrite}}; break;
    default: break;
  }
  const std::vector<DeviceSpec> parts = DeviceUpdate(std::move(model), false, IsNtFamilyOwner(*this));
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmBilvarnII::SetDeviceInfo()", parts);
}

void CQvDdmBilvarnII::CreateIgnoreIDTable() {
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}
