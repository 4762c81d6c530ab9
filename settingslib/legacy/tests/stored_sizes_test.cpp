// The size sweep of the legacy families: every driver of VELD, RTN and ZGB on each system kind, each stored
// blob it reads (the device mode's private part, printer data, the default device mode, the RTN fax send list and
// senders) at the sizes 0, 1, 2, 3,
// 4, half, one short, exact, one over and twice the layout's size, and the device mode's public part short and at
// odd sizes (so that every field behind it lies at an odd byte), through the family's create export and every
// export that reads it. Under the sanitizers: no report; a second pass of reads changes nothing stored; a
// private part shorter than a VELD layout is refused, a whole one is taken.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "platform/testing/store_snapshot.h"
#include "settingslib/frame/tests/stored_data.h"
#include "settingslib/legacy/layoutmaps/rtnnt_map.h"
#include "settingslib/legacy/layoutmaps/veld95_map.h"
#include "settingslib/legacy/layoutmaps/veldnt_map.h"
#include "settingslib/legacy/layoutmaps/zgb_map.h"
#include "settingslib/legacy/legacy_stores.h"
#include "settingslib/legacy/legacy_system.h"
#include "settingslib/legacy/rtn_fax.h"
#include "settingslib/ddm/ddm_driver.h"
#include "settingslib/frame/messages.h"

