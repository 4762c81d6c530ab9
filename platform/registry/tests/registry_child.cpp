// Test helper, a second process on the same machine folder:
//   registry_test_child <key>                   reads HKCU <key> "fromParent", writes "fromChild" = "seen " + it
//   registry_test_child <key> <prefix> <count>  writes DWORD values <prefix>0 .. <prefix><count-1>
//   registry_test_child delete <key>            deletes HKCU <key> with its subkeys
//   registry_test_child stop <key>              one call: writes "First", stops itself (SIGSTOP), writes
//                                               "Second" and answers success
//   registry_test_child fail <key>              one call: writes "First", stops itself, writes "Second" and
//                                               answers failure
//   registry_test_child nofile <key>            writes "Before"; then, with no file descriptor left, one call
//                                               that writes "During" (which must fail) and answers failure
//   registry_test_child fsize <key>             one call: writes "First"; then, with the files' size limit
//                                               reached, a large "Second"; answers failure
//   registry_test_child files <folder>          one call: replaces "replaced", "twice" (two times), "later"
//                                               and one of a 230-letter name ("l"), makes "made" and a temp
//                                               file name, writes HKCU
//                                               Software\calls "First", stops itself, writes "Second"
//   registry_test_child log <key> <count>       writes DWORD values A0 .. A<count-1>, each a call of its own,
//                                               stops itself, then writes B0 .. until one fails; answers how
//                                               many B were written (200 when an A failed)
//   registry_test_child hold <key>              one call: reads "Old", stops itself, writes M0 .. M9 and
//                                               answers success; then writes B0 .. until one fails (at most
//                                               10); answers how many B were written (200 when the call failed)
//   registry_test_child ending <key>            reads "Old", lets go of its record locks of the database and its
//                                               index as an ending program's first closes do (its marks on the
//                                               log stay), stops itself, then ends without another call
//   registry_test_child idle <key>              reads "Old", stops itself, then writes B0 .. until one fails
//                                               (at most 10); answers how many B were written
//   registry_test_child pause <key> <prefix> <count>
//                                               as <key> <prefix> <count>, stopping itself once when its open has
//                                               read the log index of a log with frames, before it reads the log
//   registry_test_child limited <bytes> <key> <prefix> <count>
//                                               as <key> <prefix> <count>, its files' size limit <bytes>
//   registry_test_child try <key> <count>       writes DWORD values C0 .. C<count-1>, each a call of its own,
//                                               going on after a failure, stops itself; answers how many
//                                               were written
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "platform/machine/call_files.h"
#include "platform/machine/journal.h"
#include "platform/machine/store_db.h"
#include "platform/registry/registry.h"
#include "platform/win/fileapi.h"

