// CQvDdmQT5200LK: user papers, job owner, the status and device records, and what follows a setting string.
#include <cstddef>
#include <cstring>
#include <span>

#include "platform/win/winbase.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/qt5200lk/qt5200lk.h"
#include "settingslib/models/qt5200lk/qt5200lk_records.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/words.h"

namespace {

// Driver value -> interface code.
constexpr ValueMapEntry kYesNo[] = {{1, 0, 1, 0}, {0, 0, 2, 0}};
constexpr ValueMapEntry kSevenSteps[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}, {3, 0, 4, 0},
                                         {4, 0, 5, 0}, {5, 0, 6, 0}, {6, 0, 7, 0}};
constexpr ValueMapEntry kTwoSteps[] = {{0, 0, 1, 0}, {1, 0, 2, 0}};
constexpr ValueMapEntry kJobOwnerMode[] = {{0, 0, 2, 0}, {7, 0, 8, 0}};
constexpr ValueMapEntry kSubstTray[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}, {3, 0, 4, 0}, {5, 0, 6, 0}};
constexpr ValueMapEntry kMemory[] = {{1, 0, 2, 0}, {2, 0, 3, 0}};
constexpr ValueMapEntry kPaperSizeGroup[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}, {3, 0, 4, 0}, {4, 0, 5, 0}};
constexpr ValueMapEntry kOrientation[] = {{1, 0, 1, 0}, {2, 0, 2, 0}};

// User papers: {least, greatest long edge, least, greatest short edge} in 0.1 mm and in 0.01 inch.
constexpr LONG kFormMm[4] = {984, 4320, 889, 2970};
constexpr LONG kFormInch[4] = {387, 1701, 350, 1169};

// The status record over the family's.
constexpr RecordField kStatusFields[] = {
    {338, 496, 0, kYesNo},
    {228, 500, 0, kYesNo},
    {1070, 4097, 0, kSevenSteps},
    {1072, 411},
};
// The box password's stored text; the mailbox password item itself is never copied into the record.
constexpr RecordTextField kStatusTexts[] = {{3625, 30, 552}};
constexpr StatusSpec kStatus{kStatusFields, kStatusTexts};

// The device record over the family's: the duplex unit read twice, a hard disk always, and for the printer
// model the features it lacks cleared.
constexpr RecordField kDeviceReads[] = {
    {offsetof(DeviceInfo, sDuplexUnit), 775, 0, kYesNo},
    {offsetof(DeviceInfo, sDuplex), 775, 0, kYesNo},
};
constexpr FixedWord kDeviceFixed[] = {{offsetof(DeviceInfo, sHardDisk), 1}};
constexpr size_t kPrinterCleared[] = {278, 288, 298, 300, 302, 314, 316, 318, 320, 332, 344, 358,
                                      360, 374, 376, 380, 386, 390, 392, 394, 396, 398, 402, 404,
                                      406, 410, 412, 414, 764, 766, 768, 770, 906, 908, 932};
constexpr StatusSpec kPrinterDevice{kDeviceReads, {}, kPrinterCleared, {}, kDeviceFixed};
constexpr StatusSpec kDevice{kDeviceReads, {}, {}, {}, kDeviceFixed};
// For the fax model its fax options, and the printer's features cleared.
constexpr ValueMapEntry kFaxPopUp[] = {{0, 0, 2, 0}, {1, 0, 1, 0}};
constexpr ValueMapEntry kFaxReport[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}};
constexpr RecordField kFaxDeviceReads[] = {
    {offsetof(DeviceInfo, sDuplexUnit), 775, 0, kYesNo},
    {offsetof(DeviceInfo, sDuplex), 775, 0, kYesNo},
    {offsetof(DeviceInfo, sFaxSendPopUp), 1081, 0, kFaxPopUp},
    {offsetof(DeviceInfo, sFaxSendMarker), 1043, 0, kYesNo},
    {offsetof(DeviceInfo, sFaxPrintReport), 1044, 0, kFaxReport},
};
constexpr size_t kFaxCleared[] = {270, 272, 276, 278, 282, 284, 286, 288, 290, 294, 296, 298, 300, 302, 314, 316, 318,
                                  320, 324, 332, 336, 338, 340, 344, 346, 374, 376, 380, 382, 392, 394, 396, 398, 400,
                                  402, 404, 406, 408, 410, 412, 414, 764, 766, 768, 770, 772, 902, 906, 932, 942};
