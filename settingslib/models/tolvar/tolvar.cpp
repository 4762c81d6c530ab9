// CQvDdmTolvar: the Ketrov 2 printers with the Tolvar finishers (type 11 in place of type 10), the envelope
// tray, the tray module and the big tray, and without the OHP interleaf.
#include "settingslib/models/tolvar/tolvar.h"

#include "platform/win/winbase.h"
#include "settingslib/catalogue/tolvar_drivers.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/ketrov/ketrov_records.h"
#include "settingslib/models/tolvar/tolvar_print.h"
#include "settingslib/models/tolvar/tolvar_rules.h"

namespace tolvar {
namespace {

// One row per model, the model ids in registration order.
constexpr DWORD kMin = catalogue::kTolvarMinVersion, kEnd = catalogue::kTolvarVersionEnd;
// Name index and model id rise together: row i carries id 1507 + i, so index 4 goes with 1511 and
// index 11 with 1518. The ids are written out by hand while the names come from the catalogue by
// index, so a changed order in the catalogue would pair names with the wrong ids and still
// compile. All other values are the same in every row.
const RegisterModel<CQvDdmTolvar> kRegistrations[] = {
    {catalogue::TolvarDriverName(0), kKindPrinter, 1035, 1507, kMin, 46, kEnd},
    {catalogue::TolvarDriverName(1), kKindPrinter, 1035, 1508, kMin, 46, kEnd},
    {catalogue::TolvarDriverName(2), kKindPrinter, 1035, 1509, kMin, 46, kEnd},
    {catalogue::TolvarDriverName(3), kKindPrinter, 1035, 1510, kMin, 46, kEnd},
    {catalogue::TolvarDriverName(4), kKindPrinter, 1035, 1511, kMin, 46, kEnd},
    {catalogue::TolvarDriverName(5), kKindPrinter, 1035, 1512, kMin, 46, kEnd},
    {catalogue::TolvarDriverName(6), kKindPrinter, 1035, 1513, kMin, 46, kEnd},
    {catalogue::TolvarDriverName(7), kKindPrinter, 1035, 1514, kMin, 46, kEnd},
    {catalogue::TolvarDriverName(8), kKindPrinter, 1035, 1515, kMin, 46, kEnd},
    {catalogue::TolvarDriverName(9), kKindPrinter, 1035, 1516, kMin, 46, kEnd},
    {catalogue::TolvarDriverName(10), kKindPrinter, 1035, 1517, kMin, 46, kEnd},
    {catalogue::TolvarDriverName(11), kKindPrinter, 1035, 1518, kMin, 46, kEnd},
};
// Ties the table's length to the catalogue's model count; the pairing of names and ids is not
// checked.
static_assert(std::size(kRegistrations) == catalogue::kTolvarModels);

// In construction order; each replaces the inherited member of its name.
constexpr MemberSpec kMembers[] = {
    // Print converters.
    MakeWordFirstChoiceAskingOnce<AC_SPL_SetDefault>,
    MakeClass<AC_PaperSize>,
    MakeClass<AC_PaperSize2>,
    MakeEveryConditionChoice<AC_OutPaperSize>,
    AC_PaperSource,
    AC_FrontCoverBin,
    AC_BackCoverBin,
    AC_InsertSheetInterposerBin,
    MakeConditionFirstChoice<AC_OutBin>,
    MakeClass<AC_OutputSelection>,
    AC_PaperType,
    AC_PaperTypeForAPS,
    AC_OHPInsertSheetBin,
    AC_OHPInsertSheet,
    AC_OHPInsertSeetType,
    MakeClass<AC_Staple>,
    // Constraint rules: the OHP interleaf rules off, paper types and covers.
    CSR_OHPPRINTtoCOPIES,
    CSR_OHPINSERTSHEETtoSEPARATORSHEET,
    CSR_OHPINSERTSHEETBINtoPAPERTYPE,
    CSR_PAPERSIZEtoOHPINSERTSHEETBIN,
    CSR_PAPERTYPEtoOHPINSERTSHEET,
    CSR_FRONTCOVERBINtoOHPINSERTSHEETBIN,
    CSR_BACKCOVERBINtoOHPINSERTSHEETBIN,
    CSR_INSERTSHEETtoOHPINSERTSHEETBIN,
    CSR_DUPLEXtoOHPINSERTSHEET,
    CSR_OUTPUTSELECTIONtoOHPINSERTSHEET,
    CSR_STAPLEPOSITIONtoOHPINSERTSHEET,
    CSR_PUNCHPOSITIONtoOHPINSERTSHEET,
    CSR_FOLDINGtoOHPINSERTSHEET,
    CSR_FINISHING_FOLDtoOHPINSERTSHEET,
    CSR_Z_FOLDtoOHPINSERTSHEET,
    CSR_OUTPUTSELECTtoPAPERTYPE,
    CSR_OUTPUTSELECTtoPAPERTYPEAPS,
    CSR_COVERtoOUTBINtoPAPERTYPE,
    // Constraint rules: sizes, staples, punches and folding.
    CSR_OUTPUTPAPERSIZEtoPAPERSIZE,
    CSR_PAPERSIZEtoSTAPLEPOSITION,
    CSR_4STAPLEtoMIXSIZEPRINT,
    CSR_DUPLEXtoSTAPLEPOSITION,
    CSR_MARGINSIDEtoSTAPLEPOSITION,
    CSR_OUTBINtoSTAPLEPOSITION,
    CSR_STAPLEto3PUNCH,
    CSR_DIRECTION_OF_ZFOLDINGtoSTAPLE,
    CSR_STAPLEPOSITIONtoPUNCHPOSITION,
    CSR_Z_FOLDINGtoPAPERTYPE,
    CSR_Z_FOLDINGtoAPSPAPERTYPE,
    CSR_PAPERSIZEtoOUTBIN,
    CSR_PAPERSIZEtoPAPETYPE,
    CSR_PAPERSIZEtoDISPLAYOVERSIZE,
    CSR_FINISHERtoMIXSTAPLE,
    CSR_DUPLEXtoPAPERTYPE,
    CSR_FOLDINGtoAPSPAPERTYPE,
    CSR_PAPERSOURCEtoPAPERSIZE,
    // Device-option converters.
    MakePaperSizeGroup<DEVAC_PaperSizeGroup>,
    MakeClass<DEVAC_FinisherA>,
    MakeClass<DEVAC_Finisher>,
    MakeClass<DEVAC_OptionHCFSelect>,
    MakeClass<DEVAC_PAPERSTAPLINGFINISHER>,
    MakeClass<DEVAC_ENVELOPETRAY>,
    MakeClass<DEVAC_SHEEDFEEDER>,
    // Device-option rules.
    DEVCSR_FINISHERtoBOOKLETTRAY,
    DEVCSR_FINISHERtoPUNCHHOLE,
    DEVCSR_EXIT2toFINISHER,
};
// The total is 16 print converters, 36 constraint rules and 10 device entries. Adding or removing
// an entry means changing this number too. An entry listed twice in place of another, or two
// entries swapped, keeps the count and goes unnoticed, though the order matters.
static_assert(std::size(kMembers) == 62);

}  // namespace
}  // namespace tolvar

