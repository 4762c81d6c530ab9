#include "settingslib/legacy/rtn/rtn_user_paper.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/spool/winspool.h"
#include "settingslib/legacy/layoutmaps/rtn95_map.h"
#include "settingslib/legacy/layoutmaps/rtnnt_map.h"
#include "settingslib/legacy/rtn/rtn_stores.h"

namespace {

// Room behind the data for every entry the maps place, so that an entry beyond a short store is seen.
constexpr DWORD kEntryReach = 4096;
constexpr DWORD kMaxData = 1u << 20;

// Nothing was placed beyond the first `size` bytes (the buffer is zero there before the entry is written).
bool WithinStore(const std::vector<BYTE>& buffer, DWORD size) {
  return std::all_of(buffer.begin() + std::min<size_t>(size, buffer.size()), buffer.end(), [](BYTE b) { return !b; });
}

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

template <typename Store>
int StoreInData(const char* printerName, bool nt, Store store) {
  DWORD size = 0;
  std::vector<BYTE> buffer = ReadData(printerName, nt, &size);
  if (buffer.empty() || !store(buffer.data()) || !WithinStore(buffer, size)) return 0;
  return (nt ? NT40WritePrinterDataChunksRtn : Win95WritePrinterDataChunksRtn)(printerName, buffer.data(),
                                                                               RtnPrinterDataPieces(size)) ? 1 : 0;
}

// The spooler form: added, or updated when it exists; false when the printer or both calls fail.
bool StoreForm(const char* printerName, const char* formName, LONG shortSide, LONG longSide) {
  HANDLE printer = nullptr;
  if (!OpenPrinterA(printerName, &printer, nullptr)) return false;
  std::string name(formName);
  FORM_INFO_1A form{};
  form.Flags = 0;
  form.pName = name.data();
  form.Size.cx = longSide * 100;
  form.Size.cy = shortSide * 100;
  form.ImageableArea = {0, 0, form.Size.cx, form.Size.cy};
  const BOOL added = AddFormA(printer, 1, reinterpret_cast<LPBYTE>(&form));
  const BOOL updated = SetFormA(printer, name.c_str(), 1, reinterpret_cast<LPBYTE>(&form));
  ClosePrinter(printer);
  return added || updated;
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
  if (!StoreForm(printerName, RtnUserFormName(form), shortSide, longSide)) return 0;
  return StoreInData(printerName, true, [&](BYTE* data) {
    return NT40SetUserPaperRtn(data, form, static_cast<int>(longSide), static_cast<int>(shortSide), name) == 1;
  });
}

int RegisterUserPaperW95DmRtn(const char* printerName, int form, LONG shortSide, LONG longSide, const char* name) {
  DWORD size = 0;
  if (!ReadDefaultDevModeSize(printerName, &size) || size == 0 || size > kMaxData) return 0;
  std::vector<BYTE> dm(size + kEntryReach, 0);
  if (!ReadDefaultDevModeFromRegistry(printerName, dm.data(), size)) return 0;
  if (W95SetUserPaperRtn(dm.data(), form, static_cast<int>(longSide), static_cast<int>(shortSide), name) != 1 ||
      !WithinStore(dm, size))
    return 0;
  return Win95WriteDefaultDevModeValueRtn(printerName, dm.data(), size) ? 1 : 0;
}

int RegisterUserPaperW95PdRtn(const char* printerName, int form, LONG shortSide, LONG longSide, const char* name,
                              DWORD) {
  return StoreInData(printerName, false, [&](BYTE* data) {
    return W95SetUserPaperPdRtn(data, form, static_cast<int>(longSide), static_cast<int>(shortSide), name) == 1;
  });
}
