// The pre-checks of the finishing rules of CQvDdmGrivoltMono_a, and its rule helpers for them.
#include "settingslib/models/grivolt/grivolt_mono_finishing_rules.h"

#include "settingslib/frame/trace.h"

namespace grivolt {

int NoMixedPosition(CMemberLists&, CAttrSet& set, int* result) {
  const LONG staple = GetAttrInt(&set, 320);
  if (staple == 9 || staple == 10 || GetAttrInt(&set, 341) == 5) return 0;
  *result = A;
  return 1;
}

}  // namespace grivolt

using namespace grivolt;

int CQvDdmGrivoltMono_a::LO_CSR_COVERBINtoCOVERTYPE(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int, int,
                                                    int) {
  CTraceScope scope(u"", u"LO_CSR_COVERBINtoCOVERTYPE", nullptr, 0);
  scratch.reset();
  if (!set) return 1;
  // Front cover, back cover and insert sheet with their trays; an absent switch reads -1 and counts as on.
  static constexpr DWORD kSheets[][2] = {{404, 407}, {405, 408}, {406, 409}};
  for (const auto& [on, tray] : kSheets)
    if (GetAttrInt(set, on) != 0 && GetAttrInt(set, tray) == words::kMsi) return 0;
  return 1;
}
