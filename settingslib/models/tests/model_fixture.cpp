/*
 * Runs table-driven tests of printer settings against a model printer whose items live either in
 * memory or, packed into one value, in the printer's stored data. The item_store functions read,
 * cache and write that value; Items, SetInt and their neighbours edit the shared table
 * CMemoryItems::items through ItemBatch, while CMemoryItems serves the same items to the data
 * object being tested. Most runners follow one path for each case: lay down the starting items,
 * apply the case's own values, open the printer, make the call, compare results, items or traced
 * reads, then close. The free functions towards the end skip the printer's items and call
 * converters and rules on attribute sets that note each read. Items, the store mode and the read
 * cache are shared static state, so the order of install, batch, open and close matters.
 */
#include "settingslib/models/tests/model_fixture.h"

#include <algorithm>

#include "settingslib/models/tests/noted_values.h"
#include "settingslib/models/tests/read_order.h"
#include "settingslib/models/tests/rule_answers.h"

namespace modeltest {

namespace item_store {

// Each item becomes three DWORDs (id, class, byte count) followed by its bytes, with no header and
// no padding. A 4-byte integer item therefore takes 16 bytes, and an empty map packs to an empty
// vector. Save and ItemBatch::Store compare these packed bytes to decide whether anything needs
// writing, so Unpack has to change together with this layout.
std::vector<BYTE> Pack(const ItemMap& items) {
  std::vector<BYTE> out;
  auto put = [&](DWORD v) {
    const BYTE* b = reinterpret_cast<const BYTE*>(&v);
    out.insert(out.end(), b, b + 4);
  };
  for (const auto& [id, item] : items) {
    put(id);
    put(item.valueClass);
    put(static_cast<DWORD>(item.bytes.size()));
    out.insert(out.end(), item.bytes.begin(), item.bytes.end());
  }
  return out;
}

// Reverses Pack. Reading stops at the first record whose header or data is cut short, and the
// complete records before it are kept. An id that occurs twice keeps its later record.
ItemMap Unpack(const std::vector<BYTE>& bytes) {
  ItemMap out;
  size_t at = 0;
  auto get = [&](DWORD& v) {
    // `at` never passes the end, so this unsigned subtraction cannot wrap round.
    if (bytes.size() - at < 4) return false;
    std::memcpy(&v, bytes.data() + at, 4);
    at += 4;
    return true;
  };
  DWORD id = 0, cls = 0, size = 0;
  // The size test comes last because it needs the size just read; without it the slice below could
  // run past the buffer.
  while (at < bytes.size() && get(id) && get(cls) && get(size) && bytes.size() - at >= size) {
    out[id] = {cls, std::vector<BYTE>(bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(at + size))};
    at += size;
  }
  return out;
}

// One cache entry for the whole process, so reading a second printer replaces what was known of
// the first.
Known& LastKnown() {
  static Known k;
  return k;
}

// Fetches the pair that tells whether the database has moved on since the cache was filled.
// Returns false, leaving both outputs alone, when there is no database to ask.
bool Stamp(uint64_t& connection, plat::db::Connection::Generation& generation) {
  plat::db::Op op(false);
  if (!op.db()) return false;
  connection = op.db()->Serial();
  generation = op.db()->CurrentGeneration();
  op.Done(true);
  return true;
}

// Records the bytes as the printer's current value, stamped with the database state at this
// moment. If no stamp can be had the entry stays invalid and the next Read goes to the printer
// again.
void Remember(const std::string& printer, const std::vector<BYTE>& bytes) {
  Known& k = LastKnown();
  k.valid = Stamp(k.connection, k.generation);
  k.printer = printer;
  k.bytes = bytes;
  // The unpacked map belonged to the former bytes; ReadItems builds a new one when it is next
  // asked.
  k.items.reset();
}

// Returns the cache entry if it can stand in for a read, otherwise null. The cheap tests come
// first, so the database is asked only for a valid entry of the same printer.
const Known* Unchanged(const std::string& printer) {
  const Known& k = LastKnown();
  uint64_t connection = 0;
  plat::db::Connection::Generation generation;
  if (!k.valid || k.printer != printer || !Stamp(connection, generation)) return nullptr;
  // A generation is compared together with the serial of its connection, so an equal number from
  // another connection does not count as unchanged.
  return connection == k.connection && generation == k.generation ? &k : nullptr;
}

// Reads the raw value in two steps, first asking for the size and then fetching the data. False
// means the printer could not be opened or the read failed.
bool ReadStored(const std::string& printer, std::vector<BYTE>& bytes) {
  bytes.clear();
  HANDLE h = nullptr;
  if (!OpenPrinterA(const_cast<char*>(printer.c_str()), &h, nullptr)) return false;
  DWORD type = 0, need = 0;
  DWORD rc = GetPrinterDataExA(h, kKey, kValue, &type, nullptr, 0, &need);
  // An empty value reports success with a size of zero and skips the second call, leaving `bytes`
  // empty.
  if (rc == ERROR_MORE_DATA || (rc == ERROR_SUCCESS && need)) {
    bytes.resize(need);
    rc = GetPrinterDataExA(h, kKey, kValue, &type, bytes.data(), need, &need);
    // The second call may report fewer bytes than the first; the surplus zeros would otherwise be
    // taken as packed data.
    bytes.resize(std::min<size_t>(bytes.size(), need));
  }
  ClosePrinter(h);
  // A value that was never written counts as a successful read of no items, which is the state of
  // a freshly added printer.
  return rc == ERROR_SUCCESS || rc == ERROR_FILE_NOT_FOUND;
}

// Serves the bytes from the cache while the database is unchanged and goes to the printer
// otherwise.
bool Read(const std::string& printer, std::vector<BYTE>& bytes) {
  if (const Known* k = Unchanged(printer)) {
    bytes = k->bytes;
    return true;
  }
  // Dropped before the attempt, so that a failed read leaves no old entry behind.
  LastKnown().valid = false;
  if (!ReadStored(printer, bytes)) return false;
  Remember(printer, bytes);
  return true;
}

// Returns the unpacked items, or null when the printer cannot be read. Callers share one immutable
// map for as long as the cache holds, which spares an unpacking on each access, and a caller's
// pointer stays good after the cache lets go of the map.
std::shared_ptr<const ItemMap> ReadItems(const std::string& printer, std::vector<BYTE>* bytes) {
  std::vector<BYTE> read;
  if (!Read(printer, read)) return nullptr;
  Known& k = LastKnown();
  // Read can succeed without leaving a valid entry, namely when no stamp was available. The map is
  // then unpacked for this call alone.
  std::shared_ptr<const ItemMap> items = k.valid && k.printer == printer ? k.items : nullptr;
  if (!items) {
    items = std::make_shared<const ItemMap>(Unpack(read));
    if (k.valid && k.printer == printer) k.items = items;
  }
  // Moved out last, because Unpack above still needs the bytes.
  if (bytes) *bytes = std::move(read);
  return items;
}

// Replaces the whole value. The cache is invalidated first, so a failed write forces the next Read
// back to the printer; after a success the new bytes are remembered with a fresh stamp.
bool Write(const std::string& printer, const std::vector<BYTE>& bytes) {
  LastKnown().valid = false;
  HANDLE h = nullptr;
  // Setting printer data needs more than the default access that ReadStored opens with.
  PRINTER_DEFAULTSA all{nullptr, nullptr, PRINTER_ALL_ACCESS};
  if (!OpenPrinterA(const_cast<char*>(printer.c_str()), &h, &all)) return false;
  const DWORD rc = SetPrinterDataExA(h, kKey, kValue, REG_BINARY, bytes.data(), static_cast<DWORD>(bytes.size()));
  ClosePrinter(h);
  if (rc == ERROR_SUCCESS) Remember(printer, bytes);
  return rc == ERROR_SUCCESS;
}

}  // namespace item_store

// In store mode the table is loaded again on each call made outside a batch, so tests see what the
// data object saved. Inside a batch the reload is skipped, since it would throw away edits not yet
// stored. The reference is to the shared table, so copy it if an earlier state is to be compared
// later.
const ItemMap& Items() {
  if (CMemoryItems::inStore && !ItemBatch::Open()) ItemBatch::Load();
  return CMemoryItems::items;
}

// Replaces the item whatever class it had before, unlike CMemoryItems::Apply, which leaves an item
// of another class alone.
void SetInt(DWORD id, LONG value) {
  ItemBatch batch;
  std::vector<BYTE> b(4);
  std::memcpy(b.data(), &value, 4);
  CMemoryItems::items[id] = {kDdmClassInt, b};
}

void SetText(DWORD id, const std::string& text, DWORD cls) {
  // The outer batch and the one opened by SetInt or SetText may nest, as in Given and GivenTexts;
  // here the batch must exist before the table is touched.
  ItemBatch batch;
  // The terminating zero is stored too: "ab" takes three bytes.
  CMemoryItems::items[id] = {cls, std::vector<BYTE>(text.c_str(), text.c_str() + text.size() + 1)};
}

void EraseItem(DWORD id) {
  ItemBatch batch;
  CMemoryItems::items.erase(id);
}

// Gives -1 for a missing item and for one shorter than four bytes, so -1 alone does not prove
// absence. ExpectStored looks the id up for that purpose.
LONG Int(DWORD id) {
  LONG v = -1;
  const ItemMap& items = Items();
  auto it = items.find(id);
  if (it != items.end() && it->second.bytes.size() >= 4) std::memcpy(&v, it->second.bytes.data(), 4);
  return v;
}

std::string Text(DWORD id) {
  const ItemMap& items = Items();
  auto it = items.find(id);
  if (it == items.end()) return "<none>";
  const auto& b = it->second.bytes;
  // The bytes need not end in a zero, so the length is bounded by their count.
  return std::string(reinterpret_cast<const char*>(b.data()), strnlen(reinterpret_cast<const char*>(b.data()), b.size()));
}

// Applies the values in order over what is already in the table; kAbsent removes the item instead
// of setting it. A later entry for the same id wins.
void Given(const std::vector<Item>& items) {
  ItemBatch batch;
  for (const Item& i : items) {
    if (i.value == kAbsent)
      CMemoryItems::items.erase(i.id);
    else
      SetInt(i.id, i.value);
  }
}

void GivenTexts(const std::vector<TextItem>& texts) {
  ItemBatch batch;
  for (const TextItem& t : texts) SetText(t.id, t.text, t.valueClass);
}

DWORD VersionKey(const std::string& version) {
  unsigned a = 0, b = 0, c = 0, d = 0;
  std::sscanf(version.c_str(), "%u.%u.%u.%u", &a, &b, &c, &d);
  return (a << 24) | ((b & 0xFF) << 16) | ((c & 0xFF) << 8) | (d & 0xFF);
}

// Item 52994 holds fax records of fax_record::kSize bytes laid end to end. The result is null for
// a negative index, a missing item or a record that does not fit whole. It points into the shared
// table, so it lasts only until that item is changed or the table is reloaded.
const BYTE* StoredFaxRecord(int n) {
  const ItemMap& items = Items();
  auto it = items.find(52994);
  if (it == items.end() || n < 0) return nullptr;
  if ((static_cast<size_t>(n) + 1) * fax_record::kSize > it->second.bytes.size()) return nullptr;
  return it->second.bytes.data() + static_cast<size_t>(n) * fax_record::kSize;
}

// Writes number and mode into the first records of the existing book and leaves their other fields
// as they were. The book is not enlarged, so the starting items must already hold one of
// sufficient size.
void GivenFaxBook(const std::vector<std::pair<std::string, SHORT>>& records) {
  ItemBatch batch;
  std::vector<BYTE>& book = CMemoryItems::items[52994].bytes;
  for (size_t i = 0; i < records.size(); ++i) {
    if ((i + 1) * fax_record::kSize > book.size()) break;
    BYTE* r = book.data() + i * fax_record::kSize;
    fax_record::SetText(r, fax_record::kNumber, records[i].first);
    fax_record::SetShort(r, fax_record::kMode, records[i].second);
  }
  // Item 380 receives the number of records asked for, also when the loop stopped early at the end
  // of the book.
  SetInt(380, static_cast<LONG>(records.size()));
}

// The values are matched to the members of FaxDestination by position, so the order here has to
// follow its declaration.
FaxDestination ReadFaxRecord(const BYTE* r) {
  using namespace fax_record;
  return {GetText(r, kNumber),          GetText(r, kSubAddress),   GetText(r, kSubAddressPassword),
          GetShort(r, kMode),           GetShort(r, kSendMode),    GetShort(r, kMailbox),
          GetText(r, kMailboxPassword), GetShort(r, kRelayId),     GetShort(r, kPrintAtRelay),
          GetText(r, kBroadcast),       GetText(r, kName),         GetText(r, kAddInfo)};
}

// Lets a failed comparison print the record field by field.
std::ostream& operator<<(std::ostream& o, const FaxDestination& d) {
  return o << "{" << d.number << "<" << d.subAddress << "/" << d.subAddressPassword << "> mode " << d.mode
           << " send " << d.sendMode << " box " << d.mailbox << "/" << d.mailboxPassword << " relay " << d.relayId
           << "/" << d.printAtRelay << " [" << d.broadcast << "] name " << d.name << " info " << d.addInfo << "}";
}

// Adds the printer "Model" with its driver file and registers CMemoryItems as the data object for
// that driver and version. The caller owns the registration and has to keep it for as long as the
// printer is used.
std::unique_ptr<ddm::testing::ScopedRegistration> InstallModelPrinter(plat::testing::MachineFixture& machine,
                                                                      const std::string& driverName,
                                                                      const std::string& version, DWORD versionKey) {
  catalogue::DriverRow row{driverName, "", "", ""};
  machine.AddPrinter(ddmtest::DriverPrinter("Model", row, version), true);
  ddmtest::AddDriverFile(machine, "QVDRV.DLL", version);
  auto data = std::make_unique<ddm::testing::ScopedRegistration>(1, driverName.c_str(), versionKey, kDdmPlatformNt,
                                                                 CreateLayout<CMemoryItems>, nullptr,
                                                                 ddm::testing::Place::First);
  // Static state outlives a single test, so each install starts with an empty table and a zero
  // save count.
  CMemoryItems::items.clear();
  CMemoryItems::saves = 0;
  return data;
}

std::u16string UserPaperName(int n) { return u"ユーザー定義" + plat::Utf8ToUtf16(std::to_string(n)); }

// Adds the user paper as a printer form whose printable area is the full sheet. Forms are measured
// in thousandths of a millimetre and the case in tenths, hence the factor 100: a width of 2100
// becomes 210000, which is 210 mm.
bool StoreUserPaper(const UserPaper& p) {
  HANDLE printer = nullptr;
  PRINTER_DEFAULTSW all{nullptr, nullptr, PRINTER_ALL_ACCESS};
  if (!OpenPrinterW(u"Model", &printer, &all)) return false;
  std::u16string name = UserPaperName(p.n);
  // A form of this name left from before would make AddFormW fail. The result is ignored because
  // normally there is none.
  DeleteFormW(printer, name.data());
  FORM_INFO_1W form{0, name.data(), {p.width * 100, p.length * 100}, {0, 0, p.width * 100, p.length * 100}};
  const bool added = AddFormW(printer, 1, reinterpret_cast<LPBYTE>(&form));
  ClosePrinter(printer);
  return added;
}

// Undoes StoreUserPaper. Forms belong to the printer and not to the item table, so StartItems
// cannot be relied on to clear them.
void RemoveUserPaper(int n) {
  HANDLE printer = nullptr;
  PRINTER_DEFAULTSW all{nullptr, nullptr, PRINTER_ALL_ACCESS};
  if (!OpenPrinterW(u"Model", &printer, &all)) return;
  std::u16string name = UserPaperName(n);
  DeleteFormW(printer, name.data());
  ClosePrinter(printer);
}

// Entry point for the whole item table, with 1 for success and 0 for failure. In memory mode it
// works straight on the shared table and registration has nothing to do; in store mode
// registration goes to RegisterDirect and the rest to RunStored.
int CMemoryItems::RunItemTable(int accessType, DdmItemList* list, int) {
  if (inStore && accessType == kDdmAccessRegister) return RegisterDirect();
  if (inStore) return RunStored(accessType, list);
  if (accessType == kDdmAccessRead)
    for (const auto& [id, item] : items)
      list->Append(id, item.valueClass, item.bytes.data(), static_cast<DWORD>(item.bytes.size()));
  if (accessType == kDdmAccessWrite) Apply(items, list);
  return 1;
}

// Writes this object's items back in store mode. Each call is counted, even one that has nothing
// to write, so tests can check that a save was requested.
int CMemoryItems::Save() {
  ++saves;
  // With neither an own table nor a read one, this object has not touched the items, and packing
  // now would have nothing to pack.
  if (!inStore || (!table_ && !read_)) return 1;
  std::vector<BYTE> now;
  if (!item_store::Read(printerName(), now)) return 0;
  std::vector<BYTE> mine = item_store::Pack(Table());
  // The current value is read first so that an unchanged table causes no write and leaves the
  // database generation as it is.
  if (mine != now && !item_store::Write(printerName(), mine)) return 0;
  // From here on Fresh may replace the own table with what is stored.
  changed_ = false;
  return 1;
}

// Updates items that already exist with the same class; unknown ids and differing classes are
// passed over without an error. Only the low 16 bits of the access id select the item, so 0x1017C
// addresses item 380.
void CMemoryItems::Apply(ItemMap& table, const DdmItemList* list) {
  for (size_t i = 0; i < list->Count(); ++i) {
    const DdmItemValue* v = list->At(i);
    auto it = table.find(v->accessId & 0xFFFF);
    if (it != table.end() && it->second.valueClass == v->valueClass) it->second.bytes = v->bytes;
  }
}

// Brings the items up to date before an access. Unsaved changes take precedence and are kept;
// otherwise the stored items are fetched again and the own table is dropped. False means the store
// could not be read.
bool CMemoryItems::Fresh() {
  if (table_ && changed_) return true;
  std::shared_ptr<const ItemMap> read = item_store::ReadItems(printerName());
  if (!read) return false;
  read_ = std::move(read);
  table_.reset();
  return true;
}

// Reads or writes the whole table in store mode; other access types succeed without doing
// anything. A write changes this object's own table, and the store sees it when Save runs.
int CMemoryItems::RunStored(int accessType, DdmItemList* list) {
  if (accessType != kDdmAccessRead && accessType != kDdmAccessWrite) return 1;
  if (!Fresh()) return 0;
  if (accessType == kDdmAccessRead)
    for (const auto& [id, item] : Table())
      list->Append(id, item.valueClass, item.bytes.data(), static_cast<DWORD>(item.bytes.size()));
  if (accessType == kDdmAccessWrite) {
    Apply(Own(), list);
    changed_ = true;
  }
  return 1;
}

// Registers a callback descriptor for each id from 1 to kDirectIds - 1, so that single items can
// be reached through DirectItem.
int CMemoryItems::RegisterDirect() {
  // The descriptors differ in their ids only: the first is registered and checked, the others copied after it
  // in one go (every data object of a stored-mode test registers them).
  static const std::vector<DdmItemDescriptor> direct = [] {
    std::vector<DdmItemDescriptor> v(kDirectIds - 1);
    // Ids start at 1 and the vector at 0, hence the shift: id 380 sits at index 379.
    for (DWORD id = 1; id < kDirectIds; ++id) {
      DdmItemDescriptor& d = v[id - 1];
      d.location = kDdmLocPublic;
      d.storageType = kStCallback;
      d.callback = DdmItemCallback(&Direct);
      d.accessId = id;
    }
    return v;
  }();
  if (!AccessItem(kDdmAccessRegister, nullptr, direct.front())) return 0;
  // Starts at the second descriptor because AccessItem has dealt with the first; copying from the
  // beginning would enter that one twice.
  descriptors_.insert(descriptors_.end(), direct.begin() + 1, direct.end());
  return 1;
}

// Handles one operation on one item in store mode, working on the same tables as RunStored. 0
// means failure and 1 success, except for a size query, whose result is the size itself.
int CMemoryItems::DirectItem(int operation, DWORD id, int kind, void* value) {
  if (!Fresh()) return 0;
  if (operation == kCbWrite) {
    if (!value) return 0;
    ItemMap& table = Own();
    // Looked up before table[id] creates the entry; afterwards a new item could not be told from
    // an existing one. An existing item keeps its class, a new one gets the class that goes with
    // `kind`.
    auto it = table.find(id);
    StoredItem& item = table[id];
    if (kind == kKindInt) {
      item.valueClass = it != table.end() ? item.valueClass : kDdmClassInt;
      item.bytes.assign(static_cast<const BYTE*>(value), static_cast<const BYTE*>(value) + 4);
    } else if (kind == kKindText) {
      const char* text = static_cast<const char*>(value);
      item.valueClass = it != table.end() ? item.valueClass : kDdmClassText;
      item.bytes.assign(text, text + std::strlen(text) + 1);
    }
    // Keeps Fresh from discarding the new value before Save has written it.
    changed_ = true;
    return 1;
  }
  const ItemMap& table = Table();
  auto it = table.find(id);
  // The size of a missing item is reported as 1, room for an empty text, while the other
  // operations fail.
  if (it == table.end()) return operation == kCbItemSize ? 1 : 0;
  const std::vector<BYTE>& bytes = it->second.bytes;
  const size_t length = strnlen(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  // Text length plus terminator: "abc" gives 4.
  if (operation == kCbItemSize) return static_cast<int>(length) + 1;
  if (operation != kCbRead || !value) return 1;
  if (kind == kKindInt && bytes.size() >= 4) std::memcpy(value, bytes.data(), 4);
  if (kind == kKindText) {
    // The size of the caller's buffer comes from the current callback view, as the parameters do
    // not carry it. A longer text is cut and still terminated: with room for 4, "abcdef" arrives
    // as "abc".
    const size_t room = DdmCurrentCallbackView().valueSize;
    if (room == 0) return 0;
    const size_t n = std::min(length, room - 1);
    std::memcpy(value, bytes.data(), n);
    static_cast<char*>(value)[n] = 0;
  }
  return 1;
}

// Can be called repeatedly within one test, as RunRegistrationCases does. The open handle is
// closed before the registration behind it goes away.
void ModelTest::Install(const std::string& driverName, const std::string& version, void (*items)()) {
  startItems = items;
  Close();
  data_.reset();  // a second install replaces the first printer and its data registration
  data_ = InstallModelPrinter(machine, driverName, version, VersionKey(version));
}

// Puts back the static state that would leak into the next test: the items, the store mode and the
// OS version code.
void ModelTest::TearDown() {
  Close();
  CMemoryItems::items.clear();
  CMemoryItems::inStore = false;
  ResetOsVersionCodeForTests();
}

// Makes the OS version code report the 9x family while the machine itself goes back to its
// defaults. The call inside the assertion also takes the code while the 4.10 machine is in place,
// so it must stay before the last line; there is deliberately no reset after that.
void ModelTest::Use9xFamily() {
  plat::MachineInfo info;
  info.platformId = 1;
  info.major = 4;
  info.minor = 10;
  machine.SetMachine(info);
  ResetOsVersionCodeForTests();
  ASSERT_NE(GetOsVersionCode() & 0x100, 0u);
  machine.SetMachine(plat::MachineInfo{});
}

// Unlike Use9xFamily, this leaves the machine set, so later queries see the given system as well.
void ModelTest::UseSystem(DWORD platformId, DWORD major, DWORD minor) {
  plat::MachineInfo info;
  info.platformId = platformId;
  info.major = major;
  info.minor = minor;
  machine.SetMachine(info);
  ResetOsVersionCodeForTests();
}

// Applies each settings string and compares the working values of the open printer. With `stored`,
// cases expected to succeed are also saved as defaults, and the item table is checked for the same
// values.
void ModelTest::RunSettings(const std::vector<SettingCase>& cases, bool stored) {
  for (const SettingCase& c : cases) {
    SCOPED_TRACE(c.settings);
    StartItems();
    // Given and GivenTexts come after StartItems so that a case's values override the starting
    // ones, and before Open so that the opened printer finds them.
    Given(c.given);
    GivenTexts(c.texts);
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(qvPAPI_SetEX(h, c.settings.c_str()), c.result);
    for (const Item& w : c.written) EXPECT_EQ(Working(w.id), w.value) << "working " << w.id;
    for (const TextItem& w : c.writtenTexts) EXPECT_EQ(WorkingText(w.id), w.text) << "working text " << w.id;
    if (stored && c.result) {
      EXPECT_EQ(qvPAPI_SetDefaultPrinter(h, 0), 1);
      for (const Item& w : c.written) EXPECT_EQ(Int(w.id), w.value) << "stored " << w.id;
      for (const TextItem& w : c.writtenTexts) EXPECT_EQ(Text(w.id), w.text) << "stored text " << w.id;
    }
    Close();
  }
}

// Checks the constraint rules through their trace. The settings call must succeed in each case;
// whether saving the defaults succeeds depends on `refusedBy`.
void ModelTest::RunRules(const std::vector<RuleCase>& cases) {
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(c.settings);
    StartItems();
    Given(c.given);
    GivenTexts(c.texts);
    // Papers are added before Open and removed after Close, so the form exists for as long as the
    // printer is in use and does not reach the next case.
    for (const UserPaper& p : c.papers) ASSERT_TRUE(StoreUserPaper(p)) << "user paper " << p.n;
    SinkScope s;
    ASSERT_NE(Open(kLogTrace), nullptr);
    EXPECT_EQ(qvPAPI_SetEX(h, c.settings.c_str()), 1);
    EXPECT_EQ(qvPAPI_SetDefaultPrinter(h, 0), c.refusedBy.empty() ? 1 : 0);
    const auto texts = s.sink.Texts();
    if (c.refusedBy.empty()) {
      // No rule may have answered False in an accepted case. Lines containing "Result" are exempt,
      // and the length test passes over a bare ":False", which is exactly six characters and names
      // no rule.
      for (const std::string& line : texts)
        EXPECT_FALSE(line.size() > 6 && line.ends_with(":False") && line.find("Result") == std::string::npos)
            << line;
    } else {
      // A refused case needs the exact line of the expected rule; other rules may have refused
      // too.
      EXPECT_NE(std::find(texts.begin(), texts.end(), c.refusedBy + ":False"), texts.end()) << c.refusedBy;
    }
    Close();
    for (const UserPaper& p : c.papers) RemoveUserPaper(p.n);
  }
}

// kAbsent needs its own check by count, because Int answers -1 for a missing item and for a stored
// -1 alike.
void ModelTest::ExpectStored(const Item& w) {
  if (w.value == kAbsent)
    EXPECT_EQ(Items().count(w.id), 0u) << w.id << " stored";
  else
    EXPECT_EQ(Int(w.id), w.value) << w.id;
}

// Returns the status record for the given items. The record is filled with `fill` beforehand, so a
// field the call leaves alone shows that pattern: with 0xAA an untouched 4-byte field reads
// 0xAAAAAAAA.
PrintStatus ModelTest::Status(const std::vector<Item>& given, const std::vector<TextItem>& texts, BYTE fill) {
  StartItems();
  Given(given);
  GivenTexts(texts);
  PrintStatus s;
  std::memset(&s, fill, sizeof s);
  // EXPECT is used because ASSERT can only stand in a function returning void; the test of `h`
  // below takes over its part.
  EXPECT_NE(Open(), nullptr);
  if (h) {
    EXPECT_EQ(qvPAPI_GetStatus(h, &s), 1);
  }
  Close();
  return s;
}

// Copies the device record into a vector so that it outlives qvPAPI_DestroyDevice. An empty vector
// signals failure, which the callers assert on before reading any field.
std::vector<BYTE> ModelTest::Device(const std::vector<Item>& given, const std::vector<TextItem>& texts) {
  StartItems();
  Given(given);
  GivenTexts(texts);
  DeviceInfo* d = qvPAPI_CreateDevice(printer.c_str(), 0);
  EXPECT_NE(d, nullptr);
  if (!d) return {};
  std::vector<BYTE> out(reinterpret_cast<BYTE*>(d), reinterpret_cast<BYTE*>(d) + sizeof(DeviceInfo));
  qvPAPI_DestroyDevice(d);
  return out;
}

void ModelTest::RunStatusFields(const std::vector<RecordFieldCase>& cases, BYTE fill) {
  for (const RecordFieldCase& c : cases) {
    const PrintStatus s = Status(c.given, {}, fill);
    EXPECT_EQ(FieldAt(&s, c.offset, c.bytes), c.want) << "offset " << c.offset;
  }
}

// Checks which items GetStatus reads and in what order, taken from the verbose trace of `scope`.
// With a non-empty `watched`, reads of other items are filtered out; a case without its own list
// expects the watched items in their given order.
void ModelTest::RunStatusReads(const std::string& scope, const std::vector<unsigned>& watched,
                               const std::vector<StatusReadCase>& cases) {
  for (const StatusReadCase& c : cases) {
    std::string name = scope;
    // Builds the failure caption from the case's items, for instance " 380=1 826=2" after the
    // scope.
    for (const Item& i : c.given) name.append(" ").append(std::to_string(i.id)).append("=").append(std::to_string(i.value));
    StartItems();
    Given(c.given);
    SinkScope s;
    ASSERT_NE(Open(kLogTrace | kLogVerbose), nullptr) << name;
    PrintStatus st{};
    ASSERT_EQ(h->object->GetStatus(&st), 1) << name;
    std::vector<unsigned> reads = ItemReads(s.sink.Texts(), scope);
    if (!watched.empty()) reads = Only(reads, watched);
    EXPECT_EQ(reads, c.reads.value_or(watched)) << name;
    for (const FieldWant& f : c.fields)
      EXPECT_EQ(FieldAt(&st, f.offset, f.bytes), f.want) << name << " at " << f.offset;
    Close();
  }
}

void ModelTest::RunDeviceFields(const std::vector<RecordFieldCase>& cases) {
  for (const RecordFieldCase& c : cases) {
    const std::vector<BYTE> d = Device(c.given);
    ASSERT_FALSE(d.empty());
    EXPECT_EQ(FieldAt(d.data(), c.offset, c.bytes), c.want) << "offset " << c.offset;
  }
}

void ModelTest::RunStatusRecords(const std::vector<RecordCase>& cases, BYTE fill) {
  for (const RecordCase& c : cases) {
    SCOPED_TRACE(c.what);
    const PrintStatus s = Status(c.given, c.texts, fill);
    ExpectRecordFields(reinterpret_cast<const BYTE*>(&s), c);
  }
}

void ModelTest::RunDeviceRecords(const std::vector<RecordCase>& cases) {
  for (const RecordCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<BYTE> d = Device(c.given, c.texts);
    ASSERT_FALSE(d.empty());
    ExpectRecordFields(d.data(), c);
  }
}

// Like RunDeviceRecords, but calls GetDeviceInfo on the open object with a buffer filled
// beforehand, so that untouched fields can be recognised as well.
void ModelTest::RunObjectDeviceRecords(const std::vector<RecordCase>& cases, BYTE fill) {
  for (const RecordCase& c : cases) {
    SCOPED_TRACE(c.what);
    StartItems();
    Given(c.given);
    GivenTexts(c.texts);
    ASSERT_NE(Open(), nullptr);
    DeviceInfo d;
    std::memset(&d, fill, sizeof d);
    ASSERT_EQ(h->object->GetDeviceInfo(&d), 1);
    ExpectRecordFields(reinterpret_cast<const BYTE*>(&d), c);
    Close();
  }
}

void ModelTest::ExpectRecordFields(const BYTE* record, const RecordCase& c) {
  for (const FieldWant& f : c.fields)
    EXPECT_EQ(FieldAt(record, f.offset, f.bytes), f.want) << "offset " << f.offset;
  for (const TextFieldWant& t : c.textFields)
    EXPECT_EQ(TextAt(record, t.offset, t.size), t.text) << "text at " << t.offset;
}

// Reads back the flags of one item after CreatePDInfo and SetAttributeTrueFunc. The cases carry no
// caption, so the trace shows the index, worked out from the element's address.
void ModelTest::RunFieldFlags(const std::vector<FlagCase>& cases, DWORD id) {
  for (const FlagCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << (&c - cases.data()));
    StartItems();
    Given(c.given);
    ASSERT_NE(Open(), nullptr);
    ASSERT_EQ(h->object->CreatePDInfo(), 1);
    h->object->SetAttributeTrueFunc();
    int flags = 0;
    ASSERT_TRUE(h->object->GetData(&flags, id));
    EXPECT_EQ(flags, c.want);
    Close();
  }
}

