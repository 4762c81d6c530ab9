#include <gtest/gtest.h>

#include <stdexcept>

#include "modelTestUtil.h"
#include "printprog/model/uNode.h"
#include "printprog/model/uNodeAttr.h"

namespace {

using namespace lmp;
using namespace lmp::testutil;

// Takes "a", refuses "b", raises on "boom"; records what it was given.
class Reader : public CNodeAttr {
 public:
  explicit Reader(pugi::xml_node n) : CNodeAttr(u"Reader") { create(n); }
  std::vector<std::u16string> seen;

 protected:
  bool readAttr(const std::u16string& name, const std::u16string& value) override {
    seen.push_back(name + u"=" + value);
    if (name == u"boom") throw std::runtime_error("bad");
    return name == u"a";
  }
};

class Walker : public CNode {
 public:
  explicit Walker(pugi::xml_node n) : CNode(u"Walker") { create(n); }
  std::vector<std::u16string> seen;

 protected:
  bool readNode(pugi::xml_node_type, const std::u16string& name, pugi::xml_node) override {
    seen.push_back(name);
    return name == u"take";
  }
};

TEST(CNodeAttrTest, WalkSkipsEmptyValuesAndLogsRefusals) {
  TXMLDocument doc;
  load(doc, R"(<e a="1" empty="" b="2"/>)");
  const LogLines lines;
  const Reader r(doc.document.document_element());
  EXPECT_EQ(r.seen, (std::vector<std::u16string>{u"a=1", u"b=2"}));
  EXPECT_EQ(lines.lines(), (std::vector<std::string>{"WARN [Reader]not use the value of attr.:e>b>2"}));
}

TEST(CNodeAttrTest, ErrorEndsTheWalk) {
  TXMLDocument doc;
  load(doc, R"(<e a="1" boom="x" b="2"/>)");
  const LogLines lines;
  const Reader r(doc.document.document_element());
  EXPECT_EQ(r.seen, (std::vector<std::u16string>{u"a=1", u"boom=x"}));
  EXPECT_EQ(lines.lines(), (std::vector<std::string>{"ERROR[Reader]err attr.:boom>x"}));
}

TEST(CNodeAttrTest, NullElementReadsNothing) {
  const Reader r{pugi::xml_node()};
  EXPECT_TRUE(r.seen.empty());
}

TEST(CNodeTest, ChildWalkWarnsOnlyForElements) {
  TXMLDocument doc;
  load(doc, "<e>text<!--c--><take/><other/><![CDATA[d]]><?pi x?></e>");
  const LogLines lines;
  const Walker w(doc.document.document_element());
  EXPECT_EQ(w.seen, (std::vector<std::u16string>{u"#text", u"#comment", u"take", u"other", u"#cdata-section", u"pi"}));
  EXPECT_EQ(lines.lines(), (std::vector<std::string>{"WARN [Walker]not use element.:other"}));
}

TEST(ReadIntegerTest, Table) {
  const struct {
    const char16_t* text;
    bool ok;
    int32_t value;
  } cases[] = {{u"12", true, 12},       {u" -3 ", true, -3},        {u"+4", true, 4},
               {u"2147483647", true, 2147483647}, {u"-2147483648", true, -2147483647 - 1},
               {u"2147483648", false, 0}, {u"1.5", false, 0},      {u"x", false, 0},
               {u"", false, 0},          {u"12px", false, 0}};
  for (const auto& c : cases) {
    int32_t v = 0;
    EXPECT_EQ(readInteger(c.text, v), c.ok) << u8(c.text);
    if (c.ok) {
      EXPECT_EQ(v, c.value);
    }
  }
}

}  // namespace
