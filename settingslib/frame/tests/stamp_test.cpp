/*
 * Drives the stamp exports against a simulated machine whose driver module keeps its state in
 * ddm/Stamps.json. A test usually calls Install with a starting store, calls the exports, then
 * checks the record handed back or the JSON read again from disk. The type detail given to Install
 * picks the driver generation: 1000 is served by the plain record and answers -1 for a stamp
 * through the extended one, while 1039 refuses the plain record and answers 1. Install registers a
 * model and a supported driver outside the fixture, so TearDown has to run before another Install.
 * The last tests let writes fail one at a time, store stamps back as read, and feed fonts and
 * texts of odd sizes.
 */
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/gdi/wingdi.h"
#include "platform/machine/machine.h"
#include "platform/testing/store_snapshot.h"
#include "platform/testing/write_sweep.h"
#include "platform/text/text.h"
#include "settingslib/catalogue/driver_catalogue.h"
#include "settingslib/ddm/ddm_errors.h"
#include "settingslib/ddm/tests/ddm_test_support.h"
#include "settingslib/frame/exports.h"
#include "settingslib/frame/printer_object.h"
#include "settingslib/frame/registry.h"
#include "settingslib/frame/stamp_records.h"

extern "C" {
// C linkage carries no parameter types, so the linker cannot tell when one of these declarations
// no longer matches its definition; change both together.
int qvPAPI_GetStampNameList(const char*, StampNameList*);
int qvPAPI_GetStamp(const char*, const char*, StampRecord*);
int qvPAPI_SetStamp(const char*, const StampRecord*);
int qvPAPI_GetStampEX(const char*, const char*, StampRecordEx*);
int qvPAPI_SetStampEX(const char*, const StampRecordEx*);
int qvPAPI_SelectStamp(const char*, const char*, int);
int qvPAPI_DeleteStamp(const char*, const char*);
}

using nlohmann::json;

