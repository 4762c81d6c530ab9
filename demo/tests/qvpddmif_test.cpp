// The demo machine's data-manager module of the Morbeth 7000 PS driver, on a copy of the built demo machine.
#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/gdi/wingdi.h"
#include "platform/spool/winspool.h"
#include "platform/testing/fixture.h"
#include "platform/testing/store_snapshot.h"
#include "platform/win/module.h"
#include "settingslib/ddm/ddm_adapter.h"
#include "settingslib/ddm/ddm_errors.h"
#include "settingslib/ddm/ddm_module.h"
#include "settingslib/ddm/ddm_registry.h"
#include "settingslib/ddm/ddm_session.h"
#include "settingslib/ddm/locations/ddm_locations.h"
#include "settingslib/frame/exports.h"
#include "settingslib/frame/printer_object.h"
#include "settingslib/frame/records.h"
#include "settingslib/models/lorvan/lorvan.h"
#include "settingslib/models/tembrol/tembrol.h"
#include "settingslib/models/tembrol/tembrolfax_variant1.h"
#include "settingslib/models/tests/model_fixture.h"

extern "C" {
// Declared by hand with C linkage, so the linker matches the names alone; a changed parameter list
// has to be carried over here.
ApiHandle* qvPAPI_Create(HWND, const char*, DWORD);
int qvPAPI_SetEX(ApiHandle*, const char*);
int qvPAPI_SetDefaultPrinter(ApiHandle*, int);
int qvPAPI_Get(ApiHandle*, DriverInfoRecord*);
int qvPAPI_Destroy(ApiHandle*);
HDC qvPAPI_CreateDC(ApiHandle*);
DeviceInfo* qvPAPI_CreateDevice(const char*, DWORD);
int qvPAPI_SetDefaultDevice(DeviceInfo*);
int qvPAPI_DestroyDevice(DeviceInfo*);
int qvPAPI_DeleteDC(ApiHandle*, HDC);
}

