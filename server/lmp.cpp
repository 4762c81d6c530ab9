#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <thread>

#include "server/crypto.h"
#include "server/jobs.h"
#include "server/log.h"
#include "server/process.h"
#include "server/uploads.h"
#include "server/version.h"

namespace lm3 {

std::string CreateKey(const std::tm& t, const std::string& prefix, const std::string& suffix) {
  return prefix + std::to_string(t.tm_year + 1900) + std::to_string(t.tm_mon + 1) + std::to_string(t.tm_mday) +
         std::to_string(t.tm_hour) + std::to_string(t.tm_min / 10) + suffix;
}

std::string KeyToHash(const std::string& timeText) { return Base64Encode(Sha512(timeText)).substr(0, 40); }

std::vector<std::string> PrintArguments(const std::string& file, const std::string& starterWord,
                                        const std::string& token, const std::string& sessionId,
                                        const std::string& baseUrl, bool ja, const std::string& printerName) {
  std::vector<std::string> args = {file, "-k", starterWord, "-kk", token, "-s", sessionId, "-bu", baseUrl,
                                   "-ln", ja ? "ja" : "en"};
  if (!printerName.empty()) {
    args.push_back("-pn");
    args.push_back(printerName);
  }
  args.push_back("-v");
  args.push_back(kVersionText);
  return args;
}

int SiteShare(int maxPrintPrograms) { return std::max(1, maxPrintPrograms / 2); }

namespace {

void Drop(std::unordered_map<std::string, int>& bySite, const std::string& site) {
  auto it = bySite.find(site);
  if (it != bySite.end() && --it->second <= 0) bySite.erase(it);
}

// Ends a program set aside (its error box waits) and gives back its place at once. The caller holds the mutex.
void EndAside(PrintJobs& jobs, PrintJobs::Job& job, const char* why) {
  if (!job.aside) return;
  // Not yet reaped while pid is set, so the pid is still the program's.
  if (job.pid > 0) ::kill(job.pid, SIGKILL);
  job.aside = false;
  job.ended = true;
  Drop(jobs.asideBySite, job.site);
  --jobs.aside;
  log::Warning({7310564, " ended the print program of session ", job.sessionId, " of ", job.site,
                ", whose document could not be read: ", why});
}

// Ends a program that gave up its slot, to make room among the overtime places. The caller holds the mutex.
void EndOvertime(PrintJobs& jobs, PrintJobs::Job& job) {
  if (job.pid > 0) ::kill(job.pid, SIGKILL);
  job.overtime = false;
  job.ended = true;
  Drop(jobs.overtimeBySite, job.site);
  --jobs.overtime;
  log::Warning({7310567, " ended the print program of session ", job.sessionId, " of ", job.site,
                ": it had given up its print slot, and the places of such programs were taken"});
}

// What a site with no program running found when every slot was taken.
struct Overtime {
  bool given = false;        // a program gave up its slot
  long long slotIn = 0;      // else, in how many seconds one will have held its slot long enough (0: not told)
  bool placesTaken = false;  // else, one has, but no site that runs more than one program can make room
};

// When every slot is taken and a site with no program running asks: the program of the site that holds the
// most slots that has held its slot longest, past `hold`, gives it up (and goes on). When the overtime places are
// all taken, the one that started first of the site that runs the most programs (slots and places) is ended to
// make room, and only when that site runs more than one; else nothing changes. The caller holds the mutex.
Overtime TakeOvertime(PrintJobs& jobs, std::atomic<int>& slots, const Options& o,
                      std::chrono::steady_clock::time_point now) {
  Overtime out;
  const int places = std::max(1, o.maxPrintPrograms);
  PrintJobs::Job* longest = nullptr;
  int most = 0;
  auto soonest = std::chrono::steady_clock::time_point::max();
  for (auto& [secret, job] : jobs.jobs) {
    if (job.aside || job.overtime || job.ended || job.pid <= 0) continue;
    if (now - job.started < o.slotHold) {
      soonest = std::min(soonest, job.started + o.slotHold);
      continue;
    }
    auto it = jobs.bySite.find(job.site);
    const int held = it == jobs.bySite.end() ? 0 : it->second;
    if (held > most || (held == most && longest && job.started < longest->started)) {
      most = held;
      longest = &job;
    }
  }
  if (!longest) {
    if (soonest != std::chrono::steady_clock::time_point::max() && jobs.overtime < places) {
      const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(soonest - now).count();
      out.slotIn = std::max<long long>(1, (ms + 999) / 1000);
    }
    return out;
  }
  auto runs = [&](const std::string& site) {
    auto s = jobs.bySite.find(site), p = jobs.overtimeBySite.find(site);
    return (s == jobs.bySite.end() ? 0 : s->second) + (p == jobs.overtimeBySite.end() ? 0 : p->second);
  };
  // The places are taken: a site's only program is never ended for another site's print.
  PrintJobs::Job* ended = nullptr;
  if (jobs.overtime >= places) {
    int mostRun = 1;
    for (auto& [secret, job] : jobs.jobs) {
      if (!job.overtime && &job != longest) continue;
      const int n = runs(job.site);
      if (n > mostRun || (n == mostRun && ended && job.started < ended->started)) {
        mostRun = n;
        ended = &job;
      }
    }
    if (!ended) {
      out.placesTaken = true;
      return out;
    }
  }
  longest->overtime = true;
  Drop(jobs.bySite, longest->site);
  --slots;
  ++jobs.overtimeBySite[longest->site];
  ++jobs.overtime;
  log::Info({7310566, " the print program of session ", longest->sessionId, " of ", longest->site,
             " gave up its print slot, which it had held ",
             static_cast<long long>(std::chrono::duration_cast<std::chrono::seconds>(now - longest->started).count()),
             " s, and goes on"});
  if (ended) EndOvertime(jobs, *ended);
  out.given = true;
  return out;
}

// Ends the programs set aside whose time is up. The caller holds the mutex.
void EndLate(PrintJobs& jobs, std::chrono::steady_clock::time_point now) {
  for (auto& [secret, job] : jobs.jobs)
    if (job.aside && job.asideUntil <= now) EndAside(jobs, job, "its error box waited as long as one may");
}

// The timer of the programs set aside: it sleeps until the soonest one's time is up.
void EndLateOnTime(PrintJobs& jobs) {
  std::unique_lock lock(jobs.mutex);
  while (!jobs.timerStop) {
    auto soonest = std::chrono::steady_clock::time_point::max();
    for (const auto& [secret, job] : jobs.jobs)
      if (job.aside) soonest = std::min(soonest, job.asideUntil);
    if (soonest == std::chrono::steady_clock::time_point::max()) jobs.timerCv.wait(lock);
    else jobs.timerCv.wait_for(lock, soonest - jobs.Now());
    if (!jobs.timerStop) EndLate(jobs, jobs.Now());
  }
}

// Gives back what the job of `secret` holds.
void Release(PrintJobs& jobs, std::atomic<int>& slots, const std::string& secret) {
  std::lock_guard lock(jobs.mutex);
  auto it = jobs.jobs.find(secret);
  if (it == jobs.jobs.end()) return;
  const PrintJobs::Job job = std::move(it->second);
  jobs.jobs.erase(it);
  if (job.ended) return;
  if (job.overtime) {
    Drop(jobs.overtimeBySite, job.site);
    --jobs.overtime;
    return;
  }
  if (job.aside) {
    Drop(jobs.asideBySite, job.site);
    --jobs.aside;
    return;
  }
  Drop(jobs.bySite, job.site);
  --slots;
}

}  // namespace

PrintJobs::~PrintJobs() {
  {
    std::lock_guard lock(mutex);
    timerStop = true;
  }
  timerCv.notify_all();
  if (timer.joinable()) timer.join();
}

void EndJobDownloads(Context& ctx, const std::string& secret, const std::string& sessionId) {
  // Their events go first: a page that polls once a wait has ended finds no download that nobody waits for.
  auto queue = ctx.sessions.FindQueue(sessionId);
  std::vector<std::string> ids = ctx.downloads.Owned(secret);
  if (queue && !ids.empty()) queue->DropDownloads(ids);
  std::vector<std::string> ended = ctx.downloads.CancelOwner(secret);
  // One that came meanwhile.
  std::vector<std::string> late;
  for (const auto& id : ended)
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) late.push_back(id);
  if (queue && !late.empty()) queue->DropDownloads(late);
  if (!ended.empty())
    log::Info({7310526, " print program of session ", sessionId, " ended; downloads dropped: ",
               static_cast<long long>(ended.size())});
}

