/*
 * Takes the clipboard through one sequence in which each step relies on the state left by the one
 * before: a put while closed, a put and its replacement while open, reads after the close, and an
 * opening refused while it is held elsewhere. Block makes the memory that is put, and Held reads
 * it back.
 */
#include "platform/win/clipboard.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "platform/win/memory.h"

namespace {

HGLOBAL Block(const std::string& bytes) {
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
  std::memcpy(GlobalLock(h), bytes.data(), bytes.size());
  GlobalUnlock(h);
  return h;
}

std::string Held(UINT format) {
  HGLOBAL h = GetClipboardData(format);
  if (!h) return "(none)";
  std::string s(static_cast<const char*>(GlobalLock(h)), GlobalSize(h));
  GlobalUnlock(h);
  return s;
}

// One opener at a time; data only from the opener; an emptied or replaced block is freed; the listener hears
// what was put, at the close.
TEST(Clipboard, OneOpenerPutsAndTheListenerHearsAtTheClose) {
  std::vector<std::string> heard;
  plat::clip::SetListener([&](UINT f, std::string_view b) { heard.push_back(std::to_string(f) + ":" + std::string(b)); });
  HGLOBAL early = Block("x");
  EXPECT_EQ(SetClipboardData(CF_TEXT, early), 0u);  // not open: the block stays the caller's
  // GlobalFree returns the handle when it fails, so another result shows that the refused put left
  // the block intact.
  EXPECT_NE(GlobalFree(early), early);
  ASSERT_TRUE(OpenClipboard(nullptr));
  // Starts as TRUE so that only a refused call on the other thread can make it FALSE.
  BOOL otherOpened = TRUE;
  std::thread([&] { otherOpened = OpenClipboard(nullptr); }).join();
  EXPECT_FALSE(otherOpened);
  ASSERT_TRUE(EmptyClipboard());
  HGLOBAL first = Block("one");
  EXPECT_EQ(SetClipboardData(CF_OEMTEXT, first), first);
  HGLOBAL second = Block("two");
  EXPECT_EQ(SetClipboardData(CF_OEMTEXT, second), second);
  EXPECT_EQ(GlobalSize(first), 0u);  // replaced: freed
  EXPECT_EQ(Held(CF_OEMTEXT), "two");
  EXPECT_TRUE(heard.empty());
  ASSERT_TRUE(CloseClipboard());
  EXPECT_EQ(heard, (std::vector<std::string>{"7:two"}));
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_OEMTEXT));
  EXPECT_EQ(GetClipboardData(CF_OEMTEXT), 0u);  // not open

  plat::clip::SetHeldElsewhere(true);
  EXPECT_FALSE(OpenClipboard(nullptr));
  plat::clip::SetHeldElsewhere(false);
  ASSERT_TRUE(OpenClipboard(nullptr));
  ASSERT_TRUE(EmptyClipboard());
  EXPECT_EQ(GlobalSize(second), 0u);
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_OEMTEXT));
  ASSERT_TRUE(CloseClipboard());
  // Emptying without a new put tells the listener nothing: the count stays at 1.
  EXPECT_EQ(heard.size(), 1u);
  EXPECT_FALSE(CloseClipboard());
  plat::clip::SetListener(nullptr);
}

}  // namespace
