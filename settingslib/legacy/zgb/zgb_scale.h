// The Scale setter of the ZGB family, which the RTN family's Scale slot uses as well.
#pragma once

#include "platform/win/types.h"
#include "settingslib/legacy/veld/legacy_settings.h"

// A percentage of 25 to 400, stored unchanged with the Scale change bit (bit 23); 0 without a report
// otherwise. The slot handler sets the generation mark.
int CommonSetScaleZgb2(LegacySettings* s, LONG value, int model, int g, DWORD logFlags);
