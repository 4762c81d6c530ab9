/*
 * Tests the Veld NT print and fax layouts at two levels. The fixture tests install a printer whose
 * DEVMODE, private part and "PrinterData" block hold known numbers, walk its items into a
 * DdmItemList, write changes back and look at the raw bytes or the saved values. The plain tests
 * call item callbacks and halftone conversions directly, without a printer. Items depend on each
 * other through the list: the model in item 256 and companion items decide how a value is stored,
 * so a test has to put them in before it writes.
 */
#include <cmath>

#include "nt_layout_support.h"
#include "platform/registry/registry.h"
#include "settingslib/catalogue/ntmisc_drivers.h"
#include "settingslib/ddm/callbacks/ddm_paper_forms.h"
#include "settingslib/ddm/ddm_errors.h"
#include "settingslib/ddm/ddm_sys.h"
#include "settingslib/layouts/winnt/veld_nt_layout.h"

using namespace layouttest;

namespace {

constexpr DWORD kVersion = ddm::layouts::Version(6, 89, 0, 0);
const std::string kPrintDriver = catalogue::DriverName(catalogue::kLayoutVeldNtPrint, 0);
const std::string kFaxDriver = catalogue::DriverName(catalogue::kLayoutVeldNtFax, 0);
// "PrinterData" starts with the driver's own 104-byte header; extra positions count behind it.
constexpr size_t kExtraHeader = 104;

constexpr DWORD kWord112 = 1u << 0 | 1u << 6 | 1u << 7 | 1u << 11 | 1u << 12 | 1u << 17 | 1u << 30;

Bytes Private() {
  Bytes b(960);
  b.U32(4, 0x20).U32(112, kWord112).U16(116, 10).U8(118, 1).U8(120, 7).U8(122, 3).U16(126, 2).U8(128, 5);
  // The word at 652 joins a flag in bit 14 with a 12-bit number: item 334 reads 1 and item 335
  // reads 0x123. The word at 958 has no flag, so items 385 and 386 read 0 and 0x456.
  b.U8(140, 6).U16(180, 2).U16(652, 0x4000 | 0x123).U16(958, 0x456).U32(712, 1);
  // 254 stored units are 100 item units, so these four words stand for 100, 200, 300 and 400.
  b.U16(716, 254).U16(718, 508).U16(720, 762).U16(722, 1016);
  // The cast keeps the bit pattern 0xFFFD, which item 305 must read as -3 and not as 65533.
  b.U16(708, static_cast<WORD>(-3)).U16(710, 7);
  b.Text(326, "Sales");
  Wide(b, 162, "ABCDEFGH");
  return b;
}

Bytes Extra(WORD model) {
  Bytes b(kExtraHeader + 160);
  // Positions are given as the layout counts them, behind the driver's header; this adds the 104
  // bytes.
  auto at = [](size_t p) { return kExtraHeader + p; };
  b.U16(at(0), model).U16(at(12), 4).U16(at(28), 2).U16(at(36), 1).U16(at(146), 0);
  b.U16(at(26), 1).U16(at(48), 2).U16(at(70), 2).U16(at(124), 0xFFFF);
  Wide(b, at(72), "Owner");
  return b;
}

std::vector<BYTE> PrivateOf(const std::vector<BYTE>& dm) {
  // Bytes 36 and 37 of an ANSI DEVMODE are dmSize, the length of the public part; the driver's
  // private bytes start right behind it.
  const size_t dmSize = static_cast<size_t>(dm.at(36) | dm.at(37) << 8);
  return std::vector<BYTE>(dm.begin() + static_cast<long>(dmSize), dm.end());
}
// Little-endian read. at() throws on a short buffer, so a wrong size ends the test instead of
// reading past the end.
WORD At16(const std::vector<BYTE>& v, size_t at) { return static_cast<WORD>(v.at(at) | v.at(at + 1) << 8); }

// A failed ASSERT in a helper leaves only the helper; the test is marked failed and goes on.
void SetItem(DdmItemList& list, DWORD id, LONG value) { ASSERT_TRUE(ddm::layouts::SetInt(&list, id, value)) << id; }
void SetText(DdmItemList& list, DWORD id, const std::string& text) {
  // Takes the old text out first, so that a single entry with the new text remains.
  list.RemoveItems(id);
  list.AppendText(id, text);
}

class NtVeldTest : public MachineNt {
 protected:
  // Returns the setup without adding it, so a test can change the private part or add printer data
  // before AddPrinter.
  plat::testing::PrinterSetup Printer(const std::string& name, const std::string& driver, WORD model = 5) {
    auto p = LayoutPrinter(name, driver, "6.89.0.0", Private().v);
    p.Driver(driver, "6.89.0.0");
    p.Devmode("orientation", 1).Devmode("paper", 43).Devmode("duplex", 2).Devmode("quality", 600);
    p.Paper(9, "A4", 2100, 2970).Paper(1, "Letter", 2159, 2794).Paper(27, "封筒 DL", 1100, 2200);
    const Bytes extra = Extra(model);
    // The block comes with a separate size value, which has to match its length, here 104 + 160 =
    // 264.
    p.DataDword("PrinterDataSize", static_cast<DWORD>(extra.v.size())).Data("PrinterData", REG_BINARY, extra.v);
    return p;
  }
  CDdmDataBase* Install(const std::string& name, const std::string& driver = kPrintDriver, WORD model = 5) {
    machine.AddPrinter(Printer(name, driver, model));
    return Create(name, driver, kVersion);
  }
  static std::string DriverKey(const std::string& driver) { return "Software\\Halvern Pellago\\" + driver; }
};

// Calls an integer item callback on a stored field of `stored` bytes.
int CallInt(int (*f)(const char*, DdmItemList*, int, DWORD, BYTE*, int, void*), DdmItemList& list, int op,
            DWORD id, std::vector<BYTE>& stored, LONG& value) {
  // The scope tells the callback how many bytes it may use behind the stored field and the value,
  // 4 for a LONG. It has to live until the call returns.
  DdmCallbackViewScope scope({stored.data(), stored.size(), &value, 4, nullptr});
  return f("", &list, op, id, stored.data(), kKindInt, &value);
}

}  // namespace

