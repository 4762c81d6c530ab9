// CQvDdmTeskarIII: user papers, the status and device records and the device update.
#include <cstddef>
#include <span>
#include <vector>

#include "platform/win/winbase.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/qt5200lk/qt5200lk_records.h"
#include "settingslib/models/teskar3/teskar3.h"
#include "settingslib/models/teskar3/teskar3_records.h"
#include "settingslib/rules/model_kit.h"

namespace {

using namespace teskar3;

// The status record over the base's: separator sheets, barcode and offset stacking; the settings these
// printers lack cleared (on Windows Vista and 7 one more).
constexpr RecordField kStatusFields[] = {
    {1112, 4116, 0, kSeparatorSheet},
    {1088, 968, 0, kInstalled},
    {1136, 4121, 0, kThreeWay},
    {2876, 4124, 0, {}, 4},
    {1138, 4122},
};
constexpr size_t kStatusCleared[] = {52,  92,  100, 104, 106, 108, 118, 120, 122, 124, 134, 136,
                                     138, 140, 142, 144, 146, 148, 150, 152, 154, 156, 182, 184,
                                     186, 188, 190, 192, 194, 196, 198, 200, 206, 208, 320, 908};
constexpr auto kStatusClearedVista = words::Rows(kStatusCleared, std::array<size_t, 1>{1050});
constexpr StatusSpec kStatus{kStatusFields, {}, kStatusCleared};
constexpr StatusSpec kStatusVista{kStatusFields, {}, kStatusClearedVista};

// The device record: the offset trays always; the hard disk and duplex by model; the finisher, big tray,
// punch unit and memory from their items.
constexpr FixedWord kOffsetTrays[] = {
    {offsetof(DeviceInfo, sOffsetCatchTray), 1},
    {offsetof(DeviceInfo, sOffsetTray), 1},
};
constexpr FixedWord kOffsetTraysAndFaxMemory[] = {
    {offsetof(DeviceInfo, sOffsetCatchTray), 1},
    {offsetof(DeviceInfo, sOffsetTray), 1},
    {offsetof(DeviceInfo, sFaxExtMemory), 1},
};
constexpr FixedWord kBuiltInUnits[] = {
    {offsetof(DeviceInfo, sOffsetCatchTray), 1},
    {offsetof(DeviceInfo, sOffsetTray), 1},
    {offsetof(DeviceInfo, sHardDisk), 1},
    {offsetof(DeviceInfo, sDuplexUnit), 1},
    {offsetof(DeviceInfo, sDuplex), 1},
};
constexpr RecordField kDeviceReads[] = {
    {offsetof(DeviceInfo, sFinisherTray), 807, 0, kFinisherType},
    {offsetof(DeviceInfo, sBigTray), 810, 0, kInstalled},
    {offsetof(DeviceInfo, sPanchHoleSetting), 1058, 0, kPunchHoleSetting},
    {offsetof(DeviceInfo, sMemorySelect), 803, 0, kMemory},
};
constexpr size_t kMailBoxCleared[] = {offsetof(DeviceInfo, sMailBoxFinisher)};
// A fax registration has none of the printer's options.
constexpr size_t kFaxCleared[] = {
    offsetof(DeviceInfo, sMailBoxFinisher),     offsetof(DeviceInfo, sBookletTray),
    offsetof(DeviceInfo, sSideTray),            offsetof(DeviceInfo, sDuplexUnit),
    offsetof(DeviceInfo, sDuplex),              offsetof(DeviceInfo, sOffsetCatchTray),
    offsetof(DeviceInfo, sOffsetTray),          offsetof(DeviceInfo, sHardDisk),
    offsetof(DeviceInfo, sFinisherTray),        offsetof(DeviceInfo, sBigTray),
    offsetof(DeviceInfo, sMaxBookletNumber),    offsetof(DeviceInfo, sPanchHoleSetting),
    offsetof(DeviceInfo, sMemorySelect),        offsetof(DeviceInfo, sPageSave),
    offsetof(DeviceInfo, sSubstTray),           offsetof(DeviceInfo, sCopyDefaultSource),
    offsetof(DeviceInfo, sEnableJBA),           offsetof(DeviceInfo, sFaxLineExtentionKit),
    offsetof(DeviceInfo, sFaxG4Kit),            offsetof(DeviceInfo, sFaxUnit),
};
constexpr ByteRange kFaxClearedTexts[] = {{774, 798}};
constexpr RecordField kOptionalUnits[] = {
    {offsetof(DeviceInfo, sHardDisk), 771, 0, kInstalled},
    {offsetof(DeviceInfo, sDuplex), 775, 0, kInstalled},
};
constexpr auto kOptionalUnitReads = words::Rows(kOptionalUnits, kDeviceReads);
constexpr StatusSpec kDeviceBuiltIn{kDeviceReads, {}, kMailBoxCleared, {}, kBuiltInUnits};
constexpr StatusSpec kDeviceOptional{kOptionalUnitReads, {}, kMailBoxCleared, {}, kOffsetTrays};
constexpr StatusSpec kDevicePrinter{kDeviceReads, {}, kMailBoxCleared, {}, kOffsetTrays};
constexpr StatusSpec kDeviceFax{kDeviceReads, {}, kFaxCleared, kFaxClearedTexts, kOffsetTraysAndFaxMemory};

bool BuiltInUnits(LONG model) { return model == 1209 || model == 1210; }
bool OptionalUnits(LONG model) { return model == 1211 || model == 1212; }

// The device update: the hard disk and duplex of the models that have them as options, then the options
// through their tables and the texts, the fax options of a fax registration, and the passwords.
constexpr DeviceField kOptionalUnitFields[] = {
    {"sHardDisk", offsetof(DeviceInfo, sHardDisk), 771, kInstalled},
    {"sDuplex", offsetof(DeviceInfo, sDuplex), 775, kInstalled},
};
constexpr DeviceField kOptionFields[] = {
    {"sMemorySelect", offsetof(DeviceInfo, sMemorySelect), 803, kMemory},
    {"sSideTray", offsetof(DeviceInfo, sSideTray), 780, kInstalled},
    {"sBigTray", offsetof(DeviceInfo, sBigTray), 810, kInstalled},
    {"sPanchHoleSetting", offsetof(DeviceInfo, sPanchHoleSetting), 1058, kPunchHoleSetting},
    {"sJobOwner", offsetof(DeviceInfo, sJobOwner), 1031, kJobOwner},
    {"sAppLink", offsetof(DeviceInfo, sAppLink), 1028, kInstalled},
    {"sPageSave", offsetof(DeviceInfo, sPageSave), 1032, kInstalled},
    {"sFinisherTray", offsetof(DeviceInfo, sFinisherTray), 807, kFinisherType},
    {"sSubstTray", offsetof(DeviceInfo, sSubstTray), 1037, kSubstituteTray},
    {"sMetafileSpooling", offsetof(DeviceInfo, sMetafileSpooling), 1026, kInstalled},
    {"sHeaderPrintSetting", offsetof(DeviceInfo, sHeaderPrintSetting), 1042, kInstalled},
    {"sSendMail", offsetof(DeviceInfo, sSendMail), 1050, kInstalled},
    {"sCopyDefaultSource", offsetof(DeviceInfo, sCopyDefaultSource), 1055, kCopyDefaultSource},
    {"sBookletTray", offsetof(DeviceInfo, sBookletTray), 794, kInstalled},
    {"sMemorySelect", offsetof(DeviceInfo, sMemorySelect), 803, kMemorySecond},
    {"sTrayModuleSelect", offsetof(DeviceInfo, sTrayModuleSelect), 805, kTwoWay},
    {"sPaperSizeGroup", offsetof(DeviceInfo, sPaperSizeGroup), 804, kPaperSizeGroup},
    {"sInnerOutputTray", offsetof(DeviceInfo, sInnerOutputTray), 798, kInstalled},
    {"s8K16KSize", offsetof(DeviceInfo, s8K16KSize), 806, kTwoWay},
    {"sEnableJBA", offsetof(DeviceInfo, sEnableJBA), 1107, kInstalled},
    {"sDefaultJBAType", offsetof(DeviceInfo, sDefaultJBAType), 1108, kThreeWay},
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
    {416, 36, 1025, 32},  {774, 25, 1033, 24},  {550, 129, 1051, 128}, {679, 36, 1054, 32},
    {1368, 34, 1070, 32}, {1402, 26, 1083, 24}, {1460, 34, 1071, 32},  {1494, 26, 1084, 24},
};
// The fax registration's fixed setting, traced by its value.
void WriteFaxSetting(CDrvQvBase& object, CTraceScope& scope, DeviceInfo*) {
  scope.Trace(u"0x000107d0");
  object.SetLongDataByTable(0x107D0, 1310, 0, nullptr, 0);
}
constexpr DeviceSpec kOptionalUnitsPart{kOptionalUnitFields};
constexpr DeviceSpec kOptionsPart{kOptionFields, kDeviceTexts};
constexpr DeviceSpec kPasswordsPart{{}, {}, qt5200lk::kDevicePasswords};
constexpr DeviceSpec kFaxPasswordsPart{{}, {}, qt5200lk::kDevicePasswords, WriteFaxSetting};

}  // namespace

