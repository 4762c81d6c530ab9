// CQvDvmdRZ1680CWRSL: registration, the members over CQvDvmdRZ1640N, the job-owner device rule and the
// ignore-ID table.
#include "settingslib/models/oem/rz1680_print.h"
#include "settingslib/models/oem/rz_items.h"
#include "settingslib/models/oem/rz_models.h"
#include "settingslib/models/oem/rz_register.h"
#include "settingslib/models/oem/rz_rules.h"
#include "settingslib/rules/converter_kit.h"

namespace oem {
namespace {

const RegisterNames<CQvDvmdRZ1680CWRSL> kRegistrations{catalogue::RZ1680CWRSLDriverNames(), kKindOem, 301, 4075,
                                                       catalogue::kOemMinVersion};

constexpr const char* kOwner = "CQvDvmdRZ1680CWRSL";

// Stored and sample print need a user name; sample print more than one copy.
bool UserNameGiven(CMemberLists&, CAttrSet& set) { return GetAttrStringLength(&set, items::kConfidentialUserName) > 0; }
constexpr RuleInput kUserNameIn[] = {{431}, {432, kAttrString}};
constexpr Arg kNeedsUserName[] = {
    1, X, P,
    2, X, P,
};
constexpr Arg kUserNameThere[] = {
    1, X, A,
    2, X, A,
};
constexpr RuleGroup kUserNameGroups[] = {{0, 0, kUserNameThere, UserNameGiven}};
constexpr RuleSpec CSR_PRINTTYPEtoUSERNAME{"CSR_PRINTTYPEtoUSERNAME", kOwner, kUserNameIn, {}, kNeedsUserName, A,
                                           nullptr, kUserNameGroups};
constexpr RuleInput kCopiesIn[] = {{431}, {12}};
constexpr Arg kSampleCopies[] = {2, 1, P};
constexpr RuleSpec CSR_PRINTTYPEtoCOPIES{"CSR_PRINTTYPEtoCOPIES", kOwner, kCopiesIn, {}, kSampleCopies};
// Two-sided printing (columns on 16: none, long edge, short edge).
constexpr Arg kDuplexCols[] = {1, 2, 3};
constexpr RuleInput kDuplexOutIn[] = {{8}, {131}, {16}};
constexpr Arg kDuplexOutRows[] = {
    66,  0,   A, P, P,
    43,  0,   A, P, P,
    272, 0,   A, P, P,
    273, 0,   A, P, P,
    X,   43,  A, P, P,
    X,   272, A, P, P,
    X,   273, A, P, P,
};
constexpr RuleSpec CSR_DUPLEXtoOUTPAPERSIZE{"CSR_DUPLEXtoOUTPAPERSIZE", kOwner, kDuplexOutIn, kDuplexCols,
                                            kDuplexOutRows};
// From "MSI" only "Normal", "Recycle" and "HighQuality".
constexpr RuleInput kManualQualityIn[] = {{13}, {420}, {16}};
constexpr auto kManualQualityRows = [] {
  constexpr LONG kTypes[] = {1, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
  std::array<Arg, 5 * std::size(kTypes)> rows{};
  for (size_t i = 0; i < std::size(kTypes); ++i)
    for (size_t k = 0; k < 5; ++k) rows[5 * i + k] = std::array<Arg, 5>{4, kTypes[i], A, P, P}[k];
  return rows;
}();
constexpr RuleSpec CSR_DUPLEXtoMANUALQUALITY{"CSR_DUPLEXtoMANUALQUALITY", kOwner, kManualQualityIn, kDuplexCols,
                                             kManualQualityRows};
// From "Auto" not on "Thick", "SuperThick", "Label" and "OHP" of automatic selection.
constexpr RuleInput kAutoQualityIn[] = {{13}, {136}, {16}};
constexpr Arg kAutoQualityRows[] = {
    7, 3, A, P, P,
    7, 4, A, P, P,
    7, 5, A, P, P,
    7, 6, A, P, P,
};
constexpr RuleSpec CSR_DUPLEXtoPAPERQUALITY{"CSR_DUPLEXtoPAPERQUALITY", kOwner, kAutoQualityIn, kDuplexCols,
                                            kAutoQualityRows};
// Not while OHP sheets are interleaved (columns on 216: on, off).
constexpr RuleInput kOhpInsertIn[] = {{16}, {216}};
constexpr Arg kOhpInsertCols[] = {1, 0};
constexpr Arg kOhpInsertRows[] = {
    2, P, A,
    3, P, A,
};
constexpr RuleSpec CSR_DUPLEXtoOHPINSERTSHEET{"CSR_DUPLEXtoOHPINSERTSHEET", kOwner, kOhpInsertIn, kOhpInsertCols,
                                              kOhpInsertRows};
// Switched off: they replace the inherited rules and allow everything.
constexpr RuleSpec CSR_NUPtoZOOM{"CSR_NUPtoZOOM", kOwner, {}, {}, {}};
constexpr RuleSpec CSR_DUPLEXtoDEFAULTSOURCE{"CSR_DUPLEXtoDEFAULTSOURCE", kOwner, {}, {}, {}};
constexpr RuleSpec CSR_PAPERSIZEtoPAPERQUALITY{"CSR_PAPERSIZEtoPAPERQUALITY", kOwner, {}, {}, {}};
constexpr RuleSpec CSR_PAPERSIZEtoHOPPER_500{"CSR_PAPERSIZEtoHOPPER_500", kOwner, {}, {}, {}};
constexpr RuleSpec CSR_FEEDER2toDEFAULTSOURCE{"CSR_FEEDER2toDEFAULTSOURCE", kOwner, {}, {}, {}};
constexpr RuleSpec CSR_FEEDER3toDEFAULTSOURCE{"CSR_FEEDER3toDEFAULTSOURCE", kOwner, {}, {}, {}};
constexpr RuleSpec CSR_FEEDER4toDEFAULTSOURCE{"CSR_FEEDER4toDEFAULTSOURCE", kOwner, {}, {}, {}};
constexpr RuleSpec CSR_DEFAULTSOURCEtoOUTPAPERSIZE{"CSR_DEFAULTSOURCEtoOUTPAPERSIZE", kOwner, {}, {}, {}};
constexpr RuleSpec CSR_PAPERQUALITYtoFEED_OTHERPAGE{"CSR_PAPERQUALITYtoFEED_OTHERPAGE", kOwner, {}, {}, {}};
constexpr RuleSpec CSR_PAPERQUALITYtoFEED_OHP{"CSR_PAPERQUALITYtoFEED_OHP", kOwner, {}, {}, {}};

// The device options may not switch the user's pop-up on and the job owner off with an empty job-owner name;
// both switches must be there. The items are the family's.
int JobOwnerNameHook(CMemberLists& owner, CAttrSet& set, int* result) {
  const bool w9x = Is9xFamilyOwner(owner);
  const DWORD popUp = w9x ? 277 : items::kAccountPopUpUser, jobOwner = w9x ? 278 : items::kJobOwner,
              name = w9x ? 441 : items::kJobOwnerName;
  if (GetAttrType(&set, popUp) == 0 || GetAttrType(&set, jobOwner) == 0) {
    *result = P;
  } else {
    // The length alone: -1 for a name that is absent or not a text.
    const bool emptyName = GetAttrStringLength(&set, name) == 0;
    *result = emptyName && GetAttrInt(&set, popUp) == 1 && GetAttrInt(&set, jobOwner) == 0 ? P : A;
  }
  return 1;
}
constexpr RuleSpec DEVCSR_JobOwnerName{"DEVCSR_JobOwnerName", kOwner, {}, {}, {}, P, JobOwnerNameHook};

using namespace rz1680;

// In construction order; each replaces an inherited member of the same name.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    MakeChoice<AC_SPL_SetDefault>,
    AC_PrintType,
    AC_ConfidentialDocumentNameType,
    AC_ConfidentialDocumentName,
    MakeChoice<AC_PaperSize>,
    MakeChoice<AC_OutPaperSize>,
    AC_Scale,
    AC_NupOrientation,
    AC_Duplex,
    rz1630::AC_RZDuplexStartPage,
    AC_RZPrintFacePosUpper,
    AC_RZPrintFacePosLeft,
    AC_RZPrintReservePosUpper,
    AC_RZPrintReservePosLeft,
    AC_PaperSource,
    AC_PaperType,
    AC_PaperTypeForAPS,
    MakeChoice<RZPageUnit>,
    AC_FaceCoverTray,
    AC_RZFirstPageFeed,
    AC_RZSecondPageFeed,
    AC_RZOtherPageFeed,
    AC_ReverceCoverTray,
    MakeChoice<AC_OHPInsertSeet>,
    MakeChoice<AC_OHPInsertSheet>,
    AC_OHPInsertSheetBin,
    AC_AdjustEachObject,
    MakeBracketNumber<AC_AdjustObjectLightness>,
    MakeBracketNumber<AC_AdjustObjectContrast>,
    rz1170::AC_Res,
    rz1630::kTTSubstituteNt,
    AC_OutBin,
    AC_NupFrame,
    AC_RZOHPSheetBin,
    AC_RZDarkColor,
    AC_RZColorReverse,
    AC_RZRedGamma,
    AC_RZGreenGamma,
    AC_RZBlueGamma,
    AC_RZBlackMixer,
    AC_RZWhiteMixer,
    AC_RZChroma,
    AC_RZChromaValue,
    AC_RZChromaValueContrast,
    AC_RZDithering,
    AC_RZIntensifyContrast,
    AC_RZLowResPrint,
    AC_RZGrayDotDensity,
    AC_RZPaperSizeErrDetect,
    // Constraint rules.
    CSR_PRINTTYPEtoUSERNAME,
    CSR_PRINTTYPEtoCOPIES,
    CSR_DUPLEXtoOUTPAPERSIZE,
    CSR_DUPLEXtoMANUALQUALITY,
    CSR_DUPLEXtoPAPERQUALITY,
    CSR_DUPLEXtoOHPINSERTSHEET,
    CSR_NUPtoZOOM,
    CSR_DUPLEXtoDEFAULTSOURCE,
    CSR_PAPERSIZEtoPAPERQUALITY,
    CSR_PAPERSIZEtoHOPPER_500,
    CSR_FEEDER2toDEFAULTSOURCE,
    CSR_FEEDER3toDEFAULTSOURCE,
    CSR_FEEDER4toDEFAULTSOURCE,
    CSR_DEFAULTSOURCEtoOUTPAPERSIZE,
    CSR_PAPERQUALITYtoFEED_OTHERPAGE,
    CSR_PAPERQUALITYtoFEED_OHP,
    // Device options: stored and sample print follow the hard disk and the user name.
    MakeDeviceFix<AC_HDD>,
    MakeDeviceFix<AC_CONFIDENTIALUSERNAME>,
    DEVCSR_JobOwnerName,
};
static_assert(std::size(kMembers) == 49 + 16 + 2 + 1);

}  // namespace
}  // namespace oem

CQvDvmdRZ1680CWRSL::CQvDvmdRZ1680CWRSL(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                       LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDvmdRZ1640N(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, oem::kHopperOrderOnDeviceOptions);
  AddMembers(*this, oem::kMembers);
  CQvDvmdRZ1680CWRSL::CreateIgnoreIDTable();
}

CQvDvmdRZ1680CWRSL::~CQvDvmdRZ1680CWRSL() = default;

void CQvDvmdRZ1680CWRSL::CreateIgnoreIDTable() { InstallRZIgnoreTable(); }
