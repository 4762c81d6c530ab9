// The Dorvel version-up generation: registrations across the three generations, member lists, setting
// converters, paper, tray, duplex, stapling, output-tray and paper-type rules, device options, user forms, the
// status and device records, the hook after a setting string and the fax destinations.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/spool/winspool.h"
#include "platform/text/text.h"
#include "platform/win/winbase.h"
#include "settingslib/catalogue/dorvel_drivers.h"
#include "settingslib/models/dorvel/dorvel.h"
#include "settingslib/models/tests/fax_destination_runner.h"
#include "settingslib/models/tests/dorvel_items.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/item_lists.h"
#include "settingslib/rules/fax_destination.h"

namespace {

using namespace modeltest;

// A test slot of the class as a call over a set, with a fresh scratch rule and the three arguments 0.
template <class Model>
using SlotOf = int (Model::*)(CAttrSet*, std::unique_ptr<CConstraintRule>, int, int, int);
// The returned function keeps the model by reference and the slot by value, so the model must
// outlive it. The tests take the model from the open handle and make their calls while that handle
// is still open.
template <class Model>
std::function<int(CAttrSet*)> SlotCall(Model& model, SlotOf<Model> slot) {
  return [&model, slot](CAttrSet* set) {
    // A new scratch rule is made for each call and handed over through the unique_ptr, so what one
    // call leaves in its rule can't change the reads or the answer of the next.
    return (model.*slot)(set, std::make_unique<CConstraintRule>(model, ""), 0, 0, 0);
  };
}

constexpr const char* kVupVersion = "2.6.0.3";

// One model number names two drivers, so (7, false) and (7, true) are different installations with
// separate classes and member lists.
std::string DriverOf(int model, bool fax) {
  return fax ? catalogue::DorvelFaxDriverName(model) : catalogue::DorvelDriverName(model);
}
// The offset counts bytes from the start of the record. The caller must leave room for the text
// and its closing zero, because the length isn't checked here and the over-limit cases rely on
// that.
void PutText(void* record, size_t offset, const std::string& text) {
  // The added 1 copies the closing zero too: 32 characters at offset 416 fill bytes 416 to 448.
  std::memcpy(static_cast<BYTE*>(record) + offset, text.c_str(), text.size() + 1);
}
// Gives raw access for filling a field without a closing zero, which PutText can't do. The
// unterminated case sets the 26 bytes from 1402 to 1427, right up to the next text used at 1428.
BYTE* At(DeviceInfo& d, size_t offset) { return reinterpret_cast<BYTE*>(&d) + offset; }

// Each test chooses its driver with Use before it opens a handle or starts a runner. Use may be
// called again in the same test to go on with another driver, as the tests that compare printers
// with fax drivers do.
class DorvelVup : public FaxDestinationTest {
 protected:
  // Printers 6 to 11 and their fax drivers make the generation from kVupVersion.
  void Use(int model, bool fax = false) { Install(DriverOf(model, fax), kVupVersion, DorvelVupItems); }
  // Edges are given in tenths of a millimetre, so 2100 by 2970 is A4. An ASSERT that fails in here
  // leaves only this helper: the failure is recorded, but the calling test carries on without the
  // form.
  void AddUserForm(int n, LONG shortEdge, LONG longEdge) {
    HANDLE printer = nullptr;
    PRINTER_DEFAULTSW all{nullptr, nullptr, PRINTER_ALL_ACCESS};
    ASSERT_TRUE(OpenPrinterW(u"Model", &printer, &all));
    // The number is appended without padding, so forms 3, 19 and 20 get distinct names that end in
    // exactly those digits.
    std::u16string name = u"ユーザー定義" + plat::Utf8ToUtf16(std::to_string(n));
    // AddFormW refuses a name that already exists, so a form left by an earlier test has to go
    // first. The result isn't checked, because on a fresh printer there is nothing to delete.
    DeleteFormW(printer, name.data());
    // The spooler takes thousandths of a millimetre, hence the factor of 100: 2100 becomes 210000,
    // which is 210 mm. The printable area runs from 0, 0 to the full size, so the form has no
    // margins.
    FORM_INFO_1W form{0, name.data(), {shortEdge * 100, longEdge * 100}, {0, 0, shortEdge * 100, longEdge * 100}};
    ASSERT_TRUE(AddFormW(printer, 1, reinterpret_cast<LPBYTE>(&form)));
    ClosePrinter(printer);
  }
};

// The generation whose least version is the highest not above the driver's serves it; models 0 to 5 have no
// version-up rows.
TEST_F(DorvelVup, RegistrationsAcrossTheGenerations) {
  RunRegistrationCases(
      {
          {DriverOf(6, false), "2.6.0.3", typeid(CQvDdmDorvelVup), 132, 1095, kKindPrinter},
          {DriverOf(6, false), "2.6.0.2", typeid(CQvDdmDorvelMainte), 132, 1095, kKindPrinter},
          {DriverOf(8, false), "2.6.0.3", typeid(CQvDdmDorvelVup), 132, 1097, kKindPrinter},
          {DriverOf(10, false), "2.6.255.0", typeid(CQvDdmDorvelVup), 132, 1102, kKindPrinter},
          {DriverOf(11, false), "2.5.49.0", typeid(CQvDdmDorvel_aVariant1), 132, 1103, kKindPrinter},
          {DriverOf(7, true), "2.6.0.3", typeid(CQvDdmDorvelVup_FAX), 133, 1099, kKindFax},
          {DriverOf(7, true), "2.6.0.2", typeid(CQvDdmDorvelMainteFAX), 133, 1099, kKindFax},
          {DriverOf(9, true), "2.6.0.3", typeid(CQvDdmDorvelVup_FAX), 133, 1104, kKindFax},
          {DriverOf(11, true), "2.6.0.3", typeid(CQvDdmDorvelVup_FAX), 133, 1106, kKindFax},
          {DriverOf(2, false), "2.6.0.3", typeid(CQvDdmDorvelMainteVariant1), 115, 1036, kKindPrinter},
          {DriverOf(4, true), "2.6.0.3", typeid(CQvDdmDorvelMainteFAXVariant1), 116, 1041, kKindFax},
          {DriverOf(9, false), "3.0.0.0", typeid(void)},
      },
      DorvelVupItems);
}

// The lists end with the class's own members, each in the place of an inherited one of the same name.
TEST_F(DorvelVup, MemberLists) {
  // The order counts, not just the names: these are compared one by one with the end of the opened
  // object's converter list.
  const std::vector<std::string> printerConverters = {
      "AC_SPL_SetColorMode", "AC_PaperSize",         "AC_CsutomPaperSizeS", "AC_CsutomPaperSizeL",
      "AC_NIERange",         "AC_SwitchDuplexInJob", "AC_UseSaddleStapler", "AC_Folding"};
  // Rule names serve both printers and fax drivers here. The two kinds differ in what the last
  // rule does, not in its name or place.
  const std::vector<std::string> printerRules = {"CSR_DMPAPERUSERtoLONGEGGE_SHORTEDGE",
                                                 "CSR_PAPERSOURCEtoPAPERSIZE",
                                                 "CSR_OHPINSERTSHEETBINtoPAPERSIZE",
                                                 "CSR_PAPERSIZEtoCOVERBIN",
                                                 "CSR_DUPLEXtoOUTPAPER",
                                                 "CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION",
                                                 "CSR_OUTPAPERtoSTAPLE",
                                                 "CSR_OUTBINtoOUTPAPER",
                                                 "CSR_OUTPAPERtoPAPERTYPE"};
  // Six names against the printers' eight: the two booklet converters are shared, the colour and
  // paper ones are missing, and the three destination settings come last.
  const std::vector<std::string> faxConverters = {"AC_UseSaddleStapler", "AC_Folding", "AC_AdjustColorBalance",
                                                  "AC_FaxToNAISEN", "AC_FaxToGAISEN", "AC_FaxToNumber"};
  // The case refers to the vectors above instead of copying them, so they have to stay alive as
  // long as the cases do.
  struct Case {
    int model;
    bool fax;
    const std::vector<std::string>& converters;
  } cases[] = {{6, false, printerConverters}, {10, false, printerConverters}, {7, true, faxConverters}};
  for (const Case& c : cases) {
    SCOPED_TRACE(DriverOf(c.model, c.fax));
    Use(c.model, c.fax);
    // The starting items are set up before Open, since the lists compared below belong to the
    // object behind the handle.
    StartItems();
    ASSERT_NE(Open(), nullptr);
    const auto converters = Names(h->object->converters);
    const auto rules = Names(h->object->rules);
    const auto devices = Names(h->object->deviceConverters);
    // The totals catch what the comparisons of the list ends can't. If an own member were added
    // beside the inherited one of the same name instead of taking its place, the end could still
    // match, but the count would be 156 instead of 155.
    EXPECT_EQ(converters.size(), 155u);
    EXPECT_EQ(rules.size(), 112u);
    EXPECT_EQ(devices.size(), 11u);
    EXPECT_EQ(Names(h->object->deviceRules).size(), 6u);
    // Only as many entries are taken from the end as the case lists: the last 8 of 155 for a
    // printer, the last 6 of 155 for the fax driver.
    EXPECT_EQ(std::vector<std::string>(converters.end() - static_cast<std::ptrdiff_t>(c.converters.size()),
                                       converters.end()),
              c.converters);
    EXPECT_EQ(std::vector<std::string>(rules.end() - 9, rules.end()), printerRules);  // the fax one replaces the last
    EXPECT_EQ(std::vector<std::string>(devices.end() - 2, devices.end()),
              (std::vector<std::string>{"DEVAC_ROMVERSION", "DEVAC_RestrictColorMode"}));
    EXPECT_EQ(Working(19), -1);  // ignored
    // The handle belongs to the driver just tested, so it is closed before the next round installs
    // another.
    Close();
  }
}

// Colour restriction (1106), paper-size group (804), controller version (1029), booklet tray (794).
TEST_F(DorvelVup, Converters) {
  // Each row gives the setting string, the items as they stand before it, the answer (1 taken, 0
  // refused) and the items expected afterwards. A row with answer 0 and no expected items checks
  // the refusal alone.
  Use(6);
  // Limits are tested from both sides: 999 and 3051 are refused for the short edge where 1000 and
  // 3050 are taken, and 4831 is refused for the long edge where 4830 is taken. The duplex switch
  // is taken at controller version 5 and refused at 4, even for "No". For FoldingFolioMulti the
  // resulting 4112 follows the staple position: 11 gives 2, 0 gives 1 and 3 gives 0. Turning the
  // saddle stapler off clears the staple only if 4112 was set, so position 3 with 4112 at 0
  // survives.
  RunSettings({
      {"ColorMode:Auto", {{1106, 0}, {270, 1}}, 1, {{270, 0}}},
      {"ColorMode:Auto", {{1106, 1}}, 0},
      {"ColorMode:Auto", {{1106, kAbsent}}, 0},
      {"ColorMode:BlackAndWhite", {{1106, 1}}, 1, {{270, 1}}},
      {"PaperSize:A4", {{804, 7}}, 1, {{8, 9}, {327, 8}}},
      {"PaperSize:UserSetting", {{327, 13}}, 1, {{8, 256}, {327, 13}}},
      {"PaperSize:B4", {{804, 1}}, 1, {{8, 12}, {327, 13}}},
      {"PaperSize:B4", {{804, 2}}, 1, {{8, 12}, {327, 13}}},
      {"PaperSize:B4", {{804, 0}}, 0},
      {"PaperSize:B4", {{804, 4}}, 0},
      {"PaperSize:Hagaki", {{804, 1}}, 1, {{8, 43}}},
      {"PaperSize:Hagaki", {{804, 2}}, 0},
      {"PaperSize:16KAI", {{804, 2}}, 1, {{8, 258}}},
      {"PaperSize:4X6", {{804, 3}}, 1, {{8, 278}}},
      {"PaperSize:4X6", {{804, 1}}, 0},
      {"PaperSize:8X10", {{804, 0}}, 1, {{8, 259}}},
      {"CustomPaperSizeS:999", {}, 0},
      {"CustomPaperSizeS:1000", {}, 1, {{10, 1000}, {555, 1000}}},
      {"CustomPaperSizeS:3050", {}, 1, {{10, 3050}, {555, 3050}}},
      {"CustomPaperSizeS:3051", {}, 0},
      {"CustomPaperSizeS:12abc", {}, 0},
      {"CustomPaperSizeL:4830", {}, 1, {{9, 4830}, {556, 4830}}},
      {"CustomPaperSizeL:4831", {}, 0},
      {"CustomPaperSizeL:2000", {{9, kAbsent}}, 0},
      {"NIERange:Yes", {}, 1, {{554, 1}}},
      {"NIERange:No", {{554, 1}}, 1, {{554, 0}}},
      {"SwitchDuplexInJob:Yes", {{1029, 5}}, 1, {{963, 1}}},
      {"SwitchDuplexInJob:No", {{1029, 5}, {963, 1}}, 1, {{963, 0}}},
      {"SwitchDuplexInJob:Yes", {{1029, 4}}, 0},
      {"SwitchDuplexInJob:No", {{1029, 1}}, 0},
      {"UseSaddleStapler:Fold", {{794, 1}, {1029, 5}}, 1, {{4112, 1}, {320, 0}, {326, 0}, {4097, 5}}},
      {"UseSaddleStapler:Fold", {{794, 1}, {1029, kAbsent}}, 1, {{4112, 1}, {4097, 5}}},
      {"UseSaddleStapler:Fold", {{794, 1}, {1029, 3}}, 0},
      {"UseSaddleStapler:Fold", {{794, 1}, {1029, 1}}, 0},
      {"UseSaddleStapler:Fold", {{794, 0}, {1029, 2}}, 0},
      {"UseSaddleStapler:Yes", {{794, 1}}, 1, {{4112, 2}, {320, 11}, {326, 0x0808}, {4097, 5}}},
      {"UseSaddleStapler:No", {{4112, 2}, {320, 11}, {326, 0x0808}, {4097, 5}}, 1,
       {{4112, 0}, {320, 0}, {326, 0}, {4097, 0}}},
      {"UseSaddleStapler:No", {{4112, 0}, {320, 3}, {4097, 4}}, 1, {{4112, 0}, {320, 3}, {4097, 4}}},
      {"Folding:FoldingFolioMulti", {{794, 1}, {320, 11}, {1029, 1}, {4112, 2}}, 1, {{4097, 5}, {4112, 2}}},
      {"Folding:FoldingFolioMulti", {{794, 1}, {320, 0}, {1029, 2}}, 1, {{4097, 5}, {4112, 1}}},
      {"Folding:FoldingFolioMulti", {{794, 1}, {320, 3}, {1029, 5}}, 1, {{4097, 5}, {4112, 0}, {320, 3}}},
      {"Folding:FoldingFolioMulti", {{794, 1}, {320, 0}, {1029, 3}}, 0},
      {"Folding:FoldingFolioMulti", {{794, 0}, {320, 0}, {1029, 2}}, 0},
      {"Folding:FoldingFolio", {{794, 1}, {4112, 2}}, 1, {{4097, 4}, {4112, 0}}},
  }, kWorkingOnly);
}

// User paper 3 fits the standard trays and two-sided printing, 4 fits neither; the custom size is A4 unless
// a case gives other edges.
TEST_F(DorvelVup, PaperTraysCoversAndDuplex) {
  Use(6);
  // AddUserForm opens the printer by name, so it has to come after Use. In the rows below, size
  // 264 behaves as form 3 and size 265 as form 4. Note that 265 is also the number of the
  // paper-source item, so {265, 4} is a source and {8, 265} a size.
  AddUserForm(3, 2100, 2970);
  AddUserForm(4, 1000, 1480);
  // In this test the rows that name tray 261 or 262 also set 805 to 2, so that the paper size and
  // not the missing tray decides the answer.
  const std::vector<Item> largeTrays = {{805, 2}};
  // A custom sheet whose short edge is one step too small for two-sided printing: with 1396 the
  // duplex rule objects, with 1397 and the same long edge of 1473 it doesn't. Items in a row
  // replace those of the same number in the base list.
  const std::vector<Item> small = {{555, 1396}, {556, 1473}, {8, 256}, {265, 4}};
  // The last column names the rule expected to object, if one does. Many rows differ from a
  // neighbour in one item, which pins the cause: covers with 332 at 1 object to tray 261, with 332
  // at 0 they don't. Equal custom edges of 2000 pass, while 2000 by 1900 has its short edge above
  // its long one. If 555 is absent, the edge rule objects, not the tray rule.
  RunRules({
      {"Copies:1", {{555, 2000}, {556, 1900}}, "DMPAPERUSERtoLONGEGGE_SHORTEDGE"},
      {"Copies:1", {{555, 2000}, {556, 2000}}, ""},
      {"Copies:1", With(largeTrays, {{8, 9}, {265, 262}}), ""},
      {"Copies:1", With(largeTrays, {{8, 8}, {265, 261}}), "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 70}, {265, 1}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 70}, {265, 4}}, ""},
      {"Copies:1", {{8, 264}, {265, 3}}, ""},
      {"Copies:1", {{8, 265}, {265, 3}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 265}, {265, 4}}, ""},
      {"Copies:1", {{8, 256}, {265, 1}}, ""},
      {"Copies:1", {{8, 256}, {265, 1}, {555, 1400}, {556, 2100}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 256}, {265, 1}, {555, kAbsent}}, "DMPAPERUSERtoLONGEGGE_SHORTEDGE"},
      {"Copies:1", {{262, 45}, {265, 4}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{262, 256}, {265, 4}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{262, 264}, {265, 1}}, ""},
      {"Copies:1", {{481, 1}, {4102, 3}, {8, 12}, {804, 1}, {389, 261}, {805, 2}}, "OHPINSERTSHEETBINtoPAPERSIZE"},
      {"Copies:1", {{481, 0}, {8, 12}, {804, 1}, {389, 261}, {805, 2}}, ""},
      {"Copies:1", {{332, 1}, {333, 261}, {805, 2}, {8, 12}, {804, 1}}, "PAPERSIZEtoCOVERBIN"},
      {"Copies:1", {{332, 0}, {333, 261}, {805, 2}, {8, 12}, {804, 1}}, ""},
      {"Copies:1", {{332, 1}, {333, 1}, {8, 264}}, ""},
      {"Copies:1", {{332, 1}, {333, 1}, {8, 265}, {265, 4}}, "PAPERSIZEtoCOVERBIN"},
      {"Copies:1", {{332, 1}, {333, 4}, {8, 265}, {265, 4}}, ""},
      {"Copies:1", With(small, {{555, 1397}, {16, 2}}), ""},
      {"Copies:1", With(small, {{16, 2}}), "DUPLEXtoOUTPAPER"},
      {"Copies:1", With(small, {{16, 1}}), ""},
      {"Copies:1", {{8, 70}, {265, 4}, {16, 3}}, "DUPLEXtoOUTPAPER"},
      {"Copies:1", {{8, 265}, {265, 4}, {16, 2}}, "DUPLEXtoOUTPAPER"},
      {"Copies:1", {{8, 264}, {265, 1}, {16, 2}}, ""},
  });
}

