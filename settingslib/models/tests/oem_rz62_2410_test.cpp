// RZ2410: registration under both names, members, converters, "SetDefault", rules, the print-port length test,
// status and device records and user paper.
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
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

// Copies the two raw bytes so that any byte offset works, aligned or not, and a negative value
// such as -300 keeps its sign. Nothing checks the offset, so the two bytes must lie inside
// DeviceInfo.
void Put(DeviceInfo& d, size_t offset, SHORT value) { std::memcpy(reinterpret_cast<BYTE*>(&d) + offset, &value, 2); }

// Index 0 is the shorter driver name and 1 the same name with its suffix. The index goes straight
// into the catalogue's list, so callers pass 0 or 1.
std::string NameOf(int i) { return catalogue::NameOf(catalogue::RZ2410DriverNames()[static_cast<size_t>(i)]); }

// Fixture for both driver families. A test calls Use() before it opens or runs anything, and may
// call it again to go on under the other family.
class OemRZ2410 : public TwoFamilyTest {
 protected:
  // Switches the family first and then installs the driver under the chosen name with version
  // 1.0.0.0. Without a name index the shorter name is used.
  void Use(Family f, int name = 0) {
    if (f == Family::W9x) {
      Use9xFamily();
    } else {
      UseNtFamily();
    }
    Install(NameOf(name), "1.0.0.0", RZ2410Items);
  }
};

TEST_F(OemRZ2410, RegistrationMembersAndIgnoredItems) {
  // The prefix check and the loop over both names mean something only when the names differ, so
  // equal names end the test here.
  ASSERT_NE(NameOf(0), NameOf(1));
  // The second driver name is the first with a suffix.
  EXPECT_TRUE(NameOf(1).size() > NameOf(0).size() && NameOf(1).starts_with(NameOf(0))) << NameOf(1);
  for (int name : {0, 1})
    RunRegistrationCases({{NameOf(name), "1.0.0.0", typeid(CQvDvmdRZ2410), 301, 4082, kKindOem},
                          {NameOf(name), "2.0.0.0", typeid(CQvDvmdRZ2410), 301, 4082, kKindOem},
                          {NameOf(name), "0.9.0.0"}},
                         RZ2410Items);
  Use(Family::Nt, 1);
  StartItems();
  // The three ignored items are stored with 1 beforehand. Their absence from the working set later
  // then shows that they were left out, not that they were missing from the start.
  for (DWORD id : {19u, 118u, 313u}) SetInt(id, 1);
  ASSERT_NE(Open(), nullptr);
  const auto converters = Names(h->object->converters), rules = Names(h->object->rules);
  // The count is asserted, not just expected, because front() and back() on an empty list would be
  // undefined. The same holds for the rules below.
  ASSERT_EQ(converters.size(), 62u);
  EXPECT_EQ(converters.front(), "AC_SPL_SetDefault");
  EXPECT_EQ(converters.back(), "AC_RZPrintPortFileString");
  ASSERT_EQ(rules.size(), 35u);
  EXPECT_EQ(rules.front(), "CSR_ORIENTATIONtoPAPERSIZE");
  EXPECT_EQ(rules.back(), "CSR_DEV_HOPPER4toDEV_2TM");
  // A name registered twice would keep the first and last entries right and could hide a missing
  // one behind a correct total, so each name is counted as well.
  for (const auto& r : rules) EXPECT_EQ(std::count(rules.begin(), rules.end(), r), 1) << r;
  for (const auto& c : converters) EXPECT_EQ(std::count(converters.begin(), converters.end(), c), 1) << c;
  EXPECT_TRUE(h->object->deviceConverters.empty());
  EXPECT_TRUE(h->object->deviceRules.empty());
  // The working set is built, without the ignored items.
  ASSERT_EQ(h->object->CreatePDInfo(), 1);
  // Reading a known value first proves that the working set has content. With an empty set the -1
  // checks for the ignored items would pass without showing anything.
  EXPECT_EQ(Working(8), 9);
  for (DWORD id : {19, 118, 313}) EXPECT_EQ(Working(id), -1) << id;
  Close();
}

