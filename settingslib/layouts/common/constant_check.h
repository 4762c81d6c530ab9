// A check inside the constexpr code that builds a table: the build stops when the table does not come out
// as written.
#pragma once

namespace ddm::layouts {

// Deliberately not constexpr: a constant whose evaluation reaches this call is ill-formed, so the compiler
// stops there and its note shows the call with the reason.
inline void StopTheBuild(const char* /*reason*/) {}

}  // namespace ddm::layouts
