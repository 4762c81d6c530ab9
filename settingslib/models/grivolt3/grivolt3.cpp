// CQvDdmGrivoltIII: the registrations of both generations' printer and fax classes, its members, ignore-ID table and address-book size.
#include "settingslib/models/grivolt3/grivolt3.h"

#include "platform/win/winbase.h"
#include "settingslib/catalogue/grivolt3_drivers.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/grivolt3/grivolt3_print.h"
#include "settingslib/models/grivolt3/grivolt3_rules.h"
#include "settingslib/rules/model_kit.h"

namespace grivolt::iii {
namespace {

using catalogue::GrivoltIIIDriverName;
using catalogue::GrivoltIIIModelId;

// Both generations' rows carry this one window, so it never tells an earlier row from a later one;
// the version passed beside it does that.
constexpr SupportedWindow kWindow{catalogue::kGrivoltIIIMinVersion, catalogue::kGrivoltIIIFamilyVersionEnd};
// This is the same constant as the lower bound of kWindow, so the earlier rows state the first
// version the window names.
constexpr DWORD kVersion = catalogue::kGrivoltIIIMinVersion;

// The index n picks both the driver name and the model ID, which keeps the two paired; the rows
// below use 0 to 5. The values follow the model constructor's parameters from driverName on, so
// 167 stands at typeDetail and 46 at defaultMargin. The braced return builds the array element in
// place, so the RegisterModel constructor runs once for a row.
RegisterModel<CQvDdmGrivoltIII> Printer(int n) {
  return {GrivoltIIIDriverName(n), kKindPrinter, 167, GrivoltIIIModelId(n), kVersion, 46, kWindow};
}
// Fax rows take their names and IDs from the catalogue's separate fax functions and differ from
// the printer rows in kind and in 168 for 167.
RegisterModel<CQvDdmGrivoltIIIVariant1> Fax(int n) {
  return {catalogue::GrivoltIIIFaxDriverName(n), kKindFax, 168, catalogue::GrivoltIIIFaxModelId(n), kVersion, 46,
          kWindow};
}
// Printer rows 1 to 3, fax rows 1 to 3, printer rows 4 to 6, fax rows 4 to 6.
const RegisterModel<CQvDdmGrivoltIII> kPrinters1[] = {Printer(0), Printer(1), Printer(2)};
// An array holds a single RegisterModel type, so alternating printers and faxes takes four arrays.
// Objects in one source file are initialised in the order they are defined, so moving or merging
// these arrays changes the order in which the rows are constructed.
const RegisterModel<CQvDdmGrivoltIIIVariant1> kFaxes1[] = {Fax(0), Fax(1), Fax(2)};
const RegisterModel<CQvDdmGrivoltIII> kPrinters4[] = {Printer(3), Printer(4), Printer(5)};
const RegisterModel<CQvDdmGrivoltIIIVariant1> kFaxes4[] = {Fax(3), Fax(4), Fax(5)};

// The later drivers' classes for the same names, in the same order.
constexpr DWORD kLaterVersion = catalogue::kGrivoltIIIPLMinVersion;
// For the same n this gives the name, model ID, detail, margin and window of Printer(n). Only the
// class and the version differ, so LaterPrinter(0) and Printer(0) share a name and are told apart
// by kLaterVersion.
RegisterModel<CQvDdmGrivoltIII_PL> LaterPrinter(int n) {
  return {GrivoltIIIDriverName(n), kKindPrinter, 167, GrivoltIIIModelId(n), kLaterVersion, 46, kWindow};
}
RegisterModel<CQvDdmGrivoltIII_PLVariant1> LaterFax(int n) {
  return {catalogue::GrivoltIIIFaxDriverName(n), kKindFax, 168, catalogue::GrivoltIIIFaxModelId(n), kLaterVersion,
          46, kWindow};
}
// The later rows are constructed after all twelve earlier ones, again because of their place in
// the file.
const RegisterModel<CQvDdmGrivoltIII_PL> kLaterPrinters1[] = {LaterPrinter(0), LaterPrinter(1), LaterPrinter(2)};
const RegisterModel<CQvDdmGrivoltIII_PLVariant1> kLaterFaxes1[] = {LaterFax(0), LaterFax(1), LaterFax(2)};
// These are indices 3 to 5, as in kPrinters4, and come seventh to ninth among the later rows.
const RegisterModel<CQvDdmGrivoltIII_PL> kLaterPrinters7[] = {LaterPrinter(3), LaterPrinter(4), LaterPrinter(5)};
const RegisterModel<CQvDdmGrivoltIII_PLVariant1> kLaterFaxes10[] = {LaterFax(3), LaterFax(4), LaterFax(5)};

// In construction order; the barcode, paper-colour, tab-margin, offset, sequence, separator-sheet, screen and
// mail-box converters, most rules and two device converters are new, the others replace an inherited member
// of the same name.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    AC_Copies,
    AC_EnableZFolding,
    MakeWordFirstChoiceAskingOnce<AC_Folding>,
    AC_BarcodeMode,
    AC_TabPrint,
    AC_PaperColorAPS,
    AC_TabMarginShiftLength,
    AC_SpecifyOffsetUnit,
    AC_SpecifyPages,
    AC_SpecifyUnits,
    AC_NumberInSequence,
    AC_PaperType,
    AC_PaperTypeForAPS,
    MakeWordFirstChoice<AC_SeparatorSheet>,
    AC_ScreenAdjust,
    AC_SpecifyScreen,
    AC_SpecifyMailBoxBin,
    MakeWordFirstChoiceAskingOnce<AC_Res>,
    // Rules: N-up, folding, offset and barcode.
    CSR_NUPtoPAGECOMPOSETYPE,
    CSR_OUTPAPERtoFOLDING,
    CSR_FOLDING_MIXSIZEtoPAPERSIZE,
    CSR_FOLDING_MIXSIZEtoNUPNUMBER,
    CSR_FOLDING_MIXSIZEtoINPUTBIN,
    CSR_PAGECOMPOSEtoZFOLDMIX,
    CSR_FOLDINGtoOHPINSERTSHEET,
    CSR_FOLDINGtoSEPARATORSHEET,
    CSR_OHPINSERTSHEETtoSEPARATORSHEET,
    CSR_FOLDING_MIXPOSITIONtoMIXSIZE_PRINT,
    CSR_FOLDINGtoCOLLATE,
    CSR_OFFSETUNITTtoCOLLATE,
    CSR_OFFSETUNITTtoNUP,
    CSR_OFFSETUNITTtoPAGECOMPOSE,
    CSR_OFFSETUNITtoOHPINSERTSHEET,
    CSR_OFFSETUNITtoCOVER,
    CSR_PAGESAVEtoOFFSETUNIT,
    CSR_BARCODEMODEtoRESOLUTION,
    CSR_BARCODEMODEtoTONERSAVE,
    CSR_BARCODEMODEtoUSUZIMI,
    CSR_STAPLEPOSITIONtoCOLLATE,
    CSR_DIRECTION_OF_ZFOLDINGMIXtoMIXSTAPLE,
    // Rules: tab paper.
    CSR_TABPRINTtoINPUTBIN,
    CSR_TABPRINTtoSHINTENBOX,
    CSR_TABPRINTtoPAPERTYPE,
    CSR_TABPRINTtoCOLLATE,
    CSR_TABPRINTtoNUP,
    CSR_TABPRINTtoDUPLEX,
    CSR_TABPRINTtoPAGECOMPOSE,
    CSR_TABPRINTtoCOVER,
    CSR_TABPRINTtoOHPINSERTSHEET,
    CSR_TABPRINTtoSTAPLE,
    CSR_TABPRINTtoPUNCH,
    CSR_TABPRINTtoFOLDING,
    CSR_TABPRINTtoPAPERSIZE,
    CSR_TABPRINTtoMSIORIENT,
    CSR_TABPRINTtoOUTBIN,
    // Rules: folding, output and label paper.
    CSR_ZFOLDMIXtoOUTBIN,
    CSR_FOLDINGtoINPUTBIN,
    CSR_PAPERTYPEtoFOLDING,
    CSR_OUTPUTSELECTIONtoPAPERTYPE,
    CSR_DUPLEXtoPAPERTYPE_Grivolt3,
    CSR_INPUTBINtoSTAPLE_SADDLE_STITCHING_Grivolt3,
    CSR_INPUTBINtoFINISHINGFOLD_Grivolt3,
    CSR_COVERBINtoUSE_SADDLESTAPLER_Grivolt3,
    CSR_COVERBINtoFINISHINGFOLD_Grivolt3,
    CSR_COVERBINtoPAPERTYPE_Grivolt3,
    CSR_COVERBINtoPUNCHPOSITION_Grivolt3,
    CSR_STAPLEtoPAPERTYPE_Grivolt3,
    CSR_STAPLEtoPAPERTYPEAPS_Grivolt3,
    CSR_PUNCHPOSITIONtoPAPERTYPEAPS_Grivolt3,
    CSR_PUNCHPOSITIONtoPAPERTYPE_Grivolt3,
    CSR_PAPERTYPEtoFOLDING_Grivolt3,
    CSR_OUTBINtoPAPERTYPE_Grivolt3,
    CSR_OUTBINtoPAPERTYPEAPS_Grivolt3,
    // Device-option converters.
    MakeClass<DEVAC_FoldedPaperTray>,
    MakeClass<DEVAC_OptionHCFSelect_Grivolt3>,
    MakeClass<DEVAC_DeviceOption_SeparatorSheet>,
    MakeClass<DEVAC_MailBox>,
};
// The terms are 18 print settings, 55 rules and 4 device converters, 77 in all. A new rule means
// raising 55. The check sees only the count: two swapped rows, or one name listed twice, still
// compile.
static_assert(std::size(kMembers) == 18 + 55 + 4);

}  // namespace
}  // namespace grivolt::iii

