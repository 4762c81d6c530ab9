// CQvDdmOrbaldiPL_uKRW: its eight registrations, members, paper margins and the ignore-ID table.
#include "settingslib/models/orbaldi/orbaldi.h"

#include "platform/win/winbase.h"
#include "settingslib/catalogue/orbaldi_drivers.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/orbaldi/orbaldi_facts.h"
#include "settingslib/models/orbaldi/orbaldi_print.h"
#include "settingslib/models/orbaldi/orbaldi_rules.h"
#include "settingslib/models/tembrol/tembrol2_print.h"
#include "settingslib/models/tembrol/tembrol_facts.h"
#include "settingslib/models/tembrol/tembrol_rules.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/rule_hook_kit.h"

namespace orbaldi {
namespace {

// The eight printers, one model id each, in this order.
constexpr unsigned kMin = catalogue::kOrbaldiMinVersion, kEnd = catalogue::kOrbaldiVersionEnd;
// Row n pairs driver name n with model id 1275 + n, so the sixth row joins OrbaldiPLDriverName(5)
// to 1280. The other columns are the same in all eight rows. A row that moves must keep its name
// and id together, because nothing here checks the pairing.
const RegisterModel<CQvDdmOrbaldiPL_uKRW> kRegistrations[] = {
    {catalogue::OrbaldiPLDriverName(0), 100, 1003, 1275, kMin, 46, kEnd},
    {catalogue::OrbaldiPLDriverName(1), 100, 1003, 1276, kMin, 46, kEnd},
    {catalogue::OrbaldiPLDriverName(2), 100, 1003, 1277, kMin, 46, kEnd},
    {catalogue::OrbaldiPLDriverName(3), 100, 1003, 1278, kMin, 46, kEnd},
    {catalogue::OrbaldiPLDriverName(4), 100, 1003, 1279, kMin, 46, kEnd},
    {catalogue::OrbaldiPLDriverName(5), 100, 1003, 1280, kMin, 46, kEnd},
    {catalogue::OrbaldiPLDriverName(6), 100, 1003, 1281, kMin, 46, kEnd},
    {catalogue::OrbaldiPLDriverName(7), 100, 1003, 1282, kMin, 46, kEnd},
};
// Ties the table to the catalogue: a driver name added there without a row here, or the reverse,
// stops the build. Only the number of rows is checked, not their order or ids.
static_assert(std::size(kRegistrations) == catalogue::kOrbaldiPLDriverCount);

// In construction order, after the CQvDdmTembrol part; each replaces an inherited member of the same name but
// the OHP insert-sheet tray, the offset unit, gradation and trust marking, and the rules and options marked
// new.
constexpr MemberSpec kMembers[] = {
    // Paper, trays and output.
    MakeChoice<AC_SPL_SetDefault>,
    MakeAskedPaperSize<AC_PaperSize>,
    MakeAskedPaperSize<AC_OutPaperSize>,
    MakeEveryConditionChoice<AC_OutBin>,
    AC_PaperSource,
    tembrol::AC_OffsetCatch,
    MakeChoice<AC_PaperType>,
    AC_OHPInsertSeet,
    AC_OHPInsertSheet,
    AC_OHPInsertSeetType,
    AC_OHPInsertSheetType,
    AC_OHPInsertSheetBin,
    // Finishing, print quality and covers.
    AC_BarcodeMode,
    tembrol::AC_PrintType,
    MakeClass<AC_Staple>,
    MakeClass<AC_Punch>,
    MakeChoice<AC_PrintMode>,
    AC_Res,
    tembrol::AC_GuaranteePrintDocProp,
    AC_FrontCoverBin,
    AC_BackCoverBin,
    AC_InsertSheetInterposerBin,
    MakeClass<AC_OutputSelection>,
    MakeChoice<AC_NumOfPunchHoles>,
    AC_PaperTypeForAPS,
    AC_SeparatorSheet,
    AC_SpecifyOffsetUnit,
    AC_GradationEnhance,
    AC_TrustMarking,
    // Constraint rules.
    CSR_OHPPRINTtoCOPIES,
    CSR_OUTPUTSELECTtoPAPERTYPE,
    CSR_OUTPUTSELECTtoPAPERTYPEAPS,
    CSR_COVERtoOUTBINtoPAPERTYPE,
    CSR_OUTPUTPAPERSIZEtoPAPERSIZE,
    CSR_PAPERSOURCEtoPAPERSIZE,
    CSR_PAPERSIZEtoOHPINSERTSHEETBIN,
    CSR_PAPERSIZEtoFRONTCOVERTRAY,
    CSR_PAPERSIZEtoBACKCOVERTRAY,
    CSR_PAPERSIZEtoINSERTSHEETTRAY,
    CSR_DUPLEXtoOUTPAPER,
    CSR_PAPERSIZEtoPAPETYPE,
    CSR_PAPERSIZEtoOUTBIN,
    CSR_PAPERSIZEtoSTAPLEPOSITION,
    CSR_PAPERSIZEtoPUNCHPOSITION,
    CSR_FOLDINGtoPAPERSIZE,
    CSR_PAPERSIZEtoDISPLAYOVERSIZE,
    CSR_STAPLE_MIXSIZEtoPAPERSIZE,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoDUPLEX,
    CSR_PAGECOMPOSETYPEtoMIXSIZEPRINT,
    CSR_MIXSIZEPRINTtoOUTPAPER,
    CSR_MIXSIZEPRINTtoNUPNUMBER,
    CSR_FOLDINGtoMIXSIZEPRINT,
    CSR_NUPtoPAGECOMPOSETYPE,
    CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION,
    CSR_PAGECOMPOSETYPEtoPUNCHPOSITION,
    CSR_DUPLEXtoPAPERTYPE,
    CSR_FOLDINGtoPAPERTYPE,
    CSR_FOLDINGtoAPSPAPERTYPE,
    CSR_COVERBINtoFOLDING,
    CSR_FINISHING_FOLDtoCOVERSHEET,
    CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE,
    CSR_MARGINSIDEtoNUP_ORIENTATION,
    CSR_OHPINSERTSHEETtoSEPARATORSHEET,
    CSR_STAPLE_SADDLE_STITCHINGtoPUNCHPOSITION,
    CSR_OUTBINtoSTAPLEPOSITION,
    CSR_FOLDINGtoINPUTBIN,
    CSR_FOLDINGtoOUTBIN,
    CSR_FOLDINGtoSTAPLE,
    CSR_FOLDINGtoPUNCH,
    CSR_PUNCHtoPAPERTYPE,
    CSR_PUNCHtoAPSPAPERTYPE,
    CSR_COVERBINtoPUNCHPOSITION,
    CSR_OUTBINtoPUNCHPOSITION,
    CSR_FINISHERtoMIXSTAPLE,
    CSR_INPUTBINtoSTAPLEPOSITION,
    CSR_FRONTCOVERTRAYtoSTAPLEPOSITION,
    CSR_BACKCOVERTRAYtoSTAPLEPOSITION,
    CSR_INSERTSHEETTRAYtoSTAPLEPOSITION,
    CSR_OUTBINtoPAPERTYPE,
    CSR_OUTBINtoPAPERTYPEAPS,
    CSR_COVERBINtoPAPERTYPE,
    CSR_PAPERTYPEtoOHPINSERTSHEET,
    CSR_OHPINSERTSHEETBINtoPAPERTYPE,
    CSR_FRONTCOVERBINtoOHPINSERTSHEETBIN,
    CSR_BACKCOVERBINtoOHPINSERTSHEETBIN,
    CSR_INSERTSHEETtoOHPINSERTSHEETBIN,
    CSR_DUPLEXtoOHPINSERTSHEET,
    CSR_STAPLEPOSITIONtoOHPINSERTSHEET,
    CSR_PUNCHPOSITIONtoOHPINSERTSHEET,
    CSR_FOLDINGtoOHPINSERTSHEET,
    CSR_FINISHING_FOLDtoOHPINSERTSHEET,
    CSR_PRINTMODEtoRESOLUTION,
    CSR_BARCODEMODEtoTONERSAVE,
    CSR_BARCODEMODEtoUSUZIMI,
    CSR_RESOLUTIONtoPAPERSIZE,
    CSR_INPUTBINtoPUNCHPOSITION,
    CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY,
    CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY,
    CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY,
    // Device options.
    MakeClass<tembrol::DEVAC_8K16K>,
    MakeClass<DEVAC_OptionHCFSelect>,
    MakeClass<DEVAC_Finisher>,
    MakeClass<DEVAC_AFinisher>,
    MakeClass<tembrol::print2::DEVAC_SIDETRAY>,
    MakeClass<DEVAC_PunchHoleStatusToPunchHole>,
    DEVCSR_FINISHERtoBOOKLETTRAY,
    DEVCSR_FINISHERtoPUNCHHOLE,
    DEVCSR_EXIT2toFINISHER,
};
// The 108 are 29 print converters, 70 constraint rules and 9 device options. A line lost or
// doubled in an edit fails here, but two swapped lines do not, so the order has to be watched by
// hand.
static_assert(std::size(kMembers) == 108);

}  // namespace
}  // namespace orbaldi

