#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

namespace plat::spool {

// Reads the plain JSON the store writes (ASCII strings with the short escapes, integers of up to 18 digits,
// no repeated member names, shallow nesting) into `out`, as nlohmann::json::parse would; false for any other
// text, which is then left to nlohmann::json::parse.
bool ParsePlainJson(std::string_view text, nlohmann::json& out);

}  // namespace plat::spool
