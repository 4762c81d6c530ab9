/*
 * Reads a parsed XML document into the page lists, job elements and events that printing works
 * from, and sets up the shared session on the way. The constructor takes the first lmd or svg
 * element at the top level: an lmd root goes through its attributes and then its children, while
 * an svg root becomes a single visible page. Page numbers start at 1 and 0 means not found, so the
 * lists, the id maps and the getters have to agree on that. Once the model is built, onEvent looks
 * up an event, sends its report through the session's browser and leaves the answer in the event.
 */
#include "printprog/model/uLmdNode.h"

#include <stdexcept>
#include <string_view>
#include <utility>

#include "printprog/render/uCommaText.h"
#include "printprog/render/uCss.h"
#include "printprog/session/uCommandParams.h"
#include "printprog/session/uLog.h"
#include "printprog/session/uTypeConv.h"

namespace lmp {

namespace {

constexpr const char16_t* kLoc = u"CLmdNode";

// An editor length in tenths of a millimetre: pixels at 90 dpi, else the number in front of "mm".
double editorLength(const std::u16string& text) {
  double v = 0;
  // A bare 90 gives 90 / 90 * 254 = 254, one inch, and "210mm" gives 2100 through the suffix
  // below. Text of neither form ends as 0.
  if (readNumber(text, v) && v != 0) return v / 90 * 254;
  const size_t mm = text.find(u"mm");
  if (mm == std::u16string::npos) return 0;
  if (!readNumber(text.substr(0, mm), v)) return 0;
  return v * 10;
}

}  // namespace

bool isInkscapeCreatorComment(const std::u16string& text) {
  return text == u" Created with Inkscape (http://www.inkscape.org/) " ||
         text == u" Created with Inkscape (https://inkscape.org/) ";
}

CLmdNode::CLmdNode(pugi::xml_document& doc, CLmdSession& s) : session(s), document(&doc) {
  b = session.bookIndex;
  log.trace(kLoc, u">open.", vstr(b));
  clearPages();
  session.isInkscape = false;
  printerFilter.reset();
  if (!dialog) dialog = std::make_unique<CNodeAttrDialog>(pugi::xml_node());
  // readSvg overwrites the session's editor flag when it loads default attributes, so the comment
  // is remembered here too and passed on. It counts only in front of the root, where the loop
  // ends.
  bool creatorComment = false;
  for (pugi::xml_node n : doc.children()) {
    if (n.type() == pugi::node_element) {
      const std::u16string name = xmlName(n);
      if (name == u"lmd") {
        log.info(kLoc, u"open.", u"<lmd>");
        readLmd(n);
        break;
      }
      if (name == u"svg") {
        log.info(kLoc, u"open.", u"<svg>");
        readSvg(n, creatorComment);
        break;
      }
    } else if (n.type() == pugi::node_comment && isInkscapeCreatorComment(xmlText(n.value()))) {
      session.isInkscape = true;
      creatorComment = true;
    }
  }
  log.trace(kLoc, u"<open.");
}

CLmdNode::~CLmdNode() {
  log.check(kLoc, u"lmdnode_destroy");
  clearPages();
}

// The id maps hold positions in these lists, so both are emptied together; a stale entry would
// make findPage return the number of a page that is gone.
void CLmdNode::clearPages() {
  listPageNodeAttr.clear();
  listPageXml.clear();
  listPageId.clear();
  listPageXmlHidden.clear();
  listPageIdHidden.clear();
  pageById_.clear();
  hiddenPageById_.clear();
  pagesPastStop_ = 0;
}

int CLmdNode::findPage(const std::u16string& id, bool hidden) const {
  const auto& index = hidden ? hiddenPageById_ : pageById_;
  auto it = index.find(id);
  return it == index.end() ? 0 : it->second;
}

void CLmdNode::readLmd(pugi::xml_node root) {
  log.trace(kLoc, u"> readLmd.");
  // Has to run first: it creates attr, which is null until then, and the next line takes the
  // resolution from it.
  readLmdNodeAttr(root);
  defaultDPI = attr->dpi;
  clearPages();
  readLmdNode(root);
  log.trace(kLoc, u"< readLmd.");
}

void CLmdNode::readLmdNodeAttr(pugi::xml_node root) {
  log.start(kLoc, u"lmdnode_readLmdNodeAttr");
  attr = std::make_unique<CLmdNodeAttr>(root);
  session.paperType.setPaperType(attr->paperTypeValue, vstr(attr->width), vstr(attr->height));
  session.isInkscape = attr->isInkscape;
  // A document without the landscape mark is portrait, also after a landscape one.
  session.paperType.setPaperOrientation(attr->orientation == u"landscape" ? poLandscape : poPortrait);
  log.fin(kLoc, u"lmdnode_readLmdNodeAttr");
}

void CLmdNode::readLmdNode(pugi::xml_node root) {
  log.trace(kLoc, u"> readLmdNode.");
  dialog.reset();
  for (pugi::xml_node n : root.children()) {
    if (log.isDebug()) log.info(u"lmd", u"nodeName", nodeName(n));
    if (n.type() != pugi::node_element) continue;
    const std::string_view name = n.name();
    if (name == "page") {
      readPageNode(n);
      // Hidden pages do not count towards the stop. Visible ones after it are tallied without
      // being stored: with 1000003 of them the page count stays at 1000000 and documentPages gives
      // 1000003.
      if (getPageCount() >= MAX_PAGE_NUM) {
        for (pugi::xml_node rest = n.next_sibling("page"); rest; rest = rest.next_sibling("page"))
          if (std::string_view(rest.attribute("type").value()) != "hidden") ++pagesPastStop_;
        break;
      }
    } else if (name == "dialog") {
      dialog = std::make_unique<CNodeAttrDialog>(n);
    } else if (name == "event") {
      events.push_back(std::make_shared<CEventNodeAttr>(n));
    } else if (name == "printerFilter") {
      printerFilter = std::make_unique<CPrinterFilter>(n);
    } else if (name == "trelm") {
      log.trace(kLoc, u"readTrelmNode");
      trelm = std::make_unique<CTrelmNodeAttr>(n);
    }
  }
  // The old dialog was dropped above, so a document without that element gets a default one and
  // the pointer is not left null.
  if (!dialog) dialog = std::make_unique<CNodeAttrDialog>(pugi::xml_node());
  log.info(kLoc, u"pageCount=", vstr(getPageCount()));
  log.trace(kLoc, u"< readLmdNode.");
}

// Documents may hold a million pages: trace texts are only made when tracing.
void CLmdNode::readPageNode(pugi::xml_node page) {
  const bool trace = log.isTrace();
  if (trace) log.trace(kLoc, u"> readPageNode.");
  auto pageAttr = std::make_unique<CPageNodeAttr>(page);
  if (pageAttr->pageType != u"hidden")
    addPage(std::move(pageAttr), page);
  else
    addHiddenPage(page, pageAttr->id);
  if (trace) log.trace(kLoc, u"< readPageNode.");
}

void CLmdNode::addPage(std::unique_ptr<CPageNodeAttr> pageAttr, pugi::xml_node page) {
  const bool trace = log.isTrace();
  if (trace) log.trace(kLoc, u"> addPage.");
  // The id goes in first so that the list's size is already the new page's number, and it is read
  // before pageAttr is moved away. emplace leaves an existing key alone: if pages 2 and 5 share an
  // id, findPage gives 2.
  listPageId.push_back(pageAttr->id);
  pageById_.emplace(pageAttr->id, int(listPageId.size()));
  listPageXml.push_back(page);
  listPageNodeAttr.push_back(std::move(pageAttr));
  if (trace) log.trace(kLoc, u"< addPage.", vstr(getPageCount()));
}

// Keeps the node and the id; the page's attributes are freed when readPageNode returns.
void CLmdNode::addHiddenPage(pugi::xml_node page, const std::u16string& id) {
  const bool trace = log.isTrace();
  if (trace) log.trace(kLoc, u"> addHiddenPage.");
  listPageXmlHidden.push_back(page);
  listPageIdHidden.push_back(id);
  hiddenPageById_.emplace(id, int(listPageIdHidden.size()));
  if (trace) log.trace(kLoc, u"< addHiddenPage.");
}

void CLmdNode::readSvg(pugi::xml_node root, bool afterCreatorComment) {
  log.trace(kLoc, u"> readSvg.");
  // A null element gives default attributes, so attr exists for an svg document as well.
  readLmdNodeAttr(pugi::xml_node());
  clearPages();

  const bool editor = !xmlAttr(root, "inkscape:version").empty() || afterCreatorComment;
  if (editor) {
    session.isInkscape = true;
    const std::u16string w = vstr(editorLength(xmlAttr(root, "width")));
    const std::u16string h = vstr(editorLength(xmlAttr(root, "height")));
    // Written back into the caller's document, so the lookups below and later readers of the page
    // node see tenths of a millimetre: 210mm by 297mm becomes 2100 by 2970.
    setXmlAttr(root, u"width", w);
    setXmlAttr(root, u"height", h);
    setXmlAttr(root, u"viewBox", u"0 0 " + w + u" " + h);
    defaultDPI = 90;
  }

  const std::u16string width = xmlAttr(root, "width");
  const std::u16string height = xmlAttr(root, "height");
  // Both sizes are needed; with either one missing the paper falls back to upright A4.
  if (!width.empty() && !height.empty()) {
    session.paperType.setPaperType(u"user", width, height);
  } else {
    session.paperType.setPaperType(u"A4", u"0", u"0");
    session.paperType.setPaperOrientation(poPortrait);
  }

  const std::vector<std::u16string> viewBox = splitCommaText(xmlAttr(root, "viewBox"));
  if (viewBox.size() == 4) log.info(kLoc, u"viewBox", viewBox[2]);

  auto pageAttr = std::make_unique<CPageNodeAttr>(pugi::xml_node());
  // Attributes made from a null node know no element, so node and id are set by hand. findPage
  // then gives 1 for the visible id "svg".
  pageAttr->nowNode = root;
  pageAttr->id = u"svg";
  addPage(std::move(pageAttr), root);
  log.trace(kLoc, u"< readSvg.");
}

pugi::xml_node CLmdNode::getPageXml(int n) const {
  // The 0 that findPage returns for an unknown id throws here instead of indexing in front of the
  // list.
  if (n < 1 || n > getPageCount()) throw std::out_of_range("page number out of range");
  return listPageXml[static_cast<size_t>(n - 1)];
}

pugi::xml_node CLmdNode::getHiddenPageXml(int n) const {
  if (n < 1 || n > static_cast<int>(listPageXmlHidden.size())) throw std::out_of_range("hidden page out of range");
  return listPageXmlHidden[static_cast<size_t>(n - 1)];
}

std::shared_ptr<CEventNodeAttr> CLmdNode::getEvent(EnumEventType type) const {
  log.trace(kLoc, u"> getEvent.");
  for (size_t i = 0; i < events.size(); ++i)
    if (events[i]->eventType == type) {
      log.trace(kLoc, u"< getEvent.1.", vstr(static_cast<int>(i)));
      return events[i];
    }
  log.trace(kLoc, u"< getEvent.");
  // This event is not added to the list, so what onEvent writes into it lasts only as long as the
  // returned pointer.
  return std::make_shared<CEventNodeAttr>(pugi::xml_node());
}

std::shared_ptr<CEventNodeAttr> CLmdNode::onEvent(EnumEventType type) {
  log.trace(kLoc, u">onEvent.");
  log.debug(kLoc, u"|onEvent.eventType.:", eventTypeName(type));
  std::shared_ptr<CEventNodeAttr> event = getEvent(type);
  // They go with the first cancel report after the job that left them.
  const std::u16string cancelParams =
      type == EVENT_TYPE_PRINTCANCEL ? std::exchange(session.cancelParams, std::u16string()) : std::u16string();
  // The event may be shared with the list and still hold the result of an earlier report, so it is
  // reset before the early return as well.
  event->reportOk = true;
  event->reportMessage.clear();
  if (event->reportUrl.empty()) {
    log.trace(kLoc, u"<onEvent.2.");
    return event;
  }
  std::u16string url = event->reportUrl;
  // "report?id=7" goes on with "&lmver=", plain "report" with "?lmver=", so the parameters added
  // later can all start with "&".
  url += url.find(u'?') == std::u16string::npos ? u"?" : u"&";
  url += u"lmver=" + version;
  if (type == EVENT_TYPE_PRINTEND && !session.printedParams.empty()) {
    url += u"&" + session.printedParams;
    session.browser.setPrinted();
  }
  if (!cancelParams.empty()) url += u"&" + cancelParams;
  const std::u16string answer = session.browser.downloadString(url);
  log.debug(kLoc, u"|onEvent.dl.", answer);
  // The first two characters decide, in lower case: "ok 12" passes, while an empty answer compares
  // unequal and counts as a failure with an empty message.
  if (answer.compare(0, 2, u"ok") != 0) {
    log.debug(kLoc, u"|onEvent.dl.false");
    event->reportOk = false;
    event->reportMessage = answer;
  }
  log.trace(kLoc, u"<onEvent.");
  return event;
}

}  // namespace lmp