TEST_F(NtVeldTest, RegistrationsAndDescriptorCounts) {
  struct Range {
    const catalogue::DriverNameRange* names;
    DdmCreator creator;
  } ranges[] = {{&catalogue::kLayoutVeldNtPrint, CreateVeldNtPrintData},
                {&catalogue::kLayoutVeldNtFax, CreateVeldNtFaxData}};
  int rows = 0;
  for (const Range& r : ranges)
    for (int i = 0; i < r.names->count; ++i, ++rows) {
      const DdmDriverRegistration* reg = RegistrationFor(catalogue::DriverName(*r.names, i), kVersion);
      ASSERT_NE(reg, nullptr) << i;
      EXPECT_EQ(reg->platform, kDdmPlatformNt);
      // The minor version 89 is 0x59 in its byte.
      EXPECT_EQ(reg->minVersion, 0x06590000u);
      EXPECT_EQ(reg->itemSet, 1);
      EXPECT_EQ(reg->creator, r.creator);
      EXPECT_EQ(reg->locationCallback, &VeldNtLocationCallback);
    }
  // Guards the loops above: a shortened name range would otherwise pass with fewer checks.
  EXPECT_EQ(rows, 24);
  EXPECT_EQ(ddm::layouts::CountRows(ddm::layouts::kVeldNtPrintTable, kDdmAccessRegister, 1), 179u);
  EXPECT_EQ(ddm::layouts::CountRows(ddm::layouts::kVeldNtFaxTable, kDdmAccessRegister, 1), 182u);
}

