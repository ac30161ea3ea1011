/*
 * Turns line-based sound descriptions into a Bank. loadBank hands the file to a Reader, which
 * strips comments from each line and lets handle act on its first word. An include calls read
 * again on the same Reader, so included files add to the same Bank. A voice is complete in one
 * line, while a sound or music grows in pending_ from its head line until end, where it is checked
 * and passed to add.
 */
#include "description.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

namespace soundgen {
namespace {

// '\r' counts as a blank, so files with CRLF line ends read the same.
std::string trim(const std::string& s) {
  auto b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return "";
  auto e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

// A comment starts with '#' at the start of a line or after a blank ("F#5" is a note).
std::string withoutComment(const std::string& s) {
  for (std::size_t i = 0; i < s.size(); ++i)
    if (s[i] == '#' && (i == 0 || s[i - 1] == ' ' || s[i - 1] == '\t')) return s.substr(0, i);
  return s;
}

// "key=value" options after a head line's id.
std::map<std::string, std::string> options(std::istringstream& in) {
  // Takes the words left in the stream. Only the first '=' splits, and a key given twice keeps its
  // last value.
  std::map<std::string, std::string> out;
  std::string w;
  while (in >> w) {
    auto eq = w.find('=');
    if (eq == std::string::npos) throw std::runtime_error("expected key=value, got " + w);
    out[w.substr(0, eq)] = w.substr(eq + 1);
  }
  return out;
}

double num(const std::map<std::string, std::string>& o, const std::string& k, double dflt) {
  auto it = o.find(k);
  if (it == o.end()) return dflt;
  try {
    // A fraction ("1/3") is allowed, for steps that do not divide the beat evenly.
    const std::string& v = it->second;
    auto slash = v.find('/');
    std::size_t used = 0, used2 = 0;
    double x = std::stod(v.substr(0, slash), &used);
    if (slash != std::string::npos) {
      x /= std::stod(v.substr(slash + 1), &used2);
      // Adds up both numbers and the slash, to compare with the whole value: "1/3" gives 1 + 1 + 1
      // = 3 and passes, "1/3x" also gives 3 but is 4 long and throws.
      used += 1 + used2;
    }
    if (used == v.size()) return x;
  } catch (const std::exception&) {
  }
  throw std::runtime_error("bad number for " + k + ": " + it->second);
}

// Makes a misspelt option an error; num alone would quietly use its default.
void allowOnly(const std::map<std::string, std::string>& o, std::set<std::string> keys) {
  for (const auto& [k, v] : o)
    if (!keys.count(k)) throw std::runtime_error("unknown option " + k);
}

class Reader {
 public:
  explicit Reader(Bank& bank) : bank_(bank) {}

  void read(const std::string& file) {
    namespace fs = std::filesystem;
    std::string canon = fs::weakly_canonical(file).string();
    // Paths stay in open_ after their file is read, so a second include of a file is refused even
    // without a cycle. The canonical form catches another spelling, such as a/../b.txt for b.txt.
    if (!open_.insert(canon).second) throw std::runtime_error(file + ": included twice");
    std::ifstream in(file);
    if (!in) throw std::runtime_error(file + ": cannot be read");
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
      ++lineNo;
      std::string line = trim(withoutComment(raw));
      if (line.empty()) continue;
      try {
        handle(line, file, lineNo);
      } catch (const std::exception& e) {
        std::string msg = e.what();
        if (msg.rfind(file + ":", 0) == 0) throw;  // already placed (a nested include)
        throw std::runtime_error(file + ":" + std::to_string(lineNo) + ": " + msg);
      }
    }
    // cur_ outlives a single read, so a block left open here would take in lines of the including
    // file.
    if (cur_) throw std::runtime_error(file + ": " + cur_->id + " has no end");
  }

 private:
  void handle(const std::string& line, const std::string& file, int lineNo) {
    std::istringstream in(line);
    std::string word;
    in >> word;
    if (word == "include") {
      std::string name;
      while (in >> name) read((std::filesystem::path(file).parent_path() / name).string());
    } else if (word == "make") {
      std::string id;
      while (in >> id) bank_.make.push_back(id);
    } else if (word == "espeak") {
      // A later espeak line replaces the earlier options, unlike make lines, which add up.
      bank_.espeak.clear();
      std::string a;
      while (in >> a) bank_.espeak.push_back(a);
    } else if (word == "festival") {
      in >> bank_.festivalVoice;
      if (bank_.festivalVoice.empty()) throw std::runtime_error("festival needs the voice's select function");
    } else if (word == "festival-sox") {
      bank_.festivalSox.clear();
      std::string a;
      while (in >> a) bank_.festivalSox.push_back(a);
    } else if (word == "voice") {
      SoundDef d;
      d.kind = SoundDef::Kind::Voice;
      in >> d.id;
      std::getline(in, d.text);
      d.text = trim(d.text);
      if (d.id.empty() || d.text.empty()) throw std::runtime_error("voice needs an id and the words");
      add(std::move(d), file, lineNo);
    } else if (word == "sound" || word == "music") {
      if (cur_) throw std::runtime_error(cur_->id + " has no end");
      SoundDef d;
      d.kind = word == "sound" ? SoundDef::Kind::Effect : SoundDef::Kind::Music;
      in >> d.id;
      if (d.id.empty()) throw std::runtime_error(word + " needs an id");
      auto o = options(in);
      d.level = num(o, "level", 0);
      d.reverb = num(o, "reverb", 0);
      if (d.kind == SoundDef::Kind::Music) {
        allowOnly(o, {"level", "reverb", "tempo", "beats", "bars"});
        d.tempo = num(o, "tempo", 120);
        // The cast drops a fraction: beats=7/2 is read as 3.5 and stored as 3.
        d.beats = static_cast<int>(num(o, "beats", 4));
        d.bars = static_cast<int>(num(o, "bars", 8));
      } else {
        allowOnly(o, {"level", "reverb"});
      }
      pending_ = std::move(d);
      cur_ = &pending_;
      // Without this, a tone line before the first inst of a new music would reach for an
      // instrument of the previous one instead of raising an error.
      inst_ = nullptr;
    } else if (word == "end") {
      if (!cur_) throw std::runtime_error("end without sound or music");
      if (cur_->kind == SoundDef::Kind::Effect && cur_->layers.empty()) throw std::runtime_error(cur_->id + " has no layers");
      if (cur_->kind == SoundDef::Kind::Music && cur_->parts.empty()) throw std::runtime_error(cur_->id + " has no parts");
      // Left until end because an inst may come after the parts that play it.
      for (const auto& p : cur_->parts)
        if (!cur_->insts.count(p.inst)) throw std::runtime_error(cur_->id + ": part " + p.name + " plays unknown instrument " + p.inst);
      SoundDef d = std::move(pending_);
      cur_ = nullptr;
      // startLine_ makes the recorded place the head line, not the end line.
      add(std::move(d), file, startLine_);
    } else if (word == "tone" || word == "noise") {
      if (!cur_) throw std::runtime_error(word + " outside a sound");
      std::string rest;
      std::getline(in, rest);
      Layer l = parseLayer(word, rest);
      if (cur_->kind == SoundDef::Kind::Music) {
        if (!inst_) throw std::runtime_error(word + " before any inst");
        inst_->layers.push_back(l);
      } else {
        if (l.dur <= 0) throw std::runtime_error("an effect layer needs dur=");
        cur_->layers.push_back(l);
      }
    } else if (word == "inst") {
      if (!cur_ || cur_->kind != SoundDef::Kind::Music) throw std::runtime_error("inst outside a music");
      std::string name;
      in >> name;
      if (cur_->insts.count(name)) throw std::runtime_error("instrument " + name + " defined twice");
      // The pointer stays valid while more instruments are added, since a std::map does not move
      // its elements. Tone and noise lines go here until the next inst.
      inst_ = &cur_->insts[name];
    } else if (word == "part") {
      if (!cur_ || cur_->kind != SoundDef::Kind::Music) throw std::runtime_error("part outside a music");
      auto bar = line.find('|');
      if (bar == std::string::npos) throw std::runtime_error("part needs '|' before its notes");
      std::istringstream head(line.substr(0, bar));
      head >> word;
      Part p;
      head >> p.name;
      auto o = options(head);
      allowOnly(o, {"inst", "step", "vel", "gate"});
      // A part without inst= plays the instrument of its own name.
      p.inst = o.count("inst") ? o["inst"] : p.name;
      p.step = num(o, "step", 0.5);
      p.vel = num(o, "vel", 1);
      p.gate = num(o, "gate", 1);
      // Bar marks are dropped only as words of their own, so they need blanks around them: "| C4 |
      // E4" leaves C4 and E4.
      std::istringstream notes(line.substr(bar));
      std::string t;
      while (notes >> t)
        if (t != "|") p.tokens.push_back(t);
      // A second line of the same part continues it.
      for (auto& q : cur_->parts) {
        if (q.name != p.name) continue;
        // A continuation gives no options or repeats those that differ from the defaults: after
        // step=0.25 vel=0.8, a line with only vel=0.8 counts as step 0.5 and is refused.
        if (!o.empty() && (q.inst != p.inst || q.step != p.step || q.vel != p.vel || q.gate != p.gate))
          throw std::runtime_error("part " + p.name + " continues with other options");
        q.tokens.insert(q.tokens.end(), p.tokens.begin(), p.tokens.end());
        return;
      }
      cur_->parts.push_back(std::move(p));
    } else {
      throw std::runtime_error("unknown word " + word);
    }
    if (word == "sound" || word == "music") startLine_ = lineNo;
  }

  void add(SoundDef d, const std::string& file, int lineNo) {
    d.where = file + ":" + std::to_string(lineNo);
    // emplace leaves an existing entry alone, so on a clash it->second is the first definition.
    // Effects, music and voices share one set of ids.
    auto [it, fresh] = bank_.defs.emplace(d.id, d);
    if (!fresh) throw std::runtime_error(d.id + " is already defined at " + it->second.where);
  }

  Bank& bank_;
  std::set<std::string> open_;
  SoundDef pending_;
  SoundDef* cur_ = nullptr;
  // Points into pending_.insts, which end moves away. The cur_ check before its use and the reset
  // at the next head line keep a stale pointer from being followed.
  Instrument* inst_ = nullptr;
  int startLine_ = 0;
};

}  // namespace

Bank loadBank(const std::string& file) {
  Bank bank;
  bank.file = file;
  Reader(bank).read(file);
  // Waits until everything is read, since a make line may come before the include that defines its
  // ids.
  for (const auto& id : bank.make)
    if (!bank.defs.count(id)) throw std::runtime_error(file + ": make names " + id + ", which nothing defines");
  return bank;
}

}  // namespace soundgen
