// Shared helpers of the Windows NT layout tests: a Windows 2000 fixture machine (or NT 4.0), UTF-16 fields,
// the chunked printer-data blob and the per-user setting record.
#pragma once

#include <string>
#include <vector>

#include "layout_test_support.h"
#include "settingslib/ddm/ddm_driver.h"

namespace layouttest {

inline const std::string kMakerKey = "Software\\Halvern Pellago\\QV Printer Driver Data\\";
constexpr size_t kNtChunk = 768;
constexpr size_t kUserSettingBytes = 484;

class MachineNt : public ::testing::Test {
 protected:
  MachineNt() { UseSystem(5, 0); }
  ~MachineNt() override { ResetOsVersionCodeForTests(); }
  void SetUp() override { qvMFAPI_SetLastError(0); }
  void UseSystem(DWORD major, DWORD minor) {
    plat::MachineInfo info;
    info.platformId = 2;
    info.major = major;
    info.minor = minor;
    info.build = major == 4 ? 1381 : 2195;
    machine.SetMachine(info);
    ResetOsVersionCodeForTests();
  }
  plat::testing::MachineFixture machine;
};

// ASCII text as little-endian UTF-16 with its terminator.
inline Bytes& Wide(Bytes& b, size_t at, const std::string& s) {
  for (size_t i = 0; i <= s.size(); ++i) b.U16(at + 2 * i, i < s.size() ? static_cast<BYTE>(s[i]) : 0);
  return b;
}

inline std::string WideAt(const std::vector<BYTE>& v, size_t at, size_t maxChars) {
  std::string s;
  for (size_t i = 0; i < maxChars && at + 2 * i + 1 < v.size(); ++i) {
    const WORD c = static_cast<WORD>(v[at + 2 * i] | v[at + 2 * i + 1] << 8);
    if (!c) break;
    s += static_cast<char>(c);
  }
  return s;
}

// The blob as "PrinterDataSize" and 768-byte "PrinterData1", "PrinterData2", ... values.
inline void AddChunkedBlob(plat::testing::PrinterSetup& p, const Bytes& blob) {
  p.DataDword("PrinterDataSize", static_cast<DWORD>(blob.v.size()));
  for (size_t off = 0, n = 1; off < blob.v.size(); off += kNtChunk, ++n)
    p.Data("PrinterData" + std::to_string(n), REG_BINARY,
           std::vector<BYTE>(blob.v.begin() + static_cast<long>(off),
                             blob.v.begin() + static_cast<long>(std::min(blob.v.size(), off + kNtChunk))));
}

}  // namespace layouttest
