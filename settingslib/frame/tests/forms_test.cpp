/*
 * Exercises how a printer object stores custom paper: numbered user papers in the driver data,
 * named forms in the spooler and per-user forms in the registry. FormsTest::Open sets up the
 * driver items, printer, supported driver and model, then creates the handle whose object the
 * tests call, directly or through the exports. The detail number given to Open decides which forms
 * are taken: 120 numbered ones, 1200 named ones, 1000 both. Stored forms are read back straight
 * from the spooler and registry, past the code under test. The lists of supported drivers and
 * models outlive a test, so its entries must be removed again.
 */
#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/spool/winspool.h"
#include "settingslib/catalogue/driver_catalogue.h"
#include "settingslib/ddm/ddm_adapter.h"
#include "settingslib/ddm/ddm_module_choice.h"
#include "settingslib/ddm/ddm_registry.h"
#include "settingslib/ddm/ddm_storage.h"
#include "settingslib/ddm/tests/ddm_test_support.h"
#include "settingslib/frame/exports.h"
#include "settingslib/frame/printer_object.h"
#include "settingslib/frame/registry.h"
#include "settingslib/frame/tests/trace_support.h"

extern "C" {
ApiHandle* qvPAPI_Create(HWND, const char*, DWORD);
int qvPAPI_Destroy(ApiHandle*);
int qvPAPI_SetForm(ApiHandle*, int, LONG, LONG);
int qvPAPI_SetFormEX(const char*, DWORD, int, LONG, LONG, const char*, int);
int qvPAPI_SetFormEX2(const char*, DWORD, LONG, LONG, const char*, LONG, LONG);
int qvPAPI_DeleteForm(const char*, DWORD, const char*, LONG);
int qvPAPI_Get(ApiHandle*, DriverInfoRecord*);
}

