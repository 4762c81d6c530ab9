// CQvDdmQT5270LKFAX: registration, members, paper margins, the address-book size, the ignore-ID table and the
// two facts.
#include "platform/win/winbase.h"
#include "settingslib/catalogue/dumarel_drivers.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/qt5200lk/qt5200lk_records.h"
#include "settingslib/models/qt5270lk/qt5270lk.h"
#include "settingslib/models/qt5270lk/qt5270lkfax_print.h"
#include "settingslib/models/qt5270lk/qt5270lkfax_rules.h"
#include "settingslib/models/tembrol/tembrol_facts.h"
#include "settingslib/rules/common_fax.h"
#include "settingslib/rules/model_kit.h"

namespace qt5270lk::fax {

namespace {

// Nothing refers to this object by name; constructing it at namespace scope is what registers the
// model, so it must stay even though it looks unused.
const RegisterModel<CQvDdmQT5270LKFAX> kRegistration{catalogue::QT5270LKFaxDriverName(), kKindFax, 192, 1433,
                                                     catalogue::kQT5270LKFaxMinVersion, 46,
                                                     catalogue::kDumarelVersionEnd};

namespace tf = tembrol::fax;

// In construction order; each member replaces a common one of the same name where the base has one.
constexpr MemberSpec kMembers[] = {
    // Paper and print settings.
    AC_PaperSize,
    AC_OutPaperSize,
    common::AC_NumColors,
    AC_Rotate,
    MakeChoice<AC_DevmodeBufferCheck>,
    qt5270lk::AC_DashedLineCycle,
    tf::AC_PaperMargin,
    tf::AC_Res,
    tembrol::AC_TTBitmap,
    tf::AC_AdjustColorBalance,
    AC_PrintType,
    // Fax destinations.
    MakeFaxDestination<AC_FaxToNAISEN>,
    MakeFaxDestination<AC_FaxToGAISEN>,
    MakeFaxDestination<AC_FaxToNumber>,
    MakeFaxShortNumber<AC_FaxToShortNumber>,
    MakeFaxText<AC_FaxToName>,
    MakeFaxText<AC_FaxToAddInfo>,
    // Fax job settings.
    MakeFaxTable<tf::AC_FaxRes>,
    MakeFaxTable<tf::AC_FaxReport>,
    MakeClass<common::AC_FaxTime>,
    MakeFaxTable<tf::AC_FaxSendSheet>,
    MakeFaxTable<tf::AC_FaxSendSheetType>,
    MakeFaxTable<tf::AC_FaxSendFormName>,
    MakeFaxTable<tf::AC_FaxAddSelfHeader>,
    MakeFaxTable<tf::AC_FaxSheetLang>,
    MakeFaxTable<tf::AC_FaxAddInfoSuffix>,
    MakeFaxTable<tf::AC_FaxNameSuffix>,
    MakeFaxTable<tf::AC_FaxTitle>,
    MakeFaxTable<tf::AC_FaxComment>,
    MakeClass<common::AC_FaxPageCount>,
    MakeFaxTable<tf::AC_FaxSendEntryName>,
    MakeFaxTable<tf::AC_FaxFromName>,
    MakeFaxTable<tf::AC_FaxFromAddInfo>,
    MakeFaxTable<tf::AC_FaxFromTelNum>,
    MakeFaxTable<tf::AC_FaxFromFaxNum>,
    MakeFaxTable<tf::AC_FaxFromSipFaxNum>,
    MakeFaxTable<tf::AC_FaxSendStyle>,
    MakeFaxTable<tf::AC_FaxMultiSendName>,
    MakeFaxTable<tf::AC_FaxOnSendNumber>,
    // Constraint rules.
    CSR_OUTPUTPAPERSIZEtoPAPERSIZE,
    CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION,
    CSR_DMPAPERUSERtoLONGEGGE_SHORTEDGE,
    CSR_NUPtoFORM,
    CSR_MARGINSIDEtoNUP_ORIENTATION,
    CSR_MARGINSIDEtoPRINTPOSITION,
    CSR_FORMDIRECTORY_REGFORMNAME,
    // Device options.
    MakePaperSizeGroup<DEVAC_PaperSizeGroup>,
    MakeClass<qt5270lk::DEVAC_8K16K>,
    MakeClass<DEVAC_G4FAXNeedsCount>,
    DEVCSR_JobOwnerName,
    DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS,
};
// Guards against a member lost or doubled while editing: 11 paper and print settings, 6
// destinations, 22 job settings, 7 constraint rules and 5 device options make 51. Adjust the
// number with the list.
static_assert(std::size(kMembers) == 51);

// The papers that margins are checked against.
constexpr PaperExtent kPapers[] = {
    {"A3", 2970, 4200},        {"B4", 2570, 3640},      {"A4", 2100, 2970},      {"B5", 1820, 2570},
    {"A5", 1480, 2100},        {"B6", 1280, 1820},      {"A6", 1050, 1480},      {"Hagaki", 1000, 1480},
    {"OhhukuHagakiYoko", 1480, 2000}, {"C4", 2290, 3240}, {"C5", 1620, 2290},    {"COM10", 1050, 2410},
    {"DL", 1100, 2200},        {"Monarch", 984, 1910},  {"16KAI", 1940, 2670},   {"8KAI", 2670, 3880},
    {"16KAIW", 1950, 2700},    {"8KAIW", 2700, 3900},   {"8.5X11", 2159, 2794},  {"8.5X14", 2159, 3556},
    {"4X6", 1016, 1524},       {"5X7", 1270, 1778},     {"5.5X8.5", 1397, 2159}, {"7.25X10.5", 1841, 2667},
    {"8X10", 2032, 2540},      {"8.46X12.4", 2150, 3150}, {"8.5X13", 2159, 3302}, {"9X11", 2286, 2794},
    {"11X15", 2794, 3810},     {"11X17", 2794, 4318},   {"A4Cover", 2230, 2970},
};

// The user papers the fax takes, in 0.1 mm.
constexpr PaperWindow kUserPaperWindow{889, 2970, 980, 4320};

}  // namespace
}  // namespace qt5270lk::fax

