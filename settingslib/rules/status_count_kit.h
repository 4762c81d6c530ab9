// Counts over the 16-bit fields of a client record that a status operation reports.
#pragma once

#include <cstddef>

#include "platform/win/winbase.h"

// Writes at `countAt` the number of the `fields` 16-bit fields from `firstAt` on whose signed value is at
// least `least`: the insert-sheet positions in use (pages 2 and above) of the status record.
void CountRecordWordsAtLeast(BYTE* record, size_t countAt, size_t firstAt, size_t fields = 20, SHORT least = 2);
