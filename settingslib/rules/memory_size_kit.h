// The memory size a device update writes from the device record's memory choice, which several families
// share with their own sizes.
#pragma once

#include <span>

#include "settingslib/frame/printer_object.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"

// A memory choice (the record's sMemorySelect) and the size it stands for.
struct MemorySize {
  SHORT choice;
  LONG size;
};
// Where no size is given for the other choices: nothing is written.
inline constexpr LONG kNoMemorySize = -1;

// The size of the first row whose choice is the record's, else `otherwise`, traced as a number and written
// unmapped as the 16-bit item 1428; with kNoMemorySize for it nothing is traced or written.
void WriteMemorySize(CDrvQvBase& object, CTraceScope& scope, const DeviceInfo* info,
                     std::span<const MemorySize> sizes, LONG otherwise);

// The same as a device update's step (DeviceStep).
template <const auto& Sizes, LONG Otherwise = kNoMemorySize>
void MemorySizeWrite(CDrvQvBase& object, CTraceScope& scope, DeviceInfo* info) {
  WriteMemorySize(object, scope, info, Sizes, Otherwise);
}
