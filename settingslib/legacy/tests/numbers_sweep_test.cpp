// Numbers at the edges of 16 and 32 bits (2^15 +- 1, 2^16 +- 1, 2^31 +- 1, 2^32 + k and their negatives) on the
// legacy engines, each on both system kinds: in every keyword that takes a number, plain and in each of its
// number forms (the bracketed values "word[number]" with every word of the keyword's list, the send time's
// forms), and in the form exports' numeric arguments. A refused call leaves the working device mode and the machine folder as they were; an
// accepted keyword stores the number itself in a field of the device mode (16 or 32 bits wide, as far as the
// number fits), or does what it does with a value that is no number. Under the sanitizers an overflow on the
// way ends the shard.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/testing/store_snapshot.h"
#include "platform/win/errors.h"
#include "settingslib/frame/messages.h"
#include "settingslib/frame/tests/number_forms.h"
#include "settingslib/frame/trace.h"
#include "settingslib/legacy/keyword_table.h"
#include "settingslib/legacy/legacy_handle.h"
#include "settingslib/legacy/old_printers.h"
#include "settingslib/legacy/veld/legacy_settings.h"
#include "settingslib/legacy/tests/legacy_machine.h"

extern "C" {
int qvPAPI_SetEX(ApiHandle*, const char*);
int qvPAPI_Destroy(ApiHandle*);
int qvPAPI_SetForm(ApiHandle*, int, LONG, LONG);
int qvPAPI_SetForm_RTN(const char*, DWORD, int, LONG, LONG, const char*, int);
int qvPAPI_SetForm_ZGB2(const char*, DWORD, int, LONG, LONG, const char*, int);
int qvPAPI_SetFormEX(const char*, DWORD, int, LONG, LONG, const char*, int);
}