// What RZ2410 does differently from RZ2380, and its own keywords.
TEST_F(OemRZ2410, ConvertersByFamily) {
  for (Family f : {Family::Nt, Family::W9x}) {
    SCOPED_TRACE(FamilyName(f));
    Use(f);
    const bool nt = f == Family::Nt;
    // Joins the items expected under both families with those expected on NT alone.
    // "OutBin:Stacker" thus checks 409 to 411 under both, and 393 to 395 on NT only. The first
    // list is taken by value, so it can be extended and returned.
    auto both = [nt](std::vector<Item> first, const std::vector<Item>& second) {
      if (nt) first.insert(first.end(), second.begin(), second.end());
      return first;
    };
    // A row holds the setting, the items put in place first, the expected result and the items
    // expected afterwards. "Punch:Upper" with 328 absent fails on NT but still writes 415 on 9x.
    // "RZ180EnvelopeRotate:MSI[Yes]" fails when 825 is absent although its own item is 820, so a
    // missing tray item refuses the whole setting. The last scale is 2^32 + 100: cut to 32 bits it
    // would pass as 100, so it has to be refused.
    RunSettings({
        {"OutBin:Stacker", {}, 1, both({{409, 0}, {410, 0}, {411, 1}}, {{393, 0}, {394, 0}, {395, 1}})},
        {"OutBin:TopTray", {{395, kAbsent}}, nt ? 0 : 1, nt ? std::vector<Item>{} : std::vector<Item>{{410, 1}}},
        {"OutBin:FaceUp", {}, 0},
        {"PaperSource:EnvFeeder", {}, 0},
        {"PaperSource:Hopper5", {}, 1, {{13, 260}}},
        {"Copies:100", {}, 1, {{12, 100}}},
        {"Copies:999", {}, 1, {{12, 999}}},
        {"Copies:1000", {}, 0},
        {"PaperType:Thick2", {}, 1, both({{120, 6}}, {{315, 6}})},
        {"PaperType:Thick3", {}, 1, both({{120, 7}}, {{315, 7}})},
        {"PaperType:Thick4", {}, 0},
        {"PaperType:Hole", {}, 0},
        {"Staple:UpperDouble", {}, 1, both({{414, 3}}, {{327, 3}})},
        {"Punch:Upper", {{328, kAbsent}}, nt ? 0 : 1, nt ? std::vector<Item>{} : std::vector<Item>{{415, 1}}},
        {"Res:1200", {}, 1, {{20, 1200}}},
        {"Res:400", {}, 1, {{20, 400}}},
        {"Res:240", {}, 0},
        {"Res:200", {}, 0},
        {"RZNupPageNumber:Yes", {}, 0},
        {"TonerSave:Yes", {}, 0},
        {"RZSharpEdge:Yes", {}, 0},
        {"RZHeaderFooter:Yes", {}, 1, {{450, 1}}},
        {"RZHFPosition:CenterBottom", {}, 1, {{453, 4}}},
        {"RZHFType:Input", {}, 1, {{451, 8}}},
        {"RZBarcodePrintAPS:Yes", {}, 1, both({{818, 2}}, {{819, 2}})},
        {"RZBarcodePrintAPS:No", {{818, 2}}, 1, {{818, 0}}},
        {"RZPrintPortCooperat:Yes", {}, 1, {{457, 1}}},
        {"RZPrintPortEndMsg:Yes", {}, 1, {{458, 1}}},
        {"RZPrintPortPath:Yes", {}, 1, {{459, 1}}},
        {"RZPrintPortFile:Yes", {}, 1, {{460, 1}}},
        // 180-degree rotation per tray: only the named tray's item changes.
        {"RZ180EnvelopeRotate:Hopper2[Yes]", {{821, 1}, {823, 1}}, 1,
         {{820, 0}, {821, 1}, {822, 2}, {823, 1}, {824, 0}, {825, 0}}},
        {"RZ180EnvelopeRotate:MSI[No]", {}, 1, {{820, 1}}},
        {"RZ180EnvelopeRotate:hopper5[printer]", {{825, 2}}, 1, {{825, 0}}},
        {"RZ180EnvelopeRotate:Hopper6[Yes]", {}, 0},
        {"RZ180EnvelopeRotate:Hopper1[Maybe]", {}, 0},
        {"RZ180EnvelopeRotate:Hopper1", {}, 0},
        {"RZ180EnvelopeRotate:Hopper1]x[Yes", {}, 0},
        {"RZ180EnvelopeRotate:MSI[Yes]", {{825, kAbsent}}, 0},
        // Shared with RZ2380.
        {"PaperSize:LP", {}, nt ? 0 : 1, nt ? std::vector<Item>{} : std::vector<Item>{{8, 46}}},
        {"OutPaper:SameAsPaperSize", {{115, 9}}, nt ? 1 : 0, nt ? std::vector<Item>{{115, 0}, {310, 0}} : std::vector<Item>{}},
        {"FormMake:OverlayPrint", {}, 1, nt ? std::vector<Item>{{95, 1}, {336, 1}, {653, 0}} : std::vector<Item>{{95, 1}, {653, 1}, {336, 0}}},
        {"TT-Substitute:Printer", {}, nt ? 0 : 1, nt ? std::vector<Item>{} : std::vector<Item>{{147, 4}}},
        {"Scale:4294967396", {}, 0},
    }, kWorkingOnly);
  }
}

TEST_F(OemRZ2410, TextConverters) {
  Use(Family::Nt);
  // The length limits are tested from both sides: 256 bytes pass and 257 fail for the print port's
  // path and file, 64 and 65 for the header text. The panel string takes 16 plain characters but
  // refuses the two bytes 0x82 0xA0 despite their short length.
  RunSettings({
      {"RZPrintPortPathString:" + std::string(256, 'p'), {}, 1, {}, {}, {{461, std::string(256, 'p')}}},
      {"RZPrintPortPathString:" + std::string(257, 'p'), {}, 0},
      {"RZPrintPortFileString:" + std::string(256, 'f'), {}, 1, {}, {}, {{462, std::string(256, 'f')}}},
      {"RZPrintPortFileString:" + std::string(257, 'f'), {}, 0},
      {"RZHFString:" + std::string(64, 'h'), {}, 1, {}, {}, {{452, std::string(64, 'h')}}},
      {"RZHFString:" + std::string(65, 'h'), {}, 0},
      {"RZPanelString:" + std::string(16, 'x'), {}, 1, {}, {}, {{135, std::string(16, 'x')}}},
      {"RZPanelString:\x82\xa0", {}, 0},
      {"FormName:" + std::string(14, 'n'), {}, 0},
  });
}

