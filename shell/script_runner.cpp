// The headless script runner: one command a line, run on the virtual clock through the test kit,
// with every event of the game written to the event log.
#include "shell/script_runner.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/adverts.h"
#include "platform/clip_library.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "platform/event_log.h"
#include "platform/launch_request.h"
#include "platform/lifecycle.h"
#include "platform/local_store.h"
#include "platform/module_loader.h"
#include "platform/renderer.h"
#include "platform/settings.h"
#include "platform/stage.h"
#include "platform/termination.h"
#include "platform/test_kit.h"
#include "platform/tween.h"
#include "platform/window.h"
#include "shell/app_shell.h"
#include "shell/monkey.h"

namespace shell {

namespace fs = std::filesystem;

bool parseScriptArgs(const std::vector<std::string>& args, ScriptOptions& out, std::string& error) {
  bool headless = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--headless" || a == "--browser") {
      (a == "--headless" ? headless : out.browser) = true;
      continue;
    }
    std::string* target = a == "--script"     ? &out.script
                          : a == "--log"      ? &out.log
                          : a == "--store"    ? &out.store
                          : a == "--shots"    ? &out.shots
                          : a == "--settings" ? &out.settings
                          : a == "--targets"  ? &out.targets
                                              : nullptr;
    if (!target) {
      error = "unknown argument '" + a + "'";
      return false;
    }
    if (i + 1 >= args.size()) {
      error = a + " needs a value";
      return false;
    }
    *target = args[++i];
  }
  if (!headless || out.script.empty()) {
    error = "a headless run needs --headless --script FILE";
    return false;
  }
  return true;
}

namespace {

// The whole word has to be consumed: "250" and "1e3" pass, while "250ms" fails because parsing
// stops at the m. v may be overwritten even when the result is false.
bool isNumber(const std::string& s, double& v) {
  if (s.empty()) return false;
  char* end = nullptr;
  v = std::strtod(s.c_str(), &end);
  return end && *end == 0;
}

std::string shortText(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.15g", v);
  return buf;
}

constexpr double kMostMs = 86400000;  // a day of game time: any longer wait or limit is a slip
constexpr double kMostCoordinate = 10000;
constexpr double kMostEvents = 10000000;
constexpr double kMostSeed = 9007199254740992;  // 2^53: every whole number up to it is exact
constexpr double kMostFrames = 100000;
constexpr double kMostSide = 8192;  // a frame benchmark's width or height in pixels

}  // namespace

double scriptNumber(const std::string& text, double lo, double hi, bool whole) {
  double v;
  if (!isNumber(text, v) || !std::isfinite(v))
    throw ScriptError{"'" + text + "' is not a number", kScriptNumberStatus};
  if (v < lo || v > hi || (whole && v != std::floor(v)))
    throw ScriptError{"'" + text + "' is not " + (whole ? "a whole number" : "a number") + " from " + shortText(lo) +
                          " to " + shortText(hi),
                      kScriptNumberStatus};
  return v;
}

class ScriptSession::Impl {
 public:
  Impl(const ScriptOptions& o, std::ostream& log) : opts_(o), log_(log) {}

  void start() {
    platform::eventLog().setSink([this](double ms, const std::string& kind, const std::string& details) {
      std::string line = kind + (details.empty() ? "" : " " + details);
      lines_.push_back(line);
      log_ << std::llround(ms) << ' ' << line << '\n';
    });
    shell_ = AppShell::launch(platform::makeAdService(platform::settings()));
    platform::setLastSave([shell = shell_.get()] { shell->so_PPG().flush(); });
    kit_ = std::make_unique<platform::TestKit>(true);
    platform::setRestartHandler([this] { restartWanted_ = true; });
    if (!opts_.targets.empty()) recordTargets();
    pollPage();
  }

