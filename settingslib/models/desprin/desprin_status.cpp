// The status, device and device-update records of CQvDdmDesprin and its fax class, and the field mask after a
// setting.
#include <array>
#include <vector>

#include "platform/win/winbase.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/desprin/desprin.h"
#include "settingslib/models/dumarel/dumarel_records.h"
#include "settingslib/models/frelsk/frelsk_records.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/record_maps.h"
#include "settingslib/rules/status_count_kit.h"
#include "settingslib/rules/words.h"

namespace desprin {
namespace {

// Driver value -> interface code.
using dumarel::kSubstTray;
using dumarel::kThreeSteps;
using frelsk::kJobOwnerMode;
using frelsk::kMemory;
using frelsk::kOnOff;
using frelsk::kPaperSizeGroup;
using frelsk::kTwoState;
// 0 -> 2, 1 -> 1: the on/off rows in the other order.
constexpr const auto& kInvertedOnOff = frelsk::kFaxSendPopUp;
constexpr const auto& kColourCount = kTwoState;
constexpr ValueMapEntry kCoverTray[] = {{1, 0, 2, 0},    {3, 0, 3, 0},    {2, 0, 4, 0}, {257, 0, 5, 0},
                                        {261, 0, 13, 0}, {262, 0, 14, 0}, {4, 0, 6, 0}};
using record_maps::kCopySource;
using record_maps::kCustomPaperCode;
using record_maps::kDashedLineCycle;
using record_maps::kPasswordLength;
using record_maps::kStaplePosition;

// The status record over the frame's: the settings this family has, the insert positions, and what it lacks.
constexpr RecordField kStatusSettings[] = {
    {94, 320, 0, kStaplePosition}, {228, 500, 0, kOnOff},   {342, 498, 0, kOnOff},  {1074, 504, 0, kOnOff},
    {1082, 555},                   {1084, 556},             {1052, 505, 0, kOnOff}, {1050, 506, 0, kOnOff},
    {1086, 963, 0, kOnOff},        {1048, 4111, 0, kColourCount}, {1080, 554, 0, kInvertedOnOff},
    {1090, 4114, 0, kDashedLineCycle}, {252, 404, 0, kOnOff}, {254, 405, 0, kOnOff}, {256, 406, 0, kOnOff},
    {258, 407, 0, kCoverTray},     {260, 408, 0, kCoverTray}, {262, 409, 0, kCoverTray},
};
constexpr auto kStatusFields = words::Rows(kStatusSettings, status_fields::kInsertPositionFields);
constexpr size_t kStatusCleared[] = {52, 90, 92, 96, 190, 192, 194, 196, 198, 200, 208};
constexpr StatusSpec kStatus{kStatusFields, {}, kStatusCleared};
// The device-mode buffer check is not reported on Windows Vista and 7.
constexpr size_t kBufferCheckWord[] = {1050};
constexpr StatusSpec kStatusVistaOr7{{}, {}, kBufferCheckWord};

// The device record over the frame's.
constexpr RecordField kDeviceReads[] = {
    {904, 804, 0, kPaperSizeGroup}, {910, 1067, 0, kTwoState},    {912, 1068, 0, kTwoState},
    {914, 1072, 0, kOnOff},         {916, 1074, 0, kOnOff},       {918, 1076, 0, kOnOff},
    {920, 1069, 0, kTwoState},      {922, 1073, 0, kOnOff},       {924, 1075, 0, kOnOff},
    {926, 1077, 0, kOnOff},         {928, 1087, 0, kTwoState},    {328, 1031, 0, kJobOwnerMode},
    {930, 1082, 0, kJobOwnerMode},  {952, 1106, 0, kInvertedOnOff}, {954, 1107, 0, kOnOff},
    {956, 1108, 0, kThreeSteps},    {958, 811, 0, kPasswordLength}, {960, 812, 0, kThreeSteps},
    {336, 807, 0, kInvertedOnOff},  {772, 803, 0, kMemory},       {400, 1055, 0, kCopySource},
};
constexpr RecordTextField kDeviceTexts[] = {{1368, 34, 1070}, {1402, 26, 1083}, {1442, 18, 1085}, {1460, 34, 1071},
                                            {1494, 26, 1084}, {1534, 18, 1086}, {804, 17, 1063}};
constexpr size_t kDeviceCleared[] = {278, 282, 288, 294, 296, 298, 300, 302, 314, 316, 318, 332, 334, 374, 376,
                                     380, 392, 394, 396, 398, 402, 404, 406, 408, 410, 412, 414, 766, 768, 770};
static_assert(std::size(kDeviceCleared) == 30);
constexpr StatusSpec kDevice{kDeviceReads, kDeviceTexts, kDeviceCleared};
constexpr size_t kPrinterCleared[] = {358, 360, 386};
constexpr StatusSpec kPrinterDevice{{}, {}, kPrinterCleared};
constexpr RecordField kFaxReads[] = {
    {908, 1081, 0, kInvertedOnOff}, {388, 1043, 0, kOnOff}, {390, 1044, 0, kThreeSteps}};
constexpr size_t kFaxCleared[] = {336, 772, 400, 952, 270, 272, 276, 284, 286, 290, 340, 954};
constexpr StatusSpec kFaxDevice{kFaxReads, {}, kFaxCleared};

// The device update: the options, the texts, the fax part of the fax drivers, then the passwords.
constexpr DeviceField kOptionWrites[] = {
    {"sEnableJBA", 954, 1107, kOnOff},
    {"sDefaultJBAType", 956, 1108, kThreeSteps},
    {"sRestrictColorMode", 952, 1106, kInvertedOnOff},
    {"sMinLengthPassword", 958, 811, kPasswordLength},
    {"sCustomizeUserPrompt", 960, 812, kThreeSteps},
    {"sDuplex", 272, 775, kOnOff},
    {"sSideTray", 276, 780, kOnOff},
    {"sOffsetCatchTray", 284, 770, kOnOff},
    {"sHardDisk", 290, 771, kOnOff},
    {"sJobOwner", 328, 1031, kJobOwnerMode},
    {"sAppLink", 330, 1028, kOnOff},
    {"sFinisherTray", 336, 807, kInvertedOnOff},
    {"sSubstTray", 340, 1037, kSubstTray},
    {"sMetafileSpooling", 342, 1026, kOnOff},
    frelsk::kHeaderPrintField,
    {"sSendMail", 384, 1050, kOnOff},
    {"sCopyDefaultSource", 400, 1055, kCopySource},
    frelsk::kMemoryField,
};
constexpr DeviceField kFaxKits[] = {frelsk::kFaxKitFields[0], frelsk::kFaxKitFields[1], frelsk::kFaxKitFields[2],
                                    {"sFaxSendMarker", 388, 1043, kOnOff}};
constexpr DeviceField kFaxAfterMemory[] = {{"sFaxSendPopUp", 908, 1081, kInvertedOnOff},
                                           {"sFaxPrintReport", 390, 1044, kThreeSteps}};

int DeviceUpdate(CDrvQvBase& o, DeviceInfo* info) {
  std::vector<DeviceSpec> parts;
  parts.push_back({kOptionWrites});
  // The paper-size group and the account fields, then the texts.
  parts.push_back({frelsk::kAccountFields, frelsk::kDeviceTexts});
  if (o.RegisteredKind() == kKindFax) {
    parts.push_back({kFaxKits});
    parts.push_back({kFaxAfterMemory, {}, {}, frelsk::WriteFaxMemorySize});
    parts.push_back({{}, {}, {}, frelsk::ClearExtensionLine});
  }
  parts.push_back({{}, {}, frelsk::kPasswords});
  return SetDeviceInfoBody(o, info, u"デバイス情報設定", u"CQvDdmDesprin::SetDeviceInfo()", parts);
}

}  // namespace
}  // namespace desprin

