// The size sweep of the drivers that the model classes serve: one driver per kind of driver data object (its
// creator and system kind), the device mode's private part and the printer data at
// the sizes 0, 1, 2, 3, 4, half, one short, exact, one over and twice a record's size, through qvPAPI_Create and
// every export that reads them, the printer data's size word past anything stored, and the public part short and
// at odd sizes. Under the sanitizers: no report, every handle made at one size is made again, and a second pass
// of reads changes nothing stored.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/testing/store_snapshot.h"
#include "settingslib/ddm/ddm_driver.h"
#include "settingslib/ddm/ddm_registry.h"
#include "settingslib/frame/tests/stored_data.h"

namespace {

using storeddata::Driver;
using storeddata::Family;
using storeddata::Stored;
using storeddata::System;

struct DataKind {
  Driver driver;
  System system;
};

// One driver per kind of data object, the first whose name a model class is registered for where one is.
const std::vector<DataKind>& DataKinds() {
  static const std::vector<DataKind> kinds = [] {
    std::set<std::string> modelNames;
    for (const PrtObjInfo& r : RegisteredModelRows()) modelNames.insert(r.productName);
    using Key = std::tuple<DdmCreator, LONG>;
    std::map<Key, const DdmDriverRegistration*> chosen;
    std::vector<Key> order;
    for (const DdmDriverRegistration* r : DdmDriverRegistrations()) {
      const Key key{r->creator, r->platform};
      auto [it, added] = chosen.emplace(key, r);
      if (added) order.push_back(key);
      else if (!modelNames.count(it->second->driverName) && modelNames.count(r->driverName)) it->second = r;
    }
    std::vector<DataKind> out;
    for (const Key& k : order) {
      const DdmDriverRegistration* r = chosen[k];
      out.push_back({{Family::Model, r->driverName, storeddata::VersionText(r->minVersion), "QVDRV.DLL", 0x100, {}},
                     r->platform == kDdmPlatform9x ? System::Win98 : System::Xp});
    }
    return out;
  }();
  return kinds;
}

constexpr int kShards = 8;
constexpr size_t kPrivateRecord = 1024, kDataRecord = 1536;

std::vector<size_t> SweepSizes(size_t exact) { return {0, 1, 2, 3, 4, exact / 2, exact - 1, exact, exact + 1, 2 * exact}; }

class StoredSizesModel : public ::testing::TestWithParam<int> {};

TEST_P(StoredSizesModel, EveryBlobAtEverySize) {
  int kinds = 0, runs = 0, created = 0;
  for (size_t i = static_cast<size_t>(GetParam()); i < DataKinds().size(); i += kShards) {
    const DataKind& k = DataKinds()[i];
    ++kinds;
    SCOPED_TRACE(k.driver.name + " " + k.driver.version + (k.system == System::Win98 ? " 9x" : " NT"));
    // The private part, the printer data, its size word, and the public part (UTF-16 form) short and at odd
    // sizes, so that every field behind it lies at an odd byte.
    for (int blob : {0, 1, 2, 3}) {
      const bool privatePart = blob == 0;
      const size_t exact = privatePart ? kPrivateRecord : kDataRecord;
      constexpr size_t kShortestPublic = offsetof(DEVMODEW, dmFields) + 4;
      const std::vector<size_t> sizes =
          blob == 2   ? std::vector<size_t>{exact + 1, 0x10000, 0x7FFFFFFF, 0xFFFFFFFF}
          : blob == 3 ? std::vector<size_t>{kShortestPublic, kShortestPublic + 1, sizeof(DEVMODEW) - 9,
                                            sizeof(DEVMODEW) - 1}
                      : SweepSizes(exact);
      for (size_t size : sizes) {
        SCOPED_TRACE(std::string(blob == 0   ? "private part"
                                 : blob == 1 ? "printer data"
                                 : blob == 2 ? "size word"
                                             : "public part") +
                     " of " + std::to_string(size));
        Stored st;
        st.privatePart = std::vector<BYTE>(privatePart ? size : kPrivateRecord, 0);
        storeddata::SetPrinterData(k.driver, blob == 1 ? size : kDataRecord, &st);
        if (blob == 2) st.printerDataSize = static_cast<DWORD>(size);
        if (blob == 3) st.publicSize = static_cast<WORD>(size);
        plat::testing::MachineFixture m;
        storeddata::Install(m, k.system, k.driver, st);
        ResetOsVersionCodeForTests();
        const storeddata::Answers first = storeddata::ReadEverything(Family::Model);
        ++runs;
        created += first.created;
        if (size == exact - 1 || (blob == 3 && size == sizeof(DEVMODEW) - 1)) {
          const auto before = plat::testing::StoreSnapshot::Take();
          const storeddata::Answers second = storeddata::ReadEverything(Family::Model);
          EXPECT_EQ(plat::testing::StoreSnapshot::Take().DiffFrom(before), "");
          EXPECT_EQ(first.created, second.created);
        }
        if (first.created) {
          EXPECT_EQ(first.status == 0 || first.status == 1, true);
        }
      }
    }
  }
  EXPECT_GT(kinds, 0);
  std::printf("[ sizes    ] shard %d: %d of %zu kinds of data object, %d runs (%d made a handle)\n", GetParam(), kinds,
              DataKinds().size(), runs, created);
}

INSTANTIATE_TEST_SUITE_P(DataObjects, StoredSizesModel, ::testing::Range(0, kShards));

}  // namespace
