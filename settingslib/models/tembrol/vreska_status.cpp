// CQvDdmVreska: the status and device records, applying the device record with the disk options, user forms
// and papers by name.
#include "platform/win/winbase.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/tembrol/tembrol_facts.h"
#include "settingslib/models/tembrol/vreska.h"
#include "settingslib/models/tembrol/vreska_records.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"

namespace tembrol::vreska {
namespace {

// Serves one driver class's status, device-record, user-form and paper requests by handing shared
// bodies the tables to work with. Both reads also pass a lambda that calls the parent's read, so
// the parent's part is reached through the shared body. Of the two form calls, one only traces and
// the other forwards its arguments with the form limits. In this table the disk options have an
// entry of their own, ahead of the remaining options.
constexpr DeviceSpec kUpdate[] = {
    {kDiskOptions},
    {kOptions, kTexts, kPasswords, MemorySizeStep},
};

}  // namespace
}  // namespace tembrol::vreska

using namespace tembrol;

int CQvDdmVreska::GetStatus(PrintStatus* status) {
  // The class name inside the lambda turns off virtual dispatch; a plain GetStatus(s) would enter
  // this override again.
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmVreska::GetStatus()",
                    [this](PrintStatus* s) { return CQvDdmTembrol::GetStatus(s); }, vreska::kStatus);
}

int CQvDdmVreska::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmVreska::GetDeviceInfo()",
                        [this](DeviceInfo* d) { return CQvDdmTembrol::GetDeviceInfo(d); }, vreska::kDevice);
}

int CQvDdmVreska::SetDeviceInfo(DeviceInfo* info) {
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmVreska::SetDeviceInfo()", vreska::kUpdate);
}

int CQvDdmVreska::SetForm(int, LONG, LONG, const char*, int) {
  Sleep(0);
  CTraceScope scope(u"", u"ユーザー定義用紙の登録 CQvDdmVreska::SetForm()", owner_, logFlags_);
  // No argument is used, so no form is registered here; the caller gets 0 whether or not the
  // object is initialised, and only the trace line depends on that.
  if (initialised()) scope.TraceResult(u"Result", 0);
  return 0;
}

int CQvDdmVreska::SetForm_HJVer6(LONG length, LONG width, const char* name, int unit, int sharing) {
  return SetFormHJVer6Checked(*this, u"ユーザー定義用紙の登録 CQvDdmVreska::SetForm_HJVer6()", kFormMm, kFormInch,
                              length, width, name, unit, sharing);
}

int CQvDdmVreska::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  Sleep(0);  // as every method of the class
  return CheckPaperMargins(*this, paperName, margins, vreska::kPapers, kMarginsUpTo500);
}
