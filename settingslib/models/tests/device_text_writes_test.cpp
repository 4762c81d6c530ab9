// A device update from an empty record writes each text item once; the stored forms of the passwords stay out
// of the trace.
#include <algorithm>
#include <cstdio>
#include <cstring>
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

// The stored forms of the record's passwords are never traced in clear, neither as the record is read nor as a
// device update writes new ones, on every class.
TEST_F(DeviceTextWrites, StoredPasswordFormsStayOutOfTheTrace) {
  constexpr std::pair<size_t, DWORD> kStored[] = {{804, 1063}, {821, 1065}, {838, 1064}, {1442, 1085}, {1534, 1086}};
  int read = 0, written = 0;
  for (const RegisteredClass& c : EveryClass()) {
    SCOPED_TRACE(c.Label());
    if (!InstallClass(c)) continue;
    StartItems();
    std::vector<TextItem> stored;
    for (const auto& [at, id] : kStored) stored.push_back({id, "kept" + std::to_string(id)});
    GivenTexts(stored);
    SinkScope s;
    ASSERT_NE(Open(kLogTrace | kLogVerbose), nullptr);
    DeviceInfo d{};
    h->object->GetDeviceInfo(&d);
    const bool handedOut = std::strcmp(reinterpret_cast<const char*>(&d) + 804, "kept1063") == 0;
    for (const auto& [at, id] : kStored) {
      const std::string fresh = "new" + std::to_string(id);
      std::memcpy(reinterpret_cast<char*>(&d) + at, fresh.c_str(), fresh.size() + 1);
    }
    h->object->SetDeviceInfo(&d);
    Close();
    const std::map<unsigned, int> writes = TextWrites(s.sink.Texts());
    read += handedOut;
    written += writes.count(1063) || writes.count(1086);
    for (const std::string& t : s.sink.Texts()) {
      EXPECT_EQ(t.find("kept10"), std::string::npos) << t;
      EXPECT_EQ(t.find("new10"), std::string::npos) << t;
    }
  }
  // Most classes hand the stored forms out and write new ones.
  EXPECT_GT(read, 150);
  EXPECT_GT(written, 150);
}

}  // namespace
}  // namespace modeltest
