// CQvDdmWistrac: the registrations of its three products, the members, paper margins, the ignore-ID table and
// the user-paper operations its rules call.
#include "settingslib/models/wistrac/wistrac.h"

#include <algorithm>

#include "platform/win/winbase.h"
#include "settingslib/catalogue/wistrac_drivers.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/wistrac/wistrac_device.h"
#include "settingslib/models/wistrac/wistrac_print.h"
#include "settingslib/models/wistrac/wistrac_records.h"
#include "settingslib/models/wistrac/wistrac_rules.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/paper_kit.h"

namespace wistrac {
namespace {

// The three products, in the order they register.
const RegisterModel<CQvDdmWistrac> kProduct1{catalogue::WistracDriverName(0), kKindPrinter, 114, 1025,
                                             catalogue::kWistracMinVersion, 46, catalogue::kWistracVersionEnd};
// Static objects of one source file are initialised in the order of their definitions, so moving
// one of these three changes the order of registration. The numbers 1025, 1024 and 1026 do not
// follow that order.
const RegisterModel<CQvDdmWistrac> kProduct2{catalogue::WistracDriverName(1), kKindPrinter, 114, 1024,
                                             catalogue::kWistracMinVersion, 46, catalogue::kWistracVersionEnd};
const RegisterModel<CQvDdmWistrac> kProduct3{catalogue::WistracDriverName(2), kKindPrinter, 114, 1026,
                                             catalogue::kWistracMinVersion, 46, catalogue::kWistracVersionEnd};

// In construction order; each member replaces an inherited one of the same name.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    MakeChoice<AC_SPL_SetDefault>,
    AC_SPL_SetColorMode,
    AC_PaperSize,
    AC_OutPaperSize,
    AC_OutBin,
    MakeEveryConditionChoice<AC_PaperSource>,
    AC_OffsetCatch,
    AC_PaperType,
    MakeEveryConditionChoice<AC_OHPInsertSheetBin>,
    AC_PrintType,
    AC_CoverType,
    MakeEveryConditionChoice<AC_CoverBin>,
    AC_PrintMode,
    AC_Res,
    MakeEveryConditionChoice<AC_OutputSelection>,
    AC_PaperTypeForAPS,
    // Withdrawn settings of the base class.
    AC_DevmodeBufferCheck,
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
    // The paper margin of the base class, replaced.
    AC_PaperMargin,
    // Option and tray rules.
    CSR_HDD,
    CSR_PTRAY3toPTRAY4,
    CSR_PTRAY3toINPUTBIN,
    CSR_PTRAY3toOHPINSERTSHEETBIN,
    CSR_PTRAY3toCOVERBIN,
    CSR_PTRAY4toINPUTBIN,
    CSR_PTRAY4toOHPINSERTSHEETBIN,
    CSR_PTRAY4toCOVERBIN,
    CSR_OPTIONMANUALtoINPUTBIN,
    CSR_OPTIONMANUALtoOHPINSERTSHEETBIN,
    CSR_OPTIONMANUALtoCOVERBIN,
    CSR_OUTPUTPAPERSIZEtoPAPERSIZE,
    // Paper-size rules.
    CSR_PAPERSOURCEtoPAPERSIZE,
    CSR_OUTBINtoOUTPAPER,
    CSR_DUPLEXtoOUTPAPER,
    // Paper-type, duplex, output and copy rules.
    CSR_INPUTBINtoPAPERTYPE,
    CSR_INPUTBINtoPAPERTYPEAPS,
    CSR_DUPLEXtoPAPERTYPE,
    CSR_DUPLEXtoPAPERTYPEAPS,
    CSR_OPTIONDUPLEXtoPAGECOMPOSETYPE,
    CSR_DUPLEXtoPAGECOMPOSETYPE,
    CSR_DUPLEXtoOUTPUT_SELECTION,
    CSR_MANUAL_TRAYtoCONFIGSUBSTTRAY,
    CSR_OPTIONDUPLEXtoDUPLEX,
    CSR_OPTIONOFFSETtoOFFSETCATCH,
    CSR_REARTRAYtoSELECTION,
    CSR_OUTPUTBINtoOUTPUTSELECTION,
    CSR_OUTPUTBINtoOFFSETCATCH,
    CSR_OHPINSERTSHEETtoCOPIES,
    CSR_COVERTYPEtoCOPIES,
    CSR_COVERTYPEtoCOPIES_MEMORY_HARDDISK,
    // Layout rules, with the booklet's output size.
    CSR_NUPtoPAGECOMPOSETYPE,
    CSR_NUPtoFORM,
    CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE,
    CSR_PAGECOMPOSETYPEtoORIGIN,
    CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE,
    CSR_PAGECOMPOSETYPEtoMARGINSIDE,
    CSR_PAGECOMPOSETYPEtoFORM,
    CSR_PAGECOMPOSETYPEtoCOVERTYPE,
    // Offset, insert-sheet and print-type rules, with the insert sheets' paper sizes.
    CSR_OFFSETtoPAPERTYPE,
    CSR_OFFSETCATCHtoCOLLATE,
    CSR_OHPINSERTSHEETtoPAPERTYPE,
    CSR_OHPINSERTSHEETBINtoPAPERTYPE,
    CSR_OHPINSERTSHEETtoPAPERSIZE,
    CSR_DUPLEXtoOHPINSERTSHEET,
    CSR_OHPINSERTSHEETBINtoINPUTBIN,
    CSR_OHPINSERTSHEETBINtoCOVERBIN,
    CSR_PRINTTYPEtoUSERNAME,
    CSR_PRINTTYPEtoCOPIES,
    CSR_PRINTTYPEtoPRIVATECOLLATE,
    // Print-position rules.
    CSR_MARGINSIDEtoPRINTPOSITION,
    CSR_PAGECOMPOSETYPEtoPRINTPOSITION,
    // Device options.
    MakeClass<DEVAC_DuplexUnit>,
    MakeClass<rhudal::DEVAC_HDD>,
    MakeTrayFallback<DEVAC_InputBin, kTrayNeeds>,
    MakeTrayFallback<DEVAC_OHPBin, kTrayNeeds>,
    MakeTrayFallback<DEVAC_CoverBin, kTrayNeeds>,
    MakeClass<DEVAC_RearTray>,
    MakeClass<DEVAC_HddToOffset>,
    DEVCSR_Tray3toTray4,
};
// The count stops the build when an entry is added or dropped without updating it; a wrong entry
// in place of another still passes.
static_assert(std::size(kMembers) == 99);

// The user papers that trays 2 to 4, the rear tray, the offset catch tray and the duplex unit take.
constexpr PaperWindow kTrayWindow{760, 2970, 1480, 4320};
constexpr PaperWindow kRearTrayWindow{760, 2970, 980, 3050, [](LONG s, LONG l) { return s >= 980 || l <= 2970; }};
// The same condition with a higher step: 100.0 x 300.0 mm, which the rear tray takes, is refused
// here because it is longer than 297.0 mm and narrower than 127.0 mm.
constexpr PaperWindow kOffsetTrayWindow{760, 2970, 1270, 3050,
                                        [](LONG s, LONG l) { return s >= 1270 || l <= 2970; }};
// No extra condition here. A user paper of 90.0 x 200.0 mm fits the trays but not the duplex unit,
// whose short edge starts at 100.0 mm, so it can be fed but not printed two-sided.
constexpr PaperWindow kDuplexWindow{1000, 3050, 1390, 4320};

}  // namespace
}  // namespace wistrac

