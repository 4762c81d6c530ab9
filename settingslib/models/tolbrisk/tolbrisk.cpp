// CQvDdmTolbrisk: registrations, members, the rule operations, the device options, the status and device
// records and the ignore-ID table; the rest is CQvDdmPontiskPL's. The fax drivers of the two models are
// registered with their own class (pontiskpl2faxvariant1.cpp).
#include "settingslib/models/tolbrisk/tolbrisk.h"

#include <algorithm>

#include "platform/win/winbase.h"
#include "settingslib/catalogue/tolbrisk_drivers.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/frelsk/frelsk_records.h"
#include "settingslib/models/renvolt/renvolt_records.h"
#include "settingslib/models/tolbrisk/tolbrisk_records.h"
#include "settingslib/models/tolbrisk/tolbrisk_rules.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/owner_kit.h"

namespace tolbrisk {
namespace {

constexpr SupportedWindow kWindow{catalogue::kTolbriskMinVersion, catalogue::kTolbriskVersionEnd};
const RegisterModel<CQvDdmTolbrisk> kPrinters[] = {
    {catalogue::TolbriskDriverName(0), kKindPrinter, 157, catalogue::TolbriskModelId(0),
     catalogue::kTolbriskMinVersion, 46, kWindow},
    {catalogue::TolbriskDriverName(1), kKindPrinter, 157, catalogue::TolbriskModelId(1),
     catalogue::kTolbriskMinVersion, 46, kWindow},
};
static_assert(std::size(kPrinters) == catalogue::kTolbriskModels);

// In construction order; a member replaces the inherited member of its name, or is new.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    AC_PaperColorAPS,
    MakeChoice<AC_SeparatorSheet>,
    MakeChoice<AC_Res>,
    AC_BarcodeMode,
    AC_DashedLineCycle,
    AC_ScreenAdjust,
    // Rules.
    CSR_OUTBINtoOUTPAPER,
    CSR_OUTPAPERtoFOLDING,
    CSR_NUPtoPAGECOMPOSETYPE,
    CSR_SADDLESTAPLEtoPAPERTYPE,
    CSR_FOLDINGtoFACECOVERBIN,
    CSR_FOLDINGtoSEPARATORSHEET,
    CSR_OHPINSERTSHEETtoSEPARATORSHEET,
    CSR_COVERtoOUTBINtoPAPERTYPE,
    CSR_COVERTYPEtoSTAPLEPOSITION,
    CSR_COVERBINtoUSE_SADDLESTAPLER,
    CSR_STAPLEto3PUNCH,
    CSR_OUTPUTSELECTIONtoOHPINSERTSHEET,
    CSR_PRINTMODEtoRESOLUTION,
    CSR_BARCODEMODEtoRESOLUTION,
    CSR_BARCODEMODEtoTONERSAVE,
    CSR_BARCODEMODEtoUSUZIMI,
    CSR_RESOLUTIONtoPAPERSIZE,
    CSR_MANUALTRAYtoOUTPUTSELECTION_FACE,
    CSR_MANUALTRAYtoOUTPUTSELECTION_BACK,
    CSR_MANUALTRAYtoOUTPUTSELECTION_INS,
    CSR_BARCODEMODEtoSHINTENBOX,
    // Device options.
    DEVAC_DuplexUnit,
    DEVAC_HddToOffset,
    DEVAC_ROMVERSION,
    MakeClass<DEVAC_TrayModuleSelect2>,
};
static_assert(std::size(kMembers) == 6 + 21 + 4);

// User papers and the custom size: short edge 182 to 297 mm, long edge 203.2 to 431.8 mm, and a short edge
// under 203.2 mm only up to a long edge of 297 mm.
bool ShortOrNotLong(LONG shortEdge, LONG longEdge) { return shortEdge >= 2032 || longEdge <= 2970; }
constexpr PaperWindow kUserPaperRange{1820, 2970, 2032, 4318, ShortOrNotLong};

}  // namespace

void OutBinFlags(CMemberLists& owner, CAttrSet& set, std::span<int> flags) {
  auto* model = OwnerAs<CQvDdmPontisk_a>(owner);
  if (!model || flags.size() < 21) return;
  model->LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITION(&set, std::make_unique<CConstraintRule>(owner, ""), flags.data(),
                                                 nullptr, 0);
  flags[20] = model->LO_CSR_USERPAPER_RANGE(&set, std::make_unique<CConstraintRule>(owner, ""), 0, 0, 0) != 0;
}

int WithoutSaddleStitch(CMemberLists&, CAttrSet& set, int* result) {
  if (GetAttrInt(&set, 4112) == 2) return 0;
  *result = A;
  return 1;
}

