#pragma once
// The seeded monkey: random player input for the headless runner's `monkey SEED EVENTS RECORD`
// command. Each event is chosen from what the screen offers right now (elements with a hand
// cursor that are hit at their centre, named places to drop things on), with some presses, moves
// and releases anywhere, device keys, background and foreground, and waits. Every event it
// performs is written to RECORD as plain script lines (`at X Y down`, `wait MS`, `key back` ...),
// so the same run replays from the same start without the monkey, and a failing run can be cut
// down line by line (tests/monkey/monkey.sh).
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

namespace shell {

struct MonkeyHooks {
  std::function<void(const std::string& line)> perform;  // runs one script line, as the runner does
  std::function<bool()> quit;                             // the game has quit
};

// Performs `events` random events seeded by `seed`, writing each as script lines to `record`.
void runMonkey(std::uint64_t seed, int events, std::ostream& record, const MonkeyHooks& hooks);

}  // namespace shell
