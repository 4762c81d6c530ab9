#include "settingslib/legacy/rtn/rtn_job_owner.h"

#include <cstring>
#include <string>
#include <vector>

#include "platform/win/errors.h"
#include "settingslib/frame/messages.h"
#include "settingslib/legacy/layoutmaps/rtn95_map.h"
#include "settingslib/legacy/layoutmaps/rtnnt_map.h"
#include "settingslib/legacy/legacy_system.h"
#include "settingslib/legacy/rtn/rtn_family.h"
#include "settingslib/legacy/rtn/rtn_stores.h"
#include "settingslib/legacy/rtn/rtn_user_settings.h"

namespace {

constexpr int kStored[6] = {2, 0, 1, 3, 4, 5};
constexpr size_t kMaxName = 32;

// Layouts that keep the name in the first name field.
bool FirstNameLayout(int layout, int lastSmall) {
  return (layout >= 1 && layout <= lastSmall) || layout == 100 || layout == 200 || layout == 400;
}

void CopyName(char* out, const char* text) {
  if (!out) return;
  const size_t n = strnlen(text, kMaxName);
  std::memcpy(out, text, n);
  out[n] = 0;
}

int Refused() {
  SetLibraryLastError(ERROR_INVALID_PARAMETER);
  return 0;
}

// The stored kind and the name to write, or -1 when the driver or layout does not keep the owner asked for.
int StoredKindFor(const char* printerName, int kind, const char* name, bool nt, int layout, std::string* cut) {
  if (!name || strnlen(name, kMaxName + 1) > kMaxName) return -1;
  const int stored = RtnStoredOwnerKind(kind);
  if (stored < 0) return -1;
  char driver[261] = {};
  const int cls = GetPrinterDriverNameAndVersion(printerName, driver, 0) ? DetectRtnDriverClass(driver) : -1;
  size_t limit = kMaxName;
  if (cls == 0 || cls == 1) {
    if (stored == 5) return -1;
    limit = 25;
  } else if (cls >= 2 && cls <= 5) {
    if (!(stored == 0 || stored == 1 || (nt && stored == 5))) return -1;
  }
  if (layout >= 1 && layout <= 6 && stored >= 3) return -1;
  *cut = std::string(name, strnlen(name, limit));
  return stored;
}

// Whether `name` still holds the text of the name field it would be written to, as reading hands it out (at
// most 32 characters): then the stored name is kept whole (the class's cut would shorten it).
bool NameAsReadNt(const char* printerName, int layout, int kind, const char* name) {
  char text[260] = {};
  if (FirstNameLayout(layout, 8)) NT40ReadPdField0x12Rtn(printerName, text);
  else if (kind == 5) NT40ReadPdField0x600Rtn(printerName, text);
  else NT40ReadPdField0x12For9Rtn(printerName, text);
  text[sizeof text - 1] = 0;
  return std::string(text, strnlen(text, kMaxName)) == name;
}

bool NameAsRead95(const char* printerName, int layout, const char* name) {
  char text[260] = {};
  if (layout >= 1 && layout <= 6) Win95ReadDmField0x2C7Rtn(printerName, text);
  else if (FirstNameLayout(layout, 8) && layout >= 7) Win95ReadPdField0xERtn(printerName, text);
  else Win95ReadPdField0xEFor9Rtn(printerName, text);
  text[sizeof text - 1] = 0;
  return std::string(text, strnlen(text, kMaxName)) == name;
}

}  // namespace

int RtnStoredOwnerKind(int kind) { return kind >= 0 && kind <= 5 ? kStored[kind] : -1; }

int RtnInterfaceOwnerKind(int stored) {
  for (int k = 0; k < 6; ++k)
    if (kStored[k] == stored) return k;
  return -1;
}

int NT40GetJobOwnerRtn(const char* printerName, int* kind, char* name) {
  const int layout = NT40GetDmLayoutRtn();
  // The readers answer 0 and an empty name for a store they cannot read: that is no job owner.
  std::vector<BYTE> data;
  if (!ReadRtnPrinterData(printerName, true, &data)) return 0;
  const int stored = static_cast<int>(NT40ReadPdField0x10Rtn(printerName));
  char text[260] = {};
  if (FirstNameLayout(layout, 8)) NT40ReadPdField0x12Rtn(printerName, text);
  else if (stored == 5) NT40ReadPdField0x600Rtn(printerName, text);
  else NT40ReadPdField0x12For9Rtn(printerName, text);
  text[sizeof text - 1] = 0;
  CopyName(name, text);
  const int k = RtnInterfaceOwnerKind(stored);
  if (k >= 0 && kind) *kind = k;
  return 1;
}

