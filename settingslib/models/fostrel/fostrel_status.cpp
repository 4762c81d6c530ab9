// The status, device and device-update records of the Fostrel line's three generations, and the field mask
// after a setting.
#include <vector>

#include "platform/win/winbase.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/dumarel/dumarel_records.h"
#include "settingslib/models/fostrel/fostrel.h"
#include "settingslib/models/fostrel/fostrelkzt6.h"
#include "settingslib/models/frelsk/frelsk_records.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/record_maps.h"

namespace fostrel {
namespace {

// Driver value -> interface code.
using dumarel::kMemory;
using dumarel::kSubstTray;
using dumarel::kThreeSteps;
using dumarel::kTrayModuleValues;
using frelsk::kFaxPrintReport;
using frelsk::kFaxSendPopUp;
using frelsk::kJobOwnerMode;
using frelsk::kOnOff;
using frelsk::kPaperSizeGroup;
using frelsk::kTwoState;
constexpr ValueMapEntry kSaddleMode[] = {{0, 0, 2, 0}, {1, 0, 3, 0}, {2, 0, 1, 0}};
constexpr ValueMapEntry kRomVersion[] = {{1, 0, 1, 0}, {2, 0, 2, 0}};
using record_maps::kCopySource;
constexpr ValueMapEntry kFinisherKinds[] = {{0, 0, 2, 0}, {2, 0, 1, 0}, {3, 0, 3, 0}};
constexpr ValueMapEntry kScreen[] = {{0, 0, 1, 0}, {1, 0, 2, 0}};
using record_maps::kDashedLineCycle;
using record_maps::kPasswordLength;
using record_maps::kCustomPaperCode;

// The models whose duplex unit and hard disk the device reports, and those that have both fixed.
constexpr bool IsFixedOptionModel(LONG id) { return id == 1134 || id == 1135; }
constexpr bool IsReadOptionModel(LONG id) { return id == 1136 || id == 1137; }

// The status record over the later Dumarel generation's: the saddle mode, the custom paper's sides and the
// duplex switch.
constexpr RecordField kStatusFields[] = {
    {338, 4112, 0, kSaddleMode}, {1082, 555}, {1084, 556}, {1086, 963, 0, kOnOff}};
constexpr size_t kStatusCleared[] = {1134};
constexpr StatusSpec kStatus{kStatusFields, {}, kStatusCleared};
constexpr RecordField kLaterStatusFields[] = {{1094, 511, 0, kScreen}, {1090, 4114, 0, kDashedLineCycle}};
constexpr StatusSpec kLaterStatus{kLaterStatusFields};

// The device record over the later Dumarel generation's: the options by model id, the older printers' ROM
// version, copy source and job-based accounting, and what the printers and the faxes lack.
constexpr FixedWord kFixedOptions[] = {{270, 1}, {272, 1}, {290, 1}};
constexpr StatusSpec kFixedOptionDevice{{}, {}, {}, {}, kFixedOptions};
constexpr RecordField kReadOptions[] = {{270, 775, 0, kOnOff}, {272, 775, 0, kOnOff}, {290, 771, 0, kOnOff}};
constexpr StatusSpec kReadOptionDevice{kReadOptions};
constexpr RecordField kOlderPrinterReads[] = {
    {332, 1029, 0, kRomVersion}, {400, 1055, 0, kCopySource}, {954, 1107, 0, kOnOff}};
constexpr StatusSpec kOlderPrinterDevice{kOlderPrinterReads};
constexpr size_t kPrinterCleared[] = {278, 288, 298, 300, 302, 314, 316, 318, 320, 344, 358, 360, 374, 376, 380, 386, 390,
                                      392, 394, 396, 398, 402, 404, 408, 410, 412, 414, 764, 766, 768, 770, 906, 908};
static_assert(std::size(kPrinterCleared) == 33);
constexpr StatusSpec kPrinterDevice{{}, {}, kPrinterCleared};
constexpr RecordField kFaxReads[] = {{908, 1081, 0, kFaxSendPopUp}, {388, 1043, 0, kOnOff}, {390, 1044, 0, kFaxPrintReport}};
constexpr size_t kFaxCleared[] = {270, 272, 276, 278, 282, 284, 286, 288, 290, 294, 296, 298, 300, 302, 314, 316, 318,
                                  320, 324, 332, 336, 338, 340, 344, 346, 374, 376, 380, 382, 392, 394, 396, 398, 400,
                                  402, 404, 406, 408, 410, 412, 414, 764, 766, 768, 770, 772, 902, 906, 932, 942};
static_assert(std::size(kFaxCleared) == 50);
constexpr StatusSpec kFaxDevice{kFaxReads, {}, kFaxCleared};
// The second generation's job-based accounting on every model, and the copy source on the printers.
constexpr RecordField kJbaRead[] = {{954, 1107, 0, kOnOff}};
constexpr StatusSpec kJbaDevice{kJbaRead};
constexpr RecordField kCopySourceRead[] = {{400, 1055, 0, kCopySource}};
constexpr StatusSpec kCopySourceDevice{kCopySourceRead};
// The third generation's password and prompt settings; no staple finisher or ROM version reported.
constexpr RecordField kLaterDeviceReads[] = {
    {958, 811}, {960, 812, 0, kThreeSteps}, {956, 1108, 0, kThreeSteps}};
constexpr size_t kLaterDeviceCleared[] = {282, 332};
constexpr StatusSpec kLaterDevice{kLaterDeviceReads, {}, kLaterDeviceCleared};

// The device update. Which generation writes what differs in the model-id step, the older printers' rows, the
// copy source's map, job-based accounting and the third generation's password and prompt rows.
struct Generation {
  bool first;  // the first generation, which also serves the older printers (type detail 126)
  bool later;  // the third generation
};
constexpr DeviceField kOptionsByModel[] = {{"sDuplex", 272, 775, kOnOff}, {"sHardDisk", 290, 771, kOnOff}};
constexpr DeviceField kOlderPrinterWrites[] = {{"sRomVersion", 332, 1029, kRomVersion},
                                               {"sCopyDefaultSource", 400, 1055, kCopySource},
                                               {"sEnableJBA", 954, 1107, kOnOff}};
constexpr DeviceField kOptionWrites[] = {
    {"sBigTray", 294, 769, kOnOff},          {"sTrayModuleSelect", 902, 805, kTrayModuleValues},
    {"sInnerOutputTray", 942, 798, kOnOff},  {"sSideTray", 276, 780, kOnOff},
    {"sJobOwner", 328, 1031, kJobOwnerMode}, {"sAppLink", 330, 1028, kOnOff},
    {"sPageSave", 334, 1032, kOnOff},        {"sSubstTray", 340, 1037, kSubstTray},
    {"sMetafileSpooling", 342, 1026, kOnOff},
};
constexpr DeviceField kHeaderPrint[] = {frelsk::kHeaderPrintField};
constexpr DeviceField kSendMail[] = {{"sSendMail", 384, 1050, kOnOff}};
constexpr DeviceField kCopySourceOnOff[] = {{"sCopyDefaultSource", 400, 1055, kOnOff}};
constexpr DeviceField kCopySourceWrite[] = {{"sCopyDefaultSource", 400, 1055, kCopySource}};
constexpr DeviceField kSizeWrites[] = {
    {"sMemorySelect", 772, 803, kMemory},
    {"sPaperSizeGroup", 904, 804, kPaperSizeGroup},
    {"s8K16KSize", 944, 806, kTwoState},
};
constexpr DeviceField kJbaWrite[] = {{"sEnableJBA", 954, 1107, kOnOff}};
constexpr DeviceField kLaterWrites[] = {{"sCustomizeUserPrompt", 960, 812, kThreeSteps},
                                        {"sDefaultJBAType", 956, 1108, kThreeSteps},
                                        {"sMinLengthPassword", 958, 811, kPasswordLength}};
constexpr DeviceField kFinisherWrites[] = {{"sMailBoxFinisher", 296, 773, kOnOff},
                                           {"sFinisherTray", 336, 807, kFinisherKinds},
                                           {"sBookletTray", 406, 794, kOnOff}};
constexpr DeviceField kFaxKits[] = {frelsk::kFaxKitFields[0], frelsk::kFaxKitFields[1], frelsk::kFaxKitFields[2],
                                    {"sFaxSendMarker", 388, 1043, kOnOff}};
constexpr DeviceField kFaxAfterMemory[] = {{"sFaxSendPopUp", 908, 1081, kFaxSendPopUp},
                                           {"sFaxPrintReport", 390, 1044, kFaxPrintReport}};

// The finisher kind follows the mailbox finisher, and the booklet tray the finisher kind.
void FinisherAndBookletFollow(CDrvQvBase& object, CTraceScope& scope, DeviceInfo* info) {
  frelsk::FinisherFollowsMailBox(object, scope, info);
  frelsk::BookletTrayFollowsFinisher(object, scope, info);
}

// `kind`, `typeDetail` and `id` are the object's registration.
int DeviceUpdate(CDrvQvBase& o, LONG kind, LONG typeDetail, LONG id, DeviceInfo* info, std::u16string_view detail,
                 Generation g) {
  const bool older = g.first && typeDetail == 126;
  std::vector<DeviceSpec> parts;
  // Models 1069, 1071, 1134 and 1135 have the duplex unit and hard disk fixed: nothing is written for them.
  if (IsReadOptionModel(id) || (g.first && (id == 1073 || id == 1075))) parts.push_back({kOptionsByModel});
  if (older) parts.push_back({kOlderPrinterWrites});
  parts.push_back({kOptionWrites});
  if (IsNtFamilyOwner(o)) parts.push_back({kHeaderPrint});
  parts.push_back({kSendMail});
  parts.push_back({g.first ? std::span<const DeviceField>(kCopySourceOnOff) : kCopySourceWrite});
  parts.push_back({kSizeWrites});
  if (!g.first) parts.push_back({kJbaWrite});
  if (g.later) parts.push_back({kLaterWrites});
  parts.push_back({kFinisherWrites, {}, {}, FinisherAndBookletFollow});
  parts.push_back({std::span(frelsk::kAccountFields).subspan(1), frelsk::kDeviceTexts, frelsk::kPasswords});
  if (kind == kKindFax) {
    parts.push_back({kFaxKits});
    parts.push_back({kFaxAfterMemory, {}, {}, frelsk::WriteFaxMemorySize});
    parts.push_back({{}, {}, {}, frelsk::ClearExtensionLine});
  }
  // The parts' tables live until the update has run.
  return SetDeviceInfoBody(o, info, u"デバイス情報設定", detail, parts);
}

}  // namespace
}  // namespace fostrel

