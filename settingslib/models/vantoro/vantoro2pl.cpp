// CQvDdmVantoro2PL: registrations, members, paper margins and the ignore-ID table.
#include "settingslib/models/vantoro/vantoro2pl.h"

#include <cstdio>

#include "platform/win/winbase.h"
#include "settingslib/catalogue/vantoro_drivers.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/vantoro/vantoro2pl_device.h"
#include "settingslib/models/vantoro/vantoro2pl_print.h"
#include "settingslib/models/vantoro/vantoro2pl_rules.h"
#include "settingslib/rules/model_kit.h"

namespace vantoro::v2pl {
namespace {

// The names and model ids of the CQvDdmVantoro2 rows, from the later drivers' least version.
constexpr DWORD kMin = catalogue::kVantoro2PLMinVersion;
constexpr SupportedWindow kWindow{catalogue::kVantoro2MinVersion, catalogue::kVantoro2VersionEnd};
constexpr LONG kFirstId = catalogue::kVantoro2FirstModelId;
const RegisterModel<CQvDdmVantoro2PL> kRegistrations[] = {
    {catalogue::Vantoro2DriverName(0), kKindPrinter, 1020, kFirstId + 0, kMin, 46, kWindow},
    {catalogue::Vantoro2DriverName(1), kKindPrinter, 1020, kFirstId + 1, kMin, 46, kWindow},
    {catalogue::Vantoro2DriverName(2), kKindPrinter, 1020, kFirstId + 2, kMin, 46, kWindow},
    {catalogue::Vantoro2DriverName(3), kKindPrinter, 1020, kFirstId + 3, kMin, 46, kWindow},
    {catalogue::Vantoro2DriverName(4), kKindPrinter, 1020, kFirstId + 4, kMin, 46, kWindow},
    {catalogue::Vantoro2DriverName(5), kKindPrinter, 1020, kFirstId + 5, kMin, 46, kWindow},
};
static_assert(std::size(kRegistrations) == catalogue::kVantoro2ModelCount);

// In construction order, after the CQvDdmVantoro2 part; each replaces the inherited member of its name but the
// mailbox-bin, tab-kind, mailbox paper-type, mailbox size and mailbox rules and the mailbox device members.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    MakeChoice<AC_OutBin>,
    MakeClass<AC_OutputSelection>,
    MakeClass<AC_Punch>,
    MakeChoice<AC_FrontCoverBin>,
    MakeChoice<AC_BackCoverBin>,
    MakeChoice<AC_InsertSheetInterposerBin>,
    MakeChoice<AC_NumOfPunchHoles>,
    MakeChoice<AC_SeparatorSheet>,
    AC_SpecifyMailBoxBin,
    AC_KindOfTab,
    // Constraint rules.
    CSR_PAPERSIZEtoFRONTCOVERTRAY,
    CSR_PAPERSIZEtoBACKCOVERTRAY,
    CSR_PAPERSIZEtoINSERTSHEETTRAY,
    CSR_OUTPUTSELECTtoPAPERTYPE,
    CSR_OUTPUTSELECTtoPAPERTYPEAPS,
    CSR_COVERtoOUTBINtoPAPERTYPE,
    CSR_OUTPUTSELECT_MAILBINtoPAPERTYPE,
    CSR_OUTPUTSELECT_MAILBINtoCOVERPAPERTYPE,
    CSR_PAPERSIZEtoOUTBIN,
    CSR_OUTPAPERtoOUTPUTSELECTION,
    CSR_PAPERSIZEtoPUNCHPOSITION,
    CSR_FOLDINGtoPAPERTYPE,
    CSR_FOLDINGtoAPSPAPERTYPE,
    CSR_COVERBINtoFOLDING,
    CSR_OUTBINtoPUNCHPOSITION,
    CSR_OUTBINtoPAPERTYPE,
    CSR_OUTBINtoPAPERTYPEAPS,
    CSR_COVERBINtoPAPERTYPE,
    CSR_OUTPUTSELECTIONtoOHPINSERTSHEET,
    CSR_MAILBOX,
    CSR_TABPRINTtoFINISHING_FOLD_FRONT,
    CSR_TABPRINTtoFINISHING_FOLD_BACK,
    CSR_TABPRINTtoFINISHING_FOLD_INSERTSHEET,
    // Device converters.
    MakeClass<DEVAC_PunchHoleStatusToPunchHole>,
    MakeClass<DEVAC_Finisher>,
    MakeClass<DEVAC_MailBox>,
    MakeClass<DEVAC_MailBoxBinN>,
    // Device rules.
    DEVCSR_FINISHERtoBOOKLETTRAY,
    DEVCSR_FINISHERtoPUNCHHOLE,
    DEVCSR_FINISHERtoOPTION_MAILBOX,
};
static_assert(std::size(kMembers) == 10 + 23 + 4 + 3);

// The papers that margins are checked against, in the order their names are compared.
constexpr PaperExtent kPapers[] = {
    {"A1", 5940, 8410},           {"A2", 4200, 5940},        {"A3", 2970, 4200},         {"A4", 2100, 2970},
    {"A5", 1480, 2100},           {"A6", 1050, 1480},        {"B4", 2570, 3640},         {"B5", 1820, 2570},
    {"B6", 1280, 1820},           {"SRA3", 3200, 4500},      {"A4Cover", 2230, 2970},    {"4X6", 1016, 1524},
    {"5X7", 1270, 1778},          {"5.5X8.5", 1397, 2159},   {"7.25X10.5", 1841, 2667},  {"8X10", 2032, 2540},
    {"8.46X12.4", 2150, 3150},    {"8.5X11", 2159, 2794},    {"8.5X13", 2159, 3302},     {"8.5X14", 2159, 3556},
    {"9X11", 2286, 2794},         {"10X11", 2540, 2794},     {"11X15", 2794, 3810},      {"11X17", 2794, 4318},
    {"12X18", 3048, 4572},        {"Hagaki", 1000, 1480},    {"OhhukuHagakiYoko", 1480, 2000},
    {"JENVCHOU3", 1200, 2350},    {"C4", 2290, 3240},        {"C5", 1620, 2290},         {"COM10", 1048, 2413},
    {"DL", 1100, 2200},           {"Monarch", 984, 1905},    {"16KAI", 1940, 2670},      {"16KAIW", 1950, 2700},
    {"8KAI", 2670, 3880},         {"8KAIW", 2700, 3900},     {"JENVKAKU20", 2290, 3240}, {"JENVKAKU2", 2400, 3320},
    {"JENVKAKU6", 1620, 2290},    {"JENVCHOU3YOU", 1200, 2350}, {"JENVCHOU4", 900, 2050},
    {"You2", 1140, 1620},         {"You3", 980, 1480},       {"You4", 1050, 2350},       {"Long", 2100, 9000},
    {"LongA", 2970, 9000},        {"LongB", 2970, 12000},
};
static_assert(std::size(kPapers) == 48);

// Each margin from 0 to 500 (least in the low half, greatest in the high half).
constexpr DWORD kMarginLimit = 500u << 16;
constexpr DWORD kMarginLimits[4] = {kMarginLimit, kMarginLimit, kMarginLimit, kMarginLimit};

// "User1" to "User20", which this class does not name.
bool UserPaperName(const char* name) {
  for (int n = 1; n <= 20; ++n) {
    char user[8];
    std::snprintf(user, sizeof user, "User%d", n);
    if (lstrcmpiA(name, user) == 0) return true;
  }
  return false;
}

}  // namespace
}  // namespace vantoro::v2pl

using namespace vantoro::v2pl;

CQvDdmVantoro2PL::CQvDdmVantoro2PL(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                   LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmVantoro2(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, kMembers);
  CQvDdmVantoro2PL::CreateIgnoreIDTable();
}

CQvDdmVantoro2PL::~CQvDdmVantoro2PL() = default;

int CQvDdmVantoro2PL::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  if (!paperName || UserPaperName(paperName)) return 0;
  return CheckPaperMargins(*this, paperName, margins, kPapers, kMarginLimits);
}

void CQvDdmVantoro2PL::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}
