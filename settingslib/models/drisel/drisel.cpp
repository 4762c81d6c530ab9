// CQvDdmDrisel_40: the registrations of both models, the members, paper margins, the ignore-ID table and the operations its rules call.
#include "settingslib/models/drisel/drisel.h"

#include <algorithm>

#include "platform/win/winbase.h"
#include "settingslib/catalogue/drisel_drivers.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/drisel/drisel_print.h"
#include "settingslib/models/drisel/drisel_50.h"
#include "settingslib/models/drisel/drisel_records.h"
#include "settingslib/models/drisel/drisel_rules.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/paper_kit.h"

namespace drisel {
namespace {

// The two models of the family.
const RegisterModel<CQvDdmDrisel_40> kDrisel40{catalogue::DriselDriverName(), kKindPrinter, 120, 1054,
                                               catalogue::kDriselMinVersion, 46, catalogue::kDriselVersionEnd};
// Differs from the registration above only in the class, the driver name and 1055 in place of
// 1054. Both share the kind, the 120, the 46 and the version bounds, so a change to those
// catalogue constants moves both models at once.
const RegisterModel<CQvDdmDrisel_50> kDrisel50{catalogue::Drisel50DriverName(), kKindPrinter, 120, 1055,
                                               catalogue::kDriselMinVersion, 46, catalogue::kDriselVersionEnd};

// In construction order; each member replaces an inherited one of the same name.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    AC_SPL_SetDefault,
    AC_SPL_SetColorMode,
    AC_PaperSize,
    AC_OutPaperSize,
    AC_OutBin,
    AC_PaperSource,
    MakeChoice<AC_OffsetCatch>,
    AC_PaperType,
    AC_OHPInsertSheetBin,
    AC_PrintType,
    AC_ConfidentialDocumentName,
    AC_CoverType,
    AC_CoverBin,
    AC_PrintMode,
    MakeClass<AC_Staple>,
    AC_Res,
    MakeChoice<AC_OutputSelection>,
    AC_PaperTypeForAPS,
    MakeClass<AC_Punch>,
    // Withdrawn settings of the base class.
    AC_NumColors,
    AC_SintenBoxNumber,
    AC_SintenBoxPassword,
    AC_AdjustColorLow,
    AC_AdjustColorMid,
    AC_AdjustColorHigh,
    AC_AdjustObjectChroma,
    AC_AdjustQuality,
    AC_TextGrayGuarantee,
    AC_GraphGrayGuarantee,
    AC_ICCProfileMonitorFile,
    AC_ICCProfileImage,
    AC_ICCProfileImageFile,
    AC_IntentType,
    AC_ProfileType,
    AC_ProfileWhitePoint,
    AC_ProfileGamma,
    AC_GrayH,
    AC_Trapping,
    AC_VagueAuto,
    AC_AdjustColorBalance,
    // Print settings.
    AC_TrustMarking,
    // Copy, layout and staple rules.
    CSR_PRINTTYPEtoCOPIES,
    CSR_OUTPUTPAPERSIZEtoPAPERSIZE,
    CSR_NUPtoPAGECOMPOSETYPE,
    CSR_NUPtoFORM,
    CSR_PAGECOMPOSETYPEtoORIGIN,
    CSR_DUPLEXtoPAGECOMPOSETYPE,
    CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION,
    CSR_PAGECOMPOSETYPEtoFORM,
    CSR_PAGECOMPOSETYPEtoCOVERTYPE,
    CSR_PAGECOMPOSETYPEtoPUNCHPOSITION,
    CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE,
    CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE,
    CSR_PAGECOMPOSETYPEtoMARGINSIDE,
    CSR_DUPLEXtoSTAPLEPOSITION,
    CSR_MARGINSIDEtoSTAPLEPOSITION,
    CSR_MARGINSIDEtoNUP_ORIENTATION,
    CSR_STAPLEPOSITIONtoCOLLATE,
    CSR_STAPLEPOSITIONtoDMPAPER_NONE,
    CSR_OUTBINtoSTAPLEPOSITION,
    CSR_INPUTBIN_NUP_ORIENTATIONtoSTAPLEPOSITION,
    CSR_PRINTTYPEtoUSERNAME,
    CSR_COVERTYPEtoCOPIES,
    CSR_TRAYMODULEtoINPUTBIN,
    CSR_HDD,
    CSR_FINISHERtoOUTPUTSELECTION,
    // Paper source, output and paper type rules.
    CSR_PAPERSOURCEtoPAPERSIZE,
    CSR_OUTBINtoOUTPAPER,
    CSR_DUPLEXtoOUTPAPER,
    CSR_OUTPAPERtoPAPERTYPE,
    CSR_OUTBINtoPAPERTYPE,
    CSR_OUTBINtoPAPERTYPEAPS,
    CSR_DUPLEXtoPAPERTYPE,
    CSR_DUPLEXtoPAPERTYPEAPS,
    // Staple, punch and cover rules.
    CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION,
    CSR_OHPINSERTSHEETtoCOPIES,
    CSR_PAPERSIZEtoOHPINSERTSHEETBIN,
    CSR_PAPERSIZEtoSTAPLEPOSITION,
    CSR_PAPERSIZEtoPUNCHPOSITION,
    CSR_8K16K_PAPERSIZE,
    CSR_PAPERSIZEtoCOVERBIN,
    CSR_MARGINSIDEtoMIXSIZEPRINT,
    CSR_DUPLEX_ORIENTATION_NUPNUMBERtoPUNCHPOSITION,
    CSR_MARGINSIDEtoPUNCHPOSITION,
    CSR_MARGINSIDEtoPRINTPOSITION,
    CSR_MARGINSIDEtoPAGECOMPOSETYPE,
    CSR_MARGINSIDEtoCOLLATE,
    CSR_PUNCHPOSITIONtoPAPERSIZE_NUP_ORIENTATION,
    CSR_STAPLE_MIXSIZEtoPAPERSIZE,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT,
    // Mixed-position, insert-sheet and option rules.
    CSR_STAPLE_PUNCH_MIXPOSITIONtoNUPNUMBER,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoDUPLEX,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoSTAPEL_PUNCH,
    CSR_PUNCHPOSITIONtoOUTPAPER,
    CSR_PUNCHPOSITION_PUNCH_MIXSIZEtoOUTPAPER,
    CSR_PUNCHPOSITIONtoOUTPUTBIN,
    CSR_STAPLEPOSITIONtoPUNCHPOSITION,
    CSR_PAPERTYPEtoOHPINSERTSHEET,
    CSR_OHPINSERTSHEETBINtoPAPERTYPE,
    CSR_DUPLEXtoOHPINSERTSHEET,
    CSR_INPUTBINtoOHPINSERTSHEETBIN,
    CSR_PAGECOMPOSETYPEtoOHPINSERTSHEET,
    CSR_STAPLEPOSITIONtoOHPINSERTSHEET,
    CSR_PUNCHPOSITIONtoOHPINSERTSHEET,
    CSR_OUTPUTSELECTIONtoOHPINSERTSHEET,
    CSR_COVERTYPEtoBOOKLETPARTITION,
    CSR_COVERBINtoOHPINSERTSHEETBIN,
    CSR_OPTIONDUPLEXtoDUPLEX,
    CSR_OPTIONHCFtoINPUTBIN,
    CSR_OPTIONSTAPLEtoSTAPLEPOSITION,
    CSR_OPTIONSTAPLEtoPUNCHPOSITION,
    CSR_PRINTTYPEtoCOLLATE,
    CSR_PUNCHPOSITIONtoPAPERTYPE,
    CSR_PUNCHPOSITIONtoPAPERTYPEAPS,
    CSR_FORMDIRECTORY_REGFORMNAME,
    CSR_FORMOVERLAYtoUSEFORMNAME,
    // Device options.
    MakeClass<rhudal::DEVAC_DuplexUnit>,
    MakeClass<DEVAC_HDD>,
    MakeClass<DEVAC_Finisher>,
    MakeClass<DEVAC_TrayModule>,
    MakeClass<DEVAC_HCF>,
    MakePaperSizeGroup<DEVAC_PaperSizeGroup>,
    MakeClass<DEVAC_8K16K>,
    MakeClass<DEVAC_CONFIDENTIALUSERNAME>,
    DEVCSR_MemorytoHDD,
    DEVCSR_HCFtoTrayModule,
    DEVCSR_FinishertoTrayModule,
    DEVCSR_HDDtoFinisher,
    DEVCSR_TrayModule,
    DEVCSR_OStoJobOwner,
    DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS,
    DEVCSR_JobOwnerName,
};
// A row added or lost stops the build until the count is changed with it. The count does not guard
// the order: two swapped rows still compile.
static_assert(std::size(kMembers) == 133);

// The user papers that the trays and the duplex unit take.
constexpr PaperWindow kTrayWindow{1473, 2972, 2100, 4320};
// 2972 and 4320 are the same as for the trays; the other two numbers are lower here, 1397 against
// 1473 and 1473 against 2100.
constexpr PaperWindow kDuplexWindow{1397, 2972, 1473, 4320};

// Flags 0 to count - 1 from the window, traced silently under the operation's name; the trays' reads share one
// buffer, cleared before the first.
int WindowFlags(CDrvQvBase& object, std::u16string_view name, const PaperWindow& window, int* flags, int count,
                bool oneBuffer = false) {
  // The scope lives until the function returns, so the filling of the flags runs inside it. It
  // gets no owner and log flags of 0, unlike the scope in CreateIgnoreIDTable.
  CTraceScope scope(u"", name, nullptr, 0);
  // A null array is no error: the result is 1, the same as after a full run, so a caller cannot
  // tell from it whether flags were written.
  if (!flags) return 1;
  // Of the two callers, the tray operation passes true and the duplex operation keeps the default
  // of false.
  if (oneBuffer)
    UserPaperFlagsUpToOneBuffer(object, window, flags, count);
  else
    UserPaperFlagsUpTo(object, window, flags, count);
  // The result does not depend on the papers; which of them fit is told by the flags alone.
  return 1;
}

}  // namespace

