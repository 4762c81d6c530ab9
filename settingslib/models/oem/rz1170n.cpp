// CQvDvmdRZ1170N: registration, and the members that replace those of CQvDvmdRZ1640N.
#include "settingslib/models/oem/rz_models.h"
#include "settingslib/models/oem/rz_print.h"
#include "settingslib/models/oem/rz_register.h"
#include "settingslib/models/oem/rz_reset.h"
#include "settingslib/models/oem/rz_rules.h"

namespace oem {
namespace {

const RegisterNames<CQvDvmdRZ1170N> kRegistrations{catalogue::RZ1170NDriverNames(), kKindOem, 301, 4061,
                                                   catalogue::kOemMinVersion};

constexpr const char* kOwner = "CQvDvmdRZ1170N";

constexpr RuleSpec CSR_HOPtoPAPERSOURCE = OwnedBy(kHopToSource, kOwner);
constexpr RuleSpec CSR_HOPtoOHPTray = OwnedBy(kHopToOhpTray, kOwner);
constexpr RuleSpec CSR_HOPtoPerPageTray = OwnedBy(kHopToPerPageTray, kOwner);
constexpr RuleSpec CSR_DUPLEXtoOUTPAPERSIZE = OwnedBy(kDuplexToOutPaperB, kOwner);
constexpr RuleSpec CSR_DUPLEXtoPAPERQUALITY = OwnedBy(kDuplexToQualityB, kOwner);
constexpr RuleSpec CSR_DUPLEXtoDEFAULTSOURCE{"CSR_DUPLEXtoDEFAULTSOURCE", kOwner, {}, {}, {}};
constexpr RuleSpec CSR_NUPtoPAPERSIZE = OwnedBy(kNupToPaperB, kOwner);
constexpr RuleSpec CSR_ORIENTATIONtoPAPERSIZE = OwnedBy(kOrientationToPaperB, kOwner);
constexpr RuleSpec CSR_PAPERSIZEtoPAPERQUALITY = OwnedBy(kPaperSizeToQualityB, kOwner);
constexpr RuleSpec CSR_PAPERSIZEtoHOPPER_500{"CSR_PAPERSIZEtoHOPPER_500", kOwner, {}, {}, {}};
constexpr RuleSpec CSR_FEEDER2toDEFAULTSOURCE{"CSR_FEEDER2toDEFAULTSOURCE", kOwner, {}, {}, {}};
constexpr RuleSpec CSR_FEEDER3toDEFAULTSOURCE{"CSR_FEEDER3toDEFAULTSOURCE", kOwner, {}, {}, {}};
constexpr RuleSpec CSR_FEEDER4toDEFAULTSOURCE{"CSR_FEEDER4toDEFAULTSOURCE", kOwner, {}, {}, {}};
constexpr RuleSpec CSR_DEFAULTSOURCEtoOUTPAPERSIZE = OwnedBy(kSourceToOutPaperC, kOwner);
constexpr RuleSpec CSR_PAPERQUALITYtoDEFAULTSOURCE = OwnedBy(kQualityToSource, kOwner);
constexpr RuleSpec CSR_PAPERQUALITYtoFEED_OTHERPAGE = OwnedBy(kOtherPageByTray, kOwner);
constexpr RuleSpec CSR_PAPERQUALITYtoFEED_OHP = OwnedBy(kOhpByTray, kOwner);
constexpr RuleSpec CSR_PAPERQUALITYtoFEED_SLIPSHEET = OwnedBy(kSlipSheetByTray, kOwner);
constexpr RuleSpec CSR_FEEDER2toFEEDER3{"CSR_FEEDER2toFEEDER3", kOwner, {}, {}, {}};
constexpr RuleSpec CSR_FEEDER3toFEEDER4{"CSR_FEEDER3toFEEDER4", kOwner, {}, {}, {}};

using namespace rz1170;

// In construction order; all but AC_OutBin and the new rules replace inherited members.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    MakeResetList<kSetDefault1170>,
    MakeChoice<kPaperSizeReduced>,
    MakeChoice<kOutPaperShort>,
    AC_OutBin,
    AC_PaperSource,
    AC_OffsetCatch,
    AC_PaperType,
    AC_OHPInsertSheetBin,
    AC_Res,
    AC_FaceCoverTray,
    AC_ReverceCoverTray,
    AC_RZFirstPageFeed,
    AC_RZSecondPageFeed,
    AC_RZOtherPageFeed,
    AC_RZOHPSheetBin,
    AC_RZChroma,
    MakeChoice<AC_RZIntensifyContrast>,
    AC_RZGrayDotDensity,
    AC_RZPaperSizeErrDetect,
    // Constraint rules.
    CSR_HOPtoPAPERSOURCE,
    CSR_HOPtoOHPTray,
    CSR_HOPtoPerPageTray,
    CSR_DUPLEXtoOUTPAPERSIZE,
    CSR_DUPLEXtoPAPERQUALITY,
    CSR_DUPLEXtoDEFAULTSOURCE,
    CSR_NUPtoPAPERSIZE,
    CSR_ORIENTATIONtoPAPERSIZE,
    CSR_PAPERSIZEtoPAPERQUALITY,
    CSR_PAPERSIZEtoHOPPER_500,
    CSR_FEEDER2toDEFAULTSOURCE,
    CSR_FEEDER3toDEFAULTSOURCE,
    CSR_FEEDER4toDEFAULTSOURCE,
    CSR_DEFAULTSOURCEtoOUTPAPERSIZE,
    CSR_PAPERQUALITYtoDEFAULTSOURCE,
    CSR_PAPERQUALITYtoFEED_OTHERPAGE,
    CSR_PAPERQUALITYtoFEED_OHP,
    CSR_PAPERQUALITYtoFEED_SLIPSHEET,
    CSR_FEEDER2toFEEDER3,
    CSR_FEEDER3toFEEDER4,
};
static_assert(std::size(kMembers) == 19 + 20);

}  // namespace
}  // namespace oem

CQvDvmdRZ1170N::CQvDvmdRZ1170N(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                               LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDvmdRZ1640N(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, oem::kMembers);
  CQvDvmdRZ1170N::CreateIgnoreIDTable();
}

CQvDvmdRZ1170N::~CQvDvmdRZ1170N() = default;

void CQvDvmdRZ1170N::CreateIgnoreIDTable() { InstallRZIgnoreTable(); }
