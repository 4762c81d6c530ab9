// CQvDvmdRZ1340N: registration and members, on the brand's base; no two-sided printing and no hopper 4.
#include "settingslib/models/oem/rz_models.h"
#include "settingslib/models/oem/rz_print.h"
#include "settingslib/models/oem/rz_register.h"
#include "settingslib/models/oem/rz_reset.h"
#include "settingslib/models/oem/rz_rules.h"

namespace oem {
namespace {

const RegisterNames<CQvDvmdRZ1340N> kRegistrations{catalogue::RZ1340NDriverNames(), kKindOem, 301, 4055,
                                                   catalogue::kOemMinVersion};

constexpr const char* kOwner = "CQvDvmdRZ1340N";

constexpr RuleSpec CSR_NUPtoZOOM = OwnedBy(kNupToZoom, kOwner);
constexpr RuleSpec CSR_NUPtoPAPERSIZE = OwnedBy(kNupToPaperA, kOwner);
constexpr RuleSpec CSR_ORIENTATIONtoPAPERSIZE = OwnedBy(kOrientationToPaperA, kOwner);
constexpr RuleSpec CSR_PAPERSIZEtoPAPERQUALITY = OwnedBy(kPaperSizeToQualityA, kOwner);
constexpr RuleSpec CSR_PAPERSIZEtoHOPPER_500 = OwnedBy(kHopper500A23, kOwner);
constexpr RuleSpec CSR_FEEDER2toDEFAULTSOURCE = OwnedBy(kFeeder2ToSource, kOwner);
constexpr RuleSpec CSR_FEEDER3toDEFAULTSOURCE = OwnedBy(kFeeder3ToSource, kOwner);
constexpr RuleSpec CSR_FEEDER2toTOPCOVERPAGE = OwnedBy(kFeeder2ToTopCover, kOwner);
constexpr RuleSpec CSR_FEEDER3toTOPCOVERPAGE = OwnedBy(kFeeder3ToTopCover, kOwner);
constexpr RuleSpec CSR_FEEDER2toENDCOVERPAGE = OwnedBy(kFeeder2ToEndCover, kOwner);
constexpr RuleSpec CSR_FEEDER3toENDCOVERPAGE = OwnedBy(kFeeder3ToEndCover, kOwner);
constexpr RuleSpec CSR_FEEDER2to1STPAGE = OwnedBy(kFeeder2ToFirstPage, kOwner);
constexpr RuleSpec CSR_FEEDER3to1STPAGE = OwnedBy(kFeeder3ToFirstPage, kOwner);
constexpr RuleSpec CSR_FEEDER2to2NDPAGE = OwnedBy(kFeeder2ToSecondPage, kOwner);
constexpr RuleSpec CSR_FEEDER3to2NDPAGE = OwnedBy(kFeeder3ToSecondPage, kOwner);
constexpr RuleSpec CSR_FEEDER2toOTHERPAGE = OwnedBy(kFeeder2ToOtherPage, kOwner);
constexpr RuleSpec CSR_FEEDER3toOTHERPAGE = OwnedBy(kFeeder3ToOtherPage, kOwner);
constexpr RuleSpec CSR_FEEDER2toSLIPSHEET = OwnedBy(kFeeder2ToSlipSheet, kOwner);
constexpr RuleSpec CSR_FEEDER3toSLIPSHEET = OwnedBy(kFeeder3ToSlipSheet, kOwner);
constexpr RuleSpec CSR_FEEDER2toOHP = OwnedBy(kFeeder2ToOhp, kOwner);
constexpr RuleSpec CSR_FEEDER3toOHP = OwnedBy(kFeeder3ToOhp, kOwner);
constexpr RuleSpec CSR_DEFAULTSOURCEtoOUTPAPERSIZE = OwnedBy(kSourceToOutPaperD, kOwner);
constexpr RuleSpec CSR_PAPERQUALITYtoFEED_OTHERPAGE = OwnedBy(kOtherPageAllowed1340, kOwner);
constexpr RuleSpec CSR_PAPERQUALITYtoFEED_OHP = OwnedBy(kOhpAllowed1340, kOwner);
constexpr RuleSpec CSR_FORMFILE = OwnedBy(kFormFile, kOwner);
constexpr RuleSpec CSR_FEEDER2toFEEDER3 = OwnedBy(kFeeder2ToFeeder3BothRead, kOwner);

using namespace rz1630;

// In construction order.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    MakeResetList<kSetDefault1340>,
    MakeChoice<kPaperSizeFull>,
    MakeChoice<kOutPaperFull>,
    AC_Scale,
    rz1640::AC_EnvelopeRotate,
    AC_Orientation,
    AC_NupOrientation,
    rz1340::AC_FitToOutPaper,
    rz1340::AC_PaperSource,
    rz1640::AC_Copies,
    AC_DepartmentSort,
    AC_OffsetCatch,
    AC_PaperType,
    rz1640::AC_OHPInsertSeetType,
    rz1640::AC_OHPInsertSheetType,
    rz1340::AC_OHPInsertSheetBin,
    MakeChoice<AC_PrintMode>,
    AC_AdjustObjectLightness,
    AC_AdjustObjectContrast,
    AC_TextSmoothing,
    rz1170::AC_Res,
    AC_PageSave,
    MakeChoice<AC_TT_Substitute>,
    AC_FormPath,
    AC_FormName,
    MakeChoice<AC_FormMake>,
    rz1640::AC_FaceCover,
    rz1640::AC_ReverceCover,
    rz1340::AC_FaceCoverTray,
    rz1340::AC_ReverceCoverTray,
    AC_Zoom,
    AC_NupFrame,
    rz1640::AC_RZHeaderFooter,
    rz1640::AC_RZHFPosition,
    rz1640::AC_RZHFType,
    rz1640::AC_RZHFString,
    AC_RZLayout,
    rz1340::AC_RZFirstPageFeed,
    rz1340::AC_RZSecondPageFeed,
    rz1340::AC_RZOtherPageFeed,
    rz1340::AC_RZOHPSheetBin,
    AC_RZDarkColor,
    AC_RZColorReverse,
    AC_RZRedGamma,
    AC_RZGreenGamma,
    AC_RZBlueGamma,
    AC_RZBlackMixer,
    AC_RZWhiteMixer,
    AC_RZChroma,
    MakeChoice<AC_RZChromaValue>,
    MakeChoice<AC_RZChromaValueContrast>,
    MakeChoice<AC_RZDithering>,
    AC_RZIntensifyContrast,
    AC_RZLowResPrint,
    AC_RZBrushPattern,
    AC_RZGrayDotDensity,
    AC_RZOCRPitch,
    AC_RZPrintFacePosUpper,
    AC_RZPrintFacePosLeft,
    AC_RZPrintReservePosUpper,
    AC_RZPrintReservePosLeft,
    AC_RZPanelDisplay,
    MakeLeadByteFreeText<AC_RZPanelString>,
    AC_RZPaperSizeErrDetect,
    AC_RZDrawFormDataFirst,
    // Constraint rules.
    CSR_NUPtoZOOM,
    CSR_NUPtoPAPERSIZE,
    CSR_ORIENTATIONtoPAPERSIZE,
    CSR_PAPERSIZEtoPAPERQUALITY,
    CSR_PAPERSIZEtoHOPPER_500,
    CSR_FEEDER2toDEFAULTSOURCE,
    CSR_FEEDER3toDEFAULTSOURCE,
    CSR_FEEDER2toTOPCOVERPAGE,
    CSR_FEEDER3toTOPCOVERPAGE,
    CSR_FEEDER2toENDCOVERPAGE,
    CSR_FEEDER3toENDCOVERPAGE,
    CSR_FEEDER2to1STPAGE,
    CSR_FEEDER3to1STPAGE,
    CSR_FEEDER2to2NDPAGE,
    CSR_FEEDER3to2NDPAGE,
    CSR_FEEDER2toOTHERPAGE,
    CSR_FEEDER3toOTHERPAGE,
    CSR_FEEDER2toSLIPSHEET,
    CSR_FEEDER3toSLIPSHEET,
    CSR_FEEDER2toOHP,
    CSR_FEEDER3toOHP,
    CSR_DEFAULTSOURCEtoOUTPAPERSIZE,
    CSR_PAPERQUALITYtoFEED_OTHERPAGE,
    CSR_PAPERQUALITYtoFEED_OHP,
    CSR_FORMFILE,
    CSR_FEEDER2toFEEDER3,
};
static_assert(std::size(kMembers) == 65 + 26);

}  // namespace
}  // namespace oem

CQvDvmdRZ1340N::CQvDvmdRZ1340N(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                               LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDvmdRZ(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  CDrvQvBase::CreateIgnoreIDTable();
  AddMembers(*this, oem::kMembers);
  CQvDvmdRZ1340N::CreateIgnoreIDTable();
}

CQvDvmdRZ1340N::~CQvDvmdRZ1340N() = default;

void CQvDvmdRZ1340N::CreateIgnoreIDTable() { InstallRZIgnoreTable(); }
