#pragma once
// The headless script runner: runs the real game without a window or sound device on a virtual
// clock that advances only as the script says, and writes the event log (docs/shell.md).
//
//   cupcake --headless --script FILE [--log FILE] [--store DIR] [--shots DIR] [--settings FILE]
//           [--browser] [--targets FILE]
//
// Exit status: 0 when the script ran to its end (or the game quit), 1 with a message naming the
// line when a command cannot be done, 2 for a wrong command line (a script, log, store or
// screenshot path that cannot be used included) or a number in the script that its command
// cannot use (with the line).
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace shell {

struct ScriptOptions {
  std::string script;
  std::string log;       // "" = standard output
  std::string store;     // the local store's folder ("" = the user's data folder)
  std::string shots;     // screenshot folder ("" = "shots")
  std::string settings;  // deployment settings file ("" = the built-in settings)
  std::string gameRoot;  // the game's files ("" = next to the executable)
  // The device answers as a browser does: the app cannot quit (the exit dialog's quit ends on
  // the "play again" screen, whose tap starts a new session on the same store) and sound waits
  // for the player's first press.
  bool browser = false;
  // Appends what each press and release met (docs/shell.md): the element, its drawn bounds in
  // design units and the overlay buttons it lies under, to measure targets at a screen's size.
  std::string targets;
};

// Parses the arguments after the program name; false (and a message in `error`) when they do
// not form a headless run.
bool parseScriptArgs(const std::vector<std::string>& args, ScriptOptions& out, std::string& error);

// Runs the script; returns the exit status.
int runScript(const ScriptOptions& options);

// A command that cannot be done; the runner reports it with the script line and ends with
// `status`: 1, or kScriptNumberStatus for a number the command cannot use.
struct ScriptError {
  std::string message;
  int status = 1;
};
constexpr int kScriptNumberStatus = 2;

// A number argument: finite, from lo to hi, and whole if `whole`; otherwise throws a ScriptError
// with kScriptNumberStatus (not a number, infinite, NaN, out of the command's range).
double scriptNumber(const std::string& text, double lo, double hi, bool whole = false);

// One headless run of the game driven command by command, as runScript does it (the engine must
// be initialised headless first). A benchmark uses it to play a script up to a moment and then
// measure there.
class ScriptSession {
 public:
  ScriptSession(const ScriptOptions& options, std::ostream& log);
  ~ScriptSession();
  void start();  // launches the shell; throws when the game cannot start
  void run(const std::vector<std::string>& command);  // one script line's words; throws ScriptError
  void finish();  // unloads the module and clears the engine
  bool quit() const;
  // The script said `live`: the rest of the play is the player's, in the window.
  bool live() const;
  // Hands the running game to the window's loop (real time, the device's input), the page
  // polled every frame as before; returns the window's status. In the browser it returns at
  // once and the game goes on from the page's animation frames: the session must then stay.
  int goLive();

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

// The words of one script line (a '#' starts a comment).
std::vector<std::string> scriptTokens(const std::string& line);

}  // namespace shell
