// The Dorvel maintenance generation: member lists, setting converters of the class and its variant,
// finishing, folding and tray rules, device options, the status and device records and the fax destinations.
#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "settingslib/catalogue/dorvel_drivers.h"
#include "settingslib/models/dorvel/dorvel.h"
#include "settingslib/models/tests/dorvel_items.h"
#include "settingslib/models/tests/fax_destination_runner.h"
#include "settingslib/rules/fax_destination.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/item_lists.h"

namespace {

using namespace modeltest;

// Checks one driver class and its variant, from setting strings and device updates down to single
// item reads. Each test calls Use, whose model number decides which of the two is made; rows then
// list the items to start from and those expected afterwards. Later tests also fix the order of
// the reads: a converter looks its targets up, asks its conditions and goes over the targets again
// for a write, and Joined, WriteReads and Written build these sequences. The fax tests reach the
// same class through a fax driver and follow destinations into the fax book.
constexpr const char* kMainteVersion = "2.5.49.1";
constexpr const char* kVariantVersion = "2.5.54.1";

// Building on FaxDestinationTest gives printer and fax tests one fixture. This class picks no
// driver by itself, so a test has to call Use before it opens an object.
class DorvelMainte : public FaxDestinationTest {
 protected:
  // Printers 6 to 11 (and their fax drivers) make the class from kMainteVersion, printers 0 to 5 its variants
  // from kVariantVersion.
  void Use(int model, bool fax = false) {
    const std::string name = fax ? catalogue::DorvelFaxDriverName(model) : catalogue::DorvelDriverName(model);
    // Version and model change together: model 5 gets the variant's version and 6 the class's, for
    // fax drivers as for printers.
    Install(name, model < 6 ? kVariantVersion : kMainteVersion, DorvelMainteItems);
  }
};

// The lists end with the class's own members, each in the place of an inherited one of the same name.
struct MemberCase {
  int model;
  bool fax;
  std::vector<std::string> lastConverters, lastRules, lastDeviceConverters;
};
class DorvelMainteMembers : public DorvelMainte, public ::testing::WithParamInterface<MemberCase> {};
TEST_P(DorvelMainteMembers, ListsAfterConstruction) {
  const MemberCase& c = GetParam();
  Use(c.model, c.fax);
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const auto converters = Names(h->object->converters);
  const auto rules = Names(h->object->rules);
  const auto devices = Names(h->object->deviceConverters);
  // The totals are the same for all four cases. A member that takes the place of an inherited one
  // leaves them unchanged, so a total one too high can point to a member added beside its
  // namesake.
  EXPECT_EQ(converters.size(), 151u);
  EXPECT_EQ(rules.size(), 110u);
  EXPECT_EQ(devices.size(), 10u);
  EXPECT_EQ(Names(h->object->deviceRules).size(), 6u);
  // Copies the last n names; n must not exceed the list's size, or the start would lie before the
  // first element.
  auto tail = [](const std::vector<std::string>& all, size_t n) {
    return std::vector<std::string>(all.end() - static_cast<std::ptrdiff_t>(n), all.end());
  };
  EXPECT_EQ(tail(converters, c.lastConverters.size()), c.lastConverters);
  EXPECT_EQ(tail(rules, c.lastRules.size()), c.lastRules);
  EXPECT_EQ(tail(devices, c.lastDeviceConverters.size()), c.lastDeviceConverters);
  EXPECT_EQ(Working(19), -1);  // ignored
}
// Order is part of the check: DEVAC_ROMVERSION stands before the booklet tray and finisher
// corrections in the class (model 6) and after them in the variant (model 0).
INSTANTIATE_TEST_SUITE_P(
    Classes, DorvelMainteMembers,
    ::testing::Values(
        MemberCase{6, false,
                   {"AC_SPL_SetDefault", "AC_PosterDivision", "AC_UseSaddleStapler", "AC_Folding", "AC_Staple",
                    "AC_OutputSelection"},
                   {"CSR_OPTION_BOOKLET_TRAYtoSTAPLE_SADDLE_STITCHING", "CSR_INPUTBINtoSTAPLE_SADDLE_STITCHING",
                    "CSR_PAPERSOURCEtoPAPERTYPEAPS", "CSR_PAPERSOURCEtoPAPERTYPE"},
                   {"DEVAC_ROMVERSION", "DEVAC_BookletTray", "DEVAC_Finisher"}},
        MemberCase{0, false, {"AC_PrintType", "AC_Qualitytype", "AC_UseSaddleStapler", "AC_Folding"},
                   {"CSR_PAPERSOURCEtoPAPERTYPE"}, {"DEVAC_BookletTray", "DEVAC_Finisher", "DEVAC_ROMVERSION"}},
        MemberCase{7, true, {"AC_AdjustColorBalance", "AC_FaxToNAISEN", "AC_FaxToGAISEN", "AC_FaxToNumber"},
                   {"CSR_PAPERSOURCEtoPAPERTYPE", "CSR_OUTPAPERtoPAPERTYPE"}, {"DEVAC_Finisher"}},
        MemberCase{1, true, {"AC_AdjustColorBalance", "AC_FaxToNAISEN", "AC_FaxToGAISEN", "AC_FaxToNumber"},
                   {"CSR_OUTPAPERtoPAPERTYPE"}, {"DEVAC_Finisher"}}));

// Finisher (807), booklet tray (794), controller version (1029), orientation (7), pages per sheet (295).
TEST_F(DorvelMainte, Converters) {
  Use(6);
  // Saddle work moves four items together: "UseSaddleStapler:Yes" sets 4112, 320, 326 and 4097 to
  // 2, 11, 0x0808 and 5. "No" takes them back to 0, but a row with staple 3 and fold 4 keeps both.
  // Folding several sheets depends on staple and version: staple 11 passes at version 1, no staple
  // at 2, and staple 3 is refused at 1 and passes at 4. "UpperLeft" on orientation 2 stores 0x0203
  // for four pages per sheet and 0x0103 for two; the LAND form also turns orientation 1 into 2.
  RunSettings({
      {"SetDefault:", {{807, 3}, {388, 22}, {4112, 2}, {293, 0}}, 1, {{266, 23}, {388, 22}, {4112, 0}, {293, 2}}},
      {"SetDefault:", {{807, 1}, {388, 12}}, 1, {{266, 1}, {388, 0}}},
      {"SetDefault:x", {}, 0},
      {"PosterDivision:1x2", {}, 1, {{296, 0x0102}}},
      {"PosterDivision:5X5", {}, 0},
      {"UseSaddleStapler:Yes", {{794, 0}}, 0},
      {"UseSaddleStapler:Yes", {{794, 1}}, 1, {{4112, 2}, {320, 11}, {326, 0x0808}, {4097, 5}}},
      {"UseSaddleStapler:Fold", {{794, 1}, {1029, 3}}, 0},
      {"UseSaddleStapler:Fold", {{794, 1}, {1029, 4}}, 1, {{4112, 1}, {320, 0}, {326, 0}, {4097, 5}}},
      {"UseSaddleStapler:No", {{4112, 2}, {320, 11}, {326, 0x0808}, {4097, 5}}, 1,
       {{4112, 0}, {320, 0}, {326, 0}, {4097, 0}}},
      {"UseSaddleStapler:No", {{320, 3}, {4097, 4}}, 1, {{4112, 0}, {320, 3}, {4097, 4}}},
      {"Folding:FoldingFolioMulti", {{794, 1}, {320, 11}, {1029, 1}, {4112, 2}}, 1, {{4097, 5}, {4112, 2}}},
      {"Folding:FoldingFolioMulti", {{794, 1}, {320, 0}, {1029, 2}}, 1, {{4097, 5}, {4112, 1}}},
      {"Folding:FoldingFolioMulti", {{794, 1}, {320, 3}, {1029, 4}}, 1, {{4097, 5}, {4112, 0}, {320, 3}}},
      {"Folding:FoldingFolioMulti", {{794, 1}, {320, 3}, {1029, 1}}, 0},
      {"Folding:FoldingFolio", {{794, 0}}, 0},
      {"Folding:FoldingFolio", {{794, 1}, {4112, 2}, {320, 11}}, 1, {{4097, 4}, {4112, 0}, {320, 11}}},
      {"Folding:FoldingNone", {{4097, 5}, {320, 11}, {4112, 2}, {326, 0x0808}}, 1,
       {{4097, 0}, {4112, 0}, {320, 0}, {326, 0}}},
      {"Folding:FoldingNone", {{4097, 4}, {320, 2}}, 1, {{4097, 0}, {320, 2}}},
      {"Staple:UpperLeft", {{807, 3}, {7, 2}, {295, 4}}, 1, {{320, 2}, {326, 0x0203}, {342, 0}}},
      {"Staple:UpperLeft", {{807, 3}, {7, 2}, {295, 2}}, 1, {{326, 0x0103}, {7, 2}}},
      {"Staple:UpperLeftLAND", {{807, 1}, {7, 1}, {295, 2}}, 1, {{326, 0x0103}, {7, 2}}},
      {"Staple:LeftDouble", {{807, 0}}, 0},
      {"Staple:MixSize2", {{807, 1}}, 1, {{320, 10}, {326, 0x0707}, {342, 1}}},
      {"Staple:SaddleStich", {{807, 0}, {794, 1}}, 1, {{320, 11}, {326, 0x0808}, {4097, 5}, {4112, 2}}},
      {"Staple:SaddleStich", {{807, 3}, {794, 0}}, 0},
      {"Staple:None", {{320, 11}, {4097, 5}, {4112, 2}}, 1, {{320, 0}, {4097, 0}, {4112, 0}}},
      {"Staple:None", {{320, 3}, {4097, 4}, {4112, 1}}, 1, {{320, 0}, {4097, 4}, {4112, 1}}},
      {"OutputSelection:HighCapacityStacker", {{807, 0}}, 0},
      {"OutputSelection:HighCapacityStacker", {{807, 3}}, 1, {{444, 1}, {266, 12}}},
      {"OutputSelection:FaceUpTray", {{780, 0}}, 0},
      {"OutputSelection:NotSpecified", {{807, 3}, {794, 1}, {4097, 4}}, 1, {{444, 0}, {266, 21}}},
      {"OutputSelection:NotSpecified", {{807, 3}, {794, 0}, {4097, 4}}, 1, {{266, 23}}},
      {"OutputSelection:NotSpecified", {{807, 3}, {320, 2}}, 1, {{266, 12}}},
      {"OutputSelection:NotSpecified", {{807, 1}, {770, 0}, {331, 1}}, 1, {{266, 12}}},
      {"OutputSelection:NotSpecified", {{807, 1}, {770, 1}, {331, 1}}, 1, {{266, 1}}},
      {"OutputSelection:NotSpecified", {{807, 0}, {266, 12}}, 1, {{266, 1}}},
  }, kWorkingOnly);
}

// The variant's print type, quality, saddle folding and multi-sheet folding by the controller version.
TEST_F(DorvelMainte, VariantConverters) {
  Use(0);
  // The variant's versions do not build on each other. Version 3 takes saddle folding and folding
  // of several sheets; version 4 refuses the latter without a staple, yet passes it with staple
  // 11. Quality "Draw" is taken at 2 and refused at 4. The class differs: it refuses
  // "UseSaddleStapler:Fold" at 3 and takes it at 4.
  RunSettings({
      {"PrintType:SintenBox", {{771, 1}, {1029, 1}}, 0},
      {"PrintType:SintenBox", {{771, 1}, {1029, 3}}, 1, {{334, 3}}},
      {"PrintType:SintenBox", {{771, 0}, {1029, 3}}, 0},
      {"PrintType:Delayed", {{771, 0}}, 0},
      {"PrintType:No", {{771, 0}, {334, 4}}, 1, {{334, 0}}},
      {"QualityType:Draw", {{1029, 4}}, 0},
      {"QualityType:Draw", {{1029, 2}}, 1, {{390, 3}}},
      {"QualityType:Web", {{1029, 4}}, 1, {{390, 6}}},
      {"UseSaddleStapler:Fold", {{794, 1}, {1029, 3}}, 1, {{4112, 1}, {4097, 5}}},
      {"UseSaddleStapler:Fold", {{794, 1}, {1029, 2}}, 0},
      {"Folding:FoldingFolioMulti", {{794, 1}, {320, 0}, {1029, 3}}, 1, {{4097, 5}, {4112, 1}}},
      {"Folding:FoldingFolioMulti", {{794, 1}, {320, 0}, {1029, 4}}, 0},
      {"Folding:FoldingFolioMulti", {{794, 1}, {320, 11}, {1029, 4}}, 1, {{4097, 5}}},
  }, kWorkingOnly);
}

TEST_F(DorvelMainte, FinishingFoldingAndTrayRules) {
  Use(6);
  // Folio folding to the booklet tray of finisher 3, A4 out; saddle stitching the same way.
  const std::vector<Item> folio = {{4097, 4}, {266, 21}, {807, 3}, {794, 1}, {262, 9}};
  // The items that the saddle words write (11, 0x0808, 5 and 2), with a finisher, booklet tray and
  // bin that can take the work.
  const std::vector<Item> saddle = {{320, 11}, {326, 0x0808}, {4097, 5}, {4112, 2}, {807, 3}, {794, 1}, {266, 21},
                                    {262, 9}};
  const std::vector<Item> sheets = {{481, 1}, {388, 3}, {265, 1}, {389, 3}};
  // "Copies:1" touches none of the items under test; it is there so that a string is committed and
  // the rules run over the row's items. The folio set passes as it stands, so a refusal belongs to
  // what a row changes in it: bin 21 to 23 gives FOLDINGtoOUTBIN, output 9 to 267 gives
  // OUTPAPERtoFOLDING. The manual tray (265 at 4) with 444 at 1 is refused for finisher 1 and
  // passes for 3.
  RunRules({
      {"Copies:1", With(saddle, {{321, 1}}), "PAGECOMPOSETYPEtoSTAPLEPOSITION"},
      {"Copies:1", With(saddle, {{321, 2}, {16, 2}}), ""},
      {"Copies:1", {{446, 1}, {4112, 1}}, "BOOKLETPARTITION_AUTOtoFINISHING_FOLD"},
      {"Copies:1", With(folio, {{446, 1}, {4097, 5}}), "BOOKLETPARTITION_AUTOtoFINISHING_FOLD"},
      {"Copies:1", {{446, 1}}, ""},
      {"Copies:1", With(folio, {{265, 261}, {805, 2}}), "FOLDINGtoINPUTBIN"},
      {"Copies:1", With(saddle, {{332, 1}, {333, 262}, {805, 2}}), "STAPLE_SADDLE_STITCHINGtoCOVERBIN"},
      {"Copies:1", With(folio, {{266, 23}}), "FOLDINGtoOUTBIN"},
      {"Copies:1", folio, ""},
      {"Copies:1", With(folio, {{4097, 3}}), "FOLDINGtoPUNCHPOSITION"},
      {"Copies:1", {{341, 1}, {262, 9}, {807, 3}, {266, 23}}, ""},
      {"Copies:1", With(folio, {{321, 1}}), "PAGECOMPOSETYPEtoFOLDING"},
      {"Copies:1", With(folio, sheets), "FOLDINGtoOHPINSERTSHEET"},
      {"Copies:1", {{265, 4}, {807, 1}, {444, 1}}, "MANUAL_BINtoOUTPUT_SELECTION"},
      {"Copies:1", {{265, 4}, {807, 3}, {444, 1}}, ""},
      {"Copies:1", {{388, 12}, {4112, 1}, {332, 1}, {333, 4}}, "COVERBINtoUSE_SADDLESTAPLER"},
      {"Copies:1", {{388, 12}, {4112, 1}, {332, 1}, {333, 3}}, ""},
      {"Copies:1", With(folio, {{262, 267}}), "OUTPAPERtoFOLDING"},
      // Switched off: the controller-version rules of the earlier generation.
      {"Copies:1", {{1029, 1}, {390, 3}}, ""},
  });
}

TEST_F(DorvelMainte, DeviceOptions) {
  Use(6);
  // At version 1 the class clears fold 5 and 4112, yet keeps print type 3 and quality 3, which the
  // variant would clear. Losing the booklet tray moves bin 21 to 23 while finisher 3 is there.
  // Without a finisher, bin 12 falls back to 1 but 21 stays, as that is the booklet tray's bin.
  // Finisher 1 keeps staple 3 and loses 341 and 344.
  RunOptionCases({
      {"version 1 unfolds", {{1029, 1}, {807, 3}, {794, 1}, {4097, 5}, {4112, 1}, {266, 21}}, 1, {{4097, 0}, {4112, 0}}},
      {"version 2 folds", {{1029, 2}, {807, 3}, {794, 1}, {4097, 5}, {4112, 1}, {266, 21}}, 1, {{4097, 5}, {4112, 1}}},
      {"version 1 keeps print type and quality", {{1029, 1}, {334, 3}, {390, 3}}, 1, {{334, 3}, {390, 3}}},
      {"no booklet tray", {{807, 3}, {794, 0}, {320, 11}, {326, 0x0808}, {4097, 5}, {4112, 2}, {266, 21}}, 1,
       {{266, 23}, {320, 0}, {326, 0}, {4097, 0}, {4112, 0}}},
      {"no booklet tray, folio only", {{807, 3}, {794, 0}, {4097, 4}, {266, 21}}, 1, {{266, 23}, {4097, 0}}},
      {"no finisher", {{807, 0}, {266, 21}, {320, 3}, {326, 0x0103}, {341, 1}, {344, 5}, {444, 1}}, 1,
       {{266, 21}, {320, 0}, {326, 0}, {341, 0}, {344, 0}, {444, 0}}},
      {"no finisher, finisher bin", {{807, 0}, {266, 12}}, 1, {{266, 1}}},
      {"finisher 1", {{807, 1}, {266, 23}, {320, 3}, {341, 2}, {344, 5}}, 1,
       {{266, 1}, {320, 3}, {341, 0}, {344, 0}}},
  });
}

TEST_F(DorvelMainte, VariantDeviceOptions) {
  Use(0);
  // The rows differ in the version alone: 4 clears folding, print type 3 and quality 3, and 3
  // leaves them.
  RunOptionCases({
      {"version 4", {{1029, 4}, {807, 3}, {794, 1}, {320, 0}, {4097, 5}, {4112, 1}, {334, 3}, {390, 3}, {266, 21}}, 1,
       {{4097, 0}, {4112, 0}, {334, 0}, {390, 0}}},
      {"version 3", {{1029, 3}, {807, 3}, {794, 1}, {320, 0}, {4097, 5}, {4112, 1}, {334, 3}, {390, 3}, {266, 21}}, 1,
       {{4097, 5}, {4112, 1}, {334, 3}, {390, 3}}},
  });
}

// The device corrections ask their gate (the booklet tray, the controller version) or the finisher type first,
// then look their targets up once and test and write through them. Without a booklet tray the booklet
// converter clears saddle stitching, then tests the folding again (now 0).
TEST_F(DorvelMainte, DeviceCorrectionsLookTheirTargetsUpOnce) {
  Use(6);
  ASSERT_NE(Open(), nullptr);
  // The lists are in lookup order, which is compared. The finisher correction has two sets: "none"
  // for finisher 0, which also clears the staple and 444, and "first" for finisher 1, which leaves
  // those alone.
  const std::vector<DWORD> booklet = {266, 320, 326, 4112, 4097}, rom = {4097, 4112},
                           none = {266, 320, 326, 341, 344, 444}, first = {266, 341, 344};
  // WriteReads stands for the pass over the targets that goes with a write, so a needless write
  // would show as an extra pass. In the first row staple 11 lets one write clear the saddle items;
  // 4097 then reads 0 and no second pass follows. In the second row staple 2 fails that test, 4097
  // is still 5, and the pass comes after it. With 326 missing the listed reads end at 320 and no
  // value changes.
  RunDeviceConverterReads(*h->object, {
      {"DEVAC_BookletTray", {{266, 21}, {320, 11}, {326, 9}, {4112, 2}, {4097, 5}, {794, 0}},
       Joined({{794}, booklet, {320}, WriteReads(booklet), {4097}}), {{266, 23}, {320, 0}, {326, 0}, {4112, 0}, {4097, 0}}},
      {"DEVAC_BookletTray", {{266, 21}, {320, 2}, {326, 9}, {4112, 2}, {4097, 5}, {794, 0}},
       Joined({{794}, booklet, {320, 4097}, WriteReads(booklet)}), {{266, 23}, {320, 2}, {326, 9}, {4112, 0}, {4097, 0}}},
      {"DEVAC_BookletTray", {{266, 21}, {320, 11}, {326, 9}, {4112, 2}, {4097, 5}, {794, 1}}, {794},
       {{266, 21}, {320, 11}, {326, 9}, {4112, 2}, {4097, 5}}},
      {"DEVAC_BookletTray", {{266, 21}, {320, 11}, {326, kAbsent}, {4112, 2}, {4097, 5}, {794, 0}}, {794, 266, 320},
       {{266, 21}, {320, 11}, {4112, 2}, {4097, 5}}},
      {"DEVAC_ROMVERSION", {{1029, 1}, {320, 0}, {4097, 5}, {4112, 1}}, Joined({{1029}, rom, {320, 4097}, WriteReads(rom)}),
       {{4097, 0}, {4112, 0}}},
      {"DEVAC_ROMVERSION", {{1029, 2}, {320, 0}, {4097, 5}, {4112, 1}}, {1029}, {{4097, 5}, {4112, 1}}},
      {"DEVAC_Finisher", {{807, 0}, {266, 23}, {320, 2}, {326, 1}, {341, 1}, {344, 1}, {444, 1}},
       Joined({{807}, none, {266}, WriteReads(none), {444}, WriteReads(none), WriteReads(none)}),
       {{266, 1}, {320, 0}, {326, 0}, {341, 0}, {344, 0}, {444, 0}}},
      {"DEVAC_Finisher", {{807, 1}, {266, 23}, {341, 1}, {344, 1}}, Joined({{807}, first, {266}, WriteReads(first), WriteReads(first)}),
       {{266, 1}, {341, 0}, {344, 0}}},
  });
  Close();
}

// The variant's controller-version converter looks its four targets up before it reads the version; with a
// target missing it reads nothing more.
TEST_F(DorvelMainte, VariantRomConverterLooksItsTargetsUpFirst) {
  Use(0);
  ASSERT_NE(Open(), nullptr);
  CAttrConverter* rom = ConverterNamed(h->object->deviceConverters, "DEVAC_ROMVERSION");
  ASSERT_NE(rom, nullptr);
  // A device correction works from the items alone, so it gets word 0 and no text.
  const auto call = [&](CAttrSet* set) { return rom->Convert(0, nullptr, set); };
  ExpectCallReads("DEVAC_ROMVERSION", call, {},
                  {.items = {{4097, 5}, {4112, 1}, {334, 3}, {390, 3}, {1029, 4}, {320, 0}},
                   .answer = 1,
                   .first = std::vector<DWORD>{4097, 4112, 334, 390, 1029},
                   .after = {{4097, 0}, {4112, 0}, {334, 0}, {390, 0}}});
  // With 334 missing the lookup ends after two targets. Version 4 would otherwise clear fold 5, so
  // its staying shows that the converter gives up before it changes anything, and still answers 1.
  ExpectCallReads("DEVAC_ROMVERSION", call, {},
                  {.items = {{4097, 5}, {4112, 1}, {334, kAbsent}, {390, 3}, {1029, 4}, {320, 0}},
                   .answer = 1,
                   .order = std::vector<DWORD>{4097, 4112},
                   .after = {{4097, 5}, {4112, 1}, {390, 3}}});
  Close();
}

// The variant's controller-version converter unfolds first, then clears the print type and the quality type
// each on its own, writing only what it changes; the version is read once for the unfolding and once more for
// the two clearings.
TEST_F(DorvelMainte, VariantRomConverterWritesEachChangeOnItsOwn) {
  Use(0);
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> targets = {4097, 4112, 334, 390};
  // Versions 1, 2 and 4 go on to test 320 and 4097 for unfolding, 3 does not; 1 and 4 go on to 334
  // and 390, while 2 and 3 stop after the second read of 1029. The first row makes three changes
  // and so has three passes over the targets. In the second, 4097 and 390 are already 0, which
  // leaves one pass, for 334.
  RunDeviceConverterReads(*h->object, {
      {"DEVAC_ROMVERSION", {{4097, 5}, {4112, 1}, {334, 3}, {390, 3}, {1029, 4}, {320, 0}},
       Joined({targets, {1029, 320, 4097}, WriteReads(targets), {1029, 334}, WriteReads(targets), {390},
               WriteReads(targets)}),
       {{4097, 0}, {4112, 0}, {334, 0}, {390, 0}}},
      {"DEVAC_ROMVERSION", {{4097, 0}, {4112, 1}, {334, 3}, {390, 0}, {1029, 1}, {320, 0}},
       Joined({targets, {1029, 320, 4097, 1029, 334}, WriteReads(targets), {390}}),
       {{4097, 0}, {4112, 1}, {334, 0}, {390, 0}}},
      {"DEVAC_ROMVERSION", {{4097, 5}, {4112, 1}, {334, 3}, {390, 3}, {1029, 3}, {320, 0}},
       Joined({targets, {1029, 1029}}), {{4097, 5}, {4112, 1}, {334, 3}, {390, 3}}},
      {"DEVAC_ROMVERSION", {{4097, 0}, {4112, 1}, {334, 3}, {390, 3}, {1029, 2}, {320, 0}},
       Joined({targets, {1029, 320, 4097, 1029}}), {{4097, 0}, {4112, 1}, {334, 3}, {390, 3}}},
  });
  Close();
}

// After a setting string SRA3 leaves the main tray of finisher 3 for output bin 1.
TEST_F(DorvelMainte, HookAfterASettingString) {
  Use(9);
  // Paper, finisher and bin must all fit: A4 leaves bin 23 as it is, and finisher 1 with bin 12 is
  // left alone even for SRA3.
  RunSettings({
      {"PaperSize:SRA3", {{807, 3}, {266, 23}}, 1, {{266, 1}}},
      {"PaperSize:A4", {{807, 3}, {266, 23}}, 1, {{266, 23}}},
      {"PaperSize:SRA3", {{807, 1}, {266, 12}}, 1, {{266, 12}}},
  }, kWorkingOnly);
}

// The saddle code is a mapping, not a copy: 4112 at 2, 1 and 0 is reported as 1, 3 and 2, and the
// unmapped 7 as 0.
TEST_F(DorvelMainte, StatusSaddleStapler) {
  Use(6);
  // The saddle code, and the earlier generation's fields kept.
  RunStatusRecords({
      {"saddle 2", {{4112, 2}, {4111, 1}}, {{338, 1}, {1048, 2}}},
      {"saddle 1", {{4112, 1}, {4111, 1}}, {{338, 3}, {1048, 2}}},
      {"saddle 0", {{4112, 0}, {4111, 1}}, {{338, 2}, {1048, 2}}},
      {"saddle 7", {{4112, 7}, {4111, 1}}, {{338, 0}, {1048, 2}}},
  });
}

// Every model reports its controller version, also those whose earlier generation clears it.
class DorvelMainteVersion : public DorvelMainte,
                            public ::testing::WithParamInterface<std::tuple<int, bool, LONG, SHORT>> {};
TEST_P(DorvelMainteVersion, ReportedByEveryModel) {
  const auto [model, fax, rom, want] = GetParam();
  Use(model, fax);
  StartItems();
  Given({{1029, rom}});
  DeviceInfo* d = qvPAPI_CreateDevice("Model", 0);
  ASSERT_NE(d, nullptr);
  // Versions 2, 3 and 4 come back as they are; 5, tried with model 0, is reported as 0.
  EXPECT_EQ(d->sRomVersion, want);
  // The caller owns the record from qvPAPI_CreateDevice and has to give it back through this call.
  qvPAPI_DestroyDevice(d);
}
INSTANTIATE_TEST_SUITE_P(Models, DorvelMainteVersion,
                         ::testing::Values(std::tuple{9, false, 4, 4}, std::tuple{7, true, 2, 2},
                                           std::tuple{0, false, 5, 0}, std::tuple{1, true, 3, 3}));

TEST_F(DorvelMainte, DeviceRecordWrites) {
  Use(6);
  // Answer 1 does not mean that something was written: version 5 is dropped and 1029 keeps its 2,
  // and a largest booklet number of 7 does not reach 1062. An owner name of 33 characters does
  // fail the update, with 0.
  RunDeviceCases(
      {
          {"version 4", [](DeviceInfo& d) { d.sRomVersion = 4; }, 1, {{1029, 4}}},
          {"version 5 writes nothing", [](DeviceInfo& d) { d.sRomVersion = 5; }, 1, {{1029, 2}}, {}, {{1029, 2}}},
          {"no largest booklet number", [](DeviceInfo& d) { d.sMaxBookletNumber = 7; }, 1, {{1062, 2}}},
          {"owner name too long", [](DeviceInfo& d) { std::memset(d.jobOwnerName, 'o', 33); }, 0},
      });
}

// The bracket holds the line and, after a comma, the mode with its parts. SHINTEN/12/0042 gives
// mode 1, number 12 and the password; CHUUKEI/5/12,34/TRUE gives mode 2 and fills the last three
// fields with 5, 1 and "12,34". G4 is refused unless 784 is 1, and is stored as 2. A three-digit
// password, an empty number and a small g are refused.
TEST_F(DorvelMainte, FaxDestinationsIntoTheBook) {
  // Numbers are cut to 16 bits before their range is checked: 65537 becomes 1 and 4294967301
  // becomes 5, so both are accepted, while 0 and 1000 are refused and 999 passes. The destination
  // text may have 100 characters but not 101.
  const std::vector<DestinationCase> cases = {
      {"FaxToNAISEN:Office[G3]", {}, true, {"Office", "", "", 0, 0, 0, "", 0, 0, ""}, {}, 1},
      {"FaxToGAISEN:Office<123/456>[G3,SHINTEN/12]", {}, true, {"Office", "123", "456", 0, 1, 12, "", 0, 0, ""}, {},
       2},
      {"FaxToNumber:Office<123/456>[G3,SHINTEN/12/0042]", {}, true,
       {"Office", "123", "456", 0, 1, 12, "0042", 0, 0, ""}},
      {"FaxToNumber:Office[G3,SHINTEN/12/042]", {}, false},
      {"FaxToNumber:Office[G4]", {}, false},
      {"FaxToNumber:Office[G4]", {{784, 1}}, true, {"Office", "", "", 2, 0, 0, "", 0, 0, ""}},
      {"FaxToNumber:[G3]", {}, false},
      {"FaxToNumber:Of[ice[G3]", {}, false},
      {"FaxToNumber:X[G3,SHINTEN/999]", {}, true, {"X", "", "", 0, 1, 999, "", 0, 0, ""}},
      {"FaxToNumber:X[G3,SHINTEN/1000]", {}, false},
      {"FaxToNumber:X[G3,SHINTEN/0]", {}, false},
      {"FaxToNumber:X[G3,SHINTEN/65537]", {}, true, {"X", "", "", 0, 1, 1, "", 0, 0, ""}},
      {"FaxToNumber:X[G3,SHINTEN/4294967301]", {}, true, {"X", "", "", 0, 1, 5, "", 0, 0, ""}},
      {"FaxToNumber:X[G3,CHUUKEI/4294967301/1/TRUE]", {}, true, {"X", "", "", 0, 2, 0, "", 5, 1, "1"}},
      {"FaxToNumber:X[G3,CHUUKEI/65541/1/TRUE]", {}, true, {"X", "", "", 0, 2, 0, "", 5, 1, "1"}},
      {"FaxToNumber:X[G3,CHUUKEI/5/12,34/TRUE]", {}, true, {"X", "", "", 0, 2, 0, "", 5, 1, "12,34"}},
      {"FaxToNumber:X[G3,CHUUKEI/5/*/FALSE]", {}, true, {"X", "", "", 0, 2, 0, "", 5, 0, "*"}},
      {"FaxToNumber:X[G3,CHUUKEI/5/00/TRUE]", {}, false},
      {"FaxToNumber:X[G3,CHUUKEI/5/#0/TRUE]", {}, false},
      {"FaxToNumber:X[g3]", {}, false},
      {"FaxToNumber:" + std::string(100, 'n') + "[G3]", {}, true, {std::string(100, 'n'), "", "", 0, 0, 0, "", 0, 0, ""}},
      {"FaxToNumber:" + std::string(101, 'n') + "[G3]", {}, false},
  };
  Use(7, true);
  // The count 380 starts at 3, so the new destination goes into the record at index 3, behind the
  // three already counted.
  RunDestinationCases(cases, {.kind = 0,
                              .line = 0,
                              .prepare = [](size_t) { SetInt(380, 3); },
                              .loaded = [&](size_t) {
                                // A longer text stands in the record before.
                                ASSERT_NE(FaxBookRecord(3), nullptr);
                                // With 120 characters underneath, a short number such as "X"
                                // stored without its end would show old text behind it.
                                fax_record::SetText(const_cast<BYTE*>(FaxBookRecord(3)), fax_record::kNumber,
                                                    std::string(120, 'L'));
                              }});
}

TEST_F(DorvelMainte, TheFiftiethDestinationFillsTheBook) {
  Use(7, true);
  // 49 is the last count that leaves room: the destination is accepted and the count becomes 50.
  // At 50 the same word is refused and the count stays.
  for (auto [count, accepted] : std::vector<std::pair<LONG, bool>>{{49, true}, {50, false}}) {
    StartItems();
    Given({{380, count}});
    ASSERT_NE(Open(), nullptr);
    ASSERT_EQ(qvPAPI_SetEX(h, "Copies:1"), 1);
    EXPECT_EQ(qvPAPI_SetEX(h, "FaxToNumber:1[G3]"), accepted ? 1 : 0) << count;
    EXPECT_EQ(Working(380), accepted ? 50 : count) << count;
    // Refused in both rounds, so this answer does not depend on the book being full.
    EXPECT_EQ(qvPAPI_SetEX(h, "AdjustColorBalance:Yes"), 0);
    Close();
  }
}

TEST_F(DorvelMainte, TracesMaskTheBoxCodeAndTheSubAddressPassword) {
  Use(7, true);
  StartItems();
  // The sink has to be in place before Open, or lines written while opening would be missed.
  SinkScope s;
  ASSERT_NE(Open(kLogTrace | kLogVerbose), nullptr);
  ASSERT_EQ(qvPAPI_SetEX(h, "Copies:1"), 1);
  // The quotes hold the value together, as a plain comma separates settings. The digits 5678 and
  // 4321 occur nowhere else in the input, so the search below cannot hit another part of it.
  EXPECT_EQ(qvPAPI_SetEX(h, "FaxToNumber:\"12<34/5678>[G3,SHINTEN/7/4321]\""), 1);
  std::string all;
  for (const std::string& t : s.sink.Texts()) all += t + "\n";
  for (const char* secret : {"5678", "4321"}) EXPECT_EQ(all.find(secret), std::string::npos) << secret;
}

TEST_F(DorvelMainte, PrintersTakeNoDestination) {
  Use(6);
  StartItems();
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(qvPAPI_SetEX(h, "FaxToNumber:1[G3]"), 0);
  // The count stays at 0, so the refused word has left no entry behind.
  EXPECT_EQ(Working(380), 0);
}

// The substitute tray as the family writes it, on the generation's printers.
TEST_F(DorvelMainte, SubstituteTrayWrites) {
  for (int model : {0, 6}) {
    SCOPED_TRACE(model);
    Use(model);
    // The stored 9 is none of the values these rows write (5, 3 and 0), so the row without a
    // mapping can be seen to leave it.
    RunDeviceCases(SubstituteTrayCases(), [] { Given({{1037, 9}}); });
  }
}

// The defaults look their targets up; only the empty text then reads the finisher and the paper type, once each.
TEST_F(DorvelMainte, DefaultsLookTheirTargetsUpBeforeTheirConditions) {
  Use(6);
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> defaults = {8,   262, 265, 320, 326, 481,  267, 325, 321, 332, 336, 339,
                                       293, 334, 331, 444, 266, 4102, 388, 341, 344, 4097, 4112};
  ExpectRefusedWordReads(*h->object, {{"AC_SPL_SetDefault", 1134, defaults}});
  std::vector<Item> items;
  // All targets are present at 0 apart from 388, which starts at 12, a paper type that the
  // defaults replace.
  for (DWORD id : defaults) items.push_back({id, id == 388 ? 12 : 0});
  items.push_back({807, 3});
  std::vector<DWORD> asked = defaults;
  asked.insert(asked.end(), {807, 388});
  // An accepted text goes over the targets twice more, once to check them and once to set them.
  for (int pass = 0; pass < 2; ++pass) asked.insert(asked.end(), defaults.begin(), defaults.end());
  RunConverterReads(*h->object, {{"AC_SPL_SetDefault", 1134, "", items, 1, asked}});
  Close();
}

// The finishing converters look their targets up first, once: an accepted word is written through them (each
// target checked, then set). Each word reads only its own conditions, a
// position word the sheet as its code needs (the orientation before the pages; a LAND or PORT form the pages
// alone), and "NotSpecified" the finisher type once, then its bin's table row by row (each row asking its items).
TEST_F(DorvelMainte, FinishingWordsLookTheirTargetsUpFirst) {
  Use(6);
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> staple = {320, 326, 342, 7, 4097, 4112}, saddle = {4112, 320, 326, 4097},
                           folding = {4097, 4112, 320, 326}, output = {444, 266};
  // The staple converter reads 807 even for a word it refuses; the other three end with their
  // targets.
  ExpectRefusedWordReads(*h->object, {
      {"AC_UseSaddleStapler", 1165, saddle},
      {"AC_Folding", 1172, folding},
      {"AC_Staple", 1006, {320, 326, 342, 7, 4097, 4112, 807}},
      {"AC_OutputSelection", 1168, output},
  });
  // Puts the reads in the order of a successful call: the targets looked up, then the conditions,
  // then what Written adds for setting the targets.
  const auto reads = [](std::vector<DWORD> targets, std::vector<DWORD> between) {
    std::vector<DWORD> all = targets;
    all.insert(all.end(), between.begin(), between.end());
    return Written(all, targets);
  };
  // Gives the targets 0 and drops those that the options set as well, so that no id stands twice:
  // with the staple targets and the sheet below, 7 appears once, at 2.
  const auto items = [](const std::vector<DWORD>& targets, std::vector<Item> options) {
    std::vector<Item> all;
    for (DWORD id : targets) all.push_back({id, 0});
    for (const Item& o : options) std::erase_if(all, [&](const Item& a) { return a.id == o.id; });
    return With(all, options);
  };
  const std::vector<Item> sheet = {{807, 3}, {794, 1}, {7, 2}, {295, 4}};
  // The repeated 770 comes from the bin table, whose rows ask their conditions anew. With 770 at 1
  // the first row goes on to 320 and the search ends there. With 770 at 0 that row fails at once,
  // and the next reads 770 again, then 320 and 331. For finisher 3 the rows start from 794
  // instead, and 4097 is read where the booklet tray is present.
  RunConverterReads(*h->object, {
      {"AC_Staple", 1006, "UpperLeft", items(staple, sheet), 1, reads(staple, {807, 7, 295})},
      {"AC_Staple", 1006, "UpperLeftLAND", items(staple, sheet), 1, reads(staple, {807, 295})},
      {"AC_Staple", 1006, "MixSize", items(staple, sheet), 1, reads(staple, {807})},
      {"AC_Staple", 1006, "SaddleStich", items(staple, {{807, 0}, {794, 1}}), 1, reads(staple, {807, 794})},
      {"AC_Staple", 1006, "None", items(staple, {{320, 11}, {807, 3}}), 1, reads(staple, {320})},
      {"AC_UseSaddleStapler", 1165, "No", items(saddle, {{4112, 2}, {794, 1}}), 1, reads(saddle, {4112})},
      {"AC_UseSaddleStapler", 1165, "Yes", items(saddle, {{794, 1}}), 1, reads(saddle, {794})},
      {"AC_Folding", 1172, "FoldingNone", items(folding, {{4097, 5}, {794, 1}}), 1, reads(folding, {4097})},
      {"AC_Folding", 1172, "FoldingFolio", items(folding, {{794, 1}}), 1, reads(folding, {794})},
      {"AC_OutputSelection", 1168, "NotSpecified", items(output, {{807, 1}, {770, 1}, {320, 0}, {331, 1}}), 1,
       reads(output, {807, 770, 320})},
      {"AC_OutputSelection", 1168, "NotSpecified", items(output, {{807, 1}, {770, 0}, {320, 0}, {331, 0}}), 1,
       reads(output, {807, 770, 770, 320, 331})},
      {"AC_OutputSelection", 1168, "NotSpecified", items(output, {{807, 3}, {794, 1}, {320, 0}, {4097, 4}}), 1,
       reads(output, {807, 794, 320, 4097})},
      {"AC_OutputSelection", 1168, "NotSpecified", items(output, {{807, 3}, {794, 0}, {320, 0}}), 1,
       reads(output, {807, 794, 320})},
  });
  Close();
}

// The finisher correction reads the finisher type once for its cases.
TEST_F(DorvelMainte, FinisherTypeReadOnce) {
  Use(6);
  ASSERT_NE(Open(), nullptr);
  CAttrConverter* converter = ConverterNamed(h->object->deviceConverters, "DEVAC_Finisher");
  ASSERT_NE(converter, nullptr);
  // Types 0 and 1 turn bin 23 into 1 and clear 341; type 3 keeps both, so the result shows which
  // case was taken. Starting from values other than 0 makes an unwanted clearing visible.
  const std::vector<Item> finishing = {{266, 23}, {320, 2}, {326, 1}, {341, 1}, {344, 1}, {444, 0}};
  // Finisher type, and the output bin and punch position after.
  for (const auto& [kind, bin, punch] : {std::tuple{0, 1, 0}, {1, 1, 0}, {3, 23, 1}})
    ExpectCallReads("finisher " + std::to_string(kind), [&](CAttrSet* set) { return converter->Convert(0, nullptr, set); },
                    {{"finisher", {807}}},
                    {.items = With(finishing, {{807, kind}}), .answer = 1, .counts = {1}, .after = {{266, bin}, {341, punch}}});
  Close();
}

// "NotSpecified" reads the finisher type once for all its rows, and multi-sheet folding the staple position once
// for both its cases, whatever the rows reached.
TEST_F(DorvelMainte, OutputAndFoldingCasesReadTheirItemOnce) {
  // In the output rows 320 is asked once per table row that reaches it: not at all with finisher 0
  // or 2, where bin 1 follows directly, and twice with finisher 3, a booklet tray and staple 2,
  // which ends at bin 12. In the folding rows the staple decides 4112: 0 gives 1, 3 gives 0, and
  // 11 leaves the 2 in place.
  Use(6);
  ASSERT_NE(Open(), nullptr);
  // The staple position's reads beyond those of the saddle stapler, which the folding reads only as a target.
  RunConverterCallReads(*h->object, {{"finisher", {807}}, {"staple position", {320}, {4112}}}, {
      {"AC_OutputSelection", 1168, "NotSpecified",
       {.items = {{444, 5}, {266, 5}, {807, 0}}, .answer = 1, .counts = {1, 0}, .after = {{444, 0}, {266, 1}}}},
      {"AC_OutputSelection", 1168, "NotSpecified",
       {.items = {{444, 5}, {266, 5}, {807, 2}}, .answer = 1, .counts = {1, 0}, .after = {{266, 1}}}},
      {"AC_OutputSelection", 1168, "NotSpecified",
       {.items = {{444, 5}, {266, 5}, {807, 3}, {794, 1}, {320, 2}, {4097, 0}},
        .answer = 1, .counts = {1, 2}, .after = {{266, 12}}}},
      {"AC_OutputSelection", 1168, "NotSpecified",
       {.items = {{444, 5}, {266, 5}, {807, 3}, {794, 0}, {320, 0}},
        .answer = 1, .counts = {1, 1}, .after = {{266, 23}}}},
      {"AC_OutputSelection", 1168, "NotSpecified",
       {.items = {{444, 5}, {266, 5}, {807, 1}, {770, 0}, {320, 0}, {331, 0}},
        .answer = 1, .counts = {1, 1}, .after = {{266, 1}}}},
      {"AC_Folding", 1172, "FoldingFolioMulti",
       {.items = {{4097, 0}, {4112, 0}, {320, 0}, {326, 0}, {794, 1}, {1029, 2}},
        .answer = 1, .counts = {0, 1}, .after = {{4097, 5}, {4112, 1}}}},
      {"AC_Folding", 1172, "FoldingFolioMulti",
       {.items = {{4097, 0}, {4112, 0}, {320, 3}, {326, 0}, {794, 1}, {1029, 4}},
        .answer = 1, .counts = {0, 1}, .after = {{4097, 5}, {4112, 0}}}},
      {"AC_Folding", 1172, "FoldingFolioMulti",
       {.items = {{4097, 0}, {4112, 2}, {320, 11}, {326, 0}, {794, 1}, {1029, 1}},
        .answer = 1, .counts = {0, 1}, .after = {{4097, 5}, {4112, 2}}}},
  });
  Close();
}

}  // namespace
