/*
 * Fills the form parameters from the element's attributes, matched by exact name, with a fallback
 * for integers that do not read as a whole.
 */
#include "printprog/model/uTrelmNodeAttr.h"

#include <limits>

#include "settingslib/common/decimal_text.h"

namespace lmp {

namespace {

// The value of the leading decimal digits (no sign), 0 when there are none; saturated to 32 bits.
int32_t leadingDigits(const std::u16string& text) {
  std::string digits;
  for (char16_t c : text) {
    // Only ASCII digits get past this, so the narrowing below loses nothing: "12mm" leaves "12",
    // "-5" leaves nothing.
    if (c < u'0' || c > u'9') break;
    digits += static_cast<char>(c);
  }
  return static_cast<int32_t>(
      decimal::Read(digits, {decimal::Blanks::None, decimal::Past::Clamp32, decimal::Signs::None}).value);
}

}  // namespace

CTrelmNodeAttr::CTrelmNodeAttr(pugi::xml_node element) : CNodeAttr(u"CTrelmNodeAttr") { create(element); }

bool CTrelmNodeAttr::readAttr(const std::u16string& name, const std::u16string& value) {
  int32_t* field = name == u"iDBSwitch"        ? &iDBSwitch
                   : name == u"iHeight"        ? &iHeight
                   : name == u"iWidth"         ? &iWidth
                   : name == u"iDefineUnit"    ? &iDefineUnit
                   : name == u"iSharingOption" ? &iSharingOption
                                               : nullptr;
  // A value that readInteger refuses still sets the field, to its leading digits, but the answer
  // is false as for an unknown name. False therefore does not mean that nothing was stored.
  if (field) {
    if (readInteger(value, *field)) return true;
    *field = leadingDigits(value);
    return false;
  }
  if (name == u"pName") {
    pName = value;
    return true;
  }
  if (name == u"lpDevice") {
    lpDevice = value;
    return true;
  }
  return false;
}

}  // namespace lmp
