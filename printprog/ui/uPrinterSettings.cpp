#include "printprog/ui/uPrinterSettings.h"

#include <utility>

#include "platform/machine/journal.h"
#include "platform/registry/registry.h"
#include "printprog/session/uTypeConv.h"

namespace lmp {

namespace {

std::u16string keyOf(const std::u16string& printer) { return std::u16string(kPrinterSettingsKey) + u"\\" + printer; }

// A value not there, or not text, is `def`; one that cannot be read sets `error`.
std::u16string readString(HKEY key, const char16_t* name, const std::u16string& def, long& error) {
  DWORD type = 0, size = 0;
  LONG rc = RegQueryValueExW(key, name, nullptr, &type, nullptr, &size);
  if (rc != ERROR_SUCCESS) {
    if (rc != ERROR_FILE_NOT_FOUND && !error) error = rc;
    return def;
  }
  if (type != REG_SZ) return def;
  std::u16string text(size / sizeof(char16_t) + 1, u'\0');
  size = static_cast<DWORD>(text.size() * sizeof(char16_t));
  rc = RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(text.data()), &size);
  if (rc != ERROR_SUCCESS) {
    if (!error) error = rc;
    return def;
  }
  return text.substr(0, text.find(u'\0'));
}

LONG writeString(HKEY key, const char16_t* name, const std::u16string& value) {
  return RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                        static_cast<DWORD>((value.size() + 1) * sizeof(char16_t)));
}

}  // namespace

CPrinterSettings::CPrinterSettings(const std::u16string& name) : printerName(name) { loadSettings(); }

void CPrinterSettings::loadSettings() {
  readError = 0;
  if (printerName.empty()) return;
  settingRight = 0;
  settingDown = 0;
  settingWidth = 100;
  settingHeight = 100;
  plat::StoreCall call(false);  // one snapshot
  HKEY key = nullptr;
  const LONG opened = RegOpenKeyExW(HKEY_CURRENT_USER, keyOf(printerName).c_str(), 0, KEY_READ, &key);
  if (opened != ERROR_SUCCESS) {
    if (opened != ERROR_FILE_NOT_FOUND) readError = opened;
    call.Finish(false);
    return;
  }
  settingRight = vfloat(readString(key, u"right", u"0", readError), 0);
  settingDown = vfloat(readString(key, u"down", u"0", readError), 0);
  settingWidth = vfloat(readString(key, u"width", u"100", readError), 100);
  settingHeight = vfloat(readString(key, u"height", u"100", readError), 100);
  RegCloseKey(key);
  call.Finish(false);
}

bool CPrinterSettings::saveSettings() {
  if (readError) return false;
  plat::StoreCall call;
  HKEY key = nullptr;
  LONG rc = RegCreateKeyExW(HKEY_CURRENT_USER, keyOf(printerName).c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key,
                            nullptr);
  if (rc == ERROR_SUCCESS) {
    for (const auto& [name, value] : {std::pair{u"right", settingRight}, {u"down", settingDown},
                                      {u"width", settingWidth}, {u"height", settingHeight}})
      if (rc == ERROR_SUCCESS) rc = writeString(key, name, vstr(value));
    RegCloseKey(key);
  }
  return call.Finish(rc != ERROR_SUCCESS) && rc == ERROR_SUCCESS;
}

}  // namespace lmp
