// CQvDdmSorquinIII and CQvDdmSorquinIII_PL: registrations, members, the status and device records and the
// ignore-ID table; the rest is CQvDdmSorquinK's.
#include "settingslib/models/sorquin/sorquin3.h"

#include <array>
#include <memory>

#include "platform/win/winbase.h"
#include "settingslib/catalogue/sorquin_drivers.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/sorquin/sorquin3_print.h"
#include "settingslib/models/sorquin/sorquin3_records.h"
#include "settingslib/models/sorquin/sorquin3_rules.h"
#include "settingslib/rules/model_kit.h"

namespace sorquin3 {

namespace {

// The last step of both fax blocks. It takes nothing from the device record: the arguments are
// constants, so the same setting is written whatever the caller filled in.
void WriteFaxFixedMemory(CDrvQvBase& object, CTraceScope& scope) {
  // The traced text repeats the id passed in the next call; keep the two in step.
  scope.Trace(u"0x000107d0");
  object.SetLongDataByTable(0x107D0, 1310, 0, nullptr, 0);
}

}  // namespace

// Has the DeviceStep signature so that SetDeviceInfo can hand it to Update. The record is passed
// as bytes because the rows of kFaxWrites locate their fields by offset.
void WriteFaxBlock(CDrvQvBase& object, CTraceScope& scope, DeviceInfo* info) {
  WriteDeviceFields(object, scope, reinterpret_cast<const BYTE*>(info), kFaxWrites);
  WriteFaxFixedMemory(object, scope);
}

// Used in place of WriteFaxBlock, not after it: it repeats the common fax fields, adds the SIP fax
// and fax unit, and still leaves the fixed memory setting to the end.
void WritePLFaxBlock(CDrvQvBase& object, CTraceScope& scope, DeviceInfo* info) {
  WriteDeviceFields(object, scope, reinterpret_cast<const BYTE*>(info), kFaxWrites);
  WriteDeviceFields(object, scope, reinterpret_cast<const BYTE*>(info), kPLFaxWrites);
  WriteFaxFixedMemory(object, scope);
}

// Builds the parts afresh for each call, since the model, the platform and the kind of driver
// change the list. A part's place in the vector is its place in the update.
std::vector<DeviceSpec> Update(LONG modelId, bool nt, DeviceStep faxBlock) {
  std::vector<DeviceSpec> parts;
  // Exactly one memory part or none: 1232 still takes kMemoryKWrite, 1233 is the first to take
  // kMemoryIIIWrite, and 1236 goes straight on to the offset trays.
  if (modelId >= 1230 && modelId <= 1232)
    parts.push_back({kMemoryKWrite});
  else if (modelId >= 1233 && modelId <= 1235)
    parts.push_back({kMemoryIIIWrite});
  parts.push_back({kOffsetWrites});
  parts.push_back({sorquink::kOptionWrites});
  // The header setting sits between the options and the later writes, so off the Windows NT family
  // those two simply follow each other.
  if (nt) parts.push_back({grivolt::kMonoHeaderWrite});
  parts.push_back({sorquink::kLaterWrites});
  // The empty braces skip the text and password lists to reach the step, here the function that
  // goes with the finisher fields.
  parts.push_back({sorquink::kFinisherWrites, {}, {}, sorquink::NoFinisherNoBookletOrPunch});
  parts.push_back({setters::kAccountWrites, grivolt::kMonoTextWrites});
  // Added for printer drivers too, because it carries the passwords; their faxBlock is null.
  parts.push_back({{}, {}, grivolt::kMonoPasswords, faxBlock});
  return parts;
}

namespace {

// The six models differ only in their driver name and model id; both driver versions' rows name the
// generation's whole window.
template <class Class>
auto Registrations(DWORD version) {
  // Holding the registrations by pointer lets the array be returned while the objects stay at the
  // address where they were constructed.
  std::array<std::unique_ptr<RegisterModel<Class>>, catalogue::kSorquinGenerationNames> r;
  for (int n = 0; n < catalogue::kSorquinGenerationNames; ++n)
    r[n] = std::make_unique<RegisterModel<Class>>(
        catalogue::SorquinIIIDriverName(n), kKindPrinter, 169, catalogue::SorquinIIIModelId(n), version, 46,
        SupportedWindow{catalogue::kSorquinIIIMinVersion, catalogue::kSorquinGenerationVersionEnd});
  return r;
}
// The same driver names and model ids are registered for both classes, with one shared supported
// window; the version argument is what separates the two sets. Both arrays live as long as the
// module.
const auto kRegistrations = Registrations<CQvDdmSorquinIII>(catalogue::kSorquinIIIMinVersion);
const auto kPLRegistrations = Registrations<CQvDdmSorquinIII_PL>(catalogue::kSorquinIIIPLMinVersion);

// In construction order, after the CQvDdmSorquinK part; a member replaces the inherited member of its name.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    AC_Copies,
    MakeChoice<AC_Res>,
    AC_TabPrint,
    AC_PaperColorAPS,
    AC_SpecifyOffsetUnit,
    AC_SpecifyPages,
    AC_SpecifyUnits,
    AC_NumberInSequence,
    // Rules: page composition, collation and offset stacking.
    CSR_NUPtoPAGECOMPOSETYPE,
    CSR_FOLDINGtoCOLLATE,
    CSR_OFFSETUNITTtoCOLLATE,
    CSR_OFFSETUNITTtoNUP,
    CSR_OFFSETUNITTtoPAGECOMPOSE,
    CSR_OFFSETUNITtoOHPINSERTSHEET,
    CSR_OFFSETUNITtoCOVER,
    CSR_PAGESAVEtoOFFSETUNIT,
    CSR_OFFSETCATCHtoOHPINSERTSHEET,
    CSR_STAPLEPOSITIONtoCOLLATE,
    // Rules: tab printing and the Z-fold of mixed sizes.
    CSR_TABPRINTtoINPUTBIN,
    CSR_TABPRINTtoSHINTENBOX,
    CSR_TABPRINTtoPAPERTYPE,
    CSR_TABPRINTtoCOLLATE,
    CSR_TABPRINTtoNUP,
    CSR_TABPRINTtoDUPLEX,
    CSR_TABPRINTtoPAGECOMPOSE,
    CSR_TABPRINTtoCOVER,
    CSR_TABPRINTtoOHPINSERTSHEET,
    CSR_TABPRINTtoSTAPLE,
    CSR_TABPRINTtoPUNCH,
    CSR_TABPRINTtoFOLDING,
    CSR_TABPRINTtoPAPERSIZE,
    CSR_TABPRINTtoMSIORIENT,
    CSR_TABPRINTtoOUTBIN,
    CSR_ZFOLDMIXtoOUTBIN,
};
// 8 print settings and 26 rules; a changed row count stops the build until this sum follows.
static_assert(std::size(kMembers) == 8 + 26);

}  // namespace
}  // namespace sorquin3

