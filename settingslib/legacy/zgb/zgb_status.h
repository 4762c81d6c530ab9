// The ZGB status query: the status record's fields from the work device mode, or from the settings block
// where a setting is still pending. Always 1.
#pragma once

#include "settingslib/legacy/legacy_handle.h"

int NT40GetStatusZgb2(LegacyPrinterHandle* handle, PrintStatus* status);
int Win95GetStatusZgb2(LegacyPrinterHandle* handle, PrintStatus* status);