CQvDdmGrivoltIII::CQvDdmGrivoltIII(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                   LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmGrivoltII(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  // The base constructor has already run, so the inherited members are in place when entries of
  // the same name replace them. Constructors of derived classes add theirs after this, so a fax
  // list has the last word.
  AddMembers(*this, grivolt::iii::kMembers);
  CQvDdmGrivoltIII::CreateIgnoreIDTable();
}

CQvDdmGrivoltIII::~CQvDdmGrivoltIII() = default;

// The assignment replaces the whole table instead of adding to it, so what the base class put
// there is gone and repeated calls end with the same content. The constructors of this class and
// its derived classes rely on that when they call it in turn.
void CQvDdmGrivoltIII::CreateIgnoreIDTable() {
  // Sleep(0) offers the rest of the time slice to other ready threads and changes nothing in the
  // object.
  Sleep(0);
  // The named object lives until the function returns, so the scope spans the assignment; an
  // unnamed temporary would end before it.
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}

// The fax classes of both generations inherit this limit, as none of them overrides it.
LONG CQvDdmGrivoltIII::GetMaxFaxAddressCount() { return MaxFaxAddress200(); }

CQvDdmGrivoltIII_PL::CQvDdmGrivoltIII_PL(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                         LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmGrivoltIII(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  // The base constructor has already built this table, and this call sets the same content again.
  // The class adds no members of its own here; what it changes are the two device-record overrides
  // declared in the header.
  CQvDdmGrivoltIII::CreateIgnoreIDTable();
}

CQvDdmGrivoltIII_PL::~CQvDdmGrivoltIII_PL() = default;
