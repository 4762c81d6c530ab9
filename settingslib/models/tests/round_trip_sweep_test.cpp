// Records a client reads and writes back, over every registered class on each system kind it serves: written
// back unchanged, the stored state (driver items and the whole machine folder) is byte for byte what it was;
// with one field changed, only the items that take that field's new value change. The driver's items are kept
// in the printer's data (ModelTest::UseStoredItems), and each class starts from its family's start items,
// settled by the class itself. Each case counts what it reached: answered success with at least one store
// write, and for a one-field change the changed item stored; a case that reaches nothing without a row of
// kUnreached fails, as does a row whose case reaches the store. Each shard prints its counts.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/machine/journal.h"
#include "platform/registry/registry.h"
#include "platform/spool/winspool.h"
#include "platform/testing/store_snapshot.h"
#include "platform/win/memory.h"
#include "settingslib/rules/model_base_query.h"
#include "settingslib/ddm/ddm_data.h"
#include "settingslib/frame/fax_records.h"
#include "settingslib/frame/nondevice.h"
#include "settingslib/frame/records.h"
#include "settingslib/models/tests/every_class.h"
#include "settingslib/models/tests/family_starts.h"
#include "settingslib/rules/model_base.h"

extern "C" {
int qvPAPI_SetJobOwner(const char*, int, const char*, DWORD);
int qvPAPI_Get(ApiHandle*, DriverInfoRecord*);
int qvPAPI_SetDevmodeInfo(ApiHandle*, const DEVMODEA*);
int qvPAPI_GetPaperMargin(ApiHandle*, const char*, SHORT*);
int qvPAPI_SetPaperMargin(ApiHandle*, const char*);
int qvPAPI_GetHeaderFooter(ApiHandle*, void*);
int qvPAPI_SetHeaderFooter(ApiHandle*, void*);
int qvPAPI_GetNonDevInfo(ApiHandle*, HGLOBAL*, DWORD*);
int qvPAPI_SetNonDevInfo(ApiHandle*, HGLOBAL, DWORD*);
int qvPAPI_DeleteNonDevFile(ApiHandle*);
int qvPAPI_GetRegistryDataInfo(ApiHandle*, HGLOBAL*, DWORD*, LONG);
int qvPAPI_SetRegistryDataInfo(ApiHandle*, HGLOBAL, LONG);
int qvPAPI_SetFormEX(const char*, DWORD, int, LONG, LONG, const char*, int);
int qvPAPI_DeleteForm(const char*, DWORD, const char*, LONG);
LONG qvPAPI_GetFaxAddressNum(ApiHandle*);
int qvPAPI_GetFaxAddressInfo(ApiHandle*, FaxAddressInfo*, LONG);
int qvPAPI_GetFaxAddressInfo2(ApiHandle*, FaxAddressInfo2*, LONG);
int qvPAPI_GetFaxSendSheet(ApiHandle*, FaxSendSheet*);
int qvPAPI_DeleteFaxAddressInfo(ApiHandle*);
int qvPAPI_SetFaxShowDialog(ApiHandle*, int);
}

namespace modeltest {
namespace {

// ---- the stored items of a pass

// The stored items, with the last value and class written to each item since the log was last cleared, stored
// or not (an item not held, or held in another class, keeps what it was). A save of items the object read
// counts as a store write also when the store holds them already, as a driver's store writes what it saves
// (writing the same bytes again would change nothing).
class CLoggedItems : public CMemoryItems {
 public:
  using CMemoryItems::CMemoryItems;
  static inline std::map<DWORD, StoredItem> writes;  // the last value written to each
  static inline long unchangedSaves = 0;             // saves of read items that the store held already
  int RunItemTable(int accessType, DdmItemList* list, int flags) override {
    if (accessType == kDdmAccessWrite)
      for (size_t i = 0; i < list->Count(); ++i) {
        const DdmItemValue* v = list->At(i);
        writes[v->accessId & 0xFFFF] = {v->valueClass, v->bytes};
      }
    if (accessType == kDdmAccessRead || accessType == kDdmAccessWrite) read_ = true;
    return CMemoryItems::RunItemTable(accessType, list, flags);
  }
  int Save() override {
    const int before = plat::testing::StoreWritesCounted();
    const int answer = CMemoryItems::Save();
    if (answer == 1 && inStore && read_ && plat::testing::StoreWritesCounted() == before) ++unchangedSaves;
    return answer;
  }

 private:
  bool read_ = false;
};

// The stored items as last read or put, while no store write has been made since (a snapshot's restore
// forgets them): the sweep reads the store only after a write.
struct KnownItems {
  bool known = false;
  int at = 0;  // the store writes counted when they were known
  ItemMap items;
  static KnownItems& Of() {
    static KnownItems k;
    return k;
  }
  void Forget() { known = false; }
};

// The items as stored now.
const ItemMap& StoredItems() {
  KnownItems& k = KnownItems::Of();
  if (!k.known || k.at != plat::testing::StoreWritesCounted()) {
    k.items = Items();
    k.at = plat::testing::StoreWritesCounted();
    k.known = true;
  }
  return k.items;
}

// The items put back as `items`: one store write, none when they are stored so.
void Restore(const ItemMap& items) {
  KnownItems& k = KnownItems::Of();
  auto same = [](const ItemMap& a, const ItemMap& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](const auto& x, const auto& y) {
             return x.first == y.first && x.second.valueClass == y.second.valueClass && x.second.bytes == y.second.bytes;
           });
  };
  if (same(StoredItems(), items)) return;
  EXPECT_TRUE(item_store::Write("Model", item_store::Pack(items))) << "putting the items back";
  CMemoryItems::items = k.items = items;
  k.at = plat::testing::StoreWritesCounted();
}

using namespace device_items;

// How a pass fills the items (the class's start items, the records' own, then Fill's): distinct texts of
// `length` characters (0: empty). Texts of 12 characters are longer than some classes write back (the user
// name at 774 at most 8 characters, for one): a text that still holds what the record read is neither written
// nor checked, so the unchanged record is taken all the same.
struct Pass {
  const char* name;
  size_t length;
};
constexpr Pass kPasses[] = {{"texts of 8", 8}, {"texts of 3", 3}, {"empty texts", 0}, {"texts of 12", 12}};

// The margins held for A4 (driver code 9): left, top, right and bottom in 0.1 mm.
constexpr LONG kA4Margins[4] = {50, 60, 70, 80};

// The field flags held (item 6): those of the machine's device modes (orientation, paper size, scale, copies,
// default source, print quality, colour, y resolution, TrueType option, form name) with the paper's length
// and width, as a device mode last set to a user paper holds them.
constexpr LONG kHeldFieldFlags = DM_ORIENTATION | DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH | DM_SCALE | DM_COPIES |
                                 DM_DEFAULTSOURCE | DM_PRINTQUALITY | DM_COLOR | DM_YRESOLUTION | DM_TTOPTION |
                                 DM_FORMNAME;

// Items the records read besides the start items', held where the start items leave them out: the header
// and footer settings (switches off, positions 1, a text and a size), the paper-margin list holding A4's
// margins with its flags set (so the margins read are the margins stored), the non-device data's version and
// the job's work-file paths (none).
void AddRecordItems(LONG typeDetail) {
  auto hold = [](DWORD id, LONG value) {
    if (!CMemoryItems::items.count(id)) SetInt(id, value);
  };
  for (DWORD id = 351; id <= 356; ++id) hold(id, 257);
  for (DWORD id = 464; id <= 469; ++id) hold(id, 0);
  if (Text(358).empty() || Text(358) == "<none>") SetText(358, "Head");
  hold(359, 10);
  hold(360, 0);
  hold(361, 0);
  hold(373, 0);
  if (!CMemoryItems::items.count(0xC001)) {
    std::vector<BYTE> list(8 + CAttrMarginList::kItemSize, 0);
    list[0] = static_cast<BYTE>(list.size());
    list[4] = 1;
    list[8] = 9;
    constexpr size_t kAt[4] = {2, 6, 14, 10};  // an entry's code, then its first, second, fourth and third margin
    for (int i = 0; i < 4; ++i) std::memcpy(list.data() + 8 + kAt[i], &kA4Margins[i], 4);
    CMemoryItems::items[0xC001] = {kDdmClassBlock, list};
  }
  hold(387, 1);
  hold(0x2001, 1);
  // Above type detail 1000 the stored margins count only while both flags are set, and setting margins sets
  // them.
  if (typeDetail > 1000) {
    SetInt(387, 1);
    SetInt(0x2001, 1);
  }
  hold(257, 0x5250);
  // The device mode's field flags, which a driver's store always holds: paper size, length, width and form
  // name among them, so that a rule that sets or clears them after a setting string changes the item.
  hold(6, kHeldFieldFlags);
  for (DWORD id : {374u, 375u})
    if (!CMemoryItems::items.count(id)) SetText(id, "");
}

// Items the class's round trips write that the start items leave out, with the value written: held as well
// (integers at the value the class settles on, texts and passwords as the pass has them), so that what a
// record writes to them is seen.
using ItemClasses = std::map<DWORD, StoredItem>;

// The class's start items, the records' items, then the pass's texts in every device text and password (held
// where the start items leave them out).
void Fill(const std::string& className, LONG typeDetail, const Pass& pass, const ItemClasses& found = {}) {
  ItemBatch batch;
  CMemoryItems::items.clear();
  if (void (*start)() = FamilyStartOf(className)) start();
  AddRecordItems(typeDetail);
  for (const auto& [id, written] : found)
    if (written.valueClass == kDdmClassInt && !CMemoryItems::items.count(id)) CMemoryItems::items[id] = written;
  auto heldIn = [](DWORD id, DWORD cls) {
    auto it = CMemoryItems::items.find(id);
    return it != CMemoryItems::items.end() && it->second.valueClass == cls;
  };
  for (DWORD id : kTextItems)
    if (heldIn(id, kDdmClassText) || !CMemoryItems::items.count(id)) SetText(id, TextFor(id, pass.length));
  for (const auto& [id, written] : found)
    if (written.valueClass == kDdmClassText) SetText(id, TextFor(id, pass.length));
  for (DWORD id : kPasswordItems)
    if (heldIn(id, kDdmClassWriteOnlyText) || !CMemoryItems::items.count(id))
      SetText(id, "old" + std::to_string(id), kDdmClassWriteOnlyText);
  for (const auto& [id, written] : found)
    if (written.valueClass == kDdmClassWriteOnlyText) SetText(id, "old" + std::to_string(id), kDdmClassWriteOnlyText);
}

// ---- the stored state

// The items and machine folder, and the writes since the last state was taken that the items did not take
// (not held, or held in another class; session items aside): with a driver's store that holds every item they
// would change it.
struct Stored {
  std::map<DWORD, StoredItem> items;
  plat::testing::StoreSnapshot files;
  std::map<DWORD, DWORD> lostWrites;
  // The items left out of `items` (the job's work-file paths), as stored.
  std::map<DWORD, StoredItem> leftOut = {};
  // The items as stored: what a put-back of this state writes.
  ItemMap AsStored() const {
    ItemMap all = items;
    all.insert(leftOut.begin(), leftOut.end());
    return all;
  }
  // The machine folder's differences from `before`'s, the items' printer data aside (the items are compared
  // item by item).
  std::string FilesFrom(const Stored& before) const {
    // Rows that differ only in the items' value leave only lines of the items' key: the files alone then.
    const std::string all = files.SameRowsBut(before.files, item_store::kKey) ? files.FilesDiffFrom(before.files)
                                                                              : files.DiffFrom(before.files);
    std::string out;
    for (size_t at = 0, end; at < all.size(); at = end + 1) {
      end = all.find('\n', at);
      if (end == std::string::npos) end = all.size();
      const std::string line = all.substr(at, end - at);
      if (line.find(std::string("/keys/") + item_store::kKey) == std::string::npos) out += line + "\n";
    }
    return out;
  }
};
// Committing the settings empties the job's work-file paths for every printer but a fax printer whose dialog
// is hidden: those two items are left out.
constexpr DWORD kWorkFilePaths[] = {374, 375};

// The items of the non-device block: the newest data version, whose block holds every field; distinct texts
// of up to `length` characters (0: empty) and distinct small numbers; the job's work-file paths empty (no job).
void FillNonDeviceItems(size_t length) {
  ItemBatch batch;
  SetInt(257, 0x5250);
  for (DWORD id : kWorkFilePaths) SetText(id, "");
  for (const NonDevField& f : NonDevFields()) {
    if (f.kind == NonDevField::kText)
      SetText(f.item, TextFor(f.item, std::min(length, static_cast<size_t>(f.size) - 1)));
    else
      SetInt(f.item, static_cast<LONG>(f.item % 89 + 3));
  }
  // A fax printer's commit writes the range option 826 into 572 at this data version.
  SetInt(572, std::max<LONG>(Int(826), 0));
}

