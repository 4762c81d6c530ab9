// Opening a file as the machine folder's files are opened (platform/machine/machine.h OpenBelow).
#pragma once

#include <string>

namespace plat {

// Opens `file` with `flags` (O_CLOEXEC added; a file made gets mode 0600): below the machine folder one element
// at a time with no link followed, a link in its place or on its way refused with LogLinkRefused's line naming
// the file and errno ELOOP; elsewhere as it is. The descriptor, or -1 with errno.
int OpenMachineFile(const std::string& file, int flags);

}  // namespace plat