TEST_F(NtVeldTest, ReadsPlainMappedAndConvertedItems) {
  CDdmDataBase* d = Install("R");
  ASSERT_NE(d, nullptr) << std::hex << qvMFAPI_GetLastError();
  // The open object carries the same number of descriptors as the register walk counts in the
  // print table.
  EXPECT_EQ(d->descriptors().size(), 179u);
  DdmItemList list;
  d->RunItemTable(kDdmAccessRead, &list, 1);
  struct Case {
    DWORD id;
    LONG value;
  } cases[] = {
      {256, 5},     {7, 1},       {8, 257},     {20, 600},   {390, 600},  {16, 3},     {264, 1},    {17, 1},
      {411, 1},     {257, 1},     {258, 0},     {263, 1},    {268, 1},    {269, 2},    {274, 0},    {287, 1},
      {304, 257},   {306, 3},     {307, 266},   {13, 266},   {308, 2},    {310, 1},    {311, 1},    {312, 2},
      {313, 2},     {317, 2},     {321, 0},     {323, 1},    {334, 1},    {335, 0x123}, {385, 0},   {386, 0x456},
      {338, 1},     {340, 0},     {1280, 4},    {1281, 4},   {1282, 0},   {1283, 1},   {1288, 0},   {1293, 1},
      {1284, 0},    {1299, 1},    {1030, 0},    {769, 65535}, {28672, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(IntOf(list, c.id), c.value) << c.id;
  EXPECT_EQ(TextOf(list, 322), "ABCDEFGH");
  EXPECT_EQ(TextOf(list, 320), "ABCDEFGH");
  EXPECT_EQ(TextOf(list, 324), "Sales");
  EXPECT_EQ(TextOf(list, 1031), "Owner");
  const DdmItemValue* quad = list.Find(337);
  ASSERT_NE(quad, nullptr);
  const auto* q = reinterpret_cast<const LONG*>(quad->bytes.data());
  // The stored words at 716, 718, 720 and 722 fill positions 0, 3, 2 and 1 of the item, so 1016
  // comes out as 400 in second place.
  EXPECT_EQ(std::vector<LONG>(q, q + 4), (std::vector<LONG>{100, 400, 300, 200}));
  const DdmItemValue* pair = list.Find(305);
  ASSERT_NE(pair, nullptr);
  EXPECT_EQ(reinterpret_cast<const LONG*>(pair->bytes.data())[0], -3);
  const DdmItemValue* ht = list.Find(28673);
  ASSERT_NE(ht, nullptr);
  ASSERT_EQ(ht->size(), 132u);
  EXPECT_EQ(ddm::layouts::Get32(ht->bytes.data()), 516u);  // Windows 2000, then the default record
  // The record follows the 4-byte system code, so its pattern size at record offset 4 is found at
  // 8.
  EXPECT_EQ(ddm::layouts::Get32(ht->bytes.data() + 8), 17u);
  d->Release();
}

TEST_F(NtVeldTest, WritesThroughTheCallbacksIntoTheDeviceModeAndExtraBlock) {
  CDdmDataBase* d = Install("W");
  ASSERT_NE(d, nullptr);
  DdmItemList list;
  d->RunItemTable(kDdmAccessRead, &list, 1);
  SetItem(list, 8, 27);      // only in the paper-name table: the printer's third form
  SetItem(list, 16, 2);      // portrait: stored as 3
  SetItem(list, 312, 1);
  SetItem(list, 313, 1);     // -> 2
  SetItem(list, 334, 0);
  SetItem(list, 335, 0x321);
  SetItem(list, 1280, 5);    // -> 4
  SetItem(list, 1281, 2);    // model 5, list D {1, 2, 0, 0}
  SetItem(list, 1282, 0);
  SetItem(list, 1283, 0);
  SetItem(list, 13, 14);     // model 5 -> 256
  SetItem(list, 307, 4);     // -> 4 -> byte 1
  SetText(list, 322, "ABCDEFGHIJKL");
  SetItem(list, 321, 0);
  list.RemoveItems(338);     // the changed record adds its flag
  auto* quad = reinterpret_cast<LONG*>(FindItemValue(&list, 337)->bytes.data());
  // Position 1 belongs to the last stored word, so 722 becomes 500 * 2.54 = 1270 and the other
  // three words stay.
  quad[1] = 500;
  ASSERT_EQ(d->RunItemTable(kDdmAccessWrite, &list, 1), 1) << std::hex << qvMFAPI_GetLastError();
  // The write added item 338 to the caller's own list, because record 337 differs from the stored
  // one.
  EXPECT_EQ(IntOf(list, 338), 1);
  const std::vector<BYTE> dm = DevmodeOf(d);
  const std::vector<BYTE> priv = PrivateOf(dm);
  std::vector<std::u16string> forms;
  ASSERT_TRUE(ddmcb::SpoolerFormNames("W", 0, &forms));
  const auto form = std::find(forms.begin(), forms.end(), u"封筒 DL");
  ASSERT_NE(form, forms.end());
  // The paper number in dmPaperSize is the form's place in the spooler's list, counted from 1, not
  // the 27 that the item carried.
  EXPECT_EQ(At16(dm, 46), form - forms.begin() + 1);
  // The next three offsets are dmDuplex, dmDefaultSource and dmTTOption of the public DEVMODE.
  EXPECT_EQ(At16(dm, 62), 3);
  EXPECT_EQ(At16(dm, 56), 256);
  EXPECT_EQ(At16(dm, 66), 3);   // TrueType option always 3
  // Items 312 and 313 share this byte: the pair 1 and 1 gives 2, where the setup's 5 stood for 2
  // and 2.
  EXPECT_EQ(priv.at(128), 2);
  // Item 334 was set to 0, so bit 14 is gone and only the 12-bit number remains.
  EXPECT_EQ(At16(priv, 652), 0x321);
  EXPECT_EQ(priv.at(120), 1);
  // The field holds eight characters, so the twelve written ones are cut there.
  EXPECT_EQ(WideAt(priv, 162, 9), "ABCDEFGH");
  EXPECT_EQ((std::vector<WORD>{At16(priv, 716), At16(priv, 718), At16(priv, 720), At16(priv, 722)}),
            (std::vector<WORD>{254, 508, 762, 1270}));
  // Read from the object's own copy of the block, since nothing has been saved yet.
  const std::vector<BYTE>& extra = static_cast<CDdmDevmodeData*>(d)->extra();
  EXPECT_EQ(At16(extra, kExtraHeader + 12), 4);
  // Item 1281 was given 2, which is the second entry of the model's list, and the list stores 1
  // for its position counted from 0.
  EXPECT_EQ(At16(extra, kExtraHeader + 28), 1);
  d->Release();
}

TEST_F(NtVeldTest, UnchangedRecordsAddNoFlagsAndTheListsFlagWins) {
  CDdmDataBase* d = Install("Q");
  ASSERT_NE(d, nullptr);
  DdmItemList list;
  d->RunItemTable(kDdmAccessRead, &list, 1);
  DdmItemList changes;
  changes.AppendInt(256, 5);
  changes.AppendInt(7, 1);
  // Both records go back as they were read, so at first neither counts as changed.
  for (DWORD id : {337u, 339u}) {
    const DdmItemValue* v = list.Find(id);
    changes.Append(id, kDdmClassQuad, v->bytes.data(), v->size());
  }
  // Record 339 now differs and would ask for its flag 340, but the list already holds 340 with 0
  // and that value must stay.
  reinterpret_cast<LONG*>(FindItemValue(&changes, 339)->bytes.data())[0] = 7;
  changes.AppendInt(340, 0);
  ASSERT_EQ(d->RunItemTable(kDdmAccessWrite, &changes, 1), 1);
  // Record 337 is unchanged, so its flag is not added.
  EXPECT_EQ(changes.Find(338), nullptr);
  EXPECT_EQ(IntOf(changes, 340), 0);
  // The stored flag word keeps the 1 from Private, though item 338 was not in the list.
  EXPECT_EQ(ddm::layouts::Get32(PrivateOf(DevmodeOf(d)).data() + 712), 1u);
  d->Release();
}

TEST_F(NtVeldTest, ForeignModelDataChangesNothing) {
  CDdmDataBase* d = Install("S");
  ASSERT_NE(d, nullptr);
  const std::vector<BYTE> before = DevmodeOf(d);
  DdmItemList changes;
  // The printer was installed with model 5. The mismatch must stop the write before the
  // orientation in the next change reaches the DEVMODE.
  changes.AppendInt(256, 6);
  changes.AppendInt(7, 2);
  EXPECT_EQ(d->RunItemTable(kDdmAccessWrite, &changes, 1), 0);
  EXPECT_EQ(qvMFAPI_GetLastError(), kDdmFatal | kDdmErrPrinterData);
  EXPECT_EQ(DevmodeOf(d), before);
  d->Release();
}

TEST_F(NtVeldTest, FaxDriversKeepItem308PlainAndUseTheDriverKey) {
  machine.SetRegistryString(HKEY_CURRENT_USER, DriverKey(kFaxDriver), "FaxBookPath", "C:\\fax\\book.dat");
  machine.SetRegistryString(HKEY_CURRENT_USER, DriverKey(kFaxDriver), "Version", "1.0");
  CDdmDataBase* d = Install("F", kFaxDriver);
  ASSERT_NE(d, nullptr) << std::hex << qvMFAPI_GetLastError();
  EXPECT_EQ(d->descriptors().size(), 182u);
  DdmItemList list;
  d->RunItemTable(kDdmAccessRead, &list, 1);
  // The fax table puts item 308 ahead of the rest.
  EXPECT_EQ(list.At(0)->accessId, 308u);
  // The stored byte 3 comes back as it is; a print driver reads the same byte as 2.
  EXPECT_EQ(IntOf(list, 308), 3);
  EXPECT_EQ(TextOf(list, 1536), "C:\\fax\\book.dat");
  // The key holds "1.0", yet the item reads as empty text. The write further down does reach the
  // value.
  EXPECT_EQ(TextOf(list, kDdmIdVersionText), "");
  DdmItemList changes;
  changes.AppendInt(256, 5);
  changes.AppendInt(308, 0);
  changes.AppendText(1536, "D:\\new book.dat");
  changes.AppendText(kDdmIdVersionText, "6.89.0.0");
  ASSERT_EQ(d->RunItemTable(kDdmAccessWrite, &changes, 1), 1);
  EXPECT_EQ(PrivateOf(DevmodeOf(d)).at(122), 0);
  ASSERT_EQ(d->Save(), 1) << std::hex << qvMFAPI_GetLastError();
  d->Release();
  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, DriverKey(kFaxDriver).c_str(), 0, KEY_READ, &key), ERROR_SUCCESS);
  // Save must have put both texts under the driver's key as plain strings.
  for (const auto& [name, want] : {std::pair<const char*, std::string>{"FaxBookPath", "D:\\new book.dat"},
                                   {"Version", "6.89.0.0"}}) {
    char text[64] = {};
    // On input size is the room in the buffer, and the call changes it, so it is set anew for each
    // value.
    DWORD size = sizeof text, type = 0;
    ASSERT_EQ(RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(text), &size), ERROR_SUCCESS);
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
    EXPECT_EQ(std::string(text), want) << name;
  }
  RegCloseKey(key);
}

