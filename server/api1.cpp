#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

#include <nlohmann/json.hpp>

#include "server/conn.h"
#include "server/crypto.h"
#include "server/form.h"
#include "server/handlers.h"
#include "server/jobs.h"
#include "server/log.h"
#include "server/origins.h"
#include "server/uploads.h"
#include "server/util.h"
#include "server/version.h"

namespace lm3 {

namespace {

std::string UpToLastSlash(const std::string& s) {
  size_t slash = s.rfind('/');
  return slash == std::string::npos ? std::string() : s.substr(0, slash + 1);
}

bool IsSwitch(const std::string& s) { return s == "-ln" || s == "-pn"; }

class Api {
 public:
  Api(Context& ctx, const httplib::Request& req, httplib::Response& res, Body& body)
      : ctx_(ctx), req_(req), res_(res), body_(body) {}

  // `listed`: the page's site may print (the allowed list or the settings pages); only such a page gets
  // a page session.
  void Set(bool admitted, bool listed) {
    rawOrigin_ = HeaderValueOf(req_, "Origin");
    referer_ = HeaderValueOf(req_, "Referer");
    method_ = req_.method;
    paths_ = SplitPath(req_.path);
    action_ = paths_.size() > 4 ? paths_[4] : std::string();
    sessionId_ = req_.get_param_value("s");
    origin_ = StripScheme(rawOrigin_);
    form_ = ReadForm(ctx_, req_, body_, admitted && action_ == "print");
    baseUrl_ = UpToLastSlash(form_.Value("base"));
    dataPath_ = UpToLastSlash(form_.Value("link"));
    std::string accept = HeaderValueOf(req_, "Accept-Language");
    lang_ = accept.rfind("ja", 0) == 0 ? "ja" : accept;
    printerName_ = form_.Value("printerName");
    dataUrl_ = rawOrigin_ + baseUrl_ + dataPath_;
    log::Info({923838, " BaseUrl:", baseUrl_, ", Paths: ", paths_, ", DataPath: ", dataPath_, ", DataURL: ",
               dataUrl_, " Origin: ", origin_, " Session: ", sessionId_, " Printer: " + printerName_});
    if (sessionId_ == "null") sessionId_.clear();
    // Values that reach the print program's command line hold no control characters.
    for (const auto& [name, value] : {std::pair<const char*, const std::string*>{"printerName", &printerName_},
                                      {"base", &baseUrl_},
                                      {"link", &dataPath_},
                                      {"Origin", &rawOrigin_}}) {
      if (badArgument_.empty() && HasControl(*value)) {
        badArgument_ = std::string("the value of ") + name + " holds a control character";
        log::Warning({7310506, " ", badArgument_});
      }
    }
    if (IsSwitch(dataUrl_)) {
      log::Warning({7310502, " base URL dropped: ", dataUrl_});
      dataUrl_.clear();
    }
    if (IsSwitch(printerName_)) {
      log::Warning({7310503, " printer name dropped: ", printerName_});
      printerName_.clear();
    }
    // Only an id the server issued is taken, and only from a page of the session's own site.
    if (!sessionId_.empty()) {
      auto page = IsUuid(sessionId_) ? ctx_.sessions.Get(sessionId_) : std::nullopt;
      if (!page) {
        log::Warning({7310505, " session id not issued here, not taken: ", sessionId_});
        sessionId_.clear();
      } else if (!origin_.empty() && page->originKey != OriginKey(rawOrigin_)) {
        log::Warning({7310504, " session ", sessionId_, " belongs to another origin, not to ", rawOrigin_});
        sessionId_.clear();
      } else if (!origin_.empty()) {
        log::Info({5183944, sessionId_});
      }
    }
    // A preflight request creates nothing, nor does a site that may not print.
    if (sessionId_.empty() && !origin_.empty() && method_ != "OPTIONS" && listed) {
      if (auto page = ctx_.sessions.TryCreate(rawOrigin_)) {
        sessionId_ = page->sessionId;
        log::Info({5183944, sessionId_});
        log::Debug({159992, sessionId_});
      } else {
        sessionRefused_ = true;
        log::Warning({7310541, " no page session for ", rawOrigin_, ": the store is full of sessions in use"});
      }
    }
  }

