// A recording message-window sink for the frame tests.
#pragma once

#include <string>
#include <vector>

#include "platform/text/text.h"
#include "platform/win/simulated_sleep.h"
#include "settingslib/frame/trace.h"

class RecordingSink : public TraceSink {
 public:
  int shows = 0, hides = 0, clears = 0;
  std::vector<TraceRow> rows;
  std::vector<int> deleted;
  void Show() override { ++shows; }
  void Hide() override { ++hides; }
  void AddRow(int, const TraceRow& row) override { rows.push_back(row); }
  void DeleteRow(int index) override { deleted.push_back(index); }
  void Clear() override { ++clears; }
  std::vector<std::string> Texts() const {
    std::vector<std::string> t;
    for (const auto& r : rows) t.push_back(plat::Utf16ToUtf8(r.text));
    return t;
  }
  // The rows whose text is `text`, whole.
  long Count(const std::string& text) const {
    long n = 0;
    for (const auto& r : rows) n += plat::Utf16ToUtf8(r.text) == text;
    return n;
  }
};

// A recording sink that notes the yields counted so far when each row comes in.
class YieldStampSink : public RecordingSink {
 public:
  std::vector<uint64_t> stamps;
  void AddRow(int index, const TraceRow& row) override {
    stamps.push_back(plat::testing::SimulatedYieldsLeftOut());
    RecordingSink::AddRow(index, row);
  }
};

// The yields from `call` up to its first trace row, and that row's text into `first` when given; -1 when it
// writes none.
template <class Call>
long YieldsBeforeFirstRow(Call&& call, std::string* first = nullptr) {
  CreateMessageWindow();
  YieldStampSink sink;
  MessageWindow()->SetSink(&sink);
  const uint64_t before = plat::testing::SimulatedYieldsLeftOut();
  call();
  MessageWindow()->SetSink(nullptr);
  if (sink.stamps.empty()) return -1;
  if (first) *first = sink.Texts().front();
  return static_cast<long>(sink.stamps.front() - before);
}

// Installs a recording sink in the process's message window for one test.
class SinkScope {
 public:
  SinkScope() {
    CreateMessageWindow();
    MessageWindow()->SetSink(&sink);
  }
  ~SinkScope() { MessageWindow()->SetSink(nullptr); }
  RecordingSink sink;
};