namespace {

const catalogue::DriverRow& kRow = catalogue::kFixtel42Fax;
const char* Driver() { return kRow.name.data(); }
const std::string kFormsKey = "Software\\Halvern Pellago\\QV Print Driver Data\\CustomForms";

// The driver data; `refuseSave` makes its save fail.
class Layout : public ddmtest::TableLayout<CDdmDevmodeOnly3> {
 public:
  using TableLayout::TableLayout;
  // Answers 0 without reaching the base class, so nothing is written when the failure is switched
  // on.
  int Save() override { return refuseSave ? 0 : TableLayout::Save(); }
  // Static because the layout object is made through CreateLayout and the tests hold no pointer to
  // it. TearDown clears it, so a test that stops halfway does not pass the failure on to the next
  // one.
  static inline bool refuseSave = false;
};

// User paper 3's short edge, long edge and name, and the output paper codes.
std::vector<BYTE> PrivateBytes(LONG outputPaper) {
  // The short edge lies at 0, the long edge at 4 and the 16-byte name at 8, all left zero. The
  // output paper at 24 has to agree with the offset of item 262 in the table that Open builds.
  std::vector<BYTE> b(40, 0);
  std::memcpy(b.data() + 24, &outputPaper, 4);
  return b;
}

// Open is called by each test instead of from SetUp, because the detail number and the output
// paper differ between tests.
class FormsTest : public ::testing::Test {
 protected:
  // Items 1313, 1323 and 1333 are the short edge, long edge and name of user paper 3. No other
  // numbered paper has items here, so a test that stores one has to use paper 3. The driver and
  // the model are registered before qvPAPI_Create, as the handle's object comes from the model's
  // creator function.
  void Open(LONG detail, LONG outputPaper = 0) {
    Layout::table = {ddmtest::Item(kDdmLocPrivate, -1, 1313, kDdmClassInt, 0, 4, kStInt32),
                     ddmtest::Item(kDdmLocPrivate, -1, 1323, kDdmClassInt, 4, 4, kStInt32),
                     ddmtest::Item(kDdmLocPrivate, -1, 1333, kDdmClassText, 8, 16, kStAnsi),
                     ddmtest::Item(kDdmLocPrivate, -1, 262, kDdmClassInt, 24, 4, kStInt32)};
    machine.AddPrinter(ddmtest::DriverPrinter("Forms", kRow, "2.5.0.0").Private(PrivateBytes(outputPaper), 7),
                       true);
    ddmtest::AddDriverFile(machine, "QVDRV.DLL", "2.5.0.0");
    AddSupportedDriver({Driver(), 0xFFFFFFFF, 0x02000000, 0x03000000});
    model = std::make_unique<RegisterPrtObjInfo>(Driver(), kKindPrinter, detail, 7, 0x02000000, 46,
                                                 CreatePrtObj<CDrvQvBase>);
    h = qvPAPI_Create(nullptr, "Forms", 0);
    ASSERT_NE(h, nullptr);
    obj = h->object;
  }
  // The handle is destroyed before the model it was created from leaves the list. Both checks
  // allow for an Open that stopped early or was not called.
  void TearDown() override {
    Layout::refuseSave = false;
    if (h) qvPAPI_Destroy(h);
    if (model) PrtObjInfoList().Remove(model->info());
    RemoveSupportedDriver(Driver());
  }
  // The spooler form's size in thousandths of a millimetre, or {-1, -1}.
  std::pair<LONG, LONG> SpoolerForm(const std::u16string& name) {
    HANDLE p = nullptr;
    if (!OpenPrinterA("Forms", &p, nullptr)) return {-1, -1};
    DWORD needed = 0;
    // The first call has no buffer and only asks for the size. A form the spooler does not know
    // ends in {-1, -1}, whether the size stays 0 or the second call fails.
    GetFormW(p, name.c_str(), 1, nullptr, 0, &needed);
    std::vector<BYTE> buffer(needed ? needed : 1);
    std::pair<LONG, LONG> out{-1, -1};
    if (needed && GetFormW(p, name.c_str(), 1, buffer.data(), needed, &needed)) {
      const auto* f = reinterpret_cast<const FORM_INFO_1W*>(buffer.data());
      out = {f->Size.cx, f->Size.cy};
    }
    ClosePrinter(p);
    return out;
  }
  // The user's forms key, as the driver's setup leaves it.
  static void MakeFormsKey() {
    HKEY k = nullptr;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, kFormsKey.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &k, nullptr) ==
        ERROR_SUCCESS)
      RegCloseKey(k);
  }
  // Empty when the subkey or the value is missing, so one helper proves both that a per-user form
  // exists and that it is gone. The subkey is the encoded form name, not the plain one.
  std::optional<DWORD> Registered(const std::string& subkey, const char16_t* value) {
    return plat::RegReadDword(HKEY_CURRENT_USER, plat::AnsiToUtf16(kFormsKey + "\\" + subkey), value);
  }

  // Declared first, so it is built before the driver data registration and the model and destroyed
  // after them.
  plat::testing::MachineFixture machine;
  ddm::testing::ScopedRegistration data{1, Driver(), 0x02000000, kDdmPlatformNt, CreateLayout<Layout>};
  std::unique_ptr<RegisterPrtObjInfo> model;
  ApiHandle* h = nullptr;
  CDrvQvBase* obj = nullptr;
};

