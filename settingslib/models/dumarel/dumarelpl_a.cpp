// CQvDdmDumarelPL_a: the registrations of the four printers and their faxes for the later drivers, the fax
// class, user paper, job owner, and the status and device records over the family base's.
#include <array>

#include "settingslib/catalogue/dumarel_drivers.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/registry.h"
#include "settingslib/models/dumarel/dumarel_records.h"
#include "settingslib/models/dumarel/dumarelpl.h"
#include "settingslib/rules/fax_destination.h"
#include "settingslib/rules/model_kit.h"

namespace dumarel::pl {
namespace {

using catalogue::FaxName;
constexpr SupportedWindow kWindow{catalogue::kDumarelMinVersion, catalogue::kDumarelVersionEnd};
constexpr DWORD kVersion = catalogue::kDumarelPLMinVersion;

const RegisterModel<CQvDdmDumarelPL_a> kPrinter1{catalogue::DumarelDriverName(), kKindPrinter, 126, 1073, kVersion,
                                                 46, kWindow};
const RegisterModel<CQvDdmDumarelPL_a> kPrinter2{catalogue::DumarelSecondDriverName(), kKindPrinter, 126, 1075,
                                                 kVersion, 46, kWindow};
const RegisterModel<CQvDdmDumarelPL_aFAX> kFax1{FaxName(catalogue::DumarelDriverName()), kKindFax, 127, 1074,
                                                kVersion, 46, kWindow};
const RegisterModel<CQvDdmDumarelPL_aFAX> kFax2{FaxName(catalogue::DumarelSecondDriverName()), kKindFax, 127, 1076,
                                                kVersion, 46, kWindow};
const RegisterModel<CQvDdmDumarelPL_aVariant1> kPrinter3{catalogue::DumarelThirdDriverName(), kKindPrinter, 126,
                                                         1069, kVersion, 46, kWindow};
const RegisterModel<CQvDdmDumarelPL_aVariant1> kPrinter4{catalogue::DumarelFourthDriverName(), kKindPrinter, 126,
                                                         1071, kVersion, 46, kWindow};
const RegisterModel<CQvDdmDumarelPL_aFAXVariant1> kFax3{FaxName(catalogue::DumarelThirdDriverName()), kKindFax,
                                                        127, 1070, kVersion, 46, kWindow};
const RegisterModel<CQvDdmDumarelPL_aFAXVariant1> kFax4{FaxName(catalogue::DumarelFourthDriverName()), kKindFax,
                                                        127, 1072, kVersion, 46, kWindow};

}  // namespace

namespace fax {
// The fax restricts no paper type by paper size.
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPETYPE{"CSR_PAPERSIZEtoPAPETYPE", "CQvDdmDumarelPL_aFAX", {}, {}, {}};
constexpr MemberSpec kMembers[] = {
    CSR_PAPERSIZEtoPAPETYPE,
    MakeClass<DEVAC_G4FAX>,
};
static_assert(std::size(kMembers) == 2);
}  // namespace fax

namespace {

// User paper: {least, greatest long edge, least, greatest short edge} in 0.1 mm and in 0.01 inch.
constexpr LONG kFormMm[4] = {984, 4320, 889, 2970};
constexpr LONG kFormInch[4] = {387, 1701, 350, 1169};

// Driver value -> interface code: the later drivers' finisher kinds, booklet counts 2 to 25 as they are.
constexpr ValueMapEntry kLaterFinisherKinds[] = {{0, 0, 2, 0}, {2, 0, 1, 0}, {3, 0, 3, 0}};
constexpr auto kBookletCount = [] {
  std::array<ValueMapEntry, 24> rows{};
  for (LONG n = 2; n <= 25; ++n) rows[static_cast<size_t>(n - 2)] = {n, 0, n, 0};
  return rows;
}();
constexpr ValueMapEntry kSevenSteps[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}, {3, 0, 4, 0},
                                         {4, 0, 5, 0}, {5, 0, 6, 0}, {6, 0, 7, 0}};

// The status record over the family base's: the booklet tray, the TrueType bitmap and the stamp type, and
// the box password's stored text read again.
constexpr RecordField kStatusFields[] = {{338, 496, 0, kOnOff}, {228, 500, 0, kOnOff}, {352, 4097, 0, kSevenSteps}};
constexpr RecordTextField kStatusTexts[] = {{3625, 30, 552}};  // never the mailbox password item
constexpr StatusSpec kStatus{kStatusFields, kStatusTexts};

// The device record over the family base's, on every model.
constexpr RecordField kDeviceReads[] = {
    {336, 807, 0, kLaterFinisherKinds}, {406, 794, 0, kOnOff}, {932, 1062, 0, kBookletCount}};
constexpr StatusSpec kDevice{kDeviceReads};

// The device update's further fields: the booklet count after the copy default source, the booklet tray after
// the finisher kind.
constexpr DeviceField kBookletCountWrite[] = {{"sMaxBookletNumber", 932, 1062, kBookletCount}};
constexpr DeviceField kBookletTrayWrite[] = {{"sBookletTray", 406, 794, kOnOff}};

// The finisher kind follows the mailbox finisher, and the booklet tray the finisher kind.
void FinisherAndBookletFollow(CDrvQvBase& object, CTraceScope& scope, DeviceInfo* info) {
  frelsk::FinisherFollowsMailBox(object, scope, info);
  frelsk::BookletTrayFollowsFinisher(object, scope, info);
}

}  // namespace
}  // namespace dumarel::pl

using namespace dumarel::pl;

CQvDdmDumarelPL_aFAX::CQvDdmDumarelPL_aFAX(DWORD logFlags, const char* printerName, const char* driverName,
                                           LONG kind, LONG typeDetail, LONG modelId, DWORD driverVersion,
                                           LONG defaultMargin)
    : CQvDdmDumarelPL_a(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, fax::kMembers);
  CQvDdmDumarelPL_a::CreateIgnoreIDTable();
}

CQvDdmDumarelPL_aFAX::~CQvDdmDumarelPL_aFAX() = default;

int CQvDdmDumarelPL_a::SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) {
  return SetFormChecked(*this, u"ユーザー定義用紙の登録 CQvDdmDumarelPL_a::SetForm()", kFormMm, kFormInch, n,
                        longEdge, shortEdge, name, unit);
}

int CQvDdmDumarelPL_a::GetJobOwner(int* mode, char* name) {
  return ForwardGetJobOwnerHJ25(*this, u"CQvDdmDumarelPL_a::GetJobOwner()", mode, name);
}

int CQvDdmDumarelPL_a::SetJobOwner(int mode, const char* name) {
  return ForwardSetJobOwnerHJ25(*this, u"CQvDdmDumarelPL_a::SetJobOwner()", mode, name);
}

int CQvDdmDumarelPL_a::GetStatus(PrintStatus* status) {
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmDumarelPL_a::GetStatus()",
                    [this](PrintStatus* s) { return CQvDdmDumarel_a::GetStatus(s); }, kStatus);
}

int CQvDdmDumarelPL_a::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmDumarelPL_a::GetDeviceInfo()",
                        [this](DeviceInfo* d) { return CQvDdmDumarel_a::GetDeviceInfo(d); }, kDevice);
}

int CQvDdmDumarelPL_a::SetDeviceInfo(DeviceInfo* info) {
  return dumarel::DeviceUpdate(*this, modelId_, info, u"CQvDdmDumarelPL_a::SetDeviceInfo()",
                               {kBookletCountWrite, kLaterFinisherKinds, kBookletTrayWrite, FinisherAndBookletFollow});
}
