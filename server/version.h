// Version constants of the local print server.
#pragma once

namespace lm3 {

inline constexpr const char* kServerName = "lumeq";
inline constexpr double kVersion = 3.0304;
inline constexpr const char* kVersionText = "3.0304";
inline constexpr long kRelease = 20190115;

}  // namespace lm3