// Runs the numbered SetForm for each case. `after` is called while the printer is still open and
// before CheckUserForm judges the result.
void ModelTest::RunUserForms(const std::vector<UserFormCase>& cases, const std::function<void()>& after) {
  for (const UserFormCase& c : cases)
    CheckUserForm(
        testing::Message() << c.n << " ", c.passes, "CDrvQvBase::SetForm()",
        [&] {
          const int result = h->object->SetForm(c.n, c.longEdge, c.shortEdge, "Paper", c.unit);
          if (after) after();
          return result;
        },
        c.longEdge, c.shortEdge, c.unit, c.given, c.answer);
}

void ModelTest::RunUserFormsHJVer6(const std::vector<UserSizeCase>& cases, bool numberedRefused) {
  for (const UserSizeCase& c : cases)
    CheckUserForm(
        testing::Message(), c.passes, "CDrvQvBase::SetForm_HJVer6()",
        [&] {
          // The result is taken first, so the additional numbered call below cannot influence the
          // answer being checked.
          const int result = h->object->SetForm_HJVer6(c.longEdge, c.shortEdge, "Paper", c.unit, 0);
          if (numberedRefused) {
            EXPECT_EQ(h->object->SetForm(1, c.longEdge, c.shortEdge, "Paper", c.unit), 0) << "numbered";
          }
          return result;
        },
        c.longEdge, c.shortEdge, c.unit, c.given, c.answer);
}

