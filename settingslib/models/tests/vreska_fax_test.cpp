// The Vreska and Prazel fax classes: paper sizes by paper-size group, the custom long edge, rotation, the
// user-paper rule, the paper-size group correction and the fax destinations.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/spool/winspool.h"
#include "settingslib/catalogue/vreska_drivers.h"
#include "settingslib/models/tembrol/vreskafax.h"
#include "settingslib/models/tests/fax_destination_runner.h"
#include "settingslib/models/tests/vreska_items.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;
using fax_record::kDialled;
using fax_record::kShortDial;
using fax_record::kSip;


// A user paper of the printer, as the spooler keeps it.
void AddUserPaper(int n, LONG longEdge, LONG shortEdge) {
  HANDLE p = nullptr;
  PRINTER_DEFAULTSW all{nullptr, nullptr, PRINTER_ALL_ACCESS};
  ASSERT_TRUE(OpenPrinterW(u"Model", &p, &all));
  std::u16string name = u"ユーザー定義" + plat::Utf8ToUtf16(std::to_string(n));
  FORM_INFO_1W form{0, name.data(), {longEdge * 100, shortEdge * 100}, {0, 0, longEdge * 100, shortEdge * 100}};
  ASSERT_TRUE(AddFormW(p, 1, reinterpret_cast<LPBYTE>(&form)));
  ClosePrinter(p);
}

class FaxLine : public FaxDestinationTest {
 protected:
  // Each case on a fresh printer, after a name for the next destination: a refused setting leaves the staging
  // record (the name included) and the count, an accepted one completes the record and raises the count.
  void RunDestinations(const std::vector<DestinationCase>& cases) {
    for (const DestinationCase& c : cases) {
      bool named = false;
      const auto give = [&] {
        GivenBook(c.book, c.count);
        Given(c.given);
      };
      // A name for the next destination, where the book has room for one.
      const auto name = [&] {
        named = qvPAPI_SetEX(h, "FaxToName:Sato") == 1;
        EXPECT_EQ(named, c.count < 200);
      };
      // The record completed: the case's (an empty one where it names none), a dialled number on no line
      // unless it names its kind and line.
      const auto check = [&](const BYTE* r) {
        FaxDestination want = c.want.record;
        want.name = named ? "Sato" : "";
        EXPECT_EQ(ReadFaxRecord(r), want);
        EXPECT_EQ(fax_record::GetShort(r, fax_record::kKind), c.kind.value_or(kDialled));
        EXPECT_EQ(fax_record::GetShort(r, fax_record::kLine), c.line.value_or(0));
      };
      RunDestination(c.settings, c.accepted, c.count, 200, give, name, check);
    }
  }
};

class VreskaFax : public FaxLine {
 protected:
  void SetUp() override { Install(catalogue::VreskaFaxDriverName(), "2.7.0.2", VreskaFaxItems); }
};
class PrazelFax : public FaxLine {
 protected:
  void SetUp() override { Install(catalogue::PrazelFaxDriverName(), "2.9.0.1", VreskaFaxItems); }
};

// A given book fills no more records than the stored book holds.
TEST_F(VreskaFax, GivenBookStaysInsideTheBook) {
  StartItems();
  const std::vector<BYTE>& bytes = CMemoryItems::items[52994].bytes;
  const size_t records = bytes.size() / fax_record::kSize;
  ASSERT_GT(records, 0u);
  GivenBook(std::vector<BookRecord>(records + 2, {fax_record::kDialled, "1"}), 3);
  EXPECT_EQ(bytes.size(), records * fax_record::kSize);
  EXPECT_STREQ(reinterpret_cast<const char*>(bytes.data() + (records - 1) * fax_record::kSize +
                                             fax_record::kNumber.offset),
               "1");
  EXPECT_EQ(Int(380), 3);
}

