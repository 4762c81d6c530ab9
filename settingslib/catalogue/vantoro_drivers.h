// The print drivers of the Vantoro colour multifunction generation: which six names of the catalogue's
// version-6 print range the CQvDdmVantoro and CQvDdmVantoroPL registrations serve, their model ids and their
// least versions.
#pragma once

#include <string>

#include "settingslib/catalogue/driver_claims.h"

namespace catalogue {

inline constexpr IndexClaim kVantoroClaim{"Vantoro", &kModulePrintNt6, 150, 6};
inline constexpr int kVantoroModelCount = 6;
static_assert(kVantoroModelCount <= kVantoroClaim.count);
// The model id of the n-th name (0 to 5): consecutive from the first.
inline constexpr int kVantoroFirstModelId = 1287;
inline constexpr unsigned kVantoroMinVersion = 0x06040000;    // 6.4.0.0
inline constexpr unsigned kVantoroPLMinVersion = 0x06040501;  // 6.4.5.1, CQvDdmVantoroPL
// Driver versions from here on are not supported by these classes.
inline constexpr unsigned kVantoroVersionEnd = 0xFFFFFFFF;

inline std::string VantoroDriverName(int n) { return ClaimedName(kVantoroClaim, n); }

// The next generation's six print drivers: the CQvDdmVantoro2 registrations from its least version, whose
// names the later classes of that generation register again from their own versions on.
inline constexpr IndexClaim kVantoro2Claim{"Vantoro2", &kModulePrintNt6, 110, 6};
inline constexpr int kVantoro2ModelCount = 6;
static_assert(kVantoro2ModelCount <= kVantoro2Claim.count);
// The model id of the n-th name (0 to 5): consecutive from the first.
inline constexpr int kVantoro2FirstModelId = 1383;
inline constexpr unsigned kVantoro2MinVersion = 0x0608000F;    // 6.8.0.15
// The same names and model ids of the generation's later drivers.
inline constexpr unsigned kVantoro2PLMinVersion = 0x06080601;  // 6.8.6.1
// Driver versions from here on are not supported by the generation's classes.
inline constexpr unsigned kVantoro2VersionEnd = 0xFFFFFFFF;

inline std::string Vantoro2DriverName(int n) { return ClaimedName(kVantoro2Claim, n); }

// ---- the fax drivers: those of the Vantoro printers and of the second generation's printers, and two lines of
// six names of the second generation (its later drivers and its narrower papers), each with its least version.
inline constexpr int kVantoroFaxModelCount = 6;
inline constexpr unsigned kVantoroFaxMinVersion = 0x02070000;  // 2.7.0.0
inline constexpr IndexClaim kVantoro2FaxVariant1Claim{"Vantoro2FaxVariant1", &kModulePrintNt6b, 42, 6};
inline constexpr IndexClaim kVantoro2FaxVariant2Claim{"Vantoro2FaxVariant2", &kModulePrintNt6b, 48, 6};
static_assert(kVantoroFaxModelCount <= kVantoro2ModelCount);
static_assert(kVantoroFaxModelCount <= kVantoro2FaxVariant1Claim.count);
static_assert(kVantoroFaxModelCount <= kVantoro2FaxVariant2Claim.count);
inline constexpr unsigned kVantoro2FaxMinVersion = 0x02070007;          // 2.7.0.7
inline constexpr unsigned kVantoro2FaxVariant1MinVersion = 0x02080008;  // 2.8.0.8
inline constexpr unsigned kVantoro2FaxVariant2MinVersion = 0x02080002;  // 2.8.0.2
inline constexpr unsigned kVantoroFaxVersionEnd = 0xFFFFFFFF;

// The n-th name (0 to 5) of each fax line.
inline std::string VantoroFaxDriverName(int n) { return FaxName(VantoroDriverName(n)); }
inline std::string Vantoro2FaxDriverName(int n) { return FaxName(Vantoro2DriverName(n)); }
inline std::string Vantoro2FaxVariant1DriverName(int n) {
  return FaxName(ClaimedName(kVantoro2FaxVariant1Claim, n));
}
inline std::string Vantoro2FaxVariant2DriverName(int n) {
  return FaxName(ClaimedName(kVantoro2FaxVariant2Claim, n));
}

// The generation's six printers that also staple at four points, with names of their own.
inline constexpr IndexClaim kVantoro2FOClaim{"Vantoro2FO", &kModulePrintNt6b, 30, 6};
static_assert(kVantoro2ModelCount <= kVantoro2FOClaim.count);
inline constexpr int kVantoro2FOFirstModelId = 1420;
inline constexpr unsigned kVantoro2FOMinVersion = 0x0609000C;  // 6.9.0.12

inline std::string Vantoro2FODriverName(int n) { return ClaimedName(kVantoro2FOClaim, n); }

// The third generation's six printers, on the four-point class.
inline constexpr IndexClaim kVantoro3Claim{"Vantoro3", &kModulePrintNt6b, 36, 6};
static_assert(kVantoro2ModelCount <= kVantoro3Claim.count);
inline constexpr int kVantoro3FirstModelId = 1484;
inline constexpr unsigned kVantoro3MinVersion = 0x06090004;  // 6.9.0.4

inline std::string Vantoro3DriverName(int n) { return ClaimedName(kVantoro3Claim, n); }

}  // namespace catalogue
