/*
 * Tests the fax side of the printer settings library against a simulated machine: the private
 * folder for fax work files, the PJL text of a destination, the address book in memory and on
 * disk, and the exported C calls. The folder and text tests call free functions directly, while
 * the others go through the fixture, where Open registers a printer, driver and model and obtains
 * a handle, Book fills the address records and their count, and Close undoes the registrations.
 * Settings live in numbered items of the opened object, so a test sets items, makes one call, then
 * reads items, files or returned structures. A ScopedTempDir has to be in place before the fax
 * folder is first asked for, because that folder is created under it.
 */
#include <fcntl.h>
#include <stdlib.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "platform/gdi/wingdi.h"
#include "platform/machine/journal.h"
#include "platform/text/text.h"
#include "platform/win/memory.h"
#include "platform/win/simulated_sleep.h"
#include "settingslib/catalogue/driver_catalogue.h"
#include "settingslib/ddm/tests/ddm_test_support.h"
#include "settingslib/frame/exports.h"
#include "settingslib/frame/fax_files.h"
#include "settingslib/frame/fax_records.h"
#include "settingslib/frame/printer_object.h"
#include "settingslib/frame/registry.h"
#include "settingslib/frame/tests/scoped_temp_dir.h"
#include "settingslib/frame/tests/trace_support.h"

extern "C" {
ApiHandle* qvPAPI_Create(HWND, const char*, DWORD);
HDC qvPAPI_CreateDC(ApiHandle*);
int qvPAPI_DeleteDC(ApiHandle*, HDC);
int qvPAPI_Destroy(ApiHandle*);
LONG qvPAPI_GetFaxAddressNum(ApiHandle*);
int qvPAPI_GetFaxAddressInfo(ApiHandle*, FaxAddressInfo*, LONG);
int qvPAPI_GetFaxAddressInfo2(ApiHandle*, FaxAddressInfo2*, LONG);
int qvPAPI_GetFaxSendSheet(ApiHandle*, FaxSendSheet*);
int qvPAPI_DeleteFaxAddressInfo(ApiHandle*);
int qvPAPI_SetFaxShowDialog(ApiHandle*, int);
}

namespace fs = std::filesystem;

namespace {

// The items are set by the tests; no driver data is read.
class CFaxTestObject : public CDrvQvBase {
 public:
  using CDrvQvBase::CDrvQvBase;
  // Succeeds exactly when the base object reports itself initialised, so opening a handle does not
  // depend on any driver data.
  int CreatePDInfo() override { return initialised() ? 1 : 0; }
  // Open asks for error and warning logging only. This adds trace output afterwards, for a test
  // that has to look at the trace rows.
  void TraceToo() { logFlags_ |= kLogTrace; }
};

// The entry starts zeroed and at most one byte less than the field is copied, so the number stays
// terminated and a longer text is cut instead of running into the next field.
FaxAddressEntry Entry(SHORT kind, const std::string& number) {
  FaxAddressEntry e{};
  e.kind = kind;
  std::memcpy(e.number, number.data(), std::min(number.size(), sizeof e.number - 1));
  return e;
}

template <size_t N>
void Put(char (&field)[N], const std::string& text) {
  // Clearing the whole field first removes the tail of any longer text it held and supplies the
  // terminator, since at most N - 1 bytes are copied. N is deduced from the array, so a plain
  // pointer does not compile here.
  std::memset(field, 0, N);
  std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}

// Builds the block that WriteFaxXPJLCommand reads: a header with the tag and a 16-bit count, then
// the entries back to back. An empty list gives a header alone with count 0. The tests write the
// entry stride as the literal 378.
std::vector<BYTE> SingleByteBlock(const std::vector<FaxAddressEntry>& entries) {
  std::vector<BYTE> b(fax_memory::kHeader + sizeof(FaxAddressEntry) * entries.size(), 0);
  std::memcpy(b.data(), fax_memory::kTag, sizeof fax_memory::kTag);
  SHORT n = static_cast<SHORT>(entries.size());
  std::memcpy(b.data() + fax_memory::kCountAt, &n, 2);
  for (size_t i = 0; i < entries.size(); ++i)
    std::memcpy(b.data() + fax_memory::kHeader + sizeof(FaxAddressEntry) * i, &entries[i], sizeof(FaxAddressEntry));
  return b;
}

// Binary mode keeps the bytes as they are. A file that cannot be opened also reads as an empty
// string, so an empty result alone does not show that the file exists.
std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Turns a path in the ANSI code page into a UTF-8 path for the host's file calls. The backslashes
// are replaced after the conversion because in a double-byte code page such as Shift-JIS the
// second byte of a character can have the value of a backslash; in UTF-8 that value stands only
// for the character itself.
std::string Native(const std::string& ansi) {
  std::string p = plat::Utf16ToUtf8(plat::AnsiToUtf16(ansi));
  for (char& c : p)
    if (c == '\\') c = '/';
  return p;
}

// Uses lstat, so a symbolic link reports itself and not its target. A missing path gives 0, which
// matches none of the modes the tests expect.
mode_t ModeOf(const std::string& native) {
  struct stat st {};
  return ::lstat(native.c_str(), &st) == 0 ? (st.st_mode & 0777) : 0;
}


class FaxTest : public ::testing::Test {
 protected:
  // Order matters: the printer and its driver file are put on the simulated machine, then the
  // driver and the model with its creator are registered, and only then is the handle created,
  // since creation relies on all of them. The creator decides the class of the object behind obj,
  // which lets a test supply its own subclass. Any earlier Open must have been closed, as the
  // members are simply overwritten.
  void Open(const catalogue::DriverRow& row, LONG kind, const std::string& version = "2.9.0.0", LONG detail = 1039,
            bool useOnly = false, const std::string& name = "Fax",
            PrtObjCreator creator = CreatePrtObj<CFaxTestObject>) {
    auto printer = ddmtest::DriverPrinter(name, row, version);
    if (useOnly) printer.UseOnly();
    machine.AddPrinter(printer, true);
    ddmtest::AddDriverFile(machine, "QVDRV.DLL", version);
    // Borrows the characters of the catalogue row and uses them as a C string, so the row has to
    // outlive Close, which needs the same name to take the driver off the list.
    driver = row.name.data();
    AddSupportedDriver({driver, 0xFFFFFFFF, 0x02000000, 0x03000000});
    model = std::make_unique<RegisterPrtObjInfo>(driver, kind, detail, 7, 0x02000000, 46, creator);
    h = qvPAPI_Create(nullptr, name.c_str(), kLogError | kLogWarning);
    ASSERT_NE(h, nullptr);
    obj = h->object;
  }
  // Works backwards through Open: the handle goes first, while the model that made its object is
  // still registered. Each step is guarded and its member cleared, so a second call does nothing;
  // TearDown relies on this after a test has closed by itself, and the looping tests call it
  // before their first Open. obj is not cleared and must not be used until the next Open.
  void Close() {
    if (h) qvPAPI_Destroy(h);
    h = nullptr;
    if (model) PrtObjInfoList().Remove(model->info());
    model.reset();
    if (driver) RemoveSupportedDriver(driver);
    driver = nullptr;
  }
  void TearDown() override { Close(); }
  // Null until the book item has been added. The cast is unchecked, so item 0xCF02 has to hold a
  // CAttrRecordArray.
  CAttrRecordArray* TheBook() {
    AttrPair* p = obj->masterSet().Find(0xCF02);
    return p ? static_cast<CAttrRecordArray*>(p->value) : nullptr;
  }
  // Replaces the book's content and sets the stored count. The array of 50 records is made on
  // first use and reused later, so no more than 50 entries may be passed. A negative count means
  // the number of entries; another value is stored as given, which lets a test make the count
  // disagree with the book. Objects of driver type 102 keep their count in item 0xC005, others in
  // 380.
  void Book(const std::vector<FaxAddressEntry>& entries, int count = -1) {
    CAttrRecordArray* book = TheBook();
    if (!book) {
      obj->masterSet().Add(0xCF02, std::make_unique<CAttrRecordArray>(nullptr, 0, 50));
      book = TheBook();
    }
    book->Clear();
    for (size_t i = 0; i < entries.size(); ++i) std::memcpy(book->GetItem(static_cast<LONG>(i)), &entries[i], 378);
    obj->SetData(count < 0 ? static_cast<int>(entries.size()) : count, obj->GetDriverType() == 102 ? 0xC005 : 380);
  }
  // Lists the numbers in book order, each followed by a space. The offset of 2 steps over the
  // 16-bit kind at the start of a record. The count is read from item 380, so this does not fit
  // objects of driver type 102.
  std::string BookNumbers() {
    std::string out;
    int count = 0;
    obj->GetData(&count, 380);
    for (int i = 0; i < count; ++i) out += std::string(reinterpret_cast<const char*>(TheBook()->GetItem(i)) + 2) + " ";
    return out;
  }