TEST_F(VreskaFax, PaperSizesByPaperSizeGroup) {
  RunSettings({
      {"PaperSize:c5", {{804, kAbsent}}, 1, {{8, 28}}},
      {"PaperSize:A1", {{327, 5}}, 1, {{8, 270}, {327, 5}}},
      {"PaperSize:A4", {{327, kAbsent}}, 0},
      {"PaperSize:JENVKAKU2", {{804, 1}}, 1, {{8, 71}}},
      {"PaperSize:4X6", {{804, 1}}, 0},
      {"PaperSize:4X6", {{804, 2}}, 1, {{8, 278}}},
      {"PaperSize:16KAI", {{804, 2}, {806, 0}, {327, 5}}, 1, {{8, 258}, {327, 5}}},
      {"PaperSize:16KAIW", {{804, 2}, {806, 0}}, 0},
      {"PaperSize:8KAIW", {{804, 2}, {806, 1}}, 1, {{8, 282}}},
      {"PaperSize:5.5X8.5", {{804, 1}}, 0},
      {"PaperSize:5.5X8.5", {{804, 3}}, 1, {{8, 6}}},
      {"PaperSize:C4", {}, 0},
      {"PaperSize:SRA3", {}, 0},
      {"OutPaper:5.5X8.5", {{804, 1}}, 1, {{262, 6}}},
      {"OutPaper:7.25X10.5", {{804, 1}}, 0},
      {"OutPaper:7.25X10.5", {{804, 0}}, 1, {{262, 7}}},
      {"OutPaper:JENVKAKU2", {{804, 1}}, 1, {{262, 71}}},
      {"OutPaper:A1", {}, 0},
      {"OutPaper:10X11", {}, 0},
      {"OutPaper:User20", {}, 1, {{262, 301}}},
  }, kWorkingOnly);
}

TEST_F(PrazelFax, PaperSizesEdgesAndRotation) {
  RunSettings({
      {"PaperSize:COM10", {{804, 1}}, 0},
      {"PaperSize:COM10", {{804, 2}}, 1, {{8, 20}}},
      {"PaperSize:COM10", {{804, kAbsent}}, 0},
      {"PaperSize:JENVKAKU2", {{804, 1}}, 0},
      {"PaperSize:JENVCHOU3", {{804, 1}}, 1, {{8, 73}}},
      {"PaperSize:A4", {{327, kAbsent}}, 1, {{8, 9}}},
      {"PaperSize:16KAIW", {{804, 2}, {806, 1}}, 1, {{8, 283}}},
      {"OutPaper:5.5X8.5", {{804, 1}}, 0},
      {"OutPaper:5.5X8.5", {{804, 3}}, 1, {{262, 6}}},
      {"OutPaper:Monarch", {{804, 0}}, 1, {{262, 37}}},
      {"CustomPaperSizeL:4830", {}, 1, {{9, 4830}, {556, 4830}}},
      {"CustomPaperSizeL:980mm", {}, 1, {{9, 980}, {556, 980}}},
      {"CustomPaperSizeL:4831", {}, 0},
      {"CustomPaperSizeL:979", {}, 0},
      {"Rotate:portlait", {}, 1, {{437, 2}}},
      {"Rotate:Portland", {}, 0},
      {"ClipCoordinate:Yes", {}, 1, {{8235, 1}}},
  }, kWorkingOnly);
}

TEST_F(VreskaFax, CustomLongEdgeOfTheFaxLine) {
  RunSettings({
      {"CustomPaperSizeL:4320", {}, 1, {{9, 4320}, {556, 4320}}},
      {"CustomPaperSizeL:4321", {}, 0},
      {"Rotate:Portland", {}, 1, {{437, 3}}},
  }, kWorkingOnly);
}

// User papers as the printed size: the shorter edge 890 to 2970, the longer to 4320 (4830 for the Prazel fax).
void AddUserPapers() {
  AddUserPaper(3, 1000, 1000);
  AddUserPaper(4, 1000, 800);
  AddUserPaper(5, 4320, 1000);
  AddUserPaper(6, 4321, 1000);
  AddUserPaper(7, 4830, 1000);
  AddUserPaper(8, 4831, 1000);
}
constexpr const char* kUserPaperRule = "PAPERSIZEtoPAPERSIZE_USERDEFINITION";

