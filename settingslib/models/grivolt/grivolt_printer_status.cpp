// CQvDdmGrivoltPrinter: user-defined papers, the job owner, the print status record, and reading and applying
// the device record.
#include "platform/win/winbase.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/grivolt/grivolt_pl_records.h"
#include "settingslib/models/grivolt/grivolt_printer.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/record_trace_kit.h"

namespace {

// User-defined paper: long edge 148.0 to 488.0 mm, short edge 100.0 to 330.0 mm, or in 0.01 inch.
constexpr LONG kFormMm[4] = {1480, 4880, 1000, 3300};
constexpr LONG kFormInch[4] = {583, 1921, 394, 1299};

}  // namespace

using namespace grivolt::pl;

int CQvDdmGrivoltPrinter::SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) {
  return SetFormChecked(*this, u"ユーザー定義用紙の登録 CQvDdmGrivoltPrinter::SetForm()", kFormMm, kFormInch, n, longEdge,
                        shortEdge, name, unit);
}

int CQvDdmGrivoltPrinter::GetJobOwner(int* mode, char* name) {
  return ForwardGetJobOwnerHJ25(*this, u"CQvDdmGrivoltPrinter::GetJobOwner()", mode, name);
}

int CQvDdmGrivoltPrinter::SetJobOwner(int mode, const char* name) {
  return ForwardSetJobOwnerHJ25(*this, u"CQvDdmGrivoltPrinter::SetJobOwner()", mode, name);
}

int CQvDdmGrivoltPrinter::GetStatus(PrintStatus* status) {
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmGrivoltPrinter::GetStatus()",
                    [this](PrintStatus* s) { return CQvDdmGrivoltPL2_a::GetStatus(s); }, kPrinterStatus,
                    ResultLine::Traced);
}

int CQvDdmGrivoltPrinter::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmGrivoltPrinter::GetDeviceInfo()",
                        [this](DeviceInfo* d) { return CQvDdmGrivoltPL2_a::GetDeviceInfo(d); }, kPrinterDevice);
}

int CQvDdmGrivoltPrinter::SetDeviceInfo(DeviceInfo* info) {
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmGrivoltPrinter::SetDeviceInfo()",
                           PrinterUpdate(IsNtFamilyOwner(*this)));
}
