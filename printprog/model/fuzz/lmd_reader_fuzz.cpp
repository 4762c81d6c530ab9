// Fuzz target of the document readers: loads the input as an LMD document, builds the document model (root
// attributes, job elements, printer filter, pages) and applies every page's query to the page's elements as
// the renderer does. Built by -DLMD_FUZZ=ON; with clang it is a libFuzzer target, with other compilers a
// small driver that mutates the seed files for a bounded time:
//   lmd_reader_fuzz [-max_total_time=SECONDS] [-runs=N] [-seed=N] SEED_FILE_OR_FOLDER...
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

#ifdef LMD_FUZZ_STANDALONE

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace {

const char* const kTokens[] = {
    "<lmd>", "</lmd>", "<page>", "</page>", "<page type=\"hidden\" id=\"bg\"/>", "<svg>", "</svg>",
    "<query>", "</query>", "<update where=\"#t\">", "</update>", "<update where=\"#t:nth-child(0)\"/>",
    ":nth-child(", ")", "<text id=\"t\">", "</text>", "<tspan>x</tspan>", "<dialog copy=\"2\"/>",
    "<event type=\"PRINTEND\" to=\"_BACK\"/>", "<trelm iWidth=\"2100mm\"/>", "<printerFilter>",
    "</printerFilter>", "<enable printer=\"*\" default=\"true\"/>", "<disable driver=\"*a*\"/>",
    " style=\"fill:red\"", " dpi=\"0\"", " paper-type=\"user\"", " width=\"0\"", " height=\"-1\"",
    " orientation=\"landscape\"", " editor=\"inkscape\"", " inkscape:version=\"1\"", "<!-- c -->",
    "<![CDATA[x]]>", "&amp;", "&#x10FFFF;", "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>",
    "<?xml version=\"1.0\" encoding=\"EUC-JP\"?>", "<!DOCTYPE lmd [<!ENTITY e \"v\">]>", "\x82\xA0", "\xFF",
};

std::string mutate(std::string s, std::mt19937& rng) {
  std::uniform_int_distribution<int> op(0, 5);
  const int steps = 1 + static_cast<int>(rng() % 4);
  for (int i = 0; i < steps; ++i) {
    const size_t pos = s.empty() ? 0 : rng() % (s.size() + 1);
    switch (op(rng)) {
      case 0:
        if (!s.empty() && pos < s.size()) s[pos] = static_cast<char>(s[pos] ^ (1 << (rng() % 8)));
        break;
      case 1:
        if (!s.empty() && pos < s.size()) s.erase(pos, 1 + rng() % 16);
        break;
      case 2:
        s.insert(pos, 1, static_cast<char>(rng() % 256));
        break;
      case 3:
        s.insert(pos, kTokens[rng() % (sizeof kTokens / sizeof kTokens[0])]);
        break;
      case 4:
        if (!s.empty()) {
          const size_t from = rng() % s.size();
          s.insert(pos, s.substr(from, 1 + rng() % 64));
        }
        break;
      default:
        if (!s.empty() && pos < s.size()) s.resize(pos);
        break;
    }
  }
  return s;
}

std::string readFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace

int main(int argc, char** argv) {
  double seconds = 60;
  long runs = -1;
  unsigned seed = std::random_device{}();
  std::vector<std::string> corpus;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a.rfind("-max_total_time=", 0) == 0) {
      seconds = std::atof(a.c_str() + 16);
    } else if (a.rfind("-runs=", 0) == 0) {
      runs = std::atol(a.c_str() + 6);
    } else if (a.rfind("-seed=", 0) == 0) {
      seed = static_cast<unsigned>(std::strtoul(a.c_str() + 6, nullptr, 10));
    } else if (std::filesystem::is_directory(a)) {
      for (const auto& e : std::filesystem::directory_iterator(a))
        if (e.is_regular_file()) corpus.push_back(readFile(e.path()));
    } else {
      corpus.push_back(readFile(a));
    }
  }
  if (corpus.empty()) corpus.push_back("<lmd><page><svg/></page></lmd>");
  for (const std::string& s : corpus)
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(s.data()), s.size());
  std::mt19937 rng(seed);
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  long n = 0;
  while ((runs < 0 || n < runs) && std::chrono::steady_clock::now() < end) {
    std::string input = mutate(corpus[rng() % corpus.size()], rng);
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
    // Inputs that still parse become seeds, so mutations reach deeper structures.
    if (corpus.size() < 4096 && rng() % 64 == 0) {
      lmp::TXMLDocument doc;
      if (doc.LoadFromBytes(input)) corpus.push_back(std::move(input));
    }
    ++n;
  }
  std::printf("lmd_reader_fuzz: %ld runs, seed %u, corpus %zu\n", n, seed, corpus.size());
  return 0;
}

#endif
