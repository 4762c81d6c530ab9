// CQvDdmFostrelKZT6 and CQvDdmFostrelKZT6PL: their members, rule hooks and ignore-ID tables; the rest is
// CQvDdmFostrel_a's.
#include "settingslib/models/fostrel/fostrelkzt6.h"

#include "platform/win/winbase.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/fostrel/fostrelkzt6_rules.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/output_size_kit.h"
#include "settingslib/rules/paper_kit.h"
#include "settingslib/rules/rule_hook_kit.h"

namespace fostrel {

namespace kzt6 {

namespace {

// Thick-only sizes need thick paper; no transparencies on the custom size and user papers 1 to 19.
int PaperTypeOfSize(LONG size, CAttrSet& set, int* result) {
  static constexpr LONG kThickOnlySizes[] = {43, 82, 278, 279, 269, 30, 28, 37, 20, 27};
  // The custom size and user papers 1 to 19; user paper 20 takes transparencies.
  static constexpr LONG kNoOhpSizes[] = {256, 262, 263, 264, 265, 266, 287, 288, 289, 290,
                                         291, 292, 293, 294, 295, 296, 297, 298, 299, 300};
  const LONG type = GetAttrInt(&set, 265) == words::kTray5 ? GetAttrInt(&set, 388) : GetAttrInt(&set, 4102);
  if (Among(size, kThickOnlySizes))
    *result = type == 1 || type == 2 ? A : P;
  else
    *result = type == 3 && Among(size, kNoOhpSizes) ? P : A;
  return 1;
}

}  // namespace

int PaperTypeForSize(CMemberLists&, CAttrSet& set, int* result) {
  // The paper size, then the output size, both read.
  return PaperTypeOfSize(rule_hooks::EffectiveOutputSizeBothRead(set), set, result);
}

int PaperTypeForOutputSize(CMemberLists&, CAttrSet& set, int* result) {
  // The output size, and the paper size only while it is "SameAsPaperSize".
  return PaperTypeOfSize(EffectiveOutputSize(set), set, result);
}

namespace {

constexpr MemberSpec kMembers[] = {
    // Rules on folding and paper types.
    CSR_PAPERTYPEtoFOLDING,
    CSR_PAPERSIZEtoPAPETYPE,
};
static_assert(std::size(kMembers) == 2);

}  // namespace

}  // namespace kzt6

namespace kzt6pl {

namespace {

constexpr MemberSpec kMembers[] = {
    // Print settings.
    AC_Res,
    AC_DashedLineCycle,
    AC_Screen,
    // Rules on duplex, print mode and resolution.
    CSR_DUPLEXtoOUTPAPER,
    CSR_PRINTMODEtoRESOLUTION,
    CSR_RESOLUTIONtoPAPERSIZE,
    // Device-option rules.
    DEVCSR_JobOwnerName,
    DEVCSR_JobOwnerNameUser,
};
static_assert(std::size(kMembers) == 8);

}  // namespace

}  // namespace kzt6pl

}  // namespace fostrel

CQvDdmFostrelKZT6::CQvDdmFostrelKZT6(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                     LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmFostrel_a(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, fostrel::kzt6::kMembers);
  CQvDdmFostrelKZT6::CreateIgnoreIDTable();
}

CQvDdmFostrelKZT6::~CQvDdmFostrelKZT6() = default;

void CQvDdmFostrelKZT6::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}

CQvDdmFostrelKZT6PL::CQvDdmFostrelKZT6PL(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                         LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmFostrelKZT6(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, fostrel::kzt6pl::kMembers);
  CQvDdmFostrelKZT6PL::CreateIgnoreIDTable();
}

CQvDdmFostrelKZT6PL::~CQvDdmFostrelKZT6PL() = default;

void CQvDdmFostrelKZT6PL::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}

int CQvDdmFostrelKZT6PL::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                                 int* duplex, int count, int) {
  CTraceScope scope(u"", u"LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  UserPaperFlagsUpToOneBuffer(*this, fostrel::kDuplexWindow, duplex, count);
  return 1;
}
