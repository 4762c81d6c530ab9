// CQvDdmDorvelVup: the custom size, the NIE range and the switch of duplex within a job in the status record,
// the fifth controller version, the colour restriction and the copy default source in the device record.
#include <span>

#include "settingslib/frame/records.h"
#include "settingslib/models/dorvel/dorvel.h"
#include "settingslib/models/dorvel/dorvel_records.h"
#include "settingslib/models/frelsk/frelsk_records.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/record_maps.h"

namespace dorvel::vup {
namespace {

using frelsk::kOnOff;

// Driver value -> interface code.
constexpr ValueMapEntry kRomVersions[] = {{1, 0, 1, 0}, {2, 0, 2, 0}, {3, 0, 3, 0}, {4, 0, 4, 0}, {5, 0, 5, 0}};
using record_maps::kCopySource;

// The custom size's edges as they are.
constexpr RecordField kStatusFields[] = {
    {1080, 554, 0, kOnOff}, {1086, 963, 0, kOnOff}, {1082, 555}, {1084, 556}};
constexpr StatusSpec kStatus{kStatusFields};

constexpr RecordField kFaxDeviceReads[] = {{332, 1029, 0, kRomVersions}};
constexpr RecordField kDeviceReads[] = {
    {332, 1029, 0, kRomVersions}, {952, 1106, 0, kOnOff}, {400, 1055, 0, kCopySource}};
constexpr StatusSpec kFaxDeviceRead{kFaxDeviceReads};
constexpr StatusSpec kDeviceRead{kDeviceReads};

constexpr DeviceField kRomVersionField[] = {{"sRomVersion", 332, 1029, kRomVersions}};
constexpr DeviceField kCopyFields[] = {
    {"sSendMail", 384, 1050, kOnOff},
    {"sCopyDefaultSource", 400, 1055, kCopySource},
    {"sRestrictColorMode", 952, 1106, kOnOff},
};
// The booklet tray and the punch unit; the largest booklet number is not written.
constexpr DeviceGeneration kDevice{kRomVersionField, std::span(frelsk::kBookletFields).first(2), kCopyFields};

}  // namespace
}  // namespace dorvel::vup

using namespace dorvel::vup;

int CQvDdmDorvelVup::GetStatus(PrintStatus* status) {
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmDorvelVup::GetStatus()",
                    [this](PrintStatus* s) { return CQvDdmDorvelMainte::GetStatus(s); }, kStatus);
}

int CQvDdmDorvelVup::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmDorvelVup::GetDeviceInfo()",
                        [this](DeviceInfo* d) { return CQvDdmDorvelMainte::GetDeviceInfo(d); },
                        kind_ == kKindFax ? kFaxDeviceRead : kDeviceRead);
}

int CQvDdmDorvelVup::SetDeviceInfo(DeviceInfo* info) {
  return dorvel::DeviceUpdate(*this, modelId_, info, u"CQvDdmDorvelVup::SetDeviceInfo()", kDevice);
}
