// The levelled server log: one "key=value " line per entry.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace lm3::log {

enum class Level { Panic, Fatal, Error, Warning, Info, Debug };

// An error operand: written as its text, but counts as a non-text operand for spacing.
struct Err {
  std::string text;
};

// Operands refer to what they are given (the call's full expression outlives them) and own only temporaries.
class Operand {
 public:
  enum class Kind { Text, Int, Float, Error, List };
  Operand(const char* s) : kind_(Kind::Text), view_(s ? s : "") {}
  Operand(const std::string& s) : kind_(Kind::Text), view_(s) {}
  Operand(std::string&& s) : kind_(Kind::Text), owned_(std::move(s)), owns_(true) {}
  Operand(std::string_view s) : kind_(Kind::Text), view_(s) {}
  Operand(int v) : kind_(Kind::Int), int_(v) {}
  Operand(long v) : kind_(Kind::Int), int_(v) {}
  Operand(long long v) : kind_(Kind::Int), int_(v) {}
  Operand(unsigned long v) : kind_(Kind::Int), int_(static_cast<long long>(v)) {}
  Operand(double v) : kind_(Kind::Float), float_(v) {}
  Operand(Err e) : kind_(Kind::Error), owned_(std::move(e.text)), owns_(true) {}
  Operand(const std::vector<std::string>& list) : kind_(Kind::List), list_(&list) {}
  Operand(std::vector<std::string>&& list)
      : kind_(Kind::List), ownedList_(std::move(list)), list_(nullptr), owns_(true) {}

  Kind kind() const { return kind_; }
  std::string Text() const;
  void AppendTo(std::string& out) const;

 private:
  std::string_view text() const { return owns_ ? std::string_view(owned_) : view_; }
  const std::vector<std::string>& list() const { return owns_ ? ownedList_ : *list_; }

  Kind kind_;
  std::string_view view_;
  std::string owned_;
  long long int_ = 0;
  double float_ = 0;
  std::vector<std::string> ownedList_;
  const std::vector<std::string>* list_ = nullptr;
  bool owns_ = false;
};

using Operands = std::initializer_list<Operand>;
using Fields = std::map<std::string, std::string>;

// The message of an entry: operands joined, one blank only between two non-text neighbours.
std::string FormatMessage(Operands ops);
// One whole line of the log file, ending in " \n".
std::string FormatEntry(const std::string& time, Level level, const std::string& msg, const Fields& fields = {});
// A value as the log writes it: bare when only ASCII letters, digits, '-' and '.', else quoted.
std::string FormatValue(const std::string& value);
// Local time in RFC 3339 form with the UTC offset.
std::string NowRfc3339();
const char* LevelName(Level level);

// Renames the file (an earlier run's log) with ".1" appended, then opens it anew for appending (mode 0600).
// False when it cannot be opened.
bool Open(const std::filesystem::path& file);
// Past this size the file is renamed with ".1" appended (replacing the older one) and begun anew;
// 0: no limit. 10 MiB unless set.
void SetRotation(size_t maxBytes);
// Writes what waits here once the writer has ended its batch (2 s at most), then closes the file.
void Close();

void Write(Level level, Operands ops, const Fields& fields = {});

// Entries go to the file on a writer thread, in order, and no thread that logs waits for a lock the writer
// holds; an error entry with nothing before it is in the file
// when its call returns, else the writer takes it at once. No call waits for the writer (but Sync): what
// waits for it is bounded (SetBacklogLimit), past that an entry is dropped (an error written at once where
// it can be) and the count told in one line once entries are taken again.
// While one lives on a thread, the entries below error level that the thread writes wait, in order with
// every other entry, and go out together in one write: at WriteHeld (before a request's answer leaves),
// when another thread or an error entry is written, past 64 KiB, or by WriteHeldOlderThan.
class Hold {
 public:
  Hold();
  ~Hold();
  Hold(const Hold&) = delete;
  Hold& operator=(const Hold&) = delete;
};
void WriteHeld();
// The most bytes of entries waiting for the writer, held and handed over together (8 MiB unless set).
void SetBacklogLimit(size_t bytes);
// Bytes of entries waiting for the writer now.
size_t Backlog();
// A test seam: while held back, the writer takes no entry (as on a processor that other work holds).
void HoldBackWriter(bool held);
// A test seam: the writer stops in the middle of its next batch (as when its processor is taken from it there)
// while set; WriterPausedInBatch tells that it has.
void PauseWriterInBatch(bool paused);
bool WriterPausedInBatch();
// Waits until the entries written or handed over so far (not those still held) are in the file.
void Sync();
// Writes the waiting entries when the first of them has waited this long.
void WriteHeldOlderThan(std::chrono::milliseconds age);
inline void Error(Operands ops) { Write(Level::Error, ops); }
inline void Warning(Operands ops) { Write(Level::Warning, ops); }
inline void Info(Operands ops) { Write(Level::Info, ops); }
inline void Debug(Operands ops) { Write(Level::Debug, ops); }

}  // namespace lm3::log
