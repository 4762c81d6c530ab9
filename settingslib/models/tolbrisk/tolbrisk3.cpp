// CQvDdmTolbriskIII and CQvDdmTolbriskIII_PL: registrations, members, the status and device records and the
// ignore-ID table; the rest is CQvDdmTolbrisk's.
#include "settingslib/models/tolbrisk/tolbrisk3.h"

#include "platform/win/winbase.h"
#include "settingslib/catalogue/tolbrisk_drivers.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/tolbrisk/tolbrisk3_print.h"
#include "settingslib/models/tolbrisk/tolbrisk3_records.h"
#include "settingslib/models/tolbrisk/tolbrisk3_rules.h"
#include "settingslib/rules/model_kit.h"

namespace tolbrisk3 {

std::vector<DeviceSpec> Update(LONG modelId, DeviceStep faxBlock) {
  std::vector<DeviceSpec> parts;
  if (modelId == catalogue::TolbriskIIIModelId(1)) parts.push_back({kHardDiskWrite});
  parts.push_back({kWrites});
  parts.push_back({tolbrisk::kAccountWrites, grivolt::kMonoTextWrites});
  parts.push_back({{}, {}, grivolt::kMonoPasswords});
  if (faxBlock) parts.push_back({{}, {}, {}, faxBlock});
  return parts;
}

namespace {

// Both driver versions' rows name the generation's whole window; the later version's rows come second.
constexpr SupportedWindow kWindow{catalogue::kTolbriskIIIMinVersion, catalogue::kTolbriskVersionEnd};
const RegisterModel<CQvDdmTolbriskIII> kPrinters[] = {
    {catalogue::TolbriskIIIDriverName(0), kKindPrinter, 171, catalogue::TolbriskIIIModelId(0),
     catalogue::kTolbriskIIIMinVersion, 46, kWindow},
    {catalogue::TolbriskIIIDriverName(1), kKindPrinter, 171, catalogue::TolbriskIIIModelId(1),
     catalogue::kTolbriskIIIMinVersion, 46, kWindow},
};
const RegisterModel<CQvDdmTolbriskIII_PL> kPLPrinters[] = {
    {catalogue::TolbriskIIIDriverName(0), kKindPrinter, 171, catalogue::TolbriskIIIModelId(0),
     catalogue::kTolbriskIIIPLMinVersion, 46, kWindow},
    {catalogue::TolbriskIIIDriverName(1), kKindPrinter, 171, catalogue::TolbriskIIIModelId(1),
     catalogue::kTolbriskIIIPLMinVersion, 46, kWindow},
};
static_assert(std::size(kPrinters) == catalogue::kTolbriskModels && std::size(kPLPrinters) == std::size(kPrinters));

// In construction order, after the CQvDdmTolbrisk part; a member replaces the inherited member of its name.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    AC_Copies,
    AC_SpecifyOffsetUnit,
    AC_SpecifyPages,
    AC_SpecifyUnits,
    AC_SpecifyScreen,
    MakeChoice<AC_Res>,
    // Rules: collation, folding and offset stacking.
    CSR_STAPLEPOSITIONtoCOLLATE,
    CSR_FOLDINGtoCOLLATE,
    CSR_OFFSETUNITTtoCOLLATE,
    CSR_OFFSETUNITTtoNUP,
    CSR_OFFSETUNITTtoPAGECOMPOSE,
    CSR_OFFSETUNITtoOHPINSERTSHEET,
    CSR_OFFSETUNITtoCOVER,
    CSR_PAGESAVEtoOFFSETUNIT,
    // Rules: covers and insert sheets when saddle stitching with the large-tray module.
    CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY,
    CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY,
    CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY,
};
static_assert(std::size(kMembers) == 6 + 11);

}  // namespace
}  // namespace tolbrisk3

using namespace tolbrisk3;

CQvDdmTolbriskIII::CQvDdmTolbriskIII(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                     LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmTolbrisk(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, kMembers);
  CQvDdmTolbriskIII::CreateIgnoreIDTable();
}

CQvDdmTolbriskIII::~CQvDdmTolbriskIII() = default;

int CQvDdmTolbriskIII::GetStatus(PrintStatus* status) {
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmTolbriskIII::GetStatus()",
                    [this](PrintStatus* s) { return CQvDdmTolbrisk::GetStatus(s); },
                    IsNotVistaOr7Owner(*this) ? kStatus : kStatusVista);
}

int CQvDdmTolbriskIII::GetDeviceInfo(DeviceInfo* info) {
  static constexpr StatusSpec kNothing{};
  const bool fax = kind_ == kKindFax;
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmTolbriskIII::GetDeviceInfo()",
                        [this](DeviceInfo* d) {
                          CQvDdmTolbrisk::GetDeviceInfo(d);
                          ApplyStatusSpec(*this, reinterpret_cast<BYTE*>(d), kDevice);
                          if (modelId_ == catalogue::TolbriskIIIModelId(0))
                            d->sHardDisk = 1;
                          else if (modelId_ == catalogue::TolbriskIIIModelId(1))
                            ApplyStatusSpec(*this, reinterpret_cast<BYTE*>(d), kHardDisk);
                          return 1;
                        },
                        fax ? kFaxDevice : kNothing);
}

int CQvDdmTolbriskIII::SetDeviceInfo(DeviceInfo* info) {
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmTolbriskIII::SetDeviceInfo()",
                           Update(modelId_, kind_ == kKindFax ? sorquin3::WriteFaxBlock : nullptr));
}

void CQvDdmTolbriskIII::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}

LONG CQvDdmTolbriskIII::GetMaxFaxAddressCount() { return MaxFaxAddress200(); }

CQvDdmTolbriskIII_PL::CQvDdmTolbriskIII_PL(DWORD logFlags, const char* printerName, const char* driverName,
                                           LONG kind, LONG typeDetail, LONG modelId, DWORD driverVersion,
                                           LONG defaultMargin)
    : CQvDdmTolbriskIII(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion,
                        defaultMargin) {
  CQvDdmTolbriskIII_PL::CreateIgnoreIDTable();
}

int CQvDdmTolbriskIII_PL::GetDeviceInfo(DeviceInfo* info) {
  static constexpr StatusSpec kNothing{};
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmTolbriskIII_PL::GetDeviceInfo()",
                        [this](DeviceInfo* d) { return CQvDdmTolbriskIII::GetDeviceInfo(d); },
                        kind_ == kKindFax ? kPLFaxDevice : kNothing);
}

int CQvDdmTolbriskIII_PL::SetDeviceInfo(DeviceInfo* info) {
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmTolbriskIII_PL::SetDeviceInfo()",
                           Update(modelId_, kind_ == kKindFax ? sorquin3::WritePLFaxBlock : nullptr));
}

void CQvDdmTolbriskIII_PL::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}
