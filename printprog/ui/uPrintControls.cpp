/*
 * Connects a set of named print controls with the printer wrapper and the print job. The printer
 * list is filled first, then narrowed by the document's filter, then the document's dialog element
 * presets and locks controls; at the end the controls are read into a job. The functions work on
 * the control map passed in and keep no state of their own, but they do change the wrapper's
 * current printer.
 */
#include "printprog/ui/uPrintControls.h"

#include <algorithm>
#include <exception>

#include <nlohmann/json.hpp>

#include "platform/text/text.h"
#include "printprog/model/uNodeAttr.h"
#include "printprog/model/uNodeAttrDialog.h"
#include "printprog/model/uPrinterFilter.h"
#include "printprog/print/uPrinters.h"
#include "printprog/print/uWinPrinters.h"
#include "printprog/session/uLog.h"
#include "printprog/session/uTypeConv.h"

namespace lmp {

namespace {

std::u16string what(const std::exception& e) { return plat::Utf8ToUtf16(e.what()); }

}  // namespace

// Leaves value untouched when the text cannot be read, so a caller's default survives.
bool wholeNumber(const std::u16string& text, int& value) {
  int32_t v = 0;
  if (!readInteger(text, v)) return false;
  value = v;
  return true;
}

// Cuts the text first, then clamps it if it is a whole number: with limits 1 and 5, "12" becomes
// "5". Other text stays as typed, and jobFromControls puts a default in its place. The check of
// the limits is needed because std::clamp requires the lower one not to exceed the upper.
void setSpinText(TControl& box, std::u16string text) {
  if (text.size() > kMaxSpinText) text.resize(kMaxSpinText);
  int n = 0;
  if (box.kind == "spin" && wholeNumber(text, n) && box.maxValue >= box.minValue)
    text = vstr(std::clamp(n, box.minValue, box.maxValue));
  box.text = std::move(text);
}

// Returns the list position of the current printer, or -1 if there is none. A printer hidden from
// the list is replaced by the first one, and the substitution is logged and noted in the book. The
// list must not be empty when it gets that far.
int currentListedPrinter() {
  TVpPrinter& vp = VpPrinter();
  try {
    return vp.Index();
  } catch (const EVpPrinterIllegalIndex&) {
    // The platform printer is on a printer the list leaves out: the system's default printer is hidden.
  } catch (const EVpPrinterNoPrinter&) {
    return -1;
  }
  const std::u16string hidden = Printer().PrinterName();
  vp.SetIndex(0);
  const std::u16string used = vp.PrinterNames().at(0);
  log.warn(u"printers", u"the default printer \"" + hidden + u"\" is hidden;", u"the first printer \"" + used + u"\" is used");
  if (book) book->addPrinterSubstitute(hidden, used, "the default printer is hidden; the first printer of the list is used");
  return 0;
}

void selectListedPrinter(const CPrinterFilter* filter, int chosen) {
  if (chosen < 0) return;
  TVpPrinter& vp = VpPrinter();
  // With a filter, chosen counts within the filtered list and has to be translated to the
  // wrapper's own index. Without one, both positions are the same.
  if (filter && !filter->enableList.empty()) {
    vp.SetIndex(filter->getOriginalIndex(chosen));
  } else {
    vp.SetIndex(chosen);
    vp.ApplySettings();
  }
}

void fillPrinterList(TControls& c, const char16_t* location) {
  TControl& combo = c.at("ComboBoxPrinter");
  combo.items.clear();
  combo.selected = -1;
  try {
    combo.items = VpPrinter().PrinterNames();
    if (!combo.items.empty()) combo.selected = currentListedPrinter();
  } catch (const std::exception& e) {
    // No printer: the list stays empty.
    log.warn(location, u"printdialog_create", what(e));
  }
  // The text follows the selection, and is empty if nothing valid is selected.
  combo.text = combo.selected >= 0 && combo.selected < static_cast<int>(combo.items.size())
                   ? combo.items[static_cast<size_t>(combo.selected)]
                   : std::u16string();
}

void SetFilteredPrinterNames(TControls& c, const CPrinterFilter* filter, const char16_t* location) {
  if (!filter) return;
  TControl& combo = c.at("ComboBoxPrinter");
  combo.items.clear();
  for (const CPrinterItem& item : filter->enableList) combo.items.push_back(item.printer);
  combo.selected = -1;
  combo.text.clear();
  // A filter that leaves no printer turns printing off; a null filter, by contrast, leaves the
  // list as it was.
  if (combo.items.empty()) {
    c.at("ActionPrint").enabled = false;
    return;
  }
  // The default is a position in the filtered list, so the combo box takes it as it is and the
  // wrapper gets the translated index.
  combo.selected = filter->enableListDefault;
  try {
    VpPrinter().SetIndex(filter->getOriginalIndex(filter->enableListDefault));
    combo.text = combo.items.at(static_cast<size_t>(combo.selected));
  } catch (const std::exception& e) {
    log.warn(location, u"SetFilteredPrinterNames", what(e));
  }
}

namespace {

void selectRange(TControls& c, const std::string& radio) {
  for (const char* r : {"RadioButtonAll", "RadioButtonPages", "RadioButtonSelection"}) c.at(r).checked = radio == r;
}

// A preset of a range box: the element's page, cut to the box's length only.
void presetRange(TControl& box, int page) {
  std::u16string text = vstr(page);
  if (text.size() > kMaxSpinText) text.resize(kMaxSpinText);
  box.text = std::move(text);
}

}  // namespace

void applyDialogElement(TControls& c, const CNodeAttrDialog& d) {
  // Either bound alone is enough to select "Pages". With toPage 3 and no fromPage, the first box
  // keeps its starting 1 and the range is 1 to 3.
  if (d.toPage > 0) {
    presetRange(c.at("SpinEditPageTo"), d.toPage);
    selectRange(c, "RadioButtonPages");
  }
  if (d.fromPage > 0) {
    presetRange(c.at("SpinEditPageFrom"), d.fromPage);
    selectRange(c, "RadioButtonPages");
  }
  TControl& copies = c.at("SpinEditCopies");
  // The maximum must be set before the preset, which is clamped to it: maxCopy 5 and copy 8 give
  // 5. Without a preset the text already in the box is clamped.
  if (d.maxCopy > 0) copies.maxValue = d.maxCopy;
  // A preset above the maximum is brought down to it, also the box's start value.
  setSpinText(copies, d.copy > 0 ? vstr(d.copy) : copies.text);
  if (!d.enableSelectPrinter) c.at("ComboBoxPrinter").enabled = false;
  if (!d.enablePrintRange) c.at("SpinEditPageFrom").enabled = c.at("SpinEditPageTo").enabled = false;
  if (!d.enablePrintCopy) copies.enabled = false;
  if (d.sort) c.at("CheckBoxCollate").checked = true;
  if (c.at("ComboBoxPrinter").items.empty()) c.at("ActionPrint").enabled = false;
  // Locks the copies, collation and range controls, while the printer list and the buttons keep
  // the state they have.
  if (!d.enable) {
    for (const char* name : {"SpinEditCopies", "CheckBoxCollate", "RadioButtonAll", "RadioButtonPages",
                             "RadioButtonSelection", "SpinEditPageFrom", "SpinEditPageTo"})
      c.at(name).enabled = false;
  }
}

// Unreadable boxes fall back to defaults: in a document of 10 pages, "2" and an unreadable end
// give pages 2 to 10. The range is not compared with the page count here.
TPrintJob jobFromControls(const TControls& c, int pageCount, const std::u16string& pageBox,
                          const char16_t* location) {
  TPrintJob job;
  job.sort = c.at("CheckBoxCollate").checked;
  if (c.at("RadioButtonSelection").checked) {
    int n = 1;
    // If the page box holds no whole number, the first page is taken.
    if (!wholeNumber(pageBox, n)) n = 1;
    job.pageFrom = job.pageTo = n;
  } else if (c.at("RadioButtonPages").checked) {
    log.trace(location, u"|ActionPrintExecute.3.");
    if (!wholeNumber(c.at("SpinEditPageFrom").text, job.pageFrom)) job.pageFrom = 1;
    if (!wholeNumber(c.at("SpinEditPageTo").text, job.pageTo)) job.pageTo = pageCount;
  } else {
    log.trace(location, u"|ActionPrintExecute.2.");
    job.pageFrom = 1;
    job.pageTo = pageCount;
  }
  log.check(u"actionPrintExe.4");
  if (!wholeNumber(c.at("SpinEditCopies").text, job.numCopy)) job.numCopy = 1;
  log.check(u"actionPrintExe.5");
  return job;
}

}  // namespace lmp
