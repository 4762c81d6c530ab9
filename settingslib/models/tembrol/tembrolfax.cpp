// CQvDdmTembrolFAX: the registrations of the shared fax driver name, members, paper margins, the address-book
// size, the ignore-ID table and the two facts.
#include "settingslib/models/tembrol/tembrolfax.h"

#include "platform/win/winbase.h"
#include "settingslib/catalogue/tembrol_drivers.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/tembrol/tembrol_facts.h"
#include "settingslib/models/tembrol/tembrol_fax.h"
#include "settingslib/models/tembrol/tembrol_records.h"
#include "settingslib/models/tembrol/tembrolfax_rules.h"
#include "settingslib/models/tembrol/tembrolfax_variant1.h"
#include "settingslib/rules/common_fax.h"
#include "settingslib/rules/model_kit.h"

namespace tembrol::fax {
namespace {

// One driver name, two classes by version. The supported-driver list answers by the first row of a name, so
// the row of the lower version is made first, in this one unit.
const RegisterModel<CQvDdmTembrolFAX> kRegistration{catalogue::TembrolFaxDriverName(), kKindFax, 180, 1273,
                                                    catalogue::kTembrolFaxMinVersion, 46,
                                                    catalogue::kTembrolVersionEnd};
const RegisterModel<CQvDdmTembrolFAXVariant1> kVariantRegistration{
    catalogue::TembrolFaxDriverName(), kKindFax, 180, 1273, catalogue::kTembrolFaxVariantMinVersion, 46,
    catalogue::kTembrolVersionEnd};

// In construction order; each member replaces an inherited one of the same name.
constexpr MemberSpec kMembers[] = {
    // Paper and print settings.
    MakeAskedPaperSize<AC_PaperSize>,
    MakeAskedPaperSize<AC_OutPaperSize>,
    MakeCustomEdge<AC_CsutomPaperSizeS>,
    MakeCustomEdge<AC_CsutomPaperSizeL>,
    AC_DashedLineCycle,
    AC_PaperMargin,
    AC_Res,
    AC_TTBitmap,
    AC_AdjustColorBalance,
    // Fax destinations.
    MakeFaxDestination<AC_FaxToNAISEN>,
    MakeFaxDestination<AC_FaxToGAISEN>,
    MakeFaxDestination<AC_FaxToNumber>,
    MakeFaxShortNumber<AC_FaxToShortNumber>,
    MakeFaxText<AC_FaxToName>,
    MakeFaxText<AC_FaxToAddInfo>,
    // Fax job settings.
    MakeFaxTable<AC_FaxRes>,
    MakeFaxTable<AC_FaxReport>,
    MakeClass<common::AC_FaxTime>,
    MakeFaxTable<AC_FaxSendSheet>,
    MakeFaxTable<AC_FaxSendSheetType>,
    MakeFaxTable<AC_FaxSendFormName>,
    MakeFaxTable<AC_FaxAddSelfHeader>,
    MakeFaxTable<AC_FaxSheetLang>,
    MakeFaxTable<AC_FaxAddInfoSuffix>,
    MakeFaxTable<AC_FaxNameSuffix>,
    MakeFaxTable<AC_FaxTitle>,
    MakeFaxTable<AC_FaxComment>,
    MakeClass<common::AC_FaxPageCount>,
    MakeFaxTable<AC_FaxSendEntryName>,
    MakeFaxTable<AC_FaxFromName>,
    MakeFaxTable<AC_FaxFromAddInfo>,
    MakeFaxTable<AC_FaxFromTelNum>,
    MakeFaxTable<AC_FaxFromFaxNum>,
    MakeFaxTable<AC_FaxFromSipFaxNum>,
    MakeFaxTable<AC_FaxSendStyle>,
    MakeFaxTable<AC_FaxMultiSendName>,
    MakeFaxTable<AC_FaxOnSendNumber>,
    // Device options.
    MakePaperSizeGroup<DEVAC_PaperSizeGroup>,
    MakeClass<DEVAC_8K16K>,
    DEVCSR_JobOwnerName,
    DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS,
    // Constraint rules.
    CSR_OUTPUTPAPERSIZEtoPAPERSIZE,
    CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION,
    CSR_DMPAPERUSERtoLONGEGGE_SHORTEDGE,
    CSR_NUPtoFORM,
    CSR_MARGINSIDEtoNUP_ORIENTATION,
    CSR_MARGINSIDEtoPRINTPOSITION,
    CSR_FORMDIRECTORY_REGFORMNAME,
};
static_assert(std::size(kMembers) == 48);

// The papers that margins are checked against.
constexpr PaperExtent kPapers[] = {
    {"A1", 5940, 8410},        {"A2", 4200, 5940},        {"A3", 2970, 4200},      {"A4", 2100, 2970},
    {"A5", 1480, 2100},        {"A6", 1050, 1480},        {"B4", 2570, 3640},      {"B5", 1820, 2570},
    {"B6", 1280, 1820},        {"SRA3", 3200, 4500},      {"A4Cover", 2230, 2970}, {"4X6", 1016, 1524},
    {"5X7", 1270, 1778},       {"5.5X8.5", 1397, 2159},   {"7.25X10.5", 1841, 2667}, {"8X10", 2032, 2540},
    {"8.46X12.4", 2150, 3150}, {"8.5X11", 2159, 2794},    {"8.5X13", 2159, 3302},  {"8.5X14", 2159, 3556},
    {"9X11", 2286, 2794},      {"10X11", 2540, 2794},     {"11X15", 2794, 3810},   {"11X17", 2794, 4318},
    {"12X18", 3048, 4572},     {"Hagaki", 1000, 1480},    {"OhhukuHagakiYoko", 1480, 2000},
    {"JENVCHOU3", 1200, 2350}, {"C4", 2290, 3240},        {"C5", 1620, 2290},      {"COM10", 1048, 2413},
    {"DL", 1100, 2200},        {"Monarch", 984, 1905},    {"16KAI", 1940, 2670},   {"16KAIW", 1950, 2700},
    {"8KAI", 2670, 3880},      {"8KAIW", 2700, 3900},
};

// The user papers the fax takes, in 0.1 mm.
constexpr PaperWindow kUserPaperWindow{890, 2970, 980, 4320};

}  // namespace
}  // namespace tembrol::fax

using namespace tembrol::fax;

CQvDdmTembrolFAX::CQvDdmTembrolFAX(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                   LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmBase(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, kMembers);
  DeclarePasswordItems(*this, tembrol::kPasswords);
  CQvDdmTembrolFAX::CreateIgnoreIDTable();
}

CQvDdmTembrolFAX::~CQvDdmTembrolFAX() = default;

int CQvDdmTembrolFAX::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  Sleep(0);  // as every method of the class
  return CheckPaperMargins(*this, paperName, margins, kPapers, kMarginsUpTo500);
}

LONG CQvDdmTembrolFAX::GetMaxFaxAddressCount() { return MaxFaxAddress200(); }

void CQvDdmTembrolFAX::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}

int CQvDdmTembrolFAX::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                                 int* flags, int, int) {
  Sleep(0);  // every test slot yields first
  const auto freedOnReturn = std::move(scratch);
  if (flags) UserPaperFlags(*this, kUserPaperWindow, flags);
  return 1;
}

int CQvDdmTembrolFAX::LO_CSR_IS_PAPER_IN_PORTRAIT(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                  int* result, int, int) {
  Sleep(0);  // every test slot yields first
  CTraceScope scope(u"", u"LO_CSR_IS_PAPER_IN_PORTRAIT", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  tembrol::SheetInPortrait(set, result);
  return 1;
}
