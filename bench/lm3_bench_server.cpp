// The local print server on a loopback port for the load benchmark, with N page sessions made ahead
// and one job secret each (so the load script can act as the print program); TLS on a free port with a
// self-signed pair. Prints "ready <plain port> <TLS port>".
// Usage: lm3_bench_server <port> <sessions> <sessions.json>
#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "server/crypto.h"
#include "server/log.h"
#include "server/service.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s <port> <sessions> <sessions.json>\n", argv[0]);
    return 2;
  }
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTERM);
  sigaddset(&stop, SIGINT);
  pthread_sigmask(SIG_BLOCK, &stop, nullptr);
  rlimit nofile{};
  getrlimit(RLIMIT_NOFILE, &nofile);
  nofile.rlim_cur = nofile.rlim_max;
  setrlimit(RLIMIT_NOFILE, &nofile);

  namespace fs = std::filesystem;
  fs::path root = fs::temp_directory_path() / ("lm3bench-" + std::to_string(getpid()));
  fs::create_directories(root / "temp");
  lm3::Options o;
  o.plainPort = std::atoi(argv[1]);
  o.tlsPort = 0;
  lm3::MakeSelfSignedPair(o.certPem, o.keyPem);
  o.dataDir = root;
  o.tempDir = root / "temp";
  o.bodyDir = root / "bodies";
  o.uploadDir = root;
  o.printProgram = "/bin/true";
  o.listerProgram = root / "no-lister";
  lm3::log::Open(root / "lm3.log");
  lm3::Service service(o);
  if (std::string err = service.Start(); !err.empty()) {
    std::fprintf(stderr, "%s\n", err.c_str());
    return 1;
  }
  nlohmann::json sessions = nlohmann::json::array();
  for (int i = 0; i < std::atoi(argv[2]); ++i) {
    // One site per session: a site keeps a bounded number of sessions.
    std::string origin = "https://bench" + std::to_string(i) + ".example";
    std::string id = service.context().sessions.Create(origin).sessionId;
    sessions.push_back({{"s", id}, {"token", service.context().secrets->Issue(id)}, {"origin", origin}});
  }
  std::ofstream(argv[3]) << sessions.dump();
  std::thread([&service, stop] {
    int sig = 0;
    sigwait(&stop, &sig);
    service.Stop();
  }).detach();
  std::printf("ready %d %d\n", service.plainPort(), service.tlsPort());
  std::fflush(stdout);
  service.Run();
  std::error_code ec;
  fs::remove_all(root, ec);
  return 0;
}