using namespace fostrel;

int CQvDdmFostrel_a::GetStatus(PrintStatus* status) {
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmFostrel_a::GetStatus()",
                    [this](PrintStatus* s) { return CQvDdmDumarelPL_a::GetStatus(s); }, kStatus);
}

int CQvDdmFostrel_a::GetDeviceInfo(DeviceInfo* info) {
  const StatusSpec& byKind = kind_ == kKindFax ? kFaxDevice : kPrinterDevice;
  return DeviceInfoBody(
      *this, info, u"デバイス情報取得", u"CQvDdmFostrel_a::GetDeviceInfo()",
      [this](DeviceInfo* d) {
        CQvDdmDumarelPL_a::GetDeviceInfo(d);
        BYTE* r = reinterpret_cast<BYTE*>(d);
        if (IsFixedOptionModel(modelId_)) ApplyStatusSpec(*this, r, kFixedOptionDevice);
        if (IsReadOptionModel(modelId_)) ApplyStatusSpec(*this, r, kReadOptionDevice);
        if (typeDetail_ == 126) ApplyStatusSpec(*this, r, kOlderPrinterDevice);
      },
      byKind);
}

int CQvDdmFostrel_a::SetDeviceInfo(DeviceInfo* info) {
  return DeviceUpdate(*this, kind_, typeDetail_, modelId_, info, u"CQvDdmFostrel_a::SetDeviceInfo()", {true, false});
}

