// CQvDdmTalmeqPL: the later drivers of the Talmeq names: registrations, members, user forms, the ignore-ID
// table, pseudo alpha blending in the status record and, for the maker's model, the web-browser option.
#include "platform/win/winbase.h"
#include "settingslib/catalogue/talmeq_drivers.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/talmeq/talmeq.h"
#include "settingslib/models/talmeq/talmeq_records.h"
#include "settingslib/models/talmeq/talmeqpl_print.h"
#include "settingslib/rules/model_kit.h"

namespace talmeq::pl {

// Returning 0 leaves *result unset, so the rule's own row {1, P} decides; returning 1 means A has
// been stored here as the answer. Only a string attribute of length 0 counts as empty: if 9487 has
// another type, the function answers A.
int UrlNotEmpty(CMemberLists&, CAttrSet& set, int* result) {
  if (GetAttrType(&set, 9487) == kAttrString && GetAttrStringLength(&set, 9487) == 0) return 0;
  *result = A;
  return 1;
}

namespace {

constexpr SupportedWindow kWindow{catalogue::kTalmeqMinVersion, catalogue::kTalmeqFamilyVersionEnd};
// Both names build the same class over the same window. They differ in the model ID, 1274 here and
// 4092 below, and the device-info methods test that ID.
const RegisterModel<CQvDdmTalmeqPL> kRegistration{catalogue::TalmeqDriverName(), kKindPrinter, 1002, 1274,
                                                  catalogue::kTalmeqPLMinVersion, 46, kWindow};
const RegisterModel<CQvDdmTalmeqPL> kOemRegistration{catalogue::TalmeqOemDriverName(), kKindPrinter, 1002, 4092,
                                                     catalogue::kTalmeqPLMinVersion, 46, kWindow};

// In construction order; each member replaces an inherited one of the same name.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    MakeChoice<AC_PaperSize3>,
    AC_PaperTypeForAPS,
    AC_PseudoAlphablend,
    // Constraint rules.
    CSR_PAPERSOURCEtoPAPERTYPEAPS,
    CSR_PAPERSIZEtoSEPARATOR_SHEET,
    // Device options.
    DEVCSR_LAUNCHWEBBROWSERtoSPECIFYURL,
};
static_assert(std::size(kMembers) == 6);

// Form limits {least, greatest length, least, greatest width} in 0.1 mm and in 0.01 inch.
constexpr LONG kFormMm[4] = {980, 12000, 750, 2970};
// The same limits as kFormMm, converted and rounded: 980 is 98 mm, or 3.858 inches, hence 386;
// 2970 is 297 mm, hence 1169. Change both tables together.
constexpr LONG kFormInch[4] = {386, 4724, 295, 1169};

// 8242 is the attribute that AC_PseudoAlphablend sets, so the status record reports that
// converter's setting.
inline constexpr RecordField kStatusFields[] = {{1186, 8242, 0, tembrol::kFourWay}};
inline constexpr StatusSpec kStatus{kStatusFields};

// The maker's model (1274) only: the web-browser option and its URL.
constexpr LONG kBrowserModel = 1274;
// 9488 and the text 9487 below are the pair that DEVCSR_LAUNCHWEBBROWSERtoSPECIFYURL checks
// against each other.
inline constexpr RecordField kBrowserFields[] = {{1002, 9488, 0, kOnOff}};
inline constexpr RecordTextField kBrowserTexts[] = {{1759, 257, 9487}};
inline constexpr StatusSpec kBrowserDevice{kBrowserFields, kBrowserTexts};
inline constexpr DeviceField kBrowserOption[] = {{"sLaunchWebBrowser", 1002, 9488, kOnOff}};
inline constexpr DeviceText kBrowserUrl[] = {{1759, 257, 9487, 256}};
constexpr DeviceSpec kBrowserUpdate[] = {
    {kBrowserOption, kBrowserUrl},
    {kOptions},
    {kSettings, kTexts, kPasswords, MemorySizeStep},
};

}  // namespace
}  // namespace talmeq::pl

using namespace talmeq;

CQvDdmTalmeqPL::CQvDdmTalmeqPL(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                               LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmTalmeq(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  // Runs after the base constructor, because the entries replace members which that constructor
  // has added.
  AddMembers(*this, pl::kMembers);
  CQvDdmTalmeqPL::CreateIgnoreIDTable();
}

CQvDdmTalmeqPL::~CQvDdmTalmeqPL() = default;

void CQvDdmTalmeqPL::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  // The assignment replaces the whole table, so nothing from a base class's table is kept.
  ignoreTable_ = {19, -1};
}

int CQvDdmTalmeqPL::SetForm_HJVer6(LONG length, LONG width, const char* name, int unit, int sharing) {
  // The limits put length before width, as the arguments do. Both tables go along with the unit to
  // the shared helper.
  return SetFormHJVer6Checked(*this, u"ユーザー定義用紙の登録 CQvDdmTalmeqPL::SetForm_HJVer6()", pl::kFormMm,
                              pl::kFormInch, length, width, name, unit, sharing);
}

int CQvDdmTalmeqPL::GetStatus(PrintStatus* status) {
  // The lambda names the base class explicitly; a plain virtual call would come back to this
  // override and recurse.
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmTalmeqPL::GetStatus()",
                    [this](PrintStatus* s) { CQvDdmTalmeq::GetStatus(s); }, pl::kStatus);
}

int CQvDdmTalmeqPL::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmTalmeqPL::GetDeviceInfo()",
                        [this](DeviceInfo* d) { CQvDdmTalmeq::GetDeviceInfo(d); },
                        modelId_ == pl::kBrowserModel ? pl::kBrowserDevice : StatusSpec{});
}

int CQvDdmTalmeqPL::SetDeviceInfo(DeviceInfo* info) {
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmTalmeqPL::SetDeviceInfo()",
                           modelId_ == pl::kBrowserModel ? std::span<const DeviceSpec>(pl::kBrowserUpdate)
                                                              : kUpdate);
}
