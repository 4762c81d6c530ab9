// CQvDdmFenwil: the print status record, and reading and applying the device record.
#include <array>
#include <cstddef>
#include <cstring>

#include "settingslib/frame/records.h"
#include "settingslib/models/fenwil/fenwil.h"
#include "settingslib/models/fenwil/fenwil_records.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/record_maps.h"
#include "settingslib/rules/status_count_kit.h"

namespace {

using namespace fenwil;

constexpr ValueMapEntry kStapleFinisher[] = {{0, 0, 2, 0}, {4, 0, 1, 0}};
constexpr ValueMapEntry kHoleSetting[] = {{0, 0, 3, 0}, {1, 0, 2, 0}, {2, 0, 4, 0}};
constexpr ValueMapEntry kCoverTray[] = {{1, 0, 2, 0},    {3, 0, 3, 0},    {2, 0, 4, 0}, {257, 0, 5, 0},
                                        {261, 0, 13, 0}, {262, 0, 14, 0}, {4, 0, 6, 0}};
constexpr ValueMapEntry kSaddleStapler[] = {{0, 0, 2, 0}, {1, 0, 3, 0}, {2, 0, 1, 0}};
constexpr ValueMapEntry kHoles[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}};
constexpr ValueMapEntry kFolding[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}, {3, 0, 4, 0},
                                      {4, 0, 5, 0}, {5, 0, 6, 0}, {6, 0, 7, 0}};
using record_maps::kDashedLineCycle;

// Insert-sheet page positions 1 to 20 at 266 to 304, as they are, and at 264 how many hold a page.
constexpr size_t kInsertCountAt = 264;
constexpr size_t kInsertPositionsAt = 266;
constexpr int kInsertPositions = 20;
using status_fields::kInsertPositionFields;
constexpr RecordField kCoverFields[] = {
    {252, 404, 0, kYesNo},     {254, 405, 0, kYesNo},     {256, 406, 0, kYesNo},
    {258, 407, 0, kCoverTray}, {260, 408, 0, kCoverTray}, {262, 409, 0, kCoverTray},
};
constexpr RecordField kFinishingFields[] = {
    {342, 498, 0, kYesNo},          {1048, 4111, 0, kZeroOne}, {1050, 506, 0, kYesNo},
    {1052, 505, 0, kYesNo},         {338, 4112, 0, kSaddleStapler}, {340, 497, 0, kYesNo},
    {346, 445, 0, kHoles},          {352, 4097, 0, kFolding},  {354, 4098, 0, kZeroOne},
    {1090, 4114, 0, kDashedLineCycle},
};
constexpr auto kStatusFields = words::Rows(words::Rows(kCoverFields, kInsertPositionFields), kFinishingFields);
// The 16-bit fields of the features this model does not offer: single fields, and quality adjustment (104 to
// 156) and profiles and text and graphics handling (182 to 200).
constexpr auto kStatusCleared = [] {
  constexpr size_t kSingle[] = {52,  64,  66,  68,  72,  90,  92,  206, 208, 226,  236,  238,
                                240, 242, 248, 250, 320, 334, 900, 902, 904, 1056, 1134};
  std::array<size_t, std::size(kSingle) + 27 + 10> words{};
  size_t at = 0;
  for (size_t w : kSingle) words[at++] = w;
  for (size_t w = 104; w <= 156; w += 2) words[at++] = w;
  for (size_t w = 182; w <= 200; w += 2) words[at++] = w;
  if (at != words.size()) throw "cleared words miscounted";
  return words;
}();
// Form path, two 16-byte areas, the monitor and image profile files, the confidential document name, and the
// mailbox number and password.
constexpr ByteRange kStatusClearedRanges[] = {{360, 487}, {488, 503}, {504, 519},   {520, 649},
                                              {650, 779}, {780, 831}, {3598, 3602}, {3603, 3624}};
constexpr StatusSpec kStatus{kStatusFields, {}, kStatusCleared, kStatusClearedRanges};

