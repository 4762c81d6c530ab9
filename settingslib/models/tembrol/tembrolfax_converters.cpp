// The hand-written converters of the Tembrol fax line.
#include "settingslib/models/tembrol/tembrol_fax.h"

namespace tembrol::fax {

int CCustomEdgeConverter::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  if (keywordId != spec_.keywordId || !value) return CAttrConverter::Convert(keywordId, value, set);
  // Both edges are looked up before the value is read.
  CAttrSet local(false);
  if (set && !GatherTargets(set, spec_.targets, local)) return CAttrConverter::Convert(keywordId, value, set);
  LONG n = 0;
  if (!ReadNumber(value, &n) || n < spec_.min || n > spec_.max) return CAttrConverter::Convert(keywordId, value, set);
  if (!set) return 1;
  const Arg v[] = {n, n};
  return AssignAttributeValues(&local, v);
}

}  // namespace tembrol::fax
