// Printer data and forms.
#include <cstring>

#include <map>
#include <mutex>

#include "platform/machine/journal.h"
#include "platform/machine/store_db.h"
#include "platform/registry/registry.h"
#include "platform/spool/printerdata_calls.h"
#include "platform/spool/spool_internal.h"
#include "platform/text/text.h"

using namespace plat::spool;

namespace {

// Opens the printer's key `keyName` (relative to the printer key). Answers an ERROR_* code.
DWORD OpenDataKey(HANDLE hPrinter, LPCWSTR keyName, bool write, HKEY* key) {
  // On success the caller owns `*key` and must close it; on any refusal here `*key` is not
  // touched.
  HandleInfo hi;
  auto p = PrinterOfHandle(hPrinter, &hi);
  // The refusal code comes from the thread's last error, so nothing may run between the failed
  // lookup and this read of it.
  if (!p) return GetLastError();
  if (!keyName || !*keyName) return ERROR_INVALID_PARAMETER;
  // Reading needs no particular access, but a write needs a handle that was opened with
  // PRINTER_ACCESS_ADMINISTER.
  if (write && !(hi.access & PRINTER_ACCESS_ADMINISTER)) return ERROR_ACCESS_DENIED;
  std::u16string path = PrinterKeyPath(p->name) + u"\\" + keyName;
  // A write creates a key that does not exist yet, while a read just opens it. A printer without
  // data under `keyName` thus gives readers an error, and EnumPrinterDataW depends on that to
  // report an empty list.
  if (write)
    return static_cast<DWORD>(RegCreateKeyExW(HKEY_LOCAL_MACHINE, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                                              nullptr, key, nullptr));
  return static_cast<DWORD>(RegOpenKeyExW(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_READ, key));
}

// The buffer sizes of the reads, by value name.
std::mutex g_readsLock;
// The map is built on first use. The callers hold g_readsLock around the call and for as long as
// they use the reference.
std::map<std::u16string, std::vector<DWORD>>& Reads() {
  static std::map<std::u16string, std::vector<DWORD>> reads;
  return reads;
}
// Keys compare exactly, so two spellings of one value name that differ in case keep separate
// lists.
void NoteRead(const std::u16string& valueName, DWORD size) {
  std::lock_guard<std::mutex> lock(g_readsLock);
  Reads()[valueName].push_back(size);
}

}  // namespace

namespace plat::testing {
// Returns a copy made under the lock, so later reads do not change it. A name that was not read
// gives an empty vector, and the lookup uses find so that asking adds no entry.
std::vector<DWORD> PrinterDataReadSizes(const std::u16string& valueName) {
  std::lock_guard<std::mutex> lock(g_readsLock);
  const auto it = Reads().find(valueName);
  return it == Reads().end() ? std::vector<DWORD>() : it->second;
}
}  // namespace plat::testing

// Queries the value twice, first for its type and size and then for its bytes, so a caller can
// pass a null buffer to learn the size and call again with room for it.
DWORD GetPrinterDataExW(HANDLE hPrinter, LPCWSTR keyName, LPCWSTR valueName, LPDWORD pType, LPBYTE pData,
                        DWORD nSize, LPDWORD pcbNeeded) {
  if (!pcbNeeded) return ERROR_INVALID_PARAMETER;
  // Noted before the handle and key are checked, so a read that fails later is counted as well;
  // one without `pcbNeeded` is not.
  NoteRead(valueName ? std::u16string(valueName) : std::u16string(), nSize);
  // The size and the data from one snapshot: a writer in between cannot make them disagree.
  plat::StoreCall call(false);
  *pcbNeeded = 0;
  HKEY key = nullptr;
  DWORD r = OpenDataKey(hPrinter, keyName, false, &key);
  if (r != ERROR_SUCCESS) return r;
  DWORD type = 0, cb = 0;
  r = static_cast<DWORD>(RegQueryValueExW(key, valueName, nullptr, &type, nullptr, &cb));
  if (r == ERROR_SUCCESS) {
    *pcbNeeded = cb;
    if (pType) *pType = type;
    // The type and size are already stored when the buffer is refused. For a 10-byte value and
    // nSize 4, the caller gets ERROR_MORE_DATA with `*pcbNeeded` set to 10 and pData untouched.
    if (!pData || nSize < cb) {
      r = ERROR_MORE_DATA;
    } else {
      // `got` goes in as the buffer's capacity and comes back as the number of bytes written,
      // which then replaces the size from the first query.
      DWORD got = nSize;
      r = static_cast<DWORD>(RegQueryValueExW(key, valueName, nullptr, &type, pData, &got));
      *pcbNeeded = got;
    }
  }
  RegCloseKey(key);
  call.Finish(false);
  return r;
}

