/*
 * Builds moves as plain values and plays them. A primitive is carried out the moment it is played;
 * only a sequence needs time. It walks its parts, asks each for its length() and, when that is
 * above zero, leaves the rest to a clock timer. The waiting timers are kept by ticket, so stop()
 * can cancel what has not begun.
 */
#include "module/motion.h"

#include <algorithm>

#include "platform/clock.h"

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
    // With parts of 0.5 s and 1.2 s the group lasts 1200 ms; after an 800 ms wait and a call in a
    // sequence, the whole comes to 2000 ms. An empty group lasts 0.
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
  // A path set deeper down wins, because only empty ones are filled.
  if (move.path.empty()) move.path = path;
  for (Move& p : move.parts) p = at(path, std::move(p));
  return move;
}

}  // namespace moves

MovePlayer::MovePlayer(Finder find, std::function<bool()> running)
    : find_(std::move(find)), running_(std::move(running)) {}

// Cancels only the timers between parts; a tween or transition already handed to the platform is
// not touched here.
void MovePlayer::stop() {
  for (auto& [ticket, timer] : pending_) platform::clock().cancel(timer);
  pending_.clear();
}

void MovePlayer::play(const Move& move) { play(move, {}, false); }

void MovePlayer::play(const Move& move, platform::DisplayObject& element) { play(move, element.weak(), true); }

void MovePlayer::play(const Move& move, const std::weak_ptr<platform::DisplayObject>& element, bool onElement) {
  using Kind = Move::Kind;
  switch (move.kind) {
    case Kind::Tween:
    case Kind::In:
    case Kind::Out: {
      // The lock keeps the element alive while the primitive starts. A path takes precedence over
      // it.
      std::shared_ptr<platform::DisplayObject> held = element.lock();
      platform::DisplayObject* target = !move.path.empty() ? find_(move.path) : held.get();
      if (!target) return;  // the element is gone
      if (move.kind == Kind::Tween)
        platform::tweenTo(*target, move.property, move.to, move.seconds, move.ease);
      else if (move.kind == Kind::In)
        platform::transitionIn(*target, move.transition, move.seconds, move.ease, move.from);
      else
        platform::transitionOut(*target, move.transition, move.seconds, move.ease, move.from);
      return;
    }
    case Kind::Wait:
      return;
    case Kind::Call:
      if (move.fn) move.fn();
      return;
    case Kind::Together:
    case Kind::Start:
      for (const Move& part : move.parts) play(part, element, onElement);
      return;
    case Kind::Sequence:
      // The parts are copied to shared storage because the timers outlive the caller's move, which
      // is often a temporary.
      playParts(std::make_shared<const std::vector<Move>>(move.parts), 0, element, onElement);
      return;
  }
}

void MovePlayer::playParts(Parts parts, std::size_t from, std::weak_ptr<platform::DisplayObject> element,
                           bool onElement) {
  for (std::size_t k = from; k < parts->size(); ++k) {
    // Asked before each part, since the one before may have removed the element; the parts with
    // paths of their own then end too.
    if (onElement && element.expired()) return;
    play((*parts)[k], element, onElement);
    const double ms = (*parts)[k].length();
    if (ms > 0) {
      const std::uint64_t ticket = ++lastTicket_;
      pending_[ticket] = platform::clock().setTimeout(ms, [this, ticket, parts, k, element, onElement] {
        // A fired timer is no longer pending, so its ticket goes first, even when the owner has
        // stopped running and the rest is dropped.
        pending_.erase(ticket);
        if (running_ && !running_()) return;
        playParts(parts, k + 1, element, onElement);
      });
      return;
    }
  }
}

}  // namespace module
