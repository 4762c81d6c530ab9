/*
 * Implements a set of basic Windows calls on Linux: sleeping, string handling, formatted output,
 * system names, thread-local slots, critical sections and debugger output. Machine facts come from
 * plat::GetMachineInfo, and the A variants convert them to the current code page. Most pairs of A
 * and W functions are thin wrappers over one shared template or helper. Failures are reported as
 * on Windows, through the return value and SetLastError. The state kept here is the sleep
 * counters, the slot table with its per-thread values, and the debug hook, each guarded by
 * atomics, a mutex or thread-local storage.
 */
#include "platform/win/winbase.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/machine/machine.h"
#include "platform/win/simulated_sleep.h"
#include "platform/text/text.h"
#include "settingslib/common/decimal_text.h"

namespace {
// Relaxed order is enough for these three, because each is a lone flag or count and no other data
// is published through it.
std::atomic<bool> gSimulatedSleep{false};
std::atomic<uint64_t> gSleptMilliseconds{0};
std::atomic<uint64_t> gYieldsLeftOut{0};
}  // namespace

void plat::testing::SimulateSleep(bool on) { gSimulatedSleep.store(on, std::memory_order_relaxed); }

uint64_t plat::testing::SimulatedSleptMilliseconds() { return gSleptMilliseconds.load(std::memory_order_relaxed); }

uint64_t plat::testing::SimulatedYieldsLeftOut() { return gYieldsLeftOut.load(std::memory_order_relaxed); }

