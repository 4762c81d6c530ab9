// The status and device records of CQvDdmGrivoltII as field lists by byte offset over its base's records,
// with their value tables (driver value -> interface code), and the parts of its device update, which the
// version-up classes share.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "settingslib/models/grivolt/grivolt_pl_records.h"
#include "settingslib/rules/record_maps.h"

namespace grivolt::ii {

using grivolt::kYesNo;
using grivolt::pl::kReport;

inline constexpr const auto& kDashedLineStatus = record_maps::kDashedLineCycle;
inline constexpr ValueMapEntry kPaperSourceStatus[] = {
    {7, 0, 1, 0},    {1, 0, 2, 0},    {3, 0, 3, 0},    {2, 0, 4, 0},   {257, 0, 5, 0},  {4, 0, 12, 0},
    {11, 0, 8, 0},   {268, 0, 18, 0}, {264, 0, 19, 0}, {273, 0, 8, 0}, {274, 0, 8, 0},  {275, 0, 8, 0},
    {276, 0, 18, 0}, {283, 0, 8, 0},  {284, 0, 20, 0}, {261, 0, 4, 0}, {262, 0, 5, 0}};
inline constexpr const auto& kCopyDefaultSource = record_maps::kCopySource;
// The memory of the first three models (ids 1146 to 1148), which have no smallest memory.
inline constexpr ValueMapEntry kIIMemory[] = {{2, 0, 4, 0}, {3, 0, 9, 0}};
// Password lengths 0 to 12 as they are.
inline constexpr const auto& kMinLength = record_maps::kPasswordLength;

// ---- the print status record, over the base's

inline constexpr RecordField kStatusFields[] = {
    {1086, 963, 0, kYesNo},
    {1090, 4114, 0, kDashedLineStatus},
    {1092, 967, 0, kYesNo},
    {24, 265, 0, kPaperSourceStatus},
};
inline constexpr size_t kStatusCleared[] = {320, 190, 198};
inline constexpr StatusSpec kStatus{kStatusFields, {}, kStatusCleared};

// ---- the device record, over the base's

// The ten mail-box bins, each a yes/no field read from and written to items 813 to 822.
inline constexpr auto kMailBinReads = [] {
  std::array<RecordField, 10> f{};
  for (size_t k = 0; k < f.size(); ++k)
    f[k] = {offsetof(DeviceInfo, sOutBinCapsMailN) + 2 * k, static_cast<DWORD>(813 + k), 0, kYesNo};
  return f;
}();
inline constexpr RecordField kDeviceOwnReads[] = {
    {offsetof(DeviceInfo, sEnableJBA), 1107, 0, kYesNo},
    {offsetof(DeviceInfo, sMailBoxSorter), 772, 0, kYesNo},
    {offsetof(DeviceInfo, sCopyDefaultSource), 1055, 0, kCopyDefaultSource},
    {offsetof(DeviceInfo, sDefaultJBAType), 1108, 0, kReport},
    {offsetof(DeviceInfo, sMinLengthPassword), 811},
    {offsetof(DeviceInfo, sCustomizeUserPrompt), 812, 0, kReport},
};
inline constexpr auto kDeviceReads = words::Rows(kDeviceOwnReads, kMailBinReads);
// The options no printer of the generation reports.
inline constexpr size_t kDeviceCleared[] = {
    offsetof(DeviceInfo, sRomVersion), offsetof(DeviceInfo, sSideTray),      offsetof(DeviceInfo, sStapleFinisher),
    offsetof(DeviceInfo, sInterposer), offsetof(DeviceInfo, sPunchFinisher),
};
// A fax driver reports no job-box, mail-box, copy-source, punch or half-speed setting either.
inline constexpr auto kFaxCleared = [] {
  std::array<size_t, 15> c{};
  size_t i = 0;
  for (size_t o : {offsetof(DeviceInfo, sEnableJBA), offsetof(DeviceInfo, sMailBoxSorter)}) c[i++] = o;
  for (size_t k = 0; k < 10; ++k) c[i++] = offsetof(DeviceInfo, sOutBinCapsMailN) + 2 * k;
  for (size_t o : {offsetof(DeviceInfo, sCopyDefaultSource), offsetof(DeviceInfo, sPanchHoleSetting),
                   offsetof(DeviceInfo, sHalfSpeed)})
    c[i++] = o;
  if (i != c.size()) throw "every entry set";
  return c;
}();
inline constexpr auto kFaxDeviceCleared = words::Rows(kDeviceCleared, kFaxCleared);
inline constexpr StatusSpec kDevice{kDeviceReads, {}, kDeviceCleared};
inline constexpr StatusSpec kFaxDevice{kDeviceReads, {}, kFaxDeviceCleared};

// ---- writing the device record

inline constexpr DeviceField kSetIIMemory[] = {
    {"sMemorySelect", offsetof(DeviceInfo, sMemorySelect), 803, kIIMemory},
};
inline constexpr DeviceField kSetMemory[] = {
    {"sMemorySelect", offsetof(DeviceInfo, sMemorySelect), 803, grivolt::kMemory},
};
inline constexpr DeviceField kSetCopyDefaultSource{"sCopyDefaultSource", offsetof(DeviceInfo, sCopyDefaultSource),
                                                   1055, kCopyDefaultSource};
inline constexpr DeviceField kSetMailBoxSorter{"sMailBoxSorter", offsetof(DeviceInfo, sMailBoxSorter), 772, kYesNo};
inline constexpr DeviceField kSetDefaultJBAType{"sDefaultJBAType", offsetof(DeviceInfo, sDefaultJBAType), 1108,
                                                kReport};
inline constexpr DeviceField kSetMinLengthPassword{"sMinLengthPassword", offsetof(DeviceInfo, sMinLengthPassword),
                                                   811, kMinLength};
inline constexpr DeviceField kSetCustomizeUserPrompt{"sCustomizeUserPrompt",
                                                     offsetof(DeviceInfo, sCustomizeUserPrompt), 812, kReport};
inline constexpr DeviceField kSetEnableJBA{"sEnableJBA", offsetof(DeviceInfo, sEnableJBA), 1107, kYesNo};
inline constexpr DeviceField kSetMailBins[] = {
    {"sOutBinCapsMailN[0]", offsetof(DeviceInfo, sOutBinCapsMailN[0]), 813, kYesNo},
    {"sOutBinCapsMailN[1]", offsetof(DeviceInfo, sOutBinCapsMailN[1]), 814, kYesNo},
    {"sOutBinCapsMailN[2]", offsetof(DeviceInfo, sOutBinCapsMailN[2]), 815, kYesNo},
    {"sOutBinCapsMailN[3]", offsetof(DeviceInfo, sOutBinCapsMailN[3]), 816, kYesNo},
    {"sOutBinCapsMailN[4]", offsetof(DeviceInfo, sOutBinCapsMailN[4]), 817, kYesNo},
    {"sOutBinCapsMailN[5]", offsetof(DeviceInfo, sOutBinCapsMailN[5]), 818, kYesNo},
    {"sOutBinCapsMailN[6]", offsetof(DeviceInfo, sOutBinCapsMailN[6]), 819, kYesNo},
    {"sOutBinCapsMailN[7]", offsetof(DeviceInfo, sOutBinCapsMailN[7]), 820, kYesNo},
    {"sOutBinCapsMailN[8]", offsetof(DeviceInfo, sOutBinCapsMailN[8]), 821, kYesNo},
    {"sOutBinCapsMailN[9]", offsetof(DeviceInfo, sOutBinCapsMailN[9]), 822, kYesNo},
};

// Up to metafile spooling, then (after the header setting on the Windows NT family) up to the 8K/16K size.
inline constexpr DeviceField kOptionWrites[] = {
    pl::kSetOffsetCatchTray, pl::kSetOffsetTray, pl::kSetBigTray3,  pl::kSetMailBoxFinisher, pl::kSetJobOwner,
    pl::kSetAppLink,         pl::kSetPageSave,   pl::kSetSubstTray, pl::kSetMetafileSpooling,
};
inline constexpr DeviceField kLaterWrites[] = {
    pl::kSetSendMail, kSetCopyDefaultSource, pl::kSetPaperSizeGroup, pl::kSet8K16KSize,
};
// After the finisher rule: the finisher, trays, the job boxes and prompts, the mail-box bins.
inline constexpr DeviceField kFinisherOwnWrites[] = {
    pl::kSetPunch3Field,   pl::kSetFinisher3, pl::kSetBookletTray,  pl::kSetFoldedPaperTray,   kSetMailBoxSorter,
    pl::kSetHalfSpeed,     pl::kSetRestrictColorMode, kSetDefaultJBAType, kSetMinLengthPassword,
    kSetCustomizeUserPrompt,
};
inline constexpr auto kFinisherWrites = words::Rows(words::Rows(kFinisherOwnWrites, kSetMailBins),
                                                    std::array<DeviceField, 1>{kSetEnableJBA});

// The parts of the device update: the memory by model id (the first three models without the smallest
// memory, other ids not at all), the options, the header setting on the Windows NT family, the finisher
// fields after the finisher rule, the accounts and texts, then the fax block of a fax driver (`fax`) and the
// password pairs.
std::vector<DeviceSpec> DeviceUpdate(LONG modelId, bool nt, bool fax);

}  // namespace grivolt::ii
