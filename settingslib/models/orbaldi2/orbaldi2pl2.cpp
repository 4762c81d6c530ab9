// CQvDdmOrbaldi2_PL2 and CQvDdmOrbaldi2_PL2_QK47: their eight registrations, members and paper margins.
#include "settingslib/models/orbaldi2/orbaldi2pl2.h"

#include "platform/win/winbase.h"
#include "settingslib/catalogue/orbaldi2_drivers.h"
#include "settingslib/models/orbaldi2/orbaldi2pl2_print.h"
#include "settingslib/models/orbaldi2/orbaldi2pl2_rules.h"
#include "settingslib/rules/model_kit.h"

namespace orbaldi2::pl2 {
namespace {

// The first printer, the tray-module printer, then the other six, from the later driver version on.
constexpr SupportedWindow kWindow{catalogue::kOrbaldi2MinVersion, catalogue::kOrbaldi2VersionEnd};
constexpr DWORD kMin = catalogue::kOrbaldi2PL2MinVersion;
const RegisterModel<CQvDdmOrbaldi2_PL2> kFirst{catalogue::Orbaldi2DriverName(0), 100, 1013, 1328, kMin, 46, kWindow};
const RegisterModel<CQvDdmOrbaldi2_PL2_QK47> kTrayModuleModel{catalogue::Orbaldi2DriverName(1), 100, 1013, 1329,
                                                              kMin, 46, kWindow};
const RegisterModel<CQvDdmOrbaldi2_PL2> kOthers[] = {
    {catalogue::Orbaldi2DriverName(2), 100, 1013, 1330, kMin, 46, kWindow},
    {catalogue::Orbaldi2DriverName(3), 100, 1013, 1331, kMin, 46, kWindow},
    {catalogue::Orbaldi2DriverName(4), 100, 1013, 1332, kMin, 46, kWindow},
    {catalogue::Orbaldi2DriverName(5), 100, 1013, 1333, kMin, 46, kWindow},
    {catalogue::Orbaldi2DriverName(6), 100, 1013, 1334, kMin, 46, kWindow},
    {catalogue::Orbaldi2DriverName(7), 100, 1013, 1335, kMin, 46, kWindow},
};
static_assert(std::size(kOthers) + 2 == catalogue::kOrbaldi2DriverCount);

// In construction order, after the CQvDdmOrbaldi2 part; each replaces an inherited member of the same name but
// those marked new (the inherited DEVAC_Finisher and DEVAC_AFinisher stay).
constexpr MemberSpec kMembers[] = {
    MakeClass<AC_PaperSize2>,  // new
    MakeConditionFirstChoice<AC_OutPaperSize>,
    // Constraint rules.
    CSR_OUTPUTPAPERSIZEtoPAPERSIZE,
    CSR_PAPERSOURCEtoPAPERSIZE,
    CSR_PAPERSIZEtoOHPINSERTSHEETBIN,
    CSR_PAPERSIZEtoFRONTCOVERTRAY,
    CSR_PAPERSIZEtoBACKCOVERTRAY,
    CSR_PAPERSIZEtoINSERTSHEETTRAY,
    CSR_DUPLEXtoOUTPAPER,
    CSR_PAPERSIZEtoPAPETYPE,
    CSR_PAPERSIZEtoOUTBIN,
    CSR_PAPERSIZEtoDISPLAYOVERSIZE,
    // Device options.
    MakePaperSizeGroup<DEVAC_PaperSizeGroup>,
    MakeClass<DEVAC_LongPaperSupport>,  // new
    MakeClass<DEVAC_FinisherA>,         // new
};
static_assert(std::size(kMembers) == 15);

// The tray-module printer's trays and options, as CQvDdmOrbaldi2_QK47's.
constexpr MemberSpec kTrayModuleMembers[] = {
    orbaldi2::AC_PaperSource,
    orbaldi2::AC_OHPInsertSheetBin,
    orbaldi2::AC_FrontCoverBin,
    orbaldi2::AC_BackCoverBin,
    orbaldi2::AC_InsertSheetInterposerBin,
    orbaldi2::AC_SeparatorSheet,
    MakeTrayFallback<orbaldi2::DEVAC_TrayModuleSelect>,
    DEVCSR_TRAYMODULEtoFINISHER,
    DEVCSR_TRAYMODULEtoBIGTRAY,
};
static_assert(std::size(kTrayModuleMembers) == 9);

// CQvDdmOrbaldi2's papers, then the long papers.
constexpr PaperExtent kLongPapers[] = {{"Long", 2100, 9000}, {"LongA", 2970, 9000}, {"LongB", 2970, 12000}};
constexpr auto kPapers = words::Rows(orbaldi2::kPapers, kLongPapers);

}  // namespace
}  // namespace orbaldi2::pl2

using namespace orbaldi2::pl2;

CQvDdmOrbaldi2_PL2::CQvDdmOrbaldi2_PL2(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                       LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmOrbaldi2(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, kMembers);
  CQvDdmOrbaldiPL_uKRW::CreateIgnoreIDTable();
}

CQvDdmOrbaldi2_PL2::~CQvDdmOrbaldi2_PL2() = default;

int CQvDdmOrbaldi2_PL2::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  Sleep(0);  // as every operation of the class
  return CheckPaperMargins(*this, paperName, margins, kPapers, kMarginsUpTo500);
}

CQvDdmOrbaldi2_PL2_QK47::CQvDdmOrbaldi2_PL2_QK47(DWORD logFlags, const char* printerName, const char* driverName,
                                                 LONG kind, LONG typeDetail, LONG modelId, DWORD driverVersion,
                                                 LONG defaultMargin)
    : CQvDdmOrbaldi2_PL2(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion,
                         defaultMargin) {
  AddMembers(*this, kTrayModuleMembers);
  CQvDdmOrbaldiPL_uKRW::CreateIgnoreIDTable();
}

CQvDdmOrbaldi2_PL2_QK47::~CQvDdmOrbaldi2_PL2_QK47() = default;
