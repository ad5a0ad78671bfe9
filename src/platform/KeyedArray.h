#pragma once

#include <array>
#include <cstddef>

namespace zandrel {

/// The place of an enumeration constant or a square among its kind, counted from 0.
template <typename Key>
constexpr std::size_t ordinal(Key key) {
  return static_cast<std::size_t>(key);
}

/// All constants of an enumeration, in order. Specialised beside each enumeration.
template <typename Enumeration>
constexpr auto values();

/// An array with one element for each value of `Key`, and indexed by it.
template <typename Key, typename Value, std::size_t Size>
struct KeyedArray {
  constexpr Value& operator[](Key key) { return elements[ordinal(key)]; }
  constexpr const Value& operator[](Key key) const { return elements[ordinal(key)]; }
  bool operator==(const KeyedArray&) const = default;

  std::array<Value, Size> elements;
};

}  // namespace zandrel