int SheetThenThreeHoles(CMemberLists& owner, CAttrSet& set) {
  const bool portrait = FactAnswer<&CQvDdmTolbrisk::LO_CSR_IS_PAPER_IN_PORTRAIT>(owner, set) != 0;
  if (GetAttrInt(&set, 445) != 2) return -1;
  return portrait ? 0 : 1;
}

int DEVAC_TrayModuleSelect2::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {4116};
  // The separator sheet is looked up once; it is switched off through that lookup.
  CAttrSet local(false);
  if (!GatherTargets(set, kTargets, local)) return 1;
  const LONG module = GetAttrInt(set, 805), tray = GetAttrInt(set, 4116);
  if ((module == 1 && (tray == 261 || tray == 262)) || (module == 2 && (tray == 2 || tray == 257))) {
    const Arg off[] = {0};
    AssignAttributeValues(&local, off);
  }
  return 1;
}

std::vector<DeviceSpec> Update(LONG modelId, bool fax) {
  std::vector<DeviceSpec> parts;
  if (modelId == catalogue::TolbriskModelId(1)) parts.push_back({kHardDiskWrite});
  parts.push_back({kWrites});
  parts.push_back({kAccountWrites, grivolt::kMonoTextWrites});
  parts.push_back({{}, {}, grivolt::kMonoPasswords});
  if (fax) {
    parts.push_back(renvolt::kFaxKitUpdate);
    parts.push_back(renvolt::kFaxSendUpdate);
    parts.push_back({{}, {}, {}, frelsk::ClearExtensionLine});
  }
  return parts;
}

}  // namespace tolbrisk

using namespace tolbrisk;

CQvDdmTolbrisk::CQvDdmTolbrisk(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                               LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmPontiskPL(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, kMembers);
  CQvDdmTolbrisk::CreateIgnoreIDTable();
}

CQvDdmTolbrisk::~CQvDdmTolbrisk() = default;

void CQvDdmTolbrisk::CreateIgnoreIDTable() {
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}

int CQvDdmTolbrisk::LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                            int* flags, int*, int) {
  CTraceScope scope(u"", u"LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  if (flags) UserPaperFlags(*this, kUserPaperRange, flags);
  return 1;
}

int CQvDdmTolbrisk::LO_CSR_USERPAPER_RANGE(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int, int, int) {
  CTraceScope scope(u"", u"LO_CSR_USERPAPER_RANGE", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  const LONG a = GetAttrInt(set, 555), b = GetAttrInt(set, 556);
  const LONG shortEdge = std::min(a, b), longEdge = std::max(a, b);
  const PaperWindow& w = kUserPaperRange;
  return shortEdge >= w.shortMin && shortEdge <= w.shortMax && longEdge >= w.longMin && longEdge <= w.longMax &&
                 w.also(shortEdge, longEdge)
             ? 1
             : 0;
}

int CQvDdmTolbrisk::LO_CSR_IS_PAPER_IN_PORTRAIT(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* portrait,
                                                int, int) {
  CTraceScope scope(u"", u"LO_CSR_IS_PAPER_IN_PORTRAIT", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  const LONG pages = GetAttrInt(set, 295), orientation = GetAttrInt(set, 7);
  const bool even = pages == 1 || pages == 4 || pages == 16;
  const bool turned = pages == 2 || pages == 8 || pages == 32;
  // With 2, 8 or 32 pages per sheet the sheet lies across the page orientation.
  if (portrait && (even || turned)) *portrait = (orientation == words::kPortrait) == even ? 1 : 0;
  return 1;
}

int CQvDdmTolbrisk::GetStatus(PrintStatus* status) {
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmTolbrisk::GetStatus()",
                    [this](PrintStatus* s) { return CQvDdmPontisk_a::GetStatus(s); }, kStatus);
}

int CQvDdmTolbrisk::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmTolbrisk::GetDeviceInfo()",
                        [this](DeviceInfo* d) {
                          CQvDdmPontiskPL::GetDeviceInfo(d);
                          if (modelId_ == catalogue::TolbriskModelId(0))
                            d->sHardDisk = 1;
                          else if (modelId_ == catalogue::TolbriskModelId(1))
                            ApplyStatusSpec(*this, reinterpret_cast<BYTE*>(d), kHardDisk);
                          return 1;
                        },
                        kDevice);
}

int CQvDdmTolbrisk::SetDeviceInfo(DeviceInfo* info) {
  const std::vector<DeviceSpec> parts = Update(modelId_, kind_ == kKindFax);
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmTolbrisk::SetDeviceInfo()", parts);
}
