// Device-record writers that leave what the record read back: `readBack` is the record as it was handed out
// (or last written), so a record written back unchanged keeps every text, password and stored form (and an
// unchanged record cannot clear one), whatever another record has stored since.
#pragma once

#include "settingslib/rules/converter_kit.h"

// As `WriteDeviceTexts`, each text checked against its limits; a text that still holds what was read back is
// not written.
bool WriteDeviceTexts(CDrvQvBase& object, const BYTE* record, std::span<const DeviceText> texts,
                      const BYTE* readBack);

// A first text that still holds what was read back is no new value, and a pair whose two texts both still hold
// it writes nothing. Otherwise, and always without a read-back (null), the new value when it is not empty,
// else the stored form (a text not chosen is not read); both empty clear the password and both items; a new
// value outside its limits is false, and so is a chosen text without its zero inside its field.
bool WriteDevicePassword(CDrvQvBase& object, const BYTE* record, const DevicePassword& p, const BYTE* readBack);
