// The Palven variant classes: the second printer model with its offset catch, and the fax classes of both
// models with their destinations.
#include "platform/win/winbase.h"
#include "settingslib/models/palven/palven.h"
#include "settingslib/models/palven/palven_fax.h"
#include "settingslib/models/palven/palven_print.h"
#include "settingslib/rules/model_kit.h"

namespace palven {
namespace {

// In construction order; each member replaces an inherited one of the same name.
constexpr MemberSpec kSecondPrinterMembers[] = {
    // Print settings.
    AC_OffsetCatch,
};
static_assert(std::size(kSecondPrinterMembers) == 1);

constexpr MemberSpec kFaxMembers[] = {
    // Withdrawn settings, again at the end.
    AC_AdjustColorBalance,
    // Fax converters.
    MakeFaxDestination<AC_FaxToNAISEN>,
    MakeFaxDestination<AC_FaxToGAISEN>,
    MakeFaxDestination<AC_FaxToNumber>,
    MakeFaxShortNumber<AC_FaxToShortNumber>,
};
static_assert(std::size(kFaxMembers) == 5);

}  // namespace
}  // namespace palven

using namespace palven;

CQvDdmPalven_15Variant1::CQvDdmPalven_15Variant1(DWORD logFlags, const char* printerName, const char* driverName,
                                                 LONG kind, LONG typeDetail, LONG modelId, DWORD driverVersion,
                                                 LONG defaultMargin)
    : CQvDdmPalven_15(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, kSecondPrinterMembers);
  CreateIgnoreIDTable();
}

CQvDdmPalven_15Variant1::~CQvDdmPalven_15Variant1() = default;

CQvDdmPalven_15Variant2::CQvDdmPalven_15Variant2(DWORD logFlags, const char* printerName, const char* driverName,
                                                 LONG kind, LONG typeDetail, LONG modelId, DWORD driverVersion,
                                                 LONG defaultMargin)
    : CQvDdmPalven_15(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, kFaxMembers);
  CreateIgnoreIDTable();
}

CQvDdmPalven_15Variant2::~CQvDdmPalven_15Variant2() = default;

CQvDdmPalven_15Variant3::CQvDdmPalven_15Variant3(DWORD logFlags, const char* printerName, const char* driverName,
                                                 LONG kind, LONG typeDetail, LONG modelId, DWORD driverVersion,
                                                 LONG defaultMargin)
    : CQvDdmPalven_15Variant2(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion,
                              defaultMargin) {
  CreateIgnoreIDTable();
}

CQvDdmPalven_15Variant3::~CQvDdmPalven_15Variant3() = default;
