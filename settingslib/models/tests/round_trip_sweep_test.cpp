// Records a client reads and writes back, over every registered class on each system kind it serves: written
// back unchanged, the stored state (driver items and the whole machine folder) is byte for byte what it was;
// with one field changed, only the items that take that field's new value change.
#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "platform/registry/registry.h"
#include "platform/spool/winspool.h"
#include "platform/testing/store_snapshot.h"
#include "platform/win/memory.h"
#include "settingslib/frame/fax_records.h"
#include "settingslib/frame/nondevice.h"
#include "settingslib/frame/records.h"
#include "settingslib/models/tests/every_class.h"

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

// The memory items, with the last value and class written to each item since the log was last cleared, stored
// or not (an item not held, or held in another class, keeps what it was).
class CLoggedItems : public CMemoryItems {
 public:
  using CMemoryItems::CMemoryItems;
  static inline std::map<DWORD, StoredItem> writes;  // the last value written to each
  int RunItemTable(int accessType, DdmItemList* list, int flags) override {
    if (accessType == kDdmAccessWrite)
      for (size_t i = 0; i < list->Count(); ++i)
        writes[list->At(i)->accessId & 0xFFFF] = {list->At(i)->valueClass, list->At(i)->bytes};
    return CMemoryItems::RunItemTable(accessType, list, flags);
  }
};

using namespace device_items;

// Integer items held at a value of their class's table rather than 0: the header and footer positions and
// the text size (0 is no value of theirs, and a record holding it is refused whole).
struct Seed {
  DWORD first, last;
  LONG value;
};
constexpr Seed kSeeds[] = {{351, 356, 257}, {359, 359, 10}};

// How a pass fills the items (FillDeviceItems, then Fill's own): distinct texts of `length` characters (0:
// empty). Texts of 12 characters are longer than some classes write back (the user name at 774 at most 8
// characters, for one): a text that still holds what the record read is neither written nor checked, so the
// unchanged record is taken all the same.
struct Pass {
  const char* name;
  size_t length;
};
constexpr Pass kPasses[] = {{"texts of 8", 8}, {"texts of 3", 3}, {"empty texts", 0}, {"texts of 12", 12}};

// Items the class's round trips write that FillDeviceItems leaves out, with the value written: held as well
// (integers at the value the class settles on, texts and passwords as the pass has them), so that what a
// record writes to them is seen.
using ItemClasses = std::map<DWORD, StoredItem>;

void Fill(const Pass& pass, const ItemClasses& found = {}) {
  FillDeviceItems(pass.length);
  for (const auto& [id, written] : found) {
    if (written.valueClass == kDdmClassInt && !CMemoryItems::items.count(id)) CMemoryItems::items[id] = written;
    if (written.valueClass == kDdmClassText) SetText(id, TextFor(id, pass.length));
  }
  for (const Seed& seed : kSeeds)
    for (DWORD id = seed.first; id <= seed.last; ++id) SetInt(id, seed.value);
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
};
// Committing the settings empties the job's work-file paths for every printer but a fax printer whose dialog
// is hidden: those two items are left out.
constexpr DWORD kWorkFilePaths[] = {374, 375};

// The items of the non-device block: the newest data version, whose block holds every field; distinct texts
// of up to `length` characters (0: empty) and distinct small numbers; the job's work-file paths empty (no job).
void FillNonDeviceItems(size_t length) {
  SetInt(257, 0x5250);
  for (DWORD id : kWorkFilePaths) SetText(id, "");
  for (const NonDevField& f : NonDevFields()) {
    if (f.kind == NonDevField::kText)
      SetText(f.item, TextFor(f.item, std::min(length, static_cast<size_t>(f.size) - 1)));
    else
      SetInt(f.item, static_cast<LONG>(f.item % 89 + 3));
  }
}

// `withFiles` false leaves the machine folder out (an empty snapshot).
Stored Take(bool withFiles = true) {
  Stored s{CMemoryItems::items, withFiles ? plat::testing::StoreSnapshot::Take() : plat::testing::StoreSnapshot{}, {}};
  for (DWORD id : kWorkFilePaths) s.items.erase(id);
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
  return out + after.files.DiffFrom(before.files);
}

// ---- what a class's own description has its device update do otherwise

