/*
 * Checks the RTN calls whose result depends on the running system, the layout in use, the driver
 * class or the model. Where these matter, a test sets the machine first and then the layout,
 * because the calls read both from shared state and not from their arguments. The device mode and
 * user name tests look a printer up by name, once present and once missing. The fax tests work on
 * one FaxHandle, whose device mode carries the job file's name from the write to the query, delete
 * and clear calls.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/registry/registry.h"
#include "platform/spool/devmode.h"
#include "platform/win/path.h"
#include "settingslib/frame/tests/trace_support.h"
#include "settingslib/frame/trace.h"
#include "settingslib/legacy/layoutmaps/rtn95_map.h"
#include "settingslib/legacy/layoutmaps/rtnnt_map.h"
#include "settingslib/legacy/legacy_handle.h"
#include "settingslib/legacy/legacy_system.h"
#include "settingslib/legacy/rtn/rtn_dispatch.h"
#include "settingslib/legacy/rtn/rtn_stores.h"
#include "settingslib/legacy/rtn_fax.h"
#include "settingslib/legacy/tests/rtn_machine.h"

TEST(RtnDispatch, UserFormSizesFollowTheLayout) {
  for (bool nt : {true, false}) {
    plat::testing::MachineFixture m;
    m.SetMachine(nt ? rtntest::Xp() : rtntest::Win98());
    const int g = nt ? 1 : 3;
    LONG l = 0, s = 0;
    rtntest::UseLayout(g, 5);
    ConvertUserFormSizeRtn(1169, 827, &l, &s);
    EXPECT_EQ(l, 2970);
    EXPECT_EQ(s, 2100);
    // l and s still hold 2970 and 2100 here, so the next expectations also show that layout 3
    // writes the sizes through unconverted instead of leaving the outputs alone.
    rtntest::UseLayout(g, 3);
    ConvertUserFormSizeRtn(1169, 827, &l, &s);
    EXPECT_EQ(l, 1169);
    EXPECT_EQ(s, 827);
  }
}

TEST(RtnDispatch, StatusAndMarginTables) {
  EXPECT_EQ(MapOutBinStatusRtn(13), 23);
  EXPECT_EQ(MapOutBinStatusRtn(12), 12);
  struct {
    int code, reported;
  } sources[] = {{6, 12}, {19, 9}, {21, 11}, {17, 17}, {1, 1}, {9, 0}, {0, 0}};
  // The mapping must be applied only once: 19 becomes 9, but 9 as an input becomes 0. Codes 17, 1
  // and 0 come back as they went in.
  for (auto c : sources) EXPECT_EQ(MapPaperSourceStatusRtn(c.code), c.reported) << c.code;
  int paper = -1;
  EXPECT_EQ(MapMarginPaperWordRtn(nullptr, 2096, &paper), 1);
  EXPECT_EQ(paper, 265);
  EXPECT_EQ(MapMarginPaperWordRtn(nullptr, 2080, &paper), 1);
  EXPECT_EQ(paper, 1);
  // A word without a mapping answers 0 and leaves the output alone, so paper keeps the 1 of the
  // call before.
  EXPECT_EQ(MapMarginPaperWordRtn(nullptr, 2099, &paper), 0);
  EXPECT_EQ(paper, 1);
  // 0x10002 has 2 in its low word and 1 above it, so comparing the whole value with 2 would fail
  // here.
  EXPECT_TRUE(IsRtnModelCode2(0x10002));
  EXPECT_FALSE(IsRtnModelCode2(3));
}

TEST(RtnDispatch, PrinterDevModeBlock) {
  rtntest::Machine machine(rtntest::Xp());
  machine.Add(rtntest::Printer{});
  HGLOBAL block = 0;
  BYTE* dm = nullptr;
  ASSERT_EQ(GetPrinterDevModeBlockRtn("RTN", &block, &dm, kLogError), 1);
  ASSERT_NE(dm, nullptr);
  EXPECT_EQ(reinterpret_cast<DEVMODEA*>(dm)->dmDriverExtra, 6000);  // the printer's private part
  EXPECT_EQ(FreeGlobalBlock(block), 1);
  // The sink opens after the successful call, so the one text counted below belongs to the failed
  // lookup.
  SinkScope sink;
  // dm still points at the first result, so the null check below shows that a failure clears the
  // output and leaves no stale pointer.
  EXPECT_EQ(GetPrinterDevModeBlockRtn("Nobody", &block, &dm, kLogError), 0);
  EXPECT_EQ(block, 0u);
  EXPECT_EQ(dm, nullptr);
  EXPECT_EQ(sink.sink.Texts().size(), 1u);
}

// The security-print user name: read for driver classes 2, 3 and 5 only; other classes leave the buffer.
TEST(RtnDispatch, SecurityUserNameByDriverClass) {
  for (bool nt : {true, false}) {
    rtntest::Machine machine(nt ? rtntest::Xp() : rtntest::Win98());
    rtntest::Printer p;
    p.dataSize = 2000;
    machine.Add(p);
    rtntest::UseLayout(nt ? 1 : 3, 9);
    // The name is stored once per system and only the class changes afterwards, so an untouched
    // buffer for classes 4 and 0 comes from the class and not from missing data.
    ASSERT_EQ((nt ? NT40WritePdField0x46ERtn : Win95WritePdField0x257Rtn)("RTN", "Secret"), 1) << nt;
    struct Case {
      int driverClass;
      const char* expected;
    } cases[] = {{2, "Secret"}, {3, "Secret"}, {5, "Secret"}, {4, "untouched"}, {0, "untouched"}};
    for (const Case& c : cases) {
      rtntest::UseLayout(nt ? 1 : 3, 9, c.driverClass);
      // Filled afresh for each case; otherwise the "Secret" read for class 5 would still be there
      // when class 4 is checked.
      char buffer[30] = "untouched";
      ReadSecurityUserNameRtn("RTN", buffer);
      EXPECT_STREQ(buffer, c.expected) << nt << " class " << c.driverClass;
    }
    char buffer[30] = "untouched";
    // The last case left class 0, which never reads the name. Class 2 is set again so that only
    // the missing printer can keep the buffer as it was.
    rtntest::UseLayout(nt ? 1 : 3, 9, 2);
    ReadSecurityUserNameRtn("Nobody", buffer);  // no printer data
    EXPECT_STREQ(buffer, "untouched") << nt;
  }
}

namespace {

// An RTN handle of one model with its fax job block and a device mode with room for the fax-file names.
struct FaxHandle {
  plat::testing::MachineFixture m;
  LegacyPrinterHandle h{};
  PrnAPIEntry e{};
  BYTE option[16] = {};
  BYTE settings[1340] = {};
  std::vector<BYTE> job = std::vector<BYTE>(rtnfax::kBookSize, 0);
  std::vector<BYTE> devmode = std::vector<BYTE>(6000, 0);
  FaxHandle(const plat::MachineInfo& system, int16_t model) {
    m.SetMachine(system);
    // The model is the first 16-bit word of the option block.
    std::memcpy(option, &model, 2);
    e.optionBlock = option;
    e.fax = job.data();
    e.settings = settings;
    h.entry = &e;
    std::strcpy(h.printerName, "Fax");
    auto* dm = reinterpret_cast<DEVMODEA*>(devmode.data());
    dm->dmSize = sizeof(DEVMODEA);
    // The public part plus these 5000 bytes must fit in the 6000 allocated above.
    dm->dmDriverExtra = 5000;
    h.workDevmode = devmode.data();
    std::memcpy(job.data() + rtnfax::kTag, "TLVN001", 7);
    // The fax layout (100) of both generations.
    NT40ClassifyDriverVersionRtn("1.0.0", 3, nullptr, 0);
    W95ClassifyDriverVersionRtn("1.0.0", 3, nullptr, 0);
  }
  DWORD Mark() const {
    DWORD v;
    std::memcpy(&v, job.data() + rtnfax::kShowDialog, 4);
    return v;
  }
  void SetMark(DWORD v) { std::memcpy(job.data() + rtnfax::kShowDialog, &v, 4); }
  int Senders() {
    // Starts at -1 so that a count that was never written differs from a count of zero.
    int n = -1;
    CountFaxSenders("Fax", HKEY_CURRENT_USER, rtnfax::kSenderKey, &n);
    return n;
  }
};

}  // namespace

// The fax side by system generation and model: fax models work on their fax files and senders, other models
// succeed without effect, other systems answer 1 (the default device mode 0) and touch nothing.
TEST(RtnDispatch, FaxSideByModelAndSystem) {
  const plat::MachineInfo other = rtntest::System(2, 10, 0);
  struct Case {
    plat::MachineInfo system;
    int16_t model;
    bool works;  // a supported system and a fax model
    int hasFileElsewhere;
  } cases[] = {{rtntest::Xp(), 100, true, 0},   {rtntest::Xp(), 119, true, 0}, {rtntest::Xp(), 104, false, 0},
               {rtntest::Win98(), 107, true, 0}, {rtntest::Win98(), 5, false, 0}, {other, 100, false, 1}};
  for (const Case& c : cases) {
    FaxHandle f(c.system, c.model);
    const bool supported = GetOSType() != 0;
    SCOPED_TRACE(testing::Message() << "os " << GetOSType() << " model " << c.model);

    std::string name;
    ASSERT_EQ(WriteFaxJobFileRtn(&f.h, &name), 1);
    // The write answers 1 even when it does nothing, so only a non-empty name tells that a file
    // was made.
    EXPECT_EQ(!name.empty(), c.works);
    EXPECT_EQ(HasFaxJobFileRtn(&f.h), c.works ? 1 : c.hasFileElsewhere);
    if (c.works) {
      EXPECT_TRUE(std::filesystem::exists(plat::NativePath(name)));
    }
    EXPECT_EQ(DeleteFaxJobFileRtn(&f.h), 1);
    if (c.works) {
      EXPECT_FALSE(std::filesystem::exists(plat::NativePath(name)));
    }
    // Taken after the delete: that call removes the file but leaves its name in the device mode,
    // and the clear call then has something to change.
    const std::vector<BYTE> named = f.devmode;
    ClearFaxFileNamesRtn(&f.h);
    EXPECT_EQ(f.devmode != named, c.works);
    if (c.works) {
      EXPECT_EQ(HasFaxJobFileRtn(&f.h), 0);
    }

    // A sender with an entry name is saved for fax models only.
    f.job[rtnfax::kSender] = 'A';
    EXPECT_EQ(StoreFaxSenderInfoRtn(&f.h, f.job.data()), 1);
    if (supported) {
      EXPECT_EQ(f.Senders(), c.works ? 1 : 0);
    }
    EXPECT_EQ(StoreFaxJobToPrinterRtn(&f.h), c.works ? 0 : 1);  // the fax printer has no printer data here

    if (!supported) {
      const std::vector<BYTE> before = f.job;
      EXPECT_EQ(InitFaxJobRtn("Fax", f.devmode.data(), f.job.data()), 1);
      EXPECT_EQ(LoadFaxJobFileRtn("Fax", f.devmode.data(), f.job.data()), 1);
      EXPECT_EQ(StoreFaxSendersRtn(&f.h, nullptr), 1);
      EXPECT_EQ(f.job, before);
      EXPECT_EQ(StoreFaxModelDefaultDevModeRtn(&f.h, f.devmode.data()), 0);
      // Nothing is written on this system, so the mark of 1 is neither lowered nor lost.
      f.SetMark(1);
      EXPECT_EQ(WriteFaxJobFileKeepMarkRtn(&f.h, &name), 1);
      EXPECT_EQ(f.Mark(), 1u);
    } else if (!c.works) {
      EXPECT_EQ(StoreFaxModelDefaultDevModeRtn(&f.h, f.devmode.data()), 1);
    }
  }
}

// The keep-mark write: a first field of 1 is written as 0 and set back only after a good write.
TEST(RtnDispatch, FaxFileKeepMarkWrite) {
  for (bool nt : {true, false}) {
    FaxHandle f(nt ? rtntest::Xp() : rtntest::Win98(), 100);
    struct Case {
      DWORD mark;
      bool broken;  // a destination that cannot be written
      int result;
      DWORD after;
    } cases[] = {{1, false, 1, 1}, {1, true, 0, 0}, {0, false, 1, 0}, {2, false, 1, 2}, {2, true, 0, 2}};
    // One handle serves all cases, so the record count and mark are set again each time. With mark
    // 1 and a broken record, the mark is lowered to 0, the write fails and 0 stays; a mark of 2 is
    // never changed, so it is still 2 after a failure.
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << nt << " mark " << c.mark << " broken " << c.broken);
      const int16_t count = c.broken ? 1 : 0;
      std::memcpy(f.job.data() + rtnfax::kCount, &count, 2);  // record 0 is all zero: no destination type
      f.SetMark(c.mark);
      std::string name;
      EXPECT_EQ(WriteFaxJobFileKeepMarkRtn(&f.h, &name), c.result);
      EXPECT_EQ(f.Mark(), c.after);
      EXPECT_EQ(name.empty(), c.result == 0);
      if (c.result) {
        EXPECT_EQ(HasFaxJobFileRtn(&f.h), 1);
        // The file is deleted while the device mode still names it; clearing the names afterwards
        // lets the next case start without a job file.
        EXPECT_EQ(DeleteFaxJobFileRtn(&f.h), 1);
        ClearFaxFileNamesRtn(&f.h);
      }
    }
  }
}
