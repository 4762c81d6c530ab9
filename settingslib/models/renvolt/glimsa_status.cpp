// CQvDdmGlimsa: the print status record, and reading and applying the device record.
#include <array>
#include <cstddef>

#include "settingslib/frame/records.h"
#include "settingslib/models/renvolt/glimsa.h"
#include "settingslib/models/renvolt/renvolt_records.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"

namespace {

using namespace renvolt;

// The screen setting; the features this family does not offer.
constexpr ValueMapEntry kScreen[] = {{0, 0, 1, 0}, {1, 0, 2, 0}};
// Setting 511 goes to offset 1094 through kScreen, which shifts it by one: 0 becomes 1 and 1
// becomes 2.
constexpr RecordField kStatusFields[] = {{1094, 511, 0, kScreen}};
// Offset 1094 must stay out of this list, since kStatusFields fills it from the same spec.
constexpr size_t kStatusCleared[] = {100, 104, 106, 108, 118, 120, 122, 124, 134, 136, 138, 140, 142, 144, 146,
                                     148, 150, 152, 154, 156, 182, 184, 186, 188, 206, 320, 908, 1080, 1114, 1134};
constexpr StatusSpec kStatus{kStatusFields, {}, kStatusCleared};

// The device record: memory, offset options, hard disk, duplex unit, tray module and punch unit; no colour
// restriction. A fax driver reports none of these.
constexpr ValueMapEntry kPunchUnit[] = {{0, 0, 5, 0}, {1, 0, 1, 0}, {2, 0, 6, 0}};
// Used for writing only: kDeviceReads has no entry for 807. The setting values 0, 7 and 10 are the
// ones DEVCSR_FINISHERtoPUNCHHOLE has rows for.
constexpr ValueMapEntry kFinisher[] = {{0, 0, 2, 0}, {10, 0, 5, 0}, {7, 0, 1, 0}};
constexpr FixedWord kFitted[] = {{772, 3}, {284, 1}, {286, 1}};
// Setting 775 fills both 270 and 272, while kWrites pairs it with 272 alone. Fields found in both
// tables use the same map, so a value read and written back keeps its meaning; punch unit 2, for
// example, is 6 in the record both ways.
constexpr RecordField kDeviceReads[] = {
    {290, 771, 0, kYesNo}, {270, 775, 0, kYesNo}, {272, 775, 0, kYesNo},
    {902, 805, 0, kPlusOne2}, {408, 1058, 0, kPunchUnit},
};
constexpr size_t kNoColourRestriction[] = {952};
constexpr StatusSpec kDevice{kDeviceReads, {}, kNoColourRestriction, {}, kFitted};
// Holds the five offsets of kDeviceReads and the three of kFitted. An offset added to either must
// be added here too, or a fax driver would report it.
constexpr size_t kFaxCleared[] = {270, 272, 284, 286, 290, 408, 772, 902};
constexpr StatusSpec kFaxDevice{{}, {}, kFaxCleared};

// The device fields an update writes, in order.
constexpr DeviceField kWrites[] = {
    {"sDuplex", 272, 775, kYesNo},
    {"sSideTray", 276, 780, kYesNo},
    {"sHardDisk", 290, 771, kYesNo},
    {"sJobOwner", 328, 1031, kJobOwner},
    {"sAppLink", 330, 1028, kYesNo},
    {"sFinisherTray", 336, 807, kFinisher},
    {"sSubstTray", 340, 1037, kSubstTray},
    {"sMetafileSpooling", 342, 1026, kYesNo},
    {"sHeaderPrintSetting", 378, 1042, kYesNo},
    {"sSendMail", 384, 1050, kYesNo},
    {"sCopyDefaultSource", 400, 1055, kCopySource},
    {"sBookletTray", 406, 794, kYesNo},
    {"sPanchHoleSetting", 408, 1058, kPunchUnit},
    {"sTrayModuleSelect", 902, 805, kPlusOne2},
    {"sPaperSizeGroup", 904, 804, kPlusOne5},
    {"sAccountMode", 910, 1067, kPlusOne2},
    {"sAccountPopUpAdmin", 912, 1068, kPlusOne2},
    {"sAccountBeforeSettingAdmin", 914, 1072, kYesNo},
    {"sUserIDAsteriskAdmin", 916, 1074, kYesNo},
    {"sAccountIDAsteriskAdmin", 918, 1076, kYesNo},
    {"sAccountPopUpUser", 920, 1069, kPlusOne2},
    {"sAccountBeforeSettingUser", 922, 1073, kYesNo},
    {"sUserIDAsteriskUser", 924, 1075, kYesNo},
    {"sAccountIDAsteriskUser", 926, 1077, kYesNo},
    {"sUserIDType", 928, 1087, kPlusOne2},
    {"sJobOwnerUser", 930, 1082, kJobOwner},
    {"sInnerOutputTray", 942, 798, kYesNo},
    {"s8K16KSize", 944, 806, kPlusOne2},
    {"sEnableJBA", 954, 1107, kYesNo},
    {"sDefaultJBAType", 956, 1108, kPlusOne3},
    {"sMinLengthPassword", 958, 811, kPasswordLengths},
    {"sCustomizeUserPrompt", 960, 812, kPlusOne3},
};
// Shared by the printer and the fax update, so a change to kWrites reaches both.
constexpr DeviceSpec kSettingsUpdate{kWrites, kDeviceTexts};
constexpr DeviceSpec kPrinterUpdate[] = {kSettingsUpdate, kPasswordUpdate};
constexpr DeviceSpec kFaxUpdate[] = {kSettingsUpdate, kFaxKitUpdate, kFaxSendUpdate, kLineExtensionUpdate,
                                     kPasswordUpdate};

}  // namespace

int CQvDdmGlimsa::GetStatus(PrintStatus* status) {
  // The lambda names the base class explicitly; an unqualified GetStatus would call this override
  // again without end.
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmGlimsa::GetStatus()",
                    [this](PrintStatus* s) { return CQvDdmRenvolt::GetStatus(s); }, kStatus);
}

int CQvDdmGlimsa::GetDeviceInfo(DeviceInfo* info) {
  const int result = DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmGlimsa::GetDeviceInfo()",
                                    [this](DeviceInfo* d) { return CQvDdmRenvolt::GetDeviceInfo(d); }, kDevice);
  // Has to follow DeviceInfoBody, because it clears fields that kDevice fills. On a zero result
  // the record is left as it is and the zero is returned.
  if (result && IsFaxOwner(*this)) ApplyStatusSpec(*this, reinterpret_cast<BYTE*>(info), kFaxDevice);
  return result;
}

int CQvDdmGlimsa::SetDeviceInfo(DeviceInfo* info) {
  // The two lists have different lengths, two and five specs, and so different array types; the
  // explicit spans give the conditional one common type. They point at namespace-scope constants,
  // so they stay valid throughout the call.
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmGlimsa::SetDeviceInfo()",
                           IsFaxOwner(*this) ? std::span<const DeviceSpec>(kFaxUpdate)
                                             : std::span<const DeviceSpec>(kPrinterUpdate));
}
