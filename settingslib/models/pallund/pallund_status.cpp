// CQvDdmPallund_a: the print status record, and reading and applying the device record.
#include <cstddef>
#include <cstring>
#include <vector>

#include "settingslib/frame/records.h"
#include "settingslib/models/pallund/pallund.h"
#include "settingslib/models/pallund/pallund_records.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/words.h"

namespace {

using namespace pallund;

constexpr RecordField kStatusFields[] = {{342, 498, 0, kYesNo}};
constexpr FixedWord kStatusFixed[] = {{1134, 0}};
constexpr StatusSpec kStatus{kStatusFields, {}, {}, {}, kStatusFixed};

// The device fields read back; the memory between them by edition.
constexpr RecordField kDeviceReadsBefore[] = {
    {328, 1031, 0, kJobOwnerMode}, {902, 805, 0, kTrayModule}, {904, 804, 0, kSizeGroup},
    {942, 798, 0, kYesNo},         {944, 806, 0, kZeroOne},
};
constexpr RecordField kMemoryReadFirst[] = {{772, 803, 0, kMemory4}};
constexpr RecordField kMemoryReadSecond[] = {{772, 803, 0, kMemory3}};
constexpr RecordField kDeviceReadsAfter[] = {
    {908, 1081, 0, kYesNo},   {910, 1067, 0, kZeroOne}, {912, 1068, 0, kZeroOne},      {914, 1072, 0, kYesNo},
    {916, 1074, 0, kYesNo},   {918, 1076, 0, kYesNo},   {920, 1069, 0, kZeroOne},      {922, 1073, 0, kYesNo},
    {924, 1075, 0, kYesNo},   {926, 1077, 0, kYesNo},   {928, 1087, 0, kZeroOne},      {930, 1082, 0, kJobOwnerMode},
    {340, 1037, 0, kSubstTray},
};
constexpr auto kDeviceReadsFirst = words::Rows(words::Rows(kDeviceReadsBefore, kMemoryReadFirst), kDeviceReadsAfter);
constexpr auto kDeviceReadsSecond = words::Rows(words::Rows(kDeviceReadsBefore, kMemoryReadSecond), kDeviceReadsAfter);
constexpr RecordTextField kDeviceTexts[] = {
    {1368, 34, 1070}, {1402, 26, 1083}, {1460, 34, 1071}, {1494, 26, 1084}, {804, 17, 1063},
    {821, 17, 1065},  {838, 17, 1064},  {1442, 18, 1085}, {1534, 18, 1086},
};
// Options this family reports as absent.
constexpr size_t kDeviceCleared[] = {392, 394, 278, 294, 298, 300, 314, 318, 302, 316, 320, 376, 344, 380, 398,
                                     402, 404, 406, 408, 410, 412, 414, 932, 764, 766, 768, 770, 336};
constexpr StatusSpec kDeviceFirst{kDeviceReadsFirst, kDeviceTexts, kDeviceCleared};
constexpr StatusSpec kDeviceSecond{kDeviceReadsSecond, kDeviceTexts, kDeviceCleared};

// The device fields an update writes, in order, by part.
constexpr DeviceField kWritesTrays[] = {
    {"sSideTray", 276, 780, kYesNo},
    {"sStapleFinisher", 282, 773, kYesNo},
    {"sManualTray", 288, 786, kYesNo},
};
constexpr DeviceField kWritesFirstEdition[] = {
    {"sDuplexUnit", 270, 775, kYesNo},
    {"sDuplex", 272, 775, kYesNo},
    {"sHardDisk", 290, 771, kYesNo},
};
constexpr DeviceField kWritesOptions[] = {
    {"sMailBoxFinisher", 296, 773, kYesNo},
    {"sJobOwner", 328, 1031, kJobOwnerMode},
    {"sAppLink", 330, 1028, kYesNo},
    {"sRomVersion", 332, 1029, kRomVersion},
    {"sPageSave", 334, 1032, kYesNo},
    {"sSubstTray", 340, 1037, kSubstTray},
    {"sMetafileSpooling", 342, 1026, kYesNo},
};
constexpr DeviceField kWritesNt[] = {{"sHeaderPrintSetting", 378, 1042, kYesNo}};
constexpr DeviceField kWritesSettingsBefore[] = {
    {"sSendMail", 384, 1050, kYesNo},
    {"sCopyDefaultSource", 400, 1055, kYesNo},
    {"sFewColorPrint", 402, 1057, kYesNo},
};
constexpr DeviceField kMemoryWriteFirst[] = {{"sMemorySelect", 772, 803, kMemory4}};
constexpr DeviceField kMemoryWriteSecond[] = {{"sMemorySelect", 772, 803, kMemory3}};
constexpr DeviceField kWritesSettingsAfter[] = {
    {"sTrayModuleSelect", 902, 805, kTrayModule},
    {"sPaperSizeGroup", 904, 804, kSizeGroup},
    {"s8K16KSize", 944, 806, kZeroOne},
    {"sInnerOutputTray", 942, 798, kYesNo},
    {"sAccountMode", 910, 1067, kZeroOne},
    {"sAccountPopUpAdmin", 912, 1068, kZeroOne},
    {"sAccountBeforeSettingAdmin", 914, 1072, kYesNo},
    {"sUserIDAsteriskAdmin", 916, 1074, kYesNo},
    {"sAccountIDAsteriskAdmin", 918, 1076, kYesNo},
    {"sAccountPopUpUser", 920, 1069, kZeroOne},
    {"sAccountBeforeSettingUser", 922, 1073, kYesNo},
    {"sUserIDAsteriskUser", 924, 1075, kYesNo},
    {"sAccountIDAsteriskUser", 926, 1077, kYesNo},
    {"sUserIDType", 928, 1087, kZeroOne},
    {"sJobOwnerUser", 930, 1082, kJobOwnerMode},
};
constexpr auto kWritesSettingsFirst =
    words::Rows(words::Rows(kWritesSettingsBefore, kMemoryWriteFirst), kWritesSettingsAfter);
constexpr auto kWritesSettingsSecond =
    words::Rows(words::Rows(kWritesSettingsBefore, kMemoryWriteSecond), kWritesSettingsAfter);
constexpr DeviceField kWritesFaxKits[] = {
    {"sFaxLineExtentionKit", 358, 783, kYesNo},
    {"sFaxG4Kit", 360, 784, kYesNo},
    {"sFaxExtMemory", 386, 785, kYesNo},
};
constexpr DeviceField kWritesFaxSending[] = {
    {"sFaxSendPopUp", 908, 1081, kYesNo},
    {"sFaxSendMarker", 388, 1043, kYesNo},
};
// The texts an update writes, each within its limit, in order.
constexpr DeviceText kTexts[] = {
    {416, 36, 1025, 32},  {774, 25, 1033, 24},  {550, 129, 1051, 128}, {679, 36, 1054, 32},
    {1368, 34, 1070, 32}, {1402, 26, 1083, 24}, {1460, 34, 1071, 32},  {1494, 26, 1084, 24},
};
// Each password with its plain text, written when no password is given; the first three clear a third item
// when both are empty.
constexpr DevicePassword kPasswords[] = {
    {1746, 13, 804, 17, 36865, 1063, 1034, 0, 12},
    {715, 24, 821, 17, 36867, 1065, 1052, 0, 12},
    {739, 24, 838, 17, 36866, 1064, 1056, 0, 12},
    {1428, 14, 1442, 18, 36870, 1085, 0, 0, 12},
    {1520, 14, 1534, 18, 36871, 1086, 0, 0, 12},
};

SHORT WordOf(const void* record, size_t offset) {
  SHORT w = 0;
  std::memcpy(&w, static_cast<const BYTE*>(record) + offset, 2);
  return w;
}
void PutWord(void* record, size_t offset, SHORT value) { std::memcpy(static_cast<BYTE*>(record) + offset, &value, 2); }

// The fax memory extension sets the fax memory size.
void FaxMemoryStep(CDrvQvBase& object, CTraceScope& scope, DeviceInfo* info) {
  const SHORT memory = WordOf(info, 386);
  if (memory == 1) {
    scope.Trace(u"0x000103e7");
    object.SetData(static_cast<long>(66535), 1310);
  } else if (memory == 2) {
    scope.Trace(u"0x000101f4");
    object.SetData(static_cast<long>(66036), 1310);
  }
}
// Without the line extension kit the extension line settings go back to 0.
void FaxLineStep(CDrvQvBase& object, CTraceScope&, DeviceInfo* info) {
  if (WordOf(info, 358) == 1) return;
  for (DWORD id : {1046u, 1048u, 1049u}) object.SetData(0, id);
}

}  // namespace