// Checks the answer of SetForm together with the items it left behind; kAbsent in `stored`
// requires that the item does not exist.
void ModelTest::RunNumberedForms(const std::vector<NumberedFormCase>& cases, const char* name, int unit) {
  for (const NumberedFormCase& c : cases) {
    SCOPED_TRACE(c.what);
    StartItems();
    Given(c.given);
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(h->object->SetForm(c.n, c.first, c.second, name, unit), c.answer);
    for (const Item& w : c.stored) ExpectStored(w);
    Close();
  }
}

// Works on the printer the test has already opened and neither opens nor closes it, which is why
// it asserts the handle first.
void ModelTest::RunMarginCases(const std::vector<MarginCase>& cases) {
  ASSERT_NE(h, nullptr);
  for (const MarginCase& c : cases)
    EXPECT_EQ(h->object->GetPaperSizeByName(c.paper, c.margins), c.result)
        << c.paper << " " << c.margins[0] << " " << c.margins[1] << " " << c.margins[2] << " " << c.margins[3];
}

// Installs each driver name and version in turn and checks which class the opened object has.
void ModelTest::RunRegistrationCases(const std::vector<RegistrationCase>& cases, void (*items)()) {
  for (const RegistrationCase& c : cases) {
    SCOPED_TRACE(c.name + " " + c.version);
    Install(c.name, c.version, items);
    StartItems();
    Open();
    // typeid(void) marks a case without a class of its own: opening may fail, or the object must
    // be exactly the base class.
    if (c.made == typeid(void)) {
      EXPECT_TRUE(!h || std::type_index(typeid(*h->object)) == typeid(CDrvQvBase));
      // The handle is left open here; the next Install, or TearDown, closes it.
      continue;
    }
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(std::type_index(typeid(*h->object)), c.made);
    EXPECT_EQ(h->object->GetDriverTypeDetail(), c.typeDetail);
    EXPECT_EQ(h->object->GetDriverID(), c.modelId);
    // A `kind` of zero means the driver type is not checked for this case.
    if (c.kind) {
      EXPECT_EQ(h->object->GetDriverType(), c.kind);
    }
    for (DWORD id : c.ignored) EXPECT_EQ(Working(id), -1) << "ignored " << id;
  }
}

