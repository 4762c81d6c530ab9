// CQvDdmMorvick: the print status record, and reading and applying the device record.
#include <array>
#include <cstddef>
#include <span>

#include "settingslib/frame/records.h"
#include "settingslib/models/ketrov/ketrov_records.h"
#include "settingslib/models/lorvan/lorvan_records.h"
#include "settingslib/models/morvick/morvick.h"
#include "settingslib/models/morvick/morvick_records.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/status_count_kit.h"

namespace {

using namespace morvick;
using lorvan::kOnOff;

// The first N rows of a table.
template <size_t N, class T, size_t M>
constexpr std::array<T, N> First(const T (&rows)[M]) {
  static_assert(N <= M);
  std::array<T, N> out{};
  for (size_t i = 0; i < N; ++i) out[i] = rows[i];
  return out;
}

// The paper sizes, the Lorvan family's status fields, then the barcode mode and electronic sort.
constexpr RecordField kPaperFields[] = {{0, 8, 0, kPaperCodes}, {2, 262, 0, kPaperCodes}};
constexpr RecordField kBarcodeAndSortFields[] = {{1088, 968, 0, kOnOff}, {1268, 509, 0, kOnOff}};
constexpr auto kStatusFields =
    words::Rows(words::Rows(kPaperFields, lorvan::kLorvanStatusFields), kBarcodeAndSortFields);
// Features of the common record that this model refuses.
constexpr size_t kStatusCleared[] = {32,  52,  64,  66,  68,  88,  90,  92,  94,  96,  190, 192,
                                     194, 196, 198, 200, 204, 208, 212, 236, 326, 900, 902, 1054};
constexpr ByteRange kStatusClearedRanges[] = {{3598, 3624}};
constexpr StatusSpec kStatus{kStatusFields, lorvan::kSenderNameTexts, kStatusCleared, kStatusClearedRanges};
// The insert positions in use (those of 2 or more) at 264, counted over the positions at 266 to 304.
constexpr size_t kInsertCountAt = 264, kFirstInsertAt = 266;

// The Lorvan family's device fields without its fax unit, with the RAM disk and the least password length.
static_assert(std::size(lorvan::kLorvanDeviceReads) == 15 && lorvan::kLorvanDeviceReads[14].id == 797);
static_assert(std::size(lorvan::kDeviceWrites) == 18 && lorvan::kDeviceWrites[17].id == 797);
constexpr RecordField kRamDiskRead[] = {{1000, 1429, 0, kOnOff}};
constexpr RecordField kMinLengthRead[] = {{958, 811, 0, ketrov::kLength12}};
constexpr auto kDeviceReads =
    words::Rows(words::Rows(kRamDiskRead, First<14>(lorvan::kLorvanDeviceReads)), kMinLengthRead);
constexpr ByteRange kDeviceClearedRanges[] = {{550, 678}};
// Memory and fax unit by model, duplex unit and duplex always.
constexpr FixedWord kFaxModelFixed[] = {{offsetof(DeviceInfo, sMemorySelect), 3},
                                        {offsetof(DeviceInfo, sFaxUnit), 1},
                                        {offsetof(DeviceInfo, sDuplexUnit), 1},
                                        {offsetof(DeviceInfo, sDuplex), 1}};
constexpr FixedWord kPrinterModelFixed[] = {{offsetof(DeviceInfo, sMemorySelect), 2},
                                            {offsetof(DeviceInfo, sFaxUnit), 2},
                                            {offsetof(DeviceInfo, sDuplexUnit), 1},
                                            {offsetof(DeviceInfo, sDuplex), 1}};
constexpr auto kOtherModelFixed = std::span(kFaxModelFixed).subspan(2);
constexpr StatusSpec DeviceRead(std::span<const FixedWord> fixed) {
  return {kDeviceReads, lorvan::kStoredPasswordTexts, lorvan::kDeviceClearedWords, kDeviceClearedRanges, fixed};
}
constexpr StatusSpec kFaxModelDevice = DeviceRead(kFaxModelFixed);
constexpr StatusSpec kPrinterModelDevice = DeviceRead(kPrinterModelFixed);
constexpr StatusSpec kOtherModelDevice = DeviceRead(kOtherModelFixed);

constexpr DeviceField kRamDiskWrite[] = {{"sRAMDisk", 1000, 1429, kOnOff}};
constexpr DeviceField kMinLengthWrite[] = {{"sMinLengthPassword", 958, 811, ketrov::kLength12}};
constexpr DeviceText kUserNameText[] = {{774, 25, 1033, 8}};
constexpr auto kDeviceTexts = words::Rows(lorvan::kJobOwnerNames, kUserNameText);
constexpr DeviceSpec kDeviceUpdate[] = {
    {kRamDiskWrite},
    {std::span(lorvan::kDeviceWrites).first(17)},
    {kMinLengthWrite, kDeviceTexts, kPasswords},
};

}  // namespace

int CQvDdmMorvick::GetStatus(PrintStatus* status) {
  if (!StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmMorvick::GetStatus()",
                  [this](PrintStatus* s) { return CDrvQvBase::GetStatus(s); }, kStatus))
    return 0;
  CountRecordWordsAtLeast(reinterpret_cast<BYTE*>(status), kInsertCountAt, kFirstInsertAt);
  return 1;
}

int CQvDdmMorvick::GetDeviceInfo(DeviceInfo* info) {
  const StatusSpec& spec = IsFaxModel(modelId_)                                          ? kFaxModelDevice
                           : modelId_ == 1533 || modelId_ == 1534 || modelId_ == 4106 || modelId_ == 4107
                               ? kPrinterModelDevice
                               : kOtherModelDevice;
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmMorvick::GetDeviceInfo()",
                        [this](DeviceInfo* d) { return CDrvQvBase::GetDeviceInfo(d); }, spec);
}

int CQvDdmMorvick::SetDeviceInfo(DeviceInfo* info) {
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmMorvick::SetDeviceInfo()", kDeviceUpdate);
}
