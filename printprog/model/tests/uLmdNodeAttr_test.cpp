#include <gtest/gtest.h>

#include <functional>

#include "modelTestUtil.h"
#include "printprog/model/uLmdNodeAttr.h"

namespace {

using namespace lmp;
using namespace lmp::testutil;

struct RootCase {
  const char* attrs;                                // written into <lmd ...>
  std::function<bool(const CLmdNodeAttr&)> check;  // the fields after reading
  const char* logLine;                              // expected warning or error, or nullptr for none
};

TEST(CLmdNodeAttrTest, Defaults) {
  const CLmdNodeAttr a{pugi::xml_node()};
  EXPECT_FALSE(a.isAutoPrint);
  EXPECT_EQ(a.paperFit, PAPER_FIT_NONE);
  EXPECT_EQ(a.version, 0);
  EXPECT_EQ(a.dpi, 96);
  EXPECT_EQ(a.width, 2100);
  EXPECT_EQ(a.height, 2970);
  EXPECT_TRUE(a.canPrint);
  EXPECT_FALSE(a.isInkscape);
  EXPECT_EQ(a.trayNumber, -1);
  EXPECT_TRUE(a.title.empty() && a.orientation.empty() && a.paperTypeValue.empty() && a.trelm.empty());
}

TEST(CLmdNodeAttrTest, AttributeTable) {
  const char* const notUsed = "WARN [CLmdNodeAttr]not use the value of attr.:";
  const RootCase cases[] = {
      {R"(AUTO-PRINT="yes")", [](auto& a) { return a.isAutoPrint; }, nullptr},
      {R"(auto-print="TRUE")", [](auto& a) { return a.isAutoPrint; }, nullptr},
      {R"(auto-print="maybe")", [](auto& a) { return !a.isAutoPrint; }, nullptr},
      {R"(fit-svg="Both")", [](auto& a) { return a.paperFit == PAPER_FIT_BOTH; }, nullptr},
      {R"(fitsvg="width")", [](auto& a) { return a.paperFit == PAPER_FIT_WIDTH; }, nullptr},
      {R"(fit-svg="HEIGHT")", [](auto& a) { return a.paperFit == PAPER_FIT_HEIGHT; }, nullptr},
      {R"(fit-svg="width" fitsvg="center")", [](auto& a) { return a.paperFit == PAPER_FIT_NONE; },
       "lmd>fitsvg>center"},
      {R"(editor="inkscape" dpi="72")", [](auto& a) { return a.dpi == 72 && a.isInkscape; }, nullptr},
      {R"(dpi="72" editor="Inkscape0.46")", [](auto& a) { return a.dpi == 90 && a.isInkscape; }, nullptr},
      {R"(editor="other")", [](auto& a) { return a.dpi == 96 && !a.isInkscape; }, "lmd>editor>other"},
      {R"(dpi="")", [](auto& a) { return a.dpi == 96; }, nullptr},
      {R"(dpi="abc")", [](auto& a) { return a.dpi == 96; }, "lmd>dpi>abc"},
      {R"(dpi="150" DPI="0")", [](auto& a) { return a.dpi == 96; }, "lmd>DPI>0"},
      {R"(dpi="300.5")", [](auto& a) { return a.dpi == 300.5; }, nullptr},
      {R"(width="1000" height="500.5")", [](auto& a) { return a.width == 1000 && a.height == 500.5; }, nullptr},
      {R"(width="21cm")", [](auto& a) { return a.width == 2100; }, "lmd>width>21cm"},
      {R"(height="x")", [](auto& a) { return a.height == 2970; }, "lmd>height>x"},
      {R"(version="1.2345")", [](auto& a) { return a.version == 1.2345; }, nullptr},
      {R"(version="-1")", [](auto& a) { return a.version == 0; },
       "ERROR[CLmdNodeAttr]check version format. format : #.####:-1"},
      {R"(version="3" version2="" Version="x")", [](auto& a) { return a.version == 0; },
       "ERROR[CLmdNodeAttr]check version format. format : #.####:x"},
      {R"(tray-number="3")", [](auto& a) { return a.trayNumber == 3; }, nullptr},
      {R"(tray_number="2" tray-number="two")", [](auto& a) { return a.trayNumber == 2; }, "lmd>tray-number>two"},
      {R"(print="no")", [](auto& a) { return !a.canPrint; }, nullptr},
      {R"(Printer-Name="P1")", [](auto& a) { return a.printerName == u"P1"; }, nullptr},
      {R"(printername="P2")", [](auto& a) { return a.printerName == u"P2"; }, nullptr},
      {R"(title="T" orientation="Landscape" paper-name="N" paper-type="B4")",
       [](auto& a) {
         return a.title == u"T" && a.orientation == u"Landscape" && a.paperName == u"N" && a.paperTypeValue == u"B4";
       },
       nullptr},
      {R"(dedicated-papername="A4 Plain" trelm="PaperSize:A4" trelm-margin="1,2")",
       [](auto& a) {
         return a.dedicated_paper_name == u"A4 Plain" && a.trelm == u"PaperSize:A4" && a.trelmMargin == u"1,2";
       },
       nullptr},
      {R"(xmlns:lmd="urn:x" XMLNS:svg="urn:y")", [](auto&) { return true; }, nullptr},
      {R"(xmlns="urn:x")", [](auto&) { return true; }, "lmd>xmlns>urn:x"},
      {R"(colour="red")", [](auto&) { return true; }, "lmd>colour>red"},
  };
  for (const RootCase& c : cases) {
    SCOPED_TRACE(c.attrs);
    TXMLDocument doc;
    load(doc, std::string("<lmd ") + c.attrs + "/>");
    const LogLines lines;
    const CLmdNodeAttr a(doc.document.document_element());
    EXPECT_TRUE(c.check(a));
    if (c.logLine) {
      const std::string expected = c.logLine[0] == 'E' ? c.logLine : std::string(notUsed) + c.logLine;
      EXPECT_TRUE(lines.has(expected)) << lines.all();
    } else {
      EXPECT_TRUE(lines.lines().empty()) << lines.all();
    }
  }
}

}  // namespace
