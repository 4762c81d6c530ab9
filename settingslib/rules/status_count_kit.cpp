// Counts over the 16-bit fields of a client record.
#include "settingslib/rules/status_count_kit.h"

#include <cstring>

void CountRecordWordsAtLeast(BYTE* record, size_t countAt, size_t firstAt, size_t fields, SHORT least) {
  if (!record) return;
  SHORT count = 0;
  for (size_t k = 0; k < fields; ++k) {
    SHORT value = 0;
    std::memcpy(&value, record + firstAt + 2 * k, 2);
    if (value >= least) ++count;
  }
  std::memcpy(record + countAt, &count, 2);
}
