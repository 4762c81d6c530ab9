// The status and device records of the Ketrov classes.
#include "settingslib/models/ketrov/ketrov.h"

#include <cstring>

#include "settingslib/models/ketrov/ketrov_records.h"
#include "settingslib/models/ketrov/ketrov_vocabulary.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/status_count_kit.h"

namespace ketrov {
namespace {

// ---- the status record: the print settings

constexpr RecordField kStatusFields[] = {
    // Paper, trays, output, covers and insert positions.
    {0, kPaperSize, 0, kPaperCodes},
    {24, kPaperSource, 0, kSource},
    {2, kOutputPaperSize, 0, kPaperCodes},
    {342, kMixedSizePrint, 0, kYesNo},
    {22, kOutputBin, 0, kOutput},
    {228, kTrueTypeBitmap, 0, kYesNo},
    {252, kFrontCoverOn, 0, kYesNo},
    {254, kBackCoverOn, 0, kYesNo},
    {256, kInsertSheetOn, 0, kYesNo},
    {258, kFrontCoverTray, 0, kCoverTray},
    {260, kBackCoverTray, 0, kCoverTray},
    {262, kInsertSheetTray, 0, kCoverTray},
    {266, 415}, {268, 416}, {270, 417}, {272, 418}, {274, 419}, {276, 420}, {278, 421}, {280, 422}, {282, 423},
    {284, 424}, {286, 425}, {288, 426}, {290, 427}, {292, 428}, {294, 429}, {296, 430}, {298, 431}, {300, 432},
    {302, 433}, {304, 434},
    // Pairs.
    {104, kImageQuality, kImageQuality2, kPair104},
    {16, kPagesPerSheet, kPageOrder, kPair16},
    {18, kPagesPerSheet, kPageOrder, kPair16},
    {32, kOffsetOutput, kOffsetUnit, kPair32},
    {224, kTonerSave, kTonerSave2, kPair224},
    {70, kPrintType, kFormCreation, kPair70},
    {352, kFoldingType, kFoldingMode, kPair352},
    {904, kApsPaperType, 0, kMedia},
};
static_assert(kFirstInsertPosition == 415 && kInsertPositions == 20);

// The insert positions counted (those of page 2 or later), at 264.
constexpr size_t kInsertCount = 264, kFirstInsert = 266;

constexpr RecordField kStatusTail[] = {
    {1164, kSpecifyMargins, 0, kYesNo},     {1166, kEmphasisPrint, 0, kSeq4},
    {1168, kDisplayOversize, 0, kYesNo},    {1170, kUseDevmodeColor, 0, kYesNo},
    {1172, kDisplayWarning, 0, kYesNo},     {338, kFoldingMode, 0, kRank3},
    {346, kPunchHoles, 0, kChoice3},        {1048, 4111, 0, kOffOn},
    {1052, kPrintOnCovers, 0, kYesNo},      {1080, kNieRange, 0, kYesNo},
    {1086, kSwitchDuplexInJob, 0, kYesNo},  {1088, kBarcodeMode, 0, kYesNo},
    {1090, kDashedLineCycle, 0, kDashCycle}, {1112, kSeparatorTray, 0, kTray4116},
    {1114, kScreenAdjust, 0, kSeq6},        {1116, kApsPaperColor, 0, kSeq19},
    {1138, kSpecifiedUnits},                {1142, kScreen, 0, kChoice3},
    {2876, kSpecifiedPages, 0, {}, 4},      {106, kQualityType, 0, kMode390},
    {64, kOhpSheets, 0, kYesNo},            {66, kOhpSheetType, 0, kOffOn},
    {68, kOhpSheetTray, 0, kTray389},       {1162, kGradationEnhance, 0, kYesNo},
    {356, kFoldingDirection, 0, kOffOn},    {340, kZFolding, 0, kYesNo},
    {354, kZFoldingDirection, 0, kOffOn},   {1192, kPreviewByDevice, 0, kChoice3},
    {1062, kSharpness, 0, kSeq4},           {88, 328, 0, kKeep2},
    {1176, kMixedOrientUnaligned, 0, kOffOn}, {1178, kBindEdge, 0, kOffOn},
    {1182, kClipCoordinates, 0, kYesNo},    {1186, kPseudoAlphablend, 0, kSeq4},
    {1180, kIndependentScaling, 0, kYesNo}, {2880, kScaleVertical, 0, {}, 4},
    {2884, kScaleHorizontal, 0, {}, 4},     {98, kColorMode, 0, kMode270},
    {1188, kDualColorHue, 0, kSeq6},        {1190, kDualColorMode, 0, kOffOn},
};
constexpr size_t kClearedStatus[] = {236};

// Staple and punch positions by the sheet's orientation.
constexpr RecordField kFinishingUpright[] = {{94, kStaplePosition, kOrientation, kPair94},
                                             {96, kPunchPosition, kOrientation, kPair96}};
constexpr RecordField kFinishingTurned[] = {{94, kStaplePosition, kOrientation, kPair94Turned},
                                            {96, kPunchPosition, kOrientation, kPair96Turned}};

// ---- the device record: options, texts and passwords

constexpr FixedWord kDeviceFixed[] = {{270, 1}, {272, 1}, {284, 1}, {286, 1}, {290, 1}};
// Read in two groups, each with its texts after its items.
constexpr RecordField kDeviceFields[] = {
    {294, kHighCapacityTray, 0, kYesNo}, {276, kSideTray, 0, kYesNo},     {408, kPunchUnit, 0, kPunchHole},
    {932, kMaxBookletNumber},            {942, kInnerTray, 0, kYesNo},    {404, kFoldedPaperTray, 0, kYesNo},
    {904, kPaperSizeGroup, 0, kSizeGroup}, {944, kKaiKind, 0, kOffOn},   {958, 811, 0, kLength12},
    {960, 812, 0, kChoice3},             {1016, kLongPaper, 0, kYesNo},   {954, 1107, 0, kYesNo},
    {910, 1067, 0, kOffOn},              {956, 1108, 0, kChoice3},        {928, 1087, 0, kOffOn},
    {912, kAdminAccountPopUp, 0, kOffOn}, {920, kUserAccountPopUp, 0, kOffOn}, {922, 1073, 0, kYesNo},
    {924, 1075, 0, kYesNo},              {926, 1077, 0, kYesNo},          {914, 1072, 0, kYesNo},
    {916, 1074, 0, kYesNo},              {918, 1076, 0, kYesNo},          {328, kJobOwnerKind, 0, kOwnerMode},
    {930, kUserJobOwnerKind, 0, kOwnerMode},
};
constexpr RecordTextField kDeviceTexts[] = {{1368, 34, 1070}, {1460, 34, 1071}, {1402, 26, 1083}, {1494, 26, 1084}};
constexpr RecordField kDeviceLaterFields[] = {
    {952, kColorRestricted, 0, kYesNo}, {400, 1055, 0, kCopySource}, {340, 1037, 0, kSubstTray},
    {1014, 9491, 0, kYesNo},
};
constexpr RecordTextField kDeviceLaterTexts[] = {
    {2403, 129, 1064}, {2274, 129, 1065}, {804, 17, 1063},   {1442, 18, 1085},
    {1534, 18, 1086},  {2532, 65, 1117},  {2597, 65, 1118}, {2662, 65, 1119},
};
constexpr size_t kClearedDevice[] = {772, 278, 282, 288, 296, 298, 300, 302, 314, 316, 318, 332, 334, 374, 376, 380,
                                     392, 394, 396, 398, 402, 410, 412, 414, 764, 766, 768, 770, 358, 360, 386};
constexpr StatusSpec kDevice{kDeviceFields, kDeviceTexts, {}, {}, kDeviceFixed};
constexpr StatusSpec kDeviceLater{kDeviceLaterFields, kDeviceLaterTexts, kClearedDevice};


}  // namespace

namespace {

// The finisher map of a model: by its position among the class's twelve model ids from `firstId`; none for a
// model of another class.
std::span<const ValueMapEntry> FinisherMap(LONG modelId, LONG firstId) {
  if (modelId < firstId || modelId >= firstId + 12) return {};
  const LONG position = (modelId - firstId) % 6;
  if (position < 2) return kFinisherA;
  if (position < 4) return kFinisherB;
  return kFinisherC;
}

void ReadFinisherTray(CDrvQvBase& o, LONG modelId, DeviceInfo* info, LONG firstId) {
  const std::span<const ValueMapEntry> map = FinisherMap(modelId, firstId);
  if (map.empty()) return;
  const RecordField field[] = {{336, kFinisher, 0, map}};
  ReadRecordFields(o, reinterpret_cast<BYTE*>(info), field);
}

}  // namespace

int SetKetrovDeviceInfo(CDrvQvBase& o, LONG modelId, DeviceInfo* info, std::u16string_view detail, LONG firstId) {
  const std::span<const ValueMapEntry> map = FinisherMap(modelId, firstId);
  const DeviceField finisher[] = {{"sFinisherTray", 336, kFinisher, map}};
  const DeviceSpec parts[] = {
      {map.empty() ? std::span<const DeviceField>() : std::span<const DeviceField>(finisher)},
      {kDeviceWrites, kDeviceTextWrites, kKetrovPasswords},
      {{}, kDeviceTextTail},
  };
  return SetDeviceInfoBody(o, info, u"デバイス情報設定", detail, parts);
}

}  // namespace ketrov

