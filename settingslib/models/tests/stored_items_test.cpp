// The fixture's stored items: the driver's items in the printer's data, so that saving them is one store
// write, which a failing write stops and the failed call takes back, and the helpers read what was stored.
#include "platform/machine/journal.h"
#include "settingslib/catalogue/bandrel_drivers.h"
#include "settingslib/models/tests/bandrel_items.h"

namespace modeltest {
namespace {

class StoredItems : public ModelTest {
 protected:
  void SetUp() override {
    UseStoredItems();
    Install(catalogue::BandrelDriverName(), "2.5.5.11", BandrelItems);
    StartItems();
  }
  void TearDown() override {
    plat::testing::FailStoreWrite(0);
    ModelTest::TearDown();
  }
  // An item's value as a fresh object reads it.
  LONG Opened(DWORD id) {
    if (!Open() || h->object->CreatePDInfo() != 1) return -2;
    const LONG v = Working(id);
    Close();
    return v;
  }
  // A5 (paper 11, size item 5) taken and saved; the save's answer and its store writes.
  std::pair<int, int> SaveA5(int failing = 0) {
    EXPECT_NE(Open(), nullptr);
    EXPECT_EQ(qvPAPI_SetEX(h, "PaperSize:A5"), 1);
    if (failing)
      plat::testing::FailStoreWrite(failing);
    else
      plat::testing::CountStoreWrites();
    const int answer = qvPAPI_SetDefaultPrinter(h, 0);
    const int writes = plat::testing::StoreWritesCounted();
    plat::testing::FailStoreWrite(0);
    Close();
    return {answer, writes};
  }
};

TEST_F(StoredItems, ASaveIsOneStoreWriteThatTheHelpersAndTheNextObjectRead) {
  EXPECT_EQ(SaveA5(), std::make_pair(1, 1));
  EXPECT_EQ(Int(8), 11);
  EXPECT_EQ(Opened(8), 11);
}

TEST_F(StoredItems, AFailedSaveLeavesTheStoredItems) {
  EXPECT_EQ(SaveA5(1).first, 0);
  EXPECT_EQ(Int(8), 9);
  EXPECT_EQ(Opened(8), 9);
}

TEST_F(StoredItems, HelpersStoreWhatTheyChangeAndABatchStoresOnce) {
  SetInt(8, 11);
  EXPECT_EQ(Opened(8), 11);
  plat::testing::CountStoreWrites();
  {
    ItemBatch batch;
    Given({{8, 12}, {327, 13}});
    CMemoryItems::items.erase(804);
  }
  EXPECT_EQ(plat::testing::StoreWritesCounted(), 1);
  EXPECT_EQ(Int(327), 13);
  EXPECT_EQ(Items().count(804), 0u);
  EXPECT_EQ(Opened(8), 12);
}

}  // namespace
}  // namespace modeltest
