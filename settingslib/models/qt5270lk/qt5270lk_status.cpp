// CQvDdmQT5270LK: user papers, job owner, the status and device records, the device update, and what follows
// a setting string.
#include <cstddef>
#include <span>

#include "platform/win/winbase.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/frame/value_map.h"
#include "settingslib/models/qt5200lk/qt5200lk_records.h"
#include "settingslib/models/qt5270lk/qt5270lk.h"
#include "settingslib/models/qt5270lk/qt5270lk_records.h"
#include "settingslib/rules/model_kit.h"

namespace {

using namespace qt5270lk;

// The status record over the QT5200LK's.
constexpr RecordField kStatusFields[] = {
    {70, 334, 336, kPrintTypePair},
    {16, 295, 264, kNupPair},
    {18, 295, 264, kNupPair},
    {1086, 963, 0, kInstalled},
    {1088, 968, 0, kInstalled},
    {1090, 4114, 0, kDashedLine},
    {1112, 4116, 0, kSeparatorSheet},
    {1114, 4118, 0, kCounting6},
    {1116, 4115, 0, kFormNumber},
    {1138, 4122},
    {1142, 4123, 0, kThreeWay},
    {2876, 4124, 0, {}, 4},
    {1166, 8198, 0, kCounting4},
    {1186, 8242, 0, kCounting4},
    {1180, 8229, 0, kInstalled},
    {32, 331, 4121, kOffsetPair},
    {2880, 8230, 0, {}, 4},
    {2884, 8231, 0, {}, 4},
    {1134, 483, 0, kInstalled},
    {88, 328, 0, kOrientation},
    {1176, 8232, 0, kTwoWay},
    {1178, 8233, 0, kTwoWay},
    {1182, 8235, 0, kInstalled},
    {1164, 8193, 0, kInstalled},
    {1168, 8194, 0, kInstalled},
    {1172, 8196, 0, kInstalled},
    {338, 496, 0, kInstalled},
    {228, 500, 0, kInstalled},
};
// The box password's stored text; the mailbox password item itself is never copied into the record.
constexpr RecordTextField kStatusTexts[] = {{3625, 30, 552}};
// None of these offsets is also a target in kStatusFields, so clearing and copying do not compete
// for a word. An offset that gains a row above has to leave this list.
constexpr size_t kStatusCleared[] = {1050, 1074, 90, 98, 236, 1070, 1072};
// This field lies directly before the text at 3625 that kStatusTexts fills, so widening the range
// past 3624 would run into the box password's text.
constexpr ByteRange kMailboxPasswordField[] = {{3603, 3624}};
constexpr StatusSpec kStatus{kStatusFields, kStatusTexts, kStatusCleared, kMailboxPasswordField};

// The device record over the QT5200LK's: the units it always has, its account options, and the options it
// lacks cleared.
constexpr FixedWord kDeviceFixed[] = {
    {offsetof(DeviceInfo, sDuplexUnit), 1},
    {offsetof(DeviceInfo, sDuplex), 1},
    {offsetof(DeviceInfo, sHardDisk), 1},
    {offsetof(DeviceInfo, sMemorySelect), 12},
};
// Each item here appears in kOptionsAfter with the same value map, so a value read by
// GetDeviceInfo goes back unchanged in meaning through SetDeviceInfo. Change an item or a map in
// both tables together.
constexpr RecordField kDeviceReads[] = {
    {offsetof(DeviceInfo, sRemoveAppNameFromDocName), 9491, 0, kInstalled},
    {offsetof(DeviceInfo, sEnableJBA), 1107, 0, kInstalled},
    {offsetof(DeviceInfo, sDefaultJBAType), 1108, 0, kThreeWay},
    {offsetof(DeviceInfo, sMinLengthPassword), 811, 0, kPasswordLength},
    {offsetof(DeviceInfo, sCustomizeUserPrompt), 812, 0, kThreeWay},
    {offsetof(DeviceInfo, sCopyDefaultSource), 1055, 0, kCopyDefaultSource},
};
constexpr size_t kDeviceCleared[] = {282, 284, 286, 334, 336, 408, 902, 296, 394, 396, 278, 298, 300, 314, 318,
                                     302, 316, 392, 320, 376, 344, 358, 360, 386, 390, 380, 398, 406, 932, 402,
                                     404, 410, 412, 414, 764, 766, 768, 770, 906, 908, 374, 288, 332};
// The three ranges follow one another: each starts one past the second number of the one before,
// as 2597 does after 2596.
constexpr ByteRange kDeviceClearedTexts[] = {{2532, 2596}, {2597, 2661}, {2662, 2726}};
constexpr StatusSpec kDevice{kDeviceReads, {}, kDeviceCleared, kDeviceClearedTexts, kDeviceFixed};

// The device update: the memory choice as it is, then the options through their tables (the header print
// setting only on the Windows NT family), the texts and the passwords.
void WriteMemorySelect(CDrvQvBase& object, CTraceScope&, DeviceInfo* info) {
  // No value map is applied here, unlike the table rows, which is why this item has a function of
  // its own. The cast keeps the low 16 bits.
  object.SetData(static_cast<SHORT>(info->sMemorySelect), 2048);
}
// Kept apart from kOptionsAfter so that the header print row can stand between the two on the NT
// family without a second copy of the other rows.
constexpr DeviceField kOptionsBefore[] = {
    {"sInnerOutputTray", offsetof(DeviceInfo, sInnerOutputTray), 798, kInstalled},
    {"sSideTray", offsetof(DeviceInfo, sSideTray), 780, kInstalled},
    {"sJobOwner", offsetof(DeviceInfo, sJobOwner), 1031, kJobOwner},
    {"sAppLink", offsetof(DeviceInfo, sAppLink), 1028, kInstalled},
    {"sPageSave", offsetof(DeviceInfo, sPageSave), 1032, kInstalled},
    {"sSubstTray", offsetof(DeviceInfo, sSubstTray), 1037, kSubstituteTray},
    {"sMetafileSpooling", offsetof(DeviceInfo, sMetafileSpooling), 1026, kInstalled},
};
// A table of one row, because the choice between the systems is made by whole parts: the 9x list
// simply leaves this part out.
constexpr DeviceField kHeaderPrint[] = {
    {"sHeaderPrintSetting", offsetof(DeviceInfo, sHeaderPrintSetting), 1042, kInstalled},
};
// The account options come in pairs, one item for the administrator and one for the user, such as
// 1067 and 1069 through the same map. sJobOwnerUser likewise shares kJobOwner with sJobOwner in
// kOptionsBefore.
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
    {416, 36, 1025, 32},  {774, 25, 1033, 24},  {550, 129, 1051, 128}, {679, 36, 1054, 32},
    {1368, 34, 1070, 32}, {1402, 26, 1083, 24}, {1460, 34, 1071, 32},  {1494, 26, 1084, 24},
};
// Both update lists use this one part, so a row added to it reaches both systems. In kDeviceTexts
// the field size exceeds the character limit by at least one, for example 25 against 24, which
// leaves room for a terminator.
constexpr DeviceSpec kOptionsPart{kOptionsAfter, kDeviceTexts, qt5200lk::kDevicePasswords};
// WriteMemorySelect belongs to the first part, and the order of the parts is the order described
// above: options before, header print, options after.
constexpr DeviceSpec kDeviceUpdateNt[] = {{kOptionsBefore, {}, {}, WriteMemorySelect}, {kHeaderPrint}, kOptionsPart};
constexpr DeviceSpec kDeviceUpdate9x[] = {{kOptionsBefore, {}, {}, WriteMemorySelect}, kOptionsPart};

}  // namespace

