#include "settingslib/legacy/old_printers.h"

#include "settingslib/frame/messages.h"
#include "settingslib/frame/trace.h"

CQvOldPrinters::CQvOldPrinters(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                               LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CDrvQvBase(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  ClearMemberLists();
}

CQvOldPrinters::~CQvOldPrinters() = default;

int CQvOldPrinters::Initialize(HWND owner, DWORD logFlags) {
  CTraceScope scope(u"プリンタオブジェクト初期化", u"CQvOldPrinters::Initialize()", owner, logFlags);
  logFlags_ = logFlags;
  owner_ = owner;
  initialised_ = 1;
  // No driver family of the legacy engine is served yet: no legacy handle.
  handle_ = nullptr;
  return handle_ ? 1 : 0;
}

LONG CQvOldPrinters::GetDriverType() { return 1000; }

LONG CQvOldPrinters::GetDriverTypeDetail() {
  LONG t = GetDriverType();
  return t == 100 || t == 101 || t == 200 ? 0 : -1;
}

int CQvOldPrinters::SetAttribute(LONG keywordId, const char*) {
  if (LoadMessageTextA(static_cast<UINT>(keywordId)).empty()) return 0;
  return 0;  // no family dispatcher serves settings yet
}

int CQvOldPrinters::ResetAttribute(LONG keywordId) {
  if (keywordId == 0 || LoadMessageTextA(static_cast<UINT>(keywordId)).empty()) return 0;
  return 0;
}