TEST_F(NtVeldTest, PrintDriversReadItem308ThroughTheirMap) {
  // Stored 0 reads as 1 and 3 as 2; 9 is not in the map and passes unchanged.
  for (auto [stored, item] : {std::pair<BYTE, LONG>{0, 1}, {3, 2}, {9, 9}}) {
    auto p = Printer("M" + std::to_string(stored), kPrintDriver);
    Bytes priv = Private();
    priv.U8(122, stored);
    // Replaces the private part that Printer has set, before the printer is added.
    p.Private(priv.v, 1);
    machine.AddPrinter(p);
    CDdmDataBase* d = Create(p.name(), kPrintDriver, kVersion);
    ASSERT_NE(d, nullptr);
    DdmItemList list;
    d->RunItemTable(kDdmAccessRead, &list, 1);
    EXPECT_EQ(IntOf(list, 308), item) << int(stored);
    d->Release();
  }
}

TEST_F(NtVeldTest, HalftoneBlockFollowsTheSystem) {
  struct Case {
    DWORD major, minor;
    bool withRecord;
    bool loads;
    DWORD code, patternSize, gamma;
  } cases[] = {
      {5, 1, false, true, 520, 17, 10000},  // XP: the Windows 2000 column
      {4, 0, false, true, 514, 7, 12500},
      {10, 0, false, false, 0, 0, 0},        // no defaults for Windows 10
      {10, 0, true, true, 2560, 9, 4321},    // a stored record needs none
  };
  int n = 0;
  for (const Case& c : cases) {
    // Set before the printer is opened, because the system decides which default record is loaded.
    UseSystem(c.major, c.minor);
    auto p = Printer("H" + std::to_string(n++), kPrintDriver);
    if (c.withRecord) {
      Bytes record(132);
      // Pattern size and red gamma at record offsets 4 and 96, which the item shows at 8 and 100
      // behind the system code.
      record.U32(4, 9).U32(96, 4321);
      p.Data("CurDevHTInfo", REG_BINARY, record.v);
    }
    machine.AddPrinter(p);
    CDdmDataBase* d = Create(p.name(), kPrintDriver, kVersion);
    ASSERT_NE(d, nullptr) << c.major;
    DdmItemList list;
    d->RunItemTable(kDdmAccessRead, &list, 1);
    const DdmItemValue* ht = list.Find(28673);
    // Without a stored record or defaults the block stays out of the list, but the object still
    // opens.
    ASSERT_EQ(ht != nullptr, c.loads) << c.major;
    if (ht) {
      EXPECT_EQ(ddm::layouts::Get32(ht->bytes.data()), c.code);
      EXPECT_EQ(ddm::layouts::Get32(ht->bytes.data() + 8), c.patternSize);
      EXPECT_EQ(ddm::layouts::Get32(ht->bytes.data() + 100), c.gamma);
    }
    d->Release();
  }
}

