// CQvDdmSorquin4FAX: its registrations and member lists, papers by the size group, the user-paper rule and
// the paper-size group, the fax destinations by the fax card, sending, margins, user papers and the device
// records.
#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "settingslib/catalogue/sorquin_drivers.h"
#include "settingslib/models/sorquin/sorquin4fax.h"
#include "settingslib/models/tests/dumarel_items.h"
#include "settingslib/models/tests/fax_destination_runner.h"
#include "settingslib/models/tests/sorquin4_items.h"
#include "settingslib/models/tests/tembrol_items.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/rules/tests/trace_lines.h"

namespace {

using namespace modeltest;
using namespace fax_record;

// Drives the fax class through the public option calls and through its own converters, rules and
// device reader, always starting from Sorquin4FaxItems. SetUp installs the first model; a test
// about another model installs that one over it. Table tests pass their rows to a runner, while
// tests that look inside the object set the items, open the driver and work on h->object. What
// ties the fax tests together is the book of destinations, limited by the number of records and
// also by the weight of short numbers that stand for many destinations.
class Sorquin4Fax : public FaxDestinationTest {
 protected:
  void SetUp() override { Install(catalogue::Sorquin4FaxDriverName(0), "2.7.0.2", Sorquin4FaxItems); }
};

TEST_F(Sorquin4Fax, NameAndVersionChooseTheClass) {
  std::vector<RegistrationCase> cases;
  // The position of a name in the catalogue decides one of its expected numbers: name 0 goes with
  // 1320, name 2 with 1322. Reordering the names would therefore break the test even if the set of
  // names stayed the same.
  for (int n = 0; n < catalogue::kSorquinGenerationNames; ++n)
    cases.push_back({catalogue::Sorquin4FaxDriverName(n), "2.7.0.2", typeid(CQvDdmSorquin4FAX), 184, 1320 + n,
                     kKindFax});
  // A known name with another version. The case names no class, because the name alone must not be
  // enough to choose this one.
  cases.push_back({catalogue::Sorquin4FaxDriverName(0), "2.7.0.1"});
  RunRegistrationCases(cases, Sorquin4FaxItems);
}

TEST_F(Sorquin4Fax, MemberLists) {
  // The items have to be in place before Open, since the object is built from the installed
  // driver.
  Sorquin4FaxItems();
  ASSERT_NE(Open(), nullptr);
  ASSERT_NE(ObjectAs<CQvDdmSorquin4FAX>(), nullptr);
  const auto converters = Names(h->object->converters);
  // Positions are counted from the end of the list, so converters added in front do not disturb
  // the test, while one added behind these names shifts both offsets. The range is half-open: it
  // takes the five names from the 38th to the 34th from the end, and the next check picks up at
  // the 33rd.
  EXPECT_EQ(std::vector<std::string>(converters.end() - 38, converters.end() - 33),
            (std::vector<std::string>{"AC_DashedLineCycle", "AC_PaperMargin", "AC_Res", "AC_TTBitmap",
                                      "AC_AdjustColorBalance"}));
  EXPECT_EQ(*(converters.end() - 33), "AC_PaperSize");
  EXPECT_EQ(converters.back(), "AC_FaxOnSendNumber");
  // The whole rule list is compared, so its length and its order count as well as the names in it.
  EXPECT_EQ(Names(h->object->rules),
            (std::vector<std::string>{"CSR_OUTPUTPAPERSIZEtoPAPERSIZE", "CSR_DMPAPERUSERtoLONGEGGE_SHORTEDGE",
                                      "CSR_NUPtoFORM", "CSR_MARGINSIDEtoNUP_ORIENTATION",
                                      "CSR_MARGINSIDEtoPRINTPOSITION", "CSR_FORMDIRECTORY_REGFORMNAME",
                                      "CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION"}));
  EXPECT_EQ(Names(h->object->deviceConverters), (std::vector<std::string>{"DEVAC_8K16K", "DEVAC_PaperSizeGroup"}));
  // This is the object's own ceiling. Card 2 stops earlier, at 50 records, as the destination
  // cases show.
  EXPECT_EQ(h->object->GetMaxFaxAddressCount(), 200);
  EXPECT_EQ(Working(19), -1);
}

TEST_F(Sorquin4Fax, PapersByTheSizeGroup) {
  // Items 804 and 806 decide which names exist: 16KAIW needs group 2 with 806 at 1, where 16KAI is
  // refused. Paper names ignore case, as "hagaki" shows. A custom size is written to two items, 10
  // and 555 for the short side and 9 and 556 for the long one, and a trailing "mm" is dropped
  // without changing the number. User papers are numbered differently in the two size items, so
  // User3 is 264 in item 262 while User20 is 301 in item 8.
  RunSettings({
      {"PaperSize:hagaki", {{804, 1}}, 1, {{8, 43}}},
      {"PaperSize:Hagaki", {{804, 2}}, 0},
      {"PaperSize:B6", {{804, 0}}, 0},
      {"PaperSize:B6", {{804, 2}}, 1, {{8, 88}}},
      {"PaperSize:16KAIW", {{804, 2}, {806, 0}}, 0},
      {"PaperSize:16KAIW", {{804, 2}, {806, 1}}, 1, {{8, 283}}},
      {"PaperSize:16KAI", {{804, 2}, {806, 1}}, 0},
      {"PaperSize:4X6", {{804, 1}}, 0},
      {"PaperSize:4X6", {{804, 3}}, 1, {{8, 278}}},
      {"PaperSize:JENVKAKU6", {{804, 1}}, 0},
      {"PaperSize:A1", {}, 1, {{8, 270}}},
      {"PaperSize:User20", {}, 1, {{8, 301}}},
      {"OutPaper:A2", {}, 0},
      {"OutPaper:10X11", {}, 0},
      {"OutPaper:SameAsPaperSize", {{262, 9}}, 1, {{262, 267}}},
      {"OutPaper:User3", {}, 1, {{262, 264}}},
      {"OutPaper:8KAI", {{804, 2}, {806, 0}}, 1, {{262, 257}}},
      {"CustomPaperSizeS:1000", {}, 1, {{10, 1000}, {555, 1000}}},
      {"CustomPaperSizeS:3051", {}, 0},
      {"CustomPaperSizeS:2100mm", {}, 1, {{10, 2100}, {555, 2100}}},
      {"CustomPaperSizeS:mm", {}, 0},
      {"CustomPaperSizeL:4570", {}, 1, {{9, 4570}, {556, 4570}}},
      {"CustomPaperSizeL:1479", {}, 0},
  }, kWorkingOnly);
}

// User paper 3 is stored as 2970 by 4200, 4 as 900 by 1500; 7 is not stored.
TEST_F(Sorquin4Fax, UserPaperRuleAndSizeGroup) {
  // Both papers must be stored before the rules run, because the rule looks the number up among
  // them.
  AddUserPaper(3, 2970, 4200);
  AddUserPaper(4, 900, 1500);
  // User4 is stored and still refused, so existence is not enough; its dimensions count too.
  // OutPaper decides when it is given: A4 to User7 is refused because 7 is not stored, while User7
  // to A4 passes.
  RunRules({
      {"PaperSize:User3", {}, ""},
      {"PaperSize:User4", {}, "PAPERSIZEtoPAPERSIZE_USERDEFINITION"},
      {"PaperSize:User7", {}, "PAPERSIZEtoPAPERSIZE_USERDEFINITION"},
      {"PaperSize:A4,OutPaper:User7", {}, "PAPERSIZEtoPAPERSIZE_USERDEFINITION"},
      {"PaperSize:User7,OutPaper:A4", {}, ""},
  });
  // A size that the group lacks is replaced and the call still answers 1. In group 1, sizes 280
  // and 258 fall back to 9 for the paper and to 267, same as the paper size, for the output. Sizes
  // that the group has are left as they are.
  RunOptionCases({
      {"group 1: 8.46X12.4 and 16KAI", {{804, 1}, {8, 280}, {262, 258}}, 1, {{8, 9}, {262, 267}}},
      {"group 2 keeps 4X6", {{804, 2}, {8, 278}}, 1, {{8, 278}}},
      {"group 0 lacks B6", {{804, 0}, {8, 88}, {262, 267}}, 1, {{8, 9}, {262, 267}}},
      {"group 2 keeps 4X6 and B4", {{804, 2}, {8, 278}, {262, 12}}, 1, {{8, 278}, {262, 12}}},
  });
}

// Builds the expected record of a plain number; the sub-address, password, box and relay fields
// stay empty or zero. Mode is 0 for G3, 1 for KOKUSAI and 2 for G4. The full initialisers in the
// cases below show the later fields: 1 marks a box followed by its number and code, and 2 a relay
// with its station, flag and list.
FaxDestination Dialled(const char* number, SHORT mode = 0) { return {number, "", "", mode, 0, 0, "", 0, 0, ""}; }

// Destinations by the fax card: 50 records on card 2, 200 weighed to 600 on card 1, the book's 200 otherwise.
TEST_F(Sorquin4Fax, FaxDestinations) {
  // Committed on the split data version (257), whose commit keeps a short number past 500 or a text.
  RunDestinationCases(std::vector<NamedDestinationCase>{
      {"a plain number", {}, "FaxToNumber:0123456789[G3]", true, Dialled("0123456789"), kDialled, 0},
      {"an extension line", {}, "FaxToNAISEN:123[G3]", true, Dialled("123"), kDialled, 1},
      {"an outside line", {}, "FaxToGAISEN:0123456789[KOKUSAI]", true, Dialled("0123456789", 1), kDialled, 2},
      {"sub-address and password", {}, "FaxToNumber:0123456789<12#/99*>[G3]", true,
       FaxDestination{"0123456789", "12#", "99*", 0, 0, 0, "", 0, 0, ""}, kDialled, 0},
      {"no split of <>", {}, "FaxToNumber:0123456789<>[G3]", true, Dialled("0123456789<>"), kDialled, 0},
      {"no brackets", {}, "FaxToNumber:0123456789", false},
      {"no closing bracket", {}, "FaxToNumber:0123456789[G3", false},
      {"G4 on card 2 with the kit", {{826, 2}, {784, 1}}, "FaxToNumber:1[G4]", true, Dialled("1", 2), kDialled, 0},
      {"G4 on card 1", {{826, 1}, {784, 1}}, "FaxToNumber:1[G4]", false},
      {"a box with its code", {}, "FaxToNumber:1[G3,SHINTEN/5/1234]", true,
       FaxDestination{"1", "", "", 0, 1, 5, "1234", 0, 0, ""}, kDialled, 0},
      {"box 1000", {}, "FaxToNumber:1[G3,SHINTEN/1000]", false},
      {"a box that is no number", {}, "FaxToNumber:1[G3,SHINTEN/5]x]", false},
      {"a box with a blank", {}, "FaxToNumber:1[G3,SHINTEN/ 5]", false},
      {"a box of leading zeros", {}, "FaxToNumber:1[G3,SHINTEN/005]", true,
       FaxDestination{"1", "", "", 0, 1, 5, "", 0, 0, ""}, kDialled, 0},
      {"a box of more than nine digits", {}, "FaxToNumber:1[G3,SHINTEN/0000000000005/1234]", true,
       FaxDestination{"1", "", "", 0, 1, 5, "1234", 0, 0, ""}, kDialled, 0},
      {"a box past the range in many digits", {}, "FaxToNumber:1[G3,SHINTEN/0000000001000]", false},
      {"a SIP address with a box that is no number", {}, "FaxToSipNumber:a@b[G3,SHINTEN/5]x]", false},
      {"a relay station that is no number", {}, "FaxToNumber:1[G3,CHUUKEI/12x/5/TRUE]", false},
      {"a relay", {}, "FaxToNumber:1[G3,CHUUKEI/12/01,5,*,**,#3/TRUE]", true,
       FaxDestination{"1", "", "", 0, 2, 0, "", 12, 1, "01,5,*,**,#3"}, kDialled, 0},
      {"a relay list of 00", {}, "FaxToNumber:1[G3,CHUUKEI/12/00/TRUE]", false},
      {"a number of 100", {}, "FaxToNumber:" + std::string(100, '1') + "[G3]", true},
      {"a number of 101", {}, "FaxToNumber:" + std::string(101, '1') + "[G3]", false},
      {"a SIP address of 128", {}, "FaxToSipNumber:" + std::string(128, 'a') + "[G3]", true, {}, kSip},
      {"a SIP address of 129", {}, "FaxToSipNumber:" + std::string(129, 'a') + "[G3]", false},
      {"SIP fax off", {{827, 0}}, "FaxToSipNumber:a@b[G3]", false},
      {"no fax card", {{826, 0}}, "FaxToNumber:1[G3]", false},
      {"no fax card: a SIP address", {{826, 0}}, "FaxToSipNumber:a@b[G3]", true, {}, kSip},
      {"card 2: the 50th", {{826, 2}, {380, 49}}, "FaxToNumber:1[G3]", true},
      {"card 2: the 51st", {{826, 2}, {380, 50}}, "FaxToNumber:1[G3]", false},
      {"card 2: a name in a full book", {{826, 2}, {380, 50}}, "FaxToName:x", false},
      {"card 1: the 200th", {{826, 1}, {380, 199}}, "FaxToNumber:1[G3]", true},
      {"card 1: the 201st", {{826, 1}, {380, 200}}, "FaxToNumber:1[G3]", false},
      {"card 3: the 200th", {{826, 3}, {380, 199}}, "FaxToNumber:1[G3]", true},
      {"card 3: the 201st", {{826, 3}, {380, 200}}, "FaxToNumber:1[G3]", false},
      {"card 3: any short number that fits", {{826, 3}}, "FaxToShortNumber:12ab", true},
      {"card 3: a short number over its field", {{826, 3}}, "FaxToShortNumber:" + std::string(129, '1'), false},
      {"card 1: short 2000", {}, "FaxToShortNumber:2000", true},
      {"card 1: short 2001", {}, "FaxToShortNumber:2001", false},
      {"card 1: short 0", {}, "FaxToShortNumber:0", false},
      {"card 1: short 21**", {}, "FaxToShortNumber:21**", false},
      {"card 1: short 5*", {}, "FaxToShortNumber:5*", false},
      {"card 2: short 500", {{826, 2}}, "FaxToShortNumber:500", true},
      {"card 2: short 501", {{826, 2}}, "FaxToShortNumber:501", false},
      {"card 2: short 501 with more memory", {{826, 2}, {785, 1}}, "FaxToShortNumber:501", true},
      {"card 2: short 51*", {{826, 2}}, "FaxToShortNumber:51*", false},
      {"card 2: short ***", {{826, 2}}, "FaxToShortNumber:***", true},
      {"card 2: short 1234", {{826, 2}}, "FaxToShortNumber:1234", false},
      {"a name of 40", {}, "FaxToName:" + std::string(40, 'n'), true},
      {"a name of 41", {}, "FaxToName:" + std::string(41, 'n'), false},
  }, {.prepare = [](size_t) { SetInt(257, 21030); }});
}

// The 600-destination budget: card 1 holds every setting to it, and short numbers with their own weight; a
// destination text may not pass it under any card; card 2's short numbers, names and information, and every
// setting but a destination text on other cards, do not count it.
TEST_F(Sorquin4Fax, DestinationBudgetByCard) {
  // Six records are enough to use up the budget because open digits multiply: "05**" leaves two
  // digits free and weighs 100, and 6 x 100 = 600.
  const std::vector<BookRecord> full(6, {kShortDial, "***"}), card1Full(6, {kShortDial, "05**"});
  // Six records are far below the limits of 50 and 200 records, so a refusal here comes from the
  // weight and not from the record count. Card 2 still takes a short number on a full budget but
  // refuses a dialled number; card 1 refuses both and takes only a name, which adds no destination
  // of its own.
  RunDestinationCases(std::vector<NamedDestinationCase>{
      {"card 2: a short number", {{826, 2}}, "FaxToShortNumber:123", true, {}, {}, {}, full, 6},
      {"card 2: a name", {{826, 2}}, "FaxToName:x", true, {}, {}, {}, full, 6},
      {"card 2: information", {{826, 2}}, "FaxToAddInfo:x", true, {}, {}, {}, full, 6},
      {"card 2: a number", {{826, 2}}, "FaxToNumber:1[G3]", false, {}, {}, {}, full, 6},
      {"card 2: a SIP address", {{826, 2}}, "FaxToSipNumber:a@b[G3]", false, {}, {}, {}, full, 6},
      {"card 3: a short number", {{826, 3}}, "FaxToShortNumber:12ab", true, {}, {}, {}, full, 6},
      {"card 3: a name", {{826, 3}}, "FaxToName:x", true, {}, {}, {}, full, 6},
      {"card 3: an outside line", {{826, 3}}, "FaxToGAISEN:1[G3]", false, {}, {}, {}, full, 6},
      {"card 1: a name at 600", {{826, 1}}, "FaxToName:x", true, {}, {}, {}, card1Full, 6},
      {"card 1: a short number past 600", {{826, 1}}, "FaxToShortNumber:1", false, {}, {}, {}, card1Full, 6},
      {"card 1: a number past 600", {{826, 1}}, "FaxToNumber:1[G3]", false, {}, {}, {}, card1Full, 6},
  }, {.stored = false});
}

// Card 1: the book's entries may stand for 600 destinations; a name lands in the entry the next destination
// completes, and a short text written over a longer one leaves nothing of it.
TEST_F(Sorquin4Fax, WeightNamesAndShortTexts) {
  Sorquin4FaxItems();
  ASSERT_NE(Open(), nullptr);
  ASSERT_EQ(qvPAPI_SetEX(h, "Copies:1"), 1);
  // All six must be accepted, including the one that brings the weight to exactly 600. The plain
  // number after them would make 601 and is refused.
  for (int i = 0; i < 6; ++i) ASSERT_EQ(qvPAPI_SetEX(h, "FaxToShortNumber:05**"), 1) << i;
  EXPECT_EQ(qvPAPI_SetEX(h, "FaxToNumber:1[G3]"), 0);
  Close();
  // The second half starts again from fresh items and a new object, because the book filled above
  // would refuse the number that completes the entry.
  Sorquin4FaxItems();
  ASSERT_NE(Open(), nullptr);
  ASSERT_EQ(qvPAPI_SetEX(h, "Copies:1"), 1);
  // Points at the raw bytes of the first record, so that old contents can be planted before the
  // entry is written and the bytes behind the new text inspected afterwards.
  BYTE* slot = const_cast<BYTE*>(FaxBookRecord(0));
  ASSERT_NE(slot, nullptr);
  // Nine digits are left in the number field on purpose, longer than the "12" that will be written
  // over them.
  SetText(slot, kNumber, "987654321");
  ASSERT_EQ(qvPAPI_SetEX(h, "FaxToName:first name"), 1);
  // No destination has completed the entry yet, so this name replaces the first one instead of
  // opening another record.
  ASSERT_EQ(qvPAPI_SetEX(h, "FaxToName:second"), 1);
  // The number completes the entry, so it must land in the same record as the waiting name.
  ASSERT_EQ(qvPAPI_SetEX(h, "FaxToNumber:12[G3]"), 1);
  EXPECT_EQ(GetText(slot, kNumber), "12");
  EXPECT_EQ(GetText(slot, kName), "second");
  // Starts at 2, the length of "12", and so covers the terminator and the rest of the field. Had
  // the short text merely been copied in, "87654321" would still show behind it from the planted
  // number.
  for (size_t i = 2; i < kNumber.size; ++i) EXPECT_EQ(slot[kNumber.offset + i], 0) << i;
  // Starts at 6, the length of "second". The name written before, "first name", had "name" in
  // bytes 6 to 9, which must be gone.
  for (size_t i = 6; i < kName.size; ++i) EXPECT_EQ(slot[kName.offset + i], 0) << i;
}

TEST_F(Sorquin4Fax, Sending) {
  // FaxTime spreads over three items: 23:59 gives 520 at 1, 521 at 23 and 522 at 59, and "No" sets
  // the three back to 0. These words are case sensitive, so "no" is refused, unlike the paper
  // names. FaxSendStyle:Yes stores 0 and not 1. The refused rows lie just past a limit: 24:00, a
  // page count of 0 or 10000, and a name of 29 characters.
  RunSettings({
      {"FaxRes:200x200", {}, 1, {{523, 1}}},
      {"FaxSendStyle:Yes", {{379, 1}}, 1, {{379, 0}}},
      {"FaxNameSuffix:ONCHU", {}, 1, {{527, 3}}},
      {"FaxAddInfoSuffix:ONCHU", {}, 1, {{528, 1}}},
      {"FaxTime:23:59", {}, 1, {{520, 1}, {521, 23}, {522, 59}}},
      {"FaxTime:24:00", {}, 0},
      {"FaxTime:no", {}, 0},
      {"FaxTime:No", {{520, 1}}, 1, {{520, 0}, {521, 0}, {522, 0}}},
      {"FaxPageCount:0", {}, 0},
      {"FaxPageCount:10000", {}, 0},
      {"FaxMultiSendName:" + std::string(29, 'm'), {}, 0},
  }, kWorkingOnly);
}

TEST_F(Sorquin4Fax, MarginsAndUserPapers) {
  Sorquin4FaxItems();
  ASSERT_NE(Open(), nullptr);
  // A single margin may reach 500 and not 501. Opposite margins are also weighed against the
  // paper: 500 and 500 take 1000 in all, which A6 still allows and Hagaki does not. Papers without
  // a usable size, such as a user number that is not stored, are refused even with zero margins.
  RunMarginCases({
      {"A4", {50, 50, 50, 50}, 1},
      {"a4", {500, 0, 0, 0}, 1},
      {"A4", {501, 0, 0, 0}, 0},
      {"A6", {500, 0, 500, 0}, 1},
      {"Hagaki", {500, 0, 500, 0}, 0},
      {"JENVKAKU20", {0, 0, 0, 0}, 0},
      {"User3", {0, 0, 0, 0}, 0},
      {"User21", {0, 0, 0, 0}, 0},
      {"User0", {0, 0, 0, 0}, 0},
  });
  // User numbers run from 1 to 20, so 0 and 21 are refused whatever the size. The first dimension
  // may reach 4570, and 2000 by 2970 is refused although both values occur in accepted sizes or
  // below them. With 2 as the fourth value the limits are smaller numbers: 1799 by 1201 passes and
  // 1800 by 1000 does not. A factor of 2.54 fits this, since 1799 gives about 4569 and 1800 gives
  // 4572.
  RunUserForms({
      {20, 4570, 3050, 1, true}, {21, 4570, 3050, 1, false}, {0, 2000, 1500, 1, false},
      {1, 4571, 2100, 1, false}, {1, 2000, 2970, 1, false},  {1, 1799, 1201, 2, true},
      {1, 1800, 1000, 2, false}, {1, 582, 394, 2, false},
  });
}

TEST_F(Sorquin4Fax, DeviceRecords) {
  // Driver items and record fields use different numbers. Card type 1 is written as 2, and card
  // type 2 becomes 0 on this model because its table has no such entry; method 2 likewise becomes
  // 3 and the unknown 5 becomes 0. The kits use 1 for present and 2 for absent, so 785 at 0 is
  // written as 2.
  RunDeviceFields({
      {{{826, 2}}, offsetof(DeviceInfo, sFaxCardType), 0},
      {{{826, 1}}, offsetof(DeviceInfo, sFaxCardType), 2},
      {{{1115, 5}}, offsetof(DeviceInfo, sAddressSpecifyMethod), 0},
      {{{1115, 2}}, offsetof(DeviceInfo, sAddressSpecifyMethod), 3},
      {{{784, 1}}, offsetof(DeviceInfo, sFaxG4Kit), 1},
      {{{785, 0}}, offsetof(DeviceInfo, sFaxExtMemory), 2},
      {{}, offsetof(DeviceInfo, sHardDisk), 1},
  });
  // The opposite direction: a case alters a device record, and the items are compared after it has
  // been taken over. A value without a table row leaves the item alone, so group 6 keeps 804 at
  // its starting 1. The line kit decides over 1046: without it the item is cleared to 0, with it
  // the starting 5 remains. A text that is too long makes the whole call answer 0.
  RunDeviceCases({
      {"card 3 on the first model", [](DeviceInfo& d) { d.sFaxCardType = 3; }, 1,
       {{826, 1}, {1310, 66036}, {783, 1}, {784, 1}, {785, 1}}},
      {"card 2 without the line kit", [](DeviceInfo& d) { d.sFaxCardType = 2, d.sFaxLineExtentionKit = 2; }, 1,
       {{826, 1}, {1310, 67536}, {783, 0}, {784, 1}, {1046, 0}, {1048, 0}, {1049, 0}}},
      {"card 1 with the line kit", [](DeviceInfo& d) { d.sFaxCardType = 1, d.sFaxLineExtentionKit = 1; }, 1,
       {{826, 0}, {783, 0}, {1046, 5}}},
      {"group 6 has no row", [](DeviceInfo& d) { d.sPaperSizeGroup = 6, d.sSipFax = 2; }, 1, {{804, 1}, {827, 0}}},
      {"fax options", [](DeviceInfo& d) { d.sFaxPrintReport = 3, d.sAddressSpecifyMethod = 2, d.sFaxSendPopUp = 2; },
       1, {{1044, 2}, {1115, 1}, {1081, 0}}},
      {"a text of 25 for 1083",
       [](DeviceInfo& d) {
         // The 25 characters fill offsets 1402 to 1426 and the terminator goes to 1427, the last
         // byte before the password at 1428, so the two texts do not run into each other.
         std::memset(reinterpret_cast<BYTE*>(&d) + 1402, 'u', 25);
         reinterpret_cast<BYTE*>(&d)[1402 + 25] = 0;
         // Three bytes are copied so that the terminator goes along. The expected text is still
         // "old": the overlong text before it stops the call, and this valid password is not
         // stored either.
         std::memcpy(reinterpret_cast<BYTE*>(&d) + 1428, "pw", 3);
       },
       0, {}, {{36870, "old"}}},
      {"password 4 of 12",
       [](DeviceInfo& d) { std::memcpy(reinterpret_cast<BYTE*>(&d) + 1428, "123456789012", 13); }, 1, {},
       {{36870, "123456789012"}}},
      {"password 4 of 13",
       [](DeviceInfo& d) { std::memcpy(reinterpret_cast<BYTE*>(&d) + 1428, "1234567890123", 14); }, 0, {},
       {{36870, "old"}}},
  }, [] {
    // The starting values are chosen to make writes visible. Items 1046, 1048 and 1049 begin at 5,
    // so a 0 proves that the item was cleared and a 5 that it was left alone.
    Given({{826, 1}, {1046, 5}, {1048, 5}, {1049, 5}, {784, 1}, {804, 1}, {827, 0}, {1310, 0}, {1081, 1}, {1044, 0}});
    // Gives the password text a known content, so that the refused cases can show it unchanged.
    SetText(36870, "old", kDdmClassWriteOnlyText);
  });
}

// The device reader reads the card type and the kits inside its own scope, on each model.
TEST_F(Sorquin4Fax, DeviceReaderReadsInsideItsScope) {
  // These two models are tested because they treat the card type differently: the third has an
  // entry that the first lacks.
  for (int model : {0, 2}) {
    SCOPED_TRACE(model);
    // Replaces the model that SetUp installed, so both rounds start in the same way.
    Install(catalogue::Sorquin4FaxDriverName(model), "2.7.0.2", Sorquin4FaxItems);
    StartItems();
    // The trace and verbose levels are needed here, because without them there would be no lines
    // to compare.
    ASSERT_NE(Open(kLogTrace | kLogVerbose), nullptr);
    {
      SinkScope s;
      // Taken before the call, so that lines are judged relative to the level at which the reader
      // itself is entered.
      const int depth = TraceDepth();
      DeviceInfo info{};
      EXPECT_EQ(h->object->GetDeviceInfo(&info), 1);
      // Only the opening and closing lines of the reader's scope may appear at this depth. An item
      // read before the scope opens or after it ends would add a line of its own and break the
      // comparison.
      EXPECT_EQ(OwnTraceLines(s.sink, depth),
                (std::vector<std::string>{"デバイス情報取得:CQvDdmSorquin4FAX::GetDeviceInfo(){", "}"}));
    }
    // Closes inside the loop, since the next round installs another driver and opens it.
    Close();
  }
}

// The count is looked up first; the fax card then refuses a destination text at once; the G4 kit is read only at
// a "G4" mode word and the extended memory only at a short number's range that it widens.
TEST_F(Sorquin4Fax, OptionsReadWhereTheValueUsesThem) {
  Sorquin4FaxItems();
  ASSERT_NE(Open(), nullptr);
  ASSERT_EQ(qvPAPI_SetEX(h, "Copies:1"), 1);
  // A row gives the value, the fax card and the expected answer, whether the G4 kit and the
  // extended memory are read, and the items looked up first. The count 380 leads throughout; 826
  // follows for dialled numbers and 827 for a SIP address. Without a card the text is refused
  // after those two reads. "50*" on card 2 can reach 509, past the 500 allowed without more
  // memory, so the memory is read there, while "12" on card 1 never needs it.
  RunFaxOptionReads(*h->object, {
      {"AC_FaxToNumber", 1016, "1[G3]", 1, 1, false, false, {380, 826}},
      {"AC_FaxToNumber", 1016, "1[G4]", 2, 1, true, false, {380, 826}},
      {"AC_FaxToNumber", 1016, "1[G3]", 0, 0, false, false, {380, 826}},
      {"AC_FaxToNAISEN", 1014, "x", 1, 0, false, false, {380, 826}},
      {"AC_FaxToSipNumber", 1408, "a[G3]", 1, 1, false, false, {380, 827}},
      {"AC_FaxToShortNumber", 1154, "50*", 2, 1, false, true, {380}},
      {"AC_FaxToShortNumber", 1154, "12", 1, 1, false, false, {380}},
  });
}

// The third model of the first line knows the card type 2.
TEST_F(Sorquin4Fax, CardTypeOfTheThirdModel) {
  // SetUp has installed the first model, whose table lacks this card type, so the third is
  // installed over it.
  Install(catalogue::Sorquin4FaxDriverName(2), "2.7.0.2", Sorquin4FaxItems);
  // The same item gives 0 on the first model, as DeviceRecords checks.
  RunDeviceFields({{{{826, 2}}, offsetof(DeviceInfo, sFaxCardType), 3}});
  // The reverse of the line above: field value 3 becomes card type 2 here, while on the first
  // model it leaves the item at 1.
  RunDeviceCases({{"card 3", [](DeviceInfo& d) { d.sFaxCardType = 3; }, 1, {{826, 2}}}});
}

// The paper sizes look their target up, then read the size group and the 8K/16K variant once each.
TEST_F(Sorquin4Fax, PaperSizesLookTheirTargetUpBeforeTheSizeGroup) {
  Sorquin4FaxItems();
  ASSERT_NE(Open(), nullptr);
  // The converters are given a word they refuse, so they must get through their whole search. Even
  // then the group and the variant are read once each, after the target item, and not again for
  // every size name tried.
  ExpectRefusedWordReads(*h->object, {
      {"AC_PaperSize", 1041, {8, 804, 806}},
      {"AC_OutPaperSize", 1002, {262, 804, 806}},
  });
  Close();
}

}  // namespace
