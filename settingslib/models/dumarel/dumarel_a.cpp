// CQvDdmDumarel_a: the registrations of the four printers and their faxes, the fax class, user paper, job
// owner, and the status and device records.
#include <array>
#include <cstring>
#include <vector>

#include "platform/win/winbase.h"
#include "settingslib/catalogue/dumarel_drivers.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/registry.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/dumarel/dumarel.h"
#include "settingslib/models/dumarel/dumarel_records.h"
#include "settingslib/rules/fax_destination.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/record_maps.h"
#include "settingslib/rules/status_count_kit.h"

namespace dumarel {
namespace {

using catalogue::FaxName;
constexpr SupportedWindow kWindow{catalogue::kDumarelMinVersion, catalogue::kDumarelVersionEnd};
constexpr DWORD kVersion = catalogue::kDumarelMinVersion;

const RegisterModel<CQvDdmDumarel_a> kPrinter1{catalogue::DumarelDriverName(), kKindPrinter, 126, 1073, kVersion,
                                               46, kWindow};
const RegisterModel<CQvDdmDumarel_a> kPrinter2{catalogue::DumarelSecondDriverName(), kKindPrinter, 126, 1075,
                                               kVersion, 46, kWindow};
const RegisterModel<CQvDdmDumarel_aFAX> kFax1{FaxName(catalogue::DumarelDriverName()), kKindFax, 127, 1074,
                                              kVersion, 46, kWindow};
const RegisterModel<CQvDdmDumarel_aFAX> kFax2{FaxName(catalogue::DumarelSecondDriverName()), kKindFax, 127, 1076,
                                              kVersion, 46, kWindow};
const RegisterModel<CQvDdmDumarel_aVariant1> kPrinter3{catalogue::DumarelThirdDriverName(), kKindPrinter, 126,
                                                       1069, kVersion, 46, kWindow};
const RegisterModel<CQvDdmDumarel_aVariant1> kPrinter4{catalogue::DumarelFourthDriverName(), kKindPrinter, 126,
                                                       1071, kVersion, 46, kWindow};
const RegisterModel<CQvDdmDumarel_aFAXVariant1> kFax3{FaxName(catalogue::DumarelThirdDriverName()), kKindFax, 127,
                                                      1070, kVersion, 46, kWindow};
const RegisterModel<CQvDdmDumarel_aFAXVariant1> kFax4{FaxName(catalogue::DumarelFourthDriverName()), kKindFax, 127,
                                                      1072, kVersion, 46, kWindow};

}  // namespace

namespace fax {
// The fax restricts no paper type by paper size.
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPETYPE{"CSR_PAPERSIZEtoPAPETYPE", "CQvDdmDumarel_aFAX", {}, {}, {}};
constexpr MemberSpec kMembers[] = {
    CSR_PAPERSIZEtoPAPETYPE,
    MakeClass<DEVAC_G4FAX>,
};
static_assert(std::size(kMembers) == 2);
}  // namespace fax

namespace {

// User paper: {least, greatest long edge, least, greatest short edge} in 0.1 mm and in 0.01 inch.
constexpr LONG kFormMm[4] = {984, 4320, 889, 2970};
constexpr LONG kFormInch[4] = {387, 1701, 350, 1169};

// Output bins, staple and punch positions, and trays: driver value -> interface code.
constexpr ValueMapEntry kOutBin[] = {
    {1, 0, 1, 0},  {12, 0, 12, 0}, {15, 0, 23, 0}, {25, 0, 34, 0}, {26, 0, 35, 0}, {23, 0, 36, 0}, {21, 0, 29, 0},
    {24, 0, 1, 0}, {20, 0, 28, 0}, {2, 0, 2, 0},   {3, 0, 3, 0},   {4, 0, 4, 0},   {5, 0, 5, 0},   {6, 0, 6, 0},
    {7, 0, 7, 0},  {8, 0, 8, 0},   {9, 0, 9, 0},   {10, 0, 10, 0}, {11, 0, 11, 0},
};
constexpr const auto& kStaple = record_maps::kStaplePosition;
constexpr ValueMapEntry kPunch[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 4, 0}, {3, 0, 3, 0}, {4, 0, 5, 0}, {5, 0, 6, 0}};
constexpr ValueMapEntry kTray[] = {{1, 0, 2, 0},    {3, 0, 3, 0},    {2, 0, 4, 0},    {257, 0, 5, 0}, {261, 0, 13, 0},
                                   {262, 0, 14, 0}, {4, 0, 6, 0},    {11, 0, 8, 0},   {273, 0, 8, 0}, {268, 0, 18, 0},
                                   {264, 0, 19, 0}, {274, 0, 8, 0},  {275, 0, 8, 0},  {276, 0, 18, 0}, {283, 0, 8, 0}};

// The status record over the frame's: output, finishing, the covers' trays and the insert positions as they are.
constexpr auto kStatusFields = [] {
  std::array<RecordField, 12 + 20 + 2> f{};
  size_t at = 0;
  for (const RecordField& r :
       {RecordField{22, 266, 0, kOutBin}, RecordField{342, 498, 0, kOnOff}, RecordField{94, 320, 0, kStaple},
        RecordField{96, 341, 0, kPunch}, RecordField{346, 445, 0, kThreeSteps}, RecordField{1052, 505, 0, kOnOff},
        RecordField{252, 404, 0, kOnOff}, RecordField{254, 405, 0, kOnOff}, RecordField{256, 406, 0, kOnOff},
        RecordField{258, 407, 0, kTray}, RecordField{260, 408, 0, kTray}, RecordField{262, 409, 0, kTray}})
    f[at++] = r;
  for (const RecordField& r : status_fields::kInsertPositionFields) f[at++] = r;
  for (const RecordField& r :
       {RecordField{1048, 4111, 0, kTwoState}, RecordField{1050, 506, 0, kOnOff}})
    f[at++] = r;
  if (at != f.size()) throw "a status field is missing";
  return f;
}();
// The box password's stored text; the mailbox password item itself is never copied into the record.
constexpr RecordTextField kStatusTexts[] = {{3625, 30, 552}};
constexpr StatusSpec kStatusFirst{kStatusFields, kStatusTexts};
// After the texts: item 504.
constexpr RecordField kStatusLastFields[] = {{1074, 504, 0, kOnOff}};
constexpr size_t kStatusCleared[] = {1134};
constexpr StatusSpec kStatus{kStatusLastFields, {}, kStatusCleared};
// The insert positions of 2 or more are counted at 264.
constexpr size_t kInsertCount = 264;
constexpr size_t kFirstInsert = 266;

// The device record: the duplex unit and hard disk by model, the options every model reads, and what the
// printers and the faxes lack.
constexpr FixedWord kVariantOptions[] = {{270, 1}, {272, 1}, {290, 1}};
constexpr StatusSpec kVariantDevice{{}, {}, {}, {}, kVariantOptions};
constexpr RecordField kPlainOptions[] = {{270, 775, 0, kOnOff}, {272, 775, 0, kOnOff}, {290, 771, 0, kOnOff}};
constexpr StatusSpec kPlainDevice{kPlainOptions};
constexpr RecordField kDeviceReads[] = {
    {328, 1031, 0, kJobOwnerMode}, {294, 769, 0, kOnOff},        {902, 805, 0, kTrayModuleValues},
    {942, 798, 0, kOnOff},         {276, 780, 0, kOnOff},        {904, 804, 0, kPaperSizeGroup},
    {772, 803, 0, kMemory},        {944, 806, 0, kTwoState},     {336, 807, 0, kFinisherKinds},
    {910, 1067, 0, kTwoState},     {912, 1068, 0, kTwoState},    {914, 1072, 0, kOnOff},
    {916, 1074, 0, kOnOff},        {918, 1076, 0, kOnOff},       {920, 1069, 0, kTwoState},
    {922, 1073, 0, kOnOff},        {924, 1075, 0, kOnOff},       {926, 1077, 0, kOnOff},
    {928, 1087, 0, kTwoState},     {930, 1082, 0, kJobOwnerMode},
};
constexpr RecordTextField kDeviceTexts[] = {{1368, 34, 1070}, {1402, 26, 1083}, {1460, 34, 1071},
                                            {1494, 26, 1084}, {804, 17, 1063},  {821, 17, 1065},
                                            {838, 17, 1064},  {1442, 18, 1085}, {1534, 18, 1086}};
constexpr StatusSpec kDevice{kDeviceReads, kDeviceTexts};
constexpr size_t kPrinterCleared[] = {278, 288, 298, 300, 302, 314, 316, 318, 320, 332, 344, 358, 360,
                                      374, 376, 380, 386, 390, 392, 394, 396, 398, 402, 404, 406, 408,
                                      410, 412, 414, 764, 766, 768, 770, 906, 908, 932};
constexpr StatusSpec kPrinterDevice{{}, {}, kPrinterCleared};
constexpr RecordField kFaxReads[] = {{908, 1081, 0, kFaxSendPopUp}, {388, 1043, 0, kOnOff}, {390, 1044, 0, kFaxPrintReport}};
constexpr size_t kFaxCleared[] = {270, 272, 276, 278, 282, 284, 286, 288, 290, 294, 296, 298, 300, 302,
                                  314, 316, 318, 320, 324, 332, 336, 338, 340, 344, 346, 374, 376, 380,
                                  382, 392, 394, 396, 398, 400, 402, 404, 406, 408, 410, 412, 414, 764,
                                  766, 768, 770, 772, 902, 906, 932, 942};
constexpr StatusSpec kFaxDevice{kFaxReads, {}, kFaxCleared};

// The device update: the plain printers' duplex unit and hard disk, then the options in order.
constexpr DeviceField kPlainOptionWrites[] = {
    {"sDuplexUnit", 270, 775, kOnOff}, {"sDuplex", 272, 775, kOnOff}, {"sHardDisk", 290, 771, kOnOff}};
constexpr DeviceField kOptionWrites[] = {
    {"sBigTray", 294, 769, kOnOff},         {"sTrayModuleSelect", 902, 805, kTrayModuleValues},
    {"sInnerOutputTray", 942, 798, kOnOff}, {"sSideTray", 276, 780, kOnOff},
    {"sJobOwner", 328, 1031, kJobOwnerMode}, {"sAppLink", 330, 1028, kOnOff},
    {"sPageSave", 334, 1032, kOnOff},       {"sSubstTray", 340, 1037, kSubstTray},
    {"sMetafileSpooling", 342, 1026, kOnOff},
};
constexpr DeviceField kHeaderPrint[] = {frelsk::kHeaderPrintField};
constexpr DeviceField kSendAndCopyWrites[] = {{"sSendMail", 384, 1050, kOnOff},
                                              {"sCopyDefaultSource", 400, 1055, kOnOff}};
constexpr DeviceField kSizeWrites[] = {
    {"sMemorySelect", 772, 803, kMemory},
    {"sPaperSizeGroup", 904, 804, kPaperSizeGroup},
    {"s8K16KSize", 944, 806, kTwoState},
};
constexpr DeviceField kMailBoxWrite[] = {{"sMailBoxFinisher", 296, 773, kOnOff}};
constexpr DeviceField kFaxSendMarker[] = {{"sFaxSendMarker", 388, 1043, kOnOff}};
constexpr DeviceField kFaxAfterMemory[] = {{"sFaxSendPopUp", 908, 1081, kFaxSendPopUp},
                                           {"sFaxPrintReport", 390, 1044, kFaxPrintReport}};

// The inner output tray takes the finisher's place; else the finisher kind follows the mailbox finisher.
void FinisherFollowsInnerTray(CDrvQvBase&, CTraceScope&, DeviceInfo* info) {
  if (info->sInnerOutputTray == 1) {
    info->sMailBoxFinisher = 2;
    info->sFinisherTray = 2;
  } else if (info->sMailBoxFinisher == 2) {
    info->sFinisherTray = 2;
  } else if (info->sMailBoxFinisher == 1) {
    info->sFinisherTray = 3;
  }
}

}  // namespace

