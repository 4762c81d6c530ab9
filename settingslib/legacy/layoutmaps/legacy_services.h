// What the layout maps and fax helpers use of the legacy engine core: model tests, the system test,
// the recorded VELD NT 4 driver generation and the legacy printer handle.
#pragma once

#include <cstdint>

#include "platform/win/types.h"
#include "settingslib/legacy/legacy_handle.h"

int IsVeldModel9or13or20(int model);
int IsVeldModel14to16(int model);
int IsVeldModel16(int model);
int IsVeldModel17or21or22(int model);
// 1 on Windows NT with major version 5 or 6.
int IsNT5OrLater();

// The VELD NT 4 driver generation (1 or 2) recorded for the printer bound last; process-wide.
int GetLegacyLayoutValue();
void SetLegacyLayoutValue(int generation);

// Log flags of a legacy handle.
enum : DWORD { kLegacyLogErrors = 1, kLegacyLogWarnings = 2, kLegacyLogTraces = 4 };