// True only if the paper source and the insert-sheet bin both match. The answer comes from the set
// alone; the member lists are not used.
bool InsertSheetsFromStandardTray(CMemberLists&, CAttrSet& set) {
  const LONG source = GetAttrInt(&set, 265), bin = GetAttrInt(&set, 389);
  // With source Tray5 and bin Tray2 both tests hold and the result is true; with source Tray1 the
  // first test fails, whatever the bin.
  return IsIn(source, {words::kTray5, words::kAutoTray}) &&
         IsIn(bin, {words::kAutoTray, words::kTray1, words::kTray2, words::kTray3, words::kTray4, words::kTray5});
}

// The counterpart of InsertSheetsFromStandardTray: the same two sources, but the other group of
// bins. A new tray code has to be put in one of the two bin lists, or neither condition will hold
// for it.
bool InsertSheetsFromLargeTray(CMemberLists&, CAttrSet& set) {
  const LONG source = GetAttrInt(&set, 265), bin = GetAttrInt(&set, 389);
  // 261 and 262 are the codes that AC_OHPInsertSheetBin writes for "Tray3Large" and "Tray4Large".
  return IsIn(source, {words::kTray5, words::kAutoTray}) && IsIn(bin, {261, 262, words::kTray6});
}

}  // namespace drisel

