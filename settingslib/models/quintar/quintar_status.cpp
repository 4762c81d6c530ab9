// CQvDdmQuintar: the status and device records over the Vantoro ones, the device update and user forms.
#include <cstring>
#include <span>

#include "platform/win/winbase.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/quintar/quintar.h"
#include "settingslib/models/quintar/quintar_records.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"

namespace quintar {

// Narrows `sFinisherTray` to SHORT and files it under data id 4. `info` is read without a check,
// so it must not be null here.
void StoreFinisherOf1344(CDrvQvBase& object, CTraceScope&, DeviceInfo* info) {
  object.SetData(static_cast<SHORT>(info->sFinisherTray), 4);
}

}  // namespace quintar

using namespace quintar;

int CQvDdmQuintar::GetStatus(PrintStatus* status) {
  Sleep(0);
  CTraceScope scope(u"サポート可能な全印刷情報の取得", u"CQvDdmQuintar::GetStatus()", owner_, logFlags_);
  if (!initialised() || !status) return 0;
  // The base part goes first and its result is not looked at. What `kStatusFields` and the later
  // steps write then stands over anything the base put in the same places.
  CQvDdmVantoro::GetStatus(status);
  BYTE* record = reinterpret_cast<BYTE*>(status);
  ReadRecordFields(*this, record, kStatusFields);
  // The trimming amount as the trimmer's check gives it; a failed check leaves what is written so far.
  int entered = 0;
  if (!GetData(&entered, 4125)) entered = 0;
  SHORT amount = 0, size = static_cast<SHORT>(entered);
  // 0 ends the call, 1 takes `amount`, and another result stores -1. With result 1 and an amount
  // of 35 the word is 35; with result 2 it is -1, whatever `amount` holds.
  const int trimmed = CheckTrimmingSizeForRule(200, 20, 80, &amount, &size);
  if (trimmed == 0) return 0;
  const SHORT word = trimmed == 1 ? amount : static_cast<SHORT>(-1);
  std::memcpy(record + kTrimmingAt, &word, sizeof word);
  // Clearing comes last so that the listed words and ranges end up cleared even if an earlier step
  // filled them. The early return above skips this too.
  ClearRecordWords(record, kStatusCleared);
  ClearRecordRanges(record, kStatusClearedTexts);
  return 1;
}

int CQvDdmQuintar::GetDeviceInfo(DeviceInfo* info) {
  const LONG model = modelId_;
  const StatusSpec& spec = model == kModel1344                  ? kDevice1344
                           : model == 1345 || model == 1346 ? kDevice
                                                            : kDeviceOther;
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmQuintar::GetDeviceInfo()",
                        [this](DeviceInfo* d) { return CQvDdmVantoro::GetDeviceInfo(d); }, spec);
}

int CQvDdmQuintar::SetDeviceInfo(DeviceInfo* info) {
  const LONG model = modelId_;
  // Each arm is turned into a span so that the conditional has one type and the table keeps its
  // length; plain arrays of different lengths would decay to pointers.
  const std::span<const DeviceSpec> parts = model == kModel1344                  ? std::span<const DeviceSpec>(kUpdate1344)
                                            : model == 1345 || model == 1346 ? std::span<const DeviceSpec>(kUpdate)
                                                                             : std::span<const DeviceSpec>(kUpdateOther);
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmQuintar::SetDeviceInfo()", parts);
}

// Registers nothing: the arguments are ignored and the answer is 0 in either state. An initialised
// object also traces that 0.
int CQvDdmQuintar::SetForm(int, LONG, LONG, const char*, int) {
  Sleep(0);
  CTraceScope scope(u"", u"ユーザー定義用紙の登録 CQvDdmQuintar::SetForm()", owner_, logFlags_);
  if (initialised()) scope.TraceResult(u"Result", 0);
  return 0;
}

int CQvDdmQuintar::SetForm_HJVer6(LONG length, LONG width, const char* name, int unit, int sharing) {
  return SetFormHJVer6Checked(*this, u"ユーザー定義用紙の登録 CQvDdmQuintar::SetForm_HJVer6()", kFormMm, kFormInch,
                              length, width, name, unit, sharing);
}
