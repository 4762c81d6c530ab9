#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/spool/devmode.h"
#include "settingslib/frame/exports.h"
#include "settingslib/frame/tests/number_forms.h"
#include "settingslib/frame/trace.h"
#include "settingslib/legacy/legacy_engine.h"
#include "settingslib/legacy/legacy_system.h"
#include "settingslib/legacy/old_printers.h"
#include "settingslib/legacy/tests/rtn_machine.h"
#include "settingslib/legacy/tests/veld_machine.h"
#include "settingslib/legacy/tests/zgb_machine.h"

extern "C" {
ApiHandle* qvPAPI_Create(HWND, const char*, DWORD);
int qvPAPI_SetEX(ApiHandle*, const char*);
int qvPAPI_Destroy(ApiHandle*);
}

namespace {

// A printer of one legacy family on one system kind, reached through the exports.
class Printer {
 public:
  virtual ~Printer() = default;
  // Each printer closes its handle while its machine is still there.
  void Close() {
    if (api) qvPAPI_Destroy(api);
    api = nullptr;
    h = nullptr;
  }
  ApiHandle* api = nullptr;
  LegacyPrinterHandle* h = nullptr;

  // The settings block and the work device mode: what a setting string leaves behind.
  std::vector<BYTE> State() const {
    std::vector<BYTE> out(h->entry->settings, h->entry->settings + 1340);
    const auto* dm = reinterpret_cast<const DEVMODEA*>(h->workDevmode);
    out.insert(out.end(), h->workDevmode, h->workDevmode + dm->dmSize + dm->dmDriverExtra);
    return out;
  }

 protected:
  void Open(const char* name) {
    api = qvPAPI_Create(nullptr, name, 0);
    if (auto* o = api ? dynamic_cast<CQvOldPrinters*>(api->object) : nullptr) h = o->legacyHandle();
  }
};

class Veld : public Printer {
 public:
  explicit Veld(bool nt) : machine(nt) {
    machine.Add({});
    Open("VELD");
  }
  ~Veld() override { Close(); }
  veldtest::VeldMachine machine;
};

class Rtn : public Printer {
 public:
  explicit Rtn(bool nt) : machine(nt ? rtntest::Xp() : rtntest::Win98()) {
    rtntest::Printer p;
    driver = p.driver;
    p.mainFile = p.mainFile.substr(0, p.mainFile.rfind('.')) + (nt ? ".dll" : ".drv");
    p.version = "1.12.0";
    machine.Add(p);
    AddSupportedDriver({driver.c_str(), 0xFFFFFFFF, 0, 0xFFFFFFFF});
    Open("RTN");
  }
  ~Rtn() override {
    Close();
    RemoveSupportedDriver(driver.c_str());
  }
  rtntest::Machine machine;
  std::string driver;
};

class Zgb : public Printer {
 public:
  explicit Zgb(bool nt) : machine(nt ? zgbtest::Xp() : zgbtest::Win98()) {
    zgbtest::Printer p;
    p.model = 9;
    p.position = 5;  // a colour driver: every setter of the family is there
    driver = machine.Add(p);
    AddSupportedDriver({driver.c_str(), 0xFFFFFFFF, 0, 0xFFFFFFFF});
    Open("ZGB");
  }
  ~Zgb() override {
    Close();
    RemoveSupportedDriver(driver.c_str());
  }
  zgbtest::Machine machine;
  std::string driver;
};

struct Engine {
  const char* name;
  std::unique_ptr<Printer> (*make)();
};
const Engine kEngines[] = {
    {"VeldNt", [] { return std::unique_ptr<Printer>(new Veld(true)); }},
    {"Veld95", [] { return std::unique_ptr<Printer>(new Veld(false)); }},
    {"RtnNt", [] { return std::unique_ptr<Printer>(new Rtn(true)); }},
    {"Rtn95", [] { return std::unique_ptr<Printer>(new Rtn(false)); }},
    {"ZgbNt", [] { return std::unique_ptr<Printer>(new Zgb(true)); }},
    {"Zgb95", [] { return std::unique_ptr<Printer>(new Zgb(false)); }},
};

class LegacyNumberValues : public ::testing::TestWithParam<Engine> {};

// Every keyword in every number form: the value at the end of the range is set first; a number beyond that
// end is then refused, or taken as that same value, so what is stored does not change.
TEST_P(LegacyNumberValues, PastThirtyTwoBitsIsRefusedOrHeldAtTheEnd) {
  std::unique_ptr<Printer> p = GetParam().make();
  ASSERT_NE(p->h, nullptr);
  int tried = 0;
  for (const numberforms::Keyword& k : numberforms::Keywords()) {
    // A keyword that takes any text keeps it as it stands: no number is read from it.
    if (qvPAPI_SetEX(p->api, (k.text + ":zq").c_str())) continue;
    for (const numberforms::Form& f : numberforms::FormsOf(k.id, true)) {
      for (bool negative : {false, true}) {
        const std::string held = k.text + ":" + f.With(negative ? numberforms::kMin : numberforms::kMax);
        const int heldAnswer = qvPAPI_SetEX(p->api, held.c_str());
        const std::vector<BYTE> before = p->State();
        for (const numberforms::Past& n : numberforms::kPast) {
          if (n.negative != negative) continue;
          const std::string text = k.text + ":" + f.With(n.text);
          const int answer = qvPAPI_SetEX(p->api, text.c_str());
          ++tried;
          EXPECT_TRUE(!answer || heldAnswer) << text << " is taken, " << held << " is not";
          EXPECT_TRUE(p->State() == before) << text << " stores another value than " << held;
        }
      }
    }
  }
  EXPECT_GT(tried, 3000);
}

INSTANTIATE_TEST_SUITE_P(Engines, LegacyNumberValues, ::testing::ValuesIn(kEngines),
                         [](const ::testing::TestParamInfo<Engine>& info) { return std::string(info.param.name); });

}  // namespace
