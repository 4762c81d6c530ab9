// Printers whose stored data is given byte for byte, for the size sweep and the stored-data fuzz target: a
// driver of one of the legacy families or of a model registration, on one system kind, with its device mode's
// private part, printer data and default device mode as given; and one pass over every export that reads them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/registry/registry.h"
#include "platform/spool/devmode.h"
#include "platform/testing/fixture.h"
#include "platform/testing/printer_setup.h"
#include "platform/win/memory.h"
#include "settingslib/catalogue/rtn_drivers.h"
#include "settingslib/catalogue/veld_drivers.h"
#include "settingslib/catalogue/zgb_drivers.h"
#include "settingslib/frame/exports.h"
#include "settingslib/frame/fax_records.h"
#include "settingslib/frame/printer_object.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/registry_rows.h"
#include "settingslib/frame/stamp_records.h"

extern "C" {
ApiHandle* qvPAPI_Create(HWND, const char*, DWORD);
ApiHandle* qvPAPI_Create_RTN(HWND, const char*, DWORD);
ApiHandle* qvPAPI_Create_ZGB2(HWND, const char*, DWORD);
int qvPAPI_Destroy(ApiHandle*);
int qvPAPI_Destroy_RTN(ApiHandle*);
int qvPAPI_Destroy_ZGB2(ApiHandle*);
int qvPAPI_SetEX(ApiHandle*, const char*);
int qvPAPI_GetStatus(ApiHandle*, PrintStatus*);
int qvPAPI_GetStatus_RTN(ApiHandle*, PrintStatus*);
int qvPAPI_GetStatus_ZGB2(ApiHandle*, PrintStatus*);
int qvPAPI_Get(ApiHandle*, DriverInfoRecord*);
int qvPAPI_Get_RTN(ApiHandle*, DriverInfoRecord*);
int qvPAPI_Get_ZGB2(ApiHandle*, DriverInfoRecord*);
LONG qvPAPI_GetFaxAddressNum(ApiHandle*);
int qvPAPI_GetFaxAddressInfo(ApiHandle*, FaxAddressInfo*, LONG);
int qvPAPI_GetFaxSendSheet(ApiHandle*, FaxSendSheet*);
int qvPAPI_GetNonDevInfo(ApiHandle*, HGLOBAL*, DWORD*);
int qvPAPI_GetRegistryDataInfo(ApiHandle*, HGLOBAL*, DWORD*, LONG);
int qvPAPI_GetPaperMargin(ApiHandle*, const char*, SHORT*);
int qvPAPI_GetHeaderFooter(ApiHandle*, void*);
HDC qvPAPI_CreateDC(ApiHandle*);
int qvPAPI_DeleteDC(ApiHandle*, HDC);
DeviceInfo* qvPAPI_CreateDevice(const char*, DWORD);
DeviceInfo* qvPAPI_CreateDevice_RTN(const char*, DWORD);
DeviceInfo* qvPAPI_CreateDevice_ZGB2(const char*, DWORD);
int qvPAPI_DestroyDevice(DeviceInfo*);
int qvPAPI_GetJobOwner(const char*, int*, char*, DWORD);
int qvPAPI_GetUserNameAuthority(const char*, LONG*, DWORD);
LONG qvPAPI_GetDriverType(const char*, DWORD);
LONG qvPAPI_GetDriverID(const char*, DWORD);
LONG qvPAPI_GetDriverTypeDetail_RTN(const char*, DWORD);
LONG qvPAPI_GetDriverTypeDetail_ZGB2(const char*, DWORD);
int qvPAPI_GetVersionFromName(const char*, char*);
LONG qvPAPI_GetJobType(const char*);
int qvPAPI_GetStampNameList(const char*, StampNameList*);
}

