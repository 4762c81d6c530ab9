// The rule decisions, the user-paper and cover-tray facts and the device-option converters of CQvDdmCremlo.
#include "settingslib/models/cremlo/cremlo_rules.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "platform/win/winbase.h"
#include "settingslib/frame/trace.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/value_kit.h"
#include "settingslib/rules/output_size_kit.h"
#include "settingslib/rules/rule_hook_kit.h"
#include "settingslib/rules/paper_kit.h"

namespace cremlo {

namespace {

using value_tests::OneOf;
using value_tests::Decide;
using rule_hooks::RowHolds;

}  // namespace

int OhpSheetsNeedOhpPaper(CMemberLists&, CAttrSet& set, int* result) {
  const LONG type = GetAttrInt(&set, 388), apsType = GetAttrInt(&set, 4102);
  if (apsType != 3 && RowHolds(set, {{265, words::kAutoTray}, {4102, apsType}, {481, 1}})) return Decide(result, P);
  if (type != 3 && RowHolds(set, {{265, words::kTray5}, {388, type}, {481, 1}})) return Decide(result, P);
  return Decide(result, A);
}

int OhpSheetsFromThePaperTray(CMemberLists&, CAttrSet& set, int* result) {
  const LONG source = GetAttrInt(&set, 265), tray = GetAttrInt(&set, 389);
  const bool same = source != words::kAutoTray && source == tray;
  return Decide(result, same && RowHolds(set, {{265, source}, {389, tray}, {481, 1}}) ? P : A);
}

int CoverTrayApartFromOhpTray(DWORD coverTray, CAttrSet& set, int* result) {
  const LONG cover = GetAttrInt(&set, coverTray);
  return cover == GetAttrInt(&set, 389) ? 0 : Decide(result, A);
}

// The paper size, then the output size (the paper size where it is "SameAsPaperSize"), then the source's type.
int OutPaperToPaperType(CMemberLists&, CAttrSet& set, int* result) {
  const LONG size = GetAttrInt(&set, 8);
  LONG out = GetAttrInt(&set, 262);
  if (out == words::kSameAsPaperSize) out = size;
  const LONG type = GetAttrInt(&set, 265) == words::kTray5 ? GetAttrInt(&set, 388) : GetAttrInt(&set, 4102);
  if (OneOf(out, {43, 82, 73, 28})) return Decide(result, OneOf(type, {1, 7, 2, 8}) ? A : P);
  if (type == 3 && words::IsUserSize(out)) return Decide(result, P);
  return Decide(result, A);
}

bool UserNameGiven(CMemberLists&, CAttrSet& set) { return GetAttrStringLength(&set, 1033) > 0; }

// ---- device options

bool On9xFamily(CMemberLists& owner, CAttrSet&) { return Is9xFamilyOwner(owner); }

bool AdminOwnerNameEmpty(CMemberLists&, CAttrSet& set) { return GetAttrTextLength(&set, 1025) == 0; }
bool UserOwnerNameEmpty(CMemberLists&, CAttrSet& set) { return GetAttrTextLength(&set, 1054) == 0; }
int JobOwnerNamesGiven(CMemberLists& owner, CAttrSet& set, int* result) {
  // Each row item read once, as a row reads it.
  const auto row = [&](DWORD a, LONG x, DWORD b, LONG y) {
    return GetAttrInt(&set, a) == x && GetAttrInt(&set, b) == y;
  };
  *result = rule_values::P;
  if (AdminOwnerNameEmpty(owner, set) && row(1068, 0, 1031, 7)) return 1;
  if (UserOwnerNameEmpty(owner, set) && row(1069, 0, 1082, 7)) return 1;
  *result = rule_values::A;
  return 1;
}

// Each looks its targets up first, then tests the device and the settings, each item once.
int DEVAC_DuplexUnit::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {16, 321};
  value_tests::Targets t(set, kTargets);
  if (t && AttrValueIn(set, 775, words::kZero) && !AttrValueIn(set, 16, words::kOne))
    t.Write({1, GetAttrInt(set, 321) == 2 ? Arg(0) : Arg(kAnyValue)});
  return 1;
}

int DEVAC_HDD::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {334};
  value_tests::Targets t(set, kTargets);
  if (t && AttrValueIn(set, 771, words::kZero)) t.Write({0});
  return 1;
}

}  // namespace cremlo

using namespace cremlo;

namespace {

// Edges of user papers in 0.1 mm: what the trays and the duplex path feed, and what prints at all.
constexpr PaperWindow kTrayRange{1480, 2970, 2100, 4318};
constexpr PaperWindow kPrintable{750, 2970, 980, 4318};

}  // namespace

int CQvDdmCremlo::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                               int* flags, int, int) {
  CTraceScope scope(u"", u"LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  if (flags) UserPaperFlags(*this, kTrayRange, flags);
  return 1;
}

int CQvDdmCremlo::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                             int* flags, int, int) {
  CTraceScope scope(u"", u"LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  if (flags) UserPaperFlags(*this, kPrintable, flags);
  return 1;
}

int CQvDdmCremlo::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                          int* flags, int count, int) {
  CTraceScope scope(u"", u"LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  if (!flags) return 1;
  UserPaperFlagsUpTo(*this, kTrayRange, flags, count);
  return 1;
}

int CQvDdmCremlo::LO_CSR_COVERBINtoCOVERTYPE(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int, int,
                                             int) {
  CTraceScope scope(u"", u"LO_CSR_COVERBINtoCOVERTYPE", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  return rule_hooks::CoversAwayFromTray5(set);
}
