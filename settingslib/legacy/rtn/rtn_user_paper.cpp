#include "settingslib/legacy/rtn/rtn_user_paper.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/spool/winspool.h"
#include "settingslib/legacy/layoutmaps/rtn95_map.h"
#include "settingslib/legacy/layoutmaps/rtnnt_map.h"
#include "settingslib/legacy/legacy_spooler.h"
#include "settingslib/legacy/legacy_stores.h"
#include "settingslib/legacy/rtn/rtn_stores.h"

namespace {

// Room behind the data for every entry the maps place, so that an entry beyond a short store is seen.
constexpr DWORD kEntryReach = 4096;
constexpr DWORD kMaxData = 1u << 20;

// The printer data read into a zeroed buffer with room behind it; empty when it cannot be had.
std::vector<BYTE> ReadData(const char* printerName, bool nt, DWORD* size) {
  *size = nt ? NT40GetPrinterDataSizeRtn(printerName) : Win95GetPrinterDataSizeRtn(printerName);
  if (*size == 0 || *size > kMaxData) return {};
  const DWORD pieces = RtnPrinterDataPieces(*size);
  std::vector<BYTE> buffer(std::max(pieces * kRtnPrinterDataPiece, *size + kEntryReach), 0);
  if (!(nt ? NT40ReadPrinterDataChunksRtn : Win95ReadPrinterDataChunksRtn)(printerName, buffer.data(), pieces))
    return {};
  return buffer;
}

// The printer data with the entry stored, checked to lie within the stored bytes; empty when refused.
template <typename Store>
std::vector<BYTE> DataWith(const char* printerName, bool nt, DWORD* size, Store store) {
  std::vector<BYTE> buffer = ReadData(printerName, nt, size);
  if (buffer.empty() || !store(buffer.data()) || !NothingBeyondStored(buffer, *size)) return {};
  return buffer;
}

int WriteData(const char* printerName, bool nt, const std::vector<BYTE>& buffer, DWORD size) {
  return (nt ? NT40WritePrinterDataChunksRtn : Win95WritePrinterDataChunksRtn)(printerName, buffer.data(),
                                                                               RtnPrinterDataPieces(size)) ? 1 : 0;
}

}  // namespace

const char* RtnUserFormName(int form) {
  static const std::vector<std::string> kNames = [] {
    std::vector<std::string> names(21);
    for (int i = 1; i <= 20; ++i) names[i] = "ユーザー定義" + std::to_string(i);
    return names;
  }();
  return form >= 1 && form <= 20 ? kNames[form].c_str() : "";
}

int RegisterUserPaperNT4Rtn(const char* printerName, int form, LONG shortSide, LONG longSide, const char* name) {
  if (form < 1 || form > 20) return 0;
  // Everything is checked before the spooler's form changes; a failed write takes the form back.
  DWORD size = 0;
  std::vector<BYTE> data = DataWith(printerName, true, &size, [&](BYTE* d) {
    return NT40SetUserPaperRtn(d, form, static_cast<int>(longSide), static_cast<int>(shortSide), name) == 1;
  });
  if (data.empty()) return 0;
  SpoolerUserForm spooler(printerName, RtnUserFormName(form), longSide * 100, shortSide * 100);
  if (!spooler.stored()) return 0;
  if (WriteData(printerName, true, data, size)) return 1;
  spooler.Undo();
  return 0;
}

int RegisterUserPaperW95DmRtn(const char* printerName, int form, LONG shortSide, LONG longSide, const char* name) {
  DWORD size = 0;
  if (!ReadDefaultDevModeSize(printerName, &size) || size == 0 || size > kMaxData) return 0;
  std::vector<BYTE> dm(size + kEntryReach, 0);
  if (!ReadDefaultDevModeFromRegistry(printerName, dm.data(), size)) return 0;
  if (W95SetUserPaperRtn(dm.data(), form, static_cast<int>(longSide), static_cast<int>(shortSide), name) != 1 ||
      !NothingBeyondStored(dm, size))
    return 0;
  return Win95WriteDefaultDevModeValueRtn(printerName, dm.data(), size) ? 1 : 0;
}

int RegisterUserPaperW95PdRtn(const char* printerName, int form, LONG shortSide, LONG longSide, const char* name,
                              DWORD) {
  DWORD size = 0;
  std::vector<BYTE> data = DataWith(printerName, false, &size, [&](BYTE* d) {
    return W95SetUserPaperPdRtn(d, form, static_cast<int>(longSide), static_cast<int>(shortSide), name) == 1;
  });
  return data.empty() ? 0 : WriteData(printerName, false, data, size);
}
