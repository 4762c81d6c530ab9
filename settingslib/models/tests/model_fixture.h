// A fixture machine with one printer whose driver selects a model class, and driver items kept in memory by
// access id, so tests set the items a model starts from and read the items it wrote.
#pragma once

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include <gtest/gtest.h>

#include "platform/machine/store_db.h"
#include "platform/spool/winspool.h"
#include "platform/text/text.h"
#include "platform/win/simulated_sleep.h"
#include "settingslib/ddm/ddm_driver.h"
#include "settingslib/ddm/ddm_registry.h"
#include "settingslib/ddm/ddm_storage.h"
#include "settingslib/ddm/tests/ddm_test_support.h"
#include "settingslib/frame/exports.h"
#include "settingslib/frame/printer_object.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/registry.h"
#include "settingslib/frame/tests/trace_support.h"
#include "settingslib/rules/fax_destination.h"

extern "C" {
ApiHandle* qvPAPI_Create(HWND, const char*, DWORD);
int qvPAPI_SetEX(ApiHandle*, const char*);
int qvPAPI_SetDefaultPrinter(ApiHandle*, int);
int qvPAPI_Destroy(ApiHandle*);
int qvPAPI_GetStatus(ApiHandle*, PrintStatus*);
DeviceInfo* qvPAPI_CreateDevice(const char*, DWORD);
int qvPAPI_SetDefaultDevice(DeviceInfo*);
int qvPAPI_DestroyDevice(DeviceInfo*);
int qvPAPI_SetFormEX2(const char*, DWORD, LONG, LONG, const char*, LONG, LONG);
int qvPAPI_GetJobOwner(const char*, int*, char*, DWORD);
}

namespace modeltest {

// The printer's driver items: integers, texts, passwords and byte blocks by access id.
struct StoredItem {
  DWORD valueClass;
  std::vector<BYTE> bytes;
};
using ItemMap = std::map<DWORD, StoredItem>;

// Stored items: the items as printer data of the printer (key "ModelItems", value "Items": id, value class and
// size, 4 bytes each, then the bytes, per item).
namespace item_store {
inline constexpr char kKey[] = "ModelItems";
inline constexpr char kValue[] = "Items";

std::vector<BYTE> Pack(const ItemMap& items);
ItemMap Unpack(const std::vector<BYTE>& bytes);
// The printer's packed items as last read or written, with the store's generation then: while the
// connection's generation is the same, nothing in the store has changed and a read would give them again.
struct Known {
  bool valid = false;
  std::string printer;
  uint64_t connection = 0;
  plat::db::Connection::Generation generation;
  std::vector<BYTE> bytes;
  std::shared_ptr<const ItemMap> items;  // unpacked when first asked for
};
Known& LastKnown();
// The thread's connection and its generation; false without a store.
bool Stamp(uint64_t& connection, plat::db::Connection::Generation& generation);
void Remember(const std::string& printer, const std::vector<BYTE>& bytes);
const Known* Unchanged(const std::string& printer);
// The printer's stored items as packed; false when the printer or its value cannot be read (a printer
// without the value holds no items).
bool ReadStored(const std::string& printer, std::vector<BYTE>& bytes);
// The same, not read again while the store is unchanged since the last read or write.
bool Read(const std::string& printer, std::vector<BYTE>& bytes);
// The stored items unpacked (null when they cannot be read); `bytes` the packed ones.
std::shared_ptr<const ItemMap> ReadItems(const std::string& printer, std::vector<BYTE>* bytes = nullptr);
// One store write; false when it failed.
bool Write(const std::string& printer, const std::vector<BYTE>& bytes);
}  // namespace item_store

// The driver data of printer "Model". By default the items are CMemoryItems::items itself, read and written
// at once. In stored mode (ModelTest::UseStoredItems) they live in the machine's store (item_store): each
// data object reads them there, takes item writes into its own copy and stores the copy whole when it saves
// and it differs from the store, so a save is one store write, which a failing write stops and a failed call
// takes back; CMemoryItems::items is then only the tests' copy (see ItemBatch and Items()).
class CMemoryItems : public CDdmDevmodeOnly {
 public:
  using CDdmDevmodeOnly::CDdmDevmodeOnly;
  static inline ItemMap items;
  static inline int saves = 0;
  static inline bool inStore = false;

  int RunItemTable(int accessType, DdmItemList* list, int) override;
  int Save() override;