  // Declared first, so it is destroyed after the other members.
  plat::testing::MachineFixture machine;
  std::unique_ptr<RegisterPrtObjInfo> model;
  // Null means no driver is registered, which is what Close tests.
  const char* driver = nullptr;
  ApiHandle* h = nullptr;
  // Borrowed from the handle; it is valid only while h is open.
  CDrvQvBase* obj = nullptr;
};

// ---- the fax folder

TEST(FaxFiles, NamesOfTheFaxFolder) {
  // Two dots in a row are refused even inside a name such as a..b, where they are no path step. In
  // the accented case the hex escape ends at the m, which is no hex digit, so the name holds the
  // single byte E9.
  struct Case {
    const char* name;
    bool safe;
  } cases[] = {{"qvf1A2B.tmp", true}, {"a_b~c-d.e", true}, {"", false},    {".", false},
               {"..", false},         {"a..b", false},     {"a/b", false}, {"a\\b", false},
               {"a b", false},        {"na\xE9me", false}, {"x\n", false}, {"x;rm", false}};
  for (const Case& c : cases) EXPECT_EQ(faxfiles::IsSafeName(c.name), c.safe) << c.name;
}

TEST(FaxFiles, FolderAndFilesArePrivate) {
  plat::testing::MachineFixture machine;
  fs::create_directories(machine.folder() / "windows");
  ScopedTempDir temp;
  std::string folder = faxfiles::Folder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(fs::path(Native(folder)).parent_path(), fs::path(temp.path()));
  EXPECT_EQ(ModeOf(Native(folder)), 0700u);
  std::string file = faxfiles::NewFile();
  ASSERT_FALSE(file.empty());
  EXPECT_EQ(fs::path(Native(file)).parent_path(), fs::path(Native(folder)));
  EXPECT_EQ(fs::path(Native(file)).filename().string().substr(0, 3), "qvf");
  EXPECT_EQ(ModeOf(Native(file)), 0600u);
  // A folder left with wider rights is narrowed again.
  ::chmod(Native(folder).c_str(), 0755);
  // Asking for the folder again is what narrows it: the call gives the same path and sets the mode
  // back to 0700 on the way.
  EXPECT_EQ(faxfiles::Folder(), folder);
  EXPECT_EQ(ModeOf(Native(folder)), 0700u);
  // A replaced file is created anew, 0600.
  ::chmod(Native(file).c_str(), 0644);
  int fd = faxfiles::CreateNew(faxfiles::Accept(file));
  ASSERT_GE(fd, 0);
  // The new file takes over the name when it is closed, so the mode can be checked only after
  // this.
  faxfiles::Close(fd);
  EXPECT_EQ(ModeOf(Native(file)), 0600u);
  // The Windows folder's Temp folder has a private folder of its own.
  std::string windowsTemp = faxfiles::Folder(faxfiles::Place::kWindowsTemp);
  EXPECT_EQ(fs::path(Native(windowsTemp)).parent_path(), machine.folder() / "windows" / "Temp");
  EXPECT_EQ(ModeOf(Native(windowsTemp)), 0700u);
}

TEST(FaxFiles, ALinkInPlaceOfTheFolderIsPassedOver) {
  plat::testing::MachineFixture machine;
  fs::create_directories(machine.folder() / "windows");
  ScopedTempDir temp;
  // The link points to a real directory, so following it would work. Only a check for links makes
  // the lookup move on.
  fs::create_directory(fs::path(temp.path()) / "elsewhere");
  // The folder's name is learned by asking for it once, then that folder is deleted and a link
  // planted under the same name.
  std::string name = fs::path(Native(faxfiles::Folder())).filename().string();
  fs::remove_all(fs::path(temp.path()) / name);
  fs::create_directory_symlink(fs::path(temp.path()) / "elsewhere", fs::path(temp.path()) / name);
  // The next place in the order, the Windows folder, takes over.
  EXPECT_EQ(fs::path(Native(faxfiles::Folder())).parent_path(), machine.folder() / "windows");
}

TEST(FaxFiles, PathsFromDriverDataMustStayInTheFolder) {
  plat::testing::MachineFixture machine;
  ScopedTempDir temp;
  std::string folder = faxfiles::Folder();
  std::string native = Native(folder);
  // Lies beside the fax folder, so the case that climbs out with two dots names this same existing
  // file. It is refused for where it leads, not because nothing is there.
  std::string outside = temp.path() + "/secret";
  std::ofstream(outside) << "x";
  fs::create_directory(temp.path() + "/other");
  fs::create_symlink(outside, native + "/link");
  fs::create_directory_symlink(temp.path() + "/other", native + "/sub");
  fs::create_directory(native + "/dir");
  std::string good = faxfiles::NewFile();
  struct Case {
    std::string path;
    bool accepted;
  } cases[] = {
      {good, true},
      {folder + "\\qvfnew.tmp", true},       // a missing file may be made
      {folder + "/../secret", false},
      {outside, false},
      {folder + "/link", false},             // a link to a file outside
      {folder + "/sub/qvf0001.tmp", false},  // a linked folder leading out
      {folder + "/dir", false},              // not a plain file
      {folder + "/bad name", false},
      {"qvf0001.tmp", false},
      {"", false},
  };
  // Accept answers an empty string for a refused path and the usable path otherwise. The accepted
  // cases show that both kinds of slash may follow the folder.
  for (const Case& c : cases) EXPECT_EQ(!faxfiles::Accept(c.path).empty(), c.accepted) << c.path;
  // Remove applies the same rule: the link is refused and the file it points to survives, while
  // the file made by NewFile is deleted.
  EXPECT_FALSE(faxfiles::Remove(folder + "/link"));
  EXPECT_TRUE(fs::exists(outside));
  EXPECT_TRUE(faxfiles::Remove(good));
  EXPECT_FALSE(fs::exists(Native(good)));
}

// The folder's files with their content.
std::map<std::string, std::string> FolderFiles(const std::string& folder) {
  // A map sorts by name, so the order in which the directory is read does not matter. Comparing
  // the whole map also reveals stray files, not just wrong content in the expected one.
  std::map<std::string, std::string> out;
  for (const auto& e : fs::directory_iterator(folder)) {
    std::ifstream in(e.path(), std::ios::binary);
    out[e.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
  }
  return out;
}

// A file replaced through CreateNew keeps its old content until the new one is whole: a write that fails
// (the file-size limit) or a process that ends before closing leaves the old file, and the next process to
// use the folder removes what the ended one left.
TEST(FaxFiles, AReplacedFileKeepsItsContentUntilTheNewOneIsWhole) {
  struct Case {
    const char* what;
    bool limited;  // the writer runs under a file-size limit below the new content
    bool closes;   // the writer closes the file before it ends
    const char* after;
  };
  const Case cases[] = {
      {"written whole", false, true, "new content"},
      {"a write that fails", true, true, "old"},
      {"the writer ended before closing", false, false, "old"},
  };
  for (const Case& c : cases) {
    ScopedTempDir temp;
    const std::string record = temp.path() + "/name";
    // The folder is used by the writer's process only, so this process's first use of it comes after.
    pid_t pid = ::fork();
    // The child reports through its exit status because a gtest failure recorded in it would not
    // reach the parent. It leaves through _exit, which runs no destructors, so its copy of temp
    // does not tidy up the directory the parent is about to inspect.
    if (pid == 0) {
      std::string file = faxfiles::NewFile();
      int fd = faxfiles::CreateNew(faxfiles::Accept(file));
      bool ok = fd >= 0 && faxfiles::WriteAll(fd, "old", 3);
      faxfiles::Close(fd);
      // NewFile picks the name, so the parent has to be told it. This is written before the size
      // limit is set, because the limit of 4 bytes would cut the name short as well.
      std::ofstream(record) << fs::path(Native(file)).filename().string();
      // Writing past the limit raises SIGXFSZ, which by default ends the process; with the signal
      // ignored the write fails with an error instead. The 3 bytes of the old content fit within
      // 4, and the 4096 bytes of the new content do not.
      if (c.limited) {
        ::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit = {4, 4};
        ::setrlimit(RLIMIT_FSIZE, &limit);
      }
      fd = faxfiles::CreateNew(faxfiles::Accept(file));
      const std::string content = c.limited ? std::string(4096, 'n') : std::string("new content");
      // The comparison makes the expected outcome count as success: with the limit, WriteAll has
      // to answer false, and without it true.
      ok = ok && fd >= 0 && faxfiles::WriteAll(fd, content.data(), content.size()) != c.limited;
      if (c.closes) faxfiles::Close(fd);
      ::_exit(ok ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << c.what;
    std::ifstream in(record);
    std::string name;
    std::getline(in, name);
    // Asking for the folder is what clears away the remains of the ended writer, so it has to come
    // before the listing.
    const std::string folder = Native(faxfiles::Folder());
    EXPECT_EQ(FolderFiles(folder), (std::map<std::string, std::string>{{name, c.after}})) << c.what;
  }
}

// A file that the read of a missing one made is removed when the call fails; a file that was there stays.
TEST(FaxFiles, AFailedCallRemovesTheFileItsReadMade) {
  struct Case {
    const char* what;
    bool existed;
    bool failed;
    bool after;  // the file is there after the call
  };
  const Case cases[] = {
      {"made, the call failed", false, true, false},
      {"made, the call succeeded", false, false, true},
      {"there before, the call failed", true, true, true},
  };
  plat::testing::MachineFixture machine;
  ScopedTempDir temp;
  for (const Case& c : cases) {
    const std::string file = faxfiles::Folder() + "/qvfread.tmp";
    // The case before may have left the file in place, and each case must start from its own
    // state. Removing a missing file is no error here.
    fs::remove(Native(file));
    if (c.existed) std::ofstream(Native(file)) << "kept";
    {
      // The block stands for one call. Finish receives true when the call failed, and that alone
      // decides whether the file made inside it is taken back.
      plat::StoreCall call;
      const int fd = faxfiles::OpenOrCreateForRead(faxfiles::Accept(file));
      ASSERT_GE(fd, 0) << c.what;
      faxfiles::Close(fd);
      call.Finish(c.failed);
    }
    EXPECT_EQ(fs::exists(Native(file)), c.after) << c.what;
    if (c.existed) {
      EXPECT_EQ(ReadAll(Native(file)), "kept") << c.what;
    }
    // Counting the files also catches anything extra left behind under another name.
    EXPECT_EQ(FolderFiles(Native(faxfiles::Folder())).size(), c.after ? 1u : 0u) << c.what;
  }
}

// A work file removed by a call that then fails is put back with its content; one that succeeds removes it.
TEST(FaxFiles, AFailedCallPutsBackTheFileItRemoved) {
  plat::testing::MachineFixture machine;
  ScopedTempDir temp;
  for (bool failed : {true, false}) {
    const std::string file = faxfiles::Folder() + "/qvfgone.tmp";
    // The failed round leaves the file in the folder, and the second round writes it afresh here.
    std::ofstream(Native(file)) << "kept";
    {
      plat::StoreCall call;
      EXPECT_TRUE(faxfiles::Remove(file));
      // The file is gone from its name at once, even though the outcome is still open; its content
      // comes back only if Finish reports a failure.
      EXPECT_FALSE(fs::exists(Native(file)));
      call.Finish(failed);
    }
    using FileMap = std::map<std::string, std::string>;
    const FileMap want = failed ? FileMap{{"qvfgone.tmp", "kept"}} : FileMap{};
    EXPECT_EQ(FolderFiles(Native(faxfiles::Folder())), want) << failed;
  }
}

// ---- PJL destinations

template <class F>
FaxAddressEntry With(FaxAddressEntry e, F change) {
  // The entry is taken by value, so a changed entry can be written as one expression inside the
  // case table without touching another.
  change(e);
  return e;
}

TEST(FaxPjl, DestinationTexts) {
  // Upper case makes the conversion visible in the result: a part that went through it comes out
  // changed, as ab becomes AB. The cast to unsigned char is needed because toupper is undefined
  // for negative values.
  auto upper = [](std::string& t) {
    for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return true;
  };
  // In the number, letters become the digits of a telephone keypad, so wxyz gives 9999, while
  // dashes, # and * pass through. Kind 1 is put in single quotes and has no groups after it. For
  // refused cases the text is only a label for the failure message.
  struct Case {
    FaxAddressEntry entry;
    bool ok;
    const char* text;
  } cases[] = {
      {Entry(0, "03-5555-ABC"), true, "03-5555-222{20}{30}"},
      {Entry(2, "wxyz#PQRS*tuv"), true, "9999#7777*888{20}{30}"},
      {Entry(1, "12"), true, "'12'"},
      {With(Entry(0, "5551234"),
            [](auto& e) {
              // Send mode 2 adds the relay group in front of the others. Relay id 7 comes out as
              // 0007, followed by the 1 of printAtRelay; the commas of the broadcast list are not
              // carried over.
              e.sendMode = 2;
              e.relayId = 7;
              e.printAtRelay = 1;
              Put(e.broadcast, "1,23,456");
            }),
       true, "5551234{1000710001002300456}{20}{30}"},
      {With(Entry(0, "1"),
            [](auto& e) {
              // Empty items and a trailing comma in the broadcast list are accepted. Id 12 comes
              // out as 0012, and the 0 after it is printAtRelay left unset.
              e.sendMode = 2;
              e.relayId = 12;
              Put(e.broadcast, "1,,2,");
            }),
       true, "1{1001200001000002}{20}{30}"},
      {With(Entry(0, "1"), [](auto& e) { e.mode = 1; }), true, "1{20}{32}"},
      {With(Entry(0, "1"),
            [](auto& e) {
              // The mode picks the last fixed group: 0 gives {30}, 1 gives {32} and 2 gives {34}.
              // The sub-address follows as {5...} and the converted password as {6...}.
              e.mode = 2;
              Put(e.subAddress, "99");
              Put(e.subPassword, "ab");
            }),
       true, "1{20}{34}{599}{6AB}"},
      {With(Entry(0, "1"),
            [](auto& e) {
              // Send mode 1 adds the mailbox group at the end: mailbox 3 is padded to 0003 and the
              // converted text is attached to it.
              e.sendMode = 1;
              e.mailbox = 3;
              Put(e.mailboxText, "xy");
            }),
       true, "1{20}{30}{40003XY}"},
      // Texts that would end or break the PJL line.
      {Entry(0, "1\"\r\n@PJL ENTER LANGUAGE"), false, "quote"},
      {Entry(1, "1'2"), false, "single quote"},
      {Entry(0, "12\n"), false, "line feed"},
      {With(Entry(0, "1"), [](auto& e) { Put(e.subAddress, "9\r9"); }), false, "return"},
      {With(Entry(0, "1"), [](auto& e) { Put(e.subPassword, "a\"b"); }), false, "converted quote"},
      {With(Entry(0, "1"),
            [](auto& e) {
              e.sendMode = 2;
              Put(e.broadcast, "1,\x1b");
            }),
       false, "escape"},
  };
  for (const Case& c : cases) {
    std::string text;
    EXPECT_EQ(FaxDestinationText(c.entry, upper, &text), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(text, c.text);
    }
  }
  // Without a conversion the mailbox and password parts cannot be written.
  std::string text;
  // Answers false for any text, as a conversion that is not available. The first entry below has
  // an empty mailbox text and is refused all the same.
  auto none = [](std::string&) { return false; };
  EXPECT_FALSE(FaxDestinationText(With(Entry(0, "1"), [](auto& e) { e.sendMode = 1; }), none, &text));
  EXPECT_FALSE(FaxDestinationText(With(Entry(0, "1"), [](auto& e) { Put(e.subPassword, "1"); }), none, &text));
}

TEST_F(FaxTest, PjlLinesOfTheDestinationsAndTheSendTime) {
  Open(catalogue::kFixtel42Fax, kKindFax);
  ScopedTempDir temp;
  std::string out = temp.path() + "/job.pjl";
  // The file is truncated for each call, so it holds the lines of the last call only, and an empty
  // file proves that the call wrote nothing. The block's size is passed along, which is how a
  // count that is too large can be noticed.
  auto write = [&](const std::vector<BYTE>& block) {
    int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int r = obj->WriteFaxXPJLCommand(fd, block.data(), static_cast<DWORD>(block.size()));
    ::close(fd);
    return r;
  };
  std::vector<BYTE> two = SingleByteBlock({Entry(0, "03-5555-ABC"), Entry(1, "12")});
  EXPECT_EQ(write(two), 1);
  EXPECT_EQ(ReadAll(out), "@PJL SET JOBATTR=\"@FAEN=03-5555-222{20}{30}\"\n@PJL SET JOBATTR=\"@FAEN='12'\"\n");
  // Turns on the send time and sets it to hour 9 and minute 5, which is written as 09:05 in one
  // line after the destinations. The casts pass the values as SHORT instead of int.
  obj->SetData(static_cast<SHORT>(1), 0xC006);
  obj->SetData(static_cast<SHORT>(9), 0xC007);
  obj->SetData(static_cast<SHORT>(5), 0xC008);
  EXPECT_EQ(write(two), 1);
  EXPECT_NE(ReadAll(out).find("'12'\"\n@PJL SET JOBATTR=\"@DESE=09:05\"\n"), std::string::npos);
  // The send time is still set here, yet without a destination there is no line at all, and the
  // call still succeeds.
  EXPECT_EQ(write(SingleByteBlock({})), 1);
  EXPECT_EQ(ReadAll(out), "");
  // An injected line break is refused before anything is written; so is a count the block does not hold.
  EXPECT_EQ(write(SingleByteBlock({Entry(0, "1\n@PJL ENTER LANGUAGE=X")})), 0);
  EXPECT_EQ(ReadAll(out), "");
  std::vector<BYTE> cut = two;
  // The header still claims two entries, but only the first one fits in what is left.
  cut.resize(fax_memory::kHeader + 378);
  EXPECT_EQ(write(cut), 0);
}

// ---- address entries

TEST_F(FaxTest, AddressEntriesInBothClientForms) {
  Open(catalogue::kFixtel42Fax, kKindFax);
  // Longer than the 100 characters the first client form returns, yet short enough for the second
  // form to return whole, so the two can be told apart.
  FaxAddressEntry e = Entry(2, std::string(120, '5'));
  e.line = 2;
  Put(e.name, "Sales");
  Put(e.addInfo, "Floor 3");
  e.mode = 1;
  e.sendMode = 2;
  e.mailbox = 17;
  Put(e.mailboxText, "1234567");
  e.relayId = 9;
  e.printAtRelay = 1;
  Put(e.broadcast, "1,2");
  Put(e.subAddress, "55");
  Put(e.subPassword, "66");
  Book({Entry(0, "0311112222"), e});
  EXPECT_EQ(obj->GetFaxAddressNum(), 2);

  FaxAddressInfo a{};
  // Entry numbers start at 1, so 2 asks for the second record and both 0 and 3 are outside this
  // book.
  ASSERT_EQ(obj->GetFaxAddressInfo(&a, 2), 1);
  EXPECT_EQ(std::string(a.number), std::string(100, '5'));
  EXPECT_STREQ(a.name, "Sales");
  EXPECT_STREQ(a.addInfo, "Floor 3");
  EXPECT_STREQ(a.mailboxText, "12345");
  EXPECT_STREQ(a.broadcast, "1,2");
  EXPECT_STREQ(a.subAddress, "55");
  EXPECT_STREQ(a.subPassword, "66");
  struct Code {
    SHORT got, want;
  } codes[] = {{a.line, 3},    {a.mode, 2},         {a.mailboxSend, 2}, {a.mailbox, 17},
               {a.relaySend, 1}, {a.relayId, 9},    {a.printAtRelay, 1}, {a.plainEntry, 2}};
  for (size_t i = 0; i < std::size(codes); ++i) EXPECT_EQ(codes[i].got, codes[i].want) << i;

  FaxAddressInfo2 b{};
  ASSERT_EQ(obj->GetFaxAddressInfo2(&b, 2), 1);
  EXPECT_EQ(std::string(b.number), std::string(120, '5'));
  EXPECT_EQ(b.line, 3);
  EXPECT_EQ(b.kind, 3);
  EXPECT_EQ(b.relaySend, 1);
  EXPECT_STREQ(b.subPassword, "66");
  ASSERT_EQ(obj->GetFaxAddressInfo2(&b, 1), 1);
  EXPECT_STREQ(b.number, "0311112222");
  EXPECT_EQ(b.kind, 1);

  // Entry numbers outside the book, codes outside their maps and the newer data version.
  EXPECT_EQ(obj->GetFaxAddressInfo(&a, 3), 0);
  EXPECT_EQ(obj->GetFaxAddressInfo(&a, 0), 0);
  // Changes one raw byte of the first record so that a code leaves its map. Both forms then refuse
  // entry 1, which they could serve before.
  TheBook()->GetItem(0)[131] = 5;
  EXPECT_EQ(obj->GetFaxAddressInfo(&a, 1), 0);
  EXPECT_EQ(obj->GetFaxAddressInfo2(&b, 1), 0);
  // From this data version on the first form is refused and the second still answers. Entry 2 is
  // used because entry 1 was spoilt above.
  obj->SetData(21016, 257);
  EXPECT_EQ(obj->GetFaxAddressInfo(&a, 2), 0);
  EXPECT_EQ(obj->GetFaxAddressInfo2(&b, 2), 1);
}

TEST_F(FaxTest, CountsAreClampedToTheBook) {
  Open(catalogue::kFixtel42Fax, kKindFax);
  // Stores a count of 80 for a book of 50 records, of which only the first is filled.
  Book({Entry(0, "1")}, 80);
  EXPECT_EQ(obj->GetFaxAddressNum(), 50);
  std::vector<BYTE> block;
  DWORD size = 0;
  obj->GetFaxAddressMem(&block, &size);
  EXPECT_EQ(size, fax_memory::kWideHeader + 768u * 50);
  // Reading the count clamps only the answer; this call writes the clamped value back to item 380.
  // The blank records are not dropped, so 50 remain.
  EXPECT_EQ(obj->UpdateAddressInfo(), 1);
  int count = 0;
  obj->GetData(&count, 380);
  EXPECT_EQ(count, 50);
  obj->SetData(-3, 380);
  EXPECT_EQ(obj->GetFaxAddressNum(), 0);
}

TEST_F(FaxTest, CleanUpOfShortDialNumbers) {
  Open(catalogue::kFixtel42Fax, kKindFax);
  // The book is filled again for each run because the update removes entries from it.
  auto run = [&](int wideShort) {
    Book({Entry(1, "25"), Entry(1, "501"), Entry(1, "0"), Entry(1, "*12"), Entry(1, "*7"), Entry(1, "60*"),
          Entry(0, "0312345678")});
    obj->SetData(wideShort, 785);
    EXPECT_EQ(obj->UpdateAddressInfo(), 1);
    return BookNumbers();
  };
  // With item 785 at 0 the short numbers 501, 0 and 60* are dropped and the rest close up in their
  // old order. With 1 all seven stay. The ordinary number, of kind 0, is kept in both runs.
  EXPECT_EQ(run(0), "25 *12 *7 0312345678 ");
  EXPECT_EQ(run(1), "25 501 0 *12 *7 60* 0312345678 ");
}

TEST_F(FaxTest, AddressMemoryForms) {
  struct Case {
    const char* version;
    const char* printer;
    size_t entry;
  } cases[] = {{"2.8.5.0", "Fax A", 742}, {"2.9.0.0", "Fax B", 768}};
  for (const Case& c : cases) {
    // Needed between rounds because Open overwrites the members; in the first round nothing is
    // open and it does nothing.
    Close();
    Open(catalogue::kFixtel42Fax, kKindFax, c.version, 1039, false, c.printer);
    FaxAddressEntry e = Entry(0, "0312");
    Put(e.name, "\x83\x65");  // a Shift-JIS name
    Book({e, Entry(1, "7")});
    obj->SetData("Title", 0xA001);
    std::vector<BYTE> block;
    DWORD size = 0;
    // The call answers 0 even though it fills the block, so the checks go by the size and the
    // content. The driver version decides the entry size, 742 bytes before and 768 after.
    EXPECT_EQ(obj->GetFaxAddressMem(&block, &size), 0);
    ASSERT_EQ(size, fax_memory::kWideHeader + c.entry * 2) << c.version;
    EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(block.data())), u"TFAX001");
    EXPECT_EQ(block[fax_memory::kWideCountAt], 2);
    EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(block.data() + fax_memory::kWideTitleAt)), u"Title");
    const char16_t* first = reinterpret_cast<const char16_t*>(block.data() + fax_memory::kWideHeader);
    // Offsets are in 16-bit units: the kind takes the first, the number starts at 1 and the name
    // at 131.
    EXPECT_EQ(std::u16string(first + 1), u"0312");
    EXPECT_EQ(std::u16string(first + 131), plat::AnsiToUtf16("\x83\x65"));
    // Half the byte size is the distance in 16-bit units, so the second entry starts at unit 371
    // for 742 bytes and at 384 for 768.
    EXPECT_EQ(first[c.entry / 2], 1);  // the second entry's kind
  }
}

