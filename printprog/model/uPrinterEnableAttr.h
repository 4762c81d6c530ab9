// One rule of a printer filter: an enable or disable element matching printers by name, driver and port.
#pragma once

#include <string>

#include "printprog/model/uNodeAttr.h"

namespace lmp {

class CPrinterEnableAttr : public CNodeAttr {
 public:
  explicit CPrinterEnableAttr(pugi::xml_node element);

  // Empty when not given.
  std::u16string printer;
  std::u16string driver;
  std::u16string port;
  // Preselect the printers that this rule enables ("default"; read on disable rules too, without effect).
  bool isDefault = false;

 protected:
  bool readAttr(const std::u16string& name, const std::u16string& value) override;
};

}  // namespace lmp
