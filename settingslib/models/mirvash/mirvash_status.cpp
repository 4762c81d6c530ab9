// CQvDdmMirvash: the print status and device records and the device update.
#include <array>
#include <cstddef>

#include "settingslib/frame/records.h"
#include "settingslib/models/casdro/casdro4me_records.h"
#include "settingslib/models/mirvash/mirvash.h"
#include "settingslib/models/mirvash/mirvash_records.h"
#include "settingslib/models/vantoro/vantoro_records.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/status_count_kit.h"
#include "settingslib/rules/words.h"

namespace {

using casdro::kTonerSavePair;
using qt5270lk::kCounting4;
using qt5270lk::kCounting6;
using qt5270lk::kInstalled;
using qt5270lk::kPrintTypePair;
using qt5270lk::kThreeWay;
using qt5270lk::kTwoWay;
// Tray1 2, Tray2 3, Tray3 4, Tray4 5, Tray5 6, and the other families' trays.
using vantoro::kCoverBin;

constexpr RecordField kStatusFieldsBefore[] = {
    {228, 500, 0, kInstalled}, {252, 404, 0, kInstalled}, {254, 405, 0, kInstalled}, {256, 406, 0, kInstalled},
    {258, 407, 0, kCoverBin},  {260, 408, 0, kCoverBin},  {262, 409, 0, kCoverBin},
};
// Insert-sheet page positions 1 to 20 at 266 to 304, as they are.
using status_fields::kInsertPositionFields;
constexpr RecordField kStatusFieldsAfter[] = {
    {922, 502, 0, kInstalled},   {70, 334, 336, kPrintTypePair}, {224, 488, 8197, kTonerSavePair},
    {1048, 4111, 0, kTwoWay},    {1052, 505, 0, kInstalled},     {1088, 968, 0, kInstalled},
    {1114, 4118, 0, kCounting6}, {1164, 8193, 0, kInstalled},    {1168, 8194, 0, kInstalled},
    {1186, 8242, 0, kCounting4}, {1248, 571, 0, kThreeWay},
};
constexpr auto kStatusFields =
    words::Rows(words::Rows(kStatusFieldsBefore, kInsertPositionFields), kStatusFieldsAfter);
// Features of the common record that this family does not offer.
constexpr auto kStatusCleared = [] {
  std::array<size_t, 5 + 7 + 27 + 10 + 13> w{};
  size_t at = 0;
  for (size_t o : {32, 52, 64, 66, 68}) w[at++] = o;
  for (size_t o = 88; o <= 100; o += 2) w[at++] = o;
  for (size_t o = 104; o <= 156; o += 2) w[at++] = o;
  for (size_t o = 182; o <= 200; o += 2) w[at++] = o;
  for (size_t o : {206, 208, 214, 236, 320, 334, 344, 900, 902, 908, 1054, 1056, 1134}) w[at++] = o;
  return w;
}();
constexpr ByteRange kStatusClearedRanges[] = {{520, 649}, {650, 779}, {3598, 3602}, {3603, 3624}};
constexpr StatusSpec kStatus{kStatusFields, {}, kStatusCleared, kStatusClearedRanges};

}  // namespace

int CQvDdmMirvash::GetStatus(PrintStatus* status) {
  const int result = StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmMirvash::GetStatus()",
                                [this](PrintStatus* s) { return CDrvQvBase::GetStatus(s); }, kStatus);
  if (!result || !status) return result;
  // The insert-sheet positions in use: page numbers start at 2.
  CountRecordWordsAtLeast(reinterpret_cast<BYTE*>(status), 264, 266);
  return result;
}

