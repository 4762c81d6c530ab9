// The local print server: both listeners, the router and the state the handlers share.
#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "server/conn.h"

#include "server/folders.h"
#include "server/stores.h"

namespace httplib {
struct Request;
struct Response;
class ContentReader;
}  // namespace httplib

namespace lm3 {

struct Options {
  std::string host = "127.0.0.1";
  int plainPort = 2070;  // 0: any free port
  int tlsPort = 2071;    // 0: any free port; -1: no TLS listener
  std::string certPem;   // the TLS pair as PEM text
  std::string keyPem;
  fs::path dataDir;    // lister result files
  // The descriptor that holds the lock on the data folder; -1: the folder found at the start is the server's.
  int dataLock = -1;
  fs::path tempDir;    // the server's private folder (its secret, the marks of uploads)
  // Request bodies kept in files while they arrive, and the content posted by "downloaded": a private
  // folder in the system's temporary folder ($TMPDIR), never in the runtime folder, which is memory the
  // whole session shares. Empty: "com.lumeq-<uid>" there.
  fs::path bodyDir;
  fs::path uploadDir;  // print uploads ("zz" files)
  fs::path uploadMarkDir;  // private marks of the uploads; empty: "uploads" in tempDir
  fs::path printProgram;
  fs::path listerProgram;
  std::string httpsPageHost = "localhost";
  std::string starterWord = "lmsv";
  std::string tokenPrefix = "lm3s";
  std::string tokenSuffix = "prt";
  std::chrono::milliseconds pollTimeout{30000};
  std::chrono::milliseconds downloadTimeout{30000};
  std::chrono::milliseconds putTimeout{30000};
  std::chrono::milliseconds listerTimeout{30000};
  std::chrono::milliseconds printPause{2000};
  std::chrono::milliseconds headTimeout{5000};  // a request head must arrive whole within this
  std::chrono::milliseconds stopGrace{3000};  // for requests under way; then connections are cut
  bool answerQuick = true;  // the version and preflights answered without the HTTP layer (false: a test seam)
  size_t workers = 0;       // threads that serve requests; 0: sized to the machine
  size_t maxWorkers = 256;  // with the extra ones that stand in for workers in long waits
  int maxPrintPrograms = 8;  // print programs running at once
  // Printer lister runs at once, of which one site has at most half; a request for a list that a run makes now
  // shares its answer, and one that finds every run (or its site's share) taken waits its turn, `listerTimeout`
  // at most. The requests that wait on a worker (for a turn) are at most sixteen times the runs, past which
  // only a site's first is taken (up to twice that); one that shares the answer of a run under way waits in
  // the hub without a thread. One site's waiting requests, of both kinds, are at most half of the sixteen
  // times; past those bounds a request is refused at once.
  int maxListerRuns = 4;
  // Print programs whose document could not be read and that wait for the user (an error box) without a print
  // slot. A site that holds half of these places gets its next document refused; past the bound, the one that
  // waited longest of the site that holds the most is ended, and so is one that waited `failedProgramWait`.
  int maxFailedPrograms = 8;
  std::chrono::milliseconds failedProgramWait{300000};
  // A print program that has held its slot this long (a preview nobody touches, say) gives it up when every slot
  // is taken and a site with no program running asks for one: it goes on, window and all, in one of
  // `maxPrintPrograms` places kept for such programs. A younger one keeps its slot, as it most likely prints and
  // ends soon, so the places are kept for windows left open. Once the places are taken, the one that started first
  // of the site that runs the most programs makes room, and only when that site runs more than one: no site's
  // only program is ended for another's print, which is refused then.
  std::chrono::milliseconds slotHold{5000};
  size_t maxPollsPerSite = 128;  // long polls a site may hold waiting at once
  size_t maxSessions = 10000;    // page sessions the server keeps
  size_t maxSessionsPerSite = 64;
  size_t bodyMemory = 256u << 20;  // what request bodies and form values in memory may take together
  // What bodies kept in files (and uploads while they arrive) may take together; 0: half the free space
  // of the folder's file system at start, at most 4 GiB. One site holds at most half of what others leave.
  size_t spillRoom = 0;
  uint64_t maxPrintBody = 256ull << 20;       // a print request (the document and its form values)
  uint64_t maxDownloadedBody = 64ull << 20;   // the content of one download (an image, a report)
  uint64_t maxOtherBody = 64u << 10;          // a request of any other path, which takes no body
  // A print program's downloads that its page leaves unanswered wait this long together at most; past it
  // its further downloads answer at once, with nothing, so that the program ends and frees its slot.
  std::chrono::milliseconds jobDownloadWait{40000};
  // A download answered within this costs that allowance nothing; one answered later, what it waited past it.
  std::chrono::milliseconds downloadGrace{2000};
  // A print program's downloads wait this long together at most, however soon its page answers each; past it
  // its further downloads answer at once, with nothing.
  std::chrono::milliseconds jobDownloadTime{120000};
  // When every print program slot is taken: the 429's Retry-After, and how long a refused site that holds
  // fewer than its share keeps its claim on the next free slot.
  std::chrono::seconds printRetryAfter{5};
  std::chrono::milliseconds printClaim{20000};
};

// The defaults of the product: its ports (2070, 2071 unless a test sets others), the user's folders and the
// environment's settings.
Options ProductOptions(const Settings& settings);

// Print programs running now, by the site of the page that printed.
struct PrintJobs {
  std::mutex mutex;
  // Programs that hold a print slot, by site.
  std::unordered_map<std::string, int> bySite;
  // Sites refused for want of a free slot while they held fewer than their share, in the order they were
  // first refused, each with the time its claim on a free slot lasts until.
  struct Claim {
    std::string site;
    std::chrono::steady_clock::time_point until;
  };
  std::vector<Claim> claims;
  // The running programs by job secret.
  struct Job {
    std::string site;
    std::string sessionId;
    pid_t pid = 0;         // once started; 0 again once it has ended (not yet reaped)
    bool aside = false;    // its document could not be read: it holds no print slot but one of the places
                           // for such programs while it waits for the user (an error box)
    bool ended = false;    // set aside and ended by the server: it holds nothing
    std::chrono::steady_clock::time_point asideUntil;  // when it is ended, if still waiting
    bool overtime = false;  // it gave up its print slot to another site and holds one of the overtime places
    std::chrono::steady_clock::time_point started;
  };
  std::unordered_map<std::string, Job> jobs;
  // The places taken by programs set aside, by site and in all.
  std::unordered_map<std::string, int> asideBySite;
  int aside = 0;
  // The places taken by programs that gave up their slots, by site and in all.
  std::unordered_map<std::string, int> overtimeBySite;
  int overtime = 0;
  // One thread for all programs set aside ends each once its time is up, started at the first of them.
  std::thread timer;
  std::condition_variable timerCv;
  bool timerStop = false;
  // The clock of the slots' and places' times (a test seam; empty: the steady clock). Read under the mutex.
  std::function<std::chrono::steady_clock::time_point()> clock;
  std::chrono::steady_clock::time_point Now() const { return clock ? clock() : std::chrono::steady_clock::now(); }
  PrintJobs() = default;
  PrintJobs(const PrintJobs&) = delete;
  PrintJobs& operator=(const PrintJobs&) = delete;
  ~PrintJobs();
};

struct ListerRun;

struct Context;
// Lets threads that may outlive the server (the reapers of print programs) reach it while it lives.
struct ContextLink {
  std::mutex mutex;
  Context* ctx = nullptr;
};

// What the request handlers share.
struct Context {
  Context() : link(std::make_shared<ContextLink>()) { link->ctx = this; }
  ~Context() {
    if (const int fd = standInLock.exchange(-1); fd >= 0) ::close(fd);
    for (int fd : folderLocks)
      if (fd >= 0) ::close(fd);
    std::lock_guard lock(link->mutex);
    link->ctx = nullptr;
  }
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;
  std::shared_ptr<ContextLink> link;