TEST_F(OemRZ2410, SetDefault) {
  // Starting values chosen to differ from the defaults, so that a reset can be seen: item 8 starts
  // at 12 and must end at 9. Where a start value equals the result, as with 653 on NT, the row
  // shows only the final state.
  const std::vector<Item> moved = {{8, 12},  {115, 12}, {175, 1}, {173, 1}, {13, 1},  {435, 1}, {440, 1},
                                   {409, 0}, {410, 1},  {411, 1}, {164, 0}, {16, 2},  {401, 1}, {402, 1},
                                   {403, 1}, {120, 2},  {95, 1},  {768, 1}, {310, 12}, {349, 1}, {348, 1},
                                   {305, 1}, {333, 1},  {332, 1}, {393, 0}, {394, 1}, {395, 1}, {350, 1},
                                   {385, 1}, {386, 1},  {387, 1}, {315, 2}, {336, 1}, {653, 1}};
  // Works on a copy, so the additions of one row do not leak into the next.
  auto with = [&](std::vector<Item> more) {
    std::vector<Item> all = moved;
    all.insert(all.end(), more.begin(), more.end());
    return all;
  };
  Use(Family::Nt);
  // Without the finisher the output goes back to the delivery tray, stored.
  RunSettings({{"SetDefault:", moved, 1,
                {{8, 9},   {115, 0}, {175, 0}, {173, 0}, {13, 7},  {435, 0}, {440, 0}, {409, 1}, {410, 0},
                 {411, 0}, {164, 1}, {16, 1},  {401, 0}, {402, 0}, {403, 0}, {120, 0}, {95, 0},  {768, 0},
                 {310, 0}, {349, 0}, {348, 0}, {305, 7}, {333, 0}, {332, 0}, {393, 1}, {394, 0}, {395, 0},
                 {350, 0}, {385, 0}, {386, 0}, {387, 0}, {315, 0}, {336, 0}, {653, 1}}}});
  // Item 644 picks the default output: 1 gives the stacker (409 is 0, 411 is 1), while 2 or an
  // absent item gives the delivery tray. Names after the colon, separated by "#" and matched
  // without regard to case, are left as they were. With OutBin named, 410 stays 1 although a full
  // reset clears it, and item 8 still returns to 9.
  RunSettings({
      {"SetDefault:", with({{644, 1}}), 1, {{409, 0}, {410, 0}, {411, 1}, {393, 0}, {394, 0}, {395, 1}}},
      {"SetDefault:", with({{644, 2}}), 1, {{409, 1}, {411, 0}, {393, 1}, {395, 0}}},
      {"SetDefault:", with({{644, kAbsent}}), 1, {{409, 1}, {411, 0}}},
      {"SetDefault:OutBin#DepartmentSort", with({{644, 1}}), 1,
       {{409, 0}, {410, 1}, {411, 1}, {393, 0}, {394, 1}, {164, 0}, {350, 1}, {8, 9}}},
      {"SetDefault:outbin", moved, 1, {{409, 0}, {410, 1}, {395, 1}, {13, 7}}},
  }, kWorkingOnly);
  Use(Family::W9x);
  // On 9x the reset touches the family's own items and leaves the NT counterparts alone: 409
  // returns to 1 while 393 stays 0, and 350 keeps its 1. Item 115 becomes 9 here, where NT gives
  // 0.
  RunSettings({{"SetDefault:", moved, 1,
                {{115, 9}, {653, 0}, {336, 1}, {310, 12}, {393, 0}, {395, 1}, {409, 1}, {411, 0}, {164, 1}, {350, 1}}}},
              kWorkingOnly);
}