// `withFiles` false leaves the machine folder out (an empty snapshot).
Stored Take(bool withFiles = true) {
  Stored s{StoredItems(), withFiles ? plat::testing::StoreSnapshot::Take() : plat::testing::StoreSnapshot{}, {}};
  for (DWORD id : kWorkFilePaths)
    if (auto it = s.items.find(id); it != s.items.end()) {
      s.leftOut.insert(*it);
      s.items.erase(it);
    }
  for (const auto& [id, written] : CLoggedItems::writes) {
    const DWORD cls = written.valueClass;
    auto it = s.items.find(id);
    if (id < kDdmIdMinVersion && (cls == kDdmClassInt || cls == kDdmClassText || cls == kDdmClassWriteOnlyText) &&
        std::find(std::begin(kWorkFilePaths), std::end(kWorkFilePaths), id) == std::end(kWorkFilePaths) &&
        (it == s.items.end() || it->second.valueClass != cls))
      s.lostWrites.emplace(id, cls);
  }
  CLoggedItems::writes.clear();
  return s;
}

std::string Shown(const StoredItem& item) {
  if (item.valueClass == kDdmClassInt && item.bytes.size() >= 4) {
    LONG v = 0;
    std::memcpy(&v, item.bytes.data(), 4);
    return std::to_string(v);
  }
  return "\"" + std::string(reinterpret_cast<const char*>(item.bytes.data()),
                            strnlen(reinterpret_cast<const char*>(item.bytes.data()), item.bytes.size())) +
         "\"";
}

std::string ShownAt(const Stored& s, DWORD id) {
  auto it = s.items.find(id);
  return it == s.items.end() ? "absent" : Shown(it->second);
}

// The items whose class or bytes differ (or that came or went).
std::set<DWORD> ChangedItems(const Stored& before, const Stored& after) {
  std::set<DWORD> out;
  for (const auto& [id, item] : before.items) {
    auto it = after.items.find(id);
    if (it == after.items.end() || it->second.valueClass != item.valueClass || it->second.bytes != item.bytes)
      out.insert(id);
  }
  for (const auto& [id, item] : after.items)
    if (!before.items.count(id)) out.insert(id);
  return out;
}

// Every difference, one per line: items with their values before and after, writes the items did not take,
// then the machine folder's.
std::string Differences(const Stored& before, const Stored& after) {
  std::string out;
  for (DWORD id : ChangedItems(before, after)) {
    out += "item " + std::to_string(id) + ": " + ShownAt(before, id) + " -> " + ShownAt(after, id) + "\n";
  }
  for (const auto& [id, cls] : after.lostWrites)
    out += "item " + std::to_string(id) + ": written in class " + std::to_string(cls) + ", held " +
           (before.items.count(id) ? "in class " + std::to_string(before.items.at(id).valueClass) : "not") + "\n";
  return out + after.FilesFrom(before);
}

// ---- what a class's own description has its device update do otherwise

// Classes (by name, with their variants and both kinds) whose device update changes an item of an unchanged
// record: the Grivolt PL fax classes report no mailbox finisher and so write finisher kind 3 to 807; the
// QT5270LK fax class reports a fixed card type that writes 2 to 826; the Pesquin multifunction class takes
// the memory from its expansion fields when 803 has no row (0); Selmont High reports duplex whatever 775 holds
// and writes it back; the Vantoro 2 printers read both offset trays (284, 286) fitted from 770 0 while 832
// pairs them with finisher kind 6, and their writes put 1 in 770.
struct ChangedByRule {
  const char* classPrefix;
  DWORD item;
};
constexpr ChangedByRule kChangedByRule[] = {
    {"CQvDdmGrivoltMonoPL_aFAX", 807}, {"CQvDdmGrivoltPL_aFAX", 807}, {"CQvDdmQT5270LKFAX", 826},
    {"CQvDdmPesquinMF", 803}, {"CQvDdmSelmontHigh", 775}, {"CQvDdmVantoro2$", 770}, {"CQvDdmVantoro2PL", 770},
    {"CQvDdmVantoro2FO", 770}, {"CQvDdmVantoro3", 770}};
// Classes that refuse every device record (no device update of their own).
constexpr const char* kRefusesEveryRecord[] = {"CQvDdmBaseVariant1"};

// A class name prefix, or with a closing '$' the whole name.
bool Named(const std::string& className, const char* prefix) {
  const size_t n = std::strlen(prefix);
  if (n && prefix[n - 1] == '$') return className == std::string_view(prefix, n - 1);
  return className.rfind(prefix, 0) == 0;
}
template <class List>
bool AnyNamed(const std::string& className, const List& prefixes) {
  for (const char* p : prefixes)
    if (Named(className, p)) return true;
  return false;
}
// The stored state with the items the class's rules change taken out of both.
void LeaveOutRuleItems(const std::string& className, Stored& before, Stored& after) {
  for (const ChangedByRule& r : kChangedByRule)
    if (Named(className, r.classPrefix)) {
      before.items.erase(r.item);
      after.items.erase(r.item);
      after.lostWrites.erase(r.item);
    }
}

// Option words whose change a class's rule writes only one way: the QT5270LK and Pilvost 4 fax classes install
// the fax unit (797) for card type 2 and write nothing for another card; the Welmo classes take the memory
// (803) from the first expansion field while 803 has no row, and write nothing with that field off; restricting
// colour (952) makes the colour mode (270) black and white, and lifting it leaves the mode as it is; a Gorvic
// without its tray module (948) takes the paper source (265) to the manual tray, and fitting it back leaves it;
// an OrbaldiP without its finisher (336: 807 0) takes the output bin (266) from the finisher's trays (12, 23,
// 24) to 1, and fitting it back leaves it.
struct OneWayWord {
  const char* classPrefix;
  size_t offset;
};
constexpr OneWayWord kOneWayWords[] = {
    {"CQvDdmQT5270LKFAX", 996}, {"CQvDdmPilvost4FAX", 996}, {"CQvDdmWelmo", 298},
    {"", 952},                  {"CQvDdmGorvic", 948},      {"CQvDdmOrbaldiP", 336}};

// ---- what settling the start items changes

// Settling is what a client's first calls do: the class's device update over the start items (no record), the
// device record written back as read, then the settings read and committed. Each item that changes is set by
// a rule of the class's own description; every other item settles as it starts.
struct SettledByRule {
  const char* labelPrefix;  // of the class's label ("<class>_NT", "<class>_9x")
  DWORD item;
  const char* rule;
};
constexpr const char* kFaxMemoryRange = "the fax memory field reads back 2 (no extended memory): 1310 := 0x101F4";
constexpr const char* kFaxCardRange = "the fax card type reads back 2: the short-number range 1310 := 0x107D0";
constexpr const char* kRZ2410Trays = "on the NT family the device update writes 13 to 626 and 629 and 67537 to 636";
constexpr const char* kRZ3150Trays =
    "on the NT family the device update writes 13 to 626, 629 and 632 and 67537 to 636";
constexpr const char* kFaxSetting = "the fax registration's device update writes its fixed setting 0x107D0 to 1310";
constexpr const char* kBook200 =
    "the class's fax book holds 200 records (MaxFaxAddress200): the start's book of 50 is saved at 200";
constexpr const char* kMemorySize = "the memory field writes its size to 1428 (2: 256, 4: 768)";
constexpr const char* kFaxBooklet = "a fax class reads the booklet count back as 0 (no finisher) and writes it unchanged";
constexpr const char* kPontiskFinisher =
    "the record reads the staple finisher as 0 and the mailbox finisher from the finisher kind (807 0: none), "
    "and writes 773 from them";
const std::vector<SettledByRule> kSettledByRule = {
    {"CQvDdmRhudal", 786, "the device record reports the manual-feed tray fitted, and its update writes it"},
    {"CQvDdmCasdro4Me", 1309, "the collate item is 1 when a hard disk or a RAM disk is present"},
    {"CQvDdmQT5270LK_", 2048, "the device record reports memory 12, which its update writes unmapped to 2048"},
    {"CQvDdmQT5270LKFAX", 826, "the fax class reports a fixed card type, which writes 2 to 826"},
    {"CQvDdmPesquinHantrel", 803, "803 3 has no row of the memory table: read back 0, the memory comes from the "
                                  "expansion fields (298 fitted: 5)"},
    {"CQvDdmDorvel_aVariant1", 803, "models 1038, 1040 and 1042 write memory 3 to 803"},
    {"CQvDdmFrelskPL2_aVariant1", 803, "models 1038, 1040 and 1042 write memory 3 to 803"},
    {"CQvDdmDorvel_aFAX", 1062, kFaxBooklet},
    {"CQvDdmFrelskPL2_aFAX", 1062, kFaxBooklet},
    {"CQvDdmGrivoltMonoPL_aFAX", 807, "the fax class reports no mailbox finisher and so writes finisher kind 3"},
    {"CQvDdmGrivoltPL_aFAX", 807, "the fax class reports no mailbox finisher and so writes finisher kind 3"},
    {"CQvDdmPontisk_a_", 773, kPontiskFinisher},
    {"CQvDdmPontisk_aVariant1_", 773, kPontiskFinisher},
    {"CQvDdmPontiskPL_", 773, kPontiskFinisher},
    {"CQvDdmPontiskPL2_", 773, kPontiskFinisher},
    {"CQvDvmdRZ2410_NT", 626, kRZ2410Trays},
    {"CQvDvmdRZ2410_NT", 629, kRZ2410Trays},
    {"CQvDvmdRZ2410_NT", 636, kRZ2410Trays},
    {"CQvDvmdRZ3150_NT", 626, kRZ3150Trays},
    {"CQvDvmdRZ3150_NT", 629, kRZ3150Trays},
    {"CQvDvmdRZ3150_NT", 632, kRZ3150Trays},
    {"CQvDvmdRZ3150_NT", 636, kRZ3150Trays},
    {"CQvDdmQuessa", 1428, kMemorySize},
    {"CQvDdmTalmeq", 1428, kMemorySize},
    {"CQvDdmSorquin4_", 1428, kMemorySize},
    {"CQvDdmDesprinFAX", 1310, kFaxMemoryRange},
    {"CQvDdmDorvelMainteFAX", 1310, kFaxMemoryRange},
    {"CQvDdmDorvelVup_FAX", 1310, kFaxMemoryRange},
    {"CQvDdmDorvel_aFAX", 1310, kFaxMemoryRange},
    {"CQvDdmDumarel_aFAX", 1310, kFaxMemoryRange},
    {"CQvDdmFostrelKZT6PL_FAX", 1310, kFaxMemoryRange},
    {"CQvDdmFostrelKZT6_FAX", 1310, kFaxMemoryRange},
    {"CQvDdmFostrel_aFAX", 1310, kFaxMemoryRange},
    {"CQvDdmFrelskPL2_aFAX", 1310, kFaxMemoryRange},
    {"CQvDdmFrelsk_aFAX", 1310, kFaxMemoryRange},
    {"CQvDdmGrivoltII_FAX", 1310, kFaxMemoryRange},
    {"CQvDdmGrivoltMonoPL_aFAX", 1310, kFaxMemoryRange},
    {"CQvDdmGrivoltPL_aFAX", 1310, kFaxMemoryRange},
    {"CQvDdmPallund_aFAX", 1310, kFaxMemoryRange},
    {"CQvDdmPontiskPL2FAX", 1310, kFaxMemoryRange},
    {"CQvDdmPontiskPLFAX", 1310, kFaxMemoryRange},
    {"CQvDdmPontisk_aFAX", 1310, kFaxMemoryRange},
    {"CQvDdmRenvoltFAX", 1310, kFaxMemoryRange},
    {"CQvDdmSorquinFAX", 1310, kFaxMemoryRange},
    {"CQvDdmGrivoltIIIVariant1", 1310, kFaxCardRange},
    {"CQvDdmGrivoltIII_PLVariant1", 1310, kFaxCardRange},
    {"CQvDdmKetrov2FAX", 1310, kFaxCardRange},
    {"CQvDdmKetrovFAX", 1310, kFaxCardRange},
    {"CQvDdmOrbaldi2FAX", 1310, kFaxCardRange},
    {"CQvDdmPilvost4FAX", 1310, "the device update writes the short-number range 0x107D0 to 1310 whatever the "
                                "record holds"},
    {"CQvDdmQT5270LKFAX", 1310, kFaxCardRange},
    {"CQvDdmRenvoltIIIVariant1", 1310, kFaxCardRange},
    {"CQvDdmRenvoltIII_PLVariant1", 1310, kFaxCardRange},
    {"CQvDdmSorquin5FAX", 1310, kFaxCardRange},
    {"CQvDdmSorquinIIIVariant1", 1310, kFaxCardRange},
    {"CQvDdmSorquinIII_PLVariant1", 1310, kFaxCardRange},
    {"CQvDdmTeskarIIIVariant1", 1310, kFaxSetting},
    {"CQvDdmTolbriskIIIVariant1", 1310, kFaxSetting},
    {"CQvDdmTolbriskIII_PLVariant1", 1310, kFaxSetting},
    {"CQvDdmVantoroFAX_", 1310, kFaxCardRange},
    {"CQvDdmVantoro2FAX_NT", 1310, kFaxCardRange},
    {"CQvDdmVantoro2FAXVariant1_NT", 1310, kFaxCardRange},
    {"CQvDdmVantoro2FAXVariant2_NT", 1310, kFaxCardRange},
    {"CQvDdmUlmarteFAX_", 1310, kFaxCardRange},
    {"CQvDdmTolbriskIII_NT", 52994, kBook200},
    {"CQvDdmTolbriskIII_PL_NT", 52994, kBook200},
    {"CQvDdmTeskarIII_PLVariant1", 1310, kFaxSetting},
};

