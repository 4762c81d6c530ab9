// CQvDdmZubrinFAXVariant1: its registration and ignore-ID table.
#include "settingslib/models/zubrin/zubrinfaxvariant1.h"

#include "platform/win/winbase.h"
#include "settingslib/catalogue/drovask_drivers.h"
#include "settingslib/frame/trace.h"
#include "settingslib/rules/model_kit.h"

namespace zubrin::fax {
namespace {

const RegisterModel<CQvDdmZubrinFAXVariant1> kVariant1Registration{
    catalogue::ZubrinFaxVariant1DriverName(), kKindFax, 194, 1437, catalogue::kZubrinFaxVariant1MinVersion, 46,
    catalogue::kZubrinFaxVariant1VersionEnd};

}  // namespace
}  // namespace zubrin::fax

CQvDdmZubrinFAXVariant1::CQvDdmZubrinFAXVariant1(DWORD logFlags, const char* printerName, const char* driverName,
                                                 LONG kind, LONG typeDetail, LONG modelId, DWORD driverVersion,
                                                 LONG defaultMargin)
    : CQvDdmZubrinFAX(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  CQvDdmZubrinFAXVariant1::CreateIgnoreIDTable();
}

CQvDdmZubrinFAXVariant1::~CQvDdmZubrinFAXVariant1() = default;

void CQvDdmZubrinFAXVariant1::CreateIgnoreIDTable() {
  CTraceScope scope(u"無視IDテーブル生成", u"", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}
