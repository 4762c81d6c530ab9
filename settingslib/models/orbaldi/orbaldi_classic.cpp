// CQvDdmOrbaldi and CQvDdmOrbaldiVariant1: their registrations, members, paper margins, user papers, job owner,
// form flags and the ignore-ID table.
#include "settingslib/models/orbaldi/orbaldi_classic.h"

#include <optional>

#include "platform/win/winbase.h"
#include "settingslib/catalogue/orbaldi_classic_drivers.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/cremlo/cremlo_rules.h"
#include "settingslib/models/orbaldi/orbaldi_classic_print.h"
#include "settingslib/models/orbaldi/orbaldi_classic_rules.h"
#include "settingslib/models/orbaldi/orbaldi_print.h"
#include "settingslib/models/selmont/selmont_print.h"
#include "settingslib/models/tembrol/tembrol_fax.h"
#include "settingslib/models/teskar3/teskar3_print.h"
#include "settingslib/models/yostra/yostra_print.h"
#include "settingslib/rules/common_output.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/record_trace_kit.h"
#include "settingslib/rules/paper_kit.h"
#include "settingslib/rules/paper_size_group_kit.h"
#include "settingslib/rules/record_maps.h"

namespace orbaldi_classic {
namespace {

// The eight printers at the first class's version and again at the later one, one model id each; every row
// names the family's whole window.
constexpr SupportedWindow kWindow{catalogue::kOrbaldiClassicMinVersion, catalogue::kOrbaldiClassicVersionEnd};
// Holds one class's registrations for as long as the holder itself lives. The class is a template
// parameter because the two printer classes register the same names and model ids and differ only
// in version.
template <class Class>
struct PrinterRegistrations {
  // Only the version varies between holders; the window, the driver names and the remaining
  // numbers are fixed in the loop, so both classes stay alike in them.
  explicit PrinterRegistrations(DWORD version) {
    // Row n gets driver name n and model id kOrbaldiClassicFirstModelId + n, so row 0 has the
    // first id and row 3 the first id plus 3. The loop runs to the same constant that sizes
    // `rows`, which leaves no row empty. The catalogue must therefore keep its names in model-id
    // order and its ids consecutive.
    for (int n = 0; n < catalogue::kOrbaldiClassicDriverCount; ++n)
      rows[n].emplace(catalogue::OrbaldiClassicDriverName(n), 100, 177, catalogue::kOrbaldiClassicFirstModelId + n,
                      version, 46, kWindow);
  }
  // An optional starts empty, so the array can exist before the loop has the arguments for its
  // rows; emplace then builds each registration in place, with no temporary to copy or move.
  std::optional<RegisterModel<Class>> rows[catalogue::kOrbaldiClassicDriverCount];
};
// Defined at namespace scope, so the registrations are built during static initialization and stay
// until the program or module ends.
const PrinterRegistrations<CQvDdmOrbaldi> kRegistrations{catalogue::kOrbaldiClassicMinVersion};
// Built after kRegistrations, since objects of one source file are initialized in the order of
// their definitions. It repeats the names and model ids of the first holder under the later
// version, which is what tells the two sets apart.
const PrinterRegistrations<CQvDdmOrbaldiVariant1> kVariantRegistrations{catalogue::kOrbaldiClassicVariantVersion};

// In construction order, after the CQvDdmBase part; the converters marked as the base's replace its members of
// the same name.
constexpr MemberSpec kMembers[] = {
    // Print converters.
    MakeWordFirstChoiceAskingOnce<AC_SPL_SetDefault>,
    MakeTable<AC_PaperSize>,
    MakeTable<AC_OutPaperSize>,
    MakeWordFirstChoice<AC_OutBin>,
    orbaldi::kPaperSourceAtItsWord,
    yostra::AC_OffsetCatch,
    tembrol::AC_PosterDivision,  // the base's
    MakeWordFirstChoice<AC_PaperType>,
    orbaldi::kOhpSheetBinAtItsWord,
    AC_PrintType,
    MakeClass<tembrol::AC_SintenBoxNumber>,  // the base's
    MakeClass<AC_Staple>,
    MakeClass<AC_Punch>,
    AC_SPL_SetColorMode,
    MakeWordFirstChoice<AC_PrintMode>,
    tembrol::AC_Qualitytype,
    tembrol::AC_ImageAutoAdjust,
    tembrol::AC_GraphicDisporsal,  // the base's
    MakeTable<AC_Res>,
    MakeTable<AC_GuaranteePrintDocProp>,  // the base's
    tembrol::AC_TTBitmap,
    tembrol::AC_TopCover,
    tembrol::AC_BackCover,
    tembrol::AC_InsertSheetInterposer,
    orbaldi::AC_FrontCoverBin,
    orbaldi::AC_BackCoverBin,
    orbaldi::AC_InsertSheetInterposerBin,
    MakeInsertSheetPositions<AC_InsertSheetPos>,
    MakeClass<AC_UseSaddleStapler>,
    MakeClass<AC_OutputSelection>,
    MakeChoice<orbaldi::AC_NumOfPunchHoles>,
    MakeClass<AC_Folding>,
    orbaldi::AC_PaperTypeForAPS,
    common::AC_DevmodeBufferCheck,  // the base's
    tembrol::AC_PrintToCover,
    tembrol::AC_NIERange,
    selmont::AC_CsutomPaperSizeS,
    tembrol::fax::MakeCustomEdge<tembrol::fax2::AC_CsutomPaperSizeL>,
    tembrol::AC_SwitchDuplexInJob,
    teskar3::AC_BarcodeMode,
    tembrol::AC_DashedLineCycle,
    orbaldi::AC_SeparatorSheet,
    tembrol::AC_ScreenAdjust,
    tembrol::AC_PaperColorAPS,
    tembrol::AC_Copies,  // the base's
    teskar3::AC_SpecifyOffsetUnit,
    tembrol::AC_SpecifyPages,
    tembrol::AC_SpecifyUnits,
    tembrol::AC_SpecifyScreen,
    orbaldi::AC_GradationEnhance,
    orbaldi::AC_TrustMarking,
    // Constraint rules: paper size, source and user papers.
    CSR_PRINTTYPEtoCOPIES,
    CSR_OHPPRINTtoCOPIES,
    CSR_OUTPUTPAPERSIZEtoPAPERSIZE,
    CSR_PAPERSOURCEtoPAPERSIZE,
    CSR_PAPERSIZEtoOHPINSERTSHEETBIN,
    CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION,
    CSR_DUPLEXtoOUTPAPER,
    CSR_PAPERSIZEtoSTAPLEPOSITION,
    CSR_PAPERSIZEtoOUTBIN,
    CSR_PAPERSIZEtoPUNCHPOSITION,
    CSR_DMPAPERUSERtoLONGEGGE_SHORTEDGE,
    CSR_FOLDINGtoPAPERSIZE,
    CSR_PAPERSIZEtoPAPETYPE,
    // Page layout, binding side and output paper type.
    CSR_NUPtoFORM,
    CSR_NUPtoPAGECOMPOSETYPE,
    CSR_PAGECOMPOSETYPEtoORIGIN,
    CSR_DUPLEXtoPAGECOMPOSETYPE,
    CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION,
    CSR_PAGECOMPOSETYPEtoFORM,
    CSR_PAGECOMPOSETYPEtoSTAMP,
    CSR_PAGECOMPOSETYPEtoPUNCHPOSITION,
    CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE,
    CSR_BOOKLETtoCOVERSHEET,
    CSR_BOOKLETNUMtoMAXBOKLET,
    CSR_BOOKLETPARTITION_AUTOtoFINISHING_FOLD,
    CSR_DUPLEXtoPAPERTYPE,
    CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE,
    CSR_PAGECOMPOSETYPEtoMARGINSIDE,
    CSR_DUPLEXtoSTAPLEPOSITION,
    CSR_MARGINSIDEtoSTAPLEPOSITION,
    CSR_MARGINSIDEtoNUP_ORIENTATION,
    CSR_MARGINSIDEtoMIXSIZEPRINT,
    CSR_DUPLEX_ORIENTATION_NUPNUMBERtoPUNCHPOSITION,
    CSR_MARGINSIDEtoPUNCHPOSITION,
    CSR_MARGINSIDEtoPRINTPOSITION,
    CSR_MARGINSIDEtoPAGECOMPOSETYPE,
    CSR_FOLDINGtoSEPARATORSHEET,
    CSR_OHPINSERTSHEETtoSEPARATORSHEET,
    CSR_OUTPUTSELECTtoPAPERTYPE,
    CSR_OUTPUTSELECTtoPAPERTYPEAPS,
    CSR_COVERtoOUTBINtoPAPERTYPE,
    CSR_STAPLEPOSITIONtoDMPAPER_NONE,
    CSR_OUTBINtoPAPERTYPE,
    CSR_OUTBINtoPAPERTYPEAPS,
    CSR_COVERBINtoPAPERTYPE,
    // Stapling, punching and folding.
    CSR_OUTBINtoSTAPLEPOSITION,
    CSR_STAPLE_MIXSIZEtoPAPERSIZE,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoNUPNUMBER,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoDUPLEX,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoSTAPEL_PUNCH,
    CSR_PUNCHPOSITIONtoOUTPAPER,
    CSR_PUNCHPOSITION_PUNCH_MIXSIZEtoOUTPAPER,
    CSR_STAPLEPOSITIONtoPUNCHPOSITION,
    CSR_STAPLE_SADDLE_STITCHINGtoPUNCHPOSITION,
    CSR_FOLDINGtoINPUTBIN,
    CSR_FOLDINGtoOUTBIN,
    CSR_FOLDINGtoSTAPLE,
    CSR_FOLDINGtoPUNCH,
    CSR_FOLDINGtoCOVER,
    CSR_FOLDINGtoPAPERTYPE,
    CSR_FOLDINGtoAPSPAPERTYPE,
    CSR_COVERBINtoFOLDING,
    CSR_PAGECOMPOSEtoFOLDING,
    CSR_STAPLEto3PUNCH,
    CSR_PUNCHtoPAPERTYPE,
    CSR_PUNCHtoAPSPAPERTYPE,
    CSR_COVERBINtoPUNCHPOSITION,
    CSR_OUTBINtoPUNCHPOSITION,
    CSR_FINISHERtoMIXSTAPLE,
    // Inserts, covers, print type and offset.
    CSR_PAPERTYPEtoOHPINSERTSHEET,
    CSR_OHPINSERTSHEETBINtoPAPERTYPE,
    CSR_DUPLEXtoOHPINSERTSHEET,
    CSR_INPUTBINtoOHPINSERTSHEETBIN,
    CSR_FRONTCOVERBINtoOHPINSERTSHEETBIN,
    CSR_BACKCOVERBINtoOHPINSERTSHEETBIN,
    CSR_INSERTSHEETtoOHPINSERTSHEETBIN,
    CSR_OFFSETCATCHtoOHPINSERTSHEET,
    CSR_STAPLEPOSITIONtoOHPINSERTSHEET,
    CSR_PUNCHPOSITIONtoOHPINSERTSHEET,
    CSR_FOLDINGtoOHPINSERTSHEET,
    CSR_BOOKLETtoFRONTCOVERSHEET,
    CSR_INSERTSHEETtoINSERTSHEETPOS,
    CSR_PAGECOMPOSEtoCOVERSHEET,
    CSR_PRINTMODEtoRESOLUTION,
    CSR_BARCODEMODEtoRESOLUTION,
    CSR_BARCODEMODEtoTONERSAVE,
    CSR_BARCODEMODEtoUSUZIMI,
    CSR_COLORMODEtoICMMODE,
    CSR_RESOLUTIONtoPAPERSIZE,
    CSR_INPUTBINtoSTAPLEPOSITION,
    CSR_FRONTCOVERTRAYtoSTAPLEPOSITION,
    CSR_BACKCOVERTRAYtoSTAPLEPOSITION,
    CSR_INSERTSHEETTRAYtoSTAPLEPOSITION,
    CSR_INPUTBINtoPUNCHPOSITION,
    CSR_FORMDIRECTORY_REGFORMNAME,
    CSR_PRINTTYPEtoCOLLATE,
    CSR_PRINTTYPEtoBOXNUMBER,
    CSR_PRINTTYPEtoDOCUMENTNAME,
    CSR_PRINTTYPEtoUSERNAME,
    CSR_BARCODEMODEtoSHINTENBOX,
    CSR_FOLDINGtoCOLLATE,
    CSR_OFFSETUNITTtoCOLLATE,
    CSR_OFFSETUNITTtoNUP,
    CSR_OFFSETUNITTtoPAGECOMPOSE,
    CSR_OFFSETUNITtoOHPINSERTSHEET,
    CSR_OFFSETUNITtoCOVER,
    CSR_PAGESAVEtoOFFSETUNIT,
    CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY,
    CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY,
    CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY,
    // Device options.
    MakeClass<cremlo::DEVAC_RestrictColorMode>,
    MakeClass<renvolt::DEVAC_EXIT2TRAYAfterTheTargets>,
    MakeClass<renvolt::DEVAC_SIDETRAY>,
    MakeClass<renvolt::DEVAC_BookletTrayAfterTheTargets>,
    MakeClass<renvolt::DEVAC_Finisher>,
    MakeClass<DEVAC_AFinisher>,
    MakeClass<renvolt::DEVAC_PunchHoleStatusToPunchHoleByCase>,
    MakePaperSizeGroup<renvolt::DEVAC_PaperSizeGroup>,
    MakeClass<renvolt::DEVAC_8K16K>,
    MakeClass<orbaldi::DEVAC_OptionHCFSelectAfterTheTargets>,
    MakeClass<cremlo::DEVAC_CONFIDENTIALUSERNAME>,
    DEVCSR_JobOwnerName,
    DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS,
    DEVCSR_EXIT2toFINISHER,
    DEVCSR_FINISHERtoPUNCHHOLE,
    DEVCSR_FINISHERtoBOOKLETTRAY,
};
// The terms follow the table's blocks: 51 print converters, 112 constraint rules, 11 device
// options and 5 device rules, 179 in all. Whoever adds or removes an entry should change the term
// of its block, so that the sum still shows where the entries lie. The order within the table is
// not checked.
static_assert(std::size(kMembers) == 51 + 112 + 11 + 5);

// User papers in 0.1 mm {least, greatest length, least, greatest width} and in 0.01 inch.
constexpr LONG kFormMm[4] = {980, 4830, 890, 3200};
constexpr LONG kFormInch[4] = {386, 1902, 350, 1260};

// The custom paper size's interface code.
using record_maps::kCustomPaperCode;

}  // namespace
}  // namespace orbaldi_classic