// Finisher type (807), staple position (320) with its own output size (262), pages per sheet (295),
// orientation (7), output tray (266). User paper 3 fits the finisher, 4 does not; 19 and 20 fit the family.
TEST_F(DorvelVup, StaplingOutputTraysAndPaperTypes) {
  Use(6);
  AddUserForm(3, 2100, 2970);
  AddUserForm(4, 1000, 1480);
  // Forms 19 and 20 get the same edges as form 3, so a different answer for one of them can't come
  // from its dimensions.
  AddUserForm(19, 2100, 2970);
  AddUserForm(20, 2100, 2970);
  const std::vector<Item> finisher3 = {{807, 3}, {794, 1}, {266, 12}};
  // The last four items are the values that "UseSaddleStapler:Yes" writes in the converter test.
  // They belong together: a row with only some of them would describe a state that setting doesn't
  // produce.
  const std::vector<Item> saddle = {{807, 3}, {794, 1}, {266, 21}, {320, 11}, {326, 0x0808}, {4097, 5}, {4112, 2}};
  const std::vector<Item> finisher1 = {{807, 1}, {266, 12}};
  // Putting two pages on a sheet turns the staple rule's answer round: at position 1 and output
  // size 13, orientation 1 passes and 2 is refused with one page, while 1 is refused and 2 passes
  // with two. Output trays depend on the finisher as well: custom paper without edges of its own
  // passes tray 12 on finisher 3 and is refused on finisher 1, and edges of 2000 by 3000 are
  // refused on finisher 3 too.
  RunRules({
      {"Copies:1", With(finisher1, {{320, 2}, {262, 13}, {7, 2}}), ""},
      {"Copies:1", With(finisher3, {{320, 2}, {262, 9}}), ""},
      {"Copies:1", With(finisher3, {{320, 1}, {262, 9}, {7, 1}}), ""},
      {"Copies:1", With(finisher3, {{320, 1}, {262, 9}, {7, 2}}), ""},
      {"Copies:1", With(finisher3, {{320, 1}, {262, 13}, {7, 1}}), ""},
      {"Copies:1", With(finisher3, {{320, 1}, {262, 13}, {7, 2}}), "STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION"},
      {"Copies:1", With(finisher3, {{320, 1}, {262, 13}, {7, 1}, {295, 2}}),
       "STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION"},
      {"Copies:1", With(finisher3, {{320, 1}, {262, 13}, {7, 2}, {295, 2}}), ""},
      {"Copies:1", With(finisher3, {{320, 3}, {262, 13}, {7, 2}}), ""},
      {"Copies:1", With(finisher3, {{320, 7}, {262, 13}, {7, 1}}), "STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION"},
      {"Copies:1", With(finisher3, {{320, 1}, {262, 264}, {7, 2}}), ""},
      {"Copies:1", With(finisher3, {{320, 1}, {262, 265}, {265, 4}}), "STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION"},
      {"Copies:1", With(finisher1, {{320, 5}, {262, 8}, {7, 2}}), ""},
      {"Copies:1", With(finisher1, {{320, 5}, {262, 8}, {7, 1}}), "STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION"},
      {"Copies:1", With(saddle, {{262, 8}}), ""},
      {"Copies:1", With(saddle, {{262, 13}}), "STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION"},
      {"Copies:1", With(finisher1, {{320, 4}, {262, 9}}), ""},
      {"Copies:1", With(finisher1, {{320, 4}, {262, 264}}), "OUTPAPERtoSTAPLE"},
      {"Copies:1", {{262, 261}, {265, 4}, {807, 3}, {266, 12}}, "OUTBINtoOUTPAPER"},
      {"Copies:1", {{8, 261}, {265, 4}, {807, 3}, {266, 1}}, ""},
      {"Copies:1", {{8, 11}, {807, 3}, {266, 23}}, ""},
      {"Copies:1", {{8, 11}, {807, 3}, {266, 15}}, ""},
      {"Copies:1", {{8, 11}, {807, 3}, {266, 12}}, "OUTBINtoOUTPAPER"},
      {"Copies:1", {{8, 256}, {807, 3}, {266, 12}}, ""},
      {"Copies:1", {{8, 256}, {807, 3}, {266, 12}, {555, 2000}, {556, 3000}}, "OUTBINtoOUTPAPER"},
      {"Copies:1", {{8, 256}, {807, 1}, {266, 12}}, "OUTBINtoOUTPAPER"},
      {"Copies:1", {{8, 264}, {807, 3}, {266, 12}}, ""},
      {"Copies:1", {{8, 265}, {265, 4}, {807, 3}, {266, 12}}, "OUTBINtoOUTPAPER"},
      {"Copies:1", {{8, 43}, {804, 1}, {265, 4}, {388, 12}}, "OUTPAPERtoPAPERTYPE"},
      {"Copies:1", {{8, 43}, {804, 1}, {265, 4}, {388, 1}}, ""},
      {"Copies:1", {{8, 43}, {804, 1}, {265, 4}, {388, 1}, {4102, 12}}, ""},
      {"Copies:1", {{8, 261}, {265, 4}, {388, 3}}, "OUTPAPERtoPAPERTYPE"},
      {"Copies:1", {{8, 301}, {265, 4}, {388, 3}}, ""},
      {"Copies:1", {{8, 300}, {265, 4}, {388, 3}}, "OUTPAPERtoPAPERTYPE"},
  });
}