  // Unloads the module and clears the engine before the program ends, so nothing of the module
  // is left for static destruction.
  void finish() {
    // The game closes with the script or a termination signal: save the store as a normal
    // close does (quit saved it).
    if (shell_ && !platform::lifecycle().quitRequested()) shell_->so_PPG().flush();
    platform::setLastSave({});
    if (shell_) shell_->queue.empty();
    platform::settleModuleLoads();
    kit_.reset();
    platform::resetEngine();
    shell_.reset();
    platform::stopLaunchRequests();
    log_.flush();
    platform::eventLog().setSink({});
    platform::setRestartHandler({});
  }

  // Quit, or asked to end by SIGTERM or SIGINT: either way nothing more runs.
  bool quit() const { return platform::lifecycle().quitRequested() || platform::terminationSignal() != 0; }
  bool live() const { return live_; }

  int goLive() {
    platform::eventLog().write("live");
    return platform::runWindow({}, [this] { pollPage(); });
  }

  void run(const std::vector<std::string>& t) {
    const std::string& cmd = t[0];
    auto need = [&](std::size_t n) {
      if (t.size() < n + 1) throw ScriptError{cmd + " needs " + std::to_string(n) + " argument(s)"};
    };
    auto ms = [&](const std::string& s) { return scriptNumber(s, 0, kMostMs); };
    try {
      if (cmd == "wait") {
        need(1);
        advance(ms(t[1]));
      } else if (cmd == "until") {
        need(1);
        double limit = 60000, v;
        std::size_t last = t.size();
        if (t.size() >= 3 && isNumber(t.back(), v)) {
          limit = ms(t.back());
          --last;
        }
        std::string text;
        for (std::size_t i = 1; i < last; ++i) text += (i > 1 ? " " : "") + t[i];
        std::size_t from = lines_.size();
        waitFor([&] {
          for (std::size_t i = from; i < lines_.size(); ++i)
            if (lines_[i].compare(0, text.size(), text) == 0) return true;
          return false;
        }, limit, "a log line starting with '" + text + "'");
      } else if (cmd == "until-target") {
        need(1);
        double limit = t.size() >= 3 ? ms(t[2]) : 60000;
        waitFor([&] { return kit_->hittable(t[1]); }, limit, "'" + t[1] + "' to be visible and hit at its centre");
      } else if (cmd == "tap") {
        need(1);
        kit_->tap(t[1]);
      } else if (cmd == "down") {
        need(1);
        kit_->down(t[1]);
      } else if (cmd == "move") {
        need(1);
        kit_->move(t[1]);
      } else if (cmd == "up") {
        need(1);
        kit_->up(t[1]);
      } else if (cmd == "drag") {
        need(2);
        kit_->drag(t[1], t[2]);
      } else if (cmd == "swipe") {
        need(2);
        kit_->swipe(std::vector<std::string>(t.begin() + 1, t.end()));
      } else if (cmd == "at") {
        need(3);
        double x = scriptNumber(t[1], 0, kMostCoordinate), y = scriptNumber(t[2], 0, kMostCoordinate);
        if (t[3] == "down") kit_->downAt(x, y);
        else if (t[3] == "move") kit_->moveAt(x, y);
        else if (t[3] == "up") kit_->upAt(x, y);
        else throw ScriptError{"at X Y needs down, move or up"};
      } else if (cmd == "key") {
        need(1);
        if (t[1] == "back") platform::lifecycle().key(platform::DeviceKey::Back);
        else if (t[1] == "menu") platform::lifecycle().key(platform::DeviceKey::Menu);
        else throw ScriptError{"key needs back or menu"};
      } else if (cmd == "background") {
        platform::lifecycle().deactivate();
      } else if (cmd == "foreground") {
        platform::lifecycle().activate();
      } else if (cmd == "quit") {
        platform::lifecycle().quit();
      } else if (cmd == "live") {
        live_ = true;
      } else if (cmd == "mark") {
        std::string text;
        for (std::size_t i = 1; i < t.size(); ++i) text += (i > 1 ? " " : "") + t[i];
        platform::eventLog().write("mark", text);
      } else if (cmd == "monkey") {
        need(3);
        auto seed = static_cast<std::uint64_t>(scriptNumber(t[1], 0, kMostSeed, true));
        auto events = static_cast<int>(scriptNumber(t[2], 0, kMostEvents, true));
        std::ofstream record(t[3], std::ios::app);
        if (!record) throw ScriptError{"cannot write " + t[3]};
        MonkeyHooks hooks{[this](const std::string& line) { run(scriptTokens(line)); }, [this] { return quit(); }};
        runMonkey(seed, events, record, hooks);
      } else if (cmd == "frames") {
        // A benchmark: N frames of the screen drawn whole at W x H on the software renderer, one
        // design frame apart; logs "frames W H median MS slowest MS" (bench/web_bench.mjs).
        need(3);
        int n = std::max(1, static_cast<int>(scriptNumber(t[1], 0, kMostFrames, true)));
        int w = std::max(16, static_cast<int>(scriptNumber(t[2], 0, kMostSide, true)));
        int h = std::max(16, static_cast<int>(scriptNumber(t[3], 0, kMostSide, true)));
        auto renderer = platform::makeHeadlessRenderer(w, h);
        renderer->render(platform::stage().root());  // rasterizes the art at this size first
        std::vector<double> ms;
        for (int i = 0; i < n && !quit(); ++i) {
          advance(1000.0 / platform::Clock::kDesignFrameRate);
          auto t0 = std::chrono::steady_clock::now();
          renderer->render(platform::stage().root());
          ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        }
        std::vector<double> sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        char text[96];
        std::snprintf(text, sizeof text, "%d %d median %.2f slowest %.2f", w, h, sorted[sorted.size() / 2], sorted.back());
        platform::eventLog().write("frames", text);
      } else if (cmd == "screenshot") {
        need(1);
        if (t.size() > 3 || (t.size() > 2 && t[2] != "changed")) throw ScriptError{"screenshot takes NAME [changed]"};
        std::string dir = opts_.shots.empty() ? "shots" : opts_.shots;
        std::error_code ec;
        fs::create_directories(dir, ec);
        std::string file = (fs::path(dir) / (t[1] + ".png")).string();
        if (std::string bad = kit_->galleryShot(file, t.size() > 2); !bad.empty()) throw ScriptError{bad};
      } else {
        throw ScriptError{"unknown command '" + cmd + "'"};
      }
    } catch (const platform::TestKitError& e) {
      throw ScriptError{e.what()};
    }
    pollPage();
    // The "play again" screen's tap: the game starts anew on the store it left, as a reloaded
    // page does.
    if (restartWanted_) {
      restartWanted_ = false;
      finish();
      page_.clear();
      start();
    }
  }

