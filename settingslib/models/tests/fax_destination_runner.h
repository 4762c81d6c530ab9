// Runners of fax-destination cases: each case on a fresh printer from the family's start items, a stored book
// to start from, the settings, and what the master book and its count hold afterwards; or one setting against
// the record it fills.
#pragma once

#include <algorithm>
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

// A record of a book given to the printer: its kind and its destination text.
struct BookRecord {
  SHORT kind;
  const char* text;
};
// The start book: these records, then empty ones; the count of records in use.
inline void GivenBook(const std::vector<BookRecord>& records, LONG count) {
  std::vector<BYTE>& bytes = CMemoryItems::items[52994].bytes;
  for (size_t i = 0; i < records.size(); ++i) {
    fax_record::SetShort(bytes.data() + i * fax_record::kSize, fax_record::kKind, records[i].kind);
    fax_record::SetText(bytes.data() + i * fax_record::kSize, fax_record::kNumber, records[i].text);
  }
  SetInt(380, count);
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

  // On a fresh printer: `give` fills the items (the book and its count among them), the book is loaded, then
  // `loaded` runs; the setting's answer is `accepted`. A refused setting leaves record min(count, bookSize - 1)
  // and the count; a taken one raises the count by one and `check` reads the record.
  template <class Give, class Loaded, class Check>
  void RunDestination(const std::string& settings, bool accepted, LONG count, LONG bookSize, Give give,
                      Loaded loaded, Check check) {
    SCOPED_TRACE(settings);
    StartItems();
    give();
    ASSERT_NE(Open(), nullptr);
    ASSERT_EQ(qvPAPI_SetEX(h, "Copies:1"), 1);  // loads the book
    const int at = std::min<LONG>(count, bookSize - 1);
    ASSERT_NE(FaxBookRecord(at), nullptr);
    loaded();
    const std::vector<BYTE> before(FaxBookRecord(at), FaxBookRecord(at) + fax_record::kSize);
    EXPECT_EQ(qvPAPI_SetEX(h, settings.c_str()), accepted ? 1 : 0);
    const BYTE* r = FaxBookRecord(at);
    if (!accepted) {
      EXPECT_EQ(std::vector<BYTE>(r, r + fax_record::kSize), before);
      EXPECT_EQ(Working(380), count);
    } else {
      EXPECT_EQ(Working(380), count + 1);
      check(r);
    }
    Close();
  }
};

}  // namespace modeltest
