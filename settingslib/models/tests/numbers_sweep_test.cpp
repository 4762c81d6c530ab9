// Numbers at the edges of 16 and 32 bits (2^15 +- 1, 2^16 +- 1, 2^31 +- 1, 2^32 + k and their negatives) on
// every registered class on each system kind it serves: in every keyword of the setting strings, in each of
// its number forms, and in the numeric arguments of the exports that store forms, margins, owners and
// authorities. A form that takes a small number gets every edge and that number moved by 2^16 and by 2^32,
// which a value cut to 16 or 32 bits would take for the small one; a form that takes none gets the numbers
// just past 16 and 32 bits whose low bits are of the other sign. The keywords run twice: with the device
// options off, and on with an output paper to trim, there in the forms that answer the small numbers otherwise
// than with the options off (and the keywords counted in 16 bits). A refused call leaves the working set, the
// driver items and the machine folder as they were; a taken one holds the number itself (or the 32-bit end a
// number past 32 bits is held at) in what it changed, besides what the small number changes as well. Under the
// sanitizers an overflow on the way ends the shard. A shard is a family, or a group of a large one's classes.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/spool/winspool.h"
#include "platform/testing/store_snapshot.h"
#include "settingslib/common/paper_units.h"
#include "settingslib/frame/attr.h"
#include "settingslib/frame/tests/number_forms.h"
#include "settingslib/models/tests/attr_state.h"
#include "settingslib/models/tests/every_class.h"

extern "C" {
int qvPAPI_SetForm(ApiHandle*, int, LONG, LONG);
int qvPAPI_SetFormEX(const char*, DWORD, int, LONG, LONG, const char*, int);
int qvPAPI_SetPaperMargin(ApiHandle*, const char*);
int qvPAPI_GetPaperMargin(ApiHandle*, const char*, SHORT*);
int qvPAPI_SetJobOwner(const char*, int, const char*, DWORD);
int qvPAPI_SetUserNameAuthority(const char*, LONG, DWORD);
int qvPAPI_GetUserNameAuthority(const char*, LONG*, DWORD);
int qvPAPI_OperationNonDevInfo(ApiHandle*, LONG, LONG);
}

namespace modeltest {
namespace {

constexpr int64_t kEdges[] = {
    32767,       32769,       65535,       65537,       2147483647,  2147483649,  4294967297,  4294967396,
    -32767,      -32769,      -65535,      -65537,      -2147483647, -2147483649, -4294967297, -4294967396,
};
// The edges given to a number form that takes none of the small numbers below: those whose low 16 or 32 bits
// are a number of another sign (a value cut to 2^16 + 1 or 2^32 + 1 is 1, which the form refuses).
constexpr int64_t kPastEdges[] = {32769, 2147483649, -32769, -2147483649};
// Small numbers tried for a number the keyword takes; the first taken is kept.
constexpr int64_t kSmall[] = {1, 100, 2000, 0, 10};
// The export arguments' edges within 32 bits (each export also gets its usual value moved by 2^16).
constexpr LONG kExportEdges[] = {32767,  32769,  65535,  65537,       2147483647, -32767,
                                 -32769, -65535, -65537, -2147483647, INT32_MIN};
constexpr int64_t k16 = int64_t{1} << 16, k32 = int64_t{1} << 32;

// The value a number is stored as: itself, or past 32 bits the end it is held at.
LONG Held(int64_t v) { return static_cast<LONG>(v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : v); }

// ---- the working set of a handle

using Value = AttrValueState;
using State = AttrState;

State WorkingSet(ApiHandle* h) { return StateOf(h->object->workingSet()); }
bool WorkingIs(ApiHandle* h, const State& state) { return StateIs(h->object->workingSet(), state); }
// Where the set cannot be put back in place, a fresh handle is made.
bool Restore(ApiHandle* h, const State& state) { return RestoreState(h->object->workingSet(), state); }

std::string Shown(const Value& v) {
  if (v.type == kAttrInt && v.bytes.size() == 4) {
    LONG n = 0;
    std::memcpy(&n, v.bytes.data(), 4);
    return std::to_string(n);
  }
  if (v.type == kAttrString) return "\"" + v.bytes + "\"";
  return "<type " + std::to_string(v.type) + ", " + std::to_string(v.bytes.size()) + " bytes>";
}

// The entries that differ, as "id: before -> after"; the sets are taken from one object, so in one order.
std::string Diff(const State& before, const State& after) {
  if (before.size() != after.size()) return "the set has " + std::to_string(after.size()) + " entries, not " +
                                            std::to_string(before.size());
  std::string out;
  for (size_t i = 0; i < before.size(); ++i)
    if (before[i] != after[i])
      out += " " + std::to_string(after[i].first) + ": " + Shown(before[i].second) + " -> " + Shown(after[i].second);
  return out;
}

// Each changed entry holds the number (an integer at its held value, or a text that is the value text), or
// the value the small number's result gave it; at least one holds the number.
bool HoldsNumber(const State& start, const State& now, const State& small, int64_t n, const std::string& text) {
  if (now.size() != start.size()) return false;
  LONG held = Held(n);
  bool holds = false;
  for (size_t i = 0; i < now.size(); ++i) {
    if (now[i] == start[i]) continue;
    const Value& v = now[i].second;
    if (v.type == kAttrInt && v.bytes.size() == 4 && std::memcmp(v.bytes.data(), &held, 4) == 0) {
      holds = true;
      continue;
    }
    if (v.type == kAttrString && v.bytes == text) {
      holds = true;
      continue;
    }
    if (small.size() != now.size() || small[i] != now[i]) return false;
  }
  return holds;
}

// ---- the items

bool SameItems(const std::map<DWORD, StoredItem>& a, const std::map<DWORD, StoredItem>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
    return x.first == y.first && x.second.valueClass == y.second.valueClass && x.second.bytes == y.second.bytes;
  });
}

