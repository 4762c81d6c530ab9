// CQvDdmPontiskPL and its fax class: registrations, the ignore-ID table and the device record; only their
// differences from CQvDdmPontisk_a.
#include "platform/win/winbase.h"
#include "settingslib/catalogue/pontisk_drivers.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/registry.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/pontisk/pontisk.h"
#include "settingslib/models/pontisk/pontisk_fax.h"
#include "settingslib/models/pontisk/pontisk_records.h"
#include "settingslib/models/pontisk/pontisk_rules.h"
#include "settingslib/rules/model_kit.h"

namespace pontisk::pl {
namespace {

using catalogue::kPontiskPLMinVersion;
using catalogue::PontiskDriverName;
using catalogue::PontiskFaxDriverName;

constexpr SupportedWindow kWindow{catalogue::kPontiskMinVersion, catalogue::kPontiskVersionEnd};

// The second series' printers 0 to 2 and their fax drivers, then the first series' printers 3 to 5 and theirs.
const RegisterModel<CQvDdmPontiskPL> kSecondPrinters[] = {
    {PontiskDriverName(0), kKindPrinter, 139, 1125, kPontiskPLMinVersion, 46, kWindow},
    {PontiskDriverName(1), kKindPrinter, 139, 1126, kPontiskPLMinVersion, 46, kWindow},
    {PontiskDriverName(2), kKindPrinter, 139, 1127, kPontiskPLMinVersion, 46, kWindow},
};
const RegisterModel<CQvDdmPontiskPLFAX> kSecondFaxes[] = {
    {PontiskFaxDriverName(0), kKindFax, 140, 1131, kPontiskPLMinVersion, 46, kWindow},
    {PontiskFaxDriverName(1), kKindFax, 140, 1132, kPontiskPLMinVersion, 46, kWindow},
    {PontiskFaxDriverName(2), kKindFax, 140, 1133, kPontiskPLMinVersion, 46, kWindow},
};
const RegisterModel<CQvDdmPontiskPL> kFirstPrinters[] = {
    {PontiskDriverName(3), kKindPrinter, 139, 1122, kPontiskPLMinVersion, 46, kWindow},
    {PontiskDriverName(4), kKindPrinter, 139, 1123, kPontiskPLMinVersion, 46, kWindow},
    {PontiskDriverName(5), kKindPrinter, 139, 1124, kPontiskPLMinVersion, 46, kWindow},
};
const RegisterModel<CQvDdmPontiskPLFAX> kFirstFaxes[] = {
    {PontiskFaxDriverName(3), kKindFax, 140, 1128, kPontiskPLMinVersion, 46, kWindow},
    {PontiskFaxDriverName(4), kKindFax, 140, 1129, kPontiskPLMinVersion, 46, kWindow},
    {PontiskFaxDriverName(5), kKindFax, 140, 1130, kPontiskPLMinVersion, 46, kWindow},
};

constexpr MemberSpec kFaxRules[] = {CSR_OUTPAPERtoPAPERTYPE_PLFAX};

// The memory of each series and the JBA switch, then on printers the copy default source.
constexpr RecordField kFirstSeriesReads[] = {{772, 803, 0, kFirstSeriesMemory}, {954, 1107, 0, kOnOff}};
constexpr RecordField kSecondSeriesReads[] = {{772, 803, 0, kLaterSecondSeriesMemory}, {954, 1107, 0, kOnOff}};
constexpr RecordField kOtherReads[] = {{954, 1107, 0, kOnOff}};
constexpr RecordField kCopySourceRead[] = {{400, 1055, 0, kCopySource}};
constexpr StatusSpec kFirstSeries{kFirstSeriesReads};
constexpr StatusSpec kSecondSeries{kSecondSeriesReads};
constexpr StatusSpec kOther{kOtherReads};
constexpr StatusSpec kPrinterCopySource{kCopySourceRead};
constexpr StatusSpec kFaxNoCopySource{};

constexpr DeviceField kEnableJba[] = {{"sEnableJBA", 954, 1107, kOnOff}};
constexpr DeviceGeneration kDevice{kFirstSeriesMemory, kLaterSecondSeriesMemory, kCopySource, kEnableJba};

}  // namespace
}  // namespace pontisk::pl

using namespace pontisk::pl;

CQvDdmPontiskPL::CQvDdmPontiskPL(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                 LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmPontisk_a(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  CQvDdmPontiskPL::CreateIgnoreIDTable();
}

CQvDdmPontiskPL::~CQvDdmPontiskPL() = default;

CQvDdmPontiskPLFAX::CQvDdmPontiskPLFAX(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                       LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmPontiskPL(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, pontisk::kFaxConverters);
  AddMembers(*this, kFaxRules);
  CQvDdmPontiskPL::CreateIgnoreIDTable();
}

void CQvDdmPontiskPL::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"無視IDテーブル生成", u"", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}

int CQvDdmPontiskPL::GetDeviceInfo(DeviceInfo* info) {
  const StatusSpec& spec = pontisk::IsFirstSeries(modelId_)    ? kFirstSeries
                           : pontisk::IsSecondSeries(modelId_) ? kSecondSeries
                                                               : kOther;
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmPontiskPL::GetDeviceInfo()",
                        [this, &spec](DeviceInfo* d) {
                          CQvDdmPontisk_a::GetDeviceInfo(d);
                          ApplyStatusSpec(*this, reinterpret_cast<BYTE*>(d), spec);
                          return 1;
                        },
                        kind_ != kKindFax ? kPrinterCopySource : kFaxNoCopySource);
}

int CQvDdmPontiskPL::SetDeviceInfo(DeviceInfo* info) {
  return pontisk::DeviceUpdate(*this, info, u"CQvDdmPontiskPL::SetDeviceInfo()", kDevice);
}
