// The fax work files of the library: one per-user private folder (0700) for all of them, the names allowed
// in it, and the only ways files there are made and opened (exclusively created, 0600, never through a link).
// Paths are in the library's ANSI form.
#pragma once

#include <string>
#include <string_view>

namespace faxfiles {

// Where the folder is placed: the first usable of the temporary, Windows, system and current folders, the
// "Temp" folder of the Windows folder, or the temporary folder only.
enum class Place { kFirstUsable, kWindowsTemp, kTempOnly };

// The private folder, created when missing; empty when none can be had. An existing folder must be a real
// folder (not a link) of this user; its mode is narrowed to 0700.
std::string Folder(Place place = Place::kFirstUsable);

// A new empty file with the prefix "qvf" in the folder; empty on failure.
std::string NewFile(Place place = Place::kFirstUsable);

// Letters, digits and "_~.-" only, not empty and without "..".
bool IsSafeName(std::string_view name);

// The path when it names a file directly inside one of the private folders (after resolving the folder part,
// so no link leads out) with a safe name, and an existing entry there is a plain file; else empty.
std::string Accept(std::string_view path);

// The new content of the accepted file, open for writing: a temp file beside it (0600), which CloseNew puts
// in its place; until then the file keeps its old content. -1 on failure.
int CreateNew(const std::string& acceptedPath);
// Ends what CreateNew opened: with `keep`, the new content replaces the file (synced, renamed, the folder
// synced); else it is thrown away and the file stays as it was. True when the new content is in place.
bool CloseNew(int fd, bool keep);
// Opens the accepted file for reading, creating it (exclusively, 0600) when it is missing; a call that then
// fails removes the file it made. -1 on failure.
int OpenOrCreateForRead(const std::string& acceptedPath);
// Opens the accepted file for reading when it exists as a plain file; -1 otherwise.
int OpenExistingForRead(const std::string& acceptedPath);
// Writes all bytes; false on a short or failed write, after which a file from CreateNew is never kept.
bool WriteAll(int fd, const void* bytes, size_t size);
// Closes a file opened for reading; one from CreateNew is kept as CloseNew(fd, true) keeps it.
void Close(int fd);

// Deletes the file when the path is accepted (a call that then fails puts it back); false otherwise or when it
// could not be deleted.
bool Remove(std::string_view path);

}  // namespace faxfiles