// Checks UpdateComdevInfo and the items it stores. For a refused case the rule must show in the
// trace and the item table must be the same as before.
void ModelTest::RunOptionCases(const std::vector<OptionCase>& cases) {
  for (const OptionCase& c : cases) {
    SCOPED_TRACE(c.what);
    StartItems();
    Given(c.given);
    GivenTexts(c.texts);
    // A copy, since Items() returns the shared table, which the call may alter.
    const ItemMap before = Items();
    SinkScope s;
    ASSERT_NE(Open(kLogTrace), nullptr);
    ASSERT_EQ(h->object->CreatePDInfo(), 1);
    EXPECT_EQ(h->object->UpdateComdevInfo(), c.result);
    for (const Item& w : c.stored) ExpectStored(w);
    if (!c.refusedBy.empty()) {
      const auto lines = s.sink.Texts();
      EXPECT_NE(std::find(lines.begin(), lines.end(), c.refusedBy + ":False"), lines.end()) << c.refusedBy;
      const ItemMap& now = Items();
      // Equal size together with each former item found unchanged means that nothing was added,
      // removed or altered.
      EXPECT_EQ(now.size(), before.size());
      for (const auto& [id, item] : before)
        EXPECT_TRUE(now.count(id) && now.at(id).bytes == item.bytes) << id;
    }
    Close();
  }
}