namespace {

using legacytest::Engine;
using legacytest::LegacyMachine;

constexpr DWORD kLogs = kLogError | kLogWarning;

constexpr int64_t kEdges[] = {
    32767,       32769,       65535,       65537,       2147483647,  2147483649,  4294967297,  4294967396,
    -32767,      -32769,      -65535,      -65537,      -2147483647, -2147483649, -4294967297, -4294967396,
};
bool Fits32(int64_t v) { return v >= INT32_MIN && v <= INT32_MAX; }

// The keywords that take a number, each with its number forms: a plain number where the keyword's value is
// one, and the forms that hold a number inside (numberforms::FormsOf) for the text keywords.
struct NumberKeyword {
  std::string text;
  std::vector<numberforms::Form> forms;
};
std::vector<NumberKeyword> NumberKeywords() {
  std::vector<NumberKeyword> out;
  for (const KeywordEntry* e = kKeywordTable; e->id; ++e) {
    const std::string text = LoadMessageTextA(static_cast<UINT>(e->id));
    if (text.empty()) continue;
    if (e->kind == kKindWord && !e->words) {
      out.push_back({text, {{"", ""}}});
    } else if (e->kind == kKindText) {
      std::vector<numberforms::Form> forms = numberforms::FormsOf(e->id, false);
      forms.erase(forms.begin());  // a text keyword's plain value is a text
      if (!forms.empty()) out.push_back({text, forms});
    }
  }
  return out;
}

// The working device mode of a handle, public and private part, then the settings block that the RTN and ZGB
// handlers fill before the device mode is written (but its first word, which marks the handler's system kind
// even for a value the handler leaves with a warning).
std::vector<BYTE> Working(ApiHandle* api) {
  auto* o = api ? dynamic_cast<CQvOldPrinters*>(api->object) : nullptr;
  const LegacyPrinterHandle* h = o ? o->legacyHandle() : nullptr;
  if (!h || !h->workDevmode) return {};
  const auto* dm = reinterpret_cast<const DEVMODEA*>(h->workDevmode);
  std::vector<BYTE> out(h->workDevmode, h->workDevmode + dm->dmSize + dm->dmDriverExtra);
  if (h->entry && h->entry->settings)
    out.insert(out.end(), h->entry->settings + sizeof(uint32_t), h->entry->settings + kLegacySettingsSize);
  return out;
}

// A field around the changed bytes that holds the number: 16 bits when it fits them, else 32.
bool HoldsNumber(const std::vector<BYTE>& before, const std::vector<BYTE>& after, int64_t n) {
  if (!Fits32(n) || before.size() != after.size()) return false;
  const bool narrow = n >= -32768 && n <= 65535;
  const size_t width = narrow ? 2 : 4;
  for (size_t i = 0; i < after.size(); ++i) {
    if (before[i] == after[i]) continue;
    for (size_t at = i >= width - 1 ? i - (width - 1) : 0; at <= i && at + width <= after.size(); ++at) {
      int64_t v = 0;
      if (narrow) {
        uint16_t u = 0;
        std::memcpy(&u, after.data() + at, 2);
        v = n < 0 ? static_cast<int16_t>(u) : u;
      } else {
        int32_t x = 0;
        std::memcpy(&x, after.data() + at, 4);
        v = x;
      }
      if (v == n) return true;
    }
  }
  return false;
}

struct Shard {
  Engine engine;
  bool nt;
};

std::string ShardText(const Shard& s);
void PrintTo(const Shard& s, std::ostream* out);

std::string ShardText(const Shard& s) {
  std::string name = legacytest::Name(s.engine);
  for (char& ch : name)
    if (ch == ' ') ch = '_';
  return name + (s.nt ? "_Nt" : "_95");
}

void PrintTo(const Shard& s, std::ostream* out) { *out << ShardText(s); }

class LegacyNumbers : public ::testing::TestWithParam<Shard> {};

TEST_P(LegacyNumbers, KeywordsAndFormArguments) {
  const Shard shard = GetParam();
  LegacyMachine m(shard.engine, shard.nt);
  const auto create = m.create();
  int forms = 0, cases = 0, refused = 0, asNumber = 0, asNoNumber = 0, unchanged = 0, formCases = 0;
  ApiHandle* h = create(nullptr, "P", kLogs);
  ASSERT_NE(h, nullptr);
  const std::vector<BYTE> start = Working(h);
  ASSERT_FALSE(start.empty());
  auto fresh = [&] {
    qvPAPI_Destroy(h);
    h = create(nullptr, "P", kLogs);
    ASSERT_NE(h, nullptr);
  };
  // The machine folder as the next call finds it: the one taken after a call, where nothing ran since.
  std::optional<plat::testing::StoreSnapshot> folder;
  for (const NumberKeyword& k : NumberKeywords()) {
    for (const numberforms::Form& f : k.forms) {
      ++forms;
      const int anchorAnswer = qvPAPI_SetEX(h, (k.text + ":" + f.With("x")).c_str());
      const std::vector<BYTE> anchor = Working(h);
      if (anchorAnswer || anchor != start) fresh();
      folder.reset();
      for (int64_t e : kEdges) {
        const std::string text = k.text + ":" + f.With(std::to_string(e).c_str());
        SCOPED_TRACE(text);
        ++cases;
        if (!folder) folder = plat::testing::StoreSnapshot::Take();
        const int answer = qvPAPI_SetEX(h, text.c_str());
        const std::vector<BYTE> now = Working(h);
        auto after = plat::testing::StoreSnapshot::Take();
        EXPECT_EQ(after.DiffFrom(*folder), "") << "a setting string stored something";
        folder = std::move(after);
        if (!answer) {
          ++refused;
          EXPECT_TRUE(now == start) << "refused, yet the working device mode changed";
        } else if (now == start) {
          ++unchanged;
        } else if (HoldsNumber(start, now, e)) {
          ++asNumber;
        } else if (anchorAnswer && now == anchor) {
          ++asNoNumber;
        } else {
          std::string changed;
          for (size_t i = 0; i < now.size() && i < start.size(); ++i)
            if (now[i] != start[i])
              changed += " " + std::to_string(i) + ":" + std::to_string(start[i]) + "->" + std::to_string(now[i]);
          ADD_FAILURE() << "taken as another number:" << changed;
        }
        if (answer || now != start) {
          fresh();
          folder.reset();
        }
      }
    }
  }
  // The form exports: every edge in the number, each size and the unit is refused, and nothing is stored, but
  // where the engine's rule may take the call.
  std::vector<int64_t> argumentEdges(std::begin(kEdges), std::end(kEdges));
  argumentEdges.push_back(INT32_MIN);
  for (int64_t e64 : argumentEdges) {
    if (!Fits32(e64)) continue;
    const LONG e = static_cast<LONG>(e64);
    struct Call {
      const char* what;
      std::function<int()> call;
      bool taken = false;  // a rule of the engine may take the call
    };
    // The RTN form operation converts 0.01 inch (unit 2) and takes any other unit as 0.1 mm (the module-served
    // drivers' module may refuse it).
    const bool rtn = legacytest::IsRtn(shard.engine);
    auto named = legacytest::IsRtn(shard.engine) ? qvPAPI_SetForm_RTN : qvPAPI_SetForm_ZGB2;
    std::vector<Call> calls = {
        {"SetFormEX n", [&] { return qvPAPI_SetFormEX("P", kLogs, e, 2970, 2100, "N", 1); }},
        {"SetFormEX long", [&] { return qvPAPI_SetFormEX("P", kLogs, 3, e, 2100, "N", 1); }},
        {"SetFormEX short", [&] { return qvPAPI_SetFormEX("P", kLogs, 3, 2970, e, "N", 1); }},
        {"SetFormEX long inch", [&] { return qvPAPI_SetFormEX("P", kLogs, 3, e, 827, "N", 2); }},
        {"SetFormEX short inch", [&] { return qvPAPI_SetFormEX("P", kLogs, 3, 1169, e, "N", 2); }},
        {"SetFormEX unit", [&] { return qvPAPI_SetFormEX("P", kLogs, 3, 2970, 2100, "N", e); }, rtn},
        {"SetForm n", [&] { return qvPAPI_SetForm(h, e, 297, 210); }},
        {"SetForm long", [&] { return qvPAPI_SetForm(h, 3, e, 210); }},
        {"SetForm short", [&] { return qvPAPI_SetForm(h, 3, 297, e); }},
    };
    if (shard.engine != Engine::kVeld) {
      calls.push_back({"named n", [&] { return named("P", kLogs, e, 2970, 2100, "N", 1); }});
      calls.push_back({"named long", [&] { return named("P", kLogs, 3, e, 2100, "N", 1); }});
      calls.push_back({"named short", [&] { return named("P", kLogs, 3, 2970, e, "N", 1); }});
      calls.push_back({"named long inch", [&] { return named("P", kLogs, 3, e, 827, "N", 2); }});
      calls.push_back({"named short inch", [&] { return named("P", kLogs, 3, 1169, e, "N", 2); }});
    }
    for (const Call& c : calls) {
      SCOPED_TRACE(std::string(c.what) + " " + std::to_string(e));
      ++formCases;
      if (!folder) folder = plat::testing::StoreSnapshot::Take();
      const int answer = c.call();
      if (!c.taken) {
        EXPECT_EQ(answer, 0);
      }
      if (!answer) {
        auto after = plat::testing::StoreSnapshot::Take();
        EXPECT_EQ(after.DiffFrom(*folder), "");
        folder = std::move(after);
      } else {
        folder.reset();
      }
    }
  }
  qvPAPI_Destroy(h);
  std::printf("[ numbers  ] %s: keywords %d number forms, %d cases: %d refused, %d stored as the number, %d as no "
              "number, %d unchanged; form arguments %d cases, refused but where a rule takes them\n",
              ShardText(shard).c_str(), forms, cases, refused, asNumber, asNoNumber, unchanged, formCases);
}

std::vector<Shard> Shards() {
  std::vector<Shard> out;
  for (Engine e : {Engine::kVeld, Engine::kRtn, Engine::kRtnFax, Engine::kZgb})
    for (bool nt : {true, false}) out.push_back({e, nt});
  out.push_back({Engine::kRtnModule, true});
  return out;
}
std::string ShardName(const ::testing::TestParamInfo<Shard>& info) { return ShardText(info.param); }

INSTANTIATE_TEST_SUITE_P(Engines, LegacyNumbers, ::testing::ValuesIn(Shards()), ShardName);

}  // namespace
