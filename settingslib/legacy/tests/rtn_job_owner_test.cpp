#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "platform/spool/winspool.h"
#include "settingslib/frame/messages.h"
#include "settingslib/legacy/rtn/rtn_job_owner.h"
#include "settingslib/legacy/rtn/rtn_stores.h"
#include "settingslib/legacy/tests/rtn_machine.h"

namespace {

rtntest::Printer Of(const char* name, const char* mainFile) {
  rtntest::Printer p;
  p.name = name;
  p.driver = std::string("RTN Driver ") + name;
  p.mainFile = mainFile;
  p.dataSize = 2000;
  return p;
}

// Opening the printers once lets the spooler place their drivers' keys.
void Open(std::initializer_list<const char*> printers) {
  for (const char* name : printers) {
    HANDLE h = nullptr;
    ASSERT_TRUE(OpenPrinterA(name, &h, nullptr)) << name;
    ClosePrinter(h);
  }
}

}  // namespace

TEST(RtnJobOwner, Nt4KindsNamesAndRefusals) {
  rtntest::Machine machine(rtntest::Xp());
  machine.Add(Of("C0", "rtnpg0.dll"));
  machine.Add(Of("C3", "rtnfx3.dll"));
  Open({"C0", "C3"});
  rtntest::UseLayout(1, 7);
  ASSERT_EQ(NT40SetJobOwnerRtn("C0", 0, "Owner"), 1);
  EXPECT_EQ(NT40ReadPdField0x10Rtn("C0"), 2u);  // interface kind 0 is stored as 2
  int kind = -1;
  char name[64] = {};
  EXPECT_EQ(NT40GetJobOwnerRtn("C0", &kind, name), 1);
  EXPECT_EQ(kind, 0);
  EXPECT_STREQ(name, "Owner");
  // Class 0 keeps 25 characters; a name over 32 and kind 5 are refused with nothing written.
  ASSERT_EQ(NT40SetJobOwnerRtn("C0", 2, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123"), 1);
  NT40GetJobOwnerRtn("C0", &kind, name);
  EXPECT_EQ(kind, 2);
  EXPECT_STREQ(name, "ABCDEFGHIJKLMNOPQRSTUVWXY");
  for (auto [k, n] : {std::pair{1, std::string(33, 'N')}, std::pair{5, std::string("Five")}, std::pair{6, std::string("X")}}) {
    SetLibraryLastError(0);
    EXPECT_EQ(NT40SetJobOwnerRtn("C0", k, n.c_str()), 0) << k;
    EXPECT_EQ(GetLibraryLastError(), 87u) << k;
    NT40GetJobOwnerRtn("C0", &kind, name);
    EXPECT_EQ(kind, 2) << k;
    EXPECT_STREQ(name, "ABCDEFGHIJKLMNOPQRSTUVWXY") << k;
  }
  // Class 3 on a later layout: kind 5 keeps its user name in its own field.
  rtntest::UseLayout(1, 9);
  ASSERT_EQ(NT40SetJobOwnerRtn("C3", 5, "Kind Five"), 1);
  EXPECT_EQ(NT40GetJobOwnerRtn("C3", &kind, name), 1);
  EXPECT_EQ(kind, 5);
  EXPECT_STREQ(name, "Kind Five");
  EXPECT_EQ(NT40SetJobOwnerRtn("C3", 3, "Three"), 0);  // classes 2 to 5 keep kinds 0, 1 and 2 only
}

TEST(RtnJobOwner, Windows95) {
  rtntest::Machine machine(rtntest::Win98());
  machine.Add(Of("C3", "rtnfx3.drv"));
  machine.Add(Of("C0", "rtnpg0.drv"));
  Open({"C0", "C3"});
  rtntest::UseLayout(3, 7);
  EXPECT_EQ(Win95SetJobOwnerRtn("C3", 5, "Five"), 0);  // kind 5 is NT 4's only on classes 2 to 5
  ASSERT_EQ(Win95SetJobOwnerRtn("C3", 1, "One"), 1);
  EXPECT_EQ(Win95ReadPdField0xCRtn("C3"), 0u);
  int kind = -1;
  char name[64] = {};
  EXPECT_EQ(Win95GetJobOwnerRtn("C3", &kind, name), 1);
  EXPECT_EQ(kind, 1);
  EXPECT_STREQ(name, "One");
  rtntest::UseLayout(3, 3);
  SetLibraryLastError(0);
  EXPECT_EQ(Win95SetJobOwnerRtn("C0", 3, "Three"), 0);  // layouts 1 to 6 keep stored kinds 0 to 2
  EXPECT_EQ(GetLibraryLastError(), 87u);
}

// A job-owner store that cannot be read gives no job owner: 0, and the caller's kind and name stay.
TEST(RtnJobOwner, AnUnreadableStoreGivesNoOwner) {
  for (const auto& system : {rtntest::Xp(), rtntest::Win98()}) {
    rtntest::Machine machine(system);
    rtntest::Printer p = Of("C0", machine.w95 ? "rtnpg0.drv" : "rtnpg0.dll");
    p.dataSize = 0;
    machine.Add(p);
    Open({"C0"});
    rtntest::UseLayout(machine.w95 ? 3 : 1, 9);
    int kind = -1;
    char name[64] = "kept";
    EXPECT_EQ(machine.w95 ? Win95GetJobOwnerRtn("C0", &kind, name) : NT40GetJobOwnerRtn("C0", &kind, name), 0);
    EXPECT_EQ(kind, -1);
    EXPECT_STREQ(name, "kept");
  }
}