// Items a class's rule sets after every setting string (its SetAttributeTrueFunc), so that the settings text
// answers success and changes them the first time through (a row whose items stay fails): the QT5200LK classes
// and those derived from them (QT5270LK, Casdro4Me) set the second collate flag 450 to 1 and 438 from the
// orientation (2 portrait, else 1); the field flags rule clears the paper's length and width from item 6 for A4.
struct SetBySettingsText {
  const char* labelPrefix;     // of the class's label ("<class>_NT", "<class>_9x")
  std::array<DWORD, 2> items;  // 0: none
  const char* rule;
};
constexpr const char* k438450 = "438/450 once through the settings text: 450 := 1, 438 := 2 portrait, else 1";
// The field flags rule (SetAttributeTrueFunc, "lFields"): item 6 takes 0x4 and 0x8 (paper length and width)
// for the class's user paper and loses them for another paper, the start's A4.
constexpr const char* kFieldFlags = "the field flags after every setting string (lFields): item 6 takes 0x4 and 0x8 "
                                    "for the user paper and loses them for another, the start's A4";
constexpr SetBySettingsText kSetBySettingsText[] = {
    {"CQvDdmQT5200LK", {450, 438}, k438450}, {"CQvDdmQT5270LK", {450, 438}, k438450},
    {"CQvDdmCasdro4Me", {450, 438}, k438450},
    {"CQvDdmBrund3_NT", {6}, kFieldFlags}, {"CQvDdmDumarelVup_a", {6}, kFieldFlags},
    {"CQvDdmEstvol_NT", {6}, kFieldFlags}, {"CQvDdmEstvol2_NT", {6}, kFieldFlags},
    {"CQvDdmEstvolEnh_NT", {6}, kFieldFlags}, {"CQvDdmFostrel", {6}, kFieldFlags},
    {"CQvDdmIlmavar_NT", {6}, kFieldFlags}, {"CQvDdmKetrov_NT", {6}, kFieldFlags},
    {"CQvDdmKetrov2_NT", {6}, kFieldFlags}, {"CQvDdmKetrovFO_NT", {6}, kFieldFlags},
    {"CQvDdmOrbaldi2_", {6}, kFieldFlags}, {"CQvDdmOrbaldiPL_uKRW_NT", {6}, kFieldFlags},
    {"CQvDdmOrbaldiP_", {6}, kFieldFlags}, {"CQvDdmPrazel_NT", {6}, kFieldFlags}, {"CQvDdmQuessa", {6}, kFieldFlags},
    {"CQvDdmQuintar", {6}, kFieldFlags}, {"CQvDdmSorquin4_NT", {6}, kFieldFlags},
    {"CQvDdmSorquin5_NT", {6}, kFieldFlags}, {"CQvDdmTalmeq", {6}, kFieldFlags},
    {"CQvDdmTembrol_NT", {6}, kFieldFlags}, {"CQvDdmTembrol2_NT", {6}, kFieldFlags},
    {"CQvDdmTeskar4_NT", {6}, kFieldFlags}, {"CQvDdmTeskarIII", {6}, kFieldFlags},
    {"CQvDdmTolvar_NT", {6}, kFieldFlags}, {"CQvDdmUlmarte_NT", {6}, kFieldFlags},
    {"CQvDdmVantoro_NT", {6}, kFieldFlags}, {"CQvDdmVantoroPL_NT", {6}, kFieldFlags},
    {"CQvDdmVantoro2_NT", {6}, kFieldFlags}, {"CQvDdmVantoro2PL_NT", {6}, kFieldFlags},
    {"CQvDdmVantoro2FO_NT", {6}, kFieldFlags}, {"CQvDdmVantoro3_NT", {6}, kFieldFlags},
    {"CQvDdmVreska_NT", {6}, kFieldFlags}, {"CQvDdmYostra_NT", {6}, kFieldFlags},
    {"CQvDdmZimeko_NT", {6}, kFieldFlags}};

// ---- what each case reaches

// The records a class is swept through. A case reaches the store when its write answers success and the
// store takes at least one written item; a one-field change when the changed field's item is stored so.
enum Record : int {
  kDeviceUnchanged,
  kDeviceText,
  kDeviceOption,
  kJobOwnerUnchanged,
  kJobOwnerName,
  kSettingsUnchanged,
  kMarginsUnchanged,
  kHeaderFooterUnchanged,
  kHeaderFooterWord,
  kNonDeviceUnchanged,
  kNonDeviceField,
  kRegistryDataValue,
  kUserPaper,
  kUserPaperMargins,
  kNamedForm,
  kFaxBookDeleted,
  kRecordCount
};
constexpr const char* kRecordNames[kRecordCount] = {
    "device record unchanged", "device record text",     "device record option", "job owner unchanged",
    "job owner name",          "settings unchanged",     "A4 margins unchanged", "header/footer unchanged",
    "header/footer word",      "non-device unchanged",   "non-device field",     "registry data value",
    "user paper",              "user paper margins",     "named form",           "fax book deleted"};

// A record a class refuses on a system kind ("NT", "9x" or both: ""), and the rule of the class's description
// that refuses it. Such a case must reach nothing; any other case must reach the store.
struct Unreached {
  const char* classPrefix;
  Record record;
  const char* kinds;
  const char* rule;
  LONG leastDetail = 0;  // only classes of this type detail or more
  bool (*applies)(const RegisteredClass&) = nullptr;  // only the classes it holds for
};
// Drivers below type detail 1000, which take no named form.
bool OlderDriver(const RegisteredClass& c) { return c.registration.typeDetail < 1000; }
// Printers of no fax driver kind (101, 102).
bool NotAFaxDriver(const RegisteredClass& c) { return c.registration.kind != 101 && c.registration.kind != 102; }
constexpr const char* kFrameBase = "the frame's base class (no model base) answers 0";
constexpr const char* kNoDeviceTexts = "the class's device update writes none of the record's password pairs";
constexpr const char* kNoJobOwner = "the OEM base keeps no job owner: reading and setting it answer 0";
constexpr const char* kParvenkePosition =
    "the start items hold the header and footer position 303 at 0, which the record reads as position 0 (the "
    "class maps 257, 259, 769 and 771 to 1 to 4) and the class's setter refuses";
constexpr const char* kTrayModuleFinisher =
    "DEVCSR_TRAYMODULEtoFINISHER: the finishers of kinds 7 and 3 need the tray module, and the family's start "
    "holds finisher kind 7 (807) without it (805 0), so the device update refuses the record as read";
constexpr const char* kNoDeviceUpdate = "the class has no device update of its own: every record is refused";
// Why the header and footer words of a class are not changed one by one on it.
constexpr const char* kHeaderFooterByBase =
    "the model base reads and writes the record alike for every class without a record of its own: its words are "
    "changed one by one on the shard's first such class of each system kind";
// Why a word of a record holding 0 is not changed.
constexpr const char* kZeroWordsLeft =
    "in the device record 0 is \"nothing reported\" (the class has no such option); most words of both records "
    "hold 0, and changing each would more than double the sweep's time";
// Why the fields of a class's non-device block are not changed one by one on it.
constexpr const char* kNonDeviceByBase =
    "the model base builds and takes the block alike for every class: its fields are changed one by one on the "
    "shard's first class of each system kind that hands one out";
const std::vector<Unreached> kUnreached = {
    {"", kNamedForm, "", "drivers below type detail 1000 take no named form: the form export answers 0 and stores "
                         "nothing", 0, OlderDriver},
    {"", kFaxBookDeleted, "", "a printer of no fax driver keeps no fax book: its fax exports store nothing and the "
                              "book's delete answers 0", 0, NotAFaxDriver},
    {"", kRegistryDataValue, "", "the registry data is kept for type details below 1000 only", 1000},
    {"", kUserPaper, "", "numbered user papers are refused above type detail 1000", 1001},
    {"", kNonDeviceUnchanged, "", "above type detail 1000 the block is the driver's property file, none while "
                                  "no file is named", 1001},
    {"CQvDdmGorvic", kDeviceText, "", kNoDeviceTexts},
    {"CQvDvmdRZ4020C", kUserPaper, "", "the class keeps one user paper, number 1: the OEM papers' 100 is refused"},
    {"CQvDvmdRZ4190C", kUserPaper, "", "the class keeps user papers 1 to 3, 200 and 201: the OEM papers' 100 is "
                                       "refused"},
    {"CQvDvmdRZ2460WRSL", kUserPaper, "", "the OEM base holds no user-paper bounds for the model (4104): every "
                                          "paper is refused"},
    {"CQvDvmd", kRegistryDataValue, "", "the registry data is kept for the kinds 100 to 102 only"},
    {"CQvDvmd", kNonDeviceUnchanged, "", kFrameBase},
    {"CQvDvmdRZ", kHeaderFooterUnchanged, "", kFrameBase},
    {"CQvDvmdRZ", kMarginsUnchanged, "", "the frame's base checks no margins by paper name"},
    {"CQvDvmdRZ", kUserPaperMargins, "", "the frame's base checks no margins by paper name"},
    {"CQvDvmdRZ", kJobOwnerUnchanged, "", kNoJobOwner},
    {"CQvDvmdRZ", kJobOwnerName, "", kNoJobOwner},
    {"CQvDvmdRZ1170N$", kDeviceText, "", kNoDeviceTexts},
    {"CQvDvmdRZ1170NTMB$", kDeviceText, "", kNoDeviceTexts},
    {"CQvDvmdRZ1340N$", kDeviceText, "", kNoDeviceTexts},
    {"CQvDvmdRZ1420N$", kDeviceText, "", kNoDeviceTexts},
    {"CQvDvmdRZ1610N$", kDeviceText, "", kNoDeviceTexts},
    {"CQvDvmdRZ1630N$", kDeviceText, "", kNoDeviceTexts},
    {"CQvDvmdRZ1640N$", kDeviceText, "", kNoDeviceTexts},
    {"CQvDvmdRZ1910N$", kDeviceText, "", kNoDeviceTexts},
    {"CQvDvmdRZ1910NTMB$", kDeviceText, "", kNoDeviceTexts},
    {"CQvDvmdRZ2070N$", kDeviceText, "", kNoDeviceTexts},
    {"CQvDvmdRZ2380$", kDeviceText, "", kNoDeviceTexts},
    {"CQvDvmdRZ2410$", kDeviceText, "", kNoDeviceTexts},
    {"CQvDvmdRZ2790N$", kDeviceText, "", kNoDeviceTexts},
    {"CQvDvmdRZ3150$", kDeviceText, "", kNoDeviceTexts},
    {"CQvDvmdRZ4020C$", kDeviceText, "", kNoDeviceTexts},
    {"CQvDvmdRZ4190C$", kDeviceText, "", kNoDeviceTexts},
    {"CQvDvmdParvenke", kDeviceText, "", "the class's device update writes none of the record's password pairs: its "
                                         "texts are the owner and job names (416, 679) and the file texts (1552, 1681)"},
    {"CQvDvmdParvenke", kMarginsUnchanged, "", "the frame's base checks no margins by paper name"},
    {"CQvDvmdParvenke", kHeaderFooterUnchanged, "", kParvenkePosition},
    {"CQvDvmdParvenke", kHeaderFooterWord, "", kParvenkePosition},
    {"CQvDvmdParvenke", kUserPaper, "", "the wide-format items hold no user paper (1313, 1323, 1333 for paper 3): "
                                        "the frame's SetForm answers 0"},
    {"CQvDdmOrbaldi2_QK47", kDeviceUnchanged, "", kTrayModuleFinisher},
    {"CQvDdmOrbaldi2_QK47", kDeviceText, "", kTrayModuleFinisher},
    {"CQvDdmOrbaldi2_PL2_QK47", kDeviceUnchanged, "", kTrayModuleFinisher},
    {"CQvDdmOrbaldi2_PL2_QK47", kDeviceText, "", kTrayModuleFinisher},
    {"CQvDdmBaseVariant1", kDeviceUnchanged, "", kNoDeviceUpdate},
    {"CQvDdmBaseVariant1", kDeviceText, "", kNoDeviceUpdate},
    {"CQvDdmBaseVariant1", kDeviceOption, "", kNoDeviceUpdate},
    {"CQvDdmBaseVariant1", kMarginsUnchanged, "", "no converter of the class takes the paper A4"},
};

// A row of kUnreached for the class's case, or null.
const Unreached* UnreachedRow(const RegisteredClass& c, Record r) {
  const std::string kind = c.win9x ? "9x" : "NT";
  const Unreached* row = nullptr;
  // A row refusing the user paper refuses its margins too.
  for (const Unreached& u : kUnreached)
    if ((u.record == r || (r == kUserPaperMargins && u.record == kUserPaper)) && Named(c.className, u.classPrefix) &&
        (!*u.kinds || kind == u.kinds) && c.registration.typeDetail >= u.leastDetail && (!u.applies || u.applies(c)))
      row = &u;
  return row;
}

// The records written back unchanged after the device options' changes, in the order the sweep writes them.
constexpr Record kAfterOptions[] = {kHeaderFooterUnchanged, kNonDeviceUnchanged, kJobOwnerUnchanged, kSettingsUnchanged,
                                    kMarginsUnchanged};