using namespace orbaldi_classic;

// Builds directly on CQvDdmBase, not on the Tembrol class, which is why kMembers is so much longer
// than the table of CQvDdmOrbaldiPL_uKRW: it brings in the converters and rules that the other
// class partly inherits.
CQvDdmOrbaldi::CQvDdmOrbaldi(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                             LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmBase(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  // Comes after the base part is complete, because the entries marked as the base's replace
  // members that must already be there. CQvDdmOrbaldiVariant1 gets its members through this call
  // too.
  AddMembers(*this, kMembers);
  // Names the class explicitly, so this version runs even while a CQvDdmOrbaldiVariant1 is being
  // built; that class then fills the table again from its own constructor.
  CQvDdmOrbaldi::CreateIgnoreIDTable();
}

CQvDdmOrbaldi::~CQvDdmOrbaldi() = default;

// Hands over both limit tables along with `unit`, so the edges need no conversion here. Each table
// lists length before width, matching the order of longEdge and shortEdge; with edges swapped, a
// sheet 4000 long and 2000 wide in 0.1 mm would be held against a greatest width of 3200 and fail.
// CQvDdmOrbaldiPL_uKRW, by contrast, refuses every form at this entry point.
int CQvDdmOrbaldi::SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) {
  return SetFormChecked(*this, u"ユーザー定義用紙の登録", u"CQvDdmOrbaldi::SetForm()", kFormMm, kFormInch, n, longEdge,
                        shortEdge, name, unit, FirstYield::No);
}

