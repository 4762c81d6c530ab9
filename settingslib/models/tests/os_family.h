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
