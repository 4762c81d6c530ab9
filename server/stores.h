// Page sessions, download sessions, event queues with their waiting lists, and job secrets.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace lm3 {

using Clock = std::chrono::steady_clock;

struct Event {
  int code = 0;
  std::string value;
  std::string id;
  std::string index;
};
// {"code":..,"value":..,"id":..,"index":..}
std::string EventJson(const Event& e);

struct Page {
  std::string sessionId;
  std::string origin;     // the page's origin without its scheme, for the log
  std::string originKey;  // scheme, host and port, what later requests are compared with
  std::string site;       // scheme and registrable domain, what the session counts against
};

// Shared by every store: set once when the server stops, so that waits end at once.
struct StopFlag {
  std::mutex mutex;
  bool stopping = false;
};

// The event queue of one page session (first in, first out, bounded) and its waiting list.
class EventQueue {
 public:
  static constexpr size_t kCapacity = 1000;
  explicit EventQueue(size_t capacity = kCapacity) : capacity_(capacity) {}

  // Hands the event to the oldest waiting poll, else queues it; while full waits up to `timeout`.
  bool Put(const Event& e, std::chrono::milliseconds timeout);
  // Returns an event that could not be delivered: to the oldest waiting poll, else to the queue's head.
  void PutBack(const Event& e);
  // The next event, waiting up to `timeout`; none after the time-out or when stopped. A waiting
  // take for which `gone` answers true (its client left) is passed over and ends without an event.
  std::optional<Event> Take(std::chrono::milliseconds timeout, std::function<bool()> gone = {});
  // Polls waiting now get a filler (code 0), up to `fillers` of them; then the queue is emptied.
  void Clear(size_t fillers = 10);
  // A take that waits on no thread: `deliver` runs with the next event, or with none when the queue
  // stops, on the thread that puts it (never under the queue's lock). Answers 0 when it ran at once,
  // else a ticket for Cancel.
  using Deliver = std::function<void(std::optional<Event>)>;
  uint64_t TakeLater(Deliver deliver);
  // Withdraws a waiting take; false when it has had its event (or none) already.
  bool Cancel(uint64_t ticket);
  // Drops the code-1 events whose download id `ids` holds, queued and waiting.
  void DropDownloads(const std::vector<std::string>& ids);
  void Stop();
  size_t Size();
  size_t Waiters();

  // Waiting list: code-1 events whose download is still waiting, compared by identity.
  void AddWaiting(const std::shared_ptr<Event>& e);
  void DeleteWaiting(const std::shared_ptr<Event>& e);
  std::vector<std::shared_ptr<Event>> ListWaiting();

  Clock::time_point LastUse();
  void Touch();
  // No poll and no download waits on the queue.
  bool Idle();

 private:
  struct Waiter {
    std::condition_variable cv;
    std::optional<Event> event;
    std::function<bool()> gone;
    bool passedOver = false;
    Deliver deliver;  // a take that waits on no thread
    uint64_t ticket = 0;
  };
  // Takes an async waiter out of the store; its delivery runs once the lock is let go.
  Deliver Detach(Waiter* w);
  // The oldest waiter whose client is still there, or none; those passed over are woken.
  Waiter* NextWaiter();
  std::mutex mutex_;
  std::condition_variable notFull_;
  std::deque<Event> events_;
  std::list<Waiter*> waiters_;
  std::map<uint64_t, std::unique_ptr<Waiter>> later_;
  uint64_t nextTicket_ = 1;
  std::list<std::shared_ptr<Event>> waiting_;
  size_t capacity_;
  bool stopped_ = false;
  Clock::time_point lastUse_ = Clock::now();
};

// Why the page's content for a download could not be handed over.
struct DownloadFailure {
  int status = 0;  // the answer's status: 507 when the storage is full, else 500
  std::string reason;
};

// Download sessions: a one-place slot per download id.
class DownloadStore {
 public:
  // A new download id for a download of the page session `sessionId`, asked by the print program that
  // holds the job secret `owner` (empty: none).
  std::string Create(const std::string& sessionId = {}, const std::string& owner = {});
  // The downloads of `owner` that still wait.
  std::vector<std::string> Owned(const std::string& owner);
  // Ends the waits of the downloads of `owner` (a print program that has ended); answers their ids.
  std::vector<std::string> CancelOwner(const std::string& owner);
  // Runs with the ids whose waits CancelOwner has just ended (a test seam).
  void OnCancel(std::function<void(const std::vector<std::string>&)> fn);
  // A download of the session waits for its content now.
  bool Waits(const std::string& id, const std::string& sessionId);
  // What is left of the wait for unanswered downloads that `owner` may have (`budget` in all); none left
  // once its downloads have waited that long without an answer. Unbounded for no owner.
  std::chrono::milliseconds WaitLeft(const std::string& owner, std::chrono::milliseconds budget);
  // Adds a wait that ended without an answer to what `owner` has spent.
  void Spent(const std::string& owner, std::chrono::milliseconds waited);
  // What is left of the time that the downloads of `owner` may wait in all, answered or not (`budget` in all).
  // Unbounded for no owner.
  std::chrono::milliseconds TimeLeft(const std::string& owner, std::chrono::milliseconds budget);
  // Adds a wait, however it ended, to the time the downloads of `owner` took.
  void Took(const std::string& owner, std::chrono::milliseconds waited);
  // False when the id is unknown or of another session, its wait has ended or its slot is already full.
  bool SetFilename(const std::string& id, const std::string& file, const std::string& sessionId = {});
  // Ends the wait of the download at once with a failure; false as for SetFilename.
  bool Fail(const std::string& id, const DownloadFailure& failure, const std::string& sessionId = {});
  // The name posted for the id, or none after `timeout` or a failure (told in `failure`); the session is
  // removed either way. `known` is false when the id is not in the store.
  std::optional<std::string> Wait(const std::string& id, std::chrono::milliseconds timeout, bool& known,
                                  DownloadFailure* failure = nullptr);
  void Stop();
  size_t Size();

