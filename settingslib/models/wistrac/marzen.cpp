// CQvDdmMarzen: its registration, the members it replaces, paper margins, the ignore-ID table and the
// user-paper operations its rules call.
#include "settingslib/models/wistrac/marzen.h"

#include <algorithm>

#include "platform/win/winbase.h"
#include "settingslib/catalogue/wistrac_drivers.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/wistrac/marzen_tables.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/paper_kit.h"

namespace marzen {
namespace {

// Registers the Marzen printer model and supplies what sets it apart from the Wistrac base. The
// static object below registers it when the program loads. Each constructed model first gets the
// inherited members, then has those in kMembers put over them by name. The size windows further
// down feed the LO_ operations, which mark in a caller's flag array the user papers that a tray,
// output bin or duplex unit takes.
const RegisterModel<CQvDdmMarzen> kMarzen{catalogue::MarzenDriverName(), kKindPrinter, 117, 1045,
                                          catalogue::kMarzenMinVersion, 46, catalogue::kWistracVersionEnd};

// In construction order; every member replaces an inherited one of the same name.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    AC_PaperSize,
    AC_OutPaperSize,
    AC_MSIOrientation,
    wistrac::kOutBinAtTheWord,
    AC_PaperSource,
    AC_PaperType,
    AC_OHPInsertSheetBin,
    wistrac::AC_CoverType,
    AC_CoverBin,
    // Tray and paper-size rules.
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
    CSR_PAPERSOURCEtoPAPERSIZE,
    CSR_OUTBINtoOUTPAPER,
    CSR_DUPLEXtoOUTPAPER,
    // Paper-type, copy, layout and insert-sheet rules.
    CSR_INPUTBINtoPAPERTYPE,
    CSR_INPUTBINtoPAPERTYPEAPS,
    CSR_DUPLEXtoPAPERTYPE,
    CSR_DUPLEXtoPAPERTYPEAPS,
    CSR_MANUAL_TRAYtoCONFIGSUBSTTRAY,
    CSR_COVERTYPEtoCOPIES_MEMORY_HARDDISK,
    CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE,
    CSR_OFFSETtoPAPERTYPE,
    CSR_OHPINSERTSHEETtoPAPERTYPE,
    CSR_OHPINSERTSHEETBINtoPAPERTYPE,
    CSR_DUPLEXtoOHPINSERTSHEET,
    // Device options: each reads its tray once.
    wistrac::MakeTrayFallback<wistrac::DEVAC_InputBin, kTrayNeeds, wistrac::TrayRead::Once>,
    wistrac::MakeTrayFallback<wistrac::DEVAC_OHPBin, kTrayNeeds, wistrac::TrayRead::Once>,
    wistrac::MakeTrayFallback<wistrac::DEVAC_CoverBin, kTrayNeeds, wistrac::TrayRead::Once>,
    MakeClass<wistrac::DEVAC_RearTray>,
    DEVCSR_Tray3toTray4,
};
// Stops the build when an entry is added or lost without this count being changed. The groups
// above hold 9, 13, 11 and 5 entries.
static_assert(std::size(kMembers) == 38);

// The user papers that trays 2 to 4, the rear tray, the offset catch tray and the duplex unit take.
constexpr PaperWindow kTrayWindow{980, 2160, 1480, 3560};
// Reaches lower than the tray window but ends sooner in the second pair: 3200 lies within 1480 to
// 3560 there, yet beyond 2970 here.
constexpr PaperWindow kRearTrayWindow{760, 2160, 1270, 2970};
constexpr PaperWindow kOffsetTrayWindow{890, 2160, 1390, 3560};
// Holds the same four numbers as the offset tray window but serves the duplex operation, so either
// can change alone. Its lower bounds are below those of trays 2 to 4: 900 fits the first pair
// here, but not 980 to 2160.
constexpr PaperWindow kDuplexWindow{890, 2160, 1390, 3560};

}  // namespace
}  // namespace marzen

using namespace marzen;

CQvDdmMarzen::CQvDdmMarzen(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                           LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmWistrac(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  // Relies on the base constructor having run, since these members replace inherited ones of the
  // same name.
  AddMembers(*this, kMembers);
  // The qualified name fixes the call to this class's table. A class derived from this one also
  // gets it during construction, even if it overrides the method.
  CQvDdmMarzen::CreateIgnoreIDTable();
}

CQvDdmMarzen::~CQvDdmMarzen() = default;

int CQvDdmMarzen::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  return CheckPaperMargins(*this, paperName, margins, kPapers, kMarginsUpTo500);
}

void CQvDdmMarzen::CreateIgnoreIDTable() {
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  // Assigns the whole table instead of appending, so earlier entries go and a repeated call leaves
  // the same two values.
  ignoreTable_ = {19, -1};
}

// Marks the user papers that fit kTrayWindow and returns 1. The attribute set and the last
// argument are not used.
int CQvDdmMarzen::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                               int* flags, int count, int) {
  CTraceScope scope(u"", u"LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  // Takes ownership of the rule object, which lives until the return. As a later local than the
  // trace scope, it is destroyed before that scope closes.
  const auto freedOnReturn = std::move(scratch);
  UserPaperFlagsUpTo(*this, kTrayWindow, flags, count);
  return 1;
}

// Tests each user paper against two windows, with perSize as the distance between the places of
// one paper and the next. A distance below 2 returns 1 and leaves the flags as they were.
int CQvDdmMarzen::LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITIONUSERDEFINITION(CAttrSet*,
                                                                        std::unique_ptr<CConstraintRule> scratch,
                                                                        int* flags, int count, int perSize) {
  CTraceScope scope(u"", u"LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITIONUSERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  // The two entries of a paper need two places per paper; each paper is read once.
  if (perSize < 2) return 1;
  // The order sets the places: the rear tray's result comes first and the offset tray's second.
  // Swapping them would give each bin the other's papers.
  constexpr PaperWindow kBins[] = {kRearTrayWindow, kOffsetTrayWindow};
  UserPaperFlagsUpToAtStride(*this, kBins, flags, count, perSize);
  return 1;
}

// Works as the paper-source operation does, but with the duplex window.
int CQvDdmMarzen::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                          int* flags, int count, int) {
  CTraceScope scope(u"", u"LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  UserPaperFlagsUpTo(*this, kDuplexWindow, flags, count);
  return 1;
}
