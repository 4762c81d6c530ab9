// CQvDdmPontisk_a: the print status record, and reading and applying the device record.
#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "settingslib/frame/records.h"
#include "settingslib/frame/registry.h"
#include "settingslib/models/frelsk/frelsk_records.h"
#include "settingslib/models/pontisk/pontisk.h"
#include "settingslib/models/pontisk/pontisk_records.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/status_count_kit.h"

namespace pontisk {
namespace {

using namespace frelsk;

// The covers, their trays, the insert positions as they are, the NIE range, the switch of duplex within a
// job and the custom size's edges.
constexpr auto kStatusFields = [] {
  std::array<RecordField, 8 + 20 + 4> f{};
  size_t at = 0;
  for (const RecordField& r :
       {RecordField{338, 4112, 0, kSaddleStapler}, RecordField{1052, 505, 0, kOnOff}, RecordField{252, 404, 0, kOnOff},
        RecordField{254, 405, 0, kOnOff}, RecordField{256, 406, 0, kOnOff}, RecordField{258, 407, 0, kCoverTray},
        RecordField{260, 408, 0, kCoverTray}, RecordField{262, 409, 0, kCoverTray}})
    f[at++] = r;
  for (const RecordField& r : status_fields::kInsertPositionFields) f[at++] = r;
  for (const RecordField& r : {RecordField{1080, 554, 0, kOnOff}, RecordField{1086, 963, 0, kOnOff},
                               RecordField{1082, 555}, RecordField{1084, 556}})
    f[at++] = r;
  if (at != f.size()) throw "a status field is missing";
  return f;
}();
constexpr size_t kStatusCleared[] = {90, 92};
constexpr StatusSpec kStatus{kStatusFields, {}, kStatusCleared};
// The insert positions of 2 or more are counted at 264.
constexpr size_t kInsertCount = 264;
constexpr size_t kFirstInsert = 266;

// The device record: the second series reads its options, the first has them; every model its tray module and
// colour restriction; options that no model has, and the printer or fax options the driver lacks.
constexpr RecordField kSecondSeriesReads[] = {
    {270, 775, 0, kOnOff}, {272, 775, 0, kOnOff}, {290, 771, 0, kOnOff}, {284, 770, 0, kOnOff},
    {286, 770, 0, kOnOff}, {772, 803, 0, kSecondSeriesMemory}, {902, 805, 0, kTrayModule},
    {952, 1106, 0, kColorRestriction}};
constexpr RecordField kFirstSeriesReads[] = {
    {772, 803, 0, kFirstSeriesMemory}, {902, 805, 0, kTrayModule}, {952, 1106, 0, kColorRestriction}};
constexpr RecordField kEveryModelReads[] = {{902, 805, 0, kTrayModule}, {952, 1106, 0, kColorRestriction}};
constexpr FixedWord kFirstSeriesOptions[] = {{270, 1}, {272, 1}, {290, 1}, {284, 1}, {286, 1}};
constexpr size_t kNoModelCleared[] = {294, 332, 278, 282, 288, 298, 300, 302, 314, 316, 318, 376, 380, 392,
                                      394, 396, 398, 402, 404, 410, 412, 414, 764, 766, 768, 770, 374};
constexpr size_t kPrinterCleared[] = {358, 360, 386};
constexpr size_t kFaxCleared[] = {270, 272, 290, 284, 286, 902, 772, 406, 276, 336, 932, 408, 296, 340, 400, 952};
constexpr auto kPrinterDeviceCleared = words::Rows(kNoModelCleared, kPrinterCleared);
constexpr auto kFaxDeviceCleared = words::Rows(kNoModelCleared, kFaxCleared);
constexpr StatusSpec kSecondSeriesDevice{kSecondSeriesReads, {}, kPrinterDeviceCleared};
constexpr StatusSpec kFirstSeriesDevice{kFirstSeriesReads, {}, kPrinterDeviceCleared, {}, kFirstSeriesOptions};
constexpr StatusSpec kOtherPrinterDevice{kEveryModelReads, {}, kPrinterDeviceCleared};
constexpr StatusSpec kFaxDevice{kEveryModelReads, {}, kFaxDeviceCleared};

// The device update, in order.
constexpr DeviceField kSecondSeriesOptions[] = {kDuplexField, kHardDiskField, {"sOffsetTray", 286, 770, kOnOff}};
constexpr DeviceField kTrayModuleField[] = {{"sTrayModuleSelect", 902, 805, kTrayModule}};
constexpr DeviceField kCommonFields[] = {
    {"sSideTray", 276, 780, kOnOff},   {"sJobOwner", 328, 1031, kJobOwnerMode},
    {"sAppLink", 330, 1028, kOnOff},   {"sPageSave", 334, 1032, kOnOff},
    {"sSubstTray", 340, 1037, kSubstTray}, {"sMetafileSpooling", 342, 1026, kOnOff},
};
constexpr DeviceField kHeaderPrint[] = {kHeaderPrintField};
constexpr DeviceField kSendMail[] = {{"sSendMail", 384, 1050, kOnOff}};
constexpr DeviceField kPunchGroupRestriction[] = {
    {"sPanchHoleSetting", 408, 1058, kPunchUnit},
    {"sPaperSizeGroup", 904, 804, frelsk::kPaperSizeGroup},
    {"sRestrictColorMode", 952, 1106, kColorRestriction},
};
constexpr DeviceField kFinisherFields[] = {
    {"sMailBoxFinisher", 296, 773, kOnOff},
    {"sFinisherTray", 336, 807, kFinisherKinds},
    {"sBookletTray", 406, 794, kOnOff},
};
constexpr DeviceField kFaxSendMarker[] = {{"sFaxSendMarker", 388, 1043, kOnOff}};
constexpr DeviceField kFaxAfterMemory[] = {
    {"sFaxSendPopUp", 908, 1081, kFaxSendPopUp},
    {"sFaxPrintReport", 390, 1044, kFaxPrintReport},
};

// No finisher without the mailbox finisher, and no booklet tray without finisher 3, in the caller's record.
void FinisherAndBookletFollow(CDrvQvBase& object, CTraceScope& scope, DeviceInfo* info) {
  FinisherFollowsMailBox(object, scope, info);
  BookletTrayFollowsFinisher(object, scope, info);
}

}  // namespace

int DeviceUpdate(CDrvQvBase& object, DeviceInfo* info, std::u16string_view detail, const DeviceGeneration& g) {
  const LONG id = object.RegisteredModelId();
  const DeviceField firstMemory[] = {{"sMemorySelect", 772, 803, g.firstMemory}};
  const DeviceField secondMemory[] = {{"sMemorySelect", 772, 803, g.secondMemory}};
  const DeviceField copySource[] = {{"sCopyDefaultSource", 400, 1055, g.copySource}};
  std::vector<DeviceSpec> parts;
  if (pontisk::IsFirstSeries(id)) parts.push_back({firstMemory});
  if (pontisk::IsSecondSeries(id)) {
    parts.push_back({kSecondSeriesOptions});
    parts.push_back({secondMemory});
  }
  if (id == 1122 || id == 1125) parts.push_back({kTrayModuleField});
  parts.push_back({kCommonFields});
  if (IsNtFamilyOwner(object)) parts.push_back({kHeaderPrint});
  parts.push_back({kSendMail});
  parts.push_back({copySource});
  parts.push_back({kPunchGroupRestriction});
  parts.push_back({g.afterRestriction});
  parts.push_back({kFinisherFields, {}, {}, FinisherAndBookletFollow});
  parts.push_back({g.afterBooklet});
  parts.push_back({std::span(kAccountFields).subspan(1), kDeviceTexts, kPasswords});
  if (object.RegisteredKind() == kKindFax) {
    parts.push_back({kFaxKitFields});
    parts.push_back({kFaxSendMarker});
    parts.push_back({kFaxAfterMemory, {}, {}, WriteFaxMemorySize});
    parts.push_back({{}, {}, {}, ClearExtensionLine});
  }
  // The parts' tables live until the update has run.
  return SetDeviceInfoBody(object, info, u"デバイス情報設定", detail, parts);
}

}  // namespace pontisk

using namespace pontisk;

int CQvDdmPontisk_a::GetStatus(PrintStatus* status) {
  const int result = StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmPontisk_a::GetStatus()",
                                [this](PrintStatus* s) { return CQvDdmDorvel_a::GetStatus(s); }, kStatus);
  if (result) CountRecordWordsAtLeast(reinterpret_cast<BYTE*>(status), kInsertCount, kFirstInsert);
  return result;
}

int CQvDdmPontisk_a::GetDeviceInfo(DeviceInfo* info) {
  const StatusSpec& spec = kind_ == kKindFax             ? kFaxDevice
                           : pontisk::IsSecondSeries(modelId_) ? kSecondSeriesDevice
                           : pontisk::IsFirstSeries(modelId_)  ? kFirstSeriesDevice
                                                      : kOtherPrinterDevice;
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmPontisk_a::GetDeviceInfo()",
                        [this](DeviceInfo* d) { return CQvDdmDorvel_a::GetDeviceInfo(d); }, spec);
}

int CQvDdmPontisk_a::SetDeviceInfo(DeviceInfo* info) {
  return DeviceUpdate(*this, info, u"CQvDdmPontisk_a::SetDeviceInfo()", DeviceGeneration{});
}
