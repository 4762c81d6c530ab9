// Stand-in for lmprint and lmn in the server's tests.
//   LMD_STUB_RECORD: file to which one record per start is appended: the arguments and LMD_JOB_TOKEN,
//                    each on a line of its own, then a line "--"; and to <that file>.env the line
//                    "LMD_HTTP_PORT=<value>", to <that file>.signals "SIGXFSZ=ignored" or "SIGXFSZ=default".
//   LMD_STUB_KEEP: folder into which a copy of the document file (argv[1]) is made, named after it with
//                  its mode in octal appended (zzAb12Cd.600).
//   LMD_STUB_HOLD: a file; the program waits until it exists (at most 60 s) before it ends.
//   LMD_STUB_PIDS: file to which the program's process id is appended, one line per start.
//   LMD_STUB_LISTER: "ok" (default), "fail" (exit status 3, a reason on stderr), "hang" (sleeps), "nofile" (writes nothing),
//                    "folder" (a folder where the result file should be).
//   LMD_STUB_RESULT: file whose bytes the lister writes as its result; else [{"id":"<index>"}].
//   LMD_STUB_RESULT_DIR: folder of results by query: <query>-<index>.json, else <query>.json
//                        (used before LMD_STUB_RESULT).
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

int main(int argc, char** argv) {
  auto env = [](const char* name) {
    const char* v = std::getenv(name);
    return std::string(v ? v : "");
  };
  // The process id comes before the record: a test that has seen the record reads a whole pid file.
  if (std::string pids = env("LMD_STUB_PIDS"); !pids.empty()) std::ofstream(pids, std::ios::app) << getpid() << "\n";
  if (std::string keep = env("LMD_STUB_KEEP"); !keep.empty() && argc > 1) {
    struct stat st {};
    if (::stat(argv[1], &st) == 0) {
      char mode[8];
      std::snprintf(mode, sizeof mode, "%o", st.st_mode & 0777);
      std::filesystem::path to = std::filesystem::path(keep) / (std::filesystem::path(argv[1]).filename().string() + "." + mode);
      std::filesystem::copy_file(argv[1], to, std::filesystem::copy_options::overwrite_existing);
    }
  }
  if (std::string record = env("LMD_STUB_RECORD"); !record.empty()) {
    std::ofstream out(record, std::ios::app);
    for (int i = 0; i < argc; ++i) out << argv[i] << "\n";
    out << "token=" << env("LMD_JOB_TOKEN") << "\n--\n";
    std::ofstream(record + ".env", std::ios::app) << "LMD_HTTP_PORT=" << env("LMD_HTTP_PORT") << "\n";
    struct sigaction xfsz {};
    ::sigaction(SIGXFSZ, nullptr, &xfsz);
    std::ofstream(record + ".signals", std::ios::app)
        << "SIGXFSZ=" << (xfsz.sa_handler == SIG_IGN ? "ignored" : "default") << "\n";
  }
  if (std::string hold = env("LMD_STUB_HOLD"); !hold.empty())
    for (int i = 0; i < 6000 && !std::filesystem::exists(hold); ++i) usleep(10000);
  std::string mode = env("LMD_STUB_LISTER");
  if (mode == "fail") {
    std::fputs("lmn: the store cannot be read\n", stderr);
    return 3;
  }
  if (mode == "hang") {
    for (int i = 0; i < 600; ++i) sleep(1);
    return 0;
  }
  if (mode == "folder" && argc >= 3) {
    // A folder where the result file should be: it opens, but no read of it succeeds.
    std::filesystem::create_directory(std::filesystem::path(env("XDG_DATA_HOME")) / "lmd" / argv[1]);
    return 0;
  }
  if (mode == "nofile" || argc < 3 || std::string(argv[1]).find(".txt") == std::string::npos) return 0;
  std::filesystem::path dir = std::filesystem::path(env("XDG_DATA_HOME")) / "lmd";
  std::string result;
  std::string from = env("LMD_STUB_RESULT");
  if (std::string dir = env("LMD_STUB_RESULT_DIR"); !dir.empty()) {
    std::filesystem::path byQuery = std::filesystem::path(dir) / (std::string(argv[2]) + ".json");
    std::filesystem::path byIndex =
        std::filesystem::path(dir) / (std::string(argv[2]) + "-" + (argc > 3 ? argv[3] : "") + ".json");
    if (argc > 3 && std::filesystem::exists(byIndex)) from = byIndex.string();
    else if (std::filesystem::exists(byQuery)) from = byQuery.string();
  }
  if (!from.empty()) {
    std::ifstream in(from, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    result = s.str();
  } else {
    result = std::string("[{\"id\":\"") + (argc > 3 ? argv[3] : "") + "\"}]\r\n";
  }
  // A little delay, so that concurrent runs overlap.
  usleep(100000);
  std::ofstream(dir / argv[1], std::ios::binary) << result;
  return 0;
}