TEST_F(OemRZ2410, Rules) {
  // Both items are needed. With 644 alone FINISHERtoDEV_2TM would refuse first and hide the rule
  // that a row is meant to reach.
  const std::vector<Item> finisher = {{644, 1}, {837, 1}};
  Use(Family::Nt);
  // The third field names the rule that must refuse, and an empty string means that the settings
  // are allowed. "Orientation:Port" passes by itself in the first row, so in later rows the extra
  // items alone decide. Options depend on each other: 633 alone is refused, 633 with 837 or 838 is
  // allowed, and 837 with 838 is refused. A size written "A4->B4" is judged by B4, the size that
  // is printed.
  RunRules({
      {"Orientation:Port", {}, ""},
      // Trays and outputs with their options.
      {"PaperSource:Hopper5", {}, "HOP_LARGEtoDEFAULTSOURCE_HOP3_4_5"},
      {"PaperSource:Hopper5", {{633, 1}, {837, 1}}, ""},
      {"PaperSource:Hopper4", {}, ""},
      {"PaperSource:GroupA", {}, "DAT_GROUPAtoDEFAULTSOURCE"},
      {"PaperSource:GroupA", {{613, 1}}, ""},
      {"PaperSource:GroupB", {}, "DAT_GROUPBtoDEFAULTSOURCE"},
      {"OutBin:TopTray", {}, "DEV_FIN1toOUTBIN_TRAY"},
      {"OutBin:Stacker", {}, "DEV_FIN1toOUTBIN_TRAY"},
      {"Orientation:Port", {{409, 1}, {411, 1}}, "DEV_FIN1toOUTBIN_STACKER"},
      {"Orientation:Port", {{409, 1}, {410, 1}}, "DEV_FIN1toOUTBIN_TOP"},
      {"OutBin:TopTray", finisher, ""},
      // The A3 and A4 hoppers.
      {"Orientation:Port", {{837, 1}, {838, 1}}, "DEV_2TMtoDEV_TTM"},
      {"Orientation:Port", {{633, 1}}, "HOP_LARGEtoDEV_2TM"},
      {"Orientation:Port", {{633, 1}, {838, 1}}, ""},
      {"Orientation:Port", {{644, 1}}, "FINISHERtoDEV_2TM"},
      {"Orientation:Port", {{627, 1}}, "DEV_HOPPER3toDEV_2TM"},
      {"Orientation:Port", {{630, 1}}, "DEV_HOPPER4toDEV_2TM"},
      {"Orientation:Port", {{630, 1}, {837, 1}}, ""},
      // Finishing on the finisher's outputs.
      {"OutBin:Stacker,Staple:UpperLeft", finisher, ""},
      {"OutBin:DeliveryTray,Staple:UpperLeft", finisher, "DELIVERYTRAYtoSTAPLE"},
      {"OutBin:DeliveryTray,Punch:Left", finisher, "DELIVERYTRAYtoPUNCH"},
      {"OutBin:TopTray,Staple:UpperLeft", finisher, "TOPTRAYtoSTAPLE"},
      {"OutBin:TopTray,Punch:Left", finisher, ""},
      {"OutBin:Stacker,Staple:UpperLeft,Punch:Right", finisher, "STAPLEtoPUNCH"},
      {"OutBin:Stacker,Staple:Right,Punch:Left", finisher, "STAPLEtoPUNCH"},
      {"OutBin:Stacker,Staple:UpperLeft,OffsetCatch:Yes", finisher, "STAPLEtoJOGGLING"},
      // Without the finisher the finishing rules allow.
      {"Staple:Right,Punch:Left,PaperType:OHP,PaperSize:A5", {}, ""},
      // Staple and punch by printed size, tray and duplex mode.
      {"OutBin:Stacker,Staple:LeftDouble,PaperSize:B4", finisher, "PAPERSIZEtoSTAPLE"},
      {"OutBin:Stacker,Staple:LeftDouble,PaperSize:B4,Orientation:Land", finisher, ""},
      {"OutBin:Stacker,Staple:LeftDouble,PaperSize:A4->B4,Orientation:Land", finisher, ""},
      {"OutBin:Stacker,Staple:LeftDouble,PaperSize:A4->B4", finisher, "PAPERSIZEtoSTAPLE"},
      {"OutBin:Stacker,Staple:UpperDouble,PaperSize:B5", finisher, "PAPERSIZEtoSTAPLE"},
      {"OutBin:Stacker,Staple:UpperLeft,PaperSize:A5", finisher, "PAPERSIZEtoSTAPLE"},
      {"OutBin:Stacker,Staple:RightDouble,PaperSize:A2", finisher, ""},
      {"OutBin:Stacker,Punch:Left,PaperSize:A3", finisher, "PAPERSIZEtoPUNCH"},
      {"OutBin:Stacker,Punch:Upper,PaperSize:A3", finisher, ""},
      {"OutBin:Stacker,Punch:Upper,PaperSize:Hagaki,PaperType:Thick3", finisher, "PAPERSIZEtoPUNCH"},
      {"OutBin:Stacker,Punch:Left,PaperSource:Hopper4,Orientation:Land", finisher, "PAPERSOURCEtoPUNCH"},
      {"OutBin:Stacker,Punch:Left,PaperSource:Hopper1,Orientation:Land", finisher, ""},
      {"OutBin:Stacker,Staple:UpperDouble,PaperSource:Hopper3", finisher, "PAPERSOURCEtoSTAPLE"},
      {"OutBin:Stacker,Staple:RightDouble,Duplex:ShortEdge", finisher, "DUPLEXtoSTAPLE"},
      {"OutBin:Stacker,Staple:RightDouble,Duplex:ShortEdge,Orientation:Land", finisher, "DUPLEXtoSTAPLE"},
      {"OutBin:Stacker,Staple:Upper,Duplex:LongEdge", finisher, ""},
      {"OutBin:Stacker,Staple:UpperRight,Duplex:LongEdge", finisher, "DUPLEXtoSTAPLE"},
      {"OutBin:Stacker,Punch:Right,Duplex:LongEdge", finisher, "DUPLEXtoPUNCH"},
      {"OutBin:Stacker,Punch:Upper,Duplex:ShortEdge,Orientation:Land", finisher, "DUPLEXtoPUNCH"},
      // Paper type.
      {"OutBin:Stacker,Staple:UpperLeft,PaperType:OHP", finisher, "PAPERTYPEtoSTAPLE"},
      {"OutBin:Stacker,Punch:Upper,PaperType:Thick3", finisher, "PAPERTYPEtoPUNCH"},
      {"OutBin:Stacker,Staple:UpperLeft,PaperType:Thick3", finisher, ""},
      {"Duplex:LongEdge,PaperType:OHP", {}, "DUPLEXtoPAPERQUALITY"},
      {"Duplex:LongEdge,PaperType:Thick", {}, ""},
      {"Duplex:None,PaperType:OHP", {}, ""},
      {"OffsetCatch:Yes,PaperType:Thick", {}, "JOGGLINGtoPAPERQUALITY"},
      {"OffsetCatch:Yes,PaperType:Thick,OutBin:Stacker", finisher, ""},
      {"OffsetCatch:Yes,PaperType:OHP", {}, ""},
      {"OffsetCatch:Yes,PaperType:Label,OutBin:Stacker", finisher, "JOGGLINGtoPAPERQUALITY"},
      // Printed size.
      {"PaperSize:Hagaki", {}, "PAPERSIZEtoPAPERQUALITY"},
      {"PaperSize:You4,PaperType:Thick3", {}, ""},
      {"PaperSize:Hagaki,PaperType:Thick3,Duplex:LongEdge", {}, "DUPLEXtoOUTPAPERSIZE"},
      {"OffsetCatch:Yes,PaperSize:OhhukuHagaki,PaperType:Thick3", {}, "JOGGLINGtoPAPERSIZE"},
      {"OffsetCatch:Yes,PaperSize:A2", {}, "JOGGLINGtoPAPERSIZE"},
      {"OffsetCatch:Yes,PaperSize:A3->A4", {}, ""},
      {"OffsetCatch:InsertFace,PaperSize:Hagaki,PaperType:Thick3", {}, "BANNER_FRONTtoPAPERSIZE"},
      {"OffsetCatch:InsertAll,PaperSize:You4,PaperType:Thick3", {}, "BANNER_BOTHtoPAPERSIZE"},
      {"OffsetCatch:InsertAll,PaperSize:A2", {}, ""},
      {"FitToOutPaper:2Up,PaperSize:B4->A4", {}, "NUPtoPAPERSIZE"},
      {"Orientation:Port,PaperSize:LP->B4", {}, "ORIENTATIONtoPAPERSIZE"},
      {"Orientation:Land,PaperSize:LP->B4", {}, ""},
      // A missing input refuses.
      {"Orientation:Port", {{414, kAbsent}}, "PAPERSIZEtoSTAPLE"},
  });
  // The 9x family's user size counts as a small size, and is printed one-sided below 127 mm.
  Use(Family::W9x);
  // Items 840 and 841 are in tenths of a millimetre. 1000 by 1269 is too short for duplex, whereas
  // 1270 by 1000 passes, so one side of 1270 is enough whichever way round the sheet is given.
  // With both sides absent duplex is refused.
  RunRules({
      {"PaperSize:User,OffsetCatch:Yes", {}, ""},
      {"PaperSize:User,OutBin:Stacker,Staple:UpperLeft", finisher, "PAPERSIZEtoSTAPLE"},
      {"PaperSize:User,Duplex:LongEdge", {{840, 1000}, {841, 1269}}, "DUPLEXtoOUTPAPERSIZE"},
      {"PaperSize:User,Duplex:LongEdge", {{840, 1270}, {841, 1000}}, ""},
      {"PaperSize:User,Duplex:LongEdge", {{840, kAbsent}, {841, kAbsent}}, "DUPLEXtoOUTPAPERSIZE"},
  });
}

