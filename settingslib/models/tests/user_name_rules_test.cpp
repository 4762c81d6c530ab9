// The print-type and user-name rule of every registered class that has one: the rows it tries, with a name and
// without, in the reads they make.
#include <set>
#include <string>
#include <vector>

#include "settingslib/models/tests/every_class.h"
#include "settingslib/models/tests/noted_values.h"
#include "settingslib/models/tests/rule_answers.h"

namespace modeltest {
namespace {

// How a class's rule treats a given name: its rows allow (most), it allows at once without rows (the Kelvaro
// rule, which the Pruvel classes inherit), or one row (print type 1) stands for both kinds.
enum class NameRows { Tried, AllowAtOnce, FirstOnly };

NameRows RowsOf(const RegisteredClass& c) {
  static const std::set<std::string> oneRow = {"CQvDdmPesquin", "CQvDdmPesquinHantrel", "CQvDdmPesquinMF_FAX"};
  if (c.family == "Kelvaro" || c.family == "Pruvel") return NameRows::AllowAtOnce;
  if (oneRow.count(c.className)) return NameRows::FirstOnly;
  return NameRows::Tried;
}

TEST(UserNameRules, EveryClassTriesItsRowsAsItsFamilyGives) {
  struct Case {
    LONG type;
    const char* name;
  };
  const Case cases[] = {{1, "user"}, {2, "user"}, {0, "user"}, {1, ""}, {2, ""}, {0, ""}};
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
      const NameRows rows = RowsOf(rc);
      // Either pair of items may be the rule's: the reads show which.
      for (const Case& c : cases) {
        std::vector<DWORD> reads;
        CAttrSet set(true);
        for (auto [type, name] : {std::pair<DWORD, DWORD>{334, 1033}, {431, 432}}) {
          set.Add(type, std::make_unique<NotedInt>(type, c.type, reads));
          set.Add(name, std::make_unique<NotedText>(name, c.name, reads));
        }
        const int answer = rule->Check(&set);
        const DWORD t = !reads.empty() && reads[0] == 431 ? 431 : 334, n = t == 334 ? 1033 : 432;
        const bool named = *c.name;
        std::vector<DWORD> want = {t, n, n};
        int wantAnswer = named || (c.type != 1 && c.type != 2) ? 1 : 0;
        if (rows == NameRows::FirstOnly) {
          want.push_back(t);
          wantAnswer = named || c.type != 1 ? 1 : 0;
        } else if (!named || rows == NameRows::Tried) {
          want.push_back(t);
          if (c.type != 1) want.push_back(t);
        }
        EXPECT_EQ(reads, want) << rc.className << " " << c.type << " '" << c.name << "'";
        EXPECT_EQ(answer, wantAnswer) << rc.className << " " << c.type << " '" << c.name << "'";
      }
    }
    object->Release();
  }
  EXPECT_GT(checked, 200);
}

}  // namespace
}  // namespace modeltest
