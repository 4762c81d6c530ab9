#include <gtest/gtest.h>

#include "platform/spool/devmode.h"
#include "settingslib/frame/tests/trace_support.h"
#include "settingslib/frame/trace.h"
#include "settingslib/legacy/legacy_system.h"
#include "settingslib/legacy/rtn/rtn_dispatch.h"
#include "settingslib/legacy/rtn/rtn_stores.h"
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
  for (auto c : sources) EXPECT_EQ(MapPaperSourceStatusRtn(c.code), c.reported) << c.code;
  int paper = -1;
  EXPECT_EQ(MapMarginPaperWordRtn(nullptr, 2096, &paper), 1);
  EXPECT_EQ(paper, 265);
  EXPECT_EQ(MapMarginPaperWordRtn(nullptr, 2080, &paper), 1);
  EXPECT_EQ(paper, 1);
  EXPECT_EQ(MapMarginPaperWordRtn(nullptr, 2099, &paper), 0);
  EXPECT_EQ(paper, 1);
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
  SinkScope sink;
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
    ASSERT_EQ((nt ? NT40WritePdField0x46ERtn : Win95WritePdField0x257Rtn)("RTN", "Secret"), 1) << nt;
    struct Case {
      int driverClass;
      const char* expected;
    } cases[] = {{2, "Secret"}, {3, "Secret"}, {5, "Secret"}, {4, "untouched"}, {0, "untouched"}};
    for (const Case& c : cases) {
      rtntest::UseLayout(nt ? 1 : 3, 9, c.driverClass);
      char buffer[30] = "untouched";
      ReadSecurityUserNameRtn("RTN", buffer);
      EXPECT_STREQ(buffer, c.expected) << nt << " class " << c.driverClass;
    }
    char buffer[30] = "untouched";
    rtntest::UseLayout(nt ? 1 : 3, 9, 2);
    ReadSecurityUserNameRtn("Nobody", buffer);  // no printer data
    EXPECT_STREQ(buffer, "untouched") << nt;
  }
}
