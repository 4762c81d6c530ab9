// Constraint checks of the ZGB family: 1 allowed, 0 refused after the check reported its message (warning
// level) and set the library last error to 87. The keyword checks trace their start and success.
#pragma once

#include "platform/win/types.h"
#include "settingslib/legacy/veld/legacy_settings.h"

struct LegacyPrinterHandle;

// ---- keyword checks that the RTN family and the core's module bridge call as well ----
// The handle gives the log flags; the codes are the effective values of the settings named.

int CheckBindingMarginPlaceAllowedZgb2(const LegacyPrinterHandle* h, const LegacySettings* s, int bindingMargin);
int CheckICCProfileImageAllowedZgb2(const LegacyPrinterHandle* h, const LegacySettings* s, int profileType);
int CheckICCProfileImageFileAllowedZgb2(const LegacyPrinterHandle* h, const LegacySettings* s, int profileType,
                                        int iccProfileImage);
int CheckBookletDirectionAllowedZgb2(const LegacyPrinterHandle* h, const LegacySettings* s, int pageComposeType);
int CheckBookletDivisionAllowedZgb2(const LegacyPrinterHandle* h, const LegacySettings* s, int pageComposeType);
int CheckBookletNumberAllowedZgb2(const LegacyPrinterHandle* h, const LegacySettings* s, int pageComposeType,
                                  int bookletDivision);
int CheckBookletMarginAllowedZgb2(const LegacyPrinterHandle* h, const LegacySettings* s, int pageComposeType);
int CheckBookletMarginValueAllowedZgb2(const LegacyPrinterHandle* h, const LegacySettings* s, int pageComposeType,
                                       int bookletMargin);
