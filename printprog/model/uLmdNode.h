// The loaded LMD document: root attributes, job elements, page lists and events. The parsed XML document
// belongs to its owner; every node listed here is one of its nodes.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <pugixml.hpp>

#include "printprog/model/uEventNodeAttr.h"
#include "printprog/model/uLmdNodeAttr.h"
#include "printprog/model/uLmdSession.h"
#include "printprog/model/uNodeAttrDialog.h"
#include "printprog/model/uPageNodeAttr.h"
#include "printprog/model/uPrinterFilter.h"
#include "printprog/model/uTrelmNodeAttr.h"
#include "printprog/render/uRenderTally.h"

namespace lmp {

class CLmdNode {
 public:
  // Reading stops after this many visible pages.
  static constexpr int MAX_PAGE_NUM = 1000000;

  // Builds the whole model from the document and sets the session's paper type and editor flag.
  CLmdNode(pugi::xml_document& document, CLmdSession& session);
  ~CLmdNode();
  CLmdNode(const CLmdNode&) = delete;
  CLmdNode& operator=(const CLmdNode&) = delete;

  int getPageCount() const { return static_cast<int>(listPageId.size()); }
  // The visible pages of the document, also those past the reader's stop (they are counted, not read).
  int64_t documentPages() const { return getPageCount() + pagesPastStop_; }
  // Visible page n (1..count); hidden page n (1..hidden count). Throws std::out_of_range outside.
  pugi::xml_node getPageXml(int n) const;
  pugi::xml_node getHiddenPageXml(int n) const;
  // The first event of the type in document order, else a new default event (print end, stay, no report).
  std::shared_ptr<CEventNodeAttr> getEvent(EnumEventType type) const;
  // Sends the event's report through the local server; the event carries the answer in reportOk and
  // reportMessage.
  std::shared_ptr<CEventNodeAttr> onEvent(EnumEventType type);

  int b = 0;
  // The size of the document's bytes (0 when not known).
  int64_t documentBytes = 0;
  CLmdSession& session;
  std::unique_ptr<CLmdNodeAttr> attr;  // none without a recognised root
  pugi::xml_document* document;
  std::unique_ptr<CNodeAttrDialog> dialog;
  std::unique_ptr<CTrelmNodeAttr> trelm;
  std::vector<std::shared_ptr<CEventNodeAttr>> events;
  std::vector<std::unique_ptr<CPageNodeAttr>> listPageNodeAttr;
  std::vector<pugi::xml_node> listPageXml;
  std::vector<std::u16string> listPageId;
  std::vector<pugi::xml_node> listPageXmlHidden;
  std::vector<std::u16string> listPageIdHidden;
  std::unique_ptr<CPrinterFilter> printerFilter;
  // What the pages drew at their last rendering, against the document's bounds.
  TRenderTally renderTally;

  // The first hidden (or visible) page whose id is `id` (1-based); 0 when there is none.
  int findPage(const std::u16string& id, bool hidden) const;

 private:
  int64_t pagesPastStop_ = 0;

  void clearPages();
  void readLmd(pugi::xml_node root);
  void readLmdNodeAttr(pugi::xml_node root);
  void readLmdNode(pugi::xml_node root);
  void readPageNode(pugi::xml_node page);
  void addPage(std::unique_ptr<CPageNodeAttr> pageAttr, pugi::xml_node page);
  void addHiddenPage(pugi::xml_node page, const std::u16string& id);
  void readSvg(pugi::xml_node root, bool afterCreatorComment);

  std::unordered_map<std::u16string, int> pageById_, hiddenPageById_;
};

// The creator comment of the outside SVG editor.
bool isInkscapeCreatorComment(const std::u16string& text);

}  // namespace lmp
