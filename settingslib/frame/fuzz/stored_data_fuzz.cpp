// Fuzz target of the readers of stored data: a fixture machine whose printer "Stored" has a driver the input
// picks among the legacy families' drivers and the model registrations, with the device mode's private part,
// driver version, printer data and its size, the default device mode, and further stored values (fax send lists
// and senders, the device-option blob, the data manager's printer-data and registry values) taken from the
// input; or, with flag bit 5, a machine given by its seeds, imported at its first open. The printer's handle is
// made and the exports of one group of the readers of the stored data, which the input picks, are called.
// Property: no sanitizer report, the import is held to the seeds' property (platform/testing/fuzz/fuzz_store.h),
// and the reads change nothing of what the machine has stored (checked on a second pass). The seeds hold each
// stored state once per group (a refused import, once).
//
// Input: byte 0 system kind, bytes 1-2 driver, byte 3 flags (bit 0 driver version from bytes 4-5, bit 1 a
// stored size word, bit 2 a default device mode, bit 3 trace logging, bit 4 further values, bit 5 seeds, bits 6-7
// the readers: 0 the handle's records, 1 the handle's paper, page and device context, 2 the device's and the job
// owner's, 3 the driver's kind and version), then
// length-prefixed (16-bit) parts: private part, printer data, default device mode, size word; with bit 4, up to
// 16 further values, each a byte choosing where it is stored (kValues) and a part. With bit 5 the parts are
// the seeds instead: printers.json, registry/HKCU.json, registry/HKLM.json, win.ini.json (empty: none).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <string_view>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "platform/spool/winspool.h"
#include "platform/testing/fixture.h"
#include "platform/testing/fuzz/fuzz_check.h"
#include "platform/testing/fuzz/fuzz_store.h"
#include "platform/testing/store_snapshot.h"
#include "settingslib/frame/tests/stored_data.h"
#include "settingslib/frame/trace.h"
#include "platform/machine/journal.h"
#include "platform/machine/store_db.h"

