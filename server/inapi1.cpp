#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <algorithm>
#include <atomic>
#include <memory>

#include "server/conn.h"
#include "server/crypto.h"
#include "server/handlers.h"
#include "server/log.h"
#include "server/jobs.h"
#include "server/origins.h"
#include "server/sjis.h"
#include "server/stores.h"
#include "server/util.h"

namespace lm3 {

namespace {

bool SameSecret(const std::string& a, const std::string& b) {
  if (a.size() != b.size() || b.empty()) return false;
  unsigned char diff = 0;
  for (size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
  return diff == 0;
}

}  // namespace

// http: and https: URLs, and references the page resolves against its own base.
bool IsNavigationTarget(const std::string& url) {
  if (HasControl(url)) return false;
  // As a browser reads it: blanks around the URL do not count.
  size_t b = url.find_first_not_of(' ');
  if (b == std::string::npos) return true;
  size_t e = url.find_last_not_of(' ');
  std::string u = url.substr(b, e - b + 1);
  if (!std::isalpha(static_cast<unsigned char>(u[0]))) return true;
  size_t i = 1;
  while (i < u.size() && (std::isalnum(static_cast<unsigned char>(u[i])) || u[i] == '+' || u[i] == '-' || u[i] == '.'))
    ++i;
  if (i == u.size() || u[i] != ':') return true;  // no scheme: a relative reference
  std::string scheme = u.substr(0, i);
  for (auto& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return scheme == "http" || scheme == "https";
}

namespace {

// The folder of posted content (the private folder where no server set one).
fs::path ContentDir(const Context& ctx) {
  return ctx.options.bodyDir.empty() ? ctx.options.tempDir : ctx.options.bodyDir;
}

// A new "z" file of the body folder for a download's content; -1 and `failure` when it cannot be made.
int MakeContentFile(Context& ctx, std::string& path, DownloadFailure& failure) {
  path = (ContentDir(ctx) / "zXXXXXX").string();
  int fd = ::mkostemp(path.data(), O_CLOEXEC);
  if (fd < 0) {
    int e = errno;
    log::Warning({951838, log::Err{"open " + path + ": " + std::strerror(e)}});
    failure = {IsStorageFull(e) ? 507 : 500, std::string("the file could not be made: ") + std::strerror(e)};
  }
  return fd;
}

}  // namespace

// Takes the content posted for a download while it arrives: into its "z" file when a download of the page's
// session waits for it (within the site's share of the room for bodies on disk), else nowhere; a request that
// is refused is not read at all.
class DownloadedSink : public BodySink {
 public:
  enum class Mode { Store, Drop, Refuse };
  DownloadedSink(Context& ctx, std::string site, Mode mode)
      : room_(ctx.spillRoom), site_(std::move(site)), waited_(mode == Mode::Store), refused_(mode == Mode::Refuse) {
    if (waited_) fd_ = MakeContentFile(ctx, path_, failure_);
  }
  ~DownloadedSink() override {
    if (fd_ >= 0) ::close(fd_);
    if (!path_.empty()) ::unlink(path_.c_str());
    if (room_ && held_) room_->Give(held_, site_);
  }

  bool Refused() const override { return refused_; }
  bool Take(const char* data, size_t size) override {
    if (refused_) return false;
    if (!waited_) return true;  // dropped as it comes
    if (fd_ < 0 || failure_.status) return false;
    if (room_ && !room_->Take(size, site_)) {
      failure_ = {507, "the room for request bodies on disk is taken" +
                           (site_.empty() ? std::string() : " as far as " + site_ + " may use it")};
      return false;
    }
    held_ += size;
    if (int e = WriteAll(fd_, data, size)) {
      failure_ = {IsStorageFull(e) ? 507 : 500, "the file could not be written after " + std::to_string(written_) +
                                                     " bytes: " + std::strerror(e)};
      return false;
    }
    written_ += size;
    return true;
  }

  bool waited() const { return waited_; }
  // The file with the whole content, or empty and `failure` told.
  std::string TakeFile(bool whole, DownloadFailure& failure) {
    if (fd_ >= 0 && ::close(fd_) != 0 && !failure_.status) {
      int e = errno;
      failure_ = {IsStorageFull(e) ? 507 : 500, std::string("the file could not be written: ") + std::strerror(e)};
    }
    fd_ = -1;
    if (!failure_.status && !whole) failure_ = {500, "the body could not be read"};
    if (failure_.status) {
      failure = failure_;
      return {};
    }
    log::Info({"size", ":", static_cast<long long>(written_)});
    return std::exchange(path_, std::string());
  }

 private:
  std::shared_ptr<MemoryBudget> room_;
  std::string site_;
  bool waited_, refused_;
  int fd_ = -1;
  std::string path_;
  size_t held_ = 0, written_ = 0;
  DownloadFailure failure_;
};

bool IsDownloadedPath(const std::string& path) {
  return path.rfind("/inapi/lmd/1/", 0) == 0 && ActionOf(path) == "downloaded" && CleanPath(path) == path;
}

std::shared_ptr<BodySink> DownloadedSinkFor(Context& ctx, const httplib::Request& head) {
  if (head.method == "OPTIONS" || !IsDownloadedPath(head.path)) return nullptr;
  using Mode = DownloadedSink::Mode;
  const std::string origin = head.get_header_value("Origin");
  const std::string sessionId = head.get_param_value("s");
  if (origin.empty()) {
    // Not a page's: the print program's is ignored, any other caller's refused.
    const std::string token = head.get_header_value("X-Lmd-Job-Token");
    bool program = ctx.secrets->Valid(token, sessionId) || SameSecret(token, ctx.serverSecret);
    return std::make_shared<DownloadedSink>(ctx, std::string(), program ? Mode::Drop : Mode::Refuse);
  }
  const std::string site = SiteOf(origin);
  // No session: no download waits for it.
  if (sessionId.empty()) return std::make_shared<DownloadedSink>(ctx, site, Mode::Drop);
  // A session not issued here, or to another origin: refused by the handler.
  auto page = IsUuid(sessionId) ? ctx.sessions.Get(sessionId) : std::nullopt;
  if (!page || page->originKey != OriginKey(origin)) return std::make_shared<DownloadedSink>(ctx, site, Mode::Refuse);
  bool waited = ctx.downloads.Waits(head.get_param_value("e"), sessionId);
  return std::make_shared<DownloadedSink>(ctx, site, waited ? Mode::Store : Mode::Drop);
}

namespace {

// The file with the posted content, in the body folder; empty on failure, told in `failure`.
std::string ReqToFile(Context& ctx, Body& body, DownloadFailure& failure) {
  if (auto sink = std::dynamic_pointer_cast<DownloadedSink>(body.Taken())) {
    // Stored while it came (the hub cuts a body short only when the sink failed, which it tells).
    return sink->TakeFile(true, failure);
  }
  // Content with bytes always goes through the sink: here there is none.
  size_t size = 0;
  bool readOk = body.Read([&](const char*, size_t n) {
    size += n;
    return true;
  });
  if (!readOk || size > 0) {
    failure = {500, "the content did not come whole"};
    return {};
  }
  std::string path;
  int fd = MakeContentFile(ctx, path, failure);
  if (fd < 0) return {};
  if (::close(fd) != 0) {
    int e = errno;
    ::unlink(path.c_str());
    failure = {IsStorageFull(e) ? 507 : 500, std::string("the file could not be written: ") + std::strerror(e)};
    return {};
  }
  log::Info({"size", ":", 0LL});
  return path;
}

// One of the waiting polls a site may hold; given back when the last reference goes.
struct PollSlot {
  static std::shared_ptr<PollSlot> Take(Context& ctx, const std::string& site) {
    std::lock_guard lock(ctx.pollMutex);
    size_t& n = ctx.pollsBySite[site];
    if (n >= ctx.options.maxPollsPerSite) return nullptr;
    ++n;
    return std::shared_ptr<PollSlot>(new PollSlot{ctx, site});
  }
  ~PollSlot() {
    std::lock_guard lock(ctx.pollMutex);
    auto it = ctx.pollsBySite.find(site);
    if (it != ctx.pollsBySite.end() && --it->second == 0) ctx.pollsBySite.erase(it);
  }
  Context& ctx;
  std::string site;
};

// A poll held in the hub: answered by the queue's delivery, or by its time-out.
struct PollBox {
  std::shared_ptr<EventQueue> queue;
  std::shared_ptr<PollSlot> slot;
  std::shared_ptr<Held> held;
  std::atomic<uint64_t> ticket{0};
  std::string sessionId;
  std::atomic<bool> ended{false};

  // The poll's end is its request's end too: the handler returned while it was held.
  void End() {
    if (ended.exchange(true)) return;
    log::Debug({429103});
    log::Debug({839102});
  }

  void Answer(std::optional<Event> e) {
    // The site's place is free before the answer leaves: the page's next poll, sent once it has this answer,
    // finds it free.
    slot.reset();
    Event event = e.value_or(Event{400, "", "", ""});
    bool real = e && event.code != 0;
    if (e) log::Debug({429684, ",", event.code});
    std::string json = EventJson(event);
    log::Debug({86532, " ", json});
    std::function<void()> lost;
    // An event whose page has gone (reloaded, closed) goes on to the next poll.
    if (real)
      lost = [queue = queue, event, sessionId = sessionId] {
        queue->PutBack(event);
        log::Warning({7310514, " poll of session ", sessionId, " gone, event ", event.code, " put back"});
      };
    if (!held->Answer(json, "application/json", lost) && real) {
      queue->PutBack(event);
      log::Warning({7310514, " poll of session ", sessionId, " gone, event ", event.code, " put back"});
    }
    if (e) log::Debug({429685});
    End();
  }
};

class InApi {
 public:
  InApi(Context& ctx, const httplib::Request& req, httplib::Response& res, Body& body)
      : ctx_(ctx), req_(req), res_(res), body_(body) {}

  void Set() {
    paths_ = SplitPath(req_.path);
    action_ = paths_.size() > 4 ? paths_[4] : std::string();
    origin_ = req_.get_header_value("Origin");
    sessionId_ = req_.get_param_value("s");
    eventId_ = req_.get_param_value("e");
    requestCount_ = req_.get_param_value("c");
    hasOriginHeader_ = !origin_.empty();
    if (hasOriginHeader_) {
      log::Debug({9984822});
    } else if (!sessionId_.empty()) {
      if (auto page = ctx_.sessions.Get(sessionId_)) {
        origin_ = page->origin;
        log::Debug({295882, ",", origin_, ",", eventId_});
      } else {
        log::Warning({789901, ",", sessionId_});
      }
    } else {
      log::Warning({478382});
    }
  }

  // The print program proves itself with its job secret; a page must be the session's origin. Empty when
  // admitted, else the reason of the refusal.
  std::string Admit() {
    if (!hasOriginHeader_) {
      const std::string token = req_.get_header_value("X-Lmd-Job-Token");
      if (ctx_.secrets->Valid(token, sessionId_)) return {};
      // A print program without a live job secret (started by hand, or before a restart) sends the
      // server secret of this user's private folder.
      if (SameSecret(token, ctx_.serverSecret)) {
        log::Info({7310524, " admitted with the server secret: session ", sessionId_, ", action ", action_});
        return {};
      }
      log::Warning({7310510, " refused: no valid job token for session ", sessionId_, ", action ", action_});
      if (token.empty())
        return "no Origin header and no job token: a page sends its Origin, the print program its job token";
      return "the job token is not valid for page session " + sessionId_;
    }
    if ((action_ != "event" && action_ != "downloaded") || sessionId_.empty()) return {};
    // A page names a session the server issued to a page of its own site: scheme, host and port.
    auto page = IsUuid(sessionId_) ? ctx_.sessions.Get(sessionId_) : std::nullopt;
    if (!page) {
      log::Warning({7310517, " refused: session ", sessionId_, " was not issued here"});
      return "the page session was not issued by this server (it may have been restarted since): load the page again";
    }
    if (page->originKey == OriginKey(origin_)) return {};
    log::Warning({7310511, " refused: origin ", origin_, " is not the origin of session ", sessionId_});
    return "page session " + sessionId_ + " belongs to another origin than " + origin_;
  }

  // The poll waits in the hub: its end writes the request's last entry.
  bool HeldPoll() const { return heldPoll_; }

  void Dispatch() {
    // A preflight request makes nothing; other requests find the queue of an issued session.
    if (req_.method == "OPTIONS") return;
    if (action_ == "jobFailed") {
      JobFailedApi();
      return;
    }
    // The print program's routes, asked by a page: refused whether or not its session is known.
    if (hasOriginHeader_) {
      static const std::pair<const char*, int> kProgramOnly[] = {
          {"action", 783929}, {"download", 458292}, {"actionBack", 35552}, {"actionClose", 11958}};
      for (const auto& [action, tag] : kProgramOnly) {
        if (action_ == action) {
          log::Warning({tag});
          return;
        }
      }
    }
    queue_ = ctx_.sessions.Queue(sessionId_);
    if (!queue_) {
      log::Warning({7310516, " no session ", sessionId_, " for ", action_});
      if (action_ == "event" || action_ == "downloaded") res_.set_header("Content-Type", "application/json");
      return;
    }
    if (action_ == "event") {
      res_.set_header("Content-Type", "application/json");
      EventApi();
    } else if (action_ == "downloaded") {
      res_.set_header("Content-Type", "application/json");
      if (hasOriginHeader_) DownloadedApi();
    } else if (action_ == "action") {
      ActionLocationApi();
    } else if (action_ == "download") {
      DownloadApi();
    } else if (action_ == "actionBack") {
      PutOrRefuse(Event{3, "", "", ""});
    } else if (action_ == "actionClose") {
      PutOrRefuse(Event{4, "", "", ""});
    }
  }

 private:
  // Only a print program with its job secret speaks for its job.
  void JobFailedApi() {
    const std::string token = req_.get_header_value("X-Lmd-Job-Token");
    if (hasOriginHeader_ || !ctx_.secrets->Valid(token, sessionId_)) {
      log::Warning({7310560, " job failure refused for session ", sessionId_});
      return;
    }
    // The program's text in the machine's code page, for the log: bounded, without control characters.
    std::string reason = ShiftJisToUtf8(Base64UrlDecode(req_.get_param_value("reason")).bytes.substr(0, 600));
    for (char& c : reason)
      if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
    const JobFailure aside = JobFailed(ctx_, token);
    log::Warning({7310561, " the print job of session ", sessionId_, " failed: ", reason,
                  aside == JobFailure::Aside   ? "; it waits for the user without a print slot"
                  : aside == JobFailure::Ended ? "; it was ended, as every place for such programs is taken"
                                               : "; no such job"});
    res_.set_content("{}", "application/json");
  }

  void EventApi() {
    log::Debug({429102});
    if (req_.get_param_value("n") == "0") {
      queue_->Clear();
      for (const auto& e : queue_->ListWaiting()) queue_->Put(*e, std::chrono::milliseconds(0));
    }
    // A site holds a bounded number of waiting polls.
    std::string site = hasOriginHeader_ ? SiteOf(origin_) : std::string();
    auto slot = PollSlot::Take(ctx_, site);
    if (!slot) {
      log::Warning({7310540, " poll refused: ", ctx_.options.maxPollsPerSite, " polls of ", site, " wait already"});
      ErrorAnswer(res_,
                  "too many polls are waiting for " + (site.empty() ? std::string("requests without an Origin") : site) +
                      " (at most " + std::to_string(ctx_.options.maxPollsPerSite) +
                      "); poll again when one has been answered",
                  429);
      log::Debug({429103});
      return;
    }
    // The poll waits in the connection hub, without a thread, until its event or its time-out comes.
    auto box = std::make_shared<PollBox>();
    box->queue = queue_;
    box->slot = slot;
    box->sessionId = sessionId_;
    box->held = conn::Hold(
        req_, res_, ctx_.options.pollTimeout,
        [box] {
          if (box->queue->Cancel(box->ticket)) box->Answer(std::nullopt);
        },
        [box] {
          if (box->queue->Cancel(box->ticket)) {
            // Its place is free at once, not when the connection's last hold of the poll goes.
            box->slot.reset();
            log::Debug({7310515, " poll of session ", box->sessionId, " ended: its client has gone"});
          }
          box->End();
        });
    if (box->held) {
      heldPoll_ = true;
      box->ticket = queue_->TakeLater([box](std::optional<Event> e) { box->Answer(std::move(e)); });
      return;
    }
    ScopeExit done{[] { log::Debug({429103}); }};
    auto e = queue_->Take(ctx_.options.pollTimeout, conn::GoneCheck());
    if (!e && conn::PeerGone()) {
      log::Debug({7310515, " poll of session ", sessionId_, " ended: its client has gone"});
      conn::CloseAfterAnswer();
      return;
    }
    if (e && e->code != 0) {
      // A poll whose page has gone (reloaded, closed) hands its event on to the next poll.
      if (conn::PeerGone()) {
        queue_->PutBack(*e);
        log::Warning({7310514, " poll of session ", sessionId_, " gone, event ", e->code, " put back"});
        conn::CloseAfterAnswer();
        return;
      }
      conn::OnAnswerLost([queue = queue_, event = *e] { queue->PutBack(event); });
    }
    if (e) {
      log::Debug({429684, ",", e->code});
      PrintResponseJson(EventJson(*e));
      log::Debug({429685});
    } else {
      PrintResponseJson(EventJson(Event{400, "", "", ""}));
    }
  }

  void PrintResponseJson(const std::string& json) {
    log::Debug({86532, " ", json});
    res_.set_content(json, "application/json");
  }

  // Puts into the session's queue; gives up after the put time-out when the queue stays full.
  bool PutEvent(const Event& e) {
    if (sessionId_.empty()) {
      log::Warning({938482});
      return false;
    }
    if (queue_->Put(e, ctx_.options.putTimeout)) return true;
    log::Warning({7310512, " event ", e.code, " dropped: the queue of session ", sessionId_, " stayed full"});
    return false;
  }

  // An event dropped because the page's queue stayed full is told to the program, never answered as done.
  void PutOrRefuse(const Event& e) {
    if (PutEvent(e) || sessionId_.empty()) return;
    ErrorAnswer(res_,
                "the page's event queue stayed full for " +
                    std::to_string(static_cast<long long>(ctx_.options.putTimeout.count())) +
                    " ms: the event was dropped",
                503);
  }

  // A faulty encoding keeps what its whole groups before the fault decode to, without a word.
  std::string DecodeUrl() { return Base64UrlDecode(req_.get_param_value("url")).bytes; }

  void ActionLocationApi() {
    std::string url = DecodeUrl();
    log::Debug({"[DownloadApi.url]url : ", url});
    std::string target = req_.get_param_value("target");
    if (!IsNavigationTarget(url) || HasControl(target)) {
      log::Warning({7310518, " navigation dropped: ", url, " target ", target});
      return;
    }
    PutOrRefuse(Event{2, url, target, ""});
    log::Debug({589509, " ,", url});
  }

  void DownloadApi() {
    log::Debug({785929});
    std::string url = DecodeUrl();
    log::Debug({"[DownloadApi.url]url : ", url});
    std::string file = ActionBlockDownloadToFile(url);
    if (file.empty()) {
      if (failure_.status) {
        // The page's content came but could not be stored: told at once, with the reason.
        log::Warning({1903912, " the page's content could not be stored: ", failure_.reason});
        ErrorAnswer(res_, "the page's content could not be stored: " + failure_.reason, failure_.status);
      } else {
        // No file came: there is none to open, nor to remove.
        log::Warning({1903912, " ", std::string("open : ") + std::strerror(ENOENT), " ", file});
        log::Warning({5828938, log::Err{std::string("remove : ") + std::strerror(ENOENT)}});
      }
      return;
    }
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    const int openError = fd < 0 ? errno : 0;
    if (fd < 0) log::Warning({1903912, " ", "open " + file + ": " + std::strerror(openError), " ", file});
    if (::unlink(file.c_str()) != 0) log::Warning({5828938, log::Err{"remove " + file + ": " + std::strerror(errno)}});
    // The content came but cannot be handed on: a failure, never an empty download.
    auto unreadable = [this](int e) {
      ErrorAnswer(res_, std::string("the page's content could not be read: ") + std::strerror(e), 500);
    };
    if (fd < 0) return unreadable(openError);
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
      const int e = errno;
      log::Warning({1903912, " ", "fstat " + file + ": " + std::strerror(e), " ", file});
      ::close(fd);
      return unreadable(e);
    }
    // The file is gone from the folder already; its bytes stream from the open descriptor.
    auto shared = std::make_shared<int>(fd);
    res_.set_content_provider(
        static_cast<size_t>(st.st_size), "application/octet-stream",
        [shared](size_t offset, size_t length, httplib::DataSink& sink) {
          char buf[65536];
          size_t n = std::min(length, sizeof buf);
          ssize_t r = ::pread(*shared, buf, n, static_cast<off_t>(offset));
          if (r <= 0) return false;
          return sink.write(buf, static_cast<size_t>(r));
        },
        [shared](bool) { ::close(*shared); });
  }

  std::string ActionBlockDownloadToFile(const std::string& url) {
    log::Debug({url, ",", sessionId_});
    if (sessionId_.empty()) {
      log::Warning({938482});
      return {};
    }
    // The download belongs to the program's job secret: it ends with that program.
    std::string token = req_.get_header_value("X-Lmd-Job-Token");
    const std::string owner = ctx_.secrets->Valid(token, sessionId_) ? token : "";
    // A program whose page has left its downloads unanswered long enough gets nothing more at once.
    const auto left = ctx_.downloads.WaitLeft(owner, ctx_.options.jobDownloadWait);
    if (left.count() <= 0) {
      log::Warning({7310528, " download not offered: the page of session ", sessionId_, " left this job's downloads ",
                    "unanswered for ", static_cast<long long>(ctx_.options.jobDownloadWait.count()), " ms"});
      return {};
    }
    // Nor one whose downloads have taken their time in all, however soon its page answered each.
    const auto whole = ctx_.downloads.TimeLeft(owner, ctx_.options.jobDownloadTime);
    if (whole.count() <= 0) {
      log::Warning({7310528, " download not offered: the downloads of the job of session ", sessionId_,
                    " have taken ", static_cast<long long>(ctx_.options.jobDownloadTime.count()), " ms together"});
      return {};
    }
    std::string id = ctx_.downloads.Create(sessionId_, owner);
    auto e = std::make_shared<Event>(Event{1, url, id, ""});
    queue_->AddWaiting(e);
    std::string file;
    if (PutEvent(*e)) {
      log::Info({"[WaitDownloading]", id});
      bool known = true;
      const auto timeout = std::min({ctx_.options.downloadTimeout, left, whole});
      const auto began = Clock::now();
      auto posted = ctx_.downloads.Wait(id, timeout, known, &failure_);
      file = posted.value_or("");
      // What the wait cost the job: all of it unanswered, past the grace when the page answered late (a
      // page that answers just before each time-out holds its slot no longer than one that never answers).
      const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - began);
      ctx_.downloads.Took(owner, waited);
      if (known && (posted || failure_.status) && waited > ctx_.options.downloadGrace)
        ctx_.downloads.Spent(owner, waited - ctx_.options.downloadGrace);
      if (!known) {
        log::Warning({592820, ",", id});
      } else if (failure_.status) {
        log::Warning({"[< WaitDownloading]download failed. ", " id: ", id, " ", failure_.reason});
      } else if (!posted) {
        ctx_.downloads.Spent(owner, waited);
        log::Warning({"[< WaitDownloading]download timeout. ", " id: ", id});
      } else {
        log::Debug({"[WaitDownloading]", file});
        log::Info({5589013, ",", id, ",", file});
      }
    } else {
      bool known = true;
      ctx_.downloads.Wait(id, std::chrono::milliseconds(0), known);
    }
    queue_->DeleteWaiting(e);
    log::Debug({589509, " ,", url, " ,", sessionId_, " ,", id, " ,", file});
    return file;
  }

  void DownloadedApi() {
    log::Debug({661039});
    auto sink = std::dynamic_pointer_cast<DownloadedSink>(body_.Taken());
    if (sink && !sink->waited()) {
      // No download of this session waits for it: nothing was kept.
      log::Warning({592820, ",", eventId_, ","});
      log::Debug({194820, eventId_});
      return;
    }
    DownloadFailure failure;
    std::string file = ReqToFile(ctx_, body_, failure);
    if (file.empty()) {
      // The waiting download is told at once, and so is the page.
      log::Warning({7310550, " ", failure.status, " content of download ", eventId_,
                    " not stored: ", failure.reason});
      ctx_.downloads.Fail(eventId_, failure, sessionId_);
      ErrorAnswer(res_, "the content could not be stored: " + failure.reason, failure.status);
      log::Debug({194820, eventId_});
      return;
    }
    if (!ctx_.downloads.SetFilename(eventId_, file, sessionId_)) {
      // No download of this session waits for it: the body is not kept.
      log::Warning({592820, ",", eventId_, ",", file});
      ::unlink(file.c_str());
    }
    log::Debug({194820, eventId_});
  }

  Context& ctx_;
  const httplib::Request& req_;
  httplib::Response& res_;
  Body& body_;
  std::vector<std::string> paths_;
  std::string action_, origin_, sessionId_, eventId_, requestCount_;
  bool hasOriginHeader_ = false;
  bool heldPoll_ = false;
  std::shared_ptr<EventQueue> queue_;
  DownloadFailure failure_;  // of the download's wait
};

}  // namespace

void InApi1Handler(Context& ctx, const httplib::Request& req, httplib::Response& res, Body& body) {
  log::Info({392010});
  bool held = false;
  ScopeExit done{[&held] {
    if (!held) log::Debug({839102});
  }};
  InApi api(ctx, req, res, body);
  api.Set();
  AddAccessControlHeaders(ctx, req, res);
  // A preflight asks whether the request may be sent; it runs nothing more.
  if (req.method == "OPTIONS") return;
  if (std::string refused = api.Admit(); !refused.empty()) {
    ErrorAnswer(res, refused, 403);
    return;
  }
  api.Dispatch();
  held = api.HeldPoll();
}

void BodyRefused(Context& ctx, const std::string& head, int status, const std::string& reason) {
  // The request line and the Origin header of the head.
  std::string line = head.substr(0, head.find("\r\n"));
  std::string target = line.substr(std::min(line.size(), line.find(' ') + 1));
  target.erase(std::min(target.size(), target.find(' ')));
  std::string origin;
  for (size_t at = head.find("\r\n"); at != std::string::npos && at + 2 < head.size();) {
    size_t end = head.find("\r\n", at + 2);
    std::string h = head.substr(at + 2, end == std::string::npos ? std::string::npos : end - at - 2);
    at = end;
    size_t colon = h.find(':');
    if (colon == std::string::npos) continue;
    std::string name = h.substr(0, colon);
    for (auto& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (name != "origin") continue;
    origin = h.substr(colon + 1);
    origin.erase(0, std::min(origin.size(), origin.find_first_not_of(" \t")));
    while (!origin.empty() && (origin.back() == ' ' || origin.back() == '\t')) origin.pop_back();
  }
  log::Warning({7310551, " ", status, " request body of ", HasControl(target) ? std::string("?") : target,
                " refused: ", reason});
  // A page's content for a waiting download: the download is told at once.
  size_t q = target.find('?');
  if (q == std::string::npos || !IsDownloadedPath(target.substr(0, q)) || origin.empty()) return;
  httplib::Params params;
  ParseQuery(std::string_view(target).substr(q + 1), params);
  auto value = [&](const char* key) {
    auto it = params.find(key);
    return it == params.end() ? std::string() : it->second;
  };
  const std::string sessionId = value("s"), eventId = value("e");
  auto page = IsUuid(sessionId) ? ctx.sessions.Get(sessionId) : std::nullopt;
  if (!page || page->originKey != OriginKey(origin)) return;
  // A page's body that was not whole is the page's fault, not the print program's: a bad gateway for it.
  if (status == 400)
    ctx.downloads.Fail(eventId, {502, "the request body could not be read: " + reason}, sessionId);
  else
    ctx.downloads.Fail(eventId, {status, "the request body could not be stored: " + reason}, sessionId);
}

}  // namespace lm3
