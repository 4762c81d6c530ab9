// CQvDdmOrbaldi2FAX: its registrations, members, paper words and edges, the paper-size group, the user-paper
// rule, margins, user forms, the address book, and the device record read and applied by model.
#include <algorithm>
#include <cstring>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "settingslib/models/tests/orbaldi2fax_items.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

// Writes text into the record by byte offset. The whole field is zeroed first, so a shorter text
// ends in zeros; a longer one is cut at size, and one that fills the field has no closing zero.
// The offset and size must lie within DeviceInfo.
void SetField(DeviceInfo& d, size_t offset, size_t size, const std::string& text) {
  BYTE* at = reinterpret_cast<BYTE*>(&d) + offset;
  std::memset(at, 0, size);
  std::memcpy(at, text.data(), std::min(size, text.size()));
}

class Orbaldi2FaxRegistrations : public ModelTest {};
TEST_F(Orbaldi2FaxRegistrations, NameAndVersionChooseTheClass) {
  std::vector<RegistrationCase> cases;
  for (int n = 0; n < catalogue::kOrbaldi2FaxModelCount; ++n) {
    // Model ids follow the index of the name, from 1336 for n = 0 to 1343 for n = 7.
    cases.push_back({catalogue::Orbaldi2FaxDriverName(n), "2.7.0.2", typeid(CQvDdmOrbaldi2FAX), 186, 1336 + n,
                     kKindFax});
    cases.push_back({catalogue::Orbaldi2FaxDriverName(n), "2.7.0.1"});
  }
  cases.push_back({catalogue::Orbaldi2FaxDriverName(7), "2.9.0.0", typeid(CQvDdmOrbaldi2FAX), 186, 1343, kKindFax});
  RunRegistrationCases(cases, VantoroFaxItems);
}

// The members of the Vantoro fax class, all replacing the base's, SIP destinations included.
TEST_F(Orbaldi2FaxTest, MemberLists) {
  VantoroFaxItems();
  ASSERT_NE(Open(), nullptr);
  ASSERT_NE(ObjectAs<CQvDdmOrbaldi2FAX>(), nullptr);
  const auto converters = Names(h->object->converters);
  const std::vector<std::string> tail = {
      "AC_DashedLineCycle",  "AC_PaperMargin",      "AC_Res",              "AC_TTBitmap",
      "AC_AdjustColorBalance", "AC_PaperSize",      "AC_OutPaperSize",     "AC_CsutomPaperSizeS",
      "AC_CsutomPaperSizeL", "AC_FaxToNAISEN",      "AC_FaxToGAISEN",      "AC_FaxToNumber",
      "AC_FaxToShortNumber", "AC_FaxToSipNumber",   "AC_FaxToName",        "AC_FaxToAddInfo",
      "AC_FaxRes",           "AC_FaxReport",        "AC_FaxTime",          "AC_FaxSendSheet",
      "AC_FaxSendSheetType", "AC_FaxSendFormName",  "AC_FaxAddSelfHeader", "AC_FaxSheetLang",
      "AC_FaxAddInfoSuffix", "AC_FaxNameSuffix",    "AC_FaxTitle",         "AC_FaxComment",
      "AC_FaxPageCount",     "AC_FaxSendEntryName", "AC_FaxFromName",      "AC_FaxFromAddInfo",
      "AC_FaxFromTelNum",    "AC_FaxFromFaxNum",    "AC_FaxFromSipFaxNum", "AC_FaxSendStyle",
      "AC_FaxMultiSendName", "AC_FaxOnSendNumber"};
  ASSERT_GE(converters.size(), tail.size());
  EXPECT_EQ(std::vector<std::string>(converters.end() - static_cast<std::ptrdiff_t>(tail.size()), converters.end()),
            tail);
  // A count of 1 shows that the class's SIP member replaced the inherited one instead of standing
  // beside it.
  EXPECT_EQ(std::count(converters.begin(), converters.end(), "AC_FaxToSipNumber"), 1);
  EXPECT_EQ(Names(h->object->rules).back(), "CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION");
  EXPECT_EQ(Names(h->object->deviceConverters), (std::vector<std::string>{"DEVAC_8K16K", "DEVAC_PaperSizeGroup"}));
  EXPECT_EQ(Working(19), -1);  // ignored
}

