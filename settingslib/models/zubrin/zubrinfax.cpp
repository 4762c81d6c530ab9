// CQvDdmZubrinFAX: its registration, members, paper margins, the ignore-ID table and the user-paper fact.
#include "settingslib/models/zubrin/zubrinfax.h"

#include "platform/win/winbase.h"
#include "settingslib/catalogue/zubrin_drivers.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/tembrol/tembrol_facts.h"
#include "settingslib/models/zubrin/zubrinfax_fax.h"
#include "settingslib/rules/model_kit.h"

namespace zubrin::fax {
namespace {

const RegisterModel<CQvDdmZubrinFAX> kRegistration{catalogue::ZubrinFaxDriverName(), kKindFax, 193, 1435,
                                                   catalogue::kZubrinFaxMinVersion, 46,
                                                   catalogue::kZubrinFaxVersionEnd};

// In construction order, after the CQvDdmKetrovFAX part; each replaces an inherited member.
constexpr MemberSpec kMembers[] = {
    // Paper settings.
    AC_PaperSize,
    AC_OutPaperSize,
    AC_CsutomPaperSizeS,
    AC_CsutomPaperSizeL,
    // Constraint rules.
    CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION,
};
static_assert(std::size(kMembers) == 5);

// The papers that margins are checked against.
constexpr PaperExtent kPapers[] = {
    {"A1", 5940, 8410},        {"A2", 4200, 5940},      {"A3", 2970, 4200},     {"A4", 2100, 2970},
    {"A5", 1480, 2100},        {"B4", 2570, 3640},      {"B5", 1820, 2570},     {"5.5X8.5", 1397, 2159},
    {"7.25X10.5", 1841, 2667}, {"8.5X11", 2159, 2794},  {"8.5X13", 2159, 3302}, {"8.5X14", 2159, 3556},
    {"10X11", 2540, 2794},     {"11X15", 2794, 3810},   {"11X17", 2794, 4318},  {"Hagaki", 1000, 1480},
    {"OhhukuHagakiYoko", 1480, 2000}, {"JENVCHOU3", 1200, 2350}, {"C5", 1620, 2290}, {"COM10", 1048, 2413},
    {"DL", 1100, 2200},        {"Monarch", 984, 1905},
};

// The user papers the fax takes, in 0.1 mm.
constexpr PaperWindow kUserPaperWindow{770, 2150, 1270, 3550};

}  // namespace
}  // namespace zubrin::fax

using namespace zubrin::fax;

CQvDdmZubrinFAX::CQvDdmZubrinFAX(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                 LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmKetrovFAX(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, kMembers);
  CQvDdmZubrinFAX::CreateIgnoreIDTable();
}

CQvDdmZubrinFAX::~CQvDdmZubrinFAX() = default;

int CQvDdmZubrinFAX::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  return CheckPaperMargins(*this, paperName, margins, kPapers, kMarginsUpTo500);
}

void CQvDdmZubrinFAX::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}

int CQvDdmZubrinFAX::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                                int* flags, int, int) {
  CTraceScope scope(u"", u"LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  if (flags) UserPaperFlags(*this, kUserPaperWindow, flags);
  return 1;
}
