// The handlers of the public ("/api/lmd/1/") and internal ("/inapi/lmd/1/") interfaces.
#pragma once

#include <string>

#include "server/body.h"
#include "server/service.h"

namespace lm3 {

void Api1Handler(Context& ctx, const httplib::Request& req, httplib::Response& res, Body& body);
void InApi1Handler(Context& ctx, const httplib::Request& req, httplib::Response& res, Body& body);

// The Origin header without its first "http://" and then its first "https://".
std::string StripScheme(std::string origin);
// The Referer is one of the local settings pages, over plain HTTP or HTTPS.
bool IsLocalPageReferer(const Context& ctx, const std::string& referer);
// Admission of a public request: (admitted, reason text).
std::pair<bool, std::string> CheckAllowedURL(const Context& ctx, const httplib::Request& req, bool log);

// A URL that a page may be sent to: http:, https:, or a reference without a scheme.
bool IsNavigationTarget(const std::string& url);

void AddAccessControlHeaders(httplib::Response& res);
// The platform's error answer: text plus line feed, plain text, no sniffing.
void ErrorAnswer(httplib::Response& res, const std::string& text, int status);

}  // namespace lm3