// The settings above the device items that the families' converters write (their later generations' items).
constexpr device_items::IdRange kLaterItems[] = {{1101, 1140}, {1200, 1230}, {1300, 1350}, {1420, 1440},
                                                 {1500, 1560}, {4090, 4140}, {8190, 8280}, {9470, 9510}};

// The device items (texts of 8 characters), every setting below them and the later ones at 0, and the user
// papers' items (sizes and names of papers 1 to 20, so that the forms' writes are stored). With `optionsOn`
// every integer device item is 1 (the options fitted), and the output paper is a custom size 420 mm long
// (what the trimming keywords count from).

void FillItems(bool optionsOn) {
  FillDeviceItems(8);
  for (DWORD id = 1; id < 760; ++id)
    if (!CMemoryItems::items.count(id)) SetInt(id, 0);
  for (const device_items::IdRange& r : kLaterItems)
    for (DWORD id = r.first; id <= r.last; ++id) SetInt(id, 0);
  for (int n = 1; n <= 20; ++n) {
    const DWORD shortEdge = n <= 10 ? 1310 + n : 1419 + n, longEdge = n <= 10 ? 1320 + n : 1525 + n,
                name = n <= 10 ? 1330 + n : 1535 + n;
    SetInt(shortEdge, 0);
    SetInt(longEdge, 0);
    SetText(name, "");
  }
  if (!optionsOn) return;
  for (const device_items::IdRange& r : device_items::kIntegerItems)
    for (DWORD id = r.first; id <= r.last; ++id)
      if (!device_items::IsText(id)) SetInt(id, 1);
  SetInt(262, 256);
  SetInt(556, 4200);
}

// Keywords that a class's own description counts in 16 bits: there a number is taken as its low 16 bits
// (the trimming amount of the Quorvel and Pruvel PL2 classes).
struct Sixteen {
  const char* classPrefix;
  const char* keyword;
};
constexpr Sixteen kSixteenBits[] = {{"CQvDdmQuorvel", "TrimmingSize"}, {"CQvDdmPruvelPL2", "TrimmingSize"}};

// ---- a shard

