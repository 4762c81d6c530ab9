// CQvDdmV7QA_rc: the V7QA printers whose paper source and cover tray know no multi-tray positions.
#include "settingslib/models/v7qa/v7qa.h"

#include "settingslib/models/v7qa/v7qa_print.h"
#include "settingslib/models/v7qa/v7qa_rules.h"

namespace v7qa::rc {
namespace {

// In construction order; each replaces the member of its name, which moves to the end of its list.
constexpr MemberSpec kMembers[] = {
    AC_PaperSource,
    AC_CoverBin,
    CSR_P4TRAYtoTRAY2,
    CSR_PMULTITRAYtoTRAY2,
};
static_assert(std::size(kMembers) == 4);

}  // namespace
}  // namespace v7qa::rc

CQvDdmV7QA_rc::CQvDdmV7QA_rc(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                             LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmV7QA(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, v7qa::rc::kMembers);
  CreateIgnoreIDTable();
}

CQvDdmV7QA_rc::~CQvDdmV7QA_rc() = default;