namespace {

const catalogue::DriverRow& kRow = catalogue::kLorvan5200Ps;
// The name is handed on as a C string, so the catalogue's text has to end in a zero right after
// it.
const char* Driver() { return kRow.name.data(); }

// Two lowercase digits per byte, high half first, in memory order: a LONG of 48 becomes "30000000"
// on a little-endian machine. Byte n therefore starts at digit 2n, which the font tests rely on
// when they cut or compare parts of the text.
std::string Hex(const void* bytes, size_t n) {
  static const char* d = "0123456789abcdef";
  std::string s;
  for (size_t i = 0; i < n; ++i) {
    BYTE b = static_cast<const BYTE*>(bytes)[i];
    s += d[b >> 4];
    s += d[b & 15];
  }
  return s;
}

// The structure starts zeroed and at most LF_FACESIZE - 1 characters are copied, so the face
// always ends in a zero. The result is 120 digits, for the 60 bytes of a LOGFONTA.
std::string Font(const char* face, LONG height, LONG weight) {
  LOGFONTA f{};
  f.lfHeight = height;
  f.lfWeight = weight;
  std::strncpy(f.lfFaceName, face, LF_FACESIZE - 1);
  return Hex(&f, sizeof f);
}

// The declared size and the text are independent, so a test can store a text longer than its
// item's size.
json Text(DWORD size, const std::string& text) { return {{"size", size}, {"text", text}}; }

// A stamp as the module keeps it: the items of one record.
json StampEntry(const std::string& name, const std::string& text) {
  // The values are in the module's units, not the record's: item 311 at -450 is read as an angle
  // of -45, and item 550 at 500 as 50. Item 307 says not bold although the font has weight 700; a
  // plain read answers bold 2, an extended read from a newer driver bold 1. Changing a number here
  // changes the expectations of several tests.
  return {{"name", name},
          {"values", {{"306", 48}, {"307", 0}, {"308", 1}, {"300", 3}, {"549", 0x123456}, {"455", 0}, {"302", 1},
                      {"303", 769}, {"311", -450}, {"456", 1}, {"8219", 1}, {"8222", 4}, {"550", 500}, {"8195", 40},
                      {"8220", -120}, {"8221", 70}, {"8223", 270}}},
          {"strings", {{"299", Text(64, text)}, {"305", Text(32, "Gothic")}, {"551", Text(260, "")}}},
          {"fonts", {{"304", Font("Gothic", 48, 700)}}}};
}

// The printer's own items stand beside list "2", which holds the stamps. Item 298 is the current
// stamp's name, empty when there is none; 454 is the printing switch and 321 the lock on the
// current stamp.
json Store(int stamps = 2) {
  json values = {{"454", 1},  {"321", 0},   {"8198", 0},  {"306", 72},  {"307", 700}, {"308", 0},
                 {"300", 1},  {"301", 0},   {"549", 0},   {"455", 1},   {"456", 0},   {"302", 0},
                 {"303", 514}, {"311", 0},  {"319", 0},   {"8195", 100}, {"8219", 0}, {"8220", 0},
                 {"8221", 0}, {"8222", 0},  {"8223", 0},  {"550", 1000}};
  json strings = {{"1", Text(64, "Stamps")}, {"297", Text(32, "")}, {"298", Text(32, "")},
                  {"299", Text(64, "")},     {"305", Text(32, "")}, {"551", Text(260, "")}};
  json list = json::array();
  const char* names[] = {"Draft", "Copy"};
  // The first two stamps are Draft and Copy, each with its name as its text; later ones are
  // numbered from their index, so Store(32) ends with S31.
  for (int i = 0; i < stamps; ++i)
    list.push_back(StampEntry(i < 2 ? names[i] : "S" + std::to_string(i), i < 2 ? names[i] : "T"));
  return {{"values", values}, {"strings", strings}, {"fonts", {{"304", Font("Gothic", 72, 700)}}},
          {"lists", {{"2", list}}}};
}

// Tests that need no module skip Install and add their own printer; the others call it first,
// since it puts the module, the store and the registrations in place.
class StampTest : public ::testing::Test {
 protected:
  // The type detail goes into the registered model and decides which record the exports accept.
  // The store is written before the model is registered, and a test may overwrite the file later
  // without installing again.
  void Install(LONG typeDetail, json store = Store()) {
    std::string module(catalogue::kDdmModuleNames[0]);
    // The upper-case name is used three times below, for the copied library, its version file and
    // the printer's file list, and the three have to agree.
    for (char& c : module) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::filesystem::path dir = machine.folder() / ddmtest::kDriverFolder;
    std::filesystem::create_directories(dir);
    // Overwriting lets one test install several times into the same machine folder.
    std::filesystem::copy_file(std::string(LMD_BIN_DIR) + "/libddm_double_full.so", dir / module,
                               std::filesystem::copy_options::overwrite_existing);
    plat::WriteJsonFileAtomic(dir / (module + ".version.json"), json{{"fileVersion", "1.1.0.4"}});
    // Gothic and Mincho are the faces this printer has; a stamp with another face is refused when
    // stored.
    machine.AddPrinter(ddmtest::DriverPrinter("Stamps", kRow, "2.5.20.5", {"QVRES.DLL", module})
                           .Set("fonts", json::array({{{"face", "Gothic"}}, {{"face", "Mincho"}}})),
                       true);
    ddmtest::AddDriverFile(machine, "QVDRV.DLL", "2.5.20.5");
    std::filesystem::create_directories(machine.folder() / "ddm");
    plat::WriteJsonFileAtomic(machine.folder() / "ddm" / "Stamps.json", store);
    AddSupportedDriver({Driver(), 0xFFFFFFFF, 0x02000000, 0x03000000});
    // The minimum version 0x02000000 stands for 2.0, which is below the printer's 2.5, so this
    // registration can apply to it.
    model = std::make_unique<RegisterPrtObjInfo>(Driver(), kKindPrinter, typeDetail, 7, 0x02000000, 46,
                                                 CreatePrtObj<CDrvQvBase>);
  }
  // The model is null when a test never installed, or has already torn down and reset it, so its
  // entry is removed only when there is one. Removal needs info(), so it has to come before the
  // model is reset.
  void TearDown() override {
    if (model) PrtObjInfoList().Remove(model->info());
    RemoveSupportedDriver(Driver());
  }
  // Read from disk at each call, so it shows what the module has really stored, not what an export
  // answered.
  json Kept() { return plat::ReadJsonFile(machine.folder() / "ddm" / "Stamps.json"); }
  std::string Current() { return Kept()["strings"]["298"]["text"].get<std::string>(); }
  // A null name asks for the current stamp, or for the defaults when none is current. A failed
  // read is reported but does not stop the test; the caller then gets a zeroed record.
  StampRecord Read(const char* name) {
    StampRecord r{};
    EXPECT_EQ(qvPAPI_GetStamp("Stamps", name, &r), 1) << (name ? name : "(none)");
    return r;
  }
  // Starting from what the library itself answers keeps the remaining fields within their ranges.
  // Selected 2 means the stamp is stored without becoming current.
  StampRecord NewStamp(const char* name) {
    StampRecord r = Read(nullptr);
    std::strcpy(r.name, name);
    std::strcpy(r.text, "URGENT");
    std::strcpy(r.face, "Mincho");
    r.selected = 2;
    return r;
  }