using namespace orbaldi;

// Construction goes in three steps: the Tembrol part with its own members, then this class's table
// over it, then the ignore-ID table. The arguments pass to the base unchanged.
CQvDdmOrbaldiPL_uKRW::CQvDdmOrbaldiPL_uKRW(DWORD logFlags, const char* printerName, const char* driverName,
                                           LONG kind, LONG typeDetail, LONG modelId, DWORD driverVersion,
                                           LONG defaultMargin)
    : CQvDdmTembrol(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  // Has to follow the base constructor, since entries of kMembers replace members that must
  // already be in the object.
  AddMembers(*this, kMembers);
  // The qualified name fixes which version runs. During this constructor a virtual call could not
  // reach a later class's override anyway, so a derived class that wants another table must fill
  // it in its own constructor.
  CQvDdmOrbaldiPL_uKRW::CreateIgnoreIDTable();
}

CQvDdmOrbaldiPL_uKRW::~CQvDdmOrbaldiPL_uKRW() = default;

// The verdict is whatever CheckPaperMargins returns for the named paper in kPapers, with
// kMarginsUpTo500 as the margin rule. CQvDdmOrbaldi passes the same two, so a change to either
// reaches both classes.
int CQvDdmOrbaldiPL_uKRW::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  return CheckPaperMargins(*this, paperName, margins, kPapers, kMarginsUpTo500);
}