TEST_F(OemRZ2410, FormFileAndPrintPort) {
  namespace fs = std::filesystem;
  Use(Family::Nt);
  const std::string base = machine.folder().string();
  // folderOf subtracts the base length from 127 as an unsigned number. A longer temporary path
  // would leave no room for the padding or wrap to a huge count, so the test stops here first.
  ASSERT_LT(base.size() + 2, 120u);
  // A folder of that many bytes holding F.fn2 and a form of a 14-byte name.
  auto folderOf = [&](size_t length) {
    // Pads the path to exactly the wanted length. With a base of 40 bytes, 127 needs the slash and
    // 86 letters: 40 + 1 + 86 = 127.
    std::string folder = base + "/" + std::string(length - base.size() - 1, 'd');
    fs::create_directories(folder);
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // rule looks for it.
    std::ofstream(folder + "/F.fn2") << "form";
    // The file with the overlong name really exists, so its refusal below must come from the
    // length and not from a failed search.
    std::ofstream(folder + "/" + std::string(14, 'F') + ".fn2") << "form";
    return folder;
  };
  const std::string folder127 = folderOf(127), folder128 = folderOf(128);
  // Creates a directory whose name looks like a form file, to show that a matching name is not
  // enough. It also creates the forms folder, which the next two files need.
  fs::create_directories(base + "/forms/Dir.fn2");
  std::ofstream(base + "/forms/F.fn2") << "form";
  std::ofstream(base + "/forms/" + std::string(13, 'F') + ".fn2") << "form";
  const std::string forms = base + "/forms";
  // Item 99 holds the form folder and item 100 the form name, without its ".fn2" extension.
  auto overlay = [](const std::string& folder, const std::string& name) {
    return std::vector<TextItem>{{99, folder}, {100, name}};
  };
  // Only the lengths matter to the rule under test, so both texts are filled with one repeated
  // letter. A length of 0 gives an empty text.
  auto port = [](size_t dir, size_t file) {
    return std::vector<TextItem>{{461, std::string(dir, 'd')}, {462, std::string(file, 'f')}};
  };
  // Item 457 switches the print port feature on, 459 says that a directory is given and 460 that a
  // file name is given.
  const std::vector<Item> dirOnly = {{457, 1}, {459, 1}}, fileOnly = {{457, 1}, {460, 1}},
                          dirAndFile = {{457, 1}, {459, 1}, {460, 1}};
  // A form name may lead into a subfolder ("forms\F") but not upwards ("..\F"). For the print port
  // 100 + 1 + 154 = 255 bytes pass and 155 for the file fails. Given alone, a directory stops at
  // 234 bytes and a file name at 252. A part that is switched on must not be empty: a 10-byte
  // directory does not make up for a missing file name. With the feature off nothing is checked.
  RunRules({
      {"FormMake:OverlayPrint", {}, "", overlay(forms, "F")},
      {"FormMake:OverlayPrint", {}, "FORMFILE", overlay(forms, "G")},
      {"FormMake:OverlayPrint", {}, "FORMFILE", overlay(forms, "Dir")},
      {"FormMake:OverlayPrint", {}, "", overlay(base, "forms\\F")},
      {"FormMake:OverlayPrint", {}, "FORMFILE", overlay(forms + "/x", "..\\F")},
      // The folder takes 127 bytes and the name 13; a longer one is refused though its file exists.
      {"FormMake:OverlayPrint", {}, "", overlay(folder127, "F")},
      {"FormMake:OverlayPrint", {}, "FORMFILE", overlay(folder128, "F")},
      {"FormMake:OverlayPrint", {}, "", overlay(forms, std::string(13, 'F'))},
      {"FormMake:OverlayPrint", {}, "FORMFILE", overlay(folder127, std::string(14, 'F'))},
      {"FormMake:None", {}, "", overlay("", "")},
      // The print port's directory, a separator and the file name fit in 255 bytes.
      {"RZPrintPortCooperat:No", dirAndFile, "", port(0, 0)},
      {"RZPrintPortCooperat:Yes", {}, "", port(0, 0)},
      {"RZPrintPortCooperat:Yes", dirOnly, "PPTIEUP_USERDIRtoUSERFILE", port(0, 0)},
      {"RZPrintPortCooperat:Yes", dirOnly, "", port(234, 0)},
      {"RZPrintPortCooperat:Yes", dirOnly, "PPTIEUP_USERDIRtoUSERFILE", port(235, 0)},
      {"RZPrintPortCooperat:Yes", fileOnly, "", port(0, 252)},
      {"RZPrintPortCooperat:Yes", fileOnly, "PPTIEUP_USERDIRtoUSERFILE", port(0, 253)},
      {"RZPrintPortCooperat:Yes", fileOnly, "PPTIEUP_USERDIRtoUSERFILE", port(10, 0)},
      {"RZPrintPortCooperat:Yes", dirAndFile, "", port(100, 154)},
      {"RZPrintPortCooperat:Yes", dirAndFile, "PPTIEUP_USERDIRtoUSERFILE", port(100, 155)},
  });
}

