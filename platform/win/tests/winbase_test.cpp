/*
 * Tests the base calls: string comparison, copying and formatting, MulDiv, the reported system
 * version and names, thread-local slots, critical sections, debug output and Sleep. Where a result
 * depends on the machine, a MachineFixture is set up first and SetMachine changes its code page,
 * version or names; the ANSI forms then convert through that code page. The slots, the debug hook
 * and the sleep counters are shared by the whole process, so the tests give back what they take or
 * measure differences.
 */
#include "platform/win/winbase.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/machine/presets.h"
#include "platform/testing/fixture.h"
#include "platform/text/text.h"
#include "platform/win/simulated_sleep.h"

namespace {

TEST(Strings, Compare) {
  plat::testing::MachineFixture machine;
  struct Case {
    const char* a;
    const char* b;
    int cmp;
    int cmpi;
  };
  // The results are exactly -1, 0 or 1, and a null string compares as an empty one. With case,
  // "PaperSource" sorts first because 'P' (0x50) is below 'p' (0x70).
  const Case cases[] = {
      {"abc", "abc", 0, 0},
      {"PaperSource", "papersource", -1, 0},
      {"abc", "abd", -1, -1},
      {"abc", "ab", 1, 1},
      {"", nullptr, 0, 0},
      {nullptr, "a", -1, -1},
      {"[", "a", -1, -1},  // '[' sorts below 'a' though above 'A'
      {"\x83\x41", "\x83\x61", -1, -1},  // the second byte of a double-byte character is not folded
      {"\x83\x41x", "\x83\x41X", 1, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(lstrcmpA(c.a, c.b), c.cmp) << (c.a ? c.a : "null") << " " << (c.b ? c.b : "null");
    EXPECT_EQ(lstrcmpiA(c.a, c.b), c.cmpi) << (c.a ? c.a : "null") << " " << (c.b ? c.b : "null");
  }
  // Letters beyond ASCII are not folded.
  plat::MachineInfo info;
  info.ansiCodePage = 1252;
  machine.SetMachine(info);
  EXPECT_NE(lstrcmpiA("\xC9", "\xE9"), 0);
  // Under code page 1252 the byte 0x83 does not start a double-byte character, so the letter after
  // it is an ordinary one and folds, unlike in the table above.
  EXPECT_EQ(lstrcmpiA("\x83" "A", "\x83" "a"), 0);
  EXPECT_EQ(lstrcmpiW(u"Duplex", u"DUPLEX"), 0);
  EXPECT_EQ(lstrcmpiW(u"É", u"é"), -1);
  EXPECT_EQ(lstrcmpW(u"a", u"b"), -1);
}

TEST(Strings, LengthsAndCopies) {
  EXPECT_EQ(lstrlenA("abc"), 3);
  EXPECT_EQ(lstrlenA(nullptr), 0);
  EXPECT_EQ(lstrlenW(u"日本"), 2);
  char buf[8] = "zzzzzzz";
  struct Case {
    int max;
    const char* expected;
  };
  // The limit counts the terminator: 4 keeps "pri" and a zero, and 1 leaves just the zero.
  for (const Case& c : {Case{8, "printer"}, Case{4, "pri"}, Case{1, ""}}) {
    EXPECT_EQ(lstrcpynA(buf, "printers", c.max), buf);
    EXPECT_STREQ(buf, c.expected);
  }
  // With a limit of 0 nothing is written, not even a terminator; the buffer is still empty from
  // the last case.
  lstrcpynA(buf, "kept", 0);
  EXPECT_STREQ(buf, "");
  EXPECT_STREQ(lstrcatA(lstrcpyA(buf, "ab"), "cd"), "abcd");
  WCHAR w[8];
  EXPECT_EQ(std::u16string(lstrcpynW(w, u"abcdef", 3)), u"ab");
  EXPECT_EQ(std::u16string(lstrcatW(lstrcpyW(w, u"x"), u"yz")), u"xyz");
}

TEST(Strings, Wsprintf) {
  plat::testing::MachineFixture machine;
  // Larger than the 1024 characters that wsprintf writes at most, terminator included, so the long
  // text below fits once it is cut.
  char out[1100];
  struct Case {
    std::string expected;
    int n;
  };
  // The count leaves out the terminator.
  EXPECT_EQ(wsprintfA(out, "%s:%d", "Copies", -3), 9);
  EXPECT_STREQ(out, "Copies:-3");
  wsprintfA(out, "Set ==> (%08x)\"%s:%s\"", 1000u, "Duplex", "Yes");
  EXPECT_STREQ(out, "Set ==> (000003e8)\"Duplex:Yes\"");
  wsprintfA(out, "[%-5s][%5s][%.2s][%c][%%]", "ab", "cd", "efgh", 'Z');
  EXPECT_STREQ(out, "[ab   ][   cd][ef][Z][%]");
  // %hd keeps the low 16 bits: 70000 - 65536 = 4464. %I64d takes a full 64-bit argument.
  wsprintfA(out, "%u %lu %X %hd %I64d", 0xFFFFFFFFu, 7ul, 0xABCu, 70000, -5000000000LL);
  EXPECT_STREQ(out, "4294967295 7 ABC 4464 -5000000000");
  // In the narrow form both %S and %ls take a wide string and convert it to the machine's code
  // page; a null string prints as "(null)".
  wsprintfA(out, "%S|%ls|%s", u"日本", u"x", static_cast<const char*>(nullptr));
  EXPECT_STREQ(out, "\x93\xFA\x96\x7B|x|(null)");
  std::string longText(2000, 'a');
  EXPECT_EQ(wsprintfA(out, "%s", longText.c_str()), 1023);
  EXPECT_EQ(std::string(out), longText.substr(0, 1023));
}

TEST(Arithmetic, MulDiv) {
  struct Case {
    int a, b, c, expected;
  };
  // The quotient is rounded to the nearest integer, halves away from zero: 960/72 = 13.3 gives 13,
  // 1/2 gives 1 and -1/2 gives -1. A zero divisor or a result that does not fit gives -1:
  // 0x40000000 * 4 / 2 is 0x80000000, one past the largest int. The last case shows that the
  // product itself may exceed 32 bits.
  const Case cases[] = {
      {12, 96, 72, 16}, {10, 96, 72, 13}, {-10, 96, 72, -13}, {10, -96, 72, -13}, {1, 1, 2, 1},
      {-1, 1, 2, -1},   {5, 0, 3, 0},     {1, 2, 0, -1},      {0x7FFFFFFF, 2, 1, -1}, {0x40000000, 4, 2, -1},
      {0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF},
  };
  for (const Case& c : cases) EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.expected) << c.a << "*" << c.b << "/" << c.c;
}

TEST(Version, Presets) {
  struct Case {
    const char* preset;
    DWORD platform, major, minor, build;
    const char* sp;
    WORD spMajor;
  };
  const Case cases[] = {
      {"95", 1, 4, 0, 950, "", 0},
      {"98", 1, 4, 10, 1998, "", 0},
      {"Me", 1, 4, 90, 3000, "", 0},
      {"NT 4.0", 2, 4, 0, 1381, "Service Pack 6", 6},
      {"2000", 2, 5, 0, 2195, "", 0},
      {"XP", 2, 5, 1, 2600, "Service Pack 3", 3},
      {"7", 2, 6, 1, 7601, "Service Pack 1", 1},
      {"10", 2, 10, 0, 19045, "", 0},
  };
  plat::testing::MachineFixture machine;
  for (const Case& c : cases) {
    auto info = plat::MachinePreset(c.preset);
    ASSERT_TRUE(info) << c.preset;
    machine.SetMachine(*info);
    OSVERSIONINFOA a{};
    a.dwOSVersionInfoSize = sizeof a;
    ASSERT_TRUE(GetVersionExA(&a));
    EXPECT_EQ(a.dwPlatformId, c.platform) << c.preset;
    EXPECT_EQ(a.dwMajorVersion, c.major) << c.preset;
    EXPECT_EQ(a.dwMinorVersion, c.minor) << c.preset;
    EXPECT_EQ(LOWORD(a.dwBuildNumber), c.build) << c.preset;
    if (c.platform == VER_PLATFORM_WIN32_WINDOWS) {
      // On the 9x line the high word of the build number repeats the version, major in the high
      // byte: 4.10 gives 0x040A. That is why the build above is compared by its low word.
      EXPECT_EQ(HIWORD(a.dwBuildNumber), MAKEWORD(c.minor, c.major)) << c.preset;
    } else {
      EXPECT_EQ(a.dwBuildNumber, c.build) << c.preset;
    }
    EXPECT_STREQ(a.szCSDVersion, c.sp);
    OSVERSIONINFOEXW w{};
    w.dwOSVersionInfoSize = sizeof w;
    // The longer structure goes through a pointer to the shorter one; dwOSVersionInfoSize tells
    // the call which it is, so it must be set beforehand.
    ASSERT_TRUE(GetVersionExW(reinterpret_cast<OSVERSIONINFOW*>(&w)));
    EXPECT_EQ(w.dwMajorVersion, c.major);
    EXPECT_EQ(std::u16string(w.szCSDVersion), plat::Utf8ToUtf16(c.sp));
    EXPECT_EQ(w.wServicePackMajor, c.spMajor);
    EXPECT_EQ(w.wProductType, c.platform == 2 ? VER_NT_WORKSTATION : 0);
  }
  EXPECT_FALSE(plat::MachinePreset("3.1"));
  // One name for each row of the table above, so a new preset needs a row and a new count here.
  EXPECT_EQ(plat::MachinePresetNames().size(), 8u);
}

// The service pack's number past its 16 bits holds at their end rather than wrapping to a small number.
TEST(Version, ServicePackNumberPastSixteenBits) {
  plat::testing::MachineFixture machine;
  // Cut to 16 bits, 65537 would become 1, and 4294967297 would become 1 even through 32 bits; the
  // next text does not fit 64 bits either. Reading stops at the first character that is not a
  // digit, so "2a" gives 2.
  const struct {
    const char* text;
    WORD major;
  } cases[] = {{"Service Pack 65535", 65535}, {"Service Pack 65537", 65535}, {"Service Pack 4294967297", 65535},
               {"Service Pack 99999999999999999999", 65535}, {"Service Pack 2a", 2}};
  for (const auto& c : cases) {
    plat::MachineInfo info;
    info.servicePack = c.text;
    machine.SetMachine(info);
    OSVERSIONINFOEXA a{};
    a.dwOSVersionInfoSize = sizeof a;
    ASSERT_TRUE(GetVersionExA(reinterpret_cast<OSVERSIONINFOA*>(&a)));
    EXPECT_EQ(a.wServicePackMajor, c.major) << c.text;
  }
}

TEST(Version, BadSize) {
  plat::testing::MachineFixture machine;
  // The size must match a structure of the form called: the wide structure's size is refused by
  // the ANSI call, and the reverse below.
  for (DWORD size : {DWORD{0}, DWORD{sizeof(OSVERSIONINFOA) - 1}, DWORD{sizeof(OSVERSIONINFOW)}}) {
    OSVERSIONINFOA a{};
    a.dwOSVersionInfoSize = size;
    SetLastError(0);
    EXPECT_FALSE(GetVersionExA(&a));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  }
  OSVERSIONINFOW w{};
  w.dwOSVersionInfoSize = sizeof(OSVERSIONINFOA);
  EXPECT_FALSE(GetVersionExW(&w));
  EXPECT_FALSE(GetVersionExA(nullptr));
}

TEST(Names, UserAndComputer) {
  plat::testing::MachineFixture machine;
  plat::MachineInfo info;
  info.userName = "山田";
  info.computerName = "PC-01";
  machine.SetMachine(info);
  char a[16];
  DWORD n = sizeof a;
  ASSERT_TRUE(GetUserNameA(a, &n));
  EXPECT_STREQ(a, "\x8E\x52\x93\x63");
  // The count is in characters of the form called: two double-byte characters are four ANSI
  // characters, five with the terminator.
  EXPECT_EQ(n, 5u);  // with the terminator
  WCHAR w[16];
  n = 2;
  SetLastError(0);
  EXPECT_FALSE(GetUserNameW(w, &n));
  EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
  // On failure the count becomes the size needed, two characters and the terminator, and the next
  // call uses it as its buffer size.
  EXPECT_EQ(n, 3u);
  ASSERT_TRUE(GetUserNameW(w, &n));
  EXPECT_EQ(std::u16string(w), u"山田");

  n = sizeof a;
  ASSERT_TRUE(GetComputerNameA(a, &n));
  EXPECT_STREQ(a, "PC-01");
  EXPECT_EQ(n, 5u);  // without the terminator
  // Five characters leave no room for the terminator. The call then reports 6, terminator
  // included, though on success it reports 5, and its error code differs from the one of
  // GetUserName.
  n = 5;
  EXPECT_FALSE(GetComputerNameW(w, &n));
  EXPECT_EQ(GetLastError(), ERROR_BUFFER_OVERFLOW);
  EXPECT_EQ(n, 6u);
}

TEST(ThreadLocal, Values) {
  DWORD i = TlsAlloc();
  ASSERT_NE(i, TLS_OUT_OF_INDEXES);
  // A successful TlsGetValue clears the last error, which is how a stored null is told apart from
  // a bad index. The 5 is there to be cleared.
  SetLastError(5);
  EXPECT_EQ(TlsGetValue(i), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
  int x = 0, y = 0;
  ASSERT_TRUE(TlsSetValue(i, &x));
  EXPECT_EQ(TlsGetValue(i), &x);
  // The slot starts empty in the new thread, and what is stored there leaves this thread's value
  // alone. The join comes first so that the check after it sees the other thread's store done.
  std::thread([&] {
    EXPECT_EQ(TlsGetValue(i), nullptr);
    EXPECT_TRUE(TlsSetValue(i, &y));
    EXPECT_EQ(TlsGetValue(i), &y);
  }).join();
  EXPECT_EQ(TlsGetValue(i), &x);
  ASSERT_TRUE(TlsFree(i));
  // A freed index fails with an error set, unlike an empty slot, which gives null with
  // ERROR_SUCCESS.
  SetLastError(0);
  EXPECT_EQ(TlsGetValue(i), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  EXPECT_FALSE(TlsSetValue(i, &x));
  EXPECT_FALSE(TlsFree(i));
  EXPECT_FALSE(TlsSetValue(99999, &x));
  // A reused index starts out empty.
  DWORD j = TlsAlloc();
  ASSERT_NE(j, TLS_OUT_OF_INDEXES);
  EXPECT_EQ(TlsGetValue(j), nullptr);
  EXPECT_TRUE(TlsFree(j));
}

TEST(ThreadLocal, OutOfIndexes) {
  std::vector<DWORD> taken;
  // Takes all indexes left in the process until TlsAlloc fails. They must all be freed below, or
  // later tests in this process could get none.
  for (DWORD i; (i = TlsAlloc()) != TLS_OUT_OF_INDEXES;) taken.push_back(i);
  EXPECT_GE(taken.size(), TLS_MINIMUM_AVAILABLE);
  EXPECT_EQ(GetLastError(), ERROR_NO_MORE_ITEMS);
  for (DWORD i : taken) EXPECT_TRUE(TlsFree(i));
}

TEST(CriticalSection, ExcludesAndRecurses) {
  CRITICAL_SECTION cs;
  InitializeCriticalSection(&cs);
  EnterCriticalSection(&cs);
  EnterCriticalSection(&cs);
  // The attempt is made on another thread because the owner may enter again and would succeed. Two
  // enters need two leaves before others can get in.
  std::thread([&] { EXPECT_FALSE(TryEnterCriticalSection(&cs)); }).join();
  LeaveCriticalSection(&cs);
  LeaveCriticalSection(&cs);
  long counter = 0;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < 1000; ++i) {
        EnterCriticalSection(&cs);
        // A plain long, guarded by the section alone: four threads adding 1000 each reach 4000
        // only if no increment is lost.
        ++counter;
        LeaveCriticalSection(&cs);
      }
    });
  for (auto& th : threads) th.join();
  EXPECT_EQ(counter, 4000);
  DeleteCriticalSection(&cs);

