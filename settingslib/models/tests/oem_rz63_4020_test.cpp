// RZ4020C: registration, members, converters, rules with the user-paper cache, records and user paper.
#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "settingslib/models/tests/oem_rz_fixture.h"

namespace {

using namespace modeltest;

// Writes a 16-bit field of the record by byte offset, so that Put(i, 772, 123) fills bytes 772 and
// 773. The copy goes through memcpy because a raw offset gives no promise of alignment. Nothing
// checks the offset: offset + 2 must stay within DeviceInfo.
void Put(DeviceInfo& d, size_t offset, SHORT value) { std::memcpy(reinterpret_cast<BYTE*>(&d) + offset, &value, 2); }

// Taking element 0 needs a non-empty name list. The string is built during static initialization,
// before a test runs, and the installs and registration rows below share it.
const std::string kName = catalogue::NameOf(catalogue::RZ4020CDriverNames()[0]);

// Fixture that puts the driver under test on a chosen Windows family. A test calls Use or UseNt4
// first and then either opens the object itself or hands tables to the Run helpers.
class OemRZ4020C : public TwoFamilyTest {
 protected:
  // Sets the family before installing, so the install already runs under it. A test may call this
  // again in a loop; each call installs the driver afresh. RZ4020Items is handed over as a
  // function, not called here.
  void Use(Family f) {
    if (f == Family::W9x) {
      Use9xFamily();
    } else {
      UseNtFamily();
    }
    Install(kName, "1.0.0.0", RZ4020Items);
  }
  // Windows NT 4 (system code 514).
  void UseNt4() {
    // Platform id 2 is the Windows NT line, and version 4.0 within it gives the system code
    // asserted below.
    plat::MachineInfo info;
    info.platformId = 2;
    info.major = 4;
    info.minor = 0;
    machine.SetMachine(info);
    // The code worked out for an earlier machine has to be dropped here, or the assertion would
    // still see that one.
    ResetOsVersionCodeForTests();
    ASSERT_EQ(GetOsVersionCode(), 514u);
    // The default machine comes back without another reset, so the code read just above stays in
    // force while the driver is installed and the settings run. Resetting after this line would
    // lose NT 4.
    machine.SetMachine(plat::MachineInfo{});
    Install(kName, "1.0.0.0", RZ4020Items);
  }
};

TEST_F(OemRZ4020C, RegistrationMembersAndNoIgnoredItems) {
  RunRegistrationCases({{kName, "1.0.0.0", typeid(CQvDvmdRZ4020C), 301, 4060, kKindOem},
                        {kName, "3.0.0.0", typeid(CQvDvmdRZ4020C), 301, 4060, kKindOem},
                        {kName, "0.9.0.0"}},
                       RZ4020Items);
  Use(Family::Nt);
  StartItems();
  // Stored before Open, so that the value is there when the object builds its driver data; the
  // check of the working value at the end depends on it.
  SetInt(134, 1);
  ASSERT_NE(Open(), nullptr);
  const auto converters = Names(h->object->converters), rules = Names(h->object->rules);
  // An assertion rather than an expectation, since front() and back() on an empty list would be
  // undefined. The same holds for the rules.
  ASSERT_EQ(converters.size(), 39u);
  EXPECT_EQ(converters.front(), "AC_SPL_SetDefault");
  EXPECT_EQ(converters.back(), "AC_RZEMFSpool");
  ASSERT_EQ(rules.size(), 17u);
  EXPECT_EQ(rules.front(), "CSR_DupToDup");
  EXPECT_EQ(rules.back(), "CSR_PaperTypeToBooklet");
  EXPECT_TRUE(h->object->deviceConverters.empty());
  EXPECT_TRUE(h->object->deviceRules.empty());
  // No ignore-ID table: item 134, which the brand's base leaves out, is an attribute here.
  ASSERT_EQ(h->object->CreatePDInfo(), 1);
  // Reads the object's own working value, which CreatePDInfo has to build first. An ignored item
  // would not show the stored 1 here.
  EXPECT_EQ(Working(134), 1);
  Close();
}

// Each row gives a settings string, the items set beforehand, the result (1 taken, 0 refused) and
// the items expected afterwards. With kWorkingOnly just the object's working values are compared.
// A needed item set to kAbsent makes the converter refuse: AllColorBlue[1] fails without item 134,
// because an image quality setting also has to clear that item.
TEST_F(OemRZ4020C, Converters) {
  // Values away from the defaults, so that a reset is visible: item 8 goes from 12 to 9. Item 7 is
  // the exception, being 2 before and after. Names after "SetDefault:" are spared, so
  // "PaperSize#Duplex" leaves 8 at 12 and 16 at 2 while 102 still returns to 9.
  const std::vector<Item> moved = {{8, 12}, {181, 12}, {102, 12}, {95, 1}, {13, 1}, {183, 0}, {96, 1},
                                   {16, 2}, {97, 1},   {135, 3},  {7, 2}};
  for (Family f : {Family::Nt, Family::W9x}) {
    SCOPED_TRACE(FamilyName(f));
    Use(f);
    // Decides the RZEMFSpool row alone: NT takes "Yes" and sets item 223 to 1, the 9x family
    // answers 0.
    const bool nt = f == Family::Nt;
    RunSettings({
        {"SetDefault:", moved, 1,
         {{8, 9}, {181, 9}, {102, 9}, {95, 0}, {13, 7}, {183, 1}, {96, 0}, {16, 1}, {97, 0}, {135, 0}, {7, 2}}},
        {"SetDefault:PaperSize#Duplex", moved, 1, {{8, 12}, {181, 12}, {16, 2}, {97, 1}, {102, 9}}},
        {"SetDefault:Nothing", {}, 1},
        {"PaperSize:a4", {{8, 12}, {181, 12}}, 1, {{8, 9}, {181, 9}}},
        {"PaperSize:User1", {}, 1, {{8, 256}, {181, 256}}},
        {"PaperSize:A2", {}, 0},
        {"OutPaper:TokuA3", {}, 1, {{102, 63}}},
        {"Scale:100%", {{101, 50}}, 1, {{101, 100}}},
        {"Scale:9", {}, 0},
        {"Orientation:Land", {{108, kAbsent}}, 0},
        {"Orientation:Land", {}, 1, {{7, 2}, {108, 2}}},
        {"Duplex:None", {{16, 2}, {97, 1}, {106, 5}}, 1, {{16, 1}, {97, 0}, {106, 5}}},
        {"Duplex:ShortEdge", {}, 1, {{16, 3}, {97, 1}, {106, 1}}},
        {"OutBin:FaceUpRev", {}, 1, {{183, 0}, {96, 1}}},
        {"PaperSource:Hopper3", {}, 1, {{13, 258}}},
        {"Copies:99", {}, 1, {{12, 99}}},
        {"Copies:100", {}, 0},
        {"FitToOutPaper:8Up", {}, 1, {{1024, 4}}},
        {"NupOrientation:GyakuTATE", {}, 1, {{114, 3}}},
        {"PaperType:HagakiReverce", {}, 1, {{135, 8}}},
        {"PageComposeType:Booklet", {}, 1, {{1025, 3}}},
        {"PosterDivision:4X4", {}, 1, {{1026, 4}}},
        {"RZBookletArrangement:Left", {}, 1, {{125, 2}}},
        // Image quality clears item 134.
        {"ColorMode:BlackAndWhite", {{134, 5}}, 1, {{15, 1}, {148, 0}, {134, 0}}},
        {"PrintMode:TonerSave", {{134, 5}}, 1, {{137, 4}, {154, 1}, {134, 0}}},
        {"AdjustObjectLightness:abc", {{174, 3}, {134, 5}}, 1, {{174, 0}, {134, 0}}},
        {"AdjustObjectChroma:-5", {{134, 5}}, 1, {{176, -5}, {134, 0}}},
        {"AdjustObjectContrast:6", {}, 0},
        {"AdjustObjectColorBalance:AllColorGreen[-5]", {{134, 5}, {177, 2}}, 1, {{178, -5}, {134, 0}, {177, 2}}},
        {"AdjustObjectColorBalance:AllColorGreen", {}, 0},
        {"AdjustObjectColorBalance:AllColorCyan[1]", {}, 0},
        {"AdjustObjectColorBalance:AllColorBlue[1]", {{134, kAbsent}}, 0},
        {"ImageSmoothing:Yes", {{134, 5}}, 1, {{145, 1}, {134, 0}}},
        {"RZExposal:-2", {{134, 5}}, 1, {{149, 65}, {134, 0}}},
        {"RZExposal:0", {}, 1, {{149, 69}}},
        {"RZExposal:+1", {}, 0},
        {"RZColorMatching:sRGB", {}, 1, {{140, 0}, {139, 3}, {134, 0}}},
        {"RZColorMatching:ICM", {}, 1, {{140, 2}}},
        {"RZGrayReappearance:Document", {}, 1, {{141, 1}}},
        {"RZGlossyMode:Yes", {}, 1, {{193, 1}}},
        {"RZEMFSpool:Yes", {}, nt ? 1 : 0, nt ? std::vector<Item>{{223, 1}} : std::vector<Item>{}},
        {"RZPrintFacePos:200", {}, 1, {{1027, 200}}},
        {"RZPrintReversePos:201", {}, 0},
        {"RZPosterBourn:Yes", {}, 1, {{118, 1}}},
    }, kWorkingOnly);
  }
  // Must come after the loop, as it replaces the system code. ICM, taken on both families above,
  // is refused here, while Image is still taken and sets item 140 to 1.
  UseNt4();
  RunSettings({{"RZColorMatching:ICM", {}, 0}, {"RZColorMatching:Image", {}, 1, {{140, 1}}}}, kWorkingOnly);
}

TEST_F(OemRZ4020C, Rules) {
  Use(Family::Nt);
  // Item 514 at 1 stands for an installed duplex unit. Rows on duplex printing need it, or
  // DupToDup would refuse them before the rule they aim at.
  const std::vector<Item> unit = {{514, 1}};
  // A row names the rule expected to refuse, without its "CSR_" prefix; an empty name means the
  // settings pass. Since an earlier rule hides a later one, rows carry settings just to get past
  // it. PaperSize:A5 alone stops at OutSelToOutPaper, with OutBin:FaceUp it reaches
  // PAPERSOURCEtoPAPERSIZE, and with PaperSource:MSI as well it passes. Items 162 and 167 are the
  // short and long side of the user paper in tenths of a millimetre.
  RunRules({
      {"Orientation:Port", {}, ""},
      {"Duplex:LongEdge", {}, "DupToDup"},
      {"Duplex:LongEdge", unit, ""},
      {"Duplex:None", {{514, 2}}, "DupToDup"},
      {"PaperSource:Hopper2", {{517, 1}}, "OptHopToInputBin"},
      {"PaperSource:Hopper3", {{517, 2}}, "OptHopToInputBin"},
      {"PaperSource:Hopper2", {{517, 2}}, ""},
      // Face down and the small sizes; the output paper decides when set.
      {"PaperSize:A5", {}, "OutSelToOutPaper"},
      {"PaperSize:A5,OutPaper:A4", {}, ""},
      {"OutBin:FaceUp,Duplex:LongEdge", unit, "OutSelToDuplex"},
      {"OutBin:FaceUp,PageComposeType:Booklet", {}, "OutSelToBooklet"},
      {"Orientation:Port", {{102, kAbsent}}, "OutSelToOutPaper"},
      // Sources by size, the first hopper's setting and the user paper.
      {"OutBin:FaceUp,PaperSize:A5", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"OutBin:FaceUp,PaperSize:A5,PaperSource:MSI", {}, ""},
      {"OutBin:FaceUp,PaperSize:A5", {{521, 1}, {13, 2}}, ""},
      {"PaperSource:Hopper1", {{521, 2}}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSource:Hopper2", {{521, 2}}, ""},
      {"PaperSize:TokuA3,PaperSource:Hopper1", {{521, 2}}, ""},
      {"PaperSize:TokuA3,PaperSource:Hopper1", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:User1,PaperSource:MSI", {{162, 2100}, {167, 2970}}, ""},
      {"PaperSize:User1,PaperSource:MSI", {{162, 800}, {167, 2970}}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:User1,PaperSource:MSI", {{162, 2970}, {167, 4531}}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:User1,PaperSource:Hopper1", {{162, 2100}, {167, 2970}}, "PAPERSOURCEtoPAPERSIZE"},
      // Pages per sheet and duplex by size.
      {"FitToOutPaper:2Up,PaperSize:Hagaki,PaperSource:MSI,OutBin:FaceUp", {}, "PAPERSIZEtoNUP"},
      {"FitToOutPaper:2Up,PaperType:Thick,PaperSource:MSI", {}, ""},
      {"Duplex:LongEdge,PaperSize:TokuA3,PaperSource:MSI", unit, "PAPERSIZEtoDUPLEX"},
      {"Duplex:LongEdge,OutPaper:B4", unit, ""},
      // Paper types.
      {"PaperType:Thick,Duplex:LongEdge,PaperSource:MSI", unit, "DuplexToPaperType"},
      {"PaperType:Thick", {}, "PAPERTypeToHopper"},
      {"PaperType:Thick,PaperSource:MSI", {}, ""},
      {"PageComposeType:Booklet,PaperType:Thick,PaperSource:MSI", {}, "PaperTypeToBooklet"},
      {"PageComposeType:Booklet", {}, ""},
      // Collate, colour and page composition.
      {"Duplex:LongEdge,DepartmentSort:No", unit, "COLLATEtoDUPLEX"},
      {"ColorMode:BlackAndWhite,RZColorMatching:Image", {}, "COLORMODEtoCOLORMATCH"},
      {"ColorMode:BlackAndWhite,RZColorMatching:Driver", {}, ""},
      {"Orientation:Port", {{139, kAbsent}}, "COLORMODEtoCOLORMATCH"},
      {"Duplex:ShortEdge,PageComposeType:Poster", unit, "DUPLEXtoPAGECOMPOSETYPE"},
      {"PageComposeType:Poster,PosterDivision:4X4,PaperSize:A3", {}, "PAPERSIZEtoPAGECOMPOSETYPE"},
      {"PageComposeType:Poster,PosterDivision:3X3,PaperSize:A3", {}, ""},
      {"PageComposeType:Poster,PosterDivision:3X3,OutPaper:TokuA3,PaperSource:MSI", {}, "PAPERSIZEtoPAGECOMPOSETYPE"},
      {"PageComposeType:Booklet,PaperSize:User1,PaperSource:MSI", {{162, 2100}, {167, 2970}}, "PAPERSIZEtoPAGECOMPOSETYPE"},
  });
}

// The n-up order reads its four items, in this order, before it decides, also with the n-up off.
// EMF spooling: the target is looked up first on either family; the 9x family then knows no word.
TEST_F(OemRZ4020C, EmfSpoolLooksItsTargetUpOnEitherFamily) {
  for (Family f : {Family::Nt, Family::W9x}) {
    SCOPED_TRACE(FamilyName(f));
    Use(f);
    StartItems();
    ASSERT_NE(Open(), nullptr);
    // A word the converter does not know must still cause the read of item 223. Checking the word
    // or the family ahead of that lookup would change the recorded reads.
    ExpectRefusedWordReads(*h->object, {{"AC_RZEMFSpool", 1256, {223}}});
    const int taken = f == Family::Nt ? 1 : 0;
    // Starting from 0, item 223 is read once on both families. NT then answers 1 and leaves 1 in
    // it; 9x answers 0 and leaves the 0.
    RunConverterCallReads(*h->object, {},
                          {{"AC_RZEMFSpool", 1256, "Yes", {{{223, 0}}, taken, {}, {}, {{223}}, 0, {{223, taken}}}}});
    // Each pass closes its own object before the next one switches the family and installs again.
    Close();
  }
}

TEST_F(OemRZ4020C, NupOrderReadsItsFourItems) {
  Use(Family::Nt);
  startItems = nullptr;  // from no items, as the install leaves them
  // At its place among the fields: after the orientation, before the pages per sheet.
  RunStatusReads("", {7, 114, 94, 115, 116, 1024, 193}, {{}});
}

// Checks both directions between items and binary records, then the user paper. The records are
// run on both families with the same expected numbers; the paper forms run on NT.
TEST_F(OemRZ4020C, RecordsAndUserPaper) {
  for (Family f : {Family::Nt, Family::W9x}) {
    SCOPED_TRACE(FamilyName(f));
    Use(f);
    // A row sets items and names the byte offset in the status record where the value must appear;
    // item 149 at 65 gives -2 at offset 998, so fields are signed. Offset 12 combines four items:
    // with 94 at 1, the values 115=2, 116=2, 114=1 give 106, but with 94 at 0 the same three give
    // 0.
    RunStatusFields({
        {{{8, 63}}, 0, 30},
        {{{8, 257}}, 0, 18},
        {{{102, 0}}, 2, 1},
        {{{183, 0}, {96, 1}}, 22, 33},
        {{{183, 1}, {96, 1}}, 22, 0},
        {{{15, 2}, {148, 1}}, 98, 1},
        {{{149, 69}}, 998, 0},
        {{{149, 65}}, 998, -2},
        {{{137, 0}}, 102, 103},
        {{{1024, 3}}, 18, 102},
        {{{1026, 1}}, 46, 1},
        {{{152, 1}}, 928, 2},
        {{{140, 0}, {139, 3}}, 994, 4},
        {{{174, -3}}, 110, -3},
        {{{94, 1}, {115, 2}, {116, 2}, {114, 1}}, 12, 106},
        {{{94, 1}, {115, 1}, {116, 2}, {114, 2}}, 12, 102},
        {{{94, 1}, {115, 1}, {116, 2}, {114, 1}}, 12, 0},
        {{{94, 0}, {115, 2}, {116, 2}, {114, 1}}, 12, 0},
    });
    RunDeviceFields({
        {{{513, 448}}, 772, 139},
        {{{521, 2}}, 872, 8},
        {{{517, 2}}, 886, 2},
        {{{514, 1}}, 270, 1},
        {{{516, 0}}, 290, 2},
    });
    // The opposite direction: a field is put into the device record and the items are read after
    // the update. The last list sets items beforehand. "first hopper 7" starts item 521 at 2, so
    // the expected 1 can come from the update alone, and the unknown 9 must leave the 2 standing.
    RunDeviceCases({
        {"memory 123", [](DeviceInfo& i) { Put(i, 772, 123); }, 1, {{513, 256}}},
        {"memory 124 is not its own", [](DeviceInfo& i) { Put(i, 772, 124); }, 1, {{513, 64}}},
        {"first hopper 7", [](DeviceInfo& i) { Put(i, 872, 7); }, 1, {{521, 1}}, {}, {{521, 2}}},
        {"first hopper 9 writes nothing", [](DeviceInfo& i) { Put(i, 872, 9); }, 1, {{521, 2}}, {}, {{521, 2}}},
        {"duplex unit and hopper composition", [](DeviceInfo& i) { Put(i, 270, 1); Put(i, 886, 1); }, 1,
         {{514, 1}, {517, 1}}},
    });
  }
  // User paper: form 1 within its bounds; the rules see the new size at once, and a refused update is
  // reported.
  Use(Family::Nt);
  // Rows give the form number, two sides in either order, the items set beforehand, the result and
  // the stored items. 2970 by 2100 is stored with the short side in 162 and the long one in 167.
  // The old short side of 800 would fail the MSI rule, so that update passes only if the rules
  // judge the new 2100. In the last row the size itself is within bounds, but Hopper1 does not
  // take a user paper, and both items stay 0.
  RunNumberedForms(
      {
          {"form 1", 1, 2970, 2100, {}, 1, {{162, 2100}, {167, 2970}}},
          {"the largest", 1, 4530, 3280, {}, 1, {{162, 3280}, {167, 4530}}},
          {"form 2", 2, 2970, 2100, {}, 0, {{162, 0}, {167, 0}}},
          {"short side 899", 1, 899, 2970, {}, 0, {{162, 0}}},
          {"long side 4531", 1, 2100, 4531, {}, 0, {{167, 0}}},
          {"the MSI user paper fits once written", 1, 2100, 2970,
           {{8, 256}, {181, 256}, {13, 4}, {162, 800}, {167, 2970}}, 1, {{162, 2100}, {167, 2970}}},
          {"an update the rules refuse", 1, 2100, 2970, {{8, 256}, {181, 256}, {13, 1}}, 0, {{162, 0}, {167, 0}}},
      },
      "User");
}

}  // namespace