// A record written back unchanged that a class refuses after the device options' changes, though not before
// them, and the rule of the class's description that refuses it. (A record refused before them as well is
// refused by its row of kUnreached.)
struct RefusedAfterOptions {
  const char* classPrefix;
  Record record;
  const char* rule;
};
const std::vector<RefusedAfterOptions> kRefusedAfterOptions = {
    {"CQvDdmBaseVariant1", kJobOwnerUnchanged, "the family's start items hold no job owner mode (1031): the job owner "
                                               "read answers 0 (the job owner's own case sets an owner first)"},
    {"CQvDvmdRZ2380$", kSettingsUnchanged, "CSR_HOP_LARGEtoDEV_FINISHER: the large hopper (633) needs the finisher "
                                           "(644), and the options' changes fit the hopper without it"},
    {"CQvDvmdRZ2410$", kSettingsUnchanged, "CSR_DEV_2TMtoDEV_TTM: the A3 and A4 hoppers (837, 838) are not fitted "
                                           "together, and the options' changes fit both"},
    {"CQvDvmdRZ3150$", kSettingsUnchanged, "CSR_DEV_FIN1toOUTBIN_TRAY: with the finisher (644) the output is not the "
                                           "delivery tray (409), and the options' changes fit the finisher under "
                                           "settings that deliver to it"},
};

// ---- the device record

void Put(DeviceInfo& d, size_t at, size_t size, const std::string& text) {
  BYTE* field = reinterpret_cast<BYTE*>(&d) + at;
  std::memset(field, 0, size);
  std::memcpy(field, text.data(), std::min(text.size(), size - 1));
}

// Texts of the device record's password pairs {offset, size}: both texts of the first three, the first of
// the last two.
struct TextField {
  size_t offset, size;
};
constexpr TextField kPairTexts[] = {{1746, 13}, {804, 17}, {715, 24},  {821, 17},
                                    {739, 24},  {838, 17}, {1428, 14}, {1520, 14}};

// Offsets of the device record's 16-bit option fields.
constexpr IdRange kDeviceWords[] = {{262, 414}, {764, 772}, {856, 862}, {872, 1030}};
// The header and footer record, and the bytes its one-word changes cover.
constexpr size_t kHeaderFooterSize = 212;
constexpr IdRange kHeaderFooterWords[] = {{0, kHeaderFooterSize - 2}};

SHORT WordAt(const std::vector<BYTE>& record, size_t at) {
  SHORT v = 0;
  std::memcpy(&v, record.data() + at, 2);
  return v;
}

// A record for the one-word sweep: `write` hands a record as a client read it, changed, back, answering as
// the write does (-1: nothing written); `readBack` reads the record as a client does into its first argument
// and hands back what the second makes of it, through the same object, answering as that write does (-1:
// nothing read).
using RecordEdit = std::function<std::vector<BYTE>(const std::vector<BYTE>&)>;
struct WordRecord {
  const char* what;
  std::span<const IdRange> words;
  std::span<const IdRange> compared;  // the bytes that must read back as they were
  std::function<int(const std::vector<BYTE>&)> write;
  std::function<int(std::vector<BYTE>&, const RecordEdit&)> readBack;
};

// ---- user papers and fax books

// The machine's user forms as a client reads them through the printer (level 1): {width, length} by name, in
// thousandths of a millimetre.
using FormSizes = std::map<std::u16string, std::pair<LONG, LONG>>;
FormSizes ClientForms() {
  FormSizes out;
  HANDLE p = nullptr;
  if (!OpenPrinterW(u"Model", &p, nullptr)) return out;
  DWORD needed = 0, count = 0;
  EnumFormsW(p, 1, nullptr, 0, &needed, &count);
  std::vector<BYTE> buffer(needed);
  if (needed && EnumFormsW(p, 1, buffer.data(), needed, &needed, &count)) {
    const auto* f = reinterpret_cast<const FORM_INFO_1W*>(buffer.data());
    for (DWORD i = 0; i < count; ++i)
      if (f[i].Flags == FORM_USER && f[i].pName) out[f[i].pName] = {f[i].Size.cx, f[i].Size.cy};
  }
  ClosePrinter(p);
  return out;
}

// The user's form of an ASCII name as a client reads it from the registry: {length, width} in thousandths of
// a millimetre, or {0, 0} when there is none.
std::pair<LONG, LONG> ClientRegistryForm(const std::string& name) {
  std::string sub;
  for (char ch : name) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%04x", static_cast<unsigned>(static_cast<unsigned char>(ch)));
    sub += digits;
  }
  for (const char* key : {"Software\\Halvern Pellago\\QV Print Driver Data\\CustomForms\\",
                          "Software\\Zorvek\\Zorvek Print Driver Data\\CustomForms\\"}) {
    HKEY k = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, (key + sub).c_str(), 0, KEY_READ, &k) != ERROR_SUCCESS) continue;
    DWORD length = 0, width = 0, size = 4;
    RegQueryValueExA(k, "FormLength", nullptr, nullptr, reinterpret_cast<BYTE*>(&length), &size);
    size = 4;
    RegQueryValueExA(k, "FormWidth", nullptr, nullptr, reinterpret_cast<BYTE*>(&width), &size);
    RegCloseKey(k);
    return {static_cast<LONG>(length), static_cast<LONG>(width)};
  }
  return {0, 0};
}

// Every difference line of the machine folder names one of the forms (the spooler's list, or the user's
// forms key of the registry).
bool OnlyFormsDiffer(const std::string& diff) {
  size_t at = 0;
  while (at < diff.size()) {
    const size_t end = diff.find('\n', at);
    const std::string line = diff.substr(at, end - at);
    if (line.find("/forms") == std::string::npos && line.find("CustomForms") == std::string::npos) return false;
    at = end == std::string::npos ? diff.size() : end + 1;
  }
  return true;
}

class RoundTrip : public EveryClassTest {
 protected:
  // The items filled for the pass, then settled by the class's device update over the items alone (no record),
  // so what a round trip changes is the record's doing; the update's answer. A pass settled once for the class
  // is put back as it settled.
  int FillSettled(const Pass& pass) {
    auto it = settled_.find(pass.name);
    if (it != settled_.end()) {
      Restore(it->second.second);
      CLoggedItems::writes.clear();
      return it->second.first;
    }
    Fill(className_, typeDetail_, pass, found_);
    const Stored start{StoredItems(), {}, {}};
    const int answer = Settle();
    ApplyDevice([](DeviceInfo&) {});
    SettingsOnce();
    // What settling changed: each item a rule of the class's sets.
    const Stored settled{StoredItems(), {}, {}};
    for (DWORD id : ChangedItems(start, settled)) {
      const SettledByRule* row = nullptr;
      for (const SettledByRule& r : kSettledByRule)
        if (r.item == id && Named(label_, r.labelPrefix)) row = &r;
      if (row)
        settledRows_.insert(row);
      else if (settledUnnamed_.insert(id).second)
        ADD_FAILURE() << label_ << ": settling the start items (" << pass.name << ") changes item " << id << ": "
                      << ShownAt(start, id) << " -> " << ShownAt(settled, id) << ", by no rule named";
    }
    settled_[pass.name] = {answer, settled.items};
    return answer;
  }
  // Counts the case reached; `what` tells an unreached case's failure.
  void Reach(Record r) { reached_.insert(r); }
  void Serve(Record r) { served_.insert(r); }
  // The case is not run on the class: `why` names the class of the shard whose run covers it.
  void Cover(Record r, const char* why) { covered_[r] = why; }
  // The case is not run, for the reason `why`.
  void Leave(Record r, const char* why) { left_[r] = why; }
  // Every case the class served is reached, or has a row naming its rule (and then reaches nothing); every
  // row of the class's settling was seen.
  void CheckReached(const RegisteredClass& c);
  // Whether the class reads and writes the header and footer record otherwise than the model base does.
  bool HasOwnHeaderFooter(const RegisteredClass& c) {
    if (!Open()) return false;
    const bool base = ReadsThroughModelBase(h->object);
    Close();
    return !base || Named(c.className, "CQvDvmdParvenke");
  }
  // The store writes so far: items written that the store took.
  static long StoreWrites() { return plat::testing::StoreWritesCounted() + CLoggedItems::unchangedSaves; }
  // The items the class's round trips write that the filled items do not hold.
  void FindWrittenItems(const RegisteredClass& c);

  // One round trip each, checking nothing: the write's answer, or -1 when the record was not read.
  int DeviceOnce(const std::function<void(DeviceInfo&)>& change = [](DeviceInfo&) {}) { return ApplyDevice(change); }
  int HeaderFooterOnce(const std::function<void(BYTE*)>& change = {});
  int NonDeviceOnce();
  // The non-device block as read; a block handed back (its answer), then committed (`committed` the commit's
  // answer), the working values of the block's items in `working` (texts quoted) when the block was taken.
  bool ReadNonDevice(std::vector<BYTE>& out);
  int WriteNonDevice(const std::vector<BYTE>& block, int* committed = nullptr,
                     std::map<DWORD, std::string>* working = nullptr);
  int JobOwnerOnce(const char* newName = nullptr);
  int SettingsOnce();
  int PaperMarginsOnce(const std::string& paper = "A4");
  // `change` is given the block's bytes.
  int RegistryDataOnce(const std::function<void(BYTE*, SIZE_T)>& change = {});
  bool ReadDevice(std::vector<BYTE>& out);
  bool ReadHeaderFooter(std::vector<BYTE>& out);
  // A record as read, handed back (changed or not) and, for the header and footer, committed: the answer.
  // The device record goes straight to a printer object made as the device exports make theirs, each call
  // its own, past the exports' checks of the printer (which the unchanged round trips go through).
  int WriteDevice(const std::vector<BYTE>& record);
  int WriteHeaderFooter(const std::vector<BYTE>& record);
  // The record read into `out`, then what `edit` makes of it handed back through the same object (the header
  // and footer committed): the write's answer, -1 when nothing was read.
  int DeviceBack(std::vector<BYTE>& out, const RecordEdit& edit);
  int HeaderFooterBack(std::vector<BYTE>& out, const RecordEdit& edit);

  void DeviceUnchanged(const RegisteredClass& c);
  void DeviceOneTextChanged(const RegisteredClass& c);
  // Each option word changed on its own from the settled state; then all the changes the class takes together,
  // written back unchanged.
  void DeviceOptionsChanged(const RegisteredClass& c);
  void JobOwner(const RegisteredClass& c);
  void Settings(const RegisteredClass& c);
  void PaperMargins(const RegisteredClass& c);
  void HeaderFooter(const RegisteredClass& c);
  void NonDevice(const RegisteredClass& c);
  // Each field of the block as read from `before` (taken with the working values `working`) changed on its
  // own, then set back: whether a change was stored.
  bool NonDeviceFields(const Stored& before, const std::vector<BYTE>& block,
                       const std::map<DWORD, std::string>& working);
  void RegistryData(const RegisteredClass& c);
  // A numbered user paper set through the form export, read back as a client can (the spooler's form on the
  // NT family, nothing on the 9x family) and set again; then its long edge and its name changed on their own.
  void UserPapers(const RegisteredClass& c);
  void UserPaperRoundTrip(const RegisteredClass& c);
  // The newer drivers' named forms, of the spooler and of the user: the same round trip and a longer form; a
  // missing form deleted, then the form.
  void NamedForms(const RegisteredClass& c);
  // The fax book and send sheet held: every fax read, and the send dialog switched as it stands, leave
  // everything; deleting an empty book changes nothing, deleting the book only the book.
  void FaxBooks(const RegisteredClass& c);
  // Each word of the record changed on its own, where the record takes the new value; the changes taken.
  std::vector<std::pair<size_t, SHORT>> OneWordChanged(const WordRecord& r, const Stored& before,
                                                      const std::vector<BYTE>& read);

  // The class's printer served by the logged items.
  bool InstallLogged(const RegisteredClass& c) {
    logged_.reset();
    KnownItems::Of().Forget();
    if (!InstallClass(c)) return false;
    logged_ = std::make_unique<ddm::testing::ScopedRegistration>(1, c.registration.productName.c_str(),
                                                                 VersionKey(c.version), kDdmPlatformNt,
                                                                 CreateLayout<CLoggedItems>, nullptr,
                                                                 ddm::testing::Place::First);
    return true;
  }
  void TearDown() override {
    EveryClassTest::TearDown();
    logged_.reset();
  }

