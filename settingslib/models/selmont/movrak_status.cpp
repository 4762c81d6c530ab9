// CQvDdmMovrak: the print status and device records over those of the Selmont base, and applying the device
// record.
#include <cstddef>

#include "settingslib/frame/records.h"
#include "settingslib/models/selmont/movrak.h"
#include "settingslib/models/selmont/selmont_records.h"
#include "settingslib/rules/model_kit.h"

namespace {

using namespace selmont;

constexpr ValueMapEntry kMemory[] = {{1, 0, 2, 0}, {2, 0, 3, 0}, {3, 0, 4, 0}};
constexpr ValueMapEntry kTrayModule[] = {{0, 0, 2, 0}, {1, 0, 3, 0}, {2, 0, 4, 0}, {3, 0, 5, 0}};
constexpr ValueMapEntry kOutBin[] = {{1, 0, 1, 0}, {28, 0, 103, 0}};
constexpr ValueMapEntry kOutputSelection[] = {{0, 0, 1, 0}, {18, 0, 2, 0}};

constexpr RecordField kStatusFields[] = {
    {22, 266, 0, kOutBin},
    {344, 444, 0, kOutputSelection},
    {1094, 511, 0, kShift2},
};
// The colour and image features this model withdraws.
constexpr size_t kStatusCleared[] = {100, 104, 106, 108, 118, 120, 122, 124, 134, 136, 138, 140, 142,
                                     144, 146, 148, 150, 152, 154, 156, 182, 184, 186, 188, 206, 214,
                                     320, 908, 1080, 1114, 1134};
constexpr ByteRange kStatusClearedRanges[] = {{520, 649}, {650, 779}};
constexpr StatusSpec kStatus{kStatusFields, {}, kStatusCleared, kStatusClearedRanges};

// A manual tray and duplex always; no colour restriction, paper size groups or 8K/16K switch.
constexpr FixedWord kDeviceFixed[] = {{offsetof(DeviceInfo, sManualTray), 1},
                                      {offsetof(DeviceInfo, sDuplexUnit), 1},
                                      {offsetof(DeviceInfo, sDuplex), 1}};
constexpr RecordField kDeviceReads[] = {
    {772, 803, 0, kMemory},
    {902, 805, 0, kTrayModule},
    {990, 823, 0, kYesNo},
};
constexpr size_t kDeviceCleared[] = {952, 904, 944};
constexpr StatusSpec kDevice{kDeviceReads, kPlainTexts, kDeviceCleared, {}, kDeviceFixed};

// The device fields an update writes, in order; the middle part only on the NT family.
constexpr DeviceField kWritesFirst[] = {
    {"sHardDisk", 290, 771, kYesNo},
    {"sMemorySelect", 772, 803, kMemory},
    {"sTrayModuleSelect", 902, 805, kTrayModule},
    {"sOutputTrayModule", 990, 823, kYesNo},
    {"sAppLink", 330, 1028, kYesNo},
    {"sSubstTray", 340, 1037, kSubstTray},
    {"sSendMail", 384, 1050, kYesNo},
    {"sCopyDefaultSource", 400, 1055, kCopyDefaultSource},
};
constexpr DeviceField kWritesNt[] = {
    {"sMetafileSpooling", 342, 1026, kYesNo},
    {"sHeaderPrintSetting", 378, 1042, kYesNo},
};
constexpr DeviceField kWritesLast[] = {
    {"sJobOwner", 328, 1031, kJobOwner},
    {"sJobOwnerUser", 930, 1082, kJobOwner},
    {"sCustomizeUserPrompt", 960, 812, kShift3},
    {"sEnableJBA", 954, 1107, kYesNo},
    {"sDefaultJBAType", 956, 1108, kShift3},
    {"sMinLengthPassword", 958, 811, kMinLength},
    {"sAccountMode", 910, 1067, kShift2},
    {"sAccountPopUpAdmin", 912, 1068, kShift2},
    {"sAccountBeforeSettingAdmin", 914, 1072, kYesNo},
    {"sUserIDAsteriskAdmin", 916, 1074, kYesNo},
    {"sAccountIDAsteriskAdmin", 918, 1076, kYesNo},
    {"sAccountPopUpUser", 920, 1069, kShift2},
    {"sAccountBeforeSettingUser", 922, 1073, kYesNo},
    {"sUserIDAsteriskUser", 924, 1075, kYesNo},
    {"sAccountIDAsteriskUser", 926, 1077, kYesNo},
    {"sUserIDType", 928, 1087, kShift2},
};
constexpr DeviceSpec kUpdateNt[] = {{kWritesFirst}, {kWritesNt}, {kWritesLast, kSelmontTexts, kSelmontPasswords}};
constexpr DeviceSpec kUpdate9x[] = {{kWritesFirst}, {kWritesLast, kSelmontTexts, kSelmontPasswords}};

}  // namespace

int CQvDdmMovrak::GetStatus(PrintStatus* status) {
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmMovrak::GetStatus()",
                    [this](PrintStatus* s) { return CQvDdmSelmontLite::GetStatus(s); }, kStatus);
}

int CQvDdmMovrak::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmMovrak::GetDeviceInfo()",
                        [this](DeviceInfo* d) { return CQvDdmSelmontLite::GetDeviceInfo(d); }, kDevice);
}

int CQvDdmMovrak::SetDeviceInfo(DeviceInfo* info) {
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmMovrak::SetDeviceInfo()",
                           IsNtFamilyOwner(*this) ? std::span<const DeviceSpec>(kUpdateNt)
                                                  : std::span<const DeviceSpec>(kUpdate9x));
}