// Checks GetJobOwner either on the open object or through the API by printer name. Items shared by
// all cases are laid down first, so that a case can override them.
void ModelTest::RunJobOwners(const std::vector<JobOwnerCase>& cases, const JobOwnerCall& call) {
  for (const JobOwnerCase& c : cases) {
    SCOPED_TRACE(c.name + " " + std::to_string(c.result) + " mode " + std::to_string(c.mode));
    StartItems();
    Given(call.given);
    GivenTexts(call.texts);
    Given(c.given);
    GivenTexts(c.texts);
    // Tracing is switched on only if a traced text is to be looked for.
    const DWORD flags = call.traced.empty() ? 0 : kLogTrace | kLogVerbose;
    SinkScope s;
    int mode = call.mode;
    char name[33] = {};
    // Copies at most 32 characters into the zeroed buffer, so the last byte stays a terminator.
    std::strncpy(name, call.name, sizeof name - 1);
    if (call.onObject) {
      ASSERT_NE(Open(flags), nullptr);
      EXPECT_EQ(h->object->GetJobOwner(&mode, name), c.result);
    } else {
      EXPECT_EQ(qvPAPI_GetJobOwner(printer.c_str(), &mode, name, flags), c.result);
    }
    EXPECT_EQ(mode, c.mode);
    EXPECT_EQ(std::string(name), c.name);
    if (!call.traced.empty()) {
      const auto lines = s.sink.Texts();
      EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                              [&](const std::string& l) { return l.find(call.traced) != std::string::npos; }))
          << call.traced;
    }
    Close();
  }
}

// Asks one named rule directly, on the object's working set, instead of going through a save as
// RunRules does. CreatePDInfo comes first, before the rule is looked up and checked.
void ModelTest::RunWorkingRuleAnswers(const std::vector<WorkingRuleCase>& cases) {
  for (const WorkingRuleCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rule << " " << c.what << " (case " << (&c - cases.data()) << ")");
    StartItems();
    Given(c.given);
    GivenTexts(c.texts);
    for (const UserPaper& p : c.papers) ASSERT_TRUE(StoreUserPaper(p)) << "user paper " << p.n;
    ASSERT_NE(Open(), nullptr);
    ASSERT_EQ(h->object->CreatePDInfo(), 1);
    CConstraintRule* rule = RuleNamed(*h->object, c.rule);
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->Check(&h->object->workingSet()), c.answer);
    Close();
    for (const UserPaper& p : c.papers) RemoveUserPaper(p.n);
  }
}

