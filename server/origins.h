// Which web sites may use the public interface: a list of origins in the per-user registry.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace lm3 {

// An Origin header in the form requests are compared by: scheme and host in lower case, a default port
// left out ("https://Shop.example:443" and "https://shop.example" are one origin, "http://shop.example" another).
std::string OriginKey(const std::string& origin);
// The site of an Origin header, what shares of the server are counted by: the registrable domain of the
// host by the public suffix list, whatever the scheme and the port ("https://a.shop.example:8443" and
// "http://shop.example" are "shop.example"). Loopback hosts and IP literals are each their own site (the
// host). Anything that is no origin stands for itself, in lower case.
std::string SiteOf(const std::string& origin);
// The Origin header without its first "http://" and then its first "https://".
std::string StripScheme(std::string origin);

// The value "allowedOrigins" under "Software\\lmd3" of the current user: origins separated by blanks;
// "*" allows every origin and is what a missing key or value means. A list that cannot be read (a store that
// cannot be opened or is locked, a value of another type) is empty and not readable: no site is let in but
// the settings pages, and the reason is logged.
struct OriginList {
  std::vector<std::string> list;
  bool readable = true;
  std::string why;
};
OriginList ReadOrigins();
std::vector<std::string> AllowedOrigins();
// Stores the list; false when the registry refuses.
bool SetAllowedOrigins(const std::vector<std::string>& origins);
// Adds `entry` at the end of the list (or removes it), starting from the list as stored now, in one call of the
// stores: a change another program or request made meanwhile is kept. `stored` false when the list could not
// be read (list.readable false, list.why) or stored.
struct OriginChange {
  bool stored = false;
  OriginList list;
};
OriginChange ChangeAllowedOrigins(const std::string& entry, bool add);
// The Origin header is on the list (by scheme, host and port), or the list holds "*".
bool OriginAllowed(const std::vector<std::string>& list, const std::string& origin);
// An entry the list may hold, in the form it is kept: "*", or an http: or https: origin with nothing
// after host and port. None for anything else.
std::optional<std::string> ListEntry(const std::string& text);

}  // namespace lm3
