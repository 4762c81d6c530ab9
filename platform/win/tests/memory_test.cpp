/*
 * Checks memory handles through their life: allocation, locking to reach the bytes, resizing, and
 * freeing, with the Local functions held to the same rules as the Global ones. Moveable blocks
 * count their locks and fixed ones do not, which decides many of the expected values. The last
 * test repeats the cycle on several threads at once.
 */
#include "platform/win/memory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <thread>
#include <vector>

namespace {

TEST(GlobalMemory, AllocFlags) {
  struct Case {
    UINT flags;
    bool moveable;
  };
  for (const Case& c : {Case{GMEM_FIXED, false}, Case{GMEM_MOVEABLE, true}, Case{GMEM_ZEROINIT, false},
                        Case{GHND, true}, Case{GPTR, false}}) {
    HGLOBAL h = GlobalAlloc(c.flags, 40);
    ASSERT_NE(h, 0u) << c.flags;
    EXPECT_EQ(GlobalSize(h), 40u);
    auto* p = static_cast<unsigned char*>(GlobalLock(h));
    ASSERT_NE(p, nullptr);
    // Zeros are expected for all the flags listed, also those without GMEM_ZEROINIT.
    for (int i = 0; i < 40; ++i) EXPECT_EQ(p[i], 0);
    EXPECT_EQ(GlobalFlags(h) & GMEM_LOCKCOUNT, c.moveable ? 1u : 0u);
    EXPECT_EQ(GlobalHandle(p), h);
    EXPECT_EQ(GlobalLock(h), p);
    EXPECT_EQ(GlobalFree(h), 0u);
  }
}

TEST(GlobalMemory, LockCount) {
  HGLOBAL h = GlobalAlloc(GHND, 8);
  ASSERT_NE(GlobalLock(h), nullptr);
  ASSERT_NE(GlobalLock(h), nullptr);
  EXPECT_EQ(GlobalFlags(h), 2u);
  // With two locks, the first unlock leaves one and returns TRUE. The second reaches zero and
  // returns FALSE with NO_ERROR, and a third is the real failure, so FALSE has to be read together
  // with the last error.
  EXPECT_TRUE(GlobalUnlock(h));
  SetLastError(99);
  EXPECT_FALSE(GlobalUnlock(h));
  EXPECT_EQ(GetLastError(), NO_ERROR);
  EXPECT_FALSE(GlobalUnlock(h));
  EXPECT_EQ(GetLastError(), ERROR_NOT_LOCKED);
  EXPECT_EQ(GlobalFree(h), 0u);
}

TEST(GlobalMemory, BadAndFreedHandles) {
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 16);
  ASSERT_EQ(GlobalFree(h), 0u);
  HGLOBAL reused = GlobalAlloc(GMEM_MOVEABLE, 16);  // may take the same slot
  for (HGLOBAL bad : {h, HGLOBAL{0}, HGLOBAL{0xFFFFFFFFu}, HGLOBAL{12345u}}) {
    SetLastError(0);
    EXPECT_EQ(GlobalLock(bad), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    EXPECT_EQ(GlobalSize(bad), 0u);
    EXPECT_EQ(GlobalFlags(bad), GMEM_INVALID_HANDLE);
    EXPECT_FALSE(GlobalUnlock(bad));
    EXPECT_EQ(GlobalReAlloc(bad, 4, GMEM_MOVEABLE), 0u);
    SetLastError(0);
    EXPECT_EQ(GlobalFree(bad), bad);  // double free refused
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
  }
  // If the new block took the freed slot, the calls with the old handle must not have touched it.
  EXPECT_EQ(GlobalSize(reused), 16u);
  EXPECT_EQ(GlobalFree(reused), 0u);
  int local = 0;
  EXPECT_EQ(GlobalHandle(&local), 0u);
}

TEST(GlobalMemory, ZeroSizeMoveableIsDiscarded) {
  // A moveable block of size 0 has a handle but no memory to lock. Resizing gives it memory under
  // the same handle, while a fixed block of size 0 can be locked from the start.
  HGLOBAL h = GlobalAlloc(GHND, 0);
  ASSERT_NE(h, 0u);
  EXPECT_EQ(GlobalLock(h), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_DISCARDED);
  EXPECT_EQ(GlobalFlags(h), GMEM_DISCARDED);
  ASSERT_EQ(GlobalReAlloc(h, 10, GMEM_ZEROINIT), h);
  EXPECT_NE(GlobalLock(h), nullptr);
  EXPECT_EQ(GlobalFree(h), 0u);
  HGLOBAL f = GlobalAlloc(GPTR, 0);
  EXPECT_NE(GlobalLock(f), nullptr);
  EXPECT_EQ(GlobalSize(f), 0u);
  EXPECT_EQ(GlobalFree(f), 0u);
}

TEST(GlobalMemory, ReAlloc) {
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 4);
  // This lock is never released, so the resizes of `h` below act on a locked block.
  std::memcpy(GlobalLock(h), "abcd", 4);
  // Locked: growing needs GMEM_MOVEABLE, shrinking stays in place.
  SetLastError(0);
  EXPECT_EQ(GlobalReAlloc(h, 64, 0), 0u);
  EXPECT_EQ(GetLastError(), ERROR_NOT_ENOUGH_MEMORY);
  void* before = GlobalLock(h);
  EXPECT_EQ(GlobalReAlloc(h, 2, 0), h);
  EXPECT_EQ(GlobalLock(h), before);
  EXPECT_EQ(GlobalSize(h), 2u);
  EXPECT_EQ(GlobalReAlloc(h, 64, GMEM_MOVEABLE | GMEM_ZEROINIT), h);
  auto* p = static_cast<char*>(GlobalLock(h));
  EXPECT_EQ(std::string(p, 2), "ab");
  // The block went from 4 bytes to 2 and then to 64, so bytes 2 to 63 must be zero and the old
  // "cd" must not show again.
  for (int i = 2; i < 64; ++i) EXPECT_EQ(p[i], 0);
  EXPECT_EQ(GlobalHandle(p), h);
  // If the block moved, its old address belongs to no block.
  EXPECT_EQ(GlobalHandle(before), p == before ? h : 0u);
  EXPECT_EQ(GlobalFree(h), 0u);

