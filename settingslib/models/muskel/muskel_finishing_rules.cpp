// The large trays' staple and punch edges and the user papers of the finisher and its main tray.
#include "settingslib/models/muskel/muskel_finishing_rules.h"

#include <algorithm>
#include <initializer_list>

#include "settingslib/frame/trace.h"

namespace muskel {
namespace {

// The large trays feed the sheet so that, with the page in portrait at 1, 4 or 16 pages per sheet or in
// landscape at the other counts, the upper and bottom edges take no double staple or punch; otherwise the
// left and right edges. An absent orientation counts as not portrait, an absent page count as none of those.
// The pages per sheet, the position (item `id`) and the orientation are read in that order; whether the
// position is in `upperAndBottom` on such a layout, else in `leftAndRight`.
bool EdgeRefused(CAttrSet* set, DWORD id, std::initializer_list<LONG> upperAndBottom,
                 std::initializer_list<LONG> leftAndRight) {
  const bool grouped = OneOf(GetAttrInt(set, 295), {1, 4, 16});
  const LONG position = GetAttrInt(set, id);
  const bool portrait = GetAttrInt(set, 7) == words::kPortrait;
  return OneOf(position, portrait == grouped ? upperAndBottom : leftAndRight);
}

// Sets allowed[k - 1] for each user paper k of 1 to `last` (at most 20) that GetForm reads and `fits` takes
// by its longer edge; the other entries keep their values.
void MarkUserPapers(CDrvQvBase& object, int last, int* allowed, bool (*fits)(LONG longEdge)) {
  LONG x = 0, y = 0;
  char name[64] = {};
  for (int k = 1; allowed && k <= last && k <= 20; ++k)
    if (object.GetForm(k, &x, &y, name, sizeof name) && fits(std::max(x, y))) allowed[k - 1] = 1;
}

}  // namespace
}  // namespace muskel

using namespace muskel;

int CQvDdmMuskel_31::LO_CSR_INPUTBINtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* fits,
                                                     int, int) {
  CTraceScope scope(u"", u"LO_CSR_INPUTBINtoSTAPLEPOSITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  if (fits) *fits = EdgeRefused(set, 320, {3, 7}, {1, 5}) ? 0 : 1;
  return 1;
}

int CQvDdmMuskel_31::LO_CSR_INPUTBINtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* fits,
                                                    int, int) {
  CTraceScope scope(u"", u"LO_CSR_INPUTBINtoPUNCHPOSITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  if (fits) *fits = EdgeRefused(set, 341, {2, 4}, {1, 3}) ? 0 : 1;
  return 1;
}

int CQvDdmMuskel_31::LO_CSR_CFINISHERtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                                int* allowed, int count, int) {
  CTraceScope scope(u"", u"LO_CSR_CFINISHERtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  // The table holds 20 papers; a larger count reads no further.
  MarkUserPapers(*this, count, allowed, [](LONG longEdge) { return longEdge < 4831; });
  return 1;
}

int CQvDdmMuskel_31::LO_CSR_TOPTRAYoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                             int* allowed, int, int) {
  CTraceScope scope(u"", u"LO_CSR_TOPTRAYoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  MarkUserPapers(*this, 20, allowed, [](LONG longEdge) { return longEdge >= 1400; });
  return 1;
}
