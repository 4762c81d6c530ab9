/*
 * Runs a data-manager session from printer name to item read. Opening resolves the printer's
 * driver and version to a registration, which the session then points to. A read lends the
 * session's items to a data object's item table, with the printer and driver facts added just for
 * that run, and a close frees the session. Failures return 0 or null.
 */
#include "settingslib/ddm/ddm_session.h"

#include <new>

#include "settingslib/ddm/ddm_driver.h"
#include "settingslib/ddm/ddm_errors.h"

int DdmOpenSession(const char* printerName, DdmSession** session) {
  DriverNameBuffer driver = {};
  if (!GetPrinterDriverName(printerName, driver)) return 0;
  if (!FindDriverRegistration(driver, 0xFFFFFFFFu, nullptr)) return 0;
  DWORD version = 0;
  std::string versionText;
  if (!GetPrinterDriverVersion(printerName, driver, &version, &versionText)) return 0;
  size_t index = 0;
  // The lookup above asks for no index and only decides whether to go on; this one, with the
  // version just read, picks the registration the session keeps.
  if (!FindDriverRegistration(driver, version, &index)) return 0;
  auto* s = new (std::nothrow) DdmSession;
  if (!s) {
    qvMFAPI_SetLastError(kDdmFatal | kDdmErrMemory);
    return 0;
  }
  try {
    s->printerName = printerName ? printerName : "";
    s->driverVersion = versionText;
  } catch (const std::bad_alloc&) {
    delete s;
    qvMFAPI_SetLastError(kDdmFatal | kDdmErrMemory);
    return 0;
  }
  s->registration = DdmDriverRegistrations()[index];
  // Without an output pointer the session is freed and 1 still returned, so a caller can ask only
  // whether the printer resolves to a registration.
  if (session) *session = s;
  else delete s;
  return 1;
}

CDdmDataBase* DdmCreateDataObject(DdmSession* session) {
  if (!session || !session->registration) {
    qvMFAPI_SetLastError(kDdmErrParameter);
    return nullptr;
  }
  // A registration without a creator yields null, and no error is set here.
  if (!session->registration->creator) return nullptr;
  return session->registration->creator(session->printerName.c_str(), session->registration);
}

namespace {

void AddSessionItems(DdmSession* s) {
  s->items.AppendInt(kDdmIdMinVersion, static_cast<LONG>(s->registration->minVersion));
  s->items.AppendText(kDdmIdVersionText, s->driverVersion);
  s->items.AppendText(kDdmIdDriverName, s->registration->driverName);
  s->items.AppendText(kDdmIdPrinterName, s->printerName);
  s->items.AppendInt(kDdmIdSpace, static_cast<LONG>(s->idSpace));
}

void RemoveSessionItems(DdmSession* s) {
  s->items.RemoveItems({kDdmIdMinVersion, kDdmIdVersionText, kDdmIdDriverName, kDdmIdPrinterName});
}

}  // namespace

int DdmReadItems(DdmSession* session, CDdmDataBase* data) {
  if (!session || !session->registration) {
    qvMFAPI_SetLastError(kDdmErrParameter);
    return 0;
  }
  if (data) {
    // This reference balances the Release below; an object created here already carries the one
    // its creator took.
    data->AddRef();
  } else {
    data = DdmCreateDataObject(session);
    if (!data) return 0;
  }
  AddSessionItems(session);
  int result = data->RunItemTable(kDdmAccessRead, &session->items, 1);
  RemoveSessionItems(session);
  // A failed run counts as success unless a fatal error is pending.
  if (!result && !DdmFatalPending()) result = 1;
  data->Release();
  return result;
}

int DdmCloseSession(DdmSession* session) {
  if (!session) {
    qvMFAPI_SetLastError(kDdmErrParameter);
    return 0;
  }
  delete session;
  return 1;
}