  // Unlocked moveable blocks may move freely.
  HGLOBAL m = GlobalAlloc(GHND, 4);
  EXPECT_EQ(GlobalReAlloc(m, 4096, 0), m);
  EXPECT_EQ(GlobalSize(m), 4096u);
  EXPECT_EQ(GlobalFree(m), 0u);
}

TEST(LocalMemory, SameSemantics) {
  HLOCAL h = LocalAlloc(LPTR, 12);
  ASSERT_NE(h, 0u);
  void* p = LocalLock(h);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(LocalHandle(p), h);
  EXPECT_EQ(LocalSize(h), 12u);
  EXPECT_TRUE(LocalUnlock(h));  // fixed blocks keep no count
  EXPECT_EQ(LocalReAlloc(h, 24, LMEM_MOVEABLE), h);
  EXPECT_EQ(LocalSize(h), 24u);
  EXPECT_EQ(LocalFree(h), 0u);
  EXPECT_EQ(LocalFree(h), h);
  EXPECT_EQ(LocalFlags(h), LMEM_INVALID_HANDLE);
  HLOCAL m = LocalAlloc(LHND, 4);
  LocalLock(m);
  EXPECT_EQ(LocalFlags(m), 1u);
  EXPECT_EQ(LocalFree(m), 0u);
}

TEST(GlobalMemory, ConcurrentUse) {
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([t] {
      for (int i = 0; i < 500; ++i) {
        // Sizes run from 1 to 7, so the write to p[0] is always inside the block.
        HGLOBAL h = GlobalAlloc(GHND, static_cast<SIZE_T>(i % 7 + 1));
        auto* p = static_cast<unsigned char*>(GlobalLock(h));
        p[0] = static_cast<unsigned char>(t);
        EXPECT_EQ(GlobalHandle(p), h);
        GlobalUnlock(h);
        EXPECT_EQ(GlobalFree(h), 0u);
      }
    });
  }
  for (auto& th : threads) th.join();
}

}  // namespace
