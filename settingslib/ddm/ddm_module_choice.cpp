#include "settingslib/ddm/ddm_module_choice.h"

#include <cstring>
#include <vector>

#include "platform/spool/winspool.h"
#include "platform/win/version.h"
#include "platform/win/winbase.h"
#include "settingslib/catalogue/driver_catalogue.h"
#include "settingslib/ddm/ddm_sys.h"

DWORD DdmModuleBand(const std::string& text) {
  static constexpr const char* kBounds[] = {"1.0.3.0", "1.0.3.3", "1.1.0.4", "9.9.9.9"};
  for (int i = 0; i < 4; ++i)
    if (std::strcmp(kBounds[i], text.c_str()) > 0) return 1u << i;
  return 0;
}

DWORD FindDdmInterfaceDll(const char* printerName, std::string& path) {
  path.clear();
  HANDLE h = ddm::OpenPrinterAnsi(printerName ? printerName : "", 0, false);
  if (!h) return 0;
  DWORD need = 0;
  GetPrinterDriverW(h, nullptr, 3, nullptr, 0, &need);
  std::vector<BYTE> buf(need);
  bool ok = need && GetPrinterDriverW(h, nullptr, 3, buf.data(), need, &need);
  ClosePrinter(h);
  if (!ok) return 0;
  const auto* info = reinterpret_cast<const DRIVER_INFO_3W*>(buf.data());
  static constexpr DWORD kMakerBits[] = {kDdmModuleMaker, kDdmModuleOem1, kDdmModuleOem2, kDdmModuleOem3};
  DWORD maker = 0;
  std::string found;
  for (const char16_t* f = info->pDependentFiles; f && *f && !maker; f += std::char_traits<char16_t>::length(f) + 1) {
    std::string file = ddm::Ansi(f);
    if (file.size() > kDdmModulePathMax) file.resize(kDdmModulePathMax);
    std::string lower = file;
    for (char& c : lower)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    for (size_t i = 0; i < catalogue::kDdmModuleNames.size(); ++i)
      if (lower.find(catalogue::kDdmModuleNames[i]) != std::string::npos) {
        maker = kMakerBits[i];
        found = file;
        break;
      }
  }
  if (!maker) return 0;
  path = found;
  DWORD handle = 0;
  DWORD size = GetFileVersionInfoSizeA(found.c_str(), &handle);
  if (!size) return maker;
  std::vector<BYTE> block(size);
  void* p = nullptr;
  UINT len = 0;
  if (!GetFileVersionInfoA(found.c_str(), handle, size, block.data()) || !VerQueryValueA(block.data(), "\\", &p, &len) ||
      len < sizeof(VS_FIXEDFILEINFO))
    return maker;
  VS_FIXEDFILEINFO fixed;
  std::memcpy(&fixed, p, sizeof fixed);
  char text[64];
  wsprintfA(text, "%d.%d.%d.%d", HIWORD(fixed.dwFileVersionMS), LOWORD(fixed.dwFileVersionMS),
            HIWORD(fixed.dwFileVersionLS), LOWORD(fixed.dwFileVersionLS));
  return maker | DdmModuleBand(text);
}