void ReadDumarelDevice(CDrvQvBase& o, LONG id, DeviceInfo* info) {
  BYTE* r = reinterpret_cast<BYTE*>(info);
  if (IsVariantPrinter(id)) ApplyStatusSpec(o, r, kVariantDevice);
  if (IsPlainPrinter(id)) ApplyStatusSpec(o, r, kPlainDevice);
  ApplyStatusSpec(o, r, kDevice);
  const SHORT finisher = info->sFinisherTray == 2 ? 2 : 1;
  info->sMailBoxFinisher = finisher;
  info->sStapleFinisher = finisher;
  if (IsPrinterModel(id)) ApplyStatusSpec(o, r, kPrinterDevice);
  if (IsFaxModel(id)) ApplyStatusSpec(o, r, kFaxDevice);
}

int DeviceUpdate(CDrvQvBase& o, LONG id, DeviceInfo* info, std::u16string_view detail, const DeviceGeneration& g) {
  std::vector<DeviceSpec> parts;
  // The variant printers write neither the duplex unit nor the hard disk: both are fixed for them.
  if (IsPlainPrinter(id)) parts.push_back({kPlainOptionWrites});
  parts.push_back({kOptionWrites});
  if (IsNtFamilyOwner(o)) parts.push_back({kHeaderPrint});
  parts.push_back({kSendAndCopyWrites});
  parts.push_back({g.afterCopySource});
  parts.push_back({kSizeWrites});
  const DeviceField finisherKind[] = {{"sFinisherTray", 336, 807, g.finisherKinds}};
  parts.push_back({kMailBoxWrite, {}, {}, g.finisherStep});
  parts.push_back({finisherKind});
  parts.push_back({g.afterFinisher});
  parts.push_back({std::span(frelsk::kAccountFields).subspan(1), frelsk::kDeviceTexts, frelsk::kPasswords});
  if (IsFaxModel(id)) {
    parts.push_back({frelsk::kFaxKitFields});
    parts.push_back({kFaxSendMarker});
    parts.push_back({kFaxAfterMemory, {}, {}, frelsk::WriteFaxMemorySize});
    parts.push_back({{}, {}, {}, frelsk::ClearExtensionLine});
  }
  // The parts' tables live until the update has run.
  return SetDeviceInfoBody(o, info, u"デバイス情報設定", detail, parts);
}

}  // namespace dumarel

