// CQvDdmSorquin4FAX: registrations, members, paper margins, user papers, the status and device records and the
// ignore-ID table; the rest is CQvDdmTembrolFAXVariant1's.
#include "settingslib/models/sorquin/sorquin4fax.h"

#include <array>
#include <cstddef>
#include <memory>

#include "platform/win/winbase.h"
#include "settingslib/catalogue/sorquin_drivers.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/sorquin/sorquin4fax_fax.h"
#include "settingslib/models/tembrol/tembrol_records.h"
#include "settingslib/rules/words.h"
#include "settingslib/rules/common_fax.h"
#include "settingslib/rules/model_kit.h"

namespace sorquin4::fax {
namespace {

// The six fax drivers differ only in their driver name and model id.
const auto kRegistrations = [] {
  std::array<std::unique_ptr<RegisterModel<CQvDdmSorquin4FAX>>, catalogue::kSorquinGenerationNames> r;
  for (int n = 0; n < catalogue::kSorquinGenerationNames; ++n)
    r[n] = std::make_unique<RegisterModel<CQvDdmSorquin4FAX>>(
        catalogue::Sorquin4FaxDriverName(n), kKindFax, 184, catalogue::Sorquin4FaxModelId(n),
        catalogue::kSorquin4FaxMinVersion, 46, catalogue::kSorquinGenerationVersionEnd);
  return r;
}();

// In construction order, after the CQvDdmTembrolFAXVariant1 part; each replaces the member of its name.
constexpr MemberSpec kMembers[] = {
    // Papers and the custom paper.
    MakeChoice<AC_PaperSize>,
    MakeChoice<AC_OutPaperSize>,
    tembrol::fax::MakeCustomEdge<AC_CsutomPaperSizeS>,
    tembrol::fax::MakeCustomEdge<AC_CsutomPaperSizeL>,
    // Fax destinations.
    MakeFaxDestination<AC_FaxToNAISEN>,
    MakeFaxDestination<AC_FaxToGAISEN>,
    MakeFaxDestination<AC_FaxToNumber>,
    MakeFaxShortNumber<AC_FaxToShortNumber>,
    MakeFaxDestination<AC_FaxToSipNumber>,
    MakeFaxText<AC_FaxToName>,
    MakeFaxText<AC_FaxToAddInfo>,
    // Sending.
    MakeFaxTable<AC_FaxRes>,
    MakeFaxTable<AC_FaxReport>,
    MakeClass<common::AC_FaxTime>,
    MakeFaxTable<AC_FaxSendSheet>,
    MakeFaxTable<AC_FaxSendSheetType>,
    MakeFaxTable<AC_FaxSendFormName>,
    MakeFaxTable<AC_FaxAddSelfHeader>,
    MakeFaxTable<AC_FaxSheetLang>,
    MakeFaxTable<AC_FaxAddInfoSuffix>,
    MakeFaxTable<AC_FaxNameSuffix>,
    MakeFaxTable<AC_FaxTitle>,
    MakeFaxTable<AC_FaxComment>,
    MakeClass<common::AC_FaxPageCount>,
    MakeFaxTable<AC_FaxSendEntryName>,
    MakeFaxTable<AC_FaxFromName>,
    MakeFaxTable<AC_FaxFromAddInfo>,
    MakeFaxTable<AC_FaxFromTelNum>,
    MakeFaxTable<AC_FaxFromFaxNum>,
    MakeFaxTable<AC_FaxFromSipFaxNum>,
    MakeFaxTable<AC_FaxSendStyle>,
    MakeFaxTable<AC_FaxMultiSendName>,
    MakeFaxTable<AC_FaxOnSendNumber>,
    // The user-paper rule and the paper-size group.
    CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION,
    MakePaperSizeGroup<DEVAC_PaperSizeGroup>,
};
static_assert(std::size(kMembers) == 35);

// The papers that margins are checked against.
constexpr PaperExtent kPapers[] = {
    {"A1", 5940, 8410},        {"A2", 4200, 5940},        {"A3", 2970, 4200},        {"A4", 2100, 2970},
    {"A5", 1480, 2100},        {"A6", 1050, 1480},        {"B4", 2570, 3640},        {"B5", 1820, 2570},
    {"B6", 1280, 1820},        {"A4Cover", 2230, 2970},   {"4X6", 1016, 1524},       {"5X7", 1270, 1778},
    {"5.5X8.5", 1397, 2159},   {"7.25X10.5", 1841, 2667}, {"8X10", 2032, 2540},      {"8.46X12.4", 2150, 3150},
    {"8.5X11", 2159, 2794},    {"8.5X13", 2159, 3302},    {"8.5X14", 2159, 3556},    {"9X11", 2286, 2794},
    {"10X11", 2540, 2794},     {"11X15", 2794, 3810},     {"11X17", 2794, 4318},     {"12X18", 3048, 4572},
    {"Hagaki", 1000, 1480},    {"OhhukuHagakiYoko", 1480, 2000}, {"16KAI", 1940, 2670}, {"16KAIW", 1950, 2700},
    {"8KAI", 2670, 3880},      {"8KAIW", 2700, 3900},
};
static_assert(std::size(kPapers) == 30);

// ---- the device record

using tembrol::kOffOn;
using tembrol::kOnOff;
using tembrol::kThreeWay;
// The card type: 0 and 1; the third model of the first line also 2.
constexpr RecordField kCardTypeRead[] = {{offsetof(DeviceInfo, sFaxCardType), 826, 0, kOffOn}};
constexpr RecordField kCardTypeRead1322[] = {{offsetof(DeviceInfo, sFaxCardType), 826, 0, kThreeWay}};
constexpr RecordField kKitReads[] = {
    {offsetof(DeviceInfo, sFaxLineExtentionKit), 783, 0, kOnOff},
    {offsetof(DeviceInfo, sFaxG4Kit), 784, 0, kOnOff},
    {offsetof(DeviceInfo, sFaxExtMemory), 785, 0, kOnOff},
    {offsetof(DeviceInfo, sReenterFaxAddress), 1114, 0, kOnOff},
    {offsetof(DeviceInfo, sAddressSpecifyMethod), 1115, 0, kThreeWay},
    {offsetof(DeviceInfo, sRestrictMultiAddrSend), 1116, 0, kOnOff},
};
constexpr FixedWord kHardDisk[] = {{offsetof(DeviceInfo, sHardDisk), 1}};
// The card type, then the kits, read inside the reader's scope.
constexpr auto kCardAndKits = words::Rows(kCardTypeRead, kKitReads);
constexpr auto kCardAndKits1322 = words::Rows(kCardTypeRead1322, kKitReads);
constexpr StatusSpec kDeviceCard{kCardAndKits, {}, {}, {}, kHardDisk};
constexpr StatusSpec kDeviceCard1322{kCardAndKits1322, {}, {}, {}, kHardDisk};

constexpr LONG kThreeCardModel = 1322;
bool IsOwnModel(LONG modelId) {
  for (int n = 0; n < catalogue::kSorquinGenerationNames; ++n)
    if (catalogue::Sorquin4FaxModelId(n) == modelId) return true;
  return false;
}

constexpr DeviceField kCardTypeWrite[] = {{"sFaxCardType", offsetof(DeviceInfo, sFaxCardType), 826, kOffOn}};
constexpr DeviceField kCardTypeWrite1322[] = {{"sFaxCardType", offsetof(DeviceInfo, sFaxCardType), 826, kThreeWay}};
constexpr DeviceField kFaxOptionWrites[] = {
    {"sFaxSendPopUp", offsetof(DeviceInfo, sFaxSendPopUp), 1081, kOnOff},
    {"sFaxPrintReport", offsetof(DeviceInfo, sFaxPrintReport), 1044, kThreeWay},
    {"sFaxSendMarker", offsetof(DeviceInfo, sFaxSendMarker), 1043, kOnOff},
    {"sReenterFaxAddress", offsetof(DeviceInfo, sReenterFaxAddress), 1114, kOnOff},
    {"sAddressSpecifyMethod", offsetof(DeviceInfo, sAddressSpecifyMethod), 1115, kThreeWay},
    {"sRestrictMultiAddrSend", offsetof(DeviceInfo, sRestrictMultiAddrSend), 1116, kOnOff},
    {"sSipFax", offsetof(DeviceInfo, sSipFax), 827, kOnOff},
};

// The line constant and the kits by the record's card type: card 2 its line-extension kit, card 3 every kit;
// the other kits are offered 0, which the on/off table has no row for. Without the line-extension kit its
// three items are cleared.
void CardKitStep(CDrvQvBase& o, CTraceScope& scope, DeviceInfo* info) {
  auto offer = [&](SHORT value, DWORD item) {
    o.SetShortDataByTable(value, item, 0, kOnOff, sizeof kOnOff);
  };
  if (info->sFaxCardType == 2) {
    tembrol::FaxLineConstantStep(o, scope);
    scope.Trace(u"lpInfo->sFaxLineExtentionKit");
    offer(info->sFaxLineExtentionKit, 783);
    for (DWORD item : {784u, 785u}) {
      scope.Trace(u"0");
      offer(0, item);
    }
  } else if (info->sFaxCardType == 3) {
    scope.Trace(u"0x000101f4");
    o.SetLongDataByTable(0x101F4, 1310, 0, nullptr, 0);
    for (DWORD item : {783u, 784u, 785u}) {
      scope.Trace(u"1");
      offer(1, item);
    }
  } else {
    for (DWORD item : {783u, 784u, 785u}) {
      scope.Trace(u"0");
      offer(0, item);
    }
  }
  if (info->sFaxLineExtentionKit != 1) tembrol::FaxClearedItemsStep(o);
}

}  // namespace
}  // namespace sorquin4::fax

