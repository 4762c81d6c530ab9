// Which document files the program deletes after reading them: only the server's upload files of a job that
// the server started.
#pragma once

#include <filesystem>

namespace lmp {

// A file the local server made for an upload: directly in the system temporary folder, named "zz" and six
// letters or digits.
bool isServerUploadFile(const std::filesystem::path& file);

// The document file is deleted after reading when the program was started by the server (-s given), the file
// is one of the server's uploads and it was not chosen with the Open File button.
bool shouldDeleteDocumentFile(const std::filesystem::path& file, bool startedByServer, bool openedByButton);

}  // namespace lmp