TEST_F(NtVeldTest, SavingAnNt4RecordLaterRescalesItsGamma) {
  // The record is loaded under NT 4 and saved under XP, so Save has to convert it; the order of
  // the two UseSystem calls is the point of the test.
  UseSystem(4, 0);
  auto p = Printer("G", kPrintDriver);
  HalftoneInfo nt4{};
  ASSERT_TRUE(VeldNtDefaultHalftone(514, &nt4));
  // The NT 4 range runs from 2500 to 65000, so a tenth of it is 6250 and the value is 8750.
  nt4.redGamma = 2500 + 6250;  // a tenth into the NT 4 range
  nt4.alignmentWhite.Y = 9000;
  nt4.patternSize = 5;
  std::vector<BYTE> bytes(sizeof nt4);
  std::memcpy(bytes.data(), &nt4, sizeof nt4);
  p.Data("CurDevHTInfo", REG_BINARY, bytes);
  machine.AddPrinter(p);
  CDdmDataBase* d = Create("G", kPrintDriver, kVersion);
  ASSERT_NE(d, nullptr);
  UseSystem(5, 1);
  ASSERT_EQ(d->Save(), 1) << std::hex << qvMFAPI_GetLastError();
  d->Release();
  const std::vector<BYTE> saved = PrinterData("G", "CurDevHTInfo");
  ASSERT_EQ(saved.size(), sizeof(HalftoneInfo));
  HalftoneInfo out{};
  std::memcpy(&out, saved.data(), sizeof out);
  // The same tenth in the XP range of 100 to 65500 is 6540, which gives 6640.
  EXPECT_EQ(out.redGamma, 100u + 6540u);
  // Green and blue were left at their NT 4 defaults and still take the converted red value.
  EXPECT_EQ(out.greenGamma, out.redGamma);
  EXPECT_EQ(out.blueGamma, out.redGamma);
  // The white luminance and the pattern size are carried over without scaling.
  EXPECT_EQ(out.alignmentWhite.Y, 9000u);
  EXPECT_EQ(out.patternSize, 5u);
  EXPECT_EQ(out.red.x, 6400u);
  EXPECT_EQ(out.magentaInCyanDye, 2720u);
}