TEST_F(Orbaldi2FaxTest, PaperWordsAndEdges) {
  // Each row gives the setting, the items before it, the answer and the items after it. Item 804
  // decides which envelopes exist: DL is taken in groups 0 and 2 but not in 1, You3 in 1 but not
  // in 2. An accepted custom size is written to two items, such as 900 to both 10 and 555.
  RunSettings(
      {
          {"PaperSize:DL", {{804, 0}}, 1, {{8, 27}}},
          {"PaperSize:DL", {{804, 2}}, 1, {{8, 27}}},
          {"PaperSize:DL", {{804, 1}}, 0},
          {"PaperSize:You3", {{804, 1}}, 1, {{8, 271}}},
          {"PaperSize:You3", {{804, 2}}, 0},
          {"PaperSize:JENVKAKU2", {{804, 1}}, 1, {{8, 71}}},
          {"PaperSize:COM10", {{804, 3}}, 1, {{8, 20}}},
          {"PaperSize:13X19", {}, 0},
          {"PaperSize:12X18", {}, 1, {{8, 260}}},
          {"PaperSize:8KAI", {{804, 2}, {806, 0}}, 1, {{8, 257}}},
          {"OutPaper:Monarch", {{804, 4}}, 1, {{262, 37}}},
          {"OutPaper:A2", {}, 0},
          {"CustomPaperSizeS:900", {}, 1, {{10, 900}, {555, 900}}},
          {"CustomPaperSizeS:889", {}, 0},
          {"CustomPaperSizeS:3200", {}, 1, {{10, 3200}}},
          {"CustomPaperSizeS:3250", {}, 0},
          {"CustomPaperSizeL:980", {}, 1, {{9, 980}, {556, 980}}},
          {"CustomPaperSizeL:4831", {}, 0},
          {"FaxSendStyle:No", {}, 1, {{379, 1}}},
      },
      kWorkingOnly);
}

TEST_F(Orbaldi2FaxTest, PaperSizeGroupChange) {
  // A size the new group lacks is not kept: the paper size falls back to 9 (A4) and the output
  // size to 267, which prints at the paper size. A size that the group still has stays as it was.
  RunOptionCases({
      {"group 1 takes the envelopes away", {{804, 1}, {8, 37}, {262, 20}}, 1, {{8, 9}, {262, 267}}},
      {"group 2 takes You3 away", {{804, 2}, {8, 271}, {262, 31}}, 1, {{8, 9}, {262, 267}}},
      {"group 0 keeps DL", {{804, 0}, {8, 27}}, 1, {{8, 27}}},
  });
}

TEST_F(Orbaldi2FaxTest, UserPaperRuleMarginsAndForms) {
  AddUserPaper(1, 890, 980);
  // The length 4880 is above 4830, the longest that the user forms below accept, so this paper
  // exists but breaks the rule; paper 1 sits at the smallest sizes.
  AddUserPaper(2, 1000, 4880);
  // As values, 262 and 263 stand for user papers 1 and 2; as a key, 262 is the output size. The
  // last row shows that the rule also looks at the output size when the paper itself is A4.
  RunRules({
      {"Copies:1", {{8, 262}, {262, 267}}, ""},
      {"Copies:1", {{8, 263}, {262, 267}}, "PAPERSIZEtoPAPERSIZE_USERDEFINITION"},
      {"Copies:1", {{8, 9}, {262, 263}}, "PAPERSIZEtoPAPERSIZE_USERDEFINITION"},
  });
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // User1 passes because it was added above, and User3 fails because it was not. The number must
  // be written plainly, so User01 is refused, but letter case does not matter.
  RunMarginCases({
      {"13X19", {0, 0, 0, 0}, 0},
      {"DL", {500, 500, 500, 500}, 1},
      {"You3", {490, 0, 489, 0}, 1},
      {"You3", {490, 0, 490, 0}, 0},
      {"JENVKAKU2", {0, 0, 0, 0}, 1},
      {"User1", {0, 0, 0, 0}, 1},
      {"User3", {0, 0, 0, 0}, 0},
      {"User01", {0, 0, 0, 0}, 0},
      {"user1", {0, 0, 0, 0}, 1},
  });
  Close();
  // Form number 20 is the last one taken: 21 fails with the same sizes. The limits depend on the
  // fourth value: with 2 a width of 350 passes, while with 1 even 889 is too small.
  RunUserForms({{20, 1902, 350, 2, true}, {21, 1902, 350, 2, false}, {1, 4830, 3200, 1, true},
                {1, 4831, 3200, 1, false}, {1, 980, 889, 1, false}});
}

