/*
 * Exercises the settings object of the fax models from outside: setting strings, converters,
 * rules, user papers, fax destinations, and the status and device records, with results compared
 * against fixed tables. A test installs a model, puts working items and spooler forms in place,
 * opens the handle h and then calls it directly or hands a table to a runner. Items and forms are
 * shared state that the opened object works on, so the tests that need particular ones set them
 * before opening. Several tables also pin the order in which items are read, so reordering steps
 * in a converter breaks them even when its answer stays the same.
 */
#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/spool/winspool.h"
#include "settingslib/catalogue/teskar4_drivers.h"
#include "settingslib/models/teskar4/teskar4fax.h"
#include "settingslib/models/tests/converter_calls.h"
#include "settingslib/models/tests/fax_destination_runner.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/teskar4_items.h"

namespace {

using namespace modeltest;

// Every test starts with model 0 installed. A test about another model calls Use again before it
// opens the handle, which installs that model in place of the first.
class Teskar4Fax : public FaxDestinationTest {
 protected:
  void SetUp() override { Use(0); }
  void Use(int fax) { Install(catalogue::Teskar4FaxDriverName(fax), "2.7.0.2", Teskar4FaxItems); }
};

// A user paper n of the fax driver, as the spooler form the frame reads.
void AddUserPaper(int n, LONG longEdge, LONG shortEdge) {
  HANDLE p = nullptr;
  // Full access is asked for because the handle is used to add a form and not merely to print.
  PRINTER_DEFAULTSW all{nullptr, nullptr, PRINTER_ALL_ACCESS};
  // A failed assertion leaves only this helper. The calling test goes on, with the failure
  // recorded.
  ASSERT_TRUE(OpenPrinterW(u"Model", &p, &all));
  // The number follows the Japanese prefix without a separator, so the name for n = 3 ends in 3,
  // and settings reach that form as User3.
  std::u16string name = u"ユーザー定義" + plat::Utf8ToUtf16(std::to_string(n));
  // Edges come in 0.1 mm while the spooler counts thousandths of a millimetre, hence the factor
  // 100: 1500 becomes 150000, which is 150 mm. The long edge goes in as the width, and the
  // printable area covers the whole sheet. The form only borrows the name's buffer, so name has to
  // live until AddFormW returns.
  FORM_INFO_1W form{0, name.data(), {longEdge * 100, shortEdge * 100}, {0, 0, longEdge * 100, shortEdge * 100}};
  ASSERT_TRUE(AddFormW(p, 1, reinterpret_cast<LPBYTE>(&form)));
  ClosePrinter(p);
}

// The numbers look the count up before they ask the fax card (the SIP address the SIP fax).
TEST_F(Teskar4Fax, DestinationsAskTheCardOnceTheCountIsFound) {
  ASSERT_NE(Open(), nullptr);
  // A row gives the converter, its attribute number, the value, the items, the expected answer and
  // the expected reads in order. Item 380 is the count of destinations; 826 is the card and 827
  // the SIP fax, both 0 here, so the answer is 0 right after the second read.
  RunConverterReads(*h->object, {
      {"AC_FaxToNumber", 1016, "1234[G3]", {{380, 0}, {826, 0}}, 0, {380, 826}},
      {"AC_FaxToSipNumber", 1408, "1234[G3]", {{380, 0}, {827, 0}}, 0, {380, 827}},
  });
  Close();
}

// The capacity rule asks the card type, then the count, after the entry tests and notes; the count is read again
// where it is raised (or assigned unchanged).
TEST_F(Teskar4Fax, CapacityRuleAsksTheCardBeforeTheCount) {
  Teskar4FaxItems();
  ASSERT_NE(Open(), nullptr);
  ASSERT_EQ(qvPAPI_SetEX(h, "Copies:1"), 1);  // loads the book
  // In the first row 380 and 826 are the entry tests, 784 belongs to the notes, and the second 826
  // and 380 are the capacity rule; two more reads of 380 raise the count. With a count of 50 on
  // card type 2 the list stops at the rule's read of 380 and the answer is 0. The name row ends in
  // the same three reads of 380 although a name leaves the count unchanged.
  RunConverterReads(*h->object, {
      {"AC_FaxToNumber", 1016, "1234[G3]", {{380, 0}, {826, 2}, {784, 0}}, 1, {380, 826, 784, 826, 380, 380, 380}},
      {"AC_FaxToNumber", 1016, "1234[G3]", {{380, 50}, {826, 2}, {784, 0}}, 0, {380, 826, 784, 826, 380}},
      {"AC_FaxToShortNumber", 1154, "123", {{380, 0}, {826, 2}, {785, 0}}, 1, {380, 785, 826, 380, 380, 380}},
      {"AC_FaxToShortNumber", 1154, "123", {{380, 0}, {785, 0}}, 1, {380, 785, 380, 380, 380}},
      {"AC_FaxToName", 1017, "Name", {{380, 3}, {826, 1}}, 1, {380, 826, 380, 380, 380}},
  });
  Close();
}

// ---- the class

TEST_F(Teskar4Fax, FaxClassFromItsLeastVersion) {
  // The default typeid(void) marks a version for which no fax object is expected. Model numbers
  // run on from the first one, so the index is simply added. The type is held as std::type_index
  // because std::type_info cannot be copied into a table row.
  auto row = [](int fax, const char* version, std::type_index made = typeid(void)) {
    return RegistrationCase{catalogue::Teskar4FaxDriverName(fax), version, made, 183,
                            static_cast<LONG>(catalogue::kTeskar4FaxFirstModelId + fax), kKindFax};
  };
  const std::type_index teskar4Fax = typeid(CQvDdmTeskar4FAX);
  RunRegistrationCases({row(0, "2.7.0.1"), row(0, "2.7.0.2", teskar4Fax), row(1, "2.7.0.2", teskar4Fax),
                        row(2, "2.8.0.0", teskar4Fax), row(3, "2.6.9.9"), row(3, "2.7.0.2", teskar4Fax)},
                       Teskar4FaxItems);
}

// The Tembrol fax line's members that no member names come first, then the class's own.
TEST_F(Teskar4Fax, MemberListsAfterConstruction) {
  Use(2);
  StartItems();
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(h->object->GetMaxFaxAddressCount(), 200);
  EXPECT_EQ(Working(19), -1);  // ignored
  // These 33 names must close the converter list in exactly this order. With 133 converters in
  // total they start at index 100, which is why AC_PaperSize is looked for there and the five
  // names just before it are checked separately.
  const std::vector<std::string> own = {
      "AC_PaperSize",        "AC_OutPaperSize",     "AC_CsutomPaperSizeS", "AC_CsutomPaperSizeL",
      "AC_FaxToNAISEN",      "AC_FaxToGAISEN",      "AC_FaxToNumber",      "AC_FaxToShortNumber",
      "AC_FaxToSipNumber",   "AC_FaxToName",        "AC_FaxToAddInfo",     "AC_FaxRes",
      "AC_FaxReport",        "AC_FaxTime",          "AC_FaxSendSheet",     "AC_FaxSendSheetType",
      "AC_FaxSendFormName",  "AC_FaxAddSelfHeader", "AC_FaxSheetLang",     "AC_FaxAddInfoSuffix",
      "AC_FaxNameSuffix",    "AC_FaxTitle",         "AC_FaxComment",       "AC_FaxPageCount",
      "AC_FaxSendEntryName", "AC_FaxFromName",      "AC_FaxFromAddInfo",   "AC_FaxFromTelNum",
      "AC_FaxFromFaxNum",    "AC_FaxFromSipFaxNum", "AC_FaxSendStyle",     "AC_FaxMultiSendName",
      "AC_FaxOnSendNumber"};
  const auto converters = Names(h->object->converters);
  ASSERT_EQ(converters.size(), 133u);
  // A set drops repeated names, so equal sizes mean that no converter is registered twice.
  EXPECT_EQ(std::set<std::string>(converters.begin(), converters.end()).size(), converters.size());
  EXPECT_EQ(converters[100], "AC_PaperSize");
  EXPECT_EQ(std::vector<std::string>(converters.begin() + 95, converters.begin() + 100),
            (std::vector<std::string>{"AC_DashedLineCycle", "AC_PaperMargin", "AC_Res", "AC_TTBitmap",
                                      "AC_AdjustColorBalance"}));
  EXPECT_EQ(std::vector<std::string>(converters.end() - own.size(), converters.end()), own);
  // Whole vectors are compared, so an added, dropped or moved rule fails here even if its own
  // behaviour is right.
  EXPECT_EQ(Names(h->object->rules),
            (std::vector<std::string>{"CSR_OUTPUTPAPERSIZEtoPAPERSIZE", "CSR_DMPAPERUSERtoLONGEGGE_SHORTEDGE",
                                      "CSR_NUPtoFORM", "CSR_MARGINSIDEtoNUP_ORIENTATION",
                                      "CSR_MARGINSIDEtoPRINTPOSITION", "CSR_FORMDIRECTORY_REGFORMNAME",
                                      "CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION"}));
  EXPECT_EQ(Names(h->object->deviceConverters), (std::vector<std::string>{"DEVAC_8K16K", "DEVAC_PaperSizeGroup"}));
  EXPECT_EQ(Names(h->object->deviceRules),
            (std::vector<std::string>{"DEVCSR_JobOwnerName", "DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS"}));
}

// ---- paper sizes

TEST_F(Teskar4Fax, PaperSizesByPaperSizeGroup) {
  // A row holds the setting, the items before it, the answer and the items afterwards. Item 804 is
  // the paper-size group and 806 chooses between the plain 16K and 8K words and those ending in W:
  // 16KAI passes with 806 at 0 and 16KAIW with 806 at 1. Words match regardless of case, b4 giving
  // 12. A custom edge is read up to its first character that is no digit, so 1000mm gives 1000,
  // and both limits of a range are themselves allowed.
  RunSettings(
      {
          {"PaperSize:b4", {{804, 1}}, 1, {{8, 12}}},
          {"PaperSize:B4", {{804, 3}}, 0},
          {"PaperSize:Hagaki", {{804, 1}}, 1, {{8, 43}}},
          {"PaperSize:Hagaki", {{804, 2}}, 0},
          {"PaperSize:DL", {{804, 1}}, 0},
          {"PaperSize:DL", {{804, 2}}, 1, {{8, 27}}},
          {"PaperSize:Monarch", {{804, 4}}, 1, {{8, 37}}},
          {"PaperSize:8X10", {{804, 0}}, 1, {{8, 259}}},
          {"PaperSize:8X10", {{804, 2}}, 0},
          {"PaperSize:4X6", {{804, kAbsent}}, 0},
          {"PaperSize:16KAI", {{804, 2}, {806, 0}}, 1, {{8, 258}}},
          {"PaperSize:16KAIW", {{804, 2}, {806, 0}}, 0},
          {"PaperSize:16KAI", {{804, 2}, {806, 1}}, 0},
          {"PaperSize:16KAIW", {{804, 2}, {806, 1}}, 1, {{8, 283}}},
          {"PaperSize:8KAIW", {{804, 2}, {806, kAbsent}}, 1, {{8, 282}}},
          {"PaperSize:A1", {}, 1, {{8, 270}}},
          {"PaperSize:10X11", {}, 1, {{8, 45}}},
          {"PaperSize:User20", {}, 1, {{8, 301}}},
          // The Tembrol fax line's envelopes and oversizes are not these models'.
          {"PaperSize:JENVCHOU3", {{804, 1}}, 0},
          {"PaperSize:JENVCHOU3YOU", {{804, 1}}, 0},
          {"PaperSize:SRA3", {}, 0},
          {"PaperSize:12X18", {}, 0},
          {"OutPaper:SameAsPaperSize", {{262, 9}}, 1, {{262, 267}}},
          {"OutPaper:A1", {}, 0},
          {"OutPaper:A2", {}, 0},
          {"OutPaper:10X11", {}, 0},
          {"OutPaper:b6", {{804, 2}}, 1, {{262, 88}}},
          {"OutPaper:8KAI", {{804, 2}, {806, 0}}, 1, {{262, 257}}},
          {"OutPaper:User1", {}, 1, {{262, 262}}},
          // The custom edges, in 0.1 mm, into both of their items.
          {"CustomPaperSizeS:889", {}, 1, {{10, 889}, {555, 889}}},
          {"CustomPaperSizeS:2970", {}, 1, {{10, 2970}, {555, 2970}}},
          {"CustomPaperSizeS:888", {}, 0},
          {"CustomPaperSizeS:2971", {}, 0},
          {"CustomPaperSizeS:1000mm", {}, 1, {{10, 1000}, {555, 1000}}},
          {"CustomPaperSizeL:984", {}, 1, {{9, 984}, {556, 984}}},
          {"CustomPaperSizeL:983", {}, 0},
          {"CustomPaperSizeL:4320", {}, 1, {{9, 4320}, {556, 4320}}},
          {"CustomPaperSizeL:4321", {}, 0},
      },
      kWorkingOnly);
}

// Paper sizes that the device's group lacks go back to A4 and "SameAsPaperSize" when the options change.
TEST_F(Teskar4Fax, PaperSizesTheGroupLacks) {
  // Paper size (8) and output size (262) are judged separately. In group 2 the postcard 43 goes
  // back to 9, which is A4, while output size 12, B4, stays; in the next row the output size 82
  // goes back to 267, SameAsPaperSize, and the paper size stays. For a group outside the known
  // ones, such as 7, both are left alone.
  RunOptionCases({
      {"group 2 without postcards", {{804, 2}, {8, 43}, {262, 12}}, 1, {{8, 9}, {262, 12}}},
      {"group 2 output postcard", {{804, 2}, {8, 12}, {262, 82}}, 1, {{8, 12}, {262, 267}}},
      {"group 1 without envelopes", {{804, 1}, {8, 27}, {262, 20}}, 1, {{8, 9}, {262, 267}}},
      {"group 3 without B4", {{804, 3}, {8, 12}, {262, 88}}, 1, {{8, 9}, {262, 267}}},
      {"group 3 keeps envelopes", {{804, 3}, {8, 27}, {262, 20}}, 1, {{8, 27}, {262, 20}}},
      {"another group changes nothing", {{804, 7}, {8, 43}, {262, 12}}, 1, {{8, 43}, {262, 12}}},
      {"no output size changes nothing", {{804, 2}, {8, 43}, {262, kAbsent}}, 1, {{8, 43}}},
  });
}

// Margins against the named paper: the table without the envelopes of the printers, user papers by form.
TEST_F(Teskar4Fax, MarginsAgainstThePaper) {
  StartItems();
  // The form is 150 by 100 mm and is added before the handle is opened, so that the User3 rows
  // find it.
  AddUserPaper(3, 1500, 1000);
  ASSERT_NE(Open(), nullptr);
  // The first and third margins lie on opposite sides and are added up: on Monarch 490 + 493 = 983
  // passes and 490 + 494 = 984 is refused. On User3 500 + 500 reaches the 1000 of the short edge
  // and is refused too, so some width has to remain. A negative margin is refused, and a paper
  // that is not in the table or has no form is refused even with four zeros.
  RunMarginCases({
      {"A4", 0, 0, 2099, 0, 0},       {"A4", 500, 500, 500, 500, 1}, {"a4", 50, 50, 50, 50, 1},
      {"A4", 0, -1, 0, 0, 0},         {"Monarch", 490, 0, 494, 0, 0}, {"Monarch", 490, 0, 493, 0, 1},
      {"JENVCHOU3YOU", 0, 0, 0, 0, 0}, {"SRA3", 0, 0, 0, 0, 0},       {"8kaiw", 10, 10, 10, 10, 1},
      {"User3", 100, 100, 100, 100, 1}, {"User3", 500, 0, 500, 0, 0}, {"User7", 0, 0, 0, 0, 0},
  });
}

// ---- user papers

// A form within the limits goes on to the frame's registration, seen by its trace caption.
TEST_F(Teskar4Fax, UserFormsWithinTheLimits) {
  // A row is the user number, long edge, short edge, unit and whether the form gets through.
  // Numbers 0 and 21 are outside the range. The long edge may equal the short one but not be
  // smaller. In unit 1 the long edge runs from 984 to 4320 and the short edge starts at 889. Unit
  // 2 has limits of its own: 387 and 1701 pass for the long edge, 386 and 1702 do not.
  RunUserForms({
      {3, 2970, 2100, 1, true},  {21, 2970, 2100, 1, false}, {0, 2970, 2100, 1, false}, {3, 2100, 2970, 1, false},
      {3, 2970, 2970, 1, true},  {3, 983, 889, 1, false},    {3, 984, 889, 1, true},    {3, 984, 888, 1, false},
      {3, 4320, 2970, 1, true},  {3, 4321, 2000, 1, false},  {3, 1701, 1169, 2, true},  {3, 1702, 1169, 2, false},
      {3, 387, 350, 2, true},    {3, 386, 350, 2, false},
  });
}

// A user paper is printed only when its form exists within the limits, as output size or at its own size.
TEST_F(Teskar4Fax, UserPapersInTheirLimits) {
  StartItems();
  // Forms 2 and 3 are acceptable, the latter with its edges the other way round. Form 4 is one
  // step over the 4320 limit and form 5 one step under the 889 limit; User8 gets no form at all.
  AddUserPaper(2, 2000, 900);
  AddUserPaper(3, 900, 2000);
  AddUserPaper(4, 4321, 900);
  AddUserPaper(5, 2000, 888);
  // An empty name means that no rule objects. The size that is really printed decides: User8 fails
  // as output size even over an A4 page, but passes as paper size once OutPaper is B4, because
  // then the user paper is not what gets printed.
  RunRules({
      {"PaperSize:User2", {}, ""},
      {"OutPaper:User3", {}, ""},
      {"PaperSize:User4", {}, "PAPERSIZEtoPAPERSIZE_USERDEFINITION"},
      {"OutPaper:User5", {}, "PAPERSIZEtoPAPERSIZE_USERDEFINITION"},
      {"PaperSize:User8", {}, "PAPERSIZEtoPAPERSIZE_USERDEFINITION"},
      {"OutPaper:User8,PaperSize:A4", {}, "PAPERSIZEtoPAPERSIZE_USERDEFINITION"},
      {"PaperSize:User8,OutPaper:B4", {}, ""},
  });
}

// ---- fax job settings

TEST_F(Teskar4Fax, JobSettings) {
  // Both texts are exactly as long as their settings allow, so the one character added in the rows
  // below makes 41 and 671 and must be refused.
  const std::string title(40, 't'), comment(670, 'c');
  // FaxSendStyle stores the reverse of its word, yes giving 0. FaxTime:No has to clear the hour
  // and minute as well as the switch, so the row starts them at 5 to show it; the word is
  // case-sensitive there, and no is refused. Hours end at 23 and minutes at 59, with single digits
  // allowed. A page count may be empty or 1 to 9999 in at most four digits.
  RunSettings({
      {"FaxRes:400x400", {}, 1, {{523, 2}}},
      {"FaxRes:300X300", {}, 0},
      {"FaxReport:AlwaysReport", {}, 1, {{1044, 2}}},
      {"FaxSendSheet:Yes", {}, 1, {{376, 1}}},
      {"FaxSendSheetType:Address", {}, 1, {{377, 2}}},
      {"FaxAddSelfHeader:Yes", {}, 1, {{1043, 1}}},
      {"FaxSheetLang:English", {}, 1, {{524, 1}}},
      {"FaxNameSuffix:SAMA", {}, 1, {{527, 1}}},
      {"FaxAddInfoSuffix:SAMA", {}, 1, {{528, 2}}},
      {"FaxSendStyle:yes", {{379, 1}}, 1, {{379, 0}}},
      {"FaxOnSendNumber:Yes", {}, 1, {{529, 1}}},
      {"FaxTitle:" + title, {}, 1},
      {"FaxTitle:" + title + "t", {}, 0},
      {"FaxComment:" + comment, {}, 1},
      {"FaxComment:" + comment + "c", {}, 0},
      {"FaxMultiSendName:" + std::string(28, 'm'), {}, 1},
      {"FaxMultiSendName:" + std::string(29, 'm'), {}, 0},
      {"FaxSendEntryName:" + std::string(41, 'e'), {}, 0},
      {"FaxFromAddInfo:" + std::string(200, 'a'), {}, 1},
      {"FaxFromTelNum:" + std::string(31, '1'), {}, 0},
      {"FaxFromSipFaxNum:" + std::string(128, 's'), {}, 1},
      {"FaxPageCount:", {}, 1},
      {"FaxPageCount:9999", {}, 1},
      {"FaxPageCount:0", {}, 0},
      {"FaxPageCount:10000", {}, 0},
      {"FaxPageCount:12345", {}, 0},
      {"FaxPageCount:1a", {}, 0},
      {"FaxTime:No", {{520, 1}, {521, 5}, {522, 5}}, 1, {{520, 0}, {521, 0}, {522, 0}}},
      {"FaxTime:no", {}, 0},
      {"FaxTime:23:59", {}, 1, {{520, 1}, {521, 23}, {522, 59}}},
      {"FaxTime:7:5", {}, 1, {{520, 1}, {521, 7}, {522, 5}}},
      {"FaxTime:24:00", {}, 0},
      {"FaxTime:12:60", {}, 0},
  });
  // The page count is kept as its text, leading zeros included.
  RunSettings({{"FaxPageCount:0001", {}, 1}});
  // The setting runs in a table of its own so that no later row overwrites item 525 before it is
  // read here.
  EXPECT_EQ(Text(525), "0001");
}

// ---- fax destinations

const FaxDestination kPlain1234{"1234", "", "", 0, 0, 0, "", 0, 0, ""};
// These are values of item 826. The device record counts its card types differently:
// DeviceRecordApplied turns the record's type 3 into 826 = 2.
const std::vector<Item> kCard2 = {{826, 2}};
const std::vector<Item> kCard3 = {{826, 3}};
// Both items are needed for a G4 number: the table below refuses it with the kit alone and with
// the card alone.
const std::vector<Item> kG4Card2 = {{826, 2}, {784, 1}};

// Runs destination strings through the number, short number, SIP and name converters and compares
// the record written with its expected fields. The last values of a row are the book's existing
// records and the count before the call. Limits are therefore tested from both sides: a count of
// 199 still takes one more and 200 does not, and on card type 2 the same holds for 49 and 50. A
// count of -1 is refused as well.
TEST_F(Teskar4Fax, Destinations) {
  using fax_record::kShortDial;
  const std::string longest(128, '1');
  // A part in angle brackets is split off only when it has a slash; 1234<56> stays whole as the
  // number. Box numbers are cut to 16 bits before the range test, so 65548 - 65536 = 12 passes and
  // 1000 fails. Short numbers with two stars weigh 100 each against a total of 600: five of them
  // leave room for one more group, 500 + 100 = 600, while six leave none even for a single number.
  const std::vector<DestinationCase> cases = {
      // The forms of a number, on each line.
      {"FaxToNumber:1234[G3]", {}, true, kPlain1234},
      {"FaxToNAISEN:1234[G3]", {}, true, kPlain1234, 0, 1},
      {"FaxToGAISEN:1234[KOKUSAI]", {}, true, {"1234", "", "", 1, 0, 0, "", 0, 0, ""}, 0, 2},
      {"FaxToNumber:1234<56/7#*>[G3]", {}, true, {"1234", "56", "7#*", 0, 0, 0, "", 0, 0, ""}},
      {"FaxToNumber:1234<56/>[G3]", {}, true, {"1234", "56", "", 0, 0, 0, "", 0, 0, ""}},
      {"FaxToNumber:1234<56>[G3]", {}, true, {"1234<56>", "", "", 0, 0, 0, "", 0, 0, ""}},
      {"FaxToNumber:[G3]", {}, false},
      {"FaxToNumber:1234", {}, false},
      {"FaxToNumber:1234[g3]", {}, false},
      {"FaxToNumber:" + std::string(100, '1') + "[G3]", {}, true,
       {std::string(100, '1'), "", "", 0, 0, 0, "", 0, 0, ""}},
      {"FaxToNumber:" + std::string(101, '1') + "[G3]", {}, false},
      // "G4" with the G4 kit on card type 2 only.
      {"FaxToNumber:1234[G4]", kG4Card2, true, {"1234", "", "", 2, 0, 0, "", 0, 0, ""}},
      {"FaxToNumber:1234[G4]", {{784, 1}}, false},
      {"FaxToNumber:1234[G4]", kCard2, false},
      // Confidential boxes and relays.
      {"FaxToNumber:1234[G3,SHINTEN/12/0042]", {}, true, {"1234", "", "", 0, 1, 12, "0042", 0, 0, ""}},
      {"FaxToNumber:1234[G3,SHINTEN/12]", {}, true, {"1234", "", "", 0, 1, 12, "", 0, 0, ""}},
      {"FaxToNumber:1234[G3,SHINTEN/65548]", {}, true, {"1234", "", "", 0, 1, 12, "", 0, 0, ""}},
      {"FaxToNumber:1234[G3,SHINTEN/4294967308]", {}, true, {"1234", "", "", 0, 1, 12, "", 0, 0, ""}},
      {"FaxToNumber:1234[G3,SHINTEN/1000]", {}, false},
      {"FaxToNumber:1234[G3,SHINTEN/12/042]", {}, false},
      {"FaxToNumber:1234[G3,CHUUKEI/5/01,02,#3/TRUE]", {}, true, {"1234", "", "", 0, 2, 0, "", 5, 1, "01,02,#3"}},
      {"FaxToNumber:1234[G3,CHUUKEI/5/1/FALSE]", {}, true, {"1234", "", "", 0, 2, 0, "", 5, 0, "1"}},
      {"FaxToNumber:1234[G3,CHUUKEI/100/1/TRUE]", {}, false},
      {"FaxToNumber:1234[G3,CHUUKEI/5/00/TRUE]", {}, false},
      {"FaxToNumber:1234[G3,CHUUKEI/5/#0/TRUE]", {}, false},
      {"FaxToNumber:1234[G3,CHUUKEI/5/123/TRUE]", {}, false},
      {"FaxToNumber:1234[G3,CHUUKEI/5/1/]", {}, false},
      // Without a fax card the number keywords refuse; SIP numbers need SIP fax, whatever the card.
      {"FaxToNumber:1234[G3]", {{826, 0}}, false},
      {"FaxToGAISEN:1234[G3]", {{826, 0}}, false},
      {"FaxToSipNumber:1234[G3]", {{826, 0}}, true, kPlain1234},
      {"FaxToSipNumber:1234[G3]", {{827, 0}}, false},
      {"FaxToSipNumber:a[b]c[G3]", {}, true, {"a[b]c", "", "", 0, 0, 0, "", 0, 0, ""}},
      {"FaxToSipNumber:" + longest + "[G3]", {}, true, {longest, "", "", 0, 0, 0, "", 0, 0, ""}},
      {"FaxToSipNumber:" + longest + "1[G3]", {}, false},
      // Short numbers by the card.
      {"FaxToShortNumber:2000", {}, true, {"2000", "", "", 0, 0, 0, "", 0, 0, ""}, kShortDial},
      {"FaxToShortNumber:2001", {}, false},
      {"FaxToShortNumber:0", {}, false},
      {"FaxToShortNumber:20**", {}, true, {"20**", "", "", 0, 0, 0, "", 0, 0, ""}, kShortDial},
      {"FaxToShortNumber:201*", {}, false},
      {"FaxToShortNumber:123", kCard2, true, {"123", "", "", 0, 0, 0, "", 0, 0, ""}, kShortDial},
      {"FaxToShortNumber:501", kCard2, false},
      {"FaxToShortNumber:501", {{826, 2}, {785, 1}}, true, {"501", "", "", 0, 0, 0, "", 0, 0, ""}, kShortDial},
      {"FaxToShortNumber:12*", kCard2, true, {"12*", "", "", 0, 0, 0, "", 0, 0, ""}, kShortDial},
      {"FaxToShortNumber:60*", kCard2, false},
      {"FaxToShortNumber:***", kCard2, true, {"***", "", "", 0, 0, 0, "", 0, 0, ""}, kShortDial},
      {"FaxToShortNumber:1234", kCard2, false},
      {"FaxToShortNumber:any text", kCard3, true, {"any text", "", "", 0, 0, 0, "", 0, 0, ""}, kShortDial},
      {"FaxToShortNumber:" + longest + "1", kCard3, false},
      // The 200th record is the last; card type 2 takes 50.
      {"FaxToNumber:1234[G3]", {}, true, kPlain1234, 0, 0, {}, 199},
      {"FaxToNumber:1234[G3]", {}, false, {}, 0, 0, {}, 200},
      {"FaxToNumber:1234[G3]", kCard3, true, kPlain1234, 0, 0, {}, 199},
      {"FaxToShortNumber:1", kCard3, false, {}, 0, 0, {}, 200},
      {"FaxToNumber:1234[G3]", kCard2, true, kPlain1234, 0, 0, {}, 49},
      {"FaxToNumber:1234[G3]", kCard2, false, {}, 0, 0, {}, 50},
      {"FaxToName:Ann", kCard2, false, {}, 0, 0, {}, 50},
      {"FaxToNumber:1234[G3]", {}, false, {}, 0, 0, {}, -1},
      // The weight of the book: six groups of 100 leave no room for a number, on every card.
      {"FaxToNumber:1234[G3]", {}, false, {}, 0, 0, std::vector<BookRecord>(6, {kShortDial, "12**"}), 6},
      {"FaxToNumber:1234[G3]", kCard3, false, {}, 0, 0, std::vector<BookRecord>(6, {kShortDial, "12**"}), 6},
      {"FaxToNumber:1234[G3]", kCard2, false, {}, 0, 0, std::vector<BookRecord>(6, {kShortDial, "12**"}), 6},
      {"FaxToNumber:1234[G3]", {}, true, kPlain1234, 0, 0, std::vector<BookRecord>(5, {kShortDial, "12**"}), 5},
      {"FaxToShortNumber:12**", {}, true, {"12**", "", "", 0, 0, 0, "", 0, 0, ""}, kShortDial, 0,
       std::vector<BookRecord>(5, {kShortDial, "12**"}), 5},
      {"FaxToShortNumber:20**", {}, false, {}, 0, 0, std::vector<BookRecord>(6, {kShortDial, "12**"}), 6},
      {"FaxToName:Ann", {}, false, {}, 0, 0, std::vector<BookRecord>(7, {kShortDial, "12**"}), 7},
      // Card type 2 weighs neither short numbers nor names.
      {"FaxToShortNumber:123", kCard2, true, {"123", "", "", 0, 0, 0, "", 0, 0, ""}, kShortDial, 0,
       std::vector<BookRecord>(7, {kShortDial, "12**"}), 7},
      // A refusal after the record was taken leaves it as it was.
      {"FaxToNumber:1234<56/78>[G3,SHINTEN/12/123]", {}, false, {}, 0, 0, {{fax_record::kDialled, "keep"}}, 0},
  };
  // Committed on the split data version (257), whose commit keeps a short number past 500 or a text.
  RunDestinationCases(cases, {.kind = 0, .line = 0, .prepare = [](size_t) { SetInt(257, 21030); }});
}

// Without an attribute set the converters check the value alone: no group word, and nothing in the book.
TEST_F(Teskar4Fax, ValidityCheckWithoutASet) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const std::string name40(40, 'n'), name41(41, 'n');
  // No set means no group to ask, so A4 passes as a size of every group while B4 and 16KAIW, which
  // depend on the group, are refused. For the same reason the G4 number fails here, as there is no
  // card or kit to allow it.
  RunConverterChecks(*h->object, {
      {"AC_PaperSize", 1041, "A4", 1},
      {"AC_PaperSize", 1041, "B4", 0},
      {"AC_PaperSize", 1041, "16KAIW", 0},
      {"AC_OutPaperSize", 1002, "SameAsPaperSize", 1},
      {"AC_OutPaperSize", 1002, "A1", 0},
      {"AC_FaxToNumber", 1016, "1234<5/6>[G3,SHINTEN/12/0042]", 1},
      {"AC_FaxToNumber", 1016, "[G3]", 0},
      {"AC_FaxToNumber", 1016, "1234[G4]", 0},
      {"AC_FaxToSipNumber", 1408, "a[b][G3]", 1},
      {"AC_FaxToShortNumber", 1154, "12**", 1},
      {"AC_FaxToName", 1017, name40.c_str(), 1},
      {"AC_FaxToName", 1017, name41.c_str(), 0},
      {"AC_FaxPageCount", 1025, "0001", 1},
      {"AC_FaxTime", 1030, "24:00", 0},
  });
  // The checks ran without a set. This unrelated setting loads the book, so that the count and the
  // first record can be looked at.
  ASSERT_EQ(qvPAPI_SetEX(h, "Copies:1"), 1);
  EXPECT_EQ(Working(380), 0);
  const BYTE* r = FaxBookRecord(0);
  ASSERT_NE(r, nullptr);
  // Counting zero bytes over the full record length catches a write to any field, not just to the
  // number or the name.
  EXPECT_EQ(std::count(r, r + fax_record::kSize, 0), static_cast<long>(fax_record::kSize));
}