namespace {

std::u16string Wide(const char* s) {
  std::u16string out;
  for (; *s; ++s) out.push_back(static_cast<char16_t>(static_cast<unsigned char>(*s)));
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 5 && std::string(argv[1]) == "pause") {
    plat::testing::OnLogLook([] {
      plat::testing::OnLogLook(nullptr);
      ::raise(SIGSTOP);
    });
    ++argv;
    --argc;
  }
  if (argc == 6 && std::string(argv[1]) == "limited") {
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{0, 0};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = std::strtoull(argv[2], nullptr, 10);
    ::setrlimit(RLIMIT_FSIZE, &limit);
    argv += 2;
    argc -= 2;
  }
  if (argc < 2 || argc > 4) return 2;
  if (argc == 3) {
    const std::string mode = argv[1];
    const std::u16string key = Wide(argv[2]);
    if (mode == "delete") return plat::RegDeleteTree(HKEY_CURRENT_USER, key) == ERROR_SUCCESS ? 0 : 6;
    if (mode == "stop" || mode == "fail") {
      plat::StoreCall call;
      if (plat::RegWriteDword(HKEY_CURRENT_USER, key, u"First", 1) != ERROR_SUCCESS) return 7;
      ::raise(SIGSTOP);
      if (plat::RegWriteDword(HKEY_CURRENT_USER, key, u"Second", 2) != ERROR_SUCCESS) return 8;
      call.Finish(mode == "fail");
      return 0;
    }
    if (mode == "hold") {
      {
        plat::StoreCall call;
        if (plat::RegReadDword(HKEY_CURRENT_USER, key, u"Old") != 1u) return 200;
        ::raise(SIGSTOP);
        for (int i = 0; i < 10; ++i)
          if (plat::RegWriteDword(HKEY_CURRENT_USER, key, u"M" + Wide(std::to_string(i).c_str()),
                                  static_cast<DWORD>(i)) != ERROR_SUCCESS)
            return 200;
        if (!call.Finish(false)) return 200;
      }
      int written = 0;
      while (written < 10 && plat::RegWriteDword(HKEY_CURRENT_USER, key, u"B" + Wide(std::to_string(written).c_str()),
                                                 static_cast<DWORD>(written)) == ERROR_SUCCESS)
        ++written;
      return written;
    }
    if (mode == "ending") {
      if (plat::RegReadDword(HKEY_CURRENT_USER, key, u"Old") != 1u) return 200;
      // Closing any descriptor of a file lets go of every record lock the process holds on it.
      for (const std::string& file : {plat::db::DatabasePath(), plat::db::DatabasePath() + "-shm"}) {
        const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return 201;
        ::close(fd);
      }
      ::raise(SIGSTOP);
      ::_exit(0);
    }
    if (mode == "idle") {
      if (plat::RegReadDword(HKEY_CURRENT_USER, key, u"Old") != 1u) return 200;
      ::raise(SIGSTOP);
      int written = 0;
      while (written < 10 && plat::RegWriteDword(HKEY_CURRENT_USER, key, u"B" + Wide(std::to_string(written).c_str()),
                                                 static_cast<DWORD>(written)) == ERROR_SUCCESS)
        ++written;
      return written;
    }
    if (mode == "files") {
      const plat::fs::path dir = argv[2];
      plat::StoreCall call;
      const std::pair<std::string, const char*> writes[] = {{"replaced", "new"}, {"twice", "one"},
                                                            {"twice", "two"},    {"later", "new"},
                                                            {std::string(230, 'l'), "new"}, {"made", "made"}};
      for (const auto& [name, text] : writes)
        if (!plat::WriteFileAtomic(dir / name, text)) return 7;
      char temp[MAX_PATH] = {};
      if (GetTempFileNameA(argv[2], "qvf", 0, temp) == 0) return 7;
      if (plat::RegWriteDword(HKEY_CURRENT_USER, u"Software\\calls", u"First", 1) != ERROR_SUCCESS) return 7;
      ::raise(SIGSTOP);
      if (plat::RegWriteDword(HKEY_CURRENT_USER, u"Software\\calls", u"Second", 2) != ERROR_SUCCESS) return 8;
      call.Finish(false);
      return 0;
    }
    if (mode == "nofile") {
      if (plat::RegWriteDword(HKEY_CURRENT_USER, key, u"Before", 1) != ERROR_SUCCESS) return 7;
      plat::db::CloseThreadConnections();
      // Every descriptor from here on is taken.
      std::vector<int> held;
      for (int fd; (fd = ::dup(0)) >= 0;) held.push_back(fd);
      plat::StoreCall call;
      const bool wrote = plat::RegWriteDword(HKEY_CURRENT_USER, key, u"During", 2) == ERROR_SUCCESS;
      call.Finish(true);
      for (int fd : held) ::close(fd);
      return wrote ? 9 : 0;
    }
    if (mode == "fsize") {
      ::signal(SIGXFSZ, SIG_IGN);
      plat::StoreCall call;
      if (plat::RegWriteDword(HKEY_CURRENT_USER, key, u"First", 1) != ERROR_SUCCESS) return 7;
      rlimit limit{0, 0};
      ::getrlimit(RLIMIT_FSIZE, &limit);
      limit.rlim_cur = 4096;
      ::setrlimit(RLIMIT_FSIZE, &limit);
      std::vector<BYTE> big(1 << 20, 0x5A);
      (void)plat::RegWriteBinary(HKEY_CURRENT_USER, key, u"Second", big.data(), big.size());
      call.Finish(true);
      return 0;
    }
    return 2;
  }
  if (argc == 4 && std::string(argv[1]) == "try") {
    const std::u16string key = Wide(argv[2]);
    int written = 0;
    for (int i = 0; i < std::atoi(argv[3]); ++i)
      written += plat::RegWriteDword(HKEY_CURRENT_USER, key, u"C" + Wide(std::to_string(i).c_str()),
                                     static_cast<DWORD>(i)) == ERROR_SUCCESS;
    ::raise(SIGSTOP);
    return written;
  }
  if (argc == 4 && std::string(argv[1]) == "log") {
    const std::u16string key = Wide(argv[2]);
    const int count = std::atoi(argv[3]);
    for (int i = 0; i < count; ++i)
      if (plat::RegWriteDword(HKEY_CURRENT_USER, key, u"A" + Wide(std::to_string(i).c_str()),
                              static_cast<DWORD>(i)) != ERROR_SUCCESS)
        return 200;
    ::raise(SIGSTOP);
    int written = 0;
    while (written < count && plat::RegWriteDword(HKEY_CURRENT_USER, key, u"B" + Wide(std::to_string(written).c_str()),
                                                  static_cast<DWORD>(written)) == ERROR_SUCCESS)
      ++written;
    return written;
  }
  std::u16string key = Wide(argv[1]);
  if (argc == 4) {
    std::u16string prefix = Wide(argv[2]);
    int count = std::atoi(argv[3]);
    for (int i = 0; i < count; ++i) {
      std::u16string name = prefix + Wide(std::to_string(i).c_str());
      if (plat::RegWriteDword(HKEY_CURRENT_USER, key, name, static_cast<DWORD>(i)) != ERROR_SUCCESS) return 5;
    }
    return 0;
  }
  auto text = plat::RegReadString(HKEY_CURRENT_USER, key, u"fromParent");
  if (!text) return 3;
  return plat::RegWriteString(HKEY_CURRENT_USER, key, u"fromChild", u"seen " + *text) == ERROR_SUCCESS ? 0 : 4;
}
