// CQvDdmVantoro2FAXVariant1 and CQvDdmVantoro2FAXVariant2: their registrations; the second's paper words,
// rotation and paper margins.
#include "platform/win/winbase.h"
#include "settingslib/catalogue/vantoro_drivers.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/tembrol/tembrol_facts.h"
#include "settingslib/models/vantoro/vantoro2fax.h"
#include "settingslib/models/vantoro/vantorofax_fax.h"
#include "settingslib/rules/model_kit.h"

namespace vantoro::fax_variant2 {
namespace {

// One row per fax driver of each class, in the order of the printers' model ids.
constexpr DWORD kEnd = catalogue::kVantoroFaxVersionEnd;
constexpr DWORD kMin1 = catalogue::kVantoro2FaxVariant1MinVersion;
const RegisterModel<CQvDdmVantoro2FAXVariant1> kVariant1Registrations[] = {
    {catalogue::Vantoro2FaxVariant1DriverName(0), kKindFax, 191, 1426, kMin1, 46, kEnd},
    {catalogue::Vantoro2FaxVariant1DriverName(1), kKindFax, 191, 1427, kMin1, 46, kEnd},
    {catalogue::Vantoro2FaxVariant1DriverName(2), kKindFax, 191, 1428, kMin1, 46, kEnd},
    {catalogue::Vantoro2FaxVariant1DriverName(3), kKindFax, 191, 1429, kMin1, 46, kEnd},
    {catalogue::Vantoro2FaxVariant1DriverName(4), kKindFax, 191, 1430, kMin1, 46, kEnd},
    {catalogue::Vantoro2FaxVariant1DriverName(5), kKindFax, 191, 1431, kMin1, 46, kEnd},
};
constexpr DWORD kMin2 = catalogue::kVantoro2FaxVariant2MinVersion;
const RegisterModel<CQvDdmVantoro2FAXVariant2> kVariant2Registrations[] = {
    {catalogue::Vantoro2FaxVariant2DriverName(0), kKindFax, 198, 1490, kMin2, 46, kEnd},
    {catalogue::Vantoro2FaxVariant2DriverName(1), kKindFax, 198, 1491, kMin2, 46, kEnd},
    {catalogue::Vantoro2FaxVariant2DriverName(2), kKindFax, 198, 1492, kMin2, 46, kEnd},
    {catalogue::Vantoro2FaxVariant2DriverName(3), kKindFax, 198, 1493, kMin2, 46, kEnd},
    {catalogue::Vantoro2FaxVariant2DriverName(4), kKindFax, 198, 1494, kMin2, 46, kEnd},
    {catalogue::Vantoro2FaxVariant2DriverName(5), kKindFax, 198, 1495, kMin2, 46, kEnd},
};

// In construction order, after the CQvDdmVantoro2FAXVariant1 part; each replaces an inherited member.
constexpr MemberSpec kMembers[] = {
    // Paper and print settings.
    AC_PaperSize,
    AC_OutPaperSize,
    AC_Rotate,
};
static_assert(std::size(kMembers) == 3);

// The papers that margins are checked against.
constexpr PaperExtent kPapers[] = {
    {"A1", 5940, 8410},      {"A2", 4200, 5940},        {"A3", 2970, 4200},        {"A4", 2100, 2970},
    {"A5", 1480, 2100},      {"A6", 1050, 1480},        {"B4", 2570, 3640},        {"B5", 1820, 2570},
    {"B6", 1280, 1820},      {"SRA3", 3200, 4500},      {"A4Cover", 2230, 2970},   {"4X6", 1016, 1524},
    {"5X7", 1270, 1778},     {"5.5X8.5", 1397, 2159},   {"7.25X10.5", 1841, 2667}, {"8X10", 2032, 2540},
    {"8.46X12.4", 2150, 3150}, {"8.5X11", 2159, 2794},  {"8.5X13", 2159, 3302},    {"8.5X14", 2159, 3556},
    {"9X11", 2286, 2794},    {"10X11", 2540, 2794},     {"11X15", 2794, 3810},     {"11X17", 2794, 4318},
    {"12X18", 3048, 4572},   {"Hagaki", 1000, 1480},    {"OhhukuHagakiYoko", 1480, 2000},
    {"JENVCHOU3", 1200, 2350}, {"C4", 2290, 3240},      {"C5", 1620, 2290},        {"16KAI", 1940, 2670},
    {"16KAIW", 1950, 2700},  {"8KAI", 2670, 3880},      {"8KAIW", 2700, 3900},
};

}  // namespace
}  // namespace vantoro::fax_variant2

using namespace vantoro::fax_variant2;

CQvDdmVantoro2FAXVariant1::CQvDdmVantoro2FAXVariant1(DWORD logFlags, const char* printerName, const char* driverName,
                                                     LONG kind, LONG typeDetail, LONG modelId, DWORD driverVersion,
                                                     LONG defaultMargin)
    : CQvDdmVantoro2FAX(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  CQvDdmVantoro2FAXVariant1::CreateIgnoreIDTable();
}

CQvDdmVantoro2FAXVariant1::~CQvDdmVantoro2FAXVariant1() = default;

void CQvDdmVantoro2FAXVariant1::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}

CQvDdmVantoro2FAXVariant2::CQvDdmVantoro2FAXVariant2(DWORD logFlags, const char* printerName, const char* driverName,
                                                     LONG kind, LONG typeDetail, LONG modelId, DWORD driverVersion,
                                                     LONG defaultMargin)
    : CQvDdmVantoro2FAXVariant1(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion,
                                defaultMargin) {
  AddMembers(*this, kMembers);
  CQvDdmVantoro2FAXVariant2::CreateIgnoreIDTable();
}

CQvDdmVantoro2FAXVariant2::~CQvDdmVantoro2FAXVariant2() = default;

int CQvDdmVantoro2FAXVariant2::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  return CheckPaperMargins(*this, paperName, margins, kPapers, kMarginsUpTo500);
}

void CQvDdmVantoro2FAXVariant2::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}