// The name and additional information fill the next record and leave the count.
TEST_F(Teskar4Fax, NameAndAdditionalInformation) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // A name of 41 characters is refused and one of 40 is taken; the additional information has its
  // limit at 80 in the same way.
  EXPECT_EQ(qvPAPI_SetEX(h, ("FaxToName:" + std::string(41, 'n')).c_str()), 0);
  // The settings of one string apply from left to right. The name and the information go into
  // record 0, the number completes that record and raises the count from 0 to 1, and so the second
  // name lands in record 1.
  EXPECT_EQ(qvPAPI_SetEX(h, ("FaxToName:" + std::string(40, 'n') + ",FaxToAddInfo:" + std::string(80, 'a') +
                             ",FaxToNumber:\"123[G3]\",FaxToName:Bob")
                                .c_str()),
            1);
  EXPECT_EQ(qvPAPI_SetEX(h, ("FaxToAddInfo:" + std::string(81, 'a')).c_str()), 0);
  // The count is 1 although two records hold a name, because only the number raised it.
  EXPECT_EQ(Working(380), 1);
  EXPECT_EQ(fax_record::GetText(FaxBookRecord(0), fax_record::kName), std::string(40, 'n'));
  EXPECT_EQ(fax_record::GetText(FaxBookRecord(0), fax_record::kAddInfo81), std::string(80, 'a'));
  EXPECT_EQ(fax_record::GetText(FaxBookRecord(1), fax_record::kName), "Bob");
}