TEST_F(FaxTest, SingleByteAddressMemoryOfTheSecondLanguage) {
  Open(catalogue::kFixtel7100Pcl, kKindSecondLanguage);
  Book({Entry(0, "0312"), Entry(1, "7")});
  obj->SetData("Comment", 0xA002);
  std::vector<BYTE> block;
  DWORD size = 0;
  obj->GetFaxAddressMem(&block, &size);
  ASSERT_EQ(size, fax_memory::kHeader + 378u * 2);
  EXPECT_STREQ(reinterpret_cast<const char*>(block.data()), "TFAX001");
  EXPECT_STREQ(reinterpret_cast<const char*>(block.data() + fax_memory::kCommentAt), "Comment");
  // Skips the header, the 378 bytes of the first entry and the 2 bytes of the second entry's kind
  // to reach its number.
  EXPECT_STREQ(reinterpret_cast<const char*>(block.data() + fax_memory::kHeader + 378 + 2), "7");
}

// The single-byte address memory (kind 102 on any system, every kind on the 9x family) looks for the book ten
// times, 100 ms after each miss; the wide one looks once.
TEST_F(FaxTest, TheSingleByteAddressMemoryWaitsForAMissingBook) {
  // Waiting only advances a counter, so the cases that wait a second take no real time and the
  // wait can be measured exactly: ten misses of 100 ms make 1000.
  plat::testing::ScopedSimulatedSleep simulated;
  struct Case {
    const catalogue::DriverRow* row;
    LONG kind;
    bool win9x;
    bool book;
    uint64_t slept;
  } cases[] = {
      {&catalogue::kFixtel7100Pcl, kKindSecondLanguage, false, false, 1000},
      {&catalogue::kFixtel7100Pcl, kKindSecondLanguage, false, true, 0},
      {&catalogue::kFixtel42Fax, kKindFax, false, false, 0},
      {&catalogue::kFixtel7100Pcl, kKindPrinter, true, false, 1000},
      {&catalogue::kFixtel42Fax, kKindFax, true, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << (c.win9x ? " 9x" : " NT") << (c.book ? " with" : " without"));
    Close();
    if (c.win9x) {
      plat::MachineInfo info;
      info.platformId = 1;
      info.major = 4;
      info.minor = 10;
      machine.SetMachine(info);
    }
    // The version code is remembered once it has been worked out. The reset forces a new look at
    // the machine set just above, and the read in the next line fixes the 9x answer before the
    // machine is set back, so Open works with the usual driver location while the object still
    // sees a 9x system.
    ResetOsVersionCodeForTests();
    ASSERT_EQ((GetOsVersionCode() & 0x100) != 0, c.win9x);
    machine.SetMachine(plat::MachineInfo{});  // the driver stays where the NT family keeps it
    Open(*c.row, c.kind);
    if (c.book) Book({Entry(0, "0312")});
    std::vector<BYTE> block;
    DWORD size = 0;
    // Taken after Open, so only the waiting done by the call itself is counted.
    const uint64_t before = plat::testing::SimulatedSleptMilliseconds();
    EXPECT_EQ(obj->GetFaxAddressMem(&block, &size), 0);
    EXPECT_EQ(plat::testing::SimulatedSleptMilliseconds() - before, c.slept);
    // Even without a book the call hands back a block, so a caller still gets a valid size.
    EXPECT_EQ(size, block.size());
    EXPECT_GT(size, 0u);
  }
  // The last case leaves the 9x answer remembered. Without this reset the tests that follow in the
  // same process would run as if on a 9x system.
  Close();
  ResetOsVersionCodeForTests();
}

