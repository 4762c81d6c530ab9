// Two clients of one printer, on every registered class on each system kind it serves: client A changes one
// option through the device record; then client B, which read before A's change, writes back what it read
// unchanged: a device record through the device export, or a handle's loaded settings committed with no
// setting changed. A's option stays as stored. The items live in the printer's data (stored mode), each class
// starting from its family's start items, settled by the class itself.
#include <cstdio>
#include <cstring>
#include <map>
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

INSTANTIATE_TEST_SUITE_P(TwoClients, TwoClientsPart, ::testing::ValuesIn(Parts()), FamilyName);

}  // namespace
}  // namespace modeltest