  Options options;
  SessionStore sessions;
  DownloadStore downloads;
  std::shared_ptr<JobSecrets> secrets = std::make_shared<JobSecrets>();
  // Print programs running now.
  std::shared_ptr<std::atomic<int>> printPrograms = std::make_shared<std::atomic<int>>(0);
  std::shared_ptr<PrintJobs> printJobs = std::make_shared<PrintJobs>();
  // Long polls waiting now, by site.
  std::mutex pollMutex;
  std::unordered_map<std::string, size_t> pollsBySite;
  // The memory request bodies and form values in flight take, and the room of the files they take.
  std::shared_ptr<MemoryBudget> bodyMemory;
  std::shared_ptr<MemoryBudget> spillRoom;
  // The per-user secret of the private folder, for print programs without a job secret.
  std::string serverSecret;
  int plainPort = 0;  // as bound
  int tlsPort = 0;
  // The data folder the server holds (set at the start): a folder at its path that is another (the one held was
  // renamed away, or removed and made again) is no longer guarded by the lock, so prints and lists stop until
  // the server does.
  struct FolderId {
    dev_t dev = 0;
    ino_t ino = 0;
    bool known = false;
  } dataFolder;
  std::atomic<bool> dataFolderLost{false};
  std::mutex dataFolderMutex;
  std::string dataFolderWhy;  // under dataFolderMutex, once lost
  // The lock taken on the folder found at the path once the held one was replaced (-1: none), so that no other
  // server starts on it (and clears what this one's print programs still use) while this one runs.
  std::atomic<int> standInLock{-1};
  // The shared locks held on the folders where files of this server's run are kept beside other servers' (the
  // marks of uploads, the private folder, the body folder): a start clears only those no other server holds.
  int folderLocks[3] = {-1, -1, -1};