StartResult StartLMP(Context& ctx, const std::string& file, const std::string& sessionId, const std::string& baseUrl,
                     bool ja, const std::string& printerName, const std::string& site, StartInfo* info,
                     std::function<void()> ended) {
  StartInfo unused;
  StartInfo& told = info ? *info : unused;
  const Options& o = ctx.options;
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::string token = KeyToHash(CreateKey(local, o.tokenPrefix, o.tokenSuffix));
  log::Write(log::Level::Info, {}, {{"file", file}});

  const fs::path program = o.printProgram;
  log::Info({program.parent_path().string()});
  log::Info({"start print"});
  if (!FileExists(program)) {
    log::Warning({program.string(), "not found"});
    told.why = "the print program is not installed";
    return StartResult::Missing;
  }
  // A bounded number of print programs run at once, and one site has at most its share of them.
  auto& jobs = *ctx.printJobs;
  {
    std::lock_guard lock(jobs.mutex);
    const auto now = jobs.Now();
    std::erase_if(jobs.claims, [&](const auto& claim) { return claim.until <= now; });
    auto held = [&](const std::string& s) {
      auto it = jobs.bySite.find(s);
      return it == jobs.bySite.end() ? 0 : it->second;
    };
    auto own = std::find_if(jobs.claims.begin(), jobs.claims.end(), [&](const auto& c) { return c.site == site; });
    // Asking again keeps the site's place; a site that asks anew comes last.
    const auto before = own - jobs.claims.begin();
    auto claim = [&] {
      if (own != jobs.claims.end()) own->until = now + o.printClaim;
      else jobs.claims.push_back({site, now + o.printClaim});
      told.ahead = static_cast<int>(before);
    };
    // A site whose documents could not be read holds half of the places of such programs: its next one is
    // refused, never another site's.
    EndLate(jobs, now);
    if (auto failed = jobs.asideBySite.find(site);
        failed != jobs.asideBySite.end() && failed->second >= SiteShare(o.maxFailedPrograms)) {
      auto soonest = std::chrono::steady_clock::time_point::max();
      for (const auto& [s, job] : jobs.jobs)
        if (job.aside && job.site == site) soonest = std::min(soonest, job.asideUntil);
      told.waitingFailed = failed->second;
      told.failedFreeIn = std::chrono::duration_cast<std::chrono::seconds>(soonest - now).count() + 1;
      log::Warning({7310565, " print refused: ", failed->second, " print programs of ", site,
                    " could not read their document and wait for the user"});
      return StartResult::SiteFailed;
    }
    int running = ctx.printPrograms->load();
    const int mine = held(site), share = SiteShare(o.maxPrintPrograms);
    // A site with nothing running is never kept out by programs that have held their slots long.
    // The slot given up is this site's, whoever claimed one before.
    Overtime overtime;
    if (running >= o.maxPrintPrograms && mine == 0 && !jobs.overtimeBySite.count(site))
      overtime = TakeOvertime(jobs, *ctx.printPrograms, o, now);
    const bool givenUp = overtime.given;
    if (givenUp) running = ctx.printPrograms->load();
    if (running >= o.maxPrintPrograms) {
      told.slotIn = overtime.slotIn;
      told.placesTaken = overtime.placesTaken;
      log::Warning({7310522, " print refused: ", running, " print programs are running, at most ",
                    o.maxPrintPrograms,
                    overtime.placesTaken ? "; the places of programs that gave up their slots are taken, each by a "
                                           "site that runs no other"
                                         : ""});
      if (mine >= share) return StartResult::Busy;
      // The site holds fewer than its share: a free slot is kept for it in its turn, a while.
      claim();
      return StartResult::BusyClaimed;
    }
    if (mine >= share) {
      log::Warning({7310525, " print refused: ", mine, " print programs are running for ", site, ", at most ", share});
      return StartResult::SiteBusy;
    }
    // Free slots go to the sites that claimed them, in the order they asked.
    if (!givenUp && before >= o.maxPrintPrograms - running) {
      log::Warning({7310529, " print refused: the free slot is kept for ", jobs.claims.front().site,
                    ", which asked first; ", site, " runs ", mine});
      claim();
      return StartResult::Claimed;
    }
    if (own != jobs.claims.end()) jobs.claims.erase(own);
    ++jobs.bySite[site];
    ++*ctx.printPrograms;
  }
  std::string secret = ctx.secrets->Issue(sessionId);
  {
    std::lock_guard lock(jobs.mutex);
    PrintJobs::Job& job = jobs.jobs[secret];
    job.site = site;
    job.sessionId = sessionId;
    job.started = jobs.Now();
  }
  // What the job holds goes back once the program has ended.
  auto release = [weak = std::weak_ptr<PrintJobs>(ctx.printJobs), secret, count = ctx.printPrograms] {
    if (auto j = weak.lock()) Release(*j, *count, secret);
  };
  // The program reaches the server on the plain port it listens on.
  Spawned child = Spawn(program, PrintArguments(file, o.starterWord, token, sessionId, baseUrl, ja, printerName),
                        {"LMD_JOB_TOKEN=" + secret, "LMD_HTTP_PORT=" + std::to_string(ctx.plainPort)});
  bool started = child.pid > 0;
  // A program that ends with a failure during the pause is told to the page.
  struct End {
    bool ended = false;
    int status = 0;
  };
  auto end = std::make_shared<End>();
  if (!started) {
    ctx.secrets->Revoke(secret);
    release();
    log::Warning({894829, log::Err{child.error}});
    told.why = "the print program could not be started: " + child.error;
    // The pause holds after a failed start too.
    ctx.SleepFor(o.printPause);
    return child.err == E2BIG ? StartResult::TooLong : StartResult::Failed;
  } else {
    // The secret lives until its print program has been reaped; an upload it left goes then too.
    std::weak_ptr<JobSecrets> secrets = ctx.secrets;
    {
      std::lock_guard lock(jobs.mutex);
      if (auto it = jobs.jobs.find(secret); it != jobs.jobs.end()) it->second.pid = child.pid;
    }
    // Once it has ended (before it is reaped) the server no longer ends it by its pid.
    auto exited = [weak = std::weak_ptr<PrintJobs>(ctx.printJobs), secret] {
      if (auto j = weak.lock()) {
        std::lock_guard lock(j->mutex);
        if (auto it = j->jobs.find(secret); it != j->jobs.end()) it->second.pid = 0;
      }
    };
    Reap(child.pid, [secrets, secret, marks = UploadMarks(ctx), file, release, link = ctx.link, sessionId, end,
                     ended](int status) {
      if (auto s = secrets.lock()) s->Revoke(secret);
      // What it held goes back before the request that waits for its end is told: its answer finds it free.
      RemoveUpload(marks, file);
      if (ended) ended();
      release();
      std::lock_guard lock(link->mutex);
      if (Context* c = link->ctx) {
        EndJobDownloads(*c, secret, sessionId);
        std::lock_guard stop(c->stopMutex);
        end->ended = true;
        end->status = status;
        c->stopCv.notify_all();
      }
    }, exited);
  }
  {
    conn::BlockingWait blocking;
    std::unique_lock lock(ctx.stopMutex);
    auto failed = [&] { return end->ended && !(WIFEXITED(end->status) && WEXITSTATUS(end->status) == 0); };
    ctx.stopCv.wait_for(lock, o.printPause, [&] { return ctx.stopping || failed(); });
    if (failed()) {
      log::Warning({894829, " print program ended at once: ", WaitStatusText(end->status)});
      told.why = "the print program ended at once (" + WaitStatusText(end->status) + ")";
      return StartResult::Failed;
    }
  }
  return StartResult::Started;
}

