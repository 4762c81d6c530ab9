// One call of the machine's stores. The outermost StoreCall of a thread is one transaction of the machine's
// database (platform/machine/store_db.h): committed when the call answers success, rolled back when it answers
// failure or ends by an exception. A call that may write takes the database's write lock at its first use of
// the store, so no other writer comes between its reads and its writes; a call that only reads sees one
// snapshot. Calls nest per thread: only the outermost one decides. The files that stay files follow the call
// through platform/machine/call_files.h.
#pragma once

#include <string>
#include <string_view>

#include "platform/machine/call_files.h"
#include "platform/machine/machine.h"

namespace plat {

class StoreCall {
 public:
  // `writes`: the call may write the stores (an export that only reads passes false).
  explicit StoreCall(bool writes = true);
  // An outermost call that ends without Finish (an exception) takes its writes back.
  ~StoreCall();
  StoreCall(const StoreCall&) = delete;
  StoreCall& operator=(const StoreCall&) = delete;

  // The call's answer: `failed` takes back what the outermost call wrote; nested calls leave it to it. False
  // when the outermost call answered success and its COMMIT failed: its writes and files are taken back and
  // the last error tells why (ERROR_DISK_FULL, ...); the caller then answers its failure.
  bool Finish(bool failed);

 private:
  bool finished_ = false;
};

// True while this thread is inside a StoreCall.
bool InStoreCall();
// How many waits for another program's lock of the stores this thread gave up (each answered ERROR_BUSY).
uint64_t StoreLockTimeouts();

// A pause of the thread's call while a dialog is shown, so that no lock of the stores is held meanwhile: what
// the call stored so far is committed and its files kept; in the pause the stores are used as outside any
// call; after it the call goes on in a new transaction. Outside a call it does nothing.
class StoreCallPause {
 public:
  StoreCallPause();
  ~StoreCallPause();
  StoreCallPause(const StoreCallPause&) = delete;
  StoreCallPause& operator=(const StoreCallPause&) = delete;
  // False when what the call stored before could not be kept (the call then fails; last error set).
  bool ok() const { return ok_; }

 private:
  bool paused_ = false;
  bool ok_ = true;
  int depth_ = 0;
};

namespace journal {
// Writers of files call this before replacing `file`: it counts the write. False when the write must fail
// (plat::testing::FailStoreWrite); the writer then changes nothing.
bool WillWrite(const std::string& file);
// The store's own upkeep (the spooler making the keys and driver files a printer record implies): writes in
// the scope are neither counted nor failed. Inside a call that may write (or has written) they join its
// transaction; otherwise they are a short write transaction of their own (a read-only call's snapshot ends
// before it and a new one begins after it, so the upkeep never meets a stale snapshot).
class Untracked {
 public:
  Untracked();
  ~Untracked();
  Untracked(const Untracked&) = delete;
  Untracked& operator=(const Untracked&) = delete;
  // Ends the scope: false when the COMMIT of its own transaction failed (last error set); inside a call the
  // call's answer keeps or takes back what it wrote.
  bool Finish();

 private:
  bool finished_ = false;
  callfiles::Upkeep files_;  // the files it writes stay too
};
// What the writer put in `file` (kept for the file writers; the database needs no put-back).
void Wrote(const std::string& file, std::string_view bytes);
}  // namespace journal

}  // namespace plat

namespace plat::testing {
// Counts the writes of the machine's stores from now on: registry values and keys (set, create, delete),
// profile strings, spooler forms, SetPrinter, printer data, the default printer, files.
void CountStoreWrites();
int StoreWritesCounted();
// The k-th write from now on (1: the next one) fails and changes nothing; 0 lets every write through.
// The count restarts.
void FailStoreWrite(int k);
// The store (a path below the machine folder: "registry/HKLM", "printers", or a file) of the write that
// FailStoreWrite failed since it was armed; empty when none failed.
std::string FailedStoreWriteFile();
// Counts the transactions of the machine's databases that any thread begins from now on.
void CountStoreTransactions();
int StoreTransactionsCounted();
}  // namespace plat::testing