struct Counts {
  int keywords = 0, sameWithOptions = 0, numeric = 0, cases = 0, refused = 0, asNumber = 0, asNoNumber = 0,
      unchanged = 0, as16 = 0;
  int exportCases = 0, exportRefused = 0, exportStored = 0, exportUnchanged = 0;
  // Per keyword (and per export argument) that took an edge: cases, refused, taken.
  std::map<std::string, std::array<int, 3>> taken;
};

// A family's classes in shards of at most this many (about 10 s a class under the sanitizers).
constexpr size_t kClassesPerShard = 4;

// The shards, "<family>" or "<family>_<k>" for the k-th group of a family's classes (counted from the
// registration rows without making objects, as the shards are listed at every start of the binary).
std::vector<std::string> Shards() {
  std::map<std::string, size_t> classes;
  for (const PrtObjInfo& r : every_class_detail::FirstRows())
    classes[every_class_detail::FamilyOf(r.productName)] += every_class_detail::NamesWith9xData().count(r.productName) ? 2 : 1;
  std::vector<std::string> out;
  for (const auto& [family, n] : classes) {
    const size_t shards = (n + kClassesPerShard - 1) / kClassesPerShard;
    for (size_t k = 1; k <= shards; ++k) out.push_back(shards == 1 ? family : family + "_" + std::to_string(k));
  }
  return out;
}

class NumbersSweep : public EveryClassTest {
 protected:
  // A fresh handle whose class has loaded its settings (a first setting string makes it), and its set.
  State Fresh() {
    Open();
    if (!h) return {};
    qvPAPI_SetEX(h, prime_.c_str());
    return WorkingSet(h);
  }

  void Fail(const std::string& line) {
    if (failures_++ < 60) report_ += label_ + " " + line + "\n";
  }

  // What a number form answers to the anchor and the small numbers, by keyword and form: the edges with the
  // options on are given only where the options change these answers (or the keyword counts in 16 bits).
  using Answers = std::map<std::pair<std::string, size_t>, std::string>;

