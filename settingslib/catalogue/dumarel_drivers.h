// The print drivers of the Dumarel family: which names of the catalogue's print range with Windows 9x twins
// the family base (four printers, each with its fax driver), the QT5200LK classes and the QT5270LK class
// serve, with their least driver versions.
#pragma once

#include <string>

#include "settingslib/catalogue/driver_claims.h"

namespace catalogue {

inline constexpr IndexClaim kDumarelClaim{"Dumarel", &kModulePrint9xNt, 60, 5};
inline constexpr int kDumarelDriverIndex = 0;        // the family base, first driver
inline constexpr int kDumarelSecondDriverIndex = 1;  // the family base, second driver
inline constexpr int kQT5200LKDriverIndex = 2;
inline constexpr int kQT5200LKType2DriverIndex = 3;
inline constexpr int kQT5270LKDriverIndex = 4;
static_assert(kQT5270LKDriverIndex < kDumarelClaim.count);
// The family base's third and fourth printers, served by its variant classes.
inline constexpr IndexClaim kDumarelVariantClaim{"DumarelVariant", &kModulePrint9xNt, 78, 2};
inline constexpr int kDumarelThirdDriverIndex = 0;
inline constexpr int kDumarelFourthDriverIndex = 1;
inline constexpr unsigned kDumarelMinVersion = 0x02051608;  // 2.5.22.8
inline constexpr unsigned kDumarelPLMinVersion = 0x02052E01;  // 2.5.46.1
inline constexpr unsigned kQT5200LKMinVersion = 0x02050000;  // 2.5.0.0
inline constexpr unsigned kQT5200LKType2MinVersion = 0x02060102;  // 2.6.1.2
inline constexpr unsigned kQT5270LKMinVersion = 0x06050001;  // 6.5.0.1
inline constexpr unsigned kQT5270LKFaxMinVersion = 0x02070201;  // 2.7.2.1
// No driver version ends the window of these classes.
inline constexpr unsigned kDumarelVersionEnd = 0xFFFFFFFF;

inline std::string DumarelDriverName() { return ClaimedName(kDumarelClaim, kDumarelDriverIndex); }
inline std::string DumarelSecondDriverName() { return ClaimedName(kDumarelClaim, kDumarelSecondDriverIndex); }
inline std::string DumarelThirdDriverName() { return ClaimedName(kDumarelVariantClaim, kDumarelThirdDriverIndex); }
inline std::string DumarelFourthDriverName() { return ClaimedName(kDumarelVariantClaim, kDumarelFourthDriverIndex); }
inline std::string QT5200LKDriverName() { return ClaimedName(kDumarelClaim, kQT5200LKDriverIndex); }
inline std::string QT5200LKFaxDriverName() { return FaxName(QT5200LKDriverName()); }
inline std::string QT5200LKType2DriverName() { return ClaimedName(kDumarelClaim, kQT5200LKType2DriverIndex); }
inline std::string QT5200LKType2FaxDriverName() { return FaxName(QT5200LKType2DriverName()); }
inline std::string QT5270LKDriverName() { return ClaimedName(kDumarelClaim, kQT5270LKDriverIndex); }
inline std::string QT5270LKFaxDriverName() { return FaxName(QT5270LKDriverName()); }

}  // namespace catalogue