TEST_F(FaxTest, SendSheet) {
  Open(catalogue::kFixtel42Fax, kKindFax);
  struct Item {
    DWORD id;
    int value;
  } items[] = {{376, 1}, {1043, 0}, {524, 1}, {528, 3}, {527, 1}, {379, 1}, {377, 2},
               {516, 3}, {530, 2},  {531, 2}, {532, 8}, {534, 4}, {535, 0}, {514, 2}};
  for (const Item& i : items) obj->SetData(i.value, i.id);
  obj->SetData("3", 525);
  obj->SetData("Offer", 0xA001);
  obj->SetData("Sales", 517);
  FaxSendSheet s{};
  ASSERT_EQ(obj->GetFaxSendSheet(&s), 1);
  struct Field {
    SHORT got, want;
  } fields[] = {{s.sendSheet, 1}, {s.addSelfHeader, 2}, {s.sheetLanguage, 2}, {s.addInfoSuffix, 4},
                {s.nameSuffix, 3}, {s.sendStyle, 2},    {s.sheetType, 0},     {s.line, 4},
                {s.mode, 3},       {s.mailboxSend, 2},  {s.mailbox, 8},       {s.relaySend, 1},
                {s.relayId, 4},    {s.printAtRelay, 2}, {s.kind, 3}};
  // The index in the failure message is the position in the table, since the compared values carry
  // no names.
  for (size_t i = 0; i < std::size(fields); ++i) EXPECT_EQ(fields[i].got, fields[i].want) << i;
  EXPECT_STREQ(s.pageCount, "3");
  EXPECT_STREQ(s.title, "Offer");
  EXPECT_STREQ(s.name, "Sales");
  // From data version 21016 the sheet type has a third value.
  obj->SetData(21016, 257);
  ASSERT_EQ(obj->GetFaxSendSheet(&s), 1);
  EXPECT_EQ(s.sheetType, 3);
}

