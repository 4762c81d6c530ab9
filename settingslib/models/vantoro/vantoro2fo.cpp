// CQvDdmVantoro2FO: registrations, members, rule decisions, paper margins, the status record, the ignore-ID
// table and the after-set hook.
#include "settingslib/models/vantoro/vantoro2fo.h"

#include "platform/win/winbase.h"
#include "settingslib/catalogue/vantoro_drivers.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/vantoro/vantoro2fo_print.h"
#include "settingslib/models/vantoro/vantoro2fo_rules.h"
#include "settingslib/models/vantoro/vantoro2pl_records.h"
#include "settingslib/rules/model_kit.h"

namespace vantoro::v2fo {
namespace {

// One row per model, the model ids in registration order.
constexpr DWORD kMin = catalogue::kVantoro2FOMinVersion;
constexpr SupportedWindow kWindow{catalogue::kVantoro2FOMinVersion, catalogue::kVantoro2VersionEnd};
constexpr LONG kFirstId = catalogue::kVantoro2FOFirstModelId;
const RegisterModel<CQvDdmVantoro2FO> kRegistrations[] = {
    {catalogue::Vantoro2FODriverName(0), kKindPrinter, 1022, kFirstId + 0, kMin, 46, kWindow},
    {catalogue::Vantoro2FODriverName(1), kKindPrinter, 1022, kFirstId + 1, kMin, 46, kWindow},
    {catalogue::Vantoro2FODriverName(2), kKindPrinter, 1022, kFirstId + 2, kMin, 46, kWindow},
    {catalogue::Vantoro2FODriverName(3), kKindPrinter, 1022, kFirstId + 3, kMin, 46, kWindow},
    {catalogue::Vantoro2FODriverName(4), kKindPrinter, 1022, kFirstId + 4, kMin, 46, kWindow},
    {catalogue::Vantoro2FODriverName(5), kKindPrinter, 1022, kFirstId + 5, kMin, 46, kWindow},
};
static_assert(std::size(kRegistrations) == catalogue::kVantoro2ModelCount);

// In construction order, after the CQvDdmVantoro2PL part; each replaces the inherited member of its name but
// the smoothing converters and the four-point rule on mixed sizes.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    MakeClass<AC_Staple>,
    AC_TextSmoothing,
    AC_LineSmoothing,
    // Constraint rules.
    CSR_PAPERSIZEtoSTAPLEPOSITION,
    CSR_4STAPLEtoMIXSIZEPRINT,
    CSR_DUPLEXtoSTAPLEPOSITION,
    CSR_MARGINSIDEtoSTAPLEPOSITION,
    CSR_OUTPUTSELECTtoPAPERTYPE,
    CSR_OUTPUTSELECTtoPAPERTYPEAPS,
    CSR_COVERtoOUTBINtoPAPERTYPE,
    CSR_OUTBINtoSTAPLEPOSITION,
    CSR_STAPLEto3PUNCH,
    CSR_DIRECTION_OF_ZFOLDINGtoSTAPLE,
    CSR_STAPLEPOSITIONtoPUNCHPOSITION,
    // Device converters.
    MakeClass<DEVAC_Finisher>,
};
static_assert(std::size(kMembers) == 3 + 11 + 1);

// Text and line smoothing in the status record.
constexpr RecordField kSmoothingStatus[] = {{192, 475, 0, kYesNo}, {1068, 478, 0, kYesNo}};

// The paper size through the generation's paper codes, as the Vantoro2PL hook reads it.
constexpr const auto& kPaperCodesFO = ketrov::kPaperCodes;

LONG Holes(CAttrSet& set) { return GetAttrInt(&set, 445); }
bool Upright(CMemberLists& owner, CAttrSet& set) {
  return PortraitTest<&CQvDdmKetrov::LO_CSR_IS_PAPER_IN_PORTRAIT>(owner, set);
}

}  // namespace

int HolesThenSheet(CMemberLists& owner, CAttrSet& set) {
  const LONG holes = Holes(set);
  if (holes != 2 && holes != 1) return 4;
  const int first = holes == 2 ? 0 : 2;
  return Upright(owner, set) ? first : first + 1;
}

void NoStaple(CMemberLists&, CAttrSet& set, std::span<int> flags) { flags[0] = GetAttrInt(&set, 326) == 0 ? 1 : 0; }

}  // namespace vantoro::v2fo

using namespace vantoro;

CQvDdmVantoro2FO::CQvDdmVantoro2FO(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                   LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmVantoro2PL(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, v2fo::kMembers);
  CQvDdmVantoro2FO::CreateIgnoreIDTable();
}

CQvDdmVantoro2FO::~CQvDdmVantoro2FO() = default;

int CQvDdmVantoro2FO::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  return CheckPaperMargins(*this, paperName, margins, v2pl::kPapers, kMarginsUpTo500);
}

void CQvDdmVantoro2FO::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}

int CQvDdmVantoro2FO::LO_CSR_PAPERSIZEtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int,
                                                       int, int) {
  return EvaluateFact(std::move(scratch), set, v2fo::kStaplePositionFactFO);
}

int CQvDdmVantoro2FO::GetStatus(PrintStatus* status) {
  return StatusBody(
      *this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmVantoro2FO::GetStatus()",
      [this](PrintStatus* s) { return CQvDdmVantoro2PL::GetStatus(s); }, StatusSpec{v2fo::kSmoothingStatus});
}

void CQvDdmVantoro2FO::SetAttributeTrueFunc() {
  Sleep(0);
  CTraceScope scope(u"SetEX成功時の処理関数", u"CQvDdmVantoro2FO::SetAttributeTrueFunc()", owner_, logFlags_);
  PaperFieldFlagsHook(*this, scope, v2fo::kPaperCodesFO, 77, 0x10000, UnmappedPaper::Whole, UnreadableFlags::FromZero,
                      FlagHookReads::PaperAgain);
}
