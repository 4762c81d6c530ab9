// The pre-checks of CQvDdmPallund_a's rules and its rule operations.
#include "settingslib/models/pallund/pallund_rules.h"

#include <algorithm>

#include "platform/win/winbase.h"
#include "settingslib/frame/trace.h"
#include "settingslib/rules/paper_kit.h"

namespace pallund {

int OhpTrayOrSourceUnlisted(CMemberLists&, CAttrSet& set, int* result) {
  static constexpr LONG kTrays[] = {7, 1, 3, 2, 257, 4};
  static constexpr LONG kSources[] = {words::kTray5, words::kAutoTray};
  if (Among(GetAttrInt(&set, 389), kTrays) && Among(GetAttrInt(&set, 265), kSources)) return 0;
  *result = A;
  return 1;
}

int NoCover(CMemberLists&, CAttrSet& set, int* result) {
  if (GetAttrInt(&set, 332) != 0) return 0;
  *result = A;
  return 1;
}

int NotStapled(CMemberLists&, CAttrSet& set, int* result) {
  if (GetAttrInt(&set, 320) != 0) return 0;
  *result = A;
  return 1;
}

namespace {

int PrintableUserPapers(CQvDdmPallund_a& object, const char16_t* caption, std::unique_ptr<CConstraintRule> scratch,
                        int* flags, int count) {
  CTraceScope scope(u"", caption, nullptr, 0);
  // The papers up to the number of flags, each once.
  UserPaperFlagsUpTo(object, kPrintableWindow, flags, count);
  scratch.reset();
  return 1;
}

}  // namespace
}  // namespace pallund

using namespace pallund;

int CQvDdmPallund_a::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                                  int* flags, int count, int) {
  return PrintableUserPapers(*this, u"LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION", std::move(scratch), flags,
                             count);
}

int CQvDdmPallund_a::LO_CSR_PAPERSIZE_OUTPAPERtoUSERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                               int* flags, int count, int) {
  return PrintableUserPapers(*this, u"LO_CSR_PAPERSIZE_OUTPAPERtoUSERDEFINITION", std::move(scratch), flags, count);
}

int CQvDdmPallund_a::LO_CSR_PAPERSIZE_OUTPAPERtoDUPLEX_USERDEFINITION(CAttrSet*,
                                                                      std::unique_ptr<CConstraintRule> scratch,
                                                                      int* flags, int count, int) {
  return PrintableUserPapers(*this, u"LO_CSR_PAPERSIZE_OUTPAPERtoDUPLEX_USERDEFINITION", std::move(scratch), flags,
                             count);
}

int CQvDdmPallund_a::LO_CSR_STAPLEtoOUTPAPER_ORIENTATION_NUP(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                             int, int, int) {
  return EvaluateFact(std::move(scratch), set, kOutputClass);
}