// ---- work files

TEST_F(FaxTest, OneTimeFileFollowsTheFolderRule) {
  ScopedTempDir temp;
  Open(catalogue::kFixtel42Fax, kKindFax);
  Book({Entry(0, "0312")});
  std::string outside = temp.path() + "/planted";
  // The item starts with a path outside the folder. The call must neither write there nor give up:
  // it makes a file of its own in the fax folder and stores that path in the item.
  obj->SetData(outside.c_str(), 375);
  ASSERT_EQ(obj->CreateOneTimeFile(), 1);
  char path[1025] = {};
  ASSERT_EQ(obj->GetData(path, sizeof path, 375), 1);
  EXPECT_FALSE(fs::exists(outside));
  EXPECT_EQ(fs::path(Native(path)).parent_path(), fs::path(Native(faxfiles::Folder())));
  EXPECT_EQ(ModeOf(Native(path)), 0600u);
  // One entry in the wide form of this driver version: the header plus 768 bytes.
  EXPECT_EQ(ReadAll(Native(path)).size(), fax_memory::kWideHeader + 768);
  // The item's own file is written again in place.
  EXPECT_EQ(obj->CreateOneTimeFile(), 1);
  char again[1025] = {};
  obj->GetData(again, sizeof again, 375);
  EXPECT_STREQ(again, path);
}

