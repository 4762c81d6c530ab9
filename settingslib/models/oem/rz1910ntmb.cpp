// CQvDvmdRZ1910NTMB: registration, members and ignore-ID table.
#include "settingslib/models/oem/rz_models.h"
#include "settingslib/models/oem/rz_print.h"
#include "settingslib/models/oem/rz_register.h"
#include "settingslib/models/oem/rz_reset.h"
#include "settingslib/models/oem/rz_rules.h"

namespace oem {
namespace {

// Makes one printer model known under its driver names and fills its settings object from a single
// constant member table. The registration object at namespace scope ties the names to the class
// with its kind, numbers and minimum version. On construction the base class comes first, then the
// CDrvQvBase ignore table, then the 86 table entries in order, then the RZ ignore table. The
// constraint rules are shared specs relabelled with this class's name, so a change to their
// outcomes belongs in the shared spec and reaches the other models that use it.
const RegisterNames<CQvDvmdRZ1910NTMB> kRegistrations{catalogue::RZ1910NTMBDriverNames(), kKindOem, 301, 4068,
                                                      catalogue::kOemMinVersion};

// Passed to each OwnedBy call below, so a rule shared between models carries the name of the class
// that holds it.
constexpr const char* kOwner = "CQvDvmdRZ1910NTMB";

// This spec and the two HOP specs after it are the same B variants that CQvDvmdRZ1910N uses, so an
// edit to one of them changes both models.
constexpr RuleSpec CSR_HOPtoPAPERSOURCE = OwnedBy(kHopToSourceB, kOwner);
constexpr RuleSpec CSR_HOPtoOHPTray = OwnedBy(kHopToOhpTrayB, kOwner);
constexpr RuleSpec CSR_HOPtoPerPageTray = OwnedBy(kHopToPerPageTrayB, kOwner);
constexpr RuleSpec CSR_NUPtoZOOM = OwnedBy(kNupToZoom, kOwner);
constexpr RuleSpec CSR_DUPLEXtoOUTPAPERSIZE = OwnedBy(kDuplexToOutPaperA, kOwner);
// The C variant, as in CQvDvmdRZ1910N; CQvDvmdRZ2070N takes the A variant of the rule with this
// name, so equal rule names do not mean equal tables.
constexpr RuleSpec CSR_DUPLEXtoPAPERQUALITY = OwnedBy(kDuplexToQualityC, kOwner);
// Uses the MsiFirst spec, where CQvDvmdRZ2070N uses kDuplexToSourceMsi under the same rule name.
constexpr RuleSpec CSR_DUPLEXtoDEFAULTSOURCE = OwnedBy(kDuplexToSourceMsiFirst, kOwner);
constexpr RuleSpec CSR_NUPtoPAPERSIZE = OwnedBy(kNupToPaperA, kOwner);
constexpr RuleSpec CSR_ORIENTATIONtoPAPERSIZE = OwnedBy(kOrientationToPaperA, kOwner);
constexpr RuleSpec CSR_PAPERSIZEtoPAPERQUALITY = OwnedBy(kPaperSizeToQualityA, kOwner);
constexpr RuleSpec CSR_DEFAULTSOURCEtoOUTPAPERSIZE = OwnedBy(kSourceToOutPaperB, kOwner);
constexpr RuleSpec CSR_PAPERQUALITYtoFEED_OTHERPAGE = OwnedBy(kOtherPageAllowed1640, kOwner);
constexpr RuleSpec CSR_PAPERQUALITYtoFEED_OHP = OwnedBy(kOhpAllowed1640, kOwner);
constexpr RuleSpec CSR_FORMFILE = OwnedBy(kFormFile, kOwner);
// This rule and the next are the two that the table moves to the DeviceRules list with In; the
// other rules go in without naming a list.
constexpr RuleSpec CSR_FEEDER2toFEEDER3 = OwnedBy(kFeeder2ToFeeder3, kOwner);
constexpr RuleSpec CSR_FEEDER3toFEEDER4 = OwnedBy(kFeeder3ToFeeder4, kOwner);

using namespace rz1630;

// In construction order.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    MakeResetList<kSetDefault1910>,
    MakeChoice<rz1910::AC_PaperSize>,
    MakeChoice<rz1910::AC_OutPaperSize>,
    AC_Scale,
    rz1640::AC_EnvelopeRotate,
    AC_Orientation,
    AC_NupOrientation,
    AC_Nup,
    AC_Duplex,
    rz1910::AC_OutBin,
    rz1640::AC_PaperSource,
    rz1640::AC_Copies,
    AC_DepartmentSort,
    AC_OffsetCatch,
    rz1910::AC_PaperType,
    rz1640::AC_OHPInsertSeetType,
    rz1640::AC_OHPInsertSheetBin,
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
    rz1640::AC_FaceCover,
    rz1640::AC_ReverceCover,
    rz1640::AC_FaceCoverTray,
    rz1640::AC_ReverceCoverTray,
    AC_Zoom,
    AC_NupFrame,
    AC_RZDuplexStartPage,
    AC_RZLayout,
    rz1640::AC_RZFirstPageFeed,
    rz1640::AC_RZSecondPageFeed,
    rz1640::AC_RZOtherPageFeed,
    rz1640::AC_RZOHPSheetBin,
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
    CSR_HOPtoPAPERSOURCE,
    CSR_HOPtoOHPTray,
    CSR_HOPtoPerPageTray,
    CSR_NUPtoZOOM,
    CSR_DUPLEXtoOUTPAPERSIZE,
    CSR_DUPLEXtoPAPERQUALITY,
    CSR_DUPLEXtoDEFAULTSOURCE,
    CSR_NUPtoPAPERSIZE,
    CSR_ORIENTATIONtoPAPERSIZE,
    CSR_PAPERSIZEtoPAPERQUALITY,
    CSR_DEFAULTSOURCEtoOUTPAPERSIZE,
    CSR_PAPERQUALITYtoFEED_OTHERPAGE,
    CSR_PAPERQUALITYtoFEED_OHP,
    CSR_FORMFILE,
    // Device rules: the hoppers' stacking order is checked when the device options are written.
    MemberSpec(CSR_FEEDER2toFEEDER3).In(MemberList::DeviceRules),
    MemberSpec(CSR_FEEDER3toFEEDER4).In(MemberList::DeviceRules),
    // Device options take back the settings they no longer allow.
    MakeDeviceFix<AC_DefDuplex>,
    MakeDeviceFix<AC_DefOCT>,
    MakeDeviceFix<AC_DefFUT>,
    MakeDeviceFix<AC_DefMSItoPageSourceMSI>,
    MakeDeviceFix<AC_DefMSItoOHPSourceMSI>,
};
// Print settings, constraint rules, device rules and device fixes, 86 in total. Adding or dropping
// an entry without changing the sum stops the build, but swapping one entry for another does not.
static_assert(std::size(kMembers) == 65 + 14 + 2 + 5);

}  // namespace
}  // namespace oem

// Derives from CQvDvmdRZ, not from CQvDvmdRZ1640N as CQvDvmdRZ1910N does, so the table has to list
// the full set here instead of 14 changes.
CQvDvmdRZ1910NTMB::CQvDvmdRZ1910NTMB(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                    LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDvmdRZ(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  // The class name in the call picks the CDrvQvBase version, which runs before the first member of
  // this class is added.
  CDrvQvBase::CreateIgnoreIDTable();
  AddMembers(*this, oem::kMembers);
  // Runs after the members are in place. The qualified name keeps this class's version even while
  // an object of a derived class is being built.
  CQvDvmdRZ1910NTMB::CreateIgnoreIDTable();
}

CQvDvmdRZ1910NTMB::~CQvDvmdRZ1910NTMB() = default;

// Installs the same RZ table as CQvDvmdRZ1910N and CQvDvmdRZ2070N; CQvDvmdRZ2380 instead fills its
// table from a list of its own.
void CQvDvmdRZ1910NTMB::CreateIgnoreIDTable() { InstallRZIgnoreTable(); }
