// The journal of one call: every file of the machine folder that the stores write (registry, WIN.INI and
// private profiles, printers.json with forms, printer data and device modes, files written through
// WriteFileAtomic) is remembered as it was before the call's first write of it. A call that answers failure
// puts each back, newest first, through the same locked atomic writes, so another process sees the state as
// before. Calls nest per thread: only the outermost one keeps a journal and decides.
#pragma once

#include <string>
#include <string_view>

#include "platform/machine/call_files.h"
#include "platform/machine/machine.h"

namespace plat {

class StoreCall {
 public:
  StoreCall();
  // An outermost call that ends without Finish (an exception) puts its writes back.
  ~StoreCall();
  StoreCall(const StoreCall&) = delete;
  StoreCall& operator=(const StoreCall&) = delete;

  // The call's answer: `failed` puts back what the outermost call wrote; nested calls leave it to it.
  void Finish(bool failed);

 private:
  bool finished_ = false;
};

// True while this thread is inside a StoreCall.
bool InStoreCall();

namespace journal {
// Writers of the machine's stores call this under the file's lock, before replacing `file`: it remembers the
// file for the call's journal. False when the write must fail (plat::testing::FailStoreWrite); the writer
// then changes nothing.
bool WillWrite(const std::string& file);
// The store's own upkeep (the spooler making the keys and driver files a printer record implies): writes in
// the scope are neither journaled, counted nor failed.
class Untracked {
 public:
  Untracked();
  ~Untracked();
  Untracked(const Untracked&) = delete;
  Untracked& operator=(const Untracked&) = delete;
};
// What the writer put in `file` (lets a put-back keep another process's later changes of a JSON store).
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
// The file of the write that FailStoreWrite failed since it was armed; empty when none failed.
std::string FailedStoreWriteFile();
}  // namespace plat::testing