  ItemClasses found_;
  std::map<std::string, std::pair<int, std::map<DWORD, StoredItem>>> settled_;  // by pass, for the class
  std::string className_, label_;
  LONG typeDetail_ = 0;
  std::set<Record> served_, reached_;  // of the class on its kind
  std::map<Record, const char*> covered_;  // of the class on its kind: cases run on another class, and why
  std::map<Record, const char*> left_;     // of the class on its kind: cases not run, and why
  std::set<const SettledByRule*> settledRows_;
  std::set<const SetBySettingsText*> settingsTextRows_;
  std::set<DWORD> settledUnnamed_;
  // Of the shard, by record: class-kinds served, reached, refused by a row, covered by another class's run, and
  // left with a reason.
  std::map<Record, std::array<int, 5>> counts_;
  // Of the shard: why cases were run on another class, and why cases were left.
  std::map<Record, std::set<const char*>> coverReasons_, leftReasons_;
  // Of the shard, by word record: the words read, those changed, and those holding 0 (not changed).
  std::map<std::string, std::array<long, 3>> words_;
  // Of the shard, by word record: the values tried, those whose write was refused, those answered success
  // storing nothing, and those stored.
  std::map<std::string, std::array<long, 4>> tries_;
  // Of the shard: the records written back unchanged after the device options' changes (kAfterOptions), each
  // {class-kinds, answered success, refused by a named rule}, and the rules named.
  std::array<std::array<int, 3>, std::size(kAfterOptions)> afterOptions_{};
  std::array<std::set<const char*>, std::size(kAfterOptions)> afterOptionsReasons_;
  int afterOptionsClasses_ = 0;  // the class-kinds whose device options were to be changed
  std::set<bool> fieldsSwept_;  // the system kinds (9x or not) whose non-device fields were changed one by one
  std::set<bool> headerFooterSwept_;  // the same for the header and footer record's words
  bool faxPrinter_ = false;           // the class whose non-device fields are changed is a fax printer
  std::unique_ptr<ddm::testing::ScopedRegistration> logged_;
};

void RoundTrip::FindWrittenItems(const RegisteredClass& c) {
  found_.clear();
  settled_.clear();
  CLoggedItems::writes.clear();
  FillSettled(kPasses[0]);
  DeviceOnce();
  HeaderFooterOnce();
  NonDeviceOnce();
  JobOwnerOnce();
  SettingsOnce();
  PaperMarginsOnce();
  (void)c;
  for (const auto& [id, written] : CLoggedItems::writes)
    if (!StoredItems().count(id)) found_.emplace(id, written);
  CLoggedItems::writes.clear();
  settled_.clear();
}

bool RoundTrip::ReadDevice(std::vector<BYTE>& out) {
  DeviceInfo* info = qvPAPI_CreateDevice(printer.c_str(), 0);
  if (!info) return false;
  const BYTE* p = reinterpret_cast<const BYTE*>(info);
  out.assign(p, p + sizeof *info);
  qvPAPI_DestroyDevice(info);
  return true;
}

int RoundTrip::WriteDevice(const std::vector<BYTE>& record) {
  CDrvQvBase* object = PrtObjInfoList().CreateObjectLocked(nullptr, printer.c_str(), 0);
  if (!object) return -1;
  DeviceInfo info;
  std::memcpy(&info, record.data(), sizeof info);
  const int answer = object->SetDeviceInfo(&info);
  object->Release();
  return answer;
}

int RoundTrip::DeviceBack(std::vector<BYTE>& out, const RecordEdit& edit) {
  CDrvQvBase* object = PrtObjInfoList().CreateObjectLocked(nullptr, printer.c_str(), 0);
  if (!object) return -1;
  DeviceInfo info{};
  int answer = -1;
  if (object->GetDeviceInfo(&info) == 1) {
    const BYTE* p = reinterpret_cast<const BYTE*>(&info);
    out.assign(p, p + sizeof info);
    const std::vector<BYTE> back = edit(out);
    std::memcpy(&info, back.data(), sizeof info);
    answer = object->SetDeviceInfo(&info);
  }
  object->Release();
  return answer;
}

int RoundTrip::WriteHeaderFooter(const std::vector<BYTE>& record) {
  if (!Open()) return -1;
  std::vector<BYTE> copy = record;
  const int answer = qvPAPI_SetHeaderFooter(h, copy.data());
  qvPAPI_SetDefaultPrinter(h, 0);
  Close();
  return answer;
}

int RoundTrip::HeaderFooterBack(std::vector<BYTE>& out, const RecordEdit& edit) {
  if (!Open()) return -1;
  out.assign(kHeaderFooterSize, 0);
  int answer = -1;
  if (qvPAPI_GetHeaderFooter(h, out.data()) == 1) {
    std::vector<BYTE> back = edit(out);
    answer = qvPAPI_SetHeaderFooter(h, back.data());
    qvPAPI_SetDefaultPrinter(h, 0);
  }
  Close();
  return answer;
}

bool RoundTrip::ReadHeaderFooter(std::vector<BYTE>& out) {
  if (!Open()) return false;
  out.assign(kHeaderFooterSize, 0);
  const bool got = qvPAPI_GetHeaderFooter(h, out.data()) == 1;
  Close();
  return got;
}

int RoundTrip::HeaderFooterOnce(const std::function<void(BYTE*)>& change) {
  if (!Open()) return -1;
  BYTE record[kHeaderFooterSize] = {};
  int answer = -1;
  if (qvPAPI_GetHeaderFooter(h, record) == 1) {
    if (change) change(record);
    answer = qvPAPI_SetHeaderFooter(h, record);
    qvPAPI_SetDefaultPrinter(h, 0);
  }
  Close();
  return answer;
}

bool RoundTrip::ReadNonDevice(std::vector<BYTE>& out) {
  if (!Open()) return false;
  HGLOBAL block = 0;
  DWORD size = 0;
  const bool got = qvPAPI_GetNonDevInfo(h, &block, &size) == 1 && block;
  if (const BYTE* p = got ? static_cast<const BYTE*>(GlobalLock(block)) : nullptr) {
    out.assign(p, p + size);
    GlobalUnlock(block);
  }
  if (block) GlobalFree(block);
  Close();
  return got && !out.empty();
}

int RoundTrip::WriteNonDevice(const std::vector<BYTE>& bytes, int* committed, std::map<DWORD, std::string>* working) {
  if (committed) *committed = 0;
  if (!Open()) return -1;
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes.size());
  if (BYTE* p = block ? static_cast<BYTE*>(GlobalLock(block)) : nullptr) {
    std::memcpy(p, bytes.data(), bytes.size());
    GlobalUnlock(block);
  }
  DWORD devmode = 0;
  const int answer = qvPAPI_SetNonDevInfo(h, block, &devmode);
  if (devmode) GlobalFree(devmode);
  if (working && answer == 1) {
    working->clear();
    for (const NonDevField& f : NonDevFields())
      (*working)[f.item] = f.kind == NonDevField::kText ? "\"" + WorkingText(f.item) + "\"" : std::to_string(Working(f.item));
  }
  const int commit = answer == 1 ? qvPAPI_SetDefaultPrinter(h, 0) : 0;
  if (committed) *committed = commit;
  // The job's work files the block was written to are the client's to delete once the job is done.
  qvPAPI_DeleteNonDevFile(h);
  if (block) GlobalFree(block);
  Close();
  return answer;
}

int RoundTrip::NonDeviceOnce() {
  if (!Open()) return -1;
  HGLOBAL block = 0;
  DWORD size = 0;
  int answer = -1;
  if (qvPAPI_GetNonDevInfo(h, &block, &size) == 1 && block) {
    DWORD devmode = 0;
    answer = qvPAPI_SetNonDevInfo(h, block, &devmode);
    if (devmode) GlobalFree(devmode);
    qvPAPI_SetDefaultPrinter(h, 0);
  }
  if (block) GlobalFree(block);
  Close();
  return answer;
}

int RoundTrip::JobOwnerOnce(const char* newName) {
  int mode = 0;
  char name[64] = {};
  if (!qvPAPI_GetJobOwner(printer.c_str(), &mode, name, 0)) return -1;
  return qvPAPI_SetJobOwner(printer.c_str(), mode, newName ? newName : name, 0);
}

int RoundTrip::SettingsOnce() {
  if (!Open()) return -1;
  DriverInfoRecord record{};
  if (qvPAPI_Get(h, &record) != 1) {
    Close();
    return -1;
  }
  std::vector<BYTE> devmode;
  if (record.devmode)
    devmode.assign(static_cast<const BYTE*>(record.devmode),
                   static_cast<const BYTE*>(record.devmode) + record.dmSize + record.dmDriverExtra);
  if (!devmode.empty()) qvPAPI_SetDevmodeInfo(h, reinterpret_cast<const DEVMODEA*>(devmode.data()));
  const int answer = qvPAPI_SetDefaultPrinter(h, 0);
  Close();
  return answer;
}

int RoundTrip::PaperMarginsOnce(const std::string& paper) {
  if (!Open()) return -1;
  SHORT answer[5] = {};  // the paper's index, then the margins in the order the setter's record holds them
  int result = -1;
  if (qvPAPI_GetPaperMargin(h, paper.c_str(), answer) == 1) {
    // The text gives the record's fourth, third, first and second margin, then the paper.
    const std::string text = std::to_string(answer[4]) + "," + std::to_string(answer[3]) + "," +
                             std::to_string(answer[1]) + "," + std::to_string(answer[2]) + "," + paper;
    result = qvPAPI_SetPaperMargin(h, text.c_str());
    if (result == 1) result = qvPAPI_SetDefaultPrinter(h, 0);
  }
  Close();
  return result;
}

int RoundTrip::RegistryDataOnce(const std::function<void(BYTE*, SIZE_T)>& change) {
  if (!Open()) return -1;
  HGLOBAL block = 0;
  DWORD size = 0;
  int answer = -1;
  if (qvPAPI_GetRegistryDataInfo(h, &block, &size, 1) == 1 && block) {
    if (BYTE* p = change ? static_cast<BYTE*>(GlobalLock(block)) : nullptr) {
      change(p, GlobalSize(block));
      GlobalUnlock(block);
    }
    answer = qvPAPI_SetRegistryDataInfo(h, block, 1);
  }
  if (block) GlobalFree(block);
  Close();
  return answer;
}

std::vector<std::pair<size_t, SHORT>> RoundTrip::OneWordChanged(const WordRecord& r, const Stored& before,
                                                               const std::vector<BYTE>& read) {
  std::vector<std::pair<size_t, SHORT>> taken;
  // The machine folder is compared once, after every change and its setting back.
  const Stored itemsBefore{before.items, {}, {}};
  auto compared = [&](size_t b) {
    for (const IdRange& range : r.compared)
      if (b >= range.first && b <= range.last) return true;
    return false;
  };
  auto with = [](std::vector<BYTE> record, size_t at, SHORT value) {
    std::memcpy(record.data() + at, &value, 2);
    return record;
  };
  std::array<long, 3>& counted = words_[r.what];
  std::array<long, 4>& tried = tries_[r.what];
  for (const IdRange& range : r.words) {
    counted[0] += static_cast<long>((range.last - range.first) / 2 + 1);
    for (size_t at = range.first; at + 2 <= range.last + 2; at += 2) {
      const SHORT was = WordAt(read, at);
      if (was == 0) {
        ++counted[2];
        continue;
      }
      ++counted[1];
      // An option's yes and no are 1 and 2; other codes try their neighbours.
      const std::vector<SHORT> tries = was == 1 ? std::vector<SHORT>{2} : was == 2 ? std::vector<SHORT>{1}
                                                                  : std::vector<SHORT>{SHORT(was + 1), SHORT(was - 1)};
      for (SHORT fresh : tries) {
        SCOPED_TRACE(std::string(r.what) + ", word at " + std::to_string(at) + " from " + std::to_string(was) +
                     " to " + std::to_string(fresh));
        Restore(before.AsStored());
        CLoggedItems::writes.clear();
        // Every try starts from the stored state the record was read from, so the record as read is written.
        const int answer = r.write(with(read, at, fresh));
        Stored first = itemsBefore, changed = Take(false);
        ++tried[0];
        if (answer != 1) {
          ++tried[1];
          EXPECT_EQ(Differences(first, changed), "") << "a refused write";
          continue;
        }
        // Nothing stored changed: the record reads back as it was read, so the new value is not taken, and
        // setting it back is the unchanged write already compared.
        if (ChangedItems(first, changed).empty() && changed.lostWrites.empty()) {
          ++tried[2];
          continue;
        }
        ++tried[3];
        LeaveOutRuleItems(className_, first, changed);
        // Read back, then set back as read with the first value.
        std::vector<BYTE> again;
        const int setBackAnswer = r.readBack(again, [&](const std::vector<BYTE>& record) { return with(record, at, was); });
        if (setBackAnswer < 0) continue;
        std::string others;
        for (size_t b = 0; b < read.size(); ++b)
          if ((b < at || b > at + 1) && compared(b) && again[b] != read[b])
            others += " " + std::to_string(b) + ":" + std::to_string(read[b]) + "->" + std::to_string(again[b]);
        EXPECT_EQ(others, "") << "other bytes of the record read back changed";
        // Set back: the stored state is as it was at first (unless the class's rules refuse the first value
        // now, or its rule writes the new value's item only one way).
        const bool oneWay = std::any_of(std::begin(kOneWayWords), std::end(kOneWayWords), [&](const OneWayWord& w) {
          return Named(className_, w.classPrefix) && w.offset == at;
        });
        if (setBackAnswer == 1 && !oneWay) {
          Stored setBack = Take(false);
          first = itemsBefore;
          LeaveOutRuleItems(className_, first, setBack);
          EXPECT_EQ(Differences(first, setBack), "") << "set back";
        }
        // A value the record reads back as written is taken; else the next one is tried.
        if (WordAt(again, at) != fresh) continue;
        taken.emplace_back(at, fresh);
        break;
      }
    }
  }
  EXPECT_EQ(Take().FilesFrom(before), "") << r.what << ", its words changed and set back";
  Restore(before.AsStored());
  CLoggedItems::writes.clear();
  return taken;
}