 private:
  struct Slot {
    std::mutex mutex;
    std::condition_variable cv;
    std::optional<std::string> file;
    std::optional<DownloadFailure> failure;
    bool closed = false;
    std::string sessionId;
    std::string owner;
  };
  std::shared_ptr<Slot> Find(const std::string& id, const std::string& sessionId);
  std::mutex mutex_;
  std::unordered_map<std::string, std::shared_ptr<Slot>> slots_;
  std::unordered_map<std::string, std::chrono::milliseconds> spent_;  // by owner, until it ends
  std::unordered_map<std::string, std::chrono::milliseconds> took_;   // so, answered or not
  std::function<void(const std::vector<std::string>&)> onCancel_;
  bool stopped_ = false;
};

// Page sessions and their event queues, dropped after a day without use. Only sessions the server
// issued have queues (the empty id's shared queue aside). Each site (scheme and registrable domain) keeps a
// bounded number of sessions, and the store as a whole too.
class SessionStore {
 public:
  explicit SessionStore(std::chrono::milliseconds idleLimit = std::chrono::hours(24), size_t perSite = 64,
                        size_t total = 10000, std::chrono::milliseconds kept = std::chrono::minutes(10))
      : idleLimit_(idleLimit), perSite_(perSite), total_(total), kept_(kept) {}

  // A new session for the page of an Origin header. A full site makes room among its own sessions, never
  // by one that a later request used within the `kept` time. A full store makes room by an idle session
  // (no poll or download waits) of the site that holds the most sessions: one that no later request named
  // first, else the least recently used. None when no session may go.
  std::optional<Page> TryCreate(const std::string& origin);
  // Sessions a site and the store keep (0: no bound); for a store that holds none yet.
  void SetLimits(size_t perSite, size_t total);
  // As TryCreate, but room is made in any case (a test seam).
  Page Create(const std::string& origin);
  // Stores a session under a given id (a test seam; requests never name their own ids).
  Page Update(const std::string& id, const std::string& origin);
  std::optional<Page> Get(const std::string& id);

  // The queue of an issued session id (or of the empty id), made in one step when missing; none for
  // an id the server did not issue.
  std::shared_ptr<EventQueue> Queue(const std::string& id);
  std::shared_ptr<EventQueue> FindQueue(const std::string& id);

  // Drops sessions and queues unused for the idle limit (at most once a minute unless forced).
  void Sweep(bool force = false);
  void Stop();
  size_t QueueCount();
  size_t SessionCount();
  // Sessions of the site that holds the most (kept as sessions come and go).
  size_t MostInOneSite();

 private:
  struct Entry {
    Page page;
    Clock::time_point lastUse;
    Clock::time_point made;  // never after lastUse; a site's list is in this order
    std::list<Entry*>::iterator lru;  // in fresh_ until it is used again, then in used_
    std::vector<Entry*>* siteList = nullptr;  // its site's sessions, in bySite_
    bool usedAgain = false;  // named by a request after the one that made it
    std::shared_ptr<EventQueue> queue;  // once a request asked for it (also in queues_)
  };
  void Use(Entry& e);
  using Pages = std::unordered_map<std::string, Entry>;
  void Drop(const std::string& id);
  void DropEntry(Pages::iterator it);
  static bool Idle(const Entry& e);
  // Of a full site's sessions: the least recently used idle one that no later request used within the kept
  // time, else the least recently used such one; with `force`, else any. Null when there is none.
  const Entry* RoomInSite(const std::vector<Entry*>& site, bool force);
  // Of a full store: the idle session of the site that holds the most (one not named again first, else
  // the least recently used), looking at 1024 sessions at most; with `force`, else the oldest. Null when
  // there is none.
  const Entry* RoomInStore(bool force);
  void CountSite(size_t before, size_t after);
  std::optional<Page> Make(const std::string& id, const std::string& origin, bool force);

  std::mutex mutex_;
  Pages pages_;
  // Sessions no later request named, oldest first, and those named again, least recently used first.
  std::list<Entry*> fresh_, used_;
  // Each site's sessions, oldest first (entries of pages_, whose elements stay where they are).
  std::unordered_map<std::string, std::vector<Entry*>> bySite_;
  std::vector<size_t> siteSizes_;  // [n]: how many sites hold n sessions
  size_t most_ = 0;  // the largest n of them, 0 when the store is empty
  std::unordered_map<std::string, std::shared_ptr<EventQueue>> queues_;
  std::chrono::milliseconds idleLimit_;
  size_t perSite_;
  size_t total_;
  std::chrono::milliseconds kept_;
  Clock::time_point lastSweep_ = Clock::now();
  bool stopped_ = false;
};

// Secrets handed to running print programs, each for one page session id.
class JobSecrets {
 public:
  std::string Issue(const std::string& sessionId);
  void Revoke(const std::string& secret);
  bool Valid(const std::string& secret, const std::string& sessionId);

 private:
  std::mutex mutex_;
  std::map<std::string, std::string> secrets_;  // secret -> session id
};

}  // namespace lm3
