/*
 * Checks how ParseFaxAddressEntry turns a text such as 123<ABC/DEF>[G3] into an address book
 * record. In these books with a count of 0 the result goes to record 0; a refused text answers 0,
 * and the first test also checks that it leaves the book unchanged and logs one warning. The first
 * two tests run on Windows 95, where the number is stored without a prefix, and the last on NT,
 * where a prefix from the book is put in front.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/testing/fixture.h"
#include "settingslib/frame/messages.h"
#include "settingslib/frame/tests/trace_support.h"
#include "settingslib/legacy/rtn_fax.h"
#include "settingslib/legacy/rtn_fax_entry.h"
#include "settingslib/legacy/tests/legacy_test_family.h"

using namespace rtnfax;

namespace {

SHORT GetShort(const BYTE* p) {
  SHORT v;
  std::memcpy(&v, p, 2);
  return v;
}

}  // namespace

TEST(RtnFaxEntry, DestinationValues) {
  plat::testing::MachineFixture m;
  m.SetMachine(legacytest::W95());  // no dialling prefix is joined
  // Refused rows stop at the warning id and leave the other members at their defaults, since no
  // record field is compared for them.
  struct Case {
    const char* value;
    WORD options;
    int result;
    UINT warning = 0;
    // Only a bracket pair with a slash is split off the number: 123<ABC/DEF> gives 123, ABC and
    // DEF, while 123<ABC> stays whole as the number.
    const char* number = "";
    const char* bracket1 = "";
    const char* bracket2 = "";
    SHORT comMode = 0, sendMode = 0, box = 0;
    const char* password = "";
    SHORT relayId = 0, relayReport = 0;
  } cases[] = {
      {"123<ABC/DEF>[G3]", 0, 1, 0, "123", "ABC", "DEF", 1, 1, 0, "", 0, 0},
      {"123<ABC>[G3]", 0, 1, 0, "123<ABC>", "", "", 1, 1, 0, "", 0, 0},
      {"123[kokusai]", 0, 1, 0, "123", "", "", 2, 1, 0, "", 0, 0},
      {"123[G4]", 0, 0, 4780},
      {"123[G4]", 0x8000, 1, 0, "123", "", "", 3, 1, 0, "", 0, 0},
      {"123[G3,SHINTEN/12]", 0, 1, 0, "123", "", "", 1, 2, 12, "", 0, 0},
      {"123[G3,SHINTEN/12/01234]", 0, 1, 0, "123", "", "", 1, 2, 12, "0123", 0, 0},
      {"123[G3,SHINTEN/12/123456]", 0, 0, 4432},
      {"123[G3,SHINTEN/0/1234]", 0, 0, 4781},
      {"123[G3,SHINTEN/5/12]", 0, 0, 4432},
      // Numbers of any length: leading zeros are no refusal, a value past the range is (also past 32 bits).
      {"123[G3,SHINTEN/000000000012]", 0, 1, 0, "123", "", "", 1, 2, 12, "", 0, 0},
      {"123[G3,SHINTEN/12/00000000001234]", 0, 1, 0, "123", "", "", 1, 2, 12, "0000", 0, 0},
      {"123[G3,SHINTEN/00000000000201]", 0, 0, 4781},
      {"123[G3,SHINTEN/4294967308]", 0, 0, 4781},
      {"123[G3,SHINTEN/12/00000000010000]", 0, 0, 4432},
      {"123[G3,CHUUKEI/0000000000005/1/TRUE]", 0, 1, 0, "123", "", "", 1, 3, 0, "", 5, 1},
      {"123[G3,CHUUKEI/5/1,2/true]", 0, 1, 0, "123", "", "", 1, 3, 0, "", 5, 1},
      {"123[G3,CHUUKEI/5/1,2/]", 0, 0, 4436},
      {"123[G3,CHUUKEI/100/1/TRUE]", 0, 0, 4782},
      {"123[G9]", 0, 0, 4779},
      {"123[G3", 0, 0, 4779},
      {"123[G3;x]", 0, 0, 4779},
      {"123", 0, 0, 4779},
      {"[G3]", 0, 0, 4437},
  };
  // Range checks must not wrap: 4294967308 is 2^32 + 12 and would pass as box 12 in 32-bit
  // arithmetic. A password is range-checked as a number but stored as the first four characters of
  // its text, so 01234 becomes 0123 and 00000000001234 becomes 0000.
  for (const Case& c : cases) {
    std::vector<BYTE> book(kBookSize, 0);
    // The fill serves accepted values too: fields the text does not mention must be reset, so
    // after 123[kokusai] the box reads 0 and not 0x1111.
    std::memset(book.data() + kRecords, 0x11, kRecordSize);  // what a refused value must leave
    std::vector<BYTE> before = book;
    SinkScope s;
    EXPECT_EQ(ParseFaxAddressEntry(c.value, book.data(), c.options, 7), c.result) << c.value;
    const BYTE* r = book.data() + kRecords;
    if (!c.result) {
      EXPECT_EQ(book, before) << c.value;
      EXPECT_EQ(s.sink.Texts(), (std::vector<std::string>{plat::Utf16ToUtf8(LoadMessageTextW(c.warning))})) << c.value;
      continue;
    }
    EXPECT_TRUE(s.sink.Texts().empty()) << c.value;
    EXPECT_STREQ(reinterpret_cast<const char*>(r + rec::kNumber), c.number) << c.value;
    EXPECT_STREQ(reinterpret_cast<const char*>(r + rec::kBracket1), c.bracket1) << c.value;
    EXPECT_STREQ(reinterpret_cast<const char*>(r + rec::kBracket2), c.bracket2) << c.value;
    EXPECT_EQ(GetShort(r + rec::kComMode), c.comMode) << c.value;
    EXPECT_EQ(GetShort(r + rec::kSendMode), c.sendMode) << c.value;
    EXPECT_EQ(GetShort(r + rec::kBox), c.box) << c.value;
    EXPECT_STREQ(reinterpret_cast<const char*>(r + rec::kPassword), c.password) << c.value;
    EXPECT_EQ(GetShort(r + rec::kRelayId), c.relayId) << c.value;
    EXPECT_EQ(GetShort(r + rec::kRelayReport), c.relayReport) << c.value;
    EXPECT_EQ(GetShort(r + rec::kType), 1) << c.value;
  }
}

// Which refusals with 4779 need the trace bit besides the warning bit.
TEST(RtnFaxEntry, WarningBitsOf4779) {
  plat::testing::MachineFixture m;
  m.SetMachine(legacytest::W95());
  const std::pair<const char*, bool> cases[] = {
      {"123", true},                    // number not followed by "[" or "<"
      {"123[G9]", true},                // another communication mode word
      {"123[G3,XYZ/1]", true},          // another send-mode word
      {"123[G3,XYZ/1", true},           // likewise, before the part is looked at
      {"123<A>B/C>[G3]", false},        // no "[" before the mode
      {"123[G3", false},                // a part that is not closed
      {"123[G3,XYZ", false},            // the text ends before the send mode's "/"
      {"123[G3,SHINTEN/12", false},     // a part that is not closed
      {"123[G3,CHUUKEI/5/1]", false},   // likewise
  };
  for (const auto& [value, needsTrace] : cases)
    for (DWORD flags : {kLogWarning, kLogWarning | kLogTrace}) {
      std::vector<BYTE> book(kBookSize, 0);
      SinkScope s;
      EXPECT_EQ(ParseFaxAddressEntry(value, book.data(), 0, flags), 0) << value;
      // The answer is 0 under both flag sets and only the trace differs: 123[G9] logs nothing with
      // the warning bit alone, while 123[G3 logs 4779 either way.
      const bool shown = !needsTrace || (flags & kLogTrace);
      EXPECT_EQ(s.sink.Texts(), shown ? std::vector<std::string>{plat::Utf16ToUtf8(LoadMessageTextW(4779))}
                                      : std::vector<std::string>{})
          << value << " " << flags;
    }
}

TEST(RtnFaxEntry, NtJoinsThePrefixOfTheStoredKind) {
  plat::testing::MachineFixture m;
  m.SetMachine(legacytest::Nt());
  std::vector<BYTE> book(kBookSize, 0);
  std::memcpy(book.data() + kExtensionPrefix, "9", 1);
  // The text does not say which prefix applies, so the parser goes by the kind already stored in
  // the record it fills. Kind 2 selects the extension prefix, and 9 before 123 gives 9123.
  SHORT kind = 2;
  std::memcpy(book.data() + kRecords + rec::kKind, &kind, 2);
  ASSERT_EQ(ParseFaxAddressEntry("123[G3]", book.data(), 0, 0), 1);
  EXPECT_STREQ(reinterpret_cast<const char*>(book.data() + kRecords + rec::kNumber), "9123");
  // Number and prefix together may have 105 characters.
  std::string longNumber(100, '1');
  std::memcpy(book.data() + kExtensionPrefix, "99999", 5);
  // The 101 digits alone would be within the limit; the five-digit prefix makes 106, one too many.
  // This needs the kind set above to be still in the record after the first call.
  EXPECT_EQ(ParseFaxAddressEntry((longNumber + "1[G3]").c_str(), book.data(), 0, 0), 0);
}
