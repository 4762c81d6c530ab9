// RZ3710NWRSL, RZ3640NWRSL and RZ3640WRSL: registrations, lists, converters with the multi-purpose cassette,
// rules, device options and rules, status and device records by model.
#include <algorithm>
#include <cstring>
#include <string>
#include <typeindex>
#include <vector>

#include "settingslib/models/tests/oem_rz_fixture.h"
#include "settingslib/models/tests/read_order.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

// Writes a 16-bit field by its byte offset, whatever its alignment. The offset is trusted as given
// and must lie at least two bytes before the end of the record.
void Put(DeviceInfo& d, size_t offset, SHORT value) { std::memcpy(reinterpret_cast<BYTE*>(&d) + offset, &value, 2); }
// Clears the whole field before copying, so no earlier text survives behind a shorter one. At most
// size bytes are copied, and a text that fills the field gets no terminator: 13 characters in the
// 13-byte field at 1746 do just that, which the password case below relies on.
void PutText(DeviceInfo& d, size_t offset, size_t size, const std::string& text) {
  BYTE* at = reinterpret_cast<BYTE*>(&d) + offset;
  std::memset(at, 0, size);
  std::memcpy(at, text.data(), std::min(size, text.size()));
}

// The values double as indexes into the model ids, the printed names and the list of classes in
// the registration test. A new entry or another order must be carried through all of them.
enum class Line { k3710N, k3640N, k3640 };
constexpr Line kLine[] = {Line::k3710N, Line::k3640N, Line::k3640};
// In the order of the enum: index 0 is 4091 for RZ3710NWRSL, down to 4089 for RZ3640WRSL.
constexpr LONG kModelId[] = {4091, 4090, 4089};
// Names the model in the trace of a failed check, since most tests here loop over the three
// models.
const char* LineName(Line m) {
  constexpr const char* kNames[] = {"RZ3710NWRSL", "RZ3640NWRSL", "RZ3640WRSL"};
  return kNames[static_cast<int>(m)];
}
// Returns the catalogue's list by reference. The first name in it is the one that Use installs,
// while the registration test goes through the whole list.
const std::vector<catalogue::RangeName>& NamesOf(Line m) {
  if (m == Line::k3710N) return catalogue::RZ3710NWRSLDriverNames();
  return m == Line::k3640N ? catalogue::RZ3640NWRSLDriverNames() : catalogue::RZ3640WRSLDriverNames();
}

// Set-up by model and family. The models differ in hoppers, duplex unit and memory values, so a
// test must name the model it means on each call of Use.
class OemRZ3710 : public TwoFamilyTest {
 protected:
  void Use(Line m, Family f) {
    if (f == Family::W9x) {
      Use9xFamily();
    } else {
      UseNtFamily();
    }
    Install(catalogue::NameOf(NamesOf(m)[0]), "1.0.0.0", RZ3710Items);  // the same name on both families
  }
};

