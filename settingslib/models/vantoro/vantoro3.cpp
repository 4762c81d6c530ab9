// CQvDdmVantoro3: registrations, the members it takes again under its own name and the ignore-ID table.
#include "settingslib/models/vantoro/vantoro3.h"

#include "platform/win/winbase.h"
#include "settingslib/catalogue/vantoro_drivers.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/vantoro/vantoro2fo_rules.h"
#include "settingslib/rules/model_kit.h"

namespace vantoro::v3 {
namespace {

// One row per model, the model ids in registration order.
constexpr DWORD kMin = catalogue::kVantoro3MinVersion;
constexpr SupportedWindow kWindow{catalogue::kVantoro3MinVersion, catalogue::kVantoro2VersionEnd};
constexpr LONG kFirstId = catalogue::kVantoro3FirstModelId;
const RegisterModel<CQvDdmVantoro3> kRegistrations[] = {
    {catalogue::Vantoro3DriverName(0), kKindPrinter, 1031, kFirstId + 0, kMin, 46, kWindow},
    {catalogue::Vantoro3DriverName(1), kKindPrinter, 1031, kFirstId + 1, kMin, 46, kWindow},
    {catalogue::Vantoro3DriverName(2), kKindPrinter, 1031, kFirstId + 2, kMin, 46, kWindow},
    {catalogue::Vantoro3DriverName(3), kKindPrinter, 1031, kFirstId + 3, kMin, 46, kWindow},
    {catalogue::Vantoro3DriverName(4), kKindPrinter, 1031, kFirstId + 4, kMin, 46, kWindow},
    {catalogue::Vantoro3DriverName(5), kKindPrinter, 1031, kFirstId + 5, kMin, 46, kWindow},
};
static_assert(std::size(kRegistrations) == catalogue::kVantoro2ModelCount);

constexpr const char* kOwner3 = "CQvDdmVantoro3";

// The four-point class's stacker rules traced as this class's.
constexpr RuleSpec CSR_OUTPUTSELECTtoPAPERTYPE = common::OwnedBy(v2fo::CSR_OUTPUTSELECTtoPAPERTYPE, kOwner3);
constexpr RuleSpec CSR_OUTPUTSELECTtoPAPERTYPEAPS = common::OwnedBy(v2fo::CSR_OUTPUTSELECTtoPAPERTYPEAPS, kOwner3);
constexpr RuleSpec CSR_COVERtoOUTBINtoPAPERTYPE = common::OwnedBy(v2fo::CSR_COVERtoOUTBINtoPAPERTYPE, kOwner3);

// The Vantoro2 paper-size group correction, its group tested against each of 0 to 4 in turn.
constexpr PaperSizeGroupSpec DEVAC_PaperSizeGroup = [] {
  PaperSizeGroupSpec inTurn = v2::DEVAC_PaperSizeGroup;
  inTurn.groupTests = size_groups::k0To4;
  return inTurn;
}();

// In construction order; each takes the place of the inherited member of its name at the end of its list.
constexpr MemberSpec kMembers[] = {
    // Device converters.
    MakePaperSizeGroup<DEVAC_PaperSizeGroup>,
    // Constraint rules.
    CSR_OUTPUTSELECTtoPAPERTYPE,
    CSR_OUTPUTSELECTtoPAPERTYPEAPS,
    CSR_COVERtoOUTBINtoPAPERTYPE,
};
static_assert(std::size(kMembers) == 4);

}  // namespace
}  // namespace vantoro::v3

CQvDdmVantoro3::CQvDdmVantoro3(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                               LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmVantoro2FO(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, vantoro::v3::kMembers);
  CQvDdmVantoro3::CreateIgnoreIDTable();
}

CQvDdmVantoro3::~CQvDdmVantoro3() = default;

void CQvDdmVantoro3::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}