  // Members are destroyed in reverse order, so the model goes before the machine it was registered
  // for.
  plat::testing::MachineFixture machine;
  std::unique_ptr<RegisterPrtObjInfo> model;
};

TEST_F(StampTest, APrinterWithoutAModuleKeepsNoStamps) {
  machine.AddPrinter(ddmtest::DriverPrinter("Plain", kRow, "2.5.20.5"), true);
  StampNameList list;
  // The filler shows that the call itself writes the -1 and the 0 checked below.
  std::memset(&list, 0x55, sizeof list);
  EXPECT_EQ(qvPAPI_GetStampNameList("Plain", &list), 1);
  EXPECT_EQ(list.count, -1);
  EXPECT_EQ(list.printing, 0);
  StampRecord r{};
  StampRecordEx x{};
  EXPECT_EQ(qvPAPI_GetStamp("Plain", nullptr, &r), 0);
  EXPECT_EQ(qvPAPI_GetStampEX("Plain", nullptr, &x), 0);
  EXPECT_EQ(qvPAPI_SetStamp("Plain", &r), 0);
  EXPECT_EQ(qvPAPI_SelectStamp("Plain", "Draft", 1), 0);
  EXPECT_EQ(qvPAPI_DeleteStamp("Plain", "Draft"), 0);
  EXPECT_EQ(qvPAPI_GetStampNameList("Plain", nullptr), 0);
  // An unknown printer fails the call, unlike a known one without a module, which succeeds with a
  // count of -1.
  EXPECT_EQ(qvPAPI_GetStampNameList("Nowhere", &list), 0);
}

TEST_F(StampTest, NamesAndDefaults) {
  Install(1000);
  StampNameList list;
  ASSERT_EQ(qvPAPI_GetStampNameList("Stamps", &list), 1);
  EXPECT_EQ(list.printing, 1);
  ASSERT_EQ(list.count, 2);
  EXPECT_STREQ(list.names[0], "Draft");
  EXPECT_STREQ(list.names[1], "Copy");
  StampRecord d = Read(nullptr);
  EXPECT_EQ(d.name[0], 0);
  // The record holds ANSI bytes, so both sides are compared as UTF-16 instead of byte for byte
  // with the literal.
  EXPECT_EQ(plat::AnsiToUtf16(d.text), u"＜新規＞");
  EXPECT_EQ(plat::AnsiToUtf16(d.face), u"ＭＳ ゴシック");
  // Switches are answered as 1 for on and 2 for off, not as 1 and 0: weight 700 gives bold 1, and
  // italic item 0 gives italic 2.
  struct Field {
    int got, want;
  } fields[] = {{d.size, 72},      {d.bold, 1},      {d.italic, 2},    {d.colour, 2},    {d.angle, 0},
                {d.position, 7},   {d.option148, 1}, {d.threeWay, 1},  {d.option156, 2}, {d.selected, 2},
                {static_cast<int>(d.userColour), 0}};
  for (size_t i = 0; i < std::size(fields); ++i) EXPECT_EQ(fields[i].got, fields[i].want) << i;
  // The defaults answer 1 for either generation; a stamp read from an older driver answers -1.
  StampRecordEx x{};
  EXPECT_EQ(qvPAPI_GetStampEX("Stamps", "", &x), 1);
  EXPECT_EQ(x.kind, 0);
  EXPECT_EQ(x.bold, 1);
  EXPECT_EQ(plat::AnsiToUtf16(x.text), u"＜新規＞");
  EXPECT_EQ(qvPAPI_GetStampEX("Stamps", "Copy", &x), -1);
}

TEST_F(StampTest, ReadingAStoredStamp) {
  Install(1000);
  StampRecord r = Read("Draft");
  EXPECT_STREQ(r.name, "Draft");
  EXPECT_STREQ(r.text, "Draft");
  EXPECT_STREQ(r.face, "Gothic");
  // The stamp's own items win over the printer's: size 48 rather than 72. Weight item 0 gives bold
  // 2, italic item 1 gives italic 1, and -450 tenths of a degree give -45.
  struct Field {
    int got, want;
  } fields[] = {{r.selected, 2}, {r.size, 48},     {r.bold, 2},      {r.italic, 1},    {r.colour, 4},
                {r.angle, -45},  {r.position, 3},  {r.option148, 2}, {r.threeWay, 3},  {r.option156, 1},
                {static_cast<int>(r.userColour), 0x123456}};
  for (size_t i = 0; i < std::size(fields); ++i) EXPECT_EQ(fields[i].got, fields[i].want) << i;
}

// A read that fails leaves the caller's record as it was; the extended record is zeroed by the export.
TEST_F(StampTest, AFailedReadLeavesTheCallersRecord) {
  Install(1000);
  struct Case {
    const char* what;
    const char* stamp;
    void (*spoil)(json&);
  } cases[] = {
      {"an item of the stamp unreadable", "Copy",
       [](json& s) {
         // The item is taken from the printer's values as well as from the stamp, so it cannot be
         // read from either place.
         s["values"].erase("300");
         s["lists"]["2"][1]["values"].erase("300");
       }},
      {"the stamp missing", "Missing", [](json&) {}},
      {"the current name unreadable", "Copy", [](json& s) { s["strings"].erase("298"); }},
  };
  for (const Case& c : cases) {
    json store = Store();
    c.spoil(store);
    plat::WriteJsonFileAtomic(machine.folder() / "ddm" / "Stamps.json", store);
    StampRecord r, before;
    // Both records are filled with a pattern and compared over their whole length, so a single
    // byte written by a failed read shows up.
    std::memset(&r, 0x5A, sizeof r);
    before = r;
    EXPECT_EQ(qvPAPI_GetStamp("Stamps", c.stamp, &r), 0) << c.what;
    EXPECT_EQ(Hex(&r, sizeof r), Hex(&before, sizeof before)) << c.what;
    StampRecordEx x;
    std::memset(&x, 0x5A, sizeof x);
    EXPECT_EQ(qvPAPI_GetStampEX("Stamps", c.stamp, &x), 0) << c.what;
    EXPECT_EQ(Hex(&x, sizeof x), std::string(2 * sizeof x, '0')) << c.what;
    // A failed read must not leave the store changed either, for instance with another stamp made
    // current.
    EXPECT_EQ(Kept(), store) << c.what;
  }
}

TEST_F(StampTest, NewerDriversUseTheExtendedRecord) {
  Install(1039);
  StampRecord r{};
  // A driver of this generation refuses the plain record both ways, although the stamp exists.
  EXPECT_EQ(qvPAPI_GetStamp("Stamps", "Draft", &r), 0);
  EXPECT_EQ(qvPAPI_SetStamp("Stamps", &r), 0);
  StampRecordEx d{};
  ASSERT_EQ(qvPAPI_GetStampEX("Stamps", nullptr, &d), 1);
  EXPECT_EQ(d.kind, 1);
  EXPECT_EQ(d.pattern, 1);
  EXPECT_EQ(d.value424, 100);
  EXPECT_EQ(d.colour, 0);
  EXPECT_EQ(d.bold, 2);
  StampRecordEx x{};
  ASSERT_EQ(qvPAPI_GetStampEX("Stamps", "Copy", &x), 1);
  // Kind and pattern count from 1 where the items count from 0: 8219 at 1 gives kind 2, and 8222
  // at 4 gives pattern 5. The offsets are tenths, so -120 gives -12 and 70 gives 7. The angle is
  // item 8223's 270, not item 311's -450.
  struct Field {
    int got, want;
  } fields[] = {{x.size, 48},     {x.bold, 1},      {x.angle, 270},   {x.kind, 2},       {x.pattern, 5},
                {x.value424, 50}, {x.value426, 40}, {x.offsetX, -12}, {x.offsetY, 7},    {x.colour, 0},
                {x.position, 3}};
  for (size_t i = 0; i < std::size(fields); ++i) EXPECT_EQ(fields[i].got, fields[i].want) << i;

  // Stored and read back.
  std::strcpy(x.name, "Pattern");
  x.kind = 2;
  x.pattern = 8;
  x.angle = 360;
  // This is the lowest value of a signed 16-bit number; like the angle of 360 it has to survive
  // the round trip unchanged.
  x.offsetX = -32768;
  x.selected = 1;
  ASSERT_EQ(qvPAPI_SetStampEX("Stamps", &x), 1);
  EXPECT_EQ(Current(), "Pattern");
  StampRecordEx back{};
  ASSERT_EQ(qvPAPI_GetStampEX("Stamps", "Pattern", &back), 1);
  EXPECT_EQ(back.pattern, 8);
  EXPECT_EQ(back.angle, 360);
  EXPECT_EQ(back.offsetX, -32768);
  EXPECT_EQ(back.selected, 1);
  // Values outside their ranges are refused.
  for (auto spoil : {+[](StampRecordEx& s) { s.kind = 4; }, +[](StampRecordEx& s) { s.angle = 361; },
                     +[](StampRecordEx& s) { s.pattern = 0; }, +[](StampRecordEx& s) { s.value424 = 1001; },
                     +[](StampRecordEx& s) { s.offsetY = 40000; }, +[](StampRecordEx& s) { s.size = 6; }}) {
    // Each try starts from the record just read back, which is valid, so the one spoiled field is
    // what causes the refusal. An angle of 361 is one past the 360 stored above.
    StampRecordEx bad = back;
    spoil(bad);
    EXPECT_EQ(qvPAPI_SetStampEX("Stamps", &bad), 0);
  }
}

// The stamp's font is read with the size the module gives for it: a font stored as 59 bytes reads as well.
TEST_F(StampTest, TheFontIsReadWithTheSizeAsked) {
  Install(1039);
  for (size_t bytes : {59u, 60u}) {
    json store = Store();
    store["exactFontReads"] = true;
    // Two digits stand for one byte, so 59 bytes are 118 digits. The byte cut off is the last of
    // the face field, a zero for a name as short as Gothic, so nothing of the font is lost.
    store["lists"]["2"][1]["fonts"]["304"] = Font("Gothic", 48, 700).substr(0, 2 * bytes);
    plat::WriteJsonFileAtomic(machine.folder() / "ddm" / "Stamps.json", store);
    StampRecordEx x{};
    EXPECT_EQ(qvPAPI_GetStampEX("Stamps", "Copy", &x), 1) << bytes;
    EXPECT_EQ(x.size, 48) << bytes;
    EXPECT_STREQ(x.face, "Gothic") << bytes;
  }
}

TEST_F(StampTest, StoringChecksTheRecordAndTheFace) {
  Install(1000);
  StampRecord r = NewStamp("Urgent");
  r.colour = 8;
  r.userColour = 0x00AA00;
  r.angle = 30;
  r.position = 9;
  ASSERT_EQ(qvPAPI_SetStamp("Stamps", &r), 1);
  StampRecord back = Read("Urgent");
  EXPECT_STREQ(back.text, "URGENT");
  EXPECT_STREQ(back.face, "Mincho");
  EXPECT_EQ(back.colour, 8);
  EXPECT_EQ(back.angle, 30);
  EXPECT_EQ(back.position, 9);
  // The two stamps of the starting store and the new one.
  EXPECT_EQ(Kept()["lists"]["2"].size(), 3u);
  EXPECT_EQ(Current(), "");  // stored with selected 2: not current

  // Several values lie just past a limit: colour 8 and position 9 were stored above, while 9 and
  // 10 are refused here. The user colour needs more than 24 bits, and the face has to match the
  // printer's Mincho in case too.
  struct Case {
    const char* what;
    void (*spoil)(StampRecord&);
  } cases[] = {
      {"face the printer lacks", [](StampRecord& s) { std::strcpy(s.face, "Nope"); }},
      {"face by another case", [](StampRecord& s) { std::strcpy(s.face, "mincho"); }},
      {"empty text", [](StampRecord& s) { s.text[0] = 0; }},
      {"colour", [](StampRecord& s) { s.colour = 9; }},
      {"angle", [](StampRecord& s) { s.angle = 91; }},
      {"size", [](StampRecord& s) { s.size = 601; }},
      {"bold", [](StampRecord& s) { s.bold = 0; }},
      {"user colour", [](StampRecord& s) { s.userColour = 0x1000000; }},
      {"position", [](StampRecord& s) { s.position = 10; }},
  };
  for (const Case& c : cases) {
    // A fresh valid stamp for each case keeps one spoiled field from hiding the next.
    StampRecord bad = NewStamp("Refused");
    c.spoil(bad);
    EXPECT_EQ(qvPAPI_SetStamp("Stamps", &bad), 0) << c.what;
  }
  EXPECT_EQ(Kept()["lists"]["2"].size(), 3u);
}

TEST_F(StampTest, AtMostThirtyTwoStamps) {
  Install(1000, Store(32));
  StampRecord r = NewStamp("Another");
  EXPECT_EQ(qvPAPI_SetStamp("Stamps", &r), 0);
  // An existing name replaces its stamp and adds none, so it is accepted even with the list full
  // at 32.
  std::strcpy(r.name, "S31");
  EXPECT_EQ(qvPAPI_SetStamp("Stamps", &r), 1);
  EXPECT_EQ(Kept()["lists"]["2"].size(), 32u);
}

TEST_F(StampTest, TheLockOnTheCurrentStamp) {
  json store = Store();
  // Item 321 locks which stamp is current; storing stamps and changing the printing switch remain
  // possible, as the calls below show.
  store["values"]["321"] = 1;
  Install(1000, store);
  EXPECT_EQ(qvPAPI_SelectStamp("Stamps", "Draft", 1), 0);
  StampRecord r = NewStamp("Quiet");
  r.selected = 1;
  EXPECT_EQ(qvPAPI_SetStamp("Stamps", &r), 0);
  r.selected = 2;
  EXPECT_EQ(qvPAPI_SetStamp("Stamps", &r), 1);
  // With no name the call touches only the printing switch: 2 turns it off, and item 454 goes from
  // 1 to 0.
  EXPECT_EQ(qvPAPI_SelectStamp("Stamps", nullptr, 2), 1);
  EXPECT_EQ(Kept()["values"]["454"], 0);
}

TEST_F(StampTest, SelectingAndDeleting) {
  Install(1000);
  ASSERT_EQ(qvPAPI_SelectStamp("Stamps", "Copy", 1), 1);
  EXPECT_EQ(Current(), "Copy");
  // With a current stamp, a read without a name gives that stamp instead of the defaults.
  EXPECT_EQ(Read(nullptr).selected, 1);
  EXPECT_STREQ(Read(nullptr).name, "Copy");
  EXPECT_EQ(qvPAPI_SelectStamp("Stamps", "Missing", 1), 0);
  // Storing another stamp leaves the current one current.
  StampRecord r = NewStamp("Other");
  r.selected = 2;
  ASSERT_EQ(qvPAPI_SetStamp("Stamps", &r), 1);
  EXPECT_EQ(Current(), "Copy");
  EXPECT_EQ(qvPAPI_DeleteStamp("Stamps", ""), 0);
  EXPECT_EQ(qvPAPI_DeleteStamp("Stamps", "Missing"), 0);
  // Deleting the current stamp leaves none current, and the stamps after it move up: Draft and
  // Other remain, so Other is at index 1.
  ASSERT_EQ(qvPAPI_DeleteStamp("Stamps", "Copy"), 1);
  EXPECT_EQ(Current(), "");
  StampNameList list;
  ASSERT_EQ(qvPAPI_GetStampNameList("Stamps", &list), 1);
  EXPECT_EQ(list.count, 2);
  EXPECT_STREQ(list.names[1], "Other");
}


// The stored font is the printer's font of the face, written as 59 bytes.
TEST_F(StampTest, TheStoredFontIsFiftyNineBytes) {
  Install(1000);
  StampRecord r = NewStamp("Urgent");
  ASSERT_EQ(qvPAPI_SetStamp("Stamps", &r), 1);
  // A new stamp is appended, so it comes third, after Draft and Copy.
  const json kept = Kept()["lists"]["2"][2];
  ASSERT_EQ(kept["name"], "Urgent");
  EXPECT_EQ(kept["fonts"]["304"].get<std::string>().size(), 2u * 59);
}

// The extended store gives the stored font the record's size, weight and italic, for either generation.
TEST_F(StampTest, TheExtendedStoreSetsTheFontOfAnOlderDriver) {
  Install(1000);
  StampRecordEx x{};
  ASSERT_EQ(qvPAPI_GetStampEX("Stamps", nullptr, &x), 1);  // the defaults
  std::strcpy(x.name, "Bold");
  std::strcpy(x.text, "BOLD");
  std::strcpy(x.face, "Mincho");
  x.size = 48;
  x.bold = 1;
  x.italic = 1;
  // For an older driver -1 is the success answer of the extended exports; 0 is the refusal.
  ASSERT_EQ(qvPAPI_SetStampEX("Stamps", &x), -1);
  const json kept = Kept()["lists"]["2"][2];
  ASSERT_EQ(kept["name"], "Bold");
  const std::string font = kept["fonts"]["304"].get<std::string>();
  LOGFONTA want{};
  want.lfHeight = 48;
  want.lfWeight = 700;
  want.lfItalic = 1;
  EXPECT_EQ(font.substr(0, 8), Hex(&want.lfHeight, 4));
  // The weight begins at byte 16, hence digit 32. Five bytes take in its four and the italic flag
  // that follows directly, so one comparison covers both.
  EXPECT_EQ(font.substr(32, 10), Hex(&want.lfWeight, 5));
}

// Making a stamp accessible makes it current: selecting it, or putting the current one back after a store,
// writes no name item of its own.
TEST_F(StampTest, SelectingWritesNoNameItem) {
  json store = Store();
  store["strings"]["298"] = Text(32, "Draft");
  // The module's string write is set to answer -3, so an export that wrote the name item itself
  // would fail here.
  store["faults"] = {{"DdmDLL_SetStringData", -3}};
  Install(1000, store);
  EXPECT_EQ(qvPAPI_SelectStamp("Stamps", "Copy", 1), 1);
  EXPECT_EQ(Current(), "Copy");
}

// Each stamp export that stores, with each of its writes failing once: a failed answer leaves the stored state
// as it was, a success answer made every write.
struct SweptCall {
  // The call answers true for success. The sweep runs it more than once, so it has to build its
  // record itself each time.
  const char* name;
  std::function<bool()> call;
};
void SweepCalls(const char* what, const std::vector<SweptCall>& cases) {
  StampNameList list;
  ASSERT_EQ(qvPAPI_GetStampNameList("Stamps", &list), 1);  // the spooler's keys of the printer, made once
  int writes = 0;
  std::string report;
  // Faults are gathered into one report, so a failing export does not hide the ones after it. The
  // number of runs is printed to show that the sweep had writes to fail.
  for (const SweptCall& c : cases) {
    plat::testing::WriteSweep s;
    s.call = c.call;
    const auto r = plat::testing::SweepFailingWrites(s);
    writes += r.runs;
    if (r.refused) report += std::string(c.name) + ": refused\n";
    for (const auto& f : r.faults) report += std::string(c.name) + ": " + f + "\n";
  }
  std::printf("%s: %zu exports, %d failing writes swept\n", what, cases.size(), writes);
  EXPECT_EQ(report, "");
}

TEST_F(StampTest, FailingWritesLeaveTheStoredStamps) {
  Install(1000);
  SweepCalls("stamps", {
                           {"qvPAPI_SetStamp",
                            [&] {
                              StampRecord r = NewStamp("Mine");
                              return qvPAPI_SetStamp("Stamps", &r) == 1;
                            }},
                           {"qvPAPI_SelectStamp", [] { return qvPAPI_SelectStamp("Stamps", "Copy", 1) == 1; }},
                           {"qvPAPI_DeleteStamp", [] { return qvPAPI_DeleteStamp("Stamps", "Draft") == 1; }},
                       });
}

TEST_F(StampTest, FailingWritesLeaveTheStoredExtendedStamps) {
  Install(1039);
  SweepCalls("extended stamps", {
                                    {"qvPAPI_SetStampEX",
                                     [] {
                                       StampRecordEx x{};
                                       // A failed read counts as a failed call, so the sweep
                                       // checks the stored state after it like after a failed
                                       // store.
                                       if (qvPAPI_GetStampEX("Stamps", "Copy", &x) != 1) return false;
                                       std::strcpy(x.name, "Pattern");
                                       x.pattern = 8;
                                       x.selected = 1;
                                       return qvPAPI_SetStampEX("Stamps", &x) == 1;
                                     }},
                                });
}


// Stamps the library has stored, read and stored back as read: the whole stored state is what it was. With a
// current stamp the printer's items are put back to it after each store; with none they keep the stamp stored
// last, so only that one is stored back then. One text changed changes only that stamp's text (and the
// printer's when its items are that stamp's); set back, everything is as it was.
template <class Record>
void StoredBack(const std::function<json()>& kept, int (*get)(const char*, const char*, Record*),
                int (*set)(const char*, const Record*), int stored) {
  // A null text stores the record exactly as read. A failed read answers 0, which matches neither
  // success answer, 1 or -1, that callers pass as stored.
  auto roundTrip = [&](const char* name, const char* text) {
    Record r{};
    if (get("Stamps", name, &r) == 0) return 0;
    if (text) std::strcpy(r.text, text);
    return set("Stamps", &r);
  };
  // This first pass brings the starting store into the form the library writes, such as fonts of
  // 59 bytes instead of 60; without it the first comparison would show differences. Copy goes
  // last, so the printer's items then hold Copy, the one stamp tried without a current stamp.
  for (const char* name : {"Draft", "Copy"}) ASSERT_EQ(roundTrip(name, nullptr), stored) << name;
  struct Case {
    const char* current;
    std::vector<const char*> names;
  };
  for (const Case& c : {Case{"", {"Copy"}}, Case{"Draft", {"Copy", "Draft"}}}) {
    SCOPED_TRACE(std::string("current stamp '") + c.current + "'");
    if (*c.current) {
      ASSERT_EQ(qvPAPI_SelectStamp("Stamps", c.current, 0), 1);  // printing off: stores keep it off
    }
    for (const char* name : c.names) {
      SCOPED_TRACE(name);
      const plat::testing::StoreSnapshot before = plat::testing::StoreSnapshot::Take();
      const json was = kept();
      EXPECT_EQ(roundTrip(name, nullptr), stored);
      EXPECT_EQ(plat::testing::StoreSnapshot::Take().DiffFrom(before), "") << "stored back unchanged";
      EXPECT_EQ(roundTrip(name, "Changed"), stored);
      json want = was;
      for (json& entry : want["lists"]["2"])
        if (entry["name"] == name) entry["strings"]["299"]["text"] = "Changed";
      // The printer's own text follows when the stored stamp is current, or when none is current
      // and the printer's items keep the stamp stored last.
      if (!*c.current || std::strcmp(c.current, name) == 0) want["strings"]["299"]["text"] = "Changed";
      // Equal documents give an empty patch; otherwise the failure prints the paths that differ.
      EXPECT_EQ(json::diff(want, kept()), json::array()) << "one text changed";
      // Each stamp's original text is its own name, so passing the name as text restores it.
      EXPECT_EQ(roundTrip(name, name), stored);
      EXPECT_EQ(plat::testing::StoreSnapshot::Take().DiffFrom(before), "") << "set back";
    }
  }
  // The current stamp selected again with the printing switch as listed leaves everything.
  const plat::testing::StoreSnapshot before = plat::testing::StoreSnapshot::Take();
  StampNameList list;
  ASSERT_EQ(qvPAPI_GetStampNameList("Stamps", &list), 1);
  Record r{};
  // Draft is still current from the last round, so a read without a name gives it; either success
  // answer, 1 or -1, will do here.
  ASSERT_NE(get("Stamps", nullptr, &r), 0);
  EXPECT_EQ(r.selected, 1);
  EXPECT_EQ(qvPAPI_SelectStamp("Stamps", r.name, list.printing == 1 ? 1 : 0), 1);
  EXPECT_EQ(plat::testing::StoreSnapshot::Take().DiffFrom(before), "") << "selected again";
}

TEST_F(StampTest, StampsStoredBackAsReadLeaveTheStore) {
  Install(1000);
  // Kept is a protected member of the fixture, so the free function gets it wrapped in a lambda.
  StoredBack<StampRecord>([&] { return Kept(); }, qvPAPI_GetStamp, qvPAPI_SetStamp, 1);
}

TEST_F(StampTest, ExtendedStampsStoredBackAsReadLeaveTheStore) {
  for (LONG detail : {LONG{1000}, LONG{1039}}) {
    SCOPED_TRACE(detail);
    Install(detail);
    StoredBack<StampRecordEx>([&] { return Kept(); }, qvPAPI_GetStampEX, qvPAPI_SetStampEX, detail > 1000 ? 1 : -1);
    TearDown();  // the next install registers again
    // Install builds the new model before it assigns it, so without this reset the old one would
    // still exist while the new one registers. It also leaves the pointer null after the last
    // round, so the fixture's own TearDown removes no entry twice.
    model.reset();
  }
}

}  // namespace

