// The rule decisions of CQvDdmVantoro2PL that the rows alone cannot express, and its mailbox punch fact.
#include "settingslib/models/vantoro/vantoro2pl_rules.h"

#include <algorithm>
#include <initializer_list>
#include <memory>

#include "platform/win/winbase.h"
#include "settingslib/frame/trace.h"
#include "settingslib/rules/value_kit.h"

namespace vantoro::v2pl {
namespace {

using value_tests::OneOf;
using value_tests::Decide;

bool IsMailBin(LONG selection) { return selection >= 3 && selection <= 12; }

// The paper types a mailbox bin takes.
bool MailBinType(LONG type) { return OneOf(type, {0, 11, 13, 14, 15, 16, 17, 22, 48, 56}); }

bool CoverFromBypass(CMemberLists& owner, CAttrSet& set) {
  return FactAnswer<&CQvDdmKetrov::LO_CSR_COVERBINtoCOVERTYPE>(owner, set) == 0;
}

}  // namespace

int CoverNotFromBypass(CMemberLists& owner, CAttrSet& set, int* result) {
  return CoverFromBypass(owner, set) ? 0 : Decide(result, A);
}

int MailBinPaperTypes(CMemberLists&, CAttrSet& set, int* result) {
  // The output selection, the source, then the paper type of that source.
  const LONG selection = GetAttrInt(&set, 444);
  const LONG source = GetAttrInt(&set, 265);
  const LONG type = source == words::kTray5 ? GetAttrInt(&set, 388) : GetAttrInt(&set, 4102);
  if (IsMailBin(selection) && (source == words::kAutoTray || source == words::kTray5))
    return Decide(result, MailBinType(type) ? A : P);
  return Decide(result, A);
}

int MailBinCoverPaperTypes(CMemberLists& owner, CAttrSet& set, int* result) {
  if (!CoverFromBypass(owner, set)) return Decide(result, A);
  if (IsMailBin(GetAttrInt(&set, 444))) return Decide(result, MailBinType(GetAttrInt(&set, 388)) ? A : P);
  return Decide(result, A);
}

int FinisherType16Or4(CMemberLists&, CAttrSet& set) {
  const LONG type = GetAttrInt(&set, 807);
  return type == 16 ? 0 : type == 4 ? 1 : -1;
}

int FinisherFoldRows(CMemberLists&, CAttrSet& set) {
  const LONG type = GetAttrInt(&set, 807);
  return type == 16 ? 0 : type == 4 ? 1 : -1;
}

int MailBinRows(CMemberLists&, CAttrSet& set) {
  const LONG selection = GetAttrInt(&set, 444);
  return IsMailBin(selection) ? static_cast<int>(selection - 3) : kChoiceAllows;
}

int MailBinOrOtherBin(CMemberLists&, CAttrSet& set) { return IsMailBin(GetAttrInt(&set, 444)) ? 0 : 1; }

}  // namespace vantoro::v2pl

using namespace vantoro::v2pl;

int CQvDdmVantoro2PL::LO_CSR_COVERBINtoCOVERTYPE(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int, int,
                                                 int) {
  CTraceScope scope(u"", u"LO_CSR_COVERBINtoCOVERTYPE", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  LONG v[6];
  for (int i = 0; i < 6; ++i) v[i] = GetAttrInt(set, static_cast<DWORD>(404 + i));
  for (int i = 0; i < 3; ++i)
    if (v[i] != 0 && v[i + 3] == words::kTray5) return 0;
  return 1;
}

int CQvDdmVantoro2PL::LO_CSR_INPUTBINtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                     int* result, int, int) {
  CTraceScope scope(u"", u"LO_CSR_INPUTBINtoPUNCHPOSITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  const LONG position = GetAttrInt(set, 344);
  if (result) *result = position == 257 || position == 514 ? 0 : 1;
  return 1;
}

int CQvDdmVantoro2PL::LO_CSR_PAPERSIZEtoPUNCHPOSITION_MAILBOX(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                             int, int, int) {
  return EvaluateFact(std::move(scratch), set, kMailBinPunchFact);
}
