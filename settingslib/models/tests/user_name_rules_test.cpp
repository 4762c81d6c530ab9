// The print-type and user-name rule of every registered class that has one: the rows it tries, with a name and
// without, in the reads they make.
#include <set>
#include <string>
#include <vector>

#include "settingslib/models/tests/every_class.h"
#include "settingslib/models/tests/rule_answers.h"

namespace modeltest {
namespace {

// How each class's rule treats a given name: its rows allow (most), it allows at once (the Kelvaro rule, which
// the Pruvel classes inherit), or one row stands for both kinds (Pesquin).
NameRows RowsOf(const RegisteredClass& c) {
  static const std::set<std::string> oneRow = {"CQvDdmPesquin", "CQvDdmPesquinHantrel", "CQvDdmPesquinMF_FAX"};
  if (c.family == "Kelvaro" || c.family == "Pruvel") return NameRows::AllowAtOnce;
  if (oneRow.count(c.className)) return NameRows::FirstOnly;
  return NameRows::Tried;
}

TEST(UserNameRules, EveryClassTriesItsRowsAsItsFamilyGives) {
  std::set<std::string> seen;
  int checked = 0;
  for (const RegisteredClass& rc : EveryClass()) {
    if (!seen.insert(rc.className).second) continue;
    const PrtObjInfo& r = rc.registration;
    CDrvQvBase* object = r.creator(nullptr, 0, "Model", r.productName.c_str(), r.kind, r.typeDetail, r.modelId,
                                   r.minVersion, r.defaultMargin);
    ASSERT_NE(object, nullptr) << rc.className;
    if (CConstraintRule* rule = RuleNamed(*object, "CSR_PRINTTYPEtoUSERNAME")) {
      ++checked;
      SCOPED_TRACE(rc.className);
      // The rule's items: the print type and name 334 and 1033, or 431 and 432 (it reads nothing of a pair it
      // lacks).
      const bool firstPair = !ReadsOf({{334, 0}, {1033, 0}}, [&](CAttrSet* set) { return rule->Check(set); }).empty();
      RunUserNameRows(*object, RowsOf(rc), firstPair ? 334 : 431, firstPair ? 1033 : 432);
    }
    object->Release();
  }
  EXPECT_GT(checked, 200);
}

}  // namespace
}  // namespace modeltest
