// CQvDdmQT5270LKFAX: user papers, job owner, the status and device records, the device update, and what
// follows a setting string.
#include <span>

#include "platform/win/winbase.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/qt5200lk/qt5200lk_records.h"
#include "settingslib/models/qt5270lk/qt5270lk.h"
#include "settingslib/models/qt5270lk/qt5270lk_records.h"
#include "settingslib/models/tembrol/tembrol_records.h"
#include "settingslib/rules/model_kit.h"

namespace {

using namespace qt5270lk;

constexpr ValueMapEntry kReversedInstalled[] = {{0, 0, 2, 0}, {1, 0, 1, 0}};

// The status record over the frame's: pages per sheet, colours, the dashed line, TrueType and the buffer
// check; the print features the fax lacks cleared, and the two profile texts.
constexpr RecordField kStatusFields[] = {
    {16, 295, 264, kNupPair},    {1048, 4111, 0, kTwoWay}, {18, 295, 264, kNupPair},
    {1090, 4114, 0, kDashedLine}, {228, 500, 0, kInstalled}, {1050, 506, 0, kInstalled},
};
constexpr size_t kStatusCleared[] = {1074, 98,  102, 100, 104, 106, 108, 182, 184, 186, 188, 206, 1134,
                                     118,  120, 122, 124, 94,  96,  34,  46,  48,  50,  54,  56,  58,
                                     60,   348, 202, 212, 214, 218, 224, 908, 910, 320, 334, 52,  90,
                                     92,   190, 192, 194, 196, 198, 200, 208, 64,  66,  68};
constexpr ByteRange kStatusRanges[] = {{520, 649}, {650, 779}};
constexpr StatusSpec kStatus{kStatusFields, {}, kStatusCleared, kStatusRanges};

// The device record over the frame's: the hard disk, the account and owner options and the stored texts;
// then the fixed fax kit, card and memory, the fax options, and every printer option cleared.
constexpr FixedWord kDeviceFixed[] = {{290, 1}};
constexpr RecordField kDeviceFields[] = {
    {904, 804, 0, kPaperSizeGroup},  {944, 806, 0, kTwoWay},     {958, 811, 0, kPasswordLength},
    {960, 812, 0, kThreeWay},        {910, 1067, 0, kTwoWay},    {956, 1108, 0, kThreeWay},
    {928, 1087, 0, kTwoWay},         {912, 1068, 0, kTwoWay},    {920, 1069, 0, kTwoWay},
    {922, 1073, 0, kInstalled},      {924, 1075, 0, kInstalled}, {926, 1077, 0, kInstalled},
    {914, 1072, 0, kInstalled},      {916, 1074, 0, kInstalled}, {918, 1076, 0, kInstalled},
    {328, 1031, 0, kJobOwner},       {930, 1082, 0, kJobOwner},
};
constexpr RecordTextField kDeviceTexts[] = {
    {1368, 34, 1070}, {1460, 34, 1071}, {1402, 26, 1083}, {1494, 26, 1084},
    {838, 17, 1064},  {821, 17, 1065},  {1442, 18, 1085}, {1534, 18, 1086},
};
constexpr StatusSpec kDevice{kDeviceFields, kDeviceTexts, {}, {}, kDeviceFixed};
constexpr FixedWord kFaxFixed[] = {{358, 2}, {996, 3}, {386, 2}};
constexpr RecordField kFaxFields[] = {
    {360, 784, 0, kInstalled},  {908, 1081, 0, kReversedInstalled}, {388, 1043, 0, kInstalled},
    {390, 1044, 0, kThreeWay},  {1008, 1114, 0, kInstalled},        {1010, 1115, 0, kThreeWay},
    {1012, 1116, 0, kInstalled},
};
constexpr size_t kDeviceCleared[] = {270, 272, 336, 406, 408, 340, 400, 772, 276, 278, 282, 288, 294,
                                     296, 298, 300, 302, 314, 316, 318, 332, 334, 374, 376, 380, 392,
                                     394, 396, 398, 402, 404, 410, 412, 414, 764, 766, 768, 770, 284, 286};
constexpr ByteRange kUserNameField[] = {{774, 798}};
constexpr StatusSpec kFaxDevice{kFaxFields, {}, kDeviceCleared, kUserNameField, kFaxFixed};

// The device update: the account and owner options and the texts, the fax options and card type, the fax unit
// and line constant with the pop-up and report, the cleared line items and the passwords.
constexpr DeviceField kOptions[] = {
    {"sPaperSizeGroup", 904, 804, kPaperSizeGroup},
    {"s8K16KSize", 944, 806, kTwoWay},
    {"sMinLengthPassword", 958, 811, kPasswordLength},
    {"sCustomizeUserPrompt", 960, 812, kThreeWay},
    {"sAccountMode", 910, 1067, kTwoWay},
    {"sDefaultJBAType", 956, 1108, kThreeWay},
    {"sAccountPopUpAdmin", 912, 1068, kTwoWay},
    {"sAccountPopUpUser", 920, 1069, kTwoWay},
    {"sAccountBeforeSettingAdmin", 914, 1072, kInstalled},
    {"sUserIDAsteriskAdmin", 916, 1074, kInstalled},
    {"sAccountIDAsteriskAdmin", 918, 1076, kInstalled},
    {"sAccountBeforeSettingUser", 922, 1073, kInstalled},
    {"sUserIDAsteriskUser", 924, 1075, kInstalled},
    {"sAccountIDAsteriskUser", 926, 1077, kInstalled},
    {"sUserIDType", 928, 1087, kTwoWay},
    {"sJobOwner", 328, 1031, kJobOwner},
    {"sJobOwnerUser", 930, 1082, kJobOwner},
    {"sHeaderPrintSetting", 378, 1042, kInstalled},
    {"sSendMail", 384, 1050, kInstalled},
    {"sMetafileSpooling", 342, 1026, kInstalled},
    {"sAppLink", 330, 1028, kInstalled},
};
// Texts: offset, field size, item, most characters.
constexpr DeviceText kTexts[] = {
    {550, 129, 1051, 128}, {416, 36, 1025, 32},  {679, 36, 1054, 32},  {1368, 34, 1070, 32},
    {1402, 26, 1083, 24},  {1460, 34, 1071, 32}, {1494, 26, 1084, 24},
};
constexpr DeviceField kFaxOptions[] = {
    {"sFaxG4Kit", 360, 784, kInstalled},
    {"sReenterFaxAddress", 1008, 1114, kInstalled},
    {"sAddressSpecifyMethod", 1010, 1115, kThreeWay},
    {"sRestrictMultiAddrSend", 1012, 1116, kInstalled},
    {"sFaxSendMarker", 388, 1043, kInstalled},
    {"sFaxCardType", 996, 826, kThreeWay},
};
constexpr DeviceField kFaxReport[] = {{"sFaxSendPopUp", 908, 1081, kReversedInstalled},
                                      {"sFaxPrintReport", 390, 1044, kThreeWay}};
// The fax unit through the installed table: card type 2 installs it, another card writes nothing.
void UnitAndLine(CDrvQvBase& o, CTraceScope& scope, DeviceInfo* info) {
  const LONG unit = info->sFaxCardType == 2 ? 1 : 0;
  scope.Trace(unit ? u"1" : u"0");
  o.SetShortDataByTable(unit, 797, 0, kInstalled, sizeof(kInstalled));
  tembrol::FaxLineConstantStep(o, scope);
}
void ClearedItems(CDrvQvBase& o, CTraceScope&, DeviceInfo*) { tembrol::FaxClearedItemsStep(o); }
constexpr DeviceSpec kDeviceUpdate[] = {
    {kOptions, kTexts},
    {kFaxOptions},
    {kFaxReport, {}, {}, UnitAndLine},
    {{}, {}, qt5200lk::kDevicePasswords, ClearedItems},
};

}  // namespace