namespace qt5270lk {

// Brings two dependent items into line once a setting string has been accepted. The detail text
// serves the trace alone and does not affect what is stored.
void AfterSettingString(CDrvQvBase& o, std::u16string_view detail) {
  Sleep(0);
  CTraceScope scope(u"SetEX成功時の処理関数", detail, o.OwnerWindow(), o.GetLogFlags());
  o.SetData(1, 450);
  int orientation = 0;
  LONG mapped = 0;
  // The tests run left to right, so the map is consulted only after item 7 has been read. A failed
  // read, a value the map does not know and a value mapped to anything but 1 all count as not
  // portrait. The map's size is passed in bytes, not in rows.
  const bool portrait =
      o.GetData(&orientation, 7) &&
      CValueMap(o.osCode(), kOrientation, sizeof(kOrientation)).ToInterfaceValue(orientation, &mapped) && mapped == 1;
  // Item 438 is written on both paths, so no value from an earlier orientation survives: a mapped
  // orientation of 1 stores 2, everything else stores 1.
  o.SetData(portrait ? 2 : 1, 438);
}

}  // namespace qt5270lk

// The millimetre and inch limits are both handed over together with the unit, and the shared check
// does the work. SetForm_HJVer6 uses the same two limits, so the two entry points accept papers by
// the same figures.
int CQvDdmQT5270LK::SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) {
  return SetFormChecked(*this, u"ユーザー定義用紙の登録 CQvDdmQT5270LK::SetForm()", kFormMm, kFormInch, n, longEdge, shortEdge,
                        name, unit);
}