using namespace drisel;

CQvDdmDrisel_40::CQvDdmDrisel_40(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                 LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmBase(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  // Needs the base constructor to have run, since rows here replace members it added. For a
  // CQvDdmDrisel_50 this whole body runs first, and that class then puts its own duplex-unit
  // members over the ones added here.
  AddMembers(*this, kMembers);
  DeclarePasswordItems(*this, kAccountPairs);
  // The class name fixes the call to this version. During construction a virtual call would not
  // reach an override in a derived class either, so such a class has to make its own call, as
  // CQvDdmDrisel_50 does.
  CQvDdmDrisel_40::CreateIgnoreIDTable();
}

CQvDdmDrisel_40::~CQvDdmDrisel_40() = default;

// Adds no test of its own: the papers and the margin limits are data handed to CheckPaperMargins,
// whose result is returned unchanged.
int CQvDdmDrisel_40::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  // Zero gives up the rest of the time slice and does not wait; with no other thread ready to run,
  // the call returns at once.
  Sleep(0);  // as every method of the class
  return CheckPaperMargins(*this, paperName, margins, kPapers, kMarginsUpTo500);
}

void CQvDdmDrisel_40::CreateIgnoreIDTable() {
  Sleep(0);
  // Uses the inherited owner_ and logFlags_, so the base part must be constructed before this
  // method is called.
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  // Assigns the table as a whole and does not append. The method runs twice for a CQvDdmDrisel_50,
  // once from each constructor, and the table still holds just these two values.
  ignoreTable_ = {19, -1};
}