  void SweepKeywords(Counts& n, Answers& answers, bool optionsOn) {
    const State start = Fresh();
    ASSERT_NE(h, nullptr);
    ASSERT_FALSE(start.empty()) << label_ << ": no settings loaded";
    const auto items = CMemoryItems::items;
    const int saves = CMemoryItems::saves;
    const auto folder = plat::testing::StoreSnapshot::Take();
    // After a call that changed the set: the set put back, or a fresh handle, which must start where the
    // first did.
    auto reset = [&] {
      if (Restore(h, start) && WorkingIs(h, start)) return;
      if (Fresh() != start) Fail("a fresh handle starts elsewhere");
    };
    for (const numberforms::Keyword& k : numberforms::Keywords()) {
      ++n.keywords;
      const bool sixteen = std::any_of(std::begin(kSixteenBits), std::end(kSixteenBits), [&](const Sixteen& x) {
        return className_.rfind(x.classPrefix, 0) == 0 && k.text == x.keyword;
      });
      size_t formIndex = 0;
      for (const numberforms::Form& f : numberforms::FormsOf(k.id, false)) {
        auto text = [&](const std::string& number) { return k.text + ":" + f.With(number.c_str()); };
        const int anchorAnswer = qvPAPI_SetEX(h, text("zq").c_str());
        const bool anchorChanged = !WorkingIs(h, start);
        State anchor;
        if (anchorChanged) {
          anchor = WorkingSet(h);
          reset();
        }
        std::string seen = std::to_string(anchorAnswer) + (anchorChanged ? Diff(start, anchor) : "") + ";";
        const State& anchorState = anchorChanged ? anchor : start;
        // A small number taken, and whether its neighbours give other results (else the keyword takes any
        // number alike, and a number past the edges may give the same).
        std::optional<int64_t> small;
        State smallState;
        bool numberMatters = false;
        auto probe = [&](int64_t v) -> std::optional<State> {
          const int answer = qvPAPI_SetEX(h, text(std::to_string(v)).c_str());
          seen += std::to_string(v) + "=" + std::to_string(answer);
          if (WorkingIs(h, start)) return std::nullopt;
          State now = WorkingSet(h);
          seen += Diff(start, now) + ";";
          reset();
          if (!answer || (anchorAnswer && now == anchorState)) return std::nullopt;
          return now;
        };
        for (int64_t v : kSmall)
          if (auto now = probe(v)) {
            small = v;
            smallState = std::move(*now);
            break;
          }
        if (small)
          for (int64_t v : {*small + 1, *small - 1})
            if (auto now = probe(v); now && *now != smallState) {
              numberMatters = true;
              break;
            }
        // With the options on, a form that answers the small numbers as it did with them off gets no edges.
        std::string& off = answers[{k.text, formIndex++}];
        if (!optionsOn) {
          off = seen;
        } else if (!sixteen && off == seen) {
          ++n.sameWithOptions;
          continue;
        }
        std::vector<int64_t> edges(std::begin(kPastEdges), std::end(kPastEdges));
        if (small) {
          ++n.numeric;
          edges.assign(std::begin(kEdges), std::end(kEdges));
          for (int64_t d : {k16, -k16, k32, -k32}) edges.push_back(*small + d);
        }
        int taken = 0, refused = 0;
        for (int64_t e : edges) {
          const std::string number = std::to_string(e);
          const std::string t = text(number);
          ++n.cases;
          const int answer = qvPAPI_SetEX(h, t.c_str());
          answer ? ++taken : ++refused;
          if (WorkingIs(h, start)) {
            ++(answer ? n.unchanged : n.refused);
            continue;
          }
          const State now = WorkingSet(h);
          if (!answer) {
            ++n.refused;
            Fail("\"" + t + "\" refused, yet the working set changed:" + Diff(start, now));
          } else if (HoldsNumber(start, now, smallState, e, f.With(number.c_str()))) {
            ++n.asNumber;
          } else if ((anchorAnswer && now == anchorState) || (small && !numberMatters && now == smallState)) {
            ++n.asNoNumber;
          } else if (sixteen && small && static_cast<int16_t>(e) == *small && now == smallState) {
            ++n.as16;
          } else {
            Fail("\"" + t + "\" taken as another number:" + Diff(start, now));
          }
          reset();
        }
        if (taken) {
          auto& c = n.taken[k.text + ":" + f.With("N")];
          c[0] += taken + refused;
          c[1] += refused;
          c[2] += taken;
        }
      }
    }
    if (!SameItems(CMemoryItems::items, items) || CMemoryItems::saves != saves) Fail("setting strings stored driver items");
    const std::string changed = plat::testing::StoreSnapshot::Take().DiffFrom(folder);
    if (!changed.empty()) Fail("setting strings stored in the machine folder: " + changed);
    Close();
  }

  // One numeric argument of an export at each edge: refused with nothing stored, or stored as what
  // `stored` reads back (nullopt: nothing to read, the number is no value the export keeps).
  struct ExportArg {
    const char* what;
    LONG usual;  // the value the other cases give it
    std::function<int(LONG)> call;
    std::function<std::optional<LONG>(LONG)> stored;  // the value read back after a taken call
    std::function<LONG(LONG)> want = [](LONG e) { return e; };
  };