// Classes (by name, with their variants and both kinds) whose device update changes an item of an unchanged
// record: the Grivolt PL fax classes report no mailbox finisher and so write finisher kind 3 to 807; the
// QT5270LK fax class reports a fixed card type that writes 2 to 826; the Pesquin multifunction class takes
// the memory from its expansion fields when 803 has no row (0); Selmont High reports duplex whatever 775 holds
// and writes it back.
struct ChangedByRule {
  const char* classPrefix;
  DWORD item;
};
constexpr ChangedByRule kChangedByRule[] = {
    {"CQvDdmGrivoltMonoPL_aFAX", 807}, {"CQvDdmGrivoltPL_aFAX", 807}, {"CQvDdmQT5270LKFAX", 826},
    {"CQvDdmPesquinMF", 803}, {"CQvDdmSelmontHigh", 775}};
// Classes that refuse every device record (no device update of their own).
constexpr const char* kRefusesEveryRecord[] = {"CQvDdmBaseVariant1"};

bool Named(const std::string& className, const char* prefix) { return className.rfind(prefix, 0) == 0; }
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
// (803) from the first expansion field while 803 has no row, and write nothing with that field off.
struct OneWayWord {
  const char* classPrefix;
  size_t offset;
};
constexpr OneWayWord kOneWayWords[] = {{"CQvDdmQT5270LKFAX", 996}, {"CQvDdmPilvost4FAX", 996}, {"CQvDdmWelmo", 298}};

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