int CQvDdmQT5270LKFAX::SetForm(int n, LONG length, LONG width, const char* name, int unit) {
  return SetFormChecked(*this, u"ユーザー定義用紙の登録 CQvDdmQT5270LKFAX::SetForm()", kFormMm, kFormInch, n, length, width, name,
                        unit);
}

int CQvDdmQT5270LKFAX::GetJobOwner(int* mode, char* name) {
  return ForwardGetJobOwnerHJ25(*this, u"CQvDdmQT5270LKFAX::GetJobOwner()", mode, name);
}

int CQvDdmQT5270LKFAX::SetJobOwner(int mode, const char* name) {
  return ForwardSetJobOwnerHJ25(*this, u"CQvDdmQT5270LKFAX::SetJobOwner()", mode, name);
}

int CQvDdmQT5270LKFAX::GetStatus(PrintStatus* status) {
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmQT5270LKFAX::GetStatus()",
                    [this](PrintStatus* s) { return CDrvQvBase::GetStatus(s); }, kStatus);
}

int CQvDdmQT5270LKFAX::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmQT5270LKFAX::GetDeviceInfo()",
                        [this](DeviceInfo* d) {
                          const int read = CDrvQvBase::GetDeviceInfo(d);
                          ApplyStatusSpec(*this, reinterpret_cast<BYTE*>(d), kDevice);
                          return read;
                        },
                        kFaxDevice);
}

int CQvDdmQT5270LKFAX::SetDeviceInfo(DeviceInfo* info) {
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmQT5270LKFAX::SetDeviceInfo()", kDeviceUpdate);
}

void CQvDdmQT5270LKFAX::SetAttributeTrueFunc() {
  AfterSettingString(*this, u"CQvDdmQT5270LKFAX::SetAttributeTrueFunc()");
}
