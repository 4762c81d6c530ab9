// The device blocks the device exports hand out.
#pragma once

#include "settingslib/frame/records.h"

// The record as the device export handed it out, or as it was last written through it; false for a record
// the export did not hand out (or one destroyed).
bool HandedOutDeviceRecord(const DeviceInfo* info, DeviceInfo* out);
