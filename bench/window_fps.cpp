// The real game in a real window: the home menu's drawn frames per second and the process's CPU
// time, first while nothing moves on it, then while a tween moves one of its buttons (so every
// refresh has something new to draw), then while the shell's curtain closes over it (the whole
// screen moving). Needs a display, for example:
//
//   SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy xvfb-run -s "-screen 0 1280x800x24" build/bench_window_fps
//
// A first headless run in the same store accepts the consent, so the window run is a later run
// (splash, intro, then the home menu). CPU is user + system time of every thread of the process
// (the decoding threads and the sound mixer included) over wall time.
#include <SDL2/SDL.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>

#include "platform/adverts.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/event_log.h"
#include "platform/lifecycle.h"
#include "platform/local_store.h"
#include "platform/module_loader.h"
#include "platform/settings.h"
#include "platform/stage.h"
#include "platform/transitions.h"
#include "platform/window.h"
#include "shell/app_shell.h"
#include "shell/script_runner.h"

namespace fs = std::filesystem;
using namespace platform;

namespace {

constexpr double kSettleS = 3, kMeasureS = 6;

double cpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_utime.tv_sec + u.ru_utime.tv_usec / 1e6 + u.ru_stime.tv_sec + u.ru_stime.tv_usec / 1e6;
}

double wallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Plays the consent away headless, so the store holds a later run.
void acceptConsent(const fs::path& store) {
  initEngine({true, GAME_ROOT});
  setStoreFolderOverride(store.string());
  std::ostringstream log;
  shell::ScriptOptions opts;
  opts.script = "consent";
  shell::ScriptSession session(opts, log);
  session.start();
  for (const char* line : {"until-target btnAgree 2000", "tap btnAgree", "wait 500"}) session.run(shell::scriptTokens(line));
  session.finish();
  resetEngine();
}

struct Window {
  double wall, cpu;
  std::uint64_t drawn, passes;
};

Window now() { return {wallSeconds(), cpuSeconds(), windowStats().drawn, windowStats().passes}; }

void report(const char* what, const Window& a, const Window& b) {
  double s = b.wall - a.wall;
  std::printf("%-34s %.1f drawn frames/s, %.1f passes/s, CPU %.1f%% of a core (over %.1f s)\n", what,
              (b.drawn - a.drawn) / s, (b.passes - a.passes) / s, 100 * (b.cpu - a.cpu) / s, s);
  std::fflush(stdout);
}

}  // namespace

int main() {
  if (std::string problem = displayProblem(); !problem.empty()) {
    std::printf("no window here (%s): nothing measured\n", problem.c_str());
    return 0;
  }
  fs::path store = fs::temp_directory_path() / ("cupcake-bench-window-" + std::to_string(::getpid()));
  fs::create_directories(store);
  acceptConsent(store);

  initEngine({false, GAME_ROOT});
  setStoreFolderOverride(store.string());
  bool home = false;
  eventLog().setSink([&](double, const std::string& kind, const std::string& details) {
    if (kind == "screen" && details == "home") home = true;
  });
  useRecordingAudio();
  auto shell = shell::AppShell::launch(makeAdService(settings()));

  enum class Phase { Starting, Settling, Idle, Moving, Curtain, Done } phase = Phase::Starting;
  double phaseStart = wallSeconds();
  Window mark{};
  int status = runWindow({}, [&] {
    double t = wallSeconds() - phaseStart;
    switch (phase) {
      case Phase::Starting:
        if (home && stage().root().find("b1")) {
          phase = Phase::Settling;
          phaseStart = wallSeconds();
        } else if (t > 60) {
          std::printf("the home menu did not come within a minute\n");
          lifecycle().quit();
        }
        break;
      case Phase::Settling:
        if (t >= kSettleS) {
          phase = Phase::Idle;
          phaseStart = wallSeconds();
          mark = now();
        }
        break;
      case Phase::Idle:
        if (t >= kMeasureS) {
          report("home menu, nothing touched", mark, now());
          if (DisplayObject* b = stage().root().find("b1")) tweenTo(*b, "y", b->y + 60, kMeasureS + 1, Ease::Linear);
          phase = Phase::Moving;
          phaseStart = wallSeconds();
          mark = now();
        }
        break;
      case Phase::Moving:
        if (t >= kMeasureS) {
          report("home menu, a button tweening", mark, now());
          // The shell's curtain (the whole screen) closing over the menu, slowly enough to move on
          // every refresh of the measurement.
          if (DisplayObject* col = stage().root().find("col")) tweenTo(*col, "y", 300, kMeasureS + 1, Ease::Linear);
          phase = Phase::Curtain;
          phaseStart = wallSeconds();
          mark = now();
        }
        break;
      case Phase::Curtain:
        if (t >= kMeasureS) {
          report("the curtain closing (a tween)", mark, now());
          phase = Phase::Done;
          lifecycle().quit();
        }
        break;
      case Phase::Done:
        break;
    }
  });
  shell->queue.empty();
  settleModuleLoads();
  resetEngine();
  fs::remove_all(store);
  return status;
}