// Traces show the box and sub-address passwords of a destination masked.
TEST_F(Teskar4Fax, TracesHoldNoPasswords) {
  StartItems();
  // The sink is set up before the handle is opened, so the lines written while opening are
  // searched too.
  SinkScope s;
  ASSERT_NE(Open(kLogTrace | kLogVerbose), nullptr);
  EXPECT_EQ(qvPAPI_SetEX(h, "FaxToNumber:1234<1/8899>[G3,SHINTEN/5/4321]"), 1);
  // Shows that the password really was stored. Otherwise the search below would also pass if the
  // setting had never reached the code that traces it.
  EXPECT_EQ(fax_record::GetText(FaxBookRecord(0), fax_record::kMailboxPassword), "4321");
  std::string all;
  // Lines are joined with a line break so that the end of one and the start of the next cannot
  // together look like a password.
  for (const std::string& t : s.sink.Texts()) all += t + "\n";
  for (const char* secret : {"4321", "8899"}) EXPECT_EQ(all.find(secret), std::string::npos) << secret;
}

// ---- status and device records

void PutText(DeviceInfo& d, size_t offset, const std::string& text) {
  // The text is copied without a closing zero. A shorter text ends at whatever byte the record
  // already holds there, and one that fills its field stays unterminated, which the length cases
  // below rely on. The caller must keep offset plus length within the record.
  std::memcpy(reinterpret_cast<char*>(&d) + offset, text.data(), text.size());
}
// The device items the record applies to, at values no record gives.
void DeviceItems() {
  for (DWORD id : {36865u, 36866u, 36867u, 36870u, 36871u}) SetText(id, "old-pw", kDdmClassWriteOnlyText);
  for (DWORD id : {1063u, 1064u, 1065u, 1085u, 1086u, 1034u, 1052u, 1056u}) SetText(id, "kept");
  // An item still at -1 after a case was not written. This is how the case with card type 7 shows
  // that an unknown type leaves 826 alone.
  for (DWORD id : {826u, 827u, 783u, 784u, 785u, 1310u, 1081u, 1114u, 1115u, 1116u}) SetInt(id, -1);
  // Starting at 5 lets the cases tell apart items that are cleared to 0 from items that are left
  // as they were.
  for (DWORD id : {1046u, 1048u, 1049u}) SetInt(id, 5);
  for (DWORD id : {1070u, 1071u, 1083u, 1084u}) SetText(id, "");
}
TEST_F(Teskar4Fax, StatusUnderItsOwnCaption) {
  StartItems();
  SinkScope s;
  ASSERT_NE(Open(kLogTrace | kLogVerbose), nullptr);
  PrintStatus st{};
  EXPECT_EQ(h->object->GetStatus(&st), 1);
  const auto lines = s.sink.Texts();
  // The caption must carry this class's own name, so inheriting a base class's trace line is not
  // enough.
  EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                         [](const std::string& l) { return l.find("CQvDdmTeskar4FAX::GetStatus()") != std::string::npos; }),
            lines.end());
  // This object is built directly and never opened, so its status call must return 0.
  CQvDdmTeskar4FAX idle(0, "P", "D", kKindFax, 183, 1310, catalogue::kTeskar4FaxMinVersion, 46);
  PrintStatus untouched{};
  // With the structure filled with 0x5A, a write to its first word would show; unchanged, that
  // word reads 0x5A5A.
  std::memset(&untouched, 0x5A, sizeof untouched);
  EXPECT_EQ(idle.GetStatus(&untouched), 0);
  EXPECT_EQ(Word(&untouched, 0), 0x5A5A);
}