// Written back unchanged, the device record leaves every stored item and file; it answers as the device
// update over the items alone does.
void RoundTrip::DeviceUnchanged(const RegisteredClass& c) {
  Serve(kDeviceUnchanged);
  for (const Pass& pass : kPasses) {
    SCOPED_TRACE(c.Label() + ", device record, " + pass.name);
    const int settled = FillSettled(pass);
    Stored before = Take();
    const long writes = StoreWrites();
    const int answer = ApplyDevice([](DeviceInfo&) {});
    if (answer == 1 && StoreWrites() > writes) Reach(kDeviceUnchanged);
    Stored after = Take();
    LeaveOutRuleItems(c.className, before, after);
    EXPECT_EQ(answer, AnyNamed(c.className, kRefusesEveryRecord) ? 0 : settled);
    EXPECT_EQ(Differences(before, after), "");
  }
}

// One text of a password pair changed: every item that changes takes the new text; then a later write back
// that changes another field only leaves the password so set. On each system kind the class serves.
void RoundTrip::DeviceOneTextChanged(const RegisteredClass& c) {
  Serve(kDeviceText);
  const ItemMap settled = (FillSettled(kPasses[1]), StoredItems());
  for (const TextField& f : kPairTexts) {
    SCOPED_TRACE(c.Label() + ", device record, text at " + std::to_string(f.offset));
    Restore(settled);
    // Four characters: the fewest a class's pair text takes (a longer one is refused).
    const std::string fresh = "n" + std::to_string(f.offset % 1000);
    Stored before = Take();
    if (ApplyDevice([&](DeviceInfo& d) { Put(d, f.offset, f.size, fresh); }) != 1) continue;
    Stored after = Take();
    LeaveOutRuleItems(c.className, before, after);
    const std::set<DWORD> changed = ChangedItems(before, after);
    for (DWORD id : changed) EXPECT_EQ(ShownAt(after, id), "\"" + fresh + "\"") << Differences(before, after);
    if (!changed.empty()) Reach(kDeviceText);
    EXPECT_EQ(after.FilesFrom(before), "");
    if (f.offset != 715) continue;
    ApplyDevice([](DeviceInfo& d) { d.sAppLink = d.sAppLink == 1 ? 2 : 1; });
    const Stored later = Take();
    for (DWORD id : changed)
      EXPECT_EQ(ShownAt(later, id), ShownAt(after, id)) << "a later write of another field\n"
                                                        << Differences(after, later);
  }
}

// The job owner read and set back as it was leaves everything; a new name changes only items that take it. The
// owner is first set with a mode that carries a name, where the class has one (the newer drivers' 7, the
// older drivers' 2 and 5), so that the name is read and written.
void RoundTrip::JobOwner(const RegisteredClass& c) {
  Serve(kJobOwnerUnchanged);
  Serve(kJobOwnerName);
  for (const Pass& pass : {kPasses[0], kPasses[2]}) {
    SCOPED_TRACE(c.Label() + ", job owner, " + pass.name);
    FillSettled(pass);
    // The job owner is written straight into the driver data and saved.
    for (int mode : {7, 2, 5})
      if (qvPAPI_SetJobOwner(printer.c_str(), mode, "owner", 0) == 1) break;
    const Stored before = Take();
    const long writes = StoreWrites();
    const int answer = JobOwnerOnce();
    if (answer < 0) continue;
    if (answer == 1 && StoreWrites() > writes) Reach(kJobOwnerUnchanged);
    const Stored after = Take();
    EXPECT_EQ(Differences(before, after), "");
    JobOwnerOnce("nowner");
    const Stored changed = Take();
    const std::set<DWORD> named = ChangedItems(after, changed);
    if (!named.empty()) Reach(kJobOwnerName);
    for (DWORD id : named)
      EXPECT_EQ(ShownAt(changed, id), "\"nowner\"") << Differences(after, changed);
    EXPECT_TRUE(changed.lostWrites.empty()) << Differences(after, changed);
    EXPECT_EQ(changed.FilesFrom(after), "");
  }
}

// The settings as the handle reads them (its device mode), set back and committed, leave everything. Then once
// through the settings text: the copies as they stand, committed, change only the items a rule of the class's
// sets after every setting string (kSetBySettingsText).
void RoundTrip::Settings(const RegisteredClass& c) {
  Serve(kSettingsUnchanged);
  SCOPED_TRACE(c.Label() + ", settings");
  FillSettled(kPasses[0]);
  const Stored before = Take();
  const long writes = StoreWrites();
  const int answer = SettingsOnce();
  ASSERT_GE(answer, 0);
  if (answer == 1 && StoreWrites() > writes) Reach(kSettingsUnchanged);
  const Stored after = Take();
  EXPECT_EQ(Differences(before, after), "");
  if (!Open()) return;
  const int text = qvPAPI_SetEX(h, ("Copies:" + std::to_string(std::max<LONG>(Working(12), 1))).c_str());
  if (text == 1) qvPAPI_SetDefaultPrinter(h, 0);
  Close();
  Stored was = after, now = Take();
  for (const SetBySettingsText& r : kSetBySettingsText)
    if (Named(c.Label(), r.labelPrefix))
      for (DWORD id : r.items) {
        if (!id) continue;
        if (ChangedItems(was, now).count(id)) settingsTextRows_.insert(&r);
        if (r.rule == kFieldFlags) {
          EXPECT_EQ(ShownAt(now, id), std::to_string(kHeldFieldFlags & ~(DM_PAPERLENGTH | DM_PAPERWIDTH))) << r.rule;
        }
        was.items.erase(id);
        now.items.erase(id);
        now.lostWrites.erase(id);
      }
  EXPECT_EQ(Differences(was, now), "") << "once through the settings text";
}

// The paper margins of A4 read and set back leave everything.
void RoundTrip::PaperMargins(const RegisteredClass& c) {
  Serve(kMarginsUnchanged);
  SCOPED_TRACE(c.Label() + ", paper margins");
  FillSettled(kPasses[0]);
  const Stored before = Take();
  const long writes = StoreWrites();
  if (PaperMarginsOnce() == 1 && StoreWrites() > writes) Reach(kMarginsUnchanged);
  EXPECT_EQ(Differences(before, Take()), "");
}

// The header and footer record set back as read and committed leaves everything; each word changed on its
// own reads back alone changed and, set back, leaves the stored state as it was.
void RoundTrip::HeaderFooter(const RegisteredClass& c) {
  SCOPED_TRACE(c.Label() + ", header and footer");
  Serve(kHeaderFooterUnchanged);
  FillSettled(kPasses[0]);
  const Stored before = Take();
  std::vector<BYTE> read;
  if (!ReadHeaderFooter(read)) return;
  const long writes = StoreWrites();
  if (HeaderFooterOnce() == 1 && StoreWrites() > writes) Reach(kHeaderFooterUnchanged);
  EXPECT_EQ(Differences(before, Take()), "");
  const WordRecord record{"header and footer", kHeaderFooterWords, kHeaderFooterWords,
                          [&](const std::vector<BYTE>& bytes) { return WriteHeaderFooter(bytes); },
                          [&](std::vector<BYTE>& out, const RecordEdit& edit) { return HeaderFooterBack(out, edit); }};
  // The record is read and written by the model base for every class but those of their own: its words are
  // changed one by one on the first class of the shard that reads it, on each system kind, and on each class
  // of a record of its own.
  const bool own = HasOwnHeaderFooter(c);
  Serve(kHeaderFooterWord);
  if (!own && !headerFooterSwept_.insert(c.win9x).second) {
    Cover(kHeaderFooterWord, kHeaderFooterByBase);
    return;
  }
  if (!OneWordChanged(record, before, read).empty()) Reach(kHeaderFooterWord);
}

// The non-device block (the fax job settings and the book's work files), its items held at the newest data
// version (whose block holds every field), set back as read leaves everything; each field changed on its own
// changes its item alone and, set back, leaves the stored state as it was. A printer whose driver keeps the
// block in its own property file hands out none while no file is named.
void RoundTrip::NonDevice(const RegisteredClass& c) {
  Serve(kNonDeviceUnchanged);
  for (const Pass& pass : {kPasses[0], kPasses[2]}) {
    SCOPED_TRACE(c.Label() + ", non-device data, " + pass.name);
    FillSettled(pass);
    FillNonDeviceItems(pass.length);
    Settle();
    const Stored before = Take();
    std::vector<BYTE> block;
    if (!ReadNonDevice(block)) return;
    std::map<DWORD, std::string> working;
    const long writes = StoreWrites();
    int committed = 0;
    EXPECT_EQ(WriteNonDevice(block, &committed, &working), 1);
    if (committed == 1 && StoreWrites() > writes) Reach(kNonDeviceUnchanged);
    EXPECT_EQ(Differences(before, Take()), "");
    // The block is built and taken by the one model base for every class: its fields are changed one by one
    // on the first class of the shard of each system kind that hands one out.
    faxPrinter_ = c.registration.kind == 101;
    if (!pass.length) continue;
    Serve(kNonDeviceField);
    if (!fieldsSwept_.insert(c.win9x).second) {
      Cover(kNonDeviceField, kNonDeviceByBase);
      continue;
    }
    if (NonDeviceFields(before, block, working)) Reach(kNonDeviceField);
  }
}

// Each field changed on its own: the block taken changes that item's working value alone, and the commit (where
// the class's rules allow the settings at all) that item's stored value alone; set back, the stored state is as
// it was.
bool RoundTrip::NonDeviceFields(const Stored& before, const std::vector<BYTE>& block,
                                const std::map<DWORD, std::string>& working) {
  bool taken = false;
  const ItemMap start = StoredItems();  // with the job's work-file paths, which the snapshots leave out
  const bool narrow = block.size() >= 8 && std::memcmp(block.data(), "NDEV001", 8) == 0;
  const size_t header = NonDevHeaderSize(!narrow);
  const Stored itemsBefore{before.items, {}, {}};
  for (const NonDevField& f : NonDevFields()) {
    SCOPED_TRACE("non-device field of item " + std::to_string(f.item));
    const size_t at = header + (narrow ? f.narrowAt : f.wideAt);
    const size_t bytes = f.kind != NonDevField::kText ? static_cast<size_t>(f.size) : (narrow ? 1 : 2) * f.size;
    EXPECT_LE(at + bytes, block.size());
    if (at + bytes > block.size()) return taken;
    std::vector<BYTE> changed = block;
    std::string fresh;
    if (f.kind == NonDevField::kText) {
      fresh = ("n" + std::to_string(f.item)).substr(0, static_cast<size_t>(f.size) - 1);
      std::memset(changed.data() + at, 0, bytes);
      for (size_t i = 0; i < fresh.size(); ++i) changed[at + (narrow ? i : 2 * i)] = static_cast<BYTE>(fresh[i]);
    } else {
      ++changed[at];  // the low byte: the values are far from a carry
    }
    Restore(start);
    int committed = 0;
    std::map<DWORD, std::string> now;
    if (WriteNonDevice(changed, &committed, &now) != 1) {
      EXPECT_EQ(Differences(itemsBefore, Take(false)), "") << "a refused block";
      continue;
    }
    std::string others;
    for (const auto& [id, value] : now)
      if ((id == f.item) == (working.count(id) && working.at(id) == value))
        others += " " + std::to_string(id) + ": " + (working.count(id) ? working.at(id) : "none") + " -> " + value;
    EXPECT_EQ(others, "") << "working values";
    if (f.kind == NonDevField::kText) {
      EXPECT_EQ(now[f.item], "\"" + fresh + "\"");
    }
    const Stored stored = Take(false);
    if (committed != 1) {
      EXPECT_EQ(Differences(itemsBefore, stored), "") << "a refused commit";
      continue;
    }
    // A fax printer's commit writes 826 into 572 whatever the block held, where the class's rules keep 826;
    // else 572 takes the block's value.
    if (f.item == 572 && faxPrinter_) {
      const std::set<DWORD> moved = ChangedItems(itemsBefore, stored);
      EXPECT_TRUE(moved.empty() || moved == std::set<DWORD>{572}) << Differences(itemsBefore, stored);
      continue;
    }
    EXPECT_EQ(ChangedItems(itemsBefore, stored), std::set<DWORD>{f.item}) << Differences(itemsBefore, stored);
    if (ChangedItems(itemsBefore, stored) == std::set<DWORD>{f.item}) taken = true;
    WriteNonDevice(block);
    EXPECT_EQ(Differences(itemsBefore, Take(false)), "") << "set back";
  }
  EXPECT_EQ(Take().FilesFrom(before), "") << "non-device fields changed and set back";
  Restore(start);
  CLoggedItems::writes.clear();
  return taken;
}

