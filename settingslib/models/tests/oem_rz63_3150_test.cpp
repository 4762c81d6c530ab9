// RZ3150: RZ2380's class with its own members over the inherited ones; registration, lists, converters,
// "SetDefault", rules and records.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "settingslib/models/tests/oem_rz_fixture.h"

namespace {

using namespace modeltest;

// The cast to a byte pointer makes the offset count bytes, and memcpy avoids an unaligned write.
// The caller must keep offset plus two within the record, since no bound is tested.
void Put(DeviceInfo& d, size_t offset, SHORT value) { std::memcpy(reinterpret_cast<BYTE*>(&d) + offset, &value, 2); }

// The index is used as given, without a range check; the tests pass 0 and 1 only.
std::string NameOf(int i) { return catalogue::NameOf(catalogue::RZ3150DriverNames()[static_cast<size_t>(i)]); }

// Shared set-up for the tests on both families. A test calls Use before it opens the printer or
// runs a table, except where it registers names or a class by itself.
class OemRZ3150 : public TwoFamilyTest {
 protected:
  // The driver name index defaults to the first name; only the registration test asks for the
  // second, to show that the suffixed name opens the same class.
  void Use(Family f, int name = 0) {
    if (f == Family::W9x) {
      Use9xFamily();
    } else {
      UseNtFamily();
    }
    Install(NameOf(name), "1.0.0.0", RZ3150Items);
  }
};

TEST_F(OemRZ3150, RegistrationMembersAndIgnoredItems) {
  // Fatal, since the prefix test below and the loop over both names mean little if the two names
  // are equal.
  ASSERT_NE(NameOf(0), NameOf(1));
  // The second driver name is the first with a suffix.
  EXPECT_TRUE(NameOf(1).size() > NameOf(0).size() && NameOf(1).starts_with(NameOf(0))) << NameOf(1);
  for (int name : {0, 1})
    RunRegistrationCases({{NameOf(name), "1.0.0.0", typeid(CQvDvmdRZ3150), 301, 4057, kKindOem},
                          {NameOf(name), "5.0.0.0", typeid(CQvDvmdRZ3150), 301, 4057, kKindOem},
                          {NameOf(name), "0.9.0.0"}},
                         RZ3150Items);
  Use(Family::Nt, 1);
  StartItems();
  // These three items are given a value on purpose. Were they left unset, their absence from the
  // working set further down would not show that the class ignores them.
  for (DWORD id : {19u, 118u, 313u}) SetInt(id, 1);
  ASSERT_NE(Open(), nullptr);
  const auto converters = Names(h->object->converters), rules = Names(h->object->rules);
  // The count is fatal because the comparison below takes the first seven names by iterator
  // arithmetic.
  ASSERT_EQ(converters.size(), 66u);
  // The inherited members without a namesake keep their places before the class's own.
  EXPECT_EQ(std::vector<std::string>(converters.begin(), converters.begin() + 7),
            (std::vector<std::string>{"AC_Nup", "AC_Staple", "AC_Punch", "AC_TonerSave", "AC_RZNupPageNumber",
                                      "AC_RZSharpEdge", "AC_SPL_SetDefault"}));
  EXPECT_EQ(converters.back(), "AC_RZPrintPortFileString");
  // This also guards the index and the front and back reads that follow, which are undefined on a
  // list that is too short.
  ASSERT_EQ(rules.size(), 47u);
  EXPECT_EQ(rules.front(), "CSR_PAPERSIZEtoPAPERQUALITY");
  // The front and back of the list and this second place are pinned, so a rule inserted at either
  // end is noticed even if the total were kept.
  EXPECT_EQ(rules[1], "CSR_DEV_ENVtoUNFIXED_FORM_CASSETTE");
  EXPECT_EQ(rules.back(), "CSR_HOP_LARGEtoDEV_HOPPER3");
  // An own member replaces an inherited one of the same name, so a name found twice means that
  // both were kept.
  for (const auto& names : {converters, rules})
    for (const auto& n : names) EXPECT_EQ(std::count(names.begin(), names.end(), n), 1) << n;
  EXPECT_TRUE(h->object->deviceConverters.empty());
  EXPECT_TRUE(h->object->deviceRules.empty());
  // The working set is built, without the ignored items.
  ASSERT_EQ(h->object->CreatePDInfo(), 1);
  // Item 8 serves as the counter-check: it reads 9, so the -1 of the ignored items below cannot
  // come from a working set that is simply empty.
  EXPECT_EQ(Working(8), 9);
  for (DWORD id : {19, 118, 313}) EXPECT_EQ(Working(id), -1) << id;
  Close();
}

// Both families run the same table, and a row differs by family only where its expected result or
// items are built from nt.
TEST_F(OemRZ3150, ConvertersByFamily) {
  for (Family f : {Family::Nt, Family::W9x}) {
    SCOPED_TRACE(FamilyName(f));
    Use(f);
    const bool nt = f == Family::Nt;
    // Builds the expected items for a setting that NT stores twice. The first list holds for both
    // families and the second is added on NT only; since first is passed by value, the row's own
    // list is not altered.
    auto both = [nt](std::vector<Item> first, const std::vector<Item>& second) {
      if (nt) first.insert(first.end(), second.begin(), second.end());
      return first;
    };
    // Result 0 means the setting is refused, as "Thick3" is on both families. "SameAsPaperSize" is
    // accepted on NT only, where 115 and 310 become 0. An absent item matters only if the
    // converter needs it: "OverlayPrint" succeeds without 653, but without 336 NT returns 0 and
    // leaves 95 at 0, while 9x, which does not use 336, still sets 95 to 1.
    RunSettings({
        {"PaperSize:You4", {}, 0},
        {"OutPaper:You4", {}, 0},
        {"PaperSize:OhhukuHagaki", {}, 1, {{8, 272}}},
        {"PaperSize:User", {}, nt ? 0 : 1, nt ? std::vector<Item>{} : std::vector<Item>{{8, 256}}},
        {"OutPaper:SameAsPaperSize", {{115, 9}}, nt ? 1 : 0, nt ? std::vector<Item>{{115, 0}, {310, 0}} : std::vector<Item>{}},
        {"PaperType:Thick3", {}, 0},
        {"PaperType:Thick2", {{416, 4}}, 1, both({{120, 6}, {416, 4}}, {{315, 6}})},
        {"OutputSelection:FaceUp", {}, 1, both({{405, 0}, {406, 1}, {404, 0}}, {{389, 0}, {390, 1}, {388, 0}})},
        {"OutputSelection:Finisher", {}, 0},
        {"OutBin:FaceUp", {}, 0},
        {"OutBin:Stacker", {}, 1, both({{409, 0}, {410, 0}, {411, 1}}, {{393, 0}, {394, 0}, {395, 1}})},
        {"EnvelopeRotate:Yes", {}, 1, {{434, 1}}},
        {"FitToOutPaper:4Up", {}, 1, both({{121, 4}}, {{317, 4}})},
        {"Staple:UpperLeft", {{327, kAbsent}}, 1, {{414, 1}}},
        {"Punch:Left", {{328, kAbsent}}, 1, {{415, 2}}},
        {"FormMake:OverlayPrint", {{653, kAbsent}}, 1, both({{95, 1}}, {{336, 1}})},
        {"FormMake:OverlayPrint", {{336, kAbsent}}, nt ? 0 : 1, nt ? std::vector<Item>{{95, 0}} : std::vector<Item>{{95, 1}}},
        {"Res:1200", {}, 0},
        {"Res:200", {}, nt ? 1 : 0, nt ? std::vector<Item>{{20, 200}} : std::vector<Item>{}},
        {"RZBarcodePrintAPS:Yes", {}, 0},
        {"TonerSave:Yes", {}, 1, both({{153, 1}}, {{365, 1}})},
        {"RZSharpEdge:Yes", {}, 1, both({{152, 1}}, {{364, 1}})},
        {"RZNupPageNumber:Yes", {}, 1, {{124, 1}}},
        {"RZHeaderFooter:Yes", {}, 1, {{450, 1}}},
        {"RZHFPosition:LeftBottom", {}, 1, {{453, 3}}},
        {"RZPrintPortCooperat:Yes", {}, 1, {{457, 1}}},
        {"PaperSource:EnvFeeder", {{637, 1}}, 0},
        {"PaperSource:Hopper5", {}, 1, {{13, 260}}},
        {"Copies:999", {}, 1, {{12, 999}}},
    }, kWorkingOnly);
  }
}

// Starts from items moved off their defaults and checks which ones come back. Names after the
// colon, joined by "#", are left out of the reset; with no name the whole default set is applied.
TEST_F(OemRZ3150, SetDefault) {
  // Nearly all of these values differ from the defaults expected below, so an item the reset skips
  // stays visible. Item 653 starts at 1 and is still 1 after the NT reset, but becomes 0 on 9x.
  const std::vector<Item> moved = {{8, 12},  {115, 12}, {175, 1}, {173, 1}, {13, 1},  {435, 1}, {440, 1},
                                   {409, 0}, {410, 1},  {411, 1}, {404, 1}, {406, 1}, {405, 0}, {401, 1},
                                   {402, 1}, {403, 1},  {120, 2}, {95, 1},  {768, 1}, {457, 1}, {310, 12},
                                   {349, 1}, {348, 1},  {305, 1}, {333, 1}, {332, 1}, {393, 0}, {394, 1},
                                   {395, 1}, {388, 1},  {390, 1}, {389, 0}, {385, 1}, {386, 1}, {387, 1},
                                   {315, 2}, {336, 1},  {653, 1}, {164, 1}, {350, 1}, {16, 2}};
  // Returns a copy of the moved items with further ones at the end, so the shared list stays the
  // same for the other rows.
  auto with = [&](std::vector<Item> more) {
    std::vector<Item> all = moved;
    all.insert(all.end(), more.begin(), more.end());
    return all;
  };
  Use(Family::Nt);
  // The full reset takes 8 from 12 to 9 and picks 409 among the trays. With "OutputSelection"
  // named, 404, 406 and 405 keep their moved values, and item 644 at 1 makes the tray default 411
  // instead of 409. In the last row 457 and 768 stay at 1 while 8 is still reset to 9.
  RunSettings({
      {"SetDefault:", moved, 1,
       {{8, 9},   {115, 0}, {175, 0}, {173, 0}, {13, 7},  {435, 0}, {440, 0}, {409, 1}, {410, 0}, {411, 0},
        {404, 0}, {406, 0}, {405, 1}, {401, 0}, {402, 0}, {403, 0}, {120, 0}, {95, 0},  {768, 0}, {457, 0},
        {310, 0}, {349, 0}, {348, 0}, {305, 7}, {333, 0}, {332, 0}, {393, 1}, {394, 0}, {395, 0}, {388, 0},
        {390, 0}, {389, 1}, {385, 0}, {386, 0}, {387, 0}, {315, 0}, {336, 0}, {653, 1},
        // Department sort and duplex are not reset.
        {164, 1}, {350, 1}, {16, 2}}},
      {"SetDefault:OutputSelection", with({{644, 1}}), 1,
       {{404, 1}, {406, 1}, {405, 0}, {388, 1}, {390, 1}, {389, 0}, {409, 0}, {410, 0}, {411, 1}, {395, 1}}},
      {"SetDefault:RZPrintPortCooperat#Tandrix", moved, 1, {{457, 1}, {768, 1}, {8, 9}}},
  }, kWorkingOnly);
  Use(Family::W9x);
  // On 9x the second set of items is left alone: 310 stays 12, 336 and 388 stay 1. Item 115 goes
  // to 9, the same value as the paper size, where NT writes 0.
  RunSettings({{"SetDefault:", moved, 1, {{115, 9}, {653, 0}, {336, 1}, {310, 12}, {388, 1}, {389, 0}, {405, 1}}}},
              kWorkingOnly);
}

TEST_F(OemRZ3150, Rules) {
  namespace fs = std::filesystem;
  // Item 644 at 1 is the state in which "Stacker" and "DeliveryTray" are judged as finisher
  // outputs; rows without it cover the same rules with no finisher.
  const std::vector<Item> finisher = {{644, 1}};
  Use(Family::Nt);
  // The forms live under the test machine's own folder, and the rule receives this path as text
  // through the overlay items.
  const std::string forms = (machine.folder() / "forms").string();
  // A directory that carries the form file's extension: its path exists, yet it is not a file, so
  // the form rule must still refuse "Dir".
  fs::create_directories(forms + "/Dir.fn2");
  // The stream is a temporary that closes at the end of this statement, so the form is complete on
  // disk before a rule looks for it.
  std::ofstream(forms + "/F.fn2") << "form";
  // The name is passed without ".fn2", because the rule is expected to find "F.fn2" from the name
  // "F".
  auto overlay = [](const std::string& folder, const std::string& name) {
    return std::vector<TextItem>{{99, folder}, {100, name}};
  };
  // Only the lengths matter here. With both 459 and 460 on, folder and file together may reach 254
  // characters: 200 + 54 passes and 200 + 55 is refused. With 460 alone the file may have 252, and
  // with 459 alone the folder may have 234.
  auto port = [](size_t dir, size_t file) {
    return std::vector<TextItem>{{461, std::string(dir, 'd')}, {462, std::string(file, 'f')}};
  };
  // A row names the one rule that must refuse, or nothing if the settings pass. Sizes written as
  // "B4->A4" set paper and output size apart: "Hopper1" refuses plain B4 but takes B4 put out as
  // A4. "Hopper5" needs item 633 at 1 first; then A3 is refused by the size rule instead, so the
  // two rules are shown separately.
  RunRules({
      {"Orientation:Port", {}, ""},
      // Rules of RZ2380 switched off.
      {"Duplex:LongEdge", {{639, 0}}, ""},
      {"PaperSource:Hopper1", {{633, 0}}, ""},
      {"OutBin:Stacker,Staple:Right", finisher, ""},
      // Hoppers.
      {"PaperSource:Hopper1,PaperSize:B4", {}, "HOP1_5toPAPERSIZE"},
      {"PaperSource:Hopper1,PaperSize:B4->A4", {}, ""},
      {"PaperSource:Hopper5", {}, "HOP_LARGEtoDEFAULTSOURCE_HOP3_4_5"},
      {"PaperSource:Hopper5", {{633, 1}}, ""},
      {"PaperSource:Hopper5,PaperSize:A3", {{633, 1}}, "HOP1_5toPAPERSIZE"},
      {"PaperSource:Hopper2", {{624, 1}}, "HOP2toPAPERSIZE"},
      {"PaperSource:Hopper2", {}, ""},
      {"PaperSource:Hopper2", {{624, 2}}, "HOP2toPAPERSIZE"},
      {"PaperSource:Hopper2,PaperSize:Hagaki,PaperType:Thick", {}, "HOP2toPAPERSIZE"},
      {"PaperSource:Hopper3,PaperSize:A2", {}, "HOP3toPAPERSIZE"},
      {"PaperSource:Hopper4", {{630, 1}}, "HOP4toPAPERSIZE"},
      {"PaperSource:Hopper4,PaperSize:A2", {{630, 1}}, ""},
      {"PaperSource:GroupB", {}, "DAT_GROUPBtoDEFAULTSOURCE"},
      {"PaperSource:Hopper1,PaperType:Label", {}, "HOPPERtoPAPERQUALITY"},
      {"PaperSource:Hopper5,PaperType:OHP", {{633, 1}}, "HOPPERtoPAPERQUALITY"},
      // The finisher's outputs.
      {"OutBin:TopTray", {}, "DEV_FIN1toOUTBIN_TRAY"},
      {"OutBin:DeliveryTray", finisher, "DEV_FIN1toOUTBIN_TRAY"},
      {"OutBin:Stacker", finisher, ""},
      {"Orientation:Port", {{409, 1}, {410, 1}}, "DEV_FIN1toOUTBIN_TOP"},
      {"Orientation:Port", {{409, 1}, {411, 1}}, "DEV_FIN1toOUTBIN_STACKER"},
      {"OffsetCatch:Yes", {}, "DEV_FIN1toJOGGLING"},
      {"OffsetCatch:Yes,OutBin:Stacker", finisher, ""},
      {"OutBin:Stacker,OutputSelection:FaceUp", finisher, "OUTBIN_STACKERtoEJECT_UP"},
      // N-up, duplex and postcards.
      {"FitToOutPaper:2Up,Zoom:Yes", {}, "NUPtoZOOM"},
      {"FitToOutPaper:4Up,PaperSize:A3->A4", {}, "NUPtoPAPERSIZE"},
      {"PaperSize:Hagaki,PaperType:Thick,PaperSource:MSI,Duplex:LongEdge", {}, "DUPLEXtoOUTPAPERSIZE"},
      {"Duplex:LongEdge,PaperType:Thick2", {}, "DUPLEXtoPAPERQUALITY"},
      {"Duplex:LongEdge", {{120, 7}}, "DUPLEXtoPAPERQUALITY"},
      {"Duplex:LongEdge,OutputSelection:FaceUp", {}, "DUPLEXtoEJECT_UP"},
      {"PaperSize:Hagaki,PaperType:Thick", {}, "TRAYtoPOSTCARD"},
      {"PaperSize:Hagaki,PaperType:Thick,PaperSource:MSI", {}, ""},
      {"PaperSize:Hagaki,PaperType:Thick,PaperSource:MSI,OutBin:Stacker", finisher, "OUTBIN_STACKERtoPAPERSIZE"},
      {"OffsetCatch:InsertFace,PaperSize:OhhukuHagaki,PaperType:Thick,PaperSource:MSI", {}, "BANNER_FRONTtoPAPERSIZE"},
      {"OffsetCatch:Yes,OutBin:Stacker,PaperSize:A5", finisher, "JOGGLINGtoOUTBIN_PAPERSIZE"},
      {"OffsetCatch:Yes,OutBin:Stacker,PaperSize:OhhukuHagaki,PaperType:Thick,PaperSource:MSI", finisher,
       "JOGGLINGtoOUTBIN_PAPERSIZE"},
      {"Orientation:Port,PaperSize:LP->A4", {}, "ORIENTATIONtoPAPERSIZE"},
      // The form file and the print port's path.
      {"FormMake:OverlayPrint", {}, "", overlay(forms, "F")},
      {"FormMake:OverlayPrint", {}, "FORMFILE", overlay(forms, "Dir")},
      {"FormMake:OverlayPrint", {}, "FORMFILE", overlay(forms, "..\\F")},
      {"RZPrintPortCooperat:Yes", {{459, 1}, {460, 1}}, "", port(200, 54)},
      {"RZPrintPortCooperat:Yes", {{459, 1}, {460, 1}}, "PPTIEUP_USERDIRtoUSERFILE", port(200, 55)},
      {"RZPrintPortCooperat:Yes", {{460, 1}}, "", port(0, 252)},
      {"RZPrintPortCooperat:Yes", {{460, 1}}, "PPTIEUP_USERDIRtoUSERFILE", port(0, 253)},
      {"RZPrintPortCooperat:Yes", {{459, 1}}, "", port(234, 0)},
      {"RZPrintPortCooperat:Yes", {{459, 1}}, "PPTIEUP_USERDIRtoUSERFILE", port(235, 0)},
  });
  // The 9x family's user size: offset stacking and the trays by its short side.
  Use(Family::W9x);
  // Item 418 holds the short side and the limit depends on the tray. For "TopTray" 1700 is refused
  // and 1701 passes; for "Stacker" 1819 is refused and 1820 passes. The "Stacker" row at 1819 is
  // refused even without "OffsetCatch", by the same rule.
  RunRules({
      {"PaperSize:User,OffsetCatch:Yes,OutBin:TopTray", {{644, 1}, {417, 2970}, {418, 1700}},
       "JOGGLINGtoOUTBIN_PAPERSIZE"},
      {"PaperSize:User,OffsetCatch:Yes,OutBin:TopTray", {{644, 1}, {417, 2970}, {418, 1701}}, ""},
      {"PaperSize:User,OutBin:Stacker", {{644, 1}, {417, 2970}, {418, 1819}}, "JOGGLINGtoOUTBIN_PAPERSIZE"},
      {"PaperSize:User,OffsetCatch:Yes,OutBin:Stacker", {{644, 1}, {417, 2970}, {418, 1820}}, ""},
  });
}

// Over RZ2380's record the status reads the paper type, then the output pair, then its other items.
TEST_F(OemRZ3150, StatusReadsInOrder) {
  Use(Family::Nt);
  startItems = nullptr;  // from no items, as the install leaves them
  // The second list names the items compared on the base's record, and 120 comes twice in the
  // expected reads: a change that drops one of those two reads fails here, even if the resulting
  // record stays the same.
  RunStatusReads("CQvDvmdRZ2380::GetStatus()", {120, 409, 410, 434, 405, 406, 450, 460, 452},
                 {{{}, {}, std::vector<unsigned>{120, 120, 409, 410, 434, 405, 406, 450, 460, 452}}});
}

// The output reads both trays before the field is decided.
TEST_F(OemRZ3150, StatusReadsBothOutputTrays) {
  // The first row has both trays at 1 and expects 104, the second has only 410 at 1 and expects
  // 105. Stopping after 409 could still give the right value in the first row, so the reads are
  // checked along with the field.
  Use(Family::Nt);
  // Over RZ2380's record, which reads neither.
  RunStatusReads("CQvDvmdRZ3150::GetStatus()", {409, 410},
                 {{{{409, 1}, {410, 1}}, {{22, 104}}},
                  {{{409, 0}, {410, 1}}, {{22, 105}}},
                  {{{409, 0}, {410, 0}}, {{22, 102}}}});
}

// Checks the conversion between items and records in both directions, on both families: first the
// status fields, then the device fields, then items updated from an edited device record.
TEST_F(OemRZ3150, Records) {
  for (Family f : {Family::Nt, Family::W9x}) {
    SCOPED_TRACE(FamilyName(f));
    Use(f);
    // The output pair is decoded jointly: 405 and 406 both at 1 give 0, only 406 gives 101 and
    // only 405 gives 102. The rows that expect 0 for 414, 415, 153, 124 and 152 use non-zero
    // items, since zero items would not show that the fields were cleared.
    RunStatusFields({
        {{{409, 0}, {410, 0}}, 22, 102},
        {{{409, 0}, {410, 1}}, 22, 105},
        {{{405, 1}, {406, 1}}, 344, 0},
        {{{405, 0}, {406, 1}}, 344, 101},
        {{{405, 1}, {406, 0}}, 344, 102},
        {{{120, 6}}, 62, 42},
        {{{120, 7}}, 62, 0},
        {{{434, 1}}, 6, 1},
        {{{453, 1}}, 938, 5},
        {{{451, 8}}, 940, 9},
        {{{460, 1}}, 1018, 1},
        // The fields RZ2380's status fills and this class clears.
        {{{414, 1}}, 94, 0},
        {{{415, 2}}, 96, 0},
        {{{153, 1}}, 224, 0},
        {{{124, 1}}, 924, 0},
        {{{152, 1}}, 974, 0},
        // RZ2380's fields stay.
        {{{8, 259}}, 0, 302},
        {{{121, 4}, {123, 3}}, 12, 106},
    });
    // The text of 100 characters is longer than its field, to show the cut; "Dir" is short and
    // must arrive whole.
    const PrintStatus s = Status({}, {{452, std::string(100, 'h')}, {461, "Dir"}});
    // The field takes 68 bytes, so 67 characters are kept and the last byte is left for the
    // terminator.
    EXPECT_EQ(TextAt(&s, 2970, 68), std::string(67, 'h'));
    EXPECT_EQ(TextAt(&s, 3078, 260), "Dir");
    // The hopper field adds one bit for each hopper present: 624 counts 2, 627 counts 4 and 630
    // counts 8, so the first and last together give 10. Item 771 uses its top bit as a sign:
    // 0x8000 + 400 gives 400, and a plain 150 gives -150. Item 637 at 1 still gives 0 at offset
    // 884, although the update below does read that offset.
    RunDeviceFields({
        {{{771, 0x8000 + 400}}, 858, 400},
        {{{771, 150}}, 858, -150},
        {{{624, 1}, {627, 0}, {630, 1}}, 882, 10},
        {{{226, 1}}, 274, 1},
        {{{620, 1048576}}, 772, 137},
        {{{637, 1}}, 884, 0},
        {{{768, 1}}, 896, 1},
    });
    const bool nt = f == Family::Nt;
    // These zeros serve as the starting items in both families and as the expected result on 9x,
    // where the update leaves the four items alone.
    const std::vector<Item> fixed = {{626, 0}, {629, 0}, {632, 0}, {636, 0}};
    // The hopper value 6 is 2 + 4, so 624 and 627 turn on and 630, started at 1, is cleared. 7
    // holds the bit 1 and 16 lies above the three hopper bits, so neither is written. The pixel
    // value is taken at -150 and 400 but not at -50 or 200, where the starting 9 remains. The last
    // row edits nothing, and NT writes its fixed items all the same.
    RunDeviceCases({
        {"pixel -150", [](DeviceInfo& i) { Put(i, 858, -150); }, 1, {{771, 150}}},
        {"pixel 400", [](DeviceInfo& i) { Put(i, 858, 400); }, 1, {{771, static_cast<SHORT>(0x8000 + 400)}}},
        {"pixel 200 writes nothing", [](DeviceInfo& i) { Put(i, 858, 200); }, 1, {{771, 9}}, {}, {{771, 9}}},
        {"pixel -50 writes nothing", [](DeviceInfo& i) { Put(i, 858, -50); }, 1, {{771, 9}}, {}, {{771, 9}}},
        {"hoppers 6", [](DeviceInfo& i) { Put(i, 882, 6); }, 1, {{624, 1}, {627, 1}, {630, 0}}, {}, {{630, 1}}},
        {"hoppers 7 write nothing", [](DeviceInfo& i) { Put(i, 882, 7); }, 1, {{624, 0}, {627, 0}, {630, 0}}},
        {"hoppers 16 write nothing", [](DeviceInfo& i) { Put(i, 882, 16); }, 1, {{624, 0}, {630, 0}}},
        {"memory 131", [](DeviceInfo& i) { Put(i, 772, 131); }, 1, {{620, 524288}}},
        {"memory 120 is not its own", [](DeviceInfo& i) { Put(i, 772, 120); }, 1, {{620, 131072}}},
        {"the envelope feeder and the face-up tray", [](DeviceInfo& i) { Put(i, 884, 1); Put(i, 274, 1); }, 1,
         {{637, 1}, {226, 1}}},
        {"the NT family's fixed items", [](DeviceInfo&) {}, 1,
         nt ? std::vector<Item>{{626, 13}, {629, 13}, {632, 13}, {636, 67537}} : fixed, {}, fixed},
    });
  }
}

// A class whose driver data cannot be built.
class RZ3150WithoutDriverData : public CQvDvmdRZ3150 {
 public:
  using CQvDvmdRZ3150::CQvDvmdRZ3150;
  // Returning 0 reports that the working set was not built, which is the failure the next test
  // passes on to the device calls.
  int CreatePDInfo() override { return 0; }
};

// Without the driver data the device record is not handed out, and the device update writes nothing.
TEST_F(OemRZ3150, DeviceInfoWithoutDriverData) {
  // The failing class is registered by the test itself under another model's driver name, with
  // this model's ids. The object stays in scope to the end of the test, so both the direct open
  // and the exported call further down meet the failing class.
  InstallUnregistered<RZ3150WithoutDriverData> reg(machine, std::string(catalogue::kFixtel42Pcl.name), "1.0.0.0",
                                                   kKindOem, 301, 4057);
  // Use is not called in this test, so the starting items have to be set here.
  RZ3150Items();
  ASSERT_NE(Open(), nullptr);
  DeviceInfo d{};
  EXPECT_EQ(h->object->GetDeviceInfo(&d), 0);
  // 131 is a memory value this class accepts, as the records test shows by getting 524288 from it.
  // A refused update therefore cannot be put down to a bad value.
  Put(d, 772, 131);
  EXPECT_EQ(h->object->SetDeviceInfo(&d), 0);
  // Checks that nothing was saved at all, not merely that the item kept its value.
  EXPECT_EQ(CMemoryItems::saves, 0);
  // Still the starting value; a successful update would have left 524288.
  EXPECT_EQ(Int(620), 131072);
  Close();
  // The same failure seen through the exported function, which must return null and not a partly
  // filled record. The object opened above is closed first.
  DeviceInfo* handedOut = qvPAPI_CreateDevice(printer.c_str(), 0);
  EXPECT_EQ(handedOut, nullptr);
  // Runs only if the expectation above has failed, so that an unexpected record is still given
  // back.
  if (handedOut) qvPAPI_DestroyDevice(handedOut);
}

}  // namespace