constexpr StatusSpec kFaxDevice{kFaxDeviceReads, {}, kFaxCleared, {}, kDeviceFixed};

// The device record's options, texts and passwords, in the order they are written; the header print setting
// only on the Windows NT family.
constexpr DeviceField kDeviceWritesBefore[] = {
    {"sDuplexUnit", offsetof(DeviceInfo, sDuplexUnit), 775, kYesNo},
    {"sDuplex", offsetof(DeviceInfo, sDuplex), 775, kYesNo},
    {nullptr, offsetof(DeviceInfo, sHardDisk), 1, {}},  // written as it is, without a trace text
    {"sInnerOutputTray", offsetof(DeviceInfo, sInnerOutputTray), 798, kYesNo},
    {"sSideTray", offsetof(DeviceInfo, sSideTray), 780, kYesNo},
    {"sJobOwner", offsetof(DeviceInfo, sJobOwner), 1031, kJobOwnerMode},
    {"sAppLink", offsetof(DeviceInfo, sAppLink), 1028, kYesNo},
    {"sPageSave", offsetof(DeviceInfo, sPageSave), 1032, kYesNo},
    {"sSubstTray", offsetof(DeviceInfo, sSubstTray), 1037, kSubstTray},
    {"sMetafileSpooling", offsetof(DeviceInfo, sMetafileSpooling), 1026, kYesNo},
};
constexpr DeviceField kHeaderPrintWrite[] = {
    {"sHeaderPrintSetting", offsetof(DeviceInfo, sHeaderPrintSetting), 1042, kYesNo},
};
constexpr DeviceField kDeviceWritesAfter[] = {
    {"sSendMail", offsetof(DeviceInfo, sSendMail), 1050, kYesNo},
    {"sCopyDefaultSource", offsetof(DeviceInfo, sCopyDefaultSource), 1055, kYesNo},
    {"sMemorySelect", offsetof(DeviceInfo, sMemorySelect), 803, kMemory},
    {"sPaperSizeGroup", offsetof(DeviceInfo, sPaperSizeGroup), 804, kPaperSizeGroup},
    {"s8K16KSize", offsetof(DeviceInfo, s8K16KSize), 806, kTwoSteps},
    {"sAccountMode", offsetof(DeviceInfo, sAccountMode), 1067, kTwoSteps},
    {"sAccountPopUpAdmin", offsetof(DeviceInfo, sAccountPopUpAdmin), 1068, kTwoSteps},
    {"sAccountBeforeSettingAdmin", offsetof(DeviceInfo, sAccountBeforeSettingAdmin), 1072, kYesNo},
    {"sUserIDAsteriskAdmin", offsetof(DeviceInfo, sUserIDAsteriskAdmin), 1074, kYesNo},
    {"sAccountIDAsteriskAdmin", offsetof(DeviceInfo, sAccountIDAsteriskAdmin), 1076, kYesNo},
    {"sAccountPopUpUser", offsetof(DeviceInfo, sAccountPopUpUser), 1069, kTwoSteps},
    {"sAccountBeforeSettingUser", offsetof(DeviceInfo, sAccountBeforeSettingUser), 1073, kYesNo},
    {"sUserIDAsteriskUser", offsetof(DeviceInfo, sUserIDAsteriskUser), 1075, kYesNo},
    {"sAccountIDAsteriskUser", offsetof(DeviceInfo, sAccountIDAsteriskUser), 1077, kYesNo},
    {"sUserIDType", offsetof(DeviceInfo, sUserIDType), 1087, kTwoSteps},
    {"sJobOwnerUser", offsetof(DeviceInfo, sJobOwnerUser), 1082, kJobOwnerMode},
};
// Texts: offset, field size, item, most characters.
constexpr DeviceText kDeviceTexts[] = {
    {416, 36, 1025, 32},  {774, 25, 1033, 24},  {550, 129, 1051, 128}, {679, 36, 1054, 32},
    {1368, 34, 1070, 32}, {1402, 26, 1083, 24}, {1460, 34, 1071, 32},  {1494, 26, 1084, 24},
};
// The fax model's options: the kits and the marker, the extended memory, the pop-up and report, and the
// lines of the extension kit cleared without it.
constexpr DeviceField kFaxKitWrites[] = {
    {"sFaxLineExtentionKit", offsetof(DeviceInfo, sFaxLineExtentionKit), 783, kYesNo},
    {"sFaxG4Kit", offsetof(DeviceInfo, sFaxG4Kit), 784, kYesNo},
    {"sFaxSendMarker", offsetof(DeviceInfo, sFaxSendMarker), 1043, kYesNo},
};
constexpr DeviceField kFaxReportWrites[] = {
    {"sFaxSendPopUp", offsetof(DeviceInfo, sFaxSendPopUp), 1081, kFaxPopUp},
    {"sFaxPrintReport", offsetof(DeviceInfo, sFaxPrintReport), 1044, kFaxReport},
};
// The extended memory as the pair of 16-bit halves {1, 999} or {1, 500}.
void WriteFaxMemory(CDrvQvBase& object, CTraceScope& scope, DeviceInfo* info) {
  const SHORT memory = info->sFaxExtMemory;
  if (memory == 1) {
    scope.Trace(u"0x000103e7");
    object.SetData(static_cast<long>(0x000103E7), 1310);
  } else if (memory == 2) {
    scope.Trace(u"0x000101f4");
    object.SetData(static_cast<long>(0x000101F4), 1310);
  }
}
void ClearLinesWithoutKit(CDrvQvBase& object, CTraceScope&, DeviceInfo* info) {
  if (info->sFaxLineExtentionKit == 1) return;
  for (DWORD id : {1046u, 1048u, 1049u}) object.SetData(0, id);
}
// Each step runs before its part's fields: the memory after the kits, the lines after the report.
constexpr DeviceSpec kFaxPart{kFaxKitWrites};
constexpr DeviceSpec kFaxReportPart{kFaxReportWrites, {}, {}, WriteFaxMemory};
constexpr DeviceSpec kFaxLinesPart{{}, {}, {}, ClearLinesWithoutKit};
constexpr DeviceSpec kOptionsPart{kDeviceWritesAfter, kDeviceTexts, qt5200lk::kDevicePasswords};