TEST_F(FaxTest, OneTimeFileOfTheSecondLanguageHoldsPjlLines) {
  ScopedTempDir temp;
  Open(catalogue::kFixtel7100Pcl, kKindSecondLanguage);
  Book({Entry(1, "12")});
  obj->SetData(static_cast<SHORT>(4), 334);
  // With job kind 4 there is nothing to write, which counts as success. The path item stays unset,
  // so reading it answers 0.
  EXPECT_EQ(obj->CreateOneTimeFile(), 1);
  char path[1025] = {};
  EXPECT_EQ(obj->GetData(path, sizeof path, 375), 0);  // no fax job: nothing written
  obj->SetData(static_cast<SHORT>(5), 334);
  obj->SetData("", 375);
  ASSERT_EQ(obj->CreateOneTimeFile(), 1);
  obj->GetData(path, sizeof path, 375);
  // For the second language the file holds the finished PJL lines instead of the address memory
  // written for the fax kind.
  EXPECT_EQ(ReadAll(Native(path)), "@PJL SET JOBATTR=\"@FAEN='12'\"\n");
}

// A one-time file that cannot be written answers 0 with no trace text of its own (those are the property file's)
// and leaves the path item as it was.
TEST_F(FaxTest, AOneTimeFileThatCannotBeWrittenTracesNothingOfItsOwn) {
  ScopedTempDir temp;
  Open(catalogue::kFixtel7100Pcl, kKindSecondLanguage);
  Book({Entry(1, "1'2")});  // a destination the PJL line refuses
  obj->SetData(static_cast<SHORT>(5), 334);
  obj->SetData("", 375);
  // The cast holds because Open used its default creator. Without tracing the two zero counts
  // below would prove nothing, so the check for at least one row goes with them.
  static_cast<CFaxTestObject*>(obj)->TraceToo();
  // Opened after the setup so that the rows come from the call under test and not from opening the
  // printer or setting the items.
  SinkScope s;
  EXPECT_EQ(obj->CreateOneTimeFile(), 0);
  EXPECT_EQ(s.sink.Count("Write error."), 0);
  EXPECT_EQ(s.sink.Count("Invalid file handle."), 0);
  EXPECT_GT(s.sink.rows.size(), 0u);  // the trace is on
  char path[1025] = {};
  obj->GetData(path, sizeof path, 375);
  EXPECT_STREQ(path, "");
}

TEST_F(FaxTest, PropertyFileBlocks) {
  ScopedTempDir temp;
  Open(catalogue::kFixtel42Fax, kKindFax);
  HGLOBAL block = 0;
  DWORD size = 0;
  obj->SetData("", 374);
  // An empty path answers -1, distinct from the 0 for a path that is refused.
  EXPECT_EQ(obj->ReadPropFileBlock(&block, &size), -1);
  std::string outside = temp.path() + "/planted";
  obj->SetData(outside.c_str(), 374);
  EXPECT_EQ(obj->ReadPropFileBlock(&block, &size), 0);
  EXPECT_FALSE(fs::exists(outside));

  // A missing file of the folder is made, 0600, and read as an empty block.
  std::string path = faxfiles::Folder() + "/qvfprop.tmp";
  fs::remove(Native(path));
  obj->SetData(path.c_str(), 374);
  ASSERT_EQ(obj->ReadPropFileBlock(&block, &size), 1);
  // A block is a 32-bit length followed by that many bytes, so an empty file gives the length
  // field alone, holding 0.
  EXPECT_EQ(size, 4u);
  EXPECT_EQ(*static_cast<DWORD*>(GlobalLock(block)), 0u);
  GlobalUnlock(block);
  // A block that was read belongs to the caller, who has to unlock and free it.
  GlobalFree(block);
  EXPECT_EQ(ModeOf(Native(path)), 0600u);

  // Written and read back.
  HGLOBAL mine = GlobalAlloc(GHND, 4 + 5);
  BYTE* p = static_cast<BYTE*>(GlobalLock(mine));
  DWORD n = 5;
  std::memcpy(p, &n, 4);
  std::memcpy(p + 4, "hello", 5);
  GlobalUnlock(mine);
  // Only the 5 bytes after the length go into the file, and reading puts the length back in front,
  // giving 9 bytes. The block stays with the caller, who reuses it below and frees it at the end.
  EXPECT_EQ(obj->WritePropFileBlock(&mine), 1);
  EXPECT_EQ(ReadAll(Native(path)), "hello");
  ASSERT_EQ(obj->ReadPropFileBlock(&block, &size), 1);
  EXPECT_EQ(size, 9u);
  EXPECT_EQ(std::memcmp(static_cast<BYTE*>(GlobalLock(block)) + 4, "hello", 5), 0);
  GlobalUnlock(block);
  GlobalFree(block);
  // A count larger than the block is refused and the file stays.
  p = static_cast<BYTE*>(GlobalLock(mine));
  // The block holds only 5 bytes after its length field, so 500 reaches far past its end.
  n = 500;
  std::memcpy(p, &n, 4);
  GlobalUnlock(mine);
  EXPECT_EQ(obj->WritePropFileBlock(&mine), 0);
  EXPECT_EQ(ReadAll(Native(path)), "hello");
  GlobalFree(mine);
  EXPECT_EQ(obj->WritePropFileBlock(nullptr), 0);
}