 private:
  // Writes reach only items the table holds, of the same value class.
  static void Apply(ItemMap& table, const DdmItemList* list);
  // The copy to work on: one with unsaved writes is kept; else the store is read afresh.
  bool Fresh();
  int RunStored(int accessType, DdmItemList* list);
  // Stored mode: every id below kDirectIds has a descriptor, so the writes straight into the driver data (a
  // user paper's sizes and name, the job owner) reach the object's copy and are stored with its save, as a
  // driver's device mode keeps them; reads give the copy's value.
  static constexpr DWORD kDirectIds = 2048;
  int RegisterDirect();
  static int Direct(const char*, DdmItemList*, int operation, DWORD id, BYTE*, int kind, void* value) {
    auto* self = dynamic_cast<CMemoryItems*>(DdmCurrentCallbackView().owner);
    return self ? self->DirectItem(operation, id & 0xFFFF, kind, value) : 0;
  }
  int DirectItem(int operation, DWORD id, int kind, void* value);
  // The items as read (shared with the store's last read) until the first write, then the object's own copy.
  const ItemMap& Table() const { return table_ ? *table_ : *read_; }
  ItemMap& Own() {
    if (!table_) table_ = *read_;
    return *table_;
  }
  std::shared_ptr<const ItemMap> read_;
  std::optional<ItemMap> table_;
  bool changed_ = false;
};

// Stored mode: the tests' copy of the items. Outside a batch each helper below reads the store afresh and
// stores what it changes at once (one store write); inside a batch the copy is read once at its start, the
// helpers and direct changes of CMemoryItems::items change the copy only, and the batch's end stores it.
// Nothing in memory mode.
class ItemBatch {
 public:
  ItemBatch() {
    if (depth_++ == 0 && CMemoryItems::inStore) Load();
  }
  ~ItemBatch() {
    if (--depth_ == 0 && CMemoryItems::inStore) Store();
  }
  ItemBatch(const ItemBatch&) = delete;
  ItemBatch& operator=(const ItemBatch&) = delete;
  static bool Open() { return depth_ > 0; }
  // The stored items into the copy (an empty copy when printer "Model" holds none).
  static void Load();
  static void Store();

 private:
  static inline int depth_ = 0;
  static inline std::vector<BYTE> loaded_;
};

// The items as they are now: in stored mode read from the store (outside a batch). Read them through this,
// not through CMemoryItems::items, in a test that may run in stored mode.
const ItemMap& Items();

void SetInt(DWORD id, LONG value);
void SetText(DWORD id, const std::string& text, DWORD cls = kDdmClassText);
void EraseItem(DWORD id);
LONG Int(DWORD id);
std::string Text(DWORD id);

// A setting's start value, or a value expected after it.
struct Item {
  DWORD id;
  LONG value;
};
// A text item's start value (a password item with kDdmClassWriteOnlyText).
struct TextItem {
  DWORD id;
  std::string text;
  DWORD valueClass = kDdmClassText;
};

inline constexpr LONG kAbsent = -0x7FFFFFFF;  // a start value that removes the item

// Start values on top of the defaults; kAbsent removes an item.
void Given(const std::vector<Item>& items);
void GivenTexts(const std::vector<TextItem>& texts);

// The 16-bit word, the 32-bit value and the zero-ended text of a record at a byte offset.
inline SHORT Word(const void* record, size_t offset) {
  SHORT w = 0;
  std::memcpy(&w, static_cast<const BYTE*>(record) + offset, 2);
  return w;
}
inline LONG LongAt(const void* record, size_t offset) {
  LONG v = 0;
  std::memcpy(&v, static_cast<const BYTE*>(record) + offset, 4);
  return v;
}
// The field of a record case: its 16 bits, or its 32 bits for `bytes` 4.
inline LONG FieldAt(const void* record, size_t offset, size_t bytes) {
  return bytes == 4 ? LongAt(record, offset) : Word(record, offset);
}
inline std::string TextAt(const void* record, size_t offset, size_t size) {
  const char* p = static_cast<const char*>(record) + offset;
  return std::string(p, strnlen(p, size));
}

// The names of a member list, in order.
template <class T>
std::vector<std::string> Names(const std::vector<T*>& list) {
  std::vector<std::string> out;
  for (T* m : list) out.push_back(m->name());
  return out;
}

// The version key of a version text "a.b.c.d" (one byte each, the first in the high byte).
DWORD VersionKey(const std::string& version);

// Record `n` of the fax address book as stored (item 52994), or null past its end.
const BYTE* StoredFaxRecord(int n);
// Stores the first records of the fax address book, each a number and a transmission mode, and their count.
void GivenFaxBook(const std::vector<std::pair<std::string, SHORT>>& records);

// The fields of a fax address record, as a test compares them.
struct FaxDestination {
  std::string number, subAddress, subAddressPassword;
  SHORT mode, sendMode, mailbox;
  std::string mailboxPassword;
  SHORT relayId, printAtRelay;
  std::string broadcast;
  std::string name = {}, addInfo = {};
  bool operator==(const FaxDestination&) const = default;
};
FaxDestination ReadFaxRecord(const BYTE* r);
std::ostream& operator<<(std::ostream& o, const FaxDestination& d);

// Installs the default printer "Model" of the given driver name and version on `machine`, its items served
// by the memory items (emptied); the registration lasts as long as the answer. It stands before the built-in
// registrations, so a built-in one of the same name and version does not take the printer's data.
std::unique_ptr<ddm::testing::ScopedRegistration> InstallModelPrinter(plat::testing::MachineFixture& machine,
                                                                      const std::string& driverName,
                                                                      const std::string& version, DWORD versionKey);

// A row of the supported-driver list for the object's lifetime, from the given least version on; a driver
// the list already names keeps its own row.
class ScopedSupportedDriver {
 public:
  explicit ScopedSupportedDriver(std::string name, DWORD firstSupported = 0);
  // Whether the list has a row of that name, for any system kind.
  static bool Listed(const std::string& driver);
  ~ScopedSupportedDriver();
  ScopedSupportedDriver(const ScopedSupportedDriver&) = delete;
  ScopedSupportedDriver& operator=(const ScopedSupportedDriver&) = delete;