// CQvDdmSorquinK's members must exist before these 34 are added, as rows with the same name
// replace them.
CQvDdmSorquinIII::CQvDdmSorquinIII(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                   LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmSorquinK(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, sorquin3::kMembers);
  CQvDdmSorquinIII::CreateIgnoreIDTable();
}

CQvDdmSorquinIII::~CQvDdmSorquinIII() = default;

// The base's record is fetched through a qualified call; a plain GetStatus in the lambda would
// dispatch back to this override and recurse.
int CQvDdmSorquinIII::GetStatus(PrintStatus* status) {
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmSorquinIII::GetStatus()",
                    [this](PrintStatus* s) { return CQvDdmSorquinK::GetStatus(s); }, sorquin3::kStatus);
}

// IsFaxOwner picks the field list at run time, so one class serves both kinds of driver. The fax
// list also contains the memory option, so nothing from kDevice is lost by choosing it.
int CQvDdmSorquinIII::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmSorquinIII::GetDeviceInfo()",
                        [this](DeviceInfo* d) { return CQvDdmSorquinK::GetDeviceInfo(d); },
                        IsFaxOwner(*this) ? sorquin3::kFaxDevice : sorquin3::kDevice);
}

// Unlike the getters, this passes no base call: Update lists the inherited parts itself, so a part
// left out there is not picked up from CQvDdmSorquinK here.
int CQvDdmSorquinIII::SetDeviceInfo(DeviceInfo* info) {
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmSorquinIII::SetDeviceInfo()",
                           sorquin3::Update(modelId_, IsNtFamilyOwner(*this),
                                            IsFaxOwner(*this) ? sorquin3::WriteFaxBlock : nullptr));
}

void CQvDdmSorquinIII::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}

LONG CQvDdmSorquinIII::GetMaxFaxAddressCount() { return MaxFaxAddress200(); }

// Adds no members of its own; the converters and rules are those CQvDdmSorquinIII has just
// installed.
CQvDdmSorquinIII_PL::CQvDdmSorquinIII_PL(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                         LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmSorquinIII(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion,
                       defaultMargin) {
  CQvDdmSorquinIII_PL::CreateIgnoreIDTable();
}

// A fax driver gets three layers: CQvDdmSorquinK's record, the fax fields of CQvDdmSorquinIII,
// then the SIP fax and fax unit. For a printer driver the empty spec adds nothing to the base's
// result.
int CQvDdmSorquinIII_PL::GetDeviceInfo(DeviceInfo* info) {
  static constexpr StatusSpec kNothing{};
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmSorquinIII_PL::GetDeviceInfo()",
                        [this](DeviceInfo* d) { return CQvDdmSorquinIII::GetDeviceInfo(d); },
                        IsFaxOwner(*this) ? sorquin3::kPLFaxDevice : kNothing);
}

// Differs from the base only in the fax step; printer drivers get the same parts in the same
// order.
int CQvDdmSorquinIII_PL::SetDeviceInfo(DeviceInfo* info) {
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmSorquinIII_PL::SetDeviceInfo()",
                           sorquin3::Update(modelId_, IsNtFamilyOwner(*this),
                                            IsFaxOwner(*this) ? sorquin3::WritePLFaxBlock : nullptr));
}

void CQvDdmSorquinIII_PL::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}
