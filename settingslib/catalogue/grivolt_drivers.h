// The monochrome printers of the Grivolt family: the six names of the catalogue's print range that its model
// classes serve, the first three for model ids 1080 to 1082 and the last three for 1077 to 1079, with the
// least driver versions of the two generations of registrations.
#pragma once

#include <string>

#include "settingslib/catalogue/driver_claims.h"

namespace catalogue {

inline constexpr IndexClaim kGrivoltClaim{"Grivolt", &kModulePrintNt6, 120, 6};
inline constexpr int kGrivoltMonoNames = 6;
static_assert(kGrivoltMonoNames <= kGrivoltClaim.count);
inline constexpr unsigned kGrivoltMonoMinVersion = 0x02051B02;         // 2.5.27.2
inline constexpr unsigned kGrivoltMonoVariantVersion = 0x02052700;  // 2.5.39.0
// Driver versions from here on are not supported by these classes.
inline constexpr unsigned kGrivoltFamilyVersionEnd = 0x03000000;  // 3.0.0.0

// Name `n` (0 to 5) of the monochrome printers; its model id is 1080 + n for n below 3, else 1074 + n.
inline std::string GrivoltMonoDriverName(int n) { return ClaimedName(kGrivoltClaim, n); }
inline constexpr int GrivoltMonoModelId(int n) { return n < 3 ? 1080 + n : 1074 + n; }

}  // namespace catalogue

namespace catalogue {

// The production printers' base: four names of the catalogue's print range, the first two for model ids
// 1066 and 1067, the last two (the variant class) for 1064 and 1065.
inline constexpr IndexClaim kGrivoltBaseClaim{"GrivoltBase", &kModulePrintNt6, 126, 4};
inline constexpr int kGrivoltBaseNames = 4;
static_assert(kGrivoltBaseNames <= kGrivoltBaseClaim.count);
inline constexpr unsigned kGrivoltBaseMinVersion = 0x02050C0C;  // 2.5.12.12

// Name `n` (0 to 3) of the production printers' base; its model id is 1066 + n for n below 2, else 1062 + n.
inline std::string GrivoltBaseDriverName(int n) { return ClaimedName(kGrivoltBaseClaim, n); }
inline constexpr int GrivoltBaseModelId(int n) { return n < 2 ? 1066 + n : 1062 + n; }

}  // namespace catalogue

namespace catalogue {

// The production printers' third class: the base's four names and two of its own, in the order of model ids
// 1066, 1067, 1113 (the class) and 1064, 1065, 1109 (its variant); each name's fax driver is its FaxName, with
// model ids 1111, 1112, 1114 and 1107, 1108, 1110.
inline constexpr IndexClaim kGrivoltPL2Claim{"GrivoltPL2", &kModulePrintNt6, 130, 2};
inline constexpr int kGrivoltPL2OwnNames = 2;
static_assert(kGrivoltPL2OwnNames <= kGrivoltPL2Claim.count);
inline constexpr int kGrivoltPL2Names = 6;
inline constexpr unsigned kGrivoltPL2MinVersion = 0x02060004;  // 2.6.0.4
// The least driver version of the second class's generation, the first that the two own names and the fax
// names have.
inline constexpr unsigned kGrivoltPLMinVersion = 0x02052F01;  // 2.5.47.1

// Printer name `n` (0 to 5) of the third class.
inline std::string GrivoltPL2DriverName(int n) {
  constexpr int kBase[] = {0, 1, -1, 2, 3, -1};
  if (n < 0 || n >= kGrivoltPL2Names) return {};
  return kBase[n] >= 0 ? GrivoltBaseDriverName(kBase[n]) : ClaimedName(kGrivoltPL2Claim, n / 3);
}
inline constexpr int GrivoltPL2ModelId(int n) {
  constexpr int kIds[] = {1066, 1067, 1113, 1064, 1065, 1109};
  return kIds[n];
}
inline constexpr int GrivoltPL2FaxModelId(int n) {
  constexpr int kIds[] = {1111, 1112, 1114, 1107, 1108, 1110};
  return kIds[n];
}
// Whether printer name `n` is one of the base's, registered from the base's least version on.
inline constexpr bool GrivoltPL2SharesBaseName(int n) { return n != 2 && n != 5; }

}  // namespace catalogue

namespace catalogue {

// The language class of the monochrome printers: the six monochrome names from its least version, and their
// fax names, model ids 1118 to 1120 for names 0 to 2 and 1115 to 1117 for names 3 to 5; its variants from
// the later version on.
inline constexpr unsigned kGrivoltMonoPLMinVersion = 0x02052601;      // 2.5.38.1
inline constexpr unsigned kGrivoltMonoPLVariantVersion = 0x02052800;  // 2.5.40.0

// The fax name of monochrome printer name `n` (0 to 5), and its model id.
inline std::string GrivoltMonoFaxDriverName(int n) { return FaxName(GrivoltMonoDriverName(n)); }
inline constexpr int GrivoltMonoFaxModelId(int n) { return n < 3 ? 1118 + n : 1112 + n; }

}  // namespace catalogue

namespace catalogue {

// The printer class of the production printers' third class: one name of its own from 2.6.0.4 on, model id
// 1142.
inline constexpr IndexClaim kGrivoltPrinterClaim{"GrivoltPrinter", &kModulePrintNt6, 148, 1};
inline constexpr int kGrivoltPrinterModelId = 1142;
inline std::string GrivoltPrinterDriverName() { return ClaimedName(kGrivoltPrinterClaim, 0); }

}  // namespace catalogue

namespace catalogue {

// The second generation of the production printers: six names of their own, model ids 1151 down to 1146,
// each with its fax name, model ids 1157 down to 1152; the version-up class takes the same names later.
inline constexpr IndexClaim kGrivoltIIClaim{"GrivoltII", &kModulePrintNt, 34, 6};
inline constexpr int kGrivoltIINames = 6;
static_assert(kGrivoltIINames <= kGrivoltIIClaim.count);
inline constexpr unsigned kGrivoltIIMinVersion = 0x02060004;     // 2.6.0.4
inline constexpr unsigned kGrivoltIIVupMinVersion = 0x02060900;  // 2.6.9.0

// Printer name `n` (0 to 5) of the second generation, its model id and its fax name's model id.
inline std::string GrivoltIIDriverName(int n) { return ClaimedName(kGrivoltIIClaim, n); }
inline constexpr int GrivoltIIModelId(int n) { return 1151 - n; }
inline constexpr int GrivoltIIFaxModelId(int n) { return 1157 - n; }

// The later generations of the third class's printer names (on the second generation's classes) and of its
// fax names.
inline constexpr unsigned kGrivoltVupFMinVersion = 0x02060505;   // 2.6.5.5
inline constexpr unsigned kGrivoltVup2FMinVersion = 0x02060B00;  // 2.6.11.0

}  // namespace catalogue
