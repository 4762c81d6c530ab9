// The Vantoro2FO printer class: its registrations, members, the staple positions with the four-point positions,
// smoothing, the staple rules, the finisher device converter and the smoothing status fields.
#include <string>
#include <vector>

#include "settingslib/models/tests/vantoro2_items.h"
#include "settingslib/models/vantoro/vantoro2fo.h"

namespace {

using namespace modeltest;

class Vantoro2FO : public ModelTest {
 protected:
  void SetUp() override {
    Install(catalogue::Vantoro2FODriverName(3), "6.9.0.12", Vantoro2FOItems);
    StartItems();
  }
};

TEST_F(Vantoro2FO, RegistrationsAndMembers) {
  std::vector<RegistrationCase> cases;
  for (int n = 0; n < catalogue::kVantoro2ModelCount; ++n)
    cases.push_back({catalogue::Vantoro2FODriverName(n), "6.9.0.12", typeid(CQvDdmVantoro2FO), 1022,
                     catalogue::kVantoro2FOFirstModelId + n, kKindPrinter});
  cases.push_back({catalogue::Vantoro2FODriverName(0), "6.9.0.11"});
  RunRegistrationCases(cases, Vantoro2FOItems);
  Install(catalogue::Vantoro2FODriverName(3), "6.9.0.12", Vantoro2FOItems);
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const std::vector<std::string> converters = Names(h->object->converters);
  ASSERT_EQ(converters.size(), 193u);
  EXPECT_EQ(std::vector<std::string>(converters.end() - 3, converters.end()),
            (std::vector<std::string>{"AC_Staple", "AC_TextSmoothing", "AC_LineSmoothing"}));
  const std::vector<std::string> rules = Names(h->object->rules);
  ASSERT_EQ(rules.size(), 155u);
  EXPECT_EQ(rules[rules.size() - 11], "CSR_PAPERSIZEtoSTAPLEPOSITION");
  EXPECT_EQ(rules.back(), "CSR_STAPLEPOSITIONtoPUNCHPOSITION");
  EXPECT_EQ(Names(h->object->deviceConverters).back(), "DEVAC_Finisher");
  RunMarginCases({{"a4", {500, 500, 500, 500}, 1}, {"JENVCHOU4", {450, 0, 450, 0}, 0}, {"User21", {0, 0, 0, 0}, 0}});
}

// Staple positions by the turn of the sheet; the four-point positions with the finisher of type 4 only, each
// with one oriented form.
TEST_F(Vantoro2FO, StaplesAndSmoothing) {
  RunSettings(
      {
          {"Staple:TopQuad", {{807, 4}, {794, 1}}, 1, {{326, 2313}, {342, 0}}},
          {"Staple:TopQuad", {{807, 4}, {794, 1}, {7, 2}}, 1, {{326, 2827}}},
          {"Staple:TopQuad", {}, 0},
          {"Staple:LeftQuadPORT", {{807, 4}, {794, 1}, {7, 2}}, 1, {{326, 2827}, {7, 1}}},
          {"Staple:LeftQuadLAND", {{807, 4}, {794, 1}}, 0},
          {"Staple:BottomQuadLAND", {{807, 4}, {794, 1}}, 1, {{326, 3084}, {7, 2}}},
          {"Staple:topleft", {{7, 2}}, 1, {{326, 774}}},
          {"Staple:UpperLeft", {{807, 0}, {1058, 0}}, 0},
          {"Staple:None", {{807, 0}, {1058, 0}, {326, 771}}, 1, {{326, 0}}},
          {"Staple:UpperLeft", {{807, kAbsent}}, 1, {{326, 259}}},
          {"Staple:LeftQuad", {{807, kAbsent}}, 0},
          {"Staple:UpperLeftLAND", {{295, 2}}, 1, {{326, 259}, {7, 2}}},
          {"Staple:BottomDouble", {}, 1, {{326, 514}}},
          {"Staple:MixSize2", {}, 1, {{326, 1799}, {342, 1}}},
          {"TextSmoothing:yes", {}, 1, {{475, 1}}},
          {"TextSmoothing:On", {}, 0},
          {"LineSmoothing:No", {{478, 1}}, 1, {{478, 0}}},
      },
      kWorkingOnly);
}

TEST_F(Vantoro2FO, StapleRules) {
  RunRules({
      {"Copies:1", {{326, 2827}, {266, 12}}, ""},
      {"Copies:1", {{8, 8}, {326, 2827}, {266, 12}}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", {{326, 2313}, {266, 12}}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", {{8, 290}, {326, 3084}, {266, 12}}, ""},
      {"Copies:1", {{326, 2827}, {266, 23}}, "OUTBINtoSTAPLEPOSITION"},
      {"Copies:1", {{326, 0}, {266, 23}}, ""},
      {"Copies:1", {{326, 2827}, {266, 12}, {267, 1}}, ""},
      {"Copies:1", {{326, 2827}, {266, 12}, {267, 2}}, "MARGINSIDEtoSTAPLEPOSITION"},
      {"Copies:1", {{326, 3084}, {266, 12}, {267, 2}}, ""},
      {"Copies:1", {{326, 3084}, {266, 12}, {16, 3}}, "DUPLEXtoSTAPLEPOSITION"},
      {"Copies:1", {{326, 2827}, {266, 12}, {344, 771}}, "STAPLEto3PUNCH"},
      {"Copies:1", {{326, 259}, {266, 12}, {344, 771}}, ""},
      {"Copies:1", {{326, 3084}, {266, 12}, {344, 257}}, "STAPLEPOSITIONtoPUNCHPOSITION"},
      {"Copies:1", {{8, 12}, {804, 1}, {326, 774}, {266, 12}, {344, 257}, {445, 2}}, "STAPLEto3PUNCH"},
      {"Copies:1", {{8, 3}, {326, 774}, {266, 12}, {344, 514}, {445, 1}}, "STAPLEto3PUNCH"},
      {"Copies:1", {{8, 3}, {326, 774}, {266, 12}, {344, 514}, {445, 1}, {7, 2}}, ""},
      {"Copies:1", {{326, 2827}, {266, 12}, {497, 1}}, ""},
      {"Copies:1", {{265, 4}, {388, 84}, {444, 1}}, ""},
      {"Copies:1", {{265, 4}, {388, 96}, {444, 1}}, "OUTPUTSELECTtoPAPERTYPE"},
  });
}

TEST_F(Vantoro2FO, FinisherAndStatus) {
  RunOptionCases({
      {"four-point staple with finisher 16", {{326, 3084}}, 1, {{326, 0}}},
      {"four-point staple with finisher 4", {{807, 4}, {794, 1}, {326, 3084}}, 1, {{326, 3084}}},
      {"two-point staple with finisher 16", {{326, 771}}, 1, {{326, 771}}},
  });
  RunStatusFields({
      {{{475, 1}}, 192, 1}, {{{478, 0}}, 1068, 2}, {{{475, 5}}, 192, 0}, {{{447, 1}}, 350, 4},
  });
}

}  // namespace
