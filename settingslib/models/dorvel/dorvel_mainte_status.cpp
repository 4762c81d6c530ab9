// CQvDdmDorvelMainte: the saddle stapler in the status record, the fourth controller version in the device
// record, and the device update without the largest booklet number.
#include <span>

#include "settingslib/frame/records.h"
#include "settingslib/models/dorvel/dorvel.h"
#include "settingslib/models/dorvel/dorvel_records.h"
#include "settingslib/models/frelsk/frelsk_records.h"
#include "settingslib/rules/model_kit.h"

namespace dorvel::mainte {
namespace {

// Driver value -> interface code.
constexpr ValueMapEntry kSaddleStapler[] = {{0, 0, 2, 0}, {1, 0, 3, 0}, {2, 0, 1, 0}};
constexpr ValueMapEntry kRomVersions[] = {{1, 0, 1, 0}, {2, 0, 2, 0}, {3, 0, 3, 0}, {4, 0, 4, 0}};

constexpr RecordField kStatusFields[] = {{338, 4112, 0, kSaddleStapler}};
constexpr StatusSpec kStatus{kStatusFields};
// Every model reports its controller version, whatever the earlier generation cleared.
constexpr RecordField kDeviceReads[] = {{332, 1029, 0, kRomVersions}};
constexpr StatusSpec kDeviceRead{kDeviceReads};

constexpr DeviceField kRomVersionField[] = {{"sRomVersion", 332, 1029, kRomVersions}};
// The booklet tray and the punch unit; the largest booklet number is not written.
constexpr DeviceGeneration kDevice{kRomVersionField, std::span(frelsk::kBookletFields).first(2)};

}  // namespace
}  // namespace dorvel::mainte

using namespace dorvel::mainte;

int CQvDdmDorvelMainte::GetStatus(PrintStatus* status) {
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmDorvelMainte::GetStatus()",
                    [this](PrintStatus* s) { return CQvDdmDorvel_a::GetStatus(s); }, kStatus);
}

int CQvDdmDorvelMainte::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmDorvelMainte::GetDeviceInfo()",
                        [this](DeviceInfo* d) { return CQvDdmDorvel_a::GetDeviceInfo(d); }, kDeviceRead);
}

int CQvDdmDorvelMainte::SetDeviceInfo(DeviceInfo* info) {
  return dorvel::DeviceUpdate(*this, modelId_, info, u"CQvDdmDorvelMainte::SetDeviceInfo()", kDevice);
}