// A plain forward: the mode and name come back through the pointers, and the helper's return code
// goes to the caller unchanged. The text argument is this method's own name, so it must be kept in
// step if the method is renamed.
int CQvDdmOrbaldi::GetJobOwner(int* mode, char* name) {
  return ForwardGetJobOwnerHJ25(*this, u"CQvDdmOrbaldi::GetJobOwner()", mode, name, FirstYield::No);
}

// The writing half of the pair. It goes through the matching HJ25 helper, so a change of helper in
// one of the two methods should be made in both.
int CQvDdmOrbaldi::SetJobOwner(int mode, const char* name) {
  return ForwardSetJobOwnerHJ25(*this, u"CQvDdmOrbaldi::SetJobOwner()", mode, name, FirstYield::No);
}

// Uses the paper table of the orbaldi namespace, not one of its own. Editing that table for
// CQvDdmOrbaldiPL_uKRW therefore changes the margins accepted here as well.
int CQvDdmOrbaldi::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  return CheckPaperMargins(*this, paperName, margins, orbaldi::kPapers, kMarginsUpTo500);
}

// The trace label describes this as the processing for a successful SetEX, so it belongs after the
// attributes have been stored, not before.
void CQvDdmOrbaldi::SetAttributeTrueFunc() {
  CTraceScope scope(u"SetEX成功時の処理関数", u"CQvDdmOrbaldi::SetAttributeTrueFunc()", owner_, logFlags_);
  // The open scope is passed along so that the hook can trace within this method's span instead of
  // opening another. kCustomPaperCode is the shared constant from record_maps, which keeps the
  // custom size's code the same as in the other users of those maps.
  PaperFieldFlagsHook(*this, scope, kCustomPaperCode, 77, 0, UnmappedPaper::None);
}

