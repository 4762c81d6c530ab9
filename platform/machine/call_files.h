// Files that stay files (spool jobs, driver files, fax and module work files): each is written whole to a temp
// file beside it, synced, renamed into place, and then its folder is synced. Inside a call (the outermost
// plat::StoreCall of a thread) the files the call makes, replaces or removes are remembered until it ends: a
// failed call removes the files it made and puts back the ones it replaced or removed (their old content is
// kept under a side name until the call ends). A file that someone replaced again since is left as it is. Temp files are named
// "<file>.lmd-tmp-<pid>-XXXXXX"; the old content "<file>.lmd-old-<pid>-<ino>-XXXXXX" and a made file's mark
// "<file>.lmd-new-<pid>-<ino>-XXXXXX", <ino> the file the call put in place. The next process to open the
// machine finishes what a process that no longer runs left: a file that is still the one its call put there
// gets its old content back, or goes when the call made it, and the temp and side files are removed.
#pragma once

#include <string>
#include <string_view>

#include "platform/machine/machine.h"

namespace plat {

// A file replaced atomically (mode 0600 for a new file, else its mode kept) and remembered by the call. The
// machine's stores count it as one of their writes (plat::testing::FailStoreWrite). False when it cannot be
// written; the file is then as it was.
bool WriteFileAtomic(const fs::path& file, std::string_view bytes);
// The same with the file's mode set to `mode` whether it is new or not.
bool WriteFileAtomic(const fs::path& file, std::string_view bytes, unsigned mode);

namespace callfiles {

// Called by the outermost StoreCall of a thread when it starts, and when it ends with its answer.
void OnCallStart();
void OnCallEnd(bool failed);

// A temp file beside `target`, open for writing, with `mode`; -1 on failure. `temp` receives its path.
int OpenTemp(const std::string& target, unsigned mode, std::string* temp);
// Syncs and closes `fd`, renames `temp` over `target` and syncs the folder; the call remembers the file.
// Counted as one of the stores' writes (plat::testing::FailStoreWrite). On failure `temp` is removed and
// `target` is as it was. A caller that puts another file in the same folder next, by a write that syncs the
// folder, passes `syncFolder` false: that one sync keeps both names.
// A folder that cannot be synced fails the write, here and in CreateEmpty, Made and Remove: inside a call the
// file stays remembered and the call fails whatever it answers, so its end puts the old content back; outside
// one the old content is put back at once (its name kept until the folder is synced).
bool Commit(int fd, const std::string& temp, const std::string& target, bool syncFolder = true);
// Closes `fd` and removes `temp`.
void Discard(int fd, const std::string& temp);
// An empty file made at `target` when nothing is there (never over an existing entry); true when a file is
// there afterwards.
bool CreateEmpty(const std::string& target, unsigned mode);
// A file the caller made itself (created exclusively): its folder is synced and the call remembers it. False
// when the folder cannot be synced (outside a call the file is then removed again).
bool Made(const std::string& file);
// Removes the file at `file` (not a folder); a failed call puts a plain file back unless someone made the
// file again since. False when nothing was removed.
bool Remove(const std::string& file);

// The store's own upkeep (files a printer record implies): what is written in the scope stays whatever the
// call answers.
class Upkeep {
 public:
  Upkeep();
  ~Upkeep();
  Upkeep(const Upkeep&) = delete;
  Upkeep& operator=(const Upkeep&) = delete;
};

// How many files this thread has put in place through these (a reader that keeps what it read for a call
// compares it).
uint64_t FilesWritten();

// Syncs the folder that holds `file`.
bool SyncFolderOf(const std::string& file);
// How many folders this thread has synced through SyncFolderOf.
uint64_t FolderSyncs();
// Takes back the unfinished calls of processes that no longer run and removes their temp and side files:
// below `folder` when `recursive`, else directly in it.
void RemoveLeftovers(const fs::path& folder, bool recursive);
// The first use of a folder in this process (the machine folder when it is opened, a work-file folder)
// removes the leftovers below it; later ones cost a compare.
void SweepOnce(std::string_view folder);

}  // namespace callfiles

}  // namespace plat

namespace plat::testing {
// The k-th folder sync of SyncFolderOf from now on (1: the next one) and the `count` - 1 after it fail, in
// any thread; 0 lets every sync through. The count restarts.
void FailFolderSync(int k, int count = 1);
}  // namespace plat::testing
