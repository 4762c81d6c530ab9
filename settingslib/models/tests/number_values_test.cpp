#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "settingslib/frame/attr.h"
#include "settingslib/frame/tests/number_forms.h"
#include "settingslib/models/tests/every_class.h"

namespace modeltest {
namespace {

// The integer values of the working set. Texts are left out: a converter that keeps the value text keeps
// it whole, whatever number it spells.
std::vector<std::pair<DWORD, LONG>> Numbers(const CAttrSet& set) {
  std::vector<std::pair<DWORD, LONG>> out;
  for (const AttrPair& p : set)
    if (p.value && p.value->GetType() == kAttrInt)
      out.emplace_back(p.id, static_cast<const CAttrIntValue*>(p.value)->GetValue());
  return out;
}

class ModelNumberValues : public EveryClassTest {};

// Every keyword in every number form, on every class (the blanks before a number are the kit's one reader's
// and the legacy sweep's concern): the value at the end of the range is set first; a
// number beyond that end is then refused, or taken as that same value, so the working set does not change.
TEST_P(ModelNumberValues, PastThirtyTwoBitsIsRefusedOrHeldAtTheEnd) {
  const std::vector<numberforms::Keyword> keywords = numberforms::Keywords();
  for (const RegisteredClass& c : ClassesOf(GetParam())) {
    SCOPED_TRACE(c.Label());
    if (!InstallClass(c)) continue;
    StartItems();
    ASSERT_NE(Open(), nullptr);
    for (const numberforms::Keyword& k : keywords) {
      // A keyword that takes any text keeps it as it stands: no number is read from it.
      if (qvPAPI_SetEX(h, (k.text + ":zq").c_str())) continue;
      for (const numberforms::Form& f : numberforms::FormsOf(k.id, false)) {
        for (bool negative : {false, true}) {
          const std::string held = k.text + ":" + f.With(negative ? numberforms::kMin : numberforms::kMax);
          const int heldAnswer = qvPAPI_SetEX(h, held.c_str());
          const auto before = Numbers(h->object->workingSet());
          for (const numberforms::Past& n : numberforms::kPast) {
            if (n.negative != negative) continue;
            const std::string text = k.text + ":" + f.With(n.text);
            const int answer = qvPAPI_SetEX(h, text.c_str());
            EXPECT_TRUE(!answer || heldAnswer) << text << " is taken, " << held << " is not";
            EXPECT_TRUE(Numbers(h->object->workingSet()) == before) << text << " sets another value than " << held;
          }
        }
      }
    }
    Close();
  }
}

INSTANTIATE_TEST_SUITE_P(Families, ModelNumberValues, ::testing::ValuesIn(EveryFamily()), FamilyName);

}  // namespace
}  // namespace modeltest