int Win95GetJobOwnerRtn(const char* printerName, int* kind, char* name) {
  const int layout = W95GetDmLayoutRtn();
  char text[260] = {};
  int stored = 0;
  std::vector<BYTE> data;
  DWORD size = 0;
  if (layout >= 1 && layout <= 6 ? Win95ReadDefaultDevModeBufferRtn(printerName, &size).empty()
                                 : !ReadRtnPrinterData(printerName, false, &data))
    return 0;
  if (layout >= 1 && layout <= 6) {
    stored = static_cast<int>(Win95ReadDmField0x2C5Rtn(printerName));
    Win95ReadDmField0x2C7Rtn(printerName, text);
  } else {
    stored = static_cast<int>(Win95ReadPdField0xCRtn(printerName));
    if (FirstNameLayout(layout, 8) && layout >= 7) Win95ReadPdField0xERtn(printerName, text);
    else if (stored == 5) Win95ReadPdField0x32ERtn(printerName, text);
    else Win95ReadPdField0xEFor9Rtn(printerName, text);
  }
  text[sizeof text - 1] = 0;
  CopyName(name, text);
  const int k = RtnInterfaceOwnerKind(stored);
  if (k >= 0 && kind) *kind = k;
  return 1;
}

int NT40SetJobOwnerRtn(const char* printerName, int kind, const char* name) {
  const int layout = NT40GetDmLayoutRtn();
  std::string cut;
  const int stored = StoredKindFor(printerName, kind, name, true, layout, &cut);
  if (stored < 0) return Refused();
  const bool asRead = NameAsReadNt(printerName, layout, kind, name);
  int named = 1;
  if (!asRead) {
    if (FirstNameLayout(layout, 8)) named = NT40WritePdField0x12Rtn(printerName, cut.c_str());
    else if (kind == 5) named = NT40WritePdField0x600Rtn(printerName, cut.c_str());
    else named = NT40WritePdField0x12For9Rtn(printerName, cut.c_str());
  }
  if (!named || !NT40WritePdField0x10Rtn(printerName, static_cast<DWORD>(stored))) return Refused();
  // The kind-5 user name is also the per-user record's (its other items kept; a printer without one keeps
  // the owner all the same).
  if (!FirstNameLayout(layout, 8) && kind == 5 && !asRead) NT40SetUserSettingNameRtn(printerName, cut.c_str());
  return 1;
}

int Win95SetJobOwnerRtn(const char* printerName, int kind, const char* name) {
  const int layout = W95GetDmLayoutRtn();
  std::string cut;
  const int stored = StoredKindFor(printerName, kind, name, false, layout, &cut);
  if (stored < 0) return Refused();
  const bool asRead = NameAsRead95(printerName, layout, name);
  int ok = 0;
  if (asRead) {
    ok = layout >= 1 && layout <= 6 ? Win95WriteDmField0x2C5Rtn(printerName, static_cast<DWORD>(stored))
                                    : Win95WritePdField0xCRtn(printerName, static_cast<DWORD>(stored));
  } else if (layout >= 1 && layout <= 6) {
    // The default device mode keeps the owner on layouts 3 and 4 only (the others refuse the write).
    ok = Win95WriteDmField0x2C7Rtn(printerName, cut.c_str()) &&
         Win95WriteDmField0x2C5Rtn(printerName, static_cast<DWORD>(stored));
  } else {
    const int named = FirstNameLayout(layout, 8) && layout >= 7 ? Win95WritePdField0xERtn(printerName, cut.c_str())
                                                                 : Win95WritePdField0xEFor9Rtn(printerName, cut.c_str());
    ok = named && Win95WritePdField0xCRtn(printerName, static_cast<DWORD>(stored));
  }
  return ok ? 1 : Refused();
}