// The memory items, with every item below kDirectIds known to the direct writes into the driver data (a
// user paper's sizes and name go straight there): such a write stores the item as written, as the store of a
// driver that keeps them does.
class CDirectItems : public CLoggedItems {
 public:
  using CLoggedItems::CLoggedItems;
  static constexpr DWORD kDirectIds = 2048;
  int RunItemTable(int accessType, DdmItemList* list, int flags) override {
    if (accessType != kDdmAccessRegister) return CLoggedItems::RunItemTable(accessType, list, flags);
    DdmItemDescriptor d;
    d.location = kDdmLocPublic;
    d.storageType = kStCallback;
    d.callback = DdmItemCallback(&Direct);
    for (DWORD id = 1; id < kDirectIds; ++id) {
      d.accessId = id;
      if (!AccessItem(kDdmAccessRegister, nullptr, d)) return 0;
    }
    return 1;
  }
  static int Direct(const char*, DdmItemList*, int operation, DWORD id, BYTE*, int kind, void* value) {
    if (operation != kCbWrite || !value) return 1;
    if (kind == kKindInt) SetInt(id & 0xFFFF, *static_cast<const LONG*>(value));
    if (kind == kKindText) SetText(id & 0xFFFF, static_cast<const char*>(value));
    return 1;
  }
};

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
      CMemoryItems::items = it->second.second;
      CLoggedItems::writes.clear();
      return it->second.first;
    }
    Fill(pass, found_);
    const int answer = Settle();
    settled_[pass.name] = {answer, CMemoryItems::items};
    return answer;
  }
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
  // own, then set back.
  void NonDeviceFields(const Stored& before, const std::vector<BYTE>& block,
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
  // Direct writes into the driver data stored, for the object's lifetime.
  std::unique_ptr<ddm::testing::ScopedRegistration> DirectWrites(const RegisteredClass& c) {
    return std::make_unique<ddm::testing::ScopedRegistration>(1, c.registration.productName.c_str(),
                                                              VersionKey(c.version), kDdmPlatformNt,
                                                              CreateLayout<CDirectItems>, nullptr,
                                                              ddm::testing::Place::First);
  }
  // Each word of the record changed on its own, where the record takes the new value; the changes taken.
  std::vector<std::pair<size_t, SHORT>> OneWordChanged(const WordRecord& r, const Stored& before,
                                                      const std::vector<BYTE>& read);

  // The class's printer served by the logged items.
  bool InstallLogged(const RegisteredClass& c) {
    logged_.reset();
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
  std::string className_;
  std::set<bool> fieldsSwept_;  // the system kinds (9x or not) whose non-device fields were changed one by one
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
  if (!c.win9x) {
    JobOwnerOnce();
    SettingsOnce();
    PaperMarginsOnce();
  }
  for (const auto& [id, written] : CLoggedItems::writes)
    if (!CMemoryItems::items.count(id)) found_.emplace(id, written);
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
  for (const IdRange& range : r.words)
    for (size_t at = range.first; at + 2 <= range.last + 2; at += 2) {
      const SHORT was = WordAt(read, at);
      if (was == 0) continue;
      // An option's yes and no are 1 and 2; other codes try their neighbours.
      const std::vector<SHORT> tries = was == 1 ? std::vector<SHORT>{2} : was == 2 ? std::vector<SHORT>{1}
                                                                  : std::vector<SHORT>{SHORT(was + 1), SHORT(was - 1)};
      for (SHORT fresh : tries) {
        SCOPED_TRACE(std::string(r.what) + ", word at " + std::to_string(at) + " from " + std::to_string(was) +
                     " to " + std::to_string(fresh));
        CMemoryItems::items = before.items;
        CLoggedItems::writes.clear();
        // Every try starts from the stored state the record was read from, so the record as read is written.
        const int answer = r.write(with(read, at, fresh));
        Stored first = itemsBefore, changed = Take(false);
        if (answer != 1) {
          EXPECT_EQ(Differences(first, changed), "") << "a refused write";
          continue;
        }
        // Nothing stored changed: the record reads back as it was read, so the new value is not taken, and
        // setting it back is the unchanged write already compared.
        if (ChangedItems(first, changed).empty() && changed.lostWrites.empty()) continue;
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
  EXPECT_EQ(Take().files.DiffFrom(before.files), "") << r.what << ", its words changed and set back";
  CMemoryItems::items = before.items;
  CLoggedItems::writes.clear();
  return taken;
}

// Written back unchanged, the device record leaves every stored item and file; it answers as the device
// update over the items alone does.
void RoundTrip::DeviceUnchanged(const RegisteredClass& c) {
  for (const Pass& pass : kPasses) {
    SCOPED_TRACE(c.Label() + ", device record, " + pass.name);
    const int settled = FillSettled(pass);
    Stored before = Take();
    const int answer = ApplyDevice([](DeviceInfo&) {});
    Stored after = Take();
    LeaveOutRuleItems(c.className, before, after);
    EXPECT_EQ(answer, AnyNamed(c.className, kRefusesEveryRecord) ? 0 : settled);
    EXPECT_EQ(Differences(before, after), "");
  }
}

// One text of a password pair changed: every item that changes takes the new text; then a later write back
// that changes another field only leaves the password so set. On the class's first system kind.
void RoundTrip::DeviceOneTextChanged(const RegisteredClass& c) {
  if (c.win9x || AnyNamed(c.className, kRefusesEveryRecord)) return;
  const std::map<DWORD, StoredItem> settled = (FillSettled(kPasses[1]), CMemoryItems::items);
  for (const TextField& f : kPairTexts) {
    SCOPED_TRACE(c.Label() + ", device record, text at " + std::to_string(f.offset));
    CMemoryItems::items = settled;
    const std::string fresh = "n" + std::to_string(f.offset);
    Stored before = Take();
    if (ApplyDevice([&](DeviceInfo& d) { Put(d, f.offset, f.size, fresh); }) != 1) continue;
    Stored after = Take();
    LeaveOutRuleItems(c.className, before, after);
    const std::set<DWORD> changed = ChangedItems(before, after);
    for (DWORD id : changed) EXPECT_EQ(ShownAt(after, id), "\"" + fresh + "\"") << Differences(before, after);
    EXPECT_EQ(after.files.DiffFrom(before.files), "");
    if (f.offset != 715) continue;
    ApplyDevice([](DeviceInfo& d) { d.sAppLink = d.sAppLink == 1 ? 2 : 1; });
    const Stored later = Take();
    for (DWORD id : changed)
      EXPECT_EQ(ShownAt(later, id), ShownAt(after, id)) << "a later write of another field\n"
                                                        << Differences(after, later);
  }
}

// The job owner read and set back as it was leaves everything; a new name changes only items that take it.
void RoundTrip::JobOwner(const RegisteredClass& c) {
  if (c.win9x) return;
  for (const Pass& pass : {kPasses[0], kPasses[2]}) {
    SCOPED_TRACE(c.Label() + ", job owner, " + pass.name);
    FillSettled(pass);
    const Stored before = Take();
    if (JobOwnerOnce() < 0) continue;
    const Stored after = Take();
    EXPECT_EQ(Differences(before, after), "");
    JobOwnerOnce("nowner");
    const Stored changed = Take();
    for (DWORD id : ChangedItems(after, changed))
      EXPECT_EQ(ShownAt(changed, id), "\"nowner\"") << Differences(after, changed);
    EXPECT_TRUE(changed.lostWrites.empty()) << Differences(after, changed);
    EXPECT_EQ(changed.files.DiffFrom(after.files), "");
  }
}

// The settings as the handle reads them (its device mode), set back and committed, leave everything.
void RoundTrip::Settings(const RegisteredClass& c) {
  if (c.win9x) return;
  SCOPED_TRACE(c.Label() + ", settings");
  FillSettled(kPasses[0]);
  const Stored before = Take();
  ASSERT_GE(SettingsOnce(), 0);
  EXPECT_EQ(Differences(before, Take()), "");
}

// The paper margins of A4 read and set back leave everything.
void RoundTrip::PaperMargins(const RegisteredClass& c) {
  if (c.win9x) return;
  SCOPED_TRACE(c.Label() + ", paper margins");
  FillSettled(kPasses[0]);
  const Stored before = Take();
  PaperMarginsOnce();
  EXPECT_EQ(Differences(before, Take()), "");
}

// The header and footer record set back as read and committed leaves everything; each word changed on its
// own reads back alone changed and, set back, leaves the stored state as it was.
void RoundTrip::HeaderFooter(const RegisteredClass& c) {
  SCOPED_TRACE(c.Label() + ", header and footer");
  FillSettled(kPasses[0]);
  const Stored before = Take();
  std::vector<BYTE> read;
  if (!ReadHeaderFooter(read)) return;
  HeaderFooterOnce();
  EXPECT_EQ(Differences(before, Take()), "");
  const WordRecord record{"header and footer", kHeaderFooterWords, kHeaderFooterWords,
                          [&](const std::vector<BYTE>& bytes) { return WriteHeaderFooter(bytes); },
                          [&](std::vector<BYTE>& out, const RecordEdit& edit) { return HeaderFooterBack(out, edit); }};
  OneWordChanged(record, before, read);
}

// The non-device block (the fax job settings and the book's work files), its items held at the newest data
// version (whose block holds every field), set back as read leaves everything; each field changed on its own
// changes its item alone and, set back, leaves the stored state as it was. A printer whose driver keeps the
// block in its own property file hands out none while no file is named.
void RoundTrip::NonDevice(const RegisteredClass& c) {
  for (const Pass& pass : {kPasses[0], kPasses[2]}) {
    SCOPED_TRACE(c.Label() + ", non-device data, " + pass.name);
    FillSettled(pass);
    FillNonDeviceItems(pass.length);
    Settle();
    const Stored before = Take();
    std::vector<BYTE> block;
    if (!ReadNonDevice(block)) return;
    std::map<DWORD, std::string> working;
    EXPECT_EQ(WriteNonDevice(block, nullptr, &working), 1);
    EXPECT_EQ(Differences(before, Take()), "");
    // The block is built and taken by the one model base for every class: its fields are changed one by one
    // on the first class of the shard that hands one out on each system kind.
    if (pass.length && fieldsSwept_.insert(c.win9x).second) NonDeviceFields(before, block, working);
  }
}

// Each field changed on its own: the block taken changes that item's working value alone, and the commit (where
// the class's rules allow the settings at all) that item's stored value alone; set back, the stored state is as
// it was.
void RoundTrip::NonDeviceFields(const Stored& before, const std::vector<BYTE>& block,
                                const std::map<DWORD, std::string>& working) {
  const bool narrow = block.size() >= 8 && std::memcmp(block.data(), "NDEV001", 8) == 0;
  const size_t header = NonDevHeaderSize(!narrow);
  const Stored itemsBefore{before.items, {}, {}};
  for (const NonDevField& f : NonDevFields()) {
    SCOPED_TRACE("non-device field of item " + std::to_string(f.item));
    const size_t at = header + (narrow ? f.narrowAt : f.wideAt);
    const size_t bytes = f.kind != NonDevField::kText ? static_cast<size_t>(f.size) : (narrow ? 1 : 2) * f.size;
    ASSERT_LE(at + bytes, block.size());
    std::vector<BYTE> changed = block;
    std::string fresh;
    if (f.kind == NonDevField::kText) {
      fresh = ("n" + std::to_string(f.item)).substr(0, static_cast<size_t>(f.size) - 1);
      std::memset(changed.data() + at, 0, bytes);
      for (size_t i = 0; i < fresh.size(); ++i) changed[at + (narrow ? i : 2 * i)] = static_cast<BYTE>(fresh[i]);
    } else {
      ++changed[at];  // the low byte: the values are far from a carry
    }
    CMemoryItems::items = before.items;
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
    EXPECT_EQ(ChangedItems(itemsBefore, stored), std::set<DWORD>{f.item}) << Differences(itemsBefore, stored);
    WriteNonDevice(block);
    EXPECT_EQ(Differences(itemsBefore, Take(false)), "") << "set back";
  }
  EXPECT_EQ(Take().files.DiffFrom(before.files), "") << "non-device fields changed and set back";
  CMemoryItems::items = before.items;
  CLoggedItems::writes.clear();
}

// The registry data (the paper margins kept for the user), after margins of A4 and B5 are set, set back as
// read leaves everything; the first value's data changed changes that value alone.
void RoundTrip::RegistryData(const RegisteredClass& c) {
  SCOPED_TRACE(c.Label() + ", registry data");
  FillSettled(kPasses[0]);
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
  const std::string diff = Take().files.DiffFrom(after.files);
  EXPECT_EQ(std::count(diff.begin(), diff.end(), '\n'), 1) << diff;
}

// The bytes of the device record that read back the same after an option's change: its texts. (Options may
// read one item: a duplex unit reported from the duplex item.)
constexpr IdRange kDeviceTexts[] = {{416, 763}, {774, 855}, {1368, sizeof(DeviceInfo) - 1}};

void RoundTrip::DeviceOptionsChanged(const RegisteredClass& c) {
  if (AnyNamed(c.className, kRefusesEveryRecord)) return;
  FillSettled(kPasses[1]);
  const Stored before = Take();
  std::vector<BYTE> read;
  if (!ReadDevice(read)) return;
  auto put = [](DeviceInfo& d, size_t at, SHORT value) { std::memcpy(reinterpret_cast<BYTE*>(&d) + at, &value, 2); };
  const WordRecord record{"device record", kDeviceWords, kDeviceTexts,
                          [&](const std::vector<BYTE>& bytes) { return WriteDevice(bytes); },
                          [&](std::vector<BYTE>& out, const RecordEdit& edit) { return DeviceBack(out, edit); }};
  const std::vector<std::pair<size_t, SHORT>> taken = OneWordChanged(record, before, read);
  // The changes taken, together (or, refused so, one after another): options other than off, in a state the
  // class's rules accept. Every record written back unchanged there leaves it.
  SCOPED_TRACE(c.Label() + ", " + std::to_string(taken.size()) + " options changed");
  auto putAll = [&](DeviceInfo& d) {
    for (const auto& [at, value] : taken) put(d, at, value);
  };
  CLoggedItems::writes.clear();
  if (DeviceOnce(putAll) != 1) {
    CMemoryItems::items = before.items;
    for (const auto& [at, value] : taken) DeviceOnce([&](DeviceInfo& d) { put(d, at, value); });
  }
  // Items the changes wrote that were not held are held as written, as a driver's store would keep them.
  for (const auto& [id, written] : CLoggedItems::writes)
    if (written.valueClass == kDdmClassInt && !CMemoryItems::items.count(id)) CMemoryItems::items[id] = written;
  const Stored changed = Take();
  auto unchanged = [&](const char* what) {
    Stored was = changed, now = Take();
    LeaveOutRuleItems(c.className, was, now);
    EXPECT_EQ(Differences(was, now), "") << what;
  };
  DeviceOnce();
  unchanged("device record");
  HeaderFooterOnce();
  NonDeviceOnce();
  if (!c.win9x) {
    JobOwnerOnce();
    SettingsOnce();
    PaperMarginsOnce();
  }
  unchanged("the other records");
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
  FillSettled(kPasses[0]);
  const auto direct = DirectWrites(c);
  const plat::testing::StoreSnapshot machine = plat::testing::StoreSnapshot::Take();
  UserPaperRoundTrip(c);
  machine.Restore();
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
    EXPECT_TRUE(OnlyFormsDiffer(changed.files.DiffFrom(prior.files))) << changed.files.DiffFrom(prior.files);
    FormSizes others = ClientForms(), was = forms;
    others.erase(UserPaperName(paper.n));
    was.erase(UserPaperName(paper.n));
    EXPECT_EQ(others, was) << "other forms";
    prior = std::move(changed);
  }
  // The paper's margins read and set back leave everything.
  if (c.win9x || paper.n > 20) return;
  const std::string name = "User" + std::to_string(paper.n);
  if (Open()) {
    qvPAPI_SetPaperMargin(h, ("10,20,30,40," + name).c_str());
    qvPAPI_SetDefaultPrinter(h, 0);
    Close();
  }
  const Stored margins = Take();
  PaperMarginsOnce(name);
  EXPECT_EQ(Differences(margins, Take()), "") << "margins of " << name;
}

void RoundTrip::NamedForms(const RegisteredClass& c) {
  SCOPED_TRACE(c.Label() + ", named forms");
  FillSettled(kPasses[0]);
  if (c.registration.typeDetail < 1000) {
    // Older drivers take no named form.
    const Stored before = Take();
    EXPECT_EQ(qvPAPI_SetFormEX2(printer.c_str(), 0, 2970, 2100, "Wide", 1, 1), 0);
    EXPECT_EQ(Differences(before, Take()), "") << "refused";
    return;
  }
  const auto direct = DirectWrites(c);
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
    EXPECT_TRUE(OnlyFormsDiffer(changed.files.DiffFrom(first.files))) << changed.files.DiffFrom(first.files);
    if (got.first) {
      EXPECT_EQ(read(), (std::pair<LONG, LONG>{2980, 2100}));
    }
    // Deleted: the form is gone and nothing else changes. (On the 9x family a spooler form is not made, and
    // deleting it is refused.)
    EXPECT_EQ(qvPAPI_DeleteForm(printer.c_str(), 0, f.name, f.sharing), c.win9x && f.sharing != 2 ? 0 : 1);
    const Stored deleted = Take();
    EXPECT_EQ(Differences(Stored{first.items, {}, {}}, Stored{deleted.items, {}, deleted.lostWrites}), "");
    EXPECT_TRUE(OnlyFormsDiffer(deleted.files.DiffFrom(first.files))) << deleted.files.DiffFrom(first.files);
    EXPECT_EQ(read(), (std::pair<LONG, LONG>{0, 0}));
    EXPECT_EQ(ClientForms(), startForms);
  }
  machine.Restore();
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

// The book of `capacity` records with the first `count` of kFaxEntries, and its count.
void HoldFaxBook(LONG capacity, size_t count) {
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
  const std::map<DWORD, StoredItem> settled = CMemoryItems::items;
  Given(std::vector<Item>(std::begin(kSheetItems), std::end(kSheetItems)));
  GivenTexts(std::vector<TextItem>(std::begin(kSheetTexts), std::end(kSheetTexts)));
  HoldFaxBook(capacity, std::size(kFaxEntries));
  const Stored before = Take();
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
  } else {
    EXPECT_EQ(Differences(before, cleared), "") << "the delete refused";
  }
  EXPECT_EQ(cleared.files.DiffFrom(before.files), "");
  // An empty book deleted, then committed, changes nothing.
  CMemoryItems::items = settled;
  HoldFaxBook(capacity, 0);
  const Stored empty = Take();
  ASSERT_NE(Open(), nullptr);
  qvPAPI_DeleteFaxAddressInfo(h);
  EXPECT_EQ(Differences(empty, Take()), "") << "an empty book deleted";
  qvPAPI_SetDefaultPrinter(h, 0);
  Close();
  EXPECT_EQ(Differences(empty, Take()), "") << "an empty book deleted and committed";
}

// Every record of every class of the family, on each system kind the class serves.
TEST_P(RoundTrip, Records) {
  for (const RegisteredClass& c : ClassesOf(GetParam())) {
    if (!InstallLogged(c)) continue;
    className_ = c.className;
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
  }
}

INSTANTIATE_TEST_SUITE_P(Families, RoundTrip, ::testing::ValuesIn(EveryFamily()), FamilyName);

}  // namespace
}  // namespace modeltest