using namespace desprin;

int CQvDdmDesprin::GetStatus(PrintStatus* status) {
  const int result = StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmDesprin::GetStatus()",
                                [this](PrintStatus* s) { return CDrvQvBase::GetStatus(s); }, kStatus);
  if (result && (osCode() == 544 || osCode() == 576))
    ApplyStatusSpec(*this, reinterpret_cast<BYTE*>(status), kStatusVistaOr7);
  return result;
}

int CQvDdmDesprin::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(
      *this, info, u"デバイス情報取得", u"CQvDdmDesprin::GetDeviceInfo()",
      [this](DeviceInfo* d) {
        CDrvQvBase::GetDeviceInfo(d);
        ApplyStatusSpec(*this, reinterpret_cast<BYTE*>(d), kDevice);
      },
      kind_ == kKindFax ? kFaxDevice : kPrinterDevice);
}

int CQvDdmDesprin::SetDeviceInfo(DeviceInfo* info) { return DeviceUpdate(*this, info); }

void CQvDdmDesprin::SetAttributeTrueFunc() {
  Sleep(0);
  CTraceScope scope(u"SetEX成功時の処理関数", u"CQvDdmDesprin::SetAttributeTrueFunc()", owner_, logFlags_);
  PaperFieldFlagsHook(*this, scope, kCustomPaperCode, 77, 0, UnmappedPaper::None);
}
