// CQvDdmRenvoltIII and CQvDdmRenvoltIII_PL: registrations, members, the device contexts, the status and device
// records and the ignore-ID table; the rest is CQvDdmRenvolt's.
#include "settingslib/models/renvolt/renvolt3.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/gdi/wingdi.h"
#include "platform/spool/devmode.h"
#include "platform/win/winbase.h"
#include "settingslib/catalogue/renvolt_drivers.h"
#include "settingslib/ddm/ddm_data.h"
#include "settingslib/frame/messages.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/renvolt/renvolt3_records.h"
#include "settingslib/models/renvolt/renvolt3_rules.h"
#include "settingslib/rules/model_kit.h"

namespace renvolt3 {

// Builds the list of parts for one device update, in the order they are to be applied. A printer
// of model 0 gets three parts: memory, settings and passwords. A fax driver of model 2 gets five:
// hard disk, memory, settings, fax block and passwords.
std::vector<DeviceSpec> Update(LONG modelId, DeviceStep faxBlock) {
  std::vector<DeviceSpec> parts;
  // Models 0 and 1 have their disk reported as the fixed value 1 by GetDeviceInfo, so there is no
  // disk setting to write for them.
  if (modelId == catalogue::RenvoltIIIModelId(2) || modelId == catalogue::RenvoltIIIModelId(3))
    parts.push_back({kHardDiskWrite});
  parts.push_back({kMemoryWrite});
  parts.push_back(renvolt::kSettingFieldsUpdate);
  // This part has no field lists, only the step. A null step means a driver that is not a fax
  // driver, and then no part is added at all.
  if (faxBlock) parts.push_back({{}, {}, {}, faxBlock});
  parts.push_back(renvolt::kPasswordUpdate);
  return parts;
}

namespace {

// The four models differ only in their driver name and model id; both driver versions' rows name the
// generation's whole window, the later version's rows second.
constexpr SupportedWindow kWindow{catalogue::kRenvoltIIIMinVersion, catalogue::kRenvoltIIIVersionEnd};
// Makes one registration per model for the given class and version. The objects sit behind
// pointers, so returning the array moves the pointers while the registrations keep their
// addresses.
template <class Class>
auto Registrations(DWORD version) {
  std::array<std::unique_ptr<RegisterModel<Class>>, catalogue::kRenvoltIIIModels> r;
  for (int k = 0; k < catalogue::kRenvoltIIIModels; ++k)
    r[k] = std::make_unique<RegisterModel<Class>>(catalogue::RenvoltIIIDriverName(k), kKindPrinter, 173,
                                                  catalogue::RenvoltIIIModelId(k), version, 46, kWindow);
  return r;
}
// Objects at namespace scope in one source file are initialised in the order they are written, so
// these two lines decide which version's rows come first. The driver names and model ids are the
// same in both sets; the class and the version tell them apart.
const auto kPrinters = Registrations<CQvDdmRenvoltIII>(catalogue::kRenvoltIIIMinVersion);
const auto kPLPrinters = Registrations<CQvDdmRenvoltIII_PL>(catalogue::kRenvoltIIIPLMinVersion);

// In construction order, after the CQvDdmRenvolt part; a member replaces the inherited member of its name.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    AC_Copies,
    AC_SpecifyOffsetUnit,
    AC_SpecifyPages,
    AC_SpecifyUnits,
    AC_SpecifyScreen,
    // Rules: collation, folding and offset stacking.
    CSR_STAPLEPOSITIONtoCOLLATE,
    CSR_FOLDINGtoCOLLATE,
    CSR_OFFSETUNITTtoCOLLATE,
    CSR_OFFSETUNITTtoNUP,
    CSR_OFFSETUNITTtoPAGECOMPOSE,
    CSR_OFFSETUNITtoOHPINSERTSHEET,
    CSR_OFFSETUNITtoCOVER,
    CSR_PAGESAVEtoOFFSETUNIT,
};
// Five print settings and eight rules; a member added above needs its term raised here.
static_assert(std::size(kMembers) == 5 + 8);

// The device mode of the driver data with collation flagged; empty when there is none.
std::vector<BYTE> CollatedDevmode(std::vector<BYTE> dm) {
  // Works on its own copy, so the driver data is not touched. Only the field bit is set and
  // dmCollate keeps its value. A buffer too short for a DEVMODEA, an empty one included, comes
  // back as it was.
  if (dm.size() >= sizeof(DEVMODEA)) reinterpret_cast<DEVMODEA*>(dm.data())->dmFields |= DM_COLLATE;
  return dm;
}

}  // namespace
}  // namespace renvolt3

