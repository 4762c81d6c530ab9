// CQvDdmBilvarn26 and its derived classes: registrations and members, the setting converters by group, the
// keywords taken away from the base, the two widened converters, margins by paper name, user forms and the
// field flags after a setting string.
#include <set>
#include <string>
#include <vector>

#include "platform/spool/winspool.h"
#include "platform/text/text.h"
#include "settingslib/catalogue/bilvarn_drivers.h"
#include "settingslib/models/bilvarn/bilvarn.h"
#include "settingslib/models/tests/bilvarn_items.h"
#include "settingslib/models/tests/form_noting.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;
using catalogue::BilvarnDriverName;
using catalogue::kBilvarn26Models;
using catalogue::kBilvarn26Variant1Models;
using catalogue::kBilvarnIIModels;

class BilvarnTest : public ModelTest {
 protected:
  void SetUp() override { Install(BilvarnDriverName(kBilvarn26Models[0]), "2.6.1.3", BilvarnItems); }
  // Runs after SetUp has installed the base model, so this later Install has to take over before
  // Open is called.
  void InstallVariant1() { Install(BilvarnDriverName(kBilvarn26Variant1Models[0]), "2.6.1.3", BilvarnItems); }
  // Stores a form under the driver's user-paper name with number n, the paper that the word "User"
  // plus n refers to. The edges are in tenths of a millimetre, the long one first.
  void AddUserPaper(int n, LONG longEdge, LONG shortEdge) {
    HANDLE p = nullptr;
    // Adding a form changes the spooler's form list, so the printer is opened with full access
    // instead of the default rights.
    PRINTER_DEFAULTSW all{nullptr, nullptr, PRINTER_ALL_ACCESS};
    ASSERT_TRUE(OpenPrinterW(u"Model", &p, &all));
    std::u16string name = u"ユーザー定義" + plat::Utf8ToUtf16(std::to_string(n));
    // FORM_INFO_1 counts in thousandths of a millimetre and takes the width first, so 1480 by 900
    // becomes a width of 90000 and a height of 148000. The imageable area covers the whole sheet.
    FORM_INFO_1W form{0, name.data(), {shortEdge * 100, longEdge * 100}, {0, 0, shortEdge * 100, longEdge * 100}};
    ASSERT_TRUE(AddFormW(p, 1, reinterpret_cast<LPBYTE>(&form)));
    ClosePrinter(p);
  }
};

// Each model is tried at two neighbouring versions, one just under its lowest accepted version and
// one exactly on it, so a bound that moves by a single step in either direction fails.
TEST_F(BilvarnTest, RegistrationsByNameAndVersion) {
  std::vector<RegistrationCase> cases;
  auto add = [&](const catalogue::BilvarnModel& m, const char* below, const char* least, std::type_index made,
                 LONG detail) {
    cases.push_back({BilvarnDriverName(m), below});
    cases.push_back({BilvarnDriverName(m), least, made, detail, m.modelId, kKindPrinter});
  };
  for (const auto& m : kBilvarn26Models)
    add(m, m.modelId == 1171 ? "2.6.1.2" : "1.0.1.2", m.modelId == 1171 ? "2.6.1.3" : "1.0.1.3",
        typeid(CQvDdmBilvarn26), 149);
  for (const auto& m : kBilvarn26Variant1Models)
    add(m, m.modelId == 1170 ? "2.6.1.2" : "1.0.1.2", m.modelId == 1170 ? "2.6.1.3" : "1.0.1.3",
        typeid(CQvDdmBilvarn26Variant1), 149);
  for (const auto& m : kBilvarnIIModels) add(m, "1.0.0.0", "1.0.0.1", typeid(CQvDdmBilvarnII), 179);
  // A version far above the lowest one must still make the class, so the version check has no
  // upper bound at 9.0.0.0. The model id is written out here to pin the third entry to 4088.
  cases.push_back({BilvarnDriverName(kBilvarnIIModels[2]), "9.0.0.0", typeid(CQvDdmBilvarnII), 179, 4088});
  RunRegistrationCases(cases, BilvarnItems);
}

