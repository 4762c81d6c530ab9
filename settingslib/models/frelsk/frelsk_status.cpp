// CQvDdmFrelsk_a: the print status record, and reading and applying the device record.
#include <array>
#include <cstddef>
#include <vector>

#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/frelsk/frelsk.h"
#include "settingslib/models/frelsk/frelsk_records.h"
#include "settingslib/rules/model_kit.h"

namespace frelsk {

// SetDeviceInfo hooks this to a fax part, so there it runs for fax ids only. A sFaxExtMemory other
// than 1 or 2 writes nothing, and id 1310 keeps its earlier value.
void WriteFaxMemorySize(CDrvQvBase& o, CTraceScope& scope, DeviceInfo* info) {
  // High word 1, low word the memory's size.
  if (info->sFaxExtMemory == 1) {
    scope.Trace(u"0x000103e7");
    // 0x103E7 splits into high word 1 and low word 0x03E7, which is 999; the other branch's
    // 0x101F4 gives 1 and 500.
    o.SetLongDataByTable(0x103E7, 1310, 0, nullptr, 0);
  } else if (info->sFaxExtMemory == 2) {
    scope.Trace(u"0x000101f4");
    o.SetLongDataByTable(0x101F4, 1310, 0, nullptr, 0);
  }
}

// Changes the record and not the driver's data, so it has to run before the code that reads
// sFinisherTray.
void FinisherFollowsMailBox(CDrvQvBase&, CTraceScope&, DeviceInfo* info) {
  if (info->sMailBoxFinisher == 2) info->sFinisherTray = 2;
}

// Where FinisherFollowsMailBox is used too, it must run first: with sMailBoxFinisher 2 and
// sFinisherTray 3 it sets the finisher to 2, and this then sets the booklet tray to 2. In the
// other order the booklet tray would keep its old value.
void BookletTrayFollowsFinisher(CDrvQvBase&, CTraceScope&, DeviceInfo* info) {
  if (info->sFinisherTray != 3) info->sBookletTray = 2;
}

void FixedMemory(CDrvQvBase& o, CTraceScope&, DeviceInfo*) { o.SetData(static_cast<LONG>(3), 803); }

void ClearExtensionLine(CDrvQvBase& o, CTraceScope&, DeviceInfo* info) {
  // Only 1 keeps the line's data; 0, 2 or another value clears all three ids.
  if (info->sFaxLineExtentionKit == 1) return;
  for (DWORD id : {1046u, 1048u, 1049u}) o.SetData(static_cast<LONG>(0), id);
}

namespace {

// The first number is a byte offset into PrintStatus, the second the id that is read. Offset 342
// in the device tables below counts in DeviceInfo and goes with id 1026 instead.
constexpr RecordField kStatusFields[] = {{342, 498, 0, kOnOff}};
constexpr StatusSpec kStatus{kStatusFields};

// The duplex unit and hard disk of the first series, read from the device.
constexpr RecordField kFirstSeriesReads[] = {{270, 775, 0, kOnOff}, {272, 775, 0, kOnOff}, {290, 771, 0, kOnOff}};
// The second series has both.
constexpr FixedWord kSecondSeriesFixed[] = {{270, 1}, {272, 1}, {290, 1}};
constexpr RecordField kDeviceReads[] = {
    {328, 1031, 0, kJobOwnerMode}, {902, 805, 0, kTrayModule},  {904, 804, 0, kPaperSizeGroup},
    {908, 1081, 0, kFaxSendPopUp}, {910, 1067, 0, kTwoState},   {912, 1068, 0, kTwoState},
    {914, 1072, 0, kOnOff},        {916, 1074, 0, kOnOff},      {918, 1076, 0, kOnOff},
    {920, 1069, 0, kTwoState},     {922, 1073, 0, kOnOff},      {924, 1075, 0, kOnOff},
    {926, 1077, 0, kOnOff},        {928, 1087, 0, kTwoState},   {930, 1082, 0, kJobOwnerMode},
    {772, 803, 0, kMemory},
};
constexpr RecordField kFaxReads[] = {{388, 1043, 0, kOnOff}, {390, 1044, 0, kOnOff}};
// Offset, size, id. Several texts lie back to back, as 1368 + 34 = 1402 and 804 + 17 = 821, so a
// larger size would run into the next text.
constexpr RecordTextField kDeviceTextReads[] = {
    {1368, 34, 1070}, {1402, 26, 1083}, {1460, 34, 1071}, {1494, 26, 1084}, {804, 17, 1063},
    {821, 17, 1065},  {838, 17, 1064},  {1442, 18, 1085}, {1534, 18, 1086},
};
// Options that the printers lack, and printer options that the fax drivers lack.
constexpr size_t kPrinterCleared[] = {392, 394, 396, 278, 294, 298, 300, 314, 318, 302, 316, 320, 376, 344,
                                      358, 360, 386, 390, 380, 398, 402, 404, 406, 408, 410, 412, 414, 932,
                                      764, 766, 768, 770, 906, 908};
// Holds 270, 272 and 290, so a fax driver's duplex and hard disk values end up cleared although
// the step before the texts read them or fixed them at 1. The printers' list leaves these three
// alone.
constexpr size_t kFaxCleared[] = {392, 394, 396, 278, 294, 320, 290, 298, 300, 314, 302, 316, 344, 376, 270,
                                  272, 772, 332, 336, 374, 288, 276, 284, 286, 296, 324, 338, 340, 346, 380,
                                  382, 342, 398, 400, 402, 404, 406, 408, 410, 412, 414, 932, 764, 766, 768,
                                  770, 906, 902};

constexpr auto kFirstSeriesFields = words::Rows(kFirstSeriesReads, kDeviceReads);
constexpr StatusSpec kFirstPrinter{kFirstSeriesFields, kDeviceTextReads, kPrinterCleared};
constexpr StatusSpec kFirstFax{kFirstSeriesFields, kDeviceTextReads};
// The empty braces fill the unused fourth place, so that the fixed words land in the fifth.
constexpr StatusSpec kSecondPrinter{kDeviceReads, kDeviceTextReads, kPrinterCleared, {}, kSecondSeriesFixed};
constexpr StatusSpec kSecondFax{kDeviceReads, kDeviceTextReads, {}, {}, kSecondSeriesFixed};
constexpr StatusSpec kOtherModel{kDeviceReads, kDeviceTextReads};
// The fax drivers' own reads come after the texts, their clears last.
constexpr StatusSpec kFaxAfterTexts{kFaxReads, {}, kFaxCleared};
constexpr StatusSpec kNothingAfterTexts{};

// The series is tested before the kind, so an id outside both series gets kOtherModel, which has
// no clears, whether it is a fax id or not.
const StatusSpec& DeviceReadOf(LONG id) {
  if (IsFirstSeries(id)) return IsFaxId(id) ? kFirstFax : kFirstPrinter;
  if (IsSecondSeries(id)) return IsFaxId(id) ? kSecondFax : kSecondPrinter;
  return kOtherModel;
}
const StatusSpec& DeviceReadAfterTextsOf(LONG id) {
  return (IsFirstSeries(id) || IsSecondSeries(id)) && IsFaxId(id) ? kFaxAfterTexts : kNothingAfterTexts;
}

// The device update: the model's own options, the options of every model (the header print setting only on
// the Windows NT family), the fax options, then the texts and passwords.
constexpr DeviceField kTrayDuplexDisk[] = {kTrayModuleField, kDuplexField, kHardDiskField};
constexpr DeviceField kDuplexDisk[] = {kDuplexField, kHardDiskField};
constexpr DeviceField kTrayOnly[] = {kTrayModuleField};
// Two ids have two rows each: 770 for the offset trays, 773 for the staple and mail box finishers.
// Where both rows of a pair write, the later one wins, so the row order matters.
constexpr DeviceField kOptionFields[] = {
    {"sSideTray", 276, 780, kOnOff},         {"sStapleFinisher", 282, 773, kOnOff},
    {"sOffsetCatchTray", 284, 770, kOnOff},  {"sOffsetTray", 286, 770, kOnOff},
    {"sManualTray", 288, 786, kOnOff},       {"sMailBoxFinisher", 296, 773, kOnOff},
    {"sJobOwner", 328, 1031, kJobOwnerMode}, {"sAppLink", 330, 1028, kOnOff},
    {"sRomVersion", 332, 1029, kRomVersion}, {"sPageSave", 334, 1032, kOnOff},
    {"sSubstTray", 340, 1037, kSubstTray},   {"sMetafileSpooling", 342, 1026, kOnOff},
};
constexpr DeviceField kHeaderPrint[] = {kHeaderPrintField};
constexpr DeviceField kLaterOptionFields[] = {
    {"sSendMail", 384, 1050, kOnOff},
    {"sCopyDefaultSource", 400, 1055, kOnOff},
    {"sFewColorPrint", 402, 1057, kOnOff},
    kMemoryField,
};
constexpr DeviceField kFaxFieldsAfterMemory[] = {
    {"sFaxSendPopUp", 908, 1081, kFaxSendPopUp},
    {"sFaxSendMarker", 388, 1043, kOnOff},
    {"sFaxPrintReport", 390, 1044, kOnOff},
};

}  // namespace
}  // namespace frelsk