TEST_F(OemRZ3710, RegistrationsAndLists) {
  // Must follow the order of the enum, because the loop below picks the class by the model's
  // number.
  const std::vector<std::type_index> kClasses = {typeid(CQvDvmdRZ3710NWRSL), typeid(CQvDvmdRZ3640NWRSL),
                                                 typeid(CQvDvmdRZ3640WRSL)};
  // Gathers the driver names of all three models, to make sure afterwards that no two models claim
  // the same name.
  std::vector<std::string> all;
  for (Line m : kLine) {
    const int i = static_cast<int>(m);
    for (const auto& n : NamesOf(m)) {
      all.push_back(catalogue::NameOf(n));
      RunRegistrationCases({{catalogue::NameOf(n), "1.0.0.0", kClasses[i], 301, kModelId[i], kKindOem},
                            {catalogue::NameOf(n), "4.0.0.0", kClasses[i], 301, kModelId[i], kKindOem},
                            {catalogue::NameOf(n), "0.9.0.0"}},
                           RZ3710Items);
    }
  }
  // Sorting has to come first: std::unique only finds equal neighbours. It returns the old end if
  // there was no duplicate, which is what the next line expects.
  std::sort(all.begin(), all.end());
  EXPECT_EQ(std::unique(all.begin(), all.end()), all.end());

  // The closing part of the converter list on RZ3710NWRSL, in order. The 23 names are the same on
  // the other models, but their places are not.
  const std::vector<std::string> kOwn = {
      "AC_PrintType",         "AC_PaperSize",           "AC_OutPaperSize",          "AC_Scale",
      "AC_NupOrientation",    "AC_PaperSource",         "AC_PaperType",             "AC_PaperTypeForAPS",
      "AC_FaceCoverTray",     "AC_RZFirstPageFeed",     "AC_RZSecondPageFeed",      "AC_RZOtherPageFeed",
      "AC_ReverceCoverTray",  "AC_OHPInsertSheetBin",   "AC_Res",                   "AC_NupFrame",
      "AC_RZChroma",          "AC_RZPaperSizeErr",      "AC_Duplex",                "AC_RZPrintFacePosUpper",
      "AC_RZPrintFacePosLeft", "AC_RZPrintReservePosUpper", "AC_RZPrintReservePosLeft"};
  // The same names in the order of the three-hopper models: the converters that deal with trays
  // come last, after the print position ones, since those models put their own versions at the
  // end.
  const std::vector<std::string> k3640Tail = {
      "AC_PrintType", "AC_PaperSize", "AC_OutPaperSize", "AC_Scale", "AC_NupOrientation", "AC_PaperType",
      "AC_PaperTypeForAPS", "AC_Res", "AC_NupFrame", "AC_RZChroma", "AC_Duplex", "AC_RZPrintFacePosUpper",
      "AC_RZPrintFacePosLeft", "AC_RZPrintReservePosUpper", "AC_RZPrintReservePosLeft", "AC_PaperSource",
      "AC_FaceCoverTray", "AC_RZFirstPageFeed", "AC_RZSecondPageFeed", "AC_RZOtherPageFeed", "AC_ReverceCoverTray",
      "AC_OHPInsertSheetBin", "AC_RZPaperSizeErr"};
  // One list for all three models, compared in full and in order, so a rule that moves fails just
  // like a rule that is lost.
  const std::vector<std::string> kRules = {
      "CSR_NUPtoPAPERSIZE",         "CSR_ORIENTATIONtoPAPERSIZE",      "CSR_FORMFILE",
      "CSR_PRINTTYPEtoUSERNAME",    "CSR_PRINTTYPEtoCOPIES",           "CSR_DUPLEXtoOHPINSERTSHEET",
      "CSR_NUPtoZOOM",              "CSR_DUPLEXtoDEFAULTSOURCE",       "CSR_PAPERSIZEtoPAPERQUALITY",
      "CSR_PAPERSIZEtoHOPPER_500",  "CSR_FEEDER2toDEFAULTSOURCE",      "CSR_FEEDER3toDEFAULTSOURCE",
      "CSR_FEEDER4toDEFAULTSOURCE", "CSR_DEFAULTSOURCEtoOUTPAPERSIZE", "CSR_PAPERQUALITYtoFEED_OTHERPAGE",
      "CSR_PAPERQUALITYtoFEED_OHP", "CSR_DUPLEXtoRES",                 "CSR_DUPLEXtoOUTPAPERSIZE",
      "CSR_DUPLEXtoMANUALQUALITY",  "CSR_DUPLEXtoPAPERQUALITY"};
  for (Line m : kLine) {
    SCOPED_TRACE(LineName(m));
    Use(m, Family::Nt);
    StartItems();
    // Gives the ignored items a value, so that reading -1 for them later shows that they were left
    // out and not just unset.
    for (DWORD id : {19u, 134u, 186u}) SetInt(id, 1);
    ASSERT_NE(Open(), nullptr);
    const auto converters = Names(h->object->converters);
    // Fatal, because the comparison further down steps back 23 places from the end of this list.
    ASSERT_EQ(converters.size(), 80u);
    EXPECT_EQ(converters.front(), "AC_Orientation");
    for (const auto& n : converters) EXPECT_EQ(std::count(converters.begin(), converters.end(), n), 1) << n;
    // A copy, as the next step rearranges it for one model and the constant lists are used again
    // in the following passes.
    std::vector<std::string> want = m == Line::k3710N ? kOwn : k3640Tail;
    if (m == Line::k3640) {
      // RZ3640WRSL has its own duplex converter, which goes to the very end. The name is known to
      // be in the list; erasing at the end iterator, had it not been found, would be undefined.
      want.erase(std::find(want.begin(), want.end(), "AC_Duplex"));
      want.push_back("AC_Duplex");
    }
    // The unsigned size is cast to a signed difference before it is subtracted from the iterator.
    EXPECT_EQ(std::vector<std::string>(converters.end() - static_cast<std::ptrdiff_t>(want.size()), converters.end()),
              want);
    EXPECT_EQ(Names(h->object->rules), kRules);
    EXPECT_EQ(Names(h->object->deviceConverters),
              (std::vector<std::string>{"AC_CONFIDENTIALUSERNAME", "AC_DefDuplex", "AC_HDD"}));
    // The same three device rules, but on the three-hopper models the rule for the fourth feeder
    // comes last, after the job owner's.
    EXPECT_EQ(Names(h->object->deviceRules),
              m == Line::k3710N
                  ? (std::vector<std::string>{"CSR_FEEDER2toFEEDER3", "CSR_FEEDER3toFEEDER4", "DEVCSR_JobOwnerName"})
                  : (std::vector<std::string>{"CSR_FEEDER2toFEEDER3", "DEVCSR_JobOwnerName", "CSR_FEEDER3toFEEDER4"}));
    // The working set has to be built before Working can be asked; item 8 at 9 shows that it is
    // filled.
    ASSERT_EQ(h->object->CreatePDInfo(), 1);
    EXPECT_EQ(Working(8), 9);
    for (DWORD id : {19, 134, 186}) EXPECT_EQ(Working(id), -1) << id;
    Close();
  }
}

