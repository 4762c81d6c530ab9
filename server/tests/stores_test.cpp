#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>

#include "server/origins.h"
#include "server/stores.h"

namespace lm3 {
namespace {

using std::chrono::milliseconds;

TEST(EventQueue, FullQueueGivesUpAndClearNeverBlocks) {
  EventQueue q(3);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(q.Put(Event{i, "", "", ""}, milliseconds(0)));
  EXPECT_FALSE(q.Put(Event{9, "", "", ""}, milliseconds(50)));
  // A taker makes room for a waiting put.
  auto put = std::async(std::launch::async, [&] { return q.Put(Event{7, "", "", ""}, milliseconds(10000)); });
  EXPECT_EQ(0, q.Take(milliseconds(0))->code);
  EXPECT_TRUE(put.get());
  q.Clear();
  EXPECT_EQ(0u, q.Size());
  EXPECT_FALSE(q.Take(milliseconds(0)));
}

TEST(EventQueue, EachEventGoesToOneWaiter) {
  EventQueue q;
  std::vector<std::future<std::optional<Event>>> takers;
  for (int i = 0; i < 4; ++i) takers.push_back(std::async(std::launch::async, [&] { return q.Take(milliseconds(10000)); }));
  while (q.Waiters() < 4) std::this_thread::sleep_for(milliseconds(2));
  for (int i = 1; i <= 4; ++i) q.Put(Event{i, "", "", ""}, milliseconds(0));
  int sum = 0;
  for (auto& t : takers) sum += t.get()->code;
  EXPECT_EQ(10, sum);
  EXPECT_EQ(0u, q.Size());
}

TEST(EventQueue, WaitersWhoseClientLeftArePassedOverAndPutBackKeepsOrder) {
  EventQueue q;
  std::atomic<bool> leftFlag{false};
  auto left = std::async(std::launch::async, [&] { return q.Take(milliseconds(10000), [&] { return leftFlag.load(); }); });
  while (q.Waiters() < 1) std::this_thread::sleep_for(milliseconds(2));
  auto live = std::async(std::launch::async, [&] { return q.Take(milliseconds(10000), [] { return false; }); });
  while (q.Waiters() < 2) std::this_thread::sleep_for(milliseconds(2));
  leftFlag = true;
  q.Put(Event{5, "", "", ""}, milliseconds(0));
  EXPECT_FALSE(left.get()) << "the poll whose client left ends without an event";
  EXPECT_EQ(5, live.get()->code);
  EXPECT_EQ(0u, q.Waiters());

  // An event that could not be delivered goes before those queued after it, even into a full queue.
  EventQueue full(2);
  full.Put(Event{2, "", "", ""}, milliseconds(0));
  full.Put(Event{3, "", "", ""}, milliseconds(0));
  full.PutBack(Event{1, "", "", ""});
  for (int code : {1, 2, 3}) EXPECT_EQ(code, full.Take(milliseconds(0))->code);
}

TEST(EventQueue, StopEndsWaits) {
  EventQueue q;
  auto taker = std::async(std::launch::async, [&] { return q.Take(milliseconds(60000)); });
  while (q.Waiters() == 0) std::this_thread::sleep_for(milliseconds(2));
  q.Stop();
  EXPECT_FALSE(taker.get());
}

TEST(EventQueue, TakesThatWaitOnNoThread) {
  EventQueue q;
  std::vector<int> got;
  auto deliver = [&](std::optional<Event> e) { got.push_back(e ? e->code : -1); };
  // Queued already: delivered at once, no ticket.
  q.Put(Event{1, "", "", ""}, milliseconds(0));
  EXPECT_EQ(0u, q.TakeLater(deliver));
  // Waiting: each event to one take, the oldest first, beside the takes that hold threads.
  uint64_t a = q.TakeLater(deliver);
  uint64_t b = q.TakeLater(deliver);
  EXPECT_NE(0u, a);
  EXPECT_EQ(2u, q.Waiters());
  q.Put(Event{2, "", "", ""}, milliseconds(0));
  EXPECT_FALSE(q.Cancel(a)) << "delivered already";
  EXPECT_TRUE(q.Cancel(b));
  q.Put(Event{3, "", "", ""}, milliseconds(0));
  EXPECT_EQ(1u, q.Size()) << "a withdrawn take gets nothing";
  EXPECT_EQ(3, q.Take(milliseconds(0))->code);
  // The first poll of a page gives fillers; a stop ends the rest without an event.
  q.TakeLater(deliver);
  q.Clear();
  q.TakeLater(deliver);
  q.Stop();
  EXPECT_EQ((std::vector<int>{1, 2, 0, -1}), got);
  // A delivery may put its event back (its client has gone) without a deadlock.
  EventQueue r;
  r.TakeLater([&](std::optional<Event> e) { r.PutBack(*e); });
  r.Put(Event{4, "", "", ""}, milliseconds(0));
  EXPECT_EQ(4, r.Take(milliseconds(0))->code);
}

TEST(EventQueue, DroppedDownloadsLeaveQueueAndWaitingList) {
  EventQueue q;
  auto mine = std::make_shared<Event>(Event{1, "https://a/x", "d1", ""});
  auto other = std::make_shared<Event>(Event{1, "https://a/y", "d2", ""});
  for (const auto& e : {mine, other}) {
    q.AddWaiting(e);
    q.Put(*e, milliseconds(0));
  }
  q.Put(Event{3, "", "d1", ""}, milliseconds(0));
  q.DropDownloads({"d1"});
  ASSERT_EQ(1u, q.ListWaiting().size());
  EXPECT_EQ(other, q.ListWaiting()[0]);
  EXPECT_EQ("d2", q.Take(milliseconds(0))->id);
  EXPECT_EQ(3, q.Take(milliseconds(0))->code) << "only downloads go";
}

TEST(SessionStore, SessionsInUseAreNeverEvicted) {
  // Full: a new page is refused while every session was used within the kept time.
  SessionStore s(std::chrono::hours(24), 2, 3, std::chrono::minutes(10));
  std::vector<std::string> made;
  for (const char* o : {"https://a.example", "https://a.example", "https://b.example"}) {
    auto page = s.TryCreate(o);
    ASSERT_TRUE(page);
    made.push_back(page->sessionId);
  }
  // A session that no later request named makes room even when it is new.
  std::string flood = s.TryCreate("https://a.example")->sessionId;
  EXPECT_FALSE(s.Get(made[0]));
  for (const auto& id : {made[1], made[2], flood}) EXPECT_TRUE(s.Get(id));
  EXPECT_FALSE(s.TryCreate("https://a.example")) << "the site is full";
  // A kept session that was used longest ago does not stop a newer unkept one from making room.
  SessionStore mixed(std::chrono::hours(24), 2, 10, std::chrono::minutes(10));
  std::string kept = mixed.Create("https://m.example").sessionId;
  mixed.Get(kept);
  std::string once = mixed.Create("https://m.example").sessionId;
  ASSERT_TRUE(mixed.TryCreate("https://m.example"));
  EXPECT_TRUE(mixed.Get(kept));
  EXPECT_FALSE(mixed.Get(once));
  // A full store makes room by the least recently used session of the site that holds the most.
  ASSERT_TRUE(s.TryCreate("https://c.example"));
  EXPECT_FALSE(s.Get(made[1]));
  EXPECT_TRUE(s.Get(made[2]));
  EXPECT_TRUE(s.Get(flood));
  EXPECT_EQ(3u, s.SessionCount());
  // Past the kept time: a full store makes room among the asking site's own sessions first.
  SessionStore old(std::chrono::hours(24), 8, 3, milliseconds(0));
  std::string victim = old.Create("https://victim.example").sessionId;
  std::string first = old.Create("https://flood.example").sessionId;
  std::string second = old.Create("https://flood.example").sessionId;
  ASSERT_TRUE(old.TryCreate("https://flood.example"));
  EXPECT_TRUE(old.Get(victim)) << "the least recently used session of another site stays";
  EXPECT_FALSE(old.Get(first));
  // A site without sessions takes the least recently used one (the victim was just used).
  ASSERT_TRUE(old.TryCreate("https://new.example"));
  EXPECT_FALSE(old.Get(second));
  EXPECT_TRUE(old.Get(victim));
}

TEST(SessionStore, AFullSiteDropsTheLeastRecentlyUsedWhateverTheOrderMade) {
  // Nothing is kept: the first made but last used stays, a later made one goes.
  SessionStore s(std::chrono::hours(24), 3, 10, milliseconds(0));
  std::vector<std::string> ids;
  for (int i = 0; i < 3; ++i) ids.push_back(s.Create("https://a.example").sessionId);
  s.Get(ids[0]);
  s.Get(ids[2]);
  ASSERT_TRUE(s.TryCreate("https://a.example"));
  EXPECT_TRUE(s.Get(ids[0]));
  EXPECT_FALSE(s.Get(ids[1]));
  EXPECT_TRUE(s.Get(ids[2]));
}

TEST(SessionStore, TheLargestSiteIsKeptAsSessionsComeAndGo) {
  SessionStore s(std::chrono::hours(24), 3, 6, std::chrono::minutes(10));
  std::vector<std::string> a, b;
  for (int i = 0; i < 3; ++i) a.push_back(s.Create("https://a.example").sessionId);
  b.push_back(s.Create("https://b.example").sessionId);
  EXPECT_EQ(3u, s.MostInOneSite());
  // One of a's sessions moves to b: both hold two, then b three, then a's own page takes one of b's.
  s.Update(a[0], "https://b.example");
  EXPECT_EQ(2u, s.MostInOneSite());
  s.Update(a[1], "https://b.example");
  EXPECT_EQ(3u, s.MostInOneSite());
  s.Update(b[0], "https://a.example");
  EXPECT_EQ(2u, s.MostInOneSite());
  for (int i = 0; i < 4; ++i) s.Create("https://c.example");
  EXPECT_EQ(3u, s.MostInOneSite()) << "a full store and a full site each make room";
  EXPECT_EQ(6u, s.SessionCount());
  SessionStore empty;
  EXPECT_EQ(0u, empty.MostInOneSite());
}

TEST(SessionStore, AFullStoreMakesRoomAtTheSiteThatHoldsTheMost) {
  SessionStore s(std::chrono::hours(24), 3, 6, std::chrono::minutes(10));
  // Subdomains are one site: its fourth page makes room among its own.
  std::vector<std::string> evil;
  for (const char* o : {"https://a.evil.example", "https://b.evil.example", "https://c.evil.example",
                        "https://d.evil.example"})
    evil.push_back(s.TryCreate(o)->sessionId);
  EXPECT_EQ(3u, s.SessionCount());
  EXPECT_FALSE(s.Get(evil[0]));
  // Pages of other sites, all named again since (kept): the store is full.
  std::vector<std::string> kept;
  for (const char* o : {"https://shop.example", "https://www.shop.example", "https://news.example"})
    kept.push_back(s.TryCreate(o)->sessionId);
  for (const auto& id : kept) ASSERT_TRUE(s.Get(id));
  ASSERT_EQ(6u, s.SessionCount());
  // A new site is not refused: the site that holds the most gives up its oldest idle session.
  auto fresh = s.TryCreate("https://new.example");
  ASSERT_TRUE(fresh);
  EXPECT_FALSE(s.Get(evil[1]));
  for (const auto& id : kept) EXPECT_TRUE(s.Get(id));
  // Among sites that hold as many, a session no later request named goes before one that was, even a newer one.
  s.Get(evil[2]);
  s.Get(evil[3]);
  std::string once = s.TryCreate("https://www.news.example")->sessionId;
  EXPECT_FALSE(s.Get(kept[0])) << "shop.example held two, as many as evil.example and news.example";
  ASSERT_TRUE(s.TryCreate("https://other.example"));
  EXPECT_FALSE(s.Get(once));
  for (const auto& id : {evil[2], evil[3], kept[1], kept[2], fresh->sessionId}) EXPECT_TRUE(s.Get(id));

  // A session with a poll or a download waiting never makes room; a store full of them refuses.
  SessionStore busy(std::chrono::hours(24), 64, 2, milliseconds(0));
  std::string polling = busy.Create("https://a.example").sessionId;
  std::string loading = busy.Create("https://b.example").sessionId;
  busy.Queue(polling)->TakeLater([](std::optional<Event>) {});
  busy.Queue(loading)->AddWaiting(std::make_shared<Event>());
  EXPECT_FALSE(busy.TryCreate("https://c.example"));
  EXPECT_TRUE(busy.Get(polling));
  EXPECT_TRUE(busy.Get(loading));
  busy.Queue(loading)->DeleteWaiting(busy.Queue(loading)->ListWaiting()[0]);
  EXPECT_TRUE(busy.TryCreate("https://c.example"));
  EXPECT_FALSE(busy.Get(loading));
  busy.Stop();
}

TEST(SessionStore, IdleEntriesAreDropped) {
  SessionStore s(milliseconds(0));
  s.Update("a", "x.example");
  s.Update("busy", "x.example");
  s.Update("idle", "x.example");
  auto busy = s.Queue("busy");
  busy->AddWaiting(std::make_shared<Event>());
  s.Queue("idle");
  s.Sweep(true);
  EXPECT_FALSE(s.Get("a"));
  EXPECT_EQ(nullptr, s.FindQueue("idle"));
  EXPECT_EQ(busy, s.FindQueue("busy")) << "a queue with a waiting download is in use";
  SessionStore day;
  day.Update("a", "x.example");
  day.Queue("a");
  day.Sweep(true);
  EXPECT_TRUE(day.Get("a"));
  EXPECT_NE(nullptr, day.FindQueue("a"));
}

TEST(SessionStore, QueuesOnlyForIssuedSessionsAndBoundedPerSite) {
  SessionStore s(std::chrono::hours(24), 3, 5);
  EXPECT_EQ(nullptr, s.Queue("0b0e4c5a-8f3e-4c1d-9a2b-3c4d5e6f7a8b"));
  EXPECT_EQ(0u, s.QueueCount());
  EXPECT_NE(nullptr, s.Queue("")) << "the shared queue of requests without a session";
  std::vector<std::string> ids;
  for (int i = 0; i < 3; ++i) ids.push_back(s.Create("https://a.example").sessionId);
  // The first one is in use (a poll waits), so the next idle one makes room.
  auto q = s.Queue(ids[0]);
  auto poll = std::async(std::launch::async, [&] { return q->Take(milliseconds(10000)); });
  while (q->Waiters() == 0) std::this_thread::sleep_for(milliseconds(2));
  s.Get(ids[2]);
  std::string fourth = s.Create("https://a.example").sessionId;
  EXPECT_TRUE(s.Get(ids[0]));
  EXPECT_FALSE(s.Get(ids[1]));
  EXPECT_TRUE(s.Get(ids[2]));
  EXPECT_TRUE(s.Get(fourth));
  q->Put(Event{1, "", "", ""}, milliseconds(0));
  EXPECT_EQ(1, poll.get()->code);
  // The same domain over the other scheme is the same site: it shares the allowance.
  for (int i = 0; i < 3; ++i) s.Create("http://a.example");
  EXPECT_EQ(3u, s.SessionCount());
  // Another site has its own allowance; the store as a whole is bounded too.
  for (int i = 0; i < 3; ++i) s.Create("https://b.example");
  EXPECT_EQ(5u, s.SessionCount());
  EXPECT_EQ("http://a.example", s.Get(s.Create("HTTP://A.example:80").sessionId)->originKey);
}

TEST(SessionStore, OriginKeyKeepsSchemeHostAndPort) {
  EXPECT_EQ("https://shop.example", OriginKey("https://Shop.Example:443"));
  EXPECT_EQ("https://shop.example:8443", OriginKey("https://shop.example:8443"));
  EXPECT_EQ("http://shop.example", OriginKey("http://shop.example:80"));
  EXPECT_EQ("http://[::1]", OriginKey("http://[::1]"));
  EXPECT_EQ("http://[::1]:8080", OriginKey("http://[::1]:8080"));
  EXPECT_NE(OriginKey("http://shop.example"), OriginKey("https://shop.example"));
  EXPECT_EQ("null", OriginKey("null"));
}

TEST(SessionStore, AnOriginIsAllowedByItsKeyOrByAStar) {
  struct Case {
    std::vector<std::string> list;
    const char* origin;
    bool allowed;
  };
  const Case cases[] = {
      {{"*"}, "https://a.example", true},          {{"https://b.example", "*"}, "https://a.example", true},
      {{"https://A.Example:443"}, "https://a.example", true}, {{"https://a.example"}, "http://a.example", false},
      {{"http://a.example:80"}, "HTTP://a.example", true},     {{}, "https://a.example", false},
      {{"https://a.example:8443"}, "https://a.example", false}, {{"null"}, "null", true},
  };
  for (const auto& c : cases) EXPECT_EQ(c.allowed, OriginAllowed(c.list, c.origin)) << c.origin;
}

TEST(SessionStore, SiteIsTheRegistrableDomainWhateverTheScheme) {
  const std::pair<const char*, const char*> cases[] = {
      {"https://a.evil.example", "evil.example"},
      {"https://B.Evil.Example:8443", "evil.example"},
      {"http://a.evil.example", "evil.example"},  // a page frames or opens its twin over the other scheme
      {"https://shop.example.co.uk", "example.co.uk"},
      {"https://x.shop.example.co.uk", "example.co.uk"},
      {"https://a.github.io", "a.github.io"},  // a public suffix with private registrations
      {"https://github.io", "github.io"},      // a public suffix is its own site
      {"https://co.uk", "co.uk"},
      {"https://shop.example.", "shop.example"},
      // Loopback hosts and IP literals are each their own site; the port does not count.
      {"http://localhost:2070", "localhost"},
      {"https://localhost:2071", "localhost"},
      {"http://a.localhost", "a.localhost"},
      {"http://b.localhost:8080", "b.localhost"},
      {"http://127.0.0.1:8080", "127.0.0.1"},
      {"http://127.0.0.2", "127.0.0.2"},
      {"http://192.168.1.10", "192.168.1.10"},
      {"http://[::1]:8080", "[::1]"},
      {"http://[fe80::1]", "[fe80::1]"},
      {"null", "null"},
  };
  for (const auto& [origin, site] : cases) EXPECT_EQ(site, SiteOf(origin)) << origin;
}

TEST(DownloadStore, UnansweredWaitsOfAJobAreBoundedTogether) {
  DownloadStore d;
  const milliseconds budget(100);
  EXPECT_EQ(milliseconds::max(), d.WaitLeft("", budget)) << "no owner, no bound";
  EXPECT_EQ(budget, d.WaitLeft("job", budget));
  d.Spent("job", milliseconds(60));
  EXPECT_EQ(milliseconds(40), d.WaitLeft("job", budget));
  d.Spent("job", milliseconds(60));
  EXPECT_EQ(milliseconds(0), d.WaitLeft("job", budget));
  EXPECT_EQ(budget, d.WaitLeft("other", budget));
  // A job that ends takes what it spent with it.
  d.CancelOwner("job");
  EXPECT_EQ(budget, d.WaitLeft("job", budget));
  // A download waits for content until its wait ends.
  std::string id = d.Create("s1", "job");
  EXPECT_TRUE(d.Waits(id, "s1"));
  EXPECT_FALSE(d.Waits(id, "s2"));
  EXPECT_FALSE(d.Waits("unknown", "s1"));
  bool known = false;
  d.Wait(id, milliseconds(0), known);
  EXPECT_FALSE(d.Waits(id, "s1"));
}

TEST(DownloadStore, OneNamePerDownloadAndNoneAfterItsWait) {
  DownloadStore d;
  bool known = false;
  EXPECT_FALSE(d.SetFilename("unknown", "/f"));
  EXPECT_FALSE(d.Wait("unknown", milliseconds(0), known));
  EXPECT_FALSE(known);
  std::string id = d.Create();
  EXPECT_TRUE(d.SetFilename(id, "/f1"));
  EXPECT_FALSE(d.SetFilename(id, "/f2"));
  EXPECT_EQ("/f1", d.Wait(id, milliseconds(0), known).value());
  EXPECT_EQ(0u, d.Size());
  std::string mine = d.Create("s1");
  EXPECT_FALSE(d.SetFilename(mine, "/f", "s2")) << "a download of another session";
  EXPECT_TRUE(d.SetFilename(mine, "/f", "s1"));
  std::string late = d.Create();
  EXPECT_FALSE(d.Wait(late, milliseconds(10), known));
  EXPECT_TRUE(known);
  EXPECT_FALSE(d.SetFilename(late, "/f3"));
}

TEST(DownloadStore, AnEndedProgramsDownloadsStopWaiting) {
  DownloadStore d;
  std::string mine = d.Create("s", "secret-a"), other = d.Create("s", "secret-b");
  auto wait = std::async(std::launch::async, [&] {
    bool known = false;
    return d.Wait(mine, milliseconds(60000), known);
  });
  std::this_thread::sleep_for(milliseconds(20));
  EXPECT_EQ(std::vector<std::string>{mine}, d.CancelOwner("secret-a"));
  EXPECT_EQ(std::future_status::ready, wait.wait_for(milliseconds(10000)));
  EXPECT_FALSE(wait.get());
  EXPECT_FALSE(d.SetFilename(mine, "/tmp/z", "s"));
  EXPECT_TRUE(d.SetFilename(other, "/tmp/z", "s"));
  EXPECT_TRUE(d.CancelOwner("").empty());
}

TEST(JobSecrets, BoundToOneSession) {
  JobSecrets j;
  std::string s = j.Issue("sess");
  EXPECT_TRUE(j.Valid(s, "sess"));
  EXPECT_FALSE(j.Valid(s, "other"));
  EXPECT_FALSE(j.Valid("", "sess"));
  j.Revoke(s);
  EXPECT_FALSE(j.Valid(s, "sess"));
}

}  // namespace
}  // namespace lm3
