#pragma once
// The motion vocabulary of every page: a move is a value, played by a page.
//
//   using namespace module::moves;
//   Move bubbleIn = together({zoomIn(0.6), photoIn(1.0)});            // side by side
//   play(bubbleIn, el("drmMc1"));                                      // on an element
//   play(seq({call([this] { m.cue("bubblesound"); }), delay(3000),     // one after another
//             at("drmMc1", zoomOut(0.6))}));                           // on a path
//
// The primitives: a tween of one property, a transition in or out, a wait, a call. A primitive
// acts on the element it is played on, or on the element at its path in the page's content
// (`at(path, move)`), looked up when it starts. Every timing is an argument: a tween or a
// transition lasts its seconds, a wait its milliseconds, a call nothing, a move started with
// `start` nothing (it runs on while the sequence goes on). A sequence starts each
// part when the one before it has lasted its time (parts that last nothing run at once, in the
// same step); a group side by side starts all its parts at once and lasts as long as the longest.
// What a page plays is bound to its visit: a later part of a sequence does not run once the page
// is left. Whatever else runs moves (the module frame's select and final pages, a scroll list)
// holds a MovePlayer bound the same way, to a visit or to its own lifetime.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/easing.h"
#include "platform/transitions.h"

namespace module {

using platform::Ease;
using platform::TransitionKind;

struct Move {
  enum class Kind { Tween, In, Out, Wait, Call, Sequence, Together, Start };
  Kind kind = Kind::Wait;
  std::string path;        // the element in the content ("": the element it is played on)
  std::string property;    // a tween's property ("x", "alpha")
  double to = 0;           // a tween's end value
  TransitionKind transition = TransitionKind::Fade;
  int from = 5;            // a fly's start point (1..9)
  double seconds = 0;      // a tween's or transition's length
  Ease ease = Ease::StrongOut;
  double ms = 0;           // a wait's length
  std::function<void()> fn;  // a call
  std::vector<Move> parts;   // a sequence's or a group's parts (a started move: the one part)

  // How long the move lasts, in milliseconds.
  double length() const;
};

namespace moves {

// A property tweened to a value.
Move tween(const std::string& property, double to, double seconds, Ease ease = Ease::StrongOut);
// A transition in or out (a fly from or towards a point 1..9).
Move in(TransitionKind kind, double seconds, Ease ease = Ease::StrongOut, int from = 5);
Move out(TransitionKind kind, double seconds, Ease ease = Ease::StrongOut, int from = 5);
// The transitions by name.
inline Move zoomIn(double seconds, Ease ease = Ease::StrongOut) { return in(TransitionKind::Zoom, seconds, ease); }
inline Move zoomOut(double seconds, Ease ease = Ease::StrongOut) { return out(TransitionKind::Zoom, seconds, ease); }
inline Move photoIn(double seconds, Ease ease = Ease::StrongOut) { return in(TransitionKind::Photo, seconds, ease); }
inline Move fadeIn(double seconds, Ease ease = Ease::StrongOut) { return in(TransitionKind::Fade, seconds, ease); }
inline Move fadeOut(double seconds, Ease ease = Ease::StrongOut) { return out(TransitionKind::Fade, seconds, ease); }
inline Move flyIn(int from, double seconds, Ease ease = Ease::StrongOut) { return in(TransitionKind::Fly, seconds, ease, from); }
inline Move flyOut(int to, double seconds, Ease ease = Ease::StrongOut) { return out(TransitionKind::Fly, seconds, ease, to); }
// A wait, and a call.
Move delay(double ms);
Move call(std::function<void()> fn);
// Parts one after another, and parts side by side.
Move seq(std::vector<Move> parts);
Move together(std::vector<Move> parts);
// The move started, lasting nothing itself: a sequence goes on at once while it runs.
Move start(Move move);
// The move (each of its primitives without a path of its own) on the element at a path.
Move at(const std::string& path, Move move);

}  // namespace moves

// Plays moves for one owner. A move with a path acts on what `find` gives for it (nullptr: the
// element is gone and the primitive is skipped; a finder may throw instead); a move played on an
// element acts on it while it lasts. The later parts of a sequence run only while the player
// lasts, `running` holds (none: always) and no stop() has come since the move was played: stop()
// and the player's end cancel the timers that would bring them (so none outlives a module's code).
class MovePlayer {
 public:
  using Finder = std::function<platform::DisplayObject*(const std::string& path)>;
  explicit MovePlayer(Finder find, std::function<bool()> running = {});
  ~MovePlayer() { stop(); }
  MovePlayer(const MovePlayer&) = delete;
  MovePlayer& operator=(const MovePlayer&) = delete;

  void play(const Move& move);
  void play(const Move& move, platform::DisplayObject& element);
  // What is still to come of the moves played so far never runs (an owner's new visit).
  void stop();

 private:
  using Parts = std::shared_ptr<const std::vector<Move>>;
  void play(const Move& move, const std::weak_ptr<platform::DisplayObject>& element, bool onElement);
  void playParts(Parts parts, std::size_t from, std::weak_ptr<platform::DisplayObject> element, bool onElement);
  Finder find_;
  std::function<bool()> running_;
  std::map<std::uint64_t, std::uint64_t> pending_;  // the timers of parts still to come, by ticket
  std::uint64_t lastTicket_ = 0;
};

}  // namespace module
