// The records a client reads never carry a stored password: not where the driver keeps a password item as a
// readable text either.
#include <cstring>
#include <set>
#include <string>

#include "settingslib/models/tests/every_class.h"

namespace modeltest {
namespace {

class PasswordRecords : public EveryClassTest {};

// Compares raw bytes over the whole record, so a text is found at any offset, and a zero byte
// before it does not end the search as it would with a C string.
bool Holds(const void* record, size_t size, const std::string& text) {
  const char* bytes = static_cast<const char*>(record);
  return std::search(bytes, bytes + size, text.begin(), text.end()) != bytes + size;
}

TEST_F(PasswordRecords, StatusAndDeviceRecordsHoldNoPassword) {
  constexpr DWORD kPasswordItems[] = {36865, 36866, 36867, 36869, 36870, 36871};
  std::set<std::string> seen;
  size_t classes = 0;
  for (const RegisteredClass& c : EveryClass()) {
    // The 9x test comes first so that a skipped class does not enter its name and hide a later
    // class of the same name.
    if (c.win9x || !seen.insert(c.className).second) continue;
    SCOPED_TRACE(c.Label());
    if (!InstallClass(c)) continue;
    StartItems();
    for (DWORD id : kPasswordItems) SetText(id, "pw" + std::to_string(id));
    ASSERT_NE(Open(), nullptr);
    PrintStatus status{};
    h->object->GetStatus(&status);
    DeviceInfo info{};
    h->object->GetDeviceInfo(&info);
    for (DWORD id : kPasswordItems) {
      const std::string secret = "pw" + std::to_string(id);
      EXPECT_FALSE(Holds(&status, sizeof status, secret)) << "status record holds item " << id;
      EXPECT_FALSE(Holds(&info, sizeof info, secret)) << "device record holds item " << id;
    }
    Close();
    ++classes;
  }
  // Classes that cannot be installed are skipped silently, so without this count the test could
  // pass having checked almost nothing.
  EXPECT_GT(classes, 100u);
}

}  // namespace
}  // namespace modeltest
