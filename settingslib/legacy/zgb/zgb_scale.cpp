/*
 * Keeps a range-checked scale percentage as a pending change; 400 fits int16_t easily.
 */
#include "settingslib/legacy/zgb/zgb_scale.h"

int CommonSetScaleZgb2(LegacySettings* s, LONG value, int, int, DWORD) {
  if (!s || value < 25 || value > 400) return 0;
  s->scale = static_cast<int16_t>(value);
  SetChange(*s, ChangeBit{1, 23});
  return 1;
}
