#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "settingslib/catalogue/driver_catalogue.h"
#include "settingslib/models/tests/model_fixture.h"
#include "settingslib/rules/memory_size_kit.h"
#include "settingslib/rules/model_base.h"
#include "settingslib/rules/model_kit.h"

namespace {

using namespace modeltest;

class CMemoryModel : public CQvDdmBase {
 public:
  using CQvDdmBase::CQvDdmBase;
  int GetUserFormIndex(LONG code) override { return UserFormIndexNone(code); }
};

class MemorySizeKit : public ModelTest {
 protected:
  void SetUp() override {
    model = std::make_unique<InstallUnregistered<CMemoryModel>>(
        machine, std::string(catalogue::kFixtel7100Pcl.name), "2.0.0.0", kKindPrinter, 0, 1);
  }
  void TearDown() override {
    ModelTest::TearDown();
    model.reset();
  }
  std::unique_ptr<InstallUnregistered<CMemoryModel>> model;
};

constexpr MemorySize kSizes[] = {{9, 1024}, {11, 1536}, {9, 4096}};

// The first row of the record's choice gives the size, else the default; without a default nothing is
// written or traced.
TEST_F(MemorySizeKit, SizeByTheChoice) {
  struct Case {
    SHORT choice;
    LONG otherwise;
    LONG written;  // -1: item 1428 left at its start value 7
    const char* traced;
  } cases[] = {
      {9, 512, 1024, "1024"}, {11, 512, 1536, "1536"}, {3, 512, 512, "512"},
      {0, 2048, 2048, "2048"}, {11, kNoMemorySize, 1536, "1536"}, {3, kNoMemorySize, -1, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.choice << " " << c.otherwise);
    CMemoryItems::items.clear();
    Given({{1428, 7}});
    SinkScope s;
    ASSERT_NE(Open(kLogTrace), nullptr);
    ASSERT_EQ(h->object->CreatePDInfo(), 1);
    DeviceInfo info{};
    info.sMemorySelect = c.choice;
    {
      CTraceScope scope(u"", u"memory", nullptr, kLogTrace);
      WriteMemorySize(*h->object, scope, &info, kSizes, c.otherwise);
    }
    EXPECT_EQ(Working(1428), c.written == -1 ? 7 : c.written);
    const auto lines = s.sink.Texts();
    for (const char* size : {"512", "1024", "1536", "2048", "4096"})
      EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string(size)), c.traced && std::string(size) == c.traced)
          << size;
    Close();
  }
}

// The step form a device update runs, with a record missing.
TEST_F(MemorySizeKit, StepAndNoRecord) {
  CMemoryItems::items.clear();
  Given({{1428, 7}});
  ASSERT_NE(Open(), nullptr);
  ASSERT_EQ(h->object->CreatePDInfo(), 1);
  CTraceScope scope(u"", u"memory", nullptr, 0);
  constexpr DeviceStep kStep = MemorySizeWrite<kSizes, 512>;
  kStep(*h->object, scope, nullptr);
  EXPECT_EQ(Working(1428), 7);
  DeviceInfo info{};
  info.sMemorySelect = 11;
  kStep(*h->object, scope, &info);
  EXPECT_EQ(Working(1428), 1536);
}

}  // namespace
