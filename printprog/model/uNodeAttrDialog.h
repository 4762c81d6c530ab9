// The dialog element: presets and locks of the print controls. Attribute names are exact.
#pragma once

#include <cstdint>

#include "printprog/model/uNodeAttr.h"

namespace lmp {

class CNodeAttrDialog : public CNodeAttr {
 public:
  // A null element gives the document without dialog: not set and not visible.
  explicit CNodeAttrDialog(pugi::xml_node element);

  int32_t copy = 1;
  int32_t fromPage = -1;
  int32_t toPage = -1;
  bool sort = false;
  bool enable = true;
  bool enableSelectPrinter = true;
  bool enablePrinterProperty = true;
  bool enablePrintRange = true;
  bool enablePrintCopy = true;
  int32_t maxCopy = -1;
  bool isSet = false;
  bool visible = false;

 protected:
  bool readAttr(const std::u16string& name, const std::u16string& value) override;
};

}  // namespace lmp