// The rules read their items in the order of their steps: the paper-type rule the paper size, the output size,
// the source, then the type it names; the staple rule its rows without a staple or with mixed sizes before the
// finisher type, which it reads once, then the staple class or mask (its inputs and A4's two rows).
TEST_F(DorvelVup, RulesReadTheirItemsInStepOrder) {
  Use(6);
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // The reads made before the finisher type when a staple is set: position, pages and orientation
  // once, then the position six more times as the rows tried first fail to match.
  const std::vector<DWORD> free3 = {320, 295, 7, 320, 320, 320, 320, 320, 320};
  // Works on a copy of the shared beginning, so each case adds its own ending without changing
  // what the next one starts from.
  const auto then = [&](std::vector<DWORD> more) {
    std::vector<DWORD> all = free3;
    all.insert(all.end(), more.begin(), more.end());
    return all;
  };
  // Both the output size and the paper size are A4, so the mixed-size rows can't match and the
  // rule has to go on to the finisher type.
  const std::vector<Item> a4 = {{262, 9}, {8, 9}};
  // With position 0 the staple rule is done after five reads and never asks for 807. With position
  // 2, orientation 1 matches A4's first row, so 320 and 7 are read once at the end; orientation 2
  // fails that row and matches the second, so the pair is read twice. The paper-type rule reads
  // 4102 for source 1 but 388 for source 4, and answers 0 to object, 1 to pass.
  RunRuleReads(*h->object, {
      {"CSR_OUTPAPERtoPAPERTYPE", {{8, 43}, {262, 267}, {265, 1}, {388, 12}, {4102, 12}}, 0, {8, 262, 265, 4102}},
      {"CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION", With({{320, 0}, {295, 1}, {7, 1}, {807, 3}}, a4), 1,
       {320, 295, 7, 320, 7}},
      {"CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION", With({{320, 2}, {295, 1}, {7, 1}, {807, 1}}, a4), 1,
       then({807, 262, 8, 262, 262, 320, 7})},
      {"CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION", With({{320, 2}, {295, 1}, {7, 2}, {807, 3}}, a4), 1,
       then({807, 262, 8, 262, 262, 320, 7, 320, 7})},
      {"CSR_OUTPAPERtoPAPERTYPE", {{8, 43}, {262, 9}, {265, 4}, {388, 12}, {4102, 1}}, 1, {8, 262, 265, 388}},
  });
}

