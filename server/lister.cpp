#include <signal.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "server/crypto.h"
#include "server/jobs.h"
#include "server/log.h"
#include "server/process.h"
#include "server/sjis.h"

namespace lm3 {

namespace {

struct Row {
  const char* stem;
  const char* query;
  int startTag, missingTag, runTag, readTag;
};

Row RowOf(ListKind kind) {
  switch (kind) {
    case ListKind::Printers: return {"pn", "PrinterNames", 591023, 481010, 98492, 837563};
    case ListKind::Papers: return {"pp", "PaperNames", 448181, 1183902, 647422, 857411};
    case ListKind::Trays: return {"bn", "BinNames", 448181, 1183902, 647422, 857411};
  }
  return {};
}

// An optional "-" and decimal digits.
bool IsPrinterIndex(const std::string& id) {
  size_t i = !id.empty() && id[0] == '-' ? 1 : 0;
  if (i == id.size()) return false;
  for (; i < id.size(); ++i)
    if (id[i] < '0' || id[i] > '9') return false;
  return true;
}

struct RemoveOnExit {
  fs::path path;
  ~RemoveOnExit() {
    std::error_code ec;
    fs::remove(path, ec);
  }
};

// Runs the lister and waits for it, killing it after the time limit or when the server stops.
std::string RunAndWait(Context& ctx, const fs::path& program, const std::vector<std::string>& args) {
  Spawned child = Spawn(program, args);
  if (child.pid <= 0) return child.error;
  auto ended = std::make_shared<bool>(false);
  std::shared_future<int> status = Reap(child.pid, {}, [&ctx, ended] {
    std::lock_guard lock(ctx.stopMutex);
    *ended = true;
    ctx.stopCv.notify_all();
  });
  bool killed = false;
  {
    conn::BlockingWait blocking;
    std::unique_lock lock(ctx.stopMutex);
    ctx.stopCv.wait_for(lock, ctx.options.listerTimeout, [&] { return ctx.stopping || *ended; });
    // Still running (not yet reaped, so the pid is still the child's): end it.
    if (!*ended) {
      ::kill(child.pid, SIGKILL);
      killed = true;
    }
  }
  int st = status.get();
  if (killed) return "lister killed after " + std::to_string(ctx.options.listerTimeout.count() / 1000) + " s (" +
                     WaitStatusText(st) + ")";
  if (WIFEXITED(st) && WEXITSTATUS(st) == 0) return {};
  return WaitStatusText(st);
}

}  // namespace

std::optional<std::string> RunLister(Context& ctx, ListKind kind, const std::string& id) {
  Row row = RowOf(kind);
  log::Info({row.startTag});
  const fs::path program = ctx.options.listerProgram;
  if (!FileExists(program)) {
    log::Error({row.missingTag, ",", program.string()});
    return std::nullopt;
  }
  if (kind != ListKind::Printers && !IsPrinterIndex(id)) {
    log::Error({row.runTag, " bad printer index: ", id});
    return std::nullopt;
  }
  // Each run has a result file of its own.
  std::string name = std::string(row.stem) + "-" + RandomHex(8) + ".txt";
  RemoveOnExit cleanup{ctx.options.dataDir / name};
  std::vector<std::string> args = {name, row.query};
  if (kind != ListKind::Printers) args.push_back(id);

  std::string err = RunAndWait(ctx, program, args);
  if (!err.empty()) {
    if (kind == ListKind::Printers) {
      log::Error({log::Err{err}});
      log::Error({row.runTag, log::Err{err}});
    } else {
      log::Error({row.runTag});
    }
    return std::nullopt;
  }
  std::ifstream in(cleanup.path, std::ios::binary);
  if (!in) {
    log::Error({log::Err{"open " + cleanup.path.string() + ": " + std::strerror(errno)}});
    log::Error({row.readTag});
    return std::nullopt;
  }
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (in.bad()) {
    log::Error({log::Err{"read " + cleanup.path.string() + ": " + std::strerror(errno)}});
    log::Error({row.readTag});
    return std::nullopt;
  }
  return ShiftJisToUtf8(bytes.str());
}

}  // namespace lm3
