// CQvDvmdRZ2070N: registration, members and ignore-ID table.
#include "settingslib/models/oem/rz_models.h"
#include "settingslib/models/oem/rz_print.h"
#include "settingslib/models/oem/rz_register.h"
#include "settingslib/models/oem/rz_reset.h"
#include "settingslib/models/oem/rz_rules.h"

namespace oem {
namespace {

// Registers a printer model under its driver names and builds its settings object from one
// constant table of 72 members. The print settings mix entries from the rz1630 namespace with two
// rz2070 ones, and the constraint rules are shared specs relabelled for this class. Construction
// runs the base class, the CDrvQvBase ignore table, the member table and the RZ ignore table, in
// that order. A maintainer changes the model by exchanging table entries; the outcomes themselves
// live in the shared specs.
const RegisterNames<CQvDvmdRZ2070N> kRegistrations{catalogue::RZ2070NDriverNames(), kKindOem, 301, 4052,
                                                   catalogue::kOemMinVersion};

// The label that OwnedBy puts on the shared specs below; it has to match the class, since the same
// spec is also issued under other model names.
constexpr const char* kOwner = "CQvDvmdRZ2070N";

constexpr RuleSpec CSR_NUPtoZOOM = OwnedBy(kNupToZoom, kOwner);
constexpr RuleSpec CSR_DUPLEXtoOUTPAPERSIZE = OwnedBy(kDuplexToOutPaperA, kOwner);
// The A variant; CQvDvmdRZ1910NTMB issues the C variant under this same rule name.
constexpr RuleSpec CSR_DUPLEXtoPAPERQUALITY = OwnedBy(kDuplexToQualityA, kOwner);
constexpr RuleSpec CSR_DUPLEXtoDEFAULTSOURCE = OwnedBy(kDuplexToSourceMsi, kOwner);
constexpr RuleSpec CSR_NUPtoPAPERSIZE = OwnedBy(kNupToPaperA, kOwner);
constexpr RuleSpec CSR_ORIENTATIONtoPAPERSIZE = OwnedBy(kOrientationToPaperA, kOwner);
constexpr RuleSpec CSR_PAPERSIZEtoPAPERQUALITY = OwnedBy(kPaperSizeToQualityA, kOwner);
// This rule and the next both use specs for the 2000 hopper, one by paper size and one by paper
// quality. They are separate members, so replacing one leaves the other in force.
constexpr RuleSpec CSR_PAPERSIZEtoHOPPER_2000 = OwnedBy(kSizeToHopper2000, kOwner);
constexpr RuleSpec CSR_PAPERQUALITYtoHOPPER_2000 = OwnedBy(kQualityToHopper2000, kOwner);
// The A3 and A4 units have a spec each, so a size change for one unit does not touch the other.
constexpr RuleSpec CSR_PAPERSIZEtoA3_500 = OwnedBy(kSizeToA3Unit, kOwner);
constexpr RuleSpec CSR_PAPERSIZEtoA4_500 = OwnedBy(kSizeToA4Unit, kOwner);
// Feeders 2 and 3 have a source rule here, and the table has none for a feeder 4.
constexpr RuleSpec CSR_FEEDER2toDEFAULTSOURCE = OwnedBy(kFeeder2ToSource, kOwner);
constexpr RuleSpec CSR_FEEDER3toDEFAULTSOURCE = OwnedBy(kFeeder3ToSource, kOwner);
constexpr RuleSpec CSR_DEFAULTSOURCEtoOUTBIN = OwnedBy(kSourceToOutBin, kOwner);
constexpr RuleSpec CSR_A4_500toDEFAULTSOURCE = OwnedBy(kA4UnitToSource, kOwner);
constexpr RuleSpec CSR_FORMFILE = OwnedBy(kFormFile, kOwner);
// Takes the Units variant, unlike CQvDvmdRZ1910NTMB, which uses kFeeder2ToFeeder3 and adds a rule
// from feeder 3 to 4. It is the one rule of this model that the table places in the DeviceRules
// list.
constexpr RuleSpec CSR_FEEDER2toFEEDER3 = OwnedBy(kFeeder2ToFeeder3Units, kOwner);

using namespace rz1630;

// In construction order.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    MakeResetList<kSetDefault2070>,
    MakeChoice<kPaperSizeFull>,
    MakeChoice<kOutPaperFull>,
    AC_Scale,
    AC_Orientation,
    AC_NupOrientation,
    AC_Nup,
    AC_Duplex,
    rz2070::AC_OutBin,
    rz2070::AC_PaperSource,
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
    CSR_PAPERSIZEtoHOPPER_2000,
    CSR_PAPERQUALITYtoHOPPER_2000,
    CSR_PAPERSIZEtoA3_500,
    CSR_PAPERSIZEtoA4_500,
    CSR_FEEDER2toDEFAULTSOURCE,
    CSR_FEEDER3toDEFAULTSOURCE,
    CSR_DEFAULTSOURCEtoOUTBIN,
    CSR_A4_500toDEFAULTSOURCE,
    CSR_FORMFILE,
    // Device rule: hopper 3 needs hopper 2 with a unit other than the 2000-sheet one.
    MemberSpec(CSR_FEEDER2toFEEDER3).In(MemberList::DeviceRules),
};
// 55 print settings, 16 constraint rules and one device rule. The sum has to be changed together
// with the table, or the build stops.
static_assert(std::size(kMembers) == 55 + 16 + 1);

}  // namespace
}  // namespace oem

// The base is CQvDvmdRZ, so the table carries the model's whole set of print settings and rules,
// not a few replacements.
CQvDvmdRZ2070N::CQvDvmdRZ2070N(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                 LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDvmdRZ(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  // Names the CDrvQvBase version on purpose, as an unqualified call would pick this class's own.
  CDrvQvBase::CreateIgnoreIDTable();
  AddMembers(*this, oem::kMembers);
  // The last step, once the 72 members are added; the qualified call does not depend on the type
  // of a derived object.
  CQvDvmdRZ2070N::CreateIgnoreIDTable();
}

CQvDvmdRZ2070N::~CQvDvmdRZ2070N() = default;

void CQvDvmdRZ2070N::CreateIgnoreIDTable() { InstallRZIgnoreTable(); }
