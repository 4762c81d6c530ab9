// The device-record steps of CQvDdmOrbaldi2FAX that the Ketrov fax classes share: the fax options written after
// the texts, and the kits of the fax card.
#pragma once

#include "settingslib/models/tembrol/tembrol_records.h"
#include "settingslib/rules/model_kit.h"

namespace orbaldi2::fax {

inline constexpr DeviceField kFaxFields[] = {
    {"sFaxSendPopUp", 908, 1081, tembrol::kOnOff},        {"sFaxPrintReport", 390, 1044, tembrol::kThreeWay},
    {"sFaxSendMarker", 388, 1043, tembrol::kOnOff},       {"sReenterFaxAddress", 1008, 1114, tembrol::kOnOff},
    {"sAddressSpecifyMethod", 1010, 1115, tembrol::kThreeWay}, {"sRestrictMultiAddrSend", 1012, 1116, tembrol::kOnOff},
    {"sSipFax", 992, 827, tembrol::kOnOff},
};

// The kits of the fax card: card type 3 sets all three after its short-number range, card type 2 writes the line
// kit as given after its range; the other kits are traced "0" and keep their items. The three fax items are
// cleared unless the line kit is present.
void CardKitsAndItems(CDrvQvBase& object, CTraceScope& scope, DeviceInfo* info);

}  // namespace orbaldi2::fax
