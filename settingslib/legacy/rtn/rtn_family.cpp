#include "settingslib/legacy/rtn/rtn_family.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <string>
#include <strings.h>

#include "platform/machine/machine.h"
#include "platform/registry/registry.h"
#include "platform/win/errors.h"
#include "settingslib/legacy/layoutmaps/rtn95_map.h"
#include "settingslib/legacy/layoutmaps/rtnnt_map.h"
#include "settingslib/legacy/legacy_system.h"

namespace {

struct ModelRow {
  const char* name;
  int16_t model;
};
// A name that begins another row's name comes first; the closing row is empty.
constexpr ModelRow kModels[] = {
    {"RTN Page 2200", 2},        {"RTN Page 1100", 1},        {"RTN Page 3300", 3},
    {"RTN Page 4400", 4},        {"RTN Page 5500", 5},        {"RTN Page 6600", 6},
    {"RTN Page 7700", 7},        {"RTN Page 8800", 8},        {"RTN Color 900", 9},
    {"RTN Color 900 FAX", 102},  {"RTN Color 1000", 10},      {"RTN Color 1000 FAX", 103},
    {"RTN Color 1100", 11},      {"RTN Color 1100 FAX", 110}, {"RTN Fax 100 FAX", 100},
    {"RTN Fax 101 FAX", 101},    {"RTN Fax 107 FAX", 107},    {"RTN Fax 108 FAX", 108},
    {"RTN Color 1900", 118},     {"RTN Color 1900 FAX", 119}, {"RTN Page 4000", 104},
    {"RTN Page 4000N", 104},     {"RTN Page 4000D", 104},     {"RTN Page 5000", 105},
    {"RTN Page 6000", 106},      {"RTN Page 9000", 109},      {"RTN Color 2100", 111},
    {"RTN Color 2200", 112},     {"RTN Color 2300", 113},     {"RTN Color 2400", 114},
    {"RTN Color 2500", 115},     {"RTN Color 2600", 116},     {"RTN Color 2700", 117},
    {"RTN Color 3000", 120},     {"Partner Color 1000", 1000}, {"", 0},
};
static_assert(sizeof kModels / sizeof kModels[0] == 36);

int16_t FindModel(const char* driverName) {
  if (!driverName) return 0;
  size_t n = std::strlen(driverName);
  for (const ModelRow& row : kModels) {
    if (!row.name[0]) break;
    if (std::strncmp(row.name, driverName, n) == 0) return row.model;
  }
  return 0;
}

struct MainFile {
  const char* name;
  int driverClass;
};
constexpr MainFile kMain9x[] = {{"rtnpg0.drv", 0}, {"rtnpg1.drv", 1}, {"rtnpg2.drv", 2}, {"rtnfx3.drv", 3},
                                {"rtnpg2c.drv", 2}, {"rtnpg4.drv", 4}, {"rtnfx5.drv", 5}, {"rtnpg6.drv", 6},
                                {"rtnpg7.drv", 7}, {"rtnpg8.drv", 8}};
constexpr MainFile kMainNT4[] = {{"rtn4pg0.dll", 0}, {"rtn4pg1.dll", 1}, {"rtn4pg2.dll", 2}, {"rtn4fx3.dll", 3},
                                 {"rtn4pg2c.dll", 2}, {"rtn4pg4.dll", 4}, {"rtn4fx5.dll", 5}, {"rtn4pg6.dll", 6},
                                 {"rtn4pg7.dll", 7}, {"rtn4pg8.dll", 8}};
constexpr MainFile kMainNT[] = {{"rtnpg0.dll", 0}, {"rtnpg1.dll", 1}, {"rtnpg2.dll", 2}, {"rtnfx3.dll", 3},
                                {"rtnpg2c.dll", 2}, {"rtnpg4.dll", 4}, {"rtnfx5.dll", 5}, {"rtnpg6.dll", 6},
                                {"rtnpg7.dll", 7}, {"rtnpg8.dll", 8}};

std::atomic<int> g_servedLayout{0};

constexpr DWORD kChunk = 768;
constexpr DWORD kMaxBlock = 1u << 20;
const char kPrinters[] = "System\\CurrentControlSet\\control\\Print\\Printers";

// The printer's key path: by name on Windows 95; on NT the subkey whose "Name" value is the printer name.
bool PrinterKeyPath(const char* printerName, bool nt, std::string* path) {
  if (!printerName || !*printerName) return false;
  if (!nt) {
    *path = std::string(kPrinters) + "\\" + printerName;
    return true;
  }
  HKEY root = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kPrinters, 0, KEY_READ, &root) != static_cast<LONG>(ERROR_SUCCESS))
    return false;
  bool found = false;
  for (DWORD i = 0;; ++i) {
    char sub[260];
    DWORD len = sizeof sub;
    if (RegEnumKeyExA(root, i, sub, &len, nullptr, nullptr, nullptr, nullptr) != static_cast<LONG>(ERROR_SUCCESS))
      break;
    HKEY h = nullptr;
    if (RegOpenKeyExA(root, sub, 0, KEY_READ, &h) != static_cast<LONG>(ERROR_SUCCESS)) continue;
    char name[260] = {};
    DWORD size = sizeof name - 1, type = 0;
    LONG rc = RegQueryValueExA(h, "Name", nullptr, &type, reinterpret_cast<BYTE*>(name), &size);
    RegCloseKey(h);
    if (rc == static_cast<LONG>(ERROR_SUCCESS) && type == REG_SZ && std::strcmp(name, printerName) == 0) {
      *path = std::string(kPrinters) + "\\" + sub;
      found = true;
      break;
    }
  }
  RegCloseKey(root);
  return found;
}

}  // namespace

