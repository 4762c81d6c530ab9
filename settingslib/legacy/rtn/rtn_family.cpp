#include "settingslib/legacy/rtn/rtn_family.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <strings.h>

#include "platform/machine/machine.h"
#include "platform/registry/registry.h"
#include "platform/win/errors.h"
#include "settingslib/legacy/layoutmaps/rtn95_map.h"
#include "settingslib/legacy/layoutmaps/rtnnt_map.h"
#include "settingslib/catalogue/rtn_drivers.h"
#include "settingslib/frame/trace.h"
#include "settingslib/legacy/legacy_stores.h"
#include "settingslib/legacy/legacy_system.h"
#include "settingslib/legacy/rtn/rtn_stores.h"

namespace {

using catalogue::kRtnModelRows;

int16_t FindModel(const char* driverName) {
  if (!driverName) return 0;
  size_t n = std::strlen(driverName);
  for (const catalogue::RtnModelRow& row : kRtnModelRows) {
    if (!row.name[0]) break;
    if (std::strncmp(row.name, driverName, n) == 0) return row.model;
  }
  return 0;
}

std::atomic<int> g_servedLayout{0};

bool InTable(const char* name, const catalogue::RtnDriverId* rows, size_t count, LONG* id) {
  for (size_t i = 0; i < count; ++i)
    if (std::strcmp(rows[i].name, name) == 0) {
      *id = rows[i].id;
      return true;
    }
  return false;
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
  const catalogue::RtnMainFile* table = os == 3 ? catalogue::kRtnMainFiles9x
                                        : nt4     ? catalogue::kRtnMainFilesNt4
                                                  : catalogue::kRtnMainFilesNt;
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

int GetRtnDriverID(const char* printerName, LONG* id, DWORD logFlags) {
  if (!id) return -1;
  char driver[MAX_PATH + 1] = {};
  if (!GetPrinterDriverNameAndVersion(printerName, driver, logFlags)) {
    *id = -1;
    return -1;
  }
  if (InTable(driver, catalogue::kRtnPrintDriverIds, std::size(catalogue::kRtnPrintDriverIds), id) ||
      InTable(driver, catalogue::kRtnFaxDriverIds, std::size(catalogue::kRtnFaxDriverIds), id))
    return 100;
  if (logFlags & kLogTrace) {
    CTraceScope scope(u"", u"", nullptr, logFlags);
    scope.ShowMessage(u"Not RTN Driver!\n", u"DEBUG", 0x40);  // the information icon
  }
  *id = 0;
  return 0;
}

int ReadRtnPrinterData(const char* printerName, bool nt, std::vector<BYTE>* data) {
  if (!data) return 0;
  DWORD size = nt ? NT40GetPrinterDataSizeRtn(printerName) : Win95GetPrinterDataSizeRtn(printerName);
  if (size == 0 || size > (1u << 20)) return 0;
  std::vector<BYTE> block(RtnPrinterDataPieces(size) * kRtnPrinterDataPiece, 0);
  if (!(nt ? NT40ReadPrinterDataChunksRtn : Win95ReadPrinterDataChunksRtn)(printerName, block.data(),
                                                                            RtnPrinterDataPieces(size)))
    return 0;
  block.resize(size);
  *data = std::move(block);
  return 1;
}

int WriteRtnPrinterData(const char* printerName, bool nt, const BYTE* data, DWORD size) {
  if (!data || size == 0 || size > (1u << 20) || !printerName) return 0;
  const std::string key = LegacyPrinterKey(printerName, nt);
  if (key.empty()) return 0;
  HKEY h = nullptr;
  // The data key is made when missing.
  if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, (key + "\\PrinterDriverData").c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                      nullptr, &h, nullptr) != static_cast<LONG>(ERROR_SUCCESS))
    return 0;
  const DWORD pieces = RtnPrinterDataPieces(size);
  std::vector<BYTE> block(pieces * kRtnPrinterDataPiece, 0);
  std::memcpy(block.data(), data, size);
  // The pieces and the new size together, or nothing.
  const bool ok = WritePieces(h, kPrinterDataPieces, block.data(), size, pieces, true);
  // Pieces of a longer earlier block go.
  for (DWORD i = pieces + 1; ok; ++i)
    if (RegDeleteValueA(h, PieceName(kPrinterDataPieces, i).c_str()) != static_cast<LONG>(ERROR_SUCCESS)) break;
  RegCloseKey(h);
  return ok ? 1 : 0;
}
