// CQvDdmCremloEX: its registrations, its one converter, its status field and the ignore-ID table.
#include "settingslib/models/cremlo/cremloex.h"

#include "platform/win/winbase.h"
#include "settingslib/catalogue/cremlo_drivers.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/registry.h"
#include "settingslib/frame/trace.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/record_maps.h"

namespace cremlo {
namespace {

const RegisterModel<CQvDdmCremloEX> kRegistration{catalogue::CremloDriverName(), kKindPrinter, 144, 1145,
                                                  catalogue::kCremloEXMinVersion, 46,
                                                  SupportedWindow{catalogue::kCremloMinVersion,
                                                                  catalogue::kCremloFamilyVersionEnd}};
const RegisterModel<CQvDdmCremloEX> kOemRegistration{catalogue::CremloOemDriverName(), kKindPrinter, 144, 4067,
                                                     catalogue::kCremloEXOemMinVersion, 46,
                                                     SupportedWindow{catalogue::kCremloOemMinVersion,
                                                                     catalogue::kCremloFamilyVersionEnd}};

inline constexpr DWORD kDashedLineT[] = {4114};
inline constexpr Arg kDashedLineRows[] = {
    "Normal", 0,
    "1",      5,
    "2",      10,
    "3",      12,
    "4",      15,
    "5",      24,
};
inline constexpr ConverterSpec AC_DashedLineCycle{"AC_DashedLineCycle", 1387, kDashedLineT, kDashedLineRows};

// After the inherited members.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    AC_DashedLineCycle,
};
static_assert(std::size(kMembers) == 1);

// Driver value -> interface code.
constexpr const auto& kDashedLine = record_maps::kDashedLineCycle;
constexpr RecordField kStatusFields[] = {{1090, 4114, 0, kDashedLine}};
constexpr StatusSpec kStatus{kStatusFields};

}  // namespace
}  // namespace cremlo

using namespace cremlo;

CQvDdmCremloEX::CQvDdmCremloEX(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                               LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmCremlo(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, kMembers);
  CQvDdmCremloEX::CreateIgnoreIDTable();
}

CQvDdmCremloEX::~CQvDdmCremloEX() = default;

int CQvDdmCremloEX::GetStatus(PrintStatus* status) {
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmCremloEX::GetStatus()",
                    [this](PrintStatus* s) { return CQvDdmCremlo::GetStatus(s); }, kStatus, FirstYield::No);
}

void CQvDdmCremloEX::CreateIgnoreIDTable() {
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}
