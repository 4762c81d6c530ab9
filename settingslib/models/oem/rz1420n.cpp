// CQvDvmdRZ1420N: registration, members and ignore-ID table.
#include "settingslib/models/oem/rz_models.h"
#include "settingslib/models/oem/rz_print.h"
#include "settingslib/models/oem/rz_register.h"
#include "settingslib/models/oem/rz_reset.h"
#include "settingslib/models/oem/rz_rules.h"

namespace oem {
namespace {

const RegisterNames<CQvDvmdRZ1420N> kRegistrations{catalogue::RZ1420NDriverNames(), kKindOem, 301, 4054,
                                                   catalogue::kOemMinVersion};

constexpr const char* kOwner = "CQvDvmdRZ1420N";

constexpr RuleSpec CSR_NUPtoZOOM = OwnedBy(kNupToZoom, kOwner);
constexpr RuleSpec CSR_DUPLEXtoOUTPAPERSIZE = OwnedBy(kDuplexToOutPaperA, kOwner);
constexpr RuleSpec CSR_DUPLEXtoPAPERQUALITY = OwnedBy(kDuplexToQualityA, kOwner);
constexpr RuleSpec CSR_DUPLEXtoDEFAULTSOURCE = OwnedBy(kDuplexToSource, kOwner);
constexpr RuleSpec CSR_NUPtoPAPERSIZE = OwnedBy(kNupToPaperA, kOwner);
constexpr RuleSpec CSR_ORIENTATIONtoPAPERSIZE = OwnedBy(kOrientationToPaperA, kOwner);
constexpr RuleSpec CSR_PAPERSIZEtoPAPERQUALITY = OwnedBy(kPaperSizeToQualityA, kOwner);
constexpr RuleSpec CSR_PAPERSIZEtoHOPPER_500 = OwnedBy(kHopper500C, kOwner);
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
constexpr RuleSpec CSR_DEFAULTSOURCEtoOUTPAPERSIZE = OwnedBy(kSourceToOutPaperE, kOwner);
constexpr RuleSpec CSR_PAPERQUALITYtoFEED_OTHERPAGE = OwnedBy(kOtherPageAllowed1640, kOwner);
constexpr RuleSpec CSR_PAPERQUALITYtoFEED_OHP = OwnedBy(kOhpAllowed1640, kOwner);
constexpr RuleSpec CSR_FORMFILE = OwnedBy(kFormFile, kOwner);
constexpr RuleSpec CSR_FEEDER2toFEEDER3 = OwnedBy(kFeeder2ToFeeder3, kOwner);

using namespace rz1630;

// In construction order.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    MakeResetList<kSetDefault1420>,
    MakeChoice<kPaperSizeFull>,
    MakeChoice<kOutPaperFull>,
    AC_Scale,
    rz1640::AC_EnvelopeRotate,
    AC_Orientation,
    AC_NupOrientation,
    AC_Nup,
    AC_Duplex,
    rz1420::AC_PaperSource,
    rz1640::AC_Copies,
    AC_DepartmentSort,
    AC_OffsetCatch,
    AC_PaperType,
    rz1640::AC_OHPInsertSeetType,
    rz1640::AC_OHPInsertSheetType,
    rz1420::AC_OHPInsertSheetBin,
    MakeChoice<AC_PrintMode>,
    AC_AdjustObjectLightness,
    AC_AdjustObjectContrast,
    AC_TextSmoothing,
    MakeChoice<rz1420::AC_Res>,
    AC_PageSave,
    AC_TonerSave,
    MakeChoice<AC_TT_Substitute>,
    AC_FormPath,
    AC_FormName,
    MakeChoice<AC_FormMake>,
    rz1640::AC_FaceCover,
    rz1640::AC_ReverceCover,
    rz1420::AC_FaceCoverTray,
    rz1420::AC_ReverceCoverTray,
    AC_Zoom,
    AC_NupFrame,
    AC_RZDuplexStartPage,
    rz1640::AC_RZHeaderFooter,
    rz1640::AC_RZHFPosition,
    rz1640::AC_RZHFType,
    rz1640::AC_RZHFString,
    AC_RZLayout,
    rz1420::AC_RZFirstPageFeed,
    rz1420::AC_RZSecondPageFeed,
    rz1420::AC_RZOtherPageFeed,
    rz1420::AC_RZOHPSheetBin,
    AC_RZDarkColor,
    AC_RZColorReverse,
    AC_RZRedGamma,
    AC_RZGreenGamma,
    AC_RZBlueGamma,
    AC_RZBlackMixer,
    AC_RZWhiteMixer,
    AC_RZSharpEdge,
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
    CSR_DUPLEXtoOUTPAPERSIZE,
    CSR_DUPLEXtoPAPERQUALITY,
    CSR_DUPLEXtoDEFAULTSOURCE,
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
    // Device rule: a third hopper needs a second one.
    MemberSpec(CSR_FEEDER2toFEEDER3).In(MemberList::DeviceRules),
};
static_assert(std::size(kMembers) == 69 + 28 + 1);

}  // namespace
}  // namespace oem

CQvDvmdRZ1420N::CQvDvmdRZ1420N(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                               LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDvmdRZ(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  CDrvQvBase::CreateIgnoreIDTable();
  AddMembers(*this, oem::kMembers);
  CQvDvmdRZ1420N::CreateIgnoreIDTable();
}

CQvDvmdRZ1420N::~CQvDvmdRZ1420N() = default;

void CQvDvmdRZ1420N::CreateIgnoreIDTable() { InstallRZIgnoreTable(); }
