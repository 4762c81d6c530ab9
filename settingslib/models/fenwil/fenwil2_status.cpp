// CQvDdmFenwil2: the print status record, and reading and applying the device record.
#include <cstddef>

#include "settingslib/frame/records.h"
#include "settingslib/models/fenwil/fenwil2.h"
#include "settingslib/models/fenwil/fenwil2_records.h"
#include "settingslib/rules/model_kit.h"

namespace {

using namespace fenwil2;

constexpr RecordField kStatusFields[] = {
    {922, 502, 0, kYesNo},        {920, 501, 0, kYesNo}, {904, 4102, 0, kApsPaperType}, {1116, 4115, 0, kPaperColour},
    {334, 440, 0, kYesNo},        {900, 4100},           {902, 4101},                   {356, 4099, 0, kZeroOne},
    {72, 335, 0, kZeroOne},
};
constexpr RecordTextField kStatusTexts[] = {{780, 52, 347}};
constexpr size_t kStatusCleared[] = {1050, 1090};
constexpr StatusSpec kStatus{kStatusFields, kStatusTexts, kStatusCleared};

// Duplex, offset output and hard disk as this model has them.
constexpr FixedWord kDeviceFixed[] = {{offsetof(DeviceInfo, sDuplexUnit), 1},
                                      {offsetof(DeviceInfo, sDuplex), 1},
                                      {offsetof(DeviceInfo, sOffsetCatchTray), 1},
                                      {offsetof(DeviceInfo, sOffsetTray), 1},
                                      {offsetof(DeviceInfo, sHardDisk), 1}};
constexpr RecordField kDeviceReads[] = {
    {offsetof(DeviceInfo, sStapleFinisher), 773, 0, kYesNo},
    {offsetof(DeviceInfo, sPunchFinisher), 807, 0, kPunchFinisher},
    {offsetof(DeviceInfo, sPanchHoleSetting), 1058, 0, kHoleSetting},
    {offsetof(DeviceInfo, sDefaultJBAType), 1108, 0, kDefaultJbaType},
    {offsetof(DeviceInfo, sMinLengthPassword), 811, 0, kMinPasswordLength},
    {offsetof(DeviceInfo, sCustomizeUserPrompt), 812, 0, kCustomizeUserPrompt},
};
constexpr RecordTextField kDeviceTexts[] = {{1402, 26, 1083}, {1494, 26, 1084}, {774, 25, 1033},
                                            {804, 17, 1063},  {1442, 18, 1085}, {1534, 18, 1086}};
constexpr StatusSpec kDevice{kDeviceReads, kDeviceTexts, {}, {}, kDeviceFixed};

constexpr DeviceField kDeviceWrites[] = {
    {"sStapleFinisher", offsetof(DeviceInfo, sStapleFinisher), 773, kYesNo},
    {"sPunchFinisher", offsetof(DeviceInfo, sPunchFinisher), 807, kPunchFinisher},
    {"sPanchHoleSetting", offsetof(DeviceInfo, sPanchHoleSetting), 1058, kHoleSetting},
    {"sBookletTray", offsetof(DeviceInfo, sBookletTray), 794, kYesNo},
    {"sFoldedPaperTray", offsetof(DeviceInfo, sFoldedPaperTray), 793, kYesNo},
    {"sDefaultJBAType", offsetof(DeviceInfo, sDefaultJBAType), 1108, kDefaultJbaType},
    {"sMinLengthPassword", offsetof(DeviceInfo, sMinLengthPassword), 811, kMinPasswordLength},
    {"sCustomizeUserPrompt", offsetof(DeviceInfo, sCustomizeUserPrompt), 812, kCustomizeUserPrompt},
    {"sAppLink", offsetof(DeviceInfo, sAppLink), 1028, kYesNo},
    {"sSubstTray", offsetof(DeviceInfo, sSubstTray), 1037, kSubstTray},
    {"sMetafileSpooling", offsetof(DeviceInfo, sMetafileSpooling), 1026, kYesNo},
    {"sHeaderPrintSetting", offsetof(DeviceInfo, sHeaderPrintSetting), 1042, kYesNo},
    {"sSendMail", offsetof(DeviceInfo, sSendMail), 1050, kYesNo},
    {"sCopyDefaultSource", offsetof(DeviceInfo, sCopyDefaultSource), 1055, kCopyDefaultSource},
    {"sRestrictColorMode", offsetof(DeviceInfo, sRestrictColorMode), 1106, kRestrictColour},
    {"sEnableJBA", offsetof(DeviceInfo, sEnableJBA), 1107, kYesNo},
    {"sAccountMode", offsetof(DeviceInfo, sAccountMode), 1067, kZeroOne},
    {"sJobOwner", offsetof(DeviceInfo, sJobOwner), 1031, kJobOwnerKind},
    {"sJobOwnerUser", offsetof(DeviceInfo, sJobOwnerUser), 1082, kJobOwnerKind},
    {"sUserIDType", offsetof(DeviceInfo, sUserIDType), 1087, kZeroOne},
    {"sAccountPopUpAdmin", offsetof(DeviceInfo, sAccountPopUpAdmin), 1068, kZeroOne},
    {"sAccountBeforeSettingAdmin", offsetof(DeviceInfo, sAccountBeforeSettingAdmin), 1072, kYesNo},
    {"sUserIDAsteriskAdmin", offsetof(DeviceInfo, sUserIDAsteriskAdmin), 1074, kYesNo},
    {"sAccountIDAsteriskAdmin", offsetof(DeviceInfo, sAccountIDAsteriskAdmin), 1076, kYesNo},
    {"sAccountPopUpUser", offsetof(DeviceInfo, sAccountPopUpUser), 1069, kZeroOne},
    {"sAccountBeforeSettingUser", offsetof(DeviceInfo, sAccountBeforeSettingUser), 1073, kYesNo},
    {"sUserIDAsteriskUser", offsetof(DeviceInfo, sUserIDAsteriskUser), 1075, kYesNo},
    {"sAccountIDAsteriskUser", offsetof(DeviceInfo, sAccountIDAsteriskUser), 1077, kYesNo},
};
// The mail address, job owner names, two further texts, the confidential user name and two more, each within
// its limit.
constexpr DeviceText kDeviceTextWrites[] = {{550, 129, 1051, 128}, {416, 36, 1025, 32},  {679, 36, 1054, 32},
                                            {1368, 34, 1070, 32},  {1460, 34, 1071, 32}, {774, 25, 1033, 24},
                                            {1402, 26, 1083, 24},  {1494, 26, 1084, 24}};
constexpr DeviceSpec kDeviceUpdate[] = {{kDeviceWrites, kDeviceTextWrites, kFenwil2Passwords}};

}  // namespace

int CQvDdmFenwil2::GetStatus(PrintStatus* status) {
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmFenwil2::GetStatus()",
                    [this](PrintStatus* s) { return CQvDdmFenwil::GetStatus(s); }, kStatus);
}

int CQvDdmFenwil2::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmFenwil2::GetDeviceInfo()",
                        [this](DeviceInfo* d) { return CQvDdmFenwil::GetDeviceInfo(d); }, kDevice);
}

int CQvDdmFenwil2::SetDeviceInfo(DeviceInfo* info) {
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmFenwil2::SetDeviceInfo()", kDeviceUpdate);
}