// Duplex, offset output and hard disk as this model has them.
constexpr FixedWord kDeviceFixed[] = {{offsetof(DeviceInfo, sDuplexUnit), 1},
                                      {offsetof(DeviceInfo, sDuplex), 1},
                                      {offsetof(DeviceInfo, sOffsetCatchTray), 1},
                                      {offsetof(DeviceInfo, sOffsetTray), 1},
                                      {offsetof(DeviceInfo, sHardDisk), 1}};
constexpr RecordField kDeviceReads[] = {
    {offsetof(DeviceInfo, sStapleFinisher), 807, 0, kStapleFinisher},
    {offsetof(DeviceInfo, sJobOwner), 1031, 0, kJobOwnerKind},
    {offsetof(DeviceInfo, sPunchFinisher), 773, 0, kYesNo},
    {offsetof(DeviceInfo, sCopyDefaultSource), 1055, 0, kCopyDefaultSource},
    {offsetof(DeviceInfo, sPanchHoleSetting), 1058, 0, kHoleSetting},
    {offsetof(DeviceInfo, sSubstTray), 1037, 0, kSubstTray},
    {offsetof(DeviceInfo, sAccountMode), 1067, 0, kZeroOne},
    {offsetof(DeviceInfo, sAccountPopUpAdmin), 1068, 0, kZeroOne},
    {offsetof(DeviceInfo, sAccountBeforeSettingAdmin), 1072, 0, kYesNo},
    {offsetof(DeviceInfo, sUserIDAsteriskAdmin), 1074, 0, kYesNo},
    {offsetof(DeviceInfo, sAccountIDAsteriskAdmin), 1076, 0, kYesNo},
    {offsetof(DeviceInfo, sAccountPopUpUser), 1069, 0, kZeroOne},
    {offsetof(DeviceInfo, sAccountBeforeSettingUser), 1073, 0, kYesNo},
    {offsetof(DeviceInfo, sUserIDAsteriskUser), 1075, 0, kYesNo},
    {offsetof(DeviceInfo, sAccountIDAsteriskUser), 1077, 0, kYesNo},
    {offsetof(DeviceInfo, sUserIDType), 1087, 0, kZeroOne},
    {offsetof(DeviceInfo, sJobOwnerUser), 1082, 0, kJobOwnerKind},
    {offsetof(DeviceInfo, sRestrictColorMode), 1106, 0, kRestrictColour},
    {offsetof(DeviceInfo, sEnableJBA), 1107, 0, kYesNo},
};
constexpr RecordTextField kDeviceTexts[] = {{1368, 34, 1070}, {1460, 34, 1071}, {838, 17, 1064}, {821, 17, 1065}};
// The options this model does not have.
constexpr size_t kDeviceCleared[] = {
    offsetof(DeviceInfo, sSideTray),  offsetof(DeviceInfo, sMailBoxSorter),       offsetof(DeviceInfo, sManualTray),
    314,                              offsetof(DeviceInfo, sTrayModule3),         318,
    offsetof(DeviceInfo, sRomVersion), offsetof(DeviceInfo, sPageSave),           offsetof(DeviceInfo, sFinisherTray),
    offsetof(DeviceInfo, sFaxLineExtentionKit), offsetof(DeviceInfo, sFaxG4Kit), 374,
    offsetof(DeviceInfo, sInterposer), 380,                                        offsetof(DeviceInfo, sFaxExtMemory),
    offsetof(DeviceInfo, sTray4),     offsetof(DeviceInfo, sMultiTray),           398,
    offsetof(DeviceInfo, sFewColorPrint), 410, 412, 414,
};
constexpr ByteRange kDeviceClearedRanges[] = {{294, 303}, {764, 773}, {774, 798}, {1746, 1758}, {804, 820}};
constexpr StatusSpec kDevice{kDeviceReads, kDeviceTexts, kDeviceCleared, kDeviceClearedRanges, kDeviceFixed};

