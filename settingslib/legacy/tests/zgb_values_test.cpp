#include <gtest/gtest.h>

#include <vector>

#include "platform/spool/devmode.h"
#include "platform/testing/fixture.h"
#include "platform/text/text.h"
#include "settingslib/frame/messages.h"
#include "settingslib/frame/tests/trace_support.h"
#include "settingslib/frame/trace.h"
#include "settingslib/legacy/legacy_handle.h"
#include "settingslib/legacy/zgb/zgb_values.h"

namespace {

struct Work {
  std::vector<BYTE> bytes = std::vector<BYTE>(sizeof(DEVMODEA) + 2048);
  LegacyPrinterHandle h{};
  Work() {
    dm()->dmSize = sizeof(DEVMODEA);
    dm()->dmDriverExtra = 2048;
    h.workDevmode = bytes.data();
    h.logFlags = kLogWarning;
  }
  DEVMODEA* dm() { return reinterpret_cast<DEVMODEA*>(bytes.data()); }
};

}  // namespace

TEST(ZgbValues, DuplexAndOrientationOfBothGenerations) {
  plat::testing::MachineFixture m;
  struct Row {
    int (*set)(LegacyPrinterHandle*, int, int);
    int code;
    short DEVMODEA::*field;
    short value;  // 0: unknown
    const char* warning;
  };
  const Row rows[] = {
      {Win95SetDuplexValueZgb2, 1, &DEVMODEA::dmDuplex, 1, nullptr},
      {Win95SetDuplexValueZgb2, 2, &DEVMODEA::dmDuplex, 3, nullptr},
      {Win95SetDuplexValueZgb2, 3, &DEVMODEA::dmDuplex, 2, nullptr},
      {Win95SetDuplexValueZgb2, 4, &DEVMODEA::dmDuplex, 0, "Duplex:Unknown Parameter"},
      {Win95SetDuplexValueZgb2, 0, &DEVMODEA::dmDuplex, 0, "Duplex:Unknown Parameter"},
      {Win95SetOrientationValueZgb2, 1, &DEVMODEA::dmOrientation, 1, nullptr},
      {Win95SetOrientationValueZgb2, 2, &DEVMODEA::dmOrientation, 2, nullptr},
      {Win95SetOrientationValueZgb2, 3, &DEVMODEA::dmOrientation, 0, "Orientation:Unknown Parameter"},
  };
  for (const Row& r : rows) {
    Work w;
    w.dm()->*r.field = 77;
    SetLibraryLastError(0);
    SinkScope sink;
    EXPECT_EQ(r.set(&w.h, r.code, 1), r.value ? 1 : 0) << r.code;
    EXPECT_EQ(w.dm()->*r.field, r.value ? r.value : 77) << r.code;
    const auto texts = sink.sink.Texts();
    if (r.warning) {
      ASSERT_EQ(texts.size(), 1u);
      EXPECT_NE(texts[0].find(r.warning), std::string::npos) << texts[0];
      EXPECT_EQ(GetLibraryLastError(), 87u);
    } else {
      EXPECT_TRUE(texts.empty());
      EXPECT_EQ(GetLibraryLastError(), 0u);
    }
  }
}