// The status record reads the n-up pair after the orientation, then the offset catch and the output pair
// after the department sort.
TEST_F(OemRZ2410, StatusReadsInOrder) {
  Use(Family::Nt);
  startItems = nullptr;  // from no items, as the install leaves them
  // The list gives the order in which the reads must come, not just which items are read. The
  // single empty case changes no item and checks no field.
  RunStatusReads("CQvDvmdRZ2410::GetStatus()", {7, 123, 121, 16, 164, 401, 402, 403, 409, 410, 120, 818, 452}, {{}});
}

// The offset catch reads its three flags and the output both trays before either field is decided.
TEST_F(OemRZ2410, StatusReadsEveryOffsetAndOutputFlag) {
  Use(Family::Nt);
  // In the first case 401 is already 1 and would settle field 32, yet all five reads are expected,
  // so the reads must not stop at the first hit. The fields also show the precedence: 401 wins
  // over 402 and 403 with 101, and 409 with 410 gives 104, not the value of either tray alone.
  RunStatusReads("CQvDvmdRZ2410::GetStatus()", {401, 402, 403, 409, 410},
                 {{{{401, 1}, {402, 1}, {403, 1}, {409, 1}, {410, 1}}, {{32, 101}, {22, 104}}},
                  {{{401, 0}, {402, 1}, {403, 0}, {409, 0}, {410, 1}}, {{32, 102}, {22, 105}}},
                  {{{401, 0}, {402, 0}, {403, 0}, {409, 0}, {410, 0}}, {{32, 1}, {22, 102}}}});
}

