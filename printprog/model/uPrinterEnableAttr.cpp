/*
 * Stores the printer, driver and port patterns and the default flag of one filter rule as plain
 * text and a bool; CPrinterFilter does the matching, and other attributes are refused.
 */
#include "printprog/model/uPrinterEnableAttr.h"

#include "printprog/session/uTypeConv.h"

namespace lmp {

CPrinterEnableAttr::CPrinterEnableAttr(pugi::xml_node element) : CNodeAttr(u"CPrinterEnableAttr") {
  create(element);
}

bool CPrinterEnableAttr::readAttr(const std::u16string& name, const std::u16string& value) {
  if (name == u"printer") {
    printer = value;
  } else if (name == u"driver") {
    driver = value;
  } else if (name == u"port") {
    port = value;
  } else if (name == u"default") {
    isDefault = vbool(value, false);
  } else {
    return false;
  }
  return true;
}

}  // namespace lmp
