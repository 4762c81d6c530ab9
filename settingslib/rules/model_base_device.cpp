// Default printer and device contexts of the model base, with the fax work files they need.
#include <cstring>
#include <string>
#include <vector>

#include "platform/gdi/wingdi.h"
#include "platform/spool/devmode.h"
#include "platform/win/winbase.h"
#include "settingslib/ddm/ddm_data.h"
#include "settingslib/frame/fax_files.h"
#include "settingslib/frame/messages.h"
#include "settingslib/frame/trace.h"
#include "settingslib/rules/model_base.h"

namespace {

constexpr int kPathLimit = 1025;

}  // namespace

void CQvDdmBase::DeleteItemFile(DWORD item) {
  std::vector<char> stored(kPathLimit, 0);
  if (!GetData(stored.data(), kPathLimit, item)) return;
  // Only a file of the fax folder is ever removed; another path is just forgotten.
  if (stored[0]) faxfiles::Remove(stored.data());
  SetData("", item);
  (item == 374 ? propertyFile_ : oneTimeFile_).clear();
}

void CQvDdmBase::SetUpFaxFiles() {
  DeleteItemFile(374);
  CreateVexoPropFile();
  DeleteItemFile(375);
  CreateOneTimeFile();
}

int CQvDdmBase::CheckDriverVersion() {
  Sleep(0);
  CTraceScope scope(u"ドライバ名/ドライババージョンの確認", u"CQvDdmBase::CheckDriverVersion()", owner_, logFlags_);
  if (!initialised()) return 0;
  const DWORD v = driverVersion_;
  const LONG m = modelId_;
  const bool narrowBand = (m >= 1213 && m <= 1216) || (m >= 1224 && m <= 1229) || (m >= 1236 && m <= 1241) ||
                          (m >= 1250 && m <= 1253);
  if (narrowBand && v >= 0x02070200u && v < 0x02070300u) return 0;
  if ((m == 1244 || m == 1245) && v >= 0x02070200u && v < 0x02070400u) return 0;
  return 1;
}

int CQvDdmBase::SetDefaultPrinter(int dialog) {
  Sleep(0);
  CTraceScope scope(u"", u"印刷属性反映 CQvDdmBase::SetDefaultPrinter()", owner_, logFlags_);
  if (!initialised()) return 0;
  CreatePDInfo();
  const bool hidden = faxDialogSuppressed_ != 0;
  bool other = !(hidden && (kind_ == 101 || kind_ == 102));
  if (kind_ == 101 && hidden) {
    SetUpFaxFiles();
  } else if (kind_ == 102 && hidden) {
    SHORT job = 0;
    if (!GetData(&job, 334)) {
      scope.TraceResult(u"Result", 0);
      return 0;
    }
    if (job == 5)
      SetUpFaxFiles();
    else
      other = true;
  }
  if (other) {
    SetData("", 374);
    SetData("", 375);
  }
  if (kind_ != 102 && CheckDriverVersion() == 1) ApplyFaxSendEntry();
  int result = CDrvQvBase::SetDefaultPrinter(dialog);
  if ((result == 1 && kind_ == 101 && hidden) || (kind_ == 102 && hidden)) {
    const int e = CreateVexoPropFile();
    const int f = CreateOneTimeFile();
    result = result && e && f ? 1 : 0;
  }
  scope.TraceResult(u"Result", result);
  return result;
}

int CQvDdmBase::ResetDefaultPrinter() {
  Sleep(0);
  CTraceScope scope(u"", u"印刷属性初期化 CQvDdmBase::ResetDefaultPrinter()", owner_, logFlags_);
  if (!initialised()) return 0;
  DeleteItemFile(374);
  DeleteItemFile(375);
  const int result = CDrvQvBase::ResetDefaultPrinter();
  scope.TraceResult(u"Result", result);
  return result;
}

int CQvDdmBase::CreatePrinterDC(HDC* dc) {
  Sleep(0);
  CTraceScope scope(u"", u"デバイスコンテキストの作成 CQvDdmBase::CreatePrinterDC()", owner_, logFlags_);
  if (!initialised()) return 0;
  CreatePDInfo();
  int r = 0;
  if (kind_ == 102) {
    r = CreateVexoPropFile();
    if (faxDialogSuppressed_) {
      const int f = CreateOneTimeFile();
      r = r && f;
    } else {
      SetData("", 375);
    }
  } else {
    const int e = CreateVexoPropFile();
    const int f = CreateOneTimeFile();
    r = e && f;
  }
  if (kind_ != 102 && CheckDriverVersion() == 1) ApplyFaxSendEntry();
  const int made = CDrvQvBase::CreatePrinterDC(dc);
  r = r && made ? 1 : 0;
  if (!r) {
    CQvDdmBase::DeleteVexoPropFile(std::string());
    CQvDdmBase::DeleteOneTimeFile(std::string());
  }
  scope.TraceResult(u"Result", r);
  return r;
}

int CQvDdmBase::ResetPrinterDC(HDC dc) {
  Sleep(0);
  CTraceScope scope(u"", u"デバイスコンテキストの更新 CQvDdmBase::ResetPrinterDC()", owner_, logFlags_);
  if (!initialised()) return 0;
  CreatePDInfo();
  if (!UpdatePrinter(0, 0)) {
    scope.TraceResult(u"Result", 0);
    return 0;
  }
  std::vector<BYTE> dm = MasterDevmode();
  int outcome = 0;
  int source = 0;
  if (dm.size() < sizeof(DEVMODEA) || !GetData(&source, 265)) {
    scope.ShowErrorMessage(0, 4327, kLevelError);
  } else {
    outcome = 1;
    auto* mode = reinterpret_cast<DEVMODEA*>(dm.data());
    if (source != 258) {
      mode->dmDefaultSource = static_cast<SHORT>(source);
      mode->dmFields |= DM_DEFAULTSOURCE;
    }
    if (!ResetDCA(dc, mode)) scope.ShowErrorMessage(0, 4327, kLevelError);
    if (masterData_) masterData_->SetDevmode(mode, 1);
  }
  scope.TraceResult(u"Result", outcome);
  return 1;
}

int CQvDdmBase::DeletePrinterDC(HDC dc, int deleteFiles) {
  Sleep(0);
  CTraceScope scope(u"", u"デバイスコンテキストの削除 CQvDdmBase::DeletePrinterDC2()", owner_, logFlags_);
  if (!initialised()) return 0;
  const int r = CDrvQvBase::DeletePrinterDC(dc, 1);
  if (r && deleteFiles) {
    CQvDdmBase::DeleteVexoPropFile(std::string());
    CQvDdmBase::DeleteOneTimeFile(std::string());
  }
  scope.TraceResult(u"Result", r);
  return 1;
}
