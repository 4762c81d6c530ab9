// CQvDdmVorlen: the further status and device items of this model.
#include "settingslib/frame/records.h"
#include "settingslib/models/lorvan/lorvan_records.h"
#include "settingslib/models/lorvan/vorlen.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/record_maps.h"

namespace {

using namespace lorvan;

using record_maps::kPasswordLength;

constexpr RecordField kStatusFields[] = {
    {1270, 4132, 0, kThreeSteps},
    {1268, 509, 0, kOnOff},
    {72, 335, 0, kAccount},
    {1054, 499, 0, kOnOff},
};
constexpr size_t kStatusCleared[] = {202, 204};
constexpr RecordTextField kStatusTexts[] = {{780, 52, 347}};
constexpr StatusSpec kStatus{kStatusFields, kStatusTexts, kStatusCleared};

constexpr RecordField kDeviceReads[] = {
    {958, 811, 0, kPasswordLength},
    {1000, 1429, 0, kOnOff},
};
constexpr RecordTextField kDeviceTexts[] = {{774, 25, 1033}, {1746, 13, 1034}, {804, 17, 1063}};
constexpr StatusSpec kDevice{kDeviceReads, kDeviceTexts};

constexpr DeviceField kDeviceWritesFirst[] = {
    {"sMinLengthPassword", 958, 811, kPasswordLength},
    {"sRAMDisk", 1000, 1429, kOnOff},
};

constexpr DeviceText kTexts[] = {{416, 36, 1025, 32}, {679, 36, 1054, 32}, {774, 25, 1033, 8}};
// Its own fields first, then the family's; then the texts and passwords.
constexpr DeviceSpec kDeviceUpdate[] = {{kDeviceWritesFirst}, {kDeviceWrites}, {{}, kTexts, kVorlenPasswords}};

}  // namespace

int CQvDdmVorlen::GetStatus(PrintStatus* status) {
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmVorlen::GetStatus()",
                    [this](PrintStatus* s) { return CQvDdmLorvan::GetStatus(s); }, kStatus);
}

int CQvDdmVorlen::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"Getting Device Information", u"CQvDdmVorlen::GetDeviceInfo()",
                        [this](DeviceInfo* d) { return CQvDdmLorvan::GetDeviceInfo(d); }, kDevice);
}

int CQvDdmVorlen::SetDeviceInfo(DeviceInfo* info) {
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmVorlen::SetDeviceInfo()", kDeviceUpdate);
}
