// The status query of RTN printers: every setting's effective code (the stored one while flagged, else the
// work device mode's value through its picker) in the library's status record.
#pragma once

#include "platform/win/types.h"

struct LegacyPrinterHandle;
struct PrintStatus;

// Fill a zeroed record; fields the driver class or layout does not serve stay 0. Always 1.
int NT40GetStatusRtn(LegacyPrinterHandle* handle, PrintStatus* status);
int Win95GetStatusRtn(LegacyPrinterHandle* handle, PrintStatus* status);
