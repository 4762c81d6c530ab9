// CQvDdmGrivoltPrinter: its registration, members and the ignore-ID table; the rest is CQvDdmGrivoltPL2_a's.
#include "settingslib/models/grivolt/grivolt_printer.h"

#include "platform/win/winbase.h"
#include "settingslib/catalogue/grivolt_drivers.h"
#include "settingslib/frame/registry.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/grivolt/grivolt_printer_print.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/word_first_choice_kit.h"

namespace grivolt::printer {
namespace {

const RegisterModel<CQvDdmGrivoltPrinter> kRegistration{
    catalogue::GrivoltPrinterDriverName(), kKindPrinter,       143, catalogue::kGrivoltPrinterModelId,
    catalogue::kGrivoltPL2MinVersion,      46, catalogue::kGrivoltFamilyVersionEnd};

// In construction order; each replaces a member of the same name of the base.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    AC_PrintType,
    AC_SintenBoxNumber,
    AC_SintenBoxPassword,
    MakeWordFirstChoiceAskingOnce<AC_Folding>,
    AC_DirectionOfZFolding,
    AC_EnableZFolding,
    AC_PrintMode,
    MakeWordFirstChoice<AC_UseSaddleStapler>,
    AC_KindOfTab,
    // Rules.
    CSR_ROMVERSIONtoFOLDINGMULTI,
    CSR_ROMVERSIONtoPRINTMODE,
    // Device-option converters.
    DEVAC_ROMVERSION,
};
static_assert(std::size(kMembers) == 9 + 2 + 1);

}  // namespace
}  // namespace grivolt::printer

CQvDdmGrivoltPrinter::CQvDdmGrivoltPrinter(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                           LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmGrivoltPL2_a(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, grivolt::printer::kMembers);
  CQvDdmGrivoltPrinter::CreateIgnoreIDTable();
}

CQvDdmGrivoltPrinter::~CQvDdmGrivoltPrinter() = default;

void CQvDdmGrivoltPrinter::CreateIgnoreIDTable() {
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}