using namespace ketrov;

int CQvDdmKetrov::GetStatus(PrintStatus* status) {
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmKetrov::GetStatus()",
                    [this](PrintStatus* s) {
                      CDrvQvBase::GetStatus(s);
                      BYTE* r = reinterpret_cast<BYTE*>(s);
                      ApplyStatusSpec(*this, r, StatusSpec{kStatusFields});
                      CountRecordWordsAtLeast(r, kInsertCount, kFirstInsert, kInsertPositions);
                      int pages = 0;
                      if (GetData(&pages, kPagesPerSheet))
                        ReadRecordFields(*this, r, pages == 2 || pages == 8 || pages == 32
                                                       ? std::span<const RecordField>(kFinishingTurned)
                                                       : std::span<const RecordField>(kFinishingUpright));
                      return 1;
                    },
                    StatusSpec{kStatusTail, {}, kClearedStatus});
}

int CQvDdmKetrov::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmKetrov::GetDeviceInfo()",
                        [this](DeviceInfo* d) {
                          CDrvQvBase::GetDeviceInfo(d);
                          ReadFinisherTray(*this, modelId_, d, 1359);
                          ApplyStatusSpec(*this, reinterpret_cast<BYTE*>(d), kDevice);
                          return 1;
                        },
                        kDeviceLater);
}