// The family's members follow what is left of the base's lists; the replacing ones moved to the end.
TEST_F(BilvarnTest, MemberLists) {
  for (bool variant : {false, true}) {
    SCOPED_TRACE(variant);
    if (variant) InstallVariant1();
    StartItems();
    ASSERT_NE(Open(), nullptr);
    const auto converters = Names(h->object->converters);
    // The names must be unique: a converter that replaces an inherited one has to remove the old
    // entry, not just add itself at the end.
    EXPECT_EQ(std::set<std::string>(converters.begin(), converters.end()).size(), converters.size());
    // Guards the iterator arithmetic below. Being strictly greater, it also demands that at least
    // one converter comes before the family's own 57.
    ASSERT_GT(converters.size(), 57u);
    if (!variant) {
      const std::vector<std::string> own(converters.end() - 57, converters.end());
      EXPECT_EQ(own.front(), "AC_SPL_SetDefault");
      EXPECT_EQ(own[14], "AC_GraphicDisporsal");
      EXPECT_EQ(own[23], "AC_InsertSheetPos");
      EXPECT_EQ(own[34], "AC_Screen");
      EXPECT_EQ(own[35], "AC_DelayedPrintHour");
      EXPECT_EQ(own.back(), "AC_AdjustColorBalance");
    } else {
      // The variant replaces two converters of its parent class, so both move behind
      // AC_AdjustColorBalance, which is the last entry in the parent's list.
      EXPECT_EQ(std::vector<std::string>(converters.end() - 3, converters.end()),
                (std::vector<std::string>{"AC_AdjustColorBalance", "AC_PrintMode", "AC_Res"}));
    }
    const auto rules = Names(h->object->rules);
    ASSERT_EQ(rules.size(), 42u);
    EXPECT_EQ(rules.front(), "CSR_DMPAPERUSERtoLONGEGGE_SHORTEDGE");
    EXPECT_EQ(rules[20], "CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE");
    EXPECT_EQ(rules.back(), "CSR_HDD");
    EXPECT_EQ(Names(h->object->deviceConverters),
              (std::vector<std::string>{"DEVAC_DuplexUnit", "DEVAC_HDD", "DEVAC_TrayModuleSelect",
                                        "DEVAC_CONFIDENTIALUSERNAME"}));
    EXPECT_EQ(Names(h->object->deviceRules),
              (std::vector<std::string>{"DEVCSR_JobOwnerName", "DEVCSR_JobOwnerNameUser"}));
    // BilvarnItems gives item 19 the value 5, yet the working value has to read -1.
    EXPECT_EQ(Working(19), -1);  // ignored
    Close();
  }
}

