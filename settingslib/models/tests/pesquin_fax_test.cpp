// The multifunction fax class: short numbers into the book of 50 records, with and without a set, the colour
// balance it refuses and the destination traces.
#include <string>
#include <vector>

#include "settingslib/catalogue/pesquin_drivers.h"
#include "settingslib/models/tests/pesquin_items.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;
using namespace catalogue;

class PesquinFax : public ModelTest {
 protected:
  void SetUp() override { Install(PesquinMFFaxDriverName(0), kPesquinVersion, PesquinFaxItems); }
};

// The narrow ranges whatever 785 holds; the record gets the text and a short-dial entry, its name stays.
TEST_F(PesquinFax, ShortNumbers) {
  struct Case {
    const char* text;
    bool accepted;
    std::vector<Item> given = {};
  };
  const Case cases[] = {
      {"500", true},  {"001", true},  {"000", false}, {"501", false}, {"50*", true},   {"00*", true},
      {"51*", false}, {"***", true},  {"1*5", false}, {"*12", false}, {"5*", false},   {"0050", false},
      {"", false},    {"**", false},  {"501", false, {{785, 1}}},     {"99*", false, {{785, 1}}},
      {"500", true, {{785, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    StartItems();
    Given(c.given);
    BYTE* first = CMemoryItems::items[52994].bytes.data();
    fax_record::SetText(first, fax_record::kName, "name");
    fax_record::SetShort(first, fax_record::kMode, 2);
    fax_record::SetShort(first, fax_record::kMailbox, 5);
    fax_record::SetText(first, fax_record::kMailboxPassword, "12");
    fax_record::SetText(first, fax_record::kSubAddress, "99");
    fax_record::SetShort(first, fax_record::kLine, 1);
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(qvPAPI_SetEX(h, ("FaxToShortNumber:" + std::string(c.text)).c_str()), c.accepted ? 1 : 0);
    EXPECT_EQ(Working(380), c.accepted ? 1 : 0);
    const BYTE* r = FaxBookRecord(0);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(fax_record::GetText(r, fax_record::kName), "name");
    if (c.accepted) {
      EXPECT_EQ(ReadFaxRecord(r), (FaxDestination{c.text, "", "", 0, 0, 0, "", 0, 0, "", "name", ""}));
      EXPECT_EQ(fax_record::GetShort(r, fax_record::kKind), fax_record::kShortDial);
      EXPECT_EQ(fax_record::GetShort(r, fax_record::kLine), 0);
    } else {
      EXPECT_EQ(fax_record::GetShort(r, fax_record::kMailbox), 5);
      EXPECT_EQ(fax_record::GetText(r, fax_record::kNumber), "");
    }
    Close();
  }
}

// The index is the destination count: 49 writes the last record, 50 and -1 are refused.
TEST_F(PesquinFax, ShortNumberIndexAndStoredBook) {
  RunSettings({
      {"FaxToShortNumber:123", {{380, 49}}, 1, {{380, 50}}},
      {"FaxToShortNumber:123", {{380, 50}}, 0, {{380, 50}}},
      {"FaxToShortNumber:123", {{380, -1}}, 0, {{380, -1}}},
      {"FaxToShortNumber:123", {{380, kAbsent}}, 0},
  }, kWorkingOnly);
  StartItems();
  SetInt(380, 49);
  ASSERT_NE(Open(), nullptr);
  ASSERT_EQ(qvPAPI_SetEX(h, "FaxToShortNumber:123"), 1);
  ASSERT_EQ(qvPAPI_SetEX(h, "FaxToShortNumber:124"), 0);
  ASSERT_EQ(qvPAPI_SetDefaultPrinter(h, 0), 1);
  EXPECT_EQ(Int(380), 50);
  ASSERT_NE(StoredFaxRecord(49), nullptr);
  EXPECT_EQ(fax_record::GetText(StoredFaxRecord(49), fax_record::kNumber), "123");
  EXPECT_EQ(fax_record::GetShort(StoredFaxRecord(49), fax_record::kKind), fax_record::kShortDial);
}

// Without a set the converter checks the text alone and writes nothing.
TEST_F(PesquinFax, ShortNumberWithoutASet) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const std::vector<BYTE> before = CMemoryItems::items[52994].bytes;
  CAttrConverter* member = ConverterNamed(*h->object, "AC_FaxToShortNumber");
  ASSERT_NE(member, nullptr);
  EXPECT_EQ(member->Convert(1154, "500", nullptr), 1);
  EXPECT_EQ(member->Convert(1154, "50*", nullptr), 1);
  EXPECT_EQ(member->Convert(1154, "501", nullptr), 0);
  EXPECT_EQ(member->Convert(1154, nullptr, nullptr), 0);
  EXPECT_EQ(member->Convert(1016, "500", nullptr), 0);
  ASSERT_EQ(qvPAPI_SetEX(h, "ColorMode:Auto"), 1);
  EXPECT_EQ(fax_record::GetText(FaxBookRecord(0), fax_record::kNumber), "");
  Close();
  EXPECT_EQ(CMemoryItems::items[52994].bytes, before);
}

// The index is read and held to 0..49 before the book is looked up: without a book it is read as with one.
TEST_F(PesquinFax, ShortNumberReadsTheIndexBeforeTheBook) {
  const struct {
    bool book;
    LONG index;
    int answer;
    size_t reads;
  } cases[] = {{false, 7, 0, 2}, {false, 60, 0, 2}, {true, 7, 1, 4}, {true, 50, 0, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.book) + " " + std::to_string(c.index));
    StartItems();
    if (!c.book) CMemoryItems::items.erase(52994);
    ASSERT_NE(Open(), nullptr);
    ASSERT_EQ(qvPAPI_SetEX(h, "ColorMode:Auto"), 1);  // loads the book, where there is one
    CAttrConverter* member = ConverterNamed(*h->object, "AC_FaxToShortNumber");
    ASSERT_NE(member, nullptr);
    std::vector<DWORD> reads;
    CAttrSet set(true);
    set.Add(380, std::make_unique<NotedInt>(380, c.index, reads));
    EXPECT_EQ(member->Convert(1154, "123", &set), c.answer);
    EXPECT_EQ(reads, std::vector<DWORD>(c.reads, 380));
    EXPECT_EQ(GetAttrInt(&set, 380), c.answer ? c.index + 1 : c.index);
    Close();
  }
}

TEST_F(PesquinFax, ColourBalanceRefusedAndDestinationTracesMasked) {
  RunSettings({{"AdjustColorBalance:Yes", {{483, 0}}, 0}}, kWorkingOnly);
  StartItems();
  SinkScope s;
  ASSERT_NE(Open(kLogTrace | kLogVerbose), nullptr);
  EXPECT_EQ(qvPAPI_SetEX(h, "FaxToNumber:0123<7788/9911>[G3,SHINTEN/5/4455]"), 1);
  const auto lines = s.sink.Texts();
  EXPECT_FALSE(lines.empty());
  for (const std::string& line : lines) {
    EXPECT_EQ(line.find("4455"), std::string::npos) << line;
    EXPECT_EQ(line.find("9911"), std::string::npos) << line;
  }
}

// A printer of the family has no short numbers: the common converter serves fax drivers only.
TEST_F(PesquinFax, PrinterTakesNoShortNumber) {
  Install(WelmoDriverName(), kPesquinVersion, PesquinFaxItems);
  RunSettings({{"FaxToShortNumber:500", {}, 0}}, kWorkingOnly);
}

}  // namespace