constexpr DeviceSpec kDeviceUpdateNt[] = {{kDeviceWritesBefore}, {kHeaderPrintWrite}, kOptionsPart};
constexpr DeviceSpec kDeviceUpdate9x[] = {{kDeviceWritesBefore}, kOptionsPart};
constexpr DeviceSpec kFaxUpdateNt[] = {{kDeviceWritesBefore}, {kHeaderPrintWrite}, kOptionsPart, kFaxPart,
                                       kFaxReportPart, kFaxLinesPart};
constexpr DeviceSpec kFaxUpdate9x[] = {{kDeviceWritesBefore}, kOptionsPart, kFaxPart, kFaxReportPart, kFaxLinesPart};

// The second type's device record: the printer's or the fax's cleared features and more, and for both the
// text of the mail report address.
constexpr size_t kType2Extra[] = {282, 294, 296, 336, 384, 408};
constexpr size_t kType2FaxExtra[] = {384, 386};
constexpr auto kType2PrinterCleared = words::Rows(kPrinterCleared, kType2Extra);
constexpr auto kType2FaxCleared = words::Rows(kFaxCleared, kType2FaxExtra);
constexpr RecordField kFaxOptionReads[] = {
    {offsetof(DeviceInfo, sFaxSendPopUp), 1081, 0, kFaxPopUp},
    {offsetof(DeviceInfo, sFaxSendMarker), 1043, 0, kYesNo},
    {offsetof(DeviceInfo, sFaxPrintReport), 1044, 0, kFaxReport},
};
constexpr ByteRange kReportAddress[] = {{550, 678}};
constexpr StatusSpec kType2PrinterDevice{{}, {}, kType2PrinterCleared, kReportAddress};
constexpr StatusSpec kType2FaxDevice{kFaxOptionReads, {}, kType2FaxCleared, kReportAddress};
constexpr StatusSpec kType2Device{{}, {}, {}, kReportAddress};
// The second type's status: the fields the base fills from 332, 320 and 341 cleared.
constexpr size_t kType2StatusCleared[] = {90, 94, 96};
constexpr StatusSpec kType2Status{{}, {}, kType2StatusCleared};

int DeviceUpdate(CDrvQvBase& o, DeviceInfo* info, std::u16string_view detail, bool fax) {
  const bool on9x = Is9xFamilyOwner(o);
  const std::span<const DeviceSpec> parts = fax ? (on9x ? std::span<const DeviceSpec>(kFaxUpdate9x) : kFaxUpdateNt)
                                                : (on9x ? std::span<const DeviceSpec>(kDeviceUpdate9x) : kDeviceUpdateNt);
  return SetDeviceInfoBody(o, info, u"デバイス情報設定", detail, parts);
}

