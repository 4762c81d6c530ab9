// The size the output paper has, as many rules and hooks read it.
#pragma once

#include "settingslib/rules/framework.h"
#include "settingslib/rules/words.h"

// The output size (262), or the paper size (8) while the output size is "SameAsPaperSize"; an absent or
// non-integer item reads -1.
inline LONG EffectiveOutputSize(const CAttrSet* set) {
  const LONG output = GetAttrInt(set, 262);
  return output == words::kSameAsPaperSize ? GetAttrInt(set, 8) : output;
}
inline LONG EffectiveOutputSize(const CAttrSet& set) { return EffectiveOutputSize(&set); }
// The output size (262) is "SameAsPaperSize": the page is printed at its paper size.
inline bool PrintsAtPaperSize(const CAttrSet* set) { return GetAttrInt(set, 262) == words::kSameAsPaperSize; }
inline bool PrintsAtPaperSize(const CAttrSet& set) { return PrintsAtPaperSize(&set); }