TEST(VeldNtHalftone, ConversionsBetweenSystems) {
  HalftoneInfo base{};
  ASSERT_TRUE(VeldNtDefaultHalftone(516, &base));
  struct Case {
    DWORD from, to, pattern, dpi;
    bool ok;
    DWORD wantPattern, wantDpi;
  } cases[] = {
      {516, 514, 17, 600, true, 7, 600},      // to NT 4: large patterns become 7, the DPI stays
      {520, 514, 12, 1000, true, 12, 1000},
      {514, 516, 17, 35000, true, 17, 35000},
      {514, 520, 17, 40000, true, 17, 38768},
      {514, 520, 17, 45, true, 17, 50},
      {514, 520, 17, 0, true, 17, 0},
      {514, 520, 17, 1000, false, 17, 1000},  // fails and leaves the record
      {516, 640, 17, 0, false, 17, 0},        // no defaults for Windows 8
      {512, 516, 17, 0, false, 17, 0},        // no gamma range for the source
      {520, 520, 3, 1, true, 3, 1},           // same system: unchanged
  };
  for (const Case& c : cases) {
    // Each case starts from a fresh copy, since a conversion works in place.
    HalftoneInfo r = base;
    r.patternSize = c.pattern;
    r.devPelsDpi = c.dpi;
    // Differs from the default, so a replaced color would show in the byte comparison.
    r.red.x = 1;
    const HalftoneInfo before = r;
    EXPECT_EQ(VeldNtConvertHalftone(&r, c.from, c.to), c.ok) << c.from << ">" << c.to << " " << c.dpi;
    EXPECT_EQ(r.patternSize, c.wantPattern) << c.from << ">" << c.to;
    EXPECT_EQ(r.devPelsDpi, c.wantDpi) << c.from << ">" << c.to;
    if (!c.ok || c.from == c.to) {
      // A refused conversion must not leave a half-changed record, and one to the same system must
      // not touch a byte.
      EXPECT_EQ(std::memcmp(&r, &before, sizeof r), 0);
    }
  }
  struct Gamma {
    LONG in;
    DWORD from, to;
    // The defaults map to each other: 12500 becomes 10000, where plain scaling would give 3500 +
    // 10000 * 62000 / 62500 = 13420. Other values scale by their place in the range, and 1000,
    // below the NT 4 range, gives the lower end 3500.
    LONG out;
  } gammas[] = {{12500, 514, 516, 10000}, {10000, 520, 514, 12500}, {2500, 514, 516, 3500},
                {65000, 514, 520, 65500}, {1000, 514, 516, 3500}, {8750, 514, 516, 3500 + 6200}};
  for (const Gamma& g : gammas) {
    LONG v = g.in;
    ASSERT_TRUE(VeldNtRescaleGamma(&v, g.from, g.to));
    EXPECT_EQ(v, g.out) << g.in;
  }
}

TEST_F(NtVeldTest, FontSubstitutionBlockIsBoundedByItsSizeAndValue) {
  // Builds a table of UTF-16 names, each with its NUL, and the closing empty string. The four
  // names used here take 12 + 10 + 12 + 8 + 2 = 44 bytes.
  auto wide = [](std::initializer_list<const char*> names) {
    Bytes b(0);
    for (const char* n : names) {
      for (const char* c = n; *c; ++c) b.v.insert(b.v.end(), {static_cast<BYTE>(*c), 0});
      b.v.insert(b.v.end(), {0, 0});
    }
    b.v.insert(b.v.end(), {0, 0});
    return b.v;
  };
  const std::vector<BYTE> table = wide({"Arial", "Helv", "Times", "Tms"});
  struct Case {
    bool withSize;
    DWORD size;
    std::string ansi;  // the item behind its size field
  } cases[] = {
      {false, 0, ""},
      {true, static_cast<DWORD>(table.size()), std::string("Arial\0Helv\0Times\0Tms\0\0", 22)},
      {true, 22, std::string("Arial\0Helv\0\0", 12)},                        // cut by the size
      {true, static_cast<DWORD>(table.size()) + 40, std::string("Arial\0Helv\0Times\0Tms\0\0", 22)},
  };
  int n = 0;
  for (const Case& c : cases) {
    auto p = Printer("T" + std::to_string(n++), kPrintDriver);
    if (c.withSize) p.DataDword("TTFontSubTableSize", c.size).Data("TTFontSubTable", REG_BINARY, table);
    machine.AddPrinter(p);
    CDdmDataBase* d = Create(p.name(), kPrintDriver, kVersion);
    ASSERT_NE(d, nullptr);
    DdmItemList list;
    d->RunItemTable(kDdmAccessRead, &list, 1);
    const DdmItemValue* v = list.Find(1539);
    ASSERT_NE(v, nullptr) << n;
    ASSERT_GE(v->size(), 4u);
    // The size field counts its own 4 bytes, so an absent table still gives an item with the value
    // 4.
    EXPECT_EQ(ddm::layouts::Get32(v->bytes.data()), 4 + c.ansi.size()) << n;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(v->bytes.data()) + 4, v->size() - 4), c.ansi) << n;
    d->Release();
  }
}

