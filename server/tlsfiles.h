// The TLS pair of the HTTPS listener: from the files the settings name, else a self-signed pair kept
// in the data folder.
#pragma once

#include <string>

#include "server/folders.h"

namespace lm3 {

// Fills the PEM texts. Empty result on success, else the error text.
std::string LoadTlsPair(const Settings& settings, const fs::path& dataDir, std::string& certPem, std::string& keyPem);

}  // namespace lm3