// The stored stamp's font at the sizes 0, 1, 2, 3, 4, half, one short, exact, one over and twice a font's size,
// and its text at lengths around its field: read within what the module hands out, a font of its size or
// more as stored, a text longer than its field not at all.
TEST_F(StampTest, StoredStampsAtEverySize) {
  const size_t font = sizeof(LOGFONTA), field = 64;
  for (size_t size : {size_t{0}, size_t{1}, size_t{2}, size_t{3}, size_t{4}, font / 2, font - 1, font, font + 1, 2 * font}) {
    SCOPED_TRACE("font of " + std::to_string(size) + " bytes");
    json store = Store();
    // The zeros bring the text to 120 bytes, enough to cut the largest size, twice a font's 60
    // bytes.
    std::string hex = Font("Gothic", 48, 700) + std::string(2 * font, '0');
    store["lists"]["2"][1]["fonts"]["304"] = hex.substr(0, 2 * size);
    Install(1039, store);
    StampRecordEx x{};
    const int answer = qvPAPI_GetStampEX("Stamps", "Copy", &x);
    // For a shorter font the answer is left open; whatever it is, the face must still end in a
    // zero, as checked below.
    if (size >= font) {
      EXPECT_EQ(answer, 1);
      EXPECT_STREQ(x.face, "Gothic");
      EXPECT_EQ(x.size, 48);
    }
    EXPECT_EQ(x.face[sizeof x.face - 1], 0);
    TearDown();  // the next install registers again
    model.reset();
  }
  for (size_t length : {size_t{0}, size_t{1}, size_t{2}, size_t{3}, size_t{4}, field / 2, field - 1, field, field + 1, 2 * field}) {
    SCOPED_TRACE("text of " + std::to_string(length) + " characters");
    json store = Store();
    // The item's declared size stays 64 while the text grows to 128 characters. A text of exactly
    // 64 is still read in full, and 65 fails the read.
    store["lists"]["2"][0]["strings"]["299"] = Text(64, std::string(length, 'T'));
    Install(1000, store);
    StampRecord r{};
    // Both error values are cleared so that those printed with a failure come from this read and
    // not from the set-up.
    SetLastError(0);
    qvMFAPI_SetLastError(0);
    const int answer = qvPAPI_GetStamp("Stamps", "Draft", &r);
    // What the library saw, should the answer be other than expected.
    EXPECT_EQ(answer, length <= field ? 1 : 0)
        << "last error " << GetLastError() << ", module error " << qvMFAPI_GetLastError() << ", type detail "
        << qvPAPI_GetDriverTypeDetail_RTN("Stamps", 0);
    if (answer) {
      EXPECT_EQ(std::string(r.text), std::string(length, 'T'));
    }
    TearDown();  // the next install registers again
    model.reset();
  }
}
