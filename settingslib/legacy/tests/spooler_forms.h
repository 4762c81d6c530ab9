// The spooler's form list as a test sees it: every form of a printer with its size and imageable area.
#pragma once

#include <string>
#include <vector>

#include "platform/spool/devmode.h"
#include "platform/spool/winspool.h"

namespace legacytest {

// "name cx x cy [left top right bottom] flags" per user form (the printer's built-in papers left out), in the
// spooler's order; empty when the printer does not open.
inline std::vector<std::string> SpoolerForms(const char* printer) {
  std::vector<std::string> out;
  HANDLE h = nullptr;
  if (!OpenPrinterA(printer, &h, nullptr)) return out;
  DWORD needed = 0, count = 0;
  EnumFormsA(h, 1, nullptr, 0, &needed, &count);
  std::vector<BYTE> buffer(needed ? needed : 1);
  if (EnumFormsA(h, 1, buffer.data(), needed, &needed, &count)) {
    const auto* forms = reinterpret_cast<const FORM_INFO_1A*>(buffer.data());
    for (DWORD i = 0; i < count; ++i) {
      const FORM_INFO_1A& f = forms[i];
      if (f.Flags == FORM_BUILTIN) continue;
      out.push_back(std::string(f.pName ? f.pName : "") + " " + std::to_string(f.Size.cx) + "x" +
                    std::to_string(f.Size.cy) + " [" + std::to_string(f.ImageableArea.left) + " " +
                    std::to_string(f.ImageableArea.top) + " " + std::to_string(f.ImageableArea.right) + " " +
                    std::to_string(f.ImageableArea.bottom) + "] " + std::to_string(f.Flags));
    }
  }
  ClosePrinter(h);
  return out;
}

// The device mode the spooler keeps as the printer's default; empty when there is none.
inline std::vector<BYTE> SpoolerDevmode(const char* printer) {
  HANDLE p = nullptr;
  if (!OpenPrinterA(const_cast<char*>(printer), &p, nullptr)) return {};
  DWORD needed = 0;
  GetPrinterA(p, 2, nullptr, 0, &needed);
  std::vector<BYTE> buffer(needed ? needed : 1);
  std::vector<BYTE> dm;
  if (GetPrinterA(p, 2, buffer.data(), needed, &needed)) {
    const auto* info = reinterpret_cast<const PRINTER_INFO_2A*>(buffer.data());
    if (info->pDevMode) {
      const auto* d = reinterpret_cast<const BYTE*>(info->pDevMode);
      dm.assign(d, d + plat::DevmodeTotalSize(info->pDevMode));
    }
  }
  ClosePrinter(p);
  return dm;
}

}  // namespace legacytest
