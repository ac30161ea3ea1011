#include "module/motion.h"

#include <algorithm>

#include "module/page.h"

namespace module {

double Move::length() const {
  switch (kind) {
    case Kind::Tween:
    case Kind::In:
    case Kind::Out:
      return seconds * 1000;
    case Kind::Wait:
      return ms;
    case Kind::Call:
    case Kind::Start:
      return 0;
    case Kind::Sequence: {
      double sum = 0;
      for (const Move& p : parts) sum += p.length();
      return sum;
    }
    case Kind::Together: {
      double longest = 0;
      for (const Move& p : parts) longest = std::max(longest, p.length());
      return longest;
    }
  }
  return 0;
}

namespace moves {

Move tween(const std::string& property, double to, double seconds, Ease ease) {
  return {.kind = Move::Kind::Tween, .property = property, .to = to, .seconds = seconds, .ease = ease};
}
Move in(TransitionKind kind, double seconds, Ease ease, int from) {
  return {.kind = Move::Kind::In, .transition = kind, .from = from, .seconds = seconds, .ease = ease};
}
Move out(TransitionKind kind, double seconds, Ease ease, int from) {
  return {.kind = Move::Kind::Out, .transition = kind, .from = from, .seconds = seconds, .ease = ease};
}
Move delay(double ms) { return {.kind = Move::Kind::Wait, .ms = ms}; }
Move call(std::function<void()> fn) { return {.kind = Move::Kind::Call, .fn = std::move(fn)}; }
Move seq(std::vector<Move> parts) { return {.kind = Move::Kind::Sequence, .parts = std::move(parts)}; }
Move together(std::vector<Move> parts) { return {.kind = Move::Kind::Together, .parts = std::move(parts)}; }
Move start(Move move) { return {.kind = Move::Kind::Start, .parts = {std::move(move)}}; }

Move at(const std::string& path, Move move) {
  if (move.path.empty()) move.path = path;
  for (Move& p : move.parts) p = at(path, std::move(p));
  return move;
}

}  // namespace moves

}  // namespace module
