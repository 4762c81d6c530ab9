// A runner of fax-destination cases: each case on a fresh printer from the family's start items, a stored book
// to start from, the settings, and what the master book and its count hold afterwards.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "settingslib/models/tests/model_fixture.h"

namespace modeltest {

// The first records of the stored book, each a destination kind and a number, and their count (item 380).
inline void GivenFaxRecords(const std::vector<std::pair<SHORT, std::string>>& records) {
  std::vector<BYTE>& book = CMemoryItems::items[52994].bytes;
  for (size_t i = 0; i < records.size() && (i + 1) * fax_record::kSize <= book.size(); ++i) {
    fax_record::SetShort(book.data() + i * fax_record::kSize, fax_record::kKind, records[i].first);
    fax_record::SetText(book.data() + i * fax_record::kSize, fax_record::kNumber, records[i].second);
  }
  SetInt(380, static_cast<LONG>(records.size()));
}

// A destination case: the stored records and items to start from, the settings, the answer, the count after
// it, and the master book's first records after it, by their numbers or whole.
struct FaxDestinationCase {
  const char* what;
  std::vector<std::pair<SHORT, std::string>> book;
  std::vector<Item> given;
  std::string settings;
  int result;
  LONG count;
  std::vector<std::string> numbers = {};
  std::vector<FaxDestination> records = {};
};

class FaxDestinationTest : public ModelTest {
 protected:
  void RunFaxDestinations(const std::vector<FaxDestinationCase>& cases) {
    for (const FaxDestinationCase& c : cases) {
      SCOPED_TRACE(c.what);
      StartItems();
      GivenFaxRecords(c.book);
      Given(c.given);
      ASSERT_NE(Open(), nullptr);
      EXPECT_EQ(qvPAPI_SetEX(h, c.settings.c_str()), c.result);
      EXPECT_EQ(Working(380), c.count);
      for (size_t i = 0; i < c.numbers.size(); ++i) {
        const BYTE* r = FaxBookRecord(static_cast<int>(i));
        ASSERT_NE(r, nullptr) << i;
        EXPECT_EQ(fax_record::GetText(r, fax_record::kNumber), c.numbers[i]) << i;
      }
      for (size_t i = 0; i < c.records.size(); ++i) {
        const BYTE* r = FaxBookRecord(static_cast<int>(i));
        ASSERT_NE(r, nullptr) << i;
        EXPECT_EQ(ReadFaxRecord(r), c.records[i]) << i;
      }
      Close();
    }
  }
};

}  // namespace modeltest
