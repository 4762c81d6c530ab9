// The status and device records of CQvDdmDrovask as what it changes over the Zubrin printer's.
#pragma once

#include <array>
#include <cstddef>

#include "settingslib/models/zubrin/zubrin_records.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"

namespace drovask {

// ---- print status: the features this model refuses read 0

inline constexpr size_t kStatusCleared[] = {100, 104, 106, 108, 118, 120, 122, 124, 136, 138, 140, 144,
                                            146, 148, 152, 154, 156, 182, 184, 186, 188, 206, 320, 908};
// The monitor and image profile file names.
inline constexpr ByteRange kStatusClearedTexts[] = {{520, 649}, {650, 779}};
inline constexpr StatusSpec kStatus{{}, {}, kStatusCleared, kStatusClearedTexts};

// ---- device record

inline constexpr size_t kTrayModuleAt = 902;
inline constexpr size_t kRestrictColorModeAt = 952;
// Tray modules 0 to 3 (driver) <-> 2 to 5 (interface).
inline constexpr ValueMapEntry kTrayModule[] = {{0, 0, 2, 0}, {1, 0, 3, 0}, {2, 0, 4, 0}, {3, 0, 5, 0}};

inline constexpr RecordField kDeviceReads[] = {{kTrayModuleAt, 805, 0, kTrayModule}};
inline constexpr size_t kDeviceCleared[] = {kRestrictColorModeAt};
inline constexpr StatusSpec kDevice{kDeviceReads, {}, kDeviceCleared};

// The Zubrin printer's fields with this model's tray modules and without the colour restriction.
inline constexpr auto kDeviceWrites = [] {
  std::array<DeviceField, std::size(zubrin::kDeviceWrites) - 1> fields{};
  size_t at = 0;
  for (const DeviceField& f : zubrin::kDeviceWrites) {
    if (f.offset == kRestrictColorModeAt) continue;
    fields[at] = f;
    if (f.offset == kTrayModuleAt) fields[at].table = kTrayModule;
    ++at;
  }
  if (at != fields.size()) throw "the colour restriction is not among the Zubrin fields";
  return fields;
}();
inline constexpr DeviceSpec kDeviceUpdate[] = {{kDeviceWrites, zubrin::kDeviceTexts, zubrin::kPasswords}};

}  // namespace drovask