// The Vantoro fax book: card type 2 takes 50 destinations; SIP destinations through the class's own member.
TEST_F(Orbaldi2FaxTest, AddressBook) {
  // Item 380 holds the destinations already there, so at 49 the new one is the fiftieth and at 50
  // there is no room. Only the last bracket holds the options: in "s[1][G3,...]" the number stays
  // "s[1]". A SIP destination also needs item 827 at 1.
  RunDestinationCases(std::vector<DestinationCase>{
      {"FaxToNumber:1[G3]", {{826, 2}, {380, 49}}, true, {"1", "", "", 0, 0, 0, "", 0, 0, ""}},
      {"FaxToNumber:1[G3]", {{826, 2}, {380, 50}}, false},
      {"FaxToSipNumber:s[1][G3,SHINTEN/65541/1234]", {{827, 1}}, true, {"s[1]", "", "", 0, 1, 5, "1234", 0, 0, ""}},
      {"FaxToSipNumber:s[G3]", {{827, 0}}, false},
  });
}

// The card type by model: three-way for the first four models, two-way for the last four.
TEST_F(Orbaldi2FaxTest, DeviceRecordReadByModel) {
  // The expected code is the card item plus one, so 1 gives 2 on either kind of model. Card 2
  // differs: it gives 3 on model 1 but 0 on model 5. Model 4 is the first of the two-way models,
  // as the index starts at 0.
  struct Case {
    int model;
    LONG card;
    SHORT code;
  } cases[] = {{1, 2, 3}, {1, 1, 2}, {5, 2, 0}, {5, 1, 2}, {4, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "model " << c.model << " card " << c.card);
    InstallModel(c.model);
    StartItems();
    // A kit item of 1 is expected as 1 in the record and one of 0 as 2: 784 at 0 gives an
    // sFaxG4Kit of 2, and 827 at 0 an sSipFax of 2.
    Given({{826, c.card}, {783, 1}, {784, 0}, {785, 1}, {1114, 1}, {1115, 2}, {1116, 0}, {827, 0}});
    // The record belongs to the test and is released at the end of each pass; the checks in
    // between are EXPECTs, so a failed one does not skip the release.
    DeviceInfo* info = qvPAPI_CreateDevice(printer.c_str(), 0);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->sFaxCardType, c.code);
    EXPECT_EQ(info->sHardDisk, 1);
    EXPECT_EQ(info->sFaxLineExtentionKit, 1);
    EXPECT_EQ(info->sFaxG4Kit, 2);
    EXPECT_EQ(info->sFaxExtMemory, 1);
    EXPECT_EQ(info->sReenterFaxAddress, 1);
    EXPECT_EQ(Word(info, 1010), 3);
    EXPECT_EQ(Word(info, 1012), 2);
    EXPECT_EQ(info->sSipFax, 2);
    qvPAPI_DestroyDevice(info);
  }
}