// Covers the four-hopper model on both families. The cassette is item 770 and is off unless a row
// turns it on.
TEST_F(OemRZ3710, ConvertersByFamily) {
  for (Family f : {Family::Nt, Family::W9x}) {
    SCOPED_TRACE(FamilyName(f));
    Use(Line::k3710N, f);
    const bool nt = f == Family::Nt;
    // Appends the NT items to those shared by both families. The by-value parameter gives the
    // lambda its own list to extend.
    auto both = [nt](std::vector<Item> first, const std::vector<Item>& second) {
      if (nt) first.insert(first.end(), second.begin(), second.end());
      return first;
    };
    // "Hopper2" needs 533 to say that it is fitted: 3 is accepted, 1 or an absent item is refused.
    // With the cassette on, "Hopper1" in the size-error setting moves from 302 to 304 and "MP"
    // takes 302; "Hopper3" reaches 306, so "Hopper4" has no slot left and is refused. Print
    // positions run from -32767 to 32767, and the value just past either end is refused.
    RunSettings({
        {"PrintType:SamplePrint", {{550, 1}}, 1, {{431, 2}}},
        {"PrintType:Yes", {{550, 0}}, 0},
        {"PaperSize:User", {}, nt ? 0 : 1, nt ? std::vector<Item>{} : std::vector<Item>{{8, 256}}},
        {"PaperSize:A2", {}, 1, {{8, 66}}},
        {"OutPaper:A2", {}, 0},
        {"OutPaper:SameAsPaperSize", {{131, 9}, {183, 9}}, 1, both({{131, nt ? 0 : 356}}, {{183, 0}})},
        {"Res:200", {}, nt ? 1 : 0, nt ? std::vector<Item>{{20, 200}} : std::vector<Item>{}},
        {"Res:0600", {}, 0},
        {"Scale:abc", {}, 0},
        {"RZPrintReversePosLeft:-32767", {}, 1, {{145, -32767}}},
        {"RZPrintReversePosLeft:32768", {}, 0},
        {"RZPrintFacePosUpper:32767", {}, 1, {{142, 32767}}},
        {"RZPrintFacePosLeft:-32768", {}, 0},
        // Trays: "MP" with the cassette, "Hopper4" only without it.
        {"PaperSource:Hopper2", {{533, 3}}, 1, both({{13, 3}}, {{178, 3}})},
        {"PaperSource:Hopper2", {{533, 1}}, 0},
        {"PaperSource:Hopper2", {{533, kAbsent}}, 0},
        {"PaperSource:Hopper4", {{535, 2}}, 1, both({{13, 256}}, {{178, 256}})},
        {"PaperSource:Hopper4", {{535, 2}, {770, 1}}, 0},
        {"PaperSource:MP", {{770, 1}}, 1, both({{13, 14}}, {{178, 14}})},
        {"PaperSource:MP", {}, 0},
        {"PaperSource:Hopper3", {{770, 1}, {534, 2}}, 1, both({{13, 2}}, {{178, 2}})},
        {"PaperSource:Same", {}, 0},
        {"RZFirstPageFeed:Same", {{533, 0}, {534, 0}, {535, 0}}, 1, both({{222, 300}}, {{282, 300}})},
        {"RZFirstPageFeed:Auto", {}, 0},
        {"RZOtherPageFeed:MSI", {}, 1, both({{224, 4}, {13, 4}}, {{192, 4}, {178, 4}})},
        {"OHPInsertSheetBin:MP", {{770, 1}}, 1, both({{218, 14}}, {{286, 14}})},
        // Paper-size error detection: with the cassette every tray one slot on.
        {"RZPaperSizeErr:Hopper1[No]", {{770, 1}, {302, 1}, {304, 1}}, 1, {{304, 0}, {302, 1}}},
        {"RZPaperSizeErr:Hopper1[No]", {{302, 1}, {304, 1}}, 1, {{302, 0}, {304, 1}}},
        {"RZPaperSizeErr:MP[Yes]", {{770, 1}}, 1, {{302, 1}}},
        {"RZPaperSizeErr:Hopper3[Yes]", {{770, 1}}, 1, {{306, 1}, {305, 0}}},
        {"RZPaperSizeErr:Hopper4[Yes]", {{770, 1}}, 0},
        {"RZPaperSizeErr:Hopper4[Yes]", {}, 1, {{306, 1}}},
        {"RZPaperSizeErr:MSI[Yes]", {{302, 5}}, 1, {{98, 1}, {302, 5}, {304, 0}, {305, 0}, {306, 0}}},
        {"RZPaperSizeErr:Hopper1", {}, 0},
        {"RZPaperSizeErr:Hopper1[Maybe]", {}, 0},
        {"RZPaperSizeErr:Hopper5[Yes]", {}, 0},
        {"RZPaperSizeErr:MSI[Yes]", {{306, kAbsent}}, 0},
        // Two-sided printing without the unit.
        {"Duplex:LongEdge", {{541, 0}}, 1, {{16, 2}}},
    }, kWorkingOnly);
  }
}