JobFailure JobFailed(Context& ctx, const std::string& secret) {
  auto& jobs = *ctx.printJobs;
  const Options& o = ctx.options;
  std::lock_guard lock(jobs.mutex);
  auto it = jobs.jobs.find(secret);
  if (it == jobs.jobs.end() || it->second.ended) return JobFailure::NoJob;
  PrintJobs::Job& job = it->second;
  if (job.aside) return JobFailure::Aside;
  // It leaves its print slot for one of the places, for a bounded time.
  const auto now = jobs.Now();
  job.aside = true;
  job.asideUntil = now + o.failedProgramWait;
  ++jobs.asideBySite[job.site];
  ++jobs.aside;
  if (job.overtime) {
    // It holds an overtime place, not a slot.
    job.overtime = false;
    Drop(jobs.overtimeBySite, job.site);
    --jobs.overtime;
  } else {
    Drop(jobs.bySite, job.site);
    --*ctx.printPrograms;
  }
  EndLate(jobs, now);
  // Past the bound: the one that waited longest of the site that holds the most places, when that site holds more
  // than one; a site's only one is never ended for another site's, so then this one goes.
  if (jobs.aside > std::max(1, o.maxFailedPrograms)) {
    PrintJobs::Job* oldest = nullptr;
    int most = 1;
    for (auto& [s, other] : jobs.jobs) {
      if (!other.aside) continue;
      auto held = jobs.asideBySite.find(other.site);
      const int n = held == jobs.asideBySite.end() ? 0 : held->second;
      if (n > most || (n == most && oldest && other.asideUntil < oldest->asideUntil)) {
        most = n;
        oldest = &other;
      }
    }
    if (oldest) EndAside(jobs, *oldest, "the places of such programs were taken, and its site held the most");
    else {
      EndAside(jobs, job, "the places of such programs were taken, each by another site's only one");
      return JobFailure::Ended;
    }
  }
  // Ended when its time is up, also when no other request comes.
  if (!jobs.timer.joinable()) jobs.timer = std::thread([&jobs] { EndLateOnTime(jobs); });
  jobs.timerCv.notify_all();
  return JobFailure::Aside;
}

}  // namespace lm3