  std::mutex stopMutex;
  std::condition_variable stopCv;
  bool stopping = false;
  // Under stopMutex: the lister runs under way by question, how many (in all and by site), and the requests
  // waiting for a run of their own, in the order they came, with their sites and questions.
  std::unordered_map<std::string, std::shared_ptr<ListerRun>> listerRuns;
  int listerRunning = 0;
  std::unordered_map<std::string, int> listerBySite;
  struct ListerTurn {
    uint64_t turn;
    std::string site, key;
  };
  std::deque<ListerTurn> listerTurns;
  uint64_t listerNextTurn = 0;
  // The requests that wait for a list on a worker (for a run of their own or for another's answer), in all and
  // by site.
  int listerWaiting = 0;
  std::unordered_map<std::string, int> listerWaitingBySite;  // also those held in the hub
  // The requests held in the connection hub for the answer of a run under way.
  int listerHeld = 0;
  // Requests for lists whose clients left before their answers came.
  int listerGone = 0;
  // Sleeps up to `d`; false when the server began to stop.
  bool SleepFor(std::chrono::milliseconds d);
  bool Stopping();
};

// Empty while the folder at the data folder's path is the one the server holds; else, from then on until it stops,
// why not (logged once).
std::string DataFolderReplaced(Context& ctx);

// The private folder where the marks of print uploads are kept.
inline fs::path UploadMarks(const Context& ctx) {
  return ctx.options.uploadMarkDir.empty() ? ctx.options.tempDir / "uploads" : ctx.options.uploadMarkDir;
}

// Handler of a path prefix; `body` reads the request body (streamed where the method has one).
class Body;
using RouteHandler = std::function<void(Context&, const httplib::Request&, httplib::Response&, Body&)>;

class Service {
 public:
  explicit Service(Options options);
  ~Service();
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;

  // Binds both listeners (plain first) and touches nothing else: no file, no log entry. Empty on success,
  // else the error text; nothing is served then.
  std::string Listen();
  // The port that another socket held when Listen failed for it, else 0.
  int TakenPort() const;
  // Listens (unless done), then clears what an earlier run left and readies the connections. Empty on
  // success, else the error text.
  std::string Start();
  // Serves until Stop; empty after a stop, else the error that ended serving.
  std::string Run();
  // Ends waits at once, stops both listeners, lets requests under way finish within the grace time,
  // then cuts the connections left. True when everything ended.
  bool Stop();

  // Waits until no request is under way (their log entries are written then), at most `d`.
  bool WaitIdle(std::chrono::milliseconds d);

  // The handler of "/lmd/" (the settings pages); without one those paths answer 404.
  void SetWebHandler(RouteHandler handler);

  Context& context() { return *ctx_; }
  int plainPort() const { return ctx_->plainPort; }
  int tlsPort() const { return ctx_->tlsPort; }

 private:
  struct Impl;
  std::unique_ptr<Context> ctx_;
  std::unique_ptr<Impl> impl_;
};

// Answers a request by the longest matching path prefix (redirects and 404 of the router included).
void Route(Context& ctx, const RouteHandler& web, const httplib::Request& req, httplib::Response& res, Body& body);

// The most body bytes a request of this head may bring, and what its path is, for a refusal.
uint64_t BodyLimit(const Context& ctx, const httplib::Request& head, std::string& what);
// The site a request's body counts against: that of its Origin, empty without one.
std::string BodySite(const httplib::Request& head);
// A request answered at once, on the thread that read it.
bool IsQuick(std::string_view method, std::string_view target);
// Answers the version or a preflight of the interface from its head, as the HTTP layer would, without it: true
// with the whole answer (status line, headers, body); false, nothing done, for any other request.
bool AnswerQuick(Context& ctx, const RouteHandler& web, const httplib::Request& req, bool closeConn,
                 std::string& answer, bool& close);

// The value of the request's first header of this name (letter case aside), empty without one: as the HTTP
// layer's look-up answers, without its copy and its locale's compare.
const std::string& HeaderValueOf(const httplib::Request& req, std::string_view name);

// The canonical form of a path: no repeated slashes, "." or ".." segments; a trailing slash kept.
std::string CleanPath(const std::string& path);

}  // namespace lm3
