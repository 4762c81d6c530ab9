// Model tests on either system family: objects made after Use9xFamily() take the Windows 9x family's
// version code, while the printer's driver stays where the NT family keeps it (the fixture installs drivers
// there only).
#pragma once

#include <gtest/gtest.h>

#include "platform/machine/machine.h"
#include "settingslib/ddm/ddm_driver.h"
#include "settingslib/models/tests/model_fixture.h"

namespace modeltest {

class TwoFamilyTest : public ModelTest {
 protected:
  void TearDown() override {
    ModelTest::TearDown();
    ResetOsVersionCodeForTests();
  }
  void Use9xFamily() {
    plat::MachineInfo info;
    info.platformId = 1;
    info.major = 4;
    info.minor = 10;
    machine.SetMachine(info);
    ResetOsVersionCodeForTests();
    ASSERT_NE(GetOsVersionCode() & 0x100, 0u);
    machine.SetMachine(plat::MachineInfo{});
  }
  void UseNtFamily() {
    machine.SetMachine(plat::MachineInfo{});
    ResetOsVersionCodeForTests();
    ASSERT_NE(GetOsVersionCode() & 0x200, 0u);
  }
};

// The families a table of cases runs on.
enum class Family { Nt, W9x };
inline const char* FamilyName(Family f) { return f == Family::Nt ? "NT family" : "Windows 9x family"; }

}  // namespace modeltest
