/*
 * Walks an element's direct children in document order and offers each one to the derived class's
 * readNode. A refused element is logged as a warning, while refused text and comments pass without
 * a log line.
 */
#include "printprog/model/uNode.h"

#include "printprog/model/uNodeAttr.h"
#include "printprog/session/uLog.h"

namespace lmp {

std::u16string nodeName(pugi::xml_node node) {
  switch (node.type()) {
    case pugi::node_pcdata: return u"#text";
    case pugi::node_cdata: return u"#cdata-section";
    case pugi::node_comment: return u"#comment";
    case pugi::node_document: return u"#document";
    default: return xmlName(node);
  }
}

void CNode::create(pugi::xml_node element) {
  thisNode = element;
  // With a null element readNode is not called, so a derived reader keeps its initial values.
  if (thisNode) readChildNodes();
}

void CNode::readChildNodes() {
  log.start(location_, u"node.readChild.");
  for (pugi::xml_node child : thisNode.children()) {
    const std::u16string name = nodeName(child);
    if (readNode(child.type(), name, child))
      log.debug(location_, u"use.", name);
    else if (child.type() == pugi::node_element)
      log.warn(location_, u"not use element.", name);
  }
  log.fin(location_, u"node.readChild.");
}

}  // namespace lmp