namespace {

using storeddata::Driver;
using storeddata::Stored;
using storeddata::System;

struct Reader {
  const uint8_t* data;
  size_t size;
  size_t at = 0;
  uint8_t Byte() { return at < size ? data[at++] : 0; }
  uint16_t Word() { return static_cast<uint16_t>(Byte() | Byte() << 8); }
  std::vector<BYTE> Part() {
    size_t n = Word();
    n = std::min(n, size - std::min(size, at));
    std::vector<BYTE> out(data + at, data + at + n);
    at += n;
    return out;
  }
};

// Where a further value is stored: a printer-data value of the printer, or a value of a per-user key.
struct Place {
  bool printerData;
  const char* key;  // per-user key
  const char* name;
};
constexpr const char* kSenders = "Software\\Halvern Pellago\\QV RTN Printer Driver\\Telvane\\SenderInfo";
constexpr const char* kOemSenders = "Software\\Zorvek\\Zorvek RTN Printer Driver\\Telvane\\SenderInfo";
constexpr const char* kOptions = "Software\\Zorvek\\TRAVUSK\\Stored";
constexpr const char* kUserData = "Software\\Halvern Pellago\\QV Printer Driver Data\\AB01";  // PRNID AB 01
constexpr Place kValues[] = {
    {true, nullptr, "FaxSendListSize"}, {true, nullptr, "FaxSendList1"},   {true, nullptr, "FaxSendList2"},
    {true, nullptr, "N_DevSize"},       {true, nullptr, "N_Dev1"},         {true, nullptr, "N_Dev2"},
    {true, nullptr, "N_Dev"},           {true, nullptr, "PRNID"},          {true, nullptr, "BinConfig"},
    {true, nullptr, "UI_Hoppers"},      {true, nullptr, "UI_Memory"},      {true, nullptr, "UI_Options"},
    {true, nullptr, "TRAVUSK_UIOpen"},  {true, nullptr, "DEV_Duplex"},     {true, nullptr, "DEV_Feeder1"},
    {true, nullptr, "PALMInfo"},        {true, nullptr, "TBL_OutPaperTable"}, {true, nullptr, "TBL_PresetTable"},
    {true, nullptr, "DAT_GROUPA"},      {true, nullptr, "DAT_CompatibleMargin"},
    {false, kSenders, "RTN_FAX_SENDER1"}, {false, kSenders, "RTN_FAX_SENDER2"}, {false, kOemSenders, "RTN_FAX_SENDER1"},
    {false, kOptions, "TRAVUSK_UIOpen"},  {false, kUserData, "N_Dev"},     {false, kUserData, "N_DevSize"},
};

// A size value of four bytes is stored as a number, as the drivers store sizes.
bool IsNumber(const Place& place, const std::vector<BYTE>& bytes) {
  const std::string_view name = place.name;
  return bytes.size() == 4 && name.size() > 4 && name.substr(name.size() - 4) == "Size";
}
DWORD Number(const std::vector<BYTE>& bytes) {
  DWORD value = 0;
  std::memcpy(&value, bytes.data(), 4);
  return value;
}

const std::vector<Driver>& Drivers(System s) {
  static std::vector<Driver> all[3];
  std::vector<Driver>& d = all[static_cast<int>(s)];
  if (d.empty()) {
    d = storeddata::LegacyDrivers(s);
    std::vector<Driver> models = storeddata::ModelDrivers();
    d.insert(d.end(), models.begin(), models.end());
  }
  return d;
}

// One machine per system for the run; each input starts on it emptied.
plat::testing::fuzz::KeptMachine& FreshMachine(System s) {
  static std::unique_ptr<plat::testing::fuzz::KeptMachine> machines[3];
  auto& m = machines[static_cast<int>(s)];
  if (!m) m = std::make_unique<plat::testing::fuzz::KeptMachine>(storeddata::Info(s));
  return *m;
}

// The reads change nothing: the spooler's upkeep (the keys and files a printer record implies, made at the
// printer's first open) and the printer's first handle (the family's per-user keys it makes when missing)
// come before the state is taken.
void ReadChangesNothing(storeddata::Family family, uint8_t flags) {
  constexpr unsigned kReads[] = {storeddata::kRecordReads, storeddata::kPageReads, storeddata::kOwnerReads,
                                 storeddata::kDriverReads};
  HANDLE printer = nullptr;
  if (OpenPrinterA(const_cast<char*>(storeddata::kPrinter), &printer, nullptr)) ClosePrinter(printer);
  const DWORD log = flags & 8 ? 7 : 0;
  using storeddata::Family;
  if (family == Family::Rtn) {
    if (ApiHandle* h = qvPAPI_Create_RTN(nullptr, storeddata::kPrinter, log)) qvPAPI_Destroy_RTN(h);
  } else if (family == Family::Zgb) {
    if (ApiHandle* h = qvPAPI_Create_ZGB2(nullptr, storeddata::kPrinter, log)) qvPAPI_Destroy_ZGB2(h);
  } else if (ApiHandle* h = qvPAPI_Create(nullptr, storeddata::kPrinter, log)) {
    qvPAPI_Destroy(h);
  }
  const auto before = plat::testing::StoreSnapshot::Take();
  (void)storeddata::ReadEverything(family, flags & 8 ? 7 : 0, kReads[flags >> 6]);
  const std::string changed = plat::testing::StoreSnapshot::Take().DiffFrom(before);
  if (!changed.empty()) std::fprintf(stderr, "changed:\n%s\n", changed.c_str());
  LMD_FUZZ_CHECK(changed.empty());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  plat::testing::fuzz::UseMemoryTempFolder();  // each input's machine and its database
  for (System s : storeddata::kSystems) (void)Drivers(s);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 6 || size > 16384) return 0;
  Reader in{data, size};
  const System system = storeddata::kSystems[in.Byte() % 3];
  const std::vector<Driver>& drivers = Drivers(system);
  const Driver& driver = drivers[in.Word() % drivers.size()];
  const uint8_t flags = in.Byte();
  const uint16_t dmDriverVersion = in.Word();
  plat::testing::fuzz::KeptMachine& kept = FreshMachine(system);
  plat::testing::MachineFixture& machine = kept.Fresh();
  struct AfterInput {
    ~AfterInput() {
      if (CMessageWindow* w = MessageWindow()) w->Clear();
      plat::db::CloseThreadConnections();
    }
  } after;
  if (flags & 32) {
    plat::testing::fuzz::FreshDatabase& store = kept.store();
    storeddata::AddDriverFiles(machine, system, driver);
    std::vector<std::pair<std::string, std::string>> seeds;
    for (const char* name : plat::testing::fuzz::kSeedNames) {
      const std::vector<BYTE> part = in.Part();
      if (!part.empty()) seeds.emplace_back(name, std::string(part.begin(), part.end()));
    }
    if (plat::testing::fuzz::ImportSeeds(machine.folder(), store, seeds)) ReadChangesNothing(driver.family, flags);
    return 0;
  }
  Stored stored;
  if (flags & 1) stored.dmDriverVersion = dmDriverVersion;
  stored.privatePart = in.Part();
  std::vector<BYTE> printerData = in.Part();
  std::vector<BYTE> defaultDevmode = in.Part();
  std::vector<BYTE> sizeWord = in.Part();
  DWORD dataSize = static_cast<DWORD>(printerData.size());
  if ((flags & 2) && sizeWord.size() >= 4) std::memcpy(&dataSize, sizeWord.data(), 4);
  stored.printerDataSize = dataSize;
  if (driver.family == storeddata::Family::Veld) {
    stored.printerData = printerData;
  } else {
    for (size_t at = 0; at <= printerData.size(); at += 768)
      stored.chunks.emplace_back(printerData.begin() + static_cast<std::ptrdiff_t>(at),
                                 printerData.begin() + static_cast<std::ptrdiff_t>(std::min(printerData.size(), at + 768)));
  }
  if (flags & 4) stored.defaultDevmode = defaultDevmode;
  std::vector<std::pair<const Place*, std::vector<BYTE>>> userValues;
  for (int n = 0; (flags & 16) && n < 16 && in.at < size; ++n) {
    const Place& place = kValues[in.Byte() % std::size(kValues)];
    std::vector<BYTE> bytes = in.Part();
    if (place.printerData && IsNumber(place, bytes)) {
      stored.dwords.emplace_back(place.name, Number(bytes));
    } else if (place.printerData) {
      stored.values.emplace_back(place.name, std::move(bytes));
    } else {
      userValues.emplace_back(&place, std::move(bytes));
    }
  }

  try {
    plat::StoreCall install;  // the machine is made in one transaction
    storeddata::InstallPrinter(machine, system, driver, stored);
    for (const auto& [place, bytes] : userValues) {
      if (IsNumber(*place, bytes))
        machine.SetRegistryDword(HKEY_CURRENT_USER, place->key, place->name, Number(bytes));
      else
        machine.SetRegistryValue(HKEY_CURRENT_USER, place->key, place->name, REG_BINARY, bytes);
    }
    install.Finish(false);
  } catch (const std::exception&) {
    return 0;  // the machine refuses the printer (a value too large for it)
  }
  ReadChangesNothing(driver.family, flags);
  return 0;
}
