// CQvDdmPesquinMF and the Welmo classes: registrations, members and the rule helpers of the multifunction
// printers.
#include "platform/win/winbase.h"
#include "settingslib/catalogue/pesquin_drivers.h"
#include "settingslib/frame/registry.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/pesquin/pesquin.h"
#include "settingslib/models/pesquin/pesquin_options.h"
#include "settingslib/models/pesquin/pesquinmf_print.h"
#include "settingslib/models/pesquin/pesquinmf_rules.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/paper_kit.h"

namespace pesquin::mf {
namespace {

using catalogue::kPesquinMinVersion;
using catalogue::kPesquinVersionEnd;

// Registration takes place during static initialization, as the constant is built. The index given
// to PesquinMFDriverName must stay paired with its model id: 0 is 1019 here, and the fax
// registration for index 0 carries 1020, one higher.
const RegisterModel<CQvDdmPesquinMF> kMF1019{catalogue::PesquinMFDriverName(0), kKindPrinter, 106, 1019,
                                             kPesquinMinVersion, 46, kPesquinVersionEnd};
const RegisterModel<CQvDdmPesquinMF> kMF1007{catalogue::PesquinMFDriverName(1), kKindPrinter, 106, 1007,
                                             kPesquinMinVersion, 46, kPesquinVersionEnd};
const RegisterModel<CQvDdmPesquinMF> kMF1009{catalogue::PesquinMFDriverName(2), kKindPrinter, 106, 1009,
                                             kPesquinMinVersion, 46, kPesquinVersionEnd};
const RegisterModel<CQvDdmWelmo> kWelmo{catalogue::WelmoDriverName(), kKindPrinter, 106, 1027, kPesquinMinVersion,
                                        46, kPesquinVersionEnd};
// This model has its own lower version bound, which its fax registration 1144 shares; the upper
// bound is that of the other models.
const RegisterModel<CQvDdmWelmoVariant1> kWelmoVariant1{catalogue::WelmoVariant1DriverName(), kKindPrinter, 106,
                                                        1143, catalogue::kWelmoVariant1MinVersion, 46,
                                                        kPesquinVersionEnd};

// In construction order, after the CQvDdmPesquin part; a member of an inherited name replaces that member.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    MakeWordFirstChoice<AC_SPL_SetDefault>,
    AC_OutBin,
    AC_PaperSource,
    AC_OHPInsertSheetBin,
    AC_PrintType,
    AC_CoverBin,
    MakeChoice<AC_Staple>,
    AC_OutputSelection,
    // Constraint rules.
    CSR_PRINTTYPEtoCOPIES,
    CSR_DUPLEXtoOUTPAPER,
    CSR_OHPINSERTSHEETBINtoPAPERSIZE,
    CSR_PAPERSIZEtoSTAPLEPOSITION,
    CSR_OUTBINtoPAPERSIZE,
    CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION,
    CSR_DUPLEXtoSTAPLEPOSITION,
    CSR_MARGINSIDEtoSTAPLEPOSITION,
    CSR_OUTPUTtoPAPERTYPES,
    CSR_OFFSETOUTtoSTAPLEPOSITION,
    CSR_STAPLEPOSITIONtoCOLLATE,
    CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION,
    CSR_STAPLEPOSITIONtoDMPAPER_NONE,
    CSR_STAPLEPOSITIONtoPAPERTYPE,
    CSR_OUTBINtoSTAPLEPOSITION,
    CSR_OUTPUTtoSTAPLEPOSITION,
    CSR_INPUTBINtoSTAPLEPOSITION,
    CSR_COVERBINtoSTAPLEPOSITION,
    CSR_INPUTBINtoOUTPUTSELECT,
    CSR_FINISHERtoOUTPUTSELECT,
    CSR_OPTIONSIDETRAYtoOUTPUTSELECT,
    CSR_PRINTTYPEtoCOLLATE,
    CSR_PRINTTYPEtoUSERNAME,
    CSR_HDD,
    CSR_OFFSETTRAYtoOFFSETOUT,
    CSR_STAPLEPOSITIONtoOHPINSERTSHEET,
    CSR_OUTPUTSELECTIONtoOHPINSERTSHEET,
    // Device options.
    MakeClass<DEVAC_ROMVERSION>,
    MakeMemory<DEVAC_MEMORY>,
    MakeClass<DEVAC_HDD>,
    MakeClass<DEVAC_DuplexUnit>,
    MakeClass<DEVAC_HddToOffset>,
    MakeClass<DEVAC_SIDETRAY>,
    MakeClass<DEVAC_Finisher>,
    MakeClass<DEVAC_TRAYMODULESELECT>,
    MakeClass<DEVAC_CONFIDENTIALUSERNAME>,
    DEVCSR_MEMORYtoHDD,
    DEVCSR_MEMORYtoDUPLEX,
    DEVCSR_MEMORYtoFINISHER,
    DEVCSR_HDDtoFINISHER,
    DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS,
};
// Eight settings, 27 constraint rules, nine device options and five device rules make 49. The
// check catches a lost or extra entry, but not two entries swapped, and the order counts because
// members are constructed in it.
static_assert(std::size(kMembers) == 8 + 27 + 9 + 5);

}  // namespace
}  // namespace pesquin::mf

