// CQvDdmBaseVariant1: its three registrations and the ignore-ID table.
#include "settingslib/models/base_variant/base_variant1.h"

#include <array>
#include <memory>

#include "platform/win/winbase.h"
#include "settingslib/catalogue/casdro_drivers.h"
#include "settingslib/frame/trace.h"
#include "settingslib/rules/model_kit.h"

namespace base_variant {
namespace {

const auto kRegistrations = [] {
  std::array<std::unique_ptr<RegisterModel<CQvDdmBaseVariant1>>, catalogue::kBaseVariant1ModelCount> r;
  for (int n = 0; n < catalogue::kBaseVariant1ModelCount; ++n)
    r[n] = std::make_unique<RegisterModel<CQvDdmBaseVariant1>>(
        catalogue::BaseVariant1DriverName(n), kKindPrinter, 2032, catalogue::kBaseVariant1ModelIds[n],
        catalogue::kBaseVariant1MinVersions[n], 46, catalogue::kCasdroVersionEnd);
  return r;
}();

}  // namespace
}  // namespace base_variant

CQvDdmBaseVariant1::CQvDdmBaseVariant1(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                       LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmBase(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  CQvDdmBaseVariant1::CreateIgnoreIDTable();
}

CQvDdmBaseVariant1::~CQvDdmBaseVariant1() = default;

void CQvDdmBaseVariant1::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}