// Assigns the whole table instead of appending, so what the base constructor left there is dropped
// and a second call gives the same contents.
void CQvDdmOrbaldiPL_uKRW::CreateIgnoreIDTable() {
  // Gives up the rest of the time slice to a ready thread before the trace scope opens, so the
  // wait falls outside the traced span.
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}

// The answer goes through `result`; the returned 1 says nothing about the orientation. As some
// page counts leave `result` untouched, the caller should set it beforehand.
int CQvDdmOrbaldiPL_uKRW::LO_CSR_IS_PAPER_IN_PORTRAIT(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                      int* result, int, int) {
  CTraceScope scope(u"", u"LO_CSR_IS_PAPER_IN_PORTRAIT", nullptr, 0);
  // Takes ownership of the scratch rule. Locals are destroyed in reverse order, so the rule is
  // freed before the trace scope closes; left in the parameter, it would outlive the scope.
  const auto freedOnReturn = std::move(scratch);
  tembrol::SheetInPortrait(set, result);
  return 1;
}

// Here the answer is the return value, and no result pointer is involved. Ownership of the scratch
// rule passes on to EvaluateFact, so it must not be used after this call.
int CQvDdmOrbaldiPL_uKRW::LO_CSR_PAPERSIZEtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                           int, int, int) {
  return EvaluateFact(std::move(scratch), set, kStaplePositionFact);
}

// Differs from the method above only in the fact it evaluates. It does not test the finisher kind
// itself, so choosing between the two is up to the caller.
int CQvDdmOrbaldiPL_uKRW::LO_CSR_PAPERSIZEtoSTAPLEPOSITION_A(CAttrSet* set,
                                                             std::unique_ptr<CConstraintRule> scratch, int, int,
                                                             int) {
  return EvaluateFact(std::move(scratch), set, kStaplePositionFactA);
}

// Same path as the staple rules, with the punch fact; a change in the allowed edges belongs in
// kPunchPositionFact, not here.
int CQvDdmOrbaldiPL_uKRW::LO_CSR_PAPERSIZEtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                          int, int, int) {
  return EvaluateFact(std::move(scratch), set, kPunchPositionFact);
}

// Unlike the two INPUTBIN rules below, this one returns its 0 or 1 directly, so a caller must read
// the return value.
int CQvDdmOrbaldiPL_uKRW::LO_CSR_COVERBINtoCOVERTYPE(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int,
                                                     int, int) {
  CTraceScope scope(u"", u"LO_CSR_COVERBINtoCOVERTYPE", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  return rule_hooks::CoversAwayFromTray5(set);
}

// Looks only at the staple position, attribute 326, and never at the paper source. The caller has
// to establish that the paper comes from "Tray6" before relying on the answer. The return value is
// 1 in both cases.
int CQvDdmOrbaldiPL_uKRW::LO_CSR_INPUTBINtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                          int* result, int, int) {
  CTraceScope scope(u"", u"LO_CSR_INPUTBINtoSTAPLEPOSITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  const LONG position = GetAttrInt(set, 326);
  // The comparisons bind tighter than the conditional, so a match with any of the four gives 0:
  // position 260 stores 0, while 258 stores 1. Values outside the list count as suitable. A null
  // `result` skips the store.
  if (result) *result = position == 257 || position == 260 || position == 514 || position == 515 ? 0 : 1;
  return 1;
}

// The punch counterpart, reading attribute 344; again the source tray is the caller's concern and
// the answer lies in `result`.
int CQvDdmOrbaldiPL_uKRW::LO_CSR_INPUTBINtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                         int* result, int, int) {
  CTraceScope scope(u"", u"LO_CSR_INPUTBINtoPUNCHPOSITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  const LONG position = GetAttrInt(set, 344);
  // The list is shorter than for staples: 257 and 514 store 0, but 260 and 515, refused there,
  // store 1 here.
  if (result) *result = position == 257 || position == 514 ? 0 : 1;
  return 1;
}
