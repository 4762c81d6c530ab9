/*
 * Checks how a CQueryNode changes svg content through update rules. The fixture loads the svg and
 * the rules into one document, walks the elements to offer them to queryText, and prints the
 * result for comparison. Rules are filed as entries under the id in their where text; an element
 * with that id uses up one entry, and rules for its children travel with it. Because entries are
 * spent and the svg is altered in place, a second pass needs a new CQueryNode.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "modelTestUtil.h"
#include "platform/testing/fixture.h"
#include "printprog/model/uQueryNode.h"
#include "printprog/session/tests/log_capture.h"

namespace {

using namespace lmp;
using namespace lmp::testutil;

// A page with its svg content and its query; draw() offers elements to the query in document order, as the
// renderer does.
class QueryTest : public ::testing::Test {
 protected:
  // Loading replaces the document, so the query is built again from the new nodes.
  void page(const std::string& svg, const std::string& updates) {
    load(doc_, "<page><svg>" + svg + "</svg><query>" + updates + "</query></page>");
    query_ = std::make_unique<CQueryNode>(doc_.document.child("page").child("query"));
  }
  pugi::xml_node svg() { return doc_.document.child("page").child("svg"); }
  void draw(pugi::xml_node n) {
    // An element is offered before its children, so they are visited in the form its rules left
    // them.
    for (pugi::xml_node c : n.children())
      if (c.type() == pugi::node_element) {
        query_->queryText(c);
        draw(c);
      }
  }
  std::string content() {
    std::ostringstream out;
    for (pugi::xml_node c : svg().children()) c.print(out, "", pugi::format_raw);
    return out.str();
  }

  TXMLDocument doc_;
  std::unique_ptr<CQueryNode> query_;
};

TEST_F(QueryTest, SelectorTable) {
  // childId counts from 0, and -1 stands for the element itself. Text after the closing
  // parenthesis, here q, plays no part. A negative index becomes -1 without a message, whereas
  // empty or absent parentheses also log an error. With another suffix, or a non-number such as x,
  // the whole text stays in the id, spaces included.
  const struct {
    const char* where;
    bool hasId;
    const char* id;
    int childId;
    bool logsError;
  } cases[] = {
      {"#name", true, "name", -1, false},
      {"# name ", true, "name", -1, false},
      {"name", false, "", -1, false},
      {"", false, "", -1, false},
      {"#list:nth-child(0)q", true, "list", 0, false},
      {"#list :nth-child( 3 )q", true, "list", 3, false},
      {"#list:nth-child(-2)q", true, "list", -1, false},
      {"#list:nth-child()q", true, "list", -1, true},
      {"#list:nth-child", true, "list", -1, true},
      {"#list:nth-child(x)q", true, "list:nth-child(x)q", -1, false},
      {"#a:first-child", true, "a:first-child", -1, false},
      {"# a:hover ", true, " a:hover ", -1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    load(doc_, std::string("<update where=\"") + c.where + "\"/>");
    const LogLines lines;
    const CQueryChildNode rule(doc_.document.document_element());
    EXPECT_EQ(rule.hasId(), c.hasId);
    EXPECT_EQ(u8(rule.id), c.id);
    EXPECT_EQ(rule.childId, c.childId);
    EXPECT_EQ(lines.has("ERROR[CQueryChildNode]read error\"nth-child\".:"), c.logsError) << lines.all();
  }
}

TEST_F(QueryTest, TextAndAttributes) {
  // The target's style gains the new one after a semicolon, an existing attribute such as x is
  // overwritten in place, and a missing one such as fill goes to the end. The entry is found by
  // the old id, box, before that becomes box2.
  page(R"q(<text id="name">NAME</text><rect id="box" style="stroke:red" x="1"/>)q",
       R"q(<update where="#name">Hanako</update><update where="#box" style="fill:blue" fill="green" x="5" id="box2"/>)q");
  draw(svg());
  EXPECT_EQ(content(), R"q(<text id="name">Hanako</text><rect id="box2" style="stroke:red;fill:blue" x="5" fill="green"/>)q");
  EXPECT_EQ(query_->entriesLeft(), 0u);
}

TEST_F(QueryTest, StyleOfTargetWithoutStyle) {
  // An empty style gets no leading semicolon.
  page(R"q(<rect id="r" style=""/>)q", R"q(<update where="#r" style="fill:red"/>)q");
  draw(svg());
  EXPECT_EQ(content(), R"q(<rect id="r" style="fill:red"/>)q");
}

TEST_F(QueryTest, EmptyTextLeavesTheTargetAndEmptyTargetGetsText) {
  page(R"q(<text id="a">keep</text><text id="b"/>)q", R"q(<update where="#a"></update><update where="#b">new</update>)q");
  draw(svg());
  EXPECT_EQ(content(), R"q(<text id="a">keep</text><text id="b">new</text>)q");
}

TEST_F(QueryTest, ChildRules) {
  // The children are numbered 0 to 2, so the rule for 3 finds nothing and is passed over without
  // an error.
  page(R"q(<text id="t"><tspan>one</tspan><tspan>two</tspan><tspan>three</tspan></text>)q",
       R"q(<update where="#t" x="9"/><update where="#t:nth-child(0)">ONE</update>
          <update where="#t:nth-child(3)">none</update><update where="#t:nth-child(1)" fill="red"/>)q");
  ASSERT_EQ(query_->textIdList.size(), 1u);  // child rules join the entry of their id
  draw(svg());
  EXPECT_EQ(content(),
            R"q(<text id="t" x="9"><tspan>ONE</tspan><tspan fill="red">two</tspan><tspan>three</tspan></text>)q");
}

TEST_F(QueryTest, ChildRuleWithoutEntryStartsOne) {
  // The child rule comes first and starts an entry; the later rule for the element itself starts
  // another instead of joining it. The first g thus takes the x on its child, and the second g
  // takes y.
  page(R"q(<g id="g"><rect/></g><g id="g"><rect/></g>)q",
       R"q(<update where="#g:nth-child(0)" x="1"/><update where="#g" y="2"/>)q");
  ASSERT_EQ(query_->textIdList.size(), 2u);
  draw(svg());
  EXPECT_EQ(content(), R"q(<g id="g"><rect x="1"/></g><g id="g" y="2"><rect/></g>)q");
}

TEST_F(QueryTest, ChildTextNode) {
  // Child 0 is the text node itself: its text changes, and x has nowhere to go, since a text node
  // holds no attributes.
  page(R"q(<text id="t">old</text>)q", R"q(<update where="#t:nth-child(0)" x="1">new</update>)q");
  draw(svg());
  EXPECT_EQ(content(), R"q(<text id="t">new</text>)q");
}

// A comment is a child node too: its text is what it says.
TEST_F(QueryTest, ChildCommentNode) {
  plat::testing::MachineFixture machine;
  CapturedLog capture(machine, machine.folder() / "data", "trace");
  page(R"q(<text id="t">a<!--c--></text>)q", R"q(<update where="#t:nth-child(1)">Z</update>)q");
  draw(svg());
  EXPECT_EQ(content(), R"q(<text id="t">a<!--Z--></text>)q");
  EXPECT_EQ(capture.Lines([](const std::string& l) { return l.find("query.change.") != std::string::npos; }),
            (std::vector<std::string>{"TRACE[CQueryChildNode]query.change.c : Z"}));
}

TEST_F(QueryTest, EachEntryServesOneElement) {
  page(R"q(<text id="n">a</text><text id="n">b</text><text id="n">c</text>)q",
       R"q(<update where="#n">1</update><update where="#n">2</update>)q");
  draw(svg());
  EXPECT_EQ(content(), R"q(<text id="n">1</text><text id="n">2</text><text id="n">c</text>)q");
}

// The trace names the entry by its place among the entries still left: a used one has gone from the list.
TEST_F(QueryTest, TracesTheEntryByItsPlaceAmongThoseLeft) {
  plat::testing::MachineFixture machine;
  CapturedLog capture(machine, machine.folder() / "data", "trace");
  page(R"q(<text id="a">1</text><text id="b">2</text><text id="n">3</text><text id="n">4</text><text id="c">5</text>)q",
       R"q(<update where="#c">C</update><update where="#n">N1</update><update where="#a">A</update>)q"
       R"q(<update where="#b">B</update><update where="#n">N2</update>)q");
  draw(svg());
  EXPECT_EQ(content(),
            R"q(<text id="a">A</text><text id="b">B</text><text id="n">N1</text><text id="n">N2</text><text id="c">C</text>)q");
  // The places fit entries ordered by id: a, b, c, n, n. The a leaves from 0, then b is at 0, the
  // first n stands at 1 behind c, the second n moves up to 1, and c is left at 0.
  EXPECT_EQ(capture.Lines([](const std::string& l) { return l.find("CQueryNode]|query.") != std::string::npos; }),
            (std::vector<std::string>{
                "TRACE[CQueryNode]|query. : a", "TRACE[CQueryNode]|query. : 0",
                "TRACE[CQueryNode]|query. : b", "TRACE[CQueryNode]|query. : 0",
                "TRACE[CQueryNode]|query. : n", "TRACE[CQueryNode]|query. : 1",
                "TRACE[CQueryNode]|query. : n", "TRACE[CQueryNode]|query. : 1",
                "TRACE[CQueryNode]|query. : c", "TRACE[CQueryNode]|query. : 0",
            }));
}

TEST_F(QueryTest, IdsAreCaseSensitiveAndSelectorsWithoutHashDropped) {
  page(R"q(<text id="name">x</text>)q", R"q(<update where="#Name">A</update><update where="name">B</update>)q");
  // The selector without a hash is not filed at all, which leaves one entry, for Name.
  EXPECT_EQ(query_->textIdList.size(), 1u);
  draw(svg());
  EXPECT_EQ(content(), R"q(<text id="name">x</text>)q");
}

TEST_F(QueryTest, OtherChildrenAreLogged) {
  const LogLines lines;
  page("", R"q(text<!--c--><updates where="#a"/>)q");
  EXPECT_EQ(lines.lines(), (std::vector<std::string>{"WARN [CQueryNode]not use element.:updates"}));
  EXPECT_FALSE(query_->queryText(svg()));
}

TEST_F(QueryTest, TextOnMixedContentIsAnError) {
  // Text can replace plain text alone: a target with an element child throws, and so does a rule
  // that mixes an element with its text.
  page(R"q(<text id="t"><tspan>a</tspan></text><text id="u">plain</text>)q",
       R"q(<update where="#t">name</update><update where="#u"><b/>x</update>)q");
  EXPECT_THROW(query_->queryText(svg().child("text")), std::runtime_error);
  EXPECT_THROW(query_->queryText(svg().last_child()), std::runtime_error);
  // Used up all the same.
  EXPECT_EQ(query_->entriesLeft(), 0u);
}

TEST_F(QueryTest, AppliedAgainAppendsStyleAgain) {
  page(R"q(<rect id="r" style="a:1"/>)q", R"q(<update where="#r" style="b:2"/>)q");
  draw(svg());
  // The new query starts with its entries unspent, and the style is appended without regard to
  // what is there, so b:2 appears twice.
  query_ = std::make_unique<CQueryNode>(doc_.document.child("page").child("query"));
  draw(svg());
  EXPECT_EQ(content(), R"q(<rect id="r" style="a:1;b:2;b:2"/>)q");
}

// Filing and using n rules costs a few steps per rule, with distinct ids and with one id for all.
TEST_F(QueryTest, WorkGrowsWithTheRules) {
  // Twice the rules may cost at most 2.2 times the visits; work that grew with the square would
  // cost about 4 times. With distinct ids there are two rules per id, so at n = 1000 the limit of
  // 4 * n means 4000 visits for 2000 rules. The x of the last element, n - 1, shows that entries
  // under one id are served in order.
  for (const bool sameId : {false, true}) {
    SCOPED_TRACE(sameId ? "one id" : "distinct ids");
    size_t visits[2] = {};
    for (const int n : {1000, 2000}) {
      std::string elements, updates;
      for (int i = 0; i < n; ++i) {
        const std::string id = sameId ? "t" : "t" + std::to_string(i);
        elements += "<text id=\"" + id + "\"><tspan>a</tspan></text>";
        updates += "<update where=\"#" + id + "\" x=\"" + std::to_string(i) + "\"/>";
        if (!sameId) updates += "<update where=\"#" + id + ":nth-child(0)\" y=\"1\"/>";
      }
      page(elements, updates);
      draw(svg());
      EXPECT_EQ(query_->entriesLeft(), 0u);
      EXPECT_EQ(svg().last_child().attribute("x").as_int(), n - 1);
      EXPECT_EQ(std::string(svg().last_child().first_child().attribute("y").value()), sameId ? "" : "1");
      visits[n == 2000] = query_->visits;
      EXPECT_LE(query_->visits, static_cast<size_t>(4 * n));
    }
    EXPECT_LE(visits[1], visits[0] * 22 / 10);
  }
}

}  // namespace
