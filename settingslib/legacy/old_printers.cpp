#include "settingslib/legacy/old_printers.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/win/memory.h"
#include "platform/win/winbase.h"
#include "settingslib/frame/messages.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/legacy/legacy_engine.h"

CQvOldPrinters::CQvOldPrinters(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                               LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CDrvQvBase(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  ClearMemberLists();
  handle_ = nullptr;
}

CQvOldPrinters::~CQvOldPrinters() {
  if (handle_) LO_DestroyDispatch(handle_);
  handle_ = nullptr;
}

int CQvOldPrinters::Initialize(HWND owner, DWORD logFlags) {
  Sleep(0);
  CTraceScope scope(u"プリンタオブジェクト初期化", u"CQvOldPrinters::Initialize()", owner, logFlags);
  logFlags_ = logFlags;
  owner_ = owner;
  initialised_ = 1;
  handle_ = LO_CreateDispatch(owner, printerName_, logFlags);
  return handle_ ? 1 : 0;
}

int CQvOldPrinters::GetDriverInfo(DriverInfoRecord* record) { return LO_GetDispatch(handle_, record); }

LONG CQvOldPrinters::GetDriverType() { return LO_GetDriverType(printerName_, logFlags_); }

LONG CQvOldPrinters::GetDriverTypeDetail() {
  LONG t = GetDriverType();
  if (t == kLegacyTypeRtnPrint || t == kLegacyTypeRtnFax) return LO_GetDriverTypeDetail_RTN(printerName_, logFlags_);
  if (t == kLegacyTypeZgb) return LO_GetDriverTypeDetail_ZGB2(printerName_, logFlags_);
  return -1;
}

LONG CQvOldPrinters::GetDriverID() { return LO_GetDriverID(printerName_, logFlags_); }

int CQvOldPrinters::SetAttribute(LONG keywordId, const char* value) {
  std::string keyword = LoadMessageTextA(static_cast<UINT>(keywordId)).substr(0, 255);
  if (keyword.empty()) return 0;
  std::string text = keyword + ":" + (value ? value : "");
  return LO_SetDispatch(handle_, text.c_str());
}

int CQvOldPrinters::ResetAttribute(LONG keywordId) {
  std::string keyword = LoadMessageTextA(static_cast<UINT>(keywordId)).substr(0, 255);
  if (keyword.empty()) return 0;
  return LO_ResetDispatch(handle_, keyword.c_str());
}

int CQvOldPrinters::SetDefaultPrinter(int dialog) { return LO_SetDefaultPrinterDispatch(handle_, dialog); }
int CQvOldPrinters::ResetDefaultPrinter() { return LO_ResetDefaultPrinterDispatch(handle_); }

int CQvOldPrinters::CreatePrinterDC(HDC* dc) {
  HDC made = LO_CreateDCDispatch(handle_);
  if (dc) *dc = made;
  return made ? 1 : 0;
}

int CQvOldPrinters::ResetPrinterDC(HDC dc) { return LO_ResetDCDispatch(handle_, dc); }
int CQvOldPrinters::DeletePrinterDC(HDC dc, int) { return LO_DeleteDCDispatch(handle_, dc); }

int CQvOldPrinters::SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) {
  return LO_SetFormDispatch(printerName_, logFlags_, n, longEdge, shortEdge, name, unit);
}

int CQvOldPrinters::GetJobOwner(int* mode, char* name) {
  return LO_GetJobOwnerDispatch(printerName_, mode, name, logFlags_);
}

int CQvOldPrinters::SetJobOwner(int mode, const char* name) {
  return LO_SetJobOwnerDispatch(printerName_, mode, name, logFlags_);
}

int CQvOldPrinters::GetUserNameAuthority(void* record) {
  return LO_GetUserNameAuthority(printerName_, record, logFlags_);
}

int CQvOldPrinters::SetUserNameAuthority(void* record) {
  return LO_SetUserNameAuthority(printerName_, record, logFlags_);
}

int CQvOldPrinters::GetStatus(PrintStatus* status) { return LO_GetStatusDispatch(handle_, status); }

