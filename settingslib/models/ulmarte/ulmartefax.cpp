// CQvDdmUlmarteFAX: registrations, members, user-defined paper, paper margins, the user-paper fact, the device
// record with the card type by model, and the ignore-ID table.
#include "settingslib/models/ulmarte/ulmartefax.h"

#include "platform/win/winbase.h"
#include "settingslib/catalogue/ulmarte_drivers.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/ulmarte/ulmartefax_fax.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"

namespace ulmarte::fax {
namespace {

constexpr DWORD kMin = catalogue::kUlmarteFaxMinVersion;
constexpr DWORD kEnd = catalogue::kUlmarteFaxVersionEnd;
const RegisterModel<CQvDdmUlmarteFAX> kRegistrations[] = {
    {catalogue::UlmarteFaxDriverName(0), kKindFax, 195, catalogue::kUlmarteFaxModelIds[0], kMin, 46, kEnd},
    {catalogue::UlmarteFaxDriverName(1), kKindFax, 195, catalogue::kUlmarteFaxModelIds[1], kMin, 46, kEnd},
    {catalogue::UlmarteFaxDriverName(2), kKindFax, 195, catalogue::kUlmarteFaxModelIds[2], kMin, 46, kEnd},
    {catalogue::UlmarteFaxDriverName(3), kKindFax, 195, catalogue::kUlmarteFaxModelIds[3], kMin, 46, kEnd},
};

// In construction order, after the CQvDdmKetrovFAX part; each replaces the member of its name.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    MakeChoice<AC_PaperSize>,
    MakeChoice<AC_OutPaperSize>,
    AC_CsutomPaperSizeS,
    AC_CsutomPaperSizeL,
    // Constraint rules.
    CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION,
};
static_assert(std::size(kMembers) == 5);

// The papers that margins are checked against.
constexpr PaperExtent kPapers[] = {
    {"A1", 5940, 8410},       {"A2", 4200, 5940},        {"A3", 2970, 4200},           {"A4", 2100, 2970},
    {"A5", 1480, 2100},       {"A6", 1050, 1480},        {"B5", 1820, 2570},           {"A4Cover", 2230, 2970},
    {"5X7", 1270, 1778},      {"8.5X11", 2159, 2794},    {"8.5X13", 2159, 3302},       {"8.5X14", 2159, 3556},
    {"9X11", 2286, 2794},     {"10X11", 2540, 2794},     {"11X15", 2794, 3810},        {"11X17", 2794, 4318},
    {"C4", 2290, 3240},       {"C5", 1620, 2290},        {"B4", 2570, 3640},           {"B6", 1280, 1820},
    {"Hagaki", 1000, 1480},   {"OhhukuHagakiYoko", 1480, 2000},                        {"4X6", 1016, 1524},
    {"COM10", 1048, 2413},    {"DL", 1100, 2200},        {"Monarch", 984, 1905},       {"16KAI", 1940, 2670},
    {"8KAI", 2670, 3880},     {"16KAIW", 1950, 2700},    {"8KAIW", 2700, 3900},        {"5.5X8.5", 1397, 2159},
    {"7.25X10.5", 1841, 2667}, {"8X10", 2032, 2540},     {"8.46X12.4", 2150, 3150},
};
static_assert(std::size(kPapers) == 34);

// User-defined paper: first edge 98.0 to 432.0 mm, second edge 89.0 to 297.0 mm (or in 0.01 inch).
constexpr LONG kFormMm[4] = {980, 4320, 890, 2970};
constexpr LONG kFormInch[4] = {386, 1701, 350, 1169};

}  // namespace
}  // namespace ulmarte::fax

using namespace ulmarte::fax;

CQvDdmUlmarteFAX::CQvDdmUlmarteFAX(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                   LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmKetrovFAX(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, kMembers);
  CQvDdmUlmarteFAX::CreateIgnoreIDTable();
}

CQvDdmUlmarteFAX::~CQvDdmUlmarteFAX() = default;

int CQvDdmUlmarteFAX::SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) {
  return SetFormChecked(*this, u"ユーザー定義用紙の登録 CQvDdmUlmarteFAX::SetForm()", kFormMm, kFormInch, n, longEdge,
                        shortEdge, name, unit);
}

int CQvDdmUlmarteFAX::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  return CheckPaperMargins(*this, paperName, margins, kPapers, kMarginsUpTo500);
}

int CQvDdmUlmarteFAX::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                                 int* flags, int, int) {
  Sleep(0);
  CTraceScope scope(u"", u"LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  UserPaperFlags(*this, kUserPaperWindow, flags, 20);
  scratch.reset();
  return 1;
}

int CQvDdmUlmarteFAX::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmUlmarteFAX::GetDeviceInfo()",
                        [this](DeviceInfo* d) {
                          CQvDdmKetrovFAX::GetDeviceInfo(d);
                          ketrov::fax::ReadCardType(*this, d, kCardGroups);
                          return 1;
                        },
                        StatusSpec{});
}

int CQvDdmUlmarteFAX::SetDeviceInfo(DeviceInfo* info) {
  return ketrov::fax::ApplyKetrovFaxDevice(*this, info, u"CQvDdmUlmarteFAX::SetDeviceInfo()", kCardGroups);
}

void CQvDdmUlmarteFAX::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}
