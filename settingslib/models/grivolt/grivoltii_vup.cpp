// CQvDdmGrivoltII_Vup: its registrations, members, ignore-ID table, the sheet-orientation helper, and its
// status and device methods; the rest is CQvDdmGrivoltII's.
#include "settingslib/models/grivolt/grivoltii_vup.h"

#include "platform/win/winbase.h"
#include "settingslib/catalogue/grivolt_drivers.h"
#include "settingslib/frame/registry.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/grivolt/grivoltii_records.h"
#include "settingslib/models/grivolt/grivoltii_vup_print.h"
#include "settingslib/models/grivolt/grivoltii_vup_rules.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"

namespace grivolt::ii::vup {
namespace {

// Printer name `n` (0 to 5) of the second generation from 2.6.9.0, in the window its names have from 2.6.0.4.
struct VupRegistration : RegisterModel<CQvDdmGrivoltII_Vup> {
  // `n` picks both the driver name and the model id, so the two catalogue lookups must keep the
  // same order.
  explicit VupRegistration(int n)
      : RegisterModel<CQvDdmGrivoltII_Vup>(
            catalogue::GrivoltIIDriverName(n), kKindPrinter, 145, catalogue::GrivoltIIModelId(n),
            catalogue::kGrivoltIIVupMinVersion, 46,
            SupportedWindow{catalogue::kGrivoltIIMinVersion, catalogue::kGrivoltFamilyVersionEnd}) {}
};
// These objects register the class from their constructors during static initialisation, before
// any code here is called.
const VupRegistration kPrinter0{0};
const VupRegistration kPrinter1{1};
const VupRegistration kPrinter2{2};
const VupRegistration kPrinter3{3};
const VupRegistration kPrinter4{4};
const VupRegistration kPrinter5{5};

// In construction order; each replaces the inherited member of the same name.
constexpr MemberSpec kMembers[] = {
    // Print settings: Z-folding and folding.
    AC_EnableZFolding,
    MakeWordFirstChoice<AC_Folding>,
    // Rules: fold types.
    CSR_OUTPAPERtoFOLDING,
    CSR_FOLDINGtoINPUTBIN,
    CSR_FOLDINGtoOUTBIN,
    CSR_FOLDINGtoSTAPLE,
    CSR_FOLDINGtoPUNCH,
    CSR_FOLDINGtoOHPINSERTSHEET,
    CSR_PAPERTYPEtoFOLDING,
    CSR_FOLDINGtoCOVER,
    CSR_PAGECOMPOSEtoFOLDING,
    CSR_TABPRINTtoFOLDING,
    // Rules: mixed sizes and the Z-fold direction.
    CSR_STAPLE_PUNCH_MIXPOSITIONtoNUPNUMBER,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN,
    CSR_STAPLE_MIXSIZEtoPAPERSIZE,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT,
    CSR_DIRECTION_OF_ZFOLDINGtoPUNCH,
    CSR_DIRECTION_OF_ZFOLDINGtoSTAPLE,
    CSR_DIRECTION_OF_ZFOLDINGtoMARGINSIDE,
    CSR_DIRECTION_OF_ZFOLDINGtoMIXSTAPLE,
    // Rules switched off.
    CSR_ZFOLDtoSTAPLE,
    CSR_ZFOLDtoPUNCH,
    // Device-option converter.
    MakeClass<DEVAC_FoldedPaperTray>,
};
// Two print-setting converters, twenty rules and one device-option converter. A new member needs
// its term raised here, and the numbers in the rules header (3 to 22) follow the places in this
// list.
static_assert(std::size(kMembers) == 2 + 20 + 1);

// The device-mode buffer check (1050), cleared on Windows Vista and 7.
constexpr size_t kBufferCheck[] = {1050};
constexpr StatusSpec kVistaStatus{{}, {}, kBufferCheck};
constexpr StatusSpec kOtherStatus{{}};

}  // namespace
}  // namespace grivolt::ii::vup

using namespace grivolt::ii::vup;

CQvDdmGrivoltII_Vup::CQvDdmGrivoltII_Vup(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                         LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmGrivoltII(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  // The base constructor has already run, so the inherited members exist and can be replaced by
  // name.
  AddMembers(*this, kMembers);
  // Virtual dispatch does not reach a further derived class during construction; the qualified
  // name makes plain that this class's table is the one built.
  CQvDdmGrivoltII_Vup::CreateIgnoreIDTable();
}

CQvDdmGrivoltII_Vup::~CQvDdmGrivoltII_Vup() = default;

void CQvDdmGrivoltII_Vup::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  // An assignment, not an append: building the table again after a base constructor has done so
  // leaves no duplicates.
  ignoreTable_ = {19, -1};
}

int CQvDdmGrivoltII_Vup::LO_CSR_NUPtoORIENTATION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                 int* portrait, int, int) {
  CTraceScope scope(u"", u"LO_CSR_NUPtoORIENTATION", owner_, 0);
  // Takes ownership in a local declared after `scope`, so the scratch rule is destroyed first,
  // while the trace scope is still open.
  const auto freedOnReturn = std::move(scratch);
  const LONG nup = GetAttrInt(set, 295);
  const bool upright = nup == 1 || nup == 4 || nup == 16;
  // Compares two yes/no answers. Orientation 1 with 2-up gives true == false, so 0; orientation 2
  // with 2-up gives false == false, so 1. An orientation other than 1 counts as not portrait, and
  // a null `portrait` skips the write while the method still returns 1.
  if (portrait) *portrait = (GetAttrInt(set, 7) == 1) == upright ? 1 : 0;
  return 1;
}

// The base call runs CQvDdmGrivoltII's own StatusBody with kStatus, which in turn calls
// CQvDdmGrivoltPL2_a's. This level adds only the buffer-check list, and kOtherStatus leaves even
// that empty.
int CQvDdmGrivoltII_Vup::GetStatus(PrintStatus* status) {
  const DWORD os = osCode();
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmGrivoltII_Vup::GetStatus()",
                    [this](PrintStatus* s) { return CQvDdmGrivoltII::GetStatus(s); },
                    os == 0x220 || os == 0x240 ? kVistaStatus : kOtherStatus);
}

// The fax flag can be fixed at false because the registrations above use kKindPrinter alone. The
// base's SetDeviceInfo is not called; its update list is rebuilt through the shared DeviceUpdate.
int CQvDdmGrivoltII_Vup::SetDeviceInfo(DeviceInfo* info) {
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmGrivoltII_Vup::SetDeviceInfo()",
                           grivolt::ii::DeviceUpdate(modelId_, IsNtFamilyOwner(*this), false));
}
