/*
 * Checks that a printer's default device mode is corrected when its options or a user paper no
 * longer support the settings in it. Each case runs on a simulated NT and a simulated Windows 95
 * family machine, because the two keep the default in different places and their private fields
 * have different accessors and widths. Printer hides that difference: a case reads the default,
 * changes fields by Id, writes it back, runs the upkeep and reads it again. The layout, class and
 * model are process-wide choices, so they are set after the printer exists and before the upkeep
 * runs.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/spool/devmode.h"
#include "platform/spool/winspool.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/legacy/layoutmaps/rtn95_map.h"
#include "settingslib/legacy/layoutmaps/rtn_aliases.h"
#include "settingslib/legacy/layoutmaps/rtnnt_map.h"
#include "settingslib/legacy/legacy_engine.h"
#include "settingslib/legacy/rtn/rtn_classify.h"
#include "settingslib/legacy/rtn/rtn_current_model.h"
#include "settingslib/legacy/rtn/rtn_default_upkeep.h"
#include "settingslib/legacy/rtn/rtn_dispatch.h"
#include "settingslib/legacy/rtn/rtn_stores.h"
#include "settingslib/legacy/tests/rtn_machine.h"

namespace {

constexpr DWORD kLogs = kLogError | kLogWarning;
using Accessor = BYTE* (*)(void*);

// The default device-mode fields the cases look at, per generation.
enum Id { kSource, kBin, kOutPaper, kStaple, kStaplePos, kOffset1, kCoverBin };
// One field as found on each generation. The widths are kept beside the accessors because an
// accessor returns only a byte pointer, and the same field can differ in size.
struct Pair {
  Accessor nt, w95;
  size_t ntBytes, w95Bytes;
};
// Indexed by Id, so the rows must stay in the order of that enum. kOffset1 is the one entry whose
// width differs: 4 bytes on NT and 2 on Windows 95.
const Pair kFields[] = {
    {&NT40GetDmPaperSourceRtn, &W95GetDmPaperSourceRtn, 2, 2},
    {&NT40GetDmOutBinRtn, &W95GetDmOutBinRtn, 2, 2},
    {&NT40GetDmPaperSizeAt0x48Rtn, &W95GetDmOutPaperAt0x26Rtn, 2, 2},
    {&NT40GetDmStaplePositionAt0x460Rtn, &W95GetDmStaplePositionAt0x264Rtn, 2, 2},
    {&NT40GetDmStaplePositionAt0x47CRtn, &W95GetDmStaplePositionAt0x276Rtn, 2, 2},
    {&NT40GetDmOffsetCatch1Rtn, &W95GetDmOffsetCatch1Rtn, 4, 2},
    {&NT40GetDmCoverBinRtn, &W95GetDmCoverBinRtn, 2, 2},
};

// A printer "RTN" whose default device mode the cases read and write.
struct Printer {
  // Declared first, so the simulated machine exists before the constructor adds the printer to it
  // and outlives the other members.
  rtntest::Machine machine;
  bool nt;
  explicit Printer(bool isNt) : machine(isNt ? rtntest::Xp() : rtntest::Win98()), nt(isNt) {
    rtntest::Printer p;
    p.mainFile = nt ? "rtnpg2.dll" : "rtnpg2.drv";
    p.duplex = true;
    machine.Add(p);
    HANDLE h = nullptr;
    EXPECT_TRUE(OpenPrinterA("RTN", &h, nullptr));
    ClosePrinter(h);
    if (!nt) Write(Current());  // Windows 95 keeps the default in the registry
  }
  // The spooler's device mode of the printer.
  std::vector<BYTE> Current() const {
    HGLOBAL block = 0;
    BYTE* dm = nullptr;
    // An expectation is used because the fatal assertion macros only compile in functions
    // returning void.
    EXPECT_EQ(GetPrinterDevModeBlockRtn("RTN", &block, &dm, 0), 1);
    const auto* pub = reinterpret_cast<const DEVMODEA*>(dm);
    // Copies the public part plus the driver's private part, whose sizes the device mode itself
    // states. The copy is taken before the block is freed, so callers own plain memory.
    std::vector<BYTE> copy(dm, dm + pub->dmSize + pub->dmDriverExtra);
    FreeGlobalBlock(block);
    return copy;
  }
  // The default the upkeep works on: the spooler's device mode on NT, the registry value on
  // Windows 95.
  std::vector<BYTE> Default() const {
    if (nt) return Current();
    std::vector<BYTE> dm(sizeof(DEVMODEA) + 8000, 0);
    DWORD size = static_cast<DWORD>(dm.size());
    // Goes in as the buffer's capacity and comes back as the number of bytes read. Trimming to it
    // keeps unused buffer bytes out of later comparisons and writes.
    EXPECT_EQ(ReadDefaultDevModeRtn("RTN", dm.data(), &size), 1);
    dm.resize(size);
    return dm;
  }
  // A failed assertion here ends only this function, not the test that called it; the test goes on
  // with the old default and is reported as failed.
  void Write(const std::vector<BYTE>& dm) const {
    if (nt) {
      ASSERT_EQ(StorePrinterDefaultDevMode("RTN", reinterpret_cast<const DEVMODEA*>(dm.data()), nullptr, 0), 1);
    } else {
      ASSERT_EQ(Win95WriteDefaultDevModeValueRtn("RTN", dm.data(), static_cast<DWORD>(dm.size())), 1);
    }
  }
  int Get(const std::vector<BYTE>& dm, Id id) const {
    const Pair& p = kFields[id];
    const BYTE* at = (nt ? p.nt : p.w95)(const_cast<BYTE*>(dm.data()));
    int32_t v = 0;
    std::memcpy(&v, at, nt ? p.ntBytes : p.w95Bytes);
    // Only the field's own bytes are copied into the zeroed 32-bit value, so a 2-byte field must
    // be narrowed to regain its sign: the bytes FF FF read as 65535 and are returned as -1.
    return (nt ? p.ntBytes : p.w95Bytes) == 2 ? static_cast<int16_t>(v) : v;
  }
  void Set(std::vector<BYTE>& dm, Id id, int value) const {
    const Pair& p = kFields[id];
    BYTE* at = (nt ? p.nt : p.w95)(dm.data());
    const int32_t v = value;
    // Copies just the field's width from the low end of the value, so a 2-byte field does not
    // spill into the one behind it.
    std::memcpy(at, &v, nt ? p.ntBytes : p.w95Bytes);
  }
};

// Each pair is a byte offset into DeviceInfo and the value written there; {314, 2} puts 2 at byte
// 314. Options not listed stay 0, which counts as not reported. In the cases, 1 stands for an
// option that is present and 2 for one that is missing.
DeviceInfo Options(const std::vector<std::pair<size_t, SHORT>>& fields) {
  DeviceInfo info{};
  std::strcpy(reinterpret_cast<char*>(info.printerName), "RTN");
  info.logFlags = kLogs;
  for (const auto& [at, v] : fields) std::memcpy(reinterpret_cast<BYTE*>(&info) + at, &v, 2);
  return info;
}

}  // namespace

// Options now absent reset the default settings that need them; what the rules leave alone is stored back
// unchanged.
TEST(RtnDefaultUpkeep, MissingOptionsResetTheDefaults) {
  struct Case {
    const char* name;
    int driverClass, layout, model;
    std::vector<std::pair<Id, int>> before;
    std::vector<std::pair<size_t, SHORT>> options;
    // The expectations are kept per generation because the rules differ. With {296, 2} and {396,
    // 1}, NT keeps output bin 12 and staple 4, while Windows 95 resets them to 1 and 0.
    std::vector<std::pair<Id, int>> ntAfter, w95After;
  } cases[] = {
      {"no option reported", 2, 9, 9, {{kSource, 262}, {kStaple, 4}}, {}, {{kSource, 262}, {kStaple, 4}},
       {{kSource, 262}, {kStaple, 4}}},
      {"no three-tray unit", 2, 9, 9, {{kSource, 262}, {kCoverBin, 262}}, {{314, 2}, {318, 2}},
       {{kSource, 7}, {kCoverBin, 1}}, {{kSource, 7}, {kCoverBin, 1}}},
      {"three-tray unit present", 2, 9, 9, {{kSource, 262}, {kCoverBin, 3}}, {{314, 1}},
       {{kSource, 7}, {kCoverBin, 3}}, {{kSource, 7}, {kCoverBin, 3}}},
      {"group B without the finisher", 2, 9, 9, {{kStaple, 4}, {kStaplePos, 5}, {kBin, 12}}, {{296, 2}},
       {{kStaple, 0}, {kStaplePos, 0}, {kBin, 1}}, {{kStaple, 0}, {kStaplePos, 0}, {kBin, 1}}},
      // NT 4 needs both finishers missing, Windows 95 either.
      {"finisher gone, punch finisher kept", 0, 9, 1, {{kBin, 12}, {kStaple, 4}}, {{296, 2}, {396, 1}},
       {{kBin, 12}, {kStaple, 4}}, {{kBin, 1}, {kStaple, 0}}},
      {"both finishers gone", 0, 9, 1, {{kBin, 12}, {kStaple, 4}}, {{296, 2}, {396, 2}}, {{kBin, 1}, {kStaple, 0}},
       {{kBin, 1}, {kStaple, 0}}},
      // Windows 95 leaves rules 16 on to the older model 4 (layouts 8 and below) and to model 1000.
      {"model 4 on a later layout", 0, 9, 4, {{kBin, 12}, {kStaple, 4}}, {{296, 2}, {396, 2}},
       {{kBin, 1}, {kStaple, 0}}, {{kBin, 1}, {kStaple, 0}}},
      {"model 4 on an older layout", 0, 7, 4, {{kBin, 12}}, {{296, 2}, {396, 2}}, {{kBin, 1}}, {{kBin, 12}}},
      {"model 1000", 0, 9, 1000, {{kBin, 12}}, {{296, 2}, {396, 2}}, {{kBin, 1}}, {{kBin, 12}}},
      {"class 1 without the offset tray", 1, 3, 1, {{kOffset1, 1}}, {{286, 2}}, {{kOffset1, 0}}, {{kOffset1, 0}}},
      {"no large tray", 0, 7, 1, {{kSource, 11}}, {{294, 2}}, {{kSource, 7}}, {{kSource, 7}}},
      {"no 160 MB memory", 0, 7, 1, {{kOutPaper, 261}}, {{298, 2}}, {{kOutPaper, 9}}, {{kOutPaper, 9}}},
  };
  for (bool nt : {true, false}) {
    for (const Case& c : cases) {
      Printer p(nt);
      // The layout map follows the generation, 1 for NT and 3 for Windows 95. It is chosen once
      // the printer is built, so the setup cannot replace it.
      rtntest::UseLayout(nt ? 1 : 3, c.layout, c.driverClass);
      SetCurrentModelCodeRtn(c.model);
      std::vector<BYTE> dm = p.Default();
      for (const auto& [id, v] : c.before) p.Set(dm, id, v);
      p.Write(dm);
      // Read back after the write, so the comparison below is with what the store returns and not
      // with the buffer handed to it.
      const std::vector<BYTE> written = p.Default();
      DeviceInfo info = Options(c.options);
      // Starts at -1 so that the 0 expected on Windows 95 proves the call filled it in.
      int16_t layout = -1;
      ASSERT_EQ(ApplyDeviceInfoToDefaultDevModeRtn("RTN", &info, &layout), 1) << nt << " " << c.name;
      const std::vector<BYTE> after = p.Default();
      for (const auto& [id, v] : nt ? c.ntAfter : c.w95After)
        EXPECT_EQ(p.Get(after, id), v) << nt << " " << c.name << " field " << id;
      if (c.options.empty()) {
        // With no option reported the whole device mode must survive byte for byte, not just the
        // fields listed in the case.
        EXPECT_EQ(after, written) << nt;
      }
      if (!nt) {
        EXPECT_EQ(layout, 0) << "the copy's layout-code field";
      }
    }
  }
}

// A user paper registration checks the default duplex and output paper against the new sides; the user
// paper of another form number is left alone.
TEST(RtnDefaultUpkeep, UserPaperChecksTheDefaults) {
  // The cases register form 3 with the given sides. Output paper 264 belongs to that form, so
  // sides of 2000 by 1300 turn duplex 2 into 1; paper 262 belongs to another form and the same
  // sides leave duplex at 2. In class 0 it is the output paper that falls back to 9, while duplex
  // is kept.
  struct Case {
    const char* name;
    int driverClass;
    int outPaper, source;
    short duplex;
    int form;
    LONG longSide, shortSide;
    short duplexAfter;
    int outPaperAfter;
  } cases[] = {
      {"class 2 out of the duplex range", 2, 9, 1, 2, 3, 2000, 1300, 1, 9},
      {"class 2 within it", 2, 9, 1, 2, 3, 2970, 2100, 2, 9},
      {"another form's paper", 2, 262, 1, 2, 3, 2000, 1300, 2, 262},
      {"the same form's paper", 2, 264, 1, 2, 3, 2000, 1300, 1, 264},
      {"class 0 narrow duplex paper", 0, 8, 1, 2, 3, 2970, 1500, 2, 9},
      {"class 0 cassette too narrow", 0, 8, 2, 1, 3, 2970, 1700, 1, 9},
      {"class 0 cassette within", 0, 8, 2, 1, 3, 2970, 2100, 1, 8},
  };
  for (bool nt : {true, false}) {
    for (const Case& c : cases) {
      Printer p(nt);
      rtntest::UseLayout(nt ? 1 : 3, 9, c.driverClass);
      std::vector<BYTE> dm = p.Default();
      p.Set(dm, kOutPaper, c.outPaper);
      p.Set(dm, kSource, c.source);
      reinterpret_cast<DEVMODEA*>(dm.data())->dmDuplex = c.duplex;
      // dmFields states which public members are valid, so the duplex value is accompanied by its
      // bit.
      reinterpret_cast<DEVMODEA*>(dm.data())->dmFields |= DM_DUPLEX;
      p.Write(dm);
      ASSERT_EQ(FixDefaultsForUserFormRtn("RTN", c.form, c.longSide, c.shortSide, kLogs), 1) << c.name;
      const std::vector<BYTE> after = p.Default();
      EXPECT_EQ(reinterpret_cast<const DEVMODEA*>(after.data())->dmDuplex, c.duplexAfter) << nt << " " << c.name;
      EXPECT_EQ(p.Get(after, kOutPaper), c.outPaperAfter) << nt << " " << c.name;
    }
  }
}

// Through the core: a device information set adjusts the default device mode before the options are stored.
TEST(RtnDefaultUpkeep, DeviceInformationSetAdjustsTheDefault) {
  for (bool nt : {true, false}) {
    Printer p(nt);
    // Here the layout and model come from classifying the printer, not from fixed test values as
    // in the cases above.
    ASSERT_EQ(ClassifyPrinterRtn("RTN", kLogs), 1);
    std::vector<BYTE> dm = p.Default();
    p.Set(dm, kSource, 262);
    p.Write(dm);
    DeviceInfo info = Options({{314, 2}, {318, 2}});
    // Enters through the dispatcher instead of calling the upkeep directly, which shows that
    // setting device information triggers it. Source 262 must become 7, the same outcome as in the
    // case without a three-tray unit.
    ASSERT_EQ(LO_SetDeviceInfoDispatch(&info), 1) << nt;
    ASSERT_EQ(ClassifyPrinterRtn("RTN", kLogs), 1);
    EXPECT_EQ(p.Get(p.Default(), kSource), 7) << nt;
  }
}