void CQvDdmFostrel_a::SetAttributeTrueFunc() {
  Sleep(0);
  CTraceScope scope(u"SetEX成功時の処理関数", u"CQvDdmFostrel_a::SetAttributeTrueFunc()", owner_, logFlags_);
  PaperFieldFlagsHook(*this, scope, kCustomPaperCode, 77, 0, UnmappedPaper::None, UnreadableFlags::FromZero,
                      FlagHookReads::FlagsFirst);
}

int CQvDdmFostrelKZT6::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(
      *this, info, u"デバイス情報取得", u"CQvDdmFostrelKZT6::GetDeviceInfo()",
      [this](DeviceInfo* d) {
        CQvDdmFostrel_a::GetDeviceInfo(d);
        ApplyStatusSpec(*this, reinterpret_cast<BYTE*>(d), kJbaDevice);
      },
      kind_ == kKindFax ? StatusSpec{{}} : kCopySourceDevice);
}

int CQvDdmFostrelKZT6::SetDeviceInfo(DeviceInfo* info) {
  return DeviceUpdate(*this, kind_, typeDetail_, modelId_, info, u"CQvDdmFostrelKZT6::SetDeviceInfo()", {false, false});
}

int CQvDdmFostrelKZT6PL::GetStatus(PrintStatus* status) {
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmFostrelKZT6PL::GetStatus()",
                    [this](PrintStatus* s) { return CQvDdmFostrelKZT6::GetStatus(s); }, kLaterStatus);
}

int CQvDdmFostrelKZT6PL::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmFostrelKZT6PL::GetDeviceInfo()",
                        [this](DeviceInfo* d) { return CQvDdmFostrelKZT6::GetDeviceInfo(d); }, kLaterDevice);
}

int CQvDdmFostrelKZT6PL::SetDeviceInfo(DeviceInfo* info) {
  return DeviceUpdate(*this, kind_, typeDetail_, modelId_, info, u"CQvDdmFostrelKZT6PL::SetDeviceInfo()", {false, true});
}
