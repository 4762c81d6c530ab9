// Test helper: reads printer data "FromParent" of printer argv[1], checks it against the registry key, and
// writes "FromChild" = "seen " + that text and "ChildPaper" = the paper of the current device mode.
#include <string>
#include <vector>

#include "platform/registry/registry.h"
#include "platform/spool/winspool.h"
#include "platform/text/text.h"

// A step that fails ends the program with a code of its own, from 2 to 8, so the exit status tells
// how far it came; 0 means that all steps passed.
int main(int argc, char** argv) {
  if (argc != 2) return 2;
  std::u16string name = plat::Utf8ToUtf16(argv[1]);
  PRINTER_DEFAULTSW defaults{nullptr, nullptr, PRINTER_ALL_ACCESS};
  HANDLE h = nullptr;
  if (!OpenPrinterW(name.c_str(), &h, &defaults)) return 3;
  WCHAR text[64] = {};
  DWORD type = 0, need = 0;
  if (GetPrinterDataW(h, u"FromParent", &type, reinterpret_cast<BYTE*>(text), sizeof text, &need) != ERROR_SUCCESS)
    return 4;
  // The path holds the name as given, so this works for names that need no escaping in the
  // registry, such as Office.
  auto viaKey = plat::RegReadString(HKEY_LOCAL_MACHINE,
                                    u"System\\CurrentControlSet\\Control\\Print\\Printers\\" + name +
                                        u"\\PrinterDriverData",
                                    u"FromParent");
  if (!viaKey || *viaKey != std::u16string(text)) return 5;
  std::u16string reply = u"seen " + std::u16string(text);
  // The size is in bytes and counts the closing zero: "seen hello" has 10 characters, so (10 + 1)
  // * 2 = 22.
  if (SetPrinterDataW(h, u"FromChild", REG_SZ, reinterpret_cast<const BYTE*>(reply.c_str()),
                      static_cast<DWORD>((reply.size() + 1) * 2)) != ERROR_SUCCESS)
    return 6;
  std::vector<BYTE> dm(DocumentPropertiesW(nullptr, h, name.c_str(), nullptr, nullptr, 0));
  if (dm.empty() || DocumentPropertiesW(nullptr, h, name.c_str(), reinterpret_cast<DEVMODEW*>(dm.data()), nullptr,
                                        DM_OUT_BUFFER) != IDOK)
    return 7;
  // dmPaperSize has 16 bits; it is widened into a DWORD first because four bytes are stored below.
  DWORD paper = static_cast<DWORD>(reinterpret_cast<DEVMODEW*>(dm.data())->dmPaperSize);
  if (SetPrinterDataW(h, u"ChildPaper", REG_DWORD, reinterpret_cast<const BYTE*>(&paper), 4) != ERROR_SUCCESS)
    return 8;
  ClosePrinter(h);
  return 0;
}