// Forwards to the Ex form, which notes the read, so one call adds one entry to the sizes.
DWORD GetPrinterDataW(HANDLE hPrinter, LPCWSTR valueName, LPDWORD pType, LPBYTE pData, DWORD nSize,
                      LPDWORD pcbNeeded) {
  return GetPrinterDataExW(hPrinter, SPLDS_DRIVER_KEY_DEFAULT, valueName, pType, pData, nSize, pcbNeeded);
}

// The writes below find the printer and change its key in one call.
DWORD SetPrinterDataExW(HANDLE hPrinter, LPCWSTR keyName, LPCWSTR valueName, DWORD type, const BYTE* pData,
                        DWORD cbData) {
  // A null pointer is accepted together with a zero length, which stores an empty value.
  if (!pData && cbData) return ERROR_INVALID_PARAMETER;
  plat::StoreCall call;
  HKEY key = nullptr;
  DWORD r = OpenDataKey(hPrinter, keyName, true, &key);
  if (r == ERROR_SUCCESS) {
    r = static_cast<DWORD>(RegSetValueExW(key, valueName, 0, type, pData, cbData));
    RegCloseKey(key);
  }
  // The registry error wins: a failure of Finish is reported just when the write itself had
  // succeeded, since the last error would otherwise hide the real cause.
  if (!call.Finish(r != ERROR_SUCCESS) && r == ERROR_SUCCESS) r = GetLastError();
  return r;
}

DWORD SetPrinterDataW(HANDLE hPrinter, LPCWSTR valueName, DWORD type, const BYTE* pData, DWORD cbData) {
  return SetPrinterDataExW(hPrinter, SPLDS_DRIVER_KEY_DEFAULT, valueName, type, pData, cbData);
}

// Opens the key for writing, so the handle needs administer access and a missing key is created
// first. A missing value is therefore reported by RegDeleteValueW and not by the open.
DWORD DeletePrinterDataW(HANDLE hPrinter, LPCWSTR valueName) {
  plat::StoreCall call;
  HKEY key = nullptr;
  DWORD r = OpenDataKey(hPrinter, SPLDS_DRIVER_KEY_DEFAULT, true, &key);
  if (r == ERROR_SUCCESS) {
    r = static_cast<DWORD>(RegDeleteValueW(key, valueName));
    RegCloseKey(key);
  }
  if (!call.Finish(r != ERROR_SUCCESS) && r == ERROR_SUCCESS) r = GetLastError();
  return r;
}

DWORD EnumPrinterDataW(HANDLE hPrinter, DWORD index, LPWSTR valueName, DWORD cbValueName, LPDWORD pcbValueName,
                       LPDWORD pType, LPBYTE pData, DWORD cbData, LPDWORD pcbData) {
  if (!pcbValueName || !pcbData) return ERROR_INVALID_PARAMETER;
  // The sizes and the value from one snapshot: a writer in between cannot grow it past the buffers.
  plat::StoreCall call(false);
  HKEY key = nullptr;
  DWORD r = OpenDataKey(hPrinter, SPLDS_DRIVER_KEY_DEFAULT, false, &key);
  // A printer whose data key was not created yet has no values, so enumeration ends at once
  // instead of failing.
  if (r == ERROR_FILE_NOT_FOUND) return ERROR_NO_MORE_ITEMS;
  if (r != ERROR_SUCCESS) return r;
  // Sizes first, so the caller learns both needs even when one buffer is short.
  DWORD cch = 0, cb = 0, type = 0;
  DWORD maxName = 0, maxData = 0;
  // Asks for the longest name and largest value in the key, so that one enumeration call fits
  // whichever value `index` selects.
  RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &maxName, &maxData, nullptr,
                   nullptr);
  // The name length excludes the terminator, hence one more character. The extra data byte keeps
  // the vector from being empty, so data() points at real storage even if all values are empty.
  std::vector<WCHAR> name(maxName + 1, 0);
  std::vector<BYTE> data(maxData + 1, 0);
  cch = maxName + 1;
  cb = maxData + 1;
  r = static_cast<DWORD>(RegEnumValueW(key, index, name.data(), &cch, nullptr, &type, data.data(), &cb));
  RegCloseKey(key);
  call.Finish(false);
  if (r != ERROR_SUCCESS) return r;
  // The name is measured in bytes with its terminator: a name of 4 characters needs (4 + 1) * 2 =
  // 10. RegEnumValueW returned the length without the terminator.
  DWORD needName = (cch + 1) * 2;
  *pcbValueName = needName;
  *pcbData = cb;
  // Both needs are stored before this test. A value without data does not need a data buffer, so
  // pData may be null when `cb` is 0.
  if (!valueName || cbValueName < needName || (cb && (!pData || cbData < cb))) return ERROR_MORE_DATA;
  std::memcpy(valueName, name.data(), cch * 2);
  valueName[cch] = 0;
  if (cb) std::memcpy(pData, data.data(), cb);
  if (pType) *pType = type;
  return ERROR_SUCCESS;
}