// Fixed blocks in place of the non-device and TMBINFO builders.
class CPropertyTestObject : public CFaxTestObject {
 public:
  using CFaxTestObject::CFaxTestObject;
  // Made with GlobalAlloc, whereas the builder below uses new[], so the two blocks have to be
  // released in different ways. The 6 bytes leave out the terminator, which would otherwise end up
  // in the file.
  int BuildNonDevBlock(HGLOBAL* block, DWORD* size) override {
    *block = GlobalAlloc(GHND, 6);
    std::memcpy(GlobalLock(*block), "NONDEV", 6);
    GlobalUnlock(*block);
    *size = 6;
    return 1;
  }
  int BuildTmbInfoBlock(BYTE** block, DWORD* size) override {
    *block = new BYTE[3]{'T', 'M', 'B'};
    *size = 3;
    return 1;
  }
};

TEST_F(FaxTest, PropertyFileHoldsTheThreeBlocks) {
  ScopedTempDir temp;
  Open(catalogue::kFixtel42Fax, kKindFax, "2.9.0.0", 1039, false, "Fax", CreatePrtObj<CPropertyTestObject>);
  Book({Entry(0, "0312")});
  std::string outside = temp.path() + "/planted";
  obj->SetData(outside.c_str(), 374);
  ASSERT_EQ(obj->CreateVexoPropFile(), 1);
  EXPECT_FALSE(fs::exists(outside));
  char path[1025] = {};
  ASSERT_EQ(obj->GetData(path, sizeof path, 374), 1);
  EXPECT_EQ(fs::path(Native(path)).parent_path(), fs::path(Native(faxfiles::Folder())));
  EXPECT_EQ(ModeOf(Native(path)), 0600u);
  std::string bytes = ReadAll(Native(path));
  // The non-device block of 6 bytes comes first, then the 3 bytes of the second builder, then the
  // address memory with its single entry. Any change to a builder's size shifts what follows.
  ASSERT_EQ(bytes.size(), 6 + 3 + fax_memory::kWideHeader + 768);
  EXPECT_EQ(bytes.substr(0, 9), "NONDEVTMB");
  EXPECT_EQ(bytes[9], 'T');  // the address memory's tag, in UTF-16
  // Written again into the same file.
  EXPECT_EQ(obj->CreateVexoPropFile(), 1);
  char again[1025] = {};
  obj->GetData(again, sizeof again, 374);
  EXPECT_STREQ(again, path);
}

// A context made with its work file, as the model classes make theirs, and then answered with `answer` (a
// later step failing); the contexts it has open are counted.
class CContextTestObject : public CPropertyTestObject {
 public:
  using CPropertyTestObject::CPropertyTestObject;
  // Hands back the context even when the answer is 0, which is the situation the caller has to
  // clean up. The work file is written before the context is made, and the configured answer is
  // given only if both steps worked.
  int CreatePrinterDC(HDC* dc) override {
    const int written = CreateVexoPropFile();
    *dc = CreateDCA("WINSPOOL", "Fax", nullptr, nullptr);
    if (*dc) ++open;
    return written && *dc ? answer : 0;
  }
  // The counter goes down only after a successful delete, so a context that could not be deleted
  // still counts as open.
  int DeletePrinterDC(HDC dc, int) override {
    if (!DeleteDC(dc)) return 0;
    --open;
    return 1;
  }
  int answer = 1;
  int open = 0;
};

// A context the object made but answered failure for is not handed out: the export answers no context, no
// context stays open, and the work file the call wrote is gone again.
TEST_F(FaxTest, AContextAnsweredFailureIsNotHandedOut) {
  ScopedTempDir temp;
  Open(catalogue::kFixtel42Fax, kKindFax, "2.9.0.0", 1039, false, "Fax", CreatePrtObj<CContextTestObject>);
  // Reaches the answer and the counter of the subclass. A null result would mean that the given
  // creator was not used.
  auto* object = dynamic_cast<CContextTestObject*>(obj);
  ASSERT_NE(object, nullptr);
  Book({Entry(0, "0312")});
  auto names = [] {
    std::set<std::string> out;
    for (const auto& [name, bytes] : FolderFiles(Native(faxfiles::Folder()))) out.insert(name);
    return out;
  };
  for (int answer : {1, 0}) {
    // Emptying the item makes each round create a new file. With the path of the first round still
    // there, the second would write into that file and the folder listings could not tell the
    // difference.
    obj->SetData("", 374);
    object->answer = answer;
    const std::set<std::string> before = names();
    HDC dc = qvPAPI_CreateDC(h);
    char path[1025] = {};
    obj->GetData(path, sizeof path, 374);
    // Shows that the work file was really made, so its absence further down means it was removed.
    // The item keeps the path even after the failure, which is what makes the check possible.
    ASSERT_NE(path[0], 0) << answer;  // the work file was written
    if (answer) {
      ASSERT_NE(dc, nullptr);
      EXPECT_EQ(h->dc, dc);
      EXPECT_EQ(object->open, 1);
      EXPECT_EQ(names().size(), before.size() + 1);
      // Brings the counter back to 0, so the 0 expected after the failing round shows that the
      // export deleted the context. The work file of this round stays and is part of the next
      // round's starting list.
      EXPECT_EQ(qvPAPI_DeleteDC(h, dc), 1);
      continue;
    }
    EXPECT_EQ(dc, nullptr);
    EXPECT_EQ(h->dc, nullptr);
    EXPECT_EQ(object->open, 0);
    EXPECT_FALSE(fs::exists(Native(path)));
    EXPECT_EQ(names(), before);
  }
}

TEST_F(FaxTest, DeletingTheBookRemovesOnlyFilesOfTheFolder) {
  ScopedTempDir temp;
  Open(catalogue::kFixtel42Fax, kKindFax);
  Book({Entry(0, "1"), Entry(0, "2")});
  std::string ours = faxfiles::NewFile();
  std::string outside = temp.path() + "/keep";
  std::ofstream(outside) << "x";
  obj->SetData(ours.c_str(), 374);
  obj->SetData(outside.c_str(), 375);
  // The 0 reports only the saving. The files, the count, the path items and the records are
  // cleared regardless, as the checks below show.
  EXPECT_EQ(obj->DeleteFaxAddressInfo(), 0);  // the test object has no driver data to save
  EXPECT_FALSE(fs::exists(Native(ours)));
  EXPECT_TRUE(fs::exists(outside));
  EXPECT_EQ(obj->GetFaxAddressNum(), 0);
  char path[129] = {};
  obj->GetData(path, sizeof path, 375);
  EXPECT_STREQ(path, "");
  // Byte 2 is the first character of the first number, right after the kind, so 0 there means an
  // empty number.
  EXPECT_EQ(TheBook()->GetItem(0)[2], 0);
}

// Takes the destination keywords and the fax title as given.
class CDestinationTestObject : public CFaxTestObject {
 public:
  // Accepts the six listed keywords whatever their value and writes nothing into the set, so the
  // test sees only how applied keywords are recorded and forgotten.
  class Taker : public CAttrConverter {
   public:
    using CAttrConverter::CAttrConverter;
    int Convert(LONG id, const char*, CAttrSet*) override {
      return id == 1014 || id == 1015 || id == 1016 || id == 1154 || id == 1408 || id == 1023;
    }
  };
  // Spelled out instead of inherited because the converter has to be added once the base is
  // constructed.
  CDestinationTestObject(DWORD flags, const char* printer, const char* driver, LONG kind, LONG detail, LONG model,
                         DWORD version, LONG margin)
      : CFaxTestObject(flags, printer, driver, kind, detail, model, version, margin) {
    Make<Taker>("AC_Destinations");
  }
};

