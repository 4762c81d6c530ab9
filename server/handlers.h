// The handlers of the public ("/api/lmd/1/") and internal ("/inapi/lmd/1/") interfaces.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "server/body.h"
#include "server/service.h"

namespace lm3 {

// A request whose file "data" the print handler keeps in an upload (a public "print" that it admits).
bool KeepsUpload(const Context& ctx, const httplib::Request& req);

// A path the internal interface serves as "downloaded" (a trailing slash or more segments included).
bool IsDownloadedPath(const std::string& path);
// The sink of a "downloaded" body (null for other requests): a download of the page's session waits for it,
// it is dropped as it comes, or the request is refused from its head.
std::shared_ptr<BodySink> DownloadedSinkFor(Context& ctx, const httplib::Request& head);

void Api1Handler(Context& ctx, const httplib::Request& req, httplib::Response& res, Body& body);
void InApi1Handler(Context& ctx, const httplib::Request& req, httplib::Response& res, Body& body);

// The Referer is one of the local settings pages, over plain HTTP or HTTPS.
bool IsLocalPageReferer(const Context& ctx, const std::string& referer);
// Admission of a public request: (admitted, reason text).
std::pair<bool, std::string> CheckAllowedURL(const Context& ctx, const httplib::Request& req, bool log);

// A URL that a page may be sent to: http:, https:, or a reference without a scheme.
bool IsNavigationTarget(const std::string& url);

// The settings pages' own origins, over plain HTTP and HTTPS.
bool IsSettingsOrigin(const Context& ctx, const std::string& origin);

// The access-control headers of an answer to a request (`header` answers its header values by name, empty
// when missing): every answer lets any origin read it. A preflight (OPTIONS) is also told the methods
// of its path and the headers it asks for, which the server takes (it ignores those it does not read), and,
// for a site that may use the server, that it may be reached from a public network.
using HeaderList = std::vector<std::pair<std::string, std::string>>;
HeaderList AccessControlHeaders(const Context& ctx, const std::string& method, const std::string& path,
                                const std::function<std::string(const std::string&)>& header);
void AddAccessControlHeaders(const Context& ctx, const httplib::Request& req, httplib::Response& res);

// A request body the connection layer refused (`head`: its request line and headers): logged, and a
// waiting download whose content it was is told at once.
void BodyRefused(Context& ctx, const std::string& head, int status, const std::string& reason);
// As the HTTP layer's set_content: the body, and the one Content-Type header of this type; an answer that has
// that header already keeps it as it is.
void SetAnswerContent(httplib::Response& res, const std::string& body, const std::string& type);
// The platform's error answer: text plus line feed, plain text, no sniffing.
void ErrorAnswer(httplib::Response& res, const std::string& text, int status);

}  // namespace lm3
