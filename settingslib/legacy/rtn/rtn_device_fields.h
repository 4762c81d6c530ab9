// The fields of the device-information record that the RTN device-information and default-upkeep code use, by
// byte position (16-bit option fields: 1 present or on, 2 absent or off, 0 not reported).
#pragma once

#include <cstddef>
#include <cstring>

#include "platform/win/types.h"
#include "settingslib/frame/records.h"

namespace rtninfo {

// The fixed size_t type lets these names serve directly as the offset argument of Get and Put.
// They count bytes from the start of DeviceInfo and must move with its layout.
enum : size_t {
  kDuplexUnit = 270, kDuplex = 272, kSideTray = 276, kMailBoxSorter = 278, kOffsetCatchTray = 284, kOffsetTray = 286,
  kManualTray = 288, kHardDisk = 290, kBigTray = 294, kMailBoxFinisher = 296, kMemory160 = 298, kOneTray = 300,
  kTrayModule1 = 302, kThreeTray = 314, kTrayModule3 = 316, kThreeTrayLarge = 318, kOptionWord = 320,
  kJobOwner = 328, kRomVersion = 332, kFinisherTray = 336, kField338 = 338, kFaxLineKit = 358, kFaxG4Kit = 360,
  kAccelerator = 374, kInterposer = 376, kMemory192 = 380, kFaxExtMemory = 386, kTray4 = 392, kMultiTray = 394,
  kPunchFinisher = 396, kSortingTray = 398, kFoldedPaperTray = 404, kBookletTray = 406, kRearTray = 766,
};
// Checks positions from 270 up to 932 at compile time, so a member inserted between them that
// shifts a later one stops the build.
static_assert(offsetof(DeviceInfo, sDuplexUnit) == kDuplexUnit && offsetof(DeviceInfo, sSideTray) == kSideTray &&
              offsetof(DeviceInfo, sMailBoxFinisher) == kMailBoxFinisher && offsetof(DeviceInfo, sJobOwner) == kJobOwner &&
              offsetof(DeviceInfo, sInterposer) == kInterposer && offsetof(DeviceInfo, sTray4) == kTray4 &&
              offsetof(DeviceInfo, sFinisherTray) == kFinisherTray && offsetof(DeviceInfo, sRearTray) == kRearTray &&
              offsetof(DeviceInfo, sMaxBookletNumber) == 932);

// Copying the bytes keeps to the aliasing and alignment rules at any offset. Neither the pointer
// nor the offset is checked, so callers rule out a null record first.
inline SHORT Get(const DeviceInfo* info, size_t offset) {
  SHORT v;
  std::memcpy(&v, reinterpret_cast<const BYTE*>(info) + offset, 2);
  return v;
}
// Changes just the two bytes at the offset; the neighbouring fields stay as they are.
inline void Put(DeviceInfo* info, size_t offset, SHORT v) { std::memcpy(reinterpret_cast<BYTE*>(info) + offset, &v, 2); }

}  // namespace rtninfo