// The fax card by the model's table, the kits and the hard disk over the Tembrol fax line's record.
TEST_F(Teskar4Fax, DeviceRecordByModel) {
  struct Case {
    int fax;
    LONG card;
    SHORT reported;
  } cases[] = {{1, 2, 3}, {0, 2, 0}, {1, 0, 1}, {2, 1, 2}, {3, 0, 1}};
  // The stored card is reported one higher if the model's table has it: 0 gives 1, 1 gives 2, and
  // 2 gives 3 on model 1. Model 0 has two cards only, so there the stored 2 is reported as 0.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "fax " << c.fax << " card " << c.card);
    // The model is installed before its items are set, and the handle is closed at the end of each
    // turn so that the next one starts with another model.
    Use(c.fax);
    StartItems();
    Given({{826, c.card}, {783, 1}, {784, 0}, {785, 1}, {1114, 1}, {1115, 2}, {1116, 0}});
    ASSERT_NE(Open(), nullptr);
    DeviceInfo d{};
    EXPECT_EQ(h->object->GetDeviceInfo(&d), 1);
    EXPECT_EQ(Word(&d, 996), c.reported);
    EXPECT_EQ(Word(&d, 290), 1);
    EXPECT_EQ(Word(&d, 358), 1);
    EXPECT_EQ(Word(&d, 360), 2);
    EXPECT_EQ(Word(&d, 386), 1);
    // The words 1, 3 and 2 are the values that DeviceRecordApplied turns back into 1114 = 1, 1115
    // = 2 and 1116 = 0, the items given above.
    EXPECT_EQ(Word(&d, 1008), 1);
    EXPECT_EQ(Word(&d, 1010), 3);
    EXPECT_EQ(Word(&d, 1012), 2);
    Close();
  }
}

