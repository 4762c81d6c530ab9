// Files of a call written without a sync of their own (platform/machine/call_files.h): a file that mirrors a
// store whose commits are not synced one by one either (a private profile's file beside the database's rows).
#pragma once

namespace plat::callfiles {

// While it lives, the files this thread puts in place are renamed into place without syncing the file or its
// folder; everything else about them (the call taking them back) is as for any file of the call.
class Unsynced {
 public:
  Unsynced();
  ~Unsynced();
  Unsynced(const Unsynced&) = delete;
  Unsynced& operator=(const Unsynced&) = delete;
};

}  // namespace plat::callfiles
