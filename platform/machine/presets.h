// Named operating-system presets for machine.json: "95", "98", "Me", "NT 4.0", "2000", "XP", "7", "10".
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/machine/machine.h"

namespace plat {

// The preset's platform id, version, build and service pack on the default machine (code page 932);
// nullopt for an unknown name.
std::optional<MachineInfo> MachinePreset(std::string_view name);
std::vector<std::string_view> MachinePresetNames();

}  // namespace plat