// The rule itself is in the kSourceDoubleStaples data; the three unnamed numbers have no effect on
// the result.
int CQvDdmDrisel_40::LO_CSR_INPUTBIN_NUP_ORIENTATION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int, int,
                                                     int) {
  Sleep(0);  // every test slot yields first
  // Ownership of the scratch rule passes on here, so `scratch` is empty afterwards and must not be
  // used again in this method.
  return EvaluateFact(std::move(scratch), set, kSourceDoubleStaples);
}

int CQvDdmDrisel_40::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                                  int* flags, int count, int) {
  // Takes over the rule although nothing reads it. The local is destroyed after the return
  // expression has been evaluated, so the rule lives until the flags are written and is freed on
  // every way out.
  const auto freedOnReturn = std::move(scratch);
  Sleep(0);  // every test slot yields first
  // The final true selects the single-buffer reading, which the duplex operation does not use.
  return WindowFlags(*this, u"LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION", kTrayWindow, flags, count, true);
}

// Follows the same path as the tray operation, but with the duplex window and without the shared
// buffer, so the two can give different flags for the same user paper.
int CQvDdmDrisel_40::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                             int* flags, int count, int) {
  const auto freedOnReturn = std::move(scratch);
  Sleep(0);  // every test slot yields first
  return WindowFlags(*this, u"LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION", kDuplexWindow, flags, count);
}

int CQvDdmDrisel_40::LO_CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION(CAttrSet* set,
                                                                      std::unique_ptr<CConstraintRule> scratch, int,
                                                                      int, int) {
  Sleep(0);  // every test slot yields first
  // In the mask returned, 1 means bit 0 alone, 2 means bit 1 alone and 3 means both edges.
  return EvaluateFact(std::move(scratch), set, kStapleEdgesBySize);
}

int CQvDdmDrisel_40::LO_CSR_PAPERSIZEtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int,
                                                      int, int) {
  Sleep(0);  // every test slot yields first
  // Asks kStapleEdgesByPaper, where the operation above asks kStapleEdgesBySize. They are separate
  // facts, so a change to one does not reach the other.
  return EvaluateFact(std::move(scratch), set, kStapleEdgesByPaper);
}

int CQvDdmDrisel_40::LO_CSR_PAPERSIZEtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int,
                                                     int, int) {
  Sleep(0);  // every test slot yields first
  // Punches have facts of their own, so a change to the staple edges leaves this answer as it was.
  return EvaluateFact(std::move(scratch), set, kPunchEdgesByPaper);
}

int CQvDdmDrisel_40::LO_CSR_PUNCHPOSHITIONtoPAPERSIZE_NUP_ORIENTATION(CAttrSet* set,
                                                                      std::unique_ptr<CConstraintRule> scratch, int,
                                                                      int, int) {
  Sleep(0);  // every test slot yields first
  // The by-size partner of LO_CSR_PAPERSIZEtoPUNCHPOSITION, which uses kPunchEdgesByPaper; a new
  // punch limit may have to go into both facts.
  return EvaluateFact(std::move(scratch), set, kPunchEdgesBySize);
}
