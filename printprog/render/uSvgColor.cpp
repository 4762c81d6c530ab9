/*
 * Turns a paint text into a paint record, passing references on to the node owner, which looks up
 * the id.
 */
#include "printprog/render/uSvgColor.h"

#include "printprog/render/uColorUtil.h"
#include "printprog/session/uLog.h"
#include "printprog/session/uTypeConv.h"
#include "printprog/render/uSvgNodeOwner.h"

TSvgColorFactory colorFactory;

void TSvgColorFactory::toColor(const std::u16string& text, CSvgNodeOwner* owner, RSvgColor& color) const {
  if (lmp::log.isTrace()) lmp::log.trace(u"TSvgColorFactory", u"> toColor.", text);
  if (text == u"none") {
    color.status = COLOR_STATUS_NONE;
  } else if (text.compare(0, 5, u"url(#") == 0) {
    // Drops the five leading characters and the closing bracket: url(#a1) has 8 characters, so 2
    // are taken from position 5, giving a1.
    const std::u16string id = text.substr(5, text.size() - 6);
    if (owner) owner->read_defs_color(id, color);
  } else {
    RColor c;
    if (colorUtil.tryToSolidColor(text, c)) {
      if (lmp::log.isTrace()) lmp::log.trace(u"TSvgColorFactory", u"toColor.", text);
      color.status = COLOR_STATUS_SOLID;
      // Alpha is left as the caller had it.
      color.colorFactor = {c.red, c.green, c.blue};
    }
  }
  if (lmp::log.isTrace()) lmp::log.trace(u"TSvgColorFactory", u"< toColor.", u"");
}
