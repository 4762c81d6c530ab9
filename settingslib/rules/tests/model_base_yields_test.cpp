// The model base's traced methods yield once before they open their scope, as every model method does.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/win/simulated_sleep.h"
#include "settingslib/frame/registry.h"
#include "settingslib/frame/tests/trace_support.h"
#include "settingslib/frame/trace.h"
#include "settingslib/rules/model_base.h"

namespace {

// The using-declaration republishes CheckDriverVersion in the public part, so the test's lambda
// can call it like the other methods. Both log bits are switched on because the test looks at the
// rows the scopes write.
class TracedBase : public CQvDdmBase {
 public:
  TracedBase() : CQvDdmBase(kLogTrace | kLogVerbose, "P", "D", kKindPrinter, 0, 1, 0x01000000, 46) {}
  using CQvDdmBase::CheckDriverVersion;
};

TEST(ModelBaseYields, TracedMethodsYieldBeforeTheirScope) {
  plat::testing::ScopedSimulatedSleep simulated;
  std::string text;
  // A bare scope is measured first, so the expectation below is relative: if it yields n times
  // before its first row, each method has to yield n + 1 times. A negative count could not serve
  // as that base, hence the assertion before anything else runs.
  const long scope = YieldsBeforeFirstRow([] { CTraceScope s(u"", u"b", nullptr, kLogTrace | kLogVerbose); }, &text);
  ASSERT_GE(scope, 0);
  TracedBase o;
  HGLOBAL block = 0;
  DWORD size = 0;
  // CreatePrinterDC may fill this from inside the table, and the calls run in table order. It is
  // released only at the end, after the last use of the object.
  HDC dc = nullptr;
  std::vector<BYTE> record(4096);
  const std::vector<std::pair<const char*, std::function<void()>>> calls = {
      {"CheckDriverVersion", [&] { o.CheckDriverVersion(); }},
      {"SetDefaultPrinter", [&] { o.SetDefaultPrinter(0); }},
      {"ResetDefaultPrinter", [&] { o.ResetDefaultPrinter(); }},
      {"CreatePrinterDC", [&] { o.CreatePrinterDC(&dc); }},
      {"ResetPrinterDC", [&] { o.ResetPrinterDC(nullptr); }},
      {"DeletePrinterDC", [&] { o.DeletePrinterDC(nullptr, 0); }},
      {"GetNonDevDat", [&] { o.GetNonDevDat(&block, &size); }},
      {"SetNonDevDat", [&] { o.SetNonDevDat(0, &size); }},
      {"OperateNonDevDat", [&] { o.OperateNonDevDat(0, 1); }},
      {"OperateNonDevDat_DW", [&] { o.OperateNonDevDat_DW(0, 1); }},
      {"GetHeaderFooter", [&] { o.GetHeaderFooter(record.data()); }},
      {"SetHeaderFooter", [&] { o.SetHeaderFooter(record.data()); }},
      {"MergeFaxAddressEntry", [&] { o.MergeFaxAddressEntry(); }},
      {"ApplyFaxSendEntry", [&] { o.ApplyFaxSendEntry(); }},
  };
  for (const auto& [name, call] : calls) {
    std::string first;
    EXPECT_EQ(YieldsBeforeFirstRow(call, &first), scope + 1) << name;
    EXPECT_NE(first.find(std::string("CQvDdmBase::") + name), std::string::npos) << name << ": " << first;
  }
  // Before an object is made, the device mode is refused without a scope: the yield alone.
  const uint64_t before = plat::testing::SimulatedYieldsLeftOut();
  EXPECT_EQ(o.SetDevmode(nullptr), 0);
  EXPECT_EQ(plat::testing::SimulatedYieldsLeftOut() - before, 1u);
  if (dc) o.DeletePrinterDC(dc, 0);
}

}  // namespace