// Works as the wide form does, but queries through RegQueryValueExA, so the size checked against
// nSize is the one that call reports. The key name is widened because OpenDataKey takes wide text.
DWORD GetPrinterDataExA(HANDLE hPrinter, LPCSTR keyName, LPCSTR valueName, LPDWORD pType, LPBYTE pData,
                        DWORD nSize, LPDWORD pcbNeeded) {
  if (!pcbNeeded) return ERROR_INVALID_PARAMETER;
  // The name is widened before it is noted, so reads through either form land in the same list.
  NoteRead(valueName ? plat::AnsiToUtf16(valueName) : std::u16string(), nSize);
  // The size and the data from one snapshot, as the wide form reads them.
  plat::StoreCall call(false);
  *pcbNeeded = 0;
  std::u16string wkey = keyName ? plat::AnsiToUtf16(keyName) : std::u16string();
  HKEY key = nullptr;
  // A null key name stays null, so OpenDataKey refuses it in the same way as in the wide form.
  DWORD r = OpenDataKey(hPrinter, keyName ? wkey.c_str() : nullptr, false, &key);
  if (r != ERROR_SUCCESS) return r;
  DWORD type = 0, cb = 0;
  r = static_cast<DWORD>(RegQueryValueExA(key, valueName, nullptr, &type, nullptr, &cb));
  if (r == ERROR_SUCCESS) {
    *pcbNeeded = cb;
    if (pType) *pType = type;
    if (!pData || nSize < cb) {
      r = ERROR_MORE_DATA;
    } else {
      DWORD got = nSize;
      r = static_cast<DWORD>(RegQueryValueExA(key, valueName, nullptr, &type, pData, &got));
      *pcbNeeded = got;
    }
  }
  RegCloseKey(key);
  call.Finish(false);
  return r;
}

DWORD GetPrinterDataA(HANDLE hPrinter, LPCSTR valueName, LPDWORD pType, LPBYTE pData, DWORD nSize,
                      LPDWORD pcbNeeded) {
  return GetPrinterDataExA(hPrinter, "PrinterDriverData", valueName, pType, pData, nSize, pcbNeeded);
}

// The key name is widened for OpenDataKey, while the value name and data go to RegSetValueExA as
// they came.
DWORD SetPrinterDataExA(HANDLE hPrinter, LPCSTR keyName, LPCSTR valueName, DWORD type, const BYTE* pData,
                        DWORD cbData) {
  if (!pData && cbData) return ERROR_INVALID_PARAMETER;
  std::u16string wkey = keyName ? plat::AnsiToUtf16(keyName) : std::u16string();
  plat::StoreCall call;
  HKEY key = nullptr;
  DWORD r = OpenDataKey(hPrinter, keyName ? wkey.c_str() : nullptr, true, &key);
  if (r == ERROR_SUCCESS) {
    r = static_cast<DWORD>(RegSetValueExA(key, valueName, 0, type, pData, cbData));
    RegCloseKey(key);
  }
  if (!call.Finish(r != ERROR_SUCCESS) && r == ERROR_SUCCESS) r = GetLastError();
  return r;
}

DWORD SetPrinterDataA(HANDLE hPrinter, LPCSTR valueName, DWORD type, const BYTE* pData, DWORD cbData) {
  return SetPrinterDataExA(hPrinter, "PrinterDriverData", valueName, type, pData, cbData);
}