  void SweepExports(Counts& n) {
    Open();
    ASSERT_NE(h, nullptr);
    const char* printer = "Model";
    auto item = [](DWORD id) { return [id](LONG) -> std::optional<LONG> { return Int(id); }; };
    auto none = [](LONG) -> std::optional<LONG> { return std::nullopt; };
    // The spooler form "N": its length (0.001 mm), or with `width` its width.
    auto form = [printer](bool width) {
      return [printer, width](LONG) -> std::optional<LONG> {
        HANDLE p = nullptr;
        if (!OpenPrinterA(const_cast<char*>(printer), &p, nullptr)) return std::nullopt;
        BYTE buffer[512] = {};
        DWORD needed = 0;
        std::optional<LONG> out;
        if (GetFormW(p, u"N", 1, buffer, sizeof buffer, &needed)) {
          const SIZEL size = reinterpret_cast<const FORM_INFO_1W*>(buffer)->Size;
          out = width ? size.cx : size.cy;
        }
        ClosePrinter(p);
        return out;
      };
    };
    auto ownerMode = [printer](LONG) -> std::optional<LONG> {
      int mode = 0;
      char name[33] = {};
      if (!qvPAPI_GetJobOwner(printer, &mode, name, 0)) return std::nullopt;
      return mode;
    };
    auto authority = [printer](LONG) -> std::optional<LONG> {
      LONG v = 0;
      if (!qvPAPI_GetUserNameAuthority(printer, &v, 0)) return std::nullopt;
      return v;
    };
    auto margin = [this](LONG) -> std::optional<LONG> {
      SHORT record[5] = {};
      if (!qvPAPI_GetPaperMargin(h, "A4", record)) return std::nullopt;
      return record[4];
    };
    const auto tenths = [](LONG e) { return MmToTenthsMm(e); };
    const auto thousandths = [](LONG e) { return static_cast<LONG>(int64_t{e} * 100); };
    const std::vector<ExportArg> args = {
        {"SetForm n", 3, [this](LONG e) { return qvPAPI_SetForm(h, e, 297, 210); }, none},
        {"SetForm long", 297, [this](LONG e) { return qvPAPI_SetForm(h, 3, e, 210); }, item(1323), tenths},
        {"SetForm short", 210, [this](LONG e) { return qvPAPI_SetForm(h, 3, 297, e); }, item(1313), tenths},
        {"SetFormEX n", 3, [=](LONG e) { return qvPAPI_SetFormEX(printer, 0, e, 2970, 2100, "N", 1); }, none},
        {"SetFormEX long", 2970, [=](LONG e) { return qvPAPI_SetFormEX(printer, 0, 3, e, 2100, "N", 1); }, item(1323),
         [](LONG e) { return e / 10 * 10; }},
        {"SetFormEX short", 2100, [=](LONG e) { return qvPAPI_SetFormEX(printer, 0, 3, 2970, e, "N", 1); }, item(1313),
         [](LONG e) { return e / 10 * 10; }},
        {"SetFormEX unit", 1, [=](LONG e) { return qvPAPI_SetFormEX(printer, 0, 3, 2970, 2100, "N", e); }, none},
        {"SetFormEX2 length", 2970, [=](LONG e) { return qvPAPI_SetFormEX2(printer, 0, e, 2100, "N", 1, 1); },
         form(false), thousandths},
        {"SetFormEX2 width", 2100, [=](LONG e) { return qvPAPI_SetFormEX2(printer, 0, 2970, e, "N", 1, 1); },
         form(true), thousandths},
        {"SetFormEX2 unit", 1, [=](LONG e) { return qvPAPI_SetFormEX2(printer, 0, 2970, 2100, "N", e, 1); }, none},
        // Any sharing but 2 makes a form of the spooler.
        {"SetFormEX2 sharing", 1, [=](LONG e) { return qvPAPI_SetFormEX2(printer, 0, 2970, 2100, "N", 1, e); },
         form(false), [](LONG) { return 297000; }},
        {"SetPaperMargin left", 10,
         [this](LONG e) { return qvPAPI_SetPaperMargin(h, (std::to_string(e) + ",10,10,10,A4").c_str()); }, none},
        {"SetPaperMargin bottom", 10,
         [this](LONG e) { return qvPAPI_SetPaperMargin(h, ("10,10,10," + std::to_string(e) + ",A4").c_str()); },
         margin},
        {"SetJobOwner mode", 1, [=](LONG e) { return qvPAPI_SetJobOwner(printer, e, "Owner", 0); }, ownerMode},
        {"SetUserNameAuthority", 1, [=](LONG e) { return qvPAPI_SetUserNameAuthority(printer, e, 0); }, authority},
        {"OperationNonDevInfo block", 0, [this](LONG e) { return qvPAPI_OperationNonDevInfo(h, e, 1); }, none},
        {"OperationNonDevInfo operation", 1, [this](LONG e) { return qvPAPI_OperationNonDevInfo(h, 0, e); }, none},
    };
    // Every case starts from these: a case that changed nothing leaves them, one that stored puts them back.
    const auto items = CMemoryItems::items;
    const auto folder = plat::testing::StoreSnapshot::Take();
    for (const ExportArg& a : args) {
      std::vector<LONG> edges(std::begin(kExportEdges), std::end(kExportEdges));
      edges.insert(edges.end(), {a.usual + 65536, a.usual - 65536});
      for (LONG e : edges) {
        const std::string what = std::string(a.what) + " " + std::to_string(e);
        ++n.exportCases;
        const int answer = a.call(e);
        const std::string changed = plat::testing::StoreSnapshot::Take().DiffFrom(folder);
        const bool itemsChanged = !SameItems(CMemoryItems::items, items);
        auto& c = n.taken[a.what];
        ++c[0];
        ++c[answer ? 2 : 1];
        if (!answer) {
          ++n.exportRefused;
          if (itemsChanged) Fail(what + " refused, yet driver items changed");
          if (!changed.empty()) Fail(what + " refused, yet stored: " + changed);
          if (itemsChanged || !changed.empty()) {
            CMemoryItems::items = items;
            folder.Restore();
            Open();
          }
          continue;
        }
        if (!itemsChanged && changed.empty()) {
          ++n.exportUnchanged;
          continue;
        }
        const std::optional<LONG> back = a.stored(e);
        if (back && *back == a.want(e)) {
          ++n.exportStored;
        } else {
          Fail(what + " taken and stored as " + (back ? std::to_string(*back) : "no number") +
               (changed.empty() ? "" : ": " + changed));
        }
        // The next case starts from the items and folder as they were.
        CMemoryItems::items = items;
        folder.Restore();
        Open();
      }
    }
    Close();
  }

