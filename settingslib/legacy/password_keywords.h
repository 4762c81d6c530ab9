// Keywords whose values are passwords: no trace shows them in clear.
#pragma once

#include "platform/win/types.h"

// FaxSecretPWD, SintenBoxPassword, RZConfidentialPassword.
inline bool IsPasswordKeyword(LONG id) { return id == 1035 || id == 1159 || id == 1258; }
