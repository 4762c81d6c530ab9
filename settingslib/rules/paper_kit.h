// Paper helpers that model families share beyond model_kit.h: whether a size, the custom paper (555 and 556)
// or a user paper lies within a window, and user-paper flags up to a count.
#pragma once

#include <span>

#include "settingslib/frame/printer_object.h"
#include "settingslib/rules/model_kit.h"

// Two edges in 0.1 mm, in either order, against the window (its further condition included).
bool EdgesInWindow(const PaperWindow& window, LONG a, LONG b);
// The custom paper's edges 555 and 556 (an absent or non-integer one reads -1 and fails).
bool CustomPaperInWindow(const CAttrSet* set, const PaperWindow& window);
// User paper n (1 to 20) through GetForm; false when it cannot be read.
bool UserPaperInWindow(CDrvQvBase& object, int n, const PaperWindow& window);
// The first of `windows` that user paper n (1 to 20), read once through GetForm, lies within: its index; -1
// when it lies in none or cannot be read.
int UserPaperWindowOf(CDrvQvBase& object, int n, std::span<const PaperWindow> windows);
// The staple answer of the effective output size when it is a user paper, read once: 48 (saddle stitching) when
// it lies within `saddle`, else 3 (both edges) within `staple`, else 0; 0 for any other size or a paper that
// cannot be read.
LONG SaddleOrStapleUserPaper(CDrvQvBase& object, const CAttrSet* set, const PaperWindow& saddle,
                             const PaperWindow& staple);
// Sets flags[k] to 1 for each user paper k + 1 up to `count` (held to 20) within the window; clears none.
void UserPaperFlagsUpTo(CDrvQvBase& object, const PaperWindow& window, int* flags, int count);
// The same with one name buffer and one pair of edges for all the reads, cleared once before the first: each
// read is handed what the one before it left.
void UserPaperFlagsUpToOneBuffer(CDrvQvBase& object, const PaperWindow& window, int* flags, int count);
// As UserPaperFlags with a count (all twenty read), for a rule that gives each paper `stride` places: the flag
// of user paper k + 1 below `count` (held to 20) goes to flags[k * stride + first]; clears none.
void UserPaperFlagsAtStride(CDrvQvBase& object, const PaperWindow& window, int* flags, int count, int stride,
                            int first);
// How the user-paper reads of one operation get their name buffer and edges: cleared for each read, or one
// buffer and one pair of edges for all of them, cleared once before the first (each read handed what the one
// before it left).
enum class UserPaperBuffer { EachRead, OneForAll };
// Reading each user paper 1 to `count` (held to 20) once, for an operation that fills one array per window:
// flags[j][k] is set to 1 when user paper k + 1 lies within windows[j] (a null array is skipped); clears none.
void UserPaperFlagsEach(CDrvQvBase& object, std::span<const PaperWindow> windows, std::span<int* const> flags,
                        int count = 20, UserPaperBuffer buffer = UserPaperBuffer::EachRead);
// Reading each user paper below `count` (held to 20) once, for a rule that gives each paper `stride` places:
// the flag of user paper k + 1 within windows[j] goes to flags[k * stride + j]; clears none.
void UserPaperFlagsUpToAtStride(CDrvQvBase& object, std::span<const PaperWindow> windows, int* flags, int count,
                                int stride);
