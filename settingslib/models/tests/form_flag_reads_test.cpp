// The hook after a setting string reads the paper size and the form flags in each class's own order.
#include <string>
#include <vector>

#include "settingslib/models/tests/every_class.h"
#include "settingslib/models/tests/read_order.h"

namespace modeltest {
namespace {

class FormFlagReads : public EveryClassTest {
 protected:
  // The hook of `className` over paper size `paper` and flags 0: the reads of 6 and 8 under its scope.
  std::vector<unsigned> HookReads(const char* className, LONG paper);
};

std::vector<unsigned> FormFlagReads::HookReads(const char* className, LONG paper) {
  const RegisteredClass* found = nullptr;
  for (const RegisteredClass& r : EveryClass())
    if (r.className == className && !found) found = &r;
  EXPECT_NE(found, nullptr);
  if (!found || !InstallClass(*found)) return {};
  Given({{8, paper}, {6, 0}});
  SinkScope s;
  if (!Open(kLogTrace | kLogVerbose)) return {};
  h->object->CreatePDInfo();
  h->object->SetAttributeTrueFunc();
  const std::vector<unsigned> reads =
      Only(ItemReads(s.sink.Texts(), std::string(className) + "::SetAttributeTrueFunc()"), {6, 8});
  Close();
  return reads;
}

TEST_F(FormFlagReads, PaperAndFlagsInEachClasssOrder) {
  using V = std::vector<unsigned>;
  const V flagsFirst = {6, 8}, paperFirst = {8, 6}, paperAgain = {8, 6, 8};
  // With a paper size no table maps, so that a class reading it again does.
  const struct {
    const char* className;
    V reads;
  } cases[] = {
      {"CQvDdmBilvarn26", flagsFirst},     {"CQvDdmSelmontLite", flagsFirst},  {"CQvDdmFostrel_a", flagsFirst},
      {"CQvDdmTolvar", paperAgain},        {"CQvDdmKetrov", paperAgain},       {"CQvDdmKetrovFO", paperAgain},
      {"CQvDdmKetrov2", paperAgain},       {"CQvDdmOrbaldi2_PL2", paperAgain}, {"CQvDdmOrbaldiPL_uKRW", paperAgain},
      {"CQvDdmTembrol", paperAgain},       {"CQvDdmVantoro2PL", paperAgain},   {"CQvDdmVantoro2FO", paperAgain},
      {"CQvDdmDorvelVup", paperFirst},     {"CQvDdmPontisk_a", paperFirst},    {"CQvDdmYostra", paperFirst},
      {"CQvDdmVantoro2", paperFirst},      {"CQvDdmZimeko", paperFirst},       {"CQvDdmPruvel", paperFirst},
      {"CQvDdmRenvolt", paperFirst},       {"CQvDdmDesprin", paperFirst},      {"CQvDdmOrbaldi", paperFirst},
  };
  for (const auto& c : cases) EXPECT_EQ(HookReads(c.className, 77), c.reads) << c.className;
  // A paper size the class's paper-code table maps (A4) is read once, whatever the class reads for one it
  // does not map.
  for (const char* className : {"CQvDdmTolvar", "CQvDdmKetrov", "CQvDdmKetrovFO", "CQvDdmKetrov2",
                                "CQvDdmOrbaldi2_PL2", "CQvDdmOrbaldiPL_uKRW", "CQvDdmTembrol", "CQvDdmVantoro2PL",
                                "CQvDdmVantoro2FO"})
    EXPECT_EQ(HookReads(className, 9), paperFirst) << className;
}

}  // namespace
}  // namespace modeltest
