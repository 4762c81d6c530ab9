// Fax exports: the destinations a fax driver's printer object collected, its send sheet, clearing the book
// and the send-confirmation dialog switch.
#include <cstring>

#include "settingslib/frame/export_support.h"
#include "settingslib/frame/fax_records.h"

namespace {

// Driver types a handle kind treats as fax drivers.
bool IsFaxType(LONG kind, LONG type) {
  if (kind == 1) return type == 2 || type == 101;
  return type == 2 || type == 101 || type == 102;
}

// The common start: handle, kind, trace. False ends the export with its failure value.
bool Start(ApiHandle* h, UINT traceId, bool rtnOnly = false) {
  if (!CheckedHandle(h)) return false;
  if (rtnOnly ? !Served(h, {2}) : !Served(h, {1, 2})) return false;
  TraceId(h, traceId);
  return true;
}

// A null record reports its message and ERROR_INVALID_DATA; a record is zeroed before use.
template <class Record>
bool Zeroed(ApiHandle* h, Record* record, UINT messageId) {
  if (!record) {
    ReportIf(FlagsOf(h), kLevelError, messageId);
    SetLastError(ERROR_INVALID_DATA);
    return false;
  }
  std::memset(record, 0, sizeof *record);
  return true;
}

}  // namespace

QVPAPI LONG qvPAPI_GetFaxAddressNum(ApiHandle* h) {
  return Guard<LONG>(0, [&]() -> LONG {
    if (!Start(h, 4073)) return 0;
    if (!IsFaxType(h->kind, h->object->GetDriverType())) return -1;
    return h->object->GetFaxAddressNum();
  });
}

QVPAPI int qvPAPI_GetFaxAddressInfo(ApiHandle* h, FaxAddressInfo* info, LONG index) {
  return Guard(0, [&] {
    if (!Start(h, 4074) || !Zeroed(h, info, 4328)) return 0;
    if (!IsFaxType(h->kind, h->object->GetDriverType())) return 0;
    return h->object->GetFaxAddressInfo(info, index);
  });
}

QVPAPI int qvPAPI_GetFaxAddressInfo2(ApiHandle* h, FaxAddressInfo2* info, LONG index) {
  return Guard(0, [&] {
    if (!Start(h, 4258, true) || !Zeroed(h, info, 4328)) return 0;
    if (h->object->GetDriverType() != 101) return 0;
    return h->object->GetFaxAddressInfo2(info, index);
  });
}

QVPAPI int qvPAPI_GetFaxSendSheet(ApiHandle* h, FaxSendSheet* sheet) {
  return Guard(0, [&] {
    if (!Start(h, 4075) || !Zeroed(h, sheet, 4329)) return 0;
    if (!IsFaxType(h->kind, h->object->GetDriverType())) return 0;
    return h->object->GetFaxSendSheet(sheet);
  });
}

QVPAPI int qvPAPI_DeleteFaxAddressInfo(ApiHandle* h) {
  return Guard(0, [&] {
    if (!Start(h, 4076)) return 0;
    if (!IsFaxType(h->kind, h->object->GetDriverType())) return 0;
    return h->object->DeleteFaxAddressInfo();
  });
}

QVPAPI int qvPAPI_SetFaxShowDialog(ApiHandle* h, int show) {
  return Guard(0, [&] {
    if (!CheckHandle(h)) return 0;
    if (h->kind != 2) return 1;
    LONG type = h->object->GetDriverType();
    if (type != 2 && type != 101 && type != 102) return 1;
    return h->object->SetFaxShowDialog(show);
  });
}
