// CQvDdmRenvolt: the print status record, and reading and applying the device record.
#include <array>
#include <cstddef>
#include <cstring>

#include "settingslib/frame/records.h"
#include "settingslib/models/renvolt/renvolt.h"
#include "settingslib/models/renvolt/renvolt_records.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/status_count_kit.h"

namespace {

using namespace renvolt;

constexpr RecordField kStatusFieldsBefore[] = {
    {342, 498, 0, kYesNo},      {1050, 506, 0, kYesNo},     {22, 266, 0, kOutBin},      {228, 500, 0, kYesNo},
    {252, 404, 0, kYesNo},      {254, 405, 0, kYesNo},      {256, 406, 0, kYesNo},      {258, 407, 0, kCoverTray},
    {260, 408, 0, kCoverTray},  {262, 409, 0, kCoverTray},
};
// Insert-sheet page positions 1 to 20 at 266 to 304, as they are.
using status_fields::kInsertPositionFields;
constexpr RecordField kStatusFieldsAfter[] = {
    {338, 4112, 0, kSaddleUse},    {346, 445, 0, kPlusOne3},       {352, 4097, 0, kPlusOne7},
    {1048, 4111, 0, kPlusOne2},    {1052, 505, 0, kYesNo},         {1080, 554, 0, kYesNo},
    {1082, 555},                   {1084, 556},                    {1086, 963, 0, kYesNo},
    {1088, 968, 0, kYesNo},        {1090, 4114, 0, kDashedLine},   {1112, 4116, 0, kSeparatorTray},
    {1114, 4118, 0, kPlusOne6},    {1116, 4115, 0, kPlusOne19},
};
constexpr auto kStatusFields =
    words::Rows(words::Rows(kStatusFieldsBefore, kInsertPositionFields), kStatusFieldsAfter);
// The common record's fields that this family does not fill.
constexpr size_t kStatusCleared[] = {52, 90, 92, 190, 192, 194, 196, 198, 200, 208};
constexpr StatusSpec kStatus{kStatusFields, {}, kStatusCleared};
constexpr size_t kInsertCountAt = 264;
constexpr size_t kBufferCheckAt = 1050;

// The device record: the duplex and offset options always fitted, then the device's settings.
constexpr FixedWord kFitted[] = {{270, 1}, {272, 1}, {284, 1}, {286, 1}};
constexpr RecordField kDeviceReads[] = {
    {328, 1031, 0, kJobOwner},     {336, 807, 0, kFinisher},      {340, 1037, 0, kSubstTray},
    {400, 1055, 0, kCopySource},   {408, 1058, 0, kPunchUnit},    {904, 804, 0, kPlusOne5},
    {910, 1067, 0, kPlusOne2},     {912, 1068, 0, kPlusOne2},     {914, 1072, 0, kYesNo},
    {916, 1074, 0, kYesNo},        {920, 1069, 0, kPlusOne2},     {922, 1073, 0, kYesNo},
    {924, 1075, 0, kYesNo},        {928, 1087, 0, kPlusOne2},     {930, 1082, 0, kJobOwner},
    {932, 1062},                   {942, 798, 0, kYesNo},         {944, 806, 0, kPlusOne2},
    {952, 1106, 0, kYesNo},        {954, 1107, 0, kYesNo},        {956, 1108, 0, kPlusOne3},
    {958, 811, 0, kPasswordLengths}, {960, 812, 0, kPlusOne3},    {918, 1076, 0, kYesNo},
    {926, 1077, 0, kYesNo},
};
constexpr RecordTextField kDeviceTextReads[] = {
    {1368, 34, 1070}, {1402, 26, 1083}, {1460, 34, 1071}, {1494, 26, 1084}, {838, 17, 1064},
    {821, 17, 1065},  {804, 17, 1063},  {1442, 18, 1085}, {1534, 18, 1086},
};
// Options the family does not have.
constexpr size_t kDeviceCleared[] = {278, 282, 288, 294, 296, 298, 300, 302, 314, 316, 318, 332, 334, 374, 376,
                                     380, 392, 394, 396, 398, 402, 404, 410, 412, 414, 764, 766, 768, 770};
constexpr StatusSpec kDevice{kDeviceReads, kDeviceTextReads, kDeviceCleared, {}, kFitted};
constexpr StatusSpec kNoMore{};

// The hard disk and memory of the two model pairs: the first has its disk always, the second reads it.
constexpr FixedWord kHardDiskFitted[] = {{290, 1}};
constexpr RecordField kFirstPairReads[] = {{772, 803, 0, kMemoryFirstPair}};
constexpr RecordField kSecondPairReads[] = {{290, 771, 0, kYesNo}, {772, 803, 0, kMemorySecondPair}};
constexpr StatusSpec kFirstPair{kFirstPairReads, {}, {}, {}, kHardDiskFitted};
constexpr StatusSpec kSecondPair{kSecondPairReads};


// The device fields an update writes first: the model pair's disk and memory.
constexpr DeviceField kFirstPairWrites[] = {{"sMemorySelect", 772, 803, kMemoryFirstPair}};
constexpr DeviceField kSecondPairWrites[] = {
    {"sHardDisk", 290, 771, kYesNo},
    {"sMemorySelect", 772, 803, kMemorySecondPair},
};
constexpr DeviceSpec kFirstPairUpdate{kFirstPairWrites};
constexpr DeviceSpec kSecondPairUpdate{kSecondPairWrites};

void PutWord(void* record, size_t offset, SHORT value) { std::memcpy(static_cast<BYTE*>(record) + offset, &value, 2); }

bool FirstPair(LONG model) { return model == 1178 || model == 1179; }
bool SecondPair(LONG model) { return model == 1180 || model == 1181; }

}  // namespace