int CQvDdmPallund_a::GetStatus(PrintStatus* status) {
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmPallund_a::GetStatus()",
                    [this](PrintStatus* s) { return CDrvQvBase::GetStatus(s); }, kStatus);
}

int CQvDdmPallund_a::GetDeviceInfo(DeviceInfo* info) {
  // The model's own fields come last, within the method's scope.
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmPallund_a::GetDeviceInfo()",
                        [this](DeviceInfo* d) {
                          CDrvQvBase::GetDeviceInfo(d);
                          BYTE* record = reinterpret_cast<BYTE*>(d);
                          ApplyStatusSpec(*this, record, IsSecondEdition() ? kDeviceSecond : kDeviceFirst);
                          if (IsSecondEdition() && !IsFaxModel()) {
                            PutWord(d, 270, 1);
                            PutWord(d, 272, 1);
                            PutWord(d, 290, 1);
                          } else if (!IsFaxModel()) {
                            static constexpr RecordField kHardDisk[] = {{290, 771, 0, kYesNo}};
                            ReadRecordFields(*this, record, kHardDisk);
                          } else {
                            static constexpr RecordField kSendMarker[] = {{388, 1043, 0, kYesNo}};
                            ReadRecordFields(*this, record, kSendMarker);
                          }
                        },
                        StatusSpec{});
}

int CQvDdmPallund_a::SetDeviceInfo(DeviceInfo* info) {
  std::vector<DeviceSpec> parts{{kWritesTrays}};
  if (!IsSecondEdition()) parts.push_back({kWritesFirstEdition});
  parts.push_back({kWritesOptions});
  if (IsNtFamilyOwner(*this)) parts.push_back({kWritesNt});
  parts.push_back({IsSecondEdition() ? std::span<const DeviceField>(kWritesSettingsSecond)
                                     : std::span<const DeviceField>(kWritesSettingsFirst)});
  if (IsFaxModel()) {
    parts.push_back({kWritesFaxKits});
    parts.push_back({kWritesFaxSending, {}, {}, FaxMemoryStep});
    parts.push_back({{}, {}, {}, FaxLineStep});
  }
  parts.push_back({{}, kTexts, kPasswords});
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmPallund_a::SetDeviceInfo()", parts);
}
