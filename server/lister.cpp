#include <signal.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <string_view>
#include <unordered_set>

#include "server/crypto.h"
#include "server/jobs.h"
#include "server/log.h"
#include "server/process.h"
#include "server/sjis.h"

namespace lm3 {

namespace {

struct Row {
  const char* stem;
  const char* query;
  int startTag, missingTag, runTag, readTag;
};

Row RowOf(ListKind kind) {
  switch (kind) {
    case ListKind::Printers: return {"pn", "PrinterNames", 591023, 481010, 98492, 837563};
    case ListKind::Papers: return {"pp", "PaperNames", 448181, 1183902, 647422, 857411};
    case ListKind::Trays: return {"bn", "BinNames", 448181, 1183902, 647422, 857411};
  }
  return {};
}

// An optional "-" and decimal digits.
bool IsPrinterIndex(const std::string& id) {
  size_t i = !id.empty() && id[0] == '-' ? 1 : 0;
  if (i == id.size()) return false;
  for (; i < id.size(); ++i)
    if (id[i] < '0' || id[i] > '9') return false;
  return true;
}

struct RemoveOnExit {
  fs::path path;
  ~RemoveOnExit() {
    std::error_code ec;
    fs::remove(path, ec);
  }
};

// The end of what the lister said on its standard error, on one line.
std::string LastWords(int fd) {
  constexpr off_t kKept = 512;
  off_t size = ::lseek(fd, 0, SEEK_END);
  if (size <= 0) return {};
  off_t from = size > kKept ? size - kKept : 0;
  std::string text(static_cast<size_t>(size - from), '\0');
  ssize_t n = ::pread(fd, text.data(), text.size(), from);
  text.resize(n > 0 ? static_cast<size_t>(n) : 0);
  for (char& c : text)
    if (c == '\n' || c == '\r' || c == '\t') c = ' ';
  size_t b = text.find_first_not_of(' '), e = text.find_last_not_of(' ');
  return b == std::string::npos ? std::string() : text.substr(b, e - b + 1);
}

struct Run {
  std::string error;   // empty when it ended with status 0
  bool killed = false; // at the time limit, or at a stop
  bool unasked = false;  // not started, or killed, because no request waits for its list any more
  std::string said;    // the end of its standard error
};

// How often a request that waits for a list looks whether its client is still there.
constexpr std::chrono::milliseconds kGoneTick{200};

// Runs the lister and waits for it, killing it after the time limit, when the server stops, or when `unasked`
// (called under stopMutex at least every kGoneTick) tells that nobody waits for its list.
Run RunAndWait(Context& ctx, const fs::path& program, const std::vector<std::string>& args,
               const std::function<bool()>& unasked) {
  Run run;
  {
    std::lock_guard lock(ctx.stopMutex);
    if (unasked()) {
      run.unasked = true;
      run.error = "no request waits for its list";
      return run;
    }
  }
  int err = ::memfd_create("lmn-stderr", MFD_CLOEXEC);
  struct CloseFd {
    int fd;
    ~CloseFd() {
      if (fd >= 0) ::close(fd);
    }
  } closeErr{err};
  Spawned child = Spawn(program, args, {}, err);
  if (child.pid <= 0) {
    run.error = child.error;
    return run;
  }
  auto ended = std::make_shared<bool>(false);
  std::shared_future<int> status = Reap(child.pid, {}, [&ctx, ended] {
    std::lock_guard lock(ctx.stopMutex);
    *ended = true;
    ctx.stopCv.notify_all();
  });
  {
    conn::BlockingWait blocking;
    std::unique_lock lock(ctx.stopMutex);
    const auto until = std::chrono::steady_clock::now() + ctx.options.listerTimeout;
    for (;;) {
      if (ctx.stopping || *ended) break;
      if (unasked()) {
        run.unasked = true;
        break;
      }
      const auto now = std::chrono::steady_clock::now();
      if (now >= until) break;
      ctx.stopCv.wait_until(lock, std::min(until, now + kGoneTick));
    }
    // Still running (not yet reaped, so the pid is still the child's): end it.
    if (!*ended) {
      ::kill(child.pid, SIGKILL);
      run.killed = true;
    } else {
      run.unasked = false;
    }
  }
  int st = status.get();
  if (err >= 0) run.said = LastWords(err);
  if (run.unasked)
    run.error = "lister stopped: no request waits for its list (" + WaitStatusText(st) + ")";
  else if (run.killed)
    run.error = "lister killed after " + std::to_string(ctx.options.listerTimeout.count() / 1000) + " s (" +
                WaitStatusText(st) + ")";
  else if (!WIFEXITED(st) || WEXITSTATUS(st) != 0)
    run.error = WaitStatusText(st);
  if (!run.error.empty() && !run.said.empty()) run.error += ": " + run.said;
  return run;
}

}  // namespace

// A request that waits for a run's answer in the connection hub, without a thread.
struct HeldLister {
  std::string site;
  std::function<void(const ListResult&)> answer;
  bool done = false;  // answered, gone or timed out (under stopMutex)
};

// A run under way, whose answer the requests that came meanwhile share.
struct ListerRun {
  bool done = false;
  // The requests whose clients wait for its answer: the one that runs it and those that share it. When the
  // last has gone the run is not started, or its lister is stopped.
  int waiting = 1;
  bool unasked = false;
  ListResult result;
  std::vector<std::shared_ptr<HeldLister>> held;
};

namespace {

ListResult RunOnce(Context& ctx, const Row& row, ListKind kind, const std::string& id,
                   const std::function<bool()>& unasked);

// Under stopMutex: a request that waited for the answer of `run` has gone. The last one to go leaves the run
// to no one: no later request shares it.
void LeaveRun(Context& ctx, const std::string& key, const std::shared_ptr<ListerRun>& run) {
  ++ctx.listerGone;
  if (--run->waiting > 0 || run->done) return;
  run->unasked = true;
  if (auto it = ctx.listerRuns.find(key); it != ctx.listerRuns.end() && it->second == run) ctx.listerRuns.erase(it);
  ctx.stopCv.notify_all();
}

// Under stopMutex: a held request no longer waits (answered, gone, timed out); false when it did not already.
bool EndHeld(Context& ctx, HeldLister& h) {
  if (h.done) return false;
  h.done = true;
  --ctx.listerHeld;
  if (auto it = ctx.listerWaitingBySite.find(h.site); it != ctx.listerWaitingBySite.end() && --it->second <= 0)
    ctx.listerWaitingBySite.erase(it);
  return true;
}

}  // namespace

ListResult RunLister(Context& ctx, ListKind kind, const std::string& id, const std::string& site,
                     const ListHold& hold) {
  Row row = RowOf(kind);
  log::Info({row.startTag});
  ListResult result;
  auto fail = [&](int status, std::string reason) {
    result.status = status;
    result.reason = std::move(reason);
    return result;
  };
  const fs::path program = ctx.options.listerProgram;
  if (!FileExists(program)) {
    log::Error({row.missingTag, ",", program.string()});
    return fail(500, "the printer lister is not installed");
  }
  if (kind != ListKind::Printers && !IsPrinterIndex(id)) {
    log::Error({row.runTag, " bad printer index: ", id});
    return fail(400, "the printer index is not a number: " + id.substr(0, 40));
  }
  // One run per question at a time, and a bounded number of runs at once.
  // The printer list asks nothing of the index.
  const std::string key = std::string(row.stem) + ":" + (kind == ListKind::Printers ? std::string() : id);
  auto run = std::make_shared<ListerRun>();
  // Whether the client of this request has left (never, off the connection hub).
  const std::function<bool()> goneCheck = conn::GoneCheck();
  auto gone = [&] { return goneCheck && goneCheck(); };
  // What a refusal logs, once the lock is let go: nothing waits for the log under it.
  std::string busy;
  auto refuse = [&](std::string why, std::string reason) {
    busy = std::move(why);
    return fail(503, std::move(reason));
  };
  ListResult waited = [&]() -> ListResult {
    conn::BlockingWait blocking;
    std::unique_lock lock(ctx.stopMutex);
    const int most = std::max(1, ctx.options.maxListerRuns), share = std::max(1, most / 2);
    // The requests that wait, of all sites and of this one, are bounded. Those that wait on a worker (for a
    // turn, or for a shared answer off the hub) are sixteen times the runs, past which only a site's first
    // is taken, up to twice that; those held in the hub for the answer of a run under way hold no worker
    // and count only against their site, which holds at most half of the places.
    const int waitPlaces = 16 * most;
    int& siteWaiting = ctx.listerWaitingBySite[site];
    const int ours = siteWaiting;
    auto going = ctx.listerRuns.find(key);
    if (ours >= waitPlaces / 2) {
      if (ours == 0) ctx.listerWaitingBySite.erase(site);
      return refuse(std::to_string(ours) + " requests of " + site + " wait",
                    "the printer lister is busy: " + std::to_string(ours) +
                        " requests of this site wait for lists; try again shortly");
    }
    if (going != ctx.listerRuns.end() && hold) {
      // The answer of the run under way, in the hub.
      auto h = std::make_shared<HeldLister>();
      h->site = site;
      std::shared_ptr<ListerRun> shared = going->second;
      auto leave = [&ctx, h, shared, key] {
        std::lock_guard l(ctx.stopMutex);
        if (!EndHeld(ctx, *h)) return false;
        std::erase(shared->held, h);
        LeaveRun(ctx, key, shared);
        return true;
      };
      h->answer = hold(
          ctx.options.listerTimeout + std::chrono::seconds(5),
          [h, leave] {
            if (leave()) h->answer(ListResult{std::nullopt, 503, "the printer lister did not answer in time"});
          },
          [leave] { leave(); });
      if (h->answer) {
        ++siteWaiting;
        ++ctx.listerHeld;
        ++shared->waiting;
        shared->held.push_back(h);
        ListResult later;
        later.held = true;
        return later;
      }
    }
    if (ctx.listerWaiting >= waitPlaces && (ours > 0 || ctx.listerWaiting >= 2 * waitPlaces)) {
      const int all = ctx.listerWaiting;
      if (ours == 0) ctx.listerWaitingBySite.erase(site);
      return refuse(std::to_string(all) + " requests wait, " + std::to_string(ours) + " of " + site,
                    "the printer lister is busy: " + std::to_string(all) +
                        " requests wait for lists; try again shortly");
    }
    // Under the lock from here to the end of the wait.
    struct WaitPlace {
      Context& ctx;
      const std::string& site;
      bool held = true;
      void Release() {
        if (!held) return;
        held = false;
        --ctx.listerWaiting;
        if (auto it = ctx.listerWaitingBySite.find(site); it != ctx.listerWaitingBySite.end() && --it->second <= 0)
          ctx.listerWaitingBySite.erase(it);
      }
      ~WaitPlace() { Release(); }
    } place{ctx, site};
    ++ctx.listerWaiting;
    ++siteWaiting;
    const uint64_t turn = ctx.listerNextTurn++;
    ctx.listerTurns.push_back({turn, site, key});
    auto leave = [&] {
      std::erase_if(ctx.listerTurns, [&](const auto& t) { return t.turn == turn; });
      ctx.stopCv.notify_all();
    };
    auto held = [&](const std::string& s) {
      auto it = ctx.listerBySite.find(s);
      return it == ctx.listerBySite.end() ? 0 : it->second;
    };
    // The next run goes to the first waiting request whose site runs fewer than its share.
    auto next = [&] {
      for (const auto& t : ctx.listerTurns)
        if (held(t.site) < share) return t.turn;
      return ~uint64_t{0};
    };
    const auto until = std::chrono::steady_clock::now() + ctx.options.listerTimeout;
    bool counted = false;
    for (;;) {
      if (auto going = ctx.listerRuns.find(key); going != ctx.listerRuns.end()) {
        leave();
        std::shared_ptr<ListerRun> shared = going->second;
        ++shared->waiting;
        while (!shared->done) {
          ctx.stopCv.wait_for(lock, kGoneTick);
          if (!shared->done && gone()) {
            LeaveRun(ctx, key, shared);
            return fail(503, "the request has gone");
          }
        }
        return shared->result;
      }
      if (ctx.stopping) {
        leave();
        return fail(503, "the server is stopping");
      }
      if (ctx.listerRunning < most && next() == turn) {
        leave();
        place.Release();
        ++ctx.listerRunning;
        ++ctx.listerBySite[site];
        ctx.listerRuns.emplace(key, run);
        ListResult mine;
        mine.status = 0;  // runs it
        return mine;
      }
      // A site's questions that wait for a run of their own are bounded, so its burst holds no more workers;
      // a request that asks what another waiting one asks will share its run.
      if (!counted) {
        counted = true;
        std::unordered_set<std::string_view> asked;
        bool alsoAsked = false;
        for (const auto& t : ctx.listerTurns) {
          if (t.site != site || t.turn == turn) continue;
          alsoAsked |= t.key == key;
          asked.insert(t.key);
        }
        if (!alsoAsked && asked.size() >= static_cast<size_t>(2 * most)) {
          leave();
          return refuse(std::to_string(asked.size()) + " lists of " + site + " wait",
                        "the printer lister is busy with " + std::to_string(ctx.listerRunning) +
                            " other lists, and this site's other lists wait; try again shortly");
        }
      }
      ctx.stopCv.wait_until(lock, std::min(until, std::chrono::steady_clock::now() + kGoneTick));
      if (gone()) {
        leave();
        ++ctx.listerGone;
        return fail(503, "the request has gone");
      }
      if (std::chrono::steady_clock::now() >= until && !ctx.listerRuns.count(key) && !ctx.stopping) {
        leave();
        return refuse(std::to_string(ctx.listerRunning) + " runs under way",
                      "the printer lister is busy with " + std::to_string(ctx.listerRunning) +
                          " other lists; try again shortly");
      }
    }
  }();
  if (!busy.empty()) log::Error({row.runTag, " the printer lister is busy: ", busy});
  if (waited.status != 0) return waited;
  // The requests that share this run wait for its end on every path.
  ListResult made;
  // Under stopMutex: whether nobody waits for this run's list any more.
  bool runnerGone = false;
  auto unasked = [&] {
    if (!runnerGone && gone()) {
      runnerGone = true;
      LeaveRun(ctx, key, run);
    }
    return run->unasked;
  };
  try {
    made = RunOnce(ctx, row, kind, id, unasked);
  } catch (const std::exception& e) {
    log::Error({row.runTag, " ", e.what()});
    made.status = 500;
    made.reason = std::string("the printer lister's run failed: ") + e.what();
  }
  std::vector<std::shared_ptr<HeldLister>> answers;
  {
    std::lock_guard lock(ctx.stopMutex);
    run->result = made;
    run->done = true;
    if (auto it = ctx.listerRuns.find(key); it != ctx.listerRuns.end() && it->second == run) ctx.listerRuns.erase(it);
    --ctx.listerRunning;
    if (auto it = ctx.listerBySite.find(site); it != ctx.listerBySite.end() && --it->second <= 0)
      ctx.listerBySite.erase(it);
    for (auto& h : run->held)
      if (EndHeld(ctx, *h)) answers.push_back(std::move(h));
    run->held.clear();
  }
  ctx.stopCv.notify_all();
  // The held requests are answered off the lock.
  for (const auto& h : answers) h->answer(made);
  return made;
}

namespace {

ListResult RunOnce(Context& ctx, const Row& row, ListKind kind, const std::string& id,
                   const std::function<bool()>& unasked) {
  ListResult result;
  auto fail = [&](int status, std::string reason) {
    result.status = status;
    result.reason = std::move(reason);
    return result;
  };
  const fs::path program = ctx.options.listerProgram;
  // Each run has a result file of its own.
  std::string name = std::string(row.stem) + "-" + RandomHex(8) + ".txt";
  RemoveOnExit cleanup{ctx.options.dataDir / name};
  std::vector<std::string> args = {name, row.query};
  if (kind != ListKind::Printers) args.push_back(id);

  Run run = RunAndWait(ctx, program, args, unasked);
  if (run.unasked) {
    log::Info({row.runTag, " ", run.error});
    return fail(503, "the request has gone");
  }
  if (!run.error.empty()) {
    if (kind == ListKind::Printers) {
      log::Error({log::Err{run.error}});
      log::Error({row.runTag, log::Err{run.error}});
    } else {
      log::Error({row.runTag, log::Err{run.error}});
    }
    if (run.killed && ctx.Stopping()) return fail(503, "the server is stopping");
    if (run.killed)
      return fail(504, "the printer lister did not end within " +
                           std::to_string(ctx.options.listerTimeout.count() / 1000) + " s and was stopped");
    return fail(500, "the printer lister failed: " + run.error);
  }
  const int fd = ::open(cleanup.path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    const int e = errno;
    log::Error({log::Err{"open " + cleanup.path.string() + ": " + std::strerror(e)}});
    log::Error({row.readTag});
    // No file: no printer, or no printer of that index, unless the lister said why (its store could not be
    // read). Any other reason is a failure.
    if (e == ENOENT && run.said.empty()) return result;
    if (e == ENOENT) {
      log::Error({row.readTag, " ", log::Err{run.said}});
      return fail(500, "the printer lister wrote no list: " + run.said);
    }
    return fail(500, std::string("the printer lister's result could not be read: ") + std::strerror(e));
  }
  // Read to its end: a read that fails is no shorter list.
  std::string bytes;
  int e = 0;
  for (char buf[65536];;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n > 0) {
      bytes.append(buf, static_cast<size_t>(n));
    } else if (n == 0) {
      break;
    } else if (errno != EINTR) {
      e = errno;
      break;
    }
  }
  ::close(fd);
  if (e) {
    log::Error({log::Err{"read " + cleanup.path.string() + ": " + std::strerror(e)}});
    log::Error({row.readTag});
    return fail(500, std::string("the printer lister's result could not be read: ") + std::strerror(e));
  }
  result.bytes = ShiftJisToUtf8(bytes);
  return result;
}

}  // namespace

}  // namespace lm3