TEST_F(Teskar4Fax, DeviceRecordApplied) {
  Use(1);  // three fax cards
  // A case edits the record, applies it and compares the answer, the number items and the text
  // items. Texts are tried at their limit and one past it: 128 characters at offset 550 are stored
  // and 129 make the call return 0. A refused password leaves old-pw in place, and an empty one
  // that is sent back also keeps what was there. An unknown card type or paper-size group leaves
  // its item alone while the call still succeeds.
  RunDeviceCases(
      {
          {"card type 3", [](DeviceInfo& d) { d.sFaxCardType = 3; }, 1,
           {{826, 2}, {1310, 66036}, {783, 1}, {784, 1}, {785, 1}, {1046, 0}}},
          {"card type 2 without the line kit",
           [](DeviceInfo& d) {
             // The record's type 2 is stored as 826 = 1. A line kit value of 2 means absent, and
             // with it 784 ends at 0 although the record names a G4 kit. The items 1046, 1048 and
             // 1049, which start at 5, are cleared to 0.
             d.sFaxCardType = 2;
             d.sFaxLineExtentionKit = 2;
             d.sFaxG4Kit = 1;
           },
           1, {{826, 1}, {1310, 67536}, {783, 0}, {784, 0}, {785, 0}, {1046, 0}, {1048, 0}, {1049, 0}}},
          {"card type 2 with the line kit",
           [](DeviceInfo& d) {
             // With the line kit present, those three items keep their 5.
             d.sFaxCardType = 2;
             d.sFaxLineExtentionKit = 1;
           },
           1, {{1310, 67536}, {783, 1}, {784, 0}, {1046, 5}, {1048, 5}, {1049, 5}}},
          {"card type 1", [](DeviceInfo& d) { d.sFaxCardType = 1; }, 1, {{826, 0}, {1310, -1}, {783, 0}, {785, 0}}},
          {"card type 7 unknown", [](DeviceInfo& d) { d.sFaxCardType = 7; }, 1, {{826, -1}, {783, 0}}},
          {"paper-size group 6 unknown", [](DeviceInfo& d) { d.sPaperSizeGroup = 6; }, 1, {{804, 1}}},
          {"fax items",
           [](DeviceInfo& d) {
             // Switches use 1 for on and 2 for off, so 2 is stored as 0 in 1116 and 827. Choices
             // are stored one lower: method 3 gives 1115 = 2 and report 3 gives 1044 = 2.
             d.sReenterFaxAddress = 1;
             d.sAddressSpecifyMethod = 3;
             d.sRestrictMultiAddrSend = 2;
             d.sSipFax = 2;
             d.sFaxPrintReport = 3;
           },
           1, {{1114, 1}, {1115, 2}, {1116, 0}, {827, 0}, {1044, 2}}},
          {"text of 128 at 550", [](DeviceInfo& d) { PutText(d, 550, std::string(128, 't')); }, 1, {},
           {{1051, std::string(128, 't')}}},
          {"text of 129 at 550", [](DeviceInfo& d) { PutText(d, 550, std::string(129, 't')); }, 0},
          {"text of 32 at 1368", [](DeviceInfo& d) { PutText(d, 1368, std::string(32, 'u')); }, 1, {},
           {{1070, std::string(32, 'u')}}},
          {"text of 25 at 1402", [](DeviceInfo& d) { PutText(d, 1402, std::string(25, 'u')); }, 0},
          {"pair 1 new password of 12", [](DeviceInfo& d) { PutText(d, 1746, std::string(12, 'n')); }, 1, {},
           {{36865, std::string(12, 'n')}}},
          {"pair 2 new password of 13", [](DeviceInfo& d) { PutText(d, 715, std::string(13, 'n')); }, 0, {},
           {{36867, "old-pw"}}},
          {"pair 4 stored form", [](DeviceInfo& d) { PutText(d, 1442, "stored"); }, 1, {}, {{1085, "stored"}}},
          {"pair 5 stored form unterminated", [](DeviceInfo& d) { PutText(d, 1534, std::string(18, 's')); }, 0, {},
           {{1086, "kept"}}},
          {"pair 1 read back empty and sent back empty: kept", [](DeviceInfo&) {}, 1, {},
           {{36865, "old-pw"}, {1063, "kept"}, {1034, "kept"}}},
      },
      DeviceItems);
}

