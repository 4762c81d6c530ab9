// The print controls that the preview window and the print dialog both have: the printer list under the
// document's printer filter, the range, copies and collate controls with the dialog element's presets, and the
// job they give. One rule for both windows.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/ui/backend.h"
#include "printprog/session/uBooks.h"

namespace lmp {

class CNodeAttrDialog;
class CPrinterFilter;

// A control as a window keeps it and publishes it to the window backend.
struct TControl {
  std::string kind;
  std::u16string text;
  bool enabled = true;
  bool visible = true;
  bool checked = false;
  std::vector<std::u16string> items;
  int selected = -1;
  int minValue = 0, maxValue = 0;  // spin boxes
  // Where it is (see plat::ui::ControlState).
  std::string parent;
  int left = 0, top = 0, width = 0, height = 0;
  unsigned anchors = plat::ui::kAnchorLeft | plat::ui::kAnchorTop;
  std::string align;
  int maxLength = 0;
};
using TControls = std::map<std::string, TControl>;

// A spin box takes at most this many characters.
inline constexpr size_t kMaxSpinText = 10;

// A whole number in a box; false otherwise.
bool wholeNumber(const std::u16string& text, int& value);

// A spin box's text: cut to its length, and a number outside its range made its bound, as when the box loses
// the focus.
void setSpinText(TControl& box, std::u16string text);

// The printer wrapper's current printer as a position of its list. A current printer that the list leaves out
// (a hidden default printer) gives way to the list's first printer, with a warning in the log and in the job's
// manifest. -1 without printers.
int currentListedPrinter();

// The list entry `chosen` made the printer wrapper's current printer: through the filter's mapping when the
// document has a printer filter with enabled printers, else directly.
void selectListedPrinter(const CPrinterFilter* filter, int chosen);

// The printer list "ComboBoxPrinter" filled with the wrapper's printers, its current printer selected.
void fillPrinterList(TControls& c, const char16_t* location);

// With a printer filter, the list shows only its enabled printers and its default entry is selected, in the
// list and in the wrapper; without enabled printers "ActionPrint" is disabled. Without a filter nothing
// changes.
void SetFilteredPrinterNames(TControls& c, const CPrinterFilter* filter, const char16_t* location);

// The dialog element's presets and locks on the range boxes, the range radio buttons, the copies box, "Collate"
// and the printer list. The range boxes take `from` and `to` as given (a page beyond the document prints
// nothing); the copies box takes `copy` within its maximum, which is `maxCopy` when it is above 0.
void applyDialogElement(TControls& c, const CNodeAttrDialog& d);

// The job the controls give: "All" the whole document, "Selection" the page in `pageBox` (1 when it is not a
// number), "Pages" the range boxes (1 and the page count when they are not numbers); the copies box (1 when it
// is not a number) and "Collate".
TPrintJob jobFromControls(const TControls& c, int pageCount, const std::u16string& pageBox,
                          const char16_t* location);

}  // namespace lmp
