// The device blocks the device exports hand out.
#pragma once

#include <cstddef>
#include <span>

#include "settingslib/frame/records.h"

// The record as the device export handed it out, or as it was last written through it; false for a record
// the export did not hand out (or one destroyed).
bool HandedOutDeviceRecord(const DeviceInfo* info, DeviceInfo* out);

// A field of the device record that a record written back over another client's changes takes whole, the
// caller's or the store's: a text, or a 32-bit value.
struct RecordUnit {
  size_t offset, size;
};
// The record's units, by offset; every other byte from the first option on is part of a 16-bit word.
std::span<const RecordUnit> DeviceRecordUnits();