TEST_F(BilvarnTest, DefaultsAndPaperWords) {
  // Each value differs from the one in BilvarnItems, so the "SetDefault:" row passes only if the
  // converter really writes all sixteen items back.
  const std::vector<Item> changed = {{8, 12},  {262, 9},  {265, 1}, {481, 1}, {267, 3}, {325, 1},
                                     {321, 1}, {404, 1},  {405, 1}, {406, 1}, {336, 1}, {339, 1},
                                     {334, 1}, {4102, 1}, {388, 1}, {271, 257}};
  // A row holds the setting, the start values, the expected answer and the items expected
  // afterwards. A refused setting must leave its items alone: "LongAx3" without item 449 answers 0
  // and item 8 stays 9.
  RunSettings({
      {"SetDefault:", changed, 1,
       {{8, 9}, {262, 267}, {265, 7}, {481, 0}, {267, 0}, {325, 0}, {321, 0}, {404, 0}, {405, 0}, {406, 0},
        {336, 0}, {339, 0}, {334, 0}, {4102, 48}, {388, 0}, {271, 264}}},
      {"SetDefault:No", {}, 0},
      {"PaperSize:a4", {{8, 12}, {327, 0}}, 1, {{8, 9}, {327, 8}}},
      {"PaperSize:11X17", {}, 1, {{8, 3}, {327, 1}}},
      {"PaperSize:B4", {}, 1, {{8, 12}, {327, 13}}},
      {"PaperSize:A5", {{327, 5}}, 1, {{8, 11}, {327, 5}}},
      {"PaperSize:UserSetting", {}, 1, {{8, 256}}},
      {"PaperSize:LongA", {}, 0},
      {"PaperSize:SameAsPaperSize", {}, 0},
      {"PaperSize:LongAx3", {{449, kAbsent}}, 0, {{8, 9}}},
      {"OutPaper:A1", {}, 0},
      {"OutPaper:UserSetting", {}, 0},
      {"OutPaper:LongAx3", {}, 0},
      {"PaperType:Label", {}, 0},
      {"PaperTypeForAPS:Anything", {{4102, 0}}, 1, {{4102, 48}}},
      {"PaperTypeForAPS:Unsetup", {}, 0},
  });
  // User papers are numbered 281 plus n, so User7 gives 288 and User20 gives 301. Poster divisions
  // are packed as 256 times one count plus the other: 3X3 is 3 * 256 + 3 = 771, and LongAx4 writes
  // 256 + 4 = 260.
  RunSettings({
      {"PaperSize:OhhukuHagakiYoko", {}, 1, {{8, 82}}},
      {"PaperSize:User7", {}, 1, {{8, 288}}},
      {"PaperSize:LongAx4", {}, 1, {{8, 308}, {262, 311}, {321, 1}, {296, 260}, {453, 0}, {449, 0}}},
      {"OutPaper:LongA", {}, 1, {{262, 311}}},
      {"OutPaper:User20", {}, 1, {{262, 301}}},
      {"PosterDivision:3X3", {}, 1, {{296, 771}}},
      {"PaperType:OHP", {}, 1, {{388, 3}}},
      {"PaperType:User5", {}, 1, {{388, 17}}},
      {"PaperTypeForAPS:SuperThick", {}, 1, {{4102, 2}}},
  }, kWorkingOnly);
}

// "Tray2" from tray module 2, "Tray3" from 3, "Tray4" at 4; the cover trays have no "Auto".
TEST_F(BilvarnTest, TraysByModule) {
  // Each gate is tried on both sides of its bound: "Tray3" fails at module 2 and passes at 3. The
  // written value is not the tray's number, since "Tray2" writes 3 and "Tray3" writes 2. An absent
  // module item refuses.
  RunSettings({
      {"PaperSource:Tray2", {{805, 1}}, 0},
      {"PaperSource:Tray2", {{805, 2}}, 1, {{265, 3}}},
      {"PaperSource:Tray3", {{805, 2}}, 0},
      {"PaperSource:tray3", {{805, 3}}, 1, {{265, 2}}},
      {"PaperSource:Tray4", {{805, 3}}, 0},
      {"PaperSource:Tray4", {{805, kAbsent}}, 0},
      {"PaperSource:MSI", {}, 1, {{265, 4}}},
      {"OHPInsertSheetBin:Tray2", {{805, 1}}, 0},
      {"FaceCoverTray:Auto", {}, 0},
      {"ReverceCoverTray:Tray4", {{805, 3}}, 0},
  });
  RunSettings({
      {"OHPInsertSheetBin:Tray5", {}, 1, {{389, 4}}},
      {"OHPInsertSheetBin:Tray4", {{805, 4}}, 1, {{389, 257}}},
      {"FaceCoverTray:Tray3", {{805, 4}}, 1, {{407, 2}}},
      {"InsertSheetTray:MSI", {}, 1, {{409, 4}}},
  }, kWorkingOnly);
}

