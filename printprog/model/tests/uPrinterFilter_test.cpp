/*
 * Runs CPrinterFilter against a machine with known printers and checks which ones the enable and
 * disable rules leave and which is preselected. The fixture fills the machine, wraps a rule string
 * in a printerFilter element and builds the filter from it. Two numberings meet here: a place in
 * enableList, and the originalIndex that getOriginalIndex gives back for the wrapper's list, where
 * the hidden printer is not counted. Further tests cover pattern matching by itself, a machine
 * without printers and a printer list that cannot be read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "modelTestUtil.h"
#include "platform/machine/store_db.h"
#include "platform/spool/winspool.h"
#include "platform/testing/fixture.h"
#include "platform/testing/printer_setup.h"
#include "printprog/model/uPrinterFilter.h"
#include "printprog/print/uPrinters.h"

namespace {

using namespace lmp;
using namespace lmp::testutil;
using plat::testing::PrinterSetup;

class PrinterFilterTest : public ::testing::Test {
 protected:
  // The tests count on this order, as the indexes they expect are places in it. The name office e
  // starts like the Office printers but for its case, and a*b and ** hold literal stars, so rules
  // can be seen to respect case and to tell a wildcard from a plain star.
  void SetUp() override {
    add("Office A", "Alpha PCL", "USB001", 0, true);
    add("Office B", "Alpha PS", "USB002");
    add("Hidden C", "Beta", "LPT1:", PRINTER_ATTRIBUTE_HIDDEN);
    add("Lab D", "Beta Color", "USB002");
    add("office e", "Gamma", "FILE:");
    add("a*b", "Gamma", "FILE:");
    add("**", "Gamma", "FILE:");
    // SecondPrinter() is reached through a free function and not the fixture, so an index set by
    // one test is cleared here before the next.
    ResetSecondPrinter();
  }
  void add(const std::string& name, const std::string& driver, const std::string& port, DWORD extra = 0,
           bool makeDefault = false) {
    machine_.AddPrinter(PrinterSetup(name).Driver(driver).Port(port).Attributes(PRINTER_ATTRIBUTE_LOCAL | extra),
                        makeDefault);
  }
  std::unique_ptr<CPrinterFilter> filter(const std::string& rules) {
    load(doc_, "<printerFilter>" + rules + "</printerFilter>");
    return std::make_unique<CPrinterFilter>(doc_.document.document_element());
  }
  static std::string enabled(const CPrinterFilter& f) {
    std::string s;
    for (const CPrinterItem& i : f.enableList) s += (s.empty() ? "" : "|") + u8(i.printer);
    return s;
  }

  plat::testing::MachineFixture machine_;
  TXMLDocument doc_;
};

TEST_F(PrinterFilterTest, ListsPrintersAsTheWrapperNumbersThem) {
  auto f = filter("");
  ASSERT_EQ(f->printerList.size(), 6u);  // the hidden printer is not offered
  // Hidden C was added third, so Lab D moves up from place 3 to index 2 here.
  const struct {
    const char* name;
    const char* driver;
    const char* port;
    int index;
  } expected[] = {{"Office A", "Alpha PCL", "USB001", 0}, {"Office B", "Alpha PS", "USB002", 1},
                  {"Lab D", "Beta Color", "USB002", 2},   {"office e", "Gamma", "FILE:", 3},
                  {"a*b", "Gamma", "FILE:", 4},           {"**", "Gamma", "FILE:", 5}};
  for (size_t i = 0; i < 6; ++i) {
    const CPrinterItem& item = f->printerList[i];
    EXPECT_EQ(u8(item.printer), expected[i].name);
    EXPECT_EQ(u8(item.driver), expected[i].driver);
    EXPECT_EQ(u8(item.port), expected[i].port);
    EXPECT_EQ(item.originalIndex, expected[i].index);
    EXPECT_TRUE(item.enable);
    EXPECT_FALSE(item.isFix);
  }
  EXPECT_EQ(f->printerListDefault, 0);
  EXPECT_EQ(f->enableList.size(), 6u);
  EXPECT_EQ(f->enableListDefault, 0);
  EXPECT_EQ(f->getOriginalIndex(2), 2);
  EXPECT_THROW(f->getOriginalIndex(6), std::out_of_range);
  EXPECT_THROW(f->getOriginalIndex(-1), std::out_of_range);
}

TEST_F(PrinterFilterTest, RuleTable) {
  // The first rule that matches a printer settles it: in the third row the port rule enables
  // Office B and Lab D, and the later disable rules for them change nothing. The conditions within
  // a rule must hold together, and a rule with no condition, or an empty one, matches nothing. The
  // preselected number is a place in enableList; when a default rule matches both Office A and
  // Office B, the later one, 1, wins. Without a matching default rule it is 0 here, even once
  // Office A is disabled.
  const struct {
    const char* rules;
    const char* enabled;
    int preselected;
  } cases[] = {
      {R"(<enable printer="Office*" default="true"/><disable printer="*"/>)", "Office A|Office B", 1},
      {R"(<disable driver="*PS*"/>)", "Office A|Lab D|office e|a*b|**", 0},
      {R"(<enable port="USB002"/><disable printer="Office B"/><disable printer="Lab D"/>)",
       "Office A|Office B|Lab D|office e|a*b|**", 0},
      {R"(<disable printer="office*"/>)", "Office A|Office B|Lab D|a*b|**", 0},
      {R"(<disable/><enable default="yes"/><disable printer=""/>)", "Office A|Office B|Lab D|office e|a*b|**", 0},
      {R"(<disable printer="a*b"/><disable printer="**"/>)", "Office A|Office B|Lab D|office e", 0},
      {R"(<disable printer="*ab"/><disable printer="O*A"/><disable printer="*"/>)", "", 0},
      {R"(<disable printer="Office A"/>)", "Office B|Lab D|office e|a*b|**", 0},
      {R"(<enable printer="Lab D" driver="Alpha PS"/><disable printer="*" port="USB00*"/>)", "office e|a*b|**", 0},
      {R"(<enable printer="Lab D" driver="Beta*"/><disable printer="*" port="USB00*"/>)", "Lab D|office e|a*b|**",
       0},
      {R"(<enable printer="*b" default="yes"/><enable driver="*a" default="TRUE"/>)",
       "Office A|Office B|Lab D|office e|a*b|**", 5},
      {R"(<enable printer="*b" default="yes"/><enable driver="*a" default="no"/>)",
       "Office A|Office B|Lab D|office e|a*b|**", 4},
      {R"(<disable printer="Office B" default="true"/>)", "Office A|Lab D|office e|a*b|**", 0},
      {R"(<enable printer="**" default="true"/><enable printer="Lab D" default="no"/>)",
       "Office A|Office B|Lab D|office e|a*b|**", 5},
      {R"(<disable port="*:"/>)", "Office A|Office B|Lab D", 0},
      {R"(<disable printer="Hidden C"/><disable driver="Beta"/>)", "Office A|Office B|Lab D|office e|a*b|**", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rules);
    auto f = filter(c.rules);
    EXPECT_EQ(enabled(*f), c.enabled);
    EXPECT_EQ(f->enableListDefault, c.preselected);
    for (size_t i = 0; i < f->enableList.size(); ++i) {
      const CPrinterItem& item = f->enableList[i];
      // Each entry selects the same printer on the wrapper's list.
      EXPECT_EQ(f->getOriginalIndex(static_cast<int>(i)), item.originalIndex);
    }
  }
}

TEST_F(PrinterFilterTest, PreselectsThePrinterOfTheSecondPrinterObject) {
  // The object counts Hidden C at 2, so its 3 is Lab D, which is 2 in printerList and, once Office
  // B is disabled, 1 in enableList.
  SecondPrinter().SetPrinterIndex(3);  // Lab D: the object's list holds the hidden printer too
  auto f = filter(R"(<disable printer="Office B"/>)");
  EXPECT_EQ(f->printerListDefault, 2);
  EXPECT_EQ(enabled(*f), "Office A|Lab D|office e|a*b|**");
  EXPECT_EQ(f->enableListDefault, 1);
  EXPECT_EQ(f->getOriginalIndex(1), 2);
}

TEST_F(PrinterFilterTest, OtherChildrenAreLogged) {
  const LogLines lines;
  // Text and comments pass silently. Attribute names respect case, so the rule with Printer has no
  // condition left.
  auto f = filter(R"(text<!--c--><enabled printer="x"/><enable Printer="Lab D"/>)");
  EXPECT_EQ(f->enableList.size(), 6u);
  EXPECT_EQ(lines.lines(), (std::vector<std::string>{
                               "WARN [CPrinterFilter]not use element.:enabled",
                               "WARN [CPrinterEnableAttr]not use the value of attr.:enable>Printer>Lab D",
                           }));
}

// A printer list that cannot be read (the machine's database header zeroed) lists nothing, and says that it
// could not be read, not that no installed printer is enabled.
TEST_F(PrinterFilterTest, AListThatCannotBeReadSaysSo) {
  const std::filesystem::path db = machine_.folder() / "machine.db";
  // An open connection could still answer from what it has read, so this thread's are closed
  // before the file is changed beneath them.
  plat::db::CloseThreadConnections();
  std::stringstream whole;
  whole << std::ifstream(db, std::ios::binary).rdbuf();
  const std::string bytes = whole.str();
  ASSERT_GT(bytes.size(), 100u);
  // The temporary stream is closed at the end of the statement, so the damaged bytes are in the
  // file before the filter reads it. The length stays the same, since 100 zero bytes stand in for
  // the first 100.
  std::ofstream(db, std::ios::binary | std::ios::trunc) << std::string(100, '\0') + bytes.substr(100);
  const LogLines lines;
  auto f = filter(R"(<enable printer="*"/>)");
  plat::db::CloseThreadConnections();
  std::ofstream(db, std::ios::binary | std::ios::trunc) << bytes;
  plat::db::ForgetCheck(db.string());
  EXPECT_TRUE(f->printerList.empty());
  EXPECT_TRUE(f->enableList.empty());
  EXPECT_NE(f->printerListError, 0u);
  EXPECT_TRUE(lines.has("the printer list could not be read")) << lines.all();
  EXPECT_FALSE(lines.has("no installed printer is enabled")) << lines.all();
  // Read again, the same machine lists its printers.
  auto again = filter("");
  EXPECT_EQ(again->printerList.size(), 6u);
  EXPECT_EQ(again->printerListError, 0u);
}

TEST(PrinterFilterPatternTest, EqualsTable) {
  // A star is a wildcard at the start or end of the pattern and stands for zero or more
  // characters; one in between is literal, so a*c matches just a*c. The pattern ** has nothing
  // between its stars and is taken literally, while *** looks for a star anywhere: a*b matches, ab
  // does not.
  const struct {
    const char16_t* pattern;
    const char16_t* value;
    bool match;
  } cases[] = {
      {u"abc", u"abc", true},  {u"abc", u"abd", false}, {u"*", u"", true},       {u"*", u"x", true},
      {u"*b*", u"abc", true},  {u"*x*", u"abc", false}, {u"**", u"ab", false},   {u"**", u"**", true},
      {u"*bc", u"abc", true},  {u"*bc", u"abcd", false}, {u"ab*", u"abc", true}, {u"ab*", u"Abc", false},
      {u"a*c", u"abc", false}, {u"a*c", u"a*c", true},  {u"*a*c", u"xa*c", true}, {u"a*c*", u"a*cd", false},
      {u"*b", u"b", true},     {u"b*", u"b", true},     {u"***", u"a*b", true},  {u"***", u"ab", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CPrinterFilter::equals(c.pattern, c.value), c.match) << u8(c.pattern) << " " << u8(c.value);
}

TEST(PrinterFilterEmptyTest, NoPrinters) {
  plat::testing::MachineFixture machine;
  ResetSecondPrinter();
  TXMLDocument doc;
  load(doc, R"(<printerFilter><enable printer="*"/></printerFilter>)");
  const CPrinterFilter f(doc.document.document_element());
  EXPECT_TRUE(f.printerList.empty());
  EXPECT_TRUE(f.enableList.empty());
  // No default printer is -1 in printerList, whereas enableListDefault is 0 even for an empty
  // list, so enableList must be checked for entries before it is indexed. The zero error tells
  // this machine from one whose list could not be read.
  EXPECT_EQ(f.printerListDefault, -1);
  EXPECT_EQ(f.enableListDefault, 0);
  EXPECT_EQ(f.printerListError, 0u);
}

}  // namespace