TEST_F(FormsTest, NumberedUserPaperInInches) {
  Open(120, 264);
  LONG longEdge = -5, shortEdge = -5;
  char name[64] = "untouched";
  SetLastError(0);
  // The output arguments hold marker values, which shows that a failed read leaves the caller's
  // variables alone.
  EXPECT_EQ(obj->GetForm(3, &longEdge, &shortEdge, name, sizeof name), 0);  // never registered
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_FORM_NAME));
  EXPECT_EQ(longEdge, -5);
  EXPECT_EQ(shortEdge, -5);
  EXPECT_STREQ(name, "untouched");

  // The last argument is the unit, where 2 means hundredths of an inch and 3 is refused. With the
  // same edges and unit, a name of 15 characters fails and one of 14 passes.
  EXPECT_EQ(obj->SetForm(3, 1169, 827, std::string(15, 'n').c_str(), 2), 0);
  EXPECT_EQ(obj->SetForm(3, 1169, 827, "Letterhead", 3), 0);
  EXPECT_EQ(obj->SetForm(3, 1169, 827, std::string(14, 'n').c_str(), 2), 1);
  // 1169 hundredths of an inch are 296.9 mm and 827 are 210.06 mm, kept as the whole millimetres
  // 297 and 210. The spooler size has the short edge first. The form goes by the paper's number,
  // not by the name the caller passed.
  EXPECT_EQ(SpoolerForm(u"ユーザー定義3"), std::make_pair(210000, 297000));
  EXPECT_EQ(obj->GetForm(3, &longEdge, &shortEdge, name, sizeof name), 1);
  // GetForm answers in tenths of a millimetre, although the form was set in inches: 297 mm is
  // 2970.
  EXPECT_EQ(longEdge, 2970);
  EXPECT_EQ(shortEdge, 2100);
  EXPECT_STREQ(name, plat::Utf16ToAnsi(u"ユーザー定義3").c_str());
  // The driver items were saved: a fresh object reads them.
  ApiHandle* again = qvPAPI_Create(nullptr, "Forms", 0);
  ASSERT_NE(again, nullptr);
  again->object->CreatePDInfo();
  int value = 0;
  EXPECT_EQ(again->object->GetData(&value, 1313), 1);
  EXPECT_EQ(value, 2100);
  EXPECT_EQ(again->object->GetData(&value, 1323), 1);
  EXPECT_EQ(value, 2970);
  // The output paper is user paper 3: its long edge.
  LONG length = 0;
  // User paper codes begin at 262 for paper 1, so 264 is paper 3 and the length is the 2970 just
  // read from item 1323.
  EXPECT_EQ(again->object->GetOutputPaperLength(&length), 1);
  EXPECT_EQ(length, 2970);
  qvPAPI_Destroy(again);
  EXPECT_EQ(obj->SetForm_HJVer6(2970, 2100, "Named", 1, 1), 0);  // an older driver
}

TEST_F(FormsTest, OutputPaperLengthReadsTheFormOfItsOwnCode) {
  Open(120, 9);  // A4
  obj->CreatePDInfo();
  LONG length = 0;
  // Code 9 lies below the user paper codes and the user paper items are zero here, so the length
  // cannot come from them. 2970 is A4's 297 mm in tenths.
  EXPECT_EQ(obj->GetOutputPaperLength(&length), 1);
  EXPECT_EQ(length, 2970);
}

TEST_F(FormsTest, NamedFormsOfTheNewerDrivers) {
  Open(1000);  // takes both kinds of form
  EXPECT_EQ(obj->SetForm_HJVer6(2970, 2100, std::string(32, 'n').c_str(), 1, 2), 0);
  EXPECT_EQ(obj->SetForm_HJVer6(2970, 2100, "", 1, 2), 0);
  // The last argument is the sharing: 1 puts the form in the spooler, 2 under the user's forms
  // key. With 1 no forms key is needed, which is why this works before MakeFormsKey.
  EXPECT_EQ(obj->SetForm_HJVer6(2970, 2100, std::string(31, 'n').c_str(), 1, 1), 1);
  EXPECT_EQ(SpoolerForm(plat::AnsiToUtf16(std::string(31, 'n'))), std::make_pair(210000, 297000));
  EXPECT_EQ(obj->SetForm(3, 2970, 2100, "Three", 1), 1);
  EXPECT_EQ(obj->SetForm(4, 2970, 2100, "Four", 1), 0);  // the driver has no items for paper 4

  // A subkey name is the form name's UTF-16 units, each as four lower-case hex digits: A, 5 and W
  // are 0041, 0035 and 0057, and the two characters of the second name are 7528 and 7d19.
  struct Case {
    std::u16string name;
    std::string subkey;
  } cases[] = {{u"A5W", "004100350057"}, {u"用紙", "75287d19"}};
  MakeFormsKey();
  for (const Case& c : cases) {
    // Unit 2 again, rounded to whole millimetres: 850 is 215.9 mm and becomes 216000, 1100 is
    // 279.4 mm and becomes 279000. The first argument is stored as the length even when it is the
    // smaller one.
    EXPECT_EQ(obj->SetForm_HJVer6(850, 1100, plat::Utf16ToAnsi(c.name).c_str(), 2, 2), 1) << c.subkey;
    EXPECT_EQ(Registered(c.subkey, u"FormLength"), 216000u) << c.subkey;
    EXPECT_EQ(Registered(c.subkey, u"FormWidth"), 279000u) << c.subkey;
    EXPECT_EQ(obj->DeleteForm_HJVer6(plat::Utf16ToAnsi(c.name).c_str(), 2), 1) << c.subkey;
    EXPECT_FALSE(Registered(c.subkey, u"FormLength")) << c.subkey;
    // The second deletion finds nothing and answers 0, so the 1 above came from a real removal.
    EXPECT_EQ(obj->DeleteForm_HJVer6(plat::Utf16ToAnsi(c.name).c_str(), 2), 0) << c.subkey;
  }
  EXPECT_EQ(obj->DeleteForm_HJVer6(std::string(31, 'n').c_str(), 1), 1);
  EXPECT_EQ(SpoolerForm(plat::AnsiToUtf16(std::string(31, 'n'))).first, -1);
}

