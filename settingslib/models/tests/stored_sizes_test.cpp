// The size sweep over every registered model class, once per system kind it serves: each stored blob the
// class's driver data reads, at the sizes 0, 1, 2, 3, 4, half, one short, exact, one over and twice its own
// layout's size, through qvPAPI_Create and every export that reads it. The layout is the class's data object's:
// the end of its items in the device mode's private part and in the printer data, and the size of each
// printer-data and registry value it reads. A class whose data the driver's module keeps lays out none here:
// its private part and printer data are swept about the records the frame's data-object sweep takes (1024 and
// 1536 bytes).
// Under the sanitizers: no report; a blob of its layout's size or more is served where the whole one is; a
// second pass of reads changes nothing stored. In shards of at most six classes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "platform/testing/store_snapshot.h"
#include "settingslib/ddm/ddm_data.h"
#include "settingslib/ddm/ddm_driver.h"
#include "settingslib/ddm/ddm_registry.h"
#include "settingslib/frame/tests/stored_data.h"
#include "settingslib/models/tests/every_class.h"

namespace {

using modeltest::RegisteredClass;
using storeddata::Driver;
using storeddata::Family;
using storeddata::Stored;
using storeddata::System;

// A printer-data ("PrinterDriverData") or registry value the data object reads, with its layout's size.
struct Value {
  int kind;  // kDdmKindPrinterData or kDdmKindRegistry
  HKEY root;
  std::string key, name;
  size_t size;
};

// The records a module-kept class's blobs are swept about: the private part's and the printer data's.
constexpr size_t kModulePrivatePart = 1024, kModulePrinterData = 1536;

struct Layout {
  bool kept = false;                         // the library keeps the class's data (else the driver's module)
  size_t privatePart = kModulePrivatePart;   // a module-kept class lays out none
  size_t printerData = kModulePrinterData;   // 0: the class lays out no printer data
  std::vector<Value> values;
};

Driver DriverOf(const RegisteredClass& c) {
  return {Family::Model, c.registration.productName, c.version, "QVDRV.DLL", 0x100, {}};
}
System SystemOf(const RegisteredClass& c) { return c.win9x ? System::Win98 : System::Xp; }

// Bytes of an item from its position: its size where given, else a 32-bit unit.
LONG ItemEnd(const DdmItemDescriptor& d) { return d.position + (d.size > 0 ? d.size : 4); }

// Whether a driver data registration of the library serves the class's driver name on its system kind.
bool Registered(const RegisteredClass& c) {
  const LONG platform = c.win9x ? kDdmPlatform9x : kDdmPlatformNt;
  for (const DdmDriverRegistration* r : DdmDriverRegistrations())
    if (r->platform == platform && r->driverName == c.registration.productName) return true;
  return false;
}

// The class's layout, read from the data object made over blobs larger than any layout.
Layout LayoutOf(const RegisteredClass& c) {
  Layout l;
  if (!Registered(c)) return l;  // the driver's module keeps the data (else: a registration with no data object)
  plat::testing::MachineFixture m;
  Stored big;
  big.privatePart.assign(8192, 0);
  storeddata::SetPrinterData(DriverOf(c), 8192, &big);
  storeddata::Install(m, SystemOf(c), DriverOf(c), big);
  ResetOsVersionCodeForTests();
  ApiHandle* h = qvPAPI_Create(nullptr, storeddata::kPrinter, 0);
  CDdmDataBase* data = h && h->object && h->object->CreatePDInfo() ? h->object->masterData() : nullptr;
  if (data) {
    l.kept = true;
    l.printerData = 0;
    DEVMODEA head{};
    data->GetDevmode(reinterpret_cast<BYTE*>(&head), sizeof head);
    const DdmBlockRef pub = data->LocateBlock(0, kDdmLocPublic, -1), priv = data->LocateBlock(0, kDdmLocPrivate, -1);
    // Positions of the private location count from the device mode's start or from its private part.
    const LONG privateFrom = pub && priv ? static_cast<LONG>(priv.data - pub.data) : head.dmSize;
    LONG privateEnd = 0, extraEnd = 0;
    for (const DdmItemDescriptor& d : data->descriptors()) {
      if (d.location == kDdmLocPrivate) privateEnd = std::max(privateEnd, ItemEnd(d) + privateFrom - head.dmSize);
      if (d.location == kDdmLocExtra) extraEnd = std::max(extraEnd, ItemEnd(d));
    }
    if (privateEnd > 0) l.privatePart = static_cast<size_t>(privateEnd);
    l.printerData = static_cast<size_t>(extraEnd);
    for (const DdmDataLocation& loc : data->locations()) {
      if (loc.kind != kDdmKindPrinterData && loc.kind != kDdmKindRegistry) continue;
      LONG size = loc.size;
      for (const DdmItemDescriptor& d : data->descriptors())
        if (d.location == kDdmLocBlock && d.blockId == loc.number) size = std::max(size, ItemEnd(d));
      l.values.push_back({loc.kind, loc.root, loc.keyPath, loc.valueName, static_cast<size_t>(std::max(size, 4))});
    }
  }
  if (h) qvPAPI_Destroy(h);
  return l;
}

enum class Blob { Private, PrinterData, Values };

std::vector<size_t> SweepSizes(size_t exact) { return {0, 1, 2, 3, 4, exact / 2, exact - 1, exact, exact + 1, 2 * exact}; }

// The class's stored data, every blob at its layout's size except `blob` at step `step` of its sweep.
void InstallAt(plat::testing::MachineFixture& m, const RegisteredClass& c, const Layout& l, Blob blob, size_t step) {
  auto at = [&](Blob b, size_t exact) { return b == blob ? SweepSizes(exact)[step] : exact; };
  const Driver d = DriverOf(c);
  Stored st;
  st.privatePart.assign(at(Blob::Private, l.privatePart), 0);
  const size_t data = at(Blob::PrinterData, l.printerData ? l.printerData : 1536);
  storeddata::SetPrinterData(d, data, &st);
  st.values.emplace_back("PrinterData", std::vector<BYTE>(data, 0));  // the single-value form
  for (const Value& v : l.values)
    if (v.kind == kDdmKindPrinterData) st.values.emplace_back(v.name, std::vector<BYTE>(at(Blob::Values, v.size), 0));
  storeddata::Install(m, SystemOf(c), d, st);
  for (const Value& v : l.values)
    if (v.kind == kDdmKindRegistry)
      m.SetRegistryValue(v.root, v.key, v.name, REG_BINARY, std::vector<BYTE>(at(Blob::Values, v.size), 0));
}

// One ctest entry: a family's classes, or every n-th of them where a family has many.
struct Shard {
  std::string family;
  size_t index = 0, count = 1;
};
constexpr size_t kClassesPerShard = 6;

std::vector<Shard> Shards() {
  std::map<std::string, size_t> rows;
  for (const PrtObjInfo& r : modeltest::every_class_detail::FirstRows())
    ++rows[modeltest::every_class_detail::FamilyOf(r.productName)];
  std::vector<Shard> out;
  for (const auto& [family, n] : rows) {
    const size_t count = (n + kClassesPerShard - 1) / kClassesPerShard;
    for (size_t i = 0; i < count; ++i) out.push_back({family, i, count});
  }
  return out;
}
void PrintTo(const Shard& s, std::ostream* out) { *out << s.family << " " << s.index + 1 << "/" << s.count; }
std::string ShardName(const ::testing::TestParamInfo<Shard>& info) {
  return info.param.family + (info.param.count > 1 ? "_" + std::to_string(info.param.index + 1) : "");
}

class StoredSizesEveryClass : public ::testing::TestWithParam<Shard> {};

TEST_P(StoredSizesEveryClass, EveryBlobAtEverySize) {
  const Shard shard = GetParam();
  const std::vector<RegisteredClass> all = modeltest::ClassesOf(shard.family);
  std::vector<RegisteredClass> classes;
  for (size_t i = shard.index; i < all.size(); i += shard.count) classes.push_back(all[i]);
  ASSERT_FALSE(classes.empty());
  // The shard's reach: classes by who keeps their data, runs by blob, and those whose handle was made.
  int runs = 0, kept = 0, created = 0, moduleRuns = 0, moduleCreated = 0;
  std::map<std::string, int> blobRuns;
  for (const RegisteredClass& c : classes) {
    SCOPED_TRACE(c.Label());
    const Layout layout = LayoutOf(c);
    kept += layout.kept;
    bool served = false;
    {
      plat::testing::MachineFixture m;
      InstallAt(m, c, layout, Blob::Private, 7);  // every blob whole
      ResetOsVersionCodeForTests();
      served = storeddata::ReadEverything(Family::Model).created;
    }
    // A class that makes no handle over its whole blobs reaches nothing at any size.
    EXPECT_TRUE(served);
    const int runsBefore = runs;
    for (Blob blob : {Blob::Private, Blob::PrinterData, Blob::Values}) {
      if ((blob == Blob::PrinterData && !layout.printerData) || (blob == Blob::Values && layout.values.empty())) continue;
      const size_t exact = blob == Blob::Private ? layout.privatePart : blob == Blob::PrinterData ? layout.printerData : 1;
      std::vector<size_t> steps(SweepSizes(exact).size());
      for (size_t i = 0; i < steps.size(); ++i) steps[i] = i;
      for (size_t step : steps) {
        if (blob != Blob::Values) SCOPED_TRACE(std::to_string(SweepSizes(exact)[step]) + " of " + std::to_string(exact));
        SCOPED_TRACE(std::string(blob == Blob::Private ? "private part" : blob == Blob::PrinterData ? "printer data" : "values") +
                     " at step " + std::to_string(step));
        plat::testing::MachineFixture m;
        InstallAt(m, c, layout, blob, step);
        ResetOsVersionCodeForTests();
        const storeddata::Answers first = storeddata::ReadEverything(Family::Model);
        if (step == 6) {  // one short: a second pass stores nothing
          const auto before = plat::testing::StoreSnapshot::Take();
          const storeddata::Answers second = storeddata::ReadEverything(Family::Model);
          EXPECT_EQ(plat::testing::StoreSnapshot::Take().DiffFrom(before), "");
          EXPECT_EQ(first.created, second.created);
        }
        if (step >= 7) {
          EXPECT_EQ(first.created, served);
        }
        if (first.created) {
          EXPECT_TRUE(first.status == 0 || first.status == 1);
        }
        ++runs;
        created += first.created;
        if (!layout.kept) {
          ++moduleRuns;
          moduleCreated += first.created;
        }
        ++blobRuns[blob == Blob::Private ? "private part" : blob == Blob::PrinterData ? "printer data" : "values"];
      }
    }
    // A module-kept class: its private part and printer data at every size.
    if (!layout.kept) {
      EXPECT_EQ(runs - runsBefore, static_cast<int>(2 * SweepSizes(kModulePrivatePart).size()));
    }
  }
  RecordProperty("runs", runs);
  std::printf("[ sizes    ] %s: %zu class-kinds (%d whose data the library keeps, %zu the driver's module), %d runs "
              "(%d made a handle; of the driver's module's %d runs, %d):",
              ShardName({shard, 0}).c_str(), classes.size(), kept, classes.size() - kept, runs, created, moduleRuns,
              moduleCreated);
  for (const auto& [blob, n] : blobRuns) std::printf(" %s %d", blob.c_str(), n);
  std::printf("\n");
}

INSTANTIATE_TEST_SUITE_P(Families, StoredSizesEveryClass, ::testing::ValuesIn(Shards()), ShardName);

}  // namespace