using namespace frelsk;

int CQvDdmFrelsk_a::GetStatus(PrintStatus* status) {
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmFrelsk_a::GetStatus()",
                    [this](PrintStatus* s) { return CDrvQvBase::GetStatus(s); }, kStatus);
}

int CQvDdmFrelsk_a::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmFrelsk_a::GetDeviceInfo()",
                        [this](DeviceInfo* d) {
                          const int read = CDrvQvBase::GetDeviceInfo(d);
                          // The tables hold byte offsets, hence the cast; a change to DeviceInfo's
                          // layout must be matched there. It follows the base read so that its
                          // values replace the base's, and it runs whatever that read returned.
                          ApplyStatusSpec(*this, reinterpret_cast<BYTE*>(d), DeviceReadOf(modelId_));
                          return read;
                        },
                        DeviceReadAfterTextsOf(modelId_));
}

int CQvDdmFrelsk_a::SetDeviceInfo(DeviceInfo* info) {
  std::vector<DeviceSpec> parts;
  // Ids 1036 and 1037 write tray module, duplex and disk, 1032 to 1035 only the last two, 1042 and
  // 1043 only the tray module. Another id, such as 1038, adds no part of its own.
  if (modelId_ == 1036 || modelId_ == 1037)
    parts.push_back({kTrayDuplexDisk});
  else if (modelId_ >= 1032 && modelId_ <= 1035)
    parts.push_back({kDuplexDisk});
  else if (modelId_ == 1042 || modelId_ == 1043)
    parts.push_back({kTrayOnly});
  parts.push_back({kOptionFields});
  if (IsNtFamilyOwner(*this)) parts.push_back({kHeaderPrint});
  parts.push_back({kLaterOptionFields});
  parts.push_back({kAccountFields});
  if (IsFaxId(modelId_)) {
    parts.push_back({kFaxKitFields});
    parts.push_back({kFaxFieldsAfterMemory, {}, {}, WriteFaxMemorySize});
    // A part with no fields, just the hook. It stands after the other fax parts so that its zeros
    // come last.
    parts.push_back({{}, {}, {}, ClearExtensionLine});
  }
  parts.push_back({{}, kDeviceTexts, kPasswords});
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmFrelsk_a::SetDeviceInfo()", parts);
}
