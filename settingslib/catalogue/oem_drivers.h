// Driver names of the OEM brand's model classes and of the wide-format class: which names of the layout
// ranges serve which class, and their least driver versions.
#pragma once

#include <string>
#include <vector>

#include "settingslib/catalogue/driver_catalogue.h"
#include "settingslib/catalogue/oemd_drivers.h"

namespace catalogue {

// Every OEM-brand class and the wide-format class are supported from these versions on.
inline constexpr unsigned kOemMinVersion = 0x01000000;         // 1.0.0.0
inline constexpr unsigned kWideFormatMinVersion = 0x01020100;  // 1.2.1.0

// A name of a layout range.
struct RangeName {
  const DriverNameRange* range;
  int index;
};
inline std::string NameOf(const RangeName& n) { return DriverName(*n.range, n.index); }

// The driver name of each class, the same on both systems (RZ2410 and RZ3150 have a second, variant driver).
// Every name has one Windows NT layout row; all but RZ1910NTMB, RZ2460WRSL and RZ2790N also a Windows 9x one.
inline const std::vector<RangeName>& RZ1170NDriverNames() {
  static const std::vector<RangeName> names = {{&kLayoutRZ1170, 0}};
  return names;
}
inline const std::vector<RangeName>& RZ1170NTMBDriverNames() {
  static const std::vector<RangeName> names = {{&kLayoutRZ1170, 1}};
  return names;
}
inline const std::vector<RangeName>& RZ1340NDriverNames() {
  static const std::vector<RangeName> names = {{&kLayoutRZ1340, 0}};
  return names;
}
inline const std::vector<RangeName>& RZ1420NDriverNames() {
  static const std::vector<RangeName> names = {{&kLayoutRZ1420, 0}};
  return names;
}
inline const std::vector<RangeName>& RZ1610NDriverNames() {
  static const std::vector<RangeName> names = {{&kLayoutRZ1610, 0}};
  return names;
}
inline const std::vector<RangeName>& RZ1630NDriverNames() {
  static const std::vector<RangeName> names = {{&kLayoutRZ1630, 0}};
  return names;
}
inline const std::vector<RangeName>& RZ1640NDriverNames() {
  static const std::vector<RangeName> names = {{&kLayoutRZ1640, 0}};
  return names;
}

inline const std::vector<RangeName>& RZ1680CWRSLDriverNames() {
  static const std::vector<RangeName> names = {{&kLayoutRZ1680, 0}};
  return names;
}
inline const std::vector<RangeName>& RZ1910NDriverNames() {
  static const std::vector<RangeName> names = {{&kLayoutRZ1910, 0}};
  return names;
}
inline const std::vector<RangeName>& RZ1910NTMBDriverNames() {
  static const std::vector<RangeName> names = {{&kLayoutNtRZ1910Alt, 0}};
  return names;
}
inline const std::vector<RangeName>& RZ2070NDriverNames() {
  static const std::vector<RangeName> names = {{&kLayoutRZ2070, 0}};
  return names;
}

inline const std::vector<RangeName>& RZ2380DriverNames() {
  static const std::vector<RangeName> names = {{&kLayoutRZ2380, 0}};
  return names;
}
// The second name is the first with a suffix.
inline const std::vector<RangeName>& RZ2410DriverNames() {
  static const std::vector<RangeName> names = {{&kLayoutRZ2410, 0}, {&kLayoutRZ2410, 1}};
  return names;
}

inline const std::vector<RangeName>& RZ2460WRSLDriverNames() {
  static const std::vector<RangeName> names = {{&kLayoutNtRZ2460, 0}};
  return names;
}
inline const std::vector<RangeName>& RZ2790NDriverNames() {
  static const std::vector<RangeName> names = {{&kLayoutRZ2790, 0}};
  return names;
}

// The second name is the first with a suffix.
inline const std::vector<RangeName>& RZ3150DriverNames() {
  static const std::vector<RangeName> names = {{&kLayoutRZ3150, 0}, {&kLayoutRZ3150, 1}};
  return names;
}

// Name i of the range: RZ3710NWRSL, RZ3640NWRSL, RZ3640WRSL.
inline const std::vector<RangeName>& RZ3710NWRSLDriverNames() {
  static const std::vector<RangeName> names = {{&kLayoutRZ3710, 0}};
  return names;
}
inline const std::vector<RangeName>& RZ3640NWRSLDriverNames() {
  static const std::vector<RangeName> names = {{&kLayoutRZ3710, 1}};
  return names;
}
inline const std::vector<RangeName>& RZ3640WRSLDriverNames() {
  static const std::vector<RangeName> names = {{&kLayoutRZ3710, 2}};
  return names;
}

// Name i of the range serves the i-th class of the line: RZ3740WRSL, its duplex variant, the RZ3620WRSL
// duplex variant, RZ3620WRSL.
inline const std::vector<RangeName>& RZ3740WRSLDriverNames() {
  static const std::vector<RangeName> names = {{&kLayoutRZ3740, 0}};
  return names;
}
inline const std::vector<RangeName>& RZ3740WRSLVariant1DriverNames() {
  static const std::vector<RangeName> names = {{&kLayoutRZ3740, 1}};
  return names;
}
inline const std::vector<RangeName>& RZ3620WRSLVariant1DriverNames() {
  static const std::vector<RangeName> names = {{&kLayoutRZ3740, 2}};
  return names;
}
inline const std::vector<RangeName>& RZ3620WRSLDriverNames() {
  static const std::vector<RangeName> names = {{&kLayoutRZ3740, 3}};
  return names;
}

inline const std::vector<RangeName>& RZ4020CDriverNames() {
  static const std::vector<RangeName> names = {{&kLayoutRZ4020, 0}};
  return names;
}
inline const std::vector<RangeName>& RZ4190CDriverNames() {
  static const std::vector<RangeName> names = {{&kLayoutRZ4190, 0}};
  return names;
}

// The wide-format drivers: name i is model 5001 + i.
inline std::string WideFormatDriverName(int i) { return DriverName(kLayoutWideFormat, i); }

}  // namespace catalogue
