#include "printprog/ui/uPrinterSettings.h"

#include "platform/registry/registry.h"
#include "printprog/session/uTypeConv.h"

namespace lmp {

namespace {

std::u16string keyOf(const std::u16string& printer) { return std::u16string(kPrinterSettingsKey) + u"\\" + printer; }

std::u16string readString(HKEY key, const char16_t* name, const std::u16string& def) {
  DWORD type = 0, size = 0;
  if (RegQueryValueExW(key, name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS || type != REG_SZ) return def;
  std::u16string text(size / sizeof(char16_t) + 1, u'\0');
  size = static_cast<DWORD>(text.size() * sizeof(char16_t));
  if (RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(text.data()), &size) != ERROR_SUCCESS)
    return def;
  return text.substr(0, text.find(u'\0'));
}

void writeString(HKEY key, const char16_t* name, const std::u16string& value) {
  RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                 static_cast<DWORD>((value.size() + 1) * sizeof(char16_t)));
}

}  // namespace

CPrinterSettings::CPrinterSettings(const std::u16string& name) : printerName(name) { loadSettings(); }

void CPrinterSettings::loadSettings() {
  if (printerName.empty()) return;
  settingRight = 0;
  settingDown = 0;
  settingWidth = 100;
  settingHeight = 100;
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, keyOf(printerName).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return;
  settingRight = vfloat(readString(key, u"right", u"0"), 0);
  settingDown = vfloat(readString(key, u"down", u"0"), 0);
  settingWidth = vfloat(readString(key, u"width", u"100"), 100);
  settingHeight = vfloat(readString(key, u"height", u"100"), 100);
  RegCloseKey(key);
}

void CPrinterSettings::saveSettings() {
  HKEY key = nullptr;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, keyOf(printerName).c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key,
                      nullptr) != ERROR_SUCCESS)
    return;
  writeString(key, u"right", vstr(settingRight));
  writeString(key, u"down", vstr(settingDown));
  writeString(key, u"width", vstr(settingWidth));
  writeString(key, u"height", vstr(settingHeight));
  RegCloseKey(key);
}

}  // namespace lmp
