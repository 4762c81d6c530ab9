// The value tables and the device update that the Pontisk generations share, with each generation's
// differences.
#pragma once

#include <span>
#include <string_view>

#include "settingslib/frame/records.h"
#include "settingslib/frame/value_map.h"
#include "settingslib/models/frelsk/frelsk_records.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/record_maps.h"

namespace pontisk {

// Driver value -> interface code.
using frelsk::kOnOff;
inline constexpr ValueMapEntry kFirstSeriesMemory[] = {{3, 0, 4, 0}, {4, 0, 9, 0}};
inline constexpr ValueMapEntry kSecondSeriesMemory[] = {{1, 0, 2, 0}, {2, 0, 3, 0}, {3, 0, 4, 0}};
// The later generation's second-series memory sizes and copy default sources.
inline constexpr ValueMapEntry kLaterSecondSeriesMemory[] = {{1, 0, 2, 0}, {2, 0, 3, 0}, {3, 0, 4, 0}, {4, 0, 9, 0}};
using record_maps::kCopySource;
inline constexpr ValueMapEntry kTrayModule[] = {{1, 0, 2, 0}, {2, 0, 3, 0}};
inline constexpr ValueMapEntry kColorRestriction[] = {{0, 0, 2, 0}, {1, 0, 1, 0}};
inline constexpr ValueMapEntry kSubstTray[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}, {3, 0, 4, 0}, {5, 0, 6, 0}};
inline constexpr ValueMapEntry kSaddleStapler[] = {{0, 0, 2, 0}, {1, 0, 3, 0}, {2, 0, 1, 0}};
inline constexpr ValueMapEntry kCoverTray[] = {{1, 0, 2, 0},   {3, 0, 3, 0},   {2, 0, 4, 0}, {257, 0, 5, 0},
                                               {261, 0, 13, 0}, {262, 0, 14, 0}, {4, 0, 6, 0}};

// Which product series a model id is.
constexpr bool IsFirstSeries(LONG id) { return id >= 1122 && id <= 1124; }
constexpr bool IsSecondSeries(LONG id) { return id >= 1125 && id <= 1127; }

// A generation's memory tables, its copy default source table, and the fields it writes after the colour
// restriction and after the booklet tray.
struct DeviceGeneration {
  std::span<const ValueMapEntry> firstMemory = kFirstSeriesMemory;
  std::span<const ValueMapEntry> secondMemory = kSecondSeriesMemory;
  std::span<const ValueMapEntry> copySource = kOnOff;
  std::span<const DeviceField> afterRestriction = {};
  std::span<const DeviceField> afterBooklet = {};
};
// SetDeviceInfo of the family: the series' options, the common options, the finisher and booklet tray (which
// follow the mailbox finisher in the caller's record), accounts, texts and passwords, then the fax options.
int DeviceUpdate(CDrvQvBase& object, DeviceInfo* info, std::u16string_view detail, const DeviceGeneration& g);

}  // namespace pontisk
