#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <mutex>
#include <thread>

#include <httplib.h>

#include "modelTestUtil.h"
#include "platform/testing/fixture.h"
#include "printprog/model/uLmdNode.h"
#include "printprog/render/uCss.h"
#include "printprog/session/uCommandParams.h"

namespace {

namespace fs = std::filesystem;
using namespace lmp;
using namespace lmp::testutil;

std::string decodeBase64Url(std::string s) {
  static const std::string abc = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  std::string out;
  uint32_t v = 0;
  int bits = 0;
  for (char c : s) {
    v = (v << 6) | static_cast<uint32_t>(abc.find(c));
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out += static_cast<char>((v >> bits) & 0xFF);
    }
  }
  return out;
}

// The local server's download relay: records the URLs asked for and answers with a set text, or fails.
class ReportServer {
 public:
  ReportServer() {
    server_.Get("/inapi/lmd/1/download", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard<std::mutex> lock(mutex_);
      urls_.push_back(decodeBase64Url(req.get_param_value("url")));
      if (status_ != 200)
        res.status = status_;
      else
        res.set_content(answer_, "text/plain");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
  }
  ~ReportServer() {
    server_.stop();
    thread_.join();
  }
  std::u16string api() const {
    const std::string s = "http://127.0.0.1:" + std::to_string(port_) + "/inapi/lmd/1";
    return std::u16string(s.begin(), s.end());
  }
  void answer(const std::string& text, int status = 200) {
    std::lock_guard<std::mutex> lock(mutex_);
    answer_ = text;
    status_ = status;
  }
  std::vector<std::string> urls() {
    std::lock_guard<std::mutex> lock(mutex_);
    return urls_;
  }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::vector<std::string> urls_;
  std::string answer_ = "ok";
  int status_ = 200;
};

class LmdNodeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string t = (fs::temp_directory_path() / "lmdnodeXXXXXX").string();
    data_ = ::mkdtemp(t.data());
    ::setenv("XDG_DATA_HOME", data_.c_str(), 1);
    clearCommandParams();
    defaultDPI = 96;
  }
  void TearDown() override {
    ::unsetenv("XDG_DATA_HOME");
    clearCommandParams();
    defaultDPI = 96;
    fs::remove_all(data_);
  }
  std::unique_ptr<CLmdNode> read(const std::string& xml) {
    load(doc_, xml);
    return std::make_unique<CLmdNode>(doc_.document, session_);
  }

  plat::testing::MachineFixture machine_;
  fs::path data_;
  TXMLDocument doc_;
  CLmdSession session_;
};