namespace storeddata {

enum class System { Xp, Win98, Nt4 };
inline constexpr System kSystems[] = {System::Xp, System::Win98, System::Nt4};

inline plat::MachineInfo Info(System s) {
  plat::MachineInfo m;
  m.platformId = s == System::Win98 ? 1 : 2;
  m.major = s == System::Xp ? 5 : 4;
  m.minor = s == System::Xp ? 1 : s == System::Win98 ? 10 : 0;
  return m;
}
inline const char* Name(System s) { return s == System::Xp ? "Xp" : s == System::Win98 ? "Win98" : "Nt4"; }

enum class Family { Model, Veld, Rtn, Zgb };

// A driver to install: its name, version, main file and the device mode's driver version and private prefix.
struct Driver {
  Family family;
  std::string name, version, file;
  WORD dmDriverVersion = 1;
  std::vector<BYTE> prefix;  // the start of the private part the driver writes itself
  DWORD zgbType = 0;
};

inline std::string VersionText(DWORD key) {
  return std::to_string(key >> 24) + "." + std::to_string((key >> 16) & 0xFF) + "." +
         std::to_string((key >> 8) & 0xFF) + "." + std::to_string(key & 0xFF);
}

// The family drivers of one system kind: three of each family, of different layouts and driver classes.
inline std::vector<Driver> LegacyDrivers(System s) {
  const bool w95 = s == System::Win98;
  std::vector<Driver> out;
  const std::string veldPrint = catalogue::DriverName(catalogue::kLayoutVeldPrint, 0);
  const std::string veldFax = catalogue::DriverName(catalogue::kLayoutVeldFax, 0);
  // Older, middle and later layouts; the fax driver on the later one.
  for (const auto& [name, v] : {std::pair{veldPrint, "5.20"}, std::pair{veldPrint, "6.30"}, std::pair{veldFax, "6.85"}})
    out.push_back({Family::Veld, name, v, "", static_cast<WORD>(w95 ? 500 : 0x600), {'V', 'L', 'D', 'X'}});
  const catalogue::RtnMainFile* files = w95 ? catalogue::kRtnMainFiles9x
                                            : s == System::Nt4 ? catalogue::kRtnMainFilesNt4
                                                               : catalogue::kRtnMainFilesNt;
  // Drivers of the print classes 0 and 2 and of the fax class 3.
  const std::pair<const char*, int> rtn[] = {{"RTN Page 1100", 0}, {"RTN Color 900", 2}, {"RTN Fax 100 FAX", 3}};
  for (const auto& [name, file] : rtn) {
    // Four zero bytes, then on Windows 95 the name (made at its size at once).
    const size_t named = w95 ? std::strlen(name) : 0;
    Driver d{Family::Rtn, name, "1.6.0", files[file].name, 0x100, std::vector<BYTE>(4 + named, 0)};
    std::memcpy(d.prefix.data() + 4, name, named);
    out.push_back(d);
  }
  const catalogue::ZgbModelRow* rows = w95 ? catalogue::kZgbModelRows95 : catalogue::kZgbModelRowsNt;
  // Driver types 1, 7 and 6 (positions 0, 2 and 5 of the driver files).
  for (int position : {0, 2, 5}) {
    const catalogue::ZgbModelRow& r = rows[position];
    const std::string name(r.name);
    const std::string_view file = w95 ? catalogue::kZgbDriverFiles95[position]
                           : s == System::Nt4 ? catalogue::kZgbDriverFilesNt4[position]
                                              : catalogue::kZgbDriverFilesNt[position];
    Driver d{Family::Zgb, name, "3.9.0", std::string(file), 0x505, std::vector<BYTE>(4, 0)};
    d.zgbType = static_cast<DWORD>(catalogue::kZgbDriverTypeAt[position]);
    for (char c : name) {
      d.prefix.push_back(static_cast<BYTE>(c));
      if (!w95) d.prefix.push_back(0);
    }
    out.push_back(d);
  }
  return out;
}

// One driver per model registration (its name at its least version).
inline std::vector<Driver> ModelDrivers() {
  std::vector<Driver> out;
  for (const PrtObjInfo& r : RegisteredModelRows())
    out.push_back({Family::Model, r.productName, VersionText(r.minVersion), "QVDRV.DLL", 0x100, {}});
  return out;
}

// What the printer has stored.
struct Stored {
  std::vector<BYTE> privatePart;                 // dmDriverExtra bytes
  std::optional<WORD> dmDriverVersion;           // else the driver's
  std::optional<WORD> publicSize;                // the stored public part's size (UTF-16 form), else whole
  std::optional<std::vector<BYTE>> printerData;  // "PrinterData"
  std::optional<DWORD> printerDataSize;          // "PrinterDataSize"
  std::vector<std::vector<BYTE>> chunks;         // "PrinterData1", "PrinterData2", ...
  std::optional<std::vector<BYTE>> defaultDevmode;  // the spooler key's "Default DevMode"
  std::vector<std::pair<std::string, std::vector<BYTE>>> values;  // other printer-data values, by name
  std::vector<std::pair<std::string, DWORD>> dwords;                // other printer-data numbers, by name
};

// The driver's own private part (its prefix, then zeros) cut or grown to `size` bytes.
inline std::vector<BYTE> PrivateOf(const Driver& d, size_t size) {
  std::vector<BYTE> p(size, 0);
  std::copy_n(d.prefix.begin(), std::min(size, d.prefix.size()), p.begin());
  return p;
}

inline std::string PrinterKey(System s, const std::string& printer) {
  return (s == System::Win98 ? "System\\CurrentControlSet\\control\\Print\\Printers\\"
                             : "SYSTEM\\CurrentControlSet\\Control\\Print\\Printers\\") +
         printer;
}

inline std::string DriverKey(System s, const std::string& driver) {
  if (s == System::Win98) return "System\\CurrentControlSet\\control\\Print\\Environments\\Windows 4.0\\Drivers\\" + driver;
  return std::string("SYSTEM\\CurrentControlSet\\Control\\Print\\Environments\\Windows NT x86\\Drivers\\") +
         (s == System::Nt4 ? "Version-2\\" : "Version-3\\") + driver;
}

inline constexpr const char* kPrinter = "Stored";

inline std::string NtDriverFile(const Driver& d) { return d.file.empty() ? "VLDNT.DLL" : d.file; }

// The driver's files with their versions (files, not stores: a machine given by its seeds needs them too).
inline void AddDriverFiles(plat::testing::MachineFixture& m, System s, const Driver& d) {
  if (d.family == Family::Model) m.AddDriverFile("drivers/" + d.file, d.version);
  if (s == System::Nt4) m.AddDriverFile("windows/system32/spool/drivers/w32x86/2/" + NtDriverFile(d), d.version);
}

// Installs printer "Stored" (the default printer) of the driver with the stored data on a machine of system
// `s` (InstallPrinter: one whose machine.json already says so).
inline void InstallPrinter(plat::testing::MachineFixture& m, System s, const Driver& d, const Stored& stored);
inline void Install(plat::testing::MachineFixture& m, System s, const Driver& d, const Stored& stored) {
  m.SetMachine(Info(s));
  InstallPrinter(m, s, d, stored);
}
inline void InstallPrinter(plat::testing::MachineFixture& m, System s, const Driver& d, const Stored& stored) {
  const bool w95 = s == System::Win98;
  auto setup = plat::testing::PrinterSetup(kPrinter)
                   .Driver(d.name, d.version, w95 ? "Windows 4.0" : "Windows NT x86")
                   .Private(stored.privatePart, stored.dmDriverVersion.value_or(d.dmDriverVersion))
                   .Paper(9, "A4", 2100, 2970)
                   .Paper(8, "A3", 2970, 4200);
  if (!d.file.empty()) setup.DriverFiles(d.file);
  if (stored.publicSize) setup.Devmode("size", *stored.publicSize);
  if (stored.printerDataSize) setup.DataDword("PrinterDataSize", *stored.printerDataSize);
  if (stored.printerData) setup.Data("PrinterData", REG_BINARY, *stored.printerData);
  for (size_t i = 0; i < stored.chunks.size(); ++i)
    setup.Data("PrinterData" + std::to_string(i + 1), REG_BINARY, stored.chunks[i]);
  for (const auto& [name, bytes] : stored.values) setup.Data(name, REG_BINARY, bytes);
  for (const auto& [name, value] : stored.dwords) setup.DataDword(name, value);
  m.AddPrinter(setup, true);
  if (d.family == Family::Rtn || d.family == Family::Zgb) m.SetRegistryString(HKEY_LOCAL_MACHINE, DriverKey(s, d.name), "Driver", d.file);
  // NT 4 keeps its drivers as version 2 (key "Version-2", folder w32x86\2), where the machine's spooler has
  // none: the driver's key and its versioned file go there, so that its version is read as on NT 4.
  if (s == System::Nt4) m.SetRegistryString(HKEY_LOCAL_MACHINE, DriverKey(s, d.name), "Driver", NtDriverFile(d));
  AddDriverFiles(m, s, d);
  if (stored.defaultDevmode)
    m.SetRegistryValue(HKEY_LOCAL_MACHINE, PrinterKey(s, kPrinter), "Default DevMode", REG_BINARY,
                       *stored.defaultDevmode);
}

// Printer data of `size` bytes in the form the family reads: one "PrinterData" value (VELD NT) or 768-byte
// pieces "PrinterData1", ... under "PrinterDataSize" (the others).
inline void SetPrinterData(const Driver& d, size_t size, Stored* stored) {
  stored->printerDataSize = static_cast<DWORD>(size);
  if (d.family == Family::Veld) {
    stored->printerData = std::vector<BYTE>(size, 0);
    return;
  }
  // The drivers write size / 768 + 1 pieces, the last one short (empty when the size is a multiple of 768).
  for (size_t at = 0; at <= size; at += 768) stored->chunks.emplace_back(std::min<size_t>(768, size - at), 0);
}

// A default device mode of `total` bytes (public part of 148 bytes as the Windows 95 drivers store it).
inline std::vector<BYTE> DefaultDevmode(const Driver& d, size_t total) {
  std::vector<BYTE> dm(total, 0);
  if (total >= offsetof(DEVMODEA, dmDriverExtra) + 2) {
    DEVMODEA head{};
    head.dmSize = 148;
    head.dmDriverExtra = static_cast<WORD>(total > 148 ? total - 148 : 0);
    head.dmDriverVersion = d.dmDriverVersion;
    std::memcpy(dm.data(), &head, std::min(total, sizeof head));
  }
  return dm;
}

// What the reads answered: the handle was made, and the status read answered.
struct Answers {
  bool created = false;
  int status = -1;
};

// The reads, in four groups: the handle's stored records, the handle's paper, page and device context, the
// device's and the job owner's, and the driver's kind and version.
enum ReadGroup : unsigned { kRecordReads = 1, kPageReads = 2, kOwnerReads = 4, kDriverReads = 8, kEveryRead = 15 };

// Makes the printer's handle through the family's create export and calls every export that reads the stored
// data, then the name-based reads (those of the groups in `reads`); frees what they made.
inline Answers ReadEverything(Family f, DWORD logFlags = 0, unsigned reads = kEveryRead) {
  Answers a;
  ApiHandle* h = nullptr;
  if (reads & (kRecordReads | kPageReads))
    h = f == Family::Rtn   ? qvPAPI_Create_RTN(nullptr, kPrinter, logFlags)
        : f == Family::Zgb ? qvPAPI_Create_ZGB2(nullptr, kPrinter, logFlags)
                           : qvPAPI_Create(nullptr, kPrinter, logFlags);
  a.created = h != nullptr;
  if (h && (reads & kRecordReads)) {
    auto status = std::make_unique<PrintStatus>();
    a.status = f == Family::Rtn   ? qvPAPI_GetStatus_RTN(h, status.get())
               : f == Family::Zgb ? qvPAPI_GetStatus_ZGB2(h, status.get())
                                  : qvPAPI_GetStatus(h, status.get());
    DriverInfoRecord info{};
    (void)(f == Family::Rtn ? qvPAPI_Get_RTN(h, &info) : f == Family::Zgb ? qvPAPI_Get_ZGB2(h, &info) : qvPAPI_Get(h, &info));
    if (qvPAPI_GetFaxAddressNum(h) > 0) {
      auto fax = std::make_unique<FaxAddressInfo>();
      (void)qvPAPI_GetFaxAddressInfo(h, fax.get(), 0);
    }
    auto sheet = std::make_unique<FaxSendSheet>();
    (void)qvPAPI_GetFaxSendSheet(h, sheet.get());
    HGLOBAL data = 0;
    DWORD size = 0;
    if (qvPAPI_GetNonDevInfo(h, &data, &size) && data) GlobalFree(data);
    for (LONG kind : {0, 1, 2}) {
      data = 0;
      if (qvPAPI_GetRegistryDataInfo(h, &data, &size, kind) && data) GlobalFree(data);
    }
  }
  if (h && (reads & kPageReads)) {
    SHORT margins[8] = {};
    (void)qvPAPI_GetPaperMargin(h, "A4", margins);
    std::vector<BYTE> headerFooter(4096, 0);
    (void)qvPAPI_GetHeaderFooter(h, headerFooter.data());
    (void)qvPAPI_SetEX(h, "Copies:2");
    if (HDC dc = qvPAPI_CreateDC(h)) qvPAPI_DeleteDC(h, dc);
  }
  if (h) {
    (void)(f == Family::Rtn ? qvPAPI_Destroy_RTN(h) : f == Family::Zgb ? qvPAPI_Destroy_ZGB2(h) : qvPAPI_Destroy(h));
  }
  if (reads & kOwnerReads) {
    DeviceInfo* device = f == Family::Rtn   ? qvPAPI_CreateDevice_RTN(kPrinter, logFlags)
                         : f == Family::Zgb ? qvPAPI_CreateDevice_ZGB2(kPrinter, logFlags)
                                            : qvPAPI_CreateDevice(kPrinter, logFlags);
    if (device) qvPAPI_DestroyDevice(device);
    int mode = 0;
    char owner[260] = {};
    (void)qvPAPI_GetJobOwner(kPrinter, &mode, owner, logFlags);
    LONG authority = 0;
    (void)qvPAPI_GetUserNameAuthority(kPrinter, &authority, logFlags);
  }
  if (!(reads & kDriverReads)) return a;
  (void)qvPAPI_GetDriverType(kPrinter, logFlags);
  (void)qvPAPI_GetDriverID(kPrinter, logFlags);
  (void)qvPAPI_GetDriverTypeDetail_RTN(kPrinter, logFlags);
  (void)qvPAPI_GetDriverTypeDetail_ZGB2(kPrinter, logFlags);
  char version[64] = {};
  (void)qvPAPI_GetVersionFromName(kPrinter, version);
  (void)qvPAPI_GetJobType(kPrinter);
  auto stamps = std::make_unique<StampNameList>();
  (void)qvPAPI_GetStampNameList(kPrinter, stamps.get());
  return a;
}

}  // namespace storeddata