void Sleep(DWORD milliseconds) {
  if (milliseconds == 0) {
    // A system call each; the library makes millions of them.
    if (gSimulatedSleep.load(std::memory_order_relaxed))
      gYieldsLeftOut.fetch_add(1, std::memory_order_relaxed);
    else
      std::this_thread::yield();
    return;
  }
  // INFINITE stays out of the simulation because that call must not return. A simulated sleep
  // still yields, so a thread polling for another one's work lets it run.
  if (milliseconds != INFINITE && gSimulatedSleep.load(std::memory_order_relaxed)) {
    gSleptMilliseconds.fetch_add(milliseconds, std::memory_order_relaxed);
    std::this_thread::yield();
    return;
  }
  if (milliseconds == INFINITE) {
    for (;;) std::this_thread::sleep_for(std::chrono::hours(24));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

// ---- strings

namespace {

// Null counts as empty. The result is in storage units, so a double-byte character counts as 2 in
// the ANSI form.
template <typename Char>
int Length(const Char* s) {
  if (!s) return 0;
  int n = 0;
  while (s[n]) ++n;
  return n;
}

// Folds A to Z only; other letters compare by their code whatever the locale. Callers pass
// unsigned units, since a negative char would turn into a huge value.
template <typename Unit>
unsigned Fold(Unit c) {
  unsigned u = static_cast<unsigned>(c);
  return u >= 'A' && u <= 'Z' ? u - 'A' + 'a' : u;
}

int Sign(long d) { return d < 0 ? -1 : d > 0 ? 1 : 0; }

int CompareA(LPCSTR a, LPCSTR b, bool fold) {
  if (!a) a = "";
  if (!b) b = "";
  UINT cp = 0;
  bool haveCp = false;
  for (size_t i = 0;; ++i) {
    // Bytes are compared as unsigned, so those from 0x80 up sort after ASCII even where char is
    // signed.
    auto x = static_cast<unsigned char>(a[i]);
    auto y = static_cast<unsigned char>(b[i]);
    if (fold) {
      if (x != y) {
        unsigned fx = Fold(x), fy = Fold(y);
        if (fx != fy) return Sign(static_cast<long>(fx) - static_cast<long>(fy));
      }
      // The second byte of a double-byte character is compared as it is.
      if (x >= 0x80) {
        // The code page is looked up at the first high byte, so pure ASCII strings never need it.
        if (!haveCp) {
          cp = GetACP();
          haveCp = true;
        }
        // x equals y here, as folding affects ASCII letters alone, so one test serves both
        // strings. In code page 932 a second byte may be 0x41, the value of 'A', and folding it
        // would make different characters equal. A lead byte directly before a terminator is taken
        // as a single byte, which keeps the loop from stepping past the end.
        if (IsDBCSLeadByteEx(cp, x) && a[i + 1] && b[i + 1]) {
          ++i;
          x = static_cast<unsigned char>(a[i]);
          y = static_cast<unsigned char>(b[i]);
          if (x != y) return Sign(static_cast<long>(x) - static_cast<long>(y));
        }
      }
    } else if (x != y) {
      return Sign(static_cast<long>(x) - static_cast<long>(y));
    }
    // Both strings agree up to this point, so a zero in one is the end of both.
    if (!x) return 0;
  }
}

int CompareW(LPCWSTR a, LPCWSTR b, bool fold) {
  if (!a) a = u"";
  if (!b) b = u"";
  for (size_t i = 0;; ++i) {
    unsigned x = fold ? Fold(a[i]) : a[i];
    unsigned y = fold ? Fold(b[i]) : b[i];
    if (x != y) return Sign(static_cast<long>(x) - static_cast<long>(y));
    if (!x) return 0;
  }
}

template <typename Char>
Char* CopyN(Char* dst, const Char* src, int max) {
  // max includes the terminator: with max 4, "abcdef" is copied as "abc". With max 0 or less there
  // is no room even for the terminator and dst is left alone.
  if (!dst || max <= 0) return dst;
  static const Char kEmpty[1] = {0};
  if (!src) src = kEmpty;
  int i = 0;
  for (; i < max - 1 && src[i]; ++i) dst[i] = src[i];
  dst[i] = 0;
  return dst;
}

}  // namespace

int lstrlenA(LPCSTR s) { return Length(s); }
int lstrlenW(LPCWSTR s) { return Length(s); }
int lstrcmpA(LPCSTR a, LPCSTR b) { return CompareA(a, b, false); }
int lstrcmpiA(LPCSTR a, LPCSTR b) { return CompareA(a, b, true); }
int lstrcmpW(LPCWSTR a, LPCWSTR b) { return CompareW(a, b, false); }
int lstrcmpiW(LPCWSTR a, LPCWSTR b) { return CompareW(a, b, true); }
// The limit is taken from the source, so dst must have room for the whole text and its terminator.
LPSTR lstrcpyA(LPSTR dst, LPCSTR src) { return CopyN(dst, src, dst ? Length(src) + 1 : 0); }
LPWSTR lstrcpyW(LPWSTR dst, LPCWSTR src) { return CopyN(dst, src, dst ? Length(src) + 1 : 0); }
LPSTR lstrcpynA(LPSTR dst, LPCSTR src, int max) { return CopyN(dst, src, max); }
LPWSTR lstrcpynW(LPWSTR dst, LPCWSTR src, int max) { return CopyN(dst, src, max); }
LPSTR lstrcatA(LPSTR dst, LPCSTR src) {
  // Copies over the old terminator. dst must already be terminated and have room for both texts.
  if (dst) lstrcpyA(dst + Length(dst), src);
  return dst;
}
LPWSTR lstrcatW(LPWSTR dst, LPCWSTR src) {
  if (dst) lstrcpyW(dst + Length(dst), src);
  return dst;
}

int MulDiv(int number, int numerator, int denominator) {
  // -1 stands for division by zero and for overflow, but it is also an ordinary result, as in
  // MulDiv(-1, 1, 1).
  if (denominator == 0) return -1;
  long long product = static_cast<long long>(number) * numerator;
  long long d = denominator;
  bool negative = (product < 0) != (d < 0);
  // The work is done on unsigned magnitudes, so that rounding is the same for both signs. The
  // 64-bit product of two ints cannot overflow.
  unsigned long long p = product < 0 ? 0ull - static_cast<unsigned long long>(product) : product;
  unsigned long long q = d < 0 ? 0ull - static_cast<unsigned long long>(d) : d;
  // Adding half the divisor rounds to nearest with halves away from zero: 5 * 1 / 2 gives (5 + 1)
  // / 2 = 3, and -5 * 1 / 2 gives -3.
  unsigned long long r = (p + q / 2) / q;
  // The negative side reaches one further, to -2147483648.
  if (r > (negative ? 0x80000000ull : 0x7FFFFFFFull)) return -1;
  return negative ? static_cast<int>(-static_cast<long long>(r)) : static_cast<int>(r);
}

// ---- wsprintf

namespace {

// Includes the terminator: at most 1023 characters are written, so a buffer of 1024 holds the
// result of any format.
constexpr size_t kWsprintfMax = 1024;

// A width or precision of the format, moving `p` past its digits; no output is longer than the maximum.
int Digits(const char** p) {
  const decimal::Reading r =
      decimal::Read(*p, {decimal::Blanks::None, decimal::Past::Clamp32, decimal::Signs::None});
  *p += r.end;
  // A width of 5000 becomes 1024, which bounds the padding a format can ask for.
  return static_cast<int>(std::min<int64_t>(r.value, kWsprintfMax));
}

void Pad(std::string& out, const std::string& text, int width, bool left) {
  // An absent width is -1 and adds no padding.
  int pad = width > static_cast<int>(text.size()) ? width - static_cast<int>(text.size()) : 0;
  if (!left) out.append(static_cast<size_t>(pad), ' ');
  out += text;
  if (left) out.append(static_cast<size_t>(pad), ' ');
}

}  // namespace

int wvsprintfA(LPSTR out, LPCSTR format, va_list args) {
  if (!out || !format) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  std::string s;
  const char* p = format;
  // Pieces are appended whole, so s can run past the limit by one piece; the excess is cut after
  // the loop.
  while (*p && s.size() < kWsprintfMax) {
    if (*p != '%') {
      s += *p++;
      continue;
    }
    ++p;
    if (*p == '%') {
      s += *p++;
      continue;
    }
    std::string flags;
    while (*p == '-' || *p == '0' || *p == '#' || *p == '+' || *p == ' ') flags += *p++;
    // -1 means not given. A lone '.' sets the precision to 0, which for strings prints nothing.
    int width = -1, precision = -1;
    if (*p == '*') {
      width = va_arg(args, int);
      ++p;
    } else if (*p >= '0' && *p <= '9') {
      width = Digits(&p);
    }
    if (*p == '.') {
      ++p;
      precision = 0;
      if (*p == '*') {
        precision = va_arg(args, int);
        ++p;
      } else {
        precision = Digits(&p);
      }
    }
    // For integers 'l' changes nothing, since long is 32 bits on Windows. For characters and
    // strings it selects UTF-16 and 'h' selects bytes.
    enum { kNone, kShort, kLong, kI64 } size = kNone;
    if (*p == 'h') {
      size = kShort;
      ++p;
    } else if (*p == 'l') {
      size = kLong;
      ++p;
    } else if (p[0] == 'I' && p[1] == '6' && p[2] == '4') {
      size = kI64;
      p += 3;
    }
    char type = *p;
    // A format that ends inside a specification stops here, and the unfinished part is not
    // printed.
    if (!type) break;
    ++p;
    const bool left = flags.find('-') != std::string::npos;
    // The specification is rebuilt so that '*' values become digits and the size prefix can be
    // replaced by ll, the type v has below: "%-5hd" turns into "%-5lld".
    std::string spec(1, '%');
    spec += flags;
    if (width >= 0) spec += std::to_string(width);
    if (precision >= 0) {
      spec += '.';
      spec += std::to_string(precision);
    }
    char buf[128];
    switch (type) {
      case 'd':
      case 'i': {
        // The argument has to be fetched at the width the caller passed, or every later one would
        // be misread. A short arrives promoted to int and is narrowed afterwards, so 65537 under
        // %hd prints 1.
        long long v = size == kI64 ? va_arg(args, long long) : va_arg(args, int);
        if (size == kShort) v = static_cast<short>(v);
        std::snprintf(buf, sizeof buf, (spec + "lld").c_str(), v);
        s += buf;
        break;
      }
      case 'u':
      case 'x':
      case 'X': {
        unsigned long long v = size == kI64 ? va_arg(args, unsigned long long) : va_arg(args, unsigned);
        if (size == kShort) v = static_cast<unsigned short>(v);
        std::snprintf(buf, sizeof buf, (spec + "ll" + type).c_str(), v);
        s += buf;
        break;
      }
      case 'p': {
        // Two digits per pointer byte, 16 on a 64-bit machine, zero-filled. The requested width is
        // then applied with blanks.
        std::snprintf(buf, sizeof buf, "%0*llX", static_cast<int>(2 * sizeof(void*)),
                      static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(va_arg(args, void*))));
        Pad(s, buf, width, left);
        break;
      }
      case 'c':
      case 'C': {
        int v = va_arg(args, int);
        // Plain 'c' is a byte and plain 'C' a UTF-16 unit. The prefix overrides the letter: %hC is
        // a byte and %lc is wide.
        bool wide = (type == 'C' && size != kShort) || (type == 'c' && size == kLong);
        std::string text = wide ? plat::Utf16ToAnsi(std::u16string(1, static_cast<char16_t>(v)))
                                : std::string(1, static_cast<char>(v));
        Pad(s, text, width, left);
        break;
      }
      case 's':
      case 'S': {
        bool wide = (type == 'S' && size != kShort) || (type == 's' && size == kLong);
        std::string text;
        if (wide) {
          auto* w = va_arg(args, const char16_t*);
          text = w ? plat::Utf16ToAnsi(w) : "(null)";
        } else {
          auto* a = va_arg(args, const char*);
          text = a ? a : "(null)";
        }
        // Cut after conversion, so the precision counts bytes of ANSI text.
        if (precision >= 0 && text.size() > static_cast<size_t>(precision)) text.resize(precision);
        Pad(s, text, width, left);
        break;
      }
      default:
        // An unknown type letter is printed as itself and takes no argument, so the arguments
        // after it stay in step.
        s += type;
        break;
    }
  }
  if (s.size() > kWsprintfMax - 1) s.resize(kWsprintfMax - 1);
  std::memcpy(out, s.data(), s.size());
  out[s.size()] = 0;
  return static_cast<int>(s.size());
}

int wsprintfA(LPSTR out, LPCSTR format, ...) {
  va_list args;
  va_start(args, format);
  int n = wvsprintfA(out, format, args);
  va_end(args);
  return n;
}

// ---- system version and names

namespace {

// Takes the first number in the text: "Service Pack 3" gives 3, and a text without digits gives 0.
WORD ServicePackMajor(const std::string& text) {
  size_t digit = text.find_first_of("0123456789");
  if (digit == std::string::npos) return 0;
  // A number past the 16 bits of the field holds at their end.
  const int64_t n = decimal::Read(std::string_view(text).substr(digit), {decimal::Blanks::None, decimal::Past::Clamp32}).value;
  return static_cast<WORD>(std::min<int64_t>(n, 0xFFFF));
}

template <typename Base, typename Ex, typename Char>
BOOL FillVersion(Base* info, const std::basic_string<Char>& servicePack, const plat::MachineInfo& m) {
  info->dwMajorVersion = m.major;
  info->dwMinorVersion = m.minor;
  info->dwPlatformId = m.platformId;
  // On the 9x platform the high word repeats the version: 4.10 build 2222 gives 0x040A08AE.
  // Elsewhere the build number stands alone.
  info->dwBuildNumber = m.platformId == VER_PLATFORM_WIN32_WINDOWS
                            ? MAKELONG(static_cast<WORD>(m.build), MAKEWORD(static_cast<BYTE>(m.minor),
                                                                             static_cast<BYTE>(m.major)))
                            : m.build;
  // Longer texts are cut to leave room for a terminator, and the rest of the array is zeroed so no
  // old contents remain.
  size_t n = std::min(servicePack.size(), std::size(info->szCSDVersion) - 1);
  std::copy_n(servicePack.data(), n, info->szCSDVersion);
  std::fill(info->szCSDVersion + n, std::end(info->szCSDVersion), Char{0});
  // The caller's size field tells which struct it really passed. Writing the Ex fields into the
  // smaller one would run past its end.
  if (info->dwOSVersionInfoSize == sizeof(Ex)) {
    auto* ex = reinterpret_cast<Ex*>(info);
    ex->wServicePackMajor = ServicePackMajor(m.servicePack);
    ex->wServicePackMinor = 0;
    ex->wSuiteMask = 0;
    ex->wProductType = m.platformId == VER_PLATFORM_WIN32_NT ? VER_NT_WORKSTATION : 0;
    ex->wReserved = 0;
  }
  return TRUE;
}

// For "ABC" need is 4. On success *size becomes 4 if the terminator is counted and 3 if not; when
// the buffer is null or too small it becomes 4 either way, so a caller can ask for the size first.
template <typename Char>
BOOL CopyName(const std::basic_string<Char>& name, Char* buffer, LPDWORD size, bool countTerminator,
              DWORD tooSmallError) {
  if (!size) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  DWORD need = static_cast<DWORD>(name.size() + 1);
  if (!buffer || *size < need) {
    *size = need;
    SetLastError(tooSmallError);
    return FALSE;
  }
  std::copy(name.begin(), name.end(), buffer);
  buffer[name.size()] = 0;
  *size = countTerminator ? need : need - 1;
  return TRUE;
}

}  // namespace

BOOL GetVersionExA(OSVERSIONINFOA* info) {
  // The caller has to set the size field before the call; a value other than the two struct sizes
  // is refused.
  if (!info || (info->dwOSVersionInfoSize != sizeof(OSVERSIONINFOA) &&
                info->dwOSVersionInfoSize != sizeof(OSVERSIONINFOEXA))) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  plat::MachineInfo m = plat::GetMachineInfo();
  return FillVersion<OSVERSIONINFOA, OSVERSIONINFOEXA>(
      info, plat::Utf16ToAnsi(plat::Utf8ToUtf16(m.servicePack)), m);
}

BOOL GetVersionExW(OSVERSIONINFOW* info) {
  if (!info || (info->dwOSVersionInfoSize != sizeof(OSVERSIONINFOW) &&
                info->dwOSVersionInfoSize != sizeof(OSVERSIONINFOEXW))) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  plat::MachineInfo m = plat::GetMachineInfo();
  return FillVersion<OSVERSIONINFOW, OSVERSIONINFOEXW>(info, plat::Utf8ToUtf16(m.servicePack), m);
}

BOOL GetUserNameA(LPSTR buffer, LPDWORD size) {
  return CopyName(plat::Utf16ToAnsi(plat::Utf8ToUtf16(plat::GetMachineInfo().userName)), buffer, size, true,
                  ERROR_INSUFFICIENT_BUFFER);
}
BOOL GetUserNameW(LPWSTR buffer, LPDWORD size) {
  return CopyName(plat::Utf8ToUtf16(plat::GetMachineInfo().userName), buffer, size, true,
                  ERROR_INSUFFICIENT_BUFFER);
}
// Unlike the user name, the length returned on success leaves out the terminator, and a short
// buffer gives a different error.
BOOL GetComputerNameA(LPSTR buffer, LPDWORD size) {
  return CopyName(plat::Utf16ToAnsi(plat::Utf8ToUtf16(plat::GetMachineInfo().computerName)), buffer, size, false,
                  ERROR_BUFFER_OVERFLOW);
}
BOOL GetComputerNameW(LPWSTR buffer, LPDWORD size) {
  return CopyName(plat::Utf8ToUtf16(plat::GetMachineInfo().computerName), buffer, size, false,
                  ERROR_BUFFER_OVERFLOW);
}

// ---- thread-local values

namespace {

constexpr DWORD kTlsSlots = 1088;

// Per index: generation * 2 + 1 while allocated. A thread's value counts only under the generation it
// was stored with, so a freed and reallocated index reads NULL everywhere.
struct TlsState {
  std::mutex mu;
  std::array<std::atomic<uint32_t>, kTlsSlots> state{};
};

// Never destroyed, so threads and static destructors that run during exit can still use the table.
TlsState& Tls() {
  static TlsState* t = new TlsState;
  return *t;
}

// Each thread's own values, indexed by slot and paired with the state word they were stored under.
thread_local std::vector<std::pair<uint32_t, void*>> t_tlsValues;

}  // namespace

DWORD TlsAlloc() {
  TlsState& t = Tls();
  std::lock_guard<std::mutex> lock(t.mu);
  for (DWORD i = 0; i < kTlsSlots; ++i) {
    uint32_t s = t.state[i].load();
    if (!(s & 1)) {
      // Allocating and freeing both advance the generation, and the low bit marks the slot as
      // taken. A slot goes 0, 3 when allocated, 4 when freed, 7 when allocated again, so a value
      // stored under 3 no longer matches.
      t.state[i].store(((s >> 1) + 1) << 1 | 1);
      return i;
    }
  }
  SetLastError(ERROR_NO_MORE_ITEMS);
  return TLS_OUT_OF_INDEXES;
}

BOOL TlsFree(DWORD index) {
  TlsState& t = Tls();
  std::lock_guard<std::mutex> lock(t.mu);
  if (index >= kTlsSlots || !(t.state[index].load() & 1)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  uint32_t s = t.state[index].load();
  t.state[index].store(((s >> 1) + 1) << 1);
  return TRUE;
}

LPVOID TlsGetValue(DWORD index) {
  // Read without the mutex, which only guards changes to the table. An index out of range is
  // treated like a free slot.
  uint32_t s = index < kTlsSlots ? Tls().state[index].load() : 0;
  if (!(s & 1)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  // Null is also a valid stored value, so the last error is cleared to let callers tell it from a
  // failure.
  SetLastError(ERROR_SUCCESS);
  if (index < t_tlsValues.size() && t_tlsValues[index].first == s) return t_tlsValues[index].second;
  return nullptr;
}

BOOL TlsSetValue(DWORD index, LPVOID value) {
  uint32_t s = index < kTlsSlots ? Tls().state[index].load() : 0;
  if (!(s & 1)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  // New elements carry state 0, which is even and so never matches an allocated slot; indexes this
  // thread has not set read as null.
  if (t_tlsValues.size() <= index) t_tlsValues.resize(index + 1);
  t_tlsValues[index] = {s, value};
  return TRUE;
}

// ---- critical sections

namespace {

std::recursive_mutex* Mutex(LPCRITICAL_SECTION cs) {
  // Made on first use when the section was zero-filled rather than initialised.
  std::atomic_ref<void*> impl(cs->impl);
  void* m = impl.load();
  if (m) return static_cast<std::recursive_mutex*>(m);
  auto* fresh = new std::recursive_mutex;
  void* expected = nullptr;
  // Threads may race to create the mutex and exactly one exchange succeeds. A loser deletes its
  // own and uses the winner's, which the failed exchange has put in expected, so all lock the same
  // object.
  if (impl.compare_exchange_strong(expected, fresh)) return fresh;
  delete fresh;
  return static_cast<std::recursive_mutex*>(expected);
}

}  // namespace

// Overwrites impl without looking at it, so it must not be called on a section already in use.
void InitializeCriticalSection(LPCRITICAL_SECTION cs) { cs->impl = new std::recursive_mutex; }
void EnterCriticalSection(LPCRITICAL_SECTION cs) { Mutex(cs)->lock(); }
BOOL TryEnterCriticalSection(LPCRITICAL_SECTION cs) { return Mutex(cs)->try_lock() ? TRUE : FALSE; }
// Must be called by the thread that holds the section, once for each successful enter, since the
// mutex is recursive.
void LeaveCriticalSection(LPCRITICAL_SECTION cs) { Mutex(cs)->unlock(); }
void DeleteCriticalSection(LPCRITICAL_SECTION cs) {
  // No thread may hold or wait for the section here. Deleting null is harmless, which covers a
  // zero-filled section that was never entered.
  delete static_cast<std::recursive_mutex*>(cs->impl);
  cs->impl = nullptr;
}

// The kernel's thread id, so in the main thread it equals the process id.
DWORD GetCurrentThreadId() { return static_cast<DWORD>(::syscall(SYS_gettid)); }
DWORD GetCurrentProcessId() { return static_cast<DWORD>(::getpid()); }

// ---- debugger output

namespace {

struct DebugHook {
  std::mutex mu;
  std::function<void(std::u16string_view)> hook;
};

DebugHook& Hook() {
  static DebugHook* h = new DebugHook;
  return *h;
}

void DebugOut(std::u16string_view text) {
  DebugHook& h = Hook();
  // The hook runs under this lock, so its calls do not overlap. The mutex is not recursive: a hook
  // must not write debug output or replace itself.
  std::lock_guard<std::mutex> lock(h.mu);
  if (h.hook) {
    h.hook(text);
  } else if (std::getenv("LMD_DEBUG_OUTPUT")) {
    std::string line = plat::Utf16ToUtf8(text);
    // Adds a newline only where the text lacks one, so each message ends its line.
    std::fprintf(stderr, "%s%s", line.c_str(), line.empty() || line.back() != '\n' ? "\n" : "");
  }
}

}  // namespace

void OutputDebugStringA(LPCSTR text) { DebugOut(plat::AnsiToUtf16(text ? text : "")); }
void OutputDebugStringW(LPCWSTR text) { DebugOut(text ? text : u""); }

namespace plat {
void SetDebugOutputHook(std::function<void(std::u16string_view)> hook) {
  DebugHook& h = Hook();
  // Taking the lock waits for a running hook, so once this returns the old one is no longer in
  // use. An empty function restores the output controlled by the environment variable.
  std::lock_guard<std::mutex> lock(h.mu);
  h.hook = std::move(hook);
}
}  // namespace plat