 private:
  std::string name_;
  bool added_;
};

// A model class registered for the test's lifetime under a driver name of its own, with the driver's row of
// the supported-driver list: for classes that no registration names.
// A family's class with its sheet-orientation operation counted (`portraits`, one count per class).
template <class Base>
class PortraitCounted : public Base {
 public:
  using Base::Base;
  int LO_CSR_IS_PAPER_IN_PORTRAIT(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* portrait, int a,
                                  int b) override {
    ++portraits;
    return Base::LO_CSR_IS_PAPER_IN_PORTRAIT(set, std::move(scratch), portrait, a, b);
  }
  static inline int portraits = 0;
};

template <class Class>
class InstallUnregistered {
 public:
  InstallUnregistered(plat::testing::MachineFixture& machine, const std::string& name, const std::string& version,
                      LONG kind, LONG typeDetail, LONG modelId)
      : name_(name), supported_(name, VersionKey(version)) {
    data_ = InstallModelPrinter(machine, name_, version, VersionKey(version));
    model_ = std::make_unique<RegisterPrtObjInfo>(name_.c_str(), kind, typeDetail, modelId, VersionKey(version), 46,
                                                  CreatePrtObj<Class>);
  }
  ~InstallUnregistered() {
    PrtObjInfoList().Remove(model_->info());
  }
  InstallUnregistered(const InstallUnregistered&) = delete;
  InstallUnregistered& operator=(const InstallUnregistered&) = delete;