// The registry data (the paper margins kept for the user), held with a margin and after margins of A4 and B5
// are set, set back as read leaves everything; the first value's data changed changes that value alone.
void RoundTrip::RegistryData(const RegisteredClass& c) {
  SCOPED_TRACE(c.Label() + ", registry data");
  Serve(kRegistryDataValue);
  FillSettled(kPasses[0]);
  const plat::testing::StoreSnapshot machine = plat::testing::StoreSnapshot::Take();
  AddRegistryData();
  ASSERT_NE(Open(), nullptr);
  qvPAPI_SetPaperMargin(h, "10,20,30,40,A4");
  qvPAPI_SetPaperMargin(h, "11,21,31,41,B5");
  Close();
  const Stored before = Take();
  if (RegistryDataOnce() < 0) return;
  const Stored after = Take();
  EXPECT_EQ(Differences(before, after), "");
  RegistryDataOnce([](BYTE* p, SIZE_T size) {
    DWORD count = 0, dataAt = 0, dataSize = 0;
    if (size >= 8) std::memcpy(&count, p + 4, 4);
    if (count == 0 || size < 8 + 24) return;
    std::memcpy(&dataAt, p + 8 + 16, 4);
    std::memcpy(&dataSize, p + 8 + 20, 4);
    if (dataSize > 0 && 8 + dataAt < size) ++p[8 + dataAt];
  });
  const std::string diff = Take().FilesFrom(after);
  EXPECT_EQ(std::count(diff.begin(), diff.end(), '\n'), 1) << diff;
  if (std::count(diff.begin(), diff.end(), '\n') == 1) Reach(kRegistryDataValue);
  machine.Restore();
  KnownItems::Of().Forget();
}

// The bytes of the device record that read back the same after an option's change: its texts. (Options may
// read one item: a duplex unit reported from the duplex item.)
constexpr IdRange kDeviceTexts[] = {{416, 763}, {774, 855}, {1368, sizeof(DeviceInfo) - 1}};

void RoundTrip::DeviceOptionsChanged(const RegisteredClass& c) {
  Serve(kDeviceOption);
  FillSettled(kPasses[1]);
  const Stored before = Take();
  std::vector<BYTE> read;
  ++afterOptionsClasses_;
  if (!ReadDevice(read)) {
    // Neither the options' changes nor the records written back after them are run.
    EXPECT_NE(UnreachedRow(c, kDeviceOption), nullptr) << c.Label() << ": no device record is read, and no row "
                                                       << "names the rule";
    return;
  }
  auto put = [](DeviceInfo& d, size_t at, SHORT value) { std::memcpy(reinterpret_cast<BYTE*>(&d) + at, &value, 2); };
  const WordRecord record{"device record", kDeviceWords, kDeviceTexts,
                          [&](const std::vector<BYTE>& bytes) { return WriteDevice(bytes); },
                          [&](std::vector<BYTE>& out, const RecordEdit& edit) { return DeviceBack(out, edit); }};
  const std::vector<std::pair<size_t, SHORT>> taken = OneWordChanged(record, before, read);
  if (!taken.empty()) Reach(kDeviceOption);
  // The changes taken, together (or, refused so, one after another): options other than off, in a state the
  // class's rules accept. Every record written back unchanged there leaves it.
  SCOPED_TRACE(c.Label() + ", " + std::to_string(taken.size()) + " options changed");
  auto putAll = [&](DeviceInfo& d) {
    for (const auto& [at, value] : taken) put(d, at, value);
  };
  CLoggedItems::writes.clear();
  if (DeviceOnce(putAll) != 1) {
    Restore(before.AsStored());
    for (const auto& [at, value] : taken) DeviceOnce([&](DeviceInfo& d) { put(d, at, value); });
  }
  // Items the changes wrote that were not held are held as written, as a driver's store would keep them.
  {
    ItemBatch batch;
    for (const auto& [id, written] : CLoggedItems::writes)
      if (written.valueClass == kDdmClassInt && !CMemoryItems::items.count(id)) CMemoryItems::items[id] = written;
  }
  const Stored changed = Take();
  auto unchanged = [&](const char* what, bool committed) {
    Stored was = changed, now = Take();
    LeaveOutRuleItems(c.className, was, now);
    // A fax printer's commit writes the range option 826 into 572 (its address book update), which a change
    // of 826 moves.
    if (committed && c.registration.kind == 101 && now.items.count(826)) {
      EXPECT_EQ(ShownAt(now, 572), ShownAt(now, 826)) << what;
      was.items.erase(572);
      now.items.erase(572);
    }
    EXPECT_EQ(Differences(was, now), "") << what;
  };
  DeviceOnce();
  unchanged("device record", false);
  // The other records written back over the changes: each answers success, or a row names the rule that
  // refuses it (-1: nothing read).
  const int answers[] = {HeaderFooterOnce(), NonDeviceOnce(), JobOwnerOnce(), SettingsOnce(), PaperMarginsOnce()};
  static_assert(std::size(answers) == std::size(kAfterOptions));
  for (size_t i = 0; i < std::size(answers); ++i) {
    const Record r = kAfterOptions[i];
    const RefusedAfterOptions* after = nullptr;
    for (const RefusedAfterOptions& row : kRefusedAfterOptions)
      if (row.record == r && Named(c.className, row.classPrefix)) after = &row;
    const Unreached* before = UnreachedRow(c, r);
    std::array<int, 3>& n = afterOptions_[i];
    ++n[0];
    if (answers[i] == 1) {
      ++n[1];
      if (after)
        ADD_FAILURE() << c.Label() << ": " << kRecordNames[r] << " after the options' changes answers success, but "
                      << "a row has it refused by \"" << after->rule << "\"";
      continue;
    }
    if (after || before) {
      ++n[2];
      afterOptionsReasons_[i].insert(after ? after->rule : before->rule);
      continue;
    }
    ADD_FAILURE() << c.Label() << ": " << kRecordNames[r] << " written back unchanged after the options' changes "
                  << "answers " << answers[i] << ", and no row names the rule";
  }
  unchanged("the other records", true);
}

namespace {
struct Paper {
  int n;
  LONG longEdge, shortEdge;
  const char* name;
};
}  // namespace

void RoundTrip::UserPapers(const RegisteredClass& c) {
  SCOPED_TRACE(c.Label() + ", user paper");
  Serve(kUserPaper);
  Serve(kUserPaperMargins);
  FillSettled(kPasses[0]);
  const plat::testing::StoreSnapshot machine = plat::testing::StoreSnapshot::Take();
  UserPaperRoundTrip(c);
  machine.Restore();
  KnownItems::Of().Forget();
}

void RoundTrip::UserPaperRoundTrip(const RegisteredClass& c) {
  auto set = [&](const Paper& p) {
    return qvPAPI_SetFormEX(printer.c_str(), 0, p.n, p.longEdge, p.shortEdge, p.name, 1);
  };
  // Numbered user papers are 1 to 20; the OEM classes keep theirs at 100. A refusal changes nothing.
  const Stored start = Take();
  Paper paper{c.registration.kind == 300 ? 100 : 3, 2970, 2100, "Paper"};
  if (set(paper) != 1) {
    EXPECT_EQ(Differences(start, Take()), "") << "refused";
    return;
  }
  const Stored first = Take();
  if (Differences(start, first) != "") Reach(kUserPaper);
  // Read back: the paper's spooler form gives its edges, not the name it was set with.
  const FormSizes forms = ClientForms();
  if (auto it = forms.find(UserPaperName(paper.n)); it != forms.end()) {
    paper.longEdge = std::max(it->second.first, it->second.second) / 100;
    paper.shortEdge = std::min(it->second.first, it->second.second) / 100;
  }
  EXPECT_EQ(set(paper), 1);
  EXPECT_EQ(Differences(first, Take()), "") << "set again as read";
  // One value changed: every item that changes takes it, the files change only in the paper's form. (The
  // name is changed only where the class stores it.)
  const bool named = std::any_of(first.items.begin(), first.items.end(),
                                 [](const auto& item) { return Shown(item.second) == "\"Paper\""; });
  struct Change {
    const char* what;
    Paper paper;
    std::string shown;
  };
  // Each change from the state the one before left.
  const Change changes[] = {{"long edge", {paper.n, 2980, 2100, "Paper"}, "2980"},
                            {"name", {paper.n, 2980, 2100, "Other"}, "\"Other\""}};
  Stored prior = first;
  for (const Change& ch : changes) {
    SCOPED_TRACE(ch.what);
    if (ch.shown.front() == '"' && !named) continue;
    const int answer = set(ch.paper);
    Stored changed = Take();
    if (answer != 1) {
      EXPECT_EQ(Differences(prior, changed), "") << "refused";
      continue;
    }
    for (DWORD id : ChangedItems(prior, changed))
      EXPECT_EQ(ShownAt(changed, id), ch.shown) << Differences(prior, changed);
    EXPECT_TRUE(changed.lostWrites.empty()) << Differences(prior, changed);
    EXPECT_TRUE(OnlyFormsDiffer(changed.FilesFrom(prior))) << changed.FilesFrom(prior);
    FormSizes others = ClientForms(), was = forms;
    others.erase(UserPaperName(paper.n));
    was.erase(UserPaperName(paper.n));
    EXPECT_EQ(others, was) << "other forms";
    prior = std::move(changed);
  }
  // The paper's margins set, then read and set back, leave everything.
  const std::string name = "User" + std::to_string(paper.n);
  if (Open()) {
    qvPAPI_SetPaperMargin(h, ("10,20,30,40," + name).c_str());
    qvPAPI_SetDefaultPrinter(h, 0);
    Close();
  }
  const Stored margins = Take();
  const long writes = StoreWrites();
  if (PaperMarginsOnce(name) == 1 && StoreWrites() > writes) Reach(kUserPaperMargins);
  EXPECT_EQ(Differences(margins, Take()), "") << "margins of " << name;
}

void RoundTrip::NamedForms(const RegisteredClass& c) {
  SCOPED_TRACE(c.Label() + ", named forms");
  FillSettled(kPasses[0]);
  Serve(kNamedForm);
  if (c.registration.typeDetail < 1000) {
    // Older drivers take no named form.
    const Stored before = Take();
    EXPECT_EQ(qvPAPI_SetFormEX2(printer.c_str(), 0, 2970, 2100, "Wide", 1, 1), 0);
    EXPECT_EQ(Differences(before, Take()), "") << "refused";
    return;
  }
  const plat::testing::StoreSnapshot machine = plat::testing::StoreSnapshot::Take();
  // The user's forms keys, as the driver's setup leaves them.
  for (const char* key : {"Software\\Halvern Pellago\\QV Print Driver Data\\CustomForms",
                          "Software\\Zorvek\\Zorvek Print Driver Data\\CustomForms"}) {
    HKEY k = nullptr;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, key, 0, nullptr, 0, KEY_WRITE, nullptr, &k, nullptr) == ERROR_SUCCESS)
      RegCloseKey(k);
  }
  const Stored start = Take();
  const FormSizes startForms = ClientForms();
  // A missing form deleted: refused, nothing changes.
  for (LONG sharing : {1, 2}) {
    EXPECT_EQ(qvPAPI_DeleteForm(printer.c_str(), 0, "Missing", sharing), 0);
    EXPECT_EQ(Differences(start, Take()), "") << "a missing form deleted, sharing " << sharing;
  }
  struct Form {
    const char* name;
    LONG sharing;  // 2: the user's form
  };
  for (const Form& f : {Form{"Wide", 1}, Form{"Mine", 2}}) {
    SCOPED_TRACE(f.name);
    auto set = [&](LONG length, LONG width) {
      return qvPAPI_SetFormEX2(printer.c_str(), 0, length, width, f.name, 1, f.sharing);
    };
    // {length, width} in 0.1 mm as a client reads the form, {0, 0} when it cannot.
    auto read = [&]() -> std::pair<LONG, LONG> {
      if (f.sharing == 2) {
        const auto [length, width] = ClientRegistryForm(f.name);
        return {length / 100, width / 100};
      }
      const FormSizes forms = ClientForms();
      auto it = forms.find(plat::Utf8ToUtf16(f.name));
      return it == forms.end() ? std::pair<LONG, LONG>{0, 0}
                               : std::pair<LONG, LONG>{it->second.second / 100, it->second.first / 100};
    };
    const Stored before = Take();
    if (set(2970, 2100) != 1) {
      EXPECT_EQ(Differences(before, Take()), "") << "refused";
      continue;
    }
    const Stored first = Take();
    if (first.FilesFrom(before) != "") Reach(kNamedForm);
    const std::pair<LONG, LONG> got = read();
    if (got.first) {
      EXPECT_EQ(got, (std::pair<LONG, LONG>{2970, 2100}));
      EXPECT_EQ(set(got.first, got.second), 1);
    } else {
      EXPECT_EQ(set(2970, 2100), 1);
    }
    EXPECT_EQ(Differences(first, Take()), "") << "set again as read";
    // A longer form: only the form changes.
    EXPECT_EQ(set(2980, 2100), 1);
    const Stored changed = Take();
    EXPECT_EQ(Differences(Stored{first.items, {}, {}}, Stored{changed.items, {}, changed.lostWrites}), "");
    EXPECT_TRUE(OnlyFormsDiffer(changed.FilesFrom(first))) << changed.FilesFrom(first);
    if (got.first) {
      EXPECT_EQ(read(), (std::pair<LONG, LONG>{2980, 2100}));
    }
    // Deleted: the form is gone and nothing else changes. (On the 9x family a spooler form is not made, and
    // deleting it is refused.)
    EXPECT_EQ(qvPAPI_DeleteForm(printer.c_str(), 0, f.name, f.sharing), c.win9x && f.sharing != 2 ? 0 : 1);
    const Stored deleted = Take();
    EXPECT_EQ(Differences(Stored{first.items, {}, {}}, Stored{deleted.items, {}, deleted.lostWrites}), "");
    EXPECT_TRUE(OnlyFormsDiffer(deleted.FilesFrom(first))) << deleted.FilesFrom(first);
    EXPECT_EQ(read(), (std::pair<LONG, LONG>{0, 0}));
    EXPECT_EQ(ClientForms(), startForms);
  }
  machine.Restore();
  KnownItems::Of().Forget();
}

