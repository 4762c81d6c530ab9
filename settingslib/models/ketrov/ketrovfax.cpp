// CQvDdmKetrovFAX and CQvDdmKetrovFAXVariant1: their registrations, the clip coordinate and the user-paper rule
// under the class's name, paper margins, the ignore-ID tables and the user-paper fact.
#include "settingslib/models/ketrov/ketrovfax.h"

#include "platform/win/winbase.h"
#include "settingslib/catalogue/ketrov_drivers.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/ketrov/ketrovfax_fax.h"
#include "settingslib/models/tembrol/tembrol2_print.h"
#include "settingslib/models/tembrol/tembrol_facts.h"
#include "settingslib/rules/model_kit.h"

namespace ketrov::fax {
namespace {

// One row per fax driver of each class, in the order of the printers' model ids.
constexpr DWORD kEnd = catalogue::kKetrovFaxVersionEnd;
constexpr DWORD kMin = catalogue::kKetrovFaxMinVersion;
const RegisterModel<CQvDdmKetrovFAX> kRegistrations[] = {
    {catalogue::KetrovFaxDriverName(0), kKindFax, 188, 1371, kMin, 46, kEnd},
    {catalogue::KetrovFaxDriverName(1), kKindFax, 188, 1372, kMin, 46, kEnd},
    {catalogue::KetrovFaxDriverName(2), kKindFax, 188, 1373, kMin, 46, kEnd},
    {catalogue::KetrovFaxDriverName(3), kKindFax, 188, 1374, kMin, 46, kEnd},
    {catalogue::KetrovFaxDriverName(4), kKindFax, 188, 1375, kMin, 46, kEnd},
    {catalogue::KetrovFaxDriverName(5), kKindFax, 188, 1376, kMin, 46, kEnd},
    {catalogue::KetrovFaxDriverName(6), kKindFax, 188, 1377, kMin, 46, kEnd},
    {catalogue::KetrovFaxDriverName(7), kKindFax, 188, 1378, kMin, 46, kEnd},
    {catalogue::KetrovFaxDriverName(8), kKindFax, 188, 1379, kMin, 46, kEnd},
    {catalogue::KetrovFaxDriverName(9), kKindFax, 188, 1380, kMin, 46, kEnd},
    {catalogue::KetrovFaxDriverName(10), kKindFax, 188, 1381, kMin, 46, kEnd},
    {catalogue::KetrovFaxDriverName(11), kKindFax, 188, 1382, kMin, 46, kEnd},
};
// Model id 1414 is not used.
constexpr DWORD kMin1 = catalogue::kKetrovFaxVariant1MinVersion;
const RegisterModel<CQvDdmKetrovFAXVariant1> kVariant1Registrations[] = {
    {catalogue::KetrovFaxVariant1DriverName(0), kKindFax, 190, 1407, kMin1, 46, kEnd},
    {catalogue::KetrovFaxVariant1DriverName(1), kKindFax, 190, 1408, kMin1, 46, kEnd},
    {catalogue::KetrovFaxVariant1DriverName(2), kKindFax, 190, 1409, kMin1, 46, kEnd},
    {catalogue::KetrovFaxVariant1DriverName(3), kKindFax, 190, 1410, kMin1, 46, kEnd},
    {catalogue::KetrovFaxVariant1DriverName(4), kKindFax, 190, 1411, kMin1, 46, kEnd},
    {catalogue::KetrovFaxVariant1DriverName(5), kKindFax, 190, 1412, kMin1, 46, kEnd},
    {catalogue::KetrovFaxVariant1DriverName(6), kKindFax, 190, 1413, kMin1, 46, kEnd},
    {catalogue::KetrovFaxVariant1DriverName(7), kKindFax, 190, 1415, kMin1, 46, kEnd},
    {catalogue::KetrovFaxVariant1DriverName(8), kKindFax, 190, 1416, kMin1, 46, kEnd},
    {catalogue::KetrovFaxVariant1DriverName(9), kKindFax, 190, 1417, kMin1, 46, kEnd},
    {catalogue::KetrovFaxVariant1DriverName(10), kKindFax, 190, 1418, kMin1, 46, kEnd},
    {catalogue::KetrovFaxVariant1DriverName(11), kKindFax, 190, 1419, kMin1, 46, kEnd},
};

// In construction order, after the CQvDdmOrbaldi2FAX part.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    tembrol::print2::AC_ClipCoordinate,
    // Constraint rules.
    CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION,
};
static_assert(std::size(kMembers) == 2);

// The user papers the fax takes, in 0.1 mm.
constexpr PaperWindow kUserPaperWindow{890, 3200, 980, 4830};

}  // namespace
}  // namespace ketrov::fax

using namespace ketrov::fax;

CQvDdmKetrovFAX::CQvDdmKetrovFAX(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                 LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmOrbaldi2FAX(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, kMembers);
  CQvDdmKetrovFAX::CreateIgnoreIDTable();
}

CQvDdmKetrovFAX::~CQvDdmKetrovFAX() = default;

// The papers of the second Vantoro fax generation.
int CQvDdmKetrovFAX::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  return CheckPaperMargins(*this, paperName, margins, vantoro::fax2::kPapers, kMarginsUpTo500);
}

void CQvDdmKetrovFAX::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}

int CQvDdmKetrovFAX::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                                int* flags, int, int) {
  CTraceScope scope(u"", u"LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  if (flags) UserPaperFlags(*this, kUserPaperWindow, flags);
  return 1;
}

CQvDdmKetrovFAXVariant1::CQvDdmKetrovFAXVariant1(DWORD logFlags, const char* printerName, const char* driverName,
                                                 LONG kind, LONG typeDetail, LONG modelId, DWORD driverVersion,
                                                 LONG defaultMargin)
    : CQvDdmKetrovFAX(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  CQvDdmKetrovFAXVariant1::CreateIgnoreIDTable();
}

CQvDdmKetrovFAXVariant1::~CQvDdmKetrovFAXVariant1() = default;

void CQvDdmKetrovFAXVariant1::CreateIgnoreIDTable() {
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}