 private:
  std::string name_;
  ScopedSupportedDriver supported_;
  std::unique_ptr<ddm::testing::ScopedRegistration> data_;
  std::unique_ptr<RegisterPrtObjInfo> model_;
};

// A user paper of the printer's forms, "ユーザー定義<n>", by the form's width and length in 0.1 mm.
struct UserPaper {
  int n;
  LONG width, length;
};
std::u16string UserPaperName(int n);
// Stores the paper as a form of printer "Model", in place of one of that name; false when it cannot.
bool StoreUserPaper(const UserPaper& p);
void RemoveUserPaper(int n);

// A setting case: the settings, the items given on top of the family's start items, the answer, and the
// integer items expected written, in the working set and (when the answer is 1) stored after committing; the
// same for text items.
struct SettingCase {
  std::string settings;
  std::vector<Item> given;
  int result;
  std::vector<Item> written = {};
  std::vector<TextItem> texts = {};         // text items given
  std::vector<TextItem> writtenTexts = {};  // text items expected, working and (taken) stored
};
// Only the working set is checked; nothing is committed.
inline constexpr bool kWorkingOnly = false;

// A rule case: the settings are taken, then committing them is allowed (refusedBy empty) or refused by the
// named rule, seen in the trace as "<name without its prefix>:False".
struct RuleCase {
  std::string settings;
  std::vector<Item> given;
  std::string refusedBy;
  std::vector<TextItem> texts = {};
  std::vector<UserPaper> papers = {};  // stored as the printer's forms for the case
};

// A device-record case: the change to the record as the model reads it, the items given on top of the
// start items, the answer, and the integer and text items stored after it.
// The device update over the items alone (no device record applied): its answer and the items stored.
// A driver name and version, and what the registrations make of it: the exact class with its type detail and
// model id, or, with `made` typeid(void), no model class (no object, or only the frame's own).
// A paper name with left, top, right and bottom margins, and the answer of the margin check by name.
struct MarginCase {
  const char* paper;
  LONG margins[4];
  int result;
};

struct RegistrationCase {
  std::string name;
  std::string version;
  std::type_index made = typeid(void);
  LONG typeDetail = 0, modelId = 0;
  LONG kind = 0;                  // 0: not checked
  std::vector<DWORD> ignored = {};  // items the made class leaves out of its working set
};

struct OptionCase {
  const char* what;
  std::vector<Item> given;
  int result;
  std::vector<Item> stored = {};
  std::string refusedBy = {};  // the device rule seen refusing in the trace; nothing is stored then
  std::vector<TextItem> texts = {};
};

// A user form: its number, long and short edge and unit, and whether the model's limits pass it on to the
// frame's registration (seen by the frame's trace caption); a form they stop answers 0.
struct UserFormCase {
  int n;
  LONG longEdge, shortEdge;
  int unit;
  bool passes;
  std::vector<Item> given = {};  // on top of the start items
  int answer = -1;               // the answer of a form that passes; -1: not checked
};
// The same for SetForm_HJVer6, which takes no number.
struct UserSizeCase {
  LONG longEdge, shortEdge;
  int unit;
  bool passes;
  std::vector<Item> given = {};
  int answer = -1;
};
// A numbered form through the open object's SetForm on a fresh printer: its answer and the items stored.
struct NumberedFormCase {
  const char* what;
  int n;
  LONG first, second;
  std::vector<Item> given;
  int answer;
  std::vector<Item> stored = {};
};

// A 16-bit (or, with `bytes` 4, 32-bit) field of the status or device record: the items given on top of the
// start items, its byte offset and its value.
struct RecordFieldCase {
  std::vector<Item> given;
  size_t offset;
  LONG want;
  size_t bytes = 2;
};
// Several fields of one record: the items and texts given on top of the start items, the fields
// {offset, want, bytes = 2} and the zero-ended text fields {offset, size, text}.
struct FieldWant {
  size_t offset;
  LONG want;
  size_t bytes = 2;
};
struct TextFieldWant {
  size_t offset, size;
  std::string text;
};
// The working value of a flags item (6 by default) after SetAttributeTrueFunc on a fresh printer.
struct FlagCase {
  std::vector<Item> given;
  LONG want;
};
struct RecordCase {
  const char* what;
  std::vector<Item> given;
  std::vector<FieldWant> fields;
  std::vector<TextItem> texts = {};
  std::vector<TextFieldWant> textFields = {};
};

// The runner under the read-order and read-count tables: one call over a set of only the given items (kAbsent
// leaves one out), its answer when given, a count per tally of its reads and, when given, every id it reads in
// order (after the first `skip` reads) and the ids it reads first.
struct ReadTally {
  std::string name;            // told in a failure
  std::vector<DWORD> ids;      // each read of one of these counts 1 ...
  std::vector<DWORD> less{};   // ... and each read of one of these -1
};
struct CallReadsCase {
  std::vector<Item> items;
  std::optional<int> answer;
  std::vector<long> counts{};  // one per tally
  std::optional<std::vector<DWORD>> order = std::nullopt;
  std::optional<std::vector<DWORD>> first = std::nullopt;
  size_t skip = 0;
  std::vector<Item> after = {};  // the integers the set holds after the call
  std::vector<TextItem> texts = {};  // text items the set holds too, their reads noted like the integers'
};
// The ids read from a set of only the given integer items (kAbsent leaves one out), in order, while `call`
// runs over it; its answer in `answer` when given.
std::vector<DWORD> ReadsOf(const std::vector<Item>& items, const std::function<int(CAttrSet*)>& call,
                           int* answer = nullptr);
void ExpectCallReads(const std::string& what, const std::function<int(CAttrSet*)>& call,
                     const std::vector<ReadTally>& tallies, const CallReadsCase& c);
// Cases of one call, each told by its label.
struct NamedCallReadsCase {
  std::string what;
  CallReadsCase reads;
};
void RunCallReads(const std::function<int(CAttrSet*)>& call, const std::vector<ReadTally>& tallies,
                  const std::vector<NamedCallReadsCase>& cases);

// A converter, its keyword and the ids it reads, in order, when given a word it does not know; it must refuse the
// word. The set holds those items and every other id below 5000 (each 0), so a read left off the list shows.
struct RefusedWordReadsCase {
  const char* converter;
  LONG keyword;
  std::vector<DWORD> reads;
};
void ExpectRefusedWordReads(CDrvQvBase& object, const std::vector<RefusedWordReadsCase>& cases);

// A converter and its targets: with no value text and with a word it does not know, it looks the targets up, in
// order, reads nothing more and refuses, with a set and without one. The set holds the targets (each 3) and
// `alsoInSet`.
struct NoValueTextCase {
  const char* converter;
  LONG keyword;
  std::vector<DWORD> targets;
};
void ExpectNoValueTextReadsTheTargets(CDrvQvBase& object, const std::vector<NoValueTextCase>& cases,
                                      const std::vector<Item>& alsoInSet = {});

// A converter by name and its keyword: given no value text it refuses before it reads anything, over a set of the
// items 1 to `below` - 1 (each at `value`) and without a set.
struct ConverterKeyword {
  const char* converter;
  LONG keyword;
};
void ExpectNoValueTextReadsNothing(CDrvQvBase& object, const std::vector<ConverterKeyword>& cases, DWORD below = 9000,
                                   LONG value = 0);

// A converter over a set of only the given items: an accepted word (answer 1) and the ids its reads start with.
struct ConverterFirstReadsCase {
  std::string converter;
  LONG keyword;
  const char* word;
  std::vector<Item> items;
  std::vector<DWORD> first;
};
void RunConverterFirstReads(CDrvQvBase& object, const std::vector<ConverterFirstReadsCase>& cases);
// A converter's word through ExpectCallReads: the case's items, answer, tallies' counts, orders and stored values.
// The converter is looked up among the setting converters, then the device-option ones (keyword 0, no word).
struct ConverterCallCase {
  std::string converter;
  LONG keyword;
  const char* word;
  CallReadsCase reads;
};
void RunConverterCallReads(CDrvQvBase& object, const std::vector<ReadTally>& tallies,
                           const std::vector<ConverterCallCase>& cases);

// The print-type and user-name rule over a set of only the print type (334, or `typeId`) and the user name (1033,
// or `nameId`, a text): its answer and every id it reads, in order.
struct UserNameRuleCase {
  LONG type;
  const char* name;
  int answer;
  std::vector<DWORD> reads;
};
void RunUserNameRuleReads(CDrvQvBase& object, const std::vector<UserNameRuleCase>& cases,
                          const char* ruleName = "CSR_PRINTTYPEtoUSERNAME", DWORD typeId = 334, DWORD nameId = 1033);
// How a user-name rule treats a given name: its rows (print type 1, then 2) allow, it allows at once without rows,
// or one row (print type 1) stands for both kinds. Without a name the rows refuse.
enum class NameRows { Tried, AllowAtOnce, FirstOnly };
// The rule's six cases (print types 1, 2 and 0, with a name and without): the reads are the inputs, the name's
// length, then the print type once per row tried.
void RunUserNameRows(CDrvQvBase& object, NameRows rows = NameRows::Tried, DWORD typeId = 334, DWORD nameId = 1033);
inline void RunUserNameRowsTried(CDrvQvBase& object, DWORD typeId = 334, DWORD nameId = 1033) {
  RunUserNameRows(object, NameRows::Tried, typeId, nameId);
}

// A fax destination converter over the entry count (380, 0), the card type (826, as given), the SIP unit (827),
// the G4 kit (784) and the extended memory (785), each 1: its answer, the reads it starts with (when given) and
// whether it asks the G4 kit and the extended memory at all.
struct FaxOptionReadsCase {
  const char* converter;
  LONG keyword;
  const char* value;
  LONG card;
  int answer;
  bool g4Kit, memory;
  std::vector<DWORD> first = {};
};
void RunFaxOptionReads(CDrvQvBase& object, const std::vector<FaxOptionReadsCase>& cases);
// The mode-word rows a destination book with the G4 kit gives: "G3" and "G4" numbers on card 2, a G4 outside-line
// number on card 1 refused, an international inside-line number on card 1; then the family's own rows.
std::vector<FaxOptionReadsCase> ModeWordFaxOptionRows(const std::vector<FaxOptionReadsCase>& own);
// A short-number converter whose forms have no larger ranges, over the entry count (380, 0), the card type
// (826), the fax unit (797), the SIP unit (827) and the extended memory (785), each 1: no value reads the
// memory; each answers `answer` when given.
void ExpectShortNumbersSkipTheExtendedMemory(CDrvQvBase& object, const std::vector<const char*>& values,
                                             std::optional<int> answer = std::nullopt);
// Destination converters with a mode word, over the same items as RunFaxOptionReads with card type 2: a "G4"
// text reads the card type once more than a "G3" text (the card is asked only at the G4 word); both accepted.
void ExpectCardTypeReadAtTheG4Word(CDrvQvBase& object, const std::vector<const char*>& converters);

// A device-option converter over a set of only the given items: the reads its update starts with (answer 1).
struct DeviceConverterFirstReadsCase {
  std::string converter;
  std::vector<Item> items;
  std::vector<DWORD> first;
};
void RunDeviceConverterFirstReads(CDrvQvBase& object, const std::vector<DeviceConverterFirstReadsCase>& cases);

// The confidential user name's device converter over a set of only the print type (431, an integer) and the user
// name (432, a text): the ids its reads start with (as far as it reads). Each case answers 1; an empty name with a
// print type set leaves the type 0, any other case the type as given.
struct ConfidentialUserCase {
  const char* name;
  LONG type;
  std::vector<DWORD> reads;
};
void RunConfidentialUserNameReads(CDrvQvBase& object, const std::vector<ConfidentialUserCase>& cases);

// A status read-order case: the items given on top of the start items, the fields the record holds after it
// and, when given, the reads expected (else the runner's watched ids, each once in their order).
struct StatusReadCase {
  std::vector<Item> given;
  std::vector<FieldWant> fields = {};
  std::optional<std::vector<unsigned>> reads = std::nullopt;
};

struct DeviceCase {
  const char* what;
  std::function<void(DeviceInfo&)> change;
  int result;
  std::vector<Item> stored = {};  // kAbsent: not stored
  std::vector<std::pair<DWORD, std::string>> texts = {};
  std::vector<Item> given = {};
  std::function<void(const DeviceInfo&)> caller = {};  // reads the caller's record after the update
};

// A driver of a table with a driver column: its label, name and version, and the items it starts from.
struct DriverRow {
  const char* what;
  std::string name;
  const char* version;
  void (*items)() = nullptr;
};
// A case of any runner, run on the driver of that index.
template <class Case>
struct OnDriver {
  int driver;
  Case c;
};
// A row with one answer per driver, in the order of the drivers. Made by a constructor: g++ 12 at -O3 warns that
// the unwinding of a table of such aggregates may destroy a vector not yet made (a false alarm).
template <class Row, class Answer>
struct ByDriver {
  ByDriver(Row row, std::vector<Answer> a) : c(std::move(row)), answers(std::move(a)) {}
  Row c;
  std::vector<Answer> answers;
};
template <class T>
struct IsOptional : std::false_type {
  using type = T;
};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {
  using type = T;
};
// The cases of one driver: `put(row, answer)` makes each row with that driver's answer a runner's case; a
// `put` answering a std::optional leaves the row out for that driver where it is empty.
template <class Row, class Answer, class Put>
auto CasesFor(const std::vector<ByDriver<Row, Answer>>& rows, size_t driver, Put put) {
  std::vector<typename IsOptional<std::decay_t<std::invoke_result_t<Put&, const Row&, const Answer&>>>::type> out;
  for (const ByDriver<Row, Answer>& row : rows) {
    EXPECT_LT(driver, row.answers.size()) << "answers of a row";
    if (driver >= row.answers.size()) continue;
    if constexpr (IsOptional<std::decay_t<std::invoke_result_t<Put&, const Row&, const Answer&>>>::value) {
      if (auto c = put(row.c, row.answers[driver])) out.push_back(std::move(*c));
    } else {
      out.push_back(put(row.c, row.answers[driver]));
    }
  }
  return out;
}

// A job-owner case: the items and texts given on top of the start items, the answer, and the mode and name
// the call leaves.
struct JobOwnerCase {
  std::vector<Item> given;
  std::vector<TextItem> texts;
  int result;
  int mode;
  std::string name;
};
// How the job owner is asked: through the open object or the exported call, from which mode and name, on
// which items given ahead of each case's, and a trace line holding `traced` that must be seen.
struct JobOwnerCall {
  bool onObject = false;
  int mode = -1;
  const char* name = "";
  std::vector<Item> given = {};
  std::vector<TextItem> texts = {};
  std::string traced = {};
};

// A rule's answer on the working set of a fresh printer from the start items, `given` and `texts`.
struct WorkingRuleCase {
  std::string rule;
  std::vector<Item> given;
  int answer;
  const char* what = "";
  std::vector<TextItem> texts = {};
  std::vector<UserPaper> papers = {};  // stored as the printer's forms for the case
};

// The texts of the trace rows one CreateIgnoreIDTable call of `object` writes under the log flags it was opened
// with, in order.
void ExpectIgnoreTableTrace(CDrvQvBase& object, const std::vector<std::string>& rows);

// One printer "Model" of the given driver name and version, served by the memory items; Open opens `printer`.
// `startItems` sets the family's items at values every rule allows; each case of the runners starts there.
// The machine is made in memory. A pause of the classes (the fax book's retries) takes no time here: it is
// counted (plat::testing::SimulatedSleptMilliseconds).
// The yields `call` makes, under a ScopedSimulatedSleep (which counts them instead of sleeping).
template <class Call>
uint64_t YieldsOf(Call&& call) {
  const auto before = plat::testing::SimulatedYieldsLeftOut();
  call();
  return plat::testing::SimulatedYieldsLeftOut() - before;
}

class ModelTest : public ::testing::Test {
 public:
  ModelTest();
  ~ModelTest() override;