// The model with two fax cards maps the record's card type 3 to nothing.
TEST_F(Teskar4Fax, TwoCardModelsApplyTheirTable) {
  Use(0);
  // In the second row 826 keeps its starting value of -1, while 1310 and 784 still follow the
  // record's type. The model's table limits the stored card only, not the items derived from the
  // record.
  RunDeviceCases(
      {
          {"card type 2", [](DeviceInfo& d) { d.sFaxCardType = 2; }, 1, {{826, 1}, {1310, 67536}}},
          {"card type 3", [](DeviceInfo& d) { d.sFaxCardType = 3; }, 1, {{826, -1}, {1310, 66036}, {784, 1}}},
      },
      DeviceItems);
}

// No password of the record reaches the trace.
TEST_F(Teskar4Fax, NoDevicePasswordReachesTheTrace) {
  StartItems();
  // Applied after the general start items, so the password items hold old-pw and a change to them
  // can be seen.
  DeviceItems();
  SinkScope s;
  ASSERT_NE(Open(kLogTrace), nullptr);
  DeviceInfo d{};
  // The record is first filled from the object, so that the call below sends back current values
  // in which only two texts were replaced.
  ASSERT_EQ(h->object->GetDeviceInfo(&d), 1);
  PutText(d, 715, "secret-1234");
  PutText(d, 1428, "other-9876");
  EXPECT_EQ(h->object->SetDeviceInfo(&d), 1);
  std::string all;
  for (const std::string& t : s.sink.Texts()) all += t + "\n";
  for (const char* secret : {"secret-1234", "other-9876"}) EXPECT_EQ(all.find(secret), std::string::npos) << secret;
  // The new password arrived in its item, so its absence from the trace is not due to a record
  // that was ignored. At 11 characters it is within the 12 that the field takes.
  EXPECT_EQ(Text(36867), "secret-1234");
}

