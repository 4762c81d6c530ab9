// The driver's recovery module on Windows 9x, loaded by name for each call; a missing module or entry is
// skipped and every result is ignored.
#pragma once

#include "settingslib/legacy/legacy_engine.h"

// Before the options are read: layouts above 4 let the module repair the driver's data.
void RecoverBeforeReadRtn(DeviceInfo* info, int layout);
// After the options are stored: layout 5 has the module copy them to its backup.
void BackupAfterStoreRtn(const char* printerName, int layout);