// Replaces the whole table, so repeated calls do not make it grow. The contents equal those of
// CQvDdmOrbaldiPL_uKRW, but the two are separate literals and must be edited separately.
void CQvDdmOrbaldi::CreateIgnoreIDTable() {
  CTraceScope scope(u"無視IDテーブル生成", u"", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}

// Takes the limit from a shared helper, so a different limit for this class alone needs a
// different call here, not an edit of the helper.
LONG CQvDdmOrbaldi::GetMaxFaxAddressCount() { return MaxFaxAddress200(); }

// Has no AddMembers call because the CQvDdmOrbaldi constructor has already added kMembers to this
// object. A member meant for this class alone would have to be added here, after the base part.
CQvDdmOrbaldiVariant1::CQvDdmOrbaldiVariant1(DWORD logFlags, const char* printerName, const char* driverName,
                                             LONG kind, LONG typeDetail, LONG modelId, DWORD driverVersion,
                                             LONG defaultMargin)
    : CQvDdmOrbaldi(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  // The base constructor has run only its own version of this method, since virtual calls made
  // there cannot reach this class. Both versions give the same contents at present; this call is
  // what would make a differing table take effect.
  CQvDdmOrbaldiVariant1::CreateIgnoreIDTable();
}

CQvDdmOrbaldiVariant1::~CQvDdmOrbaldiVariant1() = default;

// Overwrites what the CQvDdmOrbaldi constructor stored. An entry added to the base version alone
// would be lost for this class, so a change meant for both printers has to be made in both
// methods.
void CQvDdmOrbaldiVariant1::CreateIgnoreIDTable() {
  CTraceScope scope(u"無視IDテーブル生成", u"", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}
