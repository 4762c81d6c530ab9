// The rule decisions, the rule helpers and the device-option converters of CQvDdmMovrak.
#include "settingslib/models/selmont/movrak_rules.h"

#include <algorithm>

#include "platform/win/winbase.h"
#include "settingslib/frame/trace.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/output_size_kit.h"
#include "settingslib/rules/value_kit.h"
#include "settingslib/rules/paper_kit.h"

namespace movrak {

namespace {

using value_tests::OneOf;

}  // namespace

int OutPaperToPaperType(CMemberLists&, CAttrSet& set, int* result) {
  const LONG size = EffectiveOutputSize(&set);
  const LONG type = GetAttrInt(&set, 265) == words::kTray5 ? GetAttrInt(&set, 388) : GetAttrInt(&set, 4102);
  if (OneOf(size, {43, 82, 73, 272, 28, 20, 27, 37}))
    *result = type == 1 || type == 2 ? A : P;
  else if (type == 3 && (size == 256 || words::IsUserSize(size) || OneOf(size, {307, 308, 311})))
    *result = P;
  else
    *result = A;
  return 1;
}

int DEVAC_OutputTrayModule::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {444, 266};
  // The targets are looked up before the option is read.
  value_tests::Targets t(set, kTargets);
  if (t && value_tests::Is(set, 823, 0)) t.Write({0, 1});
  return 1;
}

}  // namespace movrak

namespace {

// Fit ranges of the short and long edge, 0.1 mm.
constexpr PaperWindow kSource{760, 2970, 1480, 4320};
constexpr PaperWindow kUsable{750, 2970, 980, 9000};
constexpr PaperWindow kDuplexRange{1000, 2970, 1390, 4320};
constexpr PaperWindow kStacker{750, 2970, 1270, 2970};

// Whether the custom paper lies in the window; a missing edge fails every window.
bool CustomInWindow(CAttrSet* set, const PaperWindow& w) {
  const LONG a = GetAttrInt(set, 555), b = GetAttrInt(set, 556);
  const LONG s = std::min(a, b), l = std::max(a, b);
  return s >= w.shortMin && s <= w.shortMax && l >= w.longMin && l <= w.longMax;
}

}  // namespace

int CQvDdmMovrak::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                               int* flags, int*, int) {
  CTraceScope scope(u"", u"LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  if (flags) UserPaperFlags(*this, kSource, flags);
  return 0;
}

int CQvDdmMovrak::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERPAPER(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                          int*, int*, int) {
  CTraceScope scope(u"", u"LO_CSR_PAPERSOURCEtoPAPERSIZE_USERPAPER", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  return CustomInWindow(set, kSource) ? 1 : 0;
}

int CQvDdmMovrak::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                             int* flags, int, int) {
  CTraceScope scope(u"", u"LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  if (flags) UserPaperFlags(*this, kUsable, flags);
  return 0;
}

int CQvDdmMovrak::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                          int* flags, int count, int) {
  CTraceScope scope(u"", u"LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  if (!flags) return 0;
  UserPaperFlagsUpTo(*this, kDuplexRange, flags, count);
  return 0;
}

int CQvDdmMovrak::LO_CSR_DUPLEXtoPAPERSIZE_USERPAPER(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int, int,
                                                     int) {
  CTraceScope scope(u"", u"LO_CSR_DUPLEXtoPAPERSIZE_USERPAPER", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  return CustomInWindow(set, kDuplexRange) ? 1 : 0;
}

int CQvDdmMovrak::LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                          int* flags, int, int) {
  CTraceScope scope(u"", u"LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  if (flags) UserPaperFlags(*this, kStacker, flags);
  return 0;
}

int CQvDdmMovrak::LO_CSR_OUTBINtoPAPERSIZE_USERPAPER(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                     int* fits, int, int) {
  CTraceScope scope(u"", u"LO_CSR_OUTBINtoPAPERSIZE_USERPAPER", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  if (fits && CustomInWindow(set, kStacker)) *fits = 1;
  return 0;
}
