// Print uploads: each has a mark in the server's private folder, so that uploads left by a run that
// ended early can be told from other files of the shared temporary folder and removed.
#pragma once

#include <string>

#include "server/folders.h"

namespace lm3 {

// A new upload file ("zz" and six characters) in `dir`, open for writing (-1 and `err` on failure),
// marked in `marks`.
int MakeUpload(const fs::path& dir, const fs::path& marks, std::string& path, std::string& err);
// Deletes the upload and its mark (nothing when `path` is empty).
void RemoveUpload(const fs::path& marks, const std::string& path);
// Deletes the uploads whose marks are left in `marks`, and their marks. Answers how many uploads went.
int RemoveStaleUploads(const fs::path& dir, const fs::path& marks);

// The per-user server secret in `file` (0600, this user's): read, or made when missing. Empty on success.
std::string LoadServerSecret(const fs::path& file, std::string& secret);

}  // namespace lm3
