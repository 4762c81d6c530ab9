/*
 * Builds the list of printers a user may choose from. The constructor enumerates the installed
 * printers, lets the base class feed each child rule to readNode, which marks the matching
 * printers, and then copies the enabled ones to enableList with a position to preselect. The three
 * steps depend on that order, as each works on the printerList the one before it left. A failed
 * enumeration is kept in printerListError, which tells an unreadable list from an empty one.
 */
#include "printprog/model/uPrinterFilter.h"

#include <memory>
#include <stdexcept>

#include "platform/spool/winspool.h"
#include "platform/text/text.h"
#include "printprog/model/uPrinterEnableAttr.h"
#include "printprog/print/uPrinters.h"
#include "printprog/print/uWinPrinters.h"
#include "printprog/session/uLog.h"
#include "printprog/session/uTypeConv.h"

namespace lmp {

namespace {

constexpr const char16_t* kLoc = u"CPrinterFilter";

// Level-2 information of the printer opened by name; false when it cannot be opened or read.
bool readPrinterInfo(const std::u16string& name, CPrinterItem& item) {
  HANDLE h = nullptr;
  if (!OpenPrinterW(name.c_str(), &h, nullptr)) return false;
  DWORD needed = 0;
  // The first call passes no buffer and only asks for the size needed; its failure is expected, so
  // the result is not tested.
  GetPrinterW(h, 2, nullptr, 0, &needed);
  bool ok = false;
  if (needed >= sizeof(PRINTER_INFO_2W)) {
    std::vector<BYTE> buffer(needed);
    if (GetPrinterW(h, 2, buffer.data(), needed, &needed)) {
      const auto* info = reinterpret_cast<const PRINTER_INFO_2W*>(buffer.data());
      // The record's string pointers point into buffer, so the texts are copied into item before
      // buffer goes out of scope.
      item.printer = info->pPrinterName ? info->pPrinterName : u"";
      item.driver = info->pDriverName ? info->pDriverName : u"";
      item.port = info->pPortName ? info->pPortName : u"";
      ok = true;
    }
  }
  ClosePrinter(h);
  return ok;
}

}  // namespace

CPrinterFilter::CPrinterFilter(pugi::xml_node element) : CNode(kLoc) {
  log.trace(kLoc, u"> create()");
  createPrinterList();
  // Rules act only on printers already listed, so the list must be filled before this call.
  create(element);
  createEnableList();
}

void CPrinterFilter::createPrinterList() {
  log.trace(kLoc, u"> createPrinterList()");
  printerList.clear();
  DWORD needed = 0, returned = 0;
  const DWORD flags = PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS;
  printerListError = 0;
  // With no buffer, ERROR_INSUFFICIENT_BUFFER is the normal answer when printers exist; any other
  // failure is a real error. Success with needed at 0 means there are no printers.
  if (!EnumPrintersW(flags, nullptr, 2, nullptr, 0, &needed, &returned) && GetLastError() != ERROR_INSUFFICIENT_BUFFER)
    printerListError = GetLastError();
  std::vector<std::u16string> names;
  if (needed > 0 && printerListError == 0) {
    std::vector<BYTE> buffer(needed);
    if (EnumPrintersW(flags, nullptr, 2, buffer.data(), needed, &needed, &returned)) {
      const auto* records = reinterpret_cast<const PRINTER_INFO_2W*>(buffer.data());
      for (DWORD i = 0; i < returned; ++i)
        names.push_back(records[i].pPrinterName ? records[i].pPrinterName : u"");
    } else {
      printerListError = GetLastError();
    }
  }
  // A list that could not be read stays empty, and says so: it is no list of zero printers.
  // The wrapper's numbering; a second read that fails leaves the list unread too (no printer is hidden by it).
  std::unique_ptr<TVpAllPrintersInfo> wrapper;
  if (printerListError == 0) {
    try {
      wrapper = std::make_unique<TVpAllPrintersInfo>();
    } catch (const std::exception& e) {
      log.warn(kLoc, u"createPrinterList().", plat::Utf8ToUtf16(e.what()));
      const auto* os = dynamic_cast<const EOSError*>(&e);
      // An exception without a system error code becomes ERROR_READ_FAULT, so printerListError is
      // never 0 after a failed read.
      printerListError = os && os->ErrorCode ? os->ErrorCode : DWORD{ERROR_READ_FAULT};
      // Without names the loop below adds nothing, and printerList stays empty.
      names.clear();
    }
  }
  if (printerListError != 0)
    log.warn(kLoc, u"createPrinterList().", u"the printer list could not be read: error " +
                                                vstr(static_cast<int>(printerListError)));
  for (size_t i = 0; i < names.size(); ++i) {
    log.debug(kLoc, u"| createPrinterList().i=", vstr(static_cast<int>(i)) + u"," + names[i]);
    CPrinterItem item;
    item.originalIndex = wrapper ? wrapper->visibleIndexOf(names[i]) : -1;
    // A negative index means the wrapper does not offer this printer. Skipping it keeps every
    // originalIndex in printerList usable on the wrapper.
    if (item.originalIndex < 0) {
      log.debug(kLoc, u"| createPrinterList().hidden", names[i]);
      continue;
    }
    if (!readPrinterInfo(names[i], item)) {
      log.warn(kLoc, u"| createPrinterList().cannot open printer", names[i]);
      continue;
    }
    printerList.push_back(std::move(item));
  }
  printerListDefault = -1;
  // If the selected printer was skipped above or none is selected, printerListDefault stays -1.
  const std::u16string selected = SecondPrinter().PrinterName();
  for (size_t i = 0; i < printerList.size(); ++i)
    if (!selected.empty() && printerList[i].printer == selected) {
      printerListDefault = static_cast<int>(i);
      break;
    }
}

bool CPrinterFilter::readNode(pugi::xml_node_type type, const std::u16string& name, pugi::xml_node node) {
  if (type != pugi::node_element) return false;
  const bool enable = name == u"enable";
  if (!enable && name != u"disable") return false;
  const CPrinterEnableAttr rule(node);
  const bool any = !rule.printer.empty() || !rule.driver.empty() || !rule.port.empty();
  // A rule without any pattern decides nothing, but counts as taken, so no warning is logged for
  // it.
  if (!any) return true;
  for (CPrinterItem& item : printerList) {
    // The first matching rule wins. With enable printer="Lab*" followed by disable printer="*",
    // the printers beginning with "Lab" stay enabled and all others are disabled.
    if (item.isFix) continue;
    // The patterns given must all match; an empty one sets no condition.
    if (!rule.printer.empty() && !equals(rule.printer, item.printer)) continue;
    if (!rule.driver.empty() && !equals(rule.driver, item.driver)) continue;
    if (!rule.port.empty() && !equals(rule.port, item.port)) continue;
    item.enable = enable;
    item.isFix = true;
    if (enable) item.isDefault = rule.isDefault;
  }
  return true;
}

bool CPrinterFilter::equals(const std::u16string& pattern, const std::u16string& value) {
  if (pattern == value || pattern == u"*") return true;
  const size_t n = pattern.size();
  const bool head = n > 0 && pattern.front() == u'*';
  const bool tail = n > 0 && pattern.back() == u'*';
  // "*ab*" has n = 4 and searches for the two characters "ab". "**" has nothing between its stars
  // and matches only the literal text "**", through the first test.
  if (head && tail) return n >= 3 && value.find(pattern.substr(1, n - 2)) != std::u16string::npos;
  if (head) {
    const std::u16string rest = pattern.substr(1);
    // The length test comes first because the unsigned subtraction would wrap for a value shorter
    // than the pattern.
    return value.size() >= rest.size() && value.compare(value.size() - rest.size(), rest.size(), rest) == 0;
  }
  // The only star must be the last character: "ab*" compares the first two characters, while
  // "a*b*" matches nothing but itself.
  if (tail && pattern.find(u'*') == n - 1) return value.compare(0, n - 1, pattern, 0, n - 1) == 0;
  return false;
}

void CPrinterFilter::createEnableList() {
  enableList.clear();
  enableListDefault = -1;
  bool chosen = false;
  log.debug(kLoc, u"| create()i=", vstr(0));
  for (size_t i = 0; i < printerList.size(); ++i) {
    log.trace(kLoc, u"| create().i=", vstr(static_cast<int>(i)));
    const CPrinterItem& item = printerList[i];
    if (!item.enable) continue;
    // Taken before the push_back below, so it is the index this printer will get in enableList.
    const int position = static_cast<int>(enableList.size());
    // The selected printer is preselected only while no rule has chosen one. A default rule
    // overrides it, and the last such printer wins: with A selected and B and C marked default,
    // the result is C at position 2.
    if (static_cast<int>(i) == printerListDefault && !chosen) {
      enableListDefault = position;
      chosen = true;
    }
    if (item.isDefault) {
      enableListDefault = position;
      chosen = true;
    }
    enableList.push_back(item);
  }
  // Falls back to the first position even when enableList is empty; getOriginalIndex(0) then
  // throws.
  if (!chosen) enableListDefault = 0;
  if (enableList.empty() && printerListError != 0)
    log.notice(kLoc, u"printerFilter: the printer list could not be read (error " +
                         vstr(static_cast<int>(printerListError)) + u");",
               u"nothing can be printed");
  else if (enableList.empty())
    log.notice(kLoc, u"printerFilter: no installed printer is enabled by the document's printer filter (" +
                         vstr(static_cast<int>(printerList.size())) + u" installed);",
               u"nothing can be printed");
}

int32_t CPrinterFilter::getOriginalIndex(int position) const {
  if (position < 0 || position >= static_cast<int>(enableList.size()))
    throw std::out_of_range("printer filter position out of range");
  return enableList[static_cast<size_t>(position)].originalIndex;
}

}  // namespace lmp