// The staple class and the staple mask try each size in turn: its "SameAsPaperSize" row, then its output-size
// row; with no row the mask reads the effective size and the custom sides.
TEST_F(DorvelVup, StapleClassAndMaskTryEachSizeInTurn) {
  Use(6);
  ASSERT_NE(Open(), nullptr);
  // The slots are called directly on the class rather than through a rule name, so the object must
  // really be of this type; the null check comes before the pointer is dereferenced.
  auto* model = ObjectAs<CQvDdmDorvelVup>();
  ASSERT_NE(model, nullptr);
  const auto call = [model](SlotOf<CQvDdmDorvelVup> slot) { return SlotCall(*model, slot); };
  const auto classB = call(&CQvDdmDorvelVup::LO_CSR_PAPERSIZEtoSTAPLEPOSITION_B);
  const auto maskC = call(&CQvDdmDorvelVup::LO_CSR_PAPERSIZEtoSTAPLEPOSITION_C);
  // The order expected when no size matches: 262 and 8 first, then for each of the 12 sizes 262
  // and 8 for the "SameAsPaperSize" row and 262 for the output-size row, then 262, 8, 555 and 556.
  // That makes 2 + 36 + 4 = 42 reads.
  std::vector<DWORD> everyRowThenCustom = {262, 8};
  for (int size = 0; size < 12; ++size) everyRowThenCustom.insert(everyRowThenCustom.end(), {262, 8, 262});
  everyRowThenCustom.insert(everyRowThenCustom.end(), {262, 8, 555, 556});
  // A3 is the second size tried. Since 262 isn't 267, a "SameAsPaperSize" row stops after that one
  // read, so each of the two sizes costs two reads after the opening 262 and 8: six in total.
  ExpectCallReads("class, output A3", classB, {}, {{{262, 8}, {8, 9}}, 2, {}, {{262, 8, 262, 262, 262, 262}}});
  // With 262 at 267 the "SameAsPaperSize" rows also read 8. The first size costs 262, 8, 262, and
  // the second matches at 262, 8 before its output-size row is reached: seven reads with the
  // opening two.
  ExpectCallReads("class, A3 as printed", classB, {}, {{{262, 267}, {8, 8}}, 2, {}, {{262, 8, 262, 8, 262, 262, 8}}});
  // The mask walks the sizes in the same order as the class, so the reads are the same and only
  // the answer differs.
  ExpectCallReads("mask, output A3", maskC, {}, {{{262, 8}, {8, 9}}, 34, {}, {{262, 8, 262, 262, 262, 262}}});
  ExpectCallReads("mask, A3 as printed", maskC, {}, {{{262, 267}, {8, 8}}, 34, {}, {{262, 8, 262, 8, 262, 262, 8}}});
  // A custom size matches none of the 12 sizes, so the walk runs to its end and the mask comes
  // from the edges: 2100 by 2970 gives 3.
  ExpectCallReads("mask, custom size", maskC, {},
                  {{{262, 267}, {8, 256}, {555, 2100}, {556, 2970}}, 3, {}, everyRowThenCustom});
}