 protected:
  void Install(const std::string& driverName, const std::string& version, void (*items)() = nullptr);
  // Stored items for the rest of the test (before Install): the driver's items live in printer "Model"'s
  // printer data, so each save of them is a store write (counted and failed by the write sweep, taken back
  // with a failed call, seen by the store snapshot). The helpers (SetInt, Given, StartItems, Int, Text,
  // StoredFaxRecord...) read and write the store; a test reads the items through Items() and changes
  // CMemoryItems::items directly only inside an ItemBatch, which stores them once at its end.
  void UseStoredItems() { CMemoryItems::inStore = true; }
  void TearDown() override;
  // Objects made from now on take the Windows 9x family's version code, while the printer's driver is still
  // found where the NT family keeps it (the fixture installs drivers there only); TearDown ends it.
  void Use9xFamily();
  // The printer's system, by platform and version; the system's code is read afresh.
  void UseSystem(DWORD platformId, DWORD major, DWORD minor);
  ApiHandle* Open(DWORD flags = 0) {
    Close();
    h = qvPAPI_Create(nullptr, printer.c_str(), flags);
    return h;
  }
  void Close() {
    if (h) qvPAPI_Destroy(h);
    h = nullptr;
  }
  // A verbose-traced GetDeviceInfo on a freshly opened handle (closed again after): its answer, the items read
  // one level inside its scope `caption` and those read after that scope closed; `found` is false without it.
  // `from` holds every item read from the scope's first row on, at any depth and after the scope too.
  struct ScopeReads {
    int answer = 0;
    bool found = false;
    std::vector<unsigned> own, after, from;
  };
  ScopeReads DeviceInfoReads(std::string_view caption);
  // A case's install: what it returns (an unregistered class's installation, or null) is kept until the case ends.
  using CaseInstall = std::function<std::shared_ptr<void>()>;
  CaseInstall Installs(std::string driverName, std::string version, void (*items)() = nullptr) {
    return [this, driverName, version, items] {
      Install(driverName, version, items);
      return std::shared_ptr<void>();
    };
  }
  template <class Class>
  CaseInstall InstallsUnregistered(std::string name, std::string version, LONG kind, LONG typeDetail, LONG modelId) {
    return [this, name, version, kind, typeDetail, modelId]() -> std::shared_ptr<void> {
      return std::make_shared<InstallUnregistered<Class>>(machine, name, version, kind, typeDetail, modelId);
    };
  }
  // A driver as `install` puts it in place (none: the one installed before), the items `items` sets on an
  // emptied store, and the ids that GetDeviceInfo reads one level inside its scope, in order.
  struct DeviceScopeCase {
    std::string what;
    CaseInstall install;
    void (*items)();
    std::vector<unsigned> reads;
  };
  // Each case: the scope `caption` is found, the record answers 1, reads `reads` in order within the scope and
  // reads nothing after it.
  void RunDeviceScopeReads(std::string_view caption, const std::vector<DeviceScopeCase>& cases);
  // GetDeviceInfo on the printer and items as they are: the scope `caption` is found, the record answers 1, and
  // of the items read from that scope on, those in `kept` come as `reads` (none given: `kept`, each once).
  void RunDeviceReadOrder(std::string_view caption, const std::vector<unsigned>& kept,
                          const std::optional<std::vector<unsigned>>& reads = std::nullopt);
  // The fax driver's G4 purge (`DEVAC_G4FAX`) with the driver `install` installs (its items started): without the
  // G4 kit (784 = 0) the destination count (380) is written back, also when the master set holds no book (52994):
  // 0 for a count that cannot be read; with the kit, or without a kit item, nothing is written.
  void RunG4CountWrittenBack(const std::function<void()>& install);
 public:
  // The model object of the open handle as `Class`, or null when none is open or it is another class.
  template <class Class>
  Class* ObjectAs() const {
    return h ? dynamic_cast<Class*>(h->object) : nullptr;
  }