using namespace dumarel;

CQvDdmDumarel_aFAX::CQvDdmDumarel_aFAX(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                       LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmDumarel_a(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, fax::kMembers);
  CQvDdmDumarel_a::CreateIgnoreIDTable();
}

CQvDdmDumarel_aFAX::~CQvDdmDumarel_aFAX() = default;

int CQvDdmDumarel_a::SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) {
  return SetFormChecked(*this, u"ユーザー定義用紙の登録 CQvDdmDumarel_a::SetForm()", kFormMm, kFormInch, n, longEdge,
                        shortEdge, name, unit);
}

int CQvDdmDumarel_a::GetJobOwner(int* mode, char* name) {
  return ForwardGetJobOwnerHJ25(*this, u"CQvDdmDumarel_a::GetJobOwner()", mode, name);
}

int CQvDdmDumarel_a::SetJobOwner(int mode, const char* name) {
  return ForwardSetJobOwnerHJ25(*this, u"CQvDdmDumarel_a::SetJobOwner()", mode, name);
}

int CQvDdmDumarel_a::GetStatus(PrintStatus* status) {
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmDumarel_a::GetStatus()",
                    [this](PrintStatus* s) {
                      CDrvQvBase::GetStatus(s);
                      BYTE* r = reinterpret_cast<BYTE*>(s);
                      ApplyStatusSpec(*this, r, kStatusFirst);
                      CountRecordWordsAtLeast(r, kInsertCount, kFirstInsert);
                    },
                    kStatus);
}

int CQvDdmDumarel_a::GetDeviceInfo(DeviceInfo* info) {
  // 1 whatever the frame's reader answers, but 0 when the driver data could not be built.
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmDumarel_a::GetDeviceInfo()",
                        [this](DeviceInfo* d) {
                          CDrvQvBase::GetDeviceInfo(d);
                          ReadDumarelDevice(*this, modelId_, d);
                        },
                        StatusSpec{{}});
}

int CQvDdmDumarel_a::SetDeviceInfo(DeviceInfo* info) {
  return DeviceUpdate(*this, modelId_, info, u"CQvDdmDumarel_a::SetDeviceInfo()",
                      {{}, kFinisherKinds, {}, FinisherFollowsInnerTray});
}