using namespace renvolt3;

CQvDdmRenvoltIII::CQvDdmRenvoltIII(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                   LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmRenvolt(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  // The 160 members of CQvDdmRenvolt are already in place. CSR_STAPLEPOSITIONtoCOLLATE is in both
  // lists, so the version here supersedes the one added a moment ago.
  AddMembers(*this, kMembers);
  CQvDdmRenvoltIII::CreateIgnoreIDTable();
}

CQvDdmRenvoltIII::~CQvDdmRenvoltIII() = default;

int CQvDdmRenvoltIII::CreatePrinterDC(HDC* dc) {
  Sleep(0);
  CTraceScope scope(u"デバイスコンテキストの作成", u"CQvDdmRenvoltIII::CreatePrinterDC()", owner_, logFlags_);
  // Tested before anything is written, so a call refused here leaves no work files behind.
  if (!initialised() || !dc) return 0;
  CreatePDInfo();
  const int property = CreateVexoPropFile();
  const int once = CreateOneTimeFile();
  // Both files are attempted before the results are combined, so a failure of the first does not
  // keep the second from being written.
  const int result = property && once ? 1 : 0;
  if (CheckDriverVersion()) ApplyFaxSendEntry();
  // A refused update leaves the work files in place.
  if (!UpdatePrinter(0, 0)) return 0;
  // Has to stay alive until CreateDCA returns, because the call is given a pointer into this
  // buffer. With no device mode a null pointer is passed, and the driver's defaults apply.
  const std::vector<BYTE> dm = CollatedDevmode(MasterDevmode());
  *dc = CreateDCA("WINSPOOL", printerName_, nullptr,
                  dm.empty() ? nullptr : reinterpret_cast<const DEVMODEA*>(dm.data()));
  // Every attempt is counted; the answer tells only whether the work files were written.
  ++openDcCount_;
  if (!result) {
    // The qualified calls run the base's deletion even if a derived class overrides it.
    CQvDdmBase::DeleteVexoPropFile(std::string());
    CQvDdmBase::DeleteOneTimeFile(std::string());
  }
  scope.TraceResult(u"Result", result);
  return result;
}

int CQvDdmRenvoltIII::ResetPrinterDC(HDC dc) {
  Sleep(0);
  CTraceScope scope(u"", u"デバイスコンテキストの更新 CQvDdmRenvoltIII::ResetPrinterDC()", owner_, logFlags_);
  if (!initialised()) return 0;
  CreatePDInfo();
  if (!UpdatePrinter(0, 0)) return 0;
  std::vector<BYTE> dm = CollatedDevmode(MasterDevmode());
  int source = 0;
  // The size is tested first, so the setting is not read when there is no usable device mode.
  // Either failure is reported with the same message, and the method still answers 1.
  if (dm.size() < sizeof(DEVMODEA) || !GetData(&source, 265)) {
    scope.ShowErrorMessage(0, 4327, kLevelError);
  } else {
    auto* mode = reinterpret_cast<DEVMODEA*>(dm.data());
    // For 258 the source and its field bit stay as the driver data has them; every other value is
    // written and flagged.
    if (source != 258) {
      mode->dmFields |= DM_DEFAULTSOURCE;
      mode->dmDefaultSource = static_cast<SHORT>(source);
    }
    // A refused reset is reported here; the driver data takes the device mode all the same.
    if (!ResetDCA(dc, mode)) scope.ShowErrorMessage(0, 4327, kLevelError);
    // Comes after the reset, so the collation bit and the paper source are kept in the driver data
    // for later use.
    if (masterData_) masterData_->SetDevmode(mode, 0);
  }
  scope.TraceResult(u"Result", 1);
  return 1;
}

int CQvDdmRenvoltIII::GetStatus(PrintStatus* status) {
  // The qualified call inside the lambda is needed: a plain GetStatus would dispatch back to this
  // override and recurse without end.
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmRenvoltIII::GetStatus()",
                    [this](PrintStatus* s) { return CQvDdmRenvolt::GetStatus(s); }, kStatus);
}