int16_t FindRtnModelByDriverName(const char* driverName) { return FindModel(driverName); }
int16_t FindRtnModelByDriverNameW95(const char* driverName) { return FindModel(driverName); }

int DetectRtnDriverClass(const char* driverName) {
  if (!driverName) return -1;
  int os = GetOSType();
  bool nt4 = os != 3 && IsWindowsNT4();
  std::string key = os == 3 ? "System\\CurrentControlSet\\control\\Print\\Environments\\Windows 4.0\\Drivers\\"
                    : nt4   ? "SYSTEM\\CurrentControlSet\\Control\\Print\\Environments\\Windows NT x86\\Drivers\\Version-2\\"
                            : "SYSTEM\\CurrentControlSet\\Control\\Print\\Environments\\Windows NT x86\\Drivers\\Version-3\\";
  key += driverName;
  HKEY h = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, KEY_READ, &h) != static_cast<LONG>(ERROR_SUCCESS)) return -1;
  char value[256] = {};
  DWORD size = sizeof value - 1, type = 0;
  LONG rc = RegQueryValueExA(h, "Driver", nullptr, &type, reinterpret_cast<BYTE*>(value), &size);
  RegCloseKey(h);
  if (rc != static_cast<LONG>(ERROR_SUCCESS)) return -1;
  const MainFile* table = os == 3 ? kMain9x : nt4 ? kMainNT4 : kMainNT;
  for (int i = 0; i < 10; ++i)
    if (strcasecmp(table[i].name, value) == 0) return table[i].driverClass;
  return -1;
}

int GetRtnDriverClass() {
  switch (GetOSType()) {
    case 1: return NT40GetDriverTypeRtn();
    case 3: return W95GetDriverTypeRtn();
    default: return -1;
  }
}
int IsRtnDriverClass6() { return GetRtnDriverClass() == 6; }
int IsRtnDriverClass7() { return GetRtnDriverClass() == 7; }
int IsRtnDriverClass1From800() { return GetRtnDriverClass() == 1 && GetRtnServedLayout() >= 800 ? 1 : 0; }
int IsRtnDriverClass0From850() { return GetRtnDriverClass() == 0 && GetRtnServedLayout() >= 850 ? 1 : 0; }

void SetRtnServedLayout(int code) { g_servedLayout.store(code); }
int GetRtnServedLayout() { return g_servedLayout.load(); }

int ReadRtnPrinterData(const char* printerName, bool nt, std::vector<BYTE>* data) {
  std::string path;
  if (!data || !PrinterKeyPath(printerName, nt, &path)) return 0;
  HKEY h = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, (path + "\\PrinterDriverData").c_str(), 0, KEY_READ, &h) !=
      static_cast<LONG>(ERROR_SUCCESS))
    return 0;
  DWORD total = 0, size = sizeof total;
  bool ok = RegQueryValueExA(h, "PrinterDataSize", nullptr, nullptr, reinterpret_cast<BYTE*>(&total), &size) ==
                static_cast<LONG>(ERROR_SUCCESS) &&
            size == sizeof total && total > 0 && total <= kMaxBlock;
  std::vector<BYTE> block;
  for (int i = 1; ok && block.size() < total; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "PrinterData%d", i);
    DWORD len = 0;
    if (RegQueryValueExA(h, name, nullptr, nullptr, nullptr, &len) != static_cast<LONG>(ERROR_SUCCESS) || len == 0 ||
        len > kChunk || block.size() + len > total) {
      ok = false;
      break;
    }
    size_t at = block.size();
    block.resize(at + len);
    if (RegQueryValueExA(h, name, nullptr, nullptr, block.data() + at, &len) != static_cast<LONG>(ERROR_SUCCESS))
      ok = false;
  }
  RegCloseKey(h);
  if (!ok || block.size() != total) return 0;
  *data = std::move(block);
  return 1;
}

int WriteRtnPrinterData(const char* printerName, bool nt, const BYTE* data, DWORD size) {
  std::string path;
  if (!data || size == 0 || size > kMaxBlock || !PrinterKeyPath(printerName, nt, &path)) return 0;
  HKEY h = nullptr;
  if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, (path + "\\PrinterDriverData").c_str(), 0, nullptr, 0, KEY_WRITE, nullptr,
                      &h, nullptr) != static_cast<LONG>(ERROR_SUCCESS))
    return 0;
  bool ok = RegSetValueExA(h, "PrinterDataSize", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&size), sizeof size) ==
            static_cast<LONG>(ERROR_SUCCESS);
  for (DWORD at = 0, i = 1; ok && at < size; at += kChunk, ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "PrinterData%u", static_cast<unsigned>(i));
    DWORD len = size - at < kChunk ? size - at : kChunk;
    ok = RegSetValueExA(h, name, 0, REG_BINARY, data + at, len) == static_cast<LONG>(ERROR_SUCCESS);
  }
  // Chunks of a longer earlier block go.
  for (DWORD i = (size + kChunk - 1) / kChunk + 1; ok; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "PrinterData%u", static_cast<unsigned>(i));
    if (RegDeleteValueA(h, name) != static_cast<LONG>(ERROR_SUCCESS)) break;
  }
  RegCloseKey(h);
  return ok ? 1 : 0;
}
