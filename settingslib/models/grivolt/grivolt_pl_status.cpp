// The device methods of CQvDdmGrivoltPL_a and CQvDdmGrivoltPL2_a, and the device-update parts and fax block
// of the Grivolt language classes.
#include <utility>

#include "platform/win/winbase.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/grivolt/grivolt_pl_records.h"
#include "settingslib/models/grivolt/grivoltpl2_a.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/record_trace_kit.h"

namespace grivolt::pl {
namespace {

constexpr DeviceField kFaxKits[] = {
    {"sFaxLineExtentionKit", offsetof(DeviceInfo, sFaxLineExtentionKit), 783, kYesNo},
    {"sFaxG4Kit", offsetof(DeviceInfo, sFaxG4Kit), 784, kYesNo},
    {"sFaxExtMemory", offsetof(DeviceInfo, sFaxExtMemory), 785, kYesNo},
    {"sFaxSendMarker", offsetof(DeviceInfo, sFaxSendMarker), 1043, kYesNo},
};
constexpr DeviceField kFaxSending[] = {
    {"sFaxSendPopUp", offsetof(DeviceInfo, sFaxSendPopUp), 1081, kYesNo},
    {"sFaxPrintReport", offsetof(DeviceInfo, sFaxPrintReport), 1044, kReport},
};

// User-defined paper: long edge 148.0 to 488.0 mm, short edge 100.0 to 330.0 mm, or in 0.01 inch; the second
// class takes a short edge of 13 inches.
constexpr LONG kFormMm[4] = {1480, 4880, 1000, 3300};
constexpr LONG kFormInch[4] = {583, 1921, 394, 1299};
constexpr LONG kPLFormInch[4] = {583, 1921, 394, 1300};

}  // namespace

void FinisherRuleKeep(CDrvQvBase&, CTraceScope&, DeviceInfo* info) {
  if (info->sMailBoxFinisher != 2) return;
  info->sFinisherTray = 2;
  info->sBookletTray = 2;
  info->sPanchHoleSetting = 3;
}

void FinisherRuleThree(CDrvQvBase& object, CTraceScope& scope, DeviceInfo* info) {
  if (info->sMailBoxFinisher == 2)
    FinisherRuleKeep(object, scope, info);
  else
    info->sFinisherTray = 3;
}

void WriteFaxBlock(CDrvQvBase& object, CTraceScope& scope, DeviceInfo* info) {
  const BYTE* record = reinterpret_cast<const BYTE*>(info);
  WriteDeviceFields(object, scope, record, kFaxKits);
  if (info->sFaxExtMemory == 1) {
    scope.Trace(u"0x000103e7");
    object.SetLongDataByTable(0x103E7, 1310, 0, nullptr, 0);
  } else if (info->sFaxExtMemory == 2) {
    scope.Trace(u"0x000101f4");
    object.SetLongDataByTable(0x101F4, 1310, 0, nullptr, 0);
  }
  WriteDeviceFields(object, scope, record, kFaxSending);
  if (info->sFaxLineExtentionKit != 1)
    for (DWORD id : {1046u, 1048u, 1049u}) object.SetData(0, id);
}

std::vector<DeviceSpec> MonoPLUpdate(bool nt, bool fax) {
  std::vector<DeviceSpec> parts{{kMonoPLOptionWrites}};
  if (nt) parts.push_back({kMonoHeaderWrite});
  parts.push_back({kMonoAccountWrites, kMonoTextWrites, {}, DeriveFinisherKind});
  parts.push_back({{}, {}, kMonoPasswords, fax ? WriteFaxBlock : nullptr});
  return parts;
}

std::vector<DeviceSpec> LineUpdateParts(std::vector<DeviceSpec> lead, const LineUpdate& line, bool nt, bool fax) {
  std::vector<DeviceSpec> parts = std::move(lead);
  parts.push_back({line.options});
  if (nt) parts.push_back({line.ntHeader});
  parts.push_back({line.later});
  parts.push_back({line.finisher, {}, {}, line.finisherStep});
  parts.push_back({kAccountWrites, kMonoTextWrites});
  parts.push_back({{}, {}, kMonoPasswords, fax ? WriteFaxBlock : nullptr});
  return parts;
}

std::vector<DeviceSpec> PLUpdate(bool nt, bool fax) {
  return LineUpdateParts({}, {kPLOptionWrites, kMonoHeaderWrite, kPLLaterWrites, kPLFinisherWrites, DeriveFinisherKind},
                         nt, fax);
}

std::vector<DeviceSpec> PL2Update(bool nt, bool fax) {
  return LineUpdateParts({}, {kPL2OptionWrites, kMonoHeaderWrite, kPL2LaterWrites, kPL2FinisherWrites, FinisherRuleKeep},
                         nt, fax);
}

// The printer class has no fax block.
std::vector<DeviceSpec> PrinterUpdate(bool nt) {
  return LineUpdateParts(
      {}, {kPrinterOptionWrites, kMonoHeaderWrite, kPL2LaterWrites, kPrinterFinisherWrites, FinisherRuleThree}, nt,
      false);
}

}  // namespace grivolt::pl

