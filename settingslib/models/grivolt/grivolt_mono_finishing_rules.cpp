// The pre-checks of the finishing rules of CQvDdmGrivoltMono_a.
#include "settingslib/models/grivolt/grivolt_mono_finishing_rules.h"

namespace grivolt {

int NoMixedPosition(CMemberLists&, CAttrSet& set, int* result) {
  const LONG staple = GetAttrInt(&set, 320);
  if (staple == 9 || staple == 10 || GetAttrInt(&set, 341) == 5) return 0;
  *result = A;
  return 1;
}

}  // namespace grivolt