TEST_F(OemRZ3710, ThreeHopperModels) {
  // The two RZ3640 models share these tray limits and differ only in two-sided printing.
  for (Line m : {Line::k3640N, Line::k3640}) {
    SCOPED_TRACE(LineName(m));
    Use(m, Family::Nt);
    // The cassette takes up one place: "Hopper3" works with 534 at 2 and the cassette off, but is
    // refused with it on. The size-error setting works without 306, as these models stop at 305:
    // "Hopper2" with the cassette writes 305, and "Hopper3" is then one too many. With 541 at 0,
    // "LongEdge" is refused on RZ3640WRSL but still writes 2 to item 16 on RZ3640NWRSL.
    RunSettings({
        {"PaperSource:Hopper4", {{535, 2}}, 0},
        {"PaperSource:Hopper3", {{770, 1}, {534, 2}}, 0},
        {"PaperSource:Hopper3", {{770, 0}, {534, 2}}, 1, {{13, 2}, {178, 2}}},
        {"PaperSource:Hopper2", {{770, 1}, {533, 2}}, 1, {{13, 3}, {178, 3}}},
        {"PaperSource:MP", {{770, 1}}, 1, {{13, 14}, {178, 14}}},
        {"RZSecondPageFeed:Hopper3", {{770, 1}}, 0},
        {"ReverceCoverTray:Hopper4", {}, 0},
        {"RZPaperSizeErr:Hopper2[Yes]", {{770, 1}, {306, kAbsent}}, 1, {{305, 1}}},
        {"RZPaperSizeErr:Hopper3[Yes]", {{770, 1}}, 0},
        {"RZPaperSizeErr:Hopper3[No]", {{305, 1}}, 1, {{305, 0}}},
        {"RZPaperSizeErr:Hopper4[Yes]", {}, 0},
        // Two-sided printing with the unit on RZ3640WRSL only.
        {"Duplex:LongEdge", {{541, 0}}, m == Line::k3640 ? 0 : 1, m == Line::k3640 ? std::vector<Item>{}
                                                                                    : std::vector<Item>{{16, 2}}},
        {"Duplex:ShortEdge", {{541, 1}}, 1, {{16, 3}}},
        {"Duplex:None", {{16, 2}}, 1, {{16, 1}}},
    }, kWorkingOnly);
  }
}

