#pragma once
// Carried-item codes as named ranges. A page's carried things come in families (the eleven
// ingredients, the six choices of a menu, the goods of a checkout); each family is a range of
// codes, and the page speaks of "good k" or "the good this code carries", never of code arithmetic.
//
//   constexpr CodeRange kGoods{50, 8};     // codes 50..57
//   kGoods.code(1) == 50; kGoods.index(57) == 8; kGoods.contains(58) == false
//
// code() and index() refuse what lies outside the range (std::out_of_range): a wrong number is a
// fault of the page, not a code to carry.
#include <map>
#include <stdexcept>
#include <string>

namespace module {

struct CodeRange {
  int first = 0;  // the code of member 1
  int count = 0;

  constexpr int last() const { return first + count - 1; }
  constexpr bool contains(int code) const { return count > 0 && code >= first && code <= last(); }
  // The code of member k (1..count).
  constexpr int code(int k) const {
    if (k < 1 || k > count) throw std::out_of_range("member " + std::to_string(k) + " outside a range of " + std::to_string(count));
    return first + k - 1;
  }
  // The member (1..count) a code carries.
  constexpr int index(int c) const {
    if (!contains(c))
      throw std::out_of_range("code " + std::to_string(c) + " outside " + std::to_string(first) + ".." + std::to_string(last()));
    return c - first + 1;
  }
};

// The drag proxy's looks for a range: member k shows the class classPrefix + k.
inline void addCarryLooks(std::map<int, std::string>& looks, CodeRange range, const std::string& classPrefix) {
  for (int k = 1; k <= range.count; ++k) looks[range.code(k)] = classPrefix + std::to_string(k);
}

}  // namespace module