 private:
  // Advances the game clock one frame step at a time, watching the module's page after each.
  void advance(double ms) {
    const double step = 1000.0 / platform::Clock::kDesignFrameRate;
    // The tolerance ends the loop when repeated subtraction leaves a tiny remainder instead of
    // zero. The last step is shortened to fit: with a step of 40 ms, "wait 100" advances by 40, 40
    // and 20. A quit ends it early.
    while (ms > 1e-9 && !quit()) {
      double s = std::min(ms, step);
      platform::clock().advance(s);
      ms -= s;
      pollPage();
    }
  }

  template <class Pred>
  void waitFor(Pred pred, double limit, const std::string& what) {
    double waited = 0;
    // The condition is tested before the limit, so one that becomes true in the last slice still
    // succeeds. Time is counted in slices of 10 ms: a limit of 25 times out once 30 have passed. A
    // quit returns without an error.
    while (!pred()) {
      if (quit()) return;
      if (waited >= limit)
        throw ScriptError{"timed out after " + std::to_string(std::llround(limit)) + " ms waiting for " + what};
      advance(10);
      waited += 10;
    }
  }

  // One line per press and release on the surface: "down|up PAGE NAME FRAME HAND X Y W H RW RH
  // OVER", where NAME is the target's dotted path from its nearest named ancestors, FRAME the look
  // it shows (0 if it is not a clip), HAND whether it (or an ancestor) shows the hand cursor,
  // X Y W H its drawn bounds in design units, RW RH its size at rest (a press during a zoom-in
  // meets it smaller than the child sees it once it is in place), and OVER the visible overlay
  // buttons (newmenu, mute_mc) whose bounds meet them, "-" if none.
  void recordTargets() {
    auto write = [this](const char* kind, platform::PointerEvent& e) {
      platform::DisplayObject* t = e.target;
      if (!t) return;
      std::string name;
      int names = 0;
      for (platform::DisplayObject* p = t; p && names < 3; p = p->parent())
        if (!p->name.empty()) {
          name = p->name + (name.empty() ? "" : "." + name);
          ++names;
        }
      bool hand = false;
      for (platform::DisplayObject* p = t; p; p = p->parent()) hand = hand || p->handCursor;
      auto b = t->stageBounds();
      if (!b) return;
      std::string over;
      for (const char* o : {"newmenu", "mute_mc"}) {
        platform::DisplayObject* btn = kit_->find(o);
        if (!btn || btn == t || !btn->shownOnStage()) continue;
        bool inside = false;
        for (platform::DisplayObject* p = t; p; p = p->parent()) inside = inside || p == btn;
        if (auto ob = btn->stageBounds(); !inside && ob && ob->intersects(*b)) over += (over.empty() ? "" : ",") + std::string(o);
      }
      auto rest = restBounds(*t);
      std::ofstream out(opts_.targets, std::ios::app);
      platform::Clip* c = t->asClip();
      out << kind << ' ' << (page_.empty() ? "-" : page_) << ' ' << (name.empty() ? "-" : name) << ' '
          << (c ? c->currentFrame() : 0) << ' ' << hand << ' ' << b->x << ' ' << b->y << ' ' << b->w << ' ' << b->h
          << ' ' << (rest ? rest->w : 0) << ' ' << (rest ? rest->h : 0) << ' ' << (over.empty() ? "-" : over) << '\n';
    };
    auto& root = platform::stage().root();
    root.on(platform::PointerKind::Down, "runner.targets", [write](platform::PointerEvent& e) { write("down", e); });
    root.on(platform::PointerKind::Up, "runner.targets", [write](platform::PointerEvent& e) { write("up", e); });
  }