namespace mirvash {

PrinterGroup GroupOf(LONG modelId) {
  switch (modelId) {
    case 1353:
    case 1354:
    case 4099:
    case 4100:
      return PrinterGroup::Larger;
    case 1355:
    case 4101:
      return PrinterGroup::Smaller;
    default:
      return PrinterGroup::Other;
  }
}

MemoryVariant VariantOf(LONG modelId) {
  return modelId == 1354 || modelId == 4100 ? MemoryVariant::A : MemoryVariant::B;
}

namespace {

// The device record: the group's fields, the copy source, the memory by its variant, then the options.
template <const auto& Group, const auto& Memory>
constexpr auto kDeviceReads =
    words::Rows(words::Rows(words::Rows(Group, kCopySourceRead), Memory), kOptionReads);
constexpr auto kOtherReadsA = words::Rows(words::Rows(kCopySourceRead, kMemoryReadA), kOptionReads);
constexpr auto kOtherReadsB = words::Rows(words::Rows(kCopySourceRead, kMemoryReadB), kOptionReads);
constexpr StatusSpec kDeviceRecords[3][2] = {
    {{kDeviceReads<kLargerReads, kMemoryReadA>, kPairTextReads, kDeviceCleared, kDeviceClearedRanges,
      kDuplexAndSizeGroup},
     {kDeviceReads<kLargerReads, kMemoryReadB>, kPairTextReads, kDeviceCleared, kDeviceClearedRanges,
      kDuplexAndSizeGroup}},
    {{kDeviceReads<kSmallerReads, kMemoryReadA>, kPairTextReads, kDeviceCleared, kDeviceClearedRanges,
      kNoHardDiskField},
     {kDeviceReads<kSmallerReads, kMemoryReadB>, kPairTextReads, kDeviceCleared, kDeviceClearedRanges,
      kNoHardDiskField}},
    {{kOtherReadsA, kPairTextReads, kDeviceCleared, kDeviceClearedRanges, kDuplexAndSizeGroup},
     {kOtherReadsB, kPairTextReads, kDeviceCleared, kDeviceClearedRanges, kDuplexAndSizeGroup}},
};

// The device update: the group's fields, the memory twice, the options, then the texts and passwords.
template <const auto& Group, const auto& Memory>
constexpr auto kDeviceWrites = words::Rows(words::Rows(Group, Memory), kOptionWrites);
constexpr auto kOtherWritesA = words::Rows(kMemoryWritesA, kOptionWrites);
constexpr auto kOtherWritesB = words::Rows(kMemoryWritesB, kOptionWrites);
constexpr DeviceSpec kDeviceUpdates[3][2][1] = {
    {{{kDeviceWrites<kLargerWrites, kMemoryWritesA>, kDeviceTexts, kDevicePasswords}},
     {{kDeviceWrites<kLargerWrites, kMemoryWritesB>, kDeviceTexts, kDevicePasswords}}},
    {{{kDeviceWrites<kSmallerWrites, kMemoryWritesA>, kDeviceTexts, kDevicePasswords}},
     {{kDeviceWrites<kSmallerWrites, kMemoryWritesB>, kDeviceTexts, kDevicePasswords}}},
    {{{kOtherWritesA, kDeviceTexts, kDevicePasswords}}, {{kOtherWritesB, kDeviceTexts, kDevicePasswords}}},
};

}  // namespace

const StatusSpec& DeviceRecord(PrinterGroup group, MemoryVariant variant) {
  return kDeviceRecords[static_cast<int>(group)][static_cast<int>(variant)];
}

std::span<const DeviceSpec> DeviceUpdate(PrinterGroup group, MemoryVariant variant) {
  return kDeviceUpdates[static_cast<int>(group)][static_cast<int>(variant)];
}

}  // namespace mirvash

int CQvDdmMirvash::GetDeviceInfo(DeviceInfo* info) {
  const LONG model = modelId_;
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmMirvash::GetDeviceInfo()",
                        [this](DeviceInfo* d) { return CDrvQvBase::GetDeviceInfo(d); },
                        mirvash::DeviceRecord(mirvash::GroupOf(model), mirvash::VariantOf(model)));
}

int CQvDdmMirvash::SetDeviceInfo(DeviceInfo* info) {
  const LONG model = modelId_;
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmMirvash::SetDeviceInfo()",
                           mirvash::DeviceUpdate(mirvash::GroupOf(model), mirvash::VariantOf(model)));
}
