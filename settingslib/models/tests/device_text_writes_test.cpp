// A device update from an empty record writes each text item once.
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "settingslib/models/tests/every_class.h"

namespace modeltest {
namespace {

class DeviceTextWrites : public EveryClassTest {};

// The text items written by the verbose trace's lines, with how often each.
std::map<unsigned, int> TextWrites(const std::vector<std::string>& lines) {
  std::map<unsigned, int> counts;
  const std::string head = "値の設定 (0x";
  for (const std::string& l : lines) {
    const auto at = l.find(head);
    unsigned id = 0;
    if (at != std::string::npos && std::sscanf(l.c_str() + at + head.size() - 2, "0x%x)=\"", &id) == 1 &&
        l.find(")=\"", at) != std::string::npos)
      ++counts[id];
  }
  return counts;
}

// A password pair with both texts empty clears its plain item once, also where no other item is cleared with it.
TEST_F(DeviceTextWrites, EachOnceFromAnEmptyRecord) {
  const std::vector<std::string> classes = {"CQvDdmSelmontLite", "CQvDdmKetrov", "CQvDdmFenwil2", "CQvDdmZimeko"};
  for (const RegisteredClass& c : EveryClass()) {
    if (std::find(classes.begin(), classes.end(), c.className) == classes.end() || c.win9x) continue;
    SCOPED_TRACE(c.Label());
    if (!InstallClass(c)) continue;
    StartItems();
    AddDeviceItems(4);
    SinkScope s;
    ASSERT_NE(Open(kLogTrace | kLogVerbose), nullptr);
    DeviceInfo d{};
    h->object->SetDeviceInfo(&d);
    const std::map<unsigned, int> writes = TextWrites(s.sink.Texts());
    ASSERT_TRUE(writes.count(1085) && writes.count(1086));
    for (const auto& [id, n] : writes) EXPECT_EQ(n, 1) << "item " << id;
    Close();
  }
}

}  // namespace
}  // namespace modeltest
