// Environment lookups.
#pragma once

#include <string>
#include <string_view>

namespace lmp {

// The value of an environment variable; empty when it is not set or empty.
std::u16string GetEnvVarValue(std::u16string_view name);

}  // namespace lmp
