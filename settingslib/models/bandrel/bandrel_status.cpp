// CQvDdmBandrel: the print status record, reading and applying the device record, and the device-option
// members that follow the options.
#include <array>
#include <span>

#include "settingslib/frame/records.h"
#include "settingslib/models/bandrel/bandrel.h"
#include "settingslib/models/kelvaro/kelvaro_records.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/value_kit.h"

namespace bandrel {
namespace {

using kelvaro::kOffOn;
using kelvaro::kOnOff;
using rule_values::X;

// Driver value -> interface code.
inline constexpr auto& kTrayModule = kelvaro::kSizeGroup;  // 0 to 4 as 1 to 5, as the paper-size group
inline constexpr ValueMapEntry kMemory[] = {{1, 0, 6, 0}, {2, 0, 2, 0}, {3, 0, 7, 0}, {4, 0, 8, 0}};
inline constexpr ValueMapEntry kFourSteps[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}, {3, 0, 4, 0}};

inline constexpr RecordField kStatusFields[] = {
    {342, 498, 0, kOnOff},  {1054, 499, 0, kOnOff},     {1056, 482, 0, kOnOff}, {1048, 4111, 0, kOffOn},
    {1050, 506, 0, kOnOff}, {1062, 553, 0, kFourSteps}, {1076, 961, 0, kOnOff}, {1074, 504, 0, kOnOff},
};
inline constexpr StatusSpec kStatus{kStatusFields};

inline constexpr RecordField kDeviceReads[] = {
    {290, 771, 0, kOnOff},   {902, 805, 0, kTrayModule}, {772, 803, 0, kMemory},  {904, 804, 0, kelvaro::kSizeGroup},
    {340, 1037, 0, kelvaro::kSubstTray}, {328, 1031, 0, kelvaro::kJobOwnerMode},
    {930, 1082, 0, kelvaro::kJobOwnerMode}, {910, 1067, 0, kOffOn}, {912, 1068, 0, kOffOn},
    {920, 1069, 0, kOffOn},  {914, 1072, 0, kOnOff},     {922, 1073, 0, kOnOff},  {916, 1074, 0, kOnOff},
    {924, 1075, 0, kOnOff},  {918, 1076, 0, kOnOff},     {926, 1077, 0, kOnOff},  {928, 1087, 0, kOffOn},
};
inline constexpr RecordTextField kDeviceReadTexts[] = {
    {1368, 34, 1070}, {1460, 34, 1071}, {838, 17, 1064}, {821, 17, 1065}, {804, 17, 1063},
};
// The manual feed every printer of the family has.
inline constexpr FixedWord kDeviceFixed[] = {{288, 1}};
// Options the family does not have.
inline constexpr size_t kDeviceCleared[] = {276, 278, 282, 284, 286, 294, 296, 298, 300, 302, 314,
                                            316, 318, 332, 336, 374, 376, 380, 392, 394, 396, 398,
                                            402, 404, 406, 408, 410, 412, 414, 764, 766, 768, 770};
inline constexpr StatusSpec kDevice{kDeviceReads, kDeviceReadTexts, kDeviceCleared, {}, kDeviceFixed};

// The fields that a device update writes, in order; the header print setting on the Windows NT family only.
inline constexpr DeviceField kDeviceWritesBefore[] = {
    {"sHardDisk", 290, 771, kOnOff},
    {"sTrayModuleSelect", 902, 805, kTrayModule},
    {"sMemorySelect", 772, 803, kMemory},
    {"sPaperSizeGroup", 904, 804, kelvaro::kSizeGroup},
    {"sJobOwner", 328, 1031, kelvaro::kJobOwnerMode},
    {"sAppLink", 330, 1028, kOnOff},
    {"sPageSave", 334, 1032, kOnOff},
    {"sSubstTray", 340, 1037, kelvaro::kSubstTray},
    {"sMetafileSpooling", 342, 1026, kOnOff},
};
inline constexpr DeviceField kDeviceWritesAfter[] = {
    {"sSendMail", 384, 1050, kOnOff},
    {"sCopyDefaultSource", 400, 1055, kOnOff},
    {"sAccountMode", 910, 1067, kOffOn},
    {"sAccountPopUpAdmin", 912, 1068, kOffOn},
    {"sAccountBeforeSettingAdmin", 914, 1072, kOnOff},
    {"sUserIDAsteriskAdmin", 916, 1074, kOnOff},
    {"sAccountIDAsteriskAdmin", 918, 1076, kOnOff},
    {"sAccountPopUpUser", 920, 1069, kOffOn},
    {"sAccountBeforeSettingUser", 922, 1073, kOnOff},
    {"sUserIDAsteriskUser", 924, 1075, kOnOff},
    {"sAccountIDAsteriskUser", 926, 1077, kOnOff},
    {"sUserIDType", 928, 1087, kOffOn},
    {"sJobOwnerUser", 930, 1082, kelvaro::kJobOwnerMode},
};
// The texts of the first generation's device record but the two account names of the second pair, and its
// first three passwords.
static_assert(kelvaro::kDeviceTexts[5].offset == 1402 && kelvaro::kDeviceTexts[6].offset == 1460);
inline constexpr auto kTextsBefore = std::span(kelvaro::kDeviceTexts).first(5);
inline constexpr auto kTextsAfter = std::span(kelvaro::kDeviceTexts).subspan(6, 1);
inline constexpr auto kPasswords = std::span(kelvaro::kPasswords).first(3);
inline constexpr DeviceSpec kDeviceUpdateNt[] = {
    {kDeviceWritesBefore}, {kelvaro::kHeaderPrintWrite}, {kDeviceWritesAfter, kTextsBefore}, {{}, kTextsAfter, kPasswords}};
inline constexpr DeviceSpec kDeviceUpdate9x[] = {
    {kDeviceWritesBefore}, {kDeviceWritesAfter, kTextsBefore}, {{}, kTextsAfter, kPasswords}};

using value_tests::IsAny;
using value_tests::Targets;

}  // namespace

int DEVAC_HDD::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {334};
  Targets t(set, kTargets);
  if (t && GetAttrInt(set, 771) == 0) t.Write(std::array<Arg, 1>{0});
  return 1;
}

}  // namespace bandrel

using namespace bandrel;

int CQvDdmBandrel::GetStatus(PrintStatus* status) {
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmBandrel::GetStatus()",
                    [this](PrintStatus* s) { return CDrvQvBase::GetStatus(s); }, kStatus);
}

int CQvDdmBandrel::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmBandrel::GetDeviceInfo()",
                        [this](DeviceInfo* d) { return CDrvQvBase::GetDeviceInfo(d); }, kDevice);
}

int CQvDdmBandrel::SetDeviceInfo(DeviceInfo* info) {
  if (IsNtFamilyOwner(*this))
    return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmBandrel::SetDeviceInfo()", kDeviceUpdateNt);
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmBandrel::SetDeviceInfo()", kDeviceUpdate9x);
}