// The finisher's custom-size windows take the short edge from 555 and the long edge from 556 as they stand: a
// custom size given long edge first fits neither.
TEST_F(DorvelVup, FinisherCustomSizeTakesItsEdgesAsGiven) {
  Use(6);
  ASSERT_NE(Open(), nullptr);
  auto* model = ObjectAs<CQvDdmDorvelVup>();
  ASSERT_NE(model, nullptr);
  const auto call = [model](SlotOf<CQvDdmDorvelVup> slot) { return SlotCall(*model, slot); };
  const auto maskC = call(&CQvDdmDorvelVup::LO_CSR_PAPERSIZEtoSTAPLEPOSITION_C);
  const auto range = call(&CQvDdmDorvelVup::LO_CSR_USERPAPER_RANGE);
  // The edges are tested separately and not against each other: 2500 by 2040 passes although its
  // short edge is the longer one. 1820 by 2032 passes, but turned round it fails, because 1820 is
  // too small for the long edge; 2100 by 1900 fails for the same reason.
  const struct {
    LONG shortEdge, longEdge;
    int mask, inRange;
  } sizes[] = {{1820, 2032, 3, 1}, {2100, 2970, 3, 1}, {2032, 1820, 0, 0}, {2100, 1900, 0, 0}, {2500, 2040, 3, 1}};
  // Both calls run on each size so that they can't drift apart: where the range answers 1 the mask
  // is 3, and where it answers 0 the mask is 0.
  for (const auto& s : sizes) {
    const std::string what = std::to_string(s.shortEdge) + " x " + std::to_string(s.longEdge);
    // The custom size comes from the output size 256 here, while the paper size stays A4, so the
    // mask has to follow 262 and not 8.
    ExpectCallReads("mask " + what, maskC, {},
                    {.items = {{262, 256}, {8, 9}, {555, s.shortEdge}, {556, s.longEdge}}, .answer = s.mask});
    ExpectCallReads("range " + what, range, {},
                    {.items = {{555, s.shortEdge}, {556, s.longEdge}}, .answer = s.inRange, .order = {{555, 556}}});
  }
  // The same exchange of edges through the complete rules: 2100 by 1900 is refused, 1900 by 2100
  // passes. The output-tray cases reach the custom size through 267 and the paper size, the staple
  // cases directly through the output size.
  RunRuleAnswers(*model, {
      {"CSR_OUTBINtoOUTPAPER", {{262, 267}, {8, 256}, {266, 12}, {807, 3}, {555, 2100}, {556, 1900}}, 0},
      {"CSR_OUTBINtoOUTPAPER", {{262, 267}, {8, 256}, {266, 12}, {807, 3}, {555, 1900}, {556, 2100}}, 1},
      {"CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION",
       {{320, 2}, {295, 1}, {7, 1}, {807, 3}, {262, 256}, {8, 9}, {555, 2100}, {556, 1900}}, 0},
      {"CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION",
       {{320, 2}, {295, 1}, {7, 1}, {807, 3}, {262, 256}, {8, 9}, {555, 1900}, {556, 2100}}, 1},
  });
}

TEST_F(DorvelVup, DeviceOptions) {
  Use(6);
  // A folded booklet without a staple and with the duplex switch on, so each thing a controller
  // version can take away is present at the start.
  const std::vector<Item> folded = {{807, 3}, {794, 1}, {266, 21}, {320, 0}, {4097, 5}, {4112, 1}, {963, 1}};
  // Folding and the switch have different conditions. Version 1 clears both and version 4 clears
  // just the switch. Version 3 with staple position 11 keeps the fold and its 4112 of 2, yet still
  // loses the switch. A colour restriction moves 270 from 0 to 1 and 293 from 0 to 2.
  RunOptionCases({
      {"version 1 unfolds and stops the switch", With(folded, {{1029, 1}}), 1, {{4097, 0}, {4112, 0}, {963, 0}}},
      {"version 4 stops the switch only", With(folded, {{1029, 4}}), 1, {{4097, 5}, {4112, 1}, {963, 0}}},
      {"version 5 keeps both", With(folded, {{1029, 5}}), 1, {{4097, 5}, {4112, 1}, {963, 1}}},
      {"version 3 with saddle stitching", With(folded, {{1029, 3}, {320, 11}, {4112, 2}}), 1,
       {{4097, 5}, {4112, 2}, {963, 0}}},
      {"colour restricted", {{1106, 1}, {270, 0}, {293, 0}}, 1, {{270, 1}, {293, 2}}},
      {"colour free", {{1106, 0}, {270, 0}, {293, 0}}, 1, {{270, 0}, {293, 0}}},
  });
}

