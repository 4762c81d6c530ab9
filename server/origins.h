// Which web sites may use the public interface: a list of origins in the per-user registry.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace lm3 {

// The value "allowedOrigins" under "Software\\lmd3" of the current user: origins separated by blanks;
// "*" allows every origin and is what a missing value means.
std::vector<std::string> AllowedOrigins();
// Stores the list; false when the registry refuses.
bool SetAllowedOrigins(const std::vector<std::string>& origins);
// The Origin header is on the list (by scheme, host and port), or the list holds "*".
bool OriginAllowed(const std::vector<std::string>& list, const std::string& origin);
// An entry the list may hold, in the form it is kept: "*", or an http: or https: origin with nothing
// after host and port. None for anything else.
std::optional<std::string> ListEntry(const std::string& text);

}  // namespace lm3