// Replaces the shared table with the stored items, or empties it if the store cannot be read. The
// raw bytes are kept so that Store can tell whether anything changed.
void ItemBatch::Load() {
  std::vector<BYTE> bytes;
  std::shared_ptr<const ItemMap> read = item_store::ReadItems("Model", &bytes);
  if (read)
    CMemoryItems::items = *read;
  else
    CMemoryItems::items.clear();
  loaded_ = std::move(bytes);
}

void ItemBatch::Store() {
  std::vector<BYTE> bytes = item_store::Pack(CMemoryItems::items);
  // An unchanged table is not written, so a batch that merely looked at the items leaves the
  // database generation alone.
  if (bytes == loaded_) return;
  EXPECT_TRUE(item_store::Write("Model", bytes)) << "storing the items";
  loaded_ = std::move(bytes);
}

// Adds the driver to the supported list for the lifetime of this object. A driver that is already
// listed is left alone, and `added_` keeps the destructor from removing a row this object did not
// add.
ScopedSupportedDriver::ScopedSupportedDriver(std::string name, DWORD firstSupported)
    : name_(std::move(name)), added_(!Listed(name_)) {
  if (added_) AddSupportedDriver({name_.c_str(), 0xFFFFFFFF, firstSupported, 0xFFFFFFFF});
}

bool ScopedSupportedDriver::Listed(const std::string& driver) {
  // The table ends at a row whose osMask is zero; rows without a driver name are skipped.
  for (const SupportedDriverRow* r = SupportedDriverTable(); r && r->osMask; ++r)
    if (r->driverName && driver == r->driverName) return true;
  return false;
}

ScopedSupportedDriver::~ScopedSupportedDriver() {
  if (added_) RemoveSupportedDriver(name_.c_str());
}

// Changes a device record through ApplyDevice and checks the items that result. `prepare` runs
// before the case's items, which can thus override it, and `before` adjusts the record ahead of
// the case's own change.
void ModelTest::RunDeviceCases(const std::vector<DeviceCase>& cases, const std::function<void()>& prepare,
                               const std::function<void(DeviceInfo&)>& before) {
  for (const DeviceCase& c : cases) {
    SCOPED_TRACE(c.what);
    StartItems();
    if (prepare) prepare();
    Given(c.given);
    EXPECT_EQ(ApplyDevice(
                  [&](DeviceInfo& d) {
                    if (before) before(d);
                    c.change(d);
                  },
                  c.caller),
              c.result);
    for (const Item& w : c.stored) ExpectStored(w);
    for (const auto& [id, text] : c.texts) EXPECT_EQ(Text(id), text) << id;
  }
}

// Shared body of the user form runners. Whether the call got as far as `frame` is judged by that
// name appearing in the trace, and this must agree with `passes`.
void ModelTest::CheckUserForm(testing::Message what, bool passes, const char* frame,
                              const std::function<int()>& call, LONG longEdge, LONG shortEdge, int unit,
                              const std::vector<Item>& given, int answer) {
  SCOPED_TRACE(what << longEdge << "x" << shortEdge << " unit " << unit);
  StartItems();
  Given(given);
  SinkScope s;
  ASSERT_NE(Open(kLogTrace), nullptr);
  // The call runs after Open because the callers' lambdas use `h` at that moment.
  const int result = call();
  const auto lines = s.sink.Texts();
  EXPECT_EQ(std::any_of(lines.begin(), lines.end(),
                        [&](const std::string& l) { return l.find(frame) != std::string::npos; }),
            passes);
  if (!passes) {
    EXPECT_EQ(result, 0);
  } else if (answer >= 0) {
    EXPECT_EQ(result, answer);
  }
  Close();
}

ModelTest::ModelTest() = default;
ModelTest::~ModelTest() = default;

// Collects the items read during one GetDeviceInfo call, sorted by their relation to the scope
// named `caption`. If the printer does not open, the result stays at its defaults, so callers test
// `found` before they use the lists.
ModelTest::ScopeReads ModelTest::DeviceInfoReads(std::string_view caption) {
  ScopeReads out;
  SinkScope s;
  if (!Open(kLogTrace | kLogVerbose)) return out;
  DeviceInfo d{};
  out.answer = h->object->GetDeviceInfo(&d);
  Close();
  const ScopeRows scope = RowsOfScope(s.sink.rows, caption);
  out.found = scope.found;
  out.own = ItemReads(scope.own);
  out.after = ItemReads(scope.after);
  out.from = ItemReads(s.sink.Texts(), std::string(caption));
  return out;
}

// Checks the exact reads inside a scope and that no item is read in the rows after it.
void ModelTest::RunDeviceScopeReads(std::string_view caption, const std::vector<DeviceScopeCase>& cases) {
  for (const DeviceScopeCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Held until the end of the iteration, so whatever the case installed stays in place while the
    // printer is used.
    const std::shared_ptr<void> installed = c.install ? c.install() : nullptr;
    {
      // The inner braces end the batch before DeviceInfoReads opens the printer.
      ItemBatch batch;
      CMemoryItems::items.clear();
      if (c.items) c.items();
    }
    const ScopeReads r = DeviceInfoReads(caption);
    EXPECT_TRUE(r.found) << caption;
    if (!r.found) continue;
    EXPECT_EQ(r.answer, 1);
    EXPECT_EQ(r.own, c.reads);
    EXPECT_EQ(r.after, std::vector<unsigned>{});
  }
}

// Uses the items as the test left them. Reads outside `kept` are dropped before the comparison,
// and without `reads` the kept ids must occur in just the order listed.
void ModelTest::RunDeviceReadOrder(std::string_view caption, const std::vector<unsigned>& kept,
                                   const std::optional<std::vector<unsigned>>& reads) {
  const ScopeReads r = DeviceInfoReads(caption);
  EXPECT_TRUE(r.found) << caption;
  if (!r.found) return;
  EXPECT_EQ(r.answer, 1) << caption;
  EXPECT_EQ(Only(r.from, kept), reads.value_or(kept)) << caption;
}

// Checks when the DEVAC_G4FAX converter sets item 380 to zero. The table shows the rule: a 784 of
// 0 writes 0, while 1 or a missing 784 leaves 380 untouched, with or without the fax book.
void ModelTest::RunG4CountWrittenBack(const std::function<void()>& install) {
  const struct {
    bool book;
    LONG kit;
    LONG after;
  } cases[] = {{false, 0, 0}, {false, 1, -1}, {false, kAbsent, -1}, {true, 0, 0}, {true, 1, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.book ? "book" : "no book") + " kit " + std::to_string(c.kit));
    install();
    // With 380 removed, Working answers -1, so a 0 afterwards can only have been written by the
    // converter.
    Given({{380, kAbsent}});
    if (!c.book) Given({{52994, kAbsent}});
    ASSERT_NE(Open(), nullptr);
    if (c.book) {
      ASSERT_EQ(qvPAPI_SetEX(h, "Copies:1"), 1);  // loads the book
    }
    ASSERT_EQ(h->object->masterSet().Find(52994) != nullptr, c.book);
    ASSERT_EQ(Working(380), -1);
    CAttrConverter* purge = ConverterNamed(h->object->deviceConverters, "DEVAC_G4FAX");
    ASSERT_NE(purge, nullptr);
    CAttrSet set(true);
    // A missing item is a case of its own, distinct from one with the value zero.
    if (c.kit != kAbsent) set.Add(784, std::make_unique<CAttrIntValue>(c.kit));
    EXPECT_EQ(purge->Convert(0, nullptr, &set), 1);
    EXPECT_EQ(Working(380), c.after);
    Close();
  }
}

namespace {

// The reads of `call` over a set of the items; `then` looks at the set afterwards, its reads not counted.
std::vector<DWORD> ReadsThen(const std::vector<Item>& items, const std::function<int(CAttrSet*)>& call, int* answer,
                             const std::function<void(CAttrSet*)>& then, const std::vector<TextItem>& texts = {}) {
  // Declared before the set, so it is destroyed after the noting values that refer to it.
  std::vector<DWORD> reads;
  CAttrSet set(true);
  for (const Item& i : items)
    if (i.value != kAbsent) set.Add(i.id, std::make_unique<NotedInt>(i.id, i.value, reads));
  for (const TextItem& t : texts) set.Add(t.id, std::make_unique<NotedText>(t.id, t.text, reads));
  const int r = call(&set);
  if (answer) *answer = r;
  // Copied before `then` runs, because its look at the set is noted in `reads` as well.
  const std::vector<DWORD> made = reads;
  if (then) then(&set);
  return made;
}

}  // namespace