// An RZ2410 that counts its printed-size lookups.
class CountingRZ2410 : public CQvDvmdRZ2410 {
 public:
  using CQvDvmdRZ2410::CQvDvmdRZ2410;
  // Counts the call and passes it on unchanged, so the rules reach the same verdicts as with the
  // plain class.
  LONG GetBasePaperSize(LONG code, LONG output, LONG layout, LONG allotment, const CAttrValue* pairs) override {
    ++lookups;
    return CQvDvmdRZ2410::GetBasePaperSize(code, output, layout, allotment, pairs);
  }
  // Runs on across calls, so a test sets it to 0 before each check it wants to measure.
  int lookups = 0;
};

// No rule looks the printed size up more than once per check, whatever the size and the family.
TEST_F(OemRZ2410, RulesLookThePrintedSizeUpAtMostOnce) {
  for (Family f : {Family::Nt, Family::W9x}) {
    Use(f);
    // Built directly instead of through Open(), because the test needs its own subclass. It comes
    // after Use() so that it is created under the family of this pass.
    CountingRZ2410 o(0, "P", NameOf(0).c_str(), kKindOem, 301, 4082, 0x01000000, 0);
    for (LONG size : {9L, 2L, 11L, 13L, 43L, 256L}) {
      CAttrSet set(true);
      // Every item gets a value, 1 unless listed, since an absent one could make a rule refuse
      // before it reaches the size lookup.
      FillEveryItem(set, {{8, size}}, 1);
      // A copy, so that the device rules can be appended without changing the object's own list.
      std::vector<CConstraintRule*> rules = o.rules;
      rules.insert(rules.end(), o.deviceRules.begin(), o.deviceRules.end());
      for (CConstraintRule* rule : rules) {
        SCOPED_TRACE(std::string(FamilyName(f)) + " " + rule->name() + " size " + std::to_string(size));
        o.lookups = 0;
        // The verdict is ignored on purpose. What counts here is how many lookups were made on the
        // way to it.
        rule->Check(&set);
        EXPECT_LE(o.lookups, 1);
      }
    }
    // Without the finisher the size-chosen finishing rules allow A5 before they look the size up.
    for (LONG finisher : {0, 1}) {
      CAttrSet set(true);
      FillEveryItem(set, {{644, finisher}, {8, 11}}, 1);
      for (const char* name : {"CSR_PAPERSIZEtoSTAPLE", "CSR_PAPERSIZEtoPUNCH"}) {
        SCOPED_TRACE(std::string(FamilyName(f)) + " " + name + " finisher " + std::to_string(finisher));
        o.lookups = 0;
        // Size 11 is A5. Without the finisher both rules allow it (1) with no lookup, and with the
        // finisher both refuse it (0) after exactly one. The finisher therefore has to be tested
        // before the size.
        EXPECT_EQ(RuleNamed(o, name)->Check(&set), finisher ? 0 : 1);
        EXPECT_EQ(o.lookups, finisher ? 1 : 0);
      }
    }
  }
}

