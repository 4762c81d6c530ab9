// The hand-written converters of the Tembrol fax line.
#include "settingslib/models/tembrol/tembrol_fax.h"

namespace tembrol::fax {

int CCustomEdgeConverter::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  LONG n = 0;
  if (keywordId != spec_.keywordId || !ReadNumber(value, &n) || n < spec_.min || n > spec_.max)
    return CAttrConverter::Convert(keywordId, value, set);
  const Arg v[] = {n, n};
  return WriteTargets(set, spec_.targets, v);
}

}  // namespace tembrol::fax
