// CQvDdmZimekoFAX: registrations, the device records without the G4 kit, the extended memory and the first
// password pair, and the ignore-ID table.
#include "settingslib/models/zimeko/zimekofax.h"

#include "platform/win/winbase.h"
#include "settingslib/catalogue/zimeko_drivers.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/tembrol/estvol_records.h"
#include "settingslib/models/tembrol/tembrol_records.h"
#include "settingslib/models/tolvar/tolvar_fax.h"
#include "settingslib/rules/model_kit.h"

namespace zimeko::fax {
namespace {

// One row per fax driver, in the order of the printers' model ids.
constexpr DWORD kMin = catalogue::kZimekoFaxMinVersion, kEnd = catalogue::kZimekoVersionEnd;
const RegisterModel<CQvDdmZimekoFAX> kRegistrations[] = {
    {catalogue::ZimekoFaxDriverName(0), kKindFax, 206, 1559, kMin, 46, kEnd},
    {catalogue::ZimekoFaxDriverName(1), kKindFax, 206, 1560, kMin, 46, kEnd},
    {catalogue::ZimekoFaxDriverName(2), kKindFax, 206, 1561, kMin, 46, kEnd},
    {catalogue::ZimekoFaxDriverName(3), kKindFax, 206, 1562, kMin, 46, kEnd},
    {catalogue::ZimekoFaxDriverName(4), kKindFax, 206, 1563, kMin, 46, kEnd},
    {catalogue::ZimekoFaxDriverName(5), kKindFax, 206, 1564, kMin, 46, kEnd},
    {catalogue::ZimekoFaxDriverName(6), kKindFax, 206, 1565, kMin, 46, kEnd},
    {catalogue::ZimekoFaxDriverName(7), kKindFax, 206, 1566, kMin, 46, kEnd},
    {catalogue::ZimekoFaxDriverName(8), kKindFax, 206, 1567, kMin, 46, kEnd},
    {catalogue::ZimekoFaxDriverName(9), kKindFax, 206, 1568, kMin, 46, kEnd},
    {catalogue::ZimekoFaxDriverName(10), kKindFax, 206, 1569, kMin, 46, kEnd},
    {catalogue::ZimekoFaxDriverName(11), kKindFax, 206, 1570, kMin, 46, kEnd},
};
static_assert(std::size(kRegistrations) == catalogue::kZimekoModels);

// The fax options without the G4 kit and the extended memory, the last two.
constexpr size_t kFaxFieldsKept = 8;
// The wide password pairs without the first.
constexpr std::span<const DevicePassword> kPasswords =
    std::span<const DevicePassword>(tembrol::kWidePasswords).subspan(1);

// The options and texts, the fax options, the card type after the line constant, the passwords, the last texts.
const DeviceSpec kUpdate[] = {
    {tembrol::kFaxOptions, tembrol::kFaxTexts},
    {tembrol::kEstvolFaxFields.first(kFaxFieldsKept)},
    {tembrol::kEstvolFaxCardFields, {}, {}, tolvar::fax::LineConstant},
    {{}, {}, kPasswords, tolvar::fax::UnitAndItems},
    {{}, tembrol::kTextsAfterPasswords},
};

}  // namespace
}  // namespace zimeko::fax

CQvDdmZimekoFAX::CQvDdmZimekoFAX(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                 LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmTolvarFAX(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  CQvDdmZimekoFAX::CreateIgnoreIDTable();
}

CQvDdmZimekoFAX::~CQvDdmZimekoFAX() = default;

void CQvDdmZimekoFAX::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}

int CQvDdmZimekoFAX::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmZimekoFAX::GetDeviceInfo()",
                        [this](DeviceInfo* d) { return CQvDdmTolvarFAX::GetDeviceInfo(d); },
                        tembrol::kEstvol2FaxDevice);
}

int CQvDdmZimekoFAX::SetDeviceInfo(DeviceInfo* info) {
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmZimekoFAX::SetDeviceInfo()",
                           zimeko::fax::kUpdate);
}
