#include <gtest/gtest.h>

#include <functional>

#include "modelTestUtil.h"
#include "printprog/model/uEventNodeAttr.h"
#include "printprog/model/uNodeAttrDialog.h"
#include "printprog/model/uTrelmNodeAttr.h"

namespace {

using namespace lmp;
using namespace lmp::testutil;

template <typename T>
struct Case {
  const char* xml;
  std::function<bool(const T&)> check;
  const char* logLine;  // nullptr: no warning or error
};

template <typename T>
void run(const std::vector<Case<T>>& cases) {
  for (const Case<T>& c : cases) {
    SCOPED_TRACE(c.xml);
    TXMLDocument doc;
    load(doc, c.xml);
    const LogLines lines;
    const T reader(doc.document.document_element());
    EXPECT_TRUE(c.check(reader));
    if (c.logLine)
      EXPECT_TRUE(lines.has(c.logLine)) << lines.all();
    else
      EXPECT_TRUE(lines.lines().empty()) << lines.all();
  }
}

TEST(CNodeAttrDialogTest, WithoutElement) {
  const CNodeAttrDialog d{pugi::xml_node()};
  EXPECT_FALSE(d.isSet);
  EXPECT_FALSE(d.visible);
  EXPECT_EQ(d.copy, 1);
  EXPECT_EQ(d.fromPage, -1);
  EXPECT_EQ(d.toPage, -1);
  EXPECT_EQ(d.maxCopy, -1);
  EXPECT_FALSE(d.sort);
  EXPECT_TRUE(d.enable && d.enableSelectPrinter && d.enablePrinterProperty && d.enablePrintRange &&
              d.enablePrintCopy);
}

TEST(CNodeAttrDialogTest, AttributeTable) {
  run<CNodeAttrDialog>({
      {"<dialog/>", [](auto& d) { return d.isSet && d.visible && d.copy == 1; }, nullptr},
      {R"(<dialog copy="0"/>)", [](auto& d) { return d.copy == 0; }, nullptr},
      {R"(<dialog copy="-2" from="2" to="5" maxCopy="9"/>)",
       [](auto& d) { return d.copy == -2 && d.fromPage == 2 && d.toPage == 5 && d.maxCopy == 9; }, nullptr},
      {R"(<dialog from="x"/>)", [](auto& d) { return d.fromPage == -1; },
       "WARN [CNodeAttrDialog]not use the value of attr.:dialog>from>x"},
      {R"(<dialog to="1.5" maxCopy="" />)", [](auto& d) { return d.toPage == -1 && d.maxCopy == -1; },
       "dialog>to>1.5"},
      {R"(<dialog visible="maybe"/>)", [](auto& d) { return d.visible; }, nullptr},
      {R"(<dialog visible="No"/>)", [](auto& d) { return !d.visible; }, nullptr},
      {R"(<dialog Visible="false"/>)", [](auto& d) { return d.visible; }, "dialog>Visible>false"},
      {R"(<dialog Copy="3"/>)", [](auto& d) { return d.copy == 1; }, "dialog>Copy>3"},
      {R"(<dialog sort="1"/>)", [](auto& d) { return !d.sort; }, nullptr},
      {R"(<dialog sort="yes" enable="no" enableSelectPrinter="false" enablePrinterProperty="0"
               enablePrintRange="TRUE" enablePrintCopy="x"/>)",
       [](auto& d) {
         return d.sort && !d.enable && !d.enableSelectPrinter && !d.enablePrinterProperty && d.enablePrintRange &&
                !d.enablePrintCopy;
       },
       nullptr},
  });
}

TEST(CEventNodeAttrTest, AttributeTable) {
  run<CEventNodeAttr>({
      {"<event/>",
       [](auto& e) {
         return e.eventType == EVENT_TYPE_PRINTEND && e.nextAction == EVENT_NEXT_STAY && e.reportOk &&
                e.reportUrl.empty();
       },
       nullptr},
      {R"(<event type="printend" to="_back"/>)",
       [](auto& e) { return e.eventType == EVENT_TYPE_PRINTEND && e.nextAction == EVENT_NEXT_BACK; }, nullptr},
      {R"(<event type="PrintStart" to="_CLOSE" report="http://h/r" frame="top"/>)",
       [](auto& e) {
         return e.eventType == EVENT_TYPE_PRINTSTART && e.nextAction == EVENT_NEXT_CLOSE && e.toUrl == u"_CLOSE" &&
                e.reportUrl == u"http://h/r" && e.frame == u"top";
       },
       nullptr},
      {R"(<event type="printcancel" to="_Stay"/>)",
       [](auto& e) { return e.eventType == EVENT_TYPE_PRINTCANCEL && e.nextAction == EVENT_NEXT_STAY; }, nullptr},
      {R"(<event type="open" to="next.html"/>)",
       [](auto& e) { return e.eventType == EVENT_TYPE_OPEN && e.nextAction == EVENT_NEXT_GO; }, nullptr},
      {R"(<event type="close" to=""/>)",
       [](auto& e) { return e.eventType == EVENT_TYPE_CLOSE && e.nextAction == EVENT_NEXT_STAY; }, nullptr},
      {R"(<event type="save"/>)", [](auto& e) { return e.eventType == EVENT_TYPE_PRINTEND; },
       "WARN [CEventNodeAttr]not found event type.:SAVE != PRINTSTART, PRINTEND, PRINTCANCEL, OPEN, CLOSE"},
      {R"(<event Type="open"/>)", [](auto& e) { return e.eventType == EVENT_TYPE_PRINTEND; }, "event>Type>open"},
  });
}

TEST(CTrelmNodeAttrTest, AttributeTable) {
  run<CTrelmNodeAttr>({
      {"<trelm/>",
       [](auto& t) {
         return t.iDBSwitch == 0 && t.iHeight == 0 && t.iWidth == 0 && t.iDefineUnit == 0 &&
                t.iSharingOption == 0 && t.pName.empty() && t.lpDevice.empty();
       },
       nullptr},
      {R"(<trelm iDBSwitch="1" iHeight="2970" iWidth="2100" iDefineUnit="-1" iSharingOption="2"
              pName="Form 1" lpDevice="P"/>)",
       [](auto& t) {
         return t.iDBSwitch == 1 && t.iHeight == 2970 && t.iWidth == 2100 && t.iDefineUnit == -1 &&
                t.iSharingOption == 2 && t.pName == u"Form 1" && t.lpDevice == u"P";
       },
       nullptr},
      {R"(<trelm iWidth="2100mm"/>)", [](auto& t) { return t.iWidth == 2100; }, "trelm>iWidth>2100mm"},
      {R"(<trelm iWidth="abc"/>)", [](auto& t) { return t.iWidth == 0; }, "trelm>iWidth>abc"},
      {R"(<trelm iHeight="-5x"/>)", [](auto& t) { return t.iHeight == 0; }, "trelm>iHeight>-5x"},
      {R"(<trelm iHeight="99999999999x"/>)", [](auto& t) { return t.iHeight == 2147483647; }, "trelm>iHeight"},
      {R"(<trelm pname="x"/>)", [](auto& t) { return t.pName.empty(); }, "trelm>pname>x"},
  });
}

}  // namespace
