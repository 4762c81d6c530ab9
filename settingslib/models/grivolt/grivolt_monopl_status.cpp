// CQvDdmGrivoltMonoPL_a: the print status record, and reading and applying the device record.
#include "platform/win/winbase.h"
#include "settingslib/frame/records.h"
#include "settingslib/models/grivolt/grivolt_monopl.h"
#include "settingslib/models/grivolt/grivolt_pl_records.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/record_trace_kit.h"

using namespace grivolt::pl;

int CQvDdmGrivoltMonoPL_a::GetStatus(PrintStatus* status) {
  // The lambda hands the base class's GetStatus to StatusBody, and kMonoPLStatus adds this class's
  // two fields. Its codes differ from the driver's: 4112 at 2 is reported as 1 at offset 338.
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmGrivoltMonoPL_a::GetStatus()",
                    [this](PrintStatus* s) { return CQvDdmGrivoltMono_a::GetStatus(s); }, kMonoPLStatus,
                    ResultLine::Traced);
}

int CQvDdmGrivoltMonoPL_a::GetDeviceInfo(DeviceInfo* info) {
  // The fax list keeps both reads of the plain one, adds the fax options and names the printer
  // fields to clear.
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmGrivoltMonoPL_a::GetDeviceInfo()",
                        [this](DeviceInfo* d) { return CQvDdmGrivoltMono_a::GetDeviceInfo(d); },
                        kind_ == kKindFax ? kMonoPLFaxDevice : kMonoPLDevice);
}

int CQvDdmGrivoltMonoPL_a::SetDeviceInfo(DeviceInfo* info) {
  // Unlike the getters, this passes no base-class call; MonoPLUpdate builds the parts for each
  // call from the Windows family and the fax kind.
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmGrivoltMonoPL_a::SetDeviceInfo()",
                           MonoPLUpdate(IsNtFamilyOwner(*this), kind_ == kKindFax));
}
