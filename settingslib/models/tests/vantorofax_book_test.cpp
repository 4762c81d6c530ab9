// The fax address book of the Vantoro fax classes: each destination form, the room by the fax card type, the
// weighted count, texts written over longer ones, masked traces and the check without a set.
#include <algorithm>
#include <string>
#include <vector>

#include "settingslib/models/tests/converter_calls.h"
#include "settingslib/models/tests/fax_destination_runner.h"
#include "settingslib/models/tests/vantorofax_items.h"
#include "settingslib/rules/fax_destination.h"

namespace {

using namespace modeltest;
using fax_record::kDialled;
using fax_record::kShortDial;
using fax_record::kSip;

// Records 0 to n - 1 of the stored book as short-dial numbers "12**", which weigh 100 each.
std::vector<BookRecord> HeavyBook(int n) {
  // Parentheses pick the vector constructor that takes a count and a value, so the result is n
  // equal records. The cast turns a negative n into a huge count, so n must be 0 or more; the
  // callers pass 5 or 6, for a weight of 500 or 600.
  return std::vector<BookRecord>(static_cast<size_t>(n), {kShortDial, "12**"});
}

// A record with only a number and a mode; all else is empty or 0. In the rows, mode 0 goes with
// [G3], 1 with [KOKUSAI] and 2 with [G4]. Some rows pass c_str() of a temporary string, whose
// pointer stays valid until the whole Run call ends.
FaxDestination Dialled(const char* number, SHORT mode = 0) { return {number, "", "", mode, 0, 0, "", 0, 0, ""}; }

// Lets the table tests state only what differs per row. The tests that make their calls by hand
// use VantoroFaxTest directly.
class VantoroFaxBook : public FaxDestinationsOn<VantoroFaxTest> {
 protected:
  void Run(const std::vector<NamedDestinationCase>& cases) {
    // Not committed: without a data version (257) the commit keeps short numbers 1 to 500 only, and with
    // one it drops SIP addresses while SIP fax (827) is not given.
    RunDestinationCases(cases, {.stored = false, .kind = kDialled, .line = 0});
  }
};

// Each row gives a name, the settings it changes, the text, whether it is accepted and, where it
// matters, the expected record, kind and line. Length limits are tested on both sides: 100 and 101
// for a number, 128 and 129 for a SIP address, 40 and 41 for a name, 80 and 81 for additional
// information.
TEST_F(VantoroFaxBook, DestinationForms) {
  const FaxDestination subAddress{"123", "45", "67", 0, 0, 0, "", 0, 0, ""};
  // The slash alone separates the two parts, so "</67>" leaves the sub-address empty and still
  // fills the password. The 1 is the mode for KOKUSAI.
  const FaxDestination passwordOnly{"123", "", "67", 1, 0, 0, "", 0, 0, ""};
  // "SHINTEN/5/2468" becomes 1 for the mode word, then box 5, then its password.
  const FaxDestination box{"123", "", "", 0, 1, 5, "2468", 0, 0, ""};
  // "CHUUKEI/10/1,2,#3/TRUE" becomes 2 for the mode word, and its box 10 goes to a later field
  // than a SHINTEN box, which stays 0. TRUE is kept as 1 and the list as its text.
  const FaxDestination relay{"123", "", "", 0, 2, 0, "", 10, 1, "1,2,#3"};
  // The box range is checked after the number is cut to 16 bits: 65541 is 65536 + 5 and 4294967301
  // is 4294967296 + 5, so both are accepted as box 5, while 1000 fits in 16 bits and is refused.
  // An option given as 0 differs from one not given: 827 at 0 refuses a SIP address and 826 at 0
  // refuses a number, but both pass when absent.
  Run({
      {"a direct number", {}, "FaxToNumber:123[G3]", true, Dialled("123")},
      {"an extension line with sub-address and password", {}, "FaxToNAISEN:123<45/67>[G3]", true, subAddress,
       kDialled, 1},
      {"an outside line, password only, international", {}, "FaxToGAISEN:123</67>[KOKUSAI]", true, passwordOnly,
       kDialled, 2},
      {"a sub-address without its password", {}, "FaxToNumber:123<45/>[G3]", true,
       FaxDestination{"123", "45", "", 0, 0, 0, "", 0, 0, ""}},
      {"a sub-address of letters", {}, "FaxToNumber:123<4a/67>[G3]", false},
      {"no bracket part", {}, "FaxToNumber:123", false},
      {"no number", {}, "FaxToNumber:[G3]", false},
      {"a number of 100", {}, "FaxToNumber:" + std::string(100, '1') + "[G3]", true, Dialled(std::string(100, '1').c_str())},
      {"a number of 101", {}, "FaxToNumber:" + std::string(101, '1') + "[G3]", false},
      {"a line word in lower case", {}, "FaxToNumber:123[g3]", false},
      {"G4 with the kit on card 1", {{784, 1}}, "FaxToNumber:123[G4]", false},
      {"G4 with the kit on card 2", {{784, 1}, {826, 2}}, "FaxToNumber:123[G4]", true, Dialled("123", 2)},
      {"G4 on card 2 without the kit", {{826, 2}}, "FaxToNumber:123[G4]", false},
      {"a box with its password", {}, "FaxToNumber:123[G3,SHINTEN/5/2468]", true, box},
      {"a box without a password", {}, "FaxToNumber:123[G3,SHINTEN/5]", true,
       FaxDestination{"123", "", "", 0, 1, 5, "", 0, 0, ""}},
      {"a box of 1000", {}, "FaxToNumber:123[G3,SHINTEN/1000]", false},
      {"a box counted by its low 16 bits", {}, "FaxToNumber:123[G3,SHINTEN/65541]", true,
       FaxDestination{"123", "", "", 0, 1, 5, "", 0, 0, ""}},
      {"a box past 32 bits counted by its low 16 bits", {}, "FaxToNumber:123[G3,SHINTEN/4294967301]", true,
       FaxDestination{"123", "", "", 0, 1, 5, "", 0, 0, ""}},
      {"a box password of three digits", {}, "FaxToNumber:123[G3,SHINTEN/5/246]", false},
      {"a relay", {}, "FaxToNumber:123[G3,CHUUKEI/10/1,2,#3/TRUE]", true, relay},
      {"a relay box of 100", {}, "FaxToNumber:123[G3,CHUUKEI/100/1/TRUE]", false},
      {"a relay item 00", {}, "FaxToNumber:123[G3,CHUUKEI/10/00/TRUE]", false},
      {"a relay item of three digits", {}, "FaxToNumber:123[G3,CHUUKEI/10/123/TRUE]", false},
      {"a relay without its flag", {}, "FaxToNumber:123[G3,CHUUKEI/10/1/]", false},
      {"another mode word", {}, "FaxToNumber:123[G3,HOLD/1]", false},
      {"a SIP address split at its last bracket", {{827, 1}}, "FaxToSipNumber:sip[1][G3]", true, Dialled("sip[1]"),
       kSip},
      {"a SIP address of 128", {{827, 1}}, "FaxToSipNumber:" + std::string(128, 's') + "[G3]", true,
       Dialled(std::string(128, 's').c_str()), kSip},
      {"a SIP address of 129", {{827, 1}}, "FaxToSipNumber:" + std::string(129, 's') + "[G3]", false},
      {"a SIP box past 32 bits counted by its low 16 bits", {{827, 1}}, "FaxToSipNumber:sip[G3,SHINTEN/4294967301]",
       true, FaxDestination{"sip", "", "", 0, 1, 5, "", 0, 0, ""}, kSip},
      {"a SIP address without SIP fax", {{827, 0}}, "FaxToSipNumber:sip[G3]", false},
      {"a SIP address, SIP fax not given", {{827, kAbsent}}, "FaxToSipNumber:sip[G3]", true, Dialled("sip"), kSip},
      {"a SIP address without a fax card", {{826, 0}, {827, 1}}, "FaxToSipNumber:sip[G3]", true, Dialled("sip"),
       kSip},
      {"a number without a fax card", {{826, 0}}, "FaxToNumber:123[G3]", false},
      {"a number, the card not given", {{826, kAbsent}}, "FaxToNumber:123[G3]", true, Dialled("123")},
      {"a name of 40", {}, "FaxToName:" + std::string(40, 'n'), true,
       FaxDestination{"", "", "", 0, 0, 0, "", 0, 0, "", std::string(40, 'n')}},
      {"a name of 41", {}, "FaxToName:" + std::string(41, 'n'), false},
      {"additional information of 80", {}, "FaxToAddInfo:" + std::string(80, 'a'), true,
       FaxDestination{"", "", "", 0, 0, 0, "", 0, 0, "", "", std::string(80, 'a')}},
      {"additional information of 81", {}, "FaxToAddInfo:" + std::string(81, 'a'), false},
  });
}

// Item 380 holds the count of records already in the book, so 49 tests the 50th. Card 2 has room
// for 50 records, cards 1 and 3 for 200. Rows that don't set 826 run with card 1.
TEST_F(VantoroFaxBook, RoomByCardType) {
  const FaxDestination shortNumber{"12*", "", "", 0, 0, 0, "", 0, 0, ""};
  // A starred short number is accepted or refused as its lowest number would be. On card 1, with a
  // top of 2000, "200*" starts at 2000 and passes, while "201*" starts at 2010 and fails. On card
  // 2, "51*" starts at 510, past 500, until the extended memory raises the limit. Card 3 takes any
  // text, but a full book still refuses it.
  Run({
      {"card 2, the 50th", {{826, 2}, {380, 49}}, "FaxToNumber:1[G3]", true},
      {"card 2, the 51st", {{826, 2}, {380, 50}}, "FaxToNumber:1[G3]", false},
      {"card 2, a name for the 51st", {{826, 2}, {380, 50}}, "FaxToName:n", false},
      {"card 1, the 200th", {{826, 1}, {380, 199}}, "FaxToNumber:1[G3]", true},
      {"card 1, the 201st", {{826, 1}, {380, 200}}, "FaxToNumber:1[G3]", false},
      {"card 3, the 200th", {{826, 3}, {380, 199}}, "FaxToNumber:1[G3]", true},
      {"card 3, the book full", {{826, 3}, {380, 200}}, "FaxToNumber:1[G3]", false},
      {"card 3, a short number in a full book", {{826, 3}, {380, 200}}, "FaxToShortNumber:1", false},
      {"card 3, a name in a full book", {{826, 3}, {380, 200}}, "FaxToName:n", false},
      {"card 2, ***", {{826, 2}}, "FaxToShortNumber:***", true},
      {"card 2, 12*", {{826, 2}}, "FaxToShortNumber:12*", true, shortNumber, kShortDial},
      {"card 2, 51*", {{826, 2}}, "FaxToShortNumber:51*", false},
      {"card 2, 51* with the extended memory", {{826, 2}, {785, 1}}, "FaxToShortNumber:51*", true},
      {"card 2, 501", {{826, 2}}, "FaxToShortNumber:501", false},
      {"card 2, 999 with the extended memory", {{826, 2}, {785, 1}}, "FaxToShortNumber:999", true},
      {"card 2, four digits", {{826, 2}}, "FaxToShortNumber:1234", false},
      {"card 1, 2000", {}, "FaxToShortNumber:2000", true},
      {"card 1, 2001", {}, "FaxToShortNumber:2001", false},
      {"card 1, 00**", {}, "FaxToShortNumber:00**", true},
      {"card 1, 21**", {}, "FaxToShortNumber:21**", false},
      {"card 1, 200*", {}, "FaxToShortNumber:200*", true},
      {"card 1, 201*", {}, "FaxToShortNumber:201*", false},
      {"card 1, five digits", {}, "FaxToShortNumber:12345", false},
      {"card 3, any text", {{826, 3}}, "FaxToShortNumber:any-text", true},
  });
}

// Five records of 100 before the others, which weigh 1 each.
TEST_F(VantoroFaxBook, WeightedCount) {
  // With 104 records the weight is 5 * 100 + 99 = 599, so one more number makes 600 and passes;
  // with 105 it would make 601. With 6 records the weight is 501: "12**" would make 601, but
  // "00**" adds 99 and makes 600. A name adds nothing, so it passes at 600 and fails only at 601.
  // On card 2 the weight stops a number but not a short number. The record counts here stay below
  // 200 and 50, so the weight alone decides.
  Run({
      {"card 1, a number to 600", {{380, 104}}, "FaxToNumber:1[G3]", true, {}, {}, {}, HeavyBook(5), 104},
      {"card 1, a number past 600", {{380, 105}}, "FaxToNumber:1[G3]", false, {}, {}, {}, HeavyBook(5), 105},
      {"card 1, 12** to 600", {{380, 5}}, "FaxToShortNumber:12**", true, {}, {}, {}, HeavyBook(5), 5},
      {"card 1, 12** past 600", {{380, 6}}, "FaxToShortNumber:12**", false, {}, {}, {}, HeavyBook(5), 6},
      {"card 1, 00** weighs 99", {{380, 6}}, "FaxToShortNumber:00**", true, {}, {}, {}, HeavyBook(5), 6},
      {"card 1, a name at 600", {{380, 105}}, "FaxToName:n", true, {}, {}, {}, HeavyBook(5), 105},
      {"card 1, a name past 600", {{380, 106}}, "FaxToName:n", false, {}, {}, {}, HeavyBook(5), 106},
      {"card 2, a number past 600", {{826, 2}, {380, 6}}, "FaxToNumber:1[G3]", false, {}, {}, {}, HeavyBook(6), 6},
      {"card 2, a short number past 600", {{826, 2}, {380, 6}}, "FaxToShortNumber:12*", true, {}, {}, {}, HeavyBook(6),
       6},
  });
}

// A record written again holds the new texts only: each text field is cleared and kept terminated.
TEST_F(VantoroFaxTest, ShortTextsOverLongerOnes) {
  VantoroFaxItems();
  BYTE* record = CMemoryItems::items[52994].bytes.data();
  // The old texts must be in place before the first setting is made, since that loads the book.
  // Each is longer than the text that later replaces it, so any left-over tail would show up in
  // the final comparison.
  fax_record::SetText(record, fax_record::kNumber, "1234567890");
  fax_record::SetText(record, fax_record::kName, "a longer name");
  fax_record::SetText(record, fax_record::kSubAddress, "123456");
  fax_record::SetText(record, fax_record::kMailboxPassword, "9999");
  ASSERT_NE(Open(), nullptr);
  ASSERT_EQ(qvPAPI_SetEX(h, "Copies:1"), 1);
  // The name comes first and the number after it, and both end up in record 0.
  ASSERT_EQ(qvPAPI_SetEX(h, "FaxToName:ab"), 1);
  // The box has no password here, so the old "9999" must be emptied and not just left alone.
  ASSERT_EQ(qvPAPI_SetEX(h, "FaxToNumber:12<9/>[G3,SHINTEN/5]"), 1);
  ASSERT_NE(FaxBookRecord(0), nullptr);
  EXPECT_EQ(ReadFaxRecord(FaxBookRecord(0)), (FaxDestination{"12", "9", "", 0, 1, 5, "", 0, 0, "", "ab"}));
}

TEST_F(VantoroFaxTest, TracesMaskBoxAndSubAddressPasswords) {
  VantoroFaxItems();
  Given({{827, 1}});
  // The sink is in place before Open, so that traces written while opening are collected too.
  SinkScope s;
  ASSERT_NE(Open(kLogTrace | kLogVerbose), nullptr);
  ASSERT_EQ(qvPAPI_SetEX(h, "Copies:1"), 1);
  // The four passwords are distinct and appear nowhere else in the two texts; the sub-addresses
  // and box numbers share no such run of digits.
  EXPECT_EQ(qvPAPI_SetEX(h, "FaxToNumber:\"12<34/5678>[G3,SHINTEN/7/4321]\""), 1);
  EXPECT_EQ(qvPAPI_SetEX(h, "FaxToSipNumber:\"s[1]<5/8765>[G3,SHINTEN/8/1357]\""), 1);
  std::string all;
  // The line break keeps digits at the end of one trace from joining those at the start of the
  // next.
  for (const std::string& t : s.sink.Texts()) all += t + "\n";
  for (const char* secret : {"5678", "4321", "8765", "1357"}) EXPECT_EQ(all.find(secret), std::string::npos) << secret;
}

// Without a set a destination's text alone is checked, and nothing is written.
TEST_F(VantoroFaxTest, DestinationTextsWithoutASet) {
  VantoroFaxItems();
  ASSERT_NE(Open(), nullptr);
  ASSERT_EQ(qvPAPI_SetEX(h, "Copies:1"), 1);  // loads the book
  // Each row ends with the expected result, 1 for accepted and 0 for refused. "1" is refused
  // because it lacks the bracket part.
  RunConverterChecks(*h->object, {
      {"AC_FaxToNumber", 1016, "1[G3]", 1},       {"AC_FaxToNumber", 1016, "1", 0},
      {"AC_FaxToSipNumber", 1408, "s[1][G3]", 1}, {"AC_FaxToShortNumber", 1154, "anything", 1},
      {"AC_FaxToName", 1017, "name", 1},
  });
  ASSERT_NE(FaxBookRecord(0), nullptr);
  // Record 0 still equals an empty destination, though several of the texts above were accepted.
  EXPECT_EQ(ReadFaxRecord(FaxBookRecord(0)), Dialled(""));
}

}  // namespace

namespace {

// The G4 kit (784) is read only at a "G4" mode word, with the card type; the extended memory (785) only at a
// card-2 short number's range that it widens.
TEST_F(VantoroFaxTest, OptionsReadWhereTheValueUsesThem) {
  VantoroFaxItems();
  ASSERT_NE(Open(), nullptr);
  ASSERT_EQ(qvPAPI_SetEX(h, "Copies:1"), 1);
  // The last two flags of a row tell whether 784 and 785 are read. On card 2, "50*" runs from 500
  // to 509, across the limit of 500, so 785 is read; "***" is accepted without it. The SIP row has
  // the mode word G3, so it reads neither.
  RunFaxOptionReads(*h->object, ModeWordFaxOptionRows({
      {"AC_FaxToShortNumber", 1154, "50*", 2, 1, false, true},
      {"AC_FaxToShortNumber", 1154, "***", 2, 1, false, false},
      {"AC_FaxToShortNumber", 1154, "12", 1, 1, false, false},
      {"AC_FaxToSipNumber", 1408, "a[G3]", 2, 1, false, false},
  }));
}

}  // namespace