// The controller-version and colour corrections look their targets up first, then test in their steps' order:
// the unfolding (1029, 320, 4097), its write, then the duplex switch (1029 again).
TEST_F(DorvelVup, DeviceOptionsLookTheirTargetsUpFirst) {
  Use(6);
  ASSERT_NE(Open(), nullptr);
  const std::vector<Item> folded = {{4097, 5}, {4112, 1}, {963, 1}, {320, 0}};
  // Versions 1 and 5 show the two paths: with 1 the fold is cleared and written before 1029 is
  // read again for the switch, with 5 both tests end at 1029 and nothing is written. If a target
  // is absent, the correction ends before it writes: without 4112 the switch keeps its 1 even at
  // version 1, and without 293 the colour stays 0 even when restricted.
  RunDeviceConverterReads(*h->object, {
      {"DEVAC_ROMVERSION", With(folded, {{1029, 1}}),
       {4097, 4112, 963, 1029, 320, 4097, 4097, 4112, 963, 4097, 4112, 963, 1029, 4097, 4112, 963, 4097, 4112, 963},
       {{4097, 0}, {4112, 0}, {963, 0}}},
      {"DEVAC_ROMVERSION", With(folded, {{1029, 5}}), {4097, 4112, 963, 1029, 1029}, {{4097, 5}, {963, 1}}},
      {"DEVAC_ROMVERSION", {{4097, 5}, {4112, kAbsent}, {963, 1}, {1029, 1}, {320, 0}}, {4097}, {{963, 1}}},
      {"DEVAC_RestrictColorMode", {{270, 0}, {293, 0}, {1106, 0}}, {270, 293, 1106}, {{270, 0}}},
      {"DEVAC_RestrictColorMode", {{270, 0}, {293, kAbsent}, {1106, 1}}, {270}, {{270, 0}}},
  });
  Close();
}

// A paper within the limits goes on to the frame's registration, seen by its trace caption; one outside them
// answers 0 and never reaches it.
TEST_F(DorvelVup, UserForms) {
  Use(6);
  // The limits depend on the fourth value: with 1, the edges reach 4830 by 3050 and start at 1000;
  // with 2, they reach 1902 by 1201, and 394 by 394 still passes. The first edge may equal the
  // second but not be smaller, so 1000 by 1001 is refused. Form 21 is refused although its size is
  // within the limits, while 20 is accepted.
  RunUserForms({
      {1, 1902, 1201, 2, true},  {1, 1903, 1201, 2, false}, {1, 1902, 1202, 2, false}, {1, 394, 394, 2, true},
      {1, 4830, 3050, 1, true},  {1, 4831, 1000, 1, false}, {1, 1000, 999, 1, false},  {1, 1000, 1001, 1, false},
      {21, 2000, 1500, 1, false}, {20, 1000, 1000, 1, true},
  });
}

TEST_F(DorvelVup, StatusRecord) {
  Use(6);
  // Each row gives the items, the offset in the record and the value expected there. Switches
  // become 1 for on and 2 for off, and a value that is neither, such as 7, becomes 0. The edges
  // are cut to 16 bits: 70000 - 65536 = 4464.
  RunStatusFields({
      {{{554, 1}}, 1080, 1}, {{{554, 0}}, 1080, 2},     {{{554, 7}}, 1080, 0},    {{{963, 1}}, 1086, 1},
      {{{963, 0}}, 1086, 2}, {{{555, 1820}}, 1082, 1820}, {{{556, 70000}}, 1084, 4464},
      {{{4112, 1}}, 338, 3},                // the earlier generation's fields stay
  });
}

// Printers read the controller version, the colour restriction and the copy default source; fax drivers only
// the controller version.
TEST_F(DorvelVup, DeviceRecordReads) {
  const DriverRow drivers[] = {
      {"printer 6", DriverOf(6, false), kVupVersion, DorvelVupItems},
      {"printer 9", DriverOf(9, false), kVupVersion, DorvelVupItems},
      {"fax 7", DriverOf(7, true), kVupVersion, DorvelVupItems},
  };
  // The controller version, the colour restriction and the copy default source read from the same items.
  const auto read = [](const char* what, SHORT rom, SHORT restricted, SHORT copySource) {
    // The items are the same for each driver, so a difference in the record can only come from the
    // driver. Item 1055 at 2 appears as copy source 3, the reverse of the write test, where 3 is
    // stored as 2.
    return RecordCase{what,
                      {{1029, 5}, {1106, 1}, {1055, 2}},
                      {{offsetof(DeviceInfo, sRomVersion), rom},
                       {offsetof(DeviceInfo, sRestrictColorMode), restricted},
                       {offsetof(DeviceInfo, sCopyDefaultSource), copySource}}};
  };
  // The first value is the index into the drivers above. For the fax driver the two fields it
  // doesn't fill are expected to be 0.
  const std::vector<OnDriver<RecordCase>> cases = {
      {0, read("all three", 5, 1, 3)},
      {1, read("all three", 5, 1, 3)},
      {2, read("the controller version only", 5, 0, 0)},
  };
  RunOnDrivers(drivers, cases, [&](const std::vector<RecordCase>& c) { RunDeviceRecords(c); });
}