// Items 783 to 785 start at 5: only card type 3 writes them; the other card types trace "0" and keep them.
TEST_F(Orbaldi2FaxTest, DeviceRecordAppliedByCardType) {
  // No case expects a 5 to be written, so a 5 found afterwards means that the item was left alone.
  // The text "old" does the same for the second password.
  const auto start = [] {
    Given({{1310, 5}, {783, 5}, {784, 5}, {785, 5}, {1046, 5}, {1048, 5}, {1049, 5}});
    GivenTexts({{36867, "old", kDdmClassWriteOnlyText}});
  };
  // The line kit is present unless a case's own function sets the field to 2.
  const auto lineKit = [](DeviceInfo& d) { d.sFaxLineExtentionKit = 1; };
  // Card codes 3, 2 and 1 are written to item 826 as 2, 1 and 0. Item 1310 packs two numbers:
  // 0x101F4 is 1 in the high word and 500 in the low word, 0x107D0 is 1 and 2000. Without the line
  // kit, card 3 clears 1046, 1048 and 1049. A password of 13 characters refuses the whole record:
  // 1310 and 783 keep their 5, although card 3 would have written them.
  RunDeviceCases(
      {
          {"card 3: all kits and its range", [](DeviceInfo& d) { d.sFaxCardType = 3; }, 1,
           {{1310, 0x101F4}, {783, 1}, {784, 1}, {785, 1}, {826, 2}, {1046, 5}}},
          {"card 3 without the line kit", [](DeviceInfo& d) { d.sFaxCardType = 3; d.sFaxLineExtentionKit = 2; }, 1,
           {{783, 1}, {1046, 0}, {1048, 0}, {1049, 0}}},
          {"card 2: the line kit as given", [](DeviceInfo& d) { d.sFaxCardType = 2; d.sFaxLineExtentionKit = 2; }, 1,
           {{1310, 0x107D0}, {783, 0}, {784, 5}, {785, 5}, {826, 1}}},
          {"card 1: nothing of the kits or the range", [](DeviceInfo& d) { d.sFaxCardType = 1; }, 1,
           {{1310, 5}, {783, 5}, {784, 5}, {785, 5}, {826, 0}}},
          {"a second password of 13", [](DeviceInfo& d) { SetField(d, 715, 24, "1234567890123"); d.sFaxCardType = 3; },
           0, {{1310, 5}, {783, 5}}, {{36867, "old"}}},
          {"a second password of 12", [](DeviceInfo& d) { SetField(d, 715, 24, "123456789012"); }, 1, {},
           {{36867, "123456789012"}}},
      },
      start, lineKit);
  // The two-way models write no card type 3, but its kits.
  InstallModel(5);
  // Item 826 is given as 7 beforehand, so finding 7 again shows that card 3 was not written, while
  // 1310 and 785 show that the rest was. Card 2 is still written as 1.
  RunDeviceCases(
      {
          {"two-way model, card 3", [](DeviceInfo& d) { d.sFaxCardType = 3; }, 1,
           {{826, 7}, {1310, 0x101F4}, {785, 1}}, {}, {{826, 7}}},
          {"two-way model, card 2", [](DeviceInfo& d) { d.sFaxCardType = 2; }, 1, {{826, 1}}},
      },
      start, lineKit);
}

// The paper sizes look their target up; a word they do not list asks nothing more.
TEST_F(Orbaldi2FaxTest, ChoicesLookTheirTargetsUpBeforeTheirConditions) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // The list of reads holds the target alone; an 804 or 806 in it would mean that a condition was
  // asked before the word was found.
  ExpectRefusedWordReads(*h->object, {
      {"AC_PaperSize", 1041, {8}},
      {"AC_OutPaperSize", 1002, {262}},
  });
  Close();
}

// A size of every group asks no condition; a group's size asks the group (804) at its word, and the 8K/16K
// sizes then the kind (806).
TEST_F(Orbaldi2FaxTest, PaperSizesAskTheGroupAndTheKindAtTheirWord) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const std::vector<Item> group2 = {{8, 0}, {804, 2}, {806, 0}};
  const std::vector<Item> group2W = {{262, 0}, {804, 2}, {806, 1}};
  // The target is read once at the start and twice more only when the word is accepted. So DL in
  // group 2 reads 8, 804, 8, 8, while 16KAIW with the kind at 0 stops after 8, 804, 806, and 8KAI
  // in group 1 stops at 804 without asking the kind. For 8KAIW, AC_PaperSize is expected to take
  // the word with no read of 806, whereas AC_OutPaperSize does read it.
  RunConverterReads(*h->object, {
      {"AC_PaperSize", 1041, "A4", group2, 1, {8, 8, 8}},
      {"AC_PaperSize", 1041, "DL", group2, 1, {8, 804, 8, 8}},
      {"AC_PaperSize", 1041, "16KAI", group2, 1, {8, 804, 806, 8, 8}},
      {"AC_PaperSize", 1041, "16KAIW", group2, 0, {8, 804, 806}},
      {"AC_PaperSize", 1041, "8KAI", {{8, 0}, {804, 1}, {806, 0}}, 0, {8, 804}},
      {"AC_PaperSize", 1041, "8KAIW", {{8, 0}, {804, 2}}, 1, {8, 804, 8, 8}},
      {"AC_OutPaperSize", 1002, "SameAsPaperSize", group2W, 1, {262, 262, 262}},
      {"AC_OutPaperSize", 1002, "You3", {{262, 0}, {804, 1}, {806, 1}}, 1, {262, 804, 262, 262}},
      {"AC_OutPaperSize", 1002, "8KAIW", group2W, 1, {262, 804, 806, 262, 262}},
      {"AC_OutPaperSize", 1002, "16KAI", group2W, 0, {262, 804, 806}},
  });
  Close();
}

}  // namespace