constexpr DeviceField kDeviceWrites[] = {
    {"sStapleFinisher", offsetof(DeviceInfo, sStapleFinisher), 807, kStapleFinisher},
    {"sAppLink", offsetof(DeviceInfo, sAppLink), 1028, kYesNo},
    {"sSubstTray", offsetof(DeviceInfo, sSubstTray), 1037, kSubstTray},
    {"sMetafileSpooling", offsetof(DeviceInfo, sMetafileSpooling), 1026, kYesNo},
    {"sHeaderPrintSetting", offsetof(DeviceInfo, sHeaderPrintSetting), 1042, kYesNo},
    {"sSendMail", offsetof(DeviceInfo, sSendMail), 1050, kYesNo},
    {"sPunchFinisher", offsetof(DeviceInfo, sPunchFinisher), 773, kYesNo},
    {"sCopyDefaultSource", offsetof(DeviceInfo, sCopyDefaultSource), 1055, kCopyDefaultSource},
    {"sBookletTray", offsetof(DeviceInfo, sBookletTray), 794, kYesNo},
    {"sFoldedPaperTray", offsetof(DeviceInfo, sFoldedPaperTray), 793, kYesNo},
    {"sPanchHoleSetting", offsetof(DeviceInfo, sPanchHoleSetting), 1058, kHoleSetting},
    {"sRestrictColorMode", offsetof(DeviceInfo, sRestrictColorMode), 1106, kRestrictColour},
    {"sJobOwner", offsetof(DeviceInfo, sJobOwner), 1031, kJobOwnerKind},
    {"sAccountMode", offsetof(DeviceInfo, sAccountMode), 1067, kZeroOne},
    {"sAccountPopUpAdmin", offsetof(DeviceInfo, sAccountPopUpAdmin), 1068, kZeroOne},
    {"sAccountBeforeSettingAdmin", offsetof(DeviceInfo, sAccountBeforeSettingAdmin), 1072, kYesNo},
    {"sUserIDAsteriskAdmin", offsetof(DeviceInfo, sUserIDAsteriskAdmin), 1074, kYesNo},
    {"sAccountIDAsteriskAdmin", offsetof(DeviceInfo, sAccountIDAsteriskAdmin), 1076, kYesNo},
    {"sAccountPopUpUser", offsetof(DeviceInfo, sAccountPopUpUser), 1069, kZeroOne},
    {"sAccountBeforeSettingUser", offsetof(DeviceInfo, sAccountBeforeSettingUser), 1073, kYesNo},
    {"sUserIDAsteriskUser", offsetof(DeviceInfo, sUserIDAsteriskUser), 1075, kYesNo},
    {"sAccountIDAsteriskUser", offsetof(DeviceInfo, sAccountIDAsteriskUser), 1077, kYesNo},
    {"sUserIDType", offsetof(DeviceInfo, sUserIDType), 1087, kZeroOne},
    {"sJobOwnerUser", offsetof(DeviceInfo, sJobOwnerUser), 1082, kJobOwnerKind},
    {"sEnableJBA", offsetof(DeviceInfo, sEnableJBA), 1107, kYesNo},
};
// Job owner names, the job-end mail address and two further texts, each within its limit.
constexpr DeviceText kDeviceTextWrites[] = {
    {416, 36, 1025, 32}, {550, 129, 1051, 128}, {679, 36, 1054, 32}, {1368, 34, 1070, 32}, {1460, 34, 1071, 32}};
constexpr DeviceSpec kDeviceUpdate[] = {{kDeviceWrites, kDeviceTextWrites, fenwil::kFenwilPasswords}};

}  // namespace

int CQvDdmFenwil::GetStatus(PrintStatus* status) {
  const int result = StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmFenwil::GetStatus()",
                                [this](PrintStatus* s) { return CDrvQvBase::GetStatus(s); }, kStatus);
  // A position holds a page from 2 on.
  if (result)
    CountRecordWordsAtLeast(reinterpret_cast<BYTE*>(status), kInsertCountAt, kInsertPositionsAt, kInsertPositions);
  return result;
}

int CQvDdmFenwil::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmFenwil::GetDeviceInfo()",
                        [this](DeviceInfo* d) { return CDrvQvBase::GetDeviceInfo(d); }, kDevice);
}

int CQvDdmFenwil::SetDeviceInfo(DeviceInfo* info) {
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmFenwil::SetDeviceInfo()", kDeviceUpdate);
}
