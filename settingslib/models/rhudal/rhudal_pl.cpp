// CQvDdmRhudalPL: registration, its members, long papers in the margin check, its user-paper operations, the
// pre-checks of its rules and its records.
#include "settingslib/models/rhudal/rhudal_pl.h"

#include <algorithm>

#include "platform/win/winbase.h"
#include "settingslib/catalogue/rhudal_drivers.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/rhudal/rhudal_pl_print.h"
#include "settingslib/models/rhudal/rhudal_pl_rules.h"
#include "settingslib/models/rhudal/rhudal_records.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/output_size_kit.h"
#include "settingslib/rules/paper_kit.h"

namespace rhudal_pl {

int PaperTypeForPrintedSize(CMemberLists&, CAttrSet& set, int* result) {
  const LONG size = EffectiveOutputSize(set);
  const LONG type = GetAttrInt(&set, 265) == words::kTray5 ? GetAttrInt(&set, 388) : GetAttrInt(&set, 4102);
  if (size == kHagaki)
    *result = IsIn(type, {1, 2, 3, 7, 8, 18, 19}) ? A : P;
  else if (IsIn(size, {kC5, kCom10, kDL, kMonarch, kYou2, kYou3, kYou4, kChou3, kChou3You}))
    *result = IsIn(type, {1, 2, 3, 7, 8, 26}) ? A : P;
  else if (size >= kLongAx3 && size <= kLongB)
    *result = IsIn(type, {1, 7}) ? A : P;
  else
    *result = type == 3 && words::IsUserSize(size) ? P : A;
  return 1;
}

namespace {

// The supported-driver row names the family's whole window, as the base class's row does.
const RegisterModel<CQvDdmRhudalPL> kRegistration{
    catalogue::RhudalDriverName(), kKindPrinter, 125, 1068, catalogue::kRhudalPLMinVersion, 46,
    SupportedWindow{catalogue::kRhudalMinVersion, catalogue::kRhudalFamilyVersionEnd}};

// In construction order; each member replaces an inherited one of the same name.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    MakeEveryConditionChoice<AC_PaperSize>,
    AC_PaperSize2,
    AC_OutPaperSize,
    AC_PosterDivision,
    AC_PaperTypeForAPS,
    AC_DisableHelpPopup,
    // Paper, tray, duplex, output and booklet rules.
    CSR_PAPERSOURCEtoPAPERSIZE,
    CSR_PAPERSIZEtoOHPINSERTSHEETBIN,
    CSR_PAPERSIZEtoCOVERBIN,
    CSR_DUPLEXtoOUTPAPER,
    CSR_OUTPAPERtoPAPERTYPE,
    CSR_PAPERSIZEtoOUTBIN,
    CSR_DUPLEXtoPAPERTYPE,
    CSR_DUPLEXtoPAPERTYPEAPS,
    CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE,
};
static_assert(std::size(kMembers) == 15);

// The long papers: the width that left and right margins stay below, and the length for top and bottom.
constexpr PaperExtent kLongPapers[] = {
    {"LongAx3", 9000, 8910},  {"LongAx4", 9000, 11880}, {"LongBx3", 12000, 8910},
    {"LongBx4", 12000, 11880}, {"LongA", 9000, 2970},   {"LongB", 12000, 2970},
};
constexpr auto kPlPapers = words::Rows(rhudal::kPapers, kLongPapers);

// The user-paper windows of the trays (three lists), of the duplex unit and of the side output bin.
constexpr PaperWindow kList1Window{1820, 2970, 1480, 4320};
constexpr PaperWindow kList2Window{1820, 2970, 1820, 4320};
constexpr PaperWindow kList3Window{900, 3050, 980, 12000};
constexpr PaperWindow kDuplexWindow{1820, 2970, 1480, 4318};
constexpr PaperWindow kSideBinWindow{1350, 3050, 1350, 12000};

// Sets flags[k] for the user papers 1 to `count` (at most twenty) within the window.
void WindowFlags(CDrvQvBase& object, const PaperWindow& window, int* flags, int count) {
  if (!flags) return;
  UserPaperFlagsUpTo(object, window, flags, count);
}

constexpr ValueMapEntry kOnOff[] = {{1, 0, 1, 0}, {0, 0, 2, 0}};
constexpr RecordField kPlStatusFields[] = {{222, 1032, 0, kOnOff}, {1066, 512, 0, kOnOff}};
constexpr StatusSpec kPlStatus{kPlStatusFields};

}  // namespace
}  // namespace rhudal_pl

using namespace rhudal_pl;

CQvDdmRhudalPL::CQvDdmRhudalPL(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                               LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmRhudal(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, kMembers);
  CQvDdmRhudalPL::CreateIgnoreIDTable();
}

CQvDdmRhudalPL::~CQvDdmRhudalPL() = default;

int CQvDdmRhudalPL::SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) {
  return SetFormChecked(*this, u"ユーザー定義用紙の登録 CQvDdmRhudalPL::SetForm()", rhudal::kFormMm, rhudal::kFormInch, n,
                        longEdge, shortEdge, name, unit);
}

int CQvDdmRhudalPL::GetStatus(PrintStatus* status) {
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmRhudalPL::GetStatus()",
                    [this](PrintStatus* s) { return CQvDdmRhudal::GetStatus(s); }, kPlStatus);
}

int CQvDdmRhudalPL::GetDeviceInfo(DeviceInfo* info) {
  // 1 whatever the wrapped reader answers, but 0 when the driver data could not be built.
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmRhudalPL::GetDeviceInfo()",
                        [this](DeviceInfo* d) { CQvDdmRhudal::GetDeviceInfo(d); }, StatusSpec{{}});
}

int CQvDdmRhudalPL::SetDeviceInfo(DeviceInfo* info) {
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmRhudalPL::SetDeviceInfo()",
                           IsNtFamilyOwner(*this) ? std::span<const DeviceSpec>(rhudal::kDeviceUpdateNt)
                                                  : std::span<const DeviceSpec>(rhudal::kDeviceUpdate9x));
}

int CQvDdmRhudalPL::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  Sleep(0);  // as every method of the class
  return CheckPaperMargins(*this, paperName, margins, kPlPapers, kMarginsUpTo500);
}

void CQvDdmRhudalPL::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}

int CQvDdmRhudalPL::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                                 int* first, int* second, int* third) {
  Sleep(0);  // every test slot yields first
  CTraceScope scope(u"", u"LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  // Each user paper read once for the three lists.
  static constexpr PaperWindow kWindows[] = {kList1Window, kList2Window, kList3Window};
  int* const lists[] = {first, second, third};
  UserPaperFlagsEach(*this, kWindows, lists, 20);
  return 1;
}

int CQvDdmRhudalPL::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                            int* flags, int count, int) {
  Sleep(0);  // every test slot yields first
  CTraceScope scope(u"", u"LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  WindowFlags(*this, kDuplexWindow, flags, count);
  return 1;
}

int CQvDdmRhudalPL::LO_CSR_PAPERSIZEtoOUTBIN_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                            int* flags, int, int) {
  Sleep(0);  // every test slot yields first
  CTraceScope scope(u"", u"LO_CSR_PAPERSIZEtoOUTBIN_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  WindowFlags(*this, kSideBinWindow, flags, 20);
  return 1;
}
