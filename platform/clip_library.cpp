/*
 * Turns the JSON text of a clip library into classes, layers and keyframes, keeps the accepted
 * libraries, and builds clips from them. Parsing touches no registry state: it throws LoadError at
 * the first bad field, and a library enters the registry through add, which checks class names
 * across libraries and loads the symbols before it takes ownership. From then on find serves
 * instantiate, hasName and the onFrame calls by class name. Libraries, factories and frame actions
 * each carry an owner id, by which unloadOwner drops them. ClipClass objects live inside their
 * library, so pointers to them end with it.
 */
#include "clip_library.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "regular_file.h"
#include "symbols.h"

namespace platform {

namespace fs = std::filesystem;
using nlohmann::json;

// ---- layers and classes ----------------------------------------------------------------------

void Layer::valuesAt(double f, double& ox, double& oy, double& osx, double& osy, double& orot, double& oalpha) const {
  // The layer's own values go out first, so a property that no key sets keeps them.
  ox = x;
  oy = y;
  osx = scaleX;
  osy = scaleY;
  orot = rotation;
  oalpha = alpha;
  if (keys.empty()) return;
  // Each property is interpolated on its own from the keys that set it: prev is the last one at or
  // before f, next the first one after it. This relies on the keys being sorted by frame. With x
  // keys of 10 at frame 1 and 30 at frame 5 and a linear ease, f = 2 gives t = 0.25 and x = 15.
  auto interp = [&](std::optional<double> Keyframe::*member, double& out) {
    const Keyframe* prev = nullptr;
    const Keyframe* next = nullptr;
    for (const auto& k : keys) {
      if (!(k.*member)) continue;
      if (k.frame <= f) prev = &k;
      else if (!next) next = &k;
    }
    if (!prev && !next) return;
    // Outside the keyed range the nearest key's value holds, so before its first key a property
    // takes that key's value and not the layer's own.
    if (!prev) { out = *(next->*member); return; }
    if (!next) { out = *(prev->*member); return; }
    // prev is at or before f and next is after it, so the divisor is at least 1 and t stays in [0,
    // 1). The earlier key supplies the easing.
    double t = double(f - prev->frame) / double(next->frame - prev->frame);
    double a = *(prev->*member), b = *(next->*member);
    out = a + (b - a) * applyEase(prev->ease, t);
  };
  interp(&Keyframe::x, ox);
  interp(&Keyframe::y, oy);
  interp(&Keyframe::scaleX, osx);
  interp(&Keyframe::scaleY, osy);
  interp(&Keyframe::rotation, orot);
  interp(&Keyframe::alpha, oalpha);
}

std::string ClipClass::describe() const { return (library ? library->file : std::string("?")) + ": clip " + name; }

int ClipClass::frameOf(const std::string& label) const {
  auto it = labels.find(label);
  if (it == labels.end()) throw LoadError(describe() + ": no label '" + label + "'");
  return it->second;
}

// Goes depth-first through the layers and follows Clip layers into their classes. The seen set
// ends the walk on classes that contain themselves, directly or through others. Nested classes are
// looked up in the registry, so names inside them are found once their library has been added; a
// class that is not found counts as lacking the name.
bool ClipClass::hasName(const std::string& instance) const {
  std::set<const ClipClass*> seen;
  std::function<bool(const ClipClass*)> walk = [&](const ClipClass* c) {
    if (!c || !seen.insert(c).second) return false;
    for (auto& l : c->layers) {
      if (l.name == instance) return true;
      if (l.kind == Layer::Kind::Clip && walk(classes().find(l.className))) return true;
    }
    return false;
  };
  return walk(this);
}

// frameOf is called for its throw; the frame it returns is not needed.
void ClipClass::requireLabels(const std::vector<std::string>& ls) const {
  for (auto& l : ls) frameOf(l);
}

void ClipClass::requireNames(const std::vector<std::string>& names) const {
  for (auto& n : names)
    if (!hasName(n)) throw LoadError(describe() + ": no instance '" + n + "'");
}

void ClipClass::requireFrames(int atLeast) const {
  if (frames < atLeast) throw LoadError(describe() + ": has " + std::to_string(frames) + " frames, needs " +
                                        std::to_string(atLeast));
}

// ---- parsing ---------------------------------------------------------------------------------

namespace {

// An absent key gives the fallback, but a key that is present with another type, null included,
// throws.
double num(const json& j, const char* key, double fallback, const std::string& where) {
  if (!j.contains(key)) return fallback;
  if (!j[key].is_number()) throw LoadError(where + ": '" + key + "' is not a number");
  return j[key].get<double>();
}

std::uint32_t colour(const json& j, const std::string& where) {
  if (!j.contains("colour")) return 0x3b2a20;
  if (!j["colour"].is_string()) throw LoadError(where + ": 'colour' is not \"#rrggbb\"");
  std::string s = j["colour"].get<std::string>();
  // These checks come first so that stoul cannot fail or stop early: "#3b2a20" leaves "3b2a20",
  // read in base 16 as 0x3b2a20.
  if (s.size() != 7 || s[0] != '#' || s.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
    throw LoadError(where + ": 'colour' is not \"#rrggbb\"");
  return static_cast<std::uint32_t>(std::stoul(s.substr(1), nullptr, 16));
}

void readKey(const json& k, Keyframe& kf, const std::string& where) {
  if (!k.is_object() || !k.contains("frame") || !k["frame"].is_number_integer())
    throw LoadError(where + ": a key needs a whole 'frame'");
  kf.frame = k["frame"].get<int>();
  // A property the key leaves out stays empty, and valuesAt then passes over this key for that
  // property.
  auto opt = [&](const char* key, std::optional<double>& out) {
    if (k.contains(key)) {
      if (!k[key].is_number()) throw LoadError(where + ": key '" + key + "' is not a number");
      out = k[key].get<double>();
    }
  };
  opt("x", kf.x);
  opt("y", kf.y);
  opt("scaleX", kf.scaleX);
  opt("scaleY", kf.scaleY);
  opt("rotation", kf.rotation);
  opt("alpha", kf.alpha);
  // Read after 'scaleX' and 'scaleY', so in a key that has all three it replaces both.
  if (k.contains("scale")) {
    if (!k["scale"].is_number()) throw LoadError(where + ": key 'scale' is not a number");
    kf.scaleX = kf.scaleY = k["scale"].get<double>();
  }
  if (k.contains("ease")) {
    if (!k["ease"].is_string() || !easeFromName(k["ease"].get<std::string>(), kf.ease))
      throw LoadError(where + ": unknown ease '" + k["ease"].dump() + "'");
  }
}

// cls must already hold its frame count, since the default span and the range check use it. index
// counts from 0, the layer number in messages from 1.
Layer readLayer(const json& j, const ClipClass& cls, std::size_t index) {
  std::string where = cls.describe() + ": layer " + std::to_string(index + 1);
  if (!j.is_object()) throw LoadError(where + ": not an object");
  Layer l;
  // Summing the three tests rejects a layer with no content as well as one with two kinds, so the
  // final else below can take 'text' for granted.
  int kinds = int(j.contains("symbol")) + int(j.contains("class")) + int(j.contains("text"));
  if (kinds != 1) throw LoadError(where + ": needs exactly one of 'symbol', 'class', 'text'");
  if (j.contains("name")) {
    if (!j["name"].is_string()) throw LoadError(where + ": 'name' is not text");
    l.name = j["name"].get<std::string>();
    where += " (" + l.name + ")";
  }
  if (j.contains("symbol")) {
    if (!j["symbol"].is_string()) throw LoadError(where + ": 'symbol' is not text");
    l.kind = Layer::Kind::Graphic;
    l.symbol = j["symbol"].get<std::string>();
  } else if (j.contains("class")) {
    if (!j["class"].is_string()) throw LoadError(where + ": 'class' is not text");
    l.kind = Layer::Kind::Clip;
    l.className = j["class"].get<std::string>();
  } else {
    if (!j["text"].is_string()) throw LoadError(where + ": 'text' is not text");
    l.kind = Layer::Kind::Text;
    l.text = j["text"].get<std::string>();
    l.size = num(j, "size", 24, where);
    l.width = num(j, "width", 300, where);
    l.height = num(j, "height", 40, where);
    l.colour = colour(j, where);
    if (j.contains("font")) {
      // A value that is not text becomes "", which matches no font name and so ends in the same
      // error.
      std::string f = j["font"].is_string() ? j["font"].get<std::string>() : "";
      if (f != "rounded" && f != "rounded-bold") throw LoadError(where + ": unknown font '" + f + "'");
      l.font = f;
    }
    if (j.contains("align")) {
      std::string a = j["align"].is_string() ? j["align"].get<std::string>() : "";
      if (a == "left") l.align = TextAlign::Left;
      else if (a == "center") l.align = TextAlign::Center;
      else if (a == "right") l.align = TextAlign::Right;
      else throw LoadError(where + ": unknown align '" + a + "'");
    }
  }
  // Without 'frames' the layer spans the whole clip. A single number 5 gives 5..5, and [3, 8]
  // gives 3..8, both ends included.
  l.first = 1;
  l.last = cls.frames;
  if (j.contains("frames")) {
    const json& f = j["frames"];
    if (f.is_number_integer()) {
      l.first = l.last = f.get<int>();
    } else if (f.is_array() && f.size() == 2 && f[0].is_number_integer() && f[1].is_number_integer()) {
      l.first = f[0].get<int>();
      l.last = f[1].get<int>();
    } else {
      throw LoadError(where + ": 'frames' must be a frame or [first, last]");
    }
  }
  if (l.first < 1 || l.last > cls.frames || l.first > l.last)
    throw LoadError(where + ": frames " + std::to_string(l.first) + ".." + std::to_string(l.last) +
                    " outside 1.." + std::to_string(cls.frames));
  l.x = num(j, "x", 0, where);
  l.y = num(j, "y", 0, where);
  // 'scale' is the fallback for both axes, and an axis given by itself wins: scale 2 with scaleX 3
  // gives scaleX 3 and scaleY 2.
  double s = num(j, "scale", 1, where);
  l.scaleX = num(j, "scaleX", s, where);
  l.scaleY = num(j, "scaleY", s, where);
  l.rotation = num(j, "rotation", 0, where);
  l.alpha = num(j, "alpha", 1, where);
  if (j.contains("visible")) {
    if (!j["visible"].is_boolean()) throw LoadError(where + ": 'visible' is not true or false");
    l.visible = j["visible"].get<bool>();
  }
  if (j.contains("keys")) {
    if (!j["keys"].is_array()) throw LoadError(where + ": 'keys' is not a list");
    for (auto& k : j["keys"]) {
      Keyframe kf;
      readKey(k, kf, where);
      if (kf.frame < l.first || kf.frame > l.last)
        throw LoadError(where + ": key frame " + std::to_string(kf.frame) + " outside its span");
      l.keys.push_back(kf);
    }
    // The file may list keys in any order, but valuesAt picks its neighbours by scanning them in
    // frame order.
    std::sort(l.keys.begin(), l.keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.frame < b.frame; });
  }
  return l;
}

}  // namespace

std::unique_ptr<ClipLibrary> ClassRegistry::parse(const std::string& file) {
  std::string text, problem;
  if (!readRegularFile(file, text, problem)) throw LoadError(file + ": cannot open the clip library (" + problem + ")");
  return parseText(text, file);
}

// The library under construction is held by a unique_ptr, so a throw part way frees it. Whether
// the classes named by Clip layers exist is left to add, because they may come from another
// library.
std::unique_ptr<ClipLibrary> ClassRegistry::parseText(const std::string& text, const std::string& file) {
  json doc;
  try {
    doc = json::parse(text);
  } catch (const std::exception& e) {
    throw LoadError(file + ": not valid JSON (" + e.what() + ")");
  }
  if (!doc.is_object() || !doc.contains("classes") || !doc["classes"].is_object())
    throw LoadError(file + ": needs an object 'classes'");
  auto lib = std::make_unique<ClipLibrary>();
  lib->file = file;
  std::string dir = fs::path(file).parent_path().string();
  std::string symDir = "art";
  if (doc.contains("symbols")) {
    if (!doc["symbols"].is_string()) throw LoadError(file + ": 'symbols' is not text");
    symDir = doc["symbols"].get<std::string>();
  }
  // The symbol folder is relative to the library file: "data/ui.json" without 'symbols' gives
  // "data/art".
  lib->symbolDir = (fs::path(dir) / symDir).lexically_normal().string();
  std::set<std::string> syms;
  for (auto& [name, cj] : doc["classes"].items()) {
    auto cls = std::make_unique<ClipClass>();
    cls->name = name;
    // This raw back pointer stays good when the library is handed on, because moving the
    // unique_ptr does not move the ClipLibrary. It is set before describe is called, which takes
    // the file name from it.
    cls->library = lib.get();
    std::string where = cls->describe();
    if (!cj.is_object()) throw LoadError(where + ": not an object");
    // The frame count has to be read before labels, stops and layers, which are all checked
    // against it.
    if (cj.contains("frames")) {
      if (!cj["frames"].is_number_integer() || cj["frames"].get<int>() < 1)
        throw LoadError(where + ": 'frames' must be a whole number from 1");
      cls->frames = cj["frames"].get<int>();
    }
    if (cj.contains("labels")) {
      if (!cj["labels"].is_object()) throw LoadError(where + ": 'labels' is not an object");
      for (auto& [ln, lf] : cj["labels"].items()) {
        if (!lf.is_number_integer() || lf.get<int>() < 1 || lf.get<int>() > cls->frames)
          throw LoadError(where + ": label '" + ln + "' is not a frame of the clip");
        cls->labels[ln] = lf.get<int>();
      }
    }
    if (cj.contains("stops")) {
      if (!cj["stops"].is_array()) throw LoadError(where + ": 'stops' is not a list");
      for (auto& s : cj["stops"]) {
        if (!s.is_number_integer() || s.get<int>() < 1 || s.get<int>() > cls->frames)
          throw LoadError(where + ": stop " + s.dump() + " is not a frame of the clip");
        cls->stops.push_back(s.get<int>());
      }
    }
    if (cj.contains("play")) {
      if (!cj["play"].is_boolean()) throw LoadError(where + ": 'play' is not true or false");
      cls->autoplay = cj["play"].get<bool>();
    }
    if (cj.contains("layers")) {
      if (!cj["layers"].is_array()) throw LoadError(where + ": 'layers' is not a list");
      std::size_t i = 0;
      for (auto& lj : cj["layers"]) {
        Layer l = readLayer(lj, *cls, i++);
        // The set keeps the bare id, once however many layers use it, while the layer gets the
        // full path. add builds its paths from the ids in the same way, so the two must change
        // together.
        if (l.kind == Layer::Kind::Graphic) {
          syms.insert(l.symbol);
          l.symbol = (fs::path(lib->symbolDir) / (l.symbol + ".svg")).string();
        }
        cls->layers.push_back(std::move(l));
      }
    }
    lib->classes[name] = std::move(cls);
  }
  lib->symbols.assign(syms.begin(), syms.end());
  return lib;
}

const ClipLibrary& ClassRegistry::load(const std::string& file, OwnerId owner) { return add(parse(file), owner); }

// The name checks come before anything is loaded or stored, so a LoadError from them leaves the
// registry as it was. The returned reference is to the heap object, so it survives growth of libs_
// and ends when the owner is unloaded or clear is called.
const ClipLibrary& ClassRegistry::add(std::unique_ptr<ClipLibrary> lib, OwnerId owner) {
  for (auto& [name, cls] : lib->classes)
    if (find(name)) throw LoadError(lib->file + ": clip " + name + ": the class is already loaded");
  // Every class a layer names must exist in this library or one already loaded.
  for (auto& [name, cls] : lib->classes)
    for (auto& l : cls->layers)
      if (l.kind == Layer::Kind::Clip && !lib->classes.count(l.className) && !find(l.className))
        throw LoadError(cls->describe() + ": layer '" + l.name + "' names the unknown class '" + l.className + "'");
  // The symbols not loaded yet are decoded on the decoding threads together.
  std::vector<std::string> missing;
  // Symbols the store has no info for are gathered so that one decodeSymbols call takes them all;
  // the results are adopted by the calling thread under the library's owner.
  for (auto& s : lib->symbols) {
    std::string path = (fs::path(lib->symbolDir) / (s + ".svg")).string();
    if (!symbols().info(path))
      missing.push_back(path);
    else
      symbols().load(path, path, owner);
  }
  for (auto& d : decodeSymbols(missing, symbols().rasterScale())) symbols().adopt(std::move(d), owner);
  libs_.push_back({owner, std::move(lib)});
  return *libs_.back().lib;
}

// Each store is filtered by its own tag, so a factory or action goes with the owner that bound it,
// even if the class belongs to another. Pointers to classes of the removed libraries must not be
// used afterwards.
void ClassRegistry::unloadOwner(OwnerId owner) {
  libs_.erase(std::remove_if(libs_.begin(), libs_.end(), [&](const Entry& e) { return e.owner == owner; }), libs_.end());
  for (auto it = factories_.begin(); it != factories_.end();)
    it = it->second.first == owner ? factories_.erase(it) : std::next(it);
  for (auto& [n, list] : actions_)
    list.erase(std::remove_if(list.begin(), list.end(), [&](const Action& a) { return a.owner == owner; }), list.end());
}

void ClassRegistry::clear() {
  libs_.clear();
  factories_.clear();
  actions_.clear();
}

const ClipClass* ClassRegistry::find(const std::string& className) const {
  // add refuses a name that is already loaded, so at most one library matches.
  for (auto it = libs_.rbegin(); it != libs_.rend(); ++it) {
    auto c = it->lib->classes.find(className);
    if (c != it->lib->classes.end()) return c->second.get();
  }
  return nullptr;
}

const ClipClass& ClassRegistry::need(const std::string& className) const {
  const ClipClass* c = find(className);
  if (!c) throw LoadError("no clip class '" + className + "' in the loaded libraries");
  return *c;
}

// A class name has one factory at most: binding again replaces the earlier one together with its
// owner. The name is not looked up here, so the class need not be loaded yet.
void ClassRegistry::bind(const std::string& className, ClipFactory factory) {
  factories_[className] = {currentOwner(), std::move(factory)};
}

ClipRef ClassRegistry::instantiate(const std::string& className) const { return instantiate(&need(className)); }

ClipRef ClassRegistry::instantiate(const ClipClass* cls) const {
  // Elements are counted under the owner of the library the class comes from.
  OwnerId owner = kAppOwner;
  // A class whose library is not in the registry stays with kAppOwner.
  for (auto& e : libs_)
    if (e.lib.get() == cls->library) owner = e.owner;
  // Has to be in place before the factory or constructor runs, so that what they tag with
  // currentOwner, such as a timer, goes to the library's owner.
  OwnerScope scope(owner);
  auto f = factories_.find(cls->name);
  if (f != factories_.end()) {
    Clip* raw = f->second.second(cls);
    return std::static_pointer_cast<Clip>(adoptDisplay(raw));
  }
  return create<Clip>(cls);
}

void ClassRegistry::onFrame(const std::string& className, int frame, ClassAction fn) {
  const ClipClass& c = need(className);
  // Checking the range at binding time turns a wrong frame into an error at once, instead of an
  // action that would silently not run.
  if (frame < 1 || frame > c.frames) throw LoadError(c.describe() + ": no frame " + std::to_string(frame));
  actions_[className].push_back({currentOwner(), frame, std::move(fn)});
}

// The label is resolved here, once, and the action is stored by frame number.
void ClassRegistry::onFrame(const std::string& className, const std::string& label, ClassAction fn) {
  onFrame(className, need(className).frameOf(label), std::move(fn));
}

bool ClassRegistry::runClassActions(Clip& clip, int frame) const {
  auto it = actions_.find(clip.className());
  if (it == actions_.end()) return true;
  // Works on a copy because an action may bind or unload actions and so change the stored list. An
  // action bound during this run first takes part in the next one.
  std::vector<Action> list = it->second;
  for (auto& a : list) {
    if (a.frame != frame) continue;
    runGuarded(a.owner, "frame action", [&] { a.fn(clip); });
    // An action at frame 5 that sends the clip to frame 10 ends the run here: the later actions
    // for frame 5 are skipped, and false tells the caller that the clip has moved.
    if (clip.currentFrame() != frame) return false;
  }
  return true;
}

ClassRegistry& classes() {
  static ClassRegistry r;
  return r;
}

}  // namespace platform