int CQvDdmKetrov::SetDeviceInfo(DeviceInfo* info) {
  return SetKetrovDeviceInfo(*this, modelId_, info, u"CQvDdmKetrov::SetDeviceInfo()", 1359);
}

int CQvDdmKetrovFO::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmKetrovFO::GetDeviceInfo()",
                        [this](DeviceInfo* d) {
                          CQvDdmKetrov::GetDeviceInfo(d);
                          ReadFinisherTray(*this, modelId_, d, 1395);
                          return 1;
                        },
                        StatusSpec{});
}

int CQvDdmKetrovFO::SetDeviceInfo(DeviceInfo* info) {
  return SetKetrovDeviceInfo(*this, modelId_, info, u"CQvDdmKetrovFO::SetDeviceInfo()", 1395);
}

int CQvDdmKetrov2::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmKetrov2::GetDeviceInfo()",
                        [this](DeviceInfo* d) {
                          CQvDdmKetrovFO::GetDeviceInfo(d);
                          ReadFinisherTray(*this, modelId_, d, 1460);
                          return 1;
                        },
                        StatusSpec{});
}

int CQvDdmKetrov2::SetDeviceInfo(DeviceInfo* info) {
  return SetKetrovDeviceInfo(*this, modelId_, info, u"CQvDdmKetrov2::SetDeviceInfo()", 1460);
}
