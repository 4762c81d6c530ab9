// What a commit stores of a short-dial destination the card type admits: on a book of the split data
// version it is kept with its count; on an older book the commit drops a number outside 1 to 500.
#include <string>
#include <vector>

#include "settingslib/models/tests/qt5270lk_items.h"
#include "settingslib/models/tests/vantorofax_items.h"

namespace {

using namespace modeltest;

struct CommitCase {
  const char* what;
  std::vector<Item> given;
  std::string setting;
  std::string stored;  // the stored record 0's number; empty: the book stays empty
};

const std::vector<CommitCase> kCases = {
    {"card 1, 2000, split data", {{257, 21040}, {826, 1}}, "FaxToShortNumber:2000", "2000"},
    {"card 1, 2000, first split version", {{257, 21016}, {826, 1}}, "FaxToShortNumber:2000", "2000"},
    {"no card, a text, split data", {{257, 21040}, {826, kAbsent}}, "FaxToShortNumber:anything", "anything"},
    {"card 1, 12**, split data", {{257, 21040}, {826, 1}}, "FaxToShortNumber:12**", "12**"},
    {"card 1, 2000, older data", {{257, kAbsent}, {826, 1}}, "FaxToShortNumber:2000", ""},
    {"card 1, 2000, older data, wide short dial", {{257, 21015}, {826, 1}, {785, 1}}, "FaxToShortNumber:2000",
     "2000"},
    {"no card, a text, older data", {{257, kAbsent}, {826, kAbsent}}, "FaxToShortNumber:anything", ""},
    {"card 1, 500, older data", {{257, kAbsent}, {826, 1}}, "FaxToShortNumber:500", "500"},
};

// Its own loop: RunDestinationCases takes the stored book to match the master one, and here the commit drops
// the entry.
template <class Base>
class ShortDialCommit : public Base {
 protected:
  void Run() {
    for (const CommitCase& c : kCases) {
      SCOPED_TRACE(c.what);
      this->StartItems();
      Given(c.given);
      ASSERT_NE(this->Open(), nullptr);
      ASSERT_EQ(qvPAPI_SetEX(this->h, "Copies:1"), 1);
      ASSERT_EQ(qvPAPI_SetEX(this->h, c.setting.c_str()), 1);
      ASSERT_EQ(this->Working(380), 1);
      EXPECT_EQ(qvPAPI_SetDefaultPrinter(this->h, 0), 1);
      const BYTE* r = StoredFaxRecord(0);
      ASSERT_NE(r, nullptr);
      EXPECT_EQ(fax_record::GetText(r, fax_record::kNumber), c.stored);
      EXPECT_EQ(Int(380), c.stored.empty() ? 0 : 1) << "stored count";
      EXPECT_EQ(this->Working(380), Int(380)) << "master count";
      this->Close();
    }
  }
};

using VantoroShortDialCommit = ShortDialCommit<VantoroFaxTest>;
using QT5270LKShortDialCommit = ShortDialCommit<QT5270LKFaxTest>;

TEST_F(VantoroShortDialCommit, StoredBook) { Run(); }
TEST_F(QT5270LKShortDialCommit, StoredBook) { Run(); }

}  // namespace