// A deleted form whose driver data cannot be saved answers 0; the form stays deleted.
TEST_F(FormsTest, DeletionWhoseDriverDataCannotBeSavedFails) {
  Open(1000);
  MakeFormsKey();
  const std::string name(31, 'n');
  // Sharing 1 deletes from the spooler and 2 from the registry; both must report the failed save
  // in the same way.
  for (int sharing : {1, 2}) {
    SCOPED_TRACE(sharing);
    ASSERT_EQ(obj->SetForm_HJVer6(2970, 2100, name.c_str(), 1, sharing), 1);
    Layout::refuseSave = true;
    EXPECT_EQ(obj->DeleteForm_HJVer6(name.c_str(), sharing), 0);
    Layout::refuseSave = false;
    if (sharing == 1) {
      EXPECT_EQ(SpoolerForm(plat::AnsiToUtf16(name)).first, -1);
    }
    EXPECT_EQ(obj->DeleteForm_HJVer6(name.c_str(), sharing), 0);  // nothing left to delete
  }
}

// A delete that finds no form answers 0 and ends nothing: the object's working data stays as it was.
TEST_F(FormsTest, AFailedDeletionEndsNothing) {
  Open(1000);
  // A second handle with trace logging, since the entry and exit rows checked below are trace
  // output.
  ApiHandle* traced = qvPAPI_Create(nullptr, "Forms", kLogTrace);
  ASSERT_NE(traced, nullptr);
  ASSERT_EQ(traced->object->CreatePDInfo(), 1);
  // The three ways to find no form: not in the spooler, not under an existing forms key, and no
  // forms key at all.
  const struct {
    int sharing;
    bool formsKey;
  } cases[] = {{1, true}, {2, true}, {2, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "sharing " << c.sharing << " key " << c.formsKey);
    if (c.formsKey) MakeFormsKey();
    else RegDeleteKeyA(HKEY_CURRENT_USER, kFormsKey.c_str());
    // An unsaved marker value. If the deletion ended the working data, 1234 could not be read back
    // after it.
    ASSERT_EQ(traced->object->SetData(1234, 1313), 1);
    // Opened after SetData, so the captured rows belong to the deletion alone and its own opening
    // row comes first.
    SinkScope s;
    EXPECT_EQ(traced->object->DeleteForm_HJVer6("NoSuchForm", c.sharing), 0);
    const std::vector<std::string> rows = s.sink.Texts();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front(), "ユーザー定義用紙の削除 CDrvQvBase::DeleteForm_HJVer6(){");
    EXPECT_EQ(s.sink.Count("プリンタオブジェクト処理終了 CDrvQvBase::EndFunction(){"), 0);
    EXPECT_EQ(rows.back(), "}");
    int value = 0;
    EXPECT_EQ(traced->object->GetData(&value, 1313), 1);
    EXPECT_EQ(value, 1234);
  }
  qvPAPI_Destroy(traced);
}

TEST_F(FormsTest, WithoutTheFormsKeyNoPerUserFormIsMade) {
  Open(1200);
  EXPECT_EQ(obj->SetForm_HJVer6(2970, 2100, "A5W", 1, 2), 0);
  // RegisterCustomForm takes thousandths of a millimetre, length first, while SetForm_HJVer6 above
  // takes tenths for unit 1.
  EXPECT_EQ(obj->RegisterCustomForm(297000, 210000, "A5W"), 0);
  HKEY k = nullptr;
  // A refused form must not create the key as a side effect either.
  EXPECT_NE(RegOpenKeyExA(HKEY_CURRENT_USER, kFormsKey.c_str(), 0, KEY_READ, &k), ERROR_SUCCESS);
  if (k) RegCloseKey(k);
}