TEST_F(VreskaFax, UserPaperRule) {
  AddUserPapers();
  RunRules({
      {"PaperSize:User3,OutPaper:SameAsPaperSize", {}, ""},
      {"OutPaper:User3", {}, ""},
      {"PaperSize:User4,OutPaper:SameAsPaperSize", {}, kUserPaperRule},
      {"PaperSize:User4,OutPaper:A4", {}, ""},
      {"PaperSize:User5,OutPaper:SameAsPaperSize", {}, ""},
      {"PaperSize:User6,OutPaper:SameAsPaperSize", {}, kUserPaperRule},
      {"PaperSize:User7,OutPaper:SameAsPaperSize", {}, kUserPaperRule},
      {"PaperSize:User9,OutPaper:SameAsPaperSize", {}, kUserPaperRule},
  });
}
TEST_F(PrazelFax, UserPaperRule) {
  AddUserPapers();
  RunRules({
      {"PaperSize:User6,OutPaper:SameAsPaperSize", {}, ""},
      {"OutPaper:User7", {}, ""},
      {"PaperSize:User8,OutPaper:SameAsPaperSize", {}, kUserPaperRule},
      {"PaperSize:User4,OutPaper:SameAsPaperSize", {}, kUserPaperRule},
  });
}

TEST_F(VreskaFax, PaperSizeGroupCorrection) {
  RunOptionCases({
      {"group 1", {{804, 1}, {8, 278}, {262, 278}}, 1, {{8, 9}, {262, 267}}},
      {"group 1 keeps COM10", {{804, 1}, {8, 20}}, 1, {{8, 20}}},
      {"group 2 lacks JENVKAKU2", {{804, 2}, {8, 71}}, 1, {{8, 9}}},
      {"group 0", {{804, 0}, {8, 71}, {262, 12}}, 1, {{8, 9}, {262, 267}}},
      {"group 7", {{804, 7}, {8, 71}}, 1, {{8, 71}}},
  });
}

TEST_F(PrazelFax, PaperSizeGroupCorrection) {
  RunOptionCases({
      {"group 1 lacks C5", {{804, 1}, {8, 28}}, 1, {{8, 9}}},
      {"group 0 keeps JENVKAKU2 as output", {{804, 0}, {262, 71}}, 1, {{262, 71}}},
      {"group 2 keeps it too", {{804, 2}, {8, 71}}, 1, {{8, 71}}},
  });
}

// ---- destinations

std::vector<BookRecord> Ranges(int n, std::vector<BookRecord> more = {}) {
  std::vector<BookRecord> r(n, BookRecord{kShortDial, "01**"});
  r.insert(r.end(), more.begin(), more.end());
  return r;
}

const FaxDestination kPlain{"0312345678", "", "", 0, 0, 0, "", 0, 0, ""};
const std::vector<Item> kG4 = {{784, 1}, {826, 2}};
std::string Quoted(const std::string& keyword, const std::string& value) { return keyword + ":\"" + value + "\""; }

