// The device options of CQvDdmZubrin: the device rules that refuse an update and the converters that bring the
// print settings in line with the installed options.

#include "settingslib/catalogue/zubrin_drivers.h"
#include "settingslib/models/tests/zubrin_items.h"
#include "settingslib/models/zubrin/zubrin.h"

namespace {

using namespace modeltest;

// Runs device option updates against the Zubrin driver and checks the answer, the items left
// afterwards and the rule named by a refusal. Each case changes a few items on top of the values
// from ZubrinItems, where the tray module 805 is 1 and the user, owner and address texts are
// empty. A row without texts therefore tests the empty name.
class ZubrinOptions : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::ZubrinDriverName(), "6.9.0.6", ZubrinItems); }
};

TEST_F(ZubrinOptions, TraysWithoutTheTrayModule) {
  // Only the value 3 is replaced, and only when 805 is 0: item 265 falls back to 7, the cover and
  // insert trays to 1 and 4116 to 0. If 4116 is absent, nothing is corrected, so 265 and 407 stay
  // at 3.
  RunOptionCases({
      {"no tray module", {{805, 0}, {265, 3}, {407, 3}, {408, 3}, {409, 3}, {4116, 3}}, 1,
       {{265, 7}, {407, 1}, {408, 1}, {409, 1}, {4116, 0}}},
      {"other trays stay", {{805, 0}, {265, 1}, {407, 4}, {408, 1}, {409, 4}, {4116, 1}}, 1,
       {{265, 1}, {407, 4}, {408, 1}, {409, 4}, {4116, 1}}},
      {"the module fitted", {{805, 1}, {265, 3}, {407, 3}, {4116, 3}}, 1, {{265, 3}, {407, 3}, {4116, 3}}},
      {"another module value", {{805, 2}, {265, 3}, {4116, 3}}, 1, {{265, 3}, {4116, 3}}},
      {"no separator-sheet item", {{805, 0}, {265, 3}, {407, 3}, {4116, kAbsent}}, 1, {{265, 3}, {407, 3}}},
  });
}

TEST_F(ZubrinOptions, RestrictedColourAndTheConfidentialUserName) {
  // A missing 977 holds back the whole colour correction, so 270 and 293 also keep their values.
  // Print types 1 and 2 drop to 0 on an empty user name; type 4 stays.
  RunOptionCases({
      {"colour restricted", {{1106, 1}, {270, 0}, {293, 3}, {977, 1}}, 1, {{270, 1}, {293, 2}, {977, 0}}},
      {"colour allowed", {{1106, 0}, {270, 0}, {293, 3}, {977, 1}}, 1, {{270, 0}, {293, 3}, {977, 1}}},
      {"restricted without 977", {{1106, 1}, {270, 0}, {293, 3}, {977, kAbsent}}, 1, {{270, 0}, {293, 3}}},
      {"sample print without a user name", {{334, 2}}, 1, {{334, 0}}},
      {"stored print without a user name", {{334, 1}}, 1, {{334, 0}}},
      {"delayed print without a user name", {{334, 4}}, 1, {{334, 4}}},
      {"sample print with a user name", {{334, 2}}, 1, {{334, 2}}, {}, {{1033, "User"}}},
      {"sample print, no user-name item", {{334, 2}, {1033, kAbsent}}, 1, {{334, 2}}},
  });
}

TEST_F(ZubrinOptions, DeviceRulesRefuse) {
  // Missing items do not all act alike: without 1025 the owner rule passes, but without 1069 or
  // 1051 the update is refused, the latter even with the mail notice off.
  RunOptionCases({
      {"named owner without a name", {{1068, 0}, {1031, 7}, {334, 2}}, 0, {}, "JobOwnerName"},
      {"named owner with a name", {{1068, 0}, {1031, 7}}, 1, {}, {}, {{1025, "Owner"}}},
      {"account prompt on", {{1068, 1}, {1031, 7}}, 1},
      {"users' owner without a name", {{1069, 0}, {1082, 7}}, 0, {}, "JobOwnerName"},
      {"the users' row alone", {{1068, 1}, {1031, 7}, {1069, 0}, {1082, 7}}, 0, {}, "JobOwnerName"},
      {"users' owner with a name", {{1069, 0}, {1082, 7}}, 1, {}, {}, {{1054, "User"}}},
      {"no owner-name item", {{1068, 0}, {1031, 7}, {1025, kAbsent}}, 1},
      {"no users' prompt item", {{1069, kAbsent}}, 0, {}, "JobOwnerName"},
      {"mail notice without an address", {{1050, 1}}, 0, {}, "JOBENDREPORTtoJOBREPORTMAILADDRESS"},
      {"mail notice with an address", {{1050, 1}}, 1, {}, {}, {{1051, "user@example.org"}}},
      {"no mail notice", {{1050, 0}}, 1},
      {"no address item", {{1050, 0}, {1051, kAbsent}}, 0, {}, "JOBENDREPORTtoJOBREPORTMAILADDRESS"},
  });
}

}  // namespace