// The tray converters look their target up, then ask the tray module (805) once for each tray word it gates
// ("Tray2", "Tray3", "Tray4"), before any word is compared.
TEST_F(BilvarnTest, TrayConvertersAskTheModuleForEachGatedTrayBeforeTheWords) {
  ASSERT_NE(Open(), nullptr);
  const struct {
    const char* converter;
    LONG keyword;
    DWORD target;
  } cases[] = {
      {"AC_PaperSource", 1000, 265},  {"AC_OHPInsertSheetBin", 1075, 389},       {"AC_FrontCoverBin", 1138, 407},
      {"AC_BackCoverBin", 1139, 408}, {"AC_InsertSheetInterposerBin", 1140, 409},
  };
  for (const auto& c : cases) {
    CAttrConverter* converter = ConverterNamed(*h->object, c.converter);
    ASSERT_NE(converter, nullptr) << c.converter;
    // The same reads are expected for each word below, even one that needs no tray module, because
    // the gates are worked out before the comparison.
    const std::vector<DWORD> asked = {c.target, 805, 805, 805};
    // One ungated word, one gated word and one unknown word. With the module at 3 both tray words
    // are accepted, and the answer is picked by their first letter, so a word added here must keep
    // to that.
    for (const char* word : {"Tray1", "Tray3", "ZzNoSuchWord"})
      ExpectCallReads(std::string(c.converter) + " " + word,
                      [&](CAttrSet* set) { return converter->Convert(c.keyword, word, set); }, {},
                      {.items = {{c.target, 9}, {805, 3}}, .answer = word[0] == 'T' ? 1 : 0, .first = asked});
  }
  Close();
}

TEST_F(BilvarnTest, CoversPrintTypeAndJob) {
  // "PrintType:Yes" is refused while item 771 is 0 and accepted in the next run with 771 at 1.
  // "Delayed" is refused even then.
  RunSettings({
      {"CoverType:Back", {}, 0},
      {"PrintType:Yes", {}, 0},
      {"PrintType:No", {{334, 1}}, 1, {{334, 0}}},
      {"PrintType:Delayed", {{771, 1}}, 0},
      {"ColorMode:BlackAndWhite", {}, 1, {{270, 1}}},
      {"ColorMode:Color", {}, 0},
      {"Res:Auto", {{443, 3}, {20, 300}}, 1, {{20, 600}, {21, 600}, {443, 0}}},
      {"Res:1200", {}, 0},
      {"PrintMode:HighMinute", {}, 0},
      {"DashedLineCycle:3", {}, 1, {{4114, 12}}},
      {"DashedLineCycle:6", {}, 0},
      {"Screen:Resolution", {}, 1, {{511, 1}}},
      {"AdjustSharpness:High", {}, 1, {{553, 3}}},
      {"OutputSelection:NotSpecified", {{266, 5}, {444, 2}}, 1, {{444, 0}, {266, 1}}},
      {"OutBin:MainTray", {{266, 5}}, 1, {{266, 1}}},
  });
  RunSettings({
      {"CoverType:Top", {}, 1, {{404, 1}, {505, 1}}},
      {"CoverType:Blank", {{505, 1}}, 1, {{404, 1}, {505, 0}}},
      {"PrintType:SamplePrint", {{771, 1}}, 1, {{334, 2}}},
      {"PrintType:Yes", {{771, 1}}, 1, {{334, 1}}},
  }, kWorkingOnly);
  // The document name of a confidential print: at most 12 bytes, a double-byte character counting two.
  const std::string sixWide = "\x82\xa0\x82\xa0\x82\xa0\x82\xa0\x82\xa0\x82\xa0";
  // Twelve bytes pass and thirteen fail. The last row has only seven characters but 13 bytes,
  // which shows that the limit counts bytes.
  RunSettings({
      {"ConfidentialDocumentName:abcdefghijkl", {}, 1, {}, {}, {{347, "abcdefghijkl"}}},
      {"ConfidentialDocumentName:abcdefghijklm", {}, 0},
      {"ConfidentialDocumentName:" + sixWide, {}, 1, {}, {}, {{347, sixWide}}},
      {"ConfidentialDocumentName:" + sixWide + "x", {}, 0},
  }, kWorkingOnly);
}