  bool SessionRefused() const { return sessionRefused_; }

  void Dispatch() {
    if (action_ == "version") {
      Version();
      return;
    }
    log::Info({951882});
    if (action_ == "event") return;
    if (action_ == "printers" || action_ == "papers" || action_ == "tray") {
      ListKind kind = action_ == "printers" ? ListKind::Printers
                      : action_ == "papers" ? ListKind::Papers
                                            : ListKind::Trays;
      // A request that shares the answer of a run under way waits for it in the hub.
      auto hold = [this, action = action_](std::chrono::milliseconds timeout, std::function<void()> onTimeout,
                                           std::function<void()> onGone) -> std::function<void(const ListResult&)> {
        auto held = conn::Hold(req_, res_, timeout, std::move(onTimeout), std::move(onGone));
        if (!held) return nullptr;
        return [held, action](const ListResult& list) {
          if (list.status != 200) {
            log::Warning({7310562, " ", action, " not listed: ", list.reason});
            held->Answer(list.status, "X-Content-Type-Options: nosniff\r\n", list.reason + "\n",
                         "text/plain; charset=utf-8");
          } else {
            held->Answer(200, "", list.bytes.value_or(std::string()), "application/json");
          }
        };
      };
      ListResult list = RunLister(ctx_, kind, req_.get_param_value("id"),
                                  rawOrigin_.empty() ? std::string() : SiteOf(rawOrigin_), hold);
      if (list.held) return;
      if (list.status != 200) {
        log::Warning({7310562, " ", action_, " not listed: ", list.reason});
        ErrorAnswer(res_, list.reason, list.status);
      } else if (list.bytes) {
        res_.set_content(*list.bytes, "application/json");
      }
      return;
    }
    if (action_ == "print") {
      PrintOut();
      return;
    }
    res_.set_content("{}", "application/json");
  }

  const Form& form() const { return form_; }

  // An upload that no print program took (a refused request) goes with the request.
  ~Api() {
    if (!handedOver_ && !form_.dataFile.empty()) RemoveUpload();
  }

