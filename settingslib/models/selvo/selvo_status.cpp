// CQvDdmSelvoPOrnish: the print status record, and reading and applying the device record.
#include "settingslib/frame/records.h"
#include "settingslib/models/selvo/selvo.h"
#include "settingslib/models/selvo/selvo_records.h"
#include "settingslib/rules/model_kit.h"

namespace {

using namespace selvo;

constexpr RecordField kStatusFields[] = {
    {212, 484, 0, kOnOff},        {202, 461, 0, kOnOff}, {204, 462, 0, kOnOff}, {1142, 4123, 0, kScreen},
    {222, 1032, 0, kOnOff},       {258, 407, 0, kTray},  {260, 408, 0, kTray},  {262, 409, 0, kTray},
    {1116, 4115, 0, kPaperColour}, {334, 440, 0, kOnOff},
};
// The settings this model does not take, and the fax fields of the family's record.
constexpr size_t kStatusCleared[] = {1054, 1248, 1268, 1076, 1270, 1252, 1254, 1256, 1258, 1260, 1262, 1264};
constexpr ByteRange kStatusClearedRanges[] = {{3655, 3685}};
constexpr StatusSpec kStatus{kStatusFields, {}, kStatusCleared, kStatusClearedRanges};

constexpr FixedWord kDeviceFixed[] = {{772, 12}, {290, 1}};
constexpr RecordField kDeviceReads[] = {
    {1014, 9491, 0, kOnOff},    {340, 1037, 0, kSubstTray}, {384, 1050, 0, kOnOff},
    {902, 805, 0, kTrayModule}, {918, 1076, 0, kOnOff},     {926, 1077, 0, kOnOff},
    {1030, 4131, 0, kUserNameType},
};
constexpr RecordTextField kDeviceTexts[] = {
    {2727, 33, 1033},  {550, 129, 1051},  {1368, 34, 1070}, {1460, 34, 1071}, {2403, 129, 1064},
    {2274, 129, 1065}, {2532, 65, 1117},  {2597, 65, 1118}, {2662, 65, 1119},
};
// The RAM disk, application link and fax unit this model lacks, and the confidential name the family keeps at 774.
constexpr size_t kDeviceCleared[] = {330, 1000, 906};
constexpr ByteRange kDeviceClearedRanges[] = {{1402, 1427}, {1428, 1441}, {774, 798}};
constexpr StatusSpec kDevice{kDeviceReads, kDeviceTexts, kDeviceCleared, kDeviceClearedRanges, kDeviceFixed};

constexpr DeviceField kDeviceWrites[] = {
    {"sMinLengthPassword", 958, 811, kPasswordLength},
    {"sJobOwner", 328, 1031, kJobOwnerMode},
    {"sSubstTray", 340, 1037, kSubstTray},
    {"sMetafileSpooling", 342, 1026, kOnOff},
    {"sHeaderPrintSetting", 378, 1042, kOnOff},
    {"sCopyDefaultSource", 400, 1055, kCopyDefaultSource},
    {"sTrayModuleSelect", 902, 805, kTrayModule},
    {"sAccountMode", 910, 1067, kAccount},
    {"sAccountPopUpAdmin", 912, 1068, kAccount},
    {"sAccountBeforeSettingAdmin", 914, 1072, kOnOff},
    {"sUserIDAsteriskAdmin", 916, 1074, kOnOff},
    {"sAccountPopUpUser", 920, 1069, kAccount},
    {"sAccountBeforeSettingUser", 922, 1073, kOnOff},
    {"sUserIDAsteriskUser", 924, 1075, kOnOff},
    {"sJobOwnerUser", 930, 1082, kJobOwnerMode},
    {"sRestrictColorMode", 952, 1106, kColourRestriction},
    {"sEnableJBA", 954, 1107, kOnOff},
    {"sRemoveAppNameFromDocName", 1014, 9491, kOnOff},
    {"sSendMail", 384, 1050, kOnOff},
    {"sAccountIDAsteriskAdmin", 918, 1076, kOnOff},
    {"sAccountIDAsteriskUser", 926, 1077, kOnOff},
    {"sConfidentialUserNameType", 1030, 4131, kUserNameType},
};
// Texts measured inside their fields: one without its zero there is too long.
constexpr DeviceText kDeviceTextWrites[] = {
    {1368, 34, 1070, 32}, {1460, 34, 1071, 32}, {550, 129, 1051, 128}, {416, 36, 1025, 32}, {679, 36, 1054, 32},
    {2727, 33, 1033, 32}, {2532, 65, 1117, 64}, {2597, 65, 1118, 64},  {2662, 65, 1119, 64},
};
// The password pairs: a new password, else its stored form, else both cleared with the second item.
constexpr DevicePassword kPasswords[] = {
    {1746, 13, 804, 17, 36865, 1063, 1034, 0, 12},
    {2016, 129, 2274, 129, 36867, 1065, 1052, 0, 128},
    {2145, 129, 2403, 129, 36866, 1064, 1056, 0, 128},
};
constexpr DeviceSpec kDeviceUpdate[] = {{kDeviceWrites, kDeviceTextWrites, kPasswords}};

}  // namespace

int CQvDdmSelvoPOrnish::GetStatus(PrintStatus* status) {
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmSelvoPOrnish::GetStatus()",
                    [this](PrintStatus* s) { return CQvDdmVorlen::GetStatus(s); }, kStatus);
}

int CQvDdmSelvoPOrnish::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"Getting Device Information", u"CQvDdmSelvoPOrnish::GetDeviceInfo()",
                        [this](DeviceInfo* d) { return CQvDdmVorlen::GetDeviceInfo(d); }, kDevice);
}

int CQvDdmSelvoPOrnish::SetDeviceInfo(DeviceInfo* info) {
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmSelvoPOrnish::SetDeviceInfo()", kDeviceUpdate);
}
