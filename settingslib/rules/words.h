// The vocabulary that model families share: gate value lists, yes/no rows, paper and tray codes, and the
// constexpr join of a base table with extra rows.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <type_traits>

#include "settingslib/rules/framework.h"

namespace words {

// Value lists of gates (ended by kListEnd).
inline constexpr LONG kOne[] = {1, kListEnd};
inline constexpr LONG kZero[] = {0, kListEnd};

// On/off words, written as the texts the settings carry.
inline constexpr Arg kYesNoRows[] = {
    "Yes", 1,
    "No",  0,
};
// "Yes" writes 0, "No" 1.
inline constexpr Arg kYesNoInvertedRows[] = {
    "Yes", 0,
    "No",  1,
};

// Output paper size "SameAsPaperSize", and the user-defined paper sizes "User1" to "User20" in order.
inline constexpr LONG kSameAsPaperSize = 267;
inline constexpr LONG kUserSizes[] = {262, 263, 264, 265, 266, 287, 288, 289, 290, 291,
                                      292, 293, 294, 295, 296, 297, 298, 299, 300, 301};
// The same codes as a gate value list.
inline constexpr auto kUserSizeList = [] {
  std::array<LONG, std::size(kUserSizes) + 1> list{};
  for (size_t i = 0; i < std::size(kUserSizes); ++i) list[i] = kUserSizes[i];
  list.back() = kListEnd;
  return list;
}();
constexpr bool IsUserSize(LONG code) {
  for (LONG c : kUserSizes)
    if (c == code) return true;
  return false;
}

// Tray codes of the paper source and of the cover and insert-sheet trays.
inline constexpr LONG kTray1 = 1, kTray2 = 3, kTray3 = 2, kTray4 = 257, kTray5 = 4, kMsi = 4, kTray6 = 11;
inline constexpr LONG kAutoTray = 7;

// Orientation codes.
inline constexpr LONG kPortrait = 1, kLandscape = 2;

namespace detail {
template <class T>
struct Count;
template <class T, size_t N>
struct Count<T[N]> {
  static constexpr size_t value = N;
  using type = std::remove_cv_t<T>;
};
template <class T, size_t N>
struct Count<std::array<T, N>> {
  static constexpr size_t value = N;
  using type = std::remove_cv_t<T>;
};
}  // namespace detail

// A table that extends another: the base rows, then the extra rows (C arrays or std::arrays of one type).
template <class A, class B>
constexpr auto Rows(const A& base, const B& extra) {
  using CA = detail::Count<std::remove_cvref_t<A>>;
  using CB = detail::Count<std::remove_cvref_t<B>>;
  static_assert(std::is_same_v<typename CA::type, typename CB::type>, "joined tables hold one type");
  std::array<typename CA::type, CA::value + CB::value> out{};
  size_t at = 0;
  for (size_t i = 0; i < CA::value; ++i) out[at++] = base[i];
  for (size_t i = 0; i < CB::value; ++i) out[at++] = extra[i];
  return out;
}

// One rule line per value of a list, from `line(value)` (a std::array<Arg, Stride>).
template <size_t Stride, size_t N, class Line>
constexpr auto LinesOf(const std::array<LONG, N>& values, Line line) {
  std::array<Arg, Stride * N> rows{};
  for (size_t i = 0; i < N; ++i) {
    const std::array<Arg, Stride> l = line(values[i]);
    for (size_t j = 0; j < Stride; ++j) rows[i * Stride + j] = l[j];
  }
  return rows;
}
template <size_t Stride, size_t N, class Line>
constexpr auto LinesOf(const LONG (&values)[N], Line line) {
  return LinesOf<Stride>(std::to_array(values), line);
}

// Rows made by a generator: `make(line)` is called once per row; the row length and count are checked.
template <size_t Stride, size_t Count, class Make>
constexpr auto GeneratedRows(Make make) {
  std::array<Arg, Stride * Count> rows{};
  size_t at = 0;
  make([&](std::initializer_list<Arg> line) {
    if (line.size() != Stride) throw "a generated row has the wrong length";
    if (at + Stride > rows.size()) throw "more generated rows than counted";
    for (const Arg& a : line) rows[at++] = a;
  });
  if (at != rows.size()) throw "fewer generated rows than counted";
  return rows;
}

}  // namespace words