  CRITICAL_SECTION zeroed{};  // works without initialisation
  EXPECT_TRUE(TryEnterCriticalSection(&zeroed));
  LeaveCriticalSection(&zeroed);
  DeleteCriticalSection(&zeroed);
  EXPECT_NE(GetCurrentThreadId(), 0u);
}

TEST(DebugOutput, Hook) {
  plat::testing::MachineFixture machine;
  std::vector<std::u16string> seen;
  // The hook holds a reference to a local vector, so it has to be removed before the test ends.
  plat::SetDebugOutputHook([&](std::u16string_view s) { seen.emplace_back(s); });
  // The ANSI form is converted through the machine's code page, so the hook gets UTF-16 from both
  // forms.
  OutputDebugStringA("\x93\xFA");
  OutputDebugStringW(u"line");
  plat::SetDebugOutputHook(nullptr);
  OutputDebugStringW(u"unseen");
  EXPECT_EQ(seen, (std::vector<std::u16string>{u"日", u"line"}));
  Sleep(0);
  Sleep(1);
}

TEST(Sleep, SimulatedSleepAddsItsTimeWithoutWaiting) {
  // The total runs on for the whole process, so the checks compare against its value at the start.
  const uint64_t before = plat::testing::SimulatedSleptMilliseconds();
  {
    // Simulation lasts as long as this object; after the block Sleep really waits again and adds
    // nothing, so the difference stays 350.
    plat::testing::ScopedSimulatedSleep simulated;
    Sleep(100);
    Sleep(0);
    Sleep(250);
    EXPECT_EQ(plat::testing::SimulatedSleptMilliseconds() - before, 350u);
  }
  Sleep(1);  // sleeps again
  EXPECT_EQ(plat::testing::SimulatedSleptMilliseconds() - before, 350u);
}

TEST(Sleep, SimulatedSleepLeavesOutTheZeroWaitsYield) {
  const uint64_t before = plat::testing::SimulatedYieldsLeftOut();
  {
    plat::testing::ScopedSimulatedSleep simulated;
    for (int i = 0; i < 3; ++i) Sleep(0);
    Sleep(5);
    // Only the three zero waits count as yields left out; Sleep(5) adds to the slept time instead.
    EXPECT_EQ(plat::testing::SimulatedYieldsLeftOut() - before, 3u);
  }
  Sleep(0);  // yields again
  EXPECT_EQ(plat::testing::SimulatedYieldsLeftOut() - before, 3u);
}

}  // namespace
