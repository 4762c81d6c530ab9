/*
 * Answers preset lookups and the list of names from one constant table, so a row added there shows
 * up in both.
 */
#include "platform/machine/presets.h"

namespace plat {

namespace {

struct Preset {
  std::string_view name;
  DWORD platformId, major, minor, build;
  const char* servicePack;
};

constexpr Preset kPresets[] = {
    {"95", 1, 4, 0, 950, ""},
    {"98", 1, 4, 10, 1998, ""},
    {"Me", 1, 4, 90, 3000, ""},
    {"NT 4.0", 2, 4, 0, 1381, "Service Pack 6"},
    {"2000", 2, 5, 0, 2195, ""},
    {"XP", 2, 5, 1, 2600, "Service Pack 3"},
    {"7", 2, 6, 1, 7601, "Service Pack 1"},
    {"10", 2, 10, 0, 19045, ""},
};

}  // namespace

std::optional<MachineInfo> MachinePreset(std::string_view name) {
  for (const Preset& p : kPresets) {
    // The match is exact, case and spaces included: "XP" is found, "xp" and "NT4.0" are not.
    if (p.name != name) continue;
    MachineInfo info;
    info.platformId = p.platformId;
    info.major = p.major;
    info.minor = p.minor;
    info.build = p.build;
    info.servicePack = p.servicePack;
    return info;
  }
  return std::nullopt;
}

std::vector<std::string_view> MachinePresetNames() {
  std::vector<std::string_view> names;
  // Each view points at a string literal, so it stays valid after the vector is gone.
  for (const Preset& p : kPresets) names.push_back(p.name);
  return names;
}

}  // namespace plat
