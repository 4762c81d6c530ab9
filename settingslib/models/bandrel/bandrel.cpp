// CQvDdmBandrel: members, user-defined paper, job owner, paper margins and the ignore-ID table.
#include "settingslib/models/bandrel/bandrel.h"

#include "platform/win/winbase.h"
#include "settingslib/catalogue/bandrel_drivers.h"
#include "settingslib/frame/registry.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/bandrel/bandrel_print.h"
#include "settingslib/models/bandrel/bandrel_rules.h"
#include "settingslib/models/kelvaro/kelvaro_rules.h"
#include "settingslib/rules/common_rules.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/output_size_kit.h"
#include "settingslib/rules/rule_hook_kit.h"

namespace bandrel {
namespace {

// One class serves two driver names. The two registrations differ in the name, the number 1121 or
// 4066 and the minimum version, and both end at kBandrelVersionEnd, so a change of that end
// reaches both brands.
const RegisterModel<CQvDdmBandrel> kRegistration{catalogue::BandrelDriverName(), kKindPrinter, 138, 1121,
                                                 catalogue::kBandrelMinVersion, 46, catalogue::kBandrelVersionEnd};
const RegisterModel<CQvDdmBandrel> kOemRegistration{catalogue::BandrelOemDriverName(), kKindPrinter, 138, 4066,
                                                    catalogue::kBandrelOemMinVersion, 46,
                                                    catalogue::kBandrelVersionEnd};

inline constexpr const char* kOwner = "CQvDdmBandrel";
// The three job-owner and mail-address rules are built from the kelvaro specs under this class's
// name, so an edit to a kelvaro spec changes this printer too.
inline constexpr RuleSpec DEVCSR_OStoJobOwner = common::OwnedBy(kelvaro::DEVCSR_OStoJobOwner, kOwner);
inline constexpr RuleSpec DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS =
    common::OwnedBy(kelvaro::DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS, kOwner);
inline constexpr RuleSpec DEVCSR_JobOwnerName = common::OwnedBy(kelvaro::DEVCSR_JobOwnerName, kOwner);

// In construction order; a member of a name of the model base replaces it.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    MakeChoice<AC_SPL_SetDefault>,
    AC_SPL_SetColorMode,
    MakeEveryConditionChoice<AC_PaperSize>,
    MakeEveryConditionChoice<AC_PaperSize2>,
    MakeEveryConditionChoice<AC_OutPaperSize>,
    AC_OutBin,
    MakeEveryConditionChoice<AC_PaperSource>,
    AC_PosterDivision,
    AC_PaperType,
    MakeEveryConditionChoice<AC_OHPInsertSheetBin>,
    MakeEveryConditionChoice<AC_PrintType>,
    AC_CoverType,
    MakeEveryConditionChoice<AC_CoverBin>,
    AC_PrintMode,
    MakeChoice<AC_Res>,
    AC_OutputSelection,
    AC_PaperTypeForAPS,
    AC_ImageAutoAdjust,
    AC_Qualitytype,
    AC_AdjusutSharpness,
    AC_SwitchMonoPrint,
    AC_PrintArea,
    AC_SintenBoxNumber,
    AC_SintenBoxPassword,
    AC_TrustMarking,
    // Constraint rules: covers, print type, forms, page composition and paper sources.
    CSR_COVERTYPEtoCOPIES,
    CSR_PRINTTYPEtoCOPIES,
    CSR_NUPtoFORM,
    CSR_PAGECOMPOSETYPEtoFORM,
    CSR_PAGECOMPOSETYPEtoCOVERTYPE,
    CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE,
    CSR_OHPINSERTSHEETtoCOPIES,
    CSR_OUTPUTPAPERSIZEtoPAPERSIZE,
    CSR_PAPERSOURCEtoPAPERSIZE,
    // Constraint rules: paper, duplex and page composition.
    CSR_PAPERSIZEtoOHPINSERTSHEETBIN,
    CSR_PAPERSIZEtoCOVERBIN,
    CSR_DUPLEXtoOUTPAPER,
    CSR_OUTPAPERtoPAPERTYPE,
    CSR_NUPtoPAGECOMPOSETYPE,
    CSR_PAGECOMPOSETYPEtoORIGIN,
    CSR_DUPLEXtoPAGECOMPOSETYPE,
    CSR_PAGECOMPOSETYPEtoSTAMP,
    CSR_DUPLEXtoPAPERTYPE,
    CSR_DUPLEXtoPAPERTYPEAPS,
    // Constraint rules: binding margin, OHP insert sheets and job.
    CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE,
    CSR_PAGECOMPOSETYPEtoMARGINSIDE,
    CSR_MARGINSIDEtoNUP_ORIENTATION,
    CSR_MARGINSIDEtoMIXSIZEPRINT,
    CSR_MARGINSIDEtoPRINTPOSITION,
    CSR_MARGINSIDEtoPAGECOMPOSETYPE,
    CSR_PAPERTYPEtoOHPINSERTSHEET,
    CSR_OHPINSERTSHEETBINtoPAPERTYPE,
    CSR_DUPLEXtoOHPINSERTSHEET,
    CSR_INPUTBINtoOHPINSERTSHEETBIN,
    CSR_OHPINSERTSHEETBINtoCOVERBIN,
    CSR_COLORMODEtoICMMODE,
    CSR_FORMDIRECTORY_REGFORMNAME,
    CSR_PRINTTYPEtoCOLLATE,
    CSR_PRINTTYPEtoUSERNAME,
    CSR_TRAYMODULEtoINPUTBIN,
    CSR_POLISHtoPARAM_NONE,
    CSR_HIGHMINUTEtoPAPERTYPE,
    CSR_HDD,
    // Device options.
    MakeClass<DEVAC_HDD>,
    MakeTrayFallback<DEVAC_TrayModuleSelect>,
    MakePaperSizeGroup<DEVAC_PaperSizeGroup>,
    MakeClass<kelvaro::DEVAC_CONFIDENTIALUSERNAME>,
    DEVCSR_OStoJobOwner,
    DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS,
    DEVCSR_JobOwnerName,
};
// 25 print settings, 38 constraint rules and 7 device options. Adding or dropping an entry stops
// the build until this number is changed with it.
static_assert(std::size(kMembers) == 70);

// The papers that margins are checked against; the long papers are wider than long.
constexpr PaperExtent kPapers[] = {
    {"A1", 5940, 8410},       {"A2", 4200, 5940},           {"A3", 2970, 4200},       {"B4", 2570, 3640},
    {"A4", 2100, 2970},       {"B5", 1820, 2570},           {"A5", 1480, 2100},       {"B6", 1280, 1820},
    {"A6", 1050, 1480},       {"Hagaki", 1000, 1480},       {"You2", 1140, 1620},     {"You3", 980, 1480},
    {"You4", 1050, 2350},     {"JENVCHOU3", 1200, 2350},    {"JENVCHOU3YOU", 1200, 2350},
    {"5.5X8.5", 1397, 2159},  {"7.25X10.5", 1842, 2667},    {"8X10", 2032, 2540},     {"16KAI", 1940, 2670},
    {"8KAI", 2670, 3880},     {"8.5X11", 2159, 2794},       {"8.5X14", 2159, 3302},   {"8.5X13", 2159, 3556},
    {"10X11", 2540, 2794},    {"11X17", 2794, 4318},        {"12X18", 3048, 4572},    {"C5", 1620, 2290},
    {"COM10", 1048, 2413},    {"DL", 1100, 2200},           {"Monarch", 984, 1905},   {"LongA", 9000, 2100},
    {"LongAx3", 9000, 6300},  {"LongAx4", 9000, 8400},
};

// User-defined paper: first edge 139.7 to 900.0 mm, second edge 88.9 to 215.9 mm (or in 0.01 inch).
constexpr LONG kFormMm[4] = {1397, 9000, 889, 2159};
// The same four limits as kFormMm in the same order, lowest and highest first edge, then lowest
// and highest second edge: 1397 is 5.5 inches and becomes 550, 9000 is 35.43 inches and becomes
// 3543. Change both tables together.
constexpr LONG kFormInch[4] = {550, 3543, 350, 850};

}  // namespace
}  // namespace bandrel