TEST_F(OemRZ3710, Rules) {
  for (Family f : {Family::Nt, Family::W9x}) {
    SCOPED_TRACE(FamilyName(f));
    Use(Line::k3710N, f);
    const bool nt = f == Family::Nt;
    // The resolution rule looks at the size that is really put out, so "Long" at 1200 is refused
    // as output size or as paper size with output set to "same". Item 131 at 0 means "same" on NT,
    // where the row is refused; on 9x it does not, and the row passes. Turning two-sided printing
    // off is enough to let "You4" through.
    RunRules({
        {"Orientation:Port", {}, ""},
        {"PaperSize:Long,OutPaper:SameAsPaperSize,Res:1200", {}, "DUPLEXtoRES"},
        // 0 is the "same" code of the NT family only.
        {"PaperSize:Long,Res:1200", {{131, 0}}, nt ? "DUPLEXtoRES" : ""},
        {"OutPaper:Long,Res:600", {}, ""},
        {"OutPaper:Long,Res:1200", {}, "DUPLEXtoRES"},
        {"OutPaper:You4,Duplex:None", {}, ""},
        {"OutPaper:You4,Duplex:LongEdge", {}, "DUPLEXtoOUTPAPERSIZE"},
        {"OutPaper:A4", {{16, 4}, {131, 273}}, ""},
        // OHP sheets one-sided, from any tray.
        {"PaperSource:Hopper1,PaperType:OHP,Duplex:ShortEdge", {}, "DUPLEXtoMANUALQUALITY"},
        {"PaperSource:Hopper1,PaperType:Thick,Duplex:ShortEdge", {}, ""},
        {"Orientation:Port", {{420, kAbsent}}, "DUPLEXtoMANUALQUALITY"},
        {"PaperSource:Hopper1,PaperTypeForAPS:OHP,Duplex:LongEdge", {}, "DUPLEXtoPAPERQUALITY"},
    });
  }
}

