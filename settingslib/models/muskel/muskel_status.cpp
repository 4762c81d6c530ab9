// CQvDdmMuskel_31: the print status record, reading and applying the device record, and the output bin after a
// successful set.
#include <cstring>

#include "platform/win/winbase.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/muskel/muskel.h"
#include "settingslib/models/muskel/muskel_records.h"
#include "settingslib/rules/finishing_kit.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/record_trace_kit.h"
#include "settingslib/rules/status_count_kit.h"

namespace muskel {
namespace {

SHORT WordAt(const BYTE* r, size_t offset) {
  SHORT v = 0;
  std::memcpy(&v, r + offset, 2);
  return v;
}

// Stores at its field how many insert positions hold a page (2 or more).
void CountInsertPositions(PrintStatus* status) {
  CountRecordWordsAtLeast(reinterpret_cast<BYTE*>(status), kInsertCountAt, kInsertPositionsAt,
                          kInsertPositionFields.size());
}

}  // namespace

void TrayModuleAndFinisherStep(CDrvQvBase& o, CTraceScope& scope, DeviceInfo* info) {
  BYTE* r = reinterpret_cast<BYTE*>(info);
  const SHORT one = WordAt(r, 300), three = WordAt(r, 314), large = WordAt(r, 318);
  LONG module = -1;
  if (one == 2 && three == 2 && large == 2) module = 0;
  else if (one == 1 && three == 2 && large == 2) module = 1;
  else if (one == 2 && three == 1 && large == 2) module = 2;
  else if (one == 2 && three == 2 && large == 1) module = 3;
  if (module >= 0) o.SetData(module, 805);
  // The header print setting, on the NT family only.
  static constexpr DeviceField kHeaderPrint[] = {{"sHeaderPrintSetting", 378, 1042, kOnOff}};
  if (o.osCode() & 0x200) WriteDeviceFields(o, scope, r, kHeaderPrint);
  if (info->sMailBoxFinisher == 2) {
    info->sFinisherTray = 2;
    info->sBookletTray = 2;
    info->sPanchHoleSetting = 1;
  } else {
    info->sFinisherTray = 3;
  }
}

}  // namespace muskel

using namespace muskel;

int CQvDdmMuskel_31::GetStatus(PrintStatus* status) {
  const int result = StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmMuskel_31::GetStatus()",
                                [this](PrintStatus* s) { CDrvQvBase::GetStatus(s); }, kStatus, ResultLine::Traced);
  if (result) CountInsertPositions(status);
  return result;
}

int CQvDdmMuskel_31::GetDeviceInfo(DeviceInfo* info) {
  const int result = DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmMuskel_31::GetDeviceInfo()",
                                    [this](DeviceInfo* d) { CDrvQvBase::GetDeviceInfo(d); }, kDevice,
                                    ResultLine::Traced);
  if (result) info->sMailBoxFinisher = info->sStapleFinisher = info->sFinisherTray == 2 ? 2 : 1;
  return result;
}

int CQvDdmMuskel_31::SetDeviceInfo(DeviceInfo* info) {
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmMuskel_31::SetDeviceInfo()", kUpdate);
}

void CQvDdmMuskel_31::SetAttributeTrueFunc() {
  Sleep(0);
  CTraceScope scope(u"SetEX成功時の処理関数", u"CQvDdmMuskel_31::SetAttributeTrueFunc()", owner_, logFlags_);
  finishing::ShortPapersToBin1(*this);
}