// Gives the ids in the order `call` read them, repeats included. Items valued kAbsent are left out
// of the set.
std::vector<DWORD> ReadsOf(const std::vector<Item>& items, const std::function<int(CAttrSet*)>& call, int* answer) {
  return ReadsThen(items, call, answer, {});
}

// Checks what a converter reads before it refuses an unknown word. A read can be noted only for an
// item that is in the set, so the ids 1 to 4999 are all present and an unexpected read shows up.
void ExpectRefusedWordReads(CDrvQvBase& object, const std::vector<RefusedWordReadsCase>& cases) {
  for (const RefusedWordReadsCase& c : cases) {
    CAttrConverter* converter = ConverterNamed(object, c.converter);
    ASSERT_NE(converter, nullptr) << c.converter;
    std::vector<Item> items;
    for (DWORD id : c.reads) items.push_back({id, 0});
    for (DWORD id = 1; id < 5000; ++id)  // decoys
      if (std::find(c.reads.begin(), c.reads.end(), id) == c.reads.end()) items.push_back({id, 0});
    int answer = -1;
    EXPECT_EQ(ReadsOf(items, [&](CAttrSet* set) { return converter->Convert(c.keyword, "ZzNoSuchWord", set); }, &answer),
              c.reads)
        << c.converter;
    EXPECT_EQ(answer, 0) << c.converter;
  }
}

// Without a value text a converter must answer 0 before it reads any item, and must also cope with
// a missing set. The set holds the ids from 1 up to but not including `below`.
void ExpectNoValueTextReadsNothing(CDrvQvBase& object, const std::vector<ConverterKeyword>& cases, DWORD below,
                                   LONG value) {
  std::vector<Item> items;
  for (DWORD id = 1; id < below; ++id) items.push_back({id, value});
  for (const ConverterKeyword& c : cases) {
    CAttrConverter* converter = ConverterNamed(object, c.converter);
    ASSERT_NE(converter, nullptr) << c.converter;
    int answer = -1;
    EXPECT_EQ(ReadsOf(items, [&](CAttrSet* set) { return converter->Convert(c.keyword, nullptr, set); }, &answer),
              std::vector<DWORD>{})
        << c.converter;
    EXPECT_EQ(answer, 0) << c.converter;
    EXPECT_EQ(converter->Convert(c.keyword, nullptr, nullptr), 0) << c.converter;
  }
}

// Here the converters read their target items even when the value is missing or unknown, and still
// answer 0. Items in `alsoInSet` are present but must stay unread.
void ExpectNoValueTextReadsTheTargets(CDrvQvBase& object, const std::vector<NoValueTextCase>& cases,
                                      const std::vector<Item>& alsoInSet) {
  for (const NoValueTextCase& c : cases) {
    CAttrConverter* conv = ConverterNamed(object, c.converter);
    ASSERT_NE(conv, nullptr) << c.converter;
    std::vector<Item> items;
    for (DWORD id : c.targets) items.push_back({id, 3});
    items.insert(items.end(), alsoInSet.begin(), alsoInSet.end());
    for (const char* value : {static_cast<const char*>(nullptr), "ZzNoSuchWord"}) {
      const char* shown = value ? value : "(none)";
      int answer = -1;
      EXPECT_EQ(ReadsOf(items, [&](CAttrSet* set) { return conv->Convert(c.keyword, value, set); }, &answer),
                c.targets)
          << c.converter << " " << shown;
      EXPECT_EQ(answer, 0) << c.converter << " " << shown;
      EXPECT_EQ(conv->Convert(c.keyword, value, nullptr), 0) << c.converter << " " << shown;
    }
  }
}

// Compares the beginning of the read sequence only; what follows the listed reads is left open.
void RunConverterFirstReads(CDrvQvBase& object, const std::vector<ConverterFirstReadsCase>& cases) {
  for (const ConverterFirstReadsCase& c : cases) {
    CAttrConverter* converter = ConverterNamed(object, c.converter);
    ASSERT_NE(converter, nullptr) << c.converter;
    ExpectCallReads(c.converter + " " + c.word, [&](CAttrSet* set) { return converter->Convert(c.keyword, c.word, set); },
                    {}, {.items = c.items, .answer = 1, .first = c.first});
  }
}

void RunCallReads(const std::function<int(CAttrSet*)>& call, const std::vector<ReadTally>& tallies,
                  const std::vector<NamedCallReadsCase>& cases) {
  for (const NamedCallReadsCase& c : cases) ExpectCallReads(c.what, call, tallies, c.reads);
}

void RunConverterCallReads(CDrvQvBase& object, const std::vector<ReadTally>& tallies,
                           const std::vector<ConverterCallCase>& cases) {
  for (const ConverterCallCase& c : cases) {
    CAttrConverter* converter = ConverterNamed(object, c.converter);
    // The name is looked up among the object's own converters first and then among its device
    // converters, so one table can mix both kinds.
    if (!converter) converter = ConverterNamed(object.deviceConverters, c.converter);
    ASSERT_NE(converter, nullptr) << c.converter;
    ExpectCallReads(c.converter + " " + (c.word ? c.word : ""),
                    [&](CAttrSet* set) { return converter->Convert(c.keyword, c.word, set); }, tallies, c.reads);
  }
}

// The rule is checked on a set holding just the type and name items, and the complete read
// sequence must match, repeats included.
void RunUserNameRuleReads(CDrvQvBase& object, const std::vector<UserNameRuleCase>& cases, const char* ruleName,
                          DWORD typeId, DWORD nameId) {
  CConstraintRule* rule = RuleNamed(object, ruleName);
  ASSERT_NE(rule, nullptr) << ruleName;
  for (const UserNameRuleCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " '" + c.name + "'");
    std::vector<DWORD> reads;
    CAttrSet set(true);
    set.Add(typeId, std::make_unique<NotedInt>(typeId, c.type, reads));
    set.Add(nameId, std::make_unique<NotedText>(nameId, c.name, reads));
    EXPECT_EQ(rule->Check(&set), c.answer);
    EXPECT_EQ(reads, c.reads);
  }
}

// Builds the six combinations of a filled or empty name with types 1, 2 and 0. By default an empty
// name is refused for types 1 and 2; with FirstOnly it is refused for type 1 alone.
void RunUserNameRows(CDrvQvBase& object, NameRows rows, DWORD typeId, DWORD nameId) {
  std::vector<UserNameRuleCase> cases;
  for (const char* name : {"user", ""})
    for (LONG type : {1, 2, 0}) {
      const bool named = *name;
      UserNameRuleCase c{type, name, named || (type != 1 && type != 2) ? 1 : 0, {typeId, nameId, nameId}};
      if (rows == NameRows::FirstOnly) {
        c.reads.push_back(typeId);
        c.answer = named || type != 1 ? 1 : 0;
      } else if (!named || rows == NameRows::Tried) {
        c.reads.push_back(typeId);
        if (type != 1) c.reads.push_back(typeId);
      }
      cases.push_back(c);
    }
  RunUserNameRuleReads(object, cases, "CSR_PRINTTYPEtoUSERNAME", typeId, nameId);
}

// Puts the rows shared by several models in front of the model's own.
std::vector<FaxOptionReadsCase> ModeWordFaxOptionRows(const std::vector<FaxOptionReadsCase>& own) {
  std::vector<FaxOptionReadsCase> rows = {
      {"AC_FaxToNumber", 1016, "1[G3]", 2, 1, false, false},
      {"AC_FaxToNumber", 1016, "1[G4]", 2, 1, true, false},
      {"AC_FaxToGAISEN", 1015, "1[G4]", 1, 0, true, false},
      {"AC_FaxToNAISEN", 1014, "1[KOKUSAI]", 1, 1, false, false},
  };
  rows.insert(rows.end(), own.begin(), own.end());
  return rows;
}

