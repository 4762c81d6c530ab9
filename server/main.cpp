// lm3service: the local print server.
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <future>
#include <thread>

#include "server/crypto.h"
#include "server/folders.h"
#include "server/log.h"
#include "server/service.h"
#include "server/tlsfiles.h"
#include "server/version.h"
#include "server/web.h"

using namespace lm3;

int main() {
  // Termination requests are taken by one thread; children get the default handling back.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  // Every waiting long poll holds a connection: allow as many descriptors as the system lets us.
  rlimit nofile{};
  if (getrlimit(RLIMIT_NOFILE, &nofile) == 0 && nofile.rlim_cur < nofile.rlim_max) {
    nofile.rlim_cur = nofile.rlim_max;
    setrlimit(RLIMIT_NOFILE, &nofile);
  }

  const Settings settings = SettingsFromEnvironment();
  if (!settings.error.empty()) {
    std::fprintf(stderr, "lm3service: %s\n", settings.error.c_str());
    return 1;
  }
  const fs::path dataDir = AppDataDir();
  // One server per data folder, taken before anything in it is touched: a second one (on other ports too)
  // leaves the running one's log, pair and files alone.
  int dataLock = -1;
  long holder = 0;
  if (std::string err = LockFolder(dataDir, dataLock, holder); !err.empty()) {
    if (holder > 0)
      std::fprintf(stderr, "lm3service: another lm3service uses %s (pid %ld)\n", dataDir.c_str(), holder);
    else if (holder < 0)
      std::fprintf(stderr, "lm3service: another lm3service uses %s\n", dataDir.c_str());
    else
      std::fprintf(stderr, "lm3service: no data folder: %s\n", err.c_str());
    return 1;
  }
  if (std::string err = MakePrivateFolder(dataDir); !err.empty()) {
    std::fprintf(stderr, "lm3service: no data folder: %s\n", err.c_str());
    return 1;
  }
  Options options = ProductOptions(settings);
  options.dataLock = dataLock;
  // A pair that cannot be read says why; one that does not match says only the message.
  std::string err = LoadTlsPair(settings, dataDir, options.certPem, options.keyPem);
  if (!err.empty()) {
    std::fprintf(stderr, "init err 578782\n%s\n", err.c_str());
    return 1;
  }
  if (!IsMatchingPair(options.certPem, options.keyPem)) {
    std::fprintf(stderr, "init err 578782\n");
    return 1;
  }

  // Both ports first: a start that fails on them (another copy runs) leaves that copy's log and files alone,
  // and says why on the terminal.
  Service service(options);
  service.SetWebHandler(MakeWebHandler(DocDir()));
  err = service.Listen();
  if (!err.empty()) {
    if (int port = service.TakenPort())
      std::fprintf(stderr, "lm3service: port %d is taken: is lm3service already running?\n", port);
    else
      std::fprintf(stderr, "lm3service: cannot listen: %s\n", err.c_str());
    return 1;
  }
  // The log of the run before is kept as lm3.log.1, renamed only now that no other copy holds the ports.
  log::Open(dataDir / "lm3.log");
  log::Info({"started : ver.", kVersion, " release ", kRelease});
  log::Debug({"exedir: ", ExeDir().string()});

  const fs::path tempDir = TempDirPath();
  log::Debug({489204, tempDir.string()});
  if (std::string err = MakePrivateFolder(tempDir); !err.empty()) log::Warning({tempDir.string(), " ", log::Err{err}});

  err = service.Start();
  std::promise<void> stopped;
  if (err.empty()) {
    log::Info({"listening on http://localhost:", service.plainPort(), " and https://localhost:", service.tlsPort()});
    std::thread([&service, &stopped, stopSignals] {
      int sig = 0;
      sigwait(&stopSignals, &sig);
      log::Info({"stopping on signal ", sig});
      if (!service.Stop()) {
        // Requests that did not end within the bound are dropped with the process.
        log::Warning({"stopped with requests still under way"});
        log::Close();
        ::_exit(0);
      }
      stopped.set_value();
    }).detach();
    err = service.Run();
  }
  if (!err.empty()) {
    log::Error({961569, "Failed to start. Already running? "});
    log::Warning({log::Err{err}});
    return 1;
  }
  // Serving ended because of a stop: "stopped" once the requests under way have ended too.
  stopped.get_future().wait();
  log::Info({"stopped"});
  log::Close();
  return 0;
}