using namespace sorquin4::fax;

CQvDdmSorquin4FAX::CQvDdmSorquin4FAX(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                     LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmTembrolFAXVariant1(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion,
                               defaultMargin) {
  AddMembers(*this, kMembers);
  CQvDdmSorquin4FAX::CreateIgnoreIDTable();
}

CQvDdmSorquin4FAX::~CQvDdmSorquin4FAX() = default;

int CQvDdmSorquin4FAX::SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) {
  return SetFormChecked(*this, u"ユーザー定義用紙の登録 CQvDdmSorquin4FAX::SetForm()", kFormMm, kFormInch, n, longEdge,
                        shortEdge, name, unit);
}

int CQvDdmSorquin4FAX::GetStatus(PrintStatus* status) {
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmSorquin4FAX::GetStatus()",
                    [this](PrintStatus* s) { return CQvDdmTembrolFAXVariant1::GetStatus(s); }, StatusSpec{});
}

int CQvDdmSorquin4FAX::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmSorquin4FAX::GetDeviceInfo()",
                        [this](DeviceInfo* d) { return CQvDdmTembrolFAXVariant1::GetDeviceInfo(d); },
                        modelId_ == kThreeCardModel ? kDeviceCard1322 : kDeviceCard);
}

int CQvDdmSorquin4FAX::SetDeviceInfo(DeviceInfo* info) {
  std::span<const DeviceField> card;
  if (IsOwnModel(modelId_)) card = modelId_ == kThreeCardModel ? kCardTypeWrite1322 : kCardTypeWrite;
  const DeviceSpec parts[] = {
      {card},
      {tembrol::kFaxOptions, tembrol::kFaxTexts},
      {kFaxOptionWrites},
      {{}, {}, tembrol::kPasswords, CardKitStep},
  };
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmSorquin4FAX::SetDeviceInfo()", parts);
}

int CQvDdmSorquin4FAX::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  return CheckPaperMargins(*this, paperName, margins, kPapers, kMarginsUpTo500);
}

void CQvDdmSorquin4FAX::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}

int CQvDdmSorquin4FAX::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                                  int* flags, int, int) {
  CTraceScope scope(u"", u"LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  if (flags) UserPaperFlags(*this, kUserPaperWindow, flags);
  return 1;
}
