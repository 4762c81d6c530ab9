#include "settingslib/legacy/veld/veld_forms.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/spool/winspool.h"
#include "platform/text/text.h"
#include "settingslib/frame/messages.h"
#include "settingslib/legacy/layoutmaps/veld95_map.h"
#include "settingslib/legacy/legacy_system.h"
#include "settingslib/legacy/veld/veld_family.h"
#include "settingslib/legacy/veld/veld_owner.h"

int CheckVeldUserForm(int form, LONG width, LONG length) {
  DWORD error = 0;
  if (form < 1 || form > 5) error = 4322;
  else if (length < width) error = 4325;
  else if (length < 148 || length > 431) error = 4323;
  else if (width < 100 || width > 297) error = 4324;
  if (!error) return 1;
  SetLibraryLastError(error);
  return 0;
}

int NT40SetUserFormVeld(const char* printerName, DWORD logFlags, int form, LONG width, LONG length) {
  char driver[MAX_PATH] = {};
  if (!GetPrinterDriverNameAndVersion(printerName, driver, logFlags) || !FindVeldModelByDriverName(driver)) {
    ReportIf(logFlags, kLevelError, 4321);
    return 0;
  }
  HANDLE printer = nullptr;
  if (!OpenPrinterA(const_cast<char*>(printerName), &printer, nullptr)) {
    ReportIf(logFlags, kLevelError, 4301);
    return 0;
  }
  std::u16string name = u"ﾕｰｻﾞ定義用紙" + std::u16string(1, static_cast<char16_t>(u'0' + form));
  FORM_INFO_1W info{};
  info.Flags = FORM_USER;
  info.pName = reinterpret_cast<LPWSTR>(name.data());
  info.Size = {width * 1000, length * 1000};
  info.ImageableArea = {0, 0, width * 1000, length * 1000};
  AddFormW(printer, 1, reinterpret_cast<LPBYTE>(&info));  // the form may exist already
  BOOL ok = SetFormW(printer, reinterpret_cast<LPCWSTR>(name.c_str()), 1, reinterpret_cast<LPBYTE>(&info));
  ClosePrinter(printer);
  return ok ? 1 : 0;
}

int Win95SetUserFormVeld(const char* printerName, DWORD logFlags, int form, LONG width, LONG length) {
  std::vector<BYTE> dm = LoadVeldPrinterDevmode95(printerName, logFlags);
  BYTE *widthField = nullptr, *lengthField = nullptr;
  BYTE* nameField = dm.size() >= static_cast<size_t>(W95GetDmTotalSizeVeld()) && !dm.empty()
                        ? W95GetDmUserPaperVeld(dm.data(), form - 1, &widthField, &lengthField)
                        : nullptr;
  if (!nameField) {
    ReportIf(logFlags, kLevelError, 4490);
    return 0;
  }
  const std::string name = plat::Utf16ToAnsi(u"ﾕｰｻﾞ定義用紙" + std::u16string(1, static_cast<char16_t>(u'0' + form)));
  std::memset(nameField, 0, 32);
  std::memcpy(nameField, name.data(), std::min<size_t>(name.size(), 31));
  const int16_t w = static_cast<int16_t>(width), l = static_cast<int16_t>(length);
  std::memcpy(widthField, &w, 2);
  std::memcpy(lengthField, &l, 2);
  return StoreVeldPrinterDevmode95(printerName, dm, logFlags);
}
