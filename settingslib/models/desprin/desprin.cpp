// CQvDdmDesprin and its fax class: registrations, members, user paper, paper margins, the paper-size facts,
// the hand-written converters and the ignore-ID table.
#include "settingslib/models/desprin/desprin.h"

#include <iterator>
#include <span>

#include "platform/win/winbase.h"
#include "settingslib/catalogue/desprin_drivers.h"
#include "settingslib/frame/registry.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/desprin/desprin_print.h"
#include "settingslib/models/desprin/desprin_rules.h"
#include "settingslib/models/fostrel/fostrel_line_members.h"
#include "settingslib/models/frelsk/frelsk_facts.h"
#include "settingslib/rules/fax_destination.h"
#include "settingslib/rules/finishing_kit.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/value_kit.h"
#include "settingslib/rules/paper_kit.h"

namespace desprin {
namespace {

using catalogue::DesprinDriverName;
using catalogue::DesprinFaxDriverName;
using catalogue::kDesprinMinVersion;
using catalogue::kDesprinVersionEnd;

// The first printer and its fax driver, then the second's.
const RegisterModel<CQvDdmDesprin> kPrinter1202{DesprinDriverName(0), kKindPrinter, 160, 1202, kDesprinMinVersion, 46,
                                                kDesprinVersionEnd};
const RegisterModel<CQvDdmDesprinFAX> kFax1203{DesprinFaxDriverName(0), kKindFax, 161, 1203, kDesprinMinVersion, 46,
                                               kDesprinVersionEnd};
const RegisterModel<CQvDdmDesprin> kPrinter1204{DesprinDriverName(1), kKindPrinter, 160, 1204, kDesprinMinVersion, 46,
                                                kDesprinVersionEnd};
const RegisterModel<CQvDdmDesprinFAX> kFax1205{DesprinFaxDriverName(1), kKindFax, 161, 1205, kDesprinMinVersion, 46,
                                               kDesprinVersionEnd};

// In construction order; a member replaces an inherited one of the same name.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    AC_SPL_SetDefault,
    AC_SPL_SetColorMode,
    AC_PaperSize,
    AC_PaperSource,
    AC_OffsetCatch,
    AC_PosterDivision,
    // Covers and insert sheets.
    AC_TopCover,
    AC_BackCover,
    AC_InsertSheetInterposer,
    AC_FrontCoverBin,
    AC_BackCoverBin,
    AC_InsertSheetInterposerBin,
    MakeInsertSheetPositions<AC_InsertSheetPos>,
    // Print type, quality and output.
    AC_PrintType,
    AC_CoverType,
    AC_CoverBin,
    AC_PrintMode,
    AC_GraphicDisporsal,
    MakeChoice<AC_Res>,
    AC_SwitchDuplexInJob,
    AC_TextSmoothing,
    AC_TextTrapping,
    AC_NIERange,
    AC_ImageAutoAdjust,
    AC_Qualitytype,
    AC_DevmodeBufferCheck,
    AC_NumColors,
    AC_DashedLineCycle,
    AC_TTBitmap,
    AC_OutBin,
    MakeClass<CNoneAsEmpty<AC_OutputSelection>>,
    AC_SintenBoxNumber,
    MakeClass<AC_SintenBoxPassword>,
    AC_PrintToCover,
    AC_CsutomPaperSizeS,
    AC_CsutomPaperSizeL,
    MakeClass<CNoneAsEmpty<AC_Staple>>,
    // Constraint rules: print types and paper sizes.
    CSR_PRINTTYPEtoCOLLATE,
    CSR_PRINTTYPEtoDOCUMENTNAME,
    CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION,
    CSR_OUTPUTPAPERSIZEtoPAPERSIZE,
    CSR_STAPLE_MIXSIZEtoPAPERSIZE,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoDUPLEX,
    CSR_RESOLUTIONtoPAPERSIZE,
    // Layout, covers, insert sheets and interleaving.
    CSR_MARGINSIDEtoMIXSIZEPRINT,
    CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION,
    CSR_PAGECOMPOSEtoCOVERSHEET,
    CSR_BOOKLETtoCOVERSHEET,
    CSR_BOOKLETtoFRONTCOVERSHEET,
    CSR_DUPLEXtoOHPINSERTSHEET,
    CSR_OUTBINtoPAPERTYPE,
    CSR_OUTBINtoPAPERTYPEAPS,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN,
    CSR_INSERTSHEETtoINSERTSHEETPOS,
    CSR_OUTPUTSELECTIONtoOHPINSERTSHEET,
    CSR_OFFSETCATCHtoOHPINSERTSHEET,
    CSR_STAPLEPOSITIONtoOHPINSERTSHEET,
    CSR_FRONTCOVERBINtoOHPINSERTSHEETBIN,
    CSR_BACKCOVERBINtoOHPINSERTSHEETBIN,
    CSR_INSERTSHEETtoOHPINSERTSHEETBIN,
    CSR_PRINTMODEtoRESOLUTION,
    // Options and finishing.
    CSR_FINISHERorSIDETRAYtoEXTDISCHARGE,
    CSR_FINISHERtoSTAPLE,
    CSR_OUTBINtoSTAPLEPOSITION,
    CSR_PAPERSIZEtoSTAPLEPOSITION,
    CSR_PAPERSOURCEtoPAPERSIZE,
    CSR_HDD,
    // Device options.
    MakeClass<DEVAC_RestrictColorMode>,
    MakeClass<DEVAC_HDD>,
    MakeClass<DEVAC_Finisher>,
    MakeClass<DEVAC_CONFIDENTIALUSERNAME>,
    DEVCSR_JobOwnerName,
    DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS,
    DEVCSR_HDDtoFINISHER,
};
static_assert(std::size(kMembers) == 75);

// The fax drivers: resolutions without 1200 dpi, "Auto" at 600.
namespace fax {
inline constexpr ConverterSpec AC_Res = NoneAsEmpty({"AC_Res", 1007, frelsk::kResT, words::kResRows});
inline constexpr RuleSpec CSR_OUTPAPERtoPAPERTYPE{"CSR_OUTPAPERtoPAPERTYPE", "CQvDdmDesprinFAX", {}, {}, {}};
}  // namespace fax
constexpr MemberSpec kFaxMembers[] = {
    // Fax settings.
    fostrel::fax::AC_AdjustColorBalance,
    fax::AC_Res,
    MakeFaxDestination<fostrel::fax::AC_FaxToNAISEN>,
    MakeFaxDestination<fostrel::fax::AC_FaxToGAISEN>,
    MakeFaxDestination<fostrel::fax::AC_FaxToNumber>,
    // Constraint rules.
    fax::CSR_OUTPAPERtoPAPERTYPE,
    // Device options.
    MakeClass<DEVAC_G4FAXCountAlways>,
};
static_assert(std::size(kFaxMembers) == 7);

// User paper: long edge 100.0 to 483.0 mm, short edge 100.0 to 305.0 mm (or in 0.01 inch).
constexpr LONG kFormMm[4] = {1000, 4830, 1000, 3050};
constexpr LONG kFormInch[4] = {394, 1902, 394, 1201};

// The papers that margins are checked against: the Frelsk family's, its last one turned.
constexpr auto kPapers = [] {
  std::array<PaperExtent, std::size(frelsk::kPapers)> papers{};
  for (size_t i = 0; i < papers.size(); ++i) papers[i] = frelsk::kPapers[i];
  papers.back() = {"OhhukuHagakiYoko", 1480, 2000};
  return papers;
}();

// User papers the printer prints at all (0.1 mm, bounds included).
constexpr PaperWindow kPrintableWindow{1000, 3050, 1000, 4830};

using value_tests::Is;
using value_tests::Targets;

}  // namespace

