// CQvDdmQuessaA4: its registration, members, paper margins, user forms, the ignore-ID table and its rules'
// pre-check.
#include "platform/win/winbase.h"
#include "settingslib/catalogue/quessa_drivers.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/quessa/quessa.h"
#include "settingslib/models/quessa/quessa_a4_print.h"
#include "settingslib/models/quessa/quessa_a4_rules.h"
#include "settingslib/models/quessa/quessa_records.h"
#include "settingslib/models/tembrol/tembrol_facts.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/record_trace_kit.h"
#include "settingslib/rules/output_size_kit.h"

namespace quessa::a4 {

// The verdict goes into *result, A to allow and P to refuse. For size 43 from "Tray5", a 388 of 1
// ("Thick") or 2 ("SuperThick") gives A, while 0 ("Normal") gives P. It stands outside the unnamed
// namespace because the rule table in quessa_a4_rules.h takes its address.
int PaperTypeBySize(CMemberLists&, CAttrSet& set, int* result) {
  const LONG size = EffectiveOutputSize(&set);
  // "Tray5" is judged by 388, which AC_PaperType writes, and other sources by 4102, which
  // AC_PaperTypeForAPS writes. Under 4102 the word "Anything" (48) is neither 1 nor 2, so an
  // envelope is refused with it.
  const LONG type = GetAttrInt(&set, 265) == words::kTray5 ? GetAttrInt(&set, 388) : GetAttrInt(&set, 4102);
  bool envelope = false;
  // Special sizes outside this list, such as 6 or 14, leave envelope false and so accept every
  // paper type.
  for (LONG s : kEnvelopeSizes) envelope = envelope || s == size;
  *result = !envelope || type == 1 || type == 2 ? A : P;
  // The return value is 1 for both verdicts, so a caller has to read *result.
  return 1;
}

namespace {

// The least version is this model's own, while the end of the range is shared with CQvDdmQuessa.
const RegisterModel<CQvDdmQuessaA4> kRegistration{catalogue::QuessaA4DriverName(), kKindPrinter, 1006, 1299,
                                                  catalogue::kQuessaA4MinVersion, 46,
                                                  catalogue::kQuessaFamilyVersionEnd};

// In construction order; each member replaces an inherited one of the same name.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    AC_PaperSize,
    AC_OutPaperSize,
    AC_PaperSource,
    AC_FrontCoverBin,
    AC_BackCoverBin,
    AC_InsertSheetInterposerBin,
    AC_OHPInsertSheetBin,
    AC_SeparatorSheet,
    // Long papers, mixed sizes and orientations, binding edges, refused.
    AC_PaperSize2,
    AC_EnableMixsizePrint,
    AC_AlignMixPageOrient,
    AC_BindEdge,
    AC_MixPageOrientation,
    // Constraint rules.
    CSR_OUTPUTPAPERSIZEtoPAPERSIZE,
    CSR_PAPERSOURCEtoPAPERSIZE,
    CSR_PAPERSIZEtoOHPINSERTSHEETBIN,
    CSR_PAPERSIZEtoFRONTCOVERTRAY,
    CSR_PAPERSIZEtoBACKCOVERTRAY,
    CSR_PAPERSIZEtoINSERTSHEETTRAY,
    CSR_DUPLEXtoOUTPAPER,
    CSR_PAPERSIZEtoPAPETYPE,
    CSR_PAPERSIZEtoDISPLAYOVERSIZE,
    CSR_PAGECOMPOSETYPEtoMIXSIZEPRINT,
    CSR_MIXSIZEPRINTtoOUTPAPER,
    CSR_MIXSIZEPRINTtoNUPNUMBER,
    CSR_RESOLUTIONtoPAPERSIZE,
    CSR_MARGINSIDEtoMIXSIZEPRINT,
    CSR_PAPERSIZEtoSEPARATOR_SHEET,
    // Device options.
    DEVAC_TrayModuleSelect,
};
// Guards the count alone. An entry lost here would leave the converter or rule of CQvDdmQuessa in
// force for the A4 printer.
static_assert(std::size(kMembers) == 29);

// Form limits {least, greatest length, least, greatest width} in 0.1 mm and in 0.01 inch.
constexpr LONG kFormMm[4] = {980, 3560, 750, 2970};
// Only the greatest length differs from the family's limits: 3560 is 356 mm or 14.02 inches, hence
// 1402.
constexpr LONG kFormInch[4] = {386, 1402, 295, 1169};

}  // namespace
}  // namespace quessa::a4

using namespace quessa;

CQvDdmQuessaA4::CQvDdmQuessaA4(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                               LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmQuessa(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  // By now the base constructors have added the family's members, and these 29 go on top. Members
  // without an A4 entry, such as AC_PaperType, stay as CQvDdmQuessa set them.
  AddMembers(*this, a4::kMembers);
  // Replaces the table that the CQvDdmQuessa constructor has just filled through its own version.
  CQvDdmQuessaA4::CreateIgnoreIDTable();
}

CQvDdmQuessaA4::~CQvDdmQuessaA4() = default;

// Differs from the family's method in the paper table; the margin limits are the same.
int CQvDdmQuessaA4::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  return CheckPaperMargins(*this, paperName, margins, kA4Papers, kMarginsUpTo500);
}

void CQvDdmQuessaA4::CreateIgnoreIDTable() {
  CTraceScope scope(u"無視IDテーブル生成", u"", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}

// The a4:: qualifiers are needed because the using directive opens quessa only. The width limits
// are those of the family, so a paper 297 mm wide is still accepted.
int CQvDdmQuessaA4::SetForm_HJVer6(LONG length, LONG width, const char* name, int unit, int sharing) {
  return SetFormHJVer6Checked(*this, u"ユーザー定義用紙の登録 CQvDdmQuessaA4::SetForm_HJVer6()", u"", a4::kFormMm,
                              a4::kFormInch, length, width, name, unit, sharing, FirstYield::No);
}