const std::vector<DestinationCase> kDestinations = {
    {"FaxToNumber:0312345678[G3]", {}, true, kPlain},
    {"FaxToNAISEN:0312345678[G3]", {}, true, kPlain, kDialled, 1},
    {"FaxToGAISEN:0312345678[KOKUSAI]", {}, true, {"0312345678", "", "", 1, 0, 0, "", 0, 0, ""}, kDialled, 2},
    {"FaxToNumber:0312345678<12#/*9>[G3]", {}, true, {"0312345678", "12#", "*9", 0, 0, 0, "", 0, 0, ""}},
    {"FaxToNumber:0312345678<12/>[G3]", {}, true, {"0312345678", "12", "", 0, 0, 0, "", 0, 0, ""}},
    {"FaxToNumber:0312345678</9>x[G3]", {}, true, {"0312345678", "", "9", 0, 0, 0, "", 0, 0, ""}},
    {"FaxToNumber:03<//>[G3]", {}, false},
    {"FaxToNumber:03</>[G3]", {}, true, {"03</>", "", "", 0, 0, 0, "", 0, 0, ""}},
    {"FaxToNumber:0312345678<1a/>[G3]", {}, false},
    {"FaxToNumber:[G3]", {}, false},
    {"FaxToNumber:0312345678[g3]", {}, false},
    {"FaxToNumber:0312345678", {}, false},
    {"FaxToNumber:0312345678[G4]", kG4, true, {"0312345678", "", "", 2, 0, 0, "", 0, 0, ""}},
    {"FaxToNumber:0312345678[G4]", {{784, 1}, {826, 1}}, false},
    {"FaxToNAISEN:0312345678[G4]", {{784, 0}, {826, 2}}, false},
    {"FaxToNumber:0312345678[G3]", {{826, 0}}, false},
    {"FaxToShortNumber:12", {{826, 0}}, true, {"12", "", "", 0, 0, 0, "", 0, 0, ""}, kShortDial},
    {"FaxToSipNumber:1234[G3]", {{826, 0}}, true, {"1234", "", "", 0, 0, 0, "", 0, 0, ""}, kSip},
    {"FaxToSipNumber:1234[G3]", {{827, 0}}, false},
    {"FaxToSipNumber:1234[5678][G3]", {}, true, {"1234[5678]", "", "", 0, 0, 0, "", 0, 0, ""}, kSip},
    {"FaxToNumber:1234[5678][G3]", {}, false},
    {"FaxToSipNumber:" + std::string(128, 's') + "[G3]", {}, true,
     {std::string(128, 's'), "", "", 0, 0, 0, "", 0, 0, ""}, kSip},
    {"FaxToSipNumber:" + std::string(129, 's') + "[G3]", {}, false},
    {"FaxToSipNumber:1234[G4]", kG4, true, {"1234", "", "", 2, 0, 0, "", 0, 0, ""}, kSip},
    {"FaxToNumber:0312345678[G3,SHINTEN]", {}, true, kPlain},
    {"FaxToNumber:0312345678[G3,SHINTEN/12/1234]", {}, true, {"0312345678", "", "", 0, 1, 12, "1234", 0, 0, ""}},
    {"FaxToNumber:0312345678[G3,SHINTEN/12ab]", {}, true, {"0312345678", "", "", 0, 1, 12, "", 0, 0, ""}},
    {"FaxToNumber:0312345678[G3,SHINTEN/12/123]", {}, false},
    {"FaxToNumber:0312345678[G3,SHINTEN/0]", {}, false},
    {"FaxToNumber:0312345678[G3,SHINTEN/1000]", {}, false},
    // Box and relay numbers by their low 16 bits.
    {"FaxToNumber:0312345678[G3,SHINTEN/65537]", {}, true, {"0312345678", "", "", 0, 1, 1, "", 0, 0, ""}},
    {"FaxToNumber:0312345678[G3,SHINTEN/65536]", {}, false},
    {"FaxToNumber:0312345678[G3,SHINTEN/4294967301]", {}, true, {"0312345678", "", "", 0, 1, 5, "", 0, 0, ""}},
    {"FaxToSipNumber:1234[G3,SHINTEN/4294967301]", {}, true, {"1234", "", "", 0, 1, 5, "", 0, 0, ""}, kSip},
    {"FaxToSipNumber:1234[G3,SHINTEN/66535]", {}, true, {"1234", "", "", 0, 1, 999, "", 0, 0, ""}, kSip},
    {Quoted("FaxToNumber", "0312345678[G3,CHUUKEI/65541/1/TRUE]"), {}, true,
     {"0312345678", "", "", 0, 2, 0, "", 5, 1, "1"}},
    {Quoted("FaxToNumber", "0312345678[G3,CHUUKEI/5/01,#2,3*/TRUE]"), {}, true,
     {"0312345678", "", "", 0, 2, 0, "", 5, 1, "01,#2,3*"}},
    {Quoted("FaxToNumber", "0312345678[G3,CHUUKEI/5/00/TRUE]"), {}, false},
    {Quoted("FaxToNumber", "0312345678[G3,CHUUKEI/5/#0/TRUE]"), {}, false},
    {Quoted("FaxToNumber", "0312345678[G3,CHUUKEI/5/1/true]"), {}, false},
    {Quoted("FaxToNumber", "0312345678[G3,CHUUKEI/5/1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1/TRUE]"), {},
     false},
    {"FaxToShortNumber:2000", {}, true, {"2000", "", "", 0, 0, 0, "", 0, 0, ""}, kShortDial},
    {"FaxToShortNumber:2001", {}, false},
    {"FaxToShortNumber:0", {}, false},
    {"FaxToShortNumber:21**", {}, false},
    {"FaxToShortNumber:12*3", {}, false},
    {"FaxToShortNumber:12345", {}, false},
    // The 200th record is the last; the weight of six ranges is the budget, five and one of 99 leave one.
    {"FaxToNumber:0312345678[G3]", {}, true, kPlain, kDialled, 0, {}, 199},
    {"FaxToNumber:0312345678[G3]", {}, false, {}, kDialled, 0, {}, 200},
    {"FaxToNumber:0312345678[G3]", {}, false, {}, kDialled, 0, Ranges(6), 6},
    {"FaxToNumber:0312345678[G3]", {}, true, kPlain, kDialled, 0, Ranges(5, {{kShortDial, "00**"}}), 6},
    {"FaxToShortNumber:12**", {}, false, {}, kShortDial, 0, Ranges(5, {{kShortDial, "00**"}}), 6},
    {"FaxToShortNumber:20**", {}, true, {"20**", "", "", 0, 0, 0, "", 0, 0, ""}, kShortDial, 0,
     Ranges(5, {{kShortDial, "00**"}}), 6},
    // A SIP record weighs as a dialled number.
    {"FaxToNumber:0312345678[G3]", {}, true, kPlain, kDialled, 0, Ranges(5, {{kSip, "a**b"}}), 6},
};