// Insert pages 2 to 9999, each into the first position not above 0, so a gap is filled and no page is written
// over; a full list refuses; the empty value clears all.
TEST_F(BilvarnTest, InsertPositions) {
  std::vector<Item> full;
  for (DWORD id = 415; id <= 434; ++id) full.push_back({id, 5});
  // 1 and 10000 lie just outside the range. Page 8 is valid in itself and fails only because all
  // twenty positions are taken.
  RunSettings({
      {"InsertPaperPos:1", {}, 0},
      {"InsertPaperPos:10000", {}, 0},
      {"InsertPaperPos:8", full, 0},
      {"InsertPaperPos:abc", {}, 0},
  });
  // Digits are read up to the first other character, so "5x" inserts page 5. A negative entry
  // counts as free: with -4 in 415, page 7 goes there and not behind the 6.
  RunSettings({
      {"InsertPaperPos:2", {}, 1, {{415, 2}, {416, 0}}},
      {"InsertPaperPos:9999", {{415, 3}}, 1, {{415, 3}, {416, 9999}}},
      {"InsertPaperPos:5x", {}, 1, {{415, 5}}},
      {"InsertPaperPos:7", {{415, 3}, {416, 0}, {417, 5}}, 1, {{415, 3}, {416, 7}, {417, 5}}},
      {"InsertPaperPos:7", {{415, -4}, {416, 6}}, 1, {{415, 7}, {416, 6}}},
      {"InsertPaperPos:", {{415, 3}, {420, 9}, {434, 2}}, 1, {{415, 0}, {420, 0}, {434, 0}}},
  }, kWorkingOnly);
}

TEST_F(BilvarnTest, CustomPaperEdges) {
  // The long edge is kept in both 9 and 556. If 556 is absent the setting is refused before 9 is
  // touched, so the pair cannot drift apart.
  RunSettings({
      {"CustomPaperSizeS:749", {}, 0},
      {"CustomPaperSizeS:2971", {}, 0},
      {"CustomPaperSizeL:1479", {}, 0},
      {"CustomPaperSizeL:9000", {}, 1, {{9, 9000}, {556, 9000}}},
      {"CustomPaperSizeL:9001", {}, 0},
      {"CustomPaperSizeL:3000", {{556, kAbsent}}, 0, {{9, 2970}}},
  });
  RunSettings({
      {"CustomPaperSizeS:750", {}, 1, {{10, 750}, {555, 750}}},
      {"CustomPaperSizeS:2970", {}, 1, {{10, 2970}, {555, 2970}}},
  }, kWorkingOnly);
}

// Keywords the base takes and this family refuses whatever the value; graphic disposal on the 9x family only.
TEST_F(BilvarnTest, RefusedKeywords) {
  // Items 23 and 4104 are not in BilvarnItems, so their rows supply them; otherwise a 0 could come
  // from the missing item instead of the refused keyword.
  RunSettings({
      {"DelayedPrintHour:3", {}, 0},
      {"DelayedPrintMinute:30", {}, 0},
      {"SintenBoxNumber:1", {}, 0},
      {"SintenBoxPassword:1234", {}, 0},
      {"MixPageOrientation:Yes", {}, 0},
      {"AdjustQuality:Offer", {}, 0},
      {"IntentType:Saturation", {{23, 0}}, 0},
      {"GrayH:Text", {{4104, 0}}, 0},
      {"Trapping:Yes", {}, 0},
      {"AdjustColorBalance:Yes", {}, 0},
      {"GraphicDisposal:Yes", {}, 0},
      {"GraphicDisposal:No", {}, 0},
  });
  // The switch holds for the runs that follow, so the refusals of "GraphicDisposal" above have to
  // come first.
  Use9xFamily();
  RunSettings({
      {"GraphicDisposal:Maybe", {}, 0},
  });
  // The stored value is inverted: "Yes" writes 0 and "No" writes 1.
  RunSettings({
      {"GraphicDisposal:Yes", {{452, 1}}, 1, {{452, 0}}},
      {"GraphicDisposal:No", {}, 1, {{452, 1}}},
  }, kWorkingOnly);
}

