// A model class whose driver data cannot be built, installed under a driver of its own: its device record must
// not be handed out as read.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "settingslib/catalogue/driver_catalogue.h"
#include "settingslib/models/tests/model_fixture.h"

namespace modeltest {

template <class C>
class WithoutDriverData : public C {
 public:
  using C::C;
  int CreatePDInfo() override { return 0; }
};

// The fixture's printer made a `C` without driver data for the test's lifetime: GetDeviceInfo of the open
// object answers 0 and the device export gives no record.
class NoDeviceRecordTest : public ModelTest {
 protected:
  template <class C>
  void ExpectNoDeviceRecord(const char* what, LONG typeDetail, LONG modelId, void (*items)()) {
    SCOPED_TRACE(what);
    InstallUnregistered<WithoutDriverData<C>> reg(machine, std::string(catalogue::kFixtel42Pcl.name), "9.0.0.0",
                                                  kKindPrinter, typeDetail, modelId);
    items();
    ASSERT_NE(Open(), nullptr);
    DeviceInfo d{};
    EXPECT_EQ(h->object->GetDeviceInfo(&d), 0);
    Close();
    DeviceInfo* handedOut = qvPAPI_CreateDevice(printer.c_str(), 0);
    EXPECT_EQ(handedOut, nullptr);
    if (handedOut) qvPAPI_DestroyDevice(handedOut);
  }
};

}  // namespace modeltest
