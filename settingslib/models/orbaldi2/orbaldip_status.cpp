// CQvDdmOrbaldiP and CQvDdmOrbaldiP_Low: user forms, the status and device records over the base's, and
// applying the device record.
#include "platform/win/winbase.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/orbaldi2/orbaldip.h"
#include "settingslib/models/orbaldi2/orbaldip_records.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"

namespace orbaldip {
namespace {

// Form limits {least, greatest height, least, greatest width} in 0.1 mm and in 0.01 inch.
constexpr LONG kFormMm[4] = {980, 12000, 890, 3200};
constexpr LONG kFormInch[4] = {386, 4724, 350, 1260};

}  // namespace
}  // namespace orbaldip

using namespace orbaldip;

int CQvDdmOrbaldiP::SetForm(int, LONG, LONG, const char*, int) {
  Sleep(0);
  CTraceScope scope(u"", u"ユーザー定義用紙の登録 CQvDdmOrbaldiP::SetForm()", owner_, logFlags_);
  if (initialised()) scope.TraceResult(u"Result", 0);
  return 0;
}

int CQvDdmOrbaldiP::SetForm_HJVer6(LONG length, LONG width, const char* name, int unit, int sharing) {
  return SetFormHJVer6Checked(*this, u"ユーザー定義用紙の登録 CQvDdmOrbaldiP::SetForm_HJVer6()", kFormMm, kFormInch,
                              length, width, name, unit, sharing);
}

int CQvDdmOrbaldiP::GetStatus(PrintStatus* status) {
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmOrbaldiP::GetStatus()",
                    [this](PrintStatus* s) { return CQvDdmOrbaldiPL_uKRW::GetStatus(s); }, kStatus);
}

int CQvDdmOrbaldiP::GetDeviceInfo(DeviceInfo* info) {
  const LONG model = modelId_;
  const StatusSpec& spec = model == 4093 ? kDeviceSecond : model == 1301 ? kDeviceFirst : kDeviceOther;
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmOrbaldiP::GetDeviceInfo()",
                        [this](DeviceInfo* d) { return CQvDdmOrbaldiPL_uKRW::GetDeviceInfo(d); }, spec);
}

int CQvDdmOrbaldiP::SetDeviceInfo(DeviceInfo* info) {
  const LONG model = modelId_;
  const std::span<const DeviceSpec> parts = model == 4093   ? std::span<const DeviceSpec>(kUpdate<kFinisherTwoWrite>)
                                            : model == 1301 ? std::span<const DeviceSpec>(kUpdate<kFinisherInnerTrayWrites>)
                                                            : std::span<const DeviceSpec>(kUpdateOther);
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmOrbaldiP::SetDeviceInfo()", parts);
}

int CQvDdmOrbaldiP_Low::GetStatus(PrintStatus* status) {
  const LONG model = modelId_;
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmOrbaldiP_Low::GetStatus()",
                    [this](PrintStatus* s) { return CQvDdmOrbaldiP::GetStatus(s); },
                    model == 1347 || model == 4094 ? kLowStatusPlain : kLowStatus);
}

int CQvDdmOrbaldiP_Low::GetDeviceInfo(DeviceInfo* info) {
  const LONG model = modelId_;
  const StatusSpec& spec = model == 1347   ? kLowDevicePlain
                           : model == 4094 ? kLowDevicePlainSecond
                           : model == 4093 ? kLowDeviceSecond
                                           : kLowDeviceOther;
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmOrbaldiP_Low::GetDeviceInfo()",
                        [this](DeviceInfo* d) { return CQvDdmOrbaldiP::GetDeviceInfo(d); }, spec);
}

int CQvDdmOrbaldiP_Low::SetDeviceInfo(DeviceInfo* info) {
  std::span<const DeviceSpec> parts = kLowUpdate<>;
  switch (modelId_) {
    case 1301:
      parts = kLowUpdate<kInnerTrayWrite, kLowSecondWrites>;
      break;
    case 1347:
      parts = kLowUpdate<kInnerTrayWrite>;
      break;
    case 4093:
      parts = kLowUpdate<kLowSecondWrites>;
      break;
    default:
      break;
  }
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmOrbaldiP_Low::SetDeviceInfo()", parts);
}
