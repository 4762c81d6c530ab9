/*
 * Turns the root element's attributes into typed fields, one name and value per call of readAttr.
 * Names are matched without regard to case, and the result tells whether the pair was accepted;
 * several rejected values also put a default into their field.
 */
#include "printprog/model/uLmdNodeAttr.h"

#include "printprog/session/uLog.h"
#include "printprog/session/uTypeConv.h"

namespace lmp {

CLmdNodeAttr::CLmdNodeAttr(pugi::xml_node element) : CNodeAttr(u"CLmdNodeAttr") { create(element); }

bool CLmdNodeAttr::readAttr(const std::u16string& attrName, const std::u16string& value) {
  const std::u16string name = lowerCase(attrName);
  if (name == u"auto-print") {
    isAutoPrint = vbool(value);
    return true;
  }
  if (name == u"dpi") {
    // A resolution of 0 or less would make every unitless length infinite.
    double v = 0;
    if (readNumber(value, v) && v > 0) {
      dpi = v;
      return true;
    }
    // Text that is no number, like a value of 0 or less, puts 96 back even over an earlier good
    // value.
    dpi = 96;
    return false;
  }
  if (name == u"dedicated-papername") {
    dedicated_paper_name = value;
    return true;
  }
  if (name == u"editor") {
    const std::u16string v = lowerCase(value);
    if (v == u"inkscape" || v == u"inkscape0.46") {
      isInkscape = true;
      // The editor sets the resolution too, so between this and a valid dpi attribute the one read
      // last wins. An unknown editor leaves both fields alone.
      dpi = 90;
      return true;
    }
    return false;
  }
  if (name == u"fit-svg" || name == u"fitsvg") {
    const std::u16string v = lowerCase(value);
    if (v == u"width") {
      paperFit = PAPER_FIT_WIDTH;
    } else if (v == u"height") {
      paperFit = PAPER_FIT_HEIGHT;
    } else if (v == u"both") {
      paperFit = PAPER_FIT_BOTH;
    } else {
      // An unknown word switches fitting off rather than keeping an earlier choice.
      paperFit = PAPER_FIT_NONE;
      return false;
    }
    return true;
  }
  if (name == u"height" || name == u"width") {
    double& field = name == u"height" ? height : width;
    double v = 0;
    if (readNumber(value, v)) {
      field = v;
      return true;
    }
    // Upright A4 in tenths of a millimetre, set for the failing side alone; the other keeps its
    // value.
    field = name == u"height" ? 2970 : 2100;
    return false;
  }
  if (name == u"orientation") {
    orientation = value;
    return true;
  }
  if (name == u"paper-name") {
    paperName = value;
    return true;
  }
  if (name == u"paper-type") {
    paperTypeValue = value;
    return true;
  }
  if (name == u"print") {
    canPrint = vbool(value);
    return true;
  }
  if (name == u"printer-name" || name == u"printername") {
    printerName = value;
    return true;
  }
  if (name == u"title") {
    title = value;
    return true;
  }
  if (name == u"tray-number" || name == u"tray_number") return readInteger(value, trayNumber);
  if (name == u"trelm") {
    trelm = value;
    return true;
  }
  if (name == u"trelm-margin") {
    trelmMargin = value;
    return true;
  }
  if (name == u"version") {
    double v = 0;
    if (readNumber(value, v) && v >= 0) {
      version = v;
      return true;
    }
    log.error(location(), u"check version format. format : #.####", value);
    version = 0;
    return false;
  }
  // Namespace declarations such as "xmlns:xlink" are accepted without being stored. A name matched
  // nowhere above gives false, as does plain "xmlns", which lacks the colon.
  return name.compare(0, 6, u"xmlns:") == 0;
}

}  // namespace lmp