 protected:
  // The working-set value of an integer setting, or -1.
  LONG Working(DWORD id) {
    int v = -1;
    return h && h->object->GetData(&v, id) ? v : -1;
  }
  // The working-set text of a text setting, or "<none>".
  std::string WorkingText(DWORD id) {
    std::vector<char> buffer(4096, 0);
    if (!h || !h->object->GetData(buffer.data(), static_cast<int>(buffer.size()), id)) return "<none>";
    return std::string(buffer.data(), strnlen(buffer.data(), buffer.size()));
  }
  void StartItems() {
    ItemBatch batch;
    CMemoryItems::items.clear();
    if (startItems) startItems();
  }

  // Each case on a fresh printer: the answer, the working values, and after committing the stored items.
  void RunSettings(const std::vector<SettingCase>& cases, bool stored = true);

  // Each case on a fresh printer, traced: the settings are taken, then committing them is allowed with no
  // rule refusing, or refused with the named rule's refusal in the trace.
  void RunRules(const std::vector<RuleCase>& cases);

  // The device record as the model reads it, changed and applied: the answer, or -1 without a record.
  // `after` reads the caller's record once the update is done.
  int ApplyDevice(const std::function<void(DeviceInfo&)>& change,
                  const std::function<void(const DeviceInfo&)>& after = {}) {
    DeviceInfo* info = qvPAPI_CreateDevice(printer.c_str(), 0);
    EXPECT_NE(info, nullptr);
    if (!info) return -1;
    change(*info);
    const int result = qvPAPI_SetDefaultDevice(info);
    if (after) after(*info);
    qvPAPI_DestroyDevice(info);
    return result;
  }
  // An integer item as stored; kAbsent expects it not stored.
  static void ExpectStored(const Item& w);

