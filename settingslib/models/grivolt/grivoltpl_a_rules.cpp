// The rule pre-checks and rule helpers of CQvDdmGrivoltPL_a.
#include "settingslib/models/grivolt/grivoltpl_a_rules.h"

#include <algorithm>

#include "platform/win/winbase.h"
#include "settingslib/frame/trace.h"

namespace grivolt::language {

int NoInterleafSheets(CMemberLists&, CAttrSet& set, int* result) {
  if (GetAttrInt(&set, 481) != 0) return 0;
  *result = A;
  return 1;
}

namespace {

// The shorter and longer edge of stored user paper n (1 to 20); false when it is not stored.
bool UserPaperEdges(CDrvQvBase& object, int n, LONG& shortEdge, LONG& longEdge) {
  LONG x = 0, y = 0;
  char name[64] = {};
  if (!object.GetForm(n, &x, &y, name, sizeof name)) return false;
  shortEdge = std::min(x, y);
  longEdge = std::max(x, y);
  return true;
}

bool Inside(const PaperWindow& w, LONG shortEdge, LONG longEdge) {
  return shortEdge >= w.shortMin && shortEdge <= w.shortMax && longEdge >= w.longMin && longEdge <= w.longMax &&
         (!w.also || w.also(shortEdge, longEdge));
}

}  // namespace
}  // namespace grivolt::language

using namespace grivolt::language;

int CQvDdmGrivoltPL_a::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(CAttrSet*,
                                                                    std::unique_ptr<CConstraintRule> scratch,
                                                                    int* first, int* second, int* third) {
  Sleep(0);
  CTraceScope scope(u"", u"LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION", owner_, 0);
  scratch.reset();
  if (!first || !second || !third) return 1;
  for (int k = 0; k < 20; ++k) {
    LONG s = 0, l = 0;
    if (!UserPaperEdges(*this, k + 1, s, l)) continue;
    if (Inside(kFirstTrayUserPaper, s, l)) first[k] = 1;
    if (Inside(kSecondTrayUserPaper, s, l)) second[k] = 1;
    if (Inside(kThirdTrayUserPaper, s, l)) third[k] = 1;
  }
  return 1;
}

int CQvDdmGrivoltPL_a::LO_CSR_PAPERSIZEtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                        int, int, int) {
  if (!scratch || !set) return 0;
  const LONG code = EvaluateFact(std::move(scratch), set, grivolt::production::kStapleFact);
  if (code) return code;
  // A user paper as the effective output size: saddle stitching by its window, else both double-staple edges.
  LONG size = GetAttrInt(set, 262);
  if (size == kSameAsPaperSize) size = GetAttrInt(set, 8);
  const int k = UserSizeIndex(size);
  LONG s = 0, l = 0;
  if (k < 0 || !UserPaperEdges(*this, k + 1, s, l)) return 0;
  if (GetAttrInt(set, 320) == 11) return Inside(grivolt::kSaddleUserPaper, s, l) ? 48 : 0;
  return Inside(grivolt::production::kDoubleStapleUserPaper, s, l) ? 3 : 0;
}

int CQvDdmGrivoltPL_a::LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                               int* saddle, int, int) {
  Sleep(0);
  CTraceScope scope(u"", u"LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITION", owner_, 0);
  scratch.reset();
  if (!saddle) return 1;
  for (int k = 0; k < 20; ++k) {
    LONG s = 0, l = 0;
    if (UserPaperEdges(*this, k + 1, s, l) && Inside(kBookletTrayUserPaper, s, l)) saddle[k] = 1;
  }
  return 1;
}