TEST_F(FormsTest, TwentyPerUserFormsAtMost) {
  Open(1200);
  MakeFormsKey();
  for (int i = 0; i < 20; ++i) ASSERT_EQ(obj->RegisterCustomForm(1000 + i, 900, ("F" + std::to_string(i)).c_str()), 1);
  // The limit is on the number of subkeys. F20 would be the twenty-first, while F7 replaces its
  // own entry (1007 becomes 5000) and leaves the count at twenty.
  EXPECT_EQ(obj->RegisterCustomForm(5000, 4000, "F20"), 0);
  EXPECT_EQ(obj->RegisterCustomForm(5000, 4000, "F7"), 1);  // an existing form is overwritten
  EXPECT_EQ(Registered(EncodeCustomFormName(u"F7"), u"FormLength"), 5000u);
}

// A subkey whose name is longer than the name buffer still counts among the twenty: 128 double-byte
// characters, within the registry's 255, are 256 bytes in code page 932.
TEST_F(FormsTest, ALongSubkeyNameCountsAmongTheTwenty) {
  Open(1200);
  MakeFormsKey();
  HKEY k = nullptr;
  std::string wide;
  for (int i = 0; i < 128; ++i) wide += "\x83\x41";
  ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, (kFormsKey + "\\" + wide).c_str(), 0, nullptr, 0,
                            KEY_WRITE, nullptr, &k, nullptr),
            ERROR_SUCCESS);
  RegCloseKey(k);
  // The long subkey and F0 to F18 make twenty, so F19 is one too many.
  for (int i = 0; i < 19; ++i) ASSERT_EQ(obj->RegisterCustomForm(1000 + i, 900, ("F" + std::to_string(i)).c_str()), 1);
  EXPECT_EQ(obj->RegisterCustomForm(5000, 4000, "F19"), 0);
  // The refusal must come before the subkey is created, or an empty F19 would stay behind.
  EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, (kFormsKey + "\\" + EncodeCustomFormName(u"F19")).c_str(), 0, KEY_READ,
                          &k),
            ERROR_FILE_NOT_FOUND);
}

