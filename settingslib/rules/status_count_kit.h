// Counts over the 16-bit fields of a client record that a status operation reports.
#pragma once

#include <array>
#include <cstddef>

#include "platform/win/winbase.h"
#include "settingslib/rules/converter_kit.h"

// Writes at `countAt` the number of the `fields` 16-bit fields from `firstAt` on whose signed value is at
// least `least`: the insert-sheet positions in use (pages 2 and above) of the status record.
void CountRecordWordsAtLeast(BYTE* record, size_t countAt, size_t firstAt, size_t fields = 20, SHORT least = 2);

namespace status_fields {
// The insert-sheet page positions 1 to 20 of the status record: items 415 to 434 at 266 to 304, as they are.
inline constexpr auto kInsertPositionFields = [] {
  std::array<RecordField, 20> f{};
  for (size_t i = 0; i < f.size(); ++i) f[i] = {266 + 2 * i, static_cast<DWORD>(415 + i)};
  return f;
}();
}  // namespace status_fields