// The paper and output sizes look their target up; a word that no group has asks the group once.
TEST_F(Teskar4Fax, PaperSizesLookTheirTargetUpBeforeTheirCondition) {
  ASSERT_NE(Open(), nullptr);
  // The first read is the target, 8 for the paper size and 262 for the output size. The group is
  // read once afterwards, even though several groups have to be ruled out before the word is
  // refused.
  ExpectRefusedWordReads(*h->object, {
      {"AC_PaperSize", 1041, {8, 804}},
      {"AC_OutPaperSize", 1002, {262, 804}},
  });
  Close();
}

// A size of every group asks no condition; any other word asks the group (804) once, and in group 2 a word
// that is none of the group's first six then asks the 8K/16K kind (806), also when no size takes it.
TEST_F(Teskar4Fax, PaperSizesAskTheGroupAndTheKindAtTheirWord) {
  ASSERT_NE(Open(), nullptr);
  // The two sets differ in the target and in 806, so the plain words pass with the first and the
  // words ending in W with the second.
  const std::vector<Item> group2 = {{8, 0}, {804, 2}, {806, 0}};
  const std::vector<Item> group2W = {{262, 0}, {804, 2}, {806, 1}};
  // Accepted words end in two further reads of the target, refused ones stop at the last
  // condition. In group 2 B4 is found among the first six and needs no 806, 16KAI needs it, and
  // Hagaki asks for it although it is refused in the end. In group 1 Letter is refused after 804
  // alone.
  RunConverterReads(*h->object, {
      {"AC_PaperSize", 1041, "A4", group2, 1, {8, 8, 8}},
      {"AC_PaperSize", 1041, "B4", group2, 1, {8, 804, 8, 8}},
      {"AC_PaperSize", 1041, "16KAI", group2, 1, {8, 804, 806, 8, 8}},
      {"AC_PaperSize", 1041, "16KAIW", group2, 0, {8, 804, 806}},
      {"AC_PaperSize", 1041, "8KAI", {{8, 0}, {804, 1}, {806, 0}}, 0, {8, 804}},
      {"AC_OutPaperSize", 1002, "SameAsPaperSize", group2W, 1, {262, 262, 262}},
      {"AC_OutPaperSize", 1002, "8KAIW", group2W, 1, {262, 804, 806, 262, 262}},
      {"AC_OutPaperSize", 1002, "16KAI", group2W, 0, {262, 804, 806}},
      {"AC_PaperSize", 1041, "Hagaki", group2, 0, {8, 804, 806}},
      {"AC_PaperSize", 1041, "8X10", group2, 0, {8, 804, 806}},
      {"AC_PaperSize", 1041, "Letter", group2, 0, {8, 804, 806}},
      {"AC_PaperSize", 1041, "Letter", {{8, 0}, {804, 1}, {806, 0}}, 0, {8, 804}},
      {"AC_PaperSize", 1041, "Hagaki", {{8, 0}, {804, 1}, {806, 0}}, 1, {8, 804, 8, 8}},
      {"AC_PaperSize", 1041, "DL", {{8, 0}, {804, 3}, {806, 0}}, 1, {8, 804, 8, 8}},
      {"AC_PaperSize", 1041, "DL", {{8, 0}, {804, 7}, {806, 0}}, 0, {8, 804}},
      {"AC_OutPaperSize", 1002, "A1", group2W, 0, {262, 804, 806}},
      {"AC_OutPaperSize", 1002, "OhhukuHagakiYoko", {{262, 0}, {804, 0}, {806, 1}}, 0, {262, 804}},
  });
  Close();
}

}  // namespace

namespace {

TEST_F(Teskar4Fax, CardTypeReadAtTheG4Word) {
  Teskar4FaxItems();
  ASSERT_NE(Open(), nullptr);
  // An unrelated setting loads the book before the number converters are examined.
  ASSERT_EQ(qvPAPI_SetEX(h, "Copies:1"), 1);
  ExpectCardTypeReadAtTheG4Word(*h->object, {"AC_FaxToNumber", "AC_FaxToSipNumber"});
}
// No value text is refused before anything is read: no target, no condition, with a set and without one.
TEST_F(Teskar4Fax, NoValueTextIsRefusedBeforeAnyRead) {
  Use(1);
  ASSERT_NE(Open(), nullptr);
  // Rows carry only the converter and its attribute number, as there is no value to give. The text
  // has to be tested before the target is looked up, or a read of 8 or 262 would appear for the
  // two size converters.
  ExpectNoValueTextReadsNothing(*h->object, {
      {"AC_PaperSize", 1041},
      {"AC_OutPaperSize", 1002},
      {"AC_CsutomPaperSizeS", 1382},
      {"AC_CsutomPaperSizeL", 1383},
  });
  Close();
}

}  // namespace