TEST_F(LmdNodeTest, ReadsRootChildrenAndPages) {
  const LogLines lines;
  auto lmd = read(R"(<?xml version="1.0"?>
<lmd paper-type="B5" orientation="landscape" dpi="72" title="T">
  <dialog copy="2"/>
  <event type="PRINTEND" report="http://r/1"/>
  <dialog copy="3" visible="no"/>
  <event type="printend" report="http://r/2"/>
  <event type="OPEN" report="http://r/open"/>
  <trelm iWidth="1"/><trelm iWidth="2"/>
  <unknown attr="1"/>
  <page id="p1"><svg/></page>
  <page type="hidden" id="bg"/>
  <page type="Hidden" id="p2" chapter-name="c"/>
  <chapter/>
  text
  <page/>
</lmd>)");
  ASSERT_TRUE(lmd->attr);
  EXPECT_EQ(lmd->attr->title, u"T");
  EXPECT_EQ(lmd->dialog->copy, 3);
  EXPECT_FALSE(lmd->dialog->visible);
  ASSERT_TRUE(lmd->trelm);
  EXPECT_EQ(lmd->trelm->iWidth, 2);
  EXPECT_EQ(lmd->events.size(), 3u);
  EXPECT_EQ(lmd->getEvent(EVENT_TYPE_PRINTEND)->reportUrl, u"http://r/1");
  EXPECT_EQ(lmd->getEvent(EVENT_TYPE_OPEN)->reportUrl, u"http://r/open");
  EXPECT_FALSE(lmd->printerFilter);

  ASSERT_EQ(lmd->getPageCount(), 3);
  EXPECT_EQ(lmd->listPageId, (std::vector<std::u16string>{u"p1", u"p2", u""}));
  EXPECT_EQ(lmd->listPageNodeAttr.size(), 3u);
  EXPECT_EQ(lmd->listPageNodeAttr[1]->chapterName, u"c");
  EXPECT_STREQ(lmd->getPageXml(1).attribute("id").value(), "p1");
  EXPECT_EQ(lmd->getPageXml(3), lmd->listPageXml[2]);
  EXPECT_THROW(lmd->getPageXml(0), std::out_of_range);
  EXPECT_THROW(lmd->getPageXml(4), std::out_of_range);
  EXPECT_EQ(lmd->listPageIdHidden, (std::vector<std::u16string>{u"bg"}));
  EXPECT_STREQ(lmd->getHiddenPageXml(1).attribute("id").value(), "bg");
  EXPECT_THROW(lmd->getHiddenPageXml(2), std::out_of_range);

  // JIS B5 turned to landscape; the document dpi from the root.
  EXPECT_EQ(session_.paperType.paperSize.cx, 2570);
  EXPECT_EQ(session_.paperType.paperSize.cy, 1820);
  EXPECT_EQ(defaultDPI, 72);
  // Unknown elements of the root are passed over without a warning.
  EXPECT_TRUE(lines.lines().empty()) << lines.all();
}

TEST_F(LmdNodeTest, DocumentWithoutDialogGetsTheDefault) {
  auto lmd = read(R"(<lmd auto-print="yes"><page/></lmd>)");
  ASSERT_TRUE(lmd->dialog);
  EXPECT_FALSE(lmd->dialog->isSet);
  EXPECT_FALSE(lmd->dialog->visible);
  EXPECT_TRUE(lmd->attr->isAutoPrint);
}

TEST_F(LmdNodeTest, OnlyLowerCaseLandscapeTurnsThePaper) {
  read(R"(<lmd orientation="Landscape"/>)");
  EXPECT_EQ(session_.paperType.paperSize.cx, 2100);
  EXPECT_EQ(session_.paperType.getPaperOrientation(), poPortrait);
}

TEST_F(LmdNodeTest, APortraitDocumentAfterALandscapeOneIsPortrait) {
  read(R"(<lmd orientation="landscape"/>)");
  EXPECT_EQ(session_.paperType.getPaperOrientation(), poLandscape);
  EXPECT_EQ(session_.paperType.paperSize.cx, 2970);
  read(R"(<lmd paper-type="A4"/>)");
  EXPECT_EQ(session_.paperType.getPaperOrientation(), poPortrait);
  EXPECT_EQ(session_.paperType.paperSize.cx, 2100);
  EXPECT_EQ(session_.paperType.paperSize.cy, 2970);
}

TEST_F(LmdNodeTest, UserPaperFromRootSize) {
  read(R"(<lmd paper-type="user" width="1000.5" height="500"/>)");
  EXPECT_EQ(session_.paperType.paperSize.cx, 1000);
  EXPECT_EQ(session_.paperType.paperSize.cy, 500);
}

TEST_F(LmdNodeTest, WithoutRecognisedRootTheModelIsEmpty) {
  session_.paperType.setPaperType(u"A3", u"", u"");
  auto lmd = read("<!-- x --><other><page/></other>");
  EXPECT_FALSE(lmd->attr);
  EXPECT_EQ(lmd->getPageCount(), 0);
  EXPECT_TRUE(lmd->events.empty());
  ASSERT_TRUE(lmd->dialog);
  EXPECT_FALSE(lmd->dialog->isSet);
  EXPECT_EQ(session_.paperType.paperSize.cx, 2970);
  EXPECT_EQ(lmd->getEvent(EVENT_TYPE_OPEN)->nextAction, EVENT_NEXT_STAY);
}

