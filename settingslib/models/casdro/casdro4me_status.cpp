// CQvDdmCasdro4Me: user papers, job owner, the status and device records and the device update.
#include <cstddef>
#include <span>

#include "platform/win/winbase.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/casdro/casdro4me.h"
#include "settingslib/models/casdro/casdro4me_records.h"
#include "settingslib/models/qt5200lk/qt5200lk_records.h"
#include "settingslib/models/qt5270lk/qt5270lk_records.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/words.h"

namespace {

using namespace casdro;
using qt5270lk::kInstalled;

constexpr LONG kModel4109 = 4109;

// The status record over the QT5270LK's: toner saving.
constexpr RecordField kStatusFields[] = {{224, 488, 8197, kTonerSavePair}};
constexpr StatusSpec kStatus{kStatusFields};

// The device record over the QT5270LK's: memory by the model's table, disks, duplex unit and tray module.
constexpr RecordField kMemory1537Field[] = {{offsetof(DeviceInfo, sMemorySelect), 803, 1428, kMemory1537}};
constexpr RecordField kMemory4109Field[] = {{offsetof(DeviceInfo, sMemorySelect), 803, 1428, kMemory4109}};
constexpr RecordField kUnitFields[] = {
    {offsetof(DeviceInfo, sHardDisk), 771, 0, kInstalled},
    {offsetof(DeviceInfo, sDuplexUnit), 775, 0, kInstalled},
    {offsetof(DeviceInfo, sDuplex), 775, 0, kInstalled},
    {offsetof(DeviceInfo, sRAMDisk), 1429, 0, kInstalled},
    {offsetof(DeviceInfo, sTrayModuleSelect), 805, 0, kTrayModule},
};
constexpr auto kDeviceFields1537 = words::Rows(kMemory1537Field, kUnitFields);
constexpr auto kDeviceFields4109 = words::Rows(kMemory4109Field, kUnitFields);
constexpr StatusSpec kDevice1537{kDeviceFields1537};
constexpr StatusSpec kDevice4109{kDeviceFields4109};

// The device update: the collate item from the disks, the memory through the first model's tables and on
// model 4109 again through its own, then the options (the header print setting only on the Windows NT
// family), the texts and the passwords.
void WriteCollateAndMemory(CDrvQvBase& object, CTraceScope& scope, DeviceInfo* info) {
  scope.Trace(u"nCollate");
  const LONG collate = info->sRAMDisk == 1 || info->sHardDisk == 1 ? 1 : 2;
  object.SetShortDataByTable(collate, 1309, 0, kInstalled, sizeof(kInstalled));
  scope.Trace(u"lpInfo->sMemorySelect");
  object.SetShortDataByTable(info->sMemorySelect, 803, 0, kMemoryIndex1537, sizeof(kMemoryIndex1537));
  object.SetShortDataByTable(info->sMemorySelect, 1428, 0, kMemorySize1537, sizeof(kMemorySize1537));
  if (object.RegisteredModelId() != kModel4109) return;
  object.SetShortDataByTable(info->sMemorySelect, 803, 0, kMemoryIndex4109, sizeof(kMemoryIndex4109));
  object.SetShortDataByTable(info->sMemorySelect, 1428, 0, kMemorySize4109, sizeof(kMemorySize4109));
}
using namespace qt5270lk;
constexpr DeviceField kOptionsBefore[] = {
    {"sDuplexUnit", offsetof(DeviceInfo, sDuplexUnit), 775, kInstalled},
    {"sDuplex", offsetof(DeviceInfo, sDuplex), 775, kInstalled},
    {"sHardDisk", offsetof(DeviceInfo, sHardDisk), 771, kInstalled},
    {"sRAMDisk", offsetof(DeviceInfo, sRAMDisk), 1429, kInstalled},
    {"sTrayModuleSelect", offsetof(DeviceInfo, sTrayModuleSelect), 805, kTrayModule},
    {"sJobOwner", offsetof(DeviceInfo, sJobOwner), 1031, kJobOwner},
    {"sAppLink", offsetof(DeviceInfo, sAppLink), 1028, kInstalled},
    {"sPageSave", offsetof(DeviceInfo, sPageSave), 1032, kInstalled},
    {"sSubstTray", offsetof(DeviceInfo, sSubstTray), 1037, kSubstituteTray},
    {"sMetafileSpooling", offsetof(DeviceInfo, sMetafileSpooling), 1026, kInstalled},
};
constexpr DeviceField kHeaderPrint[] = {
    {"sHeaderPrintSetting", offsetof(DeviceInfo, sHeaderPrintSetting), 1042, kInstalled},
};
constexpr DeviceField kOptionsAfter[] = {
    {"sCopyDefaultSource", offsetof(DeviceInfo, sCopyDefaultSource), 1055, kCopyDefaultSource},
    {"sRemoveAppNameFromDocName", offsetof(DeviceInfo, sRemoveAppNameFromDocName), 9491, kInstalled},
    {"sEnableJBA", offsetof(DeviceInfo, sEnableJBA), 1107, kInstalled},
    {"sDefaultJBAType", offsetof(DeviceInfo, sDefaultJBAType), 1108, kThreeWay},
    {"sSendMail", offsetof(DeviceInfo, sSendMail), 1050, kInstalled},
    {"sPaperSizeGroup", offsetof(DeviceInfo, sPaperSizeGroup), 804, kPaperSizeGroup},
    {"s8K16KSize", offsetof(DeviceInfo, s8K16KSize), 806, kTwoWay},
    {"sMinLengthPassword", offsetof(DeviceInfo, sMinLengthPassword), 811, kPasswordLength},
    {"sCustomizeUserPrompt", offsetof(DeviceInfo, sCustomizeUserPrompt), 812, kThreeWay},
    {"sAccountMode", offsetof(DeviceInfo, sAccountMode), 1067, kTwoWay},
    {"sAccountPopUpAdmin", offsetof(DeviceInfo, sAccountPopUpAdmin), 1068, kTwoWay},
    {"sAccountBeforeSettingAdmin", offsetof(DeviceInfo, sAccountBeforeSettingAdmin), 1072, kInstalled},
    {"sUserIDAsteriskAdmin", offsetof(DeviceInfo, sUserIDAsteriskAdmin), 1074, kInstalled},
    {"sAccountIDAsteriskAdmin", offsetof(DeviceInfo, sAccountIDAsteriskAdmin), 1076, kInstalled},
    {"sAccountPopUpUser", offsetof(DeviceInfo, sAccountPopUpUser), 1069, kTwoWay},
    {"sAccountBeforeSettingUser", offsetof(DeviceInfo, sAccountBeforeSettingUser), 1073, kInstalled},
    {"sUserIDAsteriskUser", offsetof(DeviceInfo, sUserIDAsteriskUser), 1075, kInstalled},
    {"sAccountIDAsteriskUser", offsetof(DeviceInfo, sAccountIDAsteriskUser), 1077, kInstalled},
    {"sUserIDType", offsetof(DeviceInfo, sUserIDType), 1087, kTwoWay},
    {"sJobOwnerUser", offsetof(DeviceInfo, sJobOwnerUser), 1082, kJobOwner},
};
// Texts: offset, field size, item, most characters.
constexpr DeviceText kDeviceTexts[] = {
    {416, 36, 1025, 32},  {774, 25, 1033, 24}, {550, 129, 1051, 128}, {679, 36, 1054, 32},
    {1368, 34, 1070, 32}, {1402, 26, 1083, 8}, {1460, 34, 1071, 32},  {1494, 26, 1084, 8},
};
constexpr DeviceSpec kOptionsPart{kOptionsAfter, kDeviceTexts, qt5200lk::kDevicePasswords};
constexpr DeviceSpec kDeviceUpdateNt[] = {
    {kOptionsBefore, {}, {}, WriteCollateAndMemory}, {kHeaderPrint}, kOptionsPart};
constexpr DeviceSpec kDeviceUpdate9x[] = {{kOptionsBefore, {}, {}, WriteCollateAndMemory}, kOptionsPart};

}  // namespace