// Resetting the destination numbers forgets every applied destination keyword, deletes the work files the two
// path items name (only files of the fax folder), empties both items and the count, and zeroes the book.
TEST_F(FaxTest, ResettingTheDestinationNumbersDropsTheirFiles) {
  enum Where { kNone, kFolder, kOutside };
  const struct {
    const char* what;
    // The first is stored in item 374 and the second in item 375.
    Where property, oneTime;
  } cases[] = {{"both work files", kFolder, kFolder},
               {"a property path outside the folder", kOutside, kFolder},
               {"no paths", kNone, kNone}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScopedTempDir temp;
    Open(catalogue::kFixtel42Fax, kKindFax, "2.9.0.0", 1039, false, "Fax", CreatePrtObj<CDestinationTestObject>);
    // Keyword 1016 is applied twice and 1023 sits among the others, so the reset has to remove
    // repeated keywords and leave the one that is no destination.
    for (const auto& [id, value] : std::vector<std::pair<LONG, const char*>>{
             {1016, "0312"}, {1154, "12"}, {1023, "Report"}, {1014, "0"}, {1015, "9"}, {1408, "sip:a"}, {1016, "0399"}})
      ASSERT_EQ(obj->SetAttribute(id, value), 1);
    Book({Entry(0, "1"), Entry(0, "2")});
    // Creates the file in the chosen place, stores its path in the item and returns it. For kNone
    // the item is not touched at all, so it stays unset instead of empty.
    auto place = [&](Where w, DWORD item) {
      std::string path = w == kFolder ? faxfiles::NewFile() : temp.path() + "/keep" + std::to_string(item);
      if (w == kOutside) std::ofstream(path) << "x";
      if (w != kNone) obj->SetData(path.c_str(), item);
      return w == kNone ? std::string() : path;
    };
    const std::string property = place(c.property, 374), oneTime = place(c.oneTime, 375);
    EXPECT_EQ(obj->ResetAttribute(1043), 1);
    // A fatal check, because the next line reads the first element.
    ASSERT_EQ(obj->applied().size(), 1u);
    EXPECT_EQ(obj->applied()[0].keywordId, 1023);
    for (const auto& [w, path, item] : {std::tuple{c.property, property, 374u}, std::tuple{c.oneTime, oneTime, 375u}}) {
      if (w != kNone) {
        EXPECT_EQ(fs::exists(w == kFolder ? fs::path(Native(path)) : fs::path(path)), w == kOutside) << item;
      }
      // The starting text separates two outcomes: an item that was never set answers 0 and leaves
      // the buffer alone, while an emptied item answers 1 and writes an empty string.
      char text[129] = "unread";
      EXPECT_EQ(obj->GetData(text, sizeof text, item), w == kNone ? 0 : 1) << item;
      EXPECT_STREQ(text, w == kNone ? "unread" : "") << item;
    }
    int count = -1;
    EXPECT_EQ(obj->GetData(&count, 380), 1);
    EXPECT_EQ(count, 0);
    const BYTE* book = TheBook()->GetItem(0);
    // The two records lie next to each other, so one scan of 2 * 378 = 756 bytes covers both
    // completely, not just their numbers.
    EXPECT_EQ(std::count(book, book + 2 * 378, 0), 2 * 378);
    Close();
  }
}

TEST_F(FaxTest, AccessRights) {
  Open(catalogue::kFixtel42Fax, kKindFax, "2.9.0.0", 1039, true, "Use only");
  // A printer limited to use gives 2, and one without that limit gives 3.
  EXPECT_EQ(obj->accessRights(), 2u);
  Close();
  Open(catalogue::kFixtel42Fax, kKindFax, "2.9.0.0", 1039, false, "Administered");
  EXPECT_EQ(obj->accessRights(), 3u);
}

// ---- exports

TEST_F(FaxTest, ExportsOfAFaxDriver) {
  Open(catalogue::kFixtel42Fax, kKindFax);
  Book({Entry(0, "0312"), Entry(1, "7")});
  EXPECT_EQ(qvPAPI_GetFaxAddressNum(h), 2);
  FaxAddressInfo a;
  // Filling the structure with a non-zero pattern makes it visible that the export clears it; the
  // last byte of a field the entry leaves empty would otherwise keep 0xEE.
  std::memset(&a, 0xEE, sizeof a);
  EXPECT_EQ(qvPAPI_GetFaxAddressInfo(h, &a, 1), 1);
  EXPECT_STREQ(a.number, "0312");
  EXPECT_EQ(a.subPassword[20], 0);  // zeroed before filling
  FaxAddressInfo2 b;
  EXPECT_EQ(qvPAPI_GetFaxAddressInfo2(h, &b, 2), 1);
  EXPECT_EQ(b.kind, 2);
  FaxSendSheet s;
  EXPECT_EQ(qvPAPI_GetFaxSendSheet(h, &s), 1);
  // Cleared first so that the error code read afterwards can only come from the call.
  SetLastError(0);
  EXPECT_EQ(qvPAPI_GetFaxAddressInfo(h, nullptr, 1), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_DATA));
  SetLastError(0);
  EXPECT_EQ(qvPAPI_GetFaxSendSheet(h, nullptr), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_DATA));
  EXPECT_EQ(obj->faxDialogSuppressed(), 0);
  // The export takes whether to show the dialog, while the object stores whether it is suppressed,
  // so 0 here becomes 1 there.
  EXPECT_EQ(qvPAPI_SetFaxShowDialog(h, 0), 1);
  EXPECT_EQ(obj->faxDialogSuppressed(), 1);
  EXPECT_EQ(qvPAPI_SetFaxShowDialog(h, 1), 1);
  EXPECT_EQ(obj->faxDialogSuppressed(), 0);
  EXPECT_EQ(qvPAPI_DeleteFaxAddressInfo(h), 0);  // nothing to save the cleared book into
  EXPECT_EQ(qvPAPI_GetFaxAddressNum(h), 0);
}

TEST_F(FaxTest, ExportsOfOtherDrivers) {
  Open(catalogue::kLorvan5200Ps, kKindPrinter);
  // A printer without fax answers -1, which keeps it apart from a fax driver with an empty book.
  EXPECT_EQ(qvPAPI_GetFaxAddressNum(h), -1);
  FaxAddressInfo a;
  std::memset(&a, 0xEE, sizeof a);
  EXPECT_EQ(qvPAPI_GetFaxAddressInfo(h, &a, 1), 0);
  EXPECT_EQ(a.number[0], 0);  // zeroed even so
  EXPECT_EQ(qvPAPI_DeleteFaxAddressInfo(h), 0);
  // Answers success although the object is no fax driver and its flag stays as it was, so the
  // result does not tell whether the setting took effect.
  EXPECT_EQ(qvPAPI_SetFaxShowDialog(h, 0), 1);
  EXPECT_EQ(obj->faxDialogSuppressed(), 0);
  Close();
  Open(catalogue::kFixtel7100Pcl, kKindSecondLanguage, "2.9.0.0", 1039, false, "Second");
  FaxAddressInfo2 b;
  std::memset(&b, 0xEE, sizeof b);
  EXPECT_EQ(qvPAPI_GetFaxAddressInfo2(h, &b, 1), 0);
  EXPECT_EQ(b.kind, 0);
  // A handle of the OEM brand's kind is not served.
  Close();
  Open(catalogue::kFixtel3300Pcl, kKindOem, "2.9.0.0", 1039, false, "Oem");
  ASSERT_EQ(h->kind, 100);
  SetLastError(0);
  // A handle of this kind is turned away with 0 and an error code, unlike the -1 above for a
  // printer handle. The dialog call still answers 1.
  EXPECT_EQ(qvPAPI_GetFaxAddressNum(h), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  EXPECT_EQ(qvPAPI_SetFaxShowDialog(h, 0), 1);
  SetLastError(0);
  // A null handle also answers 0; the test only asks that some error code is set, not which one.
  EXPECT_EQ(qvPAPI_GetFaxAddressNum(nullptr), 0);
  EXPECT_NE(GetLastError(), 0u);
}

}  // namespace
