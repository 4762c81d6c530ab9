#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "settingslib/frame/registry.h"
#include "settingslib/rules/fax_destination.h"
#include "settingslib/rules/g4fax_kit.h"
#include "settingslib/rules/model_base.h"

namespace {

using namespace fax_record;

// A book of `n` records with these numbers and modes.
std::unique_ptr<CAttrRecordArray> Book(const std::vector<std::pair<const char*, SHORT>>& records, LONG n) {
  std::vector<BYTE> bytes(static_cast<size_t>(n) * kSize, 0);
  for (size_t i = 0; i < records.size(); ++i) {
    SetText(bytes.data() + i * kSize, kNumber, records[i].first);
    SetShort(bytes.data() + i * kSize, kMode, records[i].second);
  }
  return std::make_unique<CAttrRecordArray>(bytes.data(), static_cast<DWORD>(bytes.size()), n);
}

// The book of the set being stored and the master book lose the same records; the count follows.
TEST(G4FaxStoredPurge, BothBooksAndTheCount) {
  CQvDdmBase model(0, "P", "D", kKindFax, 0, 1, 0x01000000, 46);
  const std::vector<std::pair<const char*, SHORT>> records = {{"one", 0}, {"two", 2}, {"three", 0}};
  model.masterSet().Add(52994, Book(records, 5));
  model.masterSet().Add(380, std::make_unique<CAttrIntValue>(3));
  model.workingSet().Add(52994, Book(records, 5));
  model.workingSet().Add(380, std::make_unique<CAttrIntValue>(3));
  model.workingSet().Add(784, std::make_unique<CAttrIntValue>(0));
  CG4FaxStoredPurge purge(model);
  EXPECT_EQ(purge.Convert(0, nullptr, &model.workingSet()), 1);
  EXPECT_EQ(GetAttrInt(&model.workingSet(), 380), 2);
  EXPECT_EQ(GetAttrInt(&model.masterSet(), 380), 2);
  for (CAttrSet* s : {&model.workingSet(), &model.masterSet()}) {
    auto* book = static_cast<CAttrRecordArray*>(FindAttr(s, 52994));
    EXPECT_EQ(GetText(book->GetItem(0), kNumber), "one");
    EXPECT_EQ(GetText(book->GetItem(1), kNumber), "three");
    EXPECT_EQ(GetText(book->GetItem(2), kNumber), "");
  }
}

// A count beyond the records is held to them.
TEST(G4FaxStoredPurge, CountHeldToTheRecords) {
  CQvDdmBase model(0, "P", "D", kKindFax, 0, 1, 0x01000000, 46);
  model.workingSet().Add(52994, Book({{"one", 2}, {"two", 2}}, 2));
  model.workingSet().Add(380, std::make_unique<CAttrIntValue>(9));
  model.masterSet().Add(380, std::make_unique<CAttrIntValue>(9));
  model.workingSet().Add(784, std::make_unique<CAttrIntValue>(0));
  CG4FaxStoredPurge purge(model);
  EXPECT_EQ(purge.Convert(0, nullptr, &model.workingSet()), 1);
  EXPECT_EQ(GetAttrInt(&model.workingSet(), 380), 0);
}

}  // namespace