TEST_F(VreskaFax, Destinations) {
  RunDestinations(kDestinations);
}
TEST_F(PrazelFax, DestinationsOfTheVreskaFax) {
  RunDestinations(kDestinations);
}

// The passwords of a destination reach the trace masked.
TEST_F(VreskaFax, DestinationPasswordsMaskedInTheTrace) {
  StartItems();
  SinkScope s;
  ASSERT_NE(Open(kLogTrace), nullptr);
  EXPECT_EQ(qvPAPI_SetEX(h, "FaxToNumber:0311<12/9090>[G3,SHINTEN/12/4141]"), 1);
  EXPECT_EQ(qvPAPI_SetEX(h, "FaxToSipNumber:a[1]<5/7373>[G3,SHINTEN/7/8282]"), 1);
  for (const std::string& l : s.sink.Texts())
    for (const char* secret : {"9090", "4141", "7373", "8282"}) EXPECT_EQ(l.find(secret), std::string::npos) << l;
}

// The fax paper sizes look their targets up, then ask a word's conditions only when that word is the value: the
// group (804), for the 8K/16K pairs then their kind (806).
TEST_F(VreskaFax, PaperSizesAskTheirConditionsAtTheWord) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  ExpectRefusedWordReads(*h->object, {
      {"AC_PaperSize", 1041, {8, 327}},
      {"AC_OutPaperSize", 1002, {262}},
  });
  const std::vector<Item> sizes = {{8, 9}, {327, 0}, {262, 9}, {804, 2}, {806, 0}};
  RunConverterReads(*h->object, {
      {"AC_PaperSize", 1041, "A4", sizes, 1, {8, 327, 8, 327, 8, 327}},
      {"AC_PaperSize", 1041, "B4", sizes, 1, {8, 327, 804, 8, 327, 8, 327}},
      {"AC_PaperSize", 1041, "16KAIW", sizes, 0, {8, 327, 804, 806}},
      {"AC_PaperSize", 1041, "5.5X8.5", sizes, 0, {8, 327, 804}},
      {"AC_OutPaperSize", 1002, "8KAI", sizes, 1, {262, 804, 806, 262, 262}},
  });
  Close();
}
TEST_F(PrazelFax, PaperSizesAskTheirConditionsAtTheWord) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  ExpectRefusedWordReads(*h->object, {
      {"AC_PaperSize", 1041, {8}},
      {"AC_OutPaperSize", 1002, {262}},
  });
  const std::vector<Item> sizes = {{8, 9}, {262, 9}, {804, 2}, {806, 0}};
  RunConverterReads(*h->object, {
      {"AC_PaperSize", 1041, "A4", sizes, 1, {8, 8, 8}},
      {"AC_PaperSize", 1041, "B4", sizes, 1, {8, 804, 8, 8}},
      {"AC_PaperSize", 1041, "16KAIW", sizes, 0, {8, 804, 806}},
      {"AC_OutPaperSize", 1002, "8KAI", sizes, 1, {262, 804, 806, 262, 262}},
  });
  Close();
}

}  // namespace

namespace {

// The G4 kit (784) is read only at a "G4" mode word, with the card type; the extended memory (785) only at a
// card-2 short number's range that it widens.
TEST_F(VreskaFax, OptionsReadWhereTheValueUsesThem) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  ASSERT_EQ(qvPAPI_SetEX(h, "Copies:1"), 1);
  RunFaxOptionReads(*h->object, ModeWordFaxOptionRows({
      {"AC_FaxToSipNumber", 1408, "a[G3]", 2, 1, false, false},
      {"AC_FaxToShortNumber", 1154, "12", 2, 1, false, false},
      {"AC_FaxToShortNumber", 1154, "12", 1, 1, false, false},
  }));
}

}  // namespace