  // The element's bounds once the scale tweens under way on it and its ancestors have ended.
  static std::optional<platform::Rect> restBounds(platform::DisplayObject& t) {
    std::vector<std::pair<double*, double>> saved;
    for (platform::DisplayObject* p = &t; p; p = p->parent())
      for (auto [property, field] : {std::pair{"scaleX", &p->scaleX}, std::pair{"scaleY", &p->scaleY}})
        if (auto to = platform::tweens().goingTo(p, property)) {
          saved.emplace_back(field, *field);
          *field = *to;
        }
    auto b = t.stageBounds();
    for (auto& [field, value] : saved) *field = value;
    return b;
  }

  // "page LABEL" whenever the loaded module's root clip changes its current label.
  void pollPage() {
    std::string label = shell_ ? shell_->pageLabel() : "";
    if (label != page_ && !label.empty()) platform::eventLog().write("page", label);
    page_ = label;
  }

  const ScriptOptions& opts_;
  std::ostream& log_;
  std::vector<std::string> lines_;
  std::shared_ptr<AppShell> shell_;
  std::unique_ptr<platform::TestKit> kit_;
  std::string page_;
  bool restartWanted_ = false;
  bool live_ = false;
};

ScriptSession::ScriptSession(const ScriptOptions& options, std::ostream& log)
    : impl_(std::make_unique<Impl>(options, log)) {}