int CQvDdmCasdro4Me::SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) {
  return SetFormChecked(*this, u"ユーザー定義用紙の登録 CQvDdmCasdro4Me::SetForm()", casdro::kFormMm, casdro::kFormInch,
                        n, longEdge, shortEdge, name, unit);
}

int CQvDdmCasdro4Me::SetForm_HJVer6(LONG length, LONG width, const char* name, int unit, int sharing) {
  return SetFormHJVer6Checked(*this, u"ユーザー定義用紙の登録 CQvDdmCasdro4Me::SetForm_HJVer6()", casdro::kFormMm,
                              casdro::kFormInch, length, width, name, unit, sharing);
}

int CQvDdmCasdro4Me::GetJobOwner(int* mode, char* name) {
  return ForwardGetJobOwnerHJ25(*this, u"CQvDdmCasdro4Me::GetJobOwner()", mode, name);
}

int CQvDdmCasdro4Me::SetJobOwner(int mode, const char* name) {
  return ForwardSetJobOwnerHJ25(*this, u"CQvDdmCasdro4Me::SetJobOwner()", mode, name);
}

int CQvDdmCasdro4Me::GetStatus(PrintStatus* status) {
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmCasdro4Me::GetStatus()",
                    [this](PrintStatus* s) { return CQvDdmQT5270LK::GetStatus(s); }, kStatus);
}

int CQvDdmCasdro4Me::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmCasdro4Me::GetDeviceInfo()",
                        [this](DeviceInfo* d) { return CQvDdmQT5270LK::GetDeviceInfo(d); },
                        modelId_ == kModel4109 ? kDevice4109 : kDevice1537);
}

int CQvDdmCasdro4Me::SetDeviceInfo(DeviceInfo* info) {
  const std::span<const DeviceSpec> parts =
      IsNtFamilyOwner(*this) ? std::span<const DeviceSpec>(kDeviceUpdateNt) : kDeviceUpdate9x;
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmCasdro4Me::SetDeviceInfo()", parts);
}
