// Password settings under the trace, over every registered class on each system kind it serves: a password
// keyword's value given by a settings string with the trace and verbose log on (and, in some cases, already
// held in the password's stored text), then committed (the class's rules run and the items are saved), with
// the status record read before and after and the device record read: no trace line holds the value. Each
// case counts the classes that took the value, those whose store then held it and those whose trace read or
// wrote an item holding it (masked); a case whose counts fall below its row's fails.
#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "settingslib/frame/tests/trace_support.h"
#include "settingslib/models/tests/every_class.h"

namespace modeltest {
namespace {

struct SecretCase {
  const char* keyword;
  const char* value;
  const char* before;       // settings given first, so that the class's rules read the value
  std::vector<Item> given;  // stored items given besides the class's start items
  std::vector<DWORD> kept;  // text items of the password's stored form, holding the value from the start
  int minTaken, minMasked;  // classes at least that take the value and that trace an item holding it
};
const SecretCase kCases[] = {
    // Taken by no class's converters.
    {"FaxSecretPWD", "5379", "FaxSecret:Yes", {}, {}, 0, 0},
    {"SintenBoxPassword", "5379", "SintenBoxNumber:12", {}, {}, 110, 4},
    {"SintenBoxPassword", "5379", "SintenBoxNumber:12", {}, {552}, 110, 160},
    // With a hard disk, a confidential print of a user name: the credentials rule reads the PIN.
    {"RZConfidentialPassword", "5379", "PrintType:Yes,RZConfidentialUserName:Sato", {{516, 1}}, {}, 2, 2},
};

bool Holds(const std::vector<BYTE>& bytes, const std::string& text) {
  return std::search(bytes.begin(), bytes.end(), text.begin(), text.end()) != bytes.end();
}

class SecretTrace : public EveryClassTest {};

TEST_F(SecretTrace, NoTraceLineHoldsAPasswordSetting) {
  for (const SecretCase& c : kCases) {
    SCOPED_TRACE(c.keyword);
    int taken = 0, stored = 0, masked = 0;
    for (const RegisteredClass& rc : EveryClass()) {
      SCOPED_TRACE(rc.Label());
      ASSERT_TRUE(InstallClass(rc));
      {
        ItemBatch batch;
        CMemoryItems::items.clear();
        if (ItemsFunction start = StartItemsOf(rc.className)) start();
      }
      Given(c.given);
      std::vector<TextItem> kept;
      for (DWORD id : c.kept) kept.push_back({id, c.value});
      GivenTexts(kept);
      SinkScope s;
      ASSERT_NE(Open(kLogTrace | kLogVerbose), nullptr);
      // The first trace row of each step.
      std::vector<std::pair<size_t, const char*>> steps;
      const auto step = [&](const char* name) { steps.emplace_back(s.sink.rows.size(), name); };
      PrintStatus status{};
      step("status before");
      qvPAPI_GetStatus(h, &status);
      step("setting");
      qvPAPI_SetEX(h, c.before);
      const std::string setting = std::string(c.keyword) + ":" + c.value;
      taken += qvPAPI_SetEX(h, setting.c_str()) == 1;
      step("commit");
      qvPAPI_SetDefaultPrinter(h, 0);
      step("status");
      qvPAPI_GetStatus(h, &status);
      step("device");
      DeviceInfo device{};
      h->object->GetDeviceInfo(&device);
      Close();
      // The items that held the value (the stored texts given, those stored after), and the trace's reads
      // and writes of them (by their ids).
      std::vector<std::string> heldIds;
      const auto heldIn = [&](DWORD id) {
        char hex[16];
        std::snprintf(hex, sizeof hex, "(0x%08x)", static_cast<unsigned>(id));
        heldIds.push_back(hex);
      };
      for (DWORD id : c.kept) heldIn(id);
      bool held = false;
      for (const auto& [id, item] : Items())
        if (Holds(item.bytes, c.value) && std::find(c.kept.begin(), c.kept.end(), id) == c.kept.end()) {
          heldIn(id);
          held = true;
        }
      stored += held;
      const std::vector<std::string> lines = s.sink.Texts();
      bool maskedRead = false;
      for (size_t i = 0; i < lines.size(); ++i) {
        for (const std::string& hex : heldIds) maskedRead = maskedRead || lines[i].find(hex) != std::string::npos;
        if (lines[i].find(c.value) == std::string::npos) continue;
        const char* at = "";
        for (const auto& [first, name] : steps)
          if (first <= i) at = name;
        ADD_FAILURE() << at << ": " << (i ? lines[i - 1] + " / " : "") << lines[i];
      }
      masked += maskedRead;
    }
    std::printf("%s%s: %d classes took the value, %d stored it, %d traced it masked\n", c.keyword,
                c.kept.empty() ? "" : " (stored text held)", taken, stored, masked);
    EXPECT_GE(taken, c.minTaken);
    EXPECT_GE(stored, c.minTaken);
    EXPECT_GE(masked, c.minMasked);
  }
}

}  // namespace
}  // namespace modeltest
