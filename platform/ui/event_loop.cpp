#include "platform/ui/event_loop.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>

namespace plat::ui {

namespace {

using Clock = std::chrono::steady_clock;

struct Timer {
  TimerId id;
  std::function<void()> fn;
};

struct Loop {
  std::mutex mu;
  std::condition_variable cv;
  std::multimap<Clock::time_point, Timer> timers;
  std::deque<std::function<void()>> posted;
  TimerId nextId = 1;
  bool quit = false;
  int code = 0;
  std::shared_ptr<EventSource> source;
};

// Never destroyed: backends made on first use are freed at exit after other statics, and stop their event
// source then.
Loop& L() {
  static Loop* loop = new Loop;
  return *loop;
}

// Runs posted tasks, due timers and the event source once; returns true when something ran.
bool RunDue(bool nested) {
  Loop& l = L();
  bool ran = false;
  std::deque<std::function<void()>> tasks;
  {
    std::lock_guard<std::mutex> g(l.mu);
    tasks.swap(l.posted);
  }
  for (auto& t : tasks) {
    t();
    ran = true;
  }
  for (;;) {
    std::function<void()> fn;
    {
      std::lock_guard<std::mutex> g(l.mu);
      auto it = l.timers.begin();
      if (it == l.timers.end() || it->first > Clock::now()) break;
      fn = std::move(it->second.fn);
      l.timers.erase(it);
    }
    fn();
    ran = true;
  }
  std::shared_ptr<EventSource> source;
  LoopTurn turn;
  turn.nested = nested;
  {
    std::lock_guard<std::mutex> g(l.mu);
    source = l.source;
    turn.idle = l.posted.empty() && l.timers.empty();
  }
  if (source && *source && (*source)(turn)) ran = true;
  return ran;
}

}  // namespace

TimerId SetOneShotTimer(unsigned ms, std::function<void()> fn) {
  Loop& l = L();
  std::lock_guard<std::mutex> g(l.mu);
  TimerId id = l.nextId++;
  if (l.nextId == 0) l.nextId = 1;
  l.timers.emplace(Clock::now() + std::chrono::milliseconds(ms), Timer{id, std::move(fn)});
  l.cv.notify_all();
  return id;
}

void CancelTimer(TimerId id) {
  Loop& l = L();
  std::lock_guard<std::mutex> g(l.mu);
  for (auto it = l.timers.begin(); it != l.timers.end(); ++it) {
    if (it->second.id == id) {
      l.timers.erase(it);
      return;
    }
  }
}

void Post(std::function<void()> fn) {
  Loop& l = L();
  std::lock_guard<std::mutex> g(l.mu);
  l.posted.push_back(std::move(fn));
  l.cv.notify_all();
}

void ProcessPendingEvents() { RunDue(true); }

int RunLoop() {
  Loop& l = L();
  for (;;) {
    const bool ran = RunDue(false);
    std::unique_lock<std::mutex> lk(l.mu);
    if (l.quit) {
      l.quit = false;
      return l.code;
    }
    if (!l.posted.empty() || (ran && l.source)) continue;
    Clock::time_point until = Clock::time_point::max();
    if (!l.timers.empty()) until = l.timers.begin()->first;
    if (l.source) until = std::min(until, Clock::now() + std::chrono::milliseconds(10));
    if (until == Clock::time_point::max())
      l.cv.wait(lk, [&] { return l.quit || !l.posted.empty() || !l.timers.empty() || l.source; });
    else
      l.cv.wait_until(lk, until);  // any change wakes it; the turn then looks again
  }
}

void Quit(int code) {
  Loop& l = L();
  std::lock_guard<std::mutex> g(l.mu);
  l.quit = true;
  l.code = code;
  l.cv.notify_all();
}

void SetEventSource(EventSource source) {
  Loop& l = L();
  std::lock_guard<std::mutex> g(l.mu);
  l.source = source ? std::make_shared<EventSource>(std::move(source)) : nullptr;
  l.cv.notify_all();
}

bool QuitRequested() {
  Loop& l = L();
  std::lock_guard<std::mutex> g(l.mu);
  return l.quit;
}

}  // namespace plat::ui