  void SweepFamily() {
    Counts n;
    int classes = 0;
    prime_ = numberforms::Keywords().front().text + ":zq";
    // "<family>_<k>": the k-th group of the family's classes.
    std::string family = GetParam();
    size_t first = 0, end = SIZE_MAX;
    if (const size_t at = family.rfind('_'); at != std::string::npos) {
      const size_t k = std::stoul(family.substr(at + 1));
      family.resize(at);
      first = (k - 1) * kClassesPerShard;
      end = first + kClassesPerShard;
    }
    const std::vector<RegisteredClass> all = ClassesOf(family);
    for (size_t i = first; i < std::min(end, all.size()); ++i) {
      const RegisteredClass& c = all[i];
      if (!InstallClass(c)) continue;
      ++classes;
      label_ = c.Label();
      className_ = c.className;
      const ScopedSupportedDriver supported(c.registration.productName);
      Answers answers;
      for (bool optionsOn : {false, true}) {
        label_ = c.Label() + (optionsOn ? " (options on)" : "");
        FillItems(optionsOn);
        SweepKeywords(n, answers, optionsOn);
      }
      label_ = c.Label();
      FillItems(false);
      SweepExports(n);
    }
    std::printf("[ numbers  ] %s: %d classes, %d keywords, %d number forms answering alike with the options on, "
                "%d number forms taking a small number; %d cases: %d refused, %d stored as the number, %d as its low "
                "16 bits, %d as no number, %d unchanged; export arguments %d cases: %d refused, %d stored as the "
                "number, %d taken storing nothing\n",
                GetParam().c_str(), classes, n.keywords, n.sameWithOptions, n.numeric, n.cases, n.refused, n.asNumber,
                n.as16, n.asNoNumber, n.unchanged, n.exportCases, n.exportRefused, n.exportStored, n.exportUnchanged);
    for (const auto& [what, c] : n.taken)
      if (c[2]) std::printf("[ numbers  ]   %s: %d cases, %d refused, %d taken\n", what.c_str(), c[0], c[1], c[2]);
    EXPECT_EQ(report_, "") << failures_ << " failures";
  }

  std::string prime_, label_, className_, report_;
  int failures_ = 0;
};

TEST_P(NumbersSweep, EveryClassOfTheFamily) { SweepFamily(); }

INSTANTIATE_TEST_SUITE_P(Families, NumbersSweep, ::testing::ValuesIn(Shards()), FamilyName);

}  // namespace
}  // namespace modeltest
