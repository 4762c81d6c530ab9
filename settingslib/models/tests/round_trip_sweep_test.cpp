// Records a client reads and writes back, over every registered class on each system kind it serves: written
// back unchanged, the stored state (driver items and the whole machine folder) is byte for byte what it was;
// with one field changed, only the items that take that field's new value change.
#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/testing/store_snapshot.h"
#include "settingslib/frame/records.h"
#include "settingslib/models/tests/every_class.h"

extern "C" {
int qvPAPI_SetJobOwner(const char*, int, const char*, DWORD);
int qvPAPI_Get(ApiHandle*, DriverInfoRecord*);
int qvPAPI_SetDevmodeInfo(ApiHandle*, const DEVMODEA*);
int qvPAPI_GetPaperMargin(ApiHandle*, const char*, SHORT*);
int qvPAPI_SetPaperMargin(ApiHandle*, const char*);
}

namespace modeltest {
namespace {

// ---- the passes

// How a pass fills the items (FillDeviceItems): distinct texts of `length` characters (0: empty). Texts of 12
// characters are longer than some classes write back (the user name at 774 at most 8 characters, for one):
// those may refuse the unchanged record, which then leaves everything as well.
struct Pass {
  const char* name;
  size_t length;
  bool mayRefuse = false;
};
constexpr Pass kPasses[] = {{"texts of 8", 8}, {"texts of 3", 3}, {"empty texts", 0}, {"texts of 12", 12, true}};

// ---- the stored state

struct Stored {
  std::map<DWORD, StoredItem> items;
  plat::testing::StoreSnapshot files;
};
Stored Take() { return {CMemoryItems::items, plat::testing::StoreSnapshot::Take()}; }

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

// Every difference, one per line: items with their values before and after, then the machine folder's.
std::string Differences(const Stored& before, const Stored& after) {
  std::string out;
  for (DWORD id : ChangedItems(before, after)) {
    out += "item " + std::to_string(id) + ": " + ShownAt(before, id) + " -> " + ShownAt(after, id) + "\n";
  }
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
// Classes that refuse every device record (no device update of their own), and classes that write the text at
// 1746 back as a text item of at most 4 characters, which refuse a record holding a longer one.
constexpr const char* kRefusesEveryRecord[] = {"CQvDdmBaseVariant1"};
constexpr const char* kFourCharacterText[] = {"CQvDdmPesquin", "CQvDdmWelmo"};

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
    }
}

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

class RoundTrip : public EveryClassTest {
 protected:
  // The items filled for the pass and settled, so what a round trip changes is the record's doing.
  int FillSettled(const Pass& pass) { return EveryClassTest::FillSettled(pass.length); }
  void DeviceUnchanged(const RegisteredClass& c);
  void DeviceOneTextChanged(const RegisteredClass& c);
  void JobOwner(const RegisteredClass& c);
  void Settings(const RegisteredClass& c);
  void PaperMargins(const RegisteredClass& c);
};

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
    const bool refused = AnyNamed(c.className, kRefusesEveryRecord) ||
                         (pass.length > 4 && AnyNamed(c.className, kFourCharacterText));
    if (refused) {
      EXPECT_EQ(answer, 0);
    } else if (!(pass.mayRefuse && answer == 0)) {
      EXPECT_EQ(answer, settled);
    }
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
    int mode = 0;
    char name[64] = {};
    const Stored before = Take();
    if (!qvPAPI_GetJobOwner(printer.c_str(), &mode, name, 0)) continue;
    qvPAPI_SetJobOwner(printer.c_str(), mode, name, 0);
    const Stored after = Take();
    EXPECT_EQ(Differences(before, after), "") << "mode " << mode << " name " << name;
    qvPAPI_SetJobOwner(printer.c_str(), mode, "nowner", 0);
    const Stored changed = Take();
    for (DWORD id : ChangedItems(after, changed))
      EXPECT_EQ(ShownAt(changed, id), "\"nowner\"") << Differences(after, changed);
    EXPECT_EQ(changed.files.DiffFrom(after.files), "");
  }
}

// The settings as the handle reads them (its device mode), set back and committed, leave everything.
void RoundTrip::Settings(const RegisteredClass& c) {
  if (c.win9x) return;
  SCOPED_TRACE(c.Label() + ", settings");
  FillSettled(kPasses[0]);
  ASSERT_NE(Open(), nullptr);
  DriverInfoRecord record{};
  ASSERT_EQ(qvPAPI_Get(h, &record), 1);
  std::vector<BYTE> devmode;
  if (record.devmode)
    devmode.assign(static_cast<const BYTE*>(record.devmode),
                   static_cast<const BYTE*>(record.devmode) + record.dmSize + record.dmDriverExtra);
  const Stored before = Take();
  if (!devmode.empty()) qvPAPI_SetDevmodeInfo(h, reinterpret_cast<const DEVMODEA*>(devmode.data()));
  qvPAPI_SetDefaultPrinter(h, 0);
  Close();
  EXPECT_EQ(Differences(before, Take()), "");
}

// The paper margins of A4 read and set back leave everything.
void RoundTrip::PaperMargins(const RegisteredClass& c) {
  if (c.win9x) return;
  SCOPED_TRACE(c.Label() + ", paper margins");
  FillSettled(kPasses[0]);
  ASSERT_NE(Open(), nullptr);
  SHORT answer[5] = {};  // the paper's index, then the margins in the order the setter's record holds them
  const Stored before = Take();
  if (qvPAPI_GetPaperMargin(h, "A4", answer) == 1) {
    // The text gives the record's fourth, third, first and second margin, then the paper.
    const std::string text = std::to_string(answer[4]) + "," + std::to_string(answer[3]) + "," +
                             std::to_string(answer[1]) + "," + std::to_string(answer[2]) + ",A4";
    qvPAPI_SetPaperMargin(h, text.c_str());
  }
  Close();
  EXPECT_EQ(Differences(before, Take()), "");
}

// Every record of every class of the family, on each system kind the class serves.
TEST_P(RoundTrip, Records) {
  for (const RegisteredClass& c : ClassesOf(GetParam())) {
    if (!InstallClass(c)) continue;
    DeviceUnchanged(c);
    DeviceOneTextChanged(c);
    JobOwner(c);
    Settings(c);
    PaperMargins(c);
  }
}

INSTANTIATE_TEST_SUITE_P(Families, RoundTrip, ::testing::ValuesIn(EveryFamily()), FamilyName);

}  // namespace
}  // namespace modeltest
