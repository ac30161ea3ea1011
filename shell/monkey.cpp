// The seeded monkey (shell/monkey.h).
#include "shell/monkey.h"

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/stage.h"

namespace shell {

namespace {

constexpr double kViewW = 1024, kViewH = 600;

struct Spot {
  double x, y;
};

bool inView(double x, double y) { return x >= 0 && y >= 0 && x < kViewW && y < kViewH; }

// The exit dialog's quit button ends the run; the monkey leaves it alone so that a run goes on.
bool isQuitButton(const platform::DisplayObject& d) {
  return d.name == "btn3" && d.parent() && d.parent()->name == "mv_exit";
}

// What the screen offers: `taps` are elements with a hand cursor hit at their centre, `places`
// are named elements of a moderate size (drop targets, tap areas, paths) wherever they are seen.
void collect(platform::DisplayObject& d, std::vector<Spot>& taps, std::vector<Spot>& places) {
  if (!d.visible || d.alpha <= 0) return;
  if (isQuitButton(d)) return;
  if (!d.name.empty() && d.pointerEnabled) {
    if (auto b = d.stageBounds()) {
      const double cx = b->cx(), cy = b->cy();
      if (inView(cx, cy)) {
        if (d.handCursor) {
          platform::DisplayObject* t = platform::stage().targetAt(cx, cy);
          if (t && (t == &d || d.contains(t))) taps.push_back({cx, cy});
        } else if (b->w * b->h < kViewW * kViewH / 4) {
          places.push_back({cx, cy});
        }
      }
    }
  }
  if (!d.pointerChildren && d.handCursor) return;
  for (const auto& c : d.children()) collect(*c, taps, places);
}

class Monkey {
 public:
  Monkey(std::uint64_t seed, std::ostream& record, const MonkeyHooks& hooks)
      : rng_(seed), record_(record), hooks_(hooks) {}

  void step() {
    std::vector<Spot> taps, places;
    collect(platform::stage().root(), taps, places);
    const int roll = uniform(0, 99);
    if (roll < 38 && !taps.empty()) {
      tapAt(pick(taps));
    } else if (roll < 55 && !taps.empty()) {
      // A drag from something offered to a place (or anywhere), in a few moves.
      Spot from = pick(taps);
      Spot to = !places.empty() && uniform(0, 3) > 0 ? pick(places) : anywhere();
      pointer("down", from);
      glide(from, to, uniform(2, 10));
      if (uniform(0, 5) > 0) pointer("up", to);
    } else if (roll < 60) {
      // A swipe through several places within one press.
      Spot at = taps.empty() ? anywhere() : pick(taps);
      pointer("down", at);
      for (int leg = uniform(2, 4); leg > 0; --leg) {
        Spot next = !places.empty() && uniform(0, 2) > 0 ? pick(places) : anywhere();
        glide(at, next, uniform(3, 8));
        at = next;
      }
      pointer("up", at);
    } else if (roll < 72) {
      const char* kinds[] = {"down", "move", "up", "move"};
      pointer(kinds[uniform(0, 3)], uniform(0, 2) == 0 && !places.empty() ? pick(places) : anywhere());
    } else if (roll < 75) {
      line("key back");
    } else if (roll < 77) {
      line("key menu");
    } else if (roll < 79) {
      line("background");
      wait(uniform(0, 3) == 0 ? uniform(500, 5000) : uniform(0, 300));
      line("foreground");
    } else if (roll < 95) {
      wait(uniform(20, 1500));
    } else {
      wait(uniform(2000, 8000));
    }
    if (uniform(0, 2) == 0) wait(uniform(0, 120));
  }

 private:
  int uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  Spot pick(const std::vector<Spot>& v) {
    Spot s = v[static_cast<std::size_t>(uniform(0, static_cast<int>(v.size()) - 1))];
    // A little off the centre, as a finger would land.
    return {s.x + uniform(-6, 6), s.y + uniform(-6, 6)};
  }
  Spot anywhere() { return {double(uniform(0, int(kViewW) - 1)), double(uniform(0, int(kViewH) - 1))}; }

  void line(const std::string& text) {
    if (hooks_.quit()) return;
    record_ << text << '\n';
    hooks_.perform(text);
  }
  void pointer(const char* kind, Spot s) {
    // A finger lands inside the view (a jittered centre near an edge could fall outside it).
    s.x = std::clamp(s.x, 0.0, kViewW - 1);
    s.y = std::clamp(s.y, 0.0, kViewH - 1);
    // Leave the quit button alone here too.
    if (platform::DisplayObject* t = platform::stage().targetAt(s.x, s.y); t && isQuitButton(*t)) return;
    char buf[64];
    std::snprintf(buf, sizeof buf, "at %.0f %.0f %s", s.x, s.y, kind);
    line(buf);
  }
  void tapAt(Spot s) {
    pointer("down", s);
    if (uniform(0, 3) == 0) wait(uniform(10, 400));
    pointer("up", s);
  }
  void glide(Spot from, Spot to, int steps) {
    for (int i = 1; i <= steps; ++i) {
      pointer("move", {from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
      if (uniform(0, 3) == 0) wait(uniform(10, 80));
    }
  }
  void wait(int ms) { line("wait " + std::to_string(ms)); }

  std::mt19937_64 rng_;
  std::ostream& record_;
  const MonkeyHooks& hooks_;
};

}  // namespace

void runMonkey(std::uint64_t seed, int events, std::ostream& record, const MonkeyHooks& hooks) {
  Monkey monkey(seed, record, hooks);
  for (int i = 0; i < events && !hooks.quit(); ++i) {
    monkey.step();
    record.flush();  // a crash leaves the record up to the event that caused it
  }
}

}  // namespace shell
