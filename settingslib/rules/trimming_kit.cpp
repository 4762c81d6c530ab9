#include "settingslib/rules/trimming_kit.h"

int TrimmingSizeForSetting(CDrvQvBase& o, LONG upper, LONG lower, LONG defaultSize, LONG entered, LONG* result) {
  if (!result) return 0;
  LONG length = 0;
  if (o.GetOutputPaperLength(&length) != 1) return 0;
  int trimmer = 0, booklet = 0;
  if (!o.GetData(&trimmer, 828) || !o.GetData(&booklet, 794)) return 0;
  // The size as the unit's 16-bit field holds it.
  const LONG size = trimmer && booklet ? static_cast<SHORT>(length / 2 - entered) : defaultSize;
  if (size < lower || size > upper) return 0;
  *result = size;
  return 1;
}