namespace {

constexpr char kPrinter[] = "Lorvan MFP";

// The demo printer on a copy of the built demo machine, opened as the model tests open theirs.
class DemoModuleTest : public modeltest::ModelTest {
 protected:
  void SetUp() override {
    plat::CopyMachineFolder(std::string(LMD_BIN_DIR) + "/demo/machine", machine.folder());
    printer = kPrinter;
  }
  // The device mode the printer object hands out.
  DEVMODEA Devmode() {
    DriverInfoRecord r{};
    DEVMODEA dm{};
    // When the call fails the zeroed structure is returned, so the comparison in the test fails
    // instead of reading stray memory. Just the public part is copied.
    if (qvPAPI_Get(h, &r) && r.devmode) std::memcpy(&dm, r.devmode, sizeof dm);
    return dm;
  }
};

TEST_F(DemoModuleTest, TheDemoPrinterGetsItsModelObject) {
  ASSERT_NE(Open(), nullptr) << qvMFAPI_GetLastError();
  EXPECT_NE(dynamic_cast<CQvDdmLorvan*>(h->object), nullptr);
  EXPECT_EQ(qvPAPI_SetEX(h, "Copies:1"), 1);
  // Paper 9 is A4. The setting string names only the copies, so this is the value the printer
  // starts with, and the device mode has to agree.
  EXPECT_EQ(Working(8), 9);
  DEVMODEA dm = Devmode();
  EXPECT_EQ(dm.dmPaperSize, 9);
  EXPECT_EQ(dm.dmDriverExtra, 600);
}

// The Tembrol printer and its fax driver keep their settings in the same module.
TEST_F(DemoModuleTest, TheTembrolPrinterAndFaxGetTheirModelObjects) {
  printer = "Tembrol";
  ASSERT_NE(Open(), nullptr) << qvMFAPI_GetLastError();
  EXPECT_NE(ObjectAs<CQvDdmTembrol>(), nullptr);
  EXPECT_EQ(qvPAPI_SetEX(h, "PaperSize:A3"), 1);
  EXPECT_EQ(Working(8), 8);
  // Stores the settings; the fax half of the test reads its own back further down, after closing.
  EXPECT_EQ(qvPAPI_SetDefaultPrinter(h, 0), 1);
  Close();
  printer = "Tembrol FAX";
  ASSERT_NE(Open(), nullptr) << qvMFAPI_GetLastError();
  EXPECT_NE(ObjectAs<CQvDdmTembrolFAXVariant1>(), nullptr);
  EXPECT_EQ(qvPAPI_SetEX(h, "FaxRes:200X200"), 1) << qvMFAPI_GetLastError();
  EXPECT_EQ(Working(523), 1);
  EXPECT_EQ(qvPAPI_SetEX(h, "FaxToName:Sales,FaxToNumber:\"0123456789[G3]\""), 1) << qvMFAPI_GetLastError();
  EXPECT_EQ(Working(380), 1);
  ASSERT_NE(FaxBookRecord(0), nullptr);
  // The part in square brackets is not in the number that the record holds.
  EXPECT_EQ(modeltest::ReadFaxRecord(FaxBookRecord(0)).number, "0123456789");
  EXPECT_EQ(qvPAPI_SetDefaultPrinter(h, 0), 1);
  Close();
  // What was stored, read back through the fax driver's own registration: every row of its item table answers.
  DdmSession* s = nullptr;
  ASSERT_EQ(DdmOpenSession("Tembrol FAX", &s), 1);
  CDdmDataBase* d = DdmCreateDataObject(s);
  DdmItemList list;
  // A missing data object gives -1, so the test reports a failure here and still goes on to close
  // the session.
  EXPECT_EQ(d ? d->RunItemTable(kDdmAccessRead, &list, 1) : -1, 1) << qvMFAPI_GetLastError();
  if (d) d->Release();
  DdmCloseSession(s);
  const DdmItemValue* book = FindItemValue(&list, 0xCF02);
  ASSERT_NE(book, nullptr);
  EXPECT_EQ(modeltest::ReadFaxRecord(book->bytes.data()).number, "0123456789");
  EXPECT_EQ(FindItemValue(&list, 380)->Int(), 1);
}

TEST_F(DemoModuleTest, SettingsReachTheModuleAndTheDeviceMode) {
  ASSERT_NE(Open(), nullptr) << qvMFAPI_GetLastError();
  ASSERT_EQ(qvPAPI_SetEX(h, "PaperSize:A3,Orientation:Land,Copies:3,PaperSource:Tray2"), 1);
  ASSERT_EQ(qvPAPI_SetDefaultPrinter(h, 0), 1);
  // Opens the printer again after the save, so the values below come from what was stored. A3 is
  // paper 8 and landscape is 2; Tray2 must arrive as source 3 both in the device mode and in item
  // 265.
  ASSERT_NE(Open(), nullptr);
  DEVMODEA dm = Devmode();
  EXPECT_EQ(dm.dmPaperSize, 8);
  EXPECT_EQ(dm.dmOrientation, 2);
  EXPECT_EQ(dm.dmCopies, 3);
  EXPECT_EQ(dm.dmDefaultSource, 3);
  EXPECT_EQ(Working(8), 8);
  EXPECT_EQ(Working(7), 2);
  EXPECT_EQ(Working(12), 3);
  EXPECT_EQ(Working(265), 3);
}

// A job's device context carries the settings without committing them.
TEST_F(DemoModuleTest, ThePrintContextCarriesTheSettings) {
  ASSERT_NE(Open(), nullptr);
  ASSERT_EQ(qvPAPI_SetEX(h, "PaperSize:A3,Orientation:Land"), 1);
  HDC dc = qvPAPI_CreateDC(h);
  ASSERT_NE(dc, nullptr);
  // A3 in landscape is 420 by 297 mm, and the printable area is 9 mm less each way: 411 and 288.
  EXPECT_EQ(GetDeviceCaps(dc, HORZSIZE), 411);  // the printable area of A3 across, in millimetres
  EXPECT_EQ(GetDeviceCaps(dc, VERTSIZE), 288);
  EXPECT_EQ(qvPAPI_DeleteDC(h, dc), 1);
  ASSERT_NE(Open(), nullptr);
  // Still A4, because the settings were given to the device context and never saved.
  EXPECT_EQ(Devmode().dmPaperSize, 9);
}

// Reads the printer's store straight from the spooler, past the module, so a test sees the bytes
// as they are kept. The result is empty when the printer or the value is missing.
std::vector<BYTE> PrinterStore() {
  HANDLE p = nullptr;
  std::u16string name = u"Lorvan MFP";
  if (!OpenPrinterW(name.c_str(), &p, nullptr)) return {};
  DWORD type = 0, need = 0;
  GetPrinterDataExW(p, u"QvpDdm", u"Settings", &type, nullptr, 0, &need);
  std::vector<BYTE> b(need);
  if (need) GetPrinterDataExW(p, u"QvpDdm", u"Settings", &type, b.data(), need, &need);
  ClosePrinter(p);
  return b;
}

bool Holds(const std::vector<BYTE>& bytes, const std::string& text) {
  return std::search(bytes.begin(), bytes.end(), text.begin(), text.end()) != bytes.end();
}

// A password reaches the module for the session but is never stored.
TEST_F(DemoModuleTest, PasswordsStayInTheSession) {
  ASSERT_NE(Open(), nullptr);
  // Saving another paper first makes sure that a store exists. The search for the password would
  // otherwise pass on an empty one.
  ASSERT_EQ(qvPAPI_SetEX(h, "PaperSize:B4"), 1);
  ASSERT_EQ(qvPAPI_SetDefaultPrinter(h, 0), 1);
  DeviceInfo* d = qvPAPI_CreateDevice(kPrinter, 0);
  ASSERT_NE(d, nullptr);
  lstrcpynA(d->text715, "90817263", 24);
  EXPECT_EQ(qvPAPI_SetDefaultDevice(d), 1);
  qvPAPI_DestroyDevice(d);
  std::vector<BYTE> stored = PrinterStore();
  ASSERT_FALSE(stored.empty());
  EXPECT_FALSE(Holds(stored, "90817263"));
  const plat::testing::StoreSnapshot now = plat::testing::StoreSnapshot::Take();
  // Looks through all files of the snapshot and not just the printer's value, in case the text
  // went elsewhere. The hex form is searched as well because a file may write binary values as
  // digits.
  for (const auto& [file, all] : now.files()) {
    EXPECT_EQ(all.find("90817263"), std::string::npos) << file;
    EXPECT_EQ(all.find("3930383137323633"), std::string::npos) << file;  // the same in hex
  }
  ASSERT_NE(Open(), nullptr);
  // Paper 12 is B4: the ordinary setting was kept although the password was not.
  EXPECT_EQ(Devmode().dmPaperSize, 12);
}

// The driver's item table, read and written through the module: every row answers, and the per-paper margin
// entries (block 0xC001) come back after a save.
TEST_F(DemoModuleTest, EveryRowOfTheItemTableAnswers) {
  DdmDriverRegistration reg{"Morbeth 7000 PS", kDdmPlatformNt, 0, nullptr, LocateModuleDriverDataNt6, 337};
  // Runs the whole item table once in the given direction. A write is followed by Save only if the
  // table succeeded, and the object is released either way. 0 stands for a failure, be it a
  // missing object, a refused row or a failed save.
  auto walk = [&](DdmItemList& list, int access) {
    CDdmDataBase* d = CreateDllAdapterFax(kPrinter, &reg);
    if (!d) return 0;
    int r = d->RunItemTable(access, &list, 1);
    if (r && access == kDdmAccessWrite) r = d->Save();
    d->Release();
    return r;
  };
  DdmItemList list;
  ASSERT_EQ(walk(list, kDdmAccessRead), 1) << qvMFAPI_GetLastError();
  EXPECT_EQ(list.Count(), 789u);  // the rows' access ids, each once
  auto text = [&](DWORD id) {
    const DdmItemValue* v = FindItemValue(&list, id);
    return v ? std::string(reinterpret_cast<const char*>(v->bytes.data())) : "<none>";
  };
  ASSERT_NE(FindItemValue(&list, 8), nullptr);
  EXPECT_EQ(FindItemValue(&list, 8)->Int(), 9);
  EXPECT_EQ(FindItemValue(&list, 0x411)->Int(), 0x1741);
  EXPECT_EQ(text(19), "A4");
  EXPECT_EQ(text(0x9001), "");  // a password entry reads as empty
  // The size of the module's font items, kFontSize.
  EXPECT_EQ(FindItemValue(&list, 304)->size(), 60u);

  // One margin record: paper 9 and its four values.
  const LONG record[] = {8 + 18, 1};
  // The block has 8 bytes of header, holding the total length and the number of records, then 2
  // bytes for the paper and 4 * 4 for the margins: 26 in all.
  std::vector<BYTE> margins(8 + 18, 0);
  std::memcpy(margins.data(), record, 8);
  const WORD paper = 9;
  // Four different values, so that a mix-up in their order would show.
  const LONG values[] = {10, 20, 40, 30};
  std::memcpy(margins.data() + 8, &paper, 2);
  std::memcpy(margins.data() + 10, values, 16);
  // The block that was read is taken out first, so that the list holds one 0xC001 block when it is
  // written.
  list.RemoveItems(0xC001);
  list.Append(0xC001, kDdmClassBlock, margins.data(), static_cast<DWORD>(margins.size()));
  FindItemValue(&list, 12)->bytes = {3, 0, 0, 0};
  ASSERT_EQ(walk(list, kDdmAccessWrite), 1) << qvMFAPI_GetLastError();

  DdmItemList again;
  ASSERT_EQ(walk(again, kDdmAccessRead), 1) << qvMFAPI_GetLastError();
  EXPECT_EQ(FindItemValue(&again, 12)->Int(), 3);
  const DdmItemValue* m = FindItemValue(&again, 0xC001);
  ASSERT_NE(m, nullptr);
  // The block read back may be longer than what was written, so just its first 26 bytes are
  // compared.
  ASSERT_GE(m->bytes.size(), margins.size());
  EXPECT_EQ(std::vector<BYTE>(m->bytes.begin(), m->bytes.begin() + static_cast<long>(margins.size())), margins);
}

// The module's own answers, called as a driver data object would.
class DemoModuleCalls : public DemoModuleTest {
 protected:
  // Loads the module from the copied machine, finds its functions by name and opens the session
  // that the tests share. The base SetUp must run first, as it puts the file in place.
  void SetUp() override {
    DemoModuleTest::SetUp();
    module = LoadLibraryA((machine.folder() / "windows/system32/spool/drivers/w32x86/3/QVPDDMIF.DLL").c_str());
    ASSERT_NE(module, nullptr);
    bind(init, "DdmDLL_InitializeEx");
    bind(term, "DdmDLL_Termination");
    bind(getValue, "DdmDLL_GetValue");
    bind(setValue, "DdmDLL_SetValue");
    bind(getText, "DdmDLL_GetStringData");
    bind(setText, "DdmDLL_SetStringData");
    bind(getFont, "DdmDLL_GetLogFontData");
    bind(extract, "DdmDLL_ExtractDevmode");
    bind(replace, "DdmDLL_ReplaceDevmode");
    bind(extractData, "DdmDLL_ExtractData");
    bind(replaceData, "DdmDLL_ReplaceData");
    bind(ids, "DdmDLL_GetSupportIDList");
    bind(save, "DdmDLL_SaveData");
    bind(saveForUser, "DdmDLL_SaveDataForUser");
    session = init(kPrinter, 1);
    ASSERT_NE(session, nullptr);
  }
  void TearDown() override {
    // The session is ended while the module is still loaded, since the code that frees it is in
    // there. The checks matter when SetUp stopped early and left one of the two null.
    if (session) term(session);
    if (module) FreeLibrary(module);
  }
  template <class F>
  void bind(F& f, const char* name) {
    f = reinterpret_cast<F>(GetProcAddress(module, name));
    ASSERT_NE(f, nullptr) << name;
  }
  // Hides the fixture's method of the same name: this one asks the module itself, first for the
  // size and then for the bytes, and includes the private part.
  std::vector<BYTE> Devmode() {
    DWORD size = 0;
    extract(session, &size, nullptr);
    std::vector<BYTE> dm(size);
    EXPECT_EQ(extract(session, &size, dm.data()), kDdmOk);
    return dm;
  }

