#pragma once
// Clip libraries: clip classes as data (docs/clip-library.md), loaded at run time. C++ code binds
// behaviour to a class with a factory (a Clip subclass) and checks on load that every frame,
// label and instance name it uses exists.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "display.h"
#include "easing.h"
#include "load_error.h"

namespace platform {

struct Keyframe {
  int frame = 1;
  std::optional<double> x, y, scaleX, scaleY, rotation, alpha;
  Ease ease = Ease::Linear;  // easing from this key to the next
};

struct Layer {
  enum class Kind { Graphic, Clip, Text } kind = Kind::Graphic;
  std::string symbol;     // Graphic: symbol id (file name without .svg)
  std::string className;  // Clip: the class to build
  std::string name;       // instance name ("" = none)
  int first = 1, last = 1;
  // Initial values; keys (if any) animate them over the span.
  double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
  bool visible = true;
  std::vector<Keyframe> keys;
  // Text.
  std::string text, font = "rounded";
  double size = 24, width = 300, height = 40;
  std::uint32_t colour = 0x3b2a20;
  TextAlign align = TextAlign::Left;
  // Values at frame f (keys interpolated with their easing; f may lie between two frames).
  void valuesAt(double f, double& ox, double& oy, double& osx, double& osy, double& orot, double& oalpha) const;
};

class ClipLibrary;

class ClipClass {
 public:
  std::string name;
  int frames = 1;
  std::map<std::string, int> labels;
  std::vector<int> stops;  // frames where a playing clip stops by itself
  bool autoplay = false;   // plays from frame 1 when built
  std::vector<Layer> layers;
  const ClipLibrary* library = nullptr;

  bool hasName(const std::string& instance) const;  // some layer (at any depth) has it
  bool hasLabel(const std::string& l) const { return labels.count(l) != 0; }
  int frameOf(const std::string& label) const;  // throws LoadError
  // Throw LoadError naming file, clip and name if absent.
  void requireLabels(const std::vector<std::string>& ls) const;
  void requireNames(const std::vector<std::string>& names) const;
  void requireFrames(int atLeast) const;
  std::string describe() const;  // "file: clip Name"
};

class ClipLibrary {
 public:
  std::string file;  // the library's JSON path
  std::string symbolDir;
  std::map<std::string, std::unique_ptr<ClipClass>> classes;
  std::vector<std::string> symbols;  // every symbol id the layers use
  std::vector<std::string> soundIds;  // ids the library's "sounds" list declares
};

using ClipFactory = std::function<Clip*(const ClipClass*)>;

// Every loaded library, searched by class name (the shell's and the loaded module's).
class ClassRegistry {
 public:
  // Loads a library file; throws LoadError. Symbols are loaded through the symbol store.
  const ClipLibrary& load(const std::string& file, OwnerId owner = kAppOwner);
  // Parses without registering (used off the game thread by the module loader).
  static std::unique_ptr<ClipLibrary> parse(const std::string& file);
  // The same for a library's text; `file` names it and places its symbol folder.
  static std::unique_ptr<ClipLibrary> parseText(const std::string& text, const std::string& file);
  const ClipLibrary& add(std::unique_ptr<ClipLibrary> lib, OwnerId owner);
  void unloadOwner(OwnerId owner);

  const ClipClass* find(const std::string& className) const;
  const ClipClass& need(const std::string& className) const;  // throws LoadError

  // Binds a C++ subclass to a class name; instances of that class are made by the factory.
  void bind(const std::string& className, ClipFactory factory);
  template <class T>
  void bind(const std::string& className) {
    bind(className, [](const ClipClass* c) -> Clip* { return new T(c); });
  }
  // Makes a clip of a named class (bound subclass or plain Clip); throws LoadError if unknown.
  ClipRef instantiate(const std::string& className) const;
  ClipRef instantiate(const ClipClass* cls) const;

  // Frame actions bound to every clip of a class (also the ones a timeline rebuilds later).
  // The label form throws LoadError if the class lacks the label. Owner-tagged.
  using ClassAction = std::function<void(Clip&)>;
  void onFrame(const std::string& className, int frame, ClassAction fn);
  void onFrame(const std::string& className, const std::string& label, ClassAction fn);
  // Runs the class actions of clip for frame; false if one of them moved the clip elsewhere.
  bool runClassActions(Clip& clip, int frame) const;
  void clear();  // every library, factory and action (tests)

 private:
  struct Entry {
    OwnerId owner;
    std::unique_ptr<ClipLibrary> lib;
  };
  std::vector<Entry> libs_;
  std::map<std::string, std::pair<OwnerId, ClipFactory>> factories_;
  struct Action {
    OwnerId owner;
    int frame;
    ClassAction fn;
  };
  std::map<std::string, std::vector<Action>> actions_;
};

ClassRegistry& classes();

}  // namespace platform