std::vector<DeviceSpec> teskar3::DeviceUpdateParts(LONG kind, LONG modelId, std::span<const DeviceField> faxFields) {
  const bool fax = kind == 101;
  std::vector<DeviceSpec> parts;
  if (OptionalUnits(modelId)) parts.push_back(kOptionalUnitsPart);
  parts.push_back(kOptionsPart);
  if (fax) parts.push_back({faxFields});
  parts.push_back(fax ? kFaxPasswordsPart : kPasswordsPart);
  return parts;
}

int CQvDdmTeskarIII::SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) {
  return SetFormChecked(*this, u"ユーザー定義用紙の登録 CQvDdmPontisk_a::SetForm()", kFormMm, kFormInch, n, longEdge, shortEdge,
                        name, unit, FirstYield::No);
}

int CQvDdmTeskarIII::GetStatus(PrintStatus* status) {
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmTeskarIII::GetStatus()",
                    [this](PrintStatus* s) { return CQvDdmFostrelKZT6PL::GetStatus(s); },
                    IsNotVistaOr7Owner(*this) ? kStatus : kStatusVista, FirstYield::No);
}

int CQvDdmTeskarIII::GetDeviceInfo(DeviceInfo* info) {
  const LONG model = modelId_;
  const StatusSpec& spec = kind_ == 101 ? kDeviceFax
                           : BuiltInUnits(model)  ? kDeviceBuiltIn
                           : OptionalUnits(model) ? kDeviceOptional
                                                  : kDevicePrinter;
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmTeskarIII::GetDeviceInfo()",
                        [this](DeviceInfo* d) { return CQvDdmFostrelKZT6PL::GetDeviceInfo(d); }, spec,
                        FirstYield::No);
}

int CQvDdmTeskarIII::SetDeviceInfo(DeviceInfo* info) {
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmTeskarIII::SetDeviceInfo()",
                           DeviceUpdateParts(kind_, modelId_, kFaxFields), FirstYield::No);
}
