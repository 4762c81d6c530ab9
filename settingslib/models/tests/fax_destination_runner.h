// Runners of fax-destination cases: each case on a fresh printer from the family's start items, a stored book
// to start from, the settings, and what the master book and its count hold afterwards (and what committing
// stores); or one setting against the record it fills. FaxDestinationsOn<Fixture> adds them to a family's
// fixture derived from ModelTest.
#pragma once

#include <algorithm>
#include <functional>
#include <optional>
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
// The start book: these records (as many as the book holds), then empty ones; the count of records in use.
inline void GivenBook(const std::vector<BookRecord>& records, LONG count) {
  std::vector<BYTE>& bytes = CMemoryItems::items[52994].bytes;
  for (size_t i = 0; i < records.size() && (i + 1) * fax_record::kSize <= bytes.size(); ++i) {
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

// The record a destination setting writes, for a case that names one; a case without it reads none.
struct WrittenRecord {
  WrittenRecord() = default;
  WrittenRecord(FaxDestination r) : checked(true), record(std::move(r)) {}
  WrittenRecord(std::string number, std::string subAddress, std::string subAddressPassword, SHORT mode,
                SHORT sendMode, SHORT mailbox, std::string mailboxPassword, SHORT relayId, SHORT printAtRelay,
                std::string broadcast, std::string name = {}, std::string addInfo = {})
      : WrittenRecord(FaxDestination{std::move(number), std::move(subAddress), std::move(subAddressPassword), mode,
                                     sendMode, mailbox, std::move(mailboxPassword), relayId, printAtRelay,
                                     std::move(broadcast), std::move(name), std::move(addInfo)}) {}
  bool checked = false;
  FaxDestination record{};
};

// A destination setting on a fresh printer: the items given, whether it is taken, the record it writes and
// that record's kind and line (each read where given), and the stored book and count to start from (given
// when either is; else the start items' book and count, or a count given as item 380).
struct DestinationCase {
  std::string settings;
  std::vector<Item> given;
  bool accepted;
  WrittenRecord want = {};
  std::optional<SHORT> kind = {}, line = {};
  std::vector<BookRecord> book = {};
  LONG count = 0;
};
// The same with a label first.
struct NamedDestinationCase {
  const char* what;
  std::vector<Item> given;
  std::string settings;
  bool accepted;
  WrittenRecord want = {};
  std::optional<SHORT> kind = {}, line = {};
  std::vector<BookRecord> book = {};
  LONG count = 0;
};
// How destination cases run: the setting taken first (it loads the book), whether an accepted case is
// committed and the stored record and count read, the item counting the records in use, the kind and line
// of a case that names a record but no kind or line, a step per row after the start book and before the
// given items, one after the book is loaded, and further checks per row of an accepted setting's record.
struct DestinationRun {
  std::string prior = "Copies:1";
  bool stored = true;
  DWORD countItem = 380;
  std::optional<SHORT> kind = {}, line = {};
  std::function<void(size_t row)> prepare = {};
  std::function<void(size_t row)> loaded = {};
  std::function<void(size_t row, const BYTE* record)> check = {};
};

template <class Base>
class FaxDestinationsOn : public Base {
 protected:
  void RunFaxDestinations(const std::vector<FaxDestinationCase>& cases) {
    for (const FaxDestinationCase& c : cases) {
      SCOPED_TRACE(c.what);
      this->StartItems();
      GivenFaxRecords(c.book);
      Given(c.given);
      ASSERT_NE(this->Open(), nullptr);
      EXPECT_EQ(qvPAPI_SetEX(this->h, c.settings.c_str()), c.result);
      EXPECT_EQ(this->Working(380), c.count);
      for (size_t i = 0; i < c.numbers.size(); ++i) {
        const BYTE* r = this->FaxBookRecord(static_cast<int>(i));
        ASSERT_NE(r, nullptr) << i;
        EXPECT_EQ(fax_record::GetText(r, fax_record::kNumber), c.numbers[i]) << i;
      }
      for (size_t i = 0; i < c.records.size(); ++i) {
        const BYTE* r = this->FaxBookRecord(static_cast<int>(i));
        ASSERT_NE(r, nullptr) << i;
        EXPECT_EQ(ReadFaxRecord(r), c.records[i]) << i;
      }
      this->Close();
    }
  }

  // A mailbox destination clears the relay fields the open record still holds, and a relay destination the
  // mailbox fields; a plain send clears both (the family's destination syntax with send modes).
  void RunOptionClearsTheOtherOptionsFields() {
    const auto stale = [&](size_t) {
      BYTE* r = const_cast<BYTE*>(this->FaxBookRecord(0));
      ASSERT_NE(r, nullptr);
      fax_record::SetShort(r, fax_record::kSendMode, 2);
      fax_record::SetShort(r, fax_record::kMailbox, 77);
      fax_record::SetText(r, fax_record::kMailboxPassword, "9999");
      fax_record::SetShort(r, fax_record::kRelayId, 33);
      fax_record::SetShort(r, fax_record::kPrintAtRelay, 1);
      fax_record::SetText(r, fax_record::kBroadcast, "1,2");
    };
    RunDestinationCases(
        std::vector<NamedDestinationCase>{
            {"mailbox", {}, "FaxToNumber:\"123[G3,SHINTEN/999/1234]\"", true,
             {"123", "", "", 0, 1, 999, "1234", 0, 0, ""}},
            {"mailbox without a password", {}, "FaxToNAISEN:\"123[KOKUSAI,SHINTEN/5]\"", true,
             {"123", "", "", 1, 1, 5, "", 0, 0, ""}},
            {"relay", {}, "FaxToGAISEN:\"5[G3,CHUUKEI/12/01,#3/FALSE]\"", true,
             {"5", "", "", 0, 2, 0, "", 12, 0, "01,#3"}},
            {"plain", {}, "FaxToNumber:\"5[G3,ANY]\"", true, {"5", "", "", 0, 0, 0, "", 0, 0, ""}},
        },
        {.loaded = stale});
  }

  // Each case on a fresh printer. A refused setting leaves the master book byte for byte and the count; a
  // taken one raises the count by one and writes the record there, in the master book and, committed, as
  // stored. A name or further information goes into the next record and adds none; it is not committed.
  template <class Case>
  void RunDestinationCases(const std::vector<Case>& cases, const DestinationRun& run = {}) {
    for (size_t row = 0; row < cases.size(); ++row) {
      const Case& c = cases[row];
      std::string label = "row " + std::to_string(row);
      if constexpr (requires { c.what; }) label = c.what;
      SCOPED_TRACE(label + ": " + c.settings.substr(0, 80));
      this->StartItems();
      const bool book = !c.book.empty() || c.count != 0;
      if (book) GivenBook(c.book, c.count);
      if (run.prepare) run.prepare(row);
      Given(c.given);
      const LONG start = Int(run.countItem);  // the stored count the book starts from
      ASSERT_NE(this->Open(), nullptr);
      if (!run.prior.empty()) {
        ASSERT_EQ(qvPAPI_SetEX(this->h, run.prior.c_str()), 1) << run.prior;
      }
      const LONG count = this->Working(run.countItem);
      EXPECT_EQ(count, start) << "count before";
      if (run.loaded) run.loaded(row);
      const std::vector<BYTE> before = this->MasterBook();
      EXPECT_EQ(qvPAPI_SetEX(this->h, c.settings.c_str()), c.accepted ? 1 : 0);
      const bool adds = c.settings.rfind("FaxToName:", 0) != 0 && c.settings.rfind("FaxToAddInfo:", 0) != 0;
      EXPECT_EQ(this->Working(run.countItem), c.accepted && adds ? count + 1 : count);
      if (!c.accepted) {
        EXPECT_TRUE(this->MasterBook() == before) << "the master book changed";
      } else {
        // The record at the count: the new destination's, or the next one's for a name or information.
        const auto expect = [&](const BYTE* r, const char* where) {
          ASSERT_NE(r, nullptr) << where << " record " << count;
          if (c.want.checked) {
            EXPECT_EQ(ReadFaxRecord(r), c.want.record) << where;
          }
          if (const auto kind = c.kind ? c.kind : c.want.checked ? run.kind : std::nullopt) {
            EXPECT_EQ(fax_record::GetShort(r, fax_record::kKind), *kind) << where << " kind";
          }
          if (const auto line = c.line ? c.line : c.want.checked ? run.line : std::nullopt) {
            EXPECT_EQ(fax_record::GetShort(r, fax_record::kLine), *line) << where << " line";
          }
          if (run.check) run.check(row, r);
        };
        expect(this->FaxBookRecord(count), "master");
        if (adds && run.stored) {
          EXPECT_EQ(qvPAPI_SetDefaultPrinter(this->h, 0), 1);
          expect(StoredFaxRecord(count), "stored");
          EXPECT_EQ(Int(run.countItem), count + 1) << "stored count";
        }
      }
      this->Close();
    }
  }

  // The bytes of every record of the open object's master book.
  std::vector<BYTE> MasterBook() {
    std::vector<BYTE> out;
    for (int n = 0; const BYTE* r = this->FaxBookRecord(n); ++n) out.insert(out.end(), r, r + fax_record::kSize);
    return out;
  }

  // On a fresh printer: `give` fills the items (the book and its count among them), the book is loaded, then
  // `loaded` runs; the setting's answer is `accepted`. A refused setting leaves record min(count, bookSize - 1)
  // and the count; a taken one raises the count by one and `check` reads the record.
  template <class Give, class Loaded, class Check>
  void RunDestination(const std::string& settings, bool accepted, LONG count, LONG bookSize, Give give,
                      Loaded loaded, Check check) {
    SCOPED_TRACE(settings);
    this->StartItems();
    give();
    ASSERT_NE(this->Open(), nullptr);
    ASSERT_EQ(qvPAPI_SetEX(this->h, "Copies:1"), 1);  // loads the book
    const int at = std::min<LONG>(count, bookSize - 1);
    ASSERT_NE(this->FaxBookRecord(at), nullptr);
    loaded();
    const std::vector<BYTE> before(this->FaxBookRecord(at), this->FaxBookRecord(at) + fax_record::kSize);
    EXPECT_EQ(qvPAPI_SetEX(this->h, settings.c_str()), accepted ? 1 : 0);
    const BYTE* r = this->FaxBookRecord(at);
    if (!accepted) {
      EXPECT_EQ(std::vector<BYTE>(r, r + fax_record::kSize), before);
      EXPECT_EQ(this->Working(380), count);
    } else {
      EXPECT_EQ(this->Working(380), count + 1);
      check(r);
    }
    this->Close();
  }
};

// The fax-destination runners on the model fixture.
using FaxDestinationTest = FaxDestinationsOn<ModelTest>;

}  // namespace modeltest
