/*
 * Turns the attributes of the dialog element into presets and switches for the print controls. The
 * mere presence of the element makes the dialog set and visible, and its attributes then adjust
 * that state.
 */
#include "printprog/model/uNodeAttrDialog.h"

#include "printprog/session/uTypeConv.h"

namespace lmp {

CNodeAttrDialog::CNodeAttrDialog(pugi::xml_node element) : CNodeAttr(u"CNodeAttrDialog") {
  if (element) {
    isSet = true;
    visible = true;
  }
  // Comes after the presets above, so that a visible attribute can still override the true set
  // there.
  create(element);
}

bool CNodeAttrDialog::readAttr(const std::u16string& name, const std::u16string& value) {
  isSet = true;
  // A text that is no integer is reported as not taken, and copy keeps its 1.
  if (name == u"copy") return readInteger(value, copy);
  if (name == u"from") return readInteger(value, fromPage);
  if (name == u"to") return readInteger(value, toPage);
  if (name == u"maxCopy") return readInteger(value, maxCopy);
  bool* flag = name == u"sort"                    ? &sort
               : name == u"enable"                ? &enable
               : name == u"enableSelectPrinter"   ? &enableSelectPrinter
               : name == u"enablePrinterProperty" ? &enablePrinterProperty
               : name == u"enablePrintRange"      ? &enablePrintRange
               : name == u"enablePrintCopy"       ? &enablePrintCopy
                                                  : nullptr;
  if (flag) {
    *flag = vbool(value);
    return true;
  }
  if (name == u"visible") {
    // Passes true as the fall-back, unlike the flags above, which use vbool's own.
    visible = vbool(value, true);
    return true;
  }
  return false;
}

}  // namespace lmp
