#include "lister/uPrinterList.h"

#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "platform/machine/call_files.h"
#include "platform/machine/journal.h"
#include "platform/machine/machine.h"
#include "platform/spool/winspool.h"
#include "platform/text/codepage.h"
#include "platform/text/text.h"
#include "printprog/print/uPrinters.h"
#include "printprog/print/uWinPrinters.h"

namespace lmn {

namespace {

constexpr int kVersion = 5;

std::u16string num(long long value) { return plat::Utf8ToUtf16(std::to_string(value)); }

// "key":value, built by appending (a literal put before a temporary trips g++'s -Wrestrict).
std::u16string member(const char16_t* key, const std::u16string& value) {
  std::u16string m = u"\"";
  m += key;
  m += u"\":";
  m += value;
  return m;
}

// Text of a fixed-size slot: up to its first zero unit.
std::u16string slotText(const char16_t* slot, size_t units) {
  size_t n = 0;
  while (n < units && slot[n] != 0) ++n;
  return std::u16string(slot, n);
}

std::u16string array(const std::vector<std::u16string>& objects) {
  std::u16string text = u"[";
  for (size_t i = 0; i < objects.size(); ++i) {
    if (i) text += u',';
    text += objects[i];
  }
  return text + u"]";
}

// Whether `file` is a regular file that holds `bytes` already.
bool Holds(const std::filesystem::path& file, const std::string& bytes) {
  struct stat st {};
  if (::lstat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || static_cast<size_t>(st.st_size) != bytes.size())
    return false;
  std::ifstream in(file, std::ios::binary);
  const std::string now{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return !in.bad() && now == bytes;
}

std::u16string defaultPrinterName() {
  DWORD size = 0;
  GetDefaultPrinterW(nullptr, &size);
  if (size == 0) return {};
  std::u16string name(size, u'\0');
  if (!GetDefaultPrinterW(name.data(), &size)) return {};
  return name.substr(0, name.find(u'\0'));
}

// The server reads the file as Shift-JIS: a lead byte takes the next byte with it when that byte is not ASCII,
// or is an ASCII trail byte of a pair the table names (the user-defined area included).
bool ReaderLead(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

bool ReaderTakesTrail(unsigned char lead, unsigned char trail) {
  if (trail >= 0x80) return true;
  if (trail < 0x40 || trail == 0x7F) return false;
  const unsigned pointer = (lead - (lead < 0xA0 ? 0x81u : 0xC1u)) * 188 + trail - 0x40;
  return (pointer >= 8836 && pointer <= 10715) || plat::Cp932Pair(lead, trail) != 0;
}

// Whether one character's bytes, read as the server reads them, hold no control character, backslash or
// double quote of their own and leave no lead byte waiting for the next character's first byte.
bool StandsAlone(const std::string& bytes) {
  size_t i = 0;
  while (i < bytes.size()) {
    const auto b = static_cast<unsigned char>(bytes[i++]);
    if (ReaderLead(b)) {
      if (i == bytes.size()) return false;
      if (ReaderTakesTrail(b, static_cast<unsigned char>(bytes[i]))) ++i;
    } else if (b < 0x20 || b == '\\' || b == '"') {
      return false;
    }
  }
  return true;
}

void AppendUnitEscape(std::u16string& out, char16_t unit) {
  static const char16_t hex[] = u"0123456789abcdef";
  out += u"\\u";
  for (int shift = 12; shift >= 0; shift -= 4) out += hex[(unit >> shift) & 0xF];
}

}  // namespace

std::u16string JsonString(const std::u16string& text, UINT codePage) {
  std::u16string out = u"\"";
  for (size_t i = 0; i < text.size();) {
    const char16_t c = text[i];
    const bool pair =
        c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF;
    const std::u16string_view unit(text.data() + i, pair ? 2 : 1);
    i += unit.size();
    if (c == u'\\' || c == u'"') {
      out += u'\\';
      out += c;
    } else if (StandsAlone(plat::ToCodePage(unit, codePage))) {
      out += unit;
    } else if (!pair && c >= 0xD800 && c <= 0xDFFF) {
      AppendUnitEscape(out, 0xFFFD);  // a lone surrogate has no escape a reader takes
    } else {
      for (char16_t u : unit) AppendUnitEscape(out, u);
    }
  }
  return out + u"\"";
}

std::filesystem::path DataFolder() { return plat::LocalAppDataFolder() / "lmd"; }

CPrinterList::CPrinterList(const TAppParams& params, lmp::TVpPrinter& printer, CLog& log)
    : params_(params), printer_(printer), log_(log), codePage_(GetACP()) {}

void CPrinterList::main() {
  if (params_.isPrinterNames)
    listPrinter();
  else if (params_.isPaperNames)
    listPaper();
  else if (params_.isBinNames)
    listBin();
}

void CPrinterList::AddPrinterInfo(std::u16string& object, const std::u16string& printerName) {
  HANDLE h = nullptr;
  if (!OpenPrinterW(printerName.c_str(), &h, nullptr)) return;
  DWORD needed = 0;
  GetPrinterW(h, 2, nullptr, 0, &needed);
  std::vector<BYTE> buffer(needed);
  if (needed > 0 && GetPrinterW(h, 2, buffer.data(), needed, &needed)) {
    const auto* info = reinterpret_cast<const PRINTER_INFO_2W*>(buffer.data());
    object += u',';
    object += member(u"driver", JsonString(info->pDriverName ? info->pDriverName : u"", codePage_));
    object += u',';
    object += member(u"jobcount", num(info->cJobs));
  }
  ClosePrinter(h);
}

void CPrinterList::listPrinter() {
  log_.start(u"listPrinter");
  lmp::TPrinter& platform = lmp::Printer();
  if (platform.Printers().empty()) {
    log_.fin(u"listPrinter: 0");
    return;
  }
  // With printers but no default printer, every printer is listed as not the default.
  std::u16string defaultName;
  if (!defaultPrinterName().empty()) {
    platform.SetPrinterIndex(-1);
    defaultName = platform.PrinterName();
  }
  log_.info(u"PrinterName", defaultName);
  const std::vector<std::u16string> names = printer_.PrinterNames();
  std::vector<std::u16string> objects;
  for (size_t i = 0; i < names.size(); ++i) {
    printer_.SetIndex(static_cast<int>(i));
    std::u16string object = u"{";
    object += member(u"default", names[i] == defaultName ? u"true" : u"false");
    object += u',';
    object += member(u"name", JsonString(names[i], codePage_));
    AddPrinterInfo(object, names[i]);
    object += u',';
    object += member(u"index", num(static_cast<long long>(i)));
    object += u',';
    object += member(u"ver", num(kVersion)) + u"}";
    objects.push_back(std::move(object));
  }
  const std::u16string text = array(objects);
  log_.info(text);
  saveFile(text);
  log_.fin(u"listPrinter");
}

void CPrinterList::GetPapers(const std::u16string& printerName, TPaperList& papers) {
  log_.start(u"GetPapers", printerName);
  const LPCWSTR name = printerName.c_str();
  const int count = DeviceCapabilitiesW(name, u"", DC_PAPERNAMES, nullptr, nullptr);
  if (count < 0) throw std::runtime_error("DC_PAPERNAMES");
  const size_t n = static_cast<size_t>(count);
  std::vector<char16_t> names(n * 64 + 1);
  std::vector<POINT> sizes(n + 1);
  std::vector<WORD> numbers(n + 1);
  if (n > 0) {
    DeviceCapabilitiesW(name, u"", DC_PAPERNAMES, names.data(), nullptr);
    DeviceCapabilitiesW(name, u"", DC_PAPERSIZE, reinterpret_cast<LPWSTR>(sizes.data()), nullptr);
    DeviceCapabilitiesW(name, u"", DC_PAPERS, reinterpret_cast<LPWSTR>(numbers.data()), nullptr);
  }
  papers.Count = count;
  for (size_t i = 0; i < n; ++i) {
    papers.Names.push_back(slotText(&names[i * 64], 64));
    papers.Sizes.push_back(sizes[i]);
    papers.Indexes.push_back(static_cast<SHORT>(numbers[i]));
  }
  log_.fin(u"GetPapers");
}

void CPrinterList::listPaper() {
  log_.start(u"listPaper");
  const std::vector<std::u16string> names = printer_.PrinterNames();
  if (params_.printerIndex >= static_cast<int>(names.size())) return;
  if (params_.printerIndex < 0) throw std::out_of_range("printer index");
  TPaperList papers;
  GetPapers(names[static_cast<size_t>(params_.printerIndex)], papers);
  std::vector<std::u16string> objects;
  for (int i = 0; i < papers.Count; ++i) {
    const auto k = static_cast<size_t>(i);
    std::u16string object = u"{";
    object += member(u"name", JsonString(papers.Names[k], codePage_));
    object += u',';
    object += member(u"index", num(papers.Indexes[k]));
    object += u',';
    object += member(u"width", num(papers.Sizes[k].x));
    object += u',';
    object += member(u"height", num(papers.Sizes[k].y));
    object += u',';
    object += member(u"version", num(kVersion)) + u"}";
    objects.push_back(std::move(object));
  }
  saveFile(array(objects));
  log_.fin(u"listPaper");
}

void CPrinterList::listBin() {
  // The index counts the visible printers, as the printer answer numbers them.
  printer_.SetIndex(params_.printerIndex);
  std::u16string device, driver, port;
  HGLOBAL devMode = 0;
  lmp::Printer().GetPrinter(device, driver, port, devMode);
  std::vector<std::u16string> objects;
  const int count = DeviceCapabilitiesW(device.c_str(), port.c_str(), DC_BINNAMES, nullptr, nullptr);
  if (count > 0) {
    const size_t n = static_cast<size_t>(count);
    std::vector<char16_t> names(n * 24);
    std::vector<WORD> numbers(n);
    const int got = DeviceCapabilitiesW(device.c_str(), port.c_str(), DC_BINNAMES, names.data(), nullptr);
    const int gotNumbers =
        DeviceCapabilitiesW(device.c_str(), port.c_str(), DC_BINS, reinterpret_cast<LPWSTR>(numbers.data()), nullptr);
    if (got > 0 && gotNumbers > 0)
      for (size_t i = 0; i < n; ++i) {
        std::u16string number = u"\"";
        number += num(numbers[i]);
        number += u'"';
        std::u16string object = u"{";
        object += member(u"name", JsonString(slotText(&names[i * 24], 24), codePage_));
        object += u',';
        object += member(u"number", number);
        object += u'}';
        objects.push_back(std::move(object));
      }
  }
  saveFile(array(objects));
}

std::filesystem::path CPrinterList::getFileName() {
  const std::string& name = params_.outputFileName;
  // A bare file name only: nothing outside the data folder.
  if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos ||
      name.find('\\') != std::string::npos)
    return {};
  const std::filesystem::path folder = DataFolder();
  std::error_code ec;
  if (std::filesystem::create_directories(folder, ec)) ::chmod(folder.c_str(), 0700);
  return folder / name;
}

void CPrinterList::saveFile(const std::u16string& text) {
  log_.start(u"out", text);
  const std::filesystem::path path = getFileName();
  if (path.empty() || path.string().find(".txt") == std::string::npos) return;
  log_.debug(u"out", plat::Utf8ToUtf16(path.string()));
  const std::string bytes = plat::ToCodePage(text, codePage_) + "\r\n";
  // Replaced whole: a reader never meets half a list, and a list that cannot be written leaves the last one.
  // A list the file holds already is left as it is.
  // The failure is said on standard error: the server, finding no file, would answer an empty list.
  if (!Holds(path, bytes) && !plat::WriteFileAtomic(path, bytes)) {
    const std::string why = "lmn: the list cannot be written to " + path.string();
    std::fprintf(stderr, "%s\n", why.c_str());
    throw std::runtime_error(why);
  }
  log_.fin(u"out");
}

int Run(const std::vector<std::string>& args) {
  try {
    const TAppParams params = TAppParams::Parse(args);
    // The list is read in one snapshot of the machine's stores; it writes none of them.
    plat::StoreCall call(false);
    lmp::ResetPrinter();
    lmp::TVpPrinter printer(false);
    CLog log;
    log.open(DataFolder() / "lmn.log");
    log.info(u"log", u"build:" + num(kVersion));
    log.isTrace = true;
    try {
      CPrinterList(params, printer, log).main();
    } catch (...) {
    }
    call.Finish(false);
  } catch (...) {
  }
  return 0;
}

}  // namespace lmn