CQvDdmTolvar::CQvDdmTolvar(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                           LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmKetrov2(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  // The CQvDdmKetrov2 constructor has already run here, so the inherited members exist and the
  // entries of the same name can take their place. Members that kMembers does not name stay as the
  // base class set them up.
  AddMembers(*this, tolvar::kMembers);
  // Virtual dispatch does not reach a further derived class during construction, and the qualified
  // name makes the choice of this class's version explicit. A derived class that needs another
  // table has to build it in its own constructor.
  CQvDdmTolvar::CreateIgnoreIDTable();
}

CQvDdmTolvar::~CQvDdmTolvar() = default;

void CQvDdmTolvar::CreateIgnoreIDTable() {
  // A zero wait adds no fixed delay: the thread gives up the rest of its time slice if another is
  // ready to run, and otherwise goes straight on.
  Sleep(0);
  // A named local, so the scope lasts until the function returns and covers the assignment below.
  // It reads owner_ and logFlags_, which the base constructor must have set before the call from
  // this class's constructor.
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  // Assignment replaces the whole table, so ids put there by a base class do not remain. The
  // result has two entries, the id ketrov::kIgnored and then -1 in last place.
  ignoreTable_ = {static_cast<LONG>(ketrov::kIgnored), -1};
}

void CQvDdmTolvar::SetAttributeTrueFunc() {
  Sleep(0);
  CTraceScope scope(u"SetEX成功時の処理関数", u"CQvDdmTolvar::SetAttributeTrueFunc()", owner_, logFlags_);
  // The work is done by the shared hook, which gets this object and the open trace scope; the
  // scope has to be declared first and stay alive through the call. Although this class replaces
  // the paper size converters, the paper codes and the custom paper code are still those of
  // ketrov, so a change to them there takes effect here as well.
  PaperFieldFlagsHook(*this, scope, ketrov::kPaperCodes, ketrov::kCustomPaperCode, 0x10000, UnmappedPaper::Whole,
                      UnreadableFlags::FromZero, FlagHookReads::PaperAgain);
}
