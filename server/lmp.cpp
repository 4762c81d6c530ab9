#include <sys/wait.h>

#include <cerrno>
#include <chrono>

#include "server/crypto.h"
#include "server/jobs.h"
#include "server/log.h"
#include "server/process.h"
#include "server/uploads.h"
#include "server/version.h"

namespace lm3 {

std::string CreateKey(const std::tm& t, const std::string& prefix, const std::string& suffix) {
  return prefix + std::to_string(t.tm_year + 1900) + std::to_string(t.tm_mon + 1) + std::to_string(t.tm_mday) +
         std::to_string(t.tm_hour) + std::to_string(t.tm_min / 10) + suffix;
}

std::string KeyToHash(const std::string& timeText) { return Base64Encode(Sha512(timeText)).substr(0, 40); }

std::vector<std::string> PrintArguments(const std::string& file, const std::string& starterWord,
                                        const std::string& token, const std::string& sessionId,
                                        const std::string& baseUrl, bool ja, const std::string& printerName) {
  std::vector<std::string> args = {file, "-k", starterWord, "-kk", token, "-s", sessionId, "-bu", baseUrl,
                                   "-ln", ja ? "ja" : "en"};
  if (!printerName.empty()) {
    args.push_back("-pn");
    args.push_back(printerName);
  }
  args.push_back("-v");
  args.push_back(kVersionText);
  return args;
}

StartResult StartLMP(Context& ctx, const std::string& file, const std::string& sessionId, const std::string& baseUrl,
              bool ja, const std::string& printerName) {
  const Options& o = ctx.options;
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::string token = KeyToHash(CreateKey(local, o.tokenPrefix, o.tokenSuffix));
  log::Write(log::Level::Info, {}, {{"file", file}});

  const fs::path program = o.printProgram;
  log::Info({program.parent_path().string()});
  log::Info({"start print"});
  if (!FileExists(program)) {
    log::Warning({program.string(), "not found"});
    return StartResult::Missing;
  }
  // A bounded number of print programs run at once.
  int running = ctx.printPrograms->load();
  do {
    if (running >= o.maxPrintPrograms) {
      log::Warning({7310522, " print refused: ", running, " print programs are running, at most ",
                    o.maxPrintPrograms});
      return StartResult::Busy;
    }
  } while (!ctx.printPrograms->compare_exchange_weak(running, running + 1));
  std::string secret = ctx.secrets->Issue(sessionId);
  // The program reaches the server on the plain port it listens on.
  Spawned child = Spawn(program, PrintArguments(file, o.starterWord, token, sessionId, baseUrl, ja, printerName),
                        {"LMD_JOB_TOKEN=" + secret, "LMD_HTTP_PORT=" + std::to_string(ctx.plainPort)});
  bool started = child.pid > 0;
  if (!started) {
    ctx.secrets->Revoke(secret);
    --*ctx.printPrograms;
    log::Warning({894829, log::Err{child.error}});
    if (child.err == E2BIG) return StartResult::TooLong;
  } else {
    // The secret lives until its print program has been reaped; an upload it left goes then too.
    std::weak_ptr<JobSecrets> secrets = ctx.secrets;
    Reap(child.pid, [secrets, secret, marks = UploadMarks(ctx), file, count = ctx.printPrograms](int) {
      if (auto s = secrets.lock()) s->Revoke(secret);
      RemoveUpload(marks, file);
      --*count;
    });
  }
  ctx.SleepFor(o.printPause);
  return started ? StartResult::Started : StartResult::Failed;
}

}  // namespace lm3
