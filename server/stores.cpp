/*
 * Holds the state that page sessions and print programs meet in: an event queue per session, the
 * downloads waiting for an answer, the sessions with their limits, and the job secrets. An event
 * goes straight to the oldest reader waiting on its queue, whether a blocked thread or a parked
 * callback, and is stored only when there is none. A download slot is made by Create, answered by
 * SetFilename or Fail and removed by Wait. Where locks nest, the session store's comes before a
 * queue's and the download store's before a slot's; taking them the other way round could
 * deadlock.
 */
#include "server/stores.h"

#include "server/conn.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "server/crypto.h"
#include "server/origins.h"

namespace lm3 {

// The ordered JSON type keeps the keys in the order they are set here. The replace handler turns
// invalid UTF-8 into U+FFFD, where the default one would throw.
std::string EventJson(const Event& e) {
  nlohmann::ordered_json j;
  j["code"] = e.code;
  j["value"] = e.value;
  j["id"] = e.id;
  j["index"] = e.index;
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// ---- EventQueue

EventQueue::Waiter* EventQueue::NextWaiter() {
  // Runs under mutex_. The waiter returned is already off the list, so the caller must give it an
  // event or it would sleep on until its timeout. A blocked reader whose client has left is woken
  // with passedOver set, so that no event is lost on it; parked callbacks are not asked.
  while (!waiters_.empty()) {
    Waiter* w = waiters_.front();
    waiters_.pop_front();
    if (w->deliver || !w->gone || !w->gone()) return w;
    w->passedOver = true;
    w->cv.notify_one();
  }
  return nullptr;
}

// Frees the waiter, as later_ owns it: `w` must not be used afterwards. Callers run the returned
// function only after releasing mutex_, so that it may call the queue again.
EventQueue::Deliver EventQueue::Detach(Waiter* w) {
  Deliver fn = std::move(w->deliver);
  later_.erase(w->ticket);
  return fn;
}

// Returns 0 when `deliver` has already run, with the oldest event or, on a stopped and empty
// queue, with nothing. Otherwise the callback is parked and the ticket returned is what Cancel
// takes.
uint64_t EventQueue::TakeLater(Deliver deliver) {
  std::unique_lock lock(mutex_);
  lastUse_ = Clock::now();
  if (!events_.empty() || stopped_) {
    std::optional<Event> e;
    if (!events_.empty()) {
      e = std::move(events_.front());
      events_.pop_front();
      notFull_.notify_one();
    }
    lock.unlock();
    deliver(std::move(e));
    return 0;
  }
  auto w = std::make_unique<Waiter>();
  w->deliver = std::move(deliver);
  w->ticket = nextTicket_++;
  // The list gives the order of service and holds a bare pointer; later_ owns the waiter. Both
  // entries are made under one lock, so Detach finds them together.
  waiters_.push_back(w.get());
  uint64_t ticket = w->ticket;
  later_[ticket] = std::move(w);
  return ticket;
}

// True means the callback will not run any more. False means the ticket is no longer parked: its
// callback has run, is running or is about to.
bool EventQueue::Cancel(uint64_t ticket) {
  // Declared outside the locked block so that the callback and whatever it captured are destroyed
  // after mutex_ is released.
  std::unique_ptr<Waiter> w;
  {
    std::lock_guard lock(mutex_);
    auto it = later_.find(ticket);
    if (it == later_.end()) return false;
    w = std::move(it->second);
    later_.erase(it);
    waiters_.remove(w.get());
    lastUse_ = Clock::now();
  }
  return true;
}

// Removes the events of code 1 with these ids both from the queue and from the list of waiting
// ones. Several places may come free at once, hence notify_all.
void EventQueue::DropDownloads(const std::vector<std::string>& ids) {
  std::lock_guard lock(mutex_);
  auto listed = [&](const Event& e) { return e.code == 1 && std::find(ids.begin(), ids.end(), e.id) != ids.end(); };
  std::erase_if(events_, listed);
  waiting_.remove_if([&](const std::shared_ptr<Event>& e) { return listed(*e); });
  notFull_.notify_all();
}

// Waits for room at most `timeout`; false when the queue is stopped or stays full. True says only
// that the event was handed over or stored, not that a client received it.
bool EventQueue::Put(const Event& e, std::chrono::milliseconds timeout) {
  std::optional<conn::BlockingWait> blocking;  // while the queue is full
  std::unique_lock lock(mutex_);
  lastUse_ = Clock::now();
  auto deadline = Clock::now() + timeout;
  for (;;) {
    if (stopped_) return false;
    // A waiting reader comes before the capacity check, so an event can be passed on whatever the
    // queue's size.
    if (Waiter* w = NextWaiter()) {
      if (w->deliver) {
        Deliver fn = Detach(w);
        lock.unlock();
        fn(e);
        return true;
      }
      w->event = e;
      w->cv.notify_one();
      return true;
    }
    if (events_.size() < capacity_) {
      events_.push_back(e);
      return true;
    }
    if (!blocking) blocking.emplace();
    // A timeout alone does not end the attempt: if room or a reader appeared just at the deadline,
    // the loop goes round once more and uses it.
    if (notFull_.wait_until(lock, deadline) == std::cv_status::timeout && events_.size() >= capacity_ &&
        waiters_.empty())
      return false;
  }
}

// Returns an event that was taken but not delivered. It goes to a waiting reader or to the front,
// ahead of later events, so the order is kept; after a stop it is dropped.
void EventQueue::PutBack(const Event& e) {
  std::unique_lock lock(mutex_);
  lastUse_ = Clock::now();
  if (stopped_) return;
  if (Waiter* w = NextWaiter()) {
    if (w->deliver) {
      Deliver fn = Detach(w);
      lock.unlock();
      fn(e);
      return;
    }
    w->event = e;
    w->cv.notify_one();
    return;
  }
  // Its place was taken from the queue, so it goes back even when the queue is full.
  events_.push_front(e);
}

// Empty after a timeout, a stop, or when `gone` reported that the client left. Events still queued
// at a stop are handed out before the stop is looked at.
std::optional<Event> EventQueue::Take(std::chrono::milliseconds timeout, std::function<bool()> gone) {
  std::unique_lock lock(mutex_);
  lastUse_ = Clock::now();
  if (!events_.empty()) {
    Event e = std::move(events_.front());
    events_.pop_front();
    notFull_.notify_one();
    return e;
  }
  if (stopped_) return std::nullopt;
  Waiter w;
  w.gone = std::move(gone);
  // The list points into this stack frame, so the waiter must be off it before the method returns.
  waiters_.push_back(&w);
  auto deadline = Clock::now() + timeout;
  conn::BlockingWait blocking;
  // The condition is checked again at the deadline, so an event handed over at the last moment is
  // returned and not lost.
  w.cv.wait_until(lock, deadline, [&] { return w.event.has_value() || w.passedOver || stopped_; });
  // Whoever set the event or passedOver has already taken the waiter off the list. Only after a
  // timeout or a stop may it still be there, and removing one that is absent does nothing.
  if (!w.event && !w.passedOver) waiters_.remove(&w);
  lastUse_ = Clock::now();
  return std::move(w.event);
}

// Answers up to `fillers` of the oldest readers with a blank event, then drops what is queued.
// With three readers and two fillers, the third goes on waiting.
void EventQueue::Clear(size_t fillers) {
  std::vector<Deliver> later;
  {
    std::lock_guard lock(mutex_);
    lastUse_ = Clock::now();
    for (size_t i = 0; i < fillers && !waiters_.empty(); ++i) {
      Waiter* w = waiters_.front();
      waiters_.pop_front();
      if (w->deliver) {
        later.push_back(Detach(w));
        continue;
      }
      w->event = Event{};
      w->cv.notify_one();
    }
    events_.clear();
    notFull_.notify_all();
  }
  for (auto& fn : later) fn(Event{});
}

void EventQueue::Stop() {
  std::vector<Deliver> later;
  {
    std::lock_guard lock(mutex_);
    stopped_ = true;
    // Detach frees parked waiters while the list still points to them; the loop does not look at a
    // pointer twice, and the list is cleared before the lock is released.
    for (Waiter* w : waiters_) {
      if (w->deliver) later.push_back(Detach(w));
      else w->cv.notify_one();
    }
    waiters_.clear();
    notFull_.notify_all();
  }
  for (auto& fn : later) fn(std::nullopt);
}

size_t EventQueue::Size() {
  std::lock_guard lock(mutex_);
  return events_.size();
}

size_t EventQueue::Waiters() {
  std::lock_guard lock(mutex_);
  return waiters_.size();
}

void EventQueue::AddWaiting(const std::shared_ptr<Event>& e) {
  std::lock_guard lock(mutex_);
  waiting_.push_back(e);
}

// Matches by pointer, not by content: an equal event held by another pointer stays.
void EventQueue::DeleteWaiting(const std::shared_ptr<Event>& e) {
  std::lock_guard lock(mutex_);
  waiting_.remove(e);
}

// Returns a copy of the list, so the caller can walk it without the lock; the events themselves
// are shared.
std::vector<std::shared_ptr<Event>> EventQueue::ListWaiting() {
  std::lock_guard lock(mutex_);
  return {waiting_.begin(), waiting_.end()};
}

Clock::time_point EventQueue::LastUse() {
  std::lock_guard lock(mutex_);
  // A queue with polls or downloads waiting is in use.
  return waiters_.empty() && waiting_.empty() ? lastUse_ : Clock::now();
}

bool EventQueue::Idle() {
  std::lock_guard lock(mutex_);
  return waiters_.empty() && waiting_.empty();
}

void EventQueue::Touch() {
  std::lock_guard lock(mutex_);
  lastUse_ = Clock::now();
}

// ---- DownloadStore

std::string DownloadStore::Create(const std::string& sessionId, const std::string& owner) {
  std::string id = NewUuid();
  auto slot = std::make_shared<Slot>();
  slot->sessionId = sessionId;
  slot->owner = owner;
  std::lock_guard lock(mutex_);
  slots_[id] = slot;
  return id;
}

bool DownloadStore::Waits(const std::string& id, const std::string& sessionId) {
  std::shared_ptr<Slot> slot = Find(id, sessionId);
  if (!slot) return false;
  std::lock_guard lock(slot->mutex);
  return !slot->closed && !slot->file && !slot->failure;
}

// What is left of the owner's allowance, not below zero: with a budget of 40000 ms, 15000 spent
// leaves 25000 and 45000 spent leaves 0. Without an owner there is no limit, shown by the largest
// value.
std::chrono::milliseconds DownloadStore::WaitLeft(const std::string& owner, std::chrono::milliseconds budget) {
  if (owner.empty()) return std::chrono::milliseconds::max();
  std::lock_guard lock(mutex_);
  auto it = spent_.find(owner);
  auto spent = it == spent_.end() ? std::chrono::milliseconds(0) : it->second;
  return spent >= budget ? std::chrono::milliseconds(0) : budget - spent;
}

void DownloadStore::Spent(const std::string& owner, std::chrono::milliseconds waited) {
  if (owner.empty()) return;
  std::lock_guard lock(mutex_);
  spent_[owner] += waited;
}

std::chrono::milliseconds DownloadStore::TimeLeft(const std::string& owner, std::chrono::milliseconds budget) {
  if (owner.empty()) return std::chrono::milliseconds::max();
  std::lock_guard lock(mutex_);
  auto it = took_.find(owner);
  auto took = it == took_.end() ? std::chrono::milliseconds(0) : it->second;
  return took >= budget ? std::chrono::milliseconds(0) : budget - took;
}

// A tally apart from that of Spent, so one wait can count against two budgets. CancelOwner clears
// both.
void DownloadStore::Took(const std::string& owner, std::chrono::milliseconds waited) {
  if (owner.empty()) return;
  std::lock_guard lock(mutex_);
  took_[owner] += waited;
}

std::vector<std::string> DownloadStore::Owned(const std::string& owner) {
  std::vector<std::string> ids;
  if (owner.empty()) return ids;
  std::lock_guard lock(mutex_);
  for (auto& [id, slot] : slots_) {
    std::lock_guard l(slot->mutex);
    if (slot->owner == owner && !slot->closed) ids.push_back(id);
  }
  return ids;
}

// Closes the owner's open slots and wakes their waits; each Wait then removes its own slot. The
// ids returned are those closed by this call, so a second call does not list them again.
std::vector<std::string> DownloadStore::CancelOwner(const std::string& owner) {
  std::vector<std::string> ids;
  if (owner.empty()) return ids;
  std::function<void(const std::vector<std::string>&)> hook;
  {
    std::lock_guard lock(mutex_);
    spent_.erase(owner);
    took_.erase(owner);
    for (auto& [id, slot] : slots_) {
      std::lock_guard l(slot->mutex);
      if (slot->owner != owner || slot->closed) continue;
      slot->closed = true;
      slot->cv.notify_all();
      ids.push_back(id);
    }
    // The hook is copied under the lock and called after it, so it may use this store or lock a
    // queue without nesting.
    hook = onCancel_;
  }
  if (hook && !ids.empty()) hook(ids);
  return ids;
}

void DownloadStore::OnCancel(std::function<void(const std::vector<std::string>&)> fn) {
  std::lock_guard lock(mutex_);
  onCancel_ = std::move(fn);
}

// An unknown id and one of another session give the same null. The shared pointer keeps the slot
// alive if Wait removes it from the map meanwhile; `closed` then tells the answer came too late.
std::shared_ptr<DownloadStore::Slot> DownloadStore::Find(const std::string& id, const std::string& sessionId) {
  std::lock_guard lock(mutex_);
  auto it = slots_.find(id);
  if (it == slots_.end() || it->second->sessionId != sessionId) return nullptr;
  return it->second;
}

// The first answer wins: false once the slot has a file or a failure or its wait has ended, so the
// caller knows that this file was not taken up.
bool DownloadStore::SetFilename(const std::string& id, const std::string& file, const std::string& sessionId) {
  std::shared_ptr<Slot> slot = Find(id, sessionId);
  if (!slot) return false;
  std::lock_guard lock(slot->mutex);
  if (slot->closed || slot->file || slot->failure) return false;
  slot->file = file;
  slot->cv.notify_all();
  return true;
}

bool DownloadStore::Fail(const std::string& id, const DownloadFailure& failure, const std::string& sessionId) {
  std::shared_ptr<Slot> slot = Find(id, sessionId);
  if (!slot) return false;
  std::lock_guard lock(slot->mutex);
  if (slot->closed || slot->file || slot->failure) return false;
  slot->failure = failure;
  slot->cv.notify_all();
  return true;
}

// `known` is false only for an id without a slot. An empty result with `known` true means a
// timeout, a cancel, a stop or a failure, and only the last fills `failure`.
std::optional<std::string> DownloadStore::Wait(const std::string& id, std::chrono::milliseconds timeout,
                                               bool& known, DownloadFailure* failure) {
  std::shared_ptr<Slot> slot;
  {
    std::lock_guard lock(mutex_);
    auto it = slots_.find(id);
    known = it != slots_.end();
    if (!known) return std::nullopt;
    slot = it->second;
    // A slot made after Stop was not closed by it; closing it here makes the wait below return at
    // once.
    if (stopped_) slot->closed = true;
  }
  std::optional<std::string> file;
  {
    conn::BlockingWait blocking;
    std::unique_lock lock(slot->mutex);
    slot->cv.wait_for(lock, timeout, [&] { return slot->file || slot->failure || slot->closed; });
    // Closed under the slot's lock before the result is read, so an answer is either returned here
    // or refused to its sender. The slot's lock is released before mutex_ is taken, which keeps
    // the lock order.
    slot->closed = true;
    file = slot->file;
    if (failure && slot->failure && !file) *failure = *slot->failure;
  }
  std::lock_guard lock(mutex_);
  slots_.erase(id);
  return file;
}

void DownloadStore::Stop() {
  std::lock_guard lock(mutex_);
  stopped_ = true;
  for (auto& [id, slot] : slots_) {
    std::lock_guard l(slot->mutex);
    slot->closed = true;
    slot->cv.notify_all();
  }
}

size_t DownloadStore::Size() {
  std::lock_guard lock(mutex_);
  return slots_.size();
}

// ---- SessionStore

void SessionStore::Use(Entry& e) {
  e.lastUse = Clock::now();
  used_.splice(used_.end(), e.usedAgain ? used_ : fresh_, e.lru);
  e.usedAgain = true;
}

// siteSizes_[n] is the number of sites with n sessions, and most_ the largest n in use. With sites
// of 3, 3 and 1, one going from 3 to 2 leaves most_ at 3; when the other follows, it becomes 2.
// The new size is counted before the step down, which then stops there.
void SessionStore::CountSite(size_t before, size_t after) {
  if (before > 0 && before < siteSizes_.size() && siteSizes_[before] > 0) --siteSizes_[before];
  if (after > 0) {
    if (after >= siteSizes_.size()) siteSizes_.resize(after + 1);
    ++siteSizes_[after];
    most_ = std::max(most_, after);
  }
  // A site changes by one session at a time, so this steps down once at most.
  while (most_ > 0 && siteSizes_[most_] == 0) --most_;
}

void SessionStore::Drop(const std::string& id) {
  auto it = pages_.find(id);
  if (it != pages_.end()) DropEntry(it);
}

// The lists hold pointers to the entry, so it leaves all of them before pages_.erase frees it. The
// queue is looked up first because its key comes from the same iterator.
void SessionStore::DropEntry(Pages::iterator it) {
  Entry& e = it->second;
  auto& ids = *e.siteList;
  std::erase(ids, &e);
  CountSite(ids.size() + 1, ids.size());
  // This frees the vector behind `ids`, so neither it nor e.siteList may be used below.
  if (ids.empty()) bySite_.erase(e.page.site);
  (e.usedAgain ? used_ : fresh_).erase(e.lru);
  auto q = queues_.find(it->first);
  pages_.erase(it);
  if (q != queues_.end()) {
    // Ends the polls still waiting on the session. Their parked callbacks run here, inside the
    // store's locked section.
    q->second->Stop();
    queues_.erase(q);
  }
}

bool SessionStore::Idle(const Entry& e) { return !e.queue || e.queue->Idle(); }

// Picks the session a full site gives up: the longest unused idle one, else the longest unused
// busy one, neither used again within kept_. When all are recent, only `force` yields one. The
// early break relies on the vector being in the order of creation.
const SessionStore::Entry* SessionStore::RoomInSite(const std::vector<Entry*>& site, bool force) {
  const Entry *any = nullptr, *mayGo = nullptr, *mayGoIdle = nullptr;
  const auto now = Clock::now();
  auto older = [](const Entry* best, const Entry* e) { return !best || e->lastUse < best->lastUse; };
  for (const Entry* e : site) {
    // The rest were made (and so last used) no earlier than the idle pick: none of them is older.
    if (mayGoIdle && e->made >= mayGoIdle->lastUse) break;
    // A session nobody named again (a page that left at once, a flood of version requests) is not kept.
    bool recent = false;
    if (e->usedAgain) {
      auto last = e->lastUse;
      if (e->queue) last = std::max(last, e->queue->LastUse());
      recent = now - last < kept_;
    }
    if (older(any, e)) any = e;
    if (recent) continue;
    if (older(mayGo, e)) mayGo = e;
    if (Idle(*e) && older(mayGoIdle, e)) mayGoIdle = e;
  }
  return mayGoIdle ? mayGoIdle : mayGo ? mayGo : force ? any : nullptr;
}

const SessionStore::Entry* SessionStore::RoomInStore(bool force) {
  const size_t most = most_;
  // The walks are bounded, so that a store full of busy sessions answers a flood of new pages quickly.
  constexpr size_t kMaxLooked = 1024;
  // Counts over both walks together, so a long fresh_ list leaves fewer looks for used_.
  size_t looked = 0;
  // The first idle session of a largest site in the list, else the one of the largest site.
  auto walk = [&](const std::list<Entry*>& list) -> const Entry* {
    const Entry* best = nullptr;
    for (const Entry* e : list) {
      if (++looked > kMaxLooked) break;
      if (!Idle(*e)) continue;
      if (!best || e->siteList->size() > best->siteList->size()) best = e;
      if (best->siteList->size() == most) break;
    }
    return best;
  };
  // Of sites that hold as many, a session that no later request named goes first.
  const Entry* fresh = walk(fresh_);
  // A fresh pick from a largest site cannot be beaten, so the second walk is skipped.
  const Entry* used = fresh && fresh->siteList->size() == most ? nullptr : walk(used_);
  // The larger site gives way: a fresh pick from a site of 5 loses to a used one from a site of 8,
  // while at 8 and 8 the fresh one goes.
  const Entry* best = !used ? fresh : !fresh ? used : fresh->siteList->size() >= used->siteList->size() ? fresh : used;
  if (!best && force) {
    if (!fresh_.empty()) best = fresh_.front();
    else if (!used_.empty()) best = used_.front();
  }
  return best;
}

std::optional<Page> SessionStore::Make(const std::string& id, const std::string& origin, bool force) {
  std::lock_guard lock(mutex_);
  // Remaking a session stops its old queue and frees its place first, so it does not count against
  // the limits itself.
  Drop(id);
  Page p{id, StripScheme(origin), OriginKey(origin), SiteOf(origin)};
  auto own = bySite_.find(p.site);
  // The site's own limit comes first: with limits of 64 and 10000 both reached, the site loses one
  // of its sessions, 9999 remain, and no other site has to give one up. A limit of 0 means none.
  if (perSite_ > 0 && own != bySite_.end() && own->second.size() >= perSite_) {
    const Entry* victim = RoomInSite(own->second, force);
    if (!victim) return std::nullopt;
    DropEntry(pages_.find(victim->page.sessionId));
  }
  if (total_ > 0 && pages_.size() >= total_) {
    const Entry* victim = RoomInStore(force);
    if (!victim) return std::nullopt;
    DropEntry(pages_.find(victim->page.sessionId));
  }
  Entry& e = pages_[id];
  e.page = p;
  e.lastUse = e.made = Clock::now();
  fresh_.push_back(&e);
  e.lru = std::prev(fresh_.end());
  auto& site = bySite_[p.site];
  site.push_back(&e);
  e.siteList = &site;
  CountSite(site.size() - 1, site.size());
  return p;
}

// Applies from the next Make on. That drops at most one session for each limit, so a lowered limit
// does not shrink what is already there.
void SessionStore::SetLimits(size_t perSite, size_t total) {
  std::lock_guard lock(mutex_);
  perSite_ = perSite;
  total_ = total;
}

// With `force` a full site or store always yields a session to drop, so the result is not empty
// and may be dereferenced.
Page SessionStore::Create(const std::string& origin) { return *Make(NewUuid(), origin, true); }
Page SessionStore::Update(const std::string& id, const std::string& origin) { return *Make(id, origin, true); }

std::optional<Page> SessionStore::TryCreate(const std::string& origin) { return Make(NewUuid(), origin, false); }

std::optional<Page> SessionStore::Get(const std::string& id) {
  std::lock_guard lock(mutex_);
  auto it = pages_.find(id);
  if (it == pages_.end()) return std::nullopt;
  Use(it->second);
  return it->second.page;
}

// Null for an unknown session. The empty id names a queue that belongs to no session and is made
// on first use.
std::shared_ptr<EventQueue> SessionStore::Queue(const std::string& id) {
  std::shared_ptr<EventQueue> q;
  {
    std::lock_guard lock(mutex_);
    if (!id.empty()) {
      auto page = pages_.find(id);
      if (page == pages_.end()) return nullptr;
      Use(page->second);
    }
    auto& slot = queues_[id];
    if (!slot) {
      slot = std::make_shared<EventQueue>();
      // A queue made after the stop is stopped at once, so that readers do not wait on it.
      if (stopped_) slot->Stop();
    }
    q = slot;
    if (!id.empty()) pages_.find(id)->second.queue = q;
  }
  q->Touch();
  return q;
}

// Unlike Queue, this neither makes a queue nor counts as a use of the session.
std::shared_ptr<EventQueue> SessionStore::FindQueue(const std::string& id) {
  std::lock_guard lock(mutex_);
  auto it = queues_.find(id);
  return it == queues_.end() ? nullptr : it->second;
}

// Drops sessions unused for idleLimit_, looking at most once a minute; `force` skips that
// interval, not the limit. Ids are collected first, as Drop would erase from the map being walked.
void SessionStore::Sweep(bool force) {
  std::lock_guard lock(mutex_);
  auto now = Clock::now();
  if (!force && now - lastSweep_ < std::chrono::minutes(1)) return;
  lastSweep_ = now;
  std::vector<std::string> idle;
  for (const auto& [id, e] : pages_) {
    auto q = queues_.find(id);
    auto last = q == queues_.end() ? e.lastUse : std::max(e.lastUse, q->second->LastUse());
    if (now - last >= idleLimit_) idle.push_back(id);
  }
  for (const auto& id : idle) Drop(id);
  auto shared = queues_.find("");
  if (shared != queues_.end() && now - shared->second->LastUse() >= idleLimit_) queues_.erase(shared);
}

void SessionStore::Stop() {
  std::lock_guard lock(mutex_);
  stopped_ = true;
  for (auto& [id, q] : queues_) q->Stop();
}

size_t SessionStore::QueueCount() {
  std::lock_guard lock(mutex_);
  return queues_.size();
}

size_t SessionStore::SessionCount() {
  std::lock_guard lock(mutex_);
  return pages_.size();
}

size_t SessionStore::MostInOneSite() {
  std::lock_guard lock(mutex_);
  return most_;
}

// ---- JobSecrets

std::string JobSecrets::Issue(const std::string& sessionId) {
  std::string secret = RandomHex(32);
  std::lock_guard lock(mutex_);
  secrets_[secret] = sessionId;
  return secret;
}

void JobSecrets::Revoke(const std::string& secret) {
  std::lock_guard lock(mutex_);
  secrets_.erase(secret);
}

// A secret counts only with the session it was issued for, and no longer once revoked.
bool JobSecrets::Valid(const std::string& secret, const std::string& sessionId) {
  if (secret.empty()) return false;
  std::lock_guard lock(mutex_);
  auto it = secrets_.find(secret);
  return it != secrets_.end() && it->second == sessionId;
}

}  // namespace lm3
