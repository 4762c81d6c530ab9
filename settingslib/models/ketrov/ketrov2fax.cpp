// CQvDdmKetrov2FAX: its registrations, paper words and rotation, paper margins, the ignore-ID table, and the
// card type of its own models in the device record.
#include "platform/win/winbase.h"
#include "settingslib/catalogue/ketrov_drivers.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/ketrov/ketrovfax.h"
#include "settingslib/models/ketrov/ketrovfax_fax.h"
#include "settingslib/models/tembrol/tembrol_facts.h"
#include "settingslib/rules/model_kit.h"

namespace ketrov::fax2 {
namespace {

// One row per fax driver, in the order of the printers' model ids.
constexpr DWORD kMin = catalogue::kKetrov2FaxMinVersion, kEnd = catalogue::kKetrovFaxVersionEnd;
const RegisterModel<CQvDdmKetrov2FAX> kRegistrations[] = {
    {catalogue::Ketrov2FaxDriverName(0), kKindFax, 197, 1472, kMin, 46, kEnd},
    {catalogue::Ketrov2FaxDriverName(1), kKindFax, 197, 1473, kMin, 46, kEnd},
    {catalogue::Ketrov2FaxDriverName(2), kKindFax, 197, 1474, kMin, 46, kEnd},
    {catalogue::Ketrov2FaxDriverName(3), kKindFax, 197, 1475, kMin, 46, kEnd},
    {catalogue::Ketrov2FaxDriverName(4), kKindFax, 197, 1476, kMin, 46, kEnd},
    {catalogue::Ketrov2FaxDriverName(5), kKindFax, 197, 1477, kMin, 46, kEnd},
    {catalogue::Ketrov2FaxDriverName(6), kKindFax, 197, 1478, kMin, 46, kEnd},
    {catalogue::Ketrov2FaxDriverName(7), kKindFax, 197, 1479, kMin, 46, kEnd},
    {catalogue::Ketrov2FaxDriverName(8), kKindFax, 197, 1480, kMin, 46, kEnd},
    {catalogue::Ketrov2FaxDriverName(9), kKindFax, 197, 1481, kMin, 46, kEnd},
    {catalogue::Ketrov2FaxDriverName(10), kKindFax, 197, 1482, kMin, 46, kEnd},
    {catalogue::Ketrov2FaxDriverName(11), kKindFax, 197, 1483, kMin, 46, kEnd},
};

// In construction order, after the CQvDdmKetrovFAXVariant1 part; each replaces an inherited member.
constexpr MemberSpec kMembers[] = {
    // Paper and print settings.
    MakeTable<AC_PaperSize>,
    MakeTable<AC_OutPaperSize>,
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
    {"JENVCHOU3", 1200, 2350}, {"C4", 2290, 3240},      {"C5", 1620, 2290},        {"COM10", 1048, 2413},
    {"DL", 1100, 2200},      {"Monarch", 984, 1905},    {"16KAI", 1940, 2670},     {"16KAIW", 1950, 2700},
    {"8KAI", 2670, 3880},    {"8KAIW", 2700, 3900},
};

}  // namespace
}  // namespace ketrov::fax2

using namespace ketrov::fax2;

CQvDdmKetrov2FAX::CQvDdmKetrov2FAX(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                   LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmKetrovFAXVariant1(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion,
                              defaultMargin) {
  AddMembers(*this, kMembers);
  CQvDdmKetrov2FAX::CreateIgnoreIDTable();
}

CQvDdmKetrov2FAX::~CQvDdmKetrov2FAX() = default;

int CQvDdmKetrov2FAX::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  return CheckPaperMargins(*this, paperName, margins, kPapers, kMarginsUpTo500);
}

void CQvDdmKetrov2FAX::CreateIgnoreIDTable() {
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}

int CQvDdmKetrov2FAX::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmKetrov2FAX::GetDeviceInfo()",
                        [this](DeviceInfo* d) {
                          CQvDdmKetrovFAX::GetDeviceInfo(d);
                          ketrov::fax::ReadCardType(*this, modelId_, d, ketrov::fax::kKetrov2Groups);
                          return 1;
                        },
                        StatusSpec{}, FirstYield::No);
}

int CQvDdmKetrov2FAX::SetDeviceInfo(DeviceInfo* info) {
  return ketrov::fax::ApplyKetrovFaxDevice(*this, modelId_, info, u"CQvDdmKetrov2FAX::SetDeviceInfo()",
                                           ketrov::fax::kKetrov2Groups, FirstYield::No);
}