TEST_F(OemRZ3710, DeviceOptionsAndRules) {
  Use(Line::k3710N, Family::W9x);
  // A row gives the items, the result, the items afterwards, the rule that refuses and the texts.
  // With 277 and 278 on, an empty name is refused and the one-letter "o" is enough. A missing name
  // item passes, but a missing 278 does not switch the rule off.
  RunOptionCases({
      {"pop-up and job owner on, empty name", {{277, 1}, {278, 1}}, 0, {}, "JobOwnerName"},
      {"the same with a name", {{277, 1}, {278, 1}}, 1, {}, "", {{441, "o"}}},
      {"no name item", {{277, 1}, {278, 1}, {441, kAbsent}}, 1},
      {"no job-owner switch", {{278, kAbsent}}, 0, {}, "JobOwnerName"},
  });
  Use(Line::k3710N, Family::Nt);
  // Options are corrected, not refused, when a unit is off: 541 at 0 turns item 16 from 2 to 1,
  // and 550 at 0 turns 431 from 1 to 0. If 541 is absent nothing is corrected and the 3 stays. A
  // fourth hopper without the third cannot be put right and returns 0.
  RunOptionCases({
      {"no duplex unit: one-sided", {{541, 0}, {16, 2}}, 1, {{16, 1}}},
      {"duplex unit keeps two-sided", {{541, 1}, {16, 2}}, 1, {{16, 2}}},
      {"no duplex unit item: kept", {{541, kAbsent}, {16, 3}}, 1, {{16, 3}}},
      {"no hard disk: normal printing", {{550, 0}, {431, 1}}, 1, {{431, 0}}, "", {{432, "u"}}},
      {"fourth hopper without the third", {{534, 1}, {535, 2}}, 0, {}, "FEEDER3toFEEDER4"},
  });
  for (Line m : {Line::k3640N, Line::k3640}) {
    SCOPED_TRACE(LineName(m));
    Use(m, Family::Nt);
    // The same items that RZ3710NWRSL refuses pass here, since a fourth hopper has no meaning on
    // these models.
    RunOptionCases({{"fourth hopper without the third", {{534, 1}, {535, 2}}, 1}});
  }
}

// The job-owner rule asks the name's length once, after its two switches, and tries its row only for an empty
// text name.
TEST_F(OemRZ3710, JobOwnerNameAsksTheNameLengthOnce) {
  for (Family f : {Family::W9x, Family::Nt}) {
    SCOPED_TRACE(f == Family::Nt ? "NT" : "9x");
    Use(Line::k3710N, f);
    ASSERT_NE(Open(), nullptr);
    // The rule belongs to the open object, so the pointer must not be used after Close; it is
    // looked up anew for each family.
    CConstraintRule* rule = RuleNamed(*h->object, "DEVCSR_JobOwnerName");
    ASSERT_NE(rule, nullptr);
    const std::vector<CallReadsCase> cases = JobOwnerLengthOnceCases(f == Family::Nt, 1);
    // Calls the rule directly instead of going through the whole rule list, so the reads counted
    // are those of this rule alone.
    for (const CallReadsCase& c : cases)
      ExpectCallReads("DEVCSR_JobOwnerName", [&](CAttrSet* set) { return rule->Check(set); }, {}, c);
    Close();
  }
}

TEST_F(OemRZ3710, StatusRecords) {
  for (Line m : kLine) {
    SCOPED_TRACE(LineName(m));
    Use(m, Family::Nt);
    // The pair 138 and 140 is written to two fields with different codes: 2 and 1 give 102 at
    // offset 12 and 101 at 18. 138 at 3 without a page order fills only offset 18 and leaves 12 at
    // 0. Item 306 reaches offset 1106 on the four-hopper model only, while 305 is reported on all
    // three.
    RunStatusFields({
        {{{138, 2}, {140, 1}}, 12, 102}, {{{138, 2}, {140, 1}}, 18, 101}, {{{138, 9}, {140, 4}}, 12, 105},
        {{{138, 9}, {140, 4}}, 18, 105}, {{{138, 3}}, 18, 3},             {{{138, 3}}, 12, 0},
        {{{13, 300}}, 24, 99},           {{{13, 11}}, 24, 0},             {{{8, 274}}, 0, 37},
        {{{306, 1}}, 1106, static_cast<SHORT>(m == Line::k3710N ? 1 : 0)}, {{{305, 1}}, 1104, 1},
        {{{1024, 2}}, 1004, 3},
    });
  }
}

