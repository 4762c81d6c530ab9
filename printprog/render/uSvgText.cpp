/*
 * Connects the text, textArea and font elements to CSvgChildNode through handlers, which draw with
 * the renderer's current style.
 */
#include "printprog/render/uSvgText.h"

#include "printprog/render/uNodeFont.h"
#include "printprog/render/uPostScriptLib.h"
#include "printprog/render/uSvgChildNode.h"
#include "printprog/render/uTextAreaNode.h"
#include "printprog/render/uTextChildNode.h"

namespace {

std::u16string fontNameOf(const std::u16string& name) { return GetFontNameWindows(name); }

}  // namespace

void registerTextElements(bool fromInkscape) {
  fontNameLookup = fontNameOf;
  // The flag is captured by value because the handler outlives this call.
  CSvgChildNode::setElementHandler(u"text", [fromInkscape](CSvgChildNode& renderer, pugi::xml_node node) {
    if (!renderer.surface()) return;
    // Each text element gets a layout of its own, while textArea elements share the one behind
    // textAreaNode().
    CTextChildNode2 text(fromInkscape);
    text.addPath(renderer, node, renderer.current());
  });
  CSvgChildNode::setElementHandler(u"textArea", [](CSvgChildNode& renderer, pugi::xml_node node) {
    if (!renderer.surface()) return;
    textAreaNode().addPath(renderer, node, renderer.current());
  });
  // Needs no surface, since a font is only stored with the renderer for later text.
  CSvgChildNode::setElementHandler(u"font", [](CSvgChildNode& renderer, pugi::xml_node node) {
    renderer.addFont(std::make_shared<CNodeFont>(node, &renderer.current()));
  });
}