using namespace bandrel;

CQvDdmBandrel::CQvDdmBandrel(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                             LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmBase(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  // The base constructor has finished by now, so an entry of kMembers can take the place of a base
  // member of the same name.
  AddMembers(*this, kMembers);
  // The qualified name calls this class's version directly. An override in a derived class does
  // not run from here, as that part of the object is not yet built.
  CQvDdmBandrel::CreateIgnoreIDTable();
}

CQvDdmBandrel::~CQvDdmBandrel() = default;

int CQvDdmBandrel::SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) {
  // Both limit tables go along with the unit. In 0.1 mm a form of 2970 by 2100 lies within 1397 to
  // 9000 and 889 to 2159, while a short edge of 2200 lies above the second range.
  return SetFormChecked(*this, u"ユーザー定義用紙の登録 CQvDdmBandrel::SetForm()", kFormMm, kFormInch, n, longEdge, shortEdge, name, unit);
}

int CQvDdmBandrel::GetJobOwner(int* mode, char* name) {
  return ForwardGetJobOwnerHJ25(*this, u"CQvDdmBandrel::GetJobOwner()", mode, name);
}

int CQvDdmBandrel::SetJobOwner(int mode, const char* name) {
  return ForwardSetJobOwnerHJ25(*this, u"CQvDdmBandrel::SetJobOwner()", mode, name);
}

int CQvDdmBandrel::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  // kPapers has a row for each fixed size word of AC_PaperSize and for the long papers, but none
  // for "User1" to "User20". A new size word needs its extent there as well.
  return CheckPaperMargins(*this, paperName, margins, kPapers, kMarginsUpTo500);
}