TEST_F(DorvelVup, DeviceRecordWrites) {
  Use(6);
  // The controller version starts at 2 before each case, so a write that should not happen shows
  // up as a change from 2. Version 6 is the example: the update answers 1, but the stored version
  // stays as it was. Rows with a last list of their own start an item at the opposite value for
  // the same reason.
  RunDeviceCases(
      {
          {"version 5", [](DeviceInfo& d) { d.sRomVersion = 5; }, 1, {{1029, 5}}},
          {"version 6 writes nothing", [](DeviceInfo& d) { d.sRomVersion = 6; }, 1, {{1029, 2}}, {}, {{1029, 2}}},
          {"colour restricted", [](DeviceInfo& d) { d.sRestrictColorMode = 1; }, 1, {{1106, 1}}},
          {"colour free", [](DeviceInfo& d) { d.sRestrictColorMode = 2; }, 1, {{1106, 0}}, {}, {{1106, 1}}},
          {"copy source 3", [](DeviceInfo& d) { d.sCopyDefaultSource = 3; }, 1, {{1055, 2}}},
          {"copy source 2", [](DeviceInfo& d) { d.sCopyDefaultSource = 2; }, 1, {{1055, 0}}, {}, {{1055, 1}}},
          {"no largest booklet number", [](DeviceInfo& d) { d.sMaxBookletNumber = 7; }, 1, {{1062, 2}}},
          {"texts at their limits",
           [](DeviceInfo& d) {
             // Each text is exactly as long as its field allows: 32, 128 and 24 characters, plus
             // the closing zero.
             PutText(&d, 416, std::string(32, 'o'));
             PutText(&d, 550, std::string(128, 'm'));
             PutText(&d, 1494, std::string(24, 'u'));
           },
           1, {}, {{1025, std::string(32, 'o')}, {1051, std::string(128, 'm')}, {1084, std::string(24, 'u')}}},
          {"owner name over its limit, nothing kept",
           [](DeviceInfo& d) {
             // One character more than the accepted 32. The version and the colour restriction are
             // set as well, so an update that stored fields before it had checked them all would
             // show in 1029 or 1106.
             PutText(&d, 416, std::string(33, 'o'));
             d.sRomVersion = 4;
             d.sRestrictColorMode = 1;
           },
           0, {{1029, 2}, {1106, 0}}, {{1025, ""}}},
          {"unterminated field", [](DeviceInfo& d) { std::memset(At(d, 1402), 'x', 26); }, 0, {}, {{1083, ""}}},
          {"passwords at their limit",
           [](DeviceInfo& d) {
             PutText(&d, 1746, "123456789012");
             PutText(&d, 1520, "abcdefghijkl");
           },
           1, {}, {{36865, "123456789012"}, {36871, "abcdefghijkl"}}},
          {"a password over its limit, nothing kept",
           [](DeviceInfo& d) {
             // Thirteen characters, where the case above takes twelve.
             PutText(&d, 1428, "abcdefghijklm");
             d.sRomVersion = 4;
           },
           0, {{1029, 2}}, {{36870, ""}}},
      },
      [] { Given({{1029, 2}}); });
}

// A refused update leaves nothing behind for the next one, which writes only its own fields.
TEST_F(DorvelVup, RefusedUpdateThenASuccessfulOne) {
  Use(6);
  StartItems();
  EXPECT_EQ(ApplyDevice([](DeviceInfo& d) {
              d.sRestrictColorMode = 1;
              d.sRomVersion = 4;
              // This text is what refuses the update. The two fields set before it are there to
              // show whether something was stored or held back for later.
              PutText(&d, 774, std::string(25, 'c'));
            }),
            0);
  EXPECT_EQ(Int(1106), 0);
  // Sets the version only. If the refused call had left its colour restriction waiting, it would
  // be written now and 1106 would read 1 instead of 0.
  EXPECT_EQ(ApplyDevice([](DeviceInfo& d) {
              d.sRomVersion = 3;
            }),
            1);
  EXPECT_EQ(Int(1029), 3);
  EXPECT_EQ(Int(1106), 0);
}

// With the mailbox finisher off the finisher goes, and with it the booklet tray; the caller sees both.
TEST_F(DorvelVup, DeviceUpdateChangesTheCallersRecord) {
  Use(6);
  StartItems();
  // The stored finisher and booklet tray start as present, in agreement with the record filled in
  // below, so both the record and the items have something to lose.
  Given({{807, 3}, {794, 1}});
  DeviceInfo* d = qvPAPI_CreateDevice("Model", 0);
  ASSERT_NE(d, nullptr);
  d->sMailBoxFinisher = 2;
  d->sFinisherTray = 3;
  d->sBookletTray = 1;
  EXPECT_EQ(qvPAPI_SetDefaultDevice(d), 1);
  // Absence has two spellings: the record says 2 where the stored item says 0. The record is read
  // back before it is destroyed, because the update writes its corrections into the caller's copy.
  EXPECT_EQ(d->sFinisherTray, 2);
  EXPECT_EQ(d->sBookletTray, 2);
  EXPECT_EQ(Int(807), 0);
  EXPECT_EQ(Int(794), 0);
  qvPAPI_DestroyDevice(d);
}

TEST_F(DorvelVup, SecondSeriesAndFaxDeviceWrites) {
  Use(9);
  RunDeviceCases({{"memory fixed", [](DeviceInfo& d) { d.sMemorySelect = 2; }, 1, {{803, 3}}}});
  // The driver changes here from a printer to a fax driver, and the rest of the test checks fields
  // that belong to fax.
  Use(10, true);
  // The three line items start at 5, so clearing them is visible: without the extension kit they
  // all drop to 0, with it 1046 keeps its 5. The value in 1310 has 1 in its upper 16 bits, and
  // below that 0x3E7, which is 999, with the extra memory and 0x1F4, which is 500, without it.
  RunDeviceCases(
      {
          {"extra memory", [](DeviceInfo& d) { d.sFaxExtMemory = 1, d.sFaxLineExtentionKit = 1; }, 1,
           {{785, 1}, {1310, 0x103E7}, {1046, 5}}},
          {"no extension line", [](DeviceInfo& d) { d.sFaxExtMemory = 2, d.sFaxLineExtentionKit = 2; }, 1,
           {{1310, 0x101F4}, {1046, 0}, {1048, 0}, {1049, 0}}},
      },
      [] { Given({{1046, 5}, {1048, 5}, {1049, 5}}); });
}

// After a setting string: SRA3 and short user or custom papers leave the main tray of finisher 3 for output
// bin 1, and the form flags (6) follow the custom size.
TEST_F(DorvelVup, HookAfterASettingString) {
  Use(6);
  // The limit for short paper lies between 1399 and 1400: a custom long edge of 1399 moves the
  // output to bin 1, 1400 leaves it at 23. On finisher 1 even SRA3 stays at 23. A custom size adds
  // 0xC to the form flags and a standard size removes it again, so 0x10 becomes 0x1C and 0x1C goes
  // back to 0x10.
  RunSettings({
      {"PaperSize:SRA3", {{807, 3}, {266, 23}}, 1, {{266, 1}}},
      {"PaperSize:SRA3", {{807, 3}, {266, 28}}, 1, {{266, 1}}},
      {"PaperSize:SRA3", {{807, 1}, {266, 23}}, 1, {{266, 23}}},
      {"PaperSize:A4", {{807, 3}, {266, 23}}, 1, {{266, 23}, {6, 0x10}}},
      {"PaperSize:User2", {{807, 3}, {266, 23}, {1312, 1300}, {1322, 1000}}, 1, {{266, 1}}},
      {"PaperSize:User12", {{807, 3}, {266, 23}, {1431, 1000}, {1537, 1400}}, 1, {{266, 23}}},
      {"PaperSize:UserSetting", {{807, 3}, {266, 23}, {556, 1399}}, 1, {{266, 1}, {6, 0x1C}}},
      {"PaperSize:UserSetting", {{807, 3}, {266, 23}, {556, 1400}}, 1, {{266, 23}}},
      {"PaperSize:A4", {{6, 0x1C}}, 1, {{6, 0x10}}},
      {"PaperSize:UserSetting", {{6, kAbsent}}, 1, {{6, 0xC}}},  // unreadable flags start from 0
  }, kWorkingOnly);
}

