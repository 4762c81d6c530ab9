/*
 * Holds one unowned sink pointer for the whole program; a failure noted while it is null is
 * dropped.
 */
#include "printprog/render/uImageFailure.h"

namespace {
TImageFailureSink* currentSink = nullptr;
}

void setImageFailureSink(TImageFailureSink* sink) { currentSink = sink; }

TImageFailureSink* imageFailureSink() { return currentSink; }

void noteImageFailure(int b, const std::u16string& reference) {
  if (currentSink) currentSink->imageLoadFailed(b, reference);
}