TEST_F(LmdNodeTest, PageAttributes) {
  const LogLines lines;
  auto lmd = read(R"(<lmd><page copy="2" printnum="5"/><page copy="0" width="10" paper-type="A3"/></lmd>)");
  ASSERT_EQ(lmd->getPageCount(), 2);
  EXPECT_EQ(lmd->listPageNodeAttr[0]->copy, 2);
  EXPECT_EQ(lmd->listPageNodeAttr[1]->copy, 1);
  EXPECT_EQ(lmd->listPageNodeAttr[1]->nowNode, lmd->getPageXml(2));
  EXPECT_EQ(lines.lines(), (std::vector<std::string>{
                               "WARN [CPageNodeAttr]not use the value of attr.:page>copy>0",
                               "WARN [CPageNodeAttr]not use the value of attr.:page>width>10",
                               "WARN [CPageNodeAttr]not use the value of attr.:page>paper-type>A3",
                           }));
}

TEST_F(LmdNodeTest, BareSvgRoot) {
  // A landscape document first: a bare svg without size is A4 portrait.
  read(R"(<lmd orientation="landscape"/>)");
  auto lmd = read(R"(<svg width="800" height="600" viewBox="0 0 800 600"><rect/></svg>)");
  ASSERT_EQ(lmd->getPageCount(), 1);
  EXPECT_EQ(lmd->listPageId[0], u"svg");
  EXPECT_EQ(lmd->getPageXml(1), doc_.document.document_element());
  EXPECT_EQ(session_.paperType.paperSize.cx, 800);
  EXPECT_EQ(session_.paperType.paperSize.cy, 600);
  EXPECT_FALSE(session_.isInkscape);
  EXPECT_EQ(defaultDPI, 96);
  EXPECT_TRUE(lmd->events.empty());
  EXPECT_FALSE(lmd->trelm);

  read(R"(<svg height="600"/>)");
  EXPECT_EQ(session_.paperType.paperSize.cx, 2100);
  EXPECT_EQ(session_.paperType.paperSize.cy, 2970);
  EXPECT_EQ(session_.paperType.getPaperOrientation(), poPortrait);
}

TEST_F(LmdNodeTest, EditorSvgIsConvertedToTenthsOfMillimetres) {
  auto lmd = read(R"(<svg xmlns:inkscape="urn:i" inkscape:version="0.92" width="744.09" height="297mm"/>)");
  const pugi::xml_node root = doc_.document.document_element();
  EXPECT_NEAR(root.attribute("width").as_double(), 744.09 / 90 * 254, 1e-9);
  EXPECT_EQ(std::string(root.attribute("height").value()), "2970");
  EXPECT_EQ(std::string(root.attribute("viewBox").value()),
            "0 0 " + std::string(root.attribute("width").value()) + " 2970");
  EXPECT_TRUE(session_.isInkscape);
  EXPECT_EQ(defaultDPI, 90);
  EXPECT_EQ(session_.paperType.paperSize.cx, 2100);
  EXPECT_EQ(session_.paperType.paperSize.cy, 2970);
  EXPECT_EQ(lmd->getPageCount(), 1);
}

TEST_F(LmdNodeTest, CreatorComment) {
  read("<!-- Created with Inkscape (http://www.inkscape.org/) -->\n<svg width=\"90\" height=\"9mm\"/>");
  EXPECT_TRUE(session_.isInkscape);
  EXPECT_EQ(session_.paperType.paperSize.cx, 254);
  EXPECT_EQ(session_.paperType.paperSize.cy, 90);
  // Before an lmd root only the root's editor attribute counts.
  read("<!-- Created with Inkscape (http://www.inkscape.org/) --><lmd/>");
  EXPECT_FALSE(session_.isInkscape);
  EXPECT_EQ(defaultDPI, 96);
  read("<!-- Created with Inkscape (http://www.inkscape.org/) --><lmd editor=\"inkscape\"/>");
  EXPECT_TRUE(session_.isInkscape);
  EXPECT_EQ(defaultDPI, 90);
  // Another comment text is not the creator's.
  read("<!--Created with Inkscape (http://www.inkscape.org/)--><svg/>");
  EXPECT_FALSE(session_.isInkscape);
}