int CQvDdmRenvoltIII::GetDeviceInfo(DeviceInfo* info) {
  static constexpr StatusSpec kNothing{};
  const bool fax = kind_ == kKindFax;
  // The layers build on one another: the Renvolt record first, then the disk by model, then memory
  // and the fixed options. On a fax driver of model 0 the disk is set to 1 here, although
  // kFaxDevice lists the same field among those to clear, so the fax record has to come last.
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmRenvoltIII::GetDeviceInfo()",
                        [this](DeviceInfo* d) {
                          CQvDdmRenvolt::GetDeviceInfo(d);
                          // The field lists address the record by byte offset, hence the byte
                          // pointer.
                          BYTE* record = reinterpret_cast<BYTE*>(d);
                          if (modelId_ == catalogue::RenvoltIIIModelId(0) ||
                              modelId_ == catalogue::RenvoltIIIModelId(1))
                            ApplyStatusSpec(*this, record, kHardDiskFixed);
                          else if (modelId_ == catalogue::RenvoltIIIModelId(2) ||
                                   modelId_ == catalogue::RenvoltIIIModelId(3))
                            ApplyStatusSpec(*this, record, kHardDisk);
                          ApplyStatusSpec(*this, record, kDevice);
                          return 1;
                        },
                        fax ? kFaxDevice : kNothing);
}

int CQvDdmRenvoltIII::SetDeviceInfo(DeviceInfo* info) {
  // The kind chooses the fax step, and a printer passes null so that Update leaves that part out.
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmRenvoltIII::SetDeviceInfo()",
                           Update(modelId_, kind_ == kKindFax ? sorquin3::WriteFaxBlock : nullptr));
}

void CQvDdmRenvoltIII::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}

LONG CQvDdmRenvoltIII::GetMaxFaxAddressCount() { return MaxFaxAddress200(); }

CQvDdmRenvoltIII_PL::CQvDdmRenvoltIII_PL(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                         LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmRenvoltIII(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion,
                       defaultMargin) {
  // Adds no members of its own; the settings and rules are those of CQvDdmRenvoltIII.
  CQvDdmRenvoltIII_PL::CreateIgnoreIDTable();
}

int CQvDdmRenvoltIII_PL::GetDeviceInfo(DeviceInfo* info) {
  static constexpr StatusSpec kNothing{};
  // On a fax driver the inner call has already cleared the fax unit through kFaxDevice, so
  // kPLFaxDevice must be laid over the finished record and not under it.
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmRenvoltIII_PL::GetDeviceInfo()",
                        [this](DeviceInfo* d) { return CQvDdmRenvoltIII::GetDeviceInfo(d); },
                        kind_ == kKindFax ? kPLFaxDevice : kNothing);
}

int CQvDdmRenvoltIII_PL::SetDeviceInfo(DeviceInfo* info) {
  // Builds a complete list of its own instead of calling the base's SetDeviceInfo, so each part is
  // written once and only the fax step differs.
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmRenvoltIII_PL::SetDeviceInfo()",
                           Update(modelId_, kind_ == kKindFax ? sorquin3::WritePLFaxBlock : nullptr));
}

void CQvDdmRenvoltIII_PL::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}
