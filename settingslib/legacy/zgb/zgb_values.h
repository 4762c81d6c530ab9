// Value setters of the ZGB family: each turns one code of the settings block into the driver's value and
// writes it into the handle's work device mode. 1 written; 0 for a code the setter does not know (warning,
// library last error 87, nothing written). The trailing model code is the one Check and Update passes.
#pragma once

#include "platform/win/types.h"

struct LegacyPrinterHandle;

// dmDuplex and dmOrientation, for both generations (the RTN family writes Duplex with this setter too).
int Win95SetDuplexValueZgb2(LegacyPrinterHandle* h, int code, int model = 0);
int Win95SetOrientationValueZgb2(LegacyPrinterHandle* h, int code, int model = 0);