namespace renvolt {

void WriteFaxMemory(CDrvQvBase& o, CTraceScope& scope, DeviceInfo* info) {
  if (info->sFaxExtMemory == 1) {
    scope.Trace(u"0x000103e7");
    o.SetLongDataByTable(0x103E7, 1310, 0, nullptr, 0);
  } else if (info->sFaxExtMemory == 2) {
    scope.Trace(u"0x000101f4");
    o.SetLongDataByTable(0x101F4, 1310, 0, nullptr, 0);
  }
}

void ClearLineExtension(CDrvQvBase& o, CTraceScope&, DeviceInfo* info) {
  if (info->sFaxLineExtentionKit == 1) return;
  for (DWORD id : {1046u, 1048u, 1049u}) o.SetLongDataByTable(0, id, 0, nullptr, 0);
}

}  // namespace renvolt

int CQvDdmRenvolt::GetStatus(PrintStatus* status) {
  const int result = StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmRenvolt::GetStatus()",
                                [this](PrintStatus* s) { return CDrvQvBase::GetStatus(s); }, kStatus);
  if (!result) return result;
  // The number of insert positions from page 2 on.
  CountRecordWordsAtLeast(reinterpret_cast<BYTE*>(status), kInsertCountAt, kInsertPositionFields[0].offset,
                          kInsertPositionFields.size());
  if (!IsNotVistaOr7Owner(*this)) PutWord(status, kBufferCheckAt, 0);
  return 1;
}

int CQvDdmRenvolt::GetDeviceInfo(DeviceInfo* info) {
  const LONG model = modelId_;
  const int result = DeviceInfoBody(
      *this, info, u"デバイス情報取得", u"CQvDdmRenvolt::GetDeviceInfo()",
      [this, model](DeviceInfo* d) {
        CDrvQvBase::GetDeviceInfo(d);
        if (FirstPair(model)) ApplyStatusSpec(*this, reinterpret_cast<BYTE*>(d), kFirstPair);
        if (SecondPair(model)) ApplyStatusSpec(*this, reinterpret_cast<BYTE*>(d), kSecondPair);
        ApplyStatusSpec(*this, reinterpret_cast<BYTE*>(d), kDevice);
        ApplyStatusSpec(*this, reinterpret_cast<BYTE*>(d), IsFaxOwner(*this) ? kFaxDriverDevice : kPrinterDriverDevice);
      },
      kNoMore);
  return result;
}

int CQvDdmRenvolt::SetDeviceInfo(DeviceInfo* info) {
  const LONG model = modelId_;
  std::array<DeviceSpec, 6> parts{};
  size_t n = 0;
  if (FirstPair(model)) parts[n++] = kFirstPairUpdate;
  if (SecondPair(model)) parts[n++] = kSecondPairUpdate;
  parts[n++] = kSettingFieldsUpdate;
  if (IsFaxOwner(*this)) {
    parts[n++] = kFaxKitUpdate;
    parts[n++] = kFaxSendUpdate;
    parts[n++] = kLineExtensionUpdate;
  }
  std::array<DeviceSpec, 7> all{};
  for (size_t i = 0; i < n; ++i) all[i] = parts[i];
  all[n++] = kPasswordUpdate;
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmRenvolt::SetDeviceInfo()",
                           std::span<const DeviceSpec>(all.data(), n));
}