using namespace qt5270lk::fax;

CQvDdmQT5270LKFAX::CQvDdmQT5270LKFAX(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                     LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmBase(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  // Runs after the base constructor, because these members replace common ones that the base has
  // already put in place.
  AddMembers(*this, kMembers);
  // The same password list that the QT5270LK printer class writes in its device update, so a
  // change to it affects both classes.
  DeclarePasswordItems(*this, qt5200lk::kDevicePasswords);
  // Virtual dispatch inside a constructor stops at this class in any case; the qualified name
  // makes that visible. An override in a derived class would not run here.
  CQvDdmQT5270LKFAX::CreateIgnoreIDTable();
}

CQvDdmQT5270LKFAX::~CQvDdmQT5270LKFAX() = default;

int CQvDdmQT5270LKFAX::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  // The kPapers rows give the shorter edge first, in 0.1 mm, so A4 is 2100 by 2970. For user
  // papers the larger edge is taken as the length, whichever way round it was registered.
  return CheckPaperMargins(*this, paperName, margins, kPapers, kMarginsUpTo500, UserPaperEdges::LargerIsLength);
}

// Matches the maxEntries of 200 in kNumberBook and kEntryBook and has to move with them. It does
// not depend on the fax card, although card type 2 leaves room for 50 records only.
LONG CQvDdmQT5270LKFAX::GetMaxFaxAddressCount() { return MaxFaxAddress200(); }

// Sets a short table of its own, whereas the QT5270LK printer class takes over the family's.
void CQvDdmQT5270LKFAX::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  // The assignment replaces the whole table, so a repeated call gives the same contents instead of
  // adding to them.
  ignoreTable_ = {19, -1};
}

// CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION reaches this method through its SlotFlags argument and
// refuses the user papers that are left unflagged here.
int CQvDdmQT5270LKFAX::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                                  int* flags, int, int) {
  CTraceScope scope(u"", u"LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  // Takes ownership of the rule object, so it is released when this function returns, just before
  // the trace scope closes. The parameter is empty from here on.
  const auto freedOnReturn = std::move(scratch);
  // A null flags pointer skips the work and still returns 1. The window spans 88.9 to 297 mm and
  // 98 to 432 mm, so a user paper of 210 by 297 mm fits.
  if (flags) UserPaperFlags(*this, kUserPaperWindow, flags);
  return 1;
}

// Answers for CSR_MARGINSIDEtoNUP_ORIENTATION whether the printed sheet stands upright, which
// depends on the pages per sheet as well as on the orientation.
int CQvDdmQT5270LKFAX::LO_CSR_IS_PAPER_IN_PORTRAIT(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                   int* result, int, int) {
  CTraceScope scope(u"", u"LO_CSR_IS_PAPER_IN_PORTRAIT", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  const LONG pages = GetAttrInt(set, 295);
  // Compares the stored value with 1 directly, while AfterSettingString passes the same item
  // through kOrientation first.
  const bool portrait = GetAttrInt(set, 7) == 1;
  if (!result) return 1;
  // Layouts of 1, 4 and 16 pages keep the orientation of the page; 2, 8 and 32 turn the sheet. Two
  // portrait pages side by side need a landscape sheet, so the result is 0, and two landscape
  // pages give 1. Any other count leaves *result as the caller set it.
  if (pages == 1 || pages == 4 || pages == 16)
    *result = portrait ? 1 : 0;
  else if (pages == 2 || pages == 8 || pages == 32)
    *result = portrait ? 0 : 1;
  // The return value is 1 on every path; the answer itself travels only through *result.
  return 1;
}