// Supplies the user-paper flags for both the paper-source rule and the cover-tray rule, one flag
// for each of the 20 user papers. The array must have room for 20 entries, and a null array is
// accepted.
int CQvDdmBandrel::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                                int* flags, int, int) {
  CTraceScope scope(u"", u"LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  // Moving the rule into a local destroys it inside this function, before the trace scope closes,
  // since locals go in reverse order.
  const auto freedOnReturn = std::move(scratch);
  // The flags are worked out in a zeroed local array first, so that entries the caller has already
  // set are never cleared.
  int within[20] = {};
  UserPaperFlags(*this, kBypassWindow, within);
  for (int k = 0; flags && k < 20; ++k)
    if (within[k]) flags[k] = 1;
  return 1;
}

// Decides the rule alone, as its spec has no rows. With 481 at 1, three copies give P and one copy
// gives A; with 481 at 0, three copies give A.
int bandrel::OhpWithCopies(CMemberLists&, CAttrSet& set, int* result) {
  // One copy is never refused; otherwise the row (interleaving on, these copies) is tested as rows are.
  const LONG copies = GetAttrInt(&set, 12);
  *result = copies != 1 && rule_hooks::RowHolds(set, {{481, 1}, {12, copies}}) ? P : A;
  return 1;
}

// Returning 1 settles the check with the value in result; returning 0 leaves result untouched and
// the decision to the rows of the rule, here kOhpTrayRows.
int bandrel::OhpInterleavingOff(CMemberLists&, CAttrSet& set, int* result) {
  if (GetAttrInt(&set, 481) != 0) return 0;
  *result = A;
  return 1;
}

int bandrel::NoCover(CMemberLists&, CAttrSet& set, int* result) {
  // With a cover, the tray is judged by kCoverTrayRows, whose answers for user papers come from
  // the flags.
  if (GetAttrInt(&set, 332) != 0) return 0;
  *result = A;
  return 1;
}

int bandrel::NoStampText(CMemberLists&, CAttrSet& set, int* result) {
  // The stamp counts as absent when its text has length 0. With any text the single row decides:
  // 321 at 1, a poster, is refused.
  if (GetAttrStringLength(&set, 297) != 0) return 0;
  *result = A;
  return 1;
}

// Example: paper 43 with the output size the same, tray kTray5 and type 10 meets a row of
// kPostcardTypes and gives P. Type 18 is not in that list, so the answer stays A.
int bandrel::BypassPaperTypeForTheSize(CMemberLists&, CAttrSet& set, int* result) {
  // These lists hold the refused types, so a type left out is allowed: 1, 7, 2, 8, 3, 18 and 19
  // for postcards, only 1 and 7 for long paper. A new paper type is allowed here until it is
  // added.
  static constexpr LONG kPostcardTypes[] = {10, 21, 0, 22, 11, 23, 9, 24, 25, 29, 30, 26, 13, 14, 15, 16, 17};
  static constexpr LONG kEnvelopeTypes[] = {10, 21, 0, 22, 11, 23, 9, 24, 25, 29, 30, 18, 19, 13, 14, 15, 16, 17};
  static constexpr LONG kLongPaperTypes[] = {10, 21, 0, 22, 11, 23, 2, 8, 3, 9, 24, 25,
                                             29, 30, 26, 18, 19, 13, 14, 15, 16, 17};
  static constexpr LONG kEnvelopes[] = {20, 27, 28, 31, 37, 269, 271, 272};
  static constexpr LONG kOhp[] = {3};
  *result = A;
  // The paper size, then the output size, both read; then the size's rows, one per paper type, each tested
  // item by item (the paper size not asked where the output size decides).
  const LONG paper = GetAttrInt(&set, 8);
  const LONG output = GetAttrInt(&set, 262);
  const bool ownSize = output == words::kSameAsPaperSize;
  // A given output size outranks the paper size: paper 8 printed onto 43 is judged as 43.
  const LONG size = ownSize ? paper : output;
  std::span<const LONG> refused;
  // The first matching group wins. Long paper is known by 307 or 308 as a paper size but by 311 as
  // an output size. A size in no group leaves the list empty, and the answer stays A.
  if (size == 43)
    refused = kPostcardTypes;
  else if (OneOf(size, kEnvelopes))
    refused = kEnvelopeTypes;
  else if (ownSize ? size == 307 || size == 308 : size == 311)
    refused = kLongPaperTypes;
  else if (words::IsUserSize(size))
    refused = kOhp;
  for (LONG type : refused) {
    using rule_hooks::RowHolds;
    const bool holds = ownSize ? RowHolds(set, {{262, output}, {8, paper}, {265, words::kTray5}, {388, type}})
                               : RowHolds(set, {{262, output}, {265, words::kTray5}, {388, type}});
    if (holds) {
      *result = P;
      break;
    }
  }
  // The rule's spec has no rows, so every path ends here with an answer.
  return 1;
}

void CQvDdmBandrel::CreateIgnoreIDTable() {
  // Gives up the rest of the time slice to a ready thread; with none ready it returns at once.
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  // Assigned as a whole, so whatever the table held before is replaced and a second call gives the
  // same table.
  ignoreTable_ = {19, -1};
}