TEST_F(LmdNodeTest, ReadingStopsAtThePageLimit) {
  std::string xml = "<lmd>";
  xml.reserve(static_cast<size_t>(CLmdNode::MAX_PAGE_NUM) * 7 + 100);
  xml += "<page type=\"hidden\"/>";
  for (int i = 0; i < CLmdNode::MAX_PAGE_NUM; ++i) xml += "<page/>";
  xml += "<page/><event type=\"OPEN\"/><page type=\"hidden\"/><dialog copy=\"5\"/><page/></lmd>";
  auto lmd = read(xml);
  EXPECT_EQ(lmd->getPageCount(), CLmdNode::MAX_PAGE_NUM);
  // The pages past the stop are counted (a job's refusal names them), not read.
  EXPECT_EQ(lmd->documentPages(), CLmdNode::MAX_PAGE_NUM + 2);
  EXPECT_EQ(lmd->listPageXmlHidden.size(), 1u);
  EXPECT_TRUE(lmd->events.empty());
  EXPECT_EQ(lmd->dialog->copy, 1);
}

TEST_F(LmdNodeTest, EventWithoutReportSendsNothing) {
  auto lmd = read(R"(<lmd><event type="PRINTCANCEL" to="_BACK"/></lmd>)");
  auto e = lmd->onEvent(EVENT_TYPE_PRINTCANCEL);
  EXPECT_TRUE(e->reportOk);
  EXPECT_EQ(e->nextAction, EVENT_NEXT_BACK);
  EXPECT_EQ(lmd->onEvent(EVENT_TYPE_PRINTSTART)->nextAction, EVENT_NEXT_STAY);
}

TEST_F(LmdNodeTest, EventReports) {
  ReportServer server;
  session_.browser.setApiUrl(server.api());
  session_.browser.setRetryPause(0);
  version = u"3.5";
  session_.printedParams = u"copy=1&collate=2&from=1&to=3";
  auto lmd = read(R"(<lmd>
    <event type="PRINTEND" report="http://h.example/end?a=1"/>
    <event type="OPEN" report="http://h.example/open"/>
    <event type="PRINTSTART" report="http://h.example/start"/>
  </lmd>)");

  auto end = lmd->onEvent(EVENT_TYPE_PRINTEND);
  EXPECT_TRUE(end->reportOk);
  server.answer("OK");
  auto open = lmd->onEvent(EVENT_TYPE_OPEN);
  EXPECT_FALSE(open->reportOk);
  EXPECT_EQ(open->reportMessage, u"OK");
  server.answer("", 500);
  auto start = lmd->onEvent(EVENT_TYPE_PRINTSTART);
  EXPECT_FALSE(start->reportOk);
  EXPECT_EQ(start->reportMessage, u"");
  // The stored event is rewritten by the next report.
  server.answer("ok fine");
  EXPECT_TRUE(lmd->onEvent(EVENT_TYPE_OPEN)->reportOk);
  EXPECT_TRUE(open->reportMessage.empty());

  EXPECT_EQ(server.urls(), (std::vector<std::string>{
                               "http://h.example/end?a=1&lmver=3.5&copy=1&collate=2&from=1&to=3",
                               "http://h.example/open?lmver=3.5",
                               "http://h.example/start?lmver=3.5",
                               "http://h.example/open?lmver=3.5",
                           }));
}

}  // namespace