  HMODULE module = nullptr;
  DdmModuleSession session = nullptr;
  PFN_DdmDLL_InitializeEx init = nullptr;
  PFN_DdmDLL_Termination term = nullptr;
  PFN_DdmDLL_GetValue getValue = nullptr;
  PFN_DdmDLL_SetValue setValue = nullptr;
  PFN_DdmDLL_GetStringData getText = nullptr;
  PFN_DdmDLL_SetStringData setText = nullptr;
  PFN_DdmDLL_GetLogFontData getFont = nullptr;
  PFN_DdmDLL_ExtractDevmode extract = nullptr;
  PFN_DdmDLL_ReplaceDevmode replace = nullptr;
  PFN_DdmDLL_ExtractData extractData = nullptr;
  PFN_DdmDLL_ReplaceData replaceData = nullptr;
  PFN_DdmDLL_GetSupportIDList ids = nullptr;
  PFN_DdmDLL_SaveData save = nullptr;
  PFN_DdmDLL_SaveDataForUser saveForUser = nullptr;
};

TEST_F(DemoModuleCalls, ItemsAnswerByTheirKind) {
  LONG v = 0;
  char buf[300] = {};
  DWORD size = 0;
  EXPECT_EQ(getValue(session, 8, &v), kDdmOk);
  EXPECT_EQ(v, 9);
  EXPECT_EQ(getValue(session, 19, &v), kDdmTextId);
  EXPECT_EQ(getValue(session, 304, &v), kDdmFontId);
  // An id that is in none of the item tables, unlike the two above, which exist but are of another
  // kind.
  EXPECT_EQ(getValue(session, 0x5000, &v), kDdmUnsupportedId);
  EXPECT_EQ(setValue(session, 19, 1), kDdmTextId);
  EXPECT_EQ(getText(session, 8, nullptr, &size), kDdmIntId);
  EXPECT_EQ(getText(session, 378, nullptr, &size), kDdmBufferTooSmall);
  EXPECT_EQ(size, 128u);
  // One byte over the 128 that item 378 may hold. The refused text must not be stored.
  EXPECT_EQ(setText(session, 378, std::string(129, 'x').c_str(), 129), kDdmTooLarge);
  EXPECT_EQ(setText(session, 378, "Sales", 5), kDdmOk);
  size = sizeof buf;
  EXPECT_EQ(getText(session, 378, buf, &size), kDdmOk);
  EXPECT_STREQ(buf, "Sales");
  // A password entry takes a text but never gives it back.
  EXPECT_EQ(setText(session, 0x9001, "4711", 4), kDdmOk);
  size = sizeof buf;
  EXPECT_EQ(getText(session, 0x9001, buf, &size), kDdmOk);
  EXPECT_STREQ(buf, "");
  size = 0;
  EXPECT_EQ(getFont(session, 304, nullptr, &size), kDdmBufferTooSmall);
  EXPECT_EQ(size, 60u);
  DWORD count = 0;
  size = 0;
  EXPECT_EQ(ids(session, 1, &size, &count, nullptr), kDdmOk);
  EXPECT_EQ(count, 789u);  // 678 integers, 102 texts, the font, 8 password entries
  std::vector<WORD> list(count);
  EXPECT_EQ(ids(session, 1, &size, &count, list.data()), kDdmOk);
  // Password entries are listed among the ids although their text cannot be read.
  EXPECT_NE(std::find(list.begin(), list.end(), 0x9008), list.end());
}

TEST_F(DemoModuleCalls, TheDeviceModeFollowsTheItems) {
  EXPECT_EQ(setValue(session, 7, DMORIENT_LANDSCAPE), kDdmOk);
  EXPECT_EQ(setValue(session, 270, 1), kDdmOk);  // black and white
  std::vector<BYTE> dm = Devmode();
  ASSERT_EQ(dm.size(), sizeof(DEVMODEW) + 600);
  auto* w = reinterpret_cast<DEVMODEW*>(dm.data());
  EXPECT_EQ(w->dmOrientation, DMORIENT_LANDSCAPE);
  EXPECT_EQ(w->dmColor, DMCOLOR_MONOCHROME);
  // The form name comes from text item 19, which was not touched in this test.
  EXPECT_EQ(std::u16string(w->dmFormName), u"A4");

  // Replaces the flags that the module set, so that just these three fields count. The orientation
  // is changed below without its flag, and item 7 has to stay landscape.
  w->dmFields = DM_PAPERSIZE | DM_DUPLEX | DM_COPIES;
  w->dmPaperSize = 12;
  w->dmDuplex = DMDUP_VERTICAL;
  w->dmCopies = 5;
  w->dmOrientation = DMORIENT_PORTRAIT;  // not named in dmFields
  EXPECT_EQ(replace(session, static_cast<DWORD>(dm.size()), dm.data()), kDdmOk);
  LONG v = 0;
  for (auto [id, want] : {std::pair{8, 12}, {16, DMDUP_VERTICAL}, {12, 5}, {7, DMORIENT_LANDSCAPE}}) {
    EXPECT_EQ(getValue(session, id, &v), kDdmOk);
    EXPECT_EQ(v, want) << id;
  }
  // A device mode of another size or private part is refused and changes nothing.
  w->dmPaperSize = 8;
  // One byte short, so the structure's own sizes no longer add up to the size given.
  EXPECT_EQ(replace(session, static_cast<DWORD>(dm.size()) - 1, dm.data()), kDdmBadDevmodeSize);
  w->dmDriverExtra = 32;
  // Here the sizes do add up, and it is the private part of 32 bytes instead of 600 that is
  // refused, with a different answer.
  EXPECT_EQ(replace(session, sizeof(DEVMODEW) + 32, dm.data()), kDdmBadDevmode);
  EXPECT_EQ(getValue(session, 8, &v), kDdmOk);
  EXPECT_EQ(v, 12);
}

TEST_F(DemoModuleCalls, DataRoundTripsAndDamagedDataIsRefused) {
  EXPECT_EQ(setValue(session, 12, 7), kDdmOk);
  EXPECT_EQ(setText(session, 19, "B5", 2), kDdmOk);
  DWORD size = 0;
  EXPECT_EQ(extractData(session, &size, nullptr), kDdmBufferTooSmall);
  std::vector<BYTE> data(size);
  EXPECT_EQ(extractData(session, &size, data.data()), kDdmOk);
  // Changes the copies after the extraction, so the test can tell whether the data was applied: 7
  // is in the data, 1 is in the session.
  EXPECT_EQ(setValue(session, 12, 1), kDdmOk);
  // Cutting 3 bytes breaks the last record, by which time the module has already read the copies
  // from an earlier one. That item 12 still reads 1 shows that nothing is applied from a store
  // that fails later on.
  std::vector<BYTE> cut(data.begin(), data.end() - 3);
  EXPECT_EQ(replaceData(session, static_cast<DWORD>(cut.size()), cut.data()), kDdmBadId);
  LONG v = 0;
  EXPECT_EQ(getValue(session, 12, &v), kDdmOk);
  EXPECT_EQ(v, 1);
  EXPECT_EQ(replaceData(session, static_cast<DWORD>(data.size()), data.data()), kDdmOk);
  EXPECT_EQ(getValue(session, 12, &v), kDdmOk);
  EXPECT_EQ(v, 7);
  char buf[40] = {};
  size = sizeof buf;
  EXPECT_EQ(getText(session, 19, buf, &size), kDdmOk);
  EXPECT_STREQ(buf, "B5");
}

// A session starts from the user's own copy when there is one; a save for the printer replaces it.
TEST_F(DemoModuleCalls, TheUsersCopyWinsUntilThePrintersIsSaved) {
  // Opens a second session beside the first, since stores are read at opening. The value starts at
  // -1, so a failed read is not mistaken for a number of copies.
  auto copiesOfANewSession = [&] {
    DdmModuleSession other = init(kPrinter, 1);
    LONG v = -1;
    getValue(other, 12, &v);
    term(other);
    return v;
  };
  EXPECT_EQ(setValue(session, 12, 4), kDdmOk);
  EXPECT_EQ(save(session), kDdmOk);
  EXPECT_EQ(setValue(session, 12, 5), kDdmOk);
  EXPECT_EQ(saveForUser(session), kDdmOk);
  // The printer's store says 4 and the user's copy 5. After the next save for the printer the
  // answer is 6, which it could not be if the user's copy were still there.
  EXPECT_EQ(copiesOfANewSession(), 5);
  EXPECT_EQ(setValue(session, 12, 6), kDdmOk);
  EXPECT_EQ(save(session), kDdmOk);
  EXPECT_EQ(copiesOfANewSession(), 6);
}

TEST_F(DemoModuleCalls, OtherDriversGetNoSession) {
  // The empty name is refused before any printer is opened. The other two have to fail either at
  // opening or at the check of the driver's name.
  for (const char* printer : {"Office Laser A4", "No Such Printer", ""}) EXPECT_EQ(init(printer, 1), nullptr) << printer;
}

}  // namespace