void AfterSetting(CDrvQvBase& o, std::u16string_view detail) {
  Sleep(0);
  CTraceScope scope(u"SetEX成功時の処理関数", detail, o.OwnerWindow(), o.GetLogFlags());
  o.SetData(1, 450);
  int orientation = 0;
  LONG mapped = 0;
  const bool portrait = o.GetData(&orientation, 7) &&
                        CValueMap(o.osCode(), kOrientation, sizeof(kOrientation)).ToInterfaceValue(orientation, &mapped) &&
                        mapped == 1;
  o.SetData(portrait ? 2 : 1, 438);
}

}  // namespace

int CQvDdmQT5200LK::SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) {
  return SetFormChecked(*this, u"ユーザー定義用紙の登録 CQvDdmQT5200LK::SetForm()", kFormMm, kFormInch, n, longEdge, shortEdge,
                        name, unit);
}

int CQvDdmQT5200LK::GetJobOwner(int* mode, char* name) {
  return ForwardGetJobOwnerHJ25(*this, u"CQvDdmQT5200LK::GetJobOwner()", mode, name);
}

int CQvDdmQT5200LK::SetJobOwner(int mode, const char* name) {
  return ForwardSetJobOwnerHJ25(*this, u"CQvDdmQT5200LK::SetJobOwner()", mode, name);
}

int CQvDdmQT5200LK::GetStatus(PrintStatus* status) {
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmQT5200LK::GetStatus()",
                    [this](PrintStatus* s) { return CQvDdmDumarel_a::GetStatus(s); }, kStatus);
}

int CQvDdmQT5200LK::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmQT5200LK::GetDeviceInfo()",
                        [this](DeviceInfo* d) { return CQvDdmDumarel_a::GetDeviceInfo(d); },
                        modelId_ == 1283 ? kPrinterDevice : modelId_ == 1284 ? kFaxDevice : kDevice);
}

int CQvDdmQT5200LK::SetDeviceInfo(DeviceInfo* info) {
  return DeviceUpdate(*this, info, u"CQvDdmQT5200LK::SetDeviceInfo()", modelId_ == 1284);
}

void CQvDdmQT5200LK::SetAttributeTrueFunc() { AfterSetting(*this, u"CQvDdmQT5200LK::SetAttributeTrueFunc()"); }

int CQvDdmQT5200LK_Type2::SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) {
  return SetFormChecked(*this, u"ユーザー定義用紙の登録 CQvDdmQT5200LK_Type2::SetForm()", kFormMm, kFormInch, n, longEdge,
                        shortEdge, name, unit);
}

int CQvDdmQT5200LK_Type2::GetJobOwner(int* mode, char* name) {
  return ForwardGetJobOwnerHJ25(*this, u"CQvDdmQT5200LK_Type2::GetJobOwner()", mode, name);
}

int CQvDdmQT5200LK_Type2::SetJobOwner(int mode, const char* name) {
  return ForwardSetJobOwnerHJ25(*this, u"CQvDdmQT5200LK_Type2::SetJobOwner()", mode, name);
}

int CQvDdmQT5200LK_Type2::GetStatus(PrintStatus* status) {
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmQT5200LK_Type2::GetStatus()",
                    [this](PrintStatus* s) { return CQvDdmQT5200LK::GetStatus(s); }, kType2Status);
}

int CQvDdmQT5200LK_Type2::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmQT5200LK_Type2::GetDeviceInfo()",
                        [this](DeviceInfo* d) { return CQvDdmQT5200LK::GetDeviceInfo(d); },
                        modelId_ == 1535   ? kType2PrinterDevice
                        : modelId_ == 1536 ? kType2FaxDevice
                                                : kType2Device);
}

int CQvDdmQT5200LK_Type2::SetDeviceInfo(DeviceInfo* info) {
  return DeviceUpdate(*this, info, u"CQvDdmQT5200LK_Type2::SetDeviceInfo()", modelId_ == 1536);
}

void CQvDdmQT5200LK_Type2::SetAttributeTrueFunc() {
  AfterSetting(*this, u"CQvDdmQT5200LK_Type2::SetAttributeTrueFunc()");
}
