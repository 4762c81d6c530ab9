// CQvDdmZubrin: user-defined paper, the job owner, the print status record, reading and applying the device
// record, and margins by paper name.
#include <cstring>

#include "settingslib/frame/records.h"
#include "settingslib/models/zubrin/zubrin.h"
#include "settingslib/models/zubrin/zubrin_records.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/status_count_kit.h"

namespace zubrin {
namespace {

// Stores at its field how many insert positions hold a page.
void CountInsertPositions(PrintStatus* status) {
  CountRecordWordsAtLeast(reinterpret_cast<BYTE*>(status), kInsertCountAt, kInsertPositionsAt,
                          kInsertPositionFields.size());
}

}  // namespace
}  // namespace zubrin

using namespace zubrin;

int CQvDdmZubrin::SetForm_HJVer6(LONG length, LONG width, const char* name, int unit, int sharing) {
  return SetFormHJVer6Checked(*this, u"ユーザー定義用紙の登録 CQvDdmZubrin::SetForm_HJVer6()", kFormMm, kFormInch,
                              length, width, name, unit, sharing);
}

int CQvDdmZubrin::GetJobOwner(int* mode, char* name) {
  return ForwardGetJobOwnerHJ25(*this, u"CQvDdmZubrin::GetJobOwner()", mode, name);
}

int CQvDdmZubrin::SetJobOwner(int mode, const char* name) {
  return ForwardSetJobOwnerHJ25(*this, u"CQvDdmZubrin::SetJobOwner()", mode, name);
}

int CQvDdmZubrin::GetStatus(PrintStatus* status) {
  const int result = StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmZubrin::GetStatus()",
                                [this](PrintStatus* s) { return CDrvQvBase::GetStatus(s); }, kStatus);
  if (result) CountInsertPositions(status);
  return result;
}

int CQvDdmZubrin::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmZubrin::GetDeviceInfo()",
                        [this](DeviceInfo* d) { return CDrvQvBase::GetDeviceInfo(d); }, kDevice);
}

int CQvDdmZubrin::SetDeviceInfo(DeviceInfo* info) {
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmZubrin::SetDeviceInfo()", kDeviceUpdate);
}

int CQvDdmZubrin::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  return CheckPaperMargins(*this, paperName, margins, kPapers, kMarginsUpTo500);
}
