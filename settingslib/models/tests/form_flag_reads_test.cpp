// The hook after a setting string reads the paper size and the form flags in each class's own order.
#include <string>
#include <vector>

#include "settingslib/models/tests/every_class.h"
#include "settingslib/models/tests/read_order.h"

namespace modeltest {
namespace {

class FormFlagReads : public EveryClassTest {};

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
  for (const auto& c : cases) {
    SCOPED_TRACE(c.className);
    const RegisteredClass* found = nullptr;
    for (const RegisteredClass& r : EveryClass())
      if (r.className == c.className && !found) found = &r;
    ASSERT_NE(found, nullptr);
    ASSERT_TRUE(InstallClass(*found));
    Given({{8, 77}, {6, 0}});
    SinkScope s;
    ASSERT_NE(Open(kLogTrace | kLogVerbose), nullptr);
    h->object->CreatePDInfo();
    h->object->SetAttributeTrueFunc();
    EXPECT_EQ(Only(ItemReads(s.sink.Texts(), std::string(c.className) + "::SetAttributeTrueFunc()"), {6, 8}),
              c.reads);
    Close();
  }
}

}  // namespace
}  // namespace modeltest
