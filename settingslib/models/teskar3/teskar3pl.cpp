// CQvDdmTeskarIII_PL: registrations, the ignore-ID table and the device record with the fax line and SIP fax
// units; the rest is CQvDdmTeskarIII's.
#include "settingslib/models/teskar3/teskar3pl.h"

#include "platform/win/winbase.h"
#include "settingslib/catalogue/teskar3_drivers.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/teskar3/teskar3_records.h"
#include "settingslib/rules/model_kit.h"

namespace teskar3::pl {
namespace {

constexpr DWORD kMin = catalogue::kTeskar3PLMinVersion;
constexpr SupportedWindow kWindow{catalogue::kTeskar3MinVersion, catalogue::kTeskar3VersionEnd};
const RegisterModel<CQvDdmTeskarIII_PL> kRegistrations[] = {
    {catalogue::Teskar3DriverName(0), kKindPrinter, 164, catalogue::kTeskar3PrinterModelIds[0], kMin, 46, kWindow},
    {catalogue::Teskar3DriverName(1), kKindPrinter, 164, catalogue::kTeskar3PrinterModelIds[1], kMin, 46, kWindow},
    {catalogue::Teskar3DriverName(2), kKindPrinter, 164, catalogue::kTeskar3PrinterModelIds[2], kMin, 46, kWindow},
    {catalogue::Teskar3DriverName(3), kKindPrinter, 164, catalogue::kTeskar3PrinterModelIds[3], kMin, 46, kWindow},
};
static_assert(std::size(kRegistrations) == catalogue::kTeskar3DriverCount);

// A fax registration's SIP fax unit (827) and fax line unit (797).
constexpr RecordField kUnitReads[] = {
    {offsetof(DeviceInfo, sSipFax), 827, 0, kInstalled},
    {offsetof(DeviceInfo, sFaxUnit), 797, 0, kInstalled},
};
constexpr StatusSpec kFaxDevice{kUnitReads};
constexpr DeviceField kUnitWrites[] = {
    {"sSipFax", offsetof(DeviceInfo, sSipFax), 827, kInstalled},
    {"sFaxUnit", offsetof(DeviceInfo, sFaxUnit), 797, kInstalled},
};
// The fax options, then the units.
constexpr auto kFaxFieldsWithUnits = words::Rows(kFaxFields, kUnitWrites);

}  // namespace
}  // namespace teskar3::pl

using namespace teskar3;

CQvDdmTeskarIII_PL::CQvDdmTeskarIII_PL(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                       LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmTeskarIII(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  CQvDdmTeskarIII_PL::CreateIgnoreIDTable();
}

CQvDdmTeskarIII_PL::~CQvDdmTeskarIII_PL() = default;

void CQvDdmTeskarIII_PL::CreateIgnoreIDTable() {
  CTraceScope scope(u"無視IDテーブル生成", u"", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}

int CQvDdmTeskarIII_PL::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmTeskarIII_PL::GetDeviceInfo()",
                        [this](DeviceInfo* d) { return CQvDdmTeskarIII::GetDeviceInfo(d); },
                        kind_ == kKindFax ? pl::kFaxDevice : StatusSpec{}, FirstYield::No);
}

int CQvDdmTeskarIII_PL::SetDeviceInfo(DeviceInfo* info) {
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmTeskarIII_PL::SetDeviceInfo()",
                           DeviceUpdateParts(kind_, modelId_, pl::kFaxFieldsWithUnits), FirstYield::No);
}