namespace {
// Records of the fax book, one of each destination kind: {kind, number, line, name, mode, send mode}.
struct FaxEntry {
  SHORT kind;
  const char* number;
  SHORT line;
  const char* name;
  SHORT mode, sendMode;
};
constexpr FaxEntry kFaxEntries[] = {
    {0, "0312345678", 0, "Office", 0, 0}, {1, "25", 1, "Short", 1, 1}, {2, "sip:fax@example", 2, "Sip", 2, 2}};
// The send sheet and current destination items, each a value its map of the send sheet knows.
constexpr Item kSheetItems[] = {{376, 1}, {1043, 1}, {524, 1}, {528, 2}, {527, 3}, {379, 1}, {377, 1}, {516, 1},
                                {530, 1}, {531, 1},  {532, 5}, {534, 2}, {535, 1}, {514, 0}};
const TextItem kSheetTexts[] = {{525, "3"},     {40961, "Title"}, {40962, "Comment"}, {526, "Multi"},
                                {378, "Form"},  {539, "Entry"},   {517, "Name"},      {518, "Info"},
                                {533, "1234"},  {536, "1,2"},     {537, "11"},        {538, "22"}};
constexpr DWORD kBookId = 52994, kBookCount = 380, kBookCount102 = 49157;

// The fax options that keep every kind of book entry fitted, and 572 as a commit writes it.
void HoldFittedFaxOptions() {
  ItemBatch batch;
  for (DWORD id : {826u, 827u})
    if (Int(id) <= 0) SetInt(id, 1);
  SetInt(572, Int(826));
}

// The book of `capacity` records with the first `count` of kFaxEntries, and its count.
void HoldFaxBook(LONG capacity, size_t count) {
  ItemBatch batch;
  std::vector<BYTE> book(static_cast<size_t>(capacity) * fax_record::kSize, 0);
  for (size_t i = 0; i < count && (i + 1) * fax_record::kSize <= book.size(); ++i) {
    BYTE* r = book.data() + i * fax_record::kSize;
    const FaxEntry& e = kFaxEntries[i];
    fax_record::SetShort(r, fax_record::kKind, e.kind);
    fax_record::SetText(r, fax_record::kNumber, e.number);
    fax_record::SetShort(r, fax_record::kLine, e.line);
    fax_record::SetText(r, fax_record::kName, e.name);
    fax_record::SetShort(r, fax_record::kMode, e.mode);
    fax_record::SetShort(r, fax_record::kSendMode, e.sendMode);
  }
  CMemoryItems::items[kBookId] = {kDdmClassBlock, book};
  SetInt(kBookCount, static_cast<LONG>(count));
  SetInt(kBookCount102, static_cast<LONG>(count));
}
}  // namespace

void RoundTrip::FaxBooks(const RegisteredClass& c) {
  SCOPED_TRACE(c.Label() + ", fax book");
  FillSettled(kPasses[0]);
  ASSERT_NE(Open(), nullptr);
  const LONG capacity = h->object->GetMaxFaxAddressCount();
  const LONG kind = h->object->GetDriverType();
  const ItemMap settled = StoredItems();
  Given(std::vector<Item>(std::begin(kSheetItems), std::end(kSheetItems)));
  GivenTexts(std::vector<TextItem>(std::begin(kSheetTexts), std::end(kSheetTexts)));
  // At this data version a fax printer's commit drops the entries its options cannot dial (a number without
  // the range option 826, an address without 827) and writes 826 into 572: the options are fitted.
  HoldFittedFaxOptions();
  HoldFaxBook(capacity, std::size(kFaxEntries));
  const Stored before = Take();
  Serve(kFaxBookDeleted);
  EXPECT_EQ(kind == 101 || kind == 102, !NotAFaxDriver(c)) << "the object's driver kind " << kind;
  if (kind != 101 && kind != 102) {
    // Not a fax driver: every fax export answers on the handle as it is and stores nothing.
    FaxAddressInfo info;
    FaxAddressInfo2 info2;
    FaxSendSheet sheet;
    qvPAPI_GetFaxAddressNum(h);
    qvPAPI_GetFaxAddressInfo(h, &info, 1);
    qvPAPI_GetFaxAddressInfo2(h, &info2, 1);
    qvPAPI_GetFaxSendSheet(h, &sheet);
    qvPAPI_SetFaxShowDialog(h, 1);
    EXPECT_EQ(qvPAPI_DeleteFaxAddressInfo(h), 0);
    Close();
    EXPECT_EQ(Differences(before, Take()), "") << "the fax exports of a printer";
    return;
  }
  // Every read, of every entry and one past the last, on a handle that reads the book.
  ASSERT_NE(Open(), nullptr);
  const LONG count = qvPAPI_GetFaxAddressNum(h);
  EXPECT_EQ(count, static_cast<LONG>(std::size(kFaxEntries)));
  for (LONG i = 1; i <= std::max<LONG>(count, 0) + 1; ++i) {
    FaxAddressInfo info;
    FaxAddressInfo2 info2;
    const int got = qvPAPI_GetFaxAddressInfo(h, &info, i);
    const int got2 = qvPAPI_GetFaxAddressInfo2(h, &info2, i);
    if (i == 1 && kind == 101) {
      EXPECT_EQ(got2, 1);
      EXPECT_STREQ(info2.number, kFaxEntries[0].number);
      if (got) {
        EXPECT_STREQ(info.number, kFaxEntries[0].number);
      }
    }
  }
  FaxSendSheet sheet;
  qvPAPI_GetFaxSendSheet(h, &sheet);
  // Then the dialog as a handle starts (shown), set so, and the settings committed.
  EXPECT_EQ(qvPAPI_SetFaxShowDialog(h, 1), 1);
  qvPAPI_SetDefaultPrinter(h, 0);
  Close();
  EXPECT_EQ(Differences(before, Take()), "") << "the fax reads, the dialog shown and committed";
  // The book deleted: it is stored empty, with its count, and nothing else changes.
  ASSERT_NE(Open(), nullptr);
  const int deleted = qvPAPI_DeleteFaxAddressInfo(h);
  Close();
  const Stored cleared = Take();
  if (deleted == 1) {
    for (DWORD id : ChangedItems(before, cleared))
      EXPECT_TRUE(id == kBookId || id == kBookCount || id == kBookCount102) << Differences(before, cleared);
    EXPECT_EQ(ShownAt(cleared, kind == 102 ? kBookCount102 : kBookCount), "0");
    const std::vector<BYTE>& book = cleared.items.at(kBookId).bytes;
    EXPECT_TRUE(std::all_of(book.begin(), book.end(), [](BYTE b) { return b == 0; })) << "the book stored";
    if (cleared.items.at(kBookId).bytes != before.items.at(kBookId).bytes) Reach(kFaxBookDeleted);
  } else {
    EXPECT_EQ(Differences(before, cleared), "") << "the delete refused";
  }
  EXPECT_EQ(cleared.FilesFrom(before), "");
  // An empty book deleted, then committed, changes nothing.
  Restore(settled);
  HoldFaxBook(capacity, 0);
  const Stored empty = Take();
  ASSERT_NE(Open(), nullptr);
  qvPAPI_DeleteFaxAddressInfo(h);
  EXPECT_EQ(Differences(empty, Take()), "") << "an empty book deleted";
  qvPAPI_SetDefaultPrinter(h, 0);
  Close();
  EXPECT_EQ(Differences(empty, Take()), "") << "an empty book deleted and committed";
}

// The shards: one per family, a family of many registrations in parts of about kShardRows of them each.
constexpr size_t kShardRows = 8;

void RoundTrip::CheckReached(const RegisteredClass& c) {
  for (Record r : served_) {
    const Unreached* row = UnreachedRow(c, r);
    const bool reached = reached_.count(r) > 0;
    std::array<int, 5>& n = counts_[r];
    ++n[0];
    if (covered_.count(r)) {
      ++n[3];
      coverReasons_[r].insert(covered_.at(r));
      continue;
    }
    if (left_.count(r)) {
      ++n[4];
      leftReasons_[r].insert(left_.at(r));
      continue;
    }
    if (reached) ++n[1];
    if (row) ++n[2];
    if (!reached && !row)
      ADD_FAILURE() << c.Label() << ": " << kRecordNames[r] << " reaches nothing, and no row names the rule";
    if (reached && row)
      ADD_FAILURE() << c.Label() << ": " << kRecordNames[r] << " reaches the store, but a row has it refused by \""
                    << row->rule << "\"";
  }
  for (const SetBySettingsText& r : kSetBySettingsText)
    if (Named(c.Label(), r.labelPrefix) && !settingsTextRows_.count(&r))
      ADD_FAILURE() << c.Label() << ": the settings text leaves item " << r.items[0]
                    << (r.items[1] ? " and " + std::to_string(r.items[1]) : std::string()) << ", which a row has set by \""
                    << r.rule << "\"";
  for (const SettledByRule& r : kSettledByRule)
    if (Named(c.Label(), r.labelPrefix) && !settledRows_.count(&r))
      ADD_FAILURE() << c.Label() << ": settling leaves item " << r.item << ", which a row has set by \"" << r.rule
                    << "\"";
}

// Every record of every class of the family, on each system kind the class serves; then the shard's counts.
TEST_P(RoundTrip, Records) {
  UseStoredItems();
  for (const RegisteredClass& c : ClassesOfShard(GetParam())) {
    if (!InstallLogged(c)) continue;
    className_ = c.className;
    label_ = c.Label();
    typeDetail_ = c.registration.typeDetail;
    served_.clear();
    reached_.clear();
    covered_.clear();
    left_.clear();
    settledRows_.clear();
    settingsTextRows_.clear();
    settledUnnamed_.clear();
    FindWrittenItems(c);
    DeviceUnchanged(c);
    DeviceOneTextChanged(c);
    DeviceOptionsChanged(c);
    JobOwner(c);
    Settings(c);
    PaperMargins(c);
    HeaderFooter(c);
    NonDevice(c);
    RegistryData(c);
    UserPapers(c);
    NamedForms(c);
    FaxBooks(c);
    CheckReached(c);
  }
  std::printf("round trips of %s, reached / class-kinds (refused by a named rule; run on another class; left with "
              "its reason):\n",
              GetParam().c_str());
  // Every case served is reached, refused by a row, run on another class or left with its reason.
  for (const auto& [r, n] : counts_) {
    std::printf("  %-24s %3d / %3d (%d; %d; %d)\n", kRecordNames[r], n[1], n[0], n[2], n[3], n[4]);
    EXPECT_EQ(n[1] + n[2] + n[3] + n[4], n[0]) << kRecordNames[r];
  }
  for (const auto& [r, reasons] : coverReasons_)
    for (const char* why : reasons) std::printf("  %s run on another class: %s\n", kRecordNames[r], why);
  for (const auto& [r, reasons] : leftReasons_)
    for (const char* why : reasons) std::printf("  %s left: %s\n", kRecordNames[r], why);
  std::printf("  written back unchanged after the device options' changes (on the %d class-kinds that read a device "
              "record), answered success / class-kinds (refused by a named rule):",
              afterOptions_[0][0]);
  for (size_t i = 0; i < std::size(kAfterOptions); ++i) {
    const std::array<int, 3>& n = afterOptions_[i];
    std::printf(" %s %d / %d (%d);", kRecordNames[kAfterOptions[i]], n[1], n[0], n[2]);
    EXPECT_EQ(n[1] + n[2], n[0]) << kRecordNames[kAfterOptions[i]] << " after the options' changes";
    EXPECT_EQ(n[0], afterOptions_[0][0]);
  }
  std::printf("\n");
  if (afterOptions_[0][0] != afterOptionsClasses_)
    std::printf("  device options not changed on %d class-kinds that read no device record (refused by a named "
                "rule)\n", afterOptionsClasses_ - afterOptions_[0][0]);
  for (size_t i = 0; i < std::size(kAfterOptions); ++i)
    for (const char* why : afterOptionsReasons_[i])
      std::printf("  %s refused after the options' changes: %s\n", kRecordNames[kAfterOptions[i]], why);
  for (const auto& [what, n] : words_) {
    std::printf("  %s words: %ld changed, %ld holding 0 left (%s), of %ld\n", what.c_str(), n[1], n[2],
                kZeroWordsLeft, n[0]);
    EXPECT_EQ(n[1] + n[2], n[0]) << what;
    const std::array<long, 4>& t = tries_[what];
    std::printf("  %s values tried: %ld, refused %ld, stored nothing %ld, stored %ld\n", what.c_str(), t[0], t[1],
                t[2], t[3]);
    EXPECT_EQ(t[1] + t[2] + t[3], t[0]) << what;
  }
}

INSTANTIATE_TEST_SUITE_P(Families, RoundTrip, ::testing::ValuesIn(FamilyShards(kShardRows)), FamilyName);

}  // namespace
}  // namespace modeltest