namespace {

// `rec` is null when there is no room for records. The string still goes through the packer then,
// so its space is counted, and just the copy of the fixed part is skipped.
void PackForm(Packer& pk, BYTE* rec, const Form& f) {
  FORM_INFO_1W r{};
  r.Flags = f.flags;
  r.pName = pk.String(f.name);
  r.Size = f.size;
  r.ImageableArea = f.area;
  if (rec) std::memcpy(rec, &r, sizeof r);
}

// The imageable area must be non-empty and lie within the sheet, whose edges it may touch. For a
// sheet of 210000 by 297000, an area of 0, 0, 210000, 297000 passes and a right edge of 210001
// does not.
bool FormValid(const FORM_INFO_1W* f, bool needName = true) {
  return f && (!needName || (f->pName && *f->pName)) && f->Size.cx > 0 && f->Size.cy > 0 && f->ImageableArea.left >= 0 &&
         f->ImageableArea.top >= 0 && f->ImageableArea.left < f->ImageableArea.right &&
         f->ImageableArea.top < f->ImageableArea.bottom && f->ImageableArea.right <= f->Size.cx &&
         f->ImageableArea.bottom <= f->Size.cy;
}

// Writes the layout that ParseForms reads back: size as [cx, cy] and area as [left, top, right,
// bottom]. A change here needs the same change there.
nlohmann::json FormJson(const FORM_INFO_1W* f) {
  return nlohmann::json{{"name", ToUtf8(f->pName)},
                        {"size", {f->Size.cx, f->Size.cy}},
                        {"area", {f->ImageableArea.left, f->ImageableArea.top, f->ImageableArea.right,
                                  f->ImageableArea.bottom}}};
}

enum class FormChange { Add, Set, Delete };

// Changes the user forms in printers.json; built-in forms (the printer's papers) cannot be changed.
BOOL ChangeFormOnce(HANDLE hPrinter, LPCWSTR name, const FORM_INFO_1W* f, FormChange what) {
  auto p = PrinterOfHandle(hPrinter);
  if (!p) return FALSE;
  if (!name || !*name) {
    SetLastError(ERROR_INVALID_FORM_NAME);
    return FALSE;
  }
  // Looks through the standard papers and the printer's own papers as PrinterForms lists them.
  // User forms are passed over because the update below looks for them in the store itself.
  for (const Form& b : PrinterForms(*p)) {
    if (b.flags != FORM_USER && NamesEqual(b.name, name)) {
      SetLastError(what == FormChange::Add ? ERROR_FILE_EXISTS : ERROR_INVALID_PARAMETER);
      return FALSE;
    }
  }
  // Carries the reason out of the callback. UpdatePrinterStore can return true although the
  // callback declined to change anything, so its result alone does not tell that the form was
  // refused.
  DWORD error = ERROR_SUCCESS;
  bool ok = UpdatePrinterStore([&](nlohmann::json& root) {
    if (!root.is_object()) root = nlohmann::json::object();
    // Indexing adds a null member when the store has no forms yet; the next line turns that into
    // an array.
    nlohmann::json& forms = root["forms"];
    if (!forms.is_array()) forms = nlohmann::json::array();
    for (size_t i = 0; i < forms.size(); ++i) {
      const nlohmann::json& e = forms[i];
      // Entries without a text name cannot match. They are stepped over and stay in the list.
      if (!e.is_object() || !e.contains("name") || !e["name"].is_string()) continue;
      if (!NamesEqual(ToUtf16(e["name"].get<std::string>()), name)) continue;
      switch (what) {
        case FormChange::Add:
          error = ERROR_FILE_EXISTS;
          return false;
        case FormChange::Set:
          forms[i] = FormJson(f);
          forms[i]["name"] = e["name"];
          return true;
        // Erasing shifts the later entries and leaves `e` dangling, so the callback returns at
        // once.
        case FormChange::Delete:
          forms.erase(i);
          return true;
      }
    }
    // No stored form has the name: an Add goes on to append, while the other two changes have
    // nothing to work on.
    if (what != FormChange::Add) {
      error = ERROR_INVALID_FORM_NAME;
      return false;
    }
    forms.push_back(FormJson(f));
    return true;
  });
  // Without a reason from the callback, a false result means that the store could not be read or
  // written.
  if (error == ERROR_SUCCESS && !ok) error = ERROR_CANTWRITE;
  if (error != ERROR_SUCCESS) {
    SetLastError(error);
    return FALSE;
  }
  return TRUE;
}

// The printer's papers and the forms read and written in one call.
BOOL ChangeForm(HANDLE hPrinter, LPCWSTR name, const FORM_INFO_1W* f, FormChange what) {
  plat::StoreCall call;
  // The count is taken before the change, so that BusyIfLockMet can compare against the state at
  // the start of this call.
  const uint64_t waits = plat::StoreLockTimeouts();
  const BOOL ok = ChangeFormOnce(hPrinter, name, f, what);
  if (!ok) BusyIfLockMet(waits);
  // Finish stands first in the expression so that it runs after a failed change too; swapping the
  // operands would skip it then.
  return call.Finish(!ok) && ok;
}

}  // namespace

