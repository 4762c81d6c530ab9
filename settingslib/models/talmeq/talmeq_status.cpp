// CQvDdmTalmeq: the status and device records, applying the device record, and user forms.
#include "platform/win/winbase.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/talmeq/talmeq.h"
#include "settingslib/models/talmeq/talmeq_records.h"
#include "settingslib/rules/model_kit.h"

using namespace talmeq;

int CQvDdmTalmeq::GetStatus(PrintStatus* status) {
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmTalmeq::GetStatus()",
                    [this](PrintStatus* s) { CQvDdmTembrol::GetStatus(s); }, kStatus);
}

int CQvDdmTalmeq::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmTalmeq::GetDeviceInfo()",
                        [this](DeviceInfo* d) { CQvDdmTembrol::GetDeviceInfo(d); }, kDevice);
}

int CQvDdmTalmeq::SetDeviceInfo(DeviceInfo* info) {
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmTalmeq::SetDeviceInfo()", kUpdate);
}

int CQvDdmTalmeq::SetForm(int, LONG, LONG, const char*, int) {
  Sleep(0);
  CTraceScope scope(u"", u"ユーザー定義用紙の登録 CQvDdmTalmeq::SetForm()", owner_, logFlags_);
  if (initialised()) scope.TraceResult(u"Result", 0);
  return 0;
}

int CQvDdmTalmeq::SetForm_HJVer6(LONG length, LONG width, const char* name, int unit, int sharing) {
  return SetFormHJVer6Checked(*this, u"ユーザー定義用紙の登録 CQvDdmTalmeq::SetForm_HJVer6()", kFormMm, kFormInch,
                              length, width, name, unit, sharing);
}
