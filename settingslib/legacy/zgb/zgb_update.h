// Check and Update DEVMODE of the ZGB family: every pending setting checked against the effective values of
// the others and written into the work device mode, then the settings block cleared.
#pragma once

#include "settingslib/legacy/legacy_handle.h"

// 1 when every pending setting passed its check and was written; 0 when a check refused (the block is
// cleared, except for a refused OHP insert sheet or its type) or the printer's driver settings cannot be read
// (the block is kept).
int NT40CheckAndUpdateDevmodeZgb2(LegacyPrinterHandle* handle);
int Win95CheckAndUpdateDevmodeZgb2(LegacyPrinterHandle* handle);
