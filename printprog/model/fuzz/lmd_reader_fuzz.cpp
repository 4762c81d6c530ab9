// Fuzz target of the document readers: loads the input as an LMD document, builds the document model (root
// attributes, job elements, printer filter, pages) and applies every page's query to the page's elements as
// the renderer does.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/spool/winspool.h"
#include "platform/testing/fixture.h"
#include "platform/testing/printer_setup.h"
#include "printprog/model/uLmdNode.h"
#include "printprog/model/uQueryNode.h"
#include "printprog/model/uXMLDocument.h"
#include "printprog/print/uPrinters.h"

namespace {

// A machine with a few printers for the printer filter, made once per process.
void setUpMachine() {
  static std::unique_ptr<plat::testing::MachineFixture> machine;
  if (machine) return;
  machine = std::make_unique<plat::testing::MachineFixture>();
  using plat::testing::PrinterSetup;
  machine->AddPrinter(PrinterSetup("Office A").Driver("Alpha PCL").Port("USB001"), true);
  machine->AddPrinter(PrinterSetup("Lab B").Driver("Beta").Port("FILE:"));
  machine->AddPrinter(
      PrinterSetup("Hidden C").Attributes(PRINTER_ATTRIBUTE_LOCAL | PRINTER_ATTRIBUTE_HIDDEN));
}

// Offers every element below `node` to the query, parents first.
void draw(lmp::CQueryNode& query, pugi::xml_node node, int depth) {
  if (depth > 200) return;
  for (pugi::xml_node c : node.children()) {
    if (c.type() != pugi::node_element) continue;
    query.queryText(c);
    draw(query, c, depth + 1);
  }
}

void renderQueries(pugi::xml_node page) {
  pugi::xml_node queryNode;
  for (pugi::xml_node c : page.children("query")) queryNode = c;
  if (!queryNode) return;
  lmp::CQueryNode query(queryNode);
  try {
    for (pugi::xml_node svg : page.children("svg")) draw(query, svg, 0);
  } catch (const std::runtime_error&) {
    // A text operation the document does not allow ends the page, as in the renderer.
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  setUpMachine();
  lmp::TXMLDocument doc;
  if (!doc.LoadFromBytes(std::string_view(reinterpret_cast<const char*>(data), size))) return 0;
  lmp::CLmdSession session;
  lmp::CLmdNode lmd(doc.document, session);
  for (int t = lmp::EVENT_TYPE_PRINTSTART; t <= lmp::EVENT_TYPE_CLOSE; ++t)
    lmd.getEvent(static_cast<lmp::EnumEventType>(t));
  if (lmd.printerFilter)
    for (size_t i = 0; i < lmd.printerFilter->enableList.size(); ++i)
      lmd.printerFilter->getOriginalIndex(static_cast<int>(i));
  for (int n = 1; n <= lmd.getPageCount() && n <= 50; ++n) renderQueries(lmd.getPageXml(n));
  return 0;
}