using namespace grivolt::pl;

int CQvDdmGrivoltPL_a::SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) {
  return SetFormChecked(*this, u"ユーザー定義用紙の登録 CQvDdmGrivoltPL_a::SetForm()", kFormMm, kPLFormInch, n, longEdge,
                        shortEdge, name, unit);
}

int CQvDdmGrivoltPL_a::GetJobOwner(int* mode, char* name) {
  return ForwardGetJobOwnerHJ25(*this, u"CQvDdmGrivoltPL_a::GetJobOwner()", mode, name);
}

int CQvDdmGrivoltPL_a::SetJobOwner(int mode, const char* name) {
  return ForwardSetJobOwnerHJ25(*this, u"CQvDdmGrivoltPL_a::SetJobOwner()", mode, name);
}

int CQvDdmGrivoltPL_a::GetStatus(PrintStatus* status) {
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmGrivoltPL_a::GetStatus()",
                    [this](PrintStatus* s) { return CQvDdmGrivolt_a::GetStatus(s); }, kPLStatus,
                    ResultLine::Traced);
}

int CQvDdmGrivoltPL_a::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmGrivoltPL_a::GetDeviceInfo()",
                        [this](DeviceInfo* d) { return CQvDdmGrivolt_a::GetDeviceInfo(d); },
                        kind_ == kKindFax ? kPLFaxDevice : kPLDevice);
}

int CQvDdmGrivoltPL_a::SetDeviceInfo(DeviceInfo* info) {
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmGrivoltPL_a::SetDeviceInfo()",
                           PLUpdate(IsNtFamilyOwner(*this), kind_ == kKindFax));
}

int CQvDdmGrivoltPL2_a::SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) {
  return SetFormChecked(*this, u"ユーザー定義用紙の登録 CQvDdmGrivoltPL2_a::SetForm()", kFormMm, kFormInch, n, longEdge, shortEdge,
                        name, unit);
}

int CQvDdmGrivoltPL2_a::GetJobOwner(int* mode, char* name) {
  return ForwardGetJobOwnerHJ25(*this, u"CQvDdmGrivoltPL2_a::GetJobOwner()", mode, name);
}

int CQvDdmGrivoltPL2_a::SetJobOwner(int mode, const char* name) {
  return ForwardSetJobOwnerHJ25(*this, u"CQvDdmGrivoltPL2_a::SetJobOwner()", mode, name);
}

int CQvDdmGrivoltPL2_a::GetStatus(PrintStatus* status) {
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmGrivoltPL2_a::GetStatus()",
                    [this](PrintStatus* s) { return CQvDdmGrivoltPL_a::GetStatus(s); }, kPL2Status,
                    ResultLine::Traced);
}

int CQvDdmGrivoltPL2_a::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmGrivoltPL2_a::GetDeviceInfo()",
                        [this](DeviceInfo* d) { return CQvDdmGrivoltPL_a::GetDeviceInfo(d); },
                        kind_ == kKindFax ? kPL2FaxDevice : kPL2Device);
}

int CQvDdmGrivoltPL2_a::SetDeviceInfo(DeviceInfo* info) {
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmGrivoltPL2_a::SetDeviceInfo()",
                           PL2Update(IsNtFamilyOwner(*this), kind_ == kKindFax));
}