  // Each case from the start items, then `prepare`; the record changed by `before`, then by the case.
  void RunDeviceCases(const std::vector<DeviceCase>& cases, const std::function<void()>& prepare = {},
                      const std::function<void(DeviceInfo&)>& before = {});

  // The status record of a fresh printer from the start items and `given`.
  // The record starts filled with `fill`, so a field the model leaves is seen.
  PrintStatus Status(const std::vector<Item>& given, const std::vector<TextItem>& texts = {}, BYTE fill = 0);
  // The device record as the model fills it from the start items and `given`; empty when none was made.
  std::vector<BYTE> Device(const std::vector<Item>& given, const std::vector<TextItem>& texts = {});
  // Each case from the start items and its items on a fresh traced printer: GetStatus into a zeroed record
  // answers 1 and leaves the case's fields; its reads from the first trace line holding `scope` on (every
  // line when empty), only the `watched` ids among them when given, are the case's reads.
  void RunStatusReads(const std::string& scope, const std::vector<unsigned>& watched,
                      const std::vector<StatusReadCase>& cases);
  void RunStatusFields(const std::vector<RecordFieldCase>& cases, BYTE fill = 0);
  void RunDeviceFields(const std::vector<RecordFieldCase>& cases);
  // Every field of a case in one record: the status record (filled with `fill` first), the device record the
  // model makes, or the open object's GetDeviceInfo into a record filled with `fill` (answer 1).
  void RunStatusRecords(const std::vector<RecordCase>& cases, BYTE fill = 0);
  void RunDeviceRecords(const std::vector<RecordCase>& cases);
  void RunObjectDeviceRecords(const std::vector<RecordCase>& cases, BYTE fill = 0);
  static void ExpectRecordFields(const BYTE* record, const RecordCase& c);

