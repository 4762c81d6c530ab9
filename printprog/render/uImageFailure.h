// Notes about pictures of a page that could not be drawn. The document session registers a sink; the
// preview window reads what it was told to report the missing picture and hold back printing.
#pragma once

#include <string>

class TImageFailureSink {
 public:
  virtual ~TImageFailureSink() = default;
  // The picture named by reference (the image's reference as it was fetched) was not drawn on a page of
  // the document session with index b.
  virtual void imageLoadFailed(int b, const std::u16string& reference) = 0;
};

// Registers the sink (null removes it); the caller keeps it alive while it is registered.
void setImageFailureSink(TImageFailureSink* sink);
TImageFailureSink* imageFailureSink();
// Hands the failure to the registered sink, if any.
void noteImageFailure(int b, const std::u16string& reference);