// The status record reads the page order before the pages per sheet, on every model of the line.
TEST_F(OemRZ3710, StatusReadsThePageOrderFirst) {
  for (Line m : kLine) {
    SCOPED_TRACE(LineName(m));
    Use(m, Family::Nt);
    startItems = nullptr;  // from no items, as the install leaves them
    // Only the two ids are listed, so the check fixes their order relative to each other and not
    // the reads around them.
    RunStatusReads("", {140, 138}, {{}});
  }
}

// The device record reads the job owner's texts after the account items, before the hard disk and the
// cassette, on both families.
TEST_F(OemRZ3710, DeviceRecordReadsInOrder) {
  for (Family f : {Family::Nt, Family::W9x}) {
    SCOPED_TRACE(FamilyName(f));
    Use(Line::k3710N, f);
    // The sink is in place before the printer is opened, so that the messages written from then on
    // end up in it.
    SinkScope s;
    // Item reads are taken from the log text, so the object is opened with trace and verbose
    // output on.
    ASSERT_NE(Open(kLogTrace | kLogVerbose), nullptr);
    DeviceInfo d{};
    // The result is not checked, because this test is about the reads that the call leaves in the
    // log.
    h->object->GetDeviceInfo(&d);
    // Only the first three ids depend on the family; the hard disk item 550, the cassette item 770
    // and the two texts follow in the same order on both.
    const std::vector<unsigned> order =
        f == Family::Nt ? std::vector<unsigned>{560, 559, 558, 550, 770, 432, 433}
                        : std::vector<unsigned>{280, 441, 442, 550, 770, 432, 433};
    // The log is first reduced to the ids of interest, so other reads in between do not matter but
    // a swapped or repeated one does.
    EXPECT_EQ(Only(ItemReads(s.sink.Texts()), order), order);
    Close();
  }
}

