// CQvDdmGrivolt_a: user-defined papers, the job owner, the print status record, and reading and applying the
// device record.
#include "platform/win/winbase.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/grivolt/grivolt_a.h"
#include "settingslib/models/grivolt/grivolt_a_records.h"
#include "settingslib/rules/model_kit.h"

namespace grivolt::production {

void NoFinisherWithoutMailbox(CDrvQvBase&, CTraceScope&, DeviceInfo* info) {
  if (info->sMailBoxFinisher != 2) return;
  info->sFinisherTray = 2;
  info->sBookletTray = 2;
}

namespace {

// User-defined paper: first edge 148.0 to 488.0 mm, second edge 100.0 to 330.0 mm (or in 0.01 inch), papers 1
// to 20.
constexpr LONG kFormMm[4] = {1480, 4880, 1000, 3300};
constexpr LONG kFormInch[4] = {583, 1921, 394, 1300};

}  // namespace
}  // namespace grivolt::production

using namespace grivolt::production;

int CQvDdmGrivolt_a::SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) {
  return SetFormChecked(*this, u"ユーザー定義用紙の登録 CQvDdmGrivolt_a::SetForm()", kFormMm, kFormInch, n, longEdge, shortEdge,
                        name, unit);
}

int CQvDdmGrivolt_a::GetJobOwner(int* mode, char* name) {
  return ForwardGetJobOwnerHJ25(*this, u"CQvDdmGrivolt_a::GetJobOwner()", mode, name);
}

int CQvDdmGrivolt_a::SetJobOwner(int mode, const char* name) {
  return ForwardSetJobOwnerHJ25(*this, u"CQvDdmGrivolt_a::SetJobOwner()", mode, name);
}

int CQvDdmGrivolt_a::GetStatus(PrintStatus* status) {
  // The trust marking is read after the texts, still inside the scope.
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmGrivolt_a::GetStatus()",
                    [this](PrintStatus* s) {
                      CQvDdmBase::GetStatus(s);
                      ApplyStatusSpec(*this, reinterpret_cast<BYTE*>(s), kStatus);
                      ReadRecordFields(*this, reinterpret_cast<BYTE*>(s), grivolt::kTrustMarkingFields);
                      grivolt::CountInsertPositions(s);
                    },
                    StatusSpec{});
}

int CQvDdmGrivolt_a::GetDeviceInfo(DeviceInfo* info) {
  const int result = DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmGrivolt_a::GetDeviceInfo()",
                                    [this](DeviceInfo* d) { return CQvDdmBase::GetDeviceInfo(d); }, kDevice);
  if (result) grivolt::DeriveFinisherFields(info);
  return result;
}

int CQvDdmGrivolt_a::SetDeviceInfo(DeviceInfo* info) {
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmGrivolt_a::SetDeviceInfo()",
                           IsNtFamilyOwner(*this) ? std::span<const DeviceSpec>(kUpdateNt)
                                                  : std::span<const DeviceSpec>(kUpdate9x));
}