// The size word sizes the block before the table is read: past what a driver's printer data may hold, the
// block is not read and the location keeps its size.
TEST_F(NtVeldTest, FontSubstitutionSizeWordPastWhatADriverStores) {
  struct Case {
    DWORD word;
    // 0x100000 is the largest accepted size, and the block adds 4 bytes for its size field. One
    // byte more is refused. 0xFFFFFFFF + 4 would wrap to 3 in 32 bits, so the word has to be
    // checked before the sum.
    int sized, size;
  } cases[] = {{0x100000, 1, 0x100004}, {0x100001, 0, -7}, {0x7FFFFFFB, 0, -7}, {0xFFFFFFFF, 0, -7}};
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    const std::string name = "W" + std::to_string(n++);
    machine.AddPrinter(Printer(name, kPrintDriver).DataDword("TTFontSubTableSize", c.word));
    DdmDataLocation l;
    l.number = 3;
    // The callback has to prepare the location first; its size is then overwritten.
    ASSERT_EQ(VeldNtLocationCallback(name.c_str(), nullptr, nullptr, 0, &l), 1);
    // A marker that no reader would compute, so an untouched size can be recognised.
    l.size = -7;
    qvMFAPI_SetLastError(0);
    EXPECT_EQ(VeldNtFontSubstReader(0, &l, nullptr), c.sized);
    EXPECT_EQ(l.size, c.size);
    EXPECT_EQ(qvMFAPI_GetLastError(), c.sized ? 0u : (kDdmFatal | kDdmErrRead));
  }
}

TEST_F(NtVeldTest, WritingTheFontSubstitutionsSavesUtf16Pairs) {
  machine.AddPrinter(Printer("U", kPrintDriver));
  CDdmDataBase* d = Create("U", kPrintDriver, kVersion);
  ASSERT_NE(d, nullptr);
  const std::string pairs("Arial\0Helv\0\0", 12);
  std::vector<BYTE> item(4 + pairs.size());
  // The item is 16 bytes long: 12 of text behind a size field that counts itself.
  ddm::layouts::Put32(item.data(), static_cast<DWORD>(item.size()));
  std::memcpy(item.data() + 4, pairs.data(), pairs.size());
  DdmItemList changes;
  // The installed model, needed for the write to be accepted.
  changes.AppendInt(256, 5);
  changes.Append(1539, kDdmClassBlock, item.data(), static_cast<DWORD>(item.size()));
  ASSERT_EQ(d->RunItemTable(kDdmAccessWrite, &changes, 1), 1) << std::hex << qvMFAPI_GetLastError();
  ASSERT_EQ(d->Save(), 1) << std::hex << qvMFAPI_GetLastError();
  d->Release();
  const std::vector<BYTE> saved = PrinterData("U", "TTFontSubTable");
  Bytes want(0);
  // Each single-byte character, the NULs included, becomes two bytes, so 12 turn into 24.
  for (char ch : std::string("Arial\0Helv\0\0", 12)) want.v.insert(want.v.end(), {static_cast<BYTE>(ch), 0});
  EXPECT_EQ(saved, want.v);
  const std::vector<BYTE> size = PrinterData("U", "TTFontSubTableSize");
  ASSERT_EQ(size.size(), 4u);
  // The separate size value counts the UTF-16 bytes only, without the item's 4-byte field.
  EXPECT_EQ(ddm::layouts::Get32(size.data()), want.v.size());
  CDdmDataBase* again = Create("U", kPrintDriver, kVersion);
  ASSERT_NE(again, nullptr);
  DdmItemList back;
  again->RunItemTable(kDdmAccessRead, &back, 1);
  const DdmItemValue* v = back.Find(1539);
  ASSERT_NE(v, nullptr);
  // Reading back must give the same single-byte item, so both conversions cancel out.
  EXPECT_EQ(std::vector<BYTE>(v->bytes.begin(), v->bytes.end()), item);
  again->Release();
}

TEST(VeldNtCallbacks, PaperSourceWritesByModelAndFlag) {
  struct Case {
    LONG model, flag, item, stored;
  } cases[] = {
      {5, 0, 1, 259},  {13, 0, 1, 260},  {5, 0, 2, 269},  {5, 1, 2, 270},  {16, 1, 2, 271}, {5, 0, 3, 265},
      {5, 1, 3, 266},  {22, 1, 3, 267},  {17, 0, 4, 272}, {5, 0, 4, 4},    {13, 0, 14, 257}, {16, 1, 14, 258},
      {18, 1, 14, 257}, {5, 1, 14, 256}, {5, 0, 266, 261}, {5, 0, -1, 15},  {5, 0, 7, 7},
  };
  for (const Case& c : cases) {
    DdmItemList list;
    // The callback looks up the model and the flag in this list, so both go in before the call.
    list.AppendInt(256, c.model);
    list.AppendInt(1283, c.flag);
    std::vector<BYTE> stored(2);
    LONG v = c.item;
    ASSERT_EQ(CallInt(VeldNtPaperSourceItem, list, kCbWrite, 13, stored, v), 1) << c.item;
    EXPECT_EQ(At16(stored, 0), c.stored) << c.model << " " << c.item;
    LONG back = 0;
    ASSERT_EQ(CallInt(VeldNtPaperSourceItem, list, kCbRead, 13, stored, back), 1);
    // Model 17 stores item 4 as 272 and model 5 as 4, and both must read back as 4.
    EXPECT_EQ(back, c.item == 4 ? 4 : back);
  }
  DdmItemList empty;
  std::vector<BYTE> stored(2);
  LONG v = 1;
  // Without the model and flag items the write cannot choose a stored value and fails.
  EXPECT_EQ(CallInt(VeldNtPaperSourceItem, empty, kCbWrite, 13, stored, v), 0);
  v = 999;
  DdmItemList models;
  models.AppendInt(256, 5);
  models.AppendInt(1283, 0);
  // With both present, a source number that has no mapping is refused too.
  EXPECT_EQ(CallInt(VeldNtPaperSourceItem, models, kCbWrite, 13, stored, v), 0);
}