int CQvOldPrinters::SetDevmode(const DEVMODEA* devmode) {
  return LO_SetDevmodeInfoDispatch(handle_, reinterpret_cast<const BYTE*>(devmode));
}

int CQvOldPrinters::GetDeviceInfo(DeviceInfo* info) {
  HGLOBAL block = LO_GetDeviceInfoDispatch(printerName_, logFlags_);
  if (!block) return 0;
  const void* p = GlobalLock(block);
  if (p && info) std::memcpy(info, p, sizeof(DeviceInfo));
  if (p) GlobalUnlock(block);
  LO_FreeDeviceInfo(block);
  return p && info ? 1 : 0;
}

int CQvOldPrinters::SetDeviceInfo(DeviceInfo* info) { return LO_SetDeviceInfoDispatch(info); }

int CQvOldPrinters::SetPaperMargin(const char* paperName, const SHORT* margins) {
  if (!margins) return 0;
  char text[260];
  std::snprintf(text, sizeof text, "%d,%d,%d,%d,%s", margins[3], margins[2], margins[0], margins[1],
                paperName ? paperName : "");
  return LO_SetPaperMargin(handle_, text);
}

int CQvOldPrinters::GetPaperMargin(const char* paperName, SHORT* answer) {
  return LO_GetPaperMargin(handle_, paperName, answer);
}

namespace {

bool ValidHeaderFooter(const HeaderFooterInfo& r) {
  for (const auto& e : r.elements)
    if ((e.enabled != 1 && e.enabled != 2) || e.position < 1 || e.position > 6) return false;
  if (!r.text[0]) return false;
  if (r.size < 5 || r.size > 24) return false;
  if ((r.weight != 1 && r.weight != 2) || (r.second != 1 && r.second != 2)) return false;
  return r.colour >= 1 && r.colour <= 7;
}

}  // namespace

int CQvOldPrinters::GetHeaderFooter(void* record) {
  Sleep(0);
  CTraceScope scope(u"ヘッダー／フッター情報の取得", u"CQvOldPrinters::GetHeaderFooter()", owner_, logFlags_);
  if (!handle_ || !handle_->headerFooterMemory || !record) return 0;
  void* block = GlobalLock(handle_->headerFooterMemory);
  if (!block) return 0;
  std::memcpy(record, block, sizeof(HeaderFooterInfo));
  GlobalUnlock(handle_->headerFooterMemory);
  return 1;
}

int CQvOldPrinters::SetHeaderFooter(void* record) {
  Sleep(0);
  CTraceScope scope(u"ヘッダー／フッター情報の設定", u"CQvOldPrinters::SetHeaderFooter()", owner_, logFlags_);
  if (!handle_ || !handle_->headerFooterMemory || !record) return 0;
  HeaderFooterInfo r;
  std::memcpy(&r, record, sizeof r);
  if (!ValidHeaderFooter(r)) return 0;
  void* block = GlobalLock(handle_->headerFooterMemory);
  if (!block) return 0;
  std::memcpy(block, &r, sizeof r);
  GlobalUnlock(handle_->headerFooterMemory);
  return 1;
}

int CQvOldPrinters::GetLegacyStatus(void* record) {
  return LO_GetStatus_VELDForm(handle_, static_cast<BYTE*>(record));
}

LONG CQvOldPrinters::GetFaxAddressNum() { return LO_GetFaxAddressNumDispatch(handle_); }

int CQvOldPrinters::GetFaxAddressInfo(FaxAddressInfo* info, LONG number) {
  return LO_GetFaxAddressInfoDispatch(handle_, info, number);
}

int CQvOldPrinters::GetFaxSendSheet(FaxSendSheet* sheet) { return LO_GetFaxSendSheetDispatch(handle_, sheet); }
int CQvOldPrinters::DeleteFaxAddressInfo() { return LO_DeleteFaxAddressInfoDispatch(handle_); }
int CQvOldPrinters::SetFaxShowDialog(int show) { return LO_SetFaxShowDialog(handle_, show); }