// Checks a fax converter's answer, its first reads and whether items 784 and 785 were consulted.
// Both are in the set with the value 1, so any read of them is noted.
void RunFaxOptionReads(CDrvQvBase& object, const std::vector<FaxOptionReadsCase>& cases) {
  for (const FaxOptionReadsCase& c : cases) {
    SCOPED_TRACE(std::string(c.converter) + " " + c.value);
    CAttrConverter* converter = ConverterNamed(object, c.converter);
    ASSERT_NE(converter, nullptr);
    int answer = -1;
    const std::vector<DWORD> reads =
        ReadsOf({{380, 0}, {826, c.card}, {827, 1}, {784, 1}, {785, 1}},
                [&](CAttrSet* set) { return converter->Convert(c.keyword, c.value, set); }, &answer);
    EXPECT_EQ(answer, c.answer);
    // Stops the test if there are too few reads; the slice below would otherwise run past the end.
    ASSERT_GE(reads.size(), c.first.size());
    EXPECT_EQ(std::vector<DWORD>(reads.begin(), reads.begin() + c.first.size()), c.first);
    EXPECT_EQ(std::count(reads.begin(), reads.end(), DWORD{784}) > 0, c.g4Kit);
    EXPECT_EQ(std::count(reads.begin(), reads.end(), DWORD{785}) > 0, c.memory);
  }
}

// Item 785 is in the set yet must not be read for any of the values. The answer is checked only if
// the caller supplies one.
void ExpectShortNumbersSkipTheExtendedMemory(CDrvQvBase& object, const std::vector<const char*>& values,
                                             std::optional<int> answer) {
  CAttrConverter* converter = ConverterNamed(object, "AC_FaxToShortNumber");
  ASSERT_NE(converter, nullptr);
  for (const char* value : values) {
    SCOPED_TRACE(value);
    int got = -1;
    const std::vector<DWORD> reads = ReadsOf({{380, 0}, {826, 1}, {797, 1}, {827, 1}, {785, 1}},
                                             [&](CAttrSet* set) { return converter->Convert(1154, value, set); }, &got);
    if (answer) {
      EXPECT_EQ(got, *answer);
    }
    EXPECT_EQ(std::count(reads.begin(), reads.end(), DWORD{785}), 0);
  }
}

// Converts the same number once with the G3 and once with the G4 word and compares how often item
// 826 is read. The G4 word must cost exactly one read more, whatever the base count of the
// converter.
void ExpectCardTypeReadAtTheG4Word(CDrvQvBase& object, const std::vector<const char*>& converters) {
  for (const char* name : converters) {
    CAttrConverter* converter = ConverterNamed(object, name);
    ASSERT_NE(converter, nullptr) << name;
    const LONG keyword = std::string(name) == "AC_FaxToSipNumber" ? 1408 : 1016;
    long cardReads[2] = {};
    for (int g4 = 0; g4 < 2; ++g4) {
      const char* value = g4 ? "1[G4]" : "1[G3]";
      SCOPED_TRACE(std::string(name) + " " + value);
      int answer = -1;
      const std::vector<DWORD> reads =
          ReadsOf({{380, 0}, {826, 2}, {827, 1}, {784, 1}, {785, 1}},
                  [&](CAttrSet* set) { return converter->Convert(keyword, value, set); }, &answer);
      EXPECT_EQ(answer, 1);
      cardReads[g4] = std::count(reads.begin(), reads.end(), DWORD{826});
    }
    EXPECT_EQ(cardReads[1], cardReads[0] + 1) << name;
  }
}

void RunDeviceConverterFirstReads(CDrvQvBase& object, const std::vector<DeviceConverterFirstReadsCase>& cases) {
  for (const DeviceConverterFirstReadsCase& c : cases) {
    CAttrConverter* converter = ConverterNamed(object.deviceConverters, c.converter);
    ASSERT_NE(converter, nullptr) << c.converter;
    ExpectCallReads(c.converter, [&](CAttrSet* set) { return converter->Convert(0, nullptr, set); }, {},
                    {.items = c.items, .answer = 1, .first = c.first});
  }
}

// Checks the first reads and the type left in item 431: an empty name with a non-zero type must
// set it to 0, and otherwise it keeps its value.
void RunConfidentialUserNameReads(CDrvQvBase& object, const std::vector<ConfidentialUserCase>& cases) {
  CAttrConverter* c = ConverterNamed(object.deviceConverters, "AC_CONFIDENTIALUSERNAME");
  ASSERT_NE(c, nullptr);
  for (const ConfidentialUserCase& k : cases) {
    std::vector<DWORD> reads;
    CAttrSet set(true);
    set.Add(431, std::make_unique<NotedInt>(431, k.type, reads));
    set.Add(432, std::make_unique<NotedText>(432, k.name, reads));
    EXPECT_EQ(c->Convert(0, nullptr, &set), 1);
    // Limits the slice to the reads that exist. If there are too few, the shorter list differs
    // from the expected one and the check fails.
    const size_t n = std::min(reads.size(), k.reads.size());
    EXPECT_EQ(std::vector<DWORD>(reads.begin(), reads.begin() + n), k.reads)
        << "'" << k.name << "' " << k.type << ": " << ::testing::PrintToString(reads);
    // GetAttrInt itself adds a noted read, so this has to come after the comparison of `reads`.
    EXPECT_EQ(GetAttrInt(&set, 431), !*k.name && k.type ? 0 : k.type) << "'" << k.name << "' " << k.type;
  }
}

// Runs the call once and applies those checks the case fills in: answer, later item values,
// tallies, order and first reads. There has to be one count for each tally, also when both lists
// are empty.
void ExpectCallReads(const std::string& what, const std::function<int(CAttrSet*)>& call,
                     const std::vector<ReadTally>& tallies, const CallReadsCase& c) {
  ASSERT_EQ(c.counts.size(), tallies.size()) << what;
  int answer = -1;
  std::string items;
  for (const Item& i : c.items) items.append(" ").append(std::to_string(i.id)).append("=").append(std::to_string(i.value));
  const std::vector<DWORD> reads = ReadsThen(c.items, call, &answer, [&](CAttrSet* set) {
    for (const Item& w : c.after) EXPECT_EQ(GetAttrInt(set, w.id), w.value) << what << items << ": item " << w.id;
  }, c.texts);
  if (c.answer) {
    EXPECT_EQ(answer, *c.answer) << what << items;
  }
  for (std::size_t t = 0; t < tallies.size(); ++t) {
    long n = 0;
    // Ids in `less` are subtracted from the tally: with ids {380} and less {784}, the reads 380,
    // 784, 380 give 2 - 1 = 1.
    for (DWORD id : reads)
      n += std::count(tallies[t].ids.begin(), tallies[t].ids.end(), id) -
           std::count(tallies[t].less.begin(), tallies[t].less.end(), id);
    EXPECT_EQ(n, c.counts[t]) << what << items << ": reads of " << tallies[t].name << " "
                              << ::testing::PrintToString(reads);
  }
  if (c.order) {
    // Leaves out the first `skip` reads: 1, 2, 3 with a skip of 1 is compared as 2, 3. A skip
    // beyond the end gives an empty list.
    const std::vector<DWORD> after(reads.begin() + static_cast<long>(std::min(c.skip, reads.size())), reads.end());
    EXPECT_EQ(after, *c.order) << what << items << " " << ::testing::PrintToString(reads);
  }
  if (c.first) {
    const std::vector<DWORD> head(reads.begin(), reads.begin() + static_cast<long>(std::min(c.first->size(), reads.size())));
    EXPECT_EQ(head, *c.first) << what << items << " " << ::testing::PrintToString(reads);
  }
}

// The sink is in place just for this call, and its complete text must equal `rows`, so an
// additional line fails the test too.
void ExpectIgnoreTableTrace(CDrvQvBase& object, const std::vector<std::string>& rows) {
  SinkScope s;
  object.CreateIgnoreIDTable();
  EXPECT_EQ(s.sink.Texts(), rows);
}

}  // namespace modeltest