int AC_OutputSelection::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {444, 266};
  if (keywordId != 1168 || !value) return CAttrConverter::Convert(keywordId, value, set);
  // The targets are looked up once; a word is written through them.
  CAttrSet local(false);
  if (set && !GatherTargets(set, kTargets, local)) return CAttrConverter::Convert(keywordId, value, set);
  auto write = [&](Arg destination, Arg bin) {
    const Arg v[] = {destination, bin};
    return set ? AssignAttributeValues(&local, v) : 1;
  };
  if (Is(set, 780, 1) && lstrcmpiA(value, "FaceUpTray") == 0) return write(2, 15);
  if (Is(set, 807, 1)) {
    if (lstrcmpiA(value, "NotSpecified") == 0) {
      const bool stapling = !Is(set, 320, 0);
      const bool offsetWithoutTray = !Is(set, 770, 1) && !Is(set, 331, 0);
      return write(0, stapling || offsetWithoutTray ? 12 : 1);
    }
    if (lstrcmpiA(value, "HighCapacityStacker") == 0) return write(1, 12);
  } else if (lstrcmpiA(value, "NotSpecified") == 0) {
    return write(0, 1);
  }
  return CAttrConverter::Convert(keywordId, value, set);
}

int AC_Staple::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {320, 326, 342, 7};
  if (keywordId != 1006 || !value) return CAttrConverter::Convert(keywordId, value, set);
  CAttrSet local(false);
  if (set && !GatherTargets(set, kTargets, local)) return CAttrConverter::Convert(keywordId, value, set);
  auto write = [&](Arg position, Arg code, Arg mixed, Arg orientation) {
    const Arg v[] = {position, code, mixed, orientation};
    return set ? AssignAttributeValues(&local, v) : 1;
  };
  if (lstrcmpiA(value, "None") == 0) return write(0, 0, 0, kAnyValue);
  if (Is(set, 807, 1)) {
    const finishing::PositionChoice p = finishing::ChoosePositionOnSheet(value, finishing::kStaplePositions, set);
    if (p.matched) return write(p.number, p.code, 0, p.orientation);
    if (lstrcmpiA(value, "MixSize") == 0) return write(9, 1542, 1, kAnyValue);
    if (lstrcmpiA(value, "MixSize2") == 0) return write(10, 1799, 1, kAnyValue);
  }
  return CAttrConverter::Convert(keywordId, value, set);
}

