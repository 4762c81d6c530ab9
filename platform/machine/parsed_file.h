// Files of the machine folder kept parsed in memory, shared by the threads of the process. A file is parsed
// again when it is another file (device, inode), or its size, change or modification time differs; a file
// whose times are too recent to tell a later write apart is compared by content as well. The file last read
// is kept open, so its inode number cannot be given to a new file while it is remembered. A change made by
// another process is therefore seen by the next read.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/machine/machine.h"

namespace plat {

// What `parse` made of the file's text (null text: the file is missing or cannot be read). `kind` names the
// parsing, so one file may be kept in more than one form. `parse` runs without any lock of the cache held
// and may throw; nothing is kept then. A file below the machine folder is opened with no link followed on its
// way or in its place: a link is refused (logged, naming the file), its text null and `*refused` set.
std::shared_ptr<const void> ReadParsedFile(const std::string& file, std::string_view kind,
                                           const std::function<std::shared_ptr<const void>(const std::string*)>& parse,
                                           bool* refused = nullptr);

// The version of a file that a read answered, for a caller that keeps the value itself: while the cache keeps
// that version, one lstat tells whether the path still names it.
struct ParsedVersion {
  bool kept = false;  // a settled version of a regular file, kept open by the cache
  unsigned long long dev = 0, ino = 0;
  long long size = 0, mtimeSec = 0, mtimeNsec = 0, ctimeSec = 0, ctimeNsec = 0;
  uint64_t pins = 0;  // the cache's count of files let go, then
};
// ReadParsedFile that also tells which version it answered (`version->kept` false when that cannot be kept).
// A file there that cannot be read (a link, a folder or FIFO in its place, a read error) sets `*cannotRead` to
// the reason, parses as null text and is not kept; one not there leaves it empty.
std::shared_ptr<const void> ReadParsedFileVersion(
    const std::string& file, std::string_view kind,
    const std::function<std::shared_ptr<const void>(const std::string*)>& parse, ParsedVersion* version,
    std::string* cannotRead = nullptr);
// True when `file` still names `version` and the cache still holds it open, so that a read would answer the
// value it answered then.
bool StillParsedVersion(const std::string& file, const ParsedVersion& version);

template <typename T, typename Parse>
std::shared_ptr<const T> ReadParsed(const std::string& file, std::string_view kind, Parse&& parse,
                                    bool* refused = nullptr) {
  return std::static_pointer_cast<const T>(ReadParsedFile(
      file, kind, [&](const std::string* text) -> std::shared_ptr<const void> { return parse(text); }, refused));
}

struct JsonFile {
  bool exists = false;  // false: missing or cannot be read
  bool unreadable = false;  // there, but refused: a link below the machine folder
  bool valid = false;   // the text is JSON
  nlohmann::json value;
};
// A JSON file of the machine, parsed once per version; never null.
std::shared_ptr<const JsonFile> ReadJsonFileShared(const std::string& file);
inline std::shared_ptr<const JsonFile> ReadJsonFileShared(const fs::path& file) { return ReadJsonFileShared(file.native()); }

// How far before the coarse clock (CLOCK_REALTIME_COARSE, read before a look) a file's times must lie for any
// later change of it to be stamped otherwise: 1 ms on the local file systems that stamp times from this
// machine's clock; -1 elsewhere, where times are not relied on so. `path` names the file or its folder.
int64_t LocalTimesMargin(const std::string& path);
int64_t LocalTimesMarginOf(int fd);
// The coarse clock, ns.
int64_t CoarseClockNs();
// True when any later change of a file whose times are `modified` and `changed` (ns) must stamp it otherwise, on
// a file system of that `margin` (false when it is negative): both times in nanoseconds (whole seconds are not
// relied on) and that far before `coarse`, the coarse clock read before they were looked at.
bool LocalTimesSettled(int64_t modified, int64_t changed, int64_t margin, int64_t coarse);

// Forgets every file kept (tests).
void ForgetParsedFiles();

}  // namespace plat