ScriptSession::~ScriptSession() = default;
void ScriptSession::start() { impl_->start(); }
void ScriptSession::run(const std::vector<std::string>& command) { impl_->run(command); }
void ScriptSession::finish() { impl_->finish(); }
bool ScriptSession::quit() const { return impl_->quit(); }
bool ScriptSession::live() const { return impl_->live(); }
int ScriptSession::goLive() { return impl_->goLive(); }

std::vector<std::string> scriptTokens(const std::string& line) {
  std::string text = line.substr(0, line.find('#'));
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

namespace {
// Why a folder named on the command line cannot be used ("" if it can); creates it if missing.
std::string folderProblem(const std::string& dir) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (!fs::is_directory(dir)) return ec ? ec.message() : "not a folder";
  return "";
}
}  // namespace

int runScript(const ScriptOptions& o) {
  // A path that cannot be used is a wrong command line: a message and status 2.
  auto badPath = [](const std::string& what) {
    std::cerr << "cupcake: " << what << '\n';
    return 2;
  };
  std::ifstream script(o.script);
  if (!script || fs::is_directory(o.script)) return badPath("cannot read script " + o.script);
  std::vector<std::string> lines;
  for (std::string l; std::getline(script, l);) lines.push_back(l);

  auto logFile = std::make_unique<std::ofstream>();
  if (!o.log.empty()) {
    fs::path parent = fs::path(o.log).parent_path();
    if (!parent.empty())
      if (std::string why = folderProblem(parent.string()); !why.empty())
        return badPath("cannot write log " + o.log + ": its folder " + parent.string() + ": " + why);
    if (fs::is_directory(o.log)) return badPath("cannot write log " + o.log + ": it is a folder");
    logFile->open(o.log);
    if (!*logFile) return badPath("cannot write log " + o.log);
  }
  std::ostream& log = o.log.empty() ? std::cout : *logFile;
  if (!o.store.empty())
    if (std::string why = folderProblem(o.store); !why.empty())
      return badPath("cannot use store folder " + o.store + ": " + why);
  if (!o.shots.empty() && fs::exists(o.shots) && !fs::is_directory(o.shots))
    return badPath("cannot use screenshot folder " + o.shots + ": not a folder");

  platform::initEngine({true, o.gameRoot});
  if (o.browser) platform::deviceTraits() = {false, true};
  if (!o.store.empty()) platform::setStoreFolderOverride(o.store);
  try {
    if (!o.settings.empty()) platform::settings() = platform::loadSettingsFile(o.settings, platform::settings());
  } catch (const std::exception& e) {
    std::cerr << "cupcake: " << e.what() << '\n';
    return 1;
  }

  auto session = std::make_unique<ScriptSession>(o, log);
  ScriptSession& runner = *session;
  try {
    runner.start();
  } catch (const std::exception& e) {
    std::cerr << "cupcake: the game cannot start: " << e.what() << '\n';
    runner.finish();
    return 1;
  }
  for (std::size_t i = 0; i < lines.size() && !runner.quit() && !runner.live(); ++i) {
    auto t = scriptTokens(lines[i]);
    if (t.empty()) continue;
    try {
      runner.run(t);
    } catch (const ScriptError& e) {
      std::cerr << o.script << ":" << i + 1 << ": " << e.message << '\n';
      runner.finish();
      return e.status;
    }
  }
  int status = 0;
  if (runner.live() && !runner.quit()) {
    status = runner.goLive();
#ifdef __EMSCRIPTEN__
    // The page's animation frames go on with this session and its log.
    if (status == 0) {
      (void)session.release();
      (void)logFile.release();
      return 0;
    }
#endif
  }
  runner.finish();
  return platform::terminationSignal() ? 128 + platform::terminationSignal() : status;
}

}  // namespace shell