using namespace wistrac;

CQvDdmWistrac::CQvDdmWistrac(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                             LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmBase(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, kMembers);
  DeclarePasswordItems(*this, kAccountPairs);
  // No override of a derived class can run while this constructor does, so a derived class that
  // needs another table has to build it in its own constructor, after this one.
  CQvDdmWistrac::CreateIgnoreIDTable();
}

CQvDdmWistrac::~CQvDdmWistrac() = default;

// The arguments are const and no extent is handed back; the caller gets only the result of the
// margin check.
int CQvDdmWistrac::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  return CheckPaperMargins(*this, paperName, margins, kPapers, kMarginsUpTo500);
}

void CQvDdmWistrac::CreateIgnoreIDTable() {
  // On Windows this only offers the rest of the time slice to other ready threads; the table does
  // not depend on it.
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  // The table is assigned as a whole, not appended to, so a repeated call leaves the same two
  // entries, and entries put in earlier are lost.
  ignoreTable_ = {19, -1};
}

int CQvDdmWistrac::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                                int* flags, int count, int) {
  CTraceScope scope(u"", u"LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  // Moving the rule into a local releases it inside this function. Locals are destroyed in reverse
  // order, so it goes before the trace scope closes; a null pointer is harmless.
  const auto freedOnReturn = std::move(scratch);
  UserPaperFlagsUpTo(*this, kTrayWindow, flags, count);
  return 1;
}

int CQvDdmWistrac::LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITIONUSERDEFINITION(CAttrSet*,
                                                                         std::unique_ptr<CConstraintRule> scratch,
                                                                         int* flags, int count, int perSize) {
  CTraceScope scope(u"", u"LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITIONUSERDEFINITION", nullptr, 0);
  // Taken before the test of perSize, so both ways out release the rule here. With perSize below 2
  // the flags keep the values they came with and the result is still 1.
  const auto freedOnReturn = std::move(scratch);
  // The two entries of a paper need two places per paper; each paper is read once.
  if (perSize < 2) return 1;
  // The order decides which entry a window fills: rear tray first, offset catch tray second. It
  // has to match the rule's columns, as in marzen::kBinCols with 22 and then 14; swapping the
  // windows would exchange the answers of the two bins.
  constexpr PaperWindow kBins[] = {kRearTrayWindow, kOffsetTrayWindow};
  // With perSize 2, User1 has flags 0 and 1 and User3 has flags 4 and 5, the places that
  // marzen::kBinSizeRows names with Flag(2 * i) and Flag(2 * i + 1).
  UserPaperFlagsUpToAtStride(*this, kBins, flags, count, perSize);
  return 1;
}

int CQvDdmWistrac::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                           int* flags, int count, int) {
  CTraceScope scope(u"", u"LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  // The answer is in the flags, not in the constant result. A derived model with other limits
  // overrides this method with its own window, as CQvDdmMarzenK does, and the rules that point to
  // it need no change.
  UserPaperFlagsUpTo(*this, kDuplexWindow, flags, count);
  return 1;
}