// Destinations fill record `count` of the book and raise the count; a refused one leaves the record as it was,
// a longer text that stood there included.
TEST_F(DorvelVup, FaxDestinationsIntoTheBook) {
  Use(11, true);
  // The last number of an accepted row is 1 for FaxToNAISEN, 2 for FaxToGAISEN and 0 for
  // FaxToNumber. The count starts at 3 unless the row sets 380, so the new entry normally goes
  // into record 3. At 49 the last record is filled; at 50 the book is full and the setting is
  // refused. Names may have 100 characters but not 101, and G4 is taken only with 784 at 1. The
  // SHINTEN number is cut to 16 bits before its range of 1 to 999 is tested, so 65537 is stored as
  // 1.
  RunDestinationCases(std::vector<DestinationCase>{
      {"FaxToNAISEN:Office[G3]", {}, true, {"Office", "", "", 0, 0, 0, "", 0, 0, ""}, {}, 1},
      {"FaxToGAISEN:Office<123/456>[G3,SHINTEN/12]", {}, true,
       {"Office", "123", "456", 0, 1, 12, "", 0, 0, ""}, {}, 2},
      {"FaxToNumber:Office<123/>[KOKUSAI,SHINTEN/12/0042]", {}, true,
       {"Office", "123", "", 1, 1, 12, "0042", 0, 0, ""}, {}, 0},
      {"FaxToNumber:Office</456>[G3]", {}, true, {"Office", "", "456", 0, 0, 0, "", 0, 0, ""}, {}, 0},
      {"FaxToNumber:Office[G3,SHINTEN/12/042]", {}, false},
      {"FaxToNumber:Office[G4]", {}, false},
      {"FaxToNumber:Office[G4]", {{784, 1}}, true, {"Office", "", "", 2, 0, 0, "", 0, 0, ""}, {}, 0},
      {"FaxToNumber:[G3]", {}, false},
      {"FaxToNumber:Of[ice[G3]", {}, false},
      {"FaxToNumber:Office\x7F[G3]", {}, false},
      {"FaxToNumber:X[G3,SHINTEN/999]", {}, true, {"X", "", "", 0, 1, 999, "", 0, 0, ""}, {}, 0},
      {"FaxToNumber:X[G3,SHINTEN/1000]", {}, false},
      {"FaxToNumber:X[G3,SHINTEN/0]", {}, false},
      {"FaxToNumber:X[G3,SHINTEN/65537]", {}, true, {"X", "", "", 0, 1, 1, "", 0, 0, ""}, {}, 0},
      {"FaxToNumber:X[G3,SHINTEN/4294967301]", {}, true, {"X", "", "", 0, 1, 5, "", 0, 0, ""}, {}, 0},
      {"FaxToNumber:X[G3,CHUUKEI/5/12,34/TRUE]", {}, true, {"X", "", "", 0, 2, 0, "", 5, 1, "12,34"}, {}, 0},
      {"FaxToNumber:X[G3,CHUUKEI/5/*/FALSE]", {}, true, {"X", "", "", 0, 2, 0, "", 5, 0, "*"}, {}, 0},
      {"FaxToNumber:X[G3,CHUUKEI/100/1/TRUE]", {}, false},
      {"FaxToNumber:X[G3,CHUUKEI/5/00/TRUE]", {}, false},
      {"FaxToNumber:X[G3,CHUUKEI/5/#0/TRUE]", {}, false},
      {"FaxToNumber:X[G3,CHUUKEI/5/1/maybe]", {}, false},
      {"FaxToNumber:X[g3]", {}, false},
      {"FaxToNumber:" + std::string(100, 'n') + "[G3]", {}, true,
       {std::string(100, 'n'), "", "", 0, 0, 0, "", 0, 0, ""}, {}, 0},
      {"FaxToNumber:" + std::string(101, 'n') + "[G3]", {}, false},
      {"FaxToNumber:49th[G3]", {{380, 49}}, true, {"49th", "", "", 0, 0, 0, "", 0, 0, ""}, {}, 0},
      {"FaxToNumber:50th[G3]", {{380, 50}}, false},
  }, {.kind = 0,
      .prepare = [](size_t) { SetInt(380, 3); },
      .loaded = [&](size_t) {
        // A longer text stands in the record before.
        const int n = std::min<LONG>(Working(380), 49);
        // The index is held at 49 because the case with a count of 50 has no record of that
        // number; the old text then goes into the last record.
        ASSERT_NE(FaxBookRecord(n), nullptr);
        // 120 characters are more than the longest accepted name of 100, so a writer that failed
        // to clear the rest of the field would leave some of them behind.
        fax_record::SetText(const_cast<BYTE*>(FaxBookRecord(n)), fax_record::kNumber, std::string(120, 'L'));
      }});
}

TEST_F(DorvelVup, FaxDriversOnly) {
  Use(6);
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // The printer's list has no destination converters, so the setting is refused and the
  // destination count stays at 0.
  EXPECT_EQ(qvPAPI_SetEX(h, "FaxToNumber:1[G3]"), 0);
  EXPECT_EQ(Working(380), 0);
  Use(7, true);
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // The fax list does have a converter of this name, so this 0 is that converter's own answer and
  // not a missing member.
  EXPECT_EQ(qvPAPI_SetEX(h, "AdjustColorBalance:Yes"), 0);
  // Fax jobs are not held to paper types.
  Close();
  // The same three items make the paper-type rule object on printer 6 in the stapling test.
  RunRules({{"Copies:1", {{8, 261}, {265, 4}, {388, 3}}, ""}});
}

TEST_F(DorvelVup, TracesMaskTheBoxCodeAndTheSubAddressPassword) {
  Use(7, true);
  StartItems();
  // The sink has to be in place before Open, so that what is traced while the handle is opened is
  // caught as well.
  SinkScope s;
  // Both trace levels are switched on, since a secret could appear in the detailed texts alone.
  ASSERT_NE(Open(kLogTrace | kLogVerbose), nullptr);
  ASSERT_EQ(qvPAPI_SetEX(h, "Copies:1"), 1);
  // The setting has to be accepted for the test to mean something: a string refused early might
  // never reach the steps that trace its parts.
  EXPECT_EQ(qvPAPI_SetEX(h, "FaxToNumber:\"12<34/5678>[G3,SHINTEN/7/4321]\""), 1);
  // The texts are joined with a line break, so the end of one and the start of the next can't form
  // a secret by chance.
  std::string all;
  for (const std::string& t : s.sink.Texts()) all += t + "\n";
  for (const char* secret : {"5678", "4321"}) EXPECT_EQ(all.find(secret), std::string::npos) << secret;
}

// The substitute tray as the family writes it, on the generation's printers.
TEST_F(DorvelVup, SubstituteTrayWrites) {
  for (int model : {6, 11}) {
    SCOPED_TRACE(model);
    Use(model);
    // The cases are shared with the rest of the family. Item 1037 starts at 9 before each of them,
    // so a case that writes nothing can be told from one that writes.
    RunDeviceCases(SubstituteTrayCases(), [] { Given({{1037, 9}}); });
  }
}

}  // namespace
