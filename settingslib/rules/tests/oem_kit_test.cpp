/*
 * Drives the table-driven converters and the form overlay check with small constexpr specs and
 * attribute sets filled by hand. A typical case builds an owner, a converter from a spec and a set
 * of numbered items, calls Convert(keyword, text, set), then compares the answer and the values
 * left in the set. Other tests fill the set with items that note their id in a shared vector,
 * which makes the order of reads part of the checked behaviour. That vector is compared before the
 * test itself looks at an item again. Several converters are also called with a null set, where
 * there is nothing to write to.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "platform/testing/fixture.h"
#include "platform/text/codepage.h"
#include "settingslib/frame/printer_object.h"
#include "settingslib/frame/registry.h"
#include "settingslib/models/tests/noted_values.h"
#include "settingslib/rules/oem_kit.h"

namespace {

// The plainest owner that can be instantiated. It derives from CMemberLists and not from
// CDrvQvBase, so a converter finds no OS flags on it and takes its fallback: the 9x items in the
// reset test, the not-9x gate in the device tests.
class Owner : public CMemberLists {
 public:
  DWORD GetLogFlags() override { return 0; }
  HWND OwnerWindow() const override { return nullptr; }
};

// A printer object with the given OS flags word.
class COsOwner : public CDrvQvBase {
 public:
  using CDrvQvBase::CDrvQvBase;
  // Writes the inherited word directly, so a case can have both family bits or neither, whatever
  // the constructor left there.
  void SetOsCode(DWORD code) { osCode_ = code; }
};

// The item ids of the switch, the folder and the name, then the longest folder (127 bytes) and the
// longest name (13 bytes), then the extension added to the name.
constexpr FormFileSpec kSpec{80, 84, 85, 127, 13, ".fn2"};

TEST(OemKitTest, FormOverlayFile) {
  plat::testing::MachineFixture machine;
  namespace fs = std::filesystem;
  const std::string forms = (machine.folder() / "forms").string();
  // Creates "forms" as well as "Dir.fn2", so it has to run before the file below is opened: a
  // stream does not create folders. "Dir.fn2" is a folder with the right extension, which a plain
  // test for existence would take for a form.
  fs::create_directories(forms + "/Dir.fn2");
  // The temporary stream closes at the end of the statement, so F.fn2 is on disk before the first
  // case asks for it.
  std::ofstream(forms + "/F.fn2") << "form";
  // The 128-byte folder is the real one padded with slashes, so its length is the reason for the
  // refusal. The padding needs a machine folder short enough that forms.size() stays within 128,
  // as the subtraction is unsigned. "..F" answers false because there is no ..F.fn2, while "..\F"
  // steps from Dir.fn2 back to F.fn2 and is found.
  const struct {
    const char* what;
    std::string folder, name;
    bool exists;
  } cases[] = {
      {"the file", forms, "F", true},
      {"another name", forms, "G", false},
      {"a folder of that name", forms, "Dir", false},
      {"an empty folder", "", "F", false},
      {"an empty name", forms, "", false},
      {"a name of 14 bytes", forms, std::string(14, 'F'), false},
      // Only the lengths are limited: the path is the file system's to answer.
      {"a name with a separator", machine.folder().string(), "forms\\F", true},
      {"a name with a slash", machine.folder().string(), "forms/F", true},
      {"a name stepping up", forms + "/Dir.fn2", "..\\F", true},
      {"a name holding ..", forms, "..F", false},
      {"a folder of 128 bytes", forms + std::string(128 - forms.size(), '/'), "F", false},
  };
  for (const auto& c : cases) {
    // Each case runs twice, once with plain strings and once through a set whose switch is 1, and
    // both ways have to agree.
    EXPECT_EQ(FormOverlayFileExists(c.folder.c_str(), c.name.c_str(), kSpec), c.exists) << c.what;
    CAttrSet set(true);
    set.Add(80, std::make_unique<CAttrIntValue>(1));
    set.Add(84, std::make_unique<CAttrStringValue>(c.folder));
    set.Add(85, std::make_unique<CAttrStringValue>(c.name));
    EXPECT_EQ(FormOverlayFileAllowed(&set, kSpec), c.exists ? 1 : 0) << c.what;
  }
  EXPECT_FALSE(FormOverlayFileExists(nullptr, "F", kSpec));
  // The overlay off needs no file; an overlay switch that is not an integer counts as on.
  CAttrSet off(true);
  // The set holds neither folder nor name, so the answer 1 can only come from the switch being 0.
  off.Add(80, std::make_unique<CAttrIntValue>(0));
  EXPECT_EQ(FormOverlayFileAllowed(&off, kSpec), 1);
  CAttrSet text(true);
  text.Add(80, std::make_unique<CAttrStringValue>("0"));
  // The string "0" is not read as the number 0. The overlay counts as on, and with no folder or
  // name in the set the answer is 0.
  EXPECT_EQ(FormOverlayFileAllowed(&text, kSpec), 0);
  // The switch, the folder, then the name.
  std::vector<DWORD> reads;
  CAttrSet noted(true);
  // Added in the reverse of the expected order, so a match shows the order in which the function
  // asks and not the order of insertion.
  noted.Add(85, std::make_unique<modeltest::NotedText>(85, "F", reads));
  noted.Add(84, std::make_unique<modeltest::NotedText>(84, forms, reads));
  noted.Add(80, std::make_unique<modeltest::NotedInt>(80, 1, reads));
  EXPECT_EQ(FormOverlayFileAllowed(&noted, kSpec), 1);
  EXPECT_EQ(reads, (std::vector<DWORD>{80, 84, 85}));
  // A path that does not fit its buffer is refused before the file system is asked.
  constexpr FormFileSpec kWide{80, 84, 85, 300, 13, ".fn2"};
  // The folder is 260 bytes, within this spec's limit of 300, so the folder limit does not refuse
  // it. Adding F.fn2 makes the path at least 265 bytes.
  EXPECT_FALSE(FormOverlayFileExists((forms + std::string(260 - forms.size(), '/')).c_str(), "F", kWide));
}

TEST(OemKitTest, LeadByteFreeText) {
  plat::testing::MachineFixture machine;
  // The byte cases mean something only under a double-byte code page where 0x82 opens a pair. The
  // "\xb1" row also needs 0xB1 to be a single byte, as in code page 932; in 936 or 949 it is a
  // lead byte.
  ASSERT_TRUE(IsDBCSLeadByte(0x82));
  static constexpr DWORD kTarget[] = {151};
  // The last two numbers are the shortest and longest text in bytes: "" and "abcd" pass, "abcde"
  // with 5 bytes does not.
  static constexpr ConverterSpec kPanel{"AC_Panel", 1246, kTarget, ConvKind::Text, 0, 4};
  Owner owner;
  CLeadByteFreeText c(owner, kPanel);
  // "\x82\xa0" has 2 bytes and "a\x82\xa0" has 3, both within the limit of 4, so these rows are
  // refused for the lead byte and not for the length.
  const struct {
    const char* value;
    int result;
  } cases[] = {{"abcd", 1}, {"abcde", 0}, {"", 1}, {"\x82\xa0", 0}, {"a\x82\xa0", 0}, {"\xb1", 1}};
  for (const auto& k : cases) {
    CAttrSet set(true);
    set.Add(151, std::make_unique<CAttrStringValue>("old"));
    EXPECT_EQ(c.Convert(1246, k.value, &set), k.result) << k.value;
    EXPECT_EQ(c.Convert(1246, k.value, nullptr), k.result) << k.value;
    // A refused text leaves the target as it was. The strings are compared by content, as both
    // sides are wrapped in std::string.
    EXPECT_EQ(std::string(GetAttrString(&set, 151)), std::string(k.result ? k.value : "old"));
  }
  // The text would fit, but 1000 is not this converter's keyword.
  EXPECT_EQ(c.Convert(1000, "a", nullptr), 0);
}

// The target is looked up before the text is tested, the bytes before the length; a missing target refuses.
TEST(OemKitTest, LeadByteFreeTextLooksItsTargetUpFirst) {
  plat::testing::MachineFixture machine;
  static constexpr DWORD kTarget[] = {151};
  static constexpr ConverterSpec kPanel{"AC_Panel", 1246, kTarget, ConvKind::Text, 0, 4};
  Owner owner;
  CLeadByteFreeText c(owner, kPanel);
  // One value refused for its bytes, one refused for its length, one accepted.
  for (const char* value : {"\x82\xa0", "abcde", "ab"}) {
    std::vector<DWORD> reads;
    CAttrSet set(true);
    set.Add(151, std::make_unique<modeltest::NotedText>(151, "old", reads));
    c.Convert(1246, value, &set);
    // Has to stop the test here, because front() on an empty vector is undefined.
    ASSERT_FALSE(reads.empty()) << value;
    EXPECT_EQ(reads.front(), 151u) << value;
  }
  // A set without the target differs from no set at all: a null set still lets a good text answer
  // 1, an empty set answers 0, and the missing item is not created.
  CAttrSet empty(true);
  EXPECT_EQ(c.Convert(1246, "ab", &empty), 0);
  EXPECT_EQ(empty.Find(151), nullptr);
}

TEST(OemKitTest, ResetListFromATable) {
  plat::testing::MachineFixture machine;  // the NT defaults
  // Each row has a name, an item id and its reset values. This owner's run writes the 9 of the
  // PaperSize row. The `true` in the Sort row keeps the item untouched while the condition holds.
  static constexpr ResetItem kItems[] = {
      {"PaperSize", 8, 9, 4},
      {"Sort", 94, 0, 0, ResetOn::Both, true},
      {"Second", 350, 0, 0, ResetOn::NtOnly},
      {"Form", 262, 0, 0, ResetOn::W9xOnly},
      {"Bin", 409, 1, 1, ResetOn::Both, false, 0},  // 0 while the condition holds
  };
  // The condition holds when item 531 has one of these values: 0x26000 meets it, 0 does not.
  // kListEnd closes the list.
  static constexpr LONG kMemory[] = {0x26000, kListEnd};
  static constexpr ResetSpec kSpec{"AC_SPL_SetDefault", 1134, kItems, 531, kMemory};
  Owner owner;  // not a printer object: the 9x family's item list
  CResetListConverter c(owner, kSpec);
  // Every starting value differs from what a reset would write (1 against 9 or 0, 5 against 1 or
  // 0), so a write and a skipped item can be told apart.
  auto setOf = [](LONG memory) {
    auto set = std::make_unique<CAttrSet>(true);
    for (DWORD id : {8u, 94u, 350u, 262u}) set->Add(id, std::make_unique<CAttrIntValue>(1));
    set->Add(409, std::make_unique<CAttrIntValue>(5));
    set->Add(531, std::make_unique<CAttrIntValue>(memory));
    return set;
  };
  auto set = setOf(0);
  // An empty text names no exception, so each row of this family is reset. Item 350 keeps its 1
  // because its row is for NT only.
  EXPECT_EQ(c.Convert(1134, "", set.get()), 1);
  EXPECT_EQ(GetAttrInt(set.get(), 8), 9);
  EXPECT_EQ(GetAttrInt(set.get(), 94), 0);
  EXPECT_EQ(GetAttrInt(set.get(), 350), 1);
  EXPECT_EQ(GetAttrInt(set.get(), 262), 0);
  EXPECT_EQ(GetAttrInt(set.get(), 409), 1);
  set = setOf(0x26000);
  // The text names items to leave alone, without regard to case, so item 8 keeps 1. Item 94 is not
  // named but keeps 1 too, since 531 now meets the condition, and item 409 takes 0 instead of 1.
  EXPECT_EQ(c.Convert(1134, "paperSIZE#", set.get()), 1);
  EXPECT_EQ(GetAttrInt(set.get(), 8), 1);
  EXPECT_EQ(GetAttrInt(set.get(), 94), 1);
  EXPECT_EQ(GetAttrInt(set.get(), 409), 0);
  // A name that no row has is no error here, and a null set is accepted.
  EXPECT_EQ(c.Convert(1134, "x", nullptr), 1);
  EXPECT_EQ(c.Convert(1041, "", set.get()), 0);
}

// The item list's family: by bit 0x200 (NT when set), or with `ntUnless9x` by bit 0x100 (9x when set, NT
// otherwise), so that an owner with neither bit takes the NT items and one with both bits the 9x items.
TEST(OemKitTest, ResetListFamilyByEitherBit) {
  plat::testing::MachineFixture machine;
  // PaperSize has 9 in both places, so item 8 shows that the reset ran whatever the family. Items
  // 350 and 262 show which family was chosen.
  static constexpr ResetItem kItems[] = {
      {"PaperSize", 8, 9, 9},
      {"Second", 350, 0, 0, ResetOn::NtOnly},
      {"Form", 262, 0, 0, ResetOn::W9xOnly},
  };
  static constexpr ResetSpec kByNtBit{"AC_SPL_SetDefault", 1134, kItems};
  static constexpr ResetSpec kBy9xBit{"AC_SPL_SetDefault", 1134, kItems, 0, {}, true};
  // Only the codes 0 and 0x300 tell the two rules apart. 0x202 and 0x101 carry one family bit each
  // and get the same answer from both.
  const struct {
    const ResetSpec* spec;
    DWORD os;
    bool ntItems;
  } cases[] = {
      {&kByNtBit, 0x202, true},  {&kByNtBit, 0x101, false}, {&kByNtBit, 0, false},  {&kByNtBit, 0x300, true},
      {&kBy9xBit, 0x202, true},  {&kBy9xBit, 0x101, false}, {&kBy9xBit, 0, true},   {&kBy9xBit, 0x300, false},
  };
  for (const auto& c : cases) {
    // The code is printed in decimal, so 0x202 appears as 514 in a failure message.
    SCOPED_TRACE(std::to_string(c.os) + (c.spec->ntUnless9x ? " by the 9x bit" : " by the NT bit"));
    COsOwner device(0, "P", "D", kKindPrinter, 0, 1, 0x01000000, 46);
    device.SetOsCode(c.os);
    CResetListConverter reset(device, *c.spec);
    CAttrSet set(true);
    for (DWORD id : {8u, 350u, 262u}) set.Add(id, std::make_unique<CAttrIntValue>(5));
    EXPECT_EQ(reset.Convert(1134, "", &set), 1);
    EXPECT_EQ(GetAttrInt(&set, 8), 9);
    EXPECT_EQ(GetAttrInt(&set, 350), c.ntItems ? 0 : 5);
    EXPECT_EQ(GetAttrInt(&set, 262), c.ntItems ? 5 : 0);
  }
}

TEST(OemKitTest, DeviceFixFromATable) {
  plat::testing::MachineFixture machine;
  // kListEnd marks the end, so 0 is an ordinary entry: this list matches an item holding 0 and is
  // not an empty list.
  static constexpr LONG kNone[] = {0, kListEnd};
  static constexpr LONG kTwo[] = {2, kListEnd};
  static constexpr LONG kOne[] = {1, kListEnd};
  static constexpr DWORD kBin[] = {137};
  static constexpr DWORD kBinSecond[] = {393};
  static constexpr DWORD kTrays[] = {222, 223};
  // Every target takes the value (and, not being of the 9x family, the second items too).
  static constexpr DeviceFixSpec kBinFix{"AC_DefBin", {551, kNone}, {137, kTwo}, kBin, kBinSecond, kAnyValue, 0};
  // Only the targets holding 4 take 1; the setting gate negated holds on an absent item.
  static constexpr DeviceFixSpec kTrayFix{"AC_DefTray", {552, kNone}, {221, kOne, true}, kTrays, {}, 4, 1};
  Owner owner;
  // Both converters are shared by all cases and by the calls after the loop.
  CDeviceFixConverter bin(owner, kBinFix), trays(owner, kTrayFix);
  auto setOf = [](std::initializer_list<std::pair<DWORD, LONG>> items) {
    auto set = std::make_unique<CAttrSet>(true);
    for (auto [id, v] : items) set->Add(id, std::make_unique<CAttrIntValue>(v));
    return set;
  };
  // A plain gate fails on an absent item ("option unknown"), whereas a negated one holds. When 393
  // is absent, 137 keeps its 2 although both gates hold: the targets change together or not at
  // all.
  const struct {
    const char* what;
    const CDeviceFixConverter& converter;
    std::initializer_list<std::pair<DWORD, LONG>> given, expected;
  } cases[] = {
      {"option missing: all targets", bin, {{551, 0}, {137, 2}, {393, 2}}, {{137, 0}, {393, 0}}},
      {"option installed", bin, {{551, 1}, {137, 2}, {393, 2}}, {{137, 2}, {393, 2}}},
      {"option unknown", bin, {{137, 2}, {393, 2}}, {{137, 2}, {393, 2}}},
      {"another setting", bin, {{551, 0}, {137, 3}, {393, 3}}, {{137, 3}, {393, 3}}},
      {"a second item missing: nothing", bin, {{551, 0}, {137, 2}}, {{137, 2}}},
      {"only the targets holding the value", trays, {{552, 0}, {221, 0}, {222, 4}, {223, 3}}, {{222, 1}, {223, 3}}},
      {"negated gate, setting absent", trays, {{552, 0}, {222, 4}, {223, 4}}, {{222, 1}, {223, 1}}},
      {"negated gate fails", trays, {{552, 0}, {221, 1}, {222, 4}, {223, 4}}, {{222, 4}, {223, 4}}},
  };
  for (const auto& c : cases) {
    auto set = setOf(c.given);
    // The cast only removes the const of the case's reference; the converters themselves are not
    // const. Keyword 0 and a null text are passed throughout, so the outcome rests on the set. The
    // answer is 1 even when nothing changes.
    EXPECT_EQ(const_cast<CDeviceFixConverter&>(c.converter).Convert(0, nullptr, set.get()), 1) << c.what;
    for (auto [id, v] : c.expected) EXPECT_EQ(GetAttrInt(set.get(), id), v) << c.what << " item " << id;
  }
  EXPECT_EQ(bin.Convert(0, nullptr, nullptr), 1);
  // With no target holding the value there is nothing to change and nothing is written: the gates, the targets'
  // look-ups and their values are read, no write follows.
  for (auto [first, second, reads] : std::initializer_list<std::tuple<LONG, LONG, std::vector<DWORD>>>{
           {3, 3, {552, 221, 222, 223, 222, 223}}, {4, 3, {552, 221, 222, 223, 222, 223, 222, 223, 222, 223}}}) {
    std::vector<DWORD> got;
    CAttrSet set(true);
    modeltest::AddNotedInts(set, {{552, 0}, {221, 0}, {222, first}, {223, second}}, got);
    EXPECT_EQ(trays.Convert(0, nullptr, &set), 1);
    // Compared before GetAttrInt below looks at 222 again. With 3 and 3 the reads end after the
    // values. With 4 and 3 the write adds 222, 223, 222, 223: it covers both targets although only
    // 222 gets a new value.
    EXPECT_EQ(got, reads) << first;
    EXPECT_EQ(GetAttrInt(&set, 222), first == 4 ? 1 : first);
  }
}

// What a device converter reads first: the gates (by default), the empty text, or the targets; a setting gate
// of id 0 is no gate and reads nothing.
TEST(OemKitTest, DeviceFixReadOrders) {
  plat::testing::MachineFixture machine;
  static constexpr LONG kStored[] = {1, 2, kListEnd};
  static constexpr DWORD kType[] = {431};
  // Item 431 is both gate and target, and 432 is the text that has to be empty. In the reads, the
  // place of 431 relative to 432 therefore shows which question came first.
  static constexpr DeviceFixSpec kGates{"AC_A", {431, kStored}, {}, kType, {}, kAnyValue, 0, nullptr, 432};
  static constexpr DeviceFixSpec kText{"AC_B", {431, kStored}, {}, kType, {},     kAnyValue,
                                       0,      nullptr,        432, DeviceFixOrder::TextFirst};
  static constexpr DeviceFixSpec kTargets{"AC_C", {431, kStored}, {}, kType, {},     kAnyValue,
                                          0,      nullptr,        432, DeviceFixOrder::TargetsFirst};
  Owner owner;
  CDeviceFixConverter gates(owner, kGates), text(owner, kText), targets(owner, kTargets);
  // With type 0 the gate fails. The default order stops after reading 431, text first reads 432
  // and then 431, and targets first looks up 431, then reads 432, then 431 again as the gate. The
  // text "x" ends the run as soon as 432 is read.
  const struct {
    CDeviceFixConverter& converter;
    const char* name;
    LONG type;
    std::vector<DWORD> reads;
  } cases[] = {{gates, "", 1, {431, 432, 431}}, {gates, "", 0, {431}},           {gates, "x", 1, {431, 432}},
               {text, "", 1, {432, 431, 431}},  {text, "", 0, {432, 431}},       {text, "x", 1, {432}},
               {targets, "", 1, {431, 432, 431}}, {targets, "", 0, {431, 432, 431}}, {targets, "x", 1, {431, 432}}};
  for (const auto& c : cases) {
    std::vector<DWORD> reads;
    CAttrSet set(true);
    set.Add(431, std::make_unique<modeltest::NotedInt>(431, c.type, reads));
    set.Add(432, std::make_unique<modeltest::NotedText>(432, c.name, reads));
    EXPECT_EQ(c.converter.Convert(0, nullptr, &set), 1);
    // Only the beginning is compared, since a run that gets as far as writing reads more. A run
    // with too few reads still fails, because the shortened copy then differs from the expected
    // list.
    const size_t n = std::min(reads.size(), c.reads.size());
    EXPECT_EQ(std::vector<DWORD>(reads.begin(), reads.begin() + n), c.reads)
        << c.converter.name() << " '" << c.name << "' " << c.type << ": " << ::testing::PrintToString(reads);
    // Type 1 is among the stored types, so it drops to 0 when the text is empty; in every other
    // case the type stays as given.
    EXPECT_EQ(GetAttrInt(&set, 431), !*c.name && c.type ? 0 : c.type) << c.converter.name();
  }
}

TEST(OemKitTest, DeviceFixWithAnEmptyTextAndA9xGate) {
  plat::testing::MachineFixture machine;
  static constexpr LONG kNone[] = {0, kListEnd};
  static constexpr LONG kSet[] = {1, 2, kListEnd};
  static constexpr LONG kInstalledNt[] = {0x91B59, kListEnd};
  static constexpr LONG kInstalled9x[] = {0x80001, kListEnd};
  // Static because the spec below keeps its address, and a constexpr pointer can only refer to an
  // object with static storage.
  static constexpr ConvGate kHdd9x{550, kInstalled9x, true};
  static constexpr DWORD kType[] = {431};
  // Off while the user name is empty; off without the disk of the family (not being 9x: the NT value).
  static constexpr DeviceFixSpec kName{"AC_DefName", {431, kSet}, {431, kSet}, kType, {}, kAnyValue, 0, nullptr, 432};
  // Both gates are negated: the type goes to 0 when the disk item is not 0x91B59 and the type is
  // not already 0. With disk 0x80001, the 9x value, this owner still counts as having no disk, so
  // type 2 becomes 0.
  static constexpr DeviceFixSpec kHdd{"AC_DefHdd", {550, kInstalledNt, true}, {431, kNone, true}, kType, {},
                                      kAnyValue, 0, &kHdd9x};
  Owner owner;
  CDeviceFixConverter name(owner, kName), hdd(owner, kHdd);
  const struct {
    const char* what;
    CDeviceFixConverter& converter;
    LONG type;
    const char* user;  // null: absent
    LONG disk;
    LONG want;
  } cases[] = {
      {"empty name", name, 1, "", 0, 0},
      {"a name", name, 2, "u", 0, 2},
      {"no name item", name, 2, nullptr, 0, 2},
      {"normal printing", name, 0, "", 0, 0},
      {"no disk", hdd, 2, "u", 0x80001, 0},
      {"the disk", hdd, 2, "u", 0x91B59, 2},
  };
  for (const auto& c : cases) {
    CAttrSet set(true);
    set.Add(431, std::make_unique<CAttrIntValue>(c.type));
    set.Add(550, std::make_unique<CAttrIntValue>(c.disk));
    // Leaves item 432 out for a null user. An absent name does not count as an empty one, so that
    // case keeps type 2.
    if (c.user) set.Add(432, std::make_unique<CAttrStringValue>(c.user));
    EXPECT_EQ(c.converter.Convert(0, nullptr, &set), 1) << c.what;
    EXPECT_EQ(GetAttrInt(&set, 431), c.want) << c.what;
  }
}

TEST(OemKitTest, BracketNumbers) {
  plat::testing::MachineFixture machine;
  static constexpr DWORD kTargets[] = {423, 424, 425, 426};
  // Paired with the targets by position: "Graph" is the third word and writes the third target,
  // 425.
  static constexpr const char* kWords[] = {"All", "Text", "Graph", "Image"};
  static constexpr BracketNumberSpec kSpec{"AC_AdjustObjectLightness", 1082, kTargets, kWords, -100, 100};
  Owner owner;
  CBracketNumberConverter c(owner, kSpec);
  // The bounds are inclusive (-100 passes, 101 does not) and the word's case is ignored. Text
  // after the closing bracket is ignored, while a missing bracket or an unknown word refuses.
  // 99999999999 does not fit 32 bits and is refused, not wrapped into the range.
  const struct {
    const char* value;
    int result;
    LONG a, t, g, i;
  } cases[] = {
      {"Image[-100]", 1, 5, 5, 5, -100}, {"text[20]", 1, 5, 20, 5, 5},  {"All[101]", 0, 5, 5, 5, 5},
      {"50", 0, 5, 5, 5, 5},             {"All[5", 0, 5, 5, 5, 5},      {"Other[5]", 0, 5, 5, 5, 5},
      {"All[99999999999]", 0, 5, 5, 5, 5}, {"Graph[7]x", 1, 5, 5, 7, 5}, {"[5]", 0, 5, 5, 5, 5},
  };
  for (const auto& k : cases) {
    CAttrSet set(true);
    for (DWORD id : kTargets) set.Add(id, std::make_unique<CAttrIntValue>(5));
    EXPECT_EQ(c.Convert(1082, k.value, &set), k.result) << k.value;
    EXPECT_EQ(c.Convert(1082, k.value, nullptr), k.result) << k.value;
    EXPECT_EQ(GetAttrInt(&set, 423), k.a) << k.value;
    EXPECT_EQ(GetAttrInt(&set, 424), k.t) << k.value;
    EXPECT_EQ(GetAttrInt(&set, 425), k.g) << k.value;
    EXPECT_EQ(GetAttrInt(&set, 426), k.i) << k.value;
  }
  // Every target must be there, even those not written.
  CAttrSet three(true);
  // Item 426 is left out. "All[1]" would write only 423, yet it is refused and 423 keeps its 5.
  for (DWORD id : {423u, 424u, 425u}) three.Add(id, std::make_unique<CAttrIntValue>(5));
  EXPECT_EQ(c.Convert(1082, "All[1]", &three), 0);
  EXPECT_EQ(GetAttrInt(&three, 423), 5);
  EXPECT_EQ(c.Convert(1084, "All[1]", nullptr), 0);
}

// The four targets are looked up before the text is tested, refused or not.
TEST(OemKitTest, BracketNumbersLookTheirTargetsUpFirst) {
  plat::testing::MachineFixture machine;
  static constexpr DWORD kTargets[] = {423, 424, 425, 426};
  static constexpr const char* kWords[] = {"All", "Text", "Graph", "Image"};
  static constexpr BracketNumberSpec kSpec{"AC_AdjustObjectLightness", 1082, kTargets, kWords, -100, 100};
  Owner owner;
  CBracketNumberConverter c(owner, kSpec);
  for (const char* value : {"Text[5]", "50", "All[101]", "Other[5]"}) {
    std::vector<DWORD> reads;
    CAttrSet set(true);
    modeltest::AddNotedInts(set, {{423, 0}, {424, 0}, {425, 0}, {426, 0}}, reads);
    c.Convert(1082, value, &set);
    // The range below takes four elements, so a shorter vector has to stop the test first. Later
    // reads are left out of the comparison, because an accepted text goes on to write.
    ASSERT_GE(reads.size(), 4u) << value;
    EXPECT_EQ(std::vector<DWORD>(reads.begin(), reads.begin() + 4), (std::vector<DWORD>{423, 424, 425, 426})) << value;
  }
}

// A stored pixel size with bit 15 set shows its low 15 bits; any other shows negated.
TEST(OemKitTest, HalftonePixelFromStored) {
  const struct {
    int stored;
    LONG shown;
  } cases[] = {{0x8000 | 333, 333}, {0x8000 | 6000, 6000}, {0x8000, 0}, {0, 0}, {100, -100}, {1800, -1800}};
  // 0x8000 | 333 is 33101; without bit 15 that leaves 333. The stored value is an int, so 0x8000
  // is a positive 32768 here and not a negative 16-bit number.
  for (const auto& c : cases) EXPECT_EQ(HalftonePixelFromStored(c.stored), c.shown) << c.stored;
}

}  // namespace
