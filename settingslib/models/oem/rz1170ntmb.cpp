// CQvDvmdRZ1170NTMB: registration and members, on the brand's base.
#include "settingslib/models/oem/rz_models.h"
#include "settingslib/models/oem/rz_print.h"
#include "settingslib/models/oem/rz_register.h"
#include "settingslib/models/oem/rz_reset.h"
#include "settingslib/models/oem/rz_rules.h"

namespace oem {
namespace {

const RegisterNames<CQvDvmdRZ1170NTMB> kRegistrations{catalogue::RZ1170NTMBDriverNames(), kKindOem, 301, 4069,
                                                      catalogue::kOemMinVersion};

constexpr const char* kOwner = "CQvDvmdRZ1170NTMB";

constexpr RuleSpec CSR_HOPtoPAPERSOURCE = OwnedBy(kHopToSource, kOwner);
constexpr RuleSpec CSR_HOPtoOHPTray = OwnedBy(kHopToOhpTray, kOwner);
constexpr RuleSpec CSR_HOPtoPerPageTray = OwnedBy(kHopToPerPageTray, kOwner);
constexpr RuleSpec CSR_NUPtoZOOM = OwnedBy(kNupToZoom, kOwner);
constexpr RuleSpec CSR_DUPLEXtoOUTPAPERSIZE = OwnedBy(kDuplexToOutPaperB, kOwner);
constexpr RuleSpec CSR_DUPLEXtoPAPERQUALITY = OwnedBy(kDuplexToQualityB, kOwner);
constexpr RuleSpec CSR_NUPtoPAPERSIZE = OwnedBy(kNupToPaperB, kOwner);
constexpr RuleSpec CSR_ORIENTATIONtoPAPERSIZE = OwnedBy(kOrientationToPaperB, kOwner);
constexpr RuleSpec CSR_PAPERSIZEtoPAPERQUALITY = OwnedBy(kPaperSizeToQualityB, kOwner);
constexpr RuleSpec CSR_DEFAULTSOURCEtoOUTPAPERSIZE = OwnedBy(kSourceToOutPaperC, kOwner);
constexpr RuleSpec CSR_PAPERQUALITYtoDEFAULTSOURCE = OwnedBy(kQualityToSource, kOwner);
constexpr RuleSpec CSR_PAPERQUALITYtoFEED_OTHERPAGE = OwnedBy(kOtherPageByTray, kOwner);
constexpr RuleSpec CSR_PAPERQUALITYtoFEED_OHP = OwnedBy(kOhpByTray, kOwner);
constexpr RuleSpec CSR_PAPERQUALITYtoFEED_SLIPSHEET = OwnedBy(kSlipSheetByTray, kOwner);
constexpr RuleSpec CSR_FORMFILE = OwnedBy(kFormFile, kOwner);

using namespace rz1630;

// In construction order.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    MakeResetList<kSetDefault1170>,
    MakeChoice<kPaperSizeReduced>,
    MakeChoice<kOutPaperShort>,
    AC_Scale,
    rz1640::AC_EnvelopeRotate,
    AC_Orientation,
    AC_NupOrientation,
    AC_Nup,
    AC_Duplex,
    rz1170::AC_OutBin,
    rz1170::AC_PaperSource,
    rz1640::AC_Copies,
    AC_DepartmentSort,
    rz1170::AC_PaperType,
    rz1640::AC_OHPInsertSeetType,
    rz1170::AC_OHPInsertSheetBin,
    MakeChoice<AC_PrintMode>,
    AC_AdjustObjectLightness,
    AC_AdjustObjectContrast,
    AC_TextSmoothing,
    rz1170::AC_Res,
    AC_PageSave,
    AC_TonerSave,
    MakeChoice<AC_TT_Substitute>,
    AC_FormPath,
    AC_FormName,
    MakeChoice<AC_FormMake>,
    rz1640::AC_FaceCover,
    rz1640::AC_ReverceCover,
    rz1170::AC_FaceCoverTray,
    rz1170::AC_ReverceCoverTray,
    AC_Zoom,
    AC_NupFrame,
    AC_RZNupPageNumber,
    AC_RZDuplexStartPage,
    AC_RZLayout,
    rz1170::AC_RZFirstPageFeed,
    rz1170::AC_RZSecondPageFeed,
    rz1170::AC_RZOtherPageFeed,
    rz1170::AC_RZOHPSheetBin,
    AC_RZDarkColor,
    AC_RZColorReverse,
    AC_RZRedGamma,
    AC_RZGreenGamma,
    AC_RZBlueGamma,
    AC_RZBlackMixer,
    AC_RZWhiteMixer,
    AC_RZSharpEdge,
    rz1170::AC_RZChroma,
    MakeChoice<AC_RZChromaValue>,
    MakeChoice<AC_RZChromaValueContrast>,
    MakeChoice<AC_RZDithering>,
    MakeChoice<rz1170::AC_RZIntensifyContrast>,
    AC_RZLowResPrint,
    AC_RZBrushPattern,
    AC_RZOCRPitch,
    AC_RZPrintFacePosUpper,
    AC_RZPrintFacePosLeft,
    AC_RZPrintReservePosUpper,
    AC_RZPrintReservePosLeft,
    AC_RZPanelDisplay,
    MakeLeadByteFreeText<AC_RZPanelString>,
    AC_RZDrawFormDataFirst,
    // Constraint rules.
    CSR_HOPtoPAPERSOURCE,
    CSR_HOPtoOHPTray,
    CSR_HOPtoPerPageTray,
    CSR_NUPtoZOOM,
    CSR_DUPLEXtoOUTPAPERSIZE,
    CSR_DUPLEXtoPAPERQUALITY,
    CSR_NUPtoPAPERSIZE,
    CSR_ORIENTATIONtoPAPERSIZE,
    CSR_PAPERSIZEtoPAPERQUALITY,
    CSR_DEFAULTSOURCEtoOUTPAPERSIZE,
    CSR_PAPERQUALITYtoDEFAULTSOURCE,
    CSR_PAPERQUALITYtoFEED_OTHERPAGE,
    CSR_PAPERQUALITYtoFEED_OHP,
    CSR_PAPERQUALITYtoFEED_SLIPSHEET,
    CSR_FORMFILE,
};
static_assert(std::size(kMembers) == 63 + 15);

}  // namespace
}  // namespace oem

CQvDvmdRZ1170NTMB::CQvDvmdRZ1170NTMB(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                     LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDvmdRZ(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  CDrvQvBase::CreateIgnoreIDTable();
  AddMembers(*this, oem::kMembers);
  CQvDvmdRZ1170NTMB::CreateIgnoreIDTable();
}

CQvDvmdRZ1170NTMB::~CQvDvmdRZ1170NTMB() = default;

void CQvDvmdRZ1170NTMB::CreateIgnoreIDTable() { InstallRZIgnoreTable(); }
