// CQvDvmdRZ1630N: registration, members and ignore-ID table.
#include "platform/win/winbase.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/oem/rz_models.h"
#include "settingslib/models/oem/rz_print.h"
#include "settingslib/models/oem/rz_register.h"
#include "settingslib/models/oem/rz_reset.h"
#include "settingslib/models/oem/rz_rules.h"

namespace oem {
namespace {

const RegisterNames<CQvDvmdRZ1630N> kRegistrations{catalogue::RZ1630NDriverNames(), kKindOem, 301, 4053,
                                                   catalogue::kOemMinVersion};

constexpr const char* kOwner = "CQvDvmdRZ1630N";

constexpr RuleSpec CSR_NUPtoZOOM = OwnedBy(kNupToZoom, kOwner);
constexpr RuleSpec CSR_DUPLEXtoOUTPAPERSIZE = OwnedBy(kDuplexToOutPaperA, kOwner);
constexpr RuleSpec CSR_DUPLEXtoPAPERQUALITY = OwnedBy(kDuplexToQualityA, kOwner);
constexpr RuleSpec CSR_DUPLEXtoDEFAULTSOURCE = OwnedBy(kDuplexToSource, kOwner);
constexpr RuleSpec CSR_NUPtoPAPERSIZE = OwnedBy(kNupToPaperA, kOwner);
constexpr RuleSpec CSR_ORIENTATIONtoPAPERSIZE = OwnedBy(kOrientationToPaperA, kOwner);
constexpr RuleSpec CSR_PAPERSIZEtoPAPERQUALITY = OwnedBy(kPaperSizeToQualityA, kOwner);
constexpr RuleSpec CSR_PAPERSIZEtoHOPPER_500 = OwnedBy(kHopper500A, kOwner);
constexpr RuleSpec CSR_FEEDER2toDEFAULTSOURCE = OwnedBy(kFeeder2ToSource, kOwner);
constexpr RuleSpec CSR_FEEDER3toDEFAULTSOURCE = OwnedBy(kFeeder3ToSource, kOwner);
constexpr RuleSpec CSR_FEEDER4toDEFAULTSOURCE = OwnedBy(kFeeder4ToSource, kOwner);
constexpr RuleSpec CSR_DEFAULTSOURCEtoOUTPAPERSIZE = OwnedBy(kSourceToOutPaperA, kOwner);
constexpr RuleSpec CSR_FORMFILE = OwnedBy(kFormFile, kOwner);
constexpr RuleSpec CSR_FEEDER2toFEEDER3 = OwnedBy(kFeeder2ToFeeder3BothRead, kOwner);
constexpr RuleSpec CSR_FEEDER3toFEEDER4 = OwnedBy(kFeeder3ToFeeder4BothRead, kOwner);

using namespace rz1630;

// In construction order.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    MakeResetList<kSetDefault1630>,
    MakeChoice<kPaperSizeFull>,
    MakeChoice<kOutPaperFull>,
    AC_Scale,
    AC_Orientation,
    AC_NupOrientation,
    AC_Nup,
    AC_Duplex,
    AC_PaperSource,
    AC_Copies,
    AC_DepartmentSort,
    AC_OffsetCatch,
    AC_PaperType,
    MakeChoice<AC_PrintMode>,
    AC_AdjustObjectLightness,
    AC_AdjustObjectContrast,
    AC_TextSmoothing,
    MakeChoice<AC_Res>,
    AC_PageSave,
    AC_TonerSave,
    MakeChoice<AC_TT_Substitute>,
    AC_FormPath,
    AC_FormName,
    MakeChoice<AC_FormMake>,
    AC_Zoom,
    AC_NupFrame,
    AC_RZNupPageNumber,
    AC_RZDuplexStartPage,
    AC_RZLayout,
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
    CSR_FEEDER4toDEFAULTSOURCE,
    CSR_DEFAULTSOURCEtoOUTPAPERSIZE,
    CSR_FORMFILE,
    CSR_FEEDER2toFEEDER3,
    CSR_FEEDER3toFEEDER4,
};
static_assert(std::size(kMembers) == 54 + 15);

}  // namespace
}  // namespace oem

CQvDvmdRZ1630N::CQvDvmdRZ1630N(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                               LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDvmdRZ(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  CDrvQvBase::CreateIgnoreIDTable();
  AddMembers(*this, oem::kMembers);
  CQvDvmdRZ1630N::CreateIgnoreIDTable();
}

CQvDvmdRZ1630N::~CQvDvmdRZ1630N() = default;

void CQvDvmdRZ1630N::CreateIgnoreIDTable() { InstallRZIgnoreTable(); }
