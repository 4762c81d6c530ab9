// CQvDdmTeskar4FAX: the status under its captions, the fax card and kits of the device record, and applying
// the record with the kits by the card; the card's values by model.
#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/tembrol/tembrol_records.h"
#include "settingslib/models/teskar4/teskar4fax.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"

namespace teskar4::fax {
namespace {

using tembrol::kOffOn;
using tembrol::kOnOff;
using tembrol::kThreeWay;

// The model that knows three fax cards; the others know two.
constexpr LONG kThreeCardModel = 1311;

// The fax card and the kits, after the hard disk that every model reports.
constexpr RecordField kKitFields[] = {
    {358, 783, 0, kOnOff},     {360, 784, 0, kOnOff},  {386, 785, 0, kOnOff},
    {1008, 1114, 0, kOnOff},   {1010, 1115, 0, kThreeWay}, {1012, 1116, 0, kOnOff},
};
constexpr RecordField kThreeCards[] = {{996, 826, 0, kThreeWay}};
constexpr RecordField kTwoCards[] = {{996, 826, 0, kOffOn}};
constexpr auto kThreeCardFields = words::Rows(kThreeCards, kKitFields);
constexpr auto kTwoCardFields = words::Rows(kTwoCards, kKitFields);
constexpr StatusSpec kThreeCardDevice{kThreeCardFields, {}, {}, {}, tembrol::kHardDisk};
constexpr StatusSpec kTwoCardDevice{kTwoCardFields, {}, {}, {}, tembrol::kHardDisk};

// Applied: the card, the fax line's options and texts; then the fax items; then the kits by the card, the
// cleared line items and the passwords.
constexpr DeviceField kThreeCardField[] = {{"sFaxCardType", 996, 826, kThreeWay}};
constexpr DeviceField kTwoCardField[] = {{"sFaxCardType", 996, 826, kOffOn}};
constexpr auto kThreeCardOptions = words::Rows(kThreeCardField, tembrol::kFaxOptions);
constexpr auto kTwoCardOptions = words::Rows(kTwoCardField, tembrol::kFaxOptions);
constexpr DeviceField kFaxItems[] = {
    {"sFaxSendPopUp", 908, 1081, kOnOff},
    {"sFaxPrintReport", 390, 1044, kThreeWay},
    {"sFaxSendMarker", 388, 1043, kOnOff},
    {"sReenterFaxAddress", 1008, 1114, kOnOff},
    {"sAddressSpecifyMethod", 1010, 1115, kThreeWay},
    {"sRestrictMultiAddrSend", 1012, 1116, kOnOff},
    {"sSipFax", 992, 827, kOnOff},
};

// Card 2 (interface value): the line constant and the line kit as the record has it; card 3: the other
// constant and every kit; any other card: no kit. The three line items are cleared without the line kit.
void KitsByCard(CDrvQvBase& o, CTraceScope& scope, DeviceInfo* info) {
  if (info->sFaxCardType == 2) {
    scope.Trace(u"0x000107d0");
    o.SetLongDataByTable(0x107D0, 1310, 0, nullptr, 0);
    scope.Trace(u"lpInfo->sFaxLineExtentionKit");
    o.SetShortDataByTable(info->sFaxLineExtentionKit, 783, 0, kOnOff, sizeof kOnOff);
    for (DWORD id : {784u, 785u}) {
      scope.Trace(u"0");
      o.SetShortDataByTable(0, id, 0, nullptr, 0);
    }
  } else if (info->sFaxCardType == 3) {
    scope.Trace(u"0x000101f4");
    o.SetLongDataByTable(0x101F4, 1310, 0, nullptr, 0);
    for (DWORD id : {783u, 784u, 785u}) {
      scope.Trace(u"1");
      o.SetShortDataByTable(1, id, 0, nullptr, 0);
    }
  } else {
    for (DWORD id : {783u, 784u, 785u}) {
      scope.Trace(u"0");
      o.SetShortDataByTable(0, id, 0, nullptr, 0);
    }
  }
  if (info->sFaxLineExtentionKit != 1) tembrol::FaxClearedItemsStep(o);
}

constexpr DeviceSpec kThreeCardUpdate[] = {
    {kThreeCardOptions, tembrol::kFaxTexts},
    {kFaxItems},
    {{}, {}, tembrol::kPasswords, KitsByCard},
};
constexpr DeviceSpec kTwoCardUpdate[] = {
    {kTwoCardOptions, tembrol::kFaxTexts},
    {kFaxItems},
    {{}, {}, tembrol::kPasswords, KitsByCard},
};

}  // namespace
}  // namespace teskar4::fax

using namespace teskar4::fax;

int CQvDdmTeskar4FAX::GetStatus(PrintStatus* status) {
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmTeskar4FAX::GetStatus()",
                    [this](PrintStatus* s) { return CQvDdmTembrolFAXVariant1::GetStatus(s); }, StatusSpec{});
}

int CQvDdmTeskar4FAX::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmTeskar4FAX::GetDeviceInfo()",
                        [this](DeviceInfo* d) { return CQvDdmTembrolFAXVariant1::GetDeviceInfo(d); },
                        modelId_ == kThreeCardModel ? kThreeCardDevice : kTwoCardDevice);
}

int CQvDdmTeskar4FAX::SetDeviceInfo(DeviceInfo* info) {
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmTeskar4FAX::SetDeviceInfo()",
                           modelId_ == kThreeCardModel ? std::span<const DeviceSpec>(kThreeCardUpdate)
                                                            : std::span<const DeviceSpec>(kTwoCardUpdate));
}