BOOL EnumFormsW(HANDLE hPrinter, DWORD level, LPBYTE buffer, DWORD cbBuf, LPDWORD pcbNeeded, LPDWORD pcReturned) {
  plat::db::FileCheckScope check;  // its transactions check the database file once
  if (!pcbNeeded || !pcReturned) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  *pcReturned = 0;
  auto p = PrinterOfHandle(hPrinter);
  if (!p) return FALSE;
  if (level != 1) {
    SetLastError(ERROR_INVALID_LEVEL);
    return FALSE;
  }
  std::vector<Form> forms = PrinterForms(*p);
  // PackInto gets the total size of the fixed records, and the callback places form i at i *
  // sizeof(FORM_INFO_1W). The count is stored on success alone, so a short buffer leaves
  // `*pcReturned` at 0.
  BOOL ok = PackInto(buffer, cbBuf, pcbNeeded, sizeof(FORM_INFO_1W) * forms.size(), [&](Packer& pk, BYTE* recs) {
    for (size_t i = 0; i < forms.size(); ++i)
      PackForm(pk, recs ? recs + i * sizeof(FORM_INFO_1W) : nullptr, forms[i]);
  });
  if (ok) *pcReturned = static_cast<DWORD>(forms.size());
  return ok;
}

BOOL GetFormW(HANDLE hPrinter, LPCWSTR formName, DWORD level, LPBYTE buffer, DWORD cbBuf, LPDWORD pcbNeeded) {
  plat::db::FileCheckScope check;  // its transactions check the database file once
  auto p = PrinterOfHandle(hPrinter);
  if (!p) return FALSE;
  if (level != 1) {
    SetLastError(ERROR_INVALID_LEVEL);
    return FALSE;
  }
  // A null name takes the same path as an unknown one and ends in ERROR_INVALID_FORM_NAME.
  if (const std::optional<Form> f = formName ? FindPrinterForm(*p, formName) : std::nullopt)
    return PackInto(buffer, cbBuf, pcbNeeded, sizeof(FORM_INFO_1W), [&](Packer& pk, BYTE* rec) { PackForm(pk, rec, *f); });
  SetLastError(ERROR_INVALID_FORM_NAME);
  return FALSE;
}

BOOL AddFormW(HANDLE hPrinter, DWORD level, LPBYTE form) {
  const FORM_INFO_1W* f = reinterpret_cast<const FORM_INFO_1W*>(form);
  if (!LookupPrinterHandle(hPrinter)) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  if (level != 1) {
    SetLastError(ERROR_INVALID_LEVEL);
    return FALSE;
  }
  if (!FormValid(f)) {
    // A null form or a missing or empty name is reported as a name error; with a name present, the
    // fault must lie in the size or area.
    SetLastError(f && f->pName && *f->pName ? ERROR_INVALID_FORM_SIZE : ERROR_INVALID_FORM_NAME);
    return FALSE;
  }
  return ChangeForm(hPrinter, f->pName, f, FormChange::Add);
}

BOOL SetFormW(HANDLE hPrinter, LPCWSTR formName, DWORD level, LPBYTE form) {
  const FORM_INFO_1W* f = reinterpret_cast<const FORM_INFO_1W*>(form);
  if (!LookupPrinterHandle(hPrinter)) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  if (level != 1) {
    SetLastError(ERROR_INVALID_LEVEL);
    return FALSE;
  }
  if (!FormValid(f, false)) {
    SetLastError(ERROR_INVALID_FORM_SIZE);
    return FALSE;
  }
  return ChangeForm(hPrinter, formName, f, FormChange::Set);
}

// The handle and name are checked in ChangeFormOnce. The null form is fine because the Delete
// branch does not read it.
BOOL DeleteFormW(HANDLE hPrinter, LPCWSTR formName) {
  return ChangeForm(hPrinter, formName, nullptr, FormChange::Delete);
}
