// CQvDdmBrund3: user papers, the print status record, and reading and applying the device record.
#include <array>

#include "settingslib/frame/records.h"
#include "settingslib/models/brund3/brund3.h"
#include "settingslib/models/brund3/brund3_records.h"
#include "settingslib/rules/model_kit.h"

namespace {

using namespace brund3;

// User-defined paper: long edge 98.0 to 432.0 mm, short edge 89.0 to 297.0 mm (or in 0.01 inch).
constexpr LONG kFormMm[4] = {980, 4320, 890, 2970};
// These are the limits of kFormMm in the same order, rounded to the nearest 0.01 inch: 98.0 mm /
// 25.4 is 3.858 inch, so 386, and 297.0 mm gives 1169. A limit changed in one table must be
// converted again for the other.
constexpr LONG kFormInch[4] = {386, 1701, 350, 1169};

// Each row gives the place in the record, the item or pair of items it is read from, and the value
// map. Toner saving needs both 488 and 8197, whereas the output bin has 0 in place of a second
// item.
constexpr RecordField kStatusFields[] = {
    {22, 266, 0, kOutputBin},
    {224, 488, 8197, kTonerSave},
};
// Features of the Ketrov record that this model lacks.
constexpr size_t kStatusCleared[] = {100, 104, 106, 108, 118,  120,  122,  124,  136,  138,  140,
                                     144, 146, 148, 152, 154,  156,  182,  184,  186,  188,  206,
                                     320, 340, 354, 1062, 1080, 1142, 1162, 1170, 1188, 1190, 1192};
// These are kept apart from kStatusCleared, whose offsets are all even; 3603 and 3625 here are
// odd.
constexpr ByteRange kStatusClearedBytes[] = {{520, 520}, {650, 650}, {3598, 3598}, {3603, 3603}, {3625, 3625}};
constexpr StatusSpec kStatus{kStatusFields, {}, kStatusCleared, kStatusClearedBytes};

// The mailbox bins 1 to 10 at 962 to 980 from items 813 to 822.
constexpr auto kMailBoxBinReads = [] {
  // i = 0 gives place 962 from item 813, and i = 9 gives 980 from 822. The cast is needed where
  // size_t is wider than DWORD, because braces reject a narrowing conversion.
  std::array<RecordField, 10> f{};
  for (size_t i = 0; i < f.size(); ++i) f[i] = {962 + 2 * i, static_cast<DWORD>(813 + i), 0, kYesNo};
  return f;
}();
// Places, items and maps must agree with the rows of kOptionWritesFirst, or a record that is read
// and then applied would change the settings.
constexpr RecordField kDeviceReadsFirst[] = {
    {278, 772, 0, kYesNo},
    {290, 771, 0, kYesNo},
    {1000, 1429, 0, kYesNo},
    {336, 807, 0, kFinisherCodes},
};
constexpr RecordField kDeviceReadsLast[] = {{902, 805, 0, kTrayModule}};
// Rows joins two tables at a time, hence the nesting: 4 + 10 + 1 = 15 rows.
constexpr auto kDeviceReads = words::Rows(words::Rows(kDeviceReadsFirst, kMailBoxBinReads), kDeviceReadsLast);
// Duplex unit, duplex, offset-catch tray and offset tray are always fitted.
constexpr FixedWord kDeviceFixed[] = {{270, 1}, {272, 1}, {284, 1}, {286, 1}};
// Side tray, folded-paper tray, colour restriction and long paper are not.
constexpr size_t kDeviceCleared[] = {276, 404, 952, 1016};
// The groups are told apart by position, so the empty braces must stay to keep the fixed words in
// fifth place.
constexpr StatusSpec kDevice{kDeviceReads, {}, kDeviceCleared, {}, kDeviceFixed};

constexpr DeviceField kOptionWritesFirst[] = {
    {"sFinisherTray", 336, 807, kFinisherCodes},
    {"sBigTray", 294, 810, kBigTray},
    {"sPanchHoleSetting", 408, 1058, kPunchUnit},
    {"sBookletTray", 406, 794, kYesNo},
    {"sInnerOutputTray", 942, 798, kYesNo},
    {"sPaperSizeGroup", 904, 804, kPaperSizeGroup},
    {"s8K16KSize", 944, 806, kKaiSize},
    {"sMinLengthPassword", 958, 811, kPasswordLength},
    {"sCustomizeUserPrompt", 960, 812, kThreeSteps},
    {"sTrayModuleSelect", 902, 805, kTrayModule},
    {"sMailBoxSorter", 278, 772, kYesNo},
    {"sHardDisk", 290, 771, kYesNo},
    {"sRAMDisk", 1000, 1429, kYesNo},
};
// Index n stands for place 962 + 2n and item 813 + n, so [9] is 980 and 822. kMailBoxBinReads
// computes the same pairs and must be changed with these rows.
constexpr DeviceField kMailBoxBinWrites[] = {
    {"sOutBinCapsMailN[0]", 962, 813, kYesNo}, {"sOutBinCapsMailN[1]", 964, 814, kYesNo},
    {"sOutBinCapsMailN[2]", 966, 815, kYesNo}, {"sOutBinCapsMailN[3]", 968, 816, kYesNo},
    {"sOutBinCapsMailN[4]", 970, 817, kYesNo}, {"sOutBinCapsMailN[5]", 972, 818, kYesNo},
    {"sOutBinCapsMailN[6]", 974, 819, kYesNo}, {"sOutBinCapsMailN[7]", 976, 820, kYesNo},
    {"sOutBinCapsMailN[8]", 978, 821, kYesNo}, {"sOutBinCapsMailN[9]", 980, 822, kYesNo},
};
// The Admin words lie together at 912 to 918 and the User words at 920 to 926, but their items
// alternate, as 1072 and 1073 do for places 914 and 922. Copying a row therefore means looking up
// both numbers.
constexpr DeviceField kAccountWrites[] = {
    {"sEnableJBA", 954, 1107, kYesNo},
    {"sAccountMode", 910, 1067, kTwoSteps},
    {"sDefaultJBAType", 956, 1108, kThreeSteps},
    {"sAccountPopUpAdmin", 912, 1068, kTwoSteps},
    {"sAccountPopUpUser", 920, 1069, kTwoSteps},
    {"sAccountBeforeSettingAdmin", 914, 1072, kYesNo},
    {"sUserIDAsteriskAdmin", 916, 1074, kYesNo},
    {"sAccountIDAsteriskAdmin", 918, 1076, kYesNo},
    {"sAccountBeforeSettingUser", 922, 1073, kYesNo},
    {"sUserIDAsteriskUser", 924, 1075, kYesNo},
    {"sAccountIDAsteriskUser", 926, 1077, kYesNo},
    {"sUserIDType", 928, 1087, kTwoSteps},
    {"sJobOwner", 328, 1031, kJobOwner},
    {"sJobOwnerUser", 930, 1082, kJobOwner},
    {"sHeaderPrintSetting", 378, 1042, kYesNo},
    {"sSendMail", 384, 1050, kYesNo},
    {"sSubstTray", 340, 1037, kSubstTray},
    {"sCopyDefaultSource", 400, 1055, kCopyDefaultSource},
    {"sMetafileSpooling", 342, 1026, kYesNo},
    {"sAppLink", 330, 1028, kYesNo},
    {"sRemoveAppNameFromDocName", 1014, 9491, kYesNo},
};
constexpr auto kDeviceWrites = words::Rows(words::Rows(kOptionWritesFirst, kMailBoxBinWrites), kAccountWrites);
// Texts measured inside their fields: one without its zero there is too long.
constexpr DeviceText kTexts[] = {
    {550, 129, 1051, 128}, {416, 36, 1025, 32}, {679, 36, 1054, 32},  {774, 25, 1033, 8},
    {1368, 34, 1070, 32},  {1402, 26, 1083, 8}, {1460, 34, 1071, 32}, {1494, 26, 1084, 8},
    {2532, 65, 1117, 64},  {2597, 65, 1118, 64}, {2662, 65, 1119, 64},
};

constexpr DeviceSpec kDeviceUpdate[] = {{kDeviceWrites, kTexts, kPasswords}};

}  // namespace

int CQvDdmBrund3::SetForm_HJVer6(LONG length, LONG width, const char* name, int unit, int sharing) {
  return SetFormHJVer6Checked(*this, u"ユーザー定義用紙の登録 CQvDdmBrund3::SetForm_HJVer6()", kFormMm, kFormInch,
                              length, width, name, unit, sharing);
}

// The qualified call reaches the inherited version; a plain GetStatus here would call this method
// again without end. The clearing in kStatus has to follow that call, since it removes values the
// Ketrov part supplies.
int CQvDdmBrund3::GetStatus(PrintStatus* status) {
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmBrund3::GetStatus()",
                    [this](PrintStatus* s) { return CQvDdmKetrov::GetStatus(s); }, kStatus);
}

int CQvDdmBrund3::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmBrund3::GetDeviceInfo()",
                        [this](DeviceInfo* d) { return CQvDdmKetrov::GetDeviceInfo(d); }, kDevice);
}

// Unlike the two getters, this passes no Ketrov call, only the tables, so a field to be applied
// here needs its own row in kDeviceWrites.
int CQvDdmBrund3::SetDeviceInfo(DeviceInfo* info) {
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmBrund3::SetDeviceInfo()", kDeviceUpdate);
}