TEST_F(FormsTest, SizeChecksAndUserPaperCodes) {
  Open(120);
  // Smallest and largest long edge, then smallest and largest short edge, in tenths of a
  // millimetre; the inch row holds the same limits in hundredths of an inch, as 98.0 mm is 3.86
  // inches.
  const LONG mm[4] = {980, 4830, 890, 3200};
  const LONG inch[4] = {386, 1901, 350, 1260};
  // Limits are inclusive and equal edges pass, as 980 by 980 shows. 979 and 3201 each miss a limit
  // by one. 1500 by 1600 is within both ranges but has its short edge longer than its long edge.
  // 2970 passes as tenths of a millimetre, yet as hundredths of an inch it exceeds 1901.
  struct Case {
    int n;
    LONG longEdge, shortEdge;
    int unit, answer;
  } cases[] = {
      {1, 2970, 2100, 1, 1}, {20, 980, 980, 1, 1}, {21, 2970, 2100, 1, 0}, {0, 2970, 2100, 1, 0},
      {5, 979, 890, 1, 0},   {5, 4830, 3201, 1, 0}, {5, 1500, 1600, 1, 0}, {5, 1169, 827, 2, 1},
      {5, 2970, 2100, 2, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(obj->CheckUserFormSize(1, 20, mm, inch, c.n, c.longEdge, c.shortEdge, c.unit), c.answer)
        << c.n << " " << c.longEdge << " " << c.shortEdge;
  // The codes form two runs: 262 to 266 are papers 1 to 5, and 287 to 301 are papers 6 to 20 (code
  // minus 281). 267 falls in the gap and 302 after the end, and both answer 0.
  const std::pair<LONG, int> codes[] = {{262, 1}, {266, 5}, {287, 6}, {301, 20}, {267, 0}, {302, 0}};
  for (const auto& [code, index] : codes) EXPECT_EQ(obj->GetUserFormIndex(code), index) << code;
}

TEST_F(FormsTest, FormExports) {
  Open(1200);
  SinkScope s;
  EXPECT_EQ(qvPAPI_SetFormEX2("Forms", kLogError, 2970, 2100, "Wide", 1, 1), 1);
  EXPECT_EQ(SpoolerForm(u"Wide"), std::make_pair(210000, 297000));
  EXPECT_EQ(qvPAPI_SetFormEX("Forms", kLogError, 1, 2970, 2100, "One", 1), 0);  // the newer drivers: 4331
  // One row for two calls: the successful one logs nothing at this level.
  EXPECT_EQ(s.sink.rows.size(), 1u);
  EXPECT_EQ(qvPAPI_DeleteForm("Forms", kLogError, "Wide", 1), 1);
  EXPECT_EQ(qvPAPI_DeleteForm("Forms", kLogError, "Wide", 1), 0);
  EXPECT_EQ(qvPAPI_SetForm(h, 1, 297, 210), 0);  // not a kind-1 handle
  // Once the driver is no longer supported, the export refuses the form before anything reaches
  // the spooler.
  RemoveSupportedDriver(Driver());
  EXPECT_EQ(qvPAPI_SetFormEX2("Forms", 0, 2970, 2100, "Late", 1, 1), 0);
  EXPECT_EQ(SpoolerForm(u"Late").first, -1);
}

TEST_F(FormsTest, OlderDriversTakeNumberedFormsOnly) {
  Open(120);
  SinkScope s;
  EXPECT_EQ(qvPAPI_SetFormEX2("Forms", kLogError, 2970, 2100, "Wide", 1, 1), 0);
  EXPECT_EQ(s.sink.rows.size(), 1u);  // 4331
  EXPECT_EQ(qvPAPI_SetFormEX("Forms", 0, 3, 2970, 2100, "Three", 1), 1);
  EXPECT_EQ(SpoolerForm(u"ユーザー定義3"), std::make_pair(210000, 297000));
}

// The newer drivers keep their form database in the module's data: a device-mode-only driver has none.
int SetDevmodeAnswer(CDrvQvBase* obj, ApiHandle* h) {
  DriverInfoRecord r{};
  // -1 keeps a handle without a device mode apart from SetDevmode's own answers 0 and 1.
  if (qvPAPI_Get(h, &r) != 1 || !r.devmode) return -1;
  // The copy takes in the driver's private bytes, which follow the public part, so the size is
  // dmSize plus dmDriverExtra.
  std::vector<BYTE> dm(static_cast<const BYTE*>(r.devmode),
                       static_cast<const BYTE*>(r.devmode) + r.dmSize + r.dmDriverExtra);
  return obj->SetDevmode(reinterpret_cast<const DEVMODEA*>(dm.data()));
}

TEST_F(FormsTest, SetDevmodeOfAnOlderDriver) {
  Open(120);
  EXPECT_EQ(SetDevmodeAnswer(obj, h), 1);
}

TEST_F(FormsTest, SetDevmodeLoadsTheFormDatabaseOfTheNewerDrivers) {
  Open(1200);
  EXPECT_EQ(SetDevmodeAnswer(obj, h), 0);
}

// The module's list blocks are its own.
int ModuleLocations(const char*, void* session, void*, DWORD flags, DdmDataLocation* l) {
  // Claims block 1500 alone, and only with an open session and the maker group flag; other
  // requests get 0.
  if (!session || !(flags & kDdmMakerGroup) || l->number != 1500) return 0;
  l->kind = kDdmKindCustom;
  // Answers 1 for operation 2 and moves no data, so the block keeps whatever the test or
  // LoadFormDB puts in it.
  l->readerWriter = [](int op, DdmDataLocation*, DdmDataBlock*) { return op == 2 ? 1 : 0; };
  return 1;
}

using ModuleLayout = ddmtest::TableLayout<CDdmDllAdapter>;

// With the driver's module the form database is the module's list of paper entries, a record each: the
// entry's name read as a number (held at the end of the 32-bit range past it), then its items 547, 548, 546
// and 545.
TEST(FormDatabase, IsTheModulesListOfPaperEntries) {
  plat::testing::MachineFixture machine;
  ModuleLayout::table = {ddmtest::Item(5, 1500, 0xC001, kDdmClassBlock, 0, 0, kStNone)};
  ModuleLayout::locations = {1500};
  ddm::testing::ScopedRegistration data{1, Driver(), 0x02000000, kDdmPlatformNt, CreateLayout<ModuleLayout>,
                                        ModuleLocations};
  // The values are chosen so that a record in its proper order, 547, 548, 546, 545, counts
  // upwards: an entry starting at 10 gives 10, 11, 12, 13.
  auto entry = [](const char* name, LONG first) {
    return nlohmann::json{{"name", name},
                          {"values", {{"545", first + 3}, {"546", first + 2}, {"547", first}, {"548", first + 1}}}};
  };
  // The name 7x reads as 7. 4294967416 is 2^32 + 120, so cutting it to 32 bits would give 120
  // again, the first entry's number; holding it at the end of the range gives 2147483647.
  const nlohmann::json store = {{"values", {{"545", 0}, {"546", 0}, {"547", 0}, {"548", 0}}},
                                {"strings", {{"1", {{"size", 64}, {"text", "Forms"}}}}},
                                {"lists", {{"4", {entry("120", 10), entry("7x", 20), entry("4294967416", 30)}}}}};
  const std::string module =
      ddmtest::InstallModuleDouble(machine, std::string(LMD_BIN_DIR) + "/libddm_double_full.so", "Forms", store);
  machine.AddPrinter(ddmtest::DriverPrinter("Forms", kRow, "2.5.20.5", {"QVRES.DLL", module}), true);
  ddmtest::AddDriverFile(machine, "QVDRV.DLL", "2.5.20.5");
  AddSupportedDriver({Driver(), 0xFFFFFFFF, 0x02000000, 0x03000000});
  RegisterPrtObjInfo model(Driver(), kKindPrinter, 1200, 7, 0x02000000, 46, CreatePrtObj<CDrvQvBase>);
  ApiHandle* h = qvPAPI_Create(nullptr, "Forms", 0);
  ASSERT_NE(h, nullptr);
  ASSERT_EQ(h->object->CreatePDInfo(), 1);
  ASSERT_NE(h->object->masterData(), nullptr);
  DdmDataBlock* block = h->object->masterData()->FindDataBlock(1500);
  ASSERT_NE(block, nullptr);
  // Old contents that LoadFormDB has to replace and not append to.
  block->buffer.assign(4, 0xEE);
  block->size = 4;

  // The module's item reads, recorded in their order.
  auto* adapter = dynamic_cast<CDdmDllAdapter*>(h->object->masterData());
  ASSERT_NE(adapter, nullptr);
  auto& fn = const_cast<DdmModuleFunctions&>(adapter->functions());
  // Static because the replacement is a plain function pointer and its lambda can capture nothing.
  static PFN_DdmDLL_GetValue moduleGetValue;
  static std::vector<int> reads;
  moduleGetValue = fn.GetValue;
  reads.clear();
  fn.GetValue = [](DdmModuleSession session, int id, LONG* value) {
    reads.push_back(id);
    return moduleGetValue(session, id, value);
  };
  EXPECT_EQ(h->object->LoadFormDB(), 1);
  // The table belongs to the adapter, so the real function goes back before the object is used
  // further.
  fn.GetValue = moduleGetValue;
  // The items are read in ascending order, which differs from their order in the record.
  EXPECT_EQ(reads, (std::vector<int>{545, 546, 547, 548, 545, 546, 547, 548, 545, 546, 547, 548}));
  // Total size in bytes, number of records, then five values a record: 2 + 3 * 5 = 17 values of 4
  // bytes, which is 68.
  const LONG want[] = {68, 3, 120, 10, 11, 12, 13, 7, 20, 21, 22, 23, 2147483647, 30, 31, 32, 33};
  EXPECT_EQ(block->size, sizeof want);
  // Fatal on purpose, because the copy below reads that many bytes from the buffer.
  ASSERT_EQ(block->buffer.size(), sizeof want);
  LONG got[std::size(want)];
  std::memcpy(got, block->buffer.data(), sizeof got);
  EXPECT_TRUE(std::equal(std::begin(want), std::end(want), std::begin(got)));
  qvPAPI_Destroy(h);
  PrtObjInfoList().Remove(model.info());
  RemoveSupportedDriver(Driver());
}

}  // namespace
