// Small RTN routines of the model code, the driver version and the fax job copy.
#pragma once

#include "platform/win/types.h"

struct LegacyPrinterHandle;
struct PrnAPIEntry;

// The 16-bit model code of the handle's device-option block (0 without one); 1 for the fax models.
int GetRtnHandleModelCode(const LegacyPrinterHandle* handle);
int IsRtnFaxModelOfHandle(const LegacyPrinterHandle* handle);
// Per system: the handle's model code; 0 on other systems.
int GetHandleModelCodeRtn(const LegacyPrinterHandle* handle);
// The model code becomes the current one; the driver's product version is classified into the generation's
// layout code. 1 once the version text was found, else 0.
int NT40ClassifyPrinterVersionRtn(const char* driverName, const BYTE* devmode, int driverType, int model);
int Win95ClassifyPrinterVersionRtn(const char* driverName, const BYTE* devmode, int driverType, int model);
// dmDuplex 1, 2, 3 as the settings' Duplex codes 1, 3, 2; else 0.
int RtnDuplexSettingFromDmDuplex(int value);
// A driver OutBin code as the settings' OutBin code; 0 for a code without one.
int RtnOutBinSettingFromDriverCode(int value);
// 0 for model 5 with a driver version text below "1.9.2.0" (compared as text, any case), else 1.
int CheckRtnModel5DriverVersion(const LegacyPrinterHandle* handle);
// A fax model's fax job block copied to its saved copy.
void CopyRtnFaxSendDataForFaxModel(PrnAPIEntry* entry);
// Both generations: the fax job copy; nothing on other systems.
void CallOnSupportedSystemRtn(LegacyPrinterHandle* handle);
