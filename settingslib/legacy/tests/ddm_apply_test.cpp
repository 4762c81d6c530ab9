/*
 * Runs the apply step, which turns changed settings of a handle into items of a driver module,
 * against a simulated module whose store is described in JSON. A test resets the store and the
 * settings block, marks some settings as changed, applies them on an open connection and reads the
 * items back before the connection closes unsaved. Conversions, refusals with their message and
 * last error, and failing module calls are checked this way. Two tests differ: one calls the
 * output-selection check directly, and the last goes through the public calls for default printer
 * and device contexts, where saving to the store matters.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/spool/devmode.h"
#include "platform/text/codepage.h"
#include "platform/text/text.h"
#include "platform/win/memory.h"
#include "settingslib/frame/messages.h"
#include "settingslib/frame/tests/trace_support.h"
#include "settingslib/legacy/ddm_bridge.h"
#include "settingslib/legacy/legacy_engine.h"
#include "settingslib/legacy/legacy_handle.h"
#include "settingslib/legacy/old_printers.h"
#include "settingslib/legacy/rtn/rtn_settings.h"
#include "settingslib/legacy/tests/ddm_machine.h"

using nlohmann::json;
using Items = std::map<int, LONG>;

namespace {

// Every integer item the apply step reads or writes, at 0 unless given; the text items empty.
json Store(const Items& given = {}, const json& extra = json::object()) {
  // Builds the whole store afresh: zeros first, then `given` over them, then `extra`. An item
  // outside the ranges exists only if it is given.
  json values = json::object();
  auto add = [&](int first, int last) {
    for (int id = first; id <= last; ++id) values[std::to_string(id)] = 0;
  };
  // Both ends of a pair are included, so {23, 23} adds the single item 23.
  for (auto [a, b] : std::vector<std::pair<int, int>>{{7, 8},     {11, 13},   {16, 18},   {20, 21},  {23, 23},
                                                      {262, 288}, {291, 296}, {320, 336}, {339, 341}, {345, 345},
                                                      {351, 356}, {359, 361}, {373, 373}, {382, 414}, {415, 434},
                                                      {437, 453}, {457, 498}, {769, 800}, {1311, 1330},
                                                      {4097, 4108}})
    add(a, b);
  for (const auto& [id, v] : given) values[std::to_string(id)] = v;
  json strings = json::object();
  for (auto [id, size] : std::vector<std::pair<int, int>>{
           {289, 129}, {290, 129}, {329, 49}, {337, 128}, {338, 9}, {340, 9}, {347, 25}, {358, 32}})
    strings[std::to_string(id)] = {{"size", size}, {"text", ""}};
  json store = {{"values", values}, {"strings", strings}};
  // The update replaces whole top-level entries and does not merge inside them: an `extra` with
  // "strings" drops all the texts built above, so it must bring each text the test needs.
  store.update(extra);
  return store;
}

// A module-served printer of driver class 6 (or another main file) with a handle made through the core.
struct Served {
  ddmtest::ModuleMachine mm;
  LegacyPrinterHandle* h = nullptr;
  explicit Served(const std::string& mainFile = "rtnpg6.dll", const Items& items = {})
      : mm("RTN Color 2100", mainFile, Store(items)) {
    // A failed creation leaves h null, which is why the tests assert it before they touch the
    // settings.
    h = LO_CreateDispatch(nullptr, "Module", kLogWarning);
  }
  // This body runs before the members are destroyed, so the handle goes while the simulated module
  // still exists.
  ~Served() {
    if (h) LO_DestroyDispatch(h);
  }
  // A reference into the entry's own block, not a copy: changes made through it are what the apply
  // step sees. It needs a handle.
  LegacySettings& S() const { return *AsLegacySettings(h->entry->settings); }
  // The module store reset to `items`, the settings block cleared and then filled by `fill`.
  void Reset(const Items& items, const std::function<void(LegacySettings&)>& fill, const json& extra = {}) const {
    // The default argument is a JSON null, which update() would reject by throwing, so it is
    // turned into an empty object.
    mm.Store(Store(items, extra.is_null() ? json::object() : extra));
    // Change marks are cleared along with the values, so nothing pending from an earlier case
    // reaches the next one.
    std::memset(h->entry->settings, 0, kLegacySettingsSize);
    if (fill) fill(S());
  }
};

// The apply step on an open connection; `after` reads the module before the connection ends unsaved.
int ApplyAndRead(const Served& p, Items* after = nullptr, const std::vector<int>& ids = {}) {
  // Gives -1 when the module cannot be bound or opened, which keeps that apart from 0, the apply
  // step's own failure. The items are read whatever the result, so a test can see what was written
  // before a failure.
  DdmDllBinding b;
  if (!BindDdmDll(&b)) return -1;
  if (!DdmOpen(&b, "Module", 1)) {
    UnbindDdmDll(&b);
    return -1;
  }
  const int r = ApplyRtnSettingsDdm(&b, p.h);
  if (after)
    for (int id : ids) (*after)[id] = DdmGetValueCell(&b, static_cast<WORD>(id));
  DdmClose(&b);
  UnbindDdmDll(&b);
  return r;
}

// Lets a case read back just the items it names in its expectation.
std::vector<int> Keys(const Items& items) {
  std::vector<int> k;
  for (const auto& [id, v] : items) k.push_back(id);
  return k;
}

}  // namespace

// One handle serves all the cases, since Reset replaces both the store and the settings. Some
// results depend on the module's state: resolution 450 gives 600 in items 20 and 21, but 300 when
// item 271 holds 264 on this driver class. Others are packed: an adjustment of -2 becomes 1 << 9,
// that is 512, in item 393.
TEST(DdmApply, ChangedSettingsBecomeModuleItems) {
  Served p;
  ASSERT_NE(p.h, nullptr);
  struct Case {
    const char* name;
    // Items not named here start at 0.
    Items module;  // the module's values before
    std::function<void(LegacySettings&)> fill;
    // Items not named here are not looked at, so a case says nothing about other writes.
    Items expected;
  } cases[] = {
      {"nothing changed", {{271, 257}, {270, 1}}, nullptr, {{494, 0}, {495, 0}, {12, 0}, {8, 0}}},
      {"guarantee items", {{271, 8}, {270, 1}}, nullptr, {{494, 1}, {495, 1}}},
      {"copies", {}, [](LegacySettings& s) { s.copies = 3; SetChange(s, rtnbits::kCopies); }, {{12, 3}}},
      {"res 300", {}, [](LegacySettings& s) { s.res = 300; SetChange(s, rtnbits::kRes); },
       {{443, 1}, {20, 300}, {21, 300}}},
      {"res 450", {}, [](LegacySettings& s) { s.res = 450; SetChange(s, rtnbits::kRes); },
       {{443, 0}, {20, 600}, {21, 600}}},
      {"res 450, print mode 3 on class 6", {{271, 264}},
       [](LegacySettings& s) { s.res = 450; SetChange(s, rtnbits::kRes); }, {{443, 0}, {20, 300}, {21, 300}}},
      {"TT-Substitute 3", {}, [](LegacySettings& s) { s.ttSubstitute = 3; SetChange(s, rtnbits::kTtSubstitute); },
       {{292, 2}, {17, 3}}},
      {"N-up 25", {}, [](LegacySettings& s) { s.nupCode = 25; SetChange(s, rtnbits::kNup); }, {{264, 4}, {295, 16}}},
      {"N-up 3", {}, [](LegacySettings& s) { s.nupCode = 3; SetChange(s, rtnbits::kNup); }, {{264, 2}, {295, 2}}},
      {"object adjustment out of range", {{401, 77}},
       [](LegacySettings& s) { s.colorLow[0] = 5; SetChange(s, rtnbits::kColorLow[0]); },
       {{401, 77}, {483, 1}, {391, 0}}},
      {"object adjustment of cyan, mid range", {},
       [](LegacySettings& s) { s.colorMid[1] = -2; SetChange(s, rtnbits::kColorMid[1]); },
       {{393, 1 << 9}, {483, 1}, {391, 1}}},
      {"colour balance of the whole page", {},
       [](LegacySettings& s) { s.lightness[0] = -20; SetChange(s, rtnbits::kLightness[0]); },
       {{482, 0}, {273, 7}, {274, -20}}},
      {"colour balance of graphics", {},
       [](LegacySettings& s) { s.contrast[2] = 40; SetChange(s, rtnbits::kContrast[2]); },
       {{482, 1}, {272, 1}, {273, 2}, {284, 40}}},
      {"folding 4 sends to 20", {}, [](LegacySettings& s) { s.folding = 4; SetChange(s, rtnbits::kFolding); },
       {{4097, 3}, {497, 0}, {266, 20}}},
      {"output selection 5", {},
       [](LegacySettings& s) { s.outputSelection = 5; SetChange(s, rtnbits::kOutputSelection); },
       {{444, 4}, {266, 3}}},
      {"output selection 1 with folding 1 and no staple or punch", {{266, 7}, {4097, 0}, {320, 0}, {341, 0}},
       [](LegacySettings& s) { s.outputSelection = 1; SetChange(s, rtnbits::kOutputSelection); },
       {{444, 0}, {266, 1}}},
      {"output selection 1 keeps bin 12", {{266, 12}, {4097, 0}},
       [](LegacySettings& s) { s.outputSelection = 1; SetChange(s, rtnbits::kOutputSelection); },
       {{444, 0}, {266, 12}}},
      {"the rotation rule: landscape A4 of portrait pages", {{7, 2}, {328, 1}},
       [](LegacySettings& s) {
         // The paper size is set without a change mark; the orientation is the one pending change.
         // Item 437 starts at 0 and must end at 2.
         s.mixPageOrientation = 2;
         s.paperSize = 2;
         SetChange(s, rtnbits::kMixPageOrientation);
       },
       {{328, 2}, {437, 2}}},
      {"the rotation rule: nothing to turn", {{7, 1}, {328, 1}},
       [](LegacySettings& s) {
         // The counterpart: 328 already holds 1 and 437 already holds 0, and both must come out
         // the same.
         s.mixPageOrientation = 1;
         s.paperSize = 4;
         SetChange(s, rtnbits::kMixPageOrientation);
       },
       {{328, 1}, {437, 0}}},
      {"staple off clears the rotation of a former staple 9", {{320, 9}, {341, 0}, {437, 2}},
       [](LegacySettings& s) { s.staple = 1; SetChange(s, rtnbits::kStaple); }, {{320, 0}, {498, 0}, {437, 0}}},
      {"user-name font of a newer model", {},
       [](LegacySettings& s) { s.userNameFont = 2; SetChange(s, rtnbits::kUserNameFont); }, {{384, 9008}}},
      {"delayed print and shifts", {},
       [](LegacySettings& s) {
         // The negative shift must arrive with its sign, as -500 in item 4107.
         s.delayedPrintHour = 23;
         s.horizontalShift = -500;
         SetChange(s, rtnbits::kDelayedPrintHour);
         SetChange(s, rtnbits::kHorizontalShift);
       },
       {{4100, 23}, {4107, -500}}},
      {"insert pages after the stored ones", {{415, 5}, {416, 6}, {417, 7}},
       [](LegacySettings& s) {
         // Items 415 to 417 hold 5, 6 and 7, so 418 is the first zero slot and takes the 9.
         s.insertPositions[0] = 9;
         s.insertPositionCount = 1;
         SetChange(s, rtnbits::kInsertPaperPos);
       },
       {{415, 5}, {416, 6}, {417, 7}, {418, 9}}},
      {"insert pages fill a gap first", {{415, 5}, {416, 0}, {417, 7}},
       [](LegacySettings& s) {
         // The 9 goes into the zero slot 416. The 11 then has to pass 417, which holds 7, and
         // lands in 418; 419 staying 0 shows that nothing more is written behind it.
         s.insertPositions[0] = 9;
         s.insertPositions[1] = 11;
         s.insertPositionCount = 2;
         SetChange(s, rtnbits::kInsertPaperPos);
       },
       {{415, 5}, {416, 9}, {417, 7}, {418, 11}, {419, 0}}},
      {"three switches", {},
       [](LegacySettings& s) {
         // The two settings at 1 give two items at 1, and the one at 2 gives an item at 0.
         s.applicationZoomFlag = 1;
         s.trapping = 2;
         s.guaranteePrintDocProp = 1;
         SetChange(s, rtnbits::kApplicationZoomFlag);
         SetChange(s, rtnbits::kTrapping);
         SetChange(s, rtnbits::kGuaranteePrintDocProp);
       },
       {{492, 1}, {493, 0}, {440, 1}}},
  };
  for (const Case& c : cases) {
    p.Reset(c.module, c.fill);
    Items after;
    // A new sink for each case, so a message from an earlier case cannot be counted here.
    SinkScope sink;
    EXPECT_EQ(ApplyAndRead(p, &after, Keys(c.expected)), 1) << c.name;
    // If the module did not open, the map is empty and after[id] makes a 0 that could match; the
    // result check above catches that case, as -1 is not 1.
    for (const auto& [id, v] : c.expected) EXPECT_EQ(after[id], v) << c.name << " item " << id;
    EXPECT_TRUE(sink.sink.Texts().empty()) << c.name << (sink.sink.Texts().empty() ? "" : sink.sink.Texts()[0]);
  }
}

// A code with no module value ends the apply step with 0 and a text naming the setting, but the
// block keeps its values and change marks. The refusals in the next test differ: they clear the
// marks.
TEST(DdmApply, CodesWithoutConversionKeepTheSettings) {
  Served p;
  ASSERT_NE(p.h, nullptr);
  struct Case {
    Items module;
    std::function<void(LegacySettings&)> fill;
    const char* text;
  } cases[] = {
      {{{286, 1}}, [](LegacySettings& s) { s.profileWhitePoint = 4; SetChange(s, rtnbits::kProfileWhitePoint); },
       "WhitePoint:Unknown Parameter"},
      {{}, [](LegacySettings& s) { s.outputSelection = 14; SetChange(s, rtnbits::kOutputSelection); },
       "OutputSelection:Unknown Parameter"},
  };
  for (const Case& c : cases) {
    // Copies come first in the order and stay written in the connection.
    p.Reset(c.module, [&](LegacySettings& s) {
      s.copies = 2;
      SetChange(s, rtnbits::kCopies);
      c.fill(s);
    });
    // A copy of the whole block, compared byte by byte below, so a lost change mark is noticed as
    // well as a changed value.
    const LegacySettings before = p.S();
    Items after;
    SinkScope sink;
    // Cleared first, so the code checked below cannot be left over from the previous case.
    SetLibraryLastError(0);
    EXPECT_EQ(ApplyAndRead(p, &after, {12}), 0) << c.text;
    EXPECT_EQ(GetLibraryLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER)) << c.text;
    // An assertion that ends the test, because back() on an empty list is undefined.
    ASSERT_FALSE(sink.sink.Texts().empty()) << c.text;
    EXPECT_EQ(sink.sink.Texts().back(), c.text);
    EXPECT_EQ(std::memcmp(&before, &p.S(), sizeof before), 0) << c.text;
    // Item 12 started at 0, so the 2 was written before the failure. It lives in the connection
    // alone, which is closed unsaved.
    EXPECT_EQ(after[12], 2) << c.text;
  }
}

TEST(DdmApply, RefusalsAndModuleFailures) {
  Served p;
  ASSERT_NE(p.h, nullptr);
  // Used twice: with item 321 at 1 the scale is refused, with 321 at 0 the same change passes
  // further down.
  auto scaleOnNup = [](LegacySettings& s) {
    s.scale = 50;
    SetChange(s, rtnbits::kScale);
  };
  // A refused check clears the block and writes nothing after it: an RTN check and one of the ZGB family's.
  struct Refusal {
    Items module;
    std::function<void(LegacySettings&)> fill;
    UINT message;
  } refusals[] = {
      {{{321, 1}}, scaleOnNup, 4421},
      {{{321, 0}}, [](LegacySettings& s) {
         s.bookletDirection = 2;
         SetChange(s, rtnbits::kBookletDirection);
       }, 4606},
  };
  for (const Refusal& r : refusals) {
    p.Reset(r.module, [&](LegacySettings& s) {
      r.fill(s);
      s.userNameSize = 9;  // written late in the order
      SetChange(s, rtnbits::kUserNameSize);
    });
    SinkScope sink;
    Items after;
    EXPECT_EQ(ApplyAndRead(p, &after, {263, 322, 385}), 0) << r.message;
    // The three items start at 0, so 0 means unwritten: 263 for the scale, 322 for the booklet and
    // 385 for the later user-name size.
    EXPECT_EQ(after[263], 0);
    EXPECT_EQ(after[322], 0);
    EXPECT_EQ(after[385], 0);
    ASSERT_FALSE(sink.sink.Texts().empty()) << r.message;
    EXPECT_EQ(sink.sink.Texts().back(), plat::Utf16ToUtf8(LoadMessageTextW(r.message)));
    // Only the change marks are compared with a zeroed block; the setting values are not checked.
    const LegacySettings cleared{};
    EXPECT_EQ(std::memcmp(p.S().changes, cleared.changes, sizeof cleared.changes), 0) << r.message;
  }
  // Without the N-up the scale passes and writes both items.
  p.Reset({{321, 0}}, scaleOnNup);
  {
    Items after;
    EXPECT_EQ(ApplyAndRead(p, &after, {449, 263}), 1);
    // The scale of 50 goes into item 263 and also turns item 449 on.
    EXPECT_EQ(after[449], 1);
    EXPECT_EQ(after[263], 50);
  }
  // A write the module refuses, a refused device mode and a refused extraction all fail; the block stays.
  for (const char* fault : {"DdmDLL_SetValue", "DdmDLL_ReplaceDevmode", "DdmDLL_ExtractDevmode"}) {
    // The copies change gives the step something to write. Each fault makes one module call answer
    // -3, and the mark must survive so that the change is still pending.
    p.Reset({}, [](LegacySettings& s) {
      s.copies = 4;
      SetChange(s, rtnbits::kCopies);
    }, json{{"faults", {{fault, -3}}}});
    EXPECT_EQ(ApplyAndRead(p), 0) << fault;
    EXPECT_TRUE(HasChange(p.S(), rtnbits::kCopies)) << fault;
  }
  // A module without one of the items written every time fails too.
  json store = Store();
  // Item 495 is written even when no setting is changed, so its absence alone must give 0. Reset
  // is not used here because it would build a complete store again.
  store["values"].erase("495");
  p.mm.Store(store);
  std::memset(p.h->entry->settings, 0, kLegacySettingsSize);
  EXPECT_EQ(ApplyAndRead(p), 0);
}

// A page composition is refused while the zoom is on: the module's zoom switch, or what the pending Scale
// and Zoom (written after Scale) make of it.
TEST(DdmApply, TheZoomSwitchGatesPageComposition) {
  // The switch in item 449 decides, not the percentage: 150 % with the switch off is accepted. A
  // pending change outranks the stored switch, so Zoom Yes is refused although 449 holds 0, and
  // Scale 100 passes although it holds 1.
  Served p;
  ASSERT_NE(p.h, nullptr);
  struct Case {
    const char* name;
    Items module;
    std::function<void(LegacySettings&)> fill;
    int result;
  } cases[] = {
      {"switched off at 150 %", {{263, 150}, {449, 0}}, nullptr, 1},
      {"switched on at 150 %", {{263, 150}, {449, 1}}, nullptr, 0},
      {"Zoom Yes at 100 %", {{263, 100}, {449, 0}}, [](LegacySettings& s) { s.zoom = 1; SetChange(s, rtnbits::kZoom); },
       0},
      {"Zoom No at 150 %", {{263, 150}, {449, 1}}, [](LegacySettings& s) { s.zoom = 2; SetChange(s, rtnbits::kZoom); },
       1},
      {"Scale 100 over 150 %", {{263, 150}, {449, 1}},
       [](LegacySettings& s) { s.scale = 100; SetChange(s, rtnbits::kScale); }, 1},
  };
  for (const Case& c : cases) {
    // The same two values are put into each case, so the cases differ only in the zoom.
    Items module = c.module;
    module[16] = 1;   // simplex
    module[295] = 1;  // one page per sheet
    p.Reset(module, [&](LegacySettings& s) {
      // An accepted composition of 2 appears as 1 in item 321; the first case has no further
      // change, hence the null test below.
      s.pageComposeType = 2;
      SetChange(s, rtnbits::kPageComposeType);
      if (c.fill) c.fill(s);
    });
    SinkScope sink;
    Items after;
    EXPECT_EQ(ApplyAndRead(p, &after, {321}), c.result) << c.name;
    if (c.result) {
      EXPECT_EQ(after[321], 1) << c.name;
      EXPECT_TRUE(sink.sink.Texts().empty()) << c.name;
    } else {
      ASSERT_FALSE(sink.sink.Texts().empty()) << c.name;
      EXPECT_EQ(sink.sink.Texts().back(), plat::Utf16ToUtf8(LoadMessageTextW(4764))) << c.name;
    }
  }
}

// The form path and the two form names are read with buffers of 128, 9 and 9 bytes: a text that needs one byte
// more is not read, and form making then lacks it.
TEST(DdmApply, FormTextsAreReadIntoTheirOwnBuffers) {
  // Each text is tried at the exact buffer size and one byte above it: a path of 128 passes and
  // one of 129 gives message 4689. The overlay cases depend on the second form name, item 340,
  // instead.
  Served p;
  ASSERT_NE(p.h, nullptr);
  struct Case {
    const char* name;
    int16_t formMake;
    int path, name338, name340;  // the sizes the module says the texts need
    UINT message;                // 0: accepted
    Items stored;
  } cases[] = {
      {"form making, every text fits", 2, 128, 9, 9, 0, {{336, 1}, {339, 0}}},
      {"form making, a path of 129 bytes", 2, 129, 9, 9, 4689, {{336, 0}, {339, 0}}},
      {"form making, a form name of 10 bytes", 2, 128, 10, 9, 4701, {{336, 0}, {339, 0}}},
      {"overlay, the overlay name fits", 3, 128, 9, 9, 0, {{336, 0}, {339, 1}}},
      {"overlay, an overlay name of 10 bytes", 3, 128, 9, 10, 4702, {{336, 0}, {339, 0}}},
  };
  for (const Case& c : cases) {
    // Starts from the full set of texts, because the "strings" handed to Reset replaces the
    // store's entry as a whole.
    json strings = Store()["strings"];
    // The text itself stays short; it is the stated size that makes it fit or not.
    strings["337"] = {{"size", c.path}, {"text", "C:\\forms"}};
    strings["338"] = {{"size", c.name338}, {"text", "FORMA"}};
    strings["340"] = {{"size", c.name340}, {"text", "FORMB"}};
    p.Reset({{295, 1}}, [&](LegacySettings& s) {
      s.formMake = c.formMake;
      SetChange(s, rtnbits::kFormMake);
    }, json{{"strings", strings}});
    SinkScope sink;
    Items after;
    EXPECT_EQ(ApplyAndRead(p, &after, Keys(c.stored)), c.message ? 0 : 1) << c.name;
    // Compares the whole map, which holds just the items asked for. Both switches, 336 and 339,
    // must stay 0 on a refusal, and only the one that belongs to the form mode may become 1.
    EXPECT_EQ(after, c.stored) << c.name;
    if (c.message) {
      ASSERT_FALSE(sink.sink.Texts().empty()) << c.name;
      EXPECT_EQ(sink.sink.Texts().back(), plat::Utf16ToUtf8(LoadMessageTextW(c.message))) << c.name;
    } else {
      // The streamed part is evaluated only when the expectation fails, so front() is not called
      // on an empty list.
      EXPECT_TRUE(sink.sink.Texts().empty()) << c.name << ": " << sink.sink.Texts().front();
    }
  }
}

TEST(DdmApply, TextsAndHeaderFooter) {
  Served p;
  ASSERT_NE(p.h, nullptr);
  p.Reset({{286, 2}}, [](LegacySettings& s) {  // profiles by ICC file
    // The word means "do not". It is not stored as a file name but empties item 289, which held
    // old.icc.
    std::strcpy(s.iccProfileMonitorFile, plat::ToCodePage(u"しない", GetACP()).c_str());
    SetChange(s, rtnbits::kIccProfileMonitorFile);
    std::strcpy(s.jobId, "job-7");
    SetChange(s, rtnbits::kJobId);
    std::strcpy(s.formName, "FORM2");
    SetChange(s, rtnbits::kFormName);
  }, json{{"strings", {{"289", {{"size", 129}, {"text", "old.icc"}}}, {"329", {{"size", 49}, {"text", ""}}},
                       {"338", {{"size", 9}, {"text", "A"}}}, {"340", {{"size", 9}, {"text", "B"}}},
                       {"358", {{"size", 32}, {"text", ""}}}}}});
  // The header and footer record lies in its own memory block of the handle, outside the settings
  // that Reset clears, and gets no change marks here.
  auto* hf = static_cast<HeaderFooterInfo*>(GlobalLock(p.h->headerFooterMemory));
  ASSERT_NE(hf, nullptr);
  hf->elements[0] = {1, 4};
  hf->elements[5] = {2, 6};
  std::strcpy(hf->text, "Confidential");
  hf->size = 12;
  hf->weight = 1;
  hf->second = 2;
  hf->colour = 3;
  // Unlocked before the apply step, which is to work on the filled record.
  GlobalUnlock(p.h->headerFooterMemory);
  DdmDllBinding b;
  // The connection is opened by hand because ApplyAndRead returns integer items only, while this
  // test must also read texts before the close.
  ASSERT_TRUE(BindDdmDll(&b) && DdmOpen(&b, "Module", 1));
  SinkScope sink;
  const int applied = ApplyRtnSettingsDdm(&b, p.h);
  EXPECT_EQ(applied, 1) << (sink.sink.Texts().empty() ? "" : sink.sink.Texts()[0]);
  char text[129] = {};
  DdmGetStringRaw(&b, 289, text, sizeof text);
  EXPECT_STREQ(text, "");
  EXPECT_EQ(DdmGetValueCell(&b, 471), 1);
  DdmGetStringRaw(&b, 329, text, sizeof text);
  EXPECT_STREQ(text, "job-7");
  // Form creation off: the name goes to both form names.
  DdmGetStringRaw(&b, 338, text, sizeof text);
  EXPECT_STREQ(text, "FORM2");
  DdmGetStringRaw(&b, 340, text, sizeof text);
  EXPECT_STREQ(text, "FORM2");
  // The record codes in driver form: position 4 is 0x303 and 6 is 0x203, weight 1 is 700, a switch
  // at 2 is 0, colour 3 is 0x3399FF, and the size of 12 goes through unchanged.
  const Items header = {{464, 1}, {351, 0x303}, {469, 0}, {356, 0x203}, {359, 12}, {360, 700}, {361, 0}, {373, 0x3399FF}};
  for (const auto& [id, v] : header) EXPECT_EQ(DdmGetValueCell(&b, static_cast<WORD>(id)), v) << id;
  DdmGetStringRaw(&b, 358, text, sizeof text);
  EXPECT_STREQ(text, "Confidential");
  DdmClose(&b);
  UnbindDdmDll(&b);
}

TEST(DdmApply, DriverClass8OutBinAndCoverBins) {
  Served p("rtnpg8.dll");
  ASSERT_NE(p.h, nullptr);
  // A changed output tray 30 also selects output 3.
  p.Reset({}, [](LegacySettings& s) {
    // Only the tray is marked as changed. The step itself must set output selection 3 and its mark
    // in the block, which is checked below.
    s.outBin = 30;
    SetChange(s, rtnbits::kOutBin);
  });
  Items after;
  {
    SinkScope sink;
    ASSERT_EQ(ApplyAndRead(p, &after, {444, 266}), 1) << (sink.sink.Texts().empty() ? "" : sink.sink.Texts()[0]);
  }
  // Selection 3 is stored as 2, one lower, just as selection 5 gives 4 in the first test.
  EXPECT_EQ(after[444], 2);
  EXPECT_EQ(after[266], 22);
  EXPECT_TRUE(HasChange(p.S(), rtnbits::kOutputSelection));
  EXPECT_EQ(p.S().outputSelection, 3);
  // Cover bins 9 and 10 both give 266; 12 has no module value.
  for (int bin : {9, 10, 12}) {
    p.Reset({{332, 1}}, [&](LegacySettings& s) {
      s.coverBin = static_cast<int16_t>(bin);
      SetChange(s, rtnbits::kCoverBin);
    });
    SinkScope sink;
    EXPECT_EQ(ApplyAndRead(p, &after, {333}), bin == 12 ? 0 : 1) << bin;
    if (bin == 12) {
      // Exactly one text: the unknown bin is reported once and the step stops, with the change
      // still pending.
      ASSERT_EQ(sink.sink.Texts().size(), 1u);
      EXPECT_EQ(sink.sink.Texts()[0], "CoverBin:Unknown Parameter");
      EXPECT_TRUE(HasChange(p.S(), rtnbits::kCoverBin));
    } else {
      EXPECT_EQ(after[333], 266) << bin;
      EXPECT_TRUE(sink.sink.Texts().empty()) << sink.sink.Texts()[0];
    }
  }
}

// Calls the check directly with null pointers and a model number, so no module or handle is
// needed. The same papers can differ by model: paper 7 with output paper 1 and selection 2 is
// refused for model 3 but passes for 111 and 50. The selection picks the message: for model 6 and
// paper 36, 2 gives 4852 and 4 gives 4853.
TEST(DdmApply, OutputSelectionAgainstThePaperByModel) {
  struct Case {
    int model, paperSize, outPaper, selection;
    UINT message;  // 0: passes
  } cases[] = {
      {3, 2, 7, 2, 4852},  {3, 7, 1, 2, 4852},  {3, 7, 1, 3, 0},     {3, 8, 1, 2, 0},
      {114, 8, 1, 2, 4852}, {120, 15, 1, 2, 4852}, {114, 9, 1, 2, 0},
      {111, 7, 1, 2, 0},   {6, 36, 1, 2, 4852}, {6, 36, 1, 4, 4853}, {1, 14, 1, 13, 4853},
      {2, 6, 1, 2, 4852},  {2, 6, 1, 4, 0},     {2, 40, 1, 2, 4852}, {2, 43, 1, 2, 0},    {50, 7, 1, 2, 0},
  };
  for (const Case& c : cases) {
    SinkScope sink;
    SetLibraryLastError(0);
    EXPECT_EQ(CheckOutputSelectionRtn(nullptr, nullptr, c.paperSize, c.outPaper, c.selection, 0, c.model, kLogWarning),
              c.message ? 0 : 1)
        << c.model << " " << c.paperSize << " " << c.outPaper << " " << c.selection;
    // A row that passes is done here; the last error and the messages are checked for refusals
    // only.
    if (!c.message) continue;
    EXPECT_EQ(GetLibraryLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    ASSERT_EQ(sink.sink.Texts().size(), 1u);
    EXPECT_EQ(sink.sink.Texts()[0], plat::Utf16ToUtf8(LoadMessageTextW(c.message)));
    EXPECT_FALSE(sink.sink.Texts()[0].empty());
  }
}

TEST(DdmApply, DefaultPrinterAndDeviceContextsThroughTheModule) {
  Served p;
  ASSERT_NE(p.h, nullptr);
  // The default printer saves what was written.
  p.Reset({}, nullptr);
  ASSERT_EQ(LO_SetDispatch(p.h, "Copies:3"), 1);
  ASSERT_TRUE(HasChange(p.S(), rtnbits::kCopies));
  ASSERT_EQ(LO_SetDefaultPrinterDispatch(p.h, 0), 1);
  // Value reads the module's store after the call, with no connection of the test's own, so the 3
  // shows that the change was saved. The mark must then be gone.
  EXPECT_EQ(p.mm.Value(12), 3);
  EXPECT_FALSE(HasChange(p.S(), rtnbits::kCopies));
  // A device context takes the module's device mode but leaves the module's store as it was.
  p.Reset({{265, 4}}, nullptr);
  ASSERT_EQ(LO_SetDispatch(p.h, "Copies:5"), 1);
  HDC dc = LO_CreateDCDispatch(p.h);
  ASSERT_NE(dc, nullptr);
  // Copies:5 was pending when the context was made, yet the stored item is still 0.
  EXPECT_EQ(p.mm.Value(12), 0);
  // Resetting it takes the module's paper source as the default source.
  auto* dm = reinterpret_cast<DEVMODEA*>(p.h->workDevmode);
  // With the field bit cleared, the reset has to supply the source itself: item 265 holds 4, so
  // dmDefaultSource becomes 4 and the bit is set again.
  dm->dmFields &= ~DM_DEFAULTSOURCE;
  ASSERT_EQ(LO_ResetDCDispatch(p.h, dc), 1);
  EXPECT_EQ(dm->dmDefaultSource, 4);
  EXPECT_NE(dm->dmFields & DM_DEFAULTSOURCE, 0u);
  EXPECT_EQ(LO_DeleteDCDispatch(p.h, dc), 1);
  // A module that cannot be opened stops the default printer.
  p.mm.Store(json{{"values", json::object()}, {"failInitialize", true}});
  EXPECT_EQ(LO_SetDefaultPrinterDispatch(p.h, 0), 0);
  // A failing save is a failure.
  p.mm.Store(Store({}, json{{"faults", {{"DdmDLL_SaveData", -1}}}}));
  EXPECT_EQ(LO_SetDefaultPrinterDispatch(p.h, 0), 0);
}