TEST_F(OemRZ3710, DeviceRecords) {
  for (Line m : kLine) {
    SCOPED_TRACE(LineName(m));
    Use(m, Family::Nt);
    // True for the two models that report the duplex unit as present whatever item 541 says; only
    // RZ3640WRSL follows the item.
    const bool builtIn = m != Line::k3640;
    // With 541 at 0, offsets 270 and 272 give 1 where the unit is built in and 2 otherwise. The
    // models also know different memory sizes: 393216 gives 130 on the first two and 0 on
    // RZ3640WRSL, and 327680 gives 129 only there.
    RunDeviceFields({
        {{{541, 0}}, 270, static_cast<SHORT>(builtIn ? 1 : 2)},
        {{{541, 0}}, 272, static_cast<SHORT>(builtIn ? 1 : 2)},
        {{{531, 393216}}, 772, static_cast<SHORT>(builtIn ? 130 : 0)},
        {{{531, 327680}}, 772, static_cast<SHORT>(builtIn ? 0 : 129)},
        {{{535, 3}}, 878, static_cast<SHORT>(m == Line::k3710N ? 9 : 0)},
        {{{770, 1}}, 998, 1},
        {{{533, 3}}, 874, 9},
    });
    // The update follows the same split. Where the unit is built in, 1 at offset 270 leaves 541 at
    // 0, and a memory value of another model leaves 531 unchanged. Offset 878 is taken on the
    // four-hopper model, turning 535 to 1; elsewhere 535 keeps its 2.
    RunDeviceCases({
        {"duplex unit on", [](DeviceInfo& i) { Put(i, 270, 1); }, 1, {{541, builtIn ? 0 : 1}}},
        {"memory 130", [](DeviceInfo& i) { Put(i, 772, 130); }, 1, {{531, builtIn ? 393216 : 0}}},
        {"memory 129", [](DeviceInfo& i) { Put(i, 772, 129); }, 1, {{531, builtIn ? 0 : 327680}}},
        {"hopper 4 off", [](DeviceInfo& i) { Put(i, 878, 1); }, 1, {{535, m == Line::k3710N ? 1 : 2}}},
    });
  }
  for (Family f : {Family::Nt, Family::W9x}) {
    SCOPED_TRACE(FamilyName(f));
    const bool nt = f == Family::Nt;
    Use(Line::k3710N, f);
    // The job owner's name and code are kept in different text items on each family, though they
    // come from the same record offsets, 416 and 715.
    const DWORD ownerName = nt ? 559 : 441, ownerCode = nt ? 558 : 442;
    // Offset 328 gets 8 from either family's own switch, but 555 is reported at offset 378 on NT
    // only.
    RunDeviceFields({{{{nt ? 557u : 278u, 1}}, 328, 8}, {{{555, 1}}, 378, static_cast<SHORT>(nt ? 2 : 0)}});
    // Unknown values are skipped without failing: 5 for the second hopper returns 1 and leaves 533
    // at 2. A text that is too long returns 0 instead and is not stored. Common print area 2
    // clears both 515 and 516, which start at 1 so that the change shows.
    RunDeviceCases({
        {"hopper 2 at 9", [](DeviceInfo& i) { Put(i, 874, 9); }, 1, {{533, 3}}},
        {"hopper 2 at 5 writes nothing", [](DeviceInfo& i) { Put(i, 874, 5); }, 1, {{533, 2}}},
        {"cassette on", [](DeviceInfo& i) { Put(i, 998, 1); }, 1, {{770, 1}}},
        {"common print area 2", [](DeviceInfo& i) { Put(i, 894, 2); }, 1, {{515, 0}, {516, 0}}, {},
         {{515, 1}, {516, 1}}},
        {"texts at their limits",
         [](DeviceInfo& i) {
           // The limits are shorter than most of the fields: 8 characters for the user name in 25
           // bytes, 12 for the password in 13, 32 for the job owner's name in 36 and 12 for the
           // code in 24.
           PutText(i, 774, 25, std::string(8, 'u'));
           PutText(i, 1746, 13, std::string(12, 'p'));
           PutText(i, 416, 36, std::string(32, 'o'));
           PutText(i, 715, 24, std::string(12, 'c'));
         },
         1, {}, {{432, std::string(8, 'u')}, {433, std::string(12, 'p')}, {ownerName, std::string(32, 'o')},
                 {ownerCode, std::string(12, 'c')}}},
        {"user name of 9 writes nothing after it",
         [](DeviceInfo& i) {
           // One character over the limit. The two fields set next are valid in themselves, but
           // their items must stay at 0, which shows that the update stops at the bad name before
           // it reaches them.
           PutText(i, 774, 25, std::string(9, 'u'));
           Put(i, 290, 1);
           Put(i, 910, 2);
         },
         0, {{550, 0}, {nt ? 553u : 276u, 0}}, {{432, ""}}},
        {"password of 13", [](DeviceInfo& i) { PutText(i, 1746, 13, std::string(13, 'p')); }, 0, {}, {{433, ""}}},
        {"job owner name of 33", [](DeviceInfo& i) { PutText(i, 416, 36, std::string(33, 'o')); }, 0, {},
         {{ownerName, ""}}},
        {"job owner code of 13", [](DeviceInfo& i) { PutText(i, 715, 24, std::string(13, 'c')); }, 0, {},
         {{ownerCode, ""}}},
        {"pop-up and job owner on with an empty name",
         [](DeviceInfo& i) {
           // Both switches are on with no name in the record, the combination that the job-owner
           // rule refuses. The update returns 0 and the pop-up item stays at 0.
           Put(i, 920, 1);
           Put(i, 328, 8);
         },
         0, {{nt ? 556u : 277u, 0}}},
    });
  }
}

}  // namespace
