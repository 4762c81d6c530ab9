// CQvDdmVreskaFAX and CQvDdmPrazelFAX: their status and device records, applying the device record, user forms
// within their limits and papers by name.
#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/tembrol/tembrol_facts.h"
#include "settingslib/models/tembrol/tembrol_records.h"
#include "settingslib/models/tembrol/vreska_records.h"
#include "settingslib/models/tembrol/vreskafax.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"

namespace tembrol::vreska_fax {
namespace {

// Supplies the status, device-record, form and paper requests of two fax classes, the second
// derived from the first, through shared bodies that differ only in the tables and limits passed.
// Reads climb the class chain: the Prazel read calls the Vreska read, which calls the Tembrol fax
// read. Writes do not climb it, since each class hands over a complete update table of its own
// choice. The small step functions here are hooks of the Vreska fax table, for work that plain
// field rows do not express.
void LineConstant(CDrvQvBase& o, CTraceScope& scope, DeviceInfo*) { FaxLineConstantStep(o, scope); }

// The fax unit by card type 2; the three fax items are cleared unless the line kit is present.
void UnitAndItems(CDrvQvBase& o, CTraceScope& scope, DeviceInfo* info) {
  FaxUnitStep(o, scope, info->sFaxCardType, 2);
  // Only the exact value 1 keeps the three items; 0, 2 or any other value clears them, after the
  // unit step has run.
  if (info->sFaxLineExtentionKit != 1) FaxClearedItemsStep(o);
}

constexpr DeviceField kFaxFirst[] = {
    {"sFaxSendPopUp", 908, 1081, kOnOff},
    {"sFaxPrintReport", 390, 1044, kThreeWay},
    {"sFaxSendMarker", 388, 1043, kOnOff},
    {"sSipFax", 992, 827, kOnOff},
    {"sFaxLineExtentionKit", 358, 783, kOnOff},
};
// One record field fills two rows that share 996 but differ in the next number, 826 and 572, so a
// change to its handling has to be made in both.
constexpr DeviceField kFaxSecond[] = {{"sFaxCardType", 996, 826, kOffOn}, {"sFaxCardType", 996, 572, kOffOn}};
// Members are filled by position, so the empty braces are needed: without them a step or the
// passwords would land in the wrong slot.
constexpr DeviceSpec kUpdate[] = {
    {kFaxOptions, kFaxTexts},
    {kFaxFirst},
    {kFaxSecond, {}, {}, LineConstant},
    {{}, {}, kPasswords, UnitAndItems},
};

}  // namespace
}  // namespace tembrol::vreska_fax

using namespace tembrol;

int CQvDdmVreskaFAX::SetForm(int n, LONG length, LONG width, const char* name, int unit) {
  return SetFormChecked(*this, u"ユーザー定義用紙の登録 CQvDdmVreskaFAX::SetForm()", kFormMm, kFormInch, n, length, width, name,
                        unit);
}

int CQvDdmVreskaFAX::GetStatus(PrintStatus* status) {
  // The empty spec means this class adds no status entries of its own to what the parent's read
  // provides.
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmVreskaFAX::GetStatus()",
                    [this](PrintStatus* s) { return CQvDdmTembrolFAX::GetStatus(s); }, StatusSpec{});
}

int CQvDdmVreskaFAX::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmVreskaFAX::GetDeviceInfo()",
                        [this](DeviceInfo* d) { return CQvDdmTembrolFAX::GetDeviceInfo(d); }, vreska_fax::kDevice);
}

int CQvDdmVreskaFAX::SetDeviceInfo(DeviceInfo* info) {
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmVreskaFAX::SetDeviceInfo()",
                           vreska_fax::kUpdate);
}

int CQvDdmVreskaFAX::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  Sleep(0);  // as every method of the class
  return CheckPaperMargins(*this, paperName, margins, vreska::kPapers, kMarginsUpTo500);
}

int CQvDdmPrazelFAX::SetForm(int n, LONG length, LONG width, const char* name, int unit) {
  return SetFormChecked(*this, u"ユーザー定義用紙の登録 CQvDdmPrazelFAX::SetForm()", kFormMmLong, kFormInchLong, n, length, width,
                        name, unit);
}

int CQvDdmPrazelFAX::GetStatus(PrintStatus* status) {
  // Goes through the Vreska fax override and not straight to the Tembrol one, so anything added to
  // that override's spec reaches this class too.
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmPrazelFAX::GetStatus()",
                    [this](PrintStatus* s) { return CQvDdmVreskaFAX::GetStatus(s); }, prazel_fax::kStatus);
}

int CQvDdmPrazelFAX::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmPrazelFAX::GetDeviceInfo()",
                        [this](DeviceInfo* d) {
                          // The parent's result is kept and returned unchanged; the device texts
                          // are applied whatever it was, and after the parent's read, so they act
                          // on a record it has already handled.
                          const int read = CQvDdmVreskaFAX::GetDeviceInfo(d);
                          ApplyStatusSpec(*this, reinterpret_cast<BYTE*>(d), prazel_fax::kDeviceTexts);
                          return read;
                        },
                        prazel_fax::kDevice);
}

int CQvDdmPrazelFAX::SetDeviceInfo(DeviceInfo* info) {
  // Uses a shared table, not the kUpdate above, so an edit to kUpdate does not change how this
  // class applies its record.
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmPrazelFAX::SetDeviceInfo()", kEstvolFaxUpdate);
}

int CQvDdmPrazelFAX::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  Sleep(0);  // as every method of the class
  // The margin limit is the same as for the Vreska fax; only the paper table differs.
  return CheckPaperMargins(*this, paperName, margins, vreska::kPrazelFaxPapers, kMarginsUpTo500);
}