namespace {

using storeddata::Driver;
using storeddata::Family;
using storeddata::Stored;
using storeddata::System;

enum class Blob { Private, PrinterData, DefaultDevmode, SizeWord, SendList, Sender, PublicSize };
const char* BlobName(Blob b) {
  return b == Blob::Private         ? "private part"
         : b == Blob::PrinterData   ? "printer data"
         : b == Blob::SizeWord      ? "PrinterDataSize"
         : b == Blob::SendList      ? "fax send list"
         : b == Blob::Sender        ? "fax sender"
         : b == Blob::PublicSize    ? "public part"
                                    : "Default DevMode";
}

// The sizes the family's layout gives the current thread's printer (after a handle was made for it).
struct LayoutSizes {
  size_t privatePart = 0, printerData = 0, defaultDevmode = 0;
  size_t sendList = 0, sender = 0;  // RTN fax drivers: the send list's head, one sender record
};

bool RtnFax(const Driver& d) { return d.family == Family::Rtn && d.name.find("FAX") != std::string::npos; }

// A send list of `size` bytes in its pieces under "FaxSendListSize".
void SetSendList(size_t size, Stored* st) {
  st->dwords.emplace_back("FaxSendListSize", static_cast<DWORD>(size));
  for (size_t at = 0, n = 1; at <= size; at += kLegacyStorePiece, ++n)
    st->values.emplace_back("FaxSendList" + std::to_string(n), std::vector<BYTE>(std::min<size_t>(kLegacyStorePiece, size - at), 0));
}

LayoutSizes CurrentLayout(const Driver& d, System s) {
  const Family f = d.family;
  const bool w95 = s == System::Win98;
  // The maps' classifiers make the driver's layout current (RTN: the handle just made did).
  int code = 0, generation = 0;
  if (f == Family::Veld && w95) W95SetDmLayoutVeld(d.name.c_str(), d.version.c_str(), &code);
  if (f == Family::Veld && !w95) NT40SetDmLayoutVeld(d.name.c_str(), d.version.c_str(), &code, &generation);
  if (f == Family::Zgb && w95) W95ClassifyDriverZgb2(d.name.c_str(), d.version.c_str(), static_cast<int>(d.zgbType), &code);
  if (f == Family::Zgb && !w95) NT40ClassifyDriverZgb2(d.name.c_str(), d.version.c_str(), static_cast<int>(d.zgbType), &code);
  const size_t pub = sizeof(DEVMODEA);
  auto less = [](int total, size_t part) { return total > static_cast<int>(part) ? static_cast<size_t>(total) - part : 0; };
  LayoutSizes l;
  switch (f) {
    case Family::Veld:
      l.privatePart = w95 ? less(W95GetDmTotalSizeVeld(), pub) : static_cast<size_t>(NT40GetDmPrivateSizeVeld());
      l.printerData = w95 ? 0 : static_cast<size_t>(NT40GetPdRecordSizeVeld());
      break;
    case Family::Rtn:
      l.privatePart = w95 ? 1500 : less(NT40GetDmTotalSizeRtn(), pub);
      l.printerData = 1500;
      l.defaultDevmode = w95 ? 1500 : 0;
      break;
    case Family::Zgb:
      l.privatePart = less(w95 ? W95GetDmTotalSizeZgb2() : NT40GetDmTotalSizeZgb2(), pub);
      l.printerData = w95 ? 0 : 1536;
      l.defaultDevmode = w95 ? static_cast<size_t>(W95GetDmTotalSizeZgb2()) : 0;
      break;
    case Family::Model: break;
  }
  if (l.privatePart == 0) l.privatePart = 2400;
  if (RtnFax(d)) {
    l.sendList = w95 ? 722 : 1442;
    l.sender = w95 ? rtnfax::kSenderSize : rtnfax::kSenderSizeW;
  }
  return l;
}

// What the driver stores when nothing is cut: every blob at the layout's size.
Stored Whole(const Driver& d, System s, const LayoutSizes& l) {
  Stored st;
  st.privatePart = storeddata::PrivateOf(d, l.privatePart);
  if (l.printerData) storeddata::SetPrinterData(d, l.printerData, &st);
  if (l.defaultDevmode) st.defaultDevmode = storeddata::DefaultDevmode(d, l.defaultDevmode);
  if (l.sendList) SetSendList(l.sendList, &st);
  (void)s;
  return st;
}

std::vector<size_t> SweepSizes(size_t exact) {
  std::vector<size_t> out = {0, 1, 2, 3, 4, exact / 2, exact - 1, exact, exact + 1, 2 * exact};
  return out;
}

// One ctest entry: a family on a system kind, the private part or the other blobs.
struct Shard {
  Family family;
  System system;
  bool privatePart;
};

std::string ShardText(const Shard& s) {
  const char* f = s.family == Family::Veld ? "Veld" : s.family == Family::Rtn ? "Rtn" : "Zgb";
  return std::string(f) + "_" + storeddata::Name(s.system) + (s.privatePart ? "_Private" : "_Data");
}
void PrintTo(const Shard& s, std::ostream* out) { *out << ShardText(s); }

// The layout of the driver, from a handle made over a private part larger than any layout.
LayoutSizes LayoutOf(const Driver& d, System s) {
  plat::testing::MachineFixture m;
  Stored big;
  big.privatePart = storeddata::PrivateOf(d, 6000);
  storeddata::SetPrinterData(d, d.family == Family::Veld ? 0 : 1536, &big);
  if (s == System::Win98) big.defaultDevmode = storeddata::DefaultDevmode(d, 6000);
  storeddata::Install(m, s, d, big);
  ResetOsVersionCodeForTests();
  (void)storeddata::ReadEverything(d.family);
  return CurrentLayout(d, s);
}

// The printer of the stored data, with the user's first two fax senders of `sender` bytes where the driver
// reads them.
void InstallWith(plat::testing::MachineFixture& m, System s, const Driver& d, const Stored& st, size_t sender) {
  storeddata::Install(m, s, d, st);
  if (!sender) return;
  for (const char* name : {"RTN_FAX_SENDER1", "RTN_FAX_SENDER2"})
    m.SetRegistryValue(HKEY_CURRENT_USER, rtnfax::kSenderKey, name, REG_BINARY, std::vector<BYTE>(sender, 0));
}

// Whether the family serves the driver on the system kind, with every blob at its layout's size.
bool Served(const Driver& d, System s, const LayoutSizes& layout) {
  plat::testing::MachineFixture m;
  InstallWith(m, s, d, Whole(d, s, layout), layout.sender);
  ResetOsVersionCodeForTests();
  return storeddata::ReadEverything(d.family).created;
}

class StoredSizes : public ::testing::TestWithParam<Shard> {};

TEST_P(StoredSizes, EveryBlobAtEverySize) {
  const Shard shard = GetParam();
  int drivers = 0, runs = 0, created = 0, servedDrivers = 0;
  std::map<std::string, int> blobRuns;
  for (const Driver& d : storeddata::LegacyDrivers(shard.system)) {
    if (d.family != shard.family) continue;
    ++drivers;
    SCOPED_TRACE(d.name + " " + d.version);
    const LayoutSizes layout = LayoutOf(d, shard.system);
    const bool served = Served(d, shard.system, layout);
    // Each driver is served on each system kind, so that the sweep reaches its readers.
    EXPECT_TRUE(served);
    servedDrivers += served;
    for (Blob blob : {Blob::Private, Blob::PrinterData, Blob::DefaultDevmode, Blob::SizeWord, Blob::SendList, Blob::Sender,
                      Blob::PublicSize}) {
      if ((blob == Blob::Private) != shard.privatePart) continue;
      const size_t exact = blob == Blob::Private       ? layout.privatePart
                           : blob == Blob::PrinterData ? layout.printerData
                           : blob == Blob::SizeWord    ? layout.printerData
                           : blob == Blob::SendList    ? layout.sendList
                           : blob == Blob::Sender      ? layout.sender
                           : blob == Blob::PublicSize  ? sizeof(DEVMODEW)
                                                       : layout.defaultDevmode;
      if (!exact) continue;
      // The stored size word over the pieces of the layout's size: also far past anything stored.
      // The public part (UTF-16 form) from the shortest the spooler keeps, odd and one short of whole.
      constexpr size_t kShortestPublic = offsetof(DEVMODEW, dmFields) + 4;
      const std::vector<size_t> sizes =
          blob == Blob::SizeWord     ? std::vector<size_t>{exact - 1, exact + 1, 0x10000, 0x7FFFFFFF, 0xFFFFFFFF}
          : blob == Blob::PublicSize ? std::vector<size_t>{kShortestPublic, kShortestPublic + 1, exact - 9, exact - 1}
                                     : SweepSizes(exact);
      for (size_t size : sizes) {
        SCOPED_TRACE(std::string(BlobName(blob)) + " of " + std::to_string(size) + " bytes (layout " +
                     std::to_string(exact) + ")");
        Stored st = Whole(d, shard.system, layout);
        if (blob == Blob::Private) st.privatePart = storeddata::PrivateOf(d, size);
        if (blob == Blob::PrinterData) {
          st.printerData.reset();
          st.chunks.clear();
          storeddata::SetPrinterData(d, size, &st);
        }
        if (blob == Blob::DefaultDevmode) st.defaultDevmode = storeddata::DefaultDevmode(d, size);
        if (blob == Blob::SizeWord) st.printerDataSize = static_cast<DWORD>(size);
        // A public part short of whole, behind a private part grown by what it lacks: the device mode still
        // holds the layout's whole size, which VELD on the 9x family takes and no less.
        if (blob == Blob::PublicSize) {
          st.publicSize = static_cast<WORD>(size);
          st.privatePart = storeddata::PrivateOf(d, layout.privatePart + (exact - size));
        }
        if (blob == Blob::SendList) {
          st.values.clear();
          st.dwords.clear();
          SetSendList(size, &st);
        }
        plat::testing::MachineFixture m;
        InstallWith(m, shard.system, d, st, blob == Blob::Sender ? size : layout.sender);
        ResetOsVersionCodeForTests();
        const storeddata::Answers first = storeddata::ReadEverything(d.family);
        // A second pass (the first may let the machine fill in what it derives) changes nothing stored; it
        // runs at the ends of the sweep only, to keep the sweep short.
        if (size == 0 || size == exact - 1 || size == 2 * exact) {
          const auto before = plat::testing::StoreSnapshot::Take();
          const storeddata::Answers second = storeddata::ReadEverything(d.family);
          EXPECT_EQ(plat::testing::StoreSnapshot::Take().DiffFrom(before), "");
          EXPECT_EQ(first.created, second.created);
        }
        // VELD takes no private part shorter than its layout; a blob of the layout's size or more is taken
        // wherever the family serves the driver, and so is a short public part behind the grown private part;
        // a shorter blob is refused or read as the defaults. A fax
        // sender is read into a record of its size: a larger one cannot be read, and the handle is refused.
        if (blob == Blob::Private && d.family == Family::Veld) {
          EXPECT_EQ(first.created, served && size >= exact);
        } else if (blob == Blob::Sender && size > exact) {
          EXPECT_FALSE(first.created);
        } else if (blob == Blob::PublicSize) {
          EXPECT_EQ(first.created, served);
        } else if (size >= exact && blob != Blob::SizeWord) {
          EXPECT_EQ(first.created, served);
        } else if (!served) {
          EXPECT_FALSE(first.created);
        }
        // RTN on NT takes a size word past anything stored for no printer data: the handle is refused.
        if (blob == Blob::SizeWord && d.family == Family::Rtn && shard.system != System::Win98 && size > 0x100000) {
          EXPECT_FALSE(first.created);
        }
        if (first.created) {
          EXPECT_EQ(first.status, 1);
        }
        ++runs;
        created += first.created;
        ++blobRuns[BlobName(blob)];
      }
    }
  }
  EXPECT_GT(drivers, 0);
  RecordProperty("runs", runs);
  std::printf("[ sizes    ] %s: %d drivers (%d served), %d runs (%d made a handle):", ShardText(shard).c_str(), drivers,
              servedDrivers, runs, created);
  for (const auto& [blob, n] : blobRuns) std::printf(" %s %d", blob.c_str(), n);
  std::printf("\n");
}

std::string ShardName(const ::testing::TestParamInfo<Shard>& info) { return ShardText(info.param); }

std::vector<Shard> Shards() {
  std::vector<Shard> out;
  for (Family f : {Family::Veld, Family::Rtn, Family::Zgb})
    for (System s : storeddata::kSystems)
      for (bool privatePart : {true, false}) out.push_back({f, s, privatePart});
  return out;
}

INSTANTIATE_TEST_SUITE_P(Legacy, StoredSizes, ::testing::ValuesIn(Shards()), ShardName);

}  // namespace