namespace pesquin::welmo {
namespace {

// In construction order, after the CQvDdmPesquinMF part; each replaces an inherited member of the same name.
constexpr MemberSpec kMembers[] = {
    // Device options.
    DEVAC_ROMVERSION,
    MakeMemory<DEVAC_MEMORY>,
    DEVCSR_MEMORYtoHDD,
    DEVCSR_MEMORYtoDUPLEX,
    DEVCSR_MEMORYtoFINISHER,
};
// Two options and three memory rules are replaced. DEVCSR_HDDtoFINISHER, the staple rules and the
// other members of CQvDdmPesquinMF stay as inherited.
static_assert(std::size(kMembers) == 5);

}  // namespace
}  // namespace pesquin::welmo

// The base constructor has already put in the CQvDdmPesquin members when the body runs, so
// AddMembers finds them there to replace by name. Until the body ends, the object's dynamic type
// is CQvDdmPesquinMF, and a virtual call made here does not reach an override in CQvDdmWelmo.
CQvDdmPesquinMF::CQvDdmPesquinMF(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                 LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmPesquin(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, pesquin::mf::kMembers);
  CreateIgnoreIDTable();
}

CQvDdmPesquinMF::~CQvDdmPesquinMF() = default;

// Fills the flag slots for user-defined papers in CSR_DUPLEXtoOUTPAPER. The answer lies in the
// flags, since the return value is 1 in every case. The window is in tenths of a millimetre: 1480
// is the 148.0 mm from which the longer edge is accepted.
int CQvDdmPesquinMF::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                             int* flags, int count, int) {
  CTraceScope scope(u"", u"LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  // The rule object is not needed here, but ownership came with the call. Moving it to a local
  // declared after the trace scope frees it before that scope closes.
  const auto freedOnReturn = std::move(scratch);
  UserPaperFlagsUpTo(*this, pesquin::mf::kDuplexWindow, flags, count);
  return 1;
}

// Unlike the two other helpers, this one gives its answer as the return value: output size 9
// yields class 1 and size 8 yields class 2. StapleClassFlags turns that class into flags.
int CQvDdmPesquinMF::LO_CSR_PAPERSIZEtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int,
                                                      int, int) {
  return EvaluateFact(std::move(scratch), set, pesquin::mf::kStapleClassFact);
}

// Tells whether the staple position suits the page turn. The tray is not read here; the rows for
// trays 261 and 262 in CSR_INPUTBINtoSTAPLEPOSITION apply the answer.
int CQvDdmPesquinMF::LO_CSR_INPUTBINtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                     int* result, int, int) {
  CTraceScope scope(u"", u"LO_CSR_INPUTBINtoSTAPLEPOSITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  const LONG pages = GetAttrInt(set, 295), staple = GetAttrInt(set, 320), orientation = GetAttrInt(set, 7);
  // Pages 2 and 8, like any value outside these three, count as turned.
  const bool upright = pages == 1 || pages == 4 || pages == 16;
  // Portrait with upright pages, or landscape with turned ones, excludes 3 and 7; the others 1 and 5.
  const bool excludesUpper = (orientation == 1) == upright;
  // Two pages per sheet in portrait are turned, so excludesUpper is false and positions 1 and 5
  // are refused, while 3 and 7 pass. Position 0 and the corners 2, 4, 6 and 8 pass in either case.
  const bool excluded = excludesUpper ? staple == 3 || staple == 7 : staple == 1 || staple == 5;
  // A null result pointer is accepted. The return value stays 1 even for an excluded position, so
  // a caller has to read the result.
  if (result) *result = excluded ? 0 : 1;
  return 1;
}

CQvDdmWelmo::CQvDdmWelmo(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                         LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmPesquinMF(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  // Runs after the whole CQvDdmPesquinMF list is in place, so these five entries take over from
  // the ones added there.
  AddMembers(*this, pesquin::welmo::kMembers);
  CreateIgnoreIDTable();
}

CQvDdmWelmo::~CQvDdmWelmo() = default;

// Adds no members to those of CQvDdmWelmo; within this file only its registration, with model id
// 1143 and its own minimum version, sets it apart.
CQvDdmWelmoVariant1::CQvDdmWelmoVariant1(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                         LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmWelmo(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  CreateIgnoreIDTable();
}

CQvDdmWelmoVariant1::~CQvDdmWelmoVariant1() = default;