 private:
  bool PrintOut() {
    log::Info({589189});
    ScopeExit done{[&] { log::Info({599282, sessionId_}); }};
    // The upload goes on every path that does not hand it to a running print program.
    ScopeExit drop{[&] {
      if (!handedOver_) RemoveUpload();
    }};
    std::string err;
    if (!form_.multipart) err = "request Content-Type isn't multipart/form-data";
    else if (!form_.parseError.empty()) err = form_.parseError;
    else if (!form_.hasData) err = "http: no such file";
    if (!err.empty()) {
      ErrorAnswer(res_, err, form_.parseError.empty() ? 400 : form_.errorStatus);
      return false;
    }
    if (!badArgument_.empty()) {
      RemoveUpload();
      ErrorAnswer(res_, badArgument_, 400);
      return false;
    }
    if (!form_.uploadError.empty() || form_.dataFile.empty()) {
      log::Info({951838});
      log::Warning({log::Err{form_.uploadError}});
      RemoveUpload();
      int e = form_.uploadErrno;
      bool full = IsStorageFull(e);
      ErrorAnswer(res_, "the document could not be stored: " + form_.uploadError, full ? 507 : 500);
      return false;
    }
    const std::string site = rawOrigin_.empty() ? std::string() : SiteOf(rawOrigin_);
    StartInfo info;
    // The upload's room on disk is held until its program ends, not only while the request lasts.
    room_ = std::make_shared<BudgetShare>(std::move(form_.disk));
    StartResult started = StartLMP(ctx_, form_.dataFile, sessionId_, dataUrl_, lang_ == "ja", printerName_, site,
                                   &info, [room = room_] { room->Release(); });
    handedOver_ = started == StartResult::Started;
    const std::string retry = std::to_string(std::max<long long>(1, ctx_.options.printRetryAfter.count()));
    if (started == StartResult::SiteFailed) {
      const std::string in = std::to_string(std::max<long long>(1, info.failedFreeIn));
      res_.set_header("Retry-After", in);
      ErrorAnswer(res_,
                  std::to_string(info.waitingFailed) + " print programs of " +
                      (site.empty() ? std::string("this page") : site) +
                      " could not read their document and wait for the user to close their error box, as many as "
                      "one site may have; try again when one has been closed (the server ends the oldest within " +
                      in + " s)",
                  429);
      return false;
    }
    if (started == StartResult::Busy || started == StartResult::BusyClaimed) {
      // A site running none is told when the oldest program will give up its slot to it, if that comes first.
      const long long wait = std::max<long long>(1, ctx_.options.printRetryAfter.count());
      const std::string in = std::to_string(info.slotIn > 0 ? std::min(info.slotIn, wait) : wait);
      res_.set_header("Retry-After", in);
      ErrorAnswer(res_,
                  "too many print programs are running: " + std::to_string(ctx_.options.maxPrintPrograms) +
                      ", the most the server runs at once" + WhatHoldsThem() +
                      (info.placesTaken ? ", and as many that gave up their slots keep their windows open, each "
                                          "for a site that runs no other"
                                        : "") +
                      "; " + (started == StartResult::BusyClaimed ? Kept(site, info.ahead) : std::string()) +
                      "try again in " + in + " s",
                  429);
      return false;
    }
    if (started == StartResult::Claimed) {
      res_.set_header("Retry-After", retry);
      ErrorAnswer(res_,
                  "the free print program slot is kept for a site that asked for one before " +
                      (site.empty() ? std::string("this page") : site) + "; try again in " + retry + " s",
                  429);
      return false;
    }
    if (started == StartResult::SiteBusy) {
      res_.set_header("Retry-After", retry);
      ErrorAnswer(res_,
                  "too many print programs are running for " + (site.empty() ? std::string("this page") : site) +
                      ": " + std::to_string(SiteShare(ctx_.options.maxPrintPrograms)) +
                      ", the most one site may have at once" + WhatHoldsThem() +
                      "; try again when one has ended",
                  429);
      return false;
    }
    if (started == StartResult::TooLong) {
      ErrorAnswer(res_, "the printer name or the base URL is too long for the print program's command line", 400);
      return false;
    }
    if (started == StartResult::Missing || started == StartResult::Failed) {
      log::Warning({7310563, " print not started: ", info.why});
      ErrorAnswer(res_, info.why, 500);
      return false;
    }
    nlohmann::ordered_json j;
    j["session_id"] = sessionId_;
    PrintResponseJson(j);
    log::Info({485920});
    return true;
  }

  // Where a refused site's claim on a free slot stands.
  static std::string Kept(const std::string& site, int ahead) {
    const std::string who = site.empty() ? std::string("this page") : site;
    if (ahead == 0) return "the next free one is kept for " + who + ": ";
    return "a free one is kept for " + who + " in its turn, after " + std::to_string(ahead) + " claimed before: ";
  }

  // Why print programs are still running, for a refused print.
  static std::string WhatHoldsThem() {
    return " (each runs until its job has printed, or until the user has closed its preview or print dialog)";
  }

  void RemoveUpload() {
    lm3::RemoveUpload(UploadMarks(ctx_), form_.dataFile);
    form_.dataFile.clear();
  }

  void PrintResponseJson(const nlohmann::ordered_json& j) {
    std::string text;
    try {
      text = j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    } catch (const std::exception&) {
      log::Warning({867302});
      return;
    }
    PrintResponseText(text);
  }

  void PrintResponseText(const std::string& text) {
    log::Debug({345859, " ", text});
    static const std::string json = "application/json";
    SetAnswerContent(res_, text, json);
  }

  void Version() {
    auto json = [](const std::string& id) {
      nlohmann::ordered_json j;
      j["name"] = kServerName;
      j["version"] = kVersion;
      j["release"] = kRelease;
      j["sessionId"] = id;
      return j;
    };
    // The same bytes every time but for the id, which is plain text when the server issued it: the
    // encoder runs once, for what comes before it.
    static const std::string before = [&] {
      std::string t = json("").dump();
      return t.substr(0, t.size() - 3);
    }();
    bool plain = std::all_of(sessionId_.begin(), sessionId_.end(),
                             [](unsigned char c) { return std::isalnum(c) || c == '-'; });
    if (!plain) {
      PrintResponseJson(json(sessionId_));
      return;
    }
    std::string text;
    text.reserve(before.size() + sessionId_.size() + 3);
    text.append(before).append("\"").append(sessionId_).append("\"}");
    PrintResponseText(text);
  }

