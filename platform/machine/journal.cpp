/*
 * Counts per thread how deep store calls nest; the outermost end settles the database first and
 * the files after it, so a failed COMMIT takes the files back too. A pause ends the call's files
 * and starts them anew around the dialog. Upkeep scopes keep their own count.
 */
#include "platform/machine/journal.h"

#include "platform/machine/store_db.h"
#include "platform/win/errors.h"

namespace plat {

namespace {

struct Calls {
  int depth = 0;
  int untracked = 0;
};

Calls& ThreadCalls() {
  thread_local Calls c;
  return c;
}

// True when the call's writes were kept (or it answered failure and took them back).
bool End(bool failed) {
  Calls& c = ThreadCalls();
  const bool kept = db::EndCall(failed);
  // A nested end answers true here; its files wait for the outermost one.
  if (--c.depth > 0) return true;
  callfiles::OnCallEnd(failed || !kept);
  if (!kept) SetLastError(db::CommitFailure() ? db::CommitFailure() : ERROR_WRITE_FAULT);
  return kept;
}

}  // namespace

StoreCall::StoreCall(bool writes) {
  if (ThreadCalls().depth++ == 0) callfiles::OnCallStart();
  db::BeginCall(writes);
}

StoreCall::~StoreCall() {
  if (!finished_) End(true);
}

bool StoreCall::Finish(bool failed) {
  // Only the first Finish ends the call; the destructor then does nothing.
  if (finished_) return true;
  finished_ = true;
  return End(failed);
}

bool InStoreCall() { return ThreadCalls().depth > 0; }

uint64_t StoreLockTimeouts() { return db::LockTimeouts(); }

StoreCallPause::StoreCallPause() {
  Calls& c = ThreadCalls();
  if (c.depth == 0) return;
  paused_ = true;
  ok_ = db::BeginInterlude();
  callfiles::OnCallEnd(!ok_);
  if (!ok_) SetLastError(db::CommitFailure() ? db::CommitFailure() : ERROR_WRITE_FAULT);
  depth_ = c.depth;
  // With depth 2 saved and 0 set, a StoreCall made in the pause is outermost; the destructor
  // restores 2.
  c.depth = 0;
}

StoreCallPause::~StoreCallPause() {
  db::CheckFileAgain();
  if (!paused_) return;
  ThreadCalls().depth = depth_;
  db::EndInterlude();
  callfiles::OnCallStart();
}

namespace journal {

Untracked::Untracked() {
  ++ThreadCalls().untracked;
  db::BeginUpkeep();
}
Untracked::~Untracked() { Finish(); }

bool Untracked::Finish() {
  if (finished_) return true;
  finished_ = true;
  const bool kept = db::EndUpkeep();
  --ThreadCalls().untracked;
  if (!kept) SetLastError(db::CommitFailure() ? db::CommitFailure() : ERROR_WRITE_FAULT);
  return kept;
}

bool WillWrite(const std::string& file) {
  // Inside upkeep the write never reaches db::WillWrite.
  if (ThreadCalls().untracked) return true;
  return db::WillWrite(file);
}

void Wrote(const std::string&, std::string_view) {}

}  // namespace journal

}  // namespace plat
