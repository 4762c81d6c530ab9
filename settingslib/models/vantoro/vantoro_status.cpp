// CQvDdmVantoro: the status and device records over the Tembrol ones, applying the device record, and user
// forms.
#include "platform/win/winbase.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/tembrol/tembrol_records.h"
#include "settingslib/models/vantoro/vantoro.h"
#include "settingslib/models/vantoro/vantoro_records.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"

using namespace vantoro;

// The base call goes in as a lambda, so StatusBody decides when the Tembrol part runs. The
// qualified name in it is essential: an unqualified GetStatus would call this method again and
// recurse.
int CQvDdmVantoro::GetStatus(PrintStatus* status) {
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmVantoro::GetStatus()",
                    [this](PrintStatus* s) { return CQvDdmTembrol::GetStatus(s); }, kStatus);
}

int CQvDdmVantoro::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmVantoro::GetDeviceInfo()",
                        [this](DeviceInfo* d) { return CQvDdmTembrol::GetDeviceInfo(d); }, kDevice);
}

// Unlike the two getters, no base call is handed over; the kUpdate table alone says what is
// applied here.
int CQvDdmVantoro::SetDeviceInfo(DeviceInfo* info) {
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmVantoro::SetDeviceInfo()", kUpdate);
}

// All five arguments are ignored and the result is 0 in either state; being initialised decides
// only whether that result is traced.
int CQvDdmVantoro::SetForm(int, LONG, LONG, const char*, int) {
  Sleep(0);
  CTraceScope scope(u"", u"ユーザー定義用紙の登録 CQvDdmVantoro::SetForm()", owner_, logFlags_);
  if (initialised()) scope.TraceResult(u"Result", 0);
  return 0;
}

int CQvDdmVantoro::SetForm_HJVer6(LONG length, LONG width, const char* name, int unit, int sharing) {
  return SetFormHJVer6Checked(*this, u"ユーザー定義用紙の登録 CQvDdmVantoro::SetForm_HJVer6()", kFormMm, kFormInch,
                              length, width, name, unit, sharing);
}