  Context& ctx_;
  const httplib::Request& req_;
  httplib::Response& res_;
  Body& body_;
  std::string rawOrigin_, referer_, method_, action_, sessionId_, origin_, baseUrl_, dataPath_, dataUrl_,
      printerName_, lang_, badArgument_;
  std::vector<std::string> paths_;
  Form form_;
  // The room the upload takes on disk, once it goes to a print program: given back when the program ends (or,
  // when none took it, after the upload is removed with the request).
  std::shared_ptr<BudgetShare> room_;
  bool handedOver_ = false;  // the upload belongs to a running print program
  bool sessionRefused_ = false;
};

}  // namespace

namespace {

constexpr const char* kAllowedHeaders = "Origin, X-Requested-With, Content-Type, Accept";

// The methods by which each path does its work.
std::string MethodsOf(const std::string& path) {
  const std::string action = ActionOf(path);
  if (path.rfind("/api/lmd/1/", 0) == 0) {
    if (action == "print") return "POST, OPTIONS";
    return "GET, POST, OPTIONS";
  }
  if (path.rfind("/inapi/lmd/1/", 0) == 0) return action == "downloaded" ? "POST, OPTIONS" : "GET, OPTIONS";
  return "GET, HEAD, OPTIONS";
}

// The header names a preflight asks for, as a list that can be answered; empty when it holds anything else.
std::string AskedHeaders(const std::string& asked) {
  std::string out;
  size_t i = 0;
  while (i <= asked.size()) {
    size_t comma = asked.find(',', i);
    if (comma == std::string::npos) comma = asked.size();
    std::string name = asked.substr(i, comma - i);
    i = comma + 1;
    size_t b = name.find_first_not_of(" \t"), e = name.find_last_not_of(" \t");
    if (b == std::string::npos) continue;
    name = name.substr(b, e - b + 1);
    for (unsigned char c : name)
      if (!std::isalnum(c) && !std::strchr("!#$%&'*+-.^_`|~", c)) return {};
    out += (out.empty() ? "" : ", ") + name;
  }
  return out;
}

}  // namespace

HeaderList AccessControlHeaders(const Context& ctx, const std::string& method, const std::string& path,
                                const std::function<std::string(const std::string&)>& header) {
  HeaderList h = {{"Access-Control-Allow-Origin", "*"}};
  std::string headers = kAllowedHeaders;
  if (method == "OPTIONS") {
    if (std::string asked = AskedHeaders(header("Access-Control-Request-Headers")); !asked.empty())
      headers += ", " + asked;
  }
  h.emplace_back("Access-Control-Allow-Headers", headers);
  if (method != "OPTIONS") return h;
  h.emplace_back("Access-Control-Allow-Methods", MethodsOf(path));
  std::string origin = header("Origin");
  std::string privateNetwork = header("Access-Control-Request-Private-Network");
  for (auto& c : privateNetwork) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (privateNetwork == "true" && !origin.empty() &&
      (IsSettingsOrigin(ctx, origin) || OriginAllowed(AllowedOrigins(), origin)))
    h.emplace_back("Access-Control-Allow-Private-Network", "true");
  h.emplace_back("Vary", "Origin, Access-Control-Request-Headers, Access-Control-Request-Private-Network");
  return h;
}

void AddAccessControlHeaders(const Context& ctx, const httplib::Request& req, httplib::Response& res) {
  if (req.method != "OPTIONS") {
    // What every other request gets, as AccessControlHeaders gives it.
    static const std::string origin = "Access-Control-Allow-Origin", headers = "Access-Control-Allow-Headers",
                             any = "*", allowed = kAllowedHeaders;
    // Texts of our own, with no line break in them: put in without the layer's check of each.
    res.headers.emplace(origin, any);
    res.headers.emplace(headers, allowed);
    return;
  }
  auto header = [&](const std::string& name) { return req.get_header_value(name.c_str()); };
  for (const auto& [name, value] : AccessControlHeaders(ctx, req.method, req.path, header)) res.set_header(name, value);
}

void SetAnswerContent(httplib::Response& res, const std::string& body, const std::string& type) {
  // The layer puts the header in anew, by its own name: one as it would put it is kept.
  const std::pair<const std::string, std::string>* found = nullptr;
  size_t count = 0;
  for (const auto& header : res.headers) {
    const std::string& name = header.first;
    if (name.size() != 12) continue;
    size_t i = 0;
    while (i < 12 && (name[i] >= 'A' && name[i] <= 'Z' ? name[i] - 'A' + 'a' : name[i]) == "content-type"[i]) ++i;
    if (i == 12) {
      found = &header;
      ++count;
    }
  }
  if (count != 1 || found->first != "Content-Type" || found->second != type) {
    res.set_content(body, type);
    return;
  }
  res.body = body;
}

void ErrorAnswer(httplib::Response& res, const std::string& text, int status) {
  res.status = status;
  res.set_header("X-Content-Type-Options", "nosniff");
  res.set_content(text + "\n", "text/plain; charset=utf-8");
}

bool IsLocalPageReferer(const Context& ctx, const std::string& referer) {
  std::string plain = "http://localhost:" + std::to_string(ctx.plainPort) + "/lmd/";
  std::string https =
      "https://" + ctx.options.httpsPageHost + ":" + std::to_string(ctx.tlsPort) + "/lmd/";
  return referer.rfind(plain, 0) == 0 || referer.rfind(https, 0) == 0;
}

std::pair<bool, std::string> CheckAllowedURL(const Context& ctx, const httplib::Request& req, bool log) {
  if (req.headers.empty()) {
    if (log) log::Info({3475882});
    return {false, "849271"};
  }
  if (!HeaderValueOf(req, "Origin").empty()) return {true, ""};
  if (IsLocalPageReferer(ctx, HeaderValueOf(req, "Referer"))) {
    if (log) log::Info({4778292});
    return {true, ""};
  }
  // Browsers send the Origin of the page with each of its requests; without one, nothing says who asks.
  return {false, ""};
}

bool IsSettingsOrigin(const Context& ctx, const std::string& origin) {
  // The settings pages' two origins, made again only when the ports or the host name differ.
  struct Pages {
    int plainPort = -1, tlsPort = -1;
    std::string host, plain, tls;
  };
  thread_local Pages pages;
  if (pages.plainPort != ctx.plainPort || pages.tlsPort != ctx.tlsPort || pages.host != ctx.options.httpsPageHost) {
    pages.plainPort = ctx.plainPort;
    pages.tlsPort = ctx.tlsPort;
    pages.host = ctx.options.httpsPageHost;
    pages.plain = OriginKey("http://localhost:" + std::to_string(ctx.plainPort));
    pages.tls = OriginKey("https://" + ctx.options.httpsPageHost + ":" + std::to_string(ctx.tlsPort));
  }
  std::string key = OriginKey(origin);
  return key == pages.plain || key == pages.tls;
}

// "origins": the allowed-origins list; changed (POST with "add" or "remove") only from the settings pages.
void OriginsApi(const Context& ctx, const httplib::Request& req, httplib::Response& res) {
  const std::string& origin = HeaderValueOf(req, "Origin");
  bool fromSettings = IsLocalPageReferer(ctx, HeaderValueOf(req, "Referer")) &&
                      (origin.empty() || IsSettingsOrigin(ctx, origin));
  if (!fromSettings) {
    log::Warning({7310531, " allowed origins refused to ", origin.empty() ? HeaderValueOf(req, "Referer") : origin});
    ErrorAnswer(res, "the Sites list is shown and changed only by the settings pages of this server", 403);
    return;
  }
  std::string add = req.get_param_value("add"), remove = req.get_param_value("remove");
  const bool change = req.method == "POST" && (!add.empty() || !remove.empty());
  OriginList read;
  std::optional<std::string> entry;
  if (change) {
    entry = ListEntry(add.empty() ? remove : add);
    if (!entry) {
      ErrorAnswer(res, "not an origin: use * or http://host[:port] or https://host[:port]", 400);
      return;
    }
    // From the list as stored, not the one read for requests a moment ago.
    OriginChange changed = ChangeAllowedOrigins(*entry, !add.empty());
    read = std::move(changed.list);
    if (read.readable && !changed.stored) {
      ErrorAnswer(res, "the list could not be stored in the registry", 500);
      return;
    }
  } else {
    read = ReadOrigins();
  }
  if (!read.readable) {
    // Never written over: a change would store the list without what could not be read.
    ErrorAnswer(res, "the Sites list cannot be read from the registry: " + read.why, 500);
    return;
  }
  const std::vector<std::string>& list = read.list;
  if (change) log::Info({7310532, " allowed origins: ", list});
  nlohmann::ordered_json j;
  j["origins"] = list;
  res.set_content(j.dump(), "application/json");
}

bool KeepsUpload(const Context& ctx, const httplib::Request& req) {
  if (req.method == "OPTIONS" || !req.is_multipart_form_data() || CleanPath(req.path) != req.path ||
      req.path.rfind("/api/lmd/1/", 0) != 0 || ActionOf(req.path) != "print")
    return false;
  const std::string& origin = HeaderValueOf(req, "Origin");
  const bool listed = !origin.empty() && (IsSettingsOrigin(ctx, origin) || OriginAllowed(AllowedOrigins(), origin));
  return (origin.empty() || listed) && CheckAllowedURL(ctx, req, false).first;
}

void Api1Handler(Context& ctx, const httplib::Request& req, httplib::Response& res, Body& body) {
  log::Debug({9517282});
  ScopeExit done{[] { log::Info({951849}); }};
  AddAccessControlHeaders(ctx, req, res);
  // A preflight asks whether the request may be sent; it runs nothing.
  if (req.method == "OPTIONS") return;
  // Sites not on the allowed list get only the version (the settings pages are always let through).
  std::string action = ActionOf(req.path);
  const std::string& origin = HeaderValueOf(req, "Origin");
  if (action == "origins") {
    OriginsApi(ctx, req, res);
    return;
  }
  bool listed = false;
  std::string unreadable;  // why the list cannot be read
  if (!origin.empty()) {
    listed = IsSettingsOrigin(ctx, origin);
    if (!listed) {
      const OriginList sites = ReadOrigins();
      listed = OriginAllowed(sites.list, origin);
      if (!sites.readable) unreadable = sites.why;
    }
  }
  if (!origin.empty() && action != "version" && !listed && !unreadable.empty()) {
    // The gate stays closed, but the page is told the true reason: no list says it is off it.
    log::Warning({7310534, " ", action, " of ", origin, " refused: the Sites list cannot be read: ", unreadable});
    ErrorAnswer(res, "the Sites list cannot be read: " + unreadable, 503);
    return;
  }
  if (!origin.empty() && action != "version" && !listed) {
    log::Warning({7310530, " origin not allowed: ", origin, ", action ", action});
    ErrorAnswer(res, "origin not allowed: " + origin + "; add it on the Sites page", 403);
    return;
  }
  Api api(ctx, req, res, body);
  const auto gate = CheckAllowedURL(ctx, req, false);
  api.Set(gate.first, listed);
  // A request with an Origin is admitted without an entry: only one without is asked again, for its entries.
  auto [allowed, reason] = origin.empty() ? CheckAllowedURL(ctx, req, true) : gate;
  if (!allowed) {
    log::Info({139392});
    res.status = 403;
    res.set_content(reason, "text/plain; charset=utf-8");
    return;
  }
  // The lock on the data folder guards only the folder it was taken on. (An upload goes with the Api.)
  if (action != "version") {
    if (std::string why = DataFolderReplaced(ctx); !why.empty()) {
      ErrorAnswer(res, why, 503);
      return;
    }
  }
  if (api.SessionRefused()) {
    ErrorAnswer(res, "too many page sessions are in use; try again in a few minutes", 503);
    return;
  }
  // A text of our own, with no line break in it: put in without the layer's check.
  static const std::string contentType = "Content-Type", json = "application/json";
  res.headers.emplace(contentType, json);
  api.Dispatch();
}

}  // namespace lm3