TEST_F(OemRZ2410, Records) {
  for (Family f : {Family::Nt, Family::W9x}) {
    SCOPED_TRACE(FamilyName(f));
    Use(f);
    // A row gives the items, a byte offset in the status record and the number expected there.
    // Values without a counterpart give 0, such as size 999 or paper type 4. The output field
    // falls back to 102 when 409 and 410 are absent, the same as when both are 0.
    RunStatusFields({
        {{{8, 259}}, 0, 302},
        {{{8, 999}}, 0, 0},
        {{{121, 4}, {123, 3}}, 12, 106},
        {{{121, 4}, {123, 3}}, 18, 102},
        {{{121, 3}}, 18, 0},
        {{{409, 0}, {410, 0}, {411, 1}}, 22, 102},
        {{{409, 1}, {410, 1}}, 22, 104},
        {{{409, 0}, {410, 1}}, 22, 105},
        {{{409, kAbsent}, {410, kAbsent}}, 22, 102},
        {{{401, 0}, {402, 0}, {403, 1}}, 32, 103},
        {{{120, 7}}, 62, 43},
        {{{120, 4}}, 62, 0},
        {{{453, 1}}, 938, 5},
        {{{451, 8}}, 940, 9},
        {{{818, 2}}, 1120, 1},
        {{{818, 1}}, 1120, 0},
        {{{825, 2}}, 1132, 3},
        {{{125, 4}}, 976, 5},
        {{{459, 1}}, 1016, 1},
        {{{414, 7}}, 94, 14},
        {{{20, 1200}}, 216, 6},
    });
    const PrintStatus s = Status({}, {{461, std::string(300, 'd')}, {452, "Header"}, {99, "Forms"}});
    // The field has 260 bytes, so a text of 300 is cut to 259 and leaves one byte for the
    // terminator.
    EXPECT_EQ(TextAt(&s, 3078, 260), std::string(259, 'd'));
    EXPECT_EQ(TextAt(&s, 2970, 68), "Header");
    EXPECT_EQ(TextAt(&s, 360, 128), "Forms");
    // The four hopper items are packed as bits, lowest first: 0, 1, 0, 1 gives 2 + 8 = 10. The
    // resolution items carry their sign in bit 0x8000: 400 with the bit reads as 400, and 300
    // without it as -300.
    RunDeviceFields({
        {{{622, 0}, {624, 1}, {627, 0}, {630, 1}}, 882, 10},
        {{{771, 400 | 0x8000}}, 858, 400},
        {{{834, 300}}, 900, -300},
        {{{620, 524288}}, 772, 131},
        {{{837, 1}}, 986, 1},
        {{{838, 0}}, 988, 2},
        {{{832, 3}}, 898, 4},
    });
    const bool nt = f == Family::Nt;
    // Serves as the starting state of the last case and, on 9x, also as its expected result, since
    // that family writes none of the three.
    const std::vector<Item> fixed = {{626, 0}, {629, 0}, {636, 0}};
    // The opposite direction: a number is put into the device record and the items must follow.
    // The last list of a row sets starting values, so that an untouched item can be told from a
    // written one. Hoppers 16 lies outside the four bits (0 to 15) and leaves both items at 1, and
    // memory 130 leaves the 7. The cast to SHORT turns 400 | 0x8000 into -32368, the form in which
    // the item is stored.
    RunDeviceCases({
        {"hoppers 10", [](DeviceInfo& i) { Put(i, 882, 10); }, 1, {{622, 0}, {624, 1}, {627, 0}, {630, 1}}},
        {"hoppers 16 write nothing", [](DeviceInfo& i) { Put(i, 882, 16); }, 1, {{622, 1}, {630, 1}}, {},
         {{622, 1}, {630, 1}}},
        {"hoppers -1 write nothing", [](DeviceInfo& i) { Put(i, 882, -1); }, 1, {{622, 0}, {630, 0}}},
        {"memory 131", [](DeviceInfo& i) { Put(i, 772, 131); }, 1, {{620, 524288}}},
        {"memory 130 is not its own", [](DeviceInfo& i) { Put(i, 772, 130); }, 1, {{620, 7}}, {}, {{620, 7}}},
        {"the A3 and A4 hoppers", [](DeviceInfo& i) { Put(i, 986, 1); Put(i, 988, 2); }, 1, {{837, 1}, {838, 0}},
         {}, {{838, 1}}},
        {"pixel 1200 -300", [](DeviceInfo& i) { Put(i, 900, -300); }, 1, {{834, 300}}},
        {"pixel 1200 400", [](DeviceInfo& i) { Put(i, 900, 400); }, 1, {{834, static_cast<SHORT>(400 | 0x8000)}}},
        {"pixel 1200 200 writes nothing", [](DeviceInfo& i) { Put(i, 900, 200); }, 1, {{834, 9}}, {}, {{834, 9}}},
        {"the NT family's fixed items", [](DeviceInfo&) {}, 1,
         nt ? std::vector<Item>{{626, 13}, {629, 13}, {636, 67537}} : fixed, {}, fixed},
    });
  }
}

TEST_F(OemRZ2410, UserPaper) {
  Use(Family::Nt);
  // Form 100 fills 418 and 417 and form 101 fills 840 and 841, and neither touches the other's
  // items. For 2970 by 2100 the shorter side goes into 418, so the sides are swapped. The rows
  // bracket the limits: a width of 890 passes and 889 fails, form 101 refuses a width of 2971, and
  // form 100 takes a length of 8400 but not 8401. A refused form leaves the items at 0.
  RunNumberedForms({
      {"100 2970x2100", 100, 2970, 2100, {}, 1, {{418, 2100}, {856, 2100}, {417, 2970}, {855, 2970}, {840, 0}}},
      {"101 2100x2970", 101, 2100, 2970, {}, 1, {{840, 2100}, {849, 2100}, {841, 2970}, {850, 2970}, {418, 0}}},
      {"100 5940x8400", 100, 5940, 8400, {}, 1, {{418, 5940}, {417, 8400}}},
      {"100 890x980", 100, 890, 980, {}, 1, {{418, 890}, {417, 980}}},
      {"101 2100x4330", 101, 2100, 4330, {}, 0, {{840, 0}, {841, 0}}},
      {"101 2971x3000", 101, 2971, 3000, {}, 0, {{840, 0}}},
      {"100 889x2970", 100, 889, 2970, {}, 0, {{418, 0}}},
      {"101 889x2970", 101, 889, 2970, {}, 0, {{840, 0}}},
      {"100 2000x8401", 100, 2000, 8401, {}, 0, {{417, 0}}},
      {"102 2100x2970", 102, 2100, 2970, {}, 0, {{418, 0}, {840, 0}}},
  });
  // On the 9x family a short user size is printed one-sided: with duplex on the update that saves it is
  // refused, and so is the registration.
  Use(Family::W9x);
  // Both sides, 1000 and 1200, are below 1270. With item 16 at 2 the form is refused and 849 stays
  // 0 too, so no half-saved size remains. The same size without duplex is stored.
  RunNumberedForms({
      {"duplex with a short user size", 101, 1000, 1200, {{8, 256}, {16, 2}}, 0, {{840, 0}, {841, 0}, {849, 0}}},
      {"one-sided with a short user size", 101, 1000, 1200, {{8, 256}}, 1, {{840, 1000}, {841, 1200}}},
  });
}

}  // namespace