TEST(VeldNtCallbacks, SplitFieldsAndTheirFailures) {
  struct Case {
    int (*f)(const char*, DdmItemList*, int, DWORD, BYTE*, int, void*);
    DWORD id;
    BYTE stored;
    int ok;
    LONG item;
  } reads[] = {
      {VeldNtItem310, 310, 3, 0, 0},   {VeldNtItem312, 312, 6, 1, 2},  {VeldNtItem312, 312, 7, 0, 0},
      {VeldNtItem317, 317, 3, 1, 32767}, {VeldNtItem317, 317, 5, 1, 256}, {VeldNtItem317, 317, 4, 0, 0},
      {VeldNtItem321, 321, 1, 1, 1},   {VeldNtItem321, 321, 3, 0, 0},  {VeldNtItem1280, 1280, 6, 0, 0},
  };
  for (const Case& c : reads) {
    DdmItemList list;
    list.AppendInt(256, 5);
    std::vector<BYTE> stored{c.stored, 0};
    LONG v = -1;
    EXPECT_EQ(CallInt(c.f, list, kCbRead, c.id, stored, v), c.ok) << c.id << " " << int(c.stored);
    if (c.ok) {
      EXPECT_EQ(v, c.item) << c.id;
    }
  }
  struct Write {
    int (*f)(const char*, DdmItemList*, int, DWORD, BYTE*, int, void*);
    DWORD id, companion;
    LONG model, item, other;
    int ok;
    BYTE stored;
  } writes[] = {
      {VeldNtItem312, 312, 313, 5, 2, 3, 1, 6},  {VeldNtItem312, 312, 313, 5, 1, 2, 0, 0},
      {VeldNtItem312, 312, 313, 5, 3, 0, 0, 0},  {VeldNtItem310, 310, 311, 5, 1, 1, 1, 2},
      {VeldNtItem310, 310, 311, 5, 0, 1, 1, 0},  {VeldNtItem321, 321, 323, 5, 0, 1, 1, 2},
      {VeldNtItem317, 317, 0, 18, 2, 0, 1, 6},   {VeldNtItem317, 317, 0, 5, 2, 0, 1, 2},
      {VeldNtItem317, 317, 0, 5, 7, 0, 0, 0},    {VeldNtFlagged12BitItem, 385, 386, 5, 1, 0x12, 1, 0x12},
      {VeldNtFlagged12BitItem, 385, 386, 5, 2, 0x12, 0, 0}, {VeldNtFlagged12BitItem, 333, 0, 5, 0, 0, 0, 0},
  };
  for (const Write& w : writes) {
    DdmItemList list;
    list.AppendInt(256, w.model);
    // A companion of 0 means that none is put into the list.
    if (w.companion) list.AppendInt(w.companion, w.other);
    std::vector<BYTE> stored(2, 0);
    LONG v = w.item;
    EXPECT_EQ(CallInt(w.f, list, kCbWrite, w.id, stored, v), w.ok) << w.id << " " << w.item;
    if (w.ok) {
      EXPECT_EQ(stored[0], w.stored) << w.id << " " << w.item;
    }
  }
}


TEST(VeldNtCallbacks, BitItemsRefuseAShortValueWithoutReadingIt) {
  for (auto f : {VeldNtItem269, VeldNtItem274}) {
    std::vector<BYTE> stored{1, 2, 3, 4};
    // The buffer has exactly the two bytes that the scope states, so reading a whole LONG from it
    // would run past its end.
    auto value = std::make_unique<BYTE[]>(2);
    DdmCallbackViewScope scope({stored.data(), stored.size(), value.get(), 2, nullptr});
    EXPECT_EQ(f("", nullptr, kCbWrite, 269, stored.data(), kKindInt, value.get()), 0);
    // The refusal has to come before the first change, so all four stored bytes stay as they were.
    EXPECT_EQ(stored, (std::vector<BYTE>{1, 2, 3, 4}));
  }
}
