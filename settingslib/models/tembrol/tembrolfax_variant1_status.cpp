// CQvDdmTembrolFAXVariant1: the SIP option in the device record and the SIP and card-type steps of applying it.
#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/tembrol/tembrol_records.h"
#include "settingslib/models/tembrol/tembrolfax_variant1.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"

namespace tembrol {
namespace {

// Adds the SIP and card-type entries to the fax model's device record. Both getters wrap the
// parent's method, so the parent's tables still serve them, while SetDeviceInfo never calls the
// parent's version and relies on the full kFaxUpdate table here.
void UnitAndLine(CDrvQvBase& o, CTraceScope& scope, DeviceInfo* info) {
  FaxUnitStep(o, scope, info->sFaxCardType, 2);
  FaxLineConstantStep(o, scope);
}

void ClearedItems(CDrvQvBase& o, CTraceScope&, DeviceInfo*) { FaxClearedItemsStep(o); }

// The card type is listed twice because one record field feeds two items, 826 through kThreeWay
// and 572 through kOffOn.
constexpr DeviceField kFaxFirst[] = {
    {"sFaxSendMarker", 388, 1043, kOnOff},
    {"sSipFax", 992, 827, kOnOff},
    {"sFaxCardType", 996, 826, kThreeWay},
    {"sFaxCardType", 996, 572, kOffOn},
};
constexpr DeviceField kFaxSecond[] = {{"sFaxSendPopUp", 908, 1081, kOnOff},
                                      {"sFaxPrintReport", 390, 1044, kThreeWay}};
// This replaces the parent's table of the same name, so an entry changed there has to be changed
// here too if both models need it.
constexpr DeviceSpec kFaxUpdate[] = {
    {kFaxOptions, kFaxTexts},
    {kFaxFirst},
    {kFaxSecond, {}, {}, UnitAndLine},
    {{}, {}, kPasswords, ClearedItems},
};

}  // namespace
}  // namespace tembrol

using namespace tembrol;

int CQvDdmTembrolFAXVariant1::GetStatus(PrintStatus* status) {
  // The empty StatusSpec adds no entries, leaving the status content to the parent's call.
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmTembrolFAX::GetStatus()",
                    [this](PrintStatus* s) { return CQvDdmTembrolFAX::GetStatus(s); }, StatusSpec{});
}

int CQvDdmTembrolFAXVariant1::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmTembrolFAX::GetDeviceInfo()",
                        [this](DeviceInfo* d) { return CQvDdmTembrolFAX::GetDeviceInfo(d); }, kSipFaxDevice);
}

int CQvDdmTembrolFAXVariant1::SetDeviceInfo(DeviceInfo* info) {
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmTembrolFAX::SetDeviceInfo()", kFaxUpdate);
}