// Takes no form number but a sharing value, and names the edges length and width where SetForm has
// long and short edge.
int CQvDdmQT5270LK::SetForm_HJVer6(LONG length, LONG width, const char* name, int unit, int sharing) {
  return SetFormHJVer6Checked(*this, u"ユーザー定義用紙の登録 CQvDdmQT5270LK::SetForm_HJVer6()", kFormMm, kFormInch,
                              length, width, name, unit, sharing);
}

int CQvDdmQT5270LK::GetJobOwner(int* mode, char* name) {
  return ForwardGetJobOwnerHJ25(*this, u"CQvDdmQT5270LK::GetJobOwner()", mode, name);
}

int CQvDdmQT5270LK::SetJobOwner(int mode, const char* name) {
  return ForwardSetJobOwnerHJ25(*this, u"CQvDdmQT5270LK::SetJobOwner()", mode, name);
}

// The lambda names the base class explicitly. A plain virtual call to GetStatus would come back to
// this method and recurse without end. kStatus then holds only what differs from the QT5200LK's
// record.
int CQvDdmQT5270LK::GetStatus(PrintStatus* status) {
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmQT5270LK::GetStatus()",
                    [this](PrintStatus* s) { return CQvDdmQT5200LK::GetStatus(s); }, kStatus);
}

// Built like GetStatus, with the base call qualified for the same reason. kDevice adds fixed
// words, which do not depend on any stored item.
int CQvDdmQT5270LK::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmQT5270LK::GetDeviceInfo()",
                        [this](DeviceInfo* d) { return CQvDdmQT5200LK::GetDeviceInfo(d); }, kDevice);
}

int CQvDdmQT5270LK::SetDeviceInfo(DeviceInfo* info) {
  // The two arrays have different lengths, three parts and two, and so have different types. The
  // explicit span on one side gives the conditional a common type. The span owns nothing, which is
  // fine because both arrays have static storage.
  const std::span<const DeviceSpec> parts =
      IsNtFamilyOwner(*this) ? std::span<const DeviceSpec>(kDeviceUpdateNt) : kDeviceUpdate9x;
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmQT5270LK::SetDeviceInfo()", parts);
}

void CQvDdmQT5270LK::SetAttributeTrueFunc() { AfterSettingString(*this, u"CQvDdmQT5270LK::SetAttributeTrueFunc()"); }

// A yield, then the family's table.
void CQvDdmQT5270LK::CreateIgnoreIDTable() {
  Sleep(0);
  // The qualified call fixes which class's table is built and keeps this override from calling
  // itself.
  CQvDdmDumarel_a::CreateIgnoreIDTable();
}
