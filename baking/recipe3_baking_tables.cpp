// The tables of recipe 3's baking page: what each step of the chain, each tap area, each carried
// code, each stage of the work table and each animation clip does. Paths are inside the page's
// content; "T.x" below stands for the table's item "thingsMc.x".
#include <map>
#include <string>

#include "baking/recipe3_baking_page.h"

namespace baking {

namespace {

using module::kGuideUnchanged;
using module::Look;
using namespace module::moves;

// The stage's timings: an item slides in over 0.7 s as its photo flash comes in over 1.2 s; a
// zoom in takes 0.5 s.
constexpr double kSlideSeconds = 0.7, kPhotoSeconds = 1.2, kZoomSeconds = 0.5;

std::string T(const std::string& item) { return "thingsMc." + item; }

Act arrive() { return {Act::Arrive, ""}; }
Act stop(const std::string& p, int f) { return {Act::Stop, p, f}; }
Act stop(const std::string& p, const char* label) { return {Act::Stop, p, 0, label}; }
Act play(const std::string& p, int f) { return {Act::Play, p, f}; }
Act play(const std::string& p, const char* label) { return {Act::Play, p, 0, label}; }
Act setX(const std::string& p, double x) { return {Act::SetX, p, 0, "", x}; }
Act slide(const std::string& p, double x) {
  return {p, together({tween("x", x, kSlideSeconds), photoIn(kPhotoSeconds)})};
}
Act moveX(const std::string& p, double x, double seconds, double wait = 0, bool photo = false) {
  module::Move slideX = tween("x", x, seconds);
  return {p, seq({delay(wait * 1000), photo ? together({slideX, photoIn(kPhotoSeconds)}) : slideX})};
}
Act zoomIn(const std::string& p) { return {p, together({module::moves::zoomIn(kZoomSeconds), photoIn(kPhotoSeconds)})}; }
Act hide(const std::string& p) { return {Act::Hide, p}; }
Act show(const std::string& p) { return {Act::Show, p}; }
Act showPhoto(const std::string& p) { return {p, photoIn(kPhotoSeconds)}; }
Act offer(const std::string& tapArea, int guideFrame) { return {Act::Offer, tapArea, guideFrame}; }
Act guide(int f) { return {Act::Guide, "", f}; }
Act carry(int code) { return {Act::Carry, "", code}; }
Act carryShown(int code) { return {Act::Carry, "", code, "", 0, 0, true}; }
Act cue(const char* name) { return {Act::Cue, name}; }
Act stopEffect() { return {Act::StopEffect, ""}; }
Act later(int step, double ms) { return {Act::Later, "", step, "", 0, ms}; }
Act countG(int n) { return {Act::CountG, "", n}; }
Act finish() { return {Act::Finish, ""}; }

}  // namespace

// ---- the chain: funA<step>, its effects, then funA<next> after delay ms ------------------------

const std::vector<StepRow>& stepTable() {
  static const std::vector<StepRow> rows = {
      {1, {arrive(), moveX("Model", 277, 0.7, 0, true)}, 2, 1000},
      {2, {arrive(), stop("thingsMc", 2), zoomIn(T("itemMz1"))}, 3, 500},
      {3, {arrive(), slide(T("itemMz2"), -248)}, 4, 500},
      {4, {arrive(), slide(T("itemMz3"), 260)}, 5, 500},
      {5, {stop(T("itemMz3"), 2), offer("hitMc1", 2)}},
      {6, {stop(T("itemMz2"), 2), offer("hitMc3", 4)}},
      {7, {arrive(), moveX(T("itemMz1"), -500, 0.7)}, 8, 500},
      {8, {arrive(), stop("thingsMc", 3), slide(T("itemMz4"), -148)}, 9, 500},
      {9, {arrive(), slide(T("itemMz5"), 139)}, 10, 500},
      {10, {stop(T("itemMz5"), 2), offer("hitMc4", 5)}},
      {11, {stop(T("itemMz5"), 4), offer("hitMc5", 7)}},
      {12, {stop(T("itemMz5"), 6), offer("hitMc6", 8)}},
      {13, {arrive(), moveX(T("itemMz4"), -500, 0.7, 0.2), moveX(T("itemMz5"), 1000, 0.7)}, 14, 700},
      {14, {arrive(), stop("thingsMc", 4), zoomIn(T("itemMz6"))}, 15, 500},
      {15, {arrive(), slide(T("itemMz7"), -248)}, 16, 500},
      {16, {arrive(), slide(T("itemMz8"), 260)}, 17, 500},
      {17, {stop(T("itemMz7"), 2), offer("hitMc7", 9)}},
      {18, {stop(T("itemMz8"), 2), offer("hitMc8", 10)}},
      {19, {arrive(), stop("thingsMc", 5), slide(T("itemMz9"), 252)}, 20, 500},
      {20, {arrive(), slide(T("itemMz10"), -234)}, 67, 500},
      {67, {offer("hitMc34", 42)}},
      {21, {stop(T("itemMz9"), 2), offer("hitMc9", 12)}},
      {22, {stop(T("itemMz10"), 2), offer("hitMc10", 13)}},
      {23, {arrive(), stop("thingsMc", 5), slide(T("itemMz11"), 282)}, 24, 500},
      {24, {arrive(), slide(T("itemMz12"), -236)}, 25, 500},
      {25, {stop(T("itemMz11"), 2), offer("hitMc11", 14)}},
      {26, {offer("hitMc13", 16)}},
      {27, {offer("hitMc14", 17)}},
      {68, {stop(T("itemMz11"), 1), offer("hitMc35", 43)}},
      {28, {stop(T("itemMz12"), 2), offer("hitMc12", 15)}},
      {29, {arrive(), slide(T("itemMz14"), -198)}, 69, 500},
      {69, {offer("hitMc36", 44)}},
      {30, {stop(T("itemMz14"), 2), offer("hitMc15", 18)}},
      {31, {stop(T("itemMz11"), 2), offer("hitMc16", 19)}},
      {32, {offer("hitMc17", 20)}},
      {33, {offer("hitMc18", 21)}},
      {34, {arrive(), stop("thingsMc", 7), slide(T("itemMz13"), 78)}, 35, 500},
      {35, {arrive(), slide(T("itemMz15"), -219)}, 36, 500},
      {36, {arrive(), slide(T("itemMz16"), 288)}, 37, 500},
      {37, {stop(T("itemMz16"), 2), offer("hitMc19", 22)}},
      {38, {stop(T("itemMz16"), 4), offer("hitMc21", 27)}},
      {39, {stop(T("itemMz16"), 6), offer("hitMc22", 28)}},
      {40, {stop(T("itemMz16"), 8), offer("hitMc23", 29)}},
      {41, {arrive(), slide(T("itemMz17"), 302)}, 42, 500},
      {42, {stop(T("itemMz17"), 2), offer("hitMc24", 30)}},
      // The page itself puts the spoon on the pointer; the player only drops it.
      {43, {carry(71), guide(23)}},
      {44, {carry(72), guide(31)}},
      {45, {carry(73), guide(24)}},
      {46, {carry(74), guide(31)}},
      {47, {carry(75), guide(25)}},
      {48, {carry(76), guide(31)}},
      {49, {carry(77), guide(26)}},
      {50, {arrive(), moveX(T("itemMz13"), 700, 0.7, 0, true)}, 51, 600},
      {51, {arrive(), stop("thingsMc", 8), slide(T("itemMz15"), -167), stop("bgM.oven", 2), offer("hitMc25", 32)}},
      // The oven door swipes: the glove on the pointer, the system pointer stays shown.
      {52, {stop("dragarr1", 3), carryShown(79)}},
      {53, {stop(T("itemMz15"), 4), offer("hitMc26", 33)}},
      {54, {stop("dragarr1", 4), carryShown(79)}},
      {55, {offer("hitMc27", 35)}},
      {56, {stop(T("itemMz18"), 8), offer("hitMc28", 36)}},
      {57, {stop("dragarr1", 5), carryShown(79)}},
      {58, {offer("hitMc29", 37)}},
      {59, {stop(T("itemMz18"), 12)}},  // its clip plays and brings funA60
      {60, {arrive(), stop("bgM.oven", 1), stop("thingsMc", 9), slide(T("itemMz19"), 137), offer("hitMc30", 38)}},
      {61, {arrive(), moveX(T("itemMz15"), -700, 0.7), slide(T("itemMz19"), 11)}, 62, 600},
      {62, {arrive(), stop("thingsMc", 9), slide(T("itemMz20"), -221)}, 63, 600},
      {63, {arrive(), stop("thingsMc", 9), slide(T("itemMz21"), 239)}, 64, 600},
      {64, {stop(T("itemMz20"), 2), offer("hitMc31", 39)}},
      {65, {stop(T("itemMz21"), 2), offer("hitMc32", 40)}},
      {66, {cue("bubblesound"), play("starMc", 2), finish()}},
  };
  return rows;
}

// ---- the work table's stages: each places its items out of the view ---------------------------

const std::vector<FrameRow>& frameTable() {
  static const std::vector<FrameRow> rows = {
      {"thingsMc", 2, {hide(T("itemMz1")), setX(T("itemMz2"), -500), setX(T("itemMz3"), 1000)}},
      {"thingsMc", 3, {setX(T("itemMz4"), -500), setX(T("itemMz5"), 1000)}},
      {"thingsMc", 4, {hide(T("itemMz6")), setX(T("itemMz7"), -500), setX(T("itemMz8"), 1000)}},
      {"thingsMc", 5,
       {setX(T("itemMz9"), 1000), setX(T("itemMz10"), -500), setX(T("itemMz11"), 1000), setX(T("itemMz12"), -500)}},
      {"thingsMc", 6, {setX(T("itemMz14"), -500)}},
      {"thingsMc", 7, {setX(T("itemMz15"), -800), setX(T("itemMz16"), 1000), setX(T("itemMz17"), 1000)}},
      {"thingsMc", 8, {stop(T("itemMz18"), 3)}},
      {"thingsMc", 9, {setX(T("itemMz19"), 1000), setX(T("itemMz20"), -500), setX(T("itemMz21"), 1000)}},
      // The tray's frame 2 starts with its four cups hidden; each accepted cup shows its own.
      {T("itemMz15"), 2,
       {hide(T("itemMz15.cup1")), hide(T("itemMz15.cup2")), hide(T("itemMz15.cup3")), hide(T("itemMz15.cup4"))}},
      // The oven's baking clip (frame 7), its closing clip (12), the cupcake on the plate (3):
      // clips built on these frames get their cue and end frames here.
      {T("itemMz18"), 7, {}},
      {T("itemMz18"), 12, {}},
      {T("itemMz19"), 3, {}},
  };
  return rows;
}

// ---- animation clips: cue frames, effect stops, run ends ---------------------------------------

const std::vector<AnimRow>& animTable() {
  static const std::vector<AnimRow> rows = {
      {T("itemMz2.a1"), {{"cutsound", {2}}}, {}, {{10, 6}}},
      {T("itemMz1.a1"), {{"mixsound", {27, 39, 53, 65}}}, {}, {{87, 7}}},
      {T("itemMz4.a1"), {{"eatsound", {8, 30, 52}}}, {}, {{21, 11}, {43, 12}, {82, 13}}},
      {T("itemMz6"),
       {{"mixsound", {29, 45, 60, 72}}, {"teapoursound", {106, 188, 250}}, {"panelsound", {377}}},
       {144, 224, 268},
       {{88, 18}, {160, 19}, {231, 22}, {269, 23}, {375, 27}, {384, 68}}},
      {T("itemMz9.a1"), {{"bubblesound", {4}}}, {}, {{9, 21}}},
      {T("itemMz12.a1"), {{"bubblesound", {5}}}, {}, {{10, 28}}},
      {T("itemMz14.a1"), {{"bubblesound", {5}}}, {}, {{10, 30}}},
      {T("itemMz13"),
       {{"teapoursound", {36, 102}}, {"panelsound", {218}}, {"eatsound", {231, 245, 259, 272}}},
       {56, 131},
       {{66, 29}, {151, 31}, {216, 33}, {226, 34}, {241, 43}, {255, 45}, {269, 47}, {282, 49}}},
      {T("itemMz15.cup1.a1"), {{"eatsound", {4}}}, {}, {{15, kByCountG}}},
      {T("itemMz15.cup2.a1"), {{"eatsound", {4}}}, {}, {{15, kByCountG}}},
      {T("itemMz15.cup3.a1"), {{"eatsound", {4}}}, {}, {{15, kByCountG}}},
      {T("itemMz15.cup4.a1"), {{"eatsound", {4}}}, {}, {{15, kByCountG}}},
      {T("itemMz18.bakeMc"), {{"beepsound", {3}}, {"correctsound", {100}}}, {99}, {{100, 56}}},
      {T("itemMz18.closeMc"), {{"panel2sound", {2}}}, {}, {{11, 60}}},
      {T("itemMz19.cakeA"), {{"panelsound", {6, 27}}}, {}, {{22, 65}, {44, 66}}},
  };
  return rows;
}

// ---- swipes: the swipe guide's frame and what the finished swipe does --------------------------

const std::vector<SwipeSpec>& swipeTable() {
  static const std::vector<SwipeSpec> rows = {
      {2, {cue("rollsound1"), play(T("itemMz2.a1"), 2)}},
      {3, {cue("doorsound"), stop(T("itemMz18"), 4), later(53, 400)}},
      {4, {cue("doorsound"), stop(T("itemMz18"), 6), later(55, 400)}},
      {5, {cue("doorsound"), stop(T("itemMz18"), 10), later(58, 400)}},
  };
  return rows;
}

// ---- picks and taps, by tap area ----------------------------------------------------------------

const std::vector<PickSpec>& pickTable() {
  static const std::vector<PickSpec> rows = {
      // The guide leaves the scissors' place once they are in the hand: the swipe guide shows the cut.
      {"hitMc1", 2, 53, {{T("itemMz3"), 3}}, 1, {stop("dragarr1", 2)}},
      {"hitMc3", 4, 54, {{T("itemMz2"), 3}}, 3, {}},
      {"hitMc4", 5, 55, {{T("itemMz5"), 3}}, 6, {}},
      {"hitMc5", 7, 56, {{T("itemMz5"), 5}}, 6, {}},
      {"hitMc6", 8, 57, {{T("itemMz5"), 7}}, 6, {}},
      {"hitMc7", 9, 58, {{T("itemMz7"), 3}}, 11, {}},
      {"hitMc8", 10, 59, {{T("itemMz8"), 3}}, 11, {}},
      {"hitMc34", 42, 0, {}, 1, {play(T("itemMz9.a1"), 2)}},
      {"hitMc9", 12, 60, {{T("itemMz9"), 3}}, 11, {}},
      {"hitMc10", 13, 61, {{T("itemMz10"), 3}}, 11, {}},
      {"hitMc11", 14, 62, {{T("itemMz11"), 3}}, 11, {}},
      {"hitMc13", 16, 0, {}, 1, {cue("mixersound"), play(T("itemMz6"), "a6")}},
      {"hitMc14", 17, 0, {}, 1, {stopEffect(), play(T("itemMz6"), "a7")}},
      {"hitMc35", 43, 0, {}, 1, {play(T("itemMz12.a1"), 2)}},
      {"hitMc12", 15, 63, {{T("itemMz12"), 3}}, 11, {}},
      {"hitMc36", 44, 0, {}, 1, {play(T("itemMz14.a1"), 2)}},
      {"hitMc15", 18, 64, {{T("itemMz14"), 3}}, 11, {}},
      {"hitMc16", 19, 65, {{T("itemMz11"), 3}}, 11, {}},
      {"hitMc17", 20, 0, {}, 1, {cue("mixersound"), play(T("itemMz13"), "a4")}},
      {"hitMc18", 21, 0, {}, 1, {stopEffect(), play(T("itemMz13"), "a5")}},
      {"hitMc19", 22, 66, {{T("itemMz16"), 3}}, 23, {}},
      {"hitMc21", 27, 67, {{T("itemMz16"), 5}}, 24, {}},
      {"hitMc22", 28, 68, {{T("itemMz16"), 7}}, 25, {}},
      {"hitMc23", 29, 69, {{T("itemMz16"), 9}}, 26, {}},
      {"hitMc24", 30, 70, {{T("itemMz17"), 3}}, 31, {}},
      {"hitMc25", 32, 78, {{T("itemMz18"), 2}, {"bgM.oven", 3}}, kGuideUnchanged, {}},
      {"hitMc26", 33, 80, {{T("itemMz15"), 5}}, 34, {}},
      {"hitMc27", 35, 0, {}, 1, {stop(T("itemMz18"), 7)}},
      {"hitMc28", 36, 0, {}, 1, {stop(T("itemMz18"), 9), later(57, 200)}},
      {"hitMc29", 37, 81, {{T("itemMz18"), 11}, {T("itemMz15"), 6}}, 1, {}},
      {"hitMc30", 38, 82, {{T("itemMz15"), 3}, {T("itemMz19"), 2}}, 1, {hide(T("itemMz15.cup1"))}},
      {"hitMc31", 39, 83, {{T("itemMz20"), 3}}, 41, {}},
      {"hitMc32", 40, 84, {{T("itemMz21"), 3}}, 41, {}},
  };
  return rows;
}

// ---- drops, by carried code (codes 53 and 79 are swipes: see swipeTable) -----------------------

const std::vector<DropSpec>& dropTable() {
  const std::string bowl = "arrMc.hitMc2", tray = "arrMc.hitMc20", cake = "arrMc.hitMc33";
  static const std::vector<DropSpec> rows = {
      {54, bowl, {{T("itemMz2"), 3}}, {play(T("itemMz1.a1"), "a1")}, 0, 0, false, {{T("itemMz2"), 2}}},
      {55, bowl, {{T("itemMz5"), 3}}, {play(T("itemMz4.a1"), "a1")}, 0, 0, false, {{T("itemMz5"), 2}}},
      {56, bowl, {{T("itemMz5"), 5}}, {play(T("itemMz4.a1"), "a2")}, 0, 0, false, {{T("itemMz5"), 4}}},
      {57, bowl, {{T("itemMz5"), 7}}, {play(T("itemMz4.a1"), "a3")}, 0, 0, false, {{T("itemMz5"), 6}}},
      {58, bowl, {{T("itemMz7"), 3}}, {play(T("itemMz6"), "a1")}, 0, 0, false, {{T("itemMz7"), 2}}},
      {59, bowl, {{T("itemMz8"), 3}}, {play(T("itemMz6"), "a2")}, 0, 0, false, {{T("itemMz8"), 2}}},
      {60, bowl, {{T("itemMz9"), 3}}, {play(T("itemMz6"), "a3")}, 0, 0, false, {{T("itemMz9"), 2}}},
      {61, bowl, {{T("itemMz10"), 3}}, {play(T("itemMz6"), "a4")}, 0, 0, false, {{T("itemMz10"), 2}}},
      {62, bowl, {{T("itemMz11"), 3}}, {stop(T("itemMz6"), "a5")}, 26, 600, false, {{T("itemMz11"), 2}}},
      {63, bowl, {{T("itemMz12"), 3}}, {stop("thingsMc", 6), play(T("itemMz13"), "a1")}, 0, 0, false,
       {{T("itemMz12"), 2}}},
      {64, bowl, {{T("itemMz14"), 3}}, {stop("thingsMc", 6), play(T("itemMz13"), "a2")}, 0, 0, false,
       {{T("itemMz14"), 2}}},
      {65, bowl, {{T("itemMz11"), 3}}, {stop("thingsMc", 6), stop(T("itemMz13"), "a3")}, 32, 300, false,
       {{T("itemMz11"), 2}}},
      {66, tray, {{T("itemMz16"), 3}}, {stop(T("itemMz15"), 2), showPhoto(T("itemMz15.cup1"))}, 38, 200, false,
       {{T("itemMz16"), 2}}},
      {67, tray, {{T("itemMz16"), 5}}, {stop(T("itemMz15"), 2), showPhoto(T("itemMz15.cup2"))}, 39, 200, false,
       {{T("itemMz16"), 4}}},
      {68, tray, {{T("itemMz16"), 7}}, {stop(T("itemMz15"), 2), showPhoto(T("itemMz15.cup3"))}, 40, 200, false,
       {{T("itemMz16"), 6}}},
      {69, tray, {{T("itemMz16"), 9}}, {stop(T("itemMz15"), 2), showPhoto(T("itemMz15.cup4"))}, 41, 200, false,
       {{T("itemMz16"), 8}}},
      // The spoon: no miss rule, it stays on the pointer until it is let go over its zone.
      {70, bowl, {{T("itemMz17"), 3}}, {play(T("itemMz13"), "a6")}, 0, 0, true},
      {71, tray, {}, {countG(1), stop(T("itemMz15"), 2), play(T("itemMz15.cup1.a1"), 2)}, 0, 0, true},
      {72, bowl, {}, {play(T("itemMz13"), "a7")}, 0, 0, true},
      {73, tray, {}, {countG(2), stop(T("itemMz15"), 2), play(T("itemMz15.cup2.a1"), 2)}, 0, 0, true},
      {74, bowl, {}, {play(T("itemMz13"), "a8")}, 0, 0, true},
      {75, tray, {}, {countG(3), stop(T("itemMz15"), 2), play(T("itemMz15.cup3.a1"), 2)}, 0, 0, true},
      {76, bowl, {}, {play(T("itemMz13"), "a9")}, 0, 0, true},
      {77, tray, {}, {countG(4), stop(T("itemMz15"), 2), play(T("itemMz15.cup4.a1"), 2)}, 0, 0, true},
      // The oven.
      {78, T("itemMz18"), {{"bgM.oven", 3}, {T("itemMz18"), 1}}, {}, 52, 300, false,
       {{"bgM.oven", 1}, {T("itemMz18"), 3}}},
      {80, bowl, {{T("itemMz15"), 5}, {T("itemMz18"), 5}}, {}, 54, 300, false, {{T("itemMz15"), 4}}},
      // A missed baked tray goes back into the oven and leaves its place on the table empty (look 5),
      // so the tray is never shown twice.
      {81, T("itemMz15"), {{T("itemMz18"), 1}, {T("itemMz15"), 3}}, {}, 59, 100, false,
       {{T("itemMz18"), 10}, {T("itemMz15"), 5}}},
      {82, T("itemMz19"), {{T("itemMz15"), 3}, {T("itemMz19"), 3}}, {hide(T("itemMz15.cup1"))}, 61, 200, false,
       {{T("itemMz15"), 3}, {T("itemMz19"), 1}}, {show(T("itemMz15.cup1"))}},
      {83, cake, {{T("itemMz20"), 3}, {T("itemMz19"), 3}}, {play(T("itemMz19.cakeA"), "a1")}, 0, 0, false,
       {{T("itemMz20"), 2}}},
      {84, cake, {{T("itemMz21"), 3}, {T("itemMz19"), 3}}, {play(T("itemMz19.cakeA"), "a2")}, 0, 0, false,
       {{T("itemMz21"), 2}}},
  };
  return rows;
}

std::map<int, std::string> carryTable() {
  std::map<int, std::string> looks;
  for (int code = 53; code <= 84; ++code) looks[code] = "r3g_carry" + std::to_string(code);
  return looks;
}

}  // namespace baking
