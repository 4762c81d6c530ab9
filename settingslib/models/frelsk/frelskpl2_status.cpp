// CQvDdmFrelskPL2_a: the print status record, and reading and applying the device record with the finisher,
// booklet tray and punch unit.
#include <array>
#include <cstddef>
#include <vector>

#include "settingslib/frame/records.h"
#include "settingslib/frame/registry.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/frelsk/frelsk.h"
#include "settingslib/models/frelsk/frelsk_records.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/record_maps.h"

namespace frelsk::pl2 {
namespace {

// Driver value -> interface code.
constexpr const auto& kStapleStatus = record_maps::kStaplePosition;
constexpr ValueMapEntry kPunchStatus[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 4, 0},
                                          {3, 0, 3, 0}, {4, 0, 5, 0}, {5, 0, 6, 0}};
constexpr ValueMapEntry kFoldStatus[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}, {3, 0, 4, 0},
                                         {4, 0, 5, 0}, {5, 0, 6, 0}, {6, 0, 7, 0}};
constexpr ValueMapEntry kPunchHolesStatus[] = {{0, 0, 1, 0}, {2, 0, 3, 0}};
// Booklet counts 2 to 25 read as they are.
constexpr auto kBookletCount = [] {
  std::array<ValueMapEntry, 24> rows{};
  for (LONG n = 2; n <= 25; ++n) rows[static_cast<size_t>(n - 2)] = {n, 0, n, 0};
  return rows;
}();

constexpr RecordField kStatusFields[] = {
    {338, 496, 0, kOnOff},       {94, 320, 0, kStapleStatus},      {96, 341, 0, kPunchStatus},
    {352, 4097, 0, kFoldStatus}, {346, 445, 0, kPunchHolesStatus},
};
constexpr size_t kStatusCleared[] = {354, 356, 340};
constexpr StatusSpec kStatus{kStatusFields, {}, kStatusCleared};

constexpr RecordField kFinisherReads[] = {
    {336, 807, 0, kFinisherKinds},
    {406, 794, 0, kOnOff},
    {408, 1058, 0, kPunchUnit},
    {932, 1062, 0, kBookletCount},
};
constexpr RecordField kFaxReads[] = {
    {908, 1081, 0, kFaxSendPopUp},
    {388, 1043, 0, kOnOff},
    {390, 1044, 0, kFaxPrintReport},
};
// The manual tray and tray modules this generation lacks; a fax driver has no finisher.
constexpr size_t kDeviceCleared[] = {374, 288, 302, 316};
constexpr size_t kFaxDeviceCleared[] = {296, 282, 336, 406, 408, 932, 374, 288, 302, 316};
constexpr StatusSpec kDeviceRead{{}, {}, kDeviceCleared};
constexpr StatusSpec kFaxDeviceRead{kFaxReads, {}, kFaxDeviceCleared};

// The device update, in order.
constexpr DeviceField kTrayDuplexDisk[] = {kTrayModuleField, kDuplexField, kHardDiskField};
constexpr DeviceField kDuplexDisk[] = {kDuplexField, kHardDiskField};
constexpr DeviceField kTrayOnly[] = {kTrayModuleField};
constexpr DeviceField kTrayFields[] = {
    {"sRomVersion", 332, 1029, kRomVersion},    {"sSideTray", 276, 780, kOnOff},
    {"sOffsetCatchTray", 284, 770, kOnOff},     {"sOffsetTray", 286, 770, kOnOff},
    {"sJobOwner", 328, 1031, kJobOwnerMode},    {"sAppLink", 330, 1028, kOnOff},
    {"sPageSave", 334, 1032, kOnOff},
};
constexpr DeviceField kHeaderPrint[] = {kHeaderPrintField};
constexpr DeviceField kCopyFields[] = {
    {"sSendMail", 384, 1050, kOnOff},
    {"sCopyDefaultSource", 400, 1055, kOnOff},
    {"sFewColorPrint", 402, 1057, kOnOff},
};
constexpr DeviceField kMemory[] = {kMemoryField};
constexpr DeviceField kFaxFieldsAfterMemory[] = {
    {"sFaxSendPopUp", 908, 1081, kFaxSendPopUp},
    {"sFaxSendMarker", 388, 1043, kOnOff},
    {"sFaxPrintReport", 390, 1044, kFaxPrintReport},
};


}  // namespace
}  // namespace frelsk::pl2

using namespace frelsk;
using namespace frelsk::pl2;

int CQvDdmFrelskPL2_a::GetStatus(PrintStatus* status) {
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmFrelskPL2_a::GetStatus()",
                    [this](PrintStatus* s) { return CQvDdmFrelsk_a::GetStatus(s); }, pl2::kStatus);
}

int CQvDdmFrelskPL2_a::GetDeviceInfo(DeviceInfo* info) {
  auto base = [this](DeviceInfo* d) {
    CQvDdmFrelsk_a::GetDeviceInfo(d);
    ReadRecordFields(*this, reinterpret_cast<BYTE*>(d), kFinisherReads);
    d->sMailBoxFinisher = d->sStapleFinisher = d->sFinisherTray == 2 ? 2 : 1;
    return 1;
  };
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmFrelskPL2_a::GetDeviceInfo()", base,
                        kind_ == kKindFax ? kFaxDeviceRead : kDeviceRead);
}

int CQvDdmFrelskPL2_a::SetDeviceInfo(DeviceInfo* info) {
  std::vector<DeviceSpec> parts;
  if (modelId_ == 1036)
    parts.push_back({pl2::kTrayDuplexDisk});
  else if (modelId_ == 1032 || modelId_ == 1034)
    parts.push_back({pl2::kDuplexDisk});
  else if (modelId_ == 1042)
    parts.push_back({pl2::kTrayOnly});
  parts.push_back({kTrayFields});
  parts.push_back({kFinisherField, {}, {}, FinisherFollowsMailBox});
  parts.push_back({kSpoolFields});
  if (IsNtFamilyOwner(*this)) parts.push_back({pl2::kHeaderPrint});
  parts.push_back({kCopyFields});
  parts.push_back({kBookletFields, {}, {}, BookletTrayFollowsFinisher});
  if (modelId_ == 1038 || modelId_ == 1040 || modelId_ == 1042)
    parts.push_back({{}, {}, {}, FixedMemory});
  else
    parts.push_back({pl2::kMemory});
  parts.push_back({kAccountFields});
  if (IsFaxId(modelId_)) {
    parts.push_back({kFaxKitFields});
    parts.push_back({pl2::kFaxFieldsAfterMemory, {}, {}, WriteFaxMemorySize});
    parts.push_back({{}, {}, {}, ClearExtensionLine});
  }
  parts.push_back({{}, kDeviceTexts, kPasswords});
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmFrelskPL2_a::SetDeviceInfo()", parts);
}
