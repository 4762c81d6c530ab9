// CQvDdmTembrolFAX: the status and device records, applying the device record, user forms and the job owner;
// the fax steps that the line's later classes share.
#include <cstring>

#include "platform/win/winbase.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/tembrol/tembrol_records.h"
#include "settingslib/models/tembrol/tembrolfax.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"

namespace tembrol {

// Reads and applies the fax driver's status and device records by handing tables and base-class
// readers to shared body functions; forms and the job owner are forwarded in the same way.
// kFaxUpdate ties the device fields, texts and passwords to the extra steps that SetDeviceInfo
// needs. The three Fax...Step functions stay outside the unnamed namespace so that other files can
// call them, and the caller chooses which card type sets item 797 to 1.
void FaxUnitStep(CDrvQvBase& o, CTraceScope& scope, SHORT cardType, SHORT unitCard) {
  const LONG unit = cardType == unitCard ? 1 : 0;
  scope.Trace(unit ? u"1" : u"0");
  o.SetShortDataByTable(unit, 797, 0, nullptr, 0);
}

void FaxLineConstantStep(CDrvQvBase& o, CTraceScope& scope) {
  scope.Trace(u"0x000107d0");
  // 0x107D0 is 67536 in decimal. The traced text is a separate literal, so a change to the value
  // has to be made in both places.
  o.SetLongDataByTable(0x107D0, 1310, 0, nullptr, 0);
}

void FaxClearedItemsStep(CDrvQvBase& o) {
  for (DWORD id : {1046u, 1048u, 1049u}) o.SetData(0, id);
}

namespace {

// With 2 as the matching card, sFaxCardType 2 writes 1 to item 797, while 0 or 1 writes 0.
void UnitAndLine(CDrvQvBase& o, CTraceScope& scope, DeviceInfo* info) {
  FaxUnitStep(o, scope, info->sFaxCardType, 2);
  FaxLineConstantStep(o, scope);
}

void ClearedItems(CDrvQvBase& o, CTraceScope&, DeviceInfo*) { FaxClearedItemsStep(o); }

constexpr DeviceField kFaxFirst[] = {{"sFaxSendMarker", 388, 1043, kOnOff}, {"sFaxCardType", 996, 826, kThreeWay}};
constexpr DeviceField kFaxSecond[] = {{"sFaxSendPopUp", 908, 1081, kOnOff},
                                      {"sFaxPrintReport", 390, 1044, kThreeWay}};
// Entries are filled by position, so the empty braces keep kPasswords and the step functions in
// their own slots.
constexpr DeviceSpec kFaxUpdate[] = {
    {kFaxOptions, kFaxTexts},
    {kFaxFirst},
    {kFaxSecond, {}, {}, UnitAndLine},
    {{}, {}, kPasswords, ClearedItems},
};

}  // namespace
}  // namespace tembrol

using namespace tembrol;

int CQvDdmTembrolFAX::GetStatus(PrintStatus* status) {
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmTembrolFAX::GetStatus()",
                    [this](PrintStatus* s) { return CDrvQvBase::GetStatus(s); }, kFaxStatus);
}

int CQvDdmTembrolFAX::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmTembrolFAX::GetDeviceInfo()",
                        [this](DeviceInfo* d) {
                          const int read = CDrvQvBase::GetDeviceInfo(d);
                          // Runs whatever the base read returned, on the same record; the caller
                          // still gets the base's result.
                          ApplyStatusSpec(*this, reinterpret_cast<BYTE*>(d), kFaxDevice);
                          return read;
                        },
                        kFaxDeviceLater);
}

int CQvDdmTembrolFAX::SetDeviceInfo(DeviceInfo* info) {
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmTembrolFAX::SetDeviceInfo()", kFaxUpdate);
}

int CQvDdmTembrolFAX::SetForm(int n, LONG length, LONG width, const char* name, int unit) {
  return SetFormChecked(*this, u"ユーザー定義用紙の登録 CQvDdmTembrolFAX::SetForm()", kFormMm, kFormInch, n, length, width, name,
                        unit);
}

int CQvDdmTembrolFAX::GetJobOwner(int* mode, char* name) {
  return ForwardGetJobOwnerHJ25(*this, u"CQvDdmTembrolFAX::GetJobOwner()", mode, name);
}

int CQvDdmTembrolFAX::SetJobOwner(int mode, const char* name) {
  return ForwardSetJobOwnerHJ25(*this, u"CQvDdmTembrolFAX::SetJobOwner()", mode, name);
}
