// The printerFilter element: the installed printers that the user may choose, by ordered enable and disable
// rules, and the one to preselect.
//
// Printers are numbered as the printer wrapper numbers them (which leaves hidden printers out): a printer
// that the wrapper does not offer, or that cannot be opened and read, is not listed at all, and every
// listed printer's originalIndex is its index on the wrapper.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "printprog/model/uNode.h"

namespace lmp {

struct CPrinterItem {
  std::u16string printer;
  std::u16string driver;
  std::u16string port;
  bool enable = true;      // offered to the user
  bool isFix = false;      // a rule has decided this printer
  bool isDefault = false;  // the deciding enable rule asked to preselect it
  int32_t originalIndex = -1;  // index of the printer on the printer wrapper
};

class CPrinterFilter : public CNode {
 public:
  // Lists the printers, applies the element's rules in document order and builds the enabled list.
  explicit CPrinterFilter(pugi::xml_node element);

  // The printer at a position of enableList, as the wrapper's index. Throws std::out_of_range for a
  // position outside the list.
  int32_t getOriginalIndex(int position) const;

  // The pattern test of the rules, case-sensitive: "*" alone, "*text*" (contains), "*text" (ends with),
  // "text*" (begins with), or the exact text.
  static bool equals(const std::u16string& pattern, const std::u16string& value);

  std::vector<CPrinterItem> printerList;  // the listed printers in enumeration order
  int printerListDefault = -1;            // position of the second platform printer object's printer
  std::vector<CPrinterItem> enableList;   // the enabled printers in printerList order
  int enableListDefault = -1;             // position in enableList to preselect
  uint32_t printerListError = 0;          // why the printers could not be enumerated; 0 when they were

 protected:
  bool readNode(pugi::xml_node_type type, const std::u16string& name, pugi::xml_node node) override;

 private:
  void createPrinterList();
  void createEnableList();
};

}  // namespace lmp