// Variant1 and BilvarnII add the high-speed print mode and 1200 dpi.
TEST_F(BilvarnTest, WidenedConverters) {
  for (const auto& m : {kBilvarn26Variant1Models[1], kBilvarnIIModels[0]}) {
    SCOPED_TRACE(m.modelId);
    // Each model is installed at the lowest version its registration accepts.
    Install(BilvarnDriverName(m), m.modelId == 4086 ? "1.0.0.1" : "1.0.1.3", BilvarnItems);
    RunSettings({
        {"PrintMode:HighMinute", {}, 1, {{271, 257}}},
        {"Res:2400", {}, 0},
        {"PrintMode:HighQuality", {}, 0},
    });
    // Checked on the working values only, because in the normal print mode the rule
    // PRINTMODEtoRESOLUTION refuses 1200 dpi at the commit.
    RunSettings({
        {"Res:1200", {}, 1, {{20, 1200}, {21, 1200}, {443, 4}}},
    }, kWorkingOnly);
  }
}

TEST_F(BilvarnTest, MarginsByPaperName) {
  // The form must be stored before the margins are asked for: User7, which has none, is refused
  // even with zero margins.
  AddUserPaper(3, 1480, 900);
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // No single margin may be negative or above 500, and opposite margins must leave some width.
  // User3 is 900 wide, so 449 + 450 = 899 passes and 450 + 450 = 900 fails.
  RunMarginCases({
      {"A4", {500, 0, 500, 0}, 1},
      {"a4", {0, 0, 0, 501}, 0},
      {"A4", {-1, 0, 0, 0}, 0},
      {"LongA", {500, 500, 500, 500}, 1},
      {"LongA", {0, 1100, 0, 1000}, 0},
      {"LongAx4", {0, 500, 0, 500}, 1},
      {"Monarch", {500, 0, 483, 0}, 1},
      {"Monarch", {500, 0, 484, 0}, 0},
      {"User3", {449, 0, 450, 0}, 1},
      {"User3", {450, 0, 450, 0}, 0},
      {"User7", {0, 0, 0, 0}, 0},
      {"UserSetting", {0, 0, 0, 0}, 0},
      {"SameAsPaperSize", {0, 0, 0, 0}, 0},
  });
}

// A user paper's margins ask its form with the width and length at -1.
TEST(Bilvarn26Forms, MarginsOfAUserPaperAskItsFormFromMinusOne) {
  FormNoting<CQvDdmBilvarn26> model(0, "Model", "D", kKindPrinter, 149, 1171, 0x02060103, 46);
  ExpectMarginFormReads(model, "LongA", -1);
}

TEST_F(BilvarnTest, UserForms) {
  // Numbers run up to 20, and the long edge may not be below the short one. Unit 1 is a tenth of a
  // millimetre and unit 2 a hundredth of an inch, so 1169 by 827 is A4. In unit 2 an edge of 295
  // passes although it is 74.93 mm, slightly under the 75 mm asked in unit 1.
  RunUserForms({
      {3, 2970, 2100, 1, true},
      {21, 2970, 2100, 1, false},
      {1, 2100, 2970, 1, false},
      {1, 1169, 827, 2, true},
      {1, 9000, 750, 1, true},
      {1, 9001, 750, 1, false},
      {1, 1480, 749, 1, false},
      {1, 3543, 295, 2, true},
      {1, 582, 295, 2, false},
  });
}

// After a setting string the custom paper's field flags are set, any other paper clears them.
TEST_F(BilvarnTest, FieldFlagsFollowThePaper) {
  // The two flags are 0x4 and 0x8, together 0xC: 0x10001 becomes 0x1000D, and 0x1000F drops to
  // 0x10003. The other bits must survive, and a stored user paper clears the flags just as A4
  // does.
  RunSettings({
      {"PaperSize:UserSetting", {{6, 0x10001}}, 1, {{6, 0x1000D}}},
      {"PaperSize:A4", {{6, 0x1000F}}, 1, {{6, 0x10003}}},
      {"PaperSize:User3", {{6, 0xC}}, 1, {{6, 0}}},
  }, kWorkingOnly);
}

// Without the duplex unit one-sided printing is written first; a booklet then ends in a write of its own.
TEST_F(BilvarnTest, DuplexUnitWritesTheBookletOnItsOwn) {
  ASSERT_NE(Open(), nullptr);
  RunDuplexUnitWritesTheBookletOnItsOwn(*h->object);
  Close();
}

}  // namespace
