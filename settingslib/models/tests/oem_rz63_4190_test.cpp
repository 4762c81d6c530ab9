// RZ4190C: registration, members, converters, rules with the user-size cache, records and user papers.
#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "settingslib/models/tests/oem_rz_fixture.h"
#include "settingslib/models/tests/item_lists.h"

namespace {

using namespace modeltest;

// Copies the two bytes of a SHORT to a byte position in the device record. The position is not
// checked against the record's size, and the host's byte order applies.
void Put(DeviceInfo& d, size_t offset, SHORT value) { std::memcpy(reinterpret_cast<BYTE*>(&d) + offset, &value, 2); }

// The driver name under which the fixture installs the model. Indexing without a check relies on
// the catalogue listing at least one name.
const std::string kName = catalogue::NameOf(catalogue::RZ4190CDriverNames()[0]);

// Fixture for this model on either Windows family or on NT 4. Besides installing, it gives tests
// the concrete class through Model(), which the user-size tests need because they call operations
// directly and not through settings strings.
class OemRZ4190C : public TwoFamilyTest {
 protected:
  // The family has to be chosen before Install, which then sets the driver up under that family.
  // Tests that loop over both families call this at the top of each pass.
  void Use(Family f) {
    if (f == Family::W9x) {
      Use9xFamily();
    } else {
      UseNtFamily();
    }
    Install(kName, "1.0.0.0", RZ4190Items);
  }
  // Windows NT 4 (system code 514).
  void UseNt4() {
    // Only these three fields are filled in; the others keep what MachineInfo gives by default.
    plat::MachineInfo info;
    info.platformId = 2;
    info.major = 4;
    info.minor = 0;
    machine.SetMachine(info);
    ResetOsVersionCodeForTests();
    // Reads the code while the machine still describes NT 4. That value is what the later settings
    // run sees, even though the machine description is put back on the next line.
    ASSERT_EQ(GetOsVersionCode(), 514u);
    machine.SetMachine(plat::MachineInfo{});
    Install(kName, "1.0.0.0", RZ4190Items);
  }
  // Casts the object behind the current handle h, so the answer changes when a test points h at
  // another handle. UserSizes uses this to switch between two objects. The result can be null and
  // is worth asserting before first use.
  CQvDvmdRZ4190C* Model() { return ObjectAs<CQvDvmdRZ4190C>(); }
};

// The sides of user paper n (1 to 5) as start items.
std::vector<Item> Sides(int n, LONG first, LONG second) {
  // User paper 1 maps to items 162 and 167, paper 5 to 166 and 171. The number must stay within 1
  // to 5: 6 would give 167, which already belongs to paper 1. The sides are not sorted, so callers
  // can test either order. The casts are needed because an int does not convert to DWORD inside
  // braces without narrowing.
  return {{static_cast<DWORD>(161 + n), first}, {static_cast<DWORD>(166 + n), second}};
}

TEST_F(OemRZ4190C, RegistrationMembersAndNoIgnoredItems) {
  RunRegistrationCases({{kName, "1.0.0.0", typeid(CQvDvmdRZ4190C), 301, 4051, kKindOem},
                        {kName, "4.2.0.0", typeid(CQvDvmdRZ4190C), 301, 4051, kKindOem},
                        {kName, "0.9.0.0"}},
                       RZ4190Items);
  Use(Family::Nt);
  StartItems();
  // Put into the store ahead of Open, since the check near the end expects the object to have
  // picked this value up.
  SetInt(134, 1);
  ASSERT_NE(Open(), nullptr);
  const auto converters = Names(h->object->converters);
  // Stops the test on a wrong count, because converters[40] below is an unchecked index.
  ASSERT_EQ(converters.size(), 52u);
  EXPECT_EQ(converters.front(), "AC_SPL_SetDefault");
  EXPECT_EQ(converters[40], "AC_RZUserDefFeedOrientation");
  EXPECT_EQ(converters.back(), "AC_ZoomMethod");
  // The first rule that refuses names the refusal, so the order is the class's.
  EXPECT_EQ(Names(h->object->rules),
            (std::vector<std::string>{"CSR_HDDtoCertify",
                                      "CSR_DupToDup",
                                      "CSR_OptHopToInputBin",
                                      "CSR_OptFUTtoOutSel",
                                      "CSR_OutSelToOutPaper",
                                      "CSR_OutSelToDuplex",
                                      "CSR_OutSelToBooklet",
                                      "CSR_OutSelToUserSize",
                                      "CSR_SourceToOutput",
                                      "CSR_PAPERSOURCEtoPAPERSIZE",
                                      "CSR_PAPERSIZEtoNUP",
                                      "CSR_PAPERSIZEtoDUPLEX",
                                      "CSR_DuplexToPaperType",
                                      "CSR_DuplexToBackPaper",
                                      "CSR_PAPERTypeToPAPERSIZE",
                                      "CSR_PAPERTypeToBackPaper",
                                      "CSR_PAPERTypeToPrintQuality",
                                      "CSR_PAPERTypeToHopper",
                                      "CSR_COLLATEtoDUPLEX",
                                      "CSR_PRINTQUALITYtoCOLORMATCH",
                                      "CSR_COLORMODEtoCOLORMATCH",
                                      "CSR_NT4toCOLORMATCH",
                                      "CSR_PRINTQUALITYtoSET",
                                      "CSR_PAGECOMPOSETYPEtoHF",
                                      "CSR_DUPLEXtoPAGECOMPOSETYPE",
                                      "CSR_PAGECOMPOSETYPEtoPOSTERDIVISION",
                                      "CSR_PAPERSIZEtoPAGECOMPOSETYPE",
                                      "CSR_CERTIFYtoJOBNAMEANDPASSWORD",
                                      "CSR_PAPERSIZEtoZOOMMODE",
                                      "CSR_PaperTypeToBooklet"}));
  EXPECT_TRUE(h->object->deviceConverters.empty());
  EXPECT_TRUE(h->object->deviceRules.empty());
  // No ignore-ID table: item 134, which the brand's base leaves out, is an attribute here.
  ASSERT_EQ(h->object->CreatePDInfo(), 1);
  // The working copy exists only once CreatePDInfo has answered 1, hence the assertion before it.
  EXPECT_EQ(Working(134), 1);
  Close();
}

// Two tables run on both families. The first goes through to the stored items, so each accepted
// row must also satisfy the rules. The second looks at working values alone, for settings the
// converter takes but a rule would refuse: PrintMode:OHP gives 137=4 here, yet without the
// matching paper type PAPERTypeToPrintQuality refuses it in the Rules test. Hopper numbers do not
// follow their names: Hopper2 is stored as 3, Hopper3 as 2 and Hopper4 as 256.
TEST_F(OemRZ4190C, Converters) {
  // Start values for the SetDefault rows. Items 514 and 515 are at 1 because these rows are
  // committed: a spared duplex or face-up setting would otherwise be refused for a missing option.
  // In "tavolin##duplex" the empty piece and the lower case do no harm: 512 stays 1 and 16 stays
  // 2, while 8 returns to 9 and 205 to 0.
  const std::vector<Item> moved = {{8, 12},  {181, 12}, {102, 8},  {95, 2},   {13, 1},  {183, 1}, {96, 1},
                                   {16, 2},  {97, 1},   {135, 10}, {205, 1},  {512, 1}, {515, 1}, {514, 1}};
  // Item 515 at 1 means the face-up tray is fitted, without which OutBin:FaceUpRev could not be
  // committed.
  const std::vector<Item> fut = {{515, 1}};
  for (Family f : {Family::Nt, Family::W9x}) {
    SCOPED_TRACE(FamilyName(f));
    Use(f);
    // Used for the RZEMFSpool row, which sets item 223 to 1 on NT and is refused with no item to
    // check on 9x.
    const bool nt = f == Family::Nt;
    // The default output paper differs by family: NT goes back to 0, the value SameAsPaperSize
    // also stores, and 9x to 9, the value for A4.
    const LONG sameOutput = nt ? 0 : 9;
    // Committed: the stored items are checked too.
    RunSettings({
        {"SetDefault:", moved, 1,
         {{8, 9}, {181, 9}, {102, sameOutput}, {95, 1}, {13, 7}, {183, 0}, {96, 0}, {16, 1}, {97, 0}, {135, 0},
          {205, 0}, {512, 0}}},
        {"SetDefault:PaperSize#OutBin", moved, 1,
         {{8, 12}, {181, 12}, {183, 1}, {96, 1}, {102, sameOutput}, {95, 1}, {13, 7}, {16, 1}, {97, 0}, {135, 0},
          {205, 0}, {512, 0}}},
        {"SetDefault:tavolin##duplex", moved, 1, {{512, 1}, {16, 2}, {97, 1}, {8, 9}, {205, 0}}},
        {"SetDefault:Nothing", {}, 1},
        {"PaperSize:a4", {{8, 12}, {181, 12}}, 1, {{8, 9}, {181, 9}}},
        {"PaperSize:A2,OutPaper:A3", {}, 1, {{8, 66}, {181, 66}, {102, 8}}},
        {"PaperSize:LongAx3,OutPaper:A4", {}, 1, {{8, 262}, {181, 262}, {102, 9}}},
        {"OutPaper:SameAsPaperSize", {{102, 8}}, 1, {{102, 0}}},
        {"PaperSource:Hopper2", {{517, 4}}, 1, {{13, 3}}},
        {"PaperSource:Hopper3", {{517, 4}}, 1, {{13, 2}}},
        {"PaperSource:Hopper4", {{517, 4}}, 1, {{13, 256}}},
        {"Duplex:None", {{16, 2}, {97, 1}, {106, 5}}, 1, {{16, 1}, {97, 0}, {106, 5}}},
        {"Duplex:ShortEdge", {{514, 1}}, 1, {{16, 3}, {97, 1}, {106, 1}}},
        {"OutBin:FaceUpRev", fut, 1, {{183, 1}, {96, 1}}},
        {"OutBin:FaceDown", {{183, 1}, {96, 1}}, 1, {{183, 0}, {96, 0}}},
        {"Copies:999", {}, 1, {{12, 999}}},
        {"Scale:400", {}, 1, {{101, 400}}},
        {"EnvelopeRotate:Yes", {}, 1, {{126, 1}}},
        {"PaperType:CoatedPaper2,PaperSource:MSI", {}, 1, {{135, 14}, {13, 4}}},
        {"PaperType:Recycle", {}, 1, {{135, 10}}},
        {"PrintMode:HighMinute,RZSharpEdge:Yes", {{134, 5}}, 1, {{137, 2}, {154, 0}, {153, 1}, {134, 0}}},
        {"PrintMode:TonerSave", {{134, 5}}, 1, {{137, 3}, {154, 1}, {134, 0}}},
        {"AdjustObjectColorBalance:AllColorGreen[-5]", {{134, 5}, {177, 2}}, 1, {{178, -5}, {134, 0}, {177, 2}}},
        {"AdjustObjectLightness:12abc", {}, 0},
        {"AdjustObjectLightness:abc", {{174, 3}, {134, 5}}, 1, {{174, 0}, {134, 0}}},
        {"ImageCompress:Yes", {{134, 5}}, 1, {{156, 1}, {134, 0}}},
        {"PageSave:Yes,Trapping:Yes", {}, 1, {{194, 1}, {196, 1}}},
        {"Zoom:Yes", {}, 1, {{95, 2}}},
        {"Zoom:No", {{95, 2}}, 1, {{95, 1}}},
        {"RZExposal:0", {{149, 66}}, 1, {{149, 69}}},
        {"RZExposal:1", {}, 1, {{149, 67}}},
        {"RZHeaderFooter:Yes,RZHFPosition:RightBottom,RZHFType:Input", {}, 1, {{127, 1}, {129, 5}, {128, 7}}},
        {"RZHFType:PageNumber", {}, 1, {{128, 6}}},
        {"RZUseReverseFace:Yes", {}, 1, {{136, 1}}},
        {"RZUserDefFeedOrientation:Long1[LongEdge]", {}, 1, {{160, 2}, {157, 1}, {158, 1}, {159, 1}, {161, 1}}},
        {"RZUserDefFeedOrientation:user2[longedge]", {}, 1, {{158, 2}, {157, 1}, {160, 1}}},
        {"RZUserDefFeedOrientation:Long2[ShortEdge]", {{161, 2}}, 1, {{161, 1}, {160, 1}}},
        {"RZColorMatching:sRGB", {{134, 5}}, 1, {{140, 0}, {139, 3}, {134, 0}}},
        {"RZColorMatching:ICM", {}, 1, {{140, 2}, {139, 0}}},
        {"RZEMFSpool:Yes", {}, nt ? 1 : 0, nt ? std::vector<Item>{{223, 1}} : std::vector<Item>{}},
        {"RZZoomMethod:Yes", {}, 1, {{88, 1}}},
        {"RZBookletArrangement:Left,BookletDirection:Right", {}, 1, {{125, 2}, {124, 1}}},
        {"RZPrintFacePos:200,RZPrintReversePos:0", {{1028, 5}}, 1, {{1027, 200}, {1028, 0}}},
    });
    // Taken, though the rules refuse them alone, or refused by the converters.
    RunSettings({
        {"PaperSize:LongA", {}, 0},
        {"OutPaper:LongAx3", {}, 0},
        {"OutPaper:LongA", {}, 1, {{102, 261}}},
        {"OutPaper:LongB", {}, 1, {{102, 264}}},
        {"PaperSize:Long2", {}, 1, {{8, 260}, {181, 260}}},
        {"PaperSize:User3", {}, 1, {{8, 258}, {181, 258}}},
        {"Orientation:Land", {{108, kAbsent}}, 0},
        {"Copies:0", {}, 0},
        {"Copies:1000", {}, 0},
        {"Scale:9", {}, 0},
        {"AdjustObjectColorBalance:AllColorGreen", {}, 0},
        {"AdjustObjectColorBalance:AllColorGreen[6]", {}, 0},
        {"AdjustObjectColorBalance:AllColorBlue[1]", {{134, kAbsent}}, 0},
        {"PageComposeType:LongPoster", {}, 1, {{1025, 4}}},
        {"PosterDivision:1X4", {}, 1, {{1026, 6}}},
        {"PosterDivision:1X5", {}, 0},
        {"PrintType:Yes", {}, 1, {{205, 1}}},
        {"PrintMode:OHP", {}, 1, {{137, 4}, {154, 0}}},
        {"PrintMode:Speed", {}, 0},
        {"PaperType:ThickReverce", {}, 0},
        {"RZHFType:UserComputer", {}, 0},
        {"RZUserDefFeedOrientation:Long1", {}, 0},
        {"RZUserDefFeedOrientation:User4[ShortEdge]", {}, 0},
        {"RZUserDefFeedOrientation:User1[LongEdge]", {{161, kAbsent}}, 0},
        {"RZExposal:+1", {}, 0},
        {"RZGlossyMode:Yes", {}, 0},
    }, kWorkingOnly);
  }
  // Runs after both families, as it leaves the NT 4 code behind for the rest of the test.
  UseNt4();
  // ICM is the one refused here though both families above took it; Image shows that the converter
  // itself still works.
  RunSettings({{"RZColorMatching:ICM", {}, 0}, {"RZColorMatching:Image", {}, 1, {{140, 1}}}}, kWorkingOnly);
}

// The text settings, as committed.
// EMF spooling looks its target up on the 9x family too, before it refuses every value.
TEST_F(OemRZ4190C, EmfSpoolLooksItsTargetUpOnThe9xFamily) {
  Use(Family::W9x);
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // Even a refused word must leave a read of item 223 in the record. Returning early for the 9x
  // family, before the lookup, would break this.
  ExpectRefusedWordReads(*h->object, {{"AC_RZEMFSpool", 1256, {223}}});
  Close();
}

// Checks length and character limits, with a refused text leaving its item empty. "Sato 12345" has
// 10 characters and is taken, "Sato 123456" has 11 and is not; an empty name and bytes above 0x7F
// are taken, but a tilde or a double quote is refused. The password must be exactly four digits,
// so 012, 01234 and 01a3 all fail.
TEST_F(OemRZ4190C, TextSettings) {
  Use(Family::Nt);
  // Exactly the longest header text that is taken; the second row adds one character to make 65
  // and must be refused.
  const std::string hf64(64, 'h');
  RunSettings({
      {"RZHFString:" + hf64, {}, 1, {}, {}, {{130, hf64}}},
      {"RZHFString:" + hf64 + "h", {}, 0, {}, {}, {{130, ""}}},
      {"RZConfidentialUserName:", {}, 1, {}, {}, {{206, ""}}},
      {"RZConfidentialUserName:Sato 12345", {}, 1, {}, {}, {{206, "Sato 12345"}}},
      {"RZConfidentialUserName:\xB6\xC0\xB6\xC5", {}, 1, {}, {}, {{206, "\xB6\xC0\xB6\xC5"}}},
      {"RZConfidentialUserName:Sato 123456", {}, 0, {}, {}, {{206, ""}}},
      {"RZConfidentialUserName:Sato~", {}, 0, {}, {}, {{206, ""}}},
      {"RZConfidentialUserName:Sa\"to", {}, 0, {}, {}, {{206, ""}}},
      {"RZConfidentialPassword:0123", {}, 1, {}, {}, {{207, "0123"}}},
      {"RZConfidentialPassword:012", {}, 0, {}, {}, {{207, ""}}},
      {"RZConfidentialPassword:01234", {}, 0, {}, {}, {{207, ""}}},
      {"RZConfidentialPassword:01a3", {}, 0, {}, {}, {{207, ""}}},
  });
}

// One table for the rules, each row checking the first refusal. Many rows come in pairs that
// differ in a single setting or item, so that the change from refused to accepted can be pinned on
// it.
TEST_F(OemRZ4190C, Rules) {
  Use(Family::Nt);
  // Options that rows must install to get past the early option rules: 514 the duplex unit, 515
  // the face-up tray, 516 the disk.
  const std::vector<Item> unit = {{514, 1}}, fut = {{515, 1}}, disk = {{516, 1}};
  // Confidential printing needs both texts. Rows that aim at the missing disk supply them, and the
  // rows for CERTIFYtoJOBNAMEANDPASSWORD give only one of the two.
  const std::vector<TextItem> credentials = {{206, "Sato"}, {207, "0123"}};
  // Gives papers 4 and 5, which the settings call Long and Long2, different lengths. Face up, Long
  // at 1300 is refused and Long2 at 1480 passes, which shows that each name is matched to its own
  // pair of sides.
  const std::vector<Item> longs = With(With(fut, Sides(4, 1300, 1000)), Sides(5, 1480, 1000));
  // An empty rule name means accepted. Face up, the length along the feed counts: 1480 by 1000
  // passes as it stands, but User1[LongEdge] turns the paper so that 1000 counts, and
  // OutSelToUserSize refuses. Turning User2 changes nothing while User1 is selected. The output
  // paper, when set, decides in place of the paper size. LongAx3 needs LongA as output, LongPoster
  // with division 1X3, a fitting source and no zoom; rows drop one of these at a time to reach
  // SourceToOutput, PAPERSIZEtoPAGECOMPOSETYPE, PAPERSOURCEtoPAPERSIZE and PAPERSIZEtoZOOMMODE.
  RunRules({
      {"Orientation:Port", {}, ""},
      {"Orientation:Port", {{515, kAbsent}}, "OptFUTtoOutSel"},
      // Options.
      {"PrintType:Yes", disk, "", credentials},
      {"PrintType:Yes", {}, "HDDtoCertify", credentials},
      {"PrintType:No", {{516, 2}}, "HDDtoCertify"},
      {"Duplex:LongEdge", {}, "DupToDup"},
      {"Duplex:LongEdge", unit, ""},
      {"Duplex:None", {{514, 2}}, "DupToDup"},
      {"PaperSource:Hopper2", {}, "OptHopToInputBin"},
      {"PaperSource:Hopper2", {{517, 2}}, ""},
      {"PaperSource:Hopper3", {{517, 2}}, "OptHopToInputBin"},
      {"PaperSource:Hopper4", {{517, 4}}, ""},
      {"PaperSource:MSI", {}, ""},
      // The face-up tray.
      {"OutBin:FaceUp", {}, "OptFUTtoOutSel"},
      {"OutBin:FaceUp", fut, ""},
      {"OutBin:FaceUp,PaperSize:Hagaki,PaperType:Hagaki,PaperSource:MSI", fut, "OutSelToOutPaper"},
      {"OutBin:FaceUp,PaperSize:Hagaki,OutPaper:A4,PaperType:Hagaki,PaperSource:MSI", fut, ""},
      {"OutBin:FaceUp,OutPaper:You4,PaperType:Envelope,PaperSource:MSI", fut, "OutSelToOutPaper"},
      {"OutBin:FaceUp,Duplex:LongEdge", With(fut, unit), "OutSelToDuplex"},
      {"OutBin:FaceUp,PageComposeType:Booklet", fut, "OutSelToBooklet"},
      // A user paper face up by its length along the feed (its own orientation item).
      {"OutBin:FaceUp,PaperSize:User1,PaperSource:MSI", With(fut, Sides(1, 1300, 1000)), "OutSelToUserSize"},
      {"OutBin:FaceUp,PaperSize:User1,PaperSource:MSI", With(fut, Sides(1, 1480, 1000)), ""},
      {"OutBin:FaceUp,PaperSize:User1,PaperSource:MSI,RZUserDefFeedOrientation:User1[LongEdge]",
       With(fut, Sides(1, 1480, 1000)), "OutSelToUserSize"},
      {"OutBin:FaceUp,PaperSize:User1,PaperSource:MSI", With(With(fut, Sides(1, 1300, 1000)), {{157, 3}}), ""},
      {"OutBin:FaceUp,PaperSize:User1,PaperSource:MSI,RZUserDefFeedOrientation:User2[LongEdge]",
       With(fut, Sides(1, 1480, 1000)), ""},
      {"OutBin:FaceUp,OutPaper:User2,PaperSource:MSI,RZUserDefFeedOrientation:User2[LongEdge]",
       With(fut, Sides(2, 1480, 1000)), "OutSelToUserSize"},
      {"OutBin:FaceUp,PaperSize:Long,PaperSource:MSI", longs, "OutSelToUserSize"},
      {"OutBin:FaceUp,PaperSize:Long2,PaperSource:MSI", longs, ""},
      // Paper size and output paper.
      {"PaperSize:A2", {}, "SourceToOutput"},
      {"PaperSize:A2,OutPaper:B4", {}, ""},
      {"PaperSize:LongAx3,PaperSource:MSI", {}, "SourceToOutput"},
      {"PaperSize:LongBx4,OutPaper:A5,PaperSource:MSI", {}, "SourceToOutput"},
      {"PaperSize:LongAx4,OutPaper:LongB,PaperSource:MSI", {}, "SourceToOutput"},
      {"OutPaper:LongA,PaperSource:MSI", {}, "SourceToOutput"},
      {"PaperSize:LongAx3,OutPaper:LongA,PageComposeType:LongPoster,PosterDivision:1X3,PaperSource:MSI", {}, ""},
      {"PaperSize:LongBx4,OutPaper:LongB,PageComposeType:LongPoster,PosterDivision:1X4,PaperSource:MSI", {}, ""},
      {"PaperSize:LongAx3,OutPaper:LongA,PageComposeType:LongPoster,PosterDivision:1X4,PaperSource:MSI", {},
       "PAPERSIZEtoPAGECOMPOSETYPE"},
      {"PaperSize:LongAx3,OutPaper:LongA,PaperSource:MSI", {}, "PAPERSIZEtoPAGECOMPOSETYPE"},
      {"PaperSize:LongAx3,OutPaper:LongA,PageComposeType:LongPoster,PosterDivision:1X3,PaperSource:MSI,Zoom:Yes", {},
       "PAPERSIZEtoZOOMMODE"},
      {"PaperSize:LongAx3,OutPaper:LongA,PageComposeType:LongPoster,PosterDivision:1X3", {},
       "PAPERSOURCEtoPAPERSIZE"},
      // Sources by paper, the user papers by their sides.
      {"PaperSize:A5,PaperSource:Hopper2", {{517, 2}}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:A5,PaperSource:Hopper1", {}, ""},
      {"OutPaper:A5,PaperSize:B4,PaperSource:Hopper2", {{517, 2}}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:Hagaki,PaperType:Hagaki", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:User2,PaperSource:Hopper1", Sides(2, 3000, 2000), ""},
      {"PaperSize:User2,PaperSource:Hopper2", With(Sides(2, 3000, 1500), {{517, 2}}), "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:User2,PaperSource:MSI", Sides(2, 3000, 1500), ""},
      {"PaperSize:User2,PaperSource:Auto", Sides(2, 3000, 2000), "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:User2,PaperSource:Hopper1", Sides(1, 3000, 2000), "PAPERSOURCEtoPAPERSIZE"},
      {"OutPaper:Long2,PaperSource:Hopper4", With(Sides(5, 2000, 3000), {{517, 4}}), ""},
      {"OutPaper:Long2,PaperSource:Hopper4", With(Sides(5, 1500, 3000), {{517, 4}}), "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:User3,PaperSource:MSI", Sides(3, 12000, 3048), ""},
      {"PaperSize:User3,PaperSource:MSI", Sides(3, 12001, 3048), "PAPERSOURCEtoPAPERSIZE"},
      // Pages per sheet and duplex by paper.
      {"PaperSize:Hagaki,PaperType:Hagaki,PaperSource:MSI,FitToOutPaper:2Up", {}, "PAPERSIZEtoNUP"},
      {"PaperSize:LongBx3,OutPaper:LongB,PageComposeType:LongPoster,PosterDivision:1X3,PaperSource:MSI,"
       "FitToOutPaper:4Up", {}, "PAPERSIZEtoNUP"},
      {"FitToOutPaper:8Up,PaperSize:A2,OutPaper:A3", {}, ""},
      {"PaperSize:User1,PaperSource:MSI,Duplex:LongEdge", With(unit, Sides(1, 2970, 2100)), "PAPERSIZEtoDUPLEX"},
      {"OutPaper:Long,PaperSource:MSI,Duplex:ShortEdge", With(unit, Sides(4, 2970, 2100)), "PAPERSIZEtoDUPLEX"},
      // Paper types.
      {"PaperType:Thick,Duplex:LongEdge,PaperSource:MSI", unit, "DuplexToPaperType"},
      {"PaperType:Thick2,Duplex:LongEdge", unit, ""},
      {"Duplex:LongEdge,RZUseReverseFace:Yes", unit, "DuplexToBackPaper"},
      {"PaperSize:Hagaki,PaperSource:MSI", {}, "PAPERTypeToPAPERSIZE"},
      {"OutPaper:You4,PaperType:Envelope,PaperSource:MSI", {}, ""},
      {"OutPaper:OhhukuHagaki,PaperType:Envelope,PaperSource:MSI", {}, "PAPERTypeToPAPERSIZE"},
      {"PaperType:OHP,RZUseReverseFace:Yes,PaperSource:MSI", {}, "PAPERTypeToBackPaper"},
      {"PrintMode:OHP", {}, "PAPERTypeToPrintQuality"},
      {"PrintMode:OHP,PaperType:OHP,PaperSource:MSI", {}, ""},
      {"PaperType:Thick4,PaperSource:Hopper1", {}, ""},
      {"PaperType:Thick4,PaperSource:Hopper2", {{517, 2}}, "PAPERTypeToHopper"},
      {"PaperType:Label", {}, "PAPERTypeToHopper"},
      // Collate, colour and quality.
      {"Duplex:LongEdge,DepartmentSort:No", unit, "COLLATEtoDUPLEX"},
      {"PrintMode:TonerSave,RZColorMatching:sRGB", {}, "PRINTQUALITYtoCOLORMATCH"},
      {"PrintMode:TonerSave,RZColorMatching:Driver", {}, ""},
      {"ColorMode:BlackAndWhite,RZColorMatching:Image", {}, "COLORMODEtoCOLORMATCH"},
      {"RZSharpEdge:Yes", {}, "PRINTQUALITYtoSET"},
      {"RZSharpEdge:Yes,PrintMode:HighMinute", {}, ""},
      // Page composition.
      {"PageComposeType:Poster,RZHeaderFooter:Yes", {}, "PAGECOMPOSETYPEtoHF"},
      {"PageComposeType:Booklet,RZHeaderFooter:Yes", {}, ""},
      {"Duplex:LongEdge,PageComposeType:LongPoster", unit, "DUPLEXtoPAGECOMPOSETYPE"},
      {"PageComposeType:Poster,PosterDivision:1X3", {}, "PAGECOMPOSETYPEtoPOSTERDIVISION"},
      {"PageComposeType:Poster,PosterDivision:4X4,PaperSize:A3", {}, "PAPERSIZEtoPAGECOMPOSETYPE"},
      {"PageComposeType:Poster,PosterDivision:4X4,PaperSize:A4", {}, ""},
      {"PageComposeType:Poster,PosterDivision:3X3,OutPaper:B4", {}, ""},
      {"PageComposeType:Poster,PaperSize:User1,PaperSource:MSI", Sides(1, 2970, 2100), "PAPERSIZEtoPAGECOMPOSETYPE"},
      {"PageComposeType:Booklet,PaperSize:User1,PaperSource:MSI", Sides(1, 2970, 2100), "PAPERSIZEtoPAGECOMPOSETYPE"},
      {"PageComposeType:LongPoster,PosterDivision:1X3", {}, "PAPERSIZEtoPAGECOMPOSETYPE"},
      // Confidential print, booklet paper.
      {"PrintType:Yes", disk, "CERTIFYtoJOBNAMEANDPASSWORD", {{206, "Sato"}}},
      {"PrintType:Yes", disk, "CERTIFYtoJOBNAMEANDPASSWORD", {{207, "0123"}}},
      {"PrintType:Yes,RZConfidentialUserName:Sato,RZConfidentialPassword:0123", disk, ""},
      {"PageComposeType:Booklet,PaperType:Thick,PaperSource:MSI", {}, "PaperTypeToBooklet"},
      {"PageComposeType:Booklet,PaperType:Recycle", {}, ""},
  });
}

// The user-size operations and their cache.
TEST_F(OemRZ4190C, UserSizes) {
  Use(Family::Nt);
  // Sizes are in tenths of a millimetre, so 304.8 is 3048, and rows give the sides in mixed order
  // because the answer must not depend on it. Neighbouring rows straddle a limit: a short side of
  // 1819 fits source kind 1 but not kinds 2 to 4, which 1820 does. For orientation 2 the change
  // lies between short sides of 1349 and 1350.
  const struct {
    const char* what;
    int n;
    LONG first, second;
    int source[7];  // kinds 0 to 6
    int faceUp[2];  // orientations 1 and 2
  } kCases[] = {
      {"90.0 by 98.4", 1, 900, 984, {0, 0, 0, 0, 0, 1, 0}, {0, 0}},
      {"304.8 by 1200.0", 2, 12000, 3048, {0, 0, 0, 0, 0, 1, 0}, {1, 1}},
      {"98.4 by 182.0", 3, 984, 1820, {0, 1, 0, 0, 0, 1, 0}, {1, 0}},
      {"181.9 by 300.0", 4, 3000, 1819, {0, 1, 0, 0, 0, 1, 0}, {1, 1}},
      {"182.0 by 431.8", 5, 1820, 4318, {0, 1, 1, 1, 1, 1, 0}, {1, 1}},
      {"297.1 by 300.0", 1, 2971, 3000, {0, 0, 0, 0, 0, 1, 0}, {1, 1}},
      {"100.0 by 130.0", 2, 1300, 1000, {0, 0, 0, 0, 0, 1, 0}, {0, 0}},
      {"100.0 by 148.0", 3, 1000, 1480, {0, 0, 0, 0, 0, 1, 0}, {1, 0}},
      {"134.9 by 140.0", 4, 1349, 1400, {0, 0, 0, 0, 0, 1, 0}, {1, 0}},
      {"135.0 by 140.0", 5, 1350, 1400, {0, 0, 0, 0, 0, 1, 0}, {1, 1}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    StartItems();
    // The sides must be stored before Open, as the object works on what it has loaded and not on
    // the store.
    Given(Sides(c.n, c.first, c.second));
    ASSERT_NE(Open(), nullptr);
    CQvDvmdRZ4190C* m = Model();
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->CreatePDInfo(), 1);
    // Kinds 0 and 6 lie at the ends of the range and refuse every size in the table, while kind 5
    // takes them all. The streamed kind tells which one failed.
    for (int kind = 0; kind <= 6; ++kind) EXPECT_EQ(m->UserSizeFitsSource(c.n, kind), c.source[kind]) << kind;
    EXPECT_EQ(m->FaceUpUserSizeAllowed(c.n, 1), c.faceUp[0]);
    EXPECT_EQ(m->FaceUpUserSizeAllowed(c.n, 2), c.faceUp[1]);
    // Orientation 3 gives the same answer as 2 when the operation is asked directly. The
    // OutSelToUserSize rule is different: in the Rules test a 1300 by 1000 paper passes with item
    // 157 at 3, although the operation answers 0 for that size.
    EXPECT_EQ(m->FaceUpUserSizeAllowed(c.n, 3), c.faceUp[1]);
    // Papers outside 1 to 5.
    EXPECT_EQ(m->UserSizeFitsSource(0, 5), 0);
    // Kind 5 accepted every size above, so the 0 can only come from the paper number.
    EXPECT_EQ(m->UserSizeFitsSource(6, 5), 0);
    EXPECT_EQ(m->FaceUpUserSizeAllowed(6, 1), 0);
    // Bounds this wide would admit even sides of 0, which leaves the paper number as the reason
    // for the refusal.
    EXPECT_EQ(m->UserSizeInRange(0, 0, 99999, 0, 99999), 0);
    Close();
  }
  // The bounds in either order; a side that cannot be read counts as 0.
  StartItems();
  // Item 171, the second side of paper 5, is made unreadable, while paper 2 has both sides.
  Given(With(Sides(2, 3000, 2000), {{171, kAbsent}}));
  // Paper 5 now has one side of 500 and one that counts as 0.
  SetInt(166, 500);
  ASSERT_NE(Open(), nullptr);
  CQvDvmdRZ4190C* m = Model();
  ASSERT_EQ(m->CreatePDInfo(), 1);
  // The first pair of bounds is for the short side, the second for the long one, and each pair may
  // be given high end first. Here 2000 lies between 1900 and 2100, and 3000 between 2900 and 3100.
  EXPECT_EQ(m->UserSizeInRange(2, 2100, 1900, 3100, 2900), 1);
  // The long side would fit, but the short side of 2000 misses the lower bound of 2001 by one, and
  // both sides have to fit.
  EXPECT_EQ(m->UserSizeInRange(2, 2001, 2100, 2900, 3100), 0);
  // Bounds are inclusive: the unreadable side as 0 matches 0 to 0, and the other matches 500 to
  // 500.
  EXPECT_EQ(m->UserSizeInRange(5, 0, 0, 500, 500), 1);
  // Read once per Initialize: a later change of the sides is seen only after the next one.
  EXPECT_EQ(m->UserSizeFitsSource(2, 2), 1);
  ASSERT_EQ(h->object->SetData(1500L, 163), 1);
  // The store is changed along with the working value, so the later Initialize loads 1500 and not
  // the old 2000.
  SetInt(163, 1500);
  // Still 1 with both copies at 1500, which proves that the answer comes from the cache.
  EXPECT_EQ(m->UserSizeFitsSource(2, 2), 1);
  // Initialize drops the cached sides. The driver data then has to be built again before the next
  // question, which sees 1500, too narrow for kind 2.
  ASSERT_EQ(h->object->Initialize(nullptr, 0), 1);
  ASSERT_EQ(m->CreatePDInfo(), 1);
  EXPECT_EQ(m->UserSizeFitsSource(2, 2), 0);
  Close();
  // Each object keeps its own cache.
  StartItems();
  Given(Sides(1, 3000, 2000));
  ASSERT_NE(Open(), nullptr);
  // Keeps the first handle open while h is pointed at a second one. It has to be put back later,
  // or the first object could be neither asked nor closed.
  ApiHandle* first = h;
  ASSERT_EQ(Model()->CreatePDInfo(), 1);
  EXPECT_EQ(Model()->UserSizeFitsSource(1, 2), 1);
  // Changes the store only. The first object has already cached 2000 and must not notice; the
  // second, created next, loads 1500.
  SetInt(162, 1500);
  // Overwrites h directly, so Model() and Close() refer to the second object from here on.
  h = qvPAPI_Create(nullptr, printer.c_str(), 0);
  ASSERT_NE(h, nullptr);
  ASSERT_EQ(Model()->CreatePDInfo(), 1);
  EXPECT_EQ(Model()->UserSizeFitsSource(1, 2), 0);
  Close();
  // Back to the first object once the second is closed. Its answer of 1 shows that neither the
  // other object's cache nor its closing affected this one.
  h = first;
  EXPECT_EQ(Model()->UserSizeFitsSource(1, 2), 1);
  Close();
}

// Checks the status record, its text fields and the device record in both directions, with the
// same numbers on both families.
TEST_F(OemRZ4190C, Records) {
  for (Family f : {Family::Nt, Family::W9x}) {
    SCOPED_TRACE(FamilyName(f));
    Use(f);
    // Rows without items check the values given by the start items. A value with no code of its
    // own gives 0, as paper 5 does at offset 0. Some fields join several items: at offset 22,
    // 183=1 gives 33 or 13 depending on item 96, and with 96 absent and 183=0 the result is 0.
    // Offset 12 needs 94 at 1 before the other three count, and even then 115=2, 116=1, 114=1
    // yields 0.
    RunStatusFields({
        {{}, 0, 4},
        {{}, 2, 1},
        {{{8, 266}}, 0, 233},
        {{{8, 260}}, 0, 211},
        {{{102, 264}}, 2, 231},
        {{{8, 5}}, 0, 0},
        {{{101, 250}}, 4, 250},
        {{{126, 0}}, 6, 2},
        {{{183, 1}, {96, 1}}, 22, 33},
        {{{183, 1}, {96, 0}}, 22, 13},
        {{{183, 0}, {96, 1}}, 22, 14},
        {{{183, 0}, {96, kAbsent}}, 22, 0},
        {{{13, 256}}, 24, 104},
        {{{13, 14}}, 24, 107},
        {{{1024, 4}}, 18, 104},
        {{{1025, 4}}, 34, 6},
        {{{1026, 6}}, 46, 5},
        {{{135, 13}}, 62, 44},
        {{{205, 1}}, 70, 1},
        {{{15, 2}, {148, 0}}, 98, 3},
        {{{137, 3}}, 102, 101},
        {{{179, -4}}, 174, -4},
        {{{156, 1}}, 210, 1},
        {{{196, 0}}, 320, 2},
        {{{95, 2}}, 358, 1},
        {{{95, 1}}, 358, 2},
        {{{113, 1}}, 922, 2},
        {{{127, 1}}, 936, 1},
        {{{129, 1}}, 938, 5},
        {{{128, 2}}, 940, 4},
        {{{161, 2}}, 962, 2},
        {{{160, 2}}, 960, 2},
        {{{125, 1}}, 964, 3},
        {{{140, 0}, {139, 3}}, 994, 4},
        {{{149, 69}}, 998, 0},
        {{{149, 65}}, 998, -2},
        {{{223, 1}}, 1020, 1},
        {{{88, 0}}, 1022, 2},
        {{{94, 1}, {115, 2}, {116, 1}, {114, 2}}, 12, 102},
        {{{94, 1}, {115, 2}, {116, 2}, {114, 1}}, 12, 106},
        {{{94, 1}, {115, 2}, {116, 1}, {114, 1}}, 12, 0},
        {{{94, 1}, {115, kAbsent}, {116, 2}, {114, 0}}, 12, 101},
        {{{94, 0}, {115, 2}, {116, 2}, {114, 1}}, 12, 0},
    });
    // The texts, each within its field.
    const PrintStatus s = Status({}, {{130, "Page &p"}, {206, "Sato"}, {207, "0123"}});
    // The number pairs are byte offset and field size. The header text is stored as it was given,
    // so the "&p" inside it must come out unchanged.
    EXPECT_EQ(TextAt(&s, 2970, 68), "Page &p");
    EXPECT_EQ(TextAt(&s, 3058, 12), "Sato");
    EXPECT_EQ(TextAt(&s, 3070, 8), "0123");
    // From items to the device record. Option items at 1 give 1 and item 515 at 0 gives 2, so
    // removed is a value of its own. A memory size without a code, such as 1000, gives 0.
    RunDeviceFields({
        {{{514, 1}}, 270, 1},
        {{{515, 0}}, 274, 2},
        {{{516, 1}}, 290, 1},
        {{{513, 1024}}, 772, 137},
        {{{513, 1000}}, 772, 0},
        {{{517, 4}}, 886, 4},
        {{{512, 1}}, 896, 1},
    });
    // From the device record back to items, where the last list holds the values set beforehand.
    // An unlisted code must not disturb an item: hopper composition 3 leaves 517 at 1, while 4 is
    // taken over.
    RunDeviceCases({
        {"memory 131", [](DeviceInfo& i) { Put(i, 772, 131); }, 1, {{513, 512}}},
        {"memory 132 is not its own", [](DeviceInfo& i) { Put(i, 772, 132); }, 1, {{513, 128}}},
        {"hopper composition 4", [](DeviceInfo& i) { Put(i, 886, 4); }, 1, {{517, 4}}},
        {"hopper composition 3 writes nothing", [](DeviceInfo& i) { Put(i, 886, 3); }, 1, {{517, 1}}},
        {"options installed", [](DeviceInfo& i) {
           // Offsets 270, 274, 290 and 896 feed items 514, 515, 516 and 512 in that order; four
           // updates in one record also show that no field stops the others.
           Put(i, 270, 1);
           Put(i, 274, 1);
           Put(i, 290, 1);
           Put(i, 896, 1);
         }, 1, {{514, 1}, {515, 1}, {516, 1}, {512, 1}}},
        {"options removed", [](DeviceInfo& i) {
           // A 2 in these fields means not installed and must bring the item to 0. The items start
           // at 1, so an update that skipped them would be noticed.
           Put(i, 270, 2);
           Put(i, 274, 2);
           Put(i, 290, 2);
         }, 1, {{514, 0}, {515, 0}, {516, 0}}, {}, {{514, 1}, {515, 1}, {516, 1}}},
    });
  }
}

// A class whose driver data cannot be built.
class WithoutDriverData : public CQvDvmdRZ4190C {
 public:
  using CQvDvmdRZ4190C::CQvDvmdRZ4190C;
  // The tests treat 1 as success from this call, so 0 makes the record operations of the base
  // class take their failure path.
  int CreatePDInfo() override { return 0; }
};

// Without the driver data the device record answers 0 with its name filled, and the device update writes
// nothing.
TEST_F(OemRZ4190C, DeviceInfoWithoutDriverData) {
  // Sets the derived class up as the driver for a name from the catalogue, in place of the
  // fixture's Use. The object is a named local so that it lasts until the handle has been closed.
  InstallUnregistered<WithoutDriverData> reg(machine, std::string(catalogue::kFixtel42Pcl.name), "1.0.0.0", kKindOem,
                                             301, 4051);
  // Called by hand because Install, which is normally given this function, is not used in this
  // test.
  RZ4190Items();
  ASSERT_NE(Open(), nullptr);
  // Zeroed first, so that a printer name found in it afterwards must have been written by
  // GetDeviceInfo.
  DeviceInfo d{};
  EXPECT_EQ(h->object->GetDeviceInfo(&d), 0);
  EXPECT_EQ(std::string(d.printerName), printer);
  // In a working update this field would turn item 514 to 1, as the "options installed" case
  // shows. It gives the refused update something it could have written.
  Put(d, 270, 1);
  EXPECT_EQ(h->object->SetDeviceInfo(&d), 0);
  // Checks the number of saves as well as the item, since writing back an unchanged 0 would not
  // show in item 514 alone.
  EXPECT_EQ(CMemoryItems::saves, 0);
  EXPECT_EQ(Int(514), 0);
  Close();
}

// User papers: forms 1, 2, 3, 200 and 201 within the bounds, and while a user paper is selected within the
// bounds of its source; the rules see the new size at once.
TEST_F(OemRZ4190C, SetForm) {
  // One family is enough here; the table below varies the form number, the sides and the paper and
  // source selected at the time.
  Use(Family::Nt);
  // User1 selected from Hopper2, whose stored number is 3, with item 517 at 2 so that this hopper
  // exists. The stored 2100 by 2970 fits that hopper, so a refusal in these rows is due to the new
  // form.
  const std::vector<Item> user1FromHopper2 = With(Sides(1, 2970, 2100), {{8, 256}, {181, 256}, {13, 3}, {517, 2}});
  // Forms 1 to 3 go to user papers 1 to 3, and 200 and 201 to papers 4 and 5. Without a user paper
  // selected, 900 by 984 and 3048 by 12000 are taken, while 899, 983 and 12001 miss. With User1
  // from Hopper2, the tighter limits apply to form 3 as well: 2000 by 3000 passes, but 1500, 2795
  // and a long side of 4319 do not. From the MSI or Auto the update is refused whatever the size,
  // unless the output paper, such as A4, decides instead.
  const struct {
    const char* what;
    int n;
    LONG first, second;
    std::vector<Item> given;
    int result;
    std::vector<Item> stored;
  } kCases[] = {
      {"form 2", 2, 2970, 2100, {}, 1, {{163, 2100}, {168, 2970}, {162, 0}}},
      {"form 1", 1, 2100, 2970, {}, 1, {{162, 2100}, {167, 2970}}},
      {"form 3", 3, 2970, 2100, {}, 1, {{164, 2100}, {169, 2970}}},
      {"form 200", 200, 12000, 3048, {}, 1, {{165, 3048}, {170, 12000}}},
      {"form 201", 201, 984, 900, {}, 1, {{166, 900}, {171, 984}}},
      {"form 4", 4, 2970, 2100, {}, 0, {{164, 0}, {169, 0}, {165, 0}}},
      {"form 202", 202, 2970, 2100, {}, 0, {{166, 0}, {171, 0}}},
      {"form 0", 0, 2970, 2100, {}, 0, {{162, 0}}},
      {"short side 899", 2, 899, 2000, {}, 0, {{163, 0}, {168, 0}}},
      {"long side 12001", 2, 2000, 12001, {}, 0, {{163, 0}, {168, 0}}},
      {"long side 983", 2, 983, 983, {}, 0, {{163, 0}}},
      {"User1 from Hopper2, form 3 too narrow", 3, 1500, 3000, user1FromHopper2, 0, {{164, 0}, {169, 0}}},
      {"User1 from Hopper2, form 3 fits", 3, 2000, 3000, user1FromHopper2, 1, {{164, 2000}, {169, 3000}}},
      {"User1 from Hopper2, long side 4319", 3, 2000, 4319, user1FromHopper2, 0, {{164, 0}}},
      {"User1 from Hopper2, short side 2795", 3, 2795, 3000, user1FromHopper2, 0, {{164, 0}}},
      {"User1 from Hopper1", 1, 984, 1820, {{8, 256}, {181, 256}, {13, 1}}, 1, {{162, 984}, {167, 1820}}},
      {"User1 from Hopper1, short side 983", 1, 983, 1820, {{8, 256}, {181, 256}, {13, 1}}, 0, {{162, 0}}},
      {"User1 from the MSI", 1, 2100, 2970, {{8, 256}, {181, 256}, {13, 4}}, 0, {{162, 0}}},
      {"Long2 from Auto", 1, 2100, 2970, {{8, 260}, {181, 260}}, 0, {{162, 0}}},
      {"output paper Long from Auto", 1, 2100, 2970, {{102, 259}}, 0, {{162, 0}}},
      {"output paper A4 over User1 from Auto", 1, 2100, 2970, {{8, 256}, {181, 256}, {102, 9}}, 1, {{162, 2100}}},
      // The rules read the new sides (the cache loaded before is cleared): the old ones do not fit hopper 1.
      {"the rules see the new size", 2, 2000, 3000, With(Sides(2, 1000, 1500), {{8, 257}, {181, 257}, {13, 1}}), 1,
       {{163, 2000}, {168, 3000}}},
      {"an update the rules refuse", 2, 2000, 3000, {{516, 2}}, 0, {{163, 0}, {168, 0}}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    StartItems();
    Given(c.given);
    ASSERT_NE(Open(), nullptr);
    ASSERT_EQ(h->object->CreatePDInfo(), 1);
    // Fills the cache with the old sides on purpose. Without this, "the rules see the new size"
    // would pass even if SetForm forgot to clear it: the old 1000 by 1500 does not fit Hopper1,
    // the new 2000 by 3000 does.
    Model()->LoadUserSizeCache();
    EXPECT_EQ(h->object->SetForm(c.n, c.first, c.second, "User", 0), c.result);
    Close();
    // Read from the store after Close, so a refused form is shown to have left nothing behind, not
    // merely to have answered 0.
    for (const Item& w : c.stored) EXPECT_EQ(Int(w.id), w.value) << w.id;
  }
  // Its caption stands under an empty category: only a verbose trace shows it.
  for (DWORD flags : {kLogTrace, kLogTrace | kLogVerbose}) {
    // Names the flags in a failure message, as the two passes are otherwise identical.
    SCOPED_TRACE(flags);
    StartItems();
    // Must exist before Open, so that messages are caught from the start. Being local to the loop
    // body, it begins empty in each pass.
    SinkScope s;
    ASSERT_NE(Open(flags), nullptr);
    EXPECT_EQ(h->object->SetForm(1, 2100, 2970, "User", 0), 1);
    const auto texts = s.sink.Texts();
    // Compares "found" with "verbose": the caption has to appear in the second pass and has to be
    // missing in the first. The search is for a part of the text, so whatever the log puts around
    // it does not matter.
    EXPECT_EQ(std::any_of(texts.begin(), texts.end(),
                          [](const std::string& t) {
                            return t.find("ユーザー定義用紙の登録 CQvDvmdRZ4190C::SetForm()") != std::string::npos;
                          }),
              (flags & kLogVerbose) != 0);
    Close();
  }
}

}  // namespace
