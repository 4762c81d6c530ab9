#include "printprog/print/uWinPrinters.h"

#include "platform/spool/winspool.h"
#include "platform/win/winbase.h"

namespace lmp {

EOSError::EOSError(const std::string& call, DWORD code)
    : std::runtime_error("System Error.  Code: " + std::to_string(code) + ". " + call), ErrorCode(code) {}

namespace {

bool isNT() {
  OSVERSIONINFOW info{};
  info.dwOSVersionInfoSize = sizeof info;
  return !GetVersionExW(&info) || info.dwPlatformId == VER_PLATFORM_WIN32_NT;
}

}  // namespace

TVpAllPrintersInfo::TVpAllPrintersInfo() {
  const bool nt = isNT();
  Level = nt ? 4 : 5;
  const DWORD flags = nt ? (PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS) : PRINTER_ENUM_LOCAL;
  DWORD needed = 0, returned = 0;
  EnumPrintersW(flags, nullptr, Level, nullptr, 0, &needed, &returned);
  if (needed == 0) return;
  std::vector<BYTE> buffer(needed);
  if (!EnumPrintersW(flags, nullptr, Level, buffer.data(), needed, &needed, &returned))
    throw EOSError("EnumPrintersW", GetLastError());
  for (DWORD i = 0; i < returned; ++i) {
    Record r;
    if (Level == 4) {
      const auto* p = reinterpret_cast<const PRINTER_INFO_4W*>(buffer.data()) + i;
      r.name = p->pPrinterName ? p->pPrinterName : u"";
      r.attributes = p->Attributes;
    } else {
      const auto* p = reinterpret_cast<const PRINTER_INFO_5W*>(buffer.data()) + i;
      r.name = p->pPrinterName ? p->pPrinterName : u"";
      r.attributes = p->Attributes;
    }
    records_.push_back(std::move(r));
  }
}

bool TVpAllPrintersInfo::Compare(const TVpAllPrintersInfo& other) const {
  if (records_.size() != other.records_.size()) return false;
  for (size_t i = 0; i < records_.size(); ++i)
    if (records_[i].name != other.records_[i].name || records_[i].attributes != other.records_[i].attributes)
      return false;
  return true;
}

std::vector<std::u16string> TVpAllPrintersInfo::visibleNames() const {
  std::vector<std::u16string> names;
  for (const Record& r : records_)
    if (!(r.attributes & PRINTER_ATTRIBUTE_HIDDEN)) names.push_back(r.name);
  return names;
}

int TVpAllPrintersInfo::visibleIndexOf(const std::u16string& name) const {
  int index = 0;
  for (const Record& r : records_) {
    if (r.attributes & PRINTER_ATTRIBUTE_HIDDEN) continue;
    if (r.name == name) return index;
    ++index;
  }
  return -1;
}

}  // namespace lmp
