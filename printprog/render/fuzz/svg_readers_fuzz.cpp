// Fuzz target of the SVG readers: the input is read as path data, as a transform list and as style rules,
// and then drawn as the d, transform and style attributes of shapes and text on a small page. Property: path
// tokens written out with single spaces read back as the same tokens.
#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "platform/testing/fuzz/fuzz_check.h"
#include "platform/text/text.h"
#include "printprog/render/uBarcodeCanvas.h"
#include "printprog/render/uCss.h"
#include "printprog/render/uCssStyleParser.h"
#include "printprog/render/uPathData.h"
#include "printprog/render/uSvgChildNode.h"
#include "printprog/render/uSvgGradient.h"
#include "printprog/render/uSvgText.h"
#include "printprog/render/uTransformList.h"

namespace {

void draw(const std::string& text) {
  pugi::xml_document doc;
  pugi::xml_node svg = doc.append_child("svg");
  svg.append_attribute("width") = "200";
  svg.append_attribute("height") = "200";
  pugi::xml_node style = svg.append_child("style");
  style.append_child(pugi::node_pcdata).set_value(text.c_str());
  pugi::xml_node g = svg.append_child("g");
  g.append_attribute("transform") = text.c_str();
  g.append_attribute("class") = "a";
  pugi::xml_node path = g.append_child("path");
  path.append_attribute("d") = text.c_str();
  path.append_attribute("style") = text.c_str();
  pugi::xml_node rect = g.append_child("rect");
  rect.append_attribute("style") = text.c_str();
  rect.append_attribute("width") = "20";
  rect.append_attribute("height") = "20";
  pugi::xml_node t = g.append_child("text");
  t.append_attribute("style") = text.c_str();
  t.append_attribute("transform") = text.c_str();
  t.append_child(pugi::node_pcdata).set_value("Ab");

  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 64, 64);
  cairo_t* cr = cairo_create(s);
  {
    TGpGraphics graphics(cr);
    CSvgChildNode r(0);
    r.current().css->dpi = 254;
    r.current().css->fullWidth = 200;
    r.current().css->fullHeight = 200;
    try {
      r.readNodes(svg, graphics);
    } catch (const std::exception&) {
      // An error while a page is drawn ends that page.
    }
  }
  cairo_destroy(cr);
  cairo_surface_destroy(s);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  registerPaintServers();
  registerTextElements(false);
  registerBarcodeElement();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 4096) return 0;
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::u16string wide = plat::Utf8ToUtf16(text);

  const std::vector<std::u16string> tokens = getPathTokens(wide);
  std::u16string joined;
  for (const std::u16string& t : tokens) joined += (joined.empty() ? u"" : u" ") + t;
  LMD_FUZZ_CHECK(getPathTokens(joined) == tokens);
  CCss css;
  css.dpi = 254;
  try {
    (void)readPathData(wide, css);
  } catch (const std::runtime_error&) {
    // A damaged arc.
  }
  TTransformList transform;
  try {
    transform.setTransform(wide, css);
  } catch (const std::exception&) {
  }
  TCssStyleParser styles;
  styles.AddStyle(wide);
  for (const TCssStyle& s : styles.styles()) LMD_FUZZ_CHECK(styles.GetStyle(s.selector) != nullptr);

  if (text.find('\0') == std::string::npos) draw(text);
  return 0;
}