  // Each case on a fresh printer: the flags item's working value after SetAttributeTrueFunc.
  void RunFieldFlags(const std::vector<FlagCase>& cases, DWORD id = 6);

  // Each case from the start items and its items on a fresh traced printer, through SetForm; `after` runs on
  // the open object after each call.
  void RunUserForms(const std::vector<UserFormCase>& cases, const std::function<void()>& after = {});
  // Each case the same way through SetForm_HJVer6; with `numberedRefused` the numbered SetForm of the same
  // size must answer 0 as well.
  void RunUserFormsHJVer6(const std::vector<UserSizeCase>& cases, bool numberedRefused = false);

  void CheckUserForm(testing::Message what, bool passes, const char* frame, const std::function<int()>& call,
                     LONG longEdge, LONG shortEdge, int unit, const std::vector<Item>& given = {},
                     int answer = -1);

  // Each case on a fresh printer from the start items and its items: SetForm(n, first, second, name, unit)
  // on the open object, its answer and the integer items stored.
  void RunNumberedForms(const std::vector<NumberedFormCase>& cases, const char* name = "Paper", int unit = 0);

  // Each case through the open object's margin check by paper name.
  void RunMarginCases(const std::vector<MarginCase>& cases);

  // Each case on its own printer of that driver name and version, from `items`.
  void RunRegistrationCases(const std::vector<RegistrationCase>& cases, void (*items)());

  // Each case from the start items and texts, traced: the device update's answer and the items it stored; a
  // refused case names the rule seen refusing and leaves the stored items as they were.
  void RunOptionCases(const std::vector<OptionCase>& cases);

  // Each case on the driver of its index (`driver`), installed afresh, through `run`: a runner above taking
  // the case (an OnDriver's `c`, else the whole row) alone or in a list of one.
  template <class Rows, class Cases, class Run>
  void RunOnDrivers(const Rows& drivers, const Cases& cases, Run run) {
    for (const auto& c : cases) {
      ASSERT_LT(static_cast<size_t>(c.driver), std::size(drivers)) << "driver index";
      const auto& d = drivers[static_cast<size_t>(c.driver)];
      SCOPED_TRACE(d.what);
      Install(d.name, d.version, d.items);
      if constexpr (requires { c.c; })
        RunOn(run, c.c);
      else
        RunOn(run, c);
    }
  }
  // Every row on each driver in turn, with that driver's answer.
  template <class Row, class Answer, class Rows, class Put, class Run>
  void RunByDriver(const Rows& drivers, const std::vector<ByDriver<Row, Answer>>& rows, Put put, Run run) {
    for (size_t i = 0; i < std::size(drivers); ++i) {
      const auto& d = drivers[i];
      SCOPED_TRACE(d.what);
      Install(d.name, d.version, d.items);
      for (const auto& c : CasesFor(rows, i, put)) RunOn(run, c);
    }
  }
  template <class Run, class Case>
  void RunOn(Run& run, const Case& c) {
    if constexpr (std::is_invocable_v<Run&, const std::vector<Case>&>)
      run(std::vector<Case>{c});
    else
      run(c);
  }

  // Each case from the start items, the call's items and the case's: the answer, the mode and the name.
  void RunJobOwners(const std::vector<JobOwnerCase>& cases, const JobOwnerCall& call = {});

  // Each case on a fresh printer: the named rule (a constraint or device-option rule) over the working set.
  void RunWorkingRuleAnswers(const std::vector<WorkingRuleCase>& cases);

  // Record `n` of the open object's master fax address book, or null: the book the destination settings fill
  // and committing them stores. What a commit did store is StoredFaxRecord.
  const BYTE* FaxBookRecord(int n) {
    AttrPair* p = h ? h->object->masterSet().Find(52994) : nullptr;
    return p ? static_cast<CAttrRecordArray*>(p->value)->GetItem(n) : nullptr;
  }

  plat::testing::ScopedSimulatedSleep simulatedSleep;
  plat::testing::MachineFixture machine{plat::testing::MachineFixture::Place::Memory};
  std::string printer = "Model";
  ApiHandle* h = nullptr;
  void (*startItems)() = nullptr;

 private:
  std::unique_ptr<ddm::testing::ScopedRegistration> data_;
};

}  // namespace modeltest
