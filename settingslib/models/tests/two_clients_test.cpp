// Two clients of one printer, on every registered class on each system kind it serves: client A changes one
// option through the device record; then client B, which read before A's change, writes back what it read
// unchanged: a device record through the device export, or a handle's loaded settings committed with no
// setting changed. A's option stays as stored. The items live in the printer's data (stored mode), each class
// starting from its family's start items, settled by the class itself.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "settingslib/frame/records.h"
#include "settingslib/models/tests/every_class.h"

extern "C" {
int qvPAPI_Get(ApiHandle*, DriverInfoRecord*);
}

namespace modeltest {
namespace {

// Offsets of the device record's 16-bit option fields.
struct WordRange {
  size_t first, last;
};
constexpr WordRange kOptionWords[] = {{262, 414}, {764, 772}, {856, 862}, {872, 1030}};

SHORT WordOf(const DeviceInfo& d, size_t at) {
  SHORT w = 0;
  std::memcpy(&w, reinterpret_cast<const BYTE*>(&d) + at, 2);
  return w;
}
void PutWord(DeviceInfo& d, size_t at, SHORT w) { std::memcpy(reinterpret_cast<BYTE*>(&d) + at, &w, 2); }

// The stored items whose bytes differ from `before` (or that `before` lacks).
std::map<DWORD, StoredItem> ChangedSince(const ItemMap& before) {
  std::map<DWORD, StoredItem> out;
  for (const auto& [id, item] : Items()) {
    auto it = before.find(id);
    if (it == before.end() || it->second.bytes != item.bytes) out[id] = item;
  }
  return out;
}

// What of `changed` the store no longer holds, as "id" per item.
std::string Lost(const std::map<DWORD, StoredItem>& changed) {
  std::string out;
  const ItemMap& now = Items();
  for (const auto& [id, item] : changed) {
    auto it = now.find(id);
    if (it == now.end() || it->second.bytes != item.bytes) out += " " + std::to_string(id);
  }
  return out;
}

class TwoClientsPart : public EveryClassTest {
 protected:
  // The record as the device export hands it out, one word changed, written back: its answer.
  int ChangeOption(size_t at, SHORT value) {
    DeviceInfo* a = qvPAPI_CreateDevice(printer.c_str(), 0);
    if (!a) return -1;
    PutWord(*a, at, value);
    const int answer = qvPAPI_SetDefaultDevice(a);
    qvPAPI_DestroyDevice(a);
    return answer;
  }
  void Restore(const ItemMap& items) {
    ItemBatch batch;
    CMemoryItems::items = items;
  }
};

// The word changes to try, in order: the word that the class before took first, then every option word.
std::vector<size_t> Candidates(size_t first) {
  std::vector<size_t> out;
  if (first) out.push_back(first);
  for (const WordRange& r : kOptionWords)
    for (size_t w = r.first; w <= r.last; w += 2)
      if (w != first) out.push_back(w);
  return out;
}
std::vector<SHORT> Tries(SHORT was) {
  if (was == 1) return {2};
  if (was == 2) return {1};
  return {SHORT(was + 1), SHORT(was - 1)};
}

// The class-kinds in four parts, by their order: "Part<k>of4".
constexpr size_t kParts = 4;
std::vector<std::string> Parts() {
  std::vector<std::string> out;
  for (size_t k = 1; k <= kParts; ++k) out.push_back("Part" + std::to_string(k) + "of" + std::to_string(kParts));
  return out;
}

// B reads its device record and loads a handle's settings; A changes one option through its own record; B
// writes its record back unchanged, then commits the handle unchanged: each leaves A's option stored. Counted
// per class-kind: A's change stored, and each of B's writes answering success.
TEST_P(TwoClientsPart, NeitherAStaleRecordNorAStaleHandlePutsAnOptionBack) {
  UseStoredItems();
  const std::vector<RegisteredClass>& all = EveryClass();
  const size_t part = std::stoul(GetParam().substr(4)) - 1;
  int classes = 0, changed = 0, records = 0, handles = 0;
  std::string recordsLost, handlesLost;
  size_t lastTaken = 0;
  for (size_t i = all.size() * part / kParts; i < all.size() * (part + 1) / kParts; ++i) {
    const RegisteredClass& c = all[i];
    if (!InstallClass(c)) continue;
    ++classes;
    StartSettled(c, 8);
    const ItemMap start = Items();
    DeviceInfo* b = qvPAPI_CreateDevice(printer.c_str(), 0);
    ASSERT_NE(b, nullptr) << c.Label();
    ASSERT_NE(Open(), nullptr) << c.Label();
    DriverInfoRecord loaded{};
    qvPAPI_Get(h, &loaded);
    // A's option: the first word whose change the class stores.
    size_t at = 0;
    SHORT value = 0;
    std::map<DWORD, StoredItem> byA;
    for (size_t w : Candidates(lastTaken)) {
      const SHORT was = WordOf(*b, w);
      for (SHORT fresh : was ? Tries(was) : std::vector<SHORT>{}) {
        if (ChangeOption(w, fresh) == 1) byA = ChangedSince(start);
        if (!byA.empty()) {
          at = w;
          value = fresh;
          break;
        }
        if (!ChangedSince(start).empty()) Restore(start);
      }
      if (!byA.empty()) break;
    }
    if (byA.empty()) {
      qvPAPI_DestroyDevice(b);
      Close();
      continue;
    }
    ++changed;
    lastTaken = at;
    SCOPED_TRACE(c.Label() + ", word " + std::to_string(at) + " := " + std::to_string(value));
    // B's record, read before A's change, written back as read.
    if (qvPAPI_SetDefaultDevice(b) == 1) {
      ++records;
      const std::string lost = Lost(byA);
      EXPECT_EQ(lost, "") << "a stale device record puts back A's items";
      if (!lost.empty()) recordsLost += " " + c.Label();
    }
    qvPAPI_DestroyDevice(b);
    // B's handle, its settings loaded before A's change, committed unchanged (over A's items as A stored them).
    {
      ItemBatch batch;
      for (const auto& [id, item] : byA) CMemoryItems::items[id] = item;
    }
    if (qvPAPI_SetDefaultPrinter(h, 0) == 1) {
      ++handles;
      const std::string lost = Lost(byA);
      EXPECT_EQ(lost, "") << "a stale handle puts back A's items";
      if (!lost.empty()) handlesLost += " " + c.Label();
    }
    Close();
  }
  std::printf("two clients, part %zu of %zu, %d class-kinds: A's option stored on %d; a stale record written back "
              "on %d, a stale handle committed on %d\n",
              part + 1, kParts, classes, changed, records, handles);
  if (!recordsLost.empty()) std::printf("  lost through the record:%s\n", recordsLost.c_str());
  if (!handlesLost.empty()) std::printf("  lost through the handle:%s\n", handlesLost.c_str());
}

// ---- texts

// The device record's text fields {offset, size}: the base's and the model classes', the password pairs' new
// values (1428, 1520), the ZGB engine's second text (452) and the wide-format file text (1681).
struct TextField {
  size_t offset, size;
};
constexpr TextField kTextFields[] = {
    {416, 36},   {452, 33},   {550, 129},  {679, 36},   {715, 24},   {739, 24},   {774, 25},   {804, 17},
    {821, 17},   {838, 17},   {1368, 34},  {1402, 26},  {1428, 14},  {1442, 18},  {1460, 34},  {1494, 26},
    {1520, 14},  {1534, 18},  {1552, 129}, {1681, 65},  {1746, 13},  {1759, 257}, {2016, 129}, {2145, 129},
    {2274, 129}, {2403, 129}, {2532, 65},  {2597, 65},  {2662, 65},  {2727, 33}};

std::string FieldText(const DeviceInfo& d, const TextField& f) {
  const char* at = reinterpret_cast<const char*>(&d) + f.offset;
  return std::string(at, strnlen(at, f.size));
}
void PutText(DeviceInfo& d, const TextField& f, const std::string& text) {
  char* at = reinterpret_cast<char*>(&d) + f.offset;
  std::memset(at, 0, f.size);
  std::memcpy(at, text.data(), std::min(text.size(), f.size - 1));
}

// Where the record holds a text of the stored items (a text item's "t<id>", a password's "old<id>") at an
// offset that starts none of kTextFields, as " <offset>:<text>".
std::string TextsOutsideTheFields(const DeviceInfo& d) {
  const auto* bytes = reinterpret_cast<const char*>(&d);
  std::string out;
  auto check = [&](const std::string& text) {
    for (size_t at = offsetof(DeviceInfo, sMailBoxUsage); at + text.size() <= sizeof d; ++at) {
      if (std::memcmp(bytes + at, text.data(), text.size()) != 0) continue;
      const bool starts = std::any_of(std::begin(kTextFields), std::end(kTextFields),
                                      [&](const TextField& f) { return f.offset == at; });
      if (!starts) out += " " + std::to_string(at) + ":" + text;
    }
  };
  for (DWORD id : device_items::kTextItems) check(device_items::TextFor(id, 8));
  for (DWORD id : device_items::kPasswordItems) check("old" + std::to_string(id));
  return out;
}

// The stored forms of the password pairs: their new values' write sets them (rounds of their own).
constexpr size_t kStoredForms[] = {804, 821, 838, 1442, 1534, 2274, 2403};
bool StoredForm(const TextField& f) {
  return std::find(std::begin(kStoredForms), std::end(kStoredForms), f.offset) != std::end(kStoredForms);
}
// Text items the device records read besides device_items::kTextItems.
constexpr DWORD kMoreTextItems[] = {432, 433, 441, 442, 558, 559, 9487, 12289, 12290, 49155};

// Every text item held as a text (or not held) set to a distinct text of 8 characters.
void HoldTexts() {
  auto text = [](DWORD id) {
    auto it = CMemoryItems::items.find(id);
    if (it == CMemoryItems::items.end() || it->second.valueClass == kDdmClassText)
      SetText(id, device_items::TextFor(id, 8));
  };
  for (DWORD id : device_items::kTextItems) text(id);
  for (DWORD id : kMoreTextItems) text(id);
}

// "s<offset>" then letters, 8 characters.
std::string Seed(const TextField& f) {
  std::string text = "s" + std::to_string(f.offset) + "abcdefg";
  text.resize(std::min<size_t>(8, f.size - 1));
  return text;
}

// The device record as the printer's object reads it now (no block handed out), or false.
bool StoredRecord(const std::string& printer, DeviceInfo& out) {
  CDrvQvBase* object = PrtObjInfoList().CreateObjectLocked(nullptr, printer.c_str(), 0);
  if (!object) return false;
  out = DeviceInfo{};
  const bool read = object->GetDeviceInfo(&out) == 1;
  object->Release();
  return read;
}

// What one round of the text sweep found, per field: {read back, A's text stored, a mix stored}.
using FieldCounts = std::map<size_t, std::array<int, 3>>;

// B reads; A changes each of `fields` to a text of its own and writes; B writes back what it read with each
// of them changed in its last character. Each field then holds one of the texts whole: as read, A's or B's,
// and B's where A's was stored and B's write taken. A write of A refused with several fields runs each on its
// own.
void TextRound(const std::string& printer, std::span<const TextField* const> fields, FieldCounts& counts) {
  DeviceInfo* b = qvPAPI_CreateDevice(printer.c_str(), 0);
  DeviceInfo* a = qvPAPI_CreateDevice(printer.c_str(), 0);
  ASSERT_TRUE(a && b);
  std::vector<std::string> was, byA, byB;
  for (const TextField* f : fields) {
    was.push_back(FieldText(*b, *f));
    byA.push_back(std::string(was.back().size(), 'A'));
    byB.push_back(was.back());
    byB.back().back() = 'Q';
    PutText(*a, *f, byA.back());
  }
  const int answerA = qvPAPI_SetDefaultDevice(a);
  qvPAPI_DestroyDevice(a);
  if (answerA != 1 && fields.size() > 1) {
    qvPAPI_DestroyDevice(b);
    for (const TextField* f : fields) TextRound(printer, {&f, 1}, counts);
    return;
  }
  DeviceInfo afterA;
  ASSERT_TRUE(StoredRecord(printer, afterA));
  std::vector<bool> taken;
  for (size_t i = 0; i < fields.size(); ++i) {
    taken.push_back(answerA == 1 && FieldText(afterA, *fields[i]) == byA[i]);
    PutText(*b, *fields[i], byB[i]);
  }
  const int answerB = qvPAPI_SetDefaultDevice(b);
  qvPAPI_DestroyDevice(b);
  DeviceInfo now;
  ASSERT_TRUE(StoredRecord(printer, now));
  for (size_t i = 0; i < fields.size(); ++i) {
    SCOPED_TRACE("text at " + std::to_string(fields[i]->offset) + " read \"" + was[i] + "\"");
    std::array<int, 3>& n = counts[fields[i]->offset];
    ++n[0];
    n[1] += taken[i];
    const std::string stored = FieldText(now, *fields[i]);
    const bool whole = stored == byB[i] || stored == byA[i] || stored == was[i];
    EXPECT_TRUE(whole) << "stored \"" << stored << "\": A wrote \"" << byA[i] << "\", B \"" << byB[i] << "\"";
    n[2] += !whole;
    if (whole && taken[i] && answerB == 1) {
      EXPECT_EQ(stored, byB[i]) << "the text B changed is B's";
    }
  }
}

// Two clients change the same text of the device record: client B reads its record, client A changes the text
// and writes its own, B writes back what it read with the text's last character changed; the text stored is
// one of the two whole (B's). On every text field and class-kind: each class starting from its start items with
// every text item holding a text of 8 characters, the fields that read nothing written first (one record); the
// fields that hold a text changed together (the password pairs' stored forms in a round of their own). Counted
// per field: the class-kinds that read it back, those where A's text was stored, and those that stored a mix.
TEST_P(TwoClientsPart, TwoClientsChangingOneTextStoreOneOfTheTextsWhole) {
  UseStoredItems();
  const std::vector<RegisteredClass>& all = EveryClass();
  const size_t part = std::stoul(GetParam().substr(4)) - 1;
  int classes = 0, withTexts = 0;
  FieldCounts counts;
  for (size_t i = all.size() * part / kParts; i < all.size() * (part + 1) / kParts; ++i) {
    const RegisteredClass& c = all[i];
    if (!InstallClass(c)) continue;
    ++classes;
    SCOPED_TRACE(c.Label());
    StartSettled(c, 8, HoldTexts);
    DeviceInfo* d = qvPAPI_CreateDevice(printer.c_str(), 0);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(TextsOutsideTheFields(*d), "") << "texts read outside the record's text fields";
    bool empty = false;
    for (const TextField& f : kTextFields)
      if (FieldText(*d, f).empty()) {
        PutText(*d, f, Seed(f));
        empty = true;
      }
    if (empty) {
      qvPAPI_SetDefaultDevice(d);
      qvPAPI_DestroyDevice(d);
      d = qvPAPI_CreateDevice(printer.c_str(), 0);
      ASSERT_NE(d, nullptr);
    }
    std::vector<const TextField*> rounds[2];
    for (const TextField& f : kTextFields) {
      if (FieldText(*d, f).size() >= 2) rounds[StoredForm(f)].push_back(&f);
    }
    qvPAPI_DestroyDevice(d);
    withTexts += !rounds[0].empty() || !rounds[1].empty();
    for (const auto& fields : rounds)
      if (!fields.empty()) TextRound(printer, fields, counts);
  }
  int read = 0, byA = 0, mixed = 0;
  for (const auto& [at, n] : counts) read += n[0], byA += n[1], mixed += n[2];
  std::printf("two clients' texts, part %zu of %zu, %d class-kinds, %d with a text: %d texts read back, A's text "
              "stored on %d, a mix stored on %d\n",
              part + 1, kParts, classes, withTexts, read, byA, mixed);
  for (const auto& [at, n] : counts)
    std::printf("  text at %zu: read back on %d, A's stored on %d, mixed on %d\n", at, n[0], n[1], n[2]);
}

INSTANTIATE_TEST_SUITE_P(TwoClients, TwoClientsPart, ::testing::ValuesIn(Parts()), FamilyName);

}  // namespace
}  // namespace modeltest
