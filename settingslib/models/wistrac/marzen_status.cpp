// CQvDdmMarzen: user-defined paper, the print status record, and reading and applying the device record.
#include <cstring>
#include <span>

#include "platform/win/winbase.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/wistrac/marzen.h"
#include "settingslib/models/wistrac/marzen_tables.h"
#include "settingslib/rules/model_kit.h"

namespace marzen {

// Registers user-defined paper and reads or applies the status and device records for the Marzen
// model. Both getters let the Wistrac version fill the record and pass this model's own table to
// the shared body, while the setter picks its update list by Windows family. The function below
// stores the record's duplex value, narrowed to short, in item 1.
void DuplexIntoItemOne(CDrvQvBase& object, CTraceScope&, DeviceInfo* info) {
  object.SetData(static_cast<short>(info->sDuplex), 1);
}

}  // namespace marzen

using namespace marzen;

int CQvDdmMarzen::SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) {
  return SetFormChecked(*this, u"ユーザー定義用紙の登録 CQvDdmMarzen::SetForm()", kFormMm, kFormInch, n, longEdge, shortEdge, name,
                        unit);
}

int CQvDdmMarzen::GetStatus(PrintStatus* status) {
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmMarzen::GetStatus()",
                    [this](PrintStatus* s) {
                      // The qualified call runs the inherited reader; an unqualified one would
                      // come back to this method. It must run first, because the tray code changed
                      // below is what it stored.
                      const int result = CQvDdmWistrac::GetStatus(s);
                      // This model's trays 3 and 4 as tray 3 and tray 4.
                      BYTE* at = reinterpret_cast<BYTE*>(s) + 24;
                      SHORT source = 0;
                      std::memcpy(&source, at, 2);
                      // The else keeps this to one replacement: a code just rewritten as tray 3 is
                      // not tested again as a common tray 4. Other codes go back unchanged.
                      if (source == kCommonTray3) source = kOwnTray3;
                      else if (source == kCommonTray4) source = kOwnTray4;
                      std::memcpy(at, &source, 2);
                      return result;
                    },
                    kStatus);
}

int CQvDdmMarzen::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmMarzen::GetDeviceInfo()",
                        [this](DeviceInfo* d) { return CQvDdmWistrac::GetDeviceInfo(d); }, kDevice);
}

int CQvDdmMarzen::SetDeviceInfo(DeviceInfo* info) {
  // Both choices are converted to a span, so the two lists need not have the same length.
  const std::span<const DeviceSpec> parts = IsNtFamilyOwner(*this) ? std::span<const DeviceSpec>(kDeviceUpdate<kFieldsNt>)
                                                                   : std::span<const DeviceSpec>(kDeviceUpdate<kFields9x>);
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmMarzen::SetDeviceInfo()", parts);
}
