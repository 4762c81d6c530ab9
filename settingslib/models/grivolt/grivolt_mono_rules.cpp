// The rule pre-checks and rule helpers of CQvDdmGrivoltMono_a.
#include "settingslib/models/grivolt/grivolt_mono_rules.h"

#include <algorithm>

#include "platform/win/winbase.h"
#include "settingslib/frame/trace.h"

namespace grivolt {

int OhpInsertSheetsOff(CMemberLists&, CAttrSet& set, int* result) {
  if (GetAttrInt(&set, 481) != 0) return 0;
  *result = A;
  return 1;
}

int PaperTypeBySize(CMemberLists&, CAttrSet& set, int* result) {
  LONG size = GetAttrInt(&set, 262);
  if (size == kSameAsPaperSize) size = GetAttrInt(&set, 8);
  const LONG type = GetAttrInt(&set, 265) == words::kTray5 ? GetAttrInt(&set, 388) : GetAttrInt(&set, 4102);
  if (OneOf(size, {28, 30, 43, 73, 82, 278, 279}))
    *result = OneOf(type, {1, 2}) ? A : P;
  else if (OneOf(type, {54, 55}))
    *result = OneOf(size, {9, 1}) ? A : P;
  else if (type == 3)
    *result = words::IsUserSize(size) ? P : A;
  else
    *result = A;
  return 1;
}

}  // namespace grivolt

using namespace grivolt;

int CQvDdmGrivoltMono_a::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                                    int* flags, int, int) {
  Sleep(0);
  CTraceScope scope(u"", u"LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  scratch.reset();
  if (flags) UserPaperFlags(*this, kPrintableUserPaper, flags);
  return 1;
}

int CQvDdmGrivoltMono_a::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(CAttrSet*,
                                                                      std::unique_ptr<CConstraintRule> scratch,
                                                                      int* flags, int, int) {
  Sleep(0);
  CTraceScope scope(u"", u"LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  scratch.reset();
  if (flags) UserPaperFlags(*this, kTrayUserPaper, flags);
  return 1;
}

int CQvDdmGrivoltMono_a::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                                 int* flags, int count, int) {
  Sleep(0);
  CTraceScope scope(u"", u"LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  scratch.reset();
  if (!flags) return 1;
  // Only the first `count` slots are the caller's; the count is held to the twenty user papers.
  int all[20] = {};
  UserPaperFlags(*this, kDuplexUserPaper, all);
  const int n = std::clamp(count, 0, 20);
  for (int k = 0; k < n; ++k)
    if (all[k]) flags[k] = 1;
  return 1;
}
