#include "settingslib/legacy/legacy_text.h"

int IsAllDigits(const char* text) {
  if (!text) return 0;
  for (; *text; ++text)
    if (*text < '0' || *text > '9') return 0;
  return 1;
}
