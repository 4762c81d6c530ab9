// The clipboard: one per machine session, opened by one caller at a time. Data handed to it is a global memory
// handle the clipboard then owns (freed by the next EmptyClipboard). A desktop backend may follow what is put
// on it through a listener.
#pragma once

#include <functional>
#include <string_view>

#include "platform/win/types.h"

inline constexpr UINT CF_TEXT = 1;
inline constexpr UINT CF_OEMTEXT = 7;
inline constexpr UINT CF_UNICODETEXT = 13;

// FALSE with ERROR_ACCESS_DENIED while another caller has it open.
BOOL OpenClipboard(HWND owner);
BOOL CloseClipboard();
// Frees what it held. FALSE when the caller has not opened it.
BOOL EmptyClipboard();
// Only its opener may put data on it (one block per format, an earlier one freed); 0 otherwise, the handle
// staying the caller's.
HGLOBAL SetClipboardData(UINT format, HGLOBAL data);
// NULL unless open; the handle stays the clipboard's.
HGLOBAL GetClipboardData(UINT format);
BOOL IsClipboardFormatAvailable(UINT format);

namespace plat::clip {

// Called at CloseClipboard for each format put on it since it was emptied, with the block's bytes.
using Listener = std::function<void(UINT format, std::string_view bytes)>;
void SetListener(Listener listener);
// Test seam: another program holds the clipboard open (OpenClipboard fails) while true.
void SetHeldElsewhere(bool held);

}  // namespace plat::clip