// The device corrections look their targets up first, then test, and write each change through them.
int DEVAC_RestrictColorMode::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {270, 293};
  Targets targets(set, kTargets);
  if (targets && Is(set, 1106, 1)) targets.Write({1, 2});
  return 1;
}

int DEVAC_HDD::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {334, 331};
  Targets targets(set, kTargets);
  if (!targets || !Is(set, 771, 0)) return 1;
  // The offset per set first, then the print type.
  if (Is(set, 331, 2) && Is(set, 18, 1)) targets.Write({kAnyValue, 0});
  targets.Write({0, kAnyValue});
  return 1;
}

int DEVAC_Finisher::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {266, 320, 326, 444};
  constexpr Arg _ = kAnyValue;
  Targets targets(set, kTargets);
  if (!targets || !Is(set, 807, 0)) return 1;
  if (Is(set, 266, 12)) targets.Write({1, _, _, _});
  if (Is(set, 444, 1)) targets.Write({_, _, _, 0});
  targets.Write({_, 0, 0, _});
  return 1;
}

int DEVAC_CONFIDENTIALUSERNAME::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {334};
  Targets targets(set, kTargets);
  if (targets && GetAttrStringLength(set, 1033) == 0 && value_tests::IsAny(set, 334, {1, 2})) targets.Write({0});
  return 1;
}

}  // namespace desprin

using namespace desprin;

CQvDdmDesprin::CQvDdmDesprin(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                             LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmFrelsk_a(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, kMembers);
  CQvDdmDesprin::CreateIgnoreIDTable();
}

CQvDdmDesprin::~CQvDdmDesprin() = default;

CQvDdmDesprinFAX::CQvDdmDesprinFAX(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                   LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmDesprin(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, kFaxMembers);
  CQvDdmDesprin::CreateIgnoreIDTable();
}

CQvDdmDesprinFAX::~CQvDdmDesprinFAX() = default;

int CQvDdmDesprin::SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) {
  return SetFormChecked(*this, u"ユーザー定義用紙の登録 CQvDdmDesprin::SetForm()", kFormMm, kFormInch, n, longEdge,
                        shortEdge, name, unit);
}

int CQvDdmDesprin::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  return CheckPaperMargins(*this, paperName, margins, kPapers, kMarginsUpTo500);
}

void CQvDdmDesprin::CreateIgnoreIDTable() {
  CTraceScope scope(u"無視IDテーブル生成", u"", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}

int CQvDdmDesprin::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                              int* flags, int, int) {
  CTraceScope scope(u"", u"LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  UserPaperFlagsUpTo(*this, kPrintableWindow, flags, 20);
  return 1;
}

int CQvDdmDesprin::LO_CSR_PAPERSIZEtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int,
                                                    int, int) {
  return EvaluateFact(std::move(scratch), set, kStapleSizeClass);
}
