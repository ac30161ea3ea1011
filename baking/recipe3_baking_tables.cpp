// The tables of recipe 3's baking page: what each step of the chain, each tap area, each carried
// code, each stage of the work table and each animation clip does. Paths are inside the page's
// content; "T.x" below stands for the table's item "thingsMc.x".
#include <map>
#include <string>

#include "baking/recipe3_baking_page.h"

namespace baking {

namespace {

using module::kGuideUnchanged;
using module::Miss;
using namespace module::moves;

// The stage's timings: an item slides in over 0.7 s as its photo flash comes in over 1.2 s; a
// zoom in takes 0.5 s.
constexpr double kSlideSeconds = 0.7, kPhotoSeconds = 1.2, kZoomSeconds = 0.5;

// Plain joining with a dot, so a child deeper down works too: T("itemMz15.cup1") gives
// "thingsMc.itemMz15.cup1". Paths outside the work table, such as "Model", "bgM.oven", "dragarr1"
// and the tap areas, must be written without it.
std::string T(const std::string& item) { return "thingsMc." + item; }

// Takes no path. In the step table it stands first in each row that moves something with slide,
// moveX or zoomIn, and in no other row; keep to that when adding a step.
Act arrive() { return {.op = Act::Arrive}; }
// Sets the frame by number and leaves the label at its default. On "thingsMc" the number selects a
// stage, whose placements are in frameTable; on an item it selects one of its looks.
Act stop(const std::string& p, int f) { return {.op = Act::Stop, .path = p, .frame = f}; }
// The same act aimed at a frame label instead of a number; the frame field keeps its default. A
// clip stopped at a label does not run on to an end frame, so the row that uses it must name its
// own next step, as codes 62 and 65 do.
Act stop(const std::string& p, const char* label) { return {.op = Act::Stop, .path = p, .label = label}; }
// Starts a clip running from a frame. What follows is not said here: the clip's row in animTable
// names the frame at which the run ends and the step that it brings, so a clip played without such
// a row would leave the chain waiting.
Act play(const std::string& p, int f) { return {.op = Act::Play, .path = p, .frame = f}; }
// Used for clips that hold several runs in one timeline, such as "a1" to "a7" on itemMz6. The
// label chooses where the run starts, and the next end frame listed in animTable closes it.
Act play(const std::string& p, const char* label) { return {.op = Act::Play, .path = p, .label = label}; }
// Places an item at once, with no tween. Only frameTable uses it, to give items the positions from
// which the later slides start, for example itemMz2 at -500 before step 3 slides it to -248.
Act setX(const std::string& p, double x) { return {.op = Act::SetX, .path = p, .x = x}; }
// Common wrapper for the acts that animate. The move is taken by value and then moved into the
// act, so a freshly built sequence is handed over without another copy.
Act moving(const std::string& p, module::Move move) { return {.op = Act::Move, .path = p, .move = std::move(move)}; }
// The x given is where the item ends; it starts from wherever it stands, usually where frameTable
// put it. The flash outlasts the slide by 0.5 s. A step with a delay of 500 ms starts the next
// item 200 ms before this one has landed, so arrivals overlap on purpose of the timing values.
Act slide(const std::string& p, double x) {
  return moving(p, together({tween("x", x, kSlideSeconds), photoIn(kPhotoSeconds)}));
}
// Takes its own duration and an optional wait, both in seconds, while delay() takes milliseconds,
// hence the factor: step 13's wait of 0.2 becomes 200 ms. The flash is off by default, which suits
// items leaving the view; when on, it starts with the slide, after the wait.
Act moveX(const std::string& p, double x, double seconds, double wait = 0, bool photo = false) {
  module::Move slideX = tween("x", x, seconds);
  return moving(p, seq({delay(wait * 1000), photo ? together({slideX, photoIn(kPhotoSeconds)}) : slideX}));
}
// The inner call must be qualified: this function's own name hides the one in module::moves, and
// an unqualified call would find only this version, which takes a path and not a duration. It
// brings in itemMz1 and itemMz6, which stages 2 and 4 hide instead of placing off to the side.
Act zoomIn(const std::string& p) {
  return moving(p, together({module::moves::zoomIn(kZoomSeconds), photoIn(kPhotoSeconds)}));
}
// Used for items that come in without sliding, and for cup1 while it is being carried from the
// tray to the plate.
Act hide(const std::string& p) { return {.op = Act::Hide, .path = p}; }
// Brings an item back with no animation. Its one use is the miss of code 82, where it undoes the
// hide of cup1 done when hitMc30 was picked; without it the cup would stay missing from the tray.
Act show(const std::string& p) { return {.op = Act::Show, .path = p}; }
// A flash with no travel, for the four cups: each appears in its place on the tray when codes 66
// to 69 are accepted.
Act showPhoto(const std::string& p) { return moving(p, photoIn(kPhotoSeconds)); }
// The frame field holds the guide's frame here, not a frame of the tap area. It has to equal
// offerFrame in that area's pickRows entry: step 5 offers hitMc1 with 2, and the hitMc1 row has
// offerFrame 2. Change both together.
Act offer(const std::string& tapArea, int guideFrame) {
  return {.op = Act::Offer, .path = tapArea, .frame = guideFrame};
}
// Sets the guide without offering a tap area. Steps 43 to 49 need it because no pick happens there
// to change the guide: frames 23 to 26 go with drops on the tray, one for each cup, and 31 with
// drops on the bowl between them.
Act guide(int f) { return {.op = Act::Guide, .frame = f}; }
// The frame field holds the carried code. Steps use this for 71 to 77, which no tap area hands
// out, so each of those codes needs a row in dropRows and a look in carryTable.
Act carry(int code) { return {.op = Act::Carry, .frame = code}; }
// As carry, with the pointer left visible. Its only code is 79, which has no drop row: the step
// sets "dragarr1" to frame 3, 4 or 5 first, and the swipeRows entry for that frame decides what
// follows.
Act carryShown(int code) { return {.op = Act::Carry, .frame = code, .pointerShown = true}; }
// The path field holds the sound's name here, not a path in the content.
Act cue(const char* name) { return {.op = Act::Cue, .path = name}; }
// Ends the "mixersound" started by an earlier tap: hitMc13 starts it and hitMc14 stops it, then
// hitMc17 and hitMc18 do the same for the second mixing. It belongs in beforeCue, not in effects.
Act stopEffect() { return {.op = Act::StopEffect}; }
// The frame field holds a step number. Swipes and the hitMc28 tap use it to rejoin the chain after
// a fixed time when no clip end will do so, for example step 53 at 400 ms after the first door
// swipe.
Act later(int step, double ms) { return {.op = Act::Later, .frame = step, .ms = ms}; }
// Records which cup is being filled, 1 to 4, for codes 71, 73, 75 and 77. The cup clips end with
// kByCountG instead of a fixed step, so the number must be set before the clip is played. No row
// in these tables names steps 44, 46, 48 or 50 as its follow-up; they are the ones left to the
// count.
Act countG(int n) { return {.op = Act::CountG, .frame = n}; }
// Appears only in step 66, which has no next step, so the chain stops there.
Act finish() { return {.op = Act::Finish}; }

}  // namespace

// ---- the chain: funA<step>, its effects, then funA<next> after delay ms ------------------------

const std::vector<StepRow>& stepTable() {
  // Rows are known by their step field, not by position: 67 follows 20, 68 follows 27 and 69
  // follows 29. A row without next ends the automatic run and waits for a tap, drop, swipe or clip
  // end. For example, step 5 offers hitMc1, its pick sets swipe guide 2, the swipe plays
  // itemMz2.a1, and frame 10 of that clip brings step 6. Within a row, the stage is set before the
  // slide, because the stage places the item where the slide starts.
  static const std::vector<StepRow> rows = {
      {.step = 1, .acts = {arrive(), moveX("Model", 277, 0.7, 0, true)}, .next = 2, .delay = 1000},
      {.step = 2, .acts = {arrive(), stop("thingsMc", 2), zoomIn(T("itemMz1"))}, .next = 3, .delay = 500},
      {.step = 3, .acts = {arrive(), slide(T("itemMz2"), -248)}, .next = 4, .delay = 500},
      {.step = 4, .acts = {arrive(), slide(T("itemMz3"), 260)}, .next = 5, .delay = 500},
      {.step = 5, .acts = {stop(T("itemMz3"), 2), offer("hitMc1", 2)}},
      {.step = 6, .acts = {stop(T("itemMz2"), 2), offer("hitMc3", 4)}},
      {.step = 7, .acts = {arrive(), moveX(T("itemMz1"), -500, 0.7)}, .next = 8, .delay = 500},
      {.step = 8, .acts = {arrive(), stop("thingsMc", 3), slide(T("itemMz4"), -148)}, .next = 9, .delay = 500},
      {.step = 9, .acts = {arrive(), slide(T("itemMz5"), 139)}, .next = 10, .delay = 500},
      {.step = 10, .acts = {stop(T("itemMz5"), 2), offer("hitMc4", 5)}},
      {.step = 11, .acts = {stop(T("itemMz5"), 4), offer("hitMc5", 7)}},
      {.step = 12, .acts = {stop(T("itemMz5"), 6), offer("hitMc6", 8)}},
      {.step = 13, .acts = {arrive(), moveX(T("itemMz4"), -500, 0.7, 0.2), moveX(T("itemMz5"), 1000, 0.7)}, .next = 14,
       .delay = 700},
      {.step = 14, .acts = {arrive(), stop("thingsMc", 4), zoomIn(T("itemMz6"))}, .next = 15, .delay = 500},
      {.step = 15, .acts = {arrive(), slide(T("itemMz7"), -248)}, .next = 16, .delay = 500},
      {.step = 16, .acts = {arrive(), slide(T("itemMz8"), 260)}, .next = 17, .delay = 500},
      {.step = 17, .acts = {stop(T("itemMz7"), 2), offer("hitMc7", 9)}},
      {.step = 18, .acts = {stop(T("itemMz8"), 2), offer("hitMc8", 10)}},
      {.step = 19, .acts = {arrive(), stop("thingsMc", 5), slide(T("itemMz9"), 252)}, .next = 20, .delay = 500},
      {.step = 20, .acts = {arrive(), slide(T("itemMz10"), -234)}, .next = 67, .delay = 500},
      {.step = 67, .acts = {offer("hitMc34", 42)}},
      {.step = 21, .acts = {stop(T("itemMz9"), 2), offer("hitMc9", 12)}},
      {.step = 22, .acts = {stop(T("itemMz10"), 2), offer("hitMc10", 13)}},
      {.step = 23, .acts = {arrive(), stop("thingsMc", 5), slide(T("itemMz11"), 282)}, .next = 24, .delay = 500},
      {.step = 24, .acts = {arrive(), slide(T("itemMz12"), -236)}, .next = 25, .delay = 500},
      {.step = 25, .acts = {stop(T("itemMz11"), 2), offer("hitMc11", 14)}},
      {.step = 26, .acts = {offer("hitMc13", 16)}},
      {.step = 27, .acts = {offer("hitMc14", 17)}},
      {.step = 68, .acts = {stop(T("itemMz11"), 1), offer("hitMc35", 43)}},
      {.step = 28, .acts = {stop(T("itemMz12"), 2), offer("hitMc12", 15)}},
      {.step = 29, .acts = {arrive(), slide(T("itemMz14"), -198)}, .next = 69, .delay = 500},
      {.step = 69, .acts = {offer("hitMc36", 44)}},
      {.step = 30, .acts = {stop(T("itemMz14"), 2), offer("hitMc15", 18)}},
      {.step = 31, .acts = {stop(T("itemMz11"), 2), offer("hitMc16", 19)}},
      {.step = 32, .acts = {offer("hitMc17", 20)}},
      {.step = 33, .acts = {offer("hitMc18", 21)}},
      {.step = 34, .acts = {arrive(), stop("thingsMc", 7), slide(T("itemMz13"), 78)}, .next = 35, .delay = 500},
      {.step = 35, .acts = {arrive(), slide(T("itemMz15"), -219)}, .next = 36, .delay = 500},
      {.step = 36, .acts = {arrive(), slide(T("itemMz16"), 288)}, .next = 37, .delay = 500},
      {.step = 37, .acts = {stop(T("itemMz16"), 2), offer("hitMc19", 22)}},
      {.step = 38, .acts = {stop(T("itemMz16"), 4), offer("hitMc21", 27)}},
      {.step = 39, .acts = {stop(T("itemMz16"), 6), offer("hitMc22", 28)}},
      {.step = 40, .acts = {stop(T("itemMz16"), 8), offer("hitMc23", 29)}},
      {.step = 41, .acts = {arrive(), slide(T("itemMz17"), 302)}, .next = 42, .delay = 500},
      {.step = 42, .acts = {stop(T("itemMz17"), 2), offer("hitMc24", 30)}},
      // The page itself puts the spoon on the pointer; the player only drops it.
      {.step = 43, .acts = {carry(71), guide(23)}},
      {.step = 44, .acts = {carry(72), guide(31)}},
      {.step = 45, .acts = {carry(73), guide(24)}},
      {.step = 46, .acts = {carry(74), guide(31)}},
      {.step = 47, .acts = {carry(75), guide(25)}},
      {.step = 48, .acts = {carry(76), guide(31)}},
      {.step = 49, .acts = {carry(77), guide(26)}},
      {.step = 50, .acts = {arrive(), moveX(T("itemMz13"), 700, 0.7, 0, true)}, .next = 51, .delay = 600},
      {.step = 51,
       .acts = {arrive(), stop("thingsMc", 8), slide(T("itemMz15"), -167), stop("bgM.oven", 2), offer("hitMc25", 32)}},
      // The oven door swipes: the glove on the pointer, the system pointer stays shown.
      {.step = 52, .acts = {stop("dragarr1", 3), carryShown(79)}},
      {.step = 53, .acts = {stop(T("itemMz15"), 4), offer("hitMc26", 33)}},
      {.step = 54, .acts = {stop("dragarr1", 4), carryShown(79)}},
      {.step = 55, .acts = {offer("hitMc27", 35)}},
      {.step = 56, .acts = {stop(T("itemMz18"), 8), offer("hitMc28", 36)}},
      {.step = 57, .acts = {stop("dragarr1", 5), carryShown(79)}},
      {.step = 58, .acts = {offer("hitMc29", 37)}},
      {.step = 59, .acts = {stop(T("itemMz18"), 12)}},  // its clip plays and brings funA60
      {.step = 60,
       .acts = {arrive(), stop("bgM.oven", 1), stop("thingsMc", 9), slide(T("itemMz19"), 137), offer("hitMc30", 38)}},
      {.step = 61, .acts = {arrive(), moveX(T("itemMz15"), -700, 0.7), slide(T("itemMz19"), 11)}, .next = 62,
       .delay = 600},
      {.step = 62, .acts = {arrive(), stop("thingsMc", 9), slide(T("itemMz20"), -221)}, .next = 63, .delay = 600},
      {.step = 63, .acts = {arrive(), stop("thingsMc", 9), slide(T("itemMz21"), 239)}, .next = 64, .delay = 600},
      {.step = 64, .acts = {stop(T("itemMz20"), 2), offer("hitMc31", 39)}},
      {.step = 65, .acts = {stop(T("itemMz21"), 2), offer("hitMc32", 40)}},
      {.step = 66, .acts = {cue("bubblesound"), play("starMc", 2), finish()}},
  };
  // The table is built at the first call and never changes, so references into it stay valid while
  // the program runs. The frame and clip tables work the same way.
  return rows;
}

// ---- the work table's stages: each places its items out of the view ---------------------------

const std::vector<FrameRow>& frameTable() {
  // These placements must not be repeated by a stop at a frame already showing. Steps 60, 62 and
  // 63 all stop "thingsMc" at 9, and itemMz19 has slid in by the second of them; codes 66 to 69
  // all stop itemMz15 at 2, and a repeat at code 67 would hide cup1 again.
  static const std::vector<FrameRow> rows = {
      {.path = "thingsMc", .frame = 2,
       .acts = {hide(T("itemMz1")), setX(T("itemMz2"), -500), setX(T("itemMz3"), 1000)}},
      {.path = "thingsMc", .frame = 3, .acts = {setX(T("itemMz4"), -500), setX(T("itemMz5"), 1000)}},
      {.path = "thingsMc", .frame = 4,
       .acts = {hide(T("itemMz6")), setX(T("itemMz7"), -500), setX(T("itemMz8"), 1000)}},
      {.path = "thingsMc", .frame = 5,
       .acts = {setX(T("itemMz9"), 1000), setX(T("itemMz10"), -500), setX(T("itemMz11"), 1000),
                setX(T("itemMz12"), -500)}},
      {.path = "thingsMc", .frame = 6, .acts = {setX(T("itemMz14"), -500)}},
      {.path = "thingsMc", .frame = 7,
       .acts = {setX(T("itemMz15"), -800), setX(T("itemMz16"), 1000), setX(T("itemMz17"), 1000)}},
      {.path = "thingsMc", .frame = 8, .acts = {stop(T("itemMz18"), 3)}},
      {.path = "thingsMc", .frame = 9,
       .acts = {setX(T("itemMz19"), 1000), setX(T("itemMz20"), -500), setX(T("itemMz21"), 1000)}},
      // The tray's frame 2 starts with its four cups hidden; each accepted cup shows its own.
      {.path = T("itemMz15"), .frame = 2,
       .acts = {hide(T("itemMz15.cup1")), hide(T("itemMz15.cup2")), hide(T("itemMz15.cup3")),
                hide(T("itemMz15.cup4"))}},
      // The oven's baking clip (frame 7), its closing clip (12), the cupcake on the plate (3):
      // clips built on these frames get their cue and end frames here.
      {.path = T("itemMz18"), .frame = 7},
      {.path = T("itemMz18"), .frame = 12},
      {.path = T("itemMz19"), .frame = 3},
  };
  return rows;
}

// ---- animation clips: cue frames, effect stops, run ends ---------------------------------------

const std::vector<AnimRow>& animTable() {
  // One clip can have several ends, one for each run. On itemMz6, code 58 plays "a1" until frame
  // 88 and step 18, and code 59 plays "a2" until frame 160 and step 19. Effect stops cut a sound
  // before its run is over: the pour cued at 106 stops at 144. In bakeMc the stop at 99 comes one
  // frame before the cue at 100, so it silences the beeping and not the new sound. If a clip's
  // length changes, its cues, stops and ends must move with it.
  static const std::vector<AnimRow> rows = {
      {.path = T("itemMz2.a1"), .cues = {{"cutsound", {2}}}, .ends = {{.frame = 10, .step = 6}}},
      {.path = T("itemMz1.a1"), .cues = {{"mixsound", {27, 39, 53, 65}}}, .ends = {{.frame = 87, .step = 7}}},
      {.path = T("itemMz4.a1"),
       .cues = {{"eatsound", {8, 30, 52}}},
       .ends = {{.frame = 21, .step = 11}, {.frame = 43, .step = 12}, {.frame = 82, .step = 13}}},
      {.path = T("itemMz6"),
       .cues = {{"mixsound", {29, 45, 60, 72}}, {"teapoursound", {106, 188, 250}}, {"panelsound", {377}}},
       .effectStops = {144, 224, 268},
       .ends = {{.frame = 88, .step = 18}, {.frame = 160, .step = 19}, {.frame = 231, .step = 22},
                {.frame = 269, .step = 23}, {.frame = 375, .step = 27}, {.frame = 384, .step = 68}}},
      {.path = T("itemMz9.a1"), .cues = {{"bubblesound", {4}}}, .ends = {{.frame = 9, .step = 21}}},
      {.path = T("itemMz12.a1"), .cues = {{"bubblesound", {5}}}, .ends = {{.frame = 10, .step = 28}}},
      {.path = T("itemMz14.a1"), .cues = {{"bubblesound", {5}}}, .ends = {{.frame = 10, .step = 30}}},
      {.path = T("itemMz13"),
       .cues = {{"teapoursound", {36, 102}}, {"panelsound", {218}}, {"eatsound", {231, 245, 259, 272}}},
       .effectStops = {56, 131},
       .ends = {{.frame = 66, .step = 29}, {.frame = 151, .step = 31}, {.frame = 216, .step = 33},
                {.frame = 226, .step = 34}, {.frame = 241, .step = 43}, {.frame = 255, .step = 45},
                {.frame = 269, .step = 47}, {.frame = 282, .step = 49}}},
      {.path = T("itemMz15.cup1.a1"), .cues = {{"eatsound", {4}}}, .ends = {{.frame = 15, .step = kByCountG}}},
      {.path = T("itemMz15.cup2.a1"), .cues = {{"eatsound", {4}}}, .ends = {{.frame = 15, .step = kByCountG}}},
      {.path = T("itemMz15.cup3.a1"), .cues = {{"eatsound", {4}}}, .ends = {{.frame = 15, .step = kByCountG}}},
      {.path = T("itemMz15.cup4.a1"), .cues = {{"eatsound", {4}}}, .ends = {{.frame = 15, .step = kByCountG}}},
      {.path = T("itemMz18.bakeMc"),
       .cues = {{"beepsound", {3}}, {"correctsound", {100}}},
       .effectStops = {99},
       .ends = {{.frame = 100, .step = 56}}},
      {.path = T("itemMz18.closeMc"), .cues = {{"panel2sound", {2}}}, .ends = {{.frame = 11, .step = 60}}},
      {.path = T("itemMz19.cakeA"),
       .cues = {{"panelsound", {6, 27}}},
       .ends = {{.frame = 22, .step = 65}, {.frame = 44, .step = 66}}},
  };
  return rows;
}

// ---- swipes: the swipe guide's frame and what the finished swipe does --------------------------

std::vector<module::SwipeRow> swipeRows(Recipe3BakingPage& page) {
  // Acts are only data; page.runs turns a list of them into what a row's effects field takes. That
  // ties these rows to one page, so they are built for the page passed in, unlike the constant
  // tables above. The lambda holds the page by reference but does not outlive this call.
  auto runs = [&page](Acts acts) { return page.runs(std::move(acts)); };
  // The frame is the one last set on "dragarr1": the hitMc1 pick sets 2, and steps 52, 54 and 57
  // set 3, 4 and 5. The first row needs no later(), since the end of its clip brings step 6; the
  // door rows only stop itemMz18 at a look, so they must queue their next step themselves.
  return {
      {.frame = 2, .effects = runs({cue("rollsound1"), play(T("itemMz2.a1"), 2)})},
      {.frame = 3, .effects = runs({cue("doorsound"), stop(T("itemMz18"), 4), later(53, 400)})},
      {.frame = 4, .effects = runs({cue("doorsound"), stop(T("itemMz18"), 6), later(55, 400)})},
      {.frame = 5, .effects = runs({cue("doorsound"), stop(T("itemMz18"), 10), later(58, 400)})},
  };
}

// ---- picks and taps, by tap area ----------------------------------------------------------------

std::vector<module::PickRow> pickRows(Recipe3BakingPage& page) {
  // Serves both effects, which belong to the tap itself, and beforeCue, which has to run ahead of
  // the tap's own sound.
  auto runs = [&page](Acts acts) { return page.runs(std::move(acts)); };
  // Rows with a code put something on the pointer; rows without one are plain taps that start a
  // clip or change a look, and they all set the guide to 1. A pick moves its source to the look
  // after the offered one: step 11 shows itemMz5 at 4 and the hitMc5 pick sets 5. Codes 71 to 77
  // and 79 have no row here because steps hand them out.
  return {
      // The guide leaves the scissors' place once they are in the hand: the swipe guide shows the cut.
      {.tapArea = "hitMc1", .offerFrame = 2, .code = 53, .looks = {{T("itemMz3"), 3}}, .guideFrame = 1,
       .effects = runs({stop("dragarr1", 2)})},
      {.tapArea = "hitMc3", .offerFrame = 4, .code = 54, .looks = {{T("itemMz2"), 3}}, .guideFrame = 3},
      {.tapArea = "hitMc4", .offerFrame = 5, .code = 55, .looks = {{T("itemMz5"), 3}}, .guideFrame = 6},
      {.tapArea = "hitMc5", .offerFrame = 7, .code = 56, .looks = {{T("itemMz5"), 5}}, .guideFrame = 6},
      {.tapArea = "hitMc6", .offerFrame = 8, .code = 57, .looks = {{T("itemMz5"), 7}}, .guideFrame = 6},
      {.tapArea = "hitMc7", .offerFrame = 9, .code = 58, .looks = {{T("itemMz7"), 3}}, .guideFrame = 11},
      {.tapArea = "hitMc8", .offerFrame = 10, .code = 59, .looks = {{T("itemMz8"), 3}}, .guideFrame = 11},
      {.tapArea = "hitMc34", .offerFrame = 42, .guideFrame = 1, .effects = runs({play(T("itemMz9.a1"), 2)})},
      {.tapArea = "hitMc9", .offerFrame = 12, .code = 60, .looks = {{T("itemMz9"), 3}}, .guideFrame = 11},
      {.tapArea = "hitMc10", .offerFrame = 13, .code = 61, .looks = {{T("itemMz10"), 3}}, .guideFrame = 11},
      {.tapArea = "hitMc11", .offerFrame = 14, .code = 62, .looks = {{T("itemMz11"), 3}}, .guideFrame = 11},
      {.tapArea = "hitMc13", .offerFrame = 16, .guideFrame = 1,
       .effects = runs({cue("mixersound"), play(T("itemMz6"), "a6")})},
      // A tap that switches the mixer off stops the effect channel before the tap's click, so that
      // it cuts the mixer's sound and the click is heard.
      {.tapArea = "hitMc14", .offerFrame = 17, .guideFrame = 1, .effects = runs({play(T("itemMz6"), "a7")}),
       .beforeCue = runs({stopEffect()})},
      {.tapArea = "hitMc35", .offerFrame = 43, .guideFrame = 1, .effects = runs({play(T("itemMz12.a1"), 2)})},
      {.tapArea = "hitMc12", .offerFrame = 15, .code = 63, .looks = {{T("itemMz12"), 3}}, .guideFrame = 11},
      {.tapArea = "hitMc36", .offerFrame = 44, .guideFrame = 1, .effects = runs({play(T("itemMz14.a1"), 2)})},
      {.tapArea = "hitMc15", .offerFrame = 18, .code = 64, .looks = {{T("itemMz14"), 3}}, .guideFrame = 11},
      {.tapArea = "hitMc16", .offerFrame = 19, .code = 65, .looks = {{T("itemMz11"), 3}}, .guideFrame = 11},
      {.tapArea = "hitMc17", .offerFrame = 20, .guideFrame = 1,
       .effects = runs({cue("mixersound"), play(T("itemMz13"), "a4")})},
      {.tapArea = "hitMc18", .offerFrame = 21, .guideFrame = 1, .effects = runs({play(T("itemMz13"), "a5")}),
       .beforeCue = runs({stopEffect()})},
      {.tapArea = "hitMc19", .offerFrame = 22, .code = 66, .looks = {{T("itemMz16"), 3}}, .guideFrame = 23},
      {.tapArea = "hitMc21", .offerFrame = 27, .code = 67, .looks = {{T("itemMz16"), 5}}, .guideFrame = 24},
      {.tapArea = "hitMc22", .offerFrame = 28, .code = 68, .looks = {{T("itemMz16"), 7}}, .guideFrame = 25},
      {.tapArea = "hitMc23", .offerFrame = 29, .code = 69, .looks = {{T("itemMz16"), 9}}, .guideFrame = 26},
      {.tapArea = "hitMc24", .offerFrame = 30, .code = 70, .looks = {{T("itemMz17"), 3}}, .guideFrame = 31},
      {.tapArea = "hitMc25", .offerFrame = 32, .code = 78, .looks = {{T("itemMz18"), 2}, {"bgM.oven", 3}},
       .guideFrame = kGuideUnchanged},
      {.tapArea = "hitMc26", .offerFrame = 33, .code = 80, .looks = {{T("itemMz15"), 5}}, .guideFrame = 34},
      {.tapArea = "hitMc27", .offerFrame = 35, .guideFrame = 1, .effects = runs({stop(T("itemMz18"), 7)})},
      {.tapArea = "hitMc28", .offerFrame = 36, .guideFrame = 1,
       .effects = runs({stop(T("itemMz18"), 9), later(57, 200)})},
      {.tapArea = "hitMc29", .offerFrame = 37, .code = 81, .looks = {{T("itemMz18"), 11}, {T("itemMz15"), 6}},
       .guideFrame = 1},
      {.tapArea = "hitMc30", .offerFrame = 38, .code = 82, .looks = {{T("itemMz15"), 3}, {T("itemMz19"), 2}},
       .guideFrame = 1, .effects = runs({hide(T("itemMz15.cup1"))})},
      {.tapArea = "hitMc31", .offerFrame = 39, .code = 83, .looks = {{T("itemMz20"), 3}}, .guideFrame = 41},
      {.tapArea = "hitMc32", .offerFrame = 40, .code = 84, .looks = {{T("itemMz21"), 3}}, .guideFrame = 41},
  };
}

// ---- drops, by carried code (codes 53 and 79 are swipes: see swipeRows) -----------------------

std::vector<module::DropRow> dropRows(Recipe3BakingPage& page) {
  // Used for the effects of an accepted drop and, for code 82, for those of a miss.
  auto runs = [&page](Acts acts) { return page.runs(std::move(acts)); };
  // Gives a drop its own follow-up step. Each row here either plays a clip, whose end in animTable
  // brings the next step, or sets next with a delay; none does both. Adding next to a row that
  // plays a clip would bring on two steps from one drop.
  auto step = [&page](int n) { return page.step(n); };
  // Drop zones shared by several codes; the oven rows mostly use the item itself as the zone. The
  // first is also the zone of code 80, so changing it for the mixing drops changes that oven drop
  // as well.
  const std::string bowl = "arrMc.hitMc2", tray = "arrMc.hitMc20", cake = "arrMc.hitMc33";
  // A miss puts the source back to the look its step offered: for code 56, itemMz5 goes from 5
  // back to 4, while an accepted drop leaves it at 5. Codes 71 to 77 alternate between tray and
  // bowl: code 70 plays "a6", which ends at frame 241 and brings step 43, which carries 71 to the
  // tray; there the count becomes 1 and cup1's clip runs.
  return {
      {.code = 54, .zone = bowl, .looks = {{T("itemMz2"), 3}}, .effects = runs({play(T("itemMz1.a1"), "a1")}),
       .missLooks = {{T("itemMz2"), 2}}},
      {.code = 55, .zone = bowl, .looks = {{T("itemMz5"), 3}}, .effects = runs({play(T("itemMz4.a1"), "a1")}),
       .missLooks = {{T("itemMz5"), 2}}},
      {.code = 56, .zone = bowl, .looks = {{T("itemMz5"), 5}}, .effects = runs({play(T("itemMz4.a1"), "a2")}),
       .missLooks = {{T("itemMz5"), 4}}},
      {.code = 57, .zone = bowl, .looks = {{T("itemMz5"), 7}}, .effects = runs({play(T("itemMz4.a1"), "a3")}),
       .missLooks = {{T("itemMz5"), 6}}},
      {.code = 58, .zone = bowl, .looks = {{T("itemMz7"), 3}}, .effects = runs({play(T("itemMz6"), "a1")}),
       .missLooks = {{T("itemMz7"), 2}}},
      {.code = 59, .zone = bowl, .looks = {{T("itemMz8"), 3}}, .effects = runs({play(T("itemMz6"), "a2")}),
       .missLooks = {{T("itemMz8"), 2}}},
      {.code = 60, .zone = bowl, .looks = {{T("itemMz9"), 3}}, .effects = runs({play(T("itemMz6"), "a3")}),
       .missLooks = {{T("itemMz9"), 2}}},
      {.code = 61, .zone = bowl, .looks = {{T("itemMz10"), 3}}, .effects = runs({play(T("itemMz6"), "a4")}),
       .missLooks = {{T("itemMz10"), 2}}},
      {.code = 62, .zone = bowl, .looks = {{T("itemMz11"), 3}}, .effects = runs({stop(T("itemMz6"), "a5")}),
       .nextDelay = 600, .next = step(26), .missLooks = {{T("itemMz11"), 2}}},
      {.code = 63, .zone = bowl, .looks = {{T("itemMz12"), 3}},
       .effects = runs({stop("thingsMc", 6), play(T("itemMz13"), "a1")}), .missLooks = {{T("itemMz12"), 2}}},
      {.code = 64, .zone = bowl, .looks = {{T("itemMz14"), 3}},
       .effects = runs({stop("thingsMc", 6), play(T("itemMz13"), "a2")}), .missLooks = {{T("itemMz14"), 2}}},
      {.code = 65, .zone = bowl, .looks = {{T("itemMz11"), 3}},
       .effects = runs({stop("thingsMc", 6), stop(T("itemMz13"), "a3")}), .nextDelay = 300, .next = step(32),
       .missLooks = {{T("itemMz11"), 2}}},
      {.code = 66, .zone = tray, .looks = {{T("itemMz16"), 3}},
       .effects = runs({stop(T("itemMz15"), 2), showPhoto(T("itemMz15.cup1"))}), .nextDelay = 200, .next = step(38),
       .missLooks = {{T("itemMz16"), 2}}},
      {.code = 67, .zone = tray, .looks = {{T("itemMz16"), 5}},
       .effects = runs({stop(T("itemMz15"), 2), showPhoto(T("itemMz15.cup2"))}), .nextDelay = 200, .next = step(39),
       .missLooks = {{T("itemMz16"), 4}}},
      {.code = 68, .zone = tray, .looks = {{T("itemMz16"), 7}},
       .effects = runs({stop(T("itemMz15"), 2), showPhoto(T("itemMz15.cup3"))}), .nextDelay = 200, .next = step(40),
       .missLooks = {{T("itemMz16"), 6}}},
      {.code = 69, .zone = tray, .looks = {{T("itemMz16"), 9}},
       .effects = runs({stop(T("itemMz15"), 2), showPhoto(T("itemMz15.cup4"))}), .nextDelay = 200, .next = step(41),
       .missLooks = {{T("itemMz16"), 8}}},
      // The spoon: no miss rule, it stays on the pointer until it is let go over its zone.
      {.code = 70, .zone = bowl, .looks = {{T("itemMz17"), 3}}, .effects = runs({play(T("itemMz13"), "a6")}),
       .miss = Miss::StaysCarried},
      {.code = 71, .zone = tray, .effects = runs({countG(1), stop(T("itemMz15"), 2), play(T("itemMz15.cup1.a1"), 2)}),
       .miss = Miss::StaysCarried},
      {.code = 72, .zone = bowl, .effects = runs({play(T("itemMz13"), "a7")}), .miss = Miss::StaysCarried},
      {.code = 73, .zone = tray, .effects = runs({countG(2), stop(T("itemMz15"), 2), play(T("itemMz15.cup2.a1"), 2)}),
       .miss = Miss::StaysCarried},
      {.code = 74, .zone = bowl, .effects = runs({play(T("itemMz13"), "a8")}), .miss = Miss::StaysCarried},
      {.code = 75, .zone = tray, .effects = runs({countG(3), stop(T("itemMz15"), 2), play(T("itemMz15.cup3.a1"), 2)}),
       .miss = Miss::StaysCarried},
      {.code = 76, .zone = bowl, .effects = runs({play(T("itemMz13"), "a9")}), .miss = Miss::StaysCarried},
      {.code = 77, .zone = tray, .effects = runs({countG(4), stop(T("itemMz15"), 2), play(T("itemMz15.cup4.a1"), 2)}),
       .miss = Miss::StaysCarried},
      // The oven.
      {.code = 78, .zone = T("itemMz18"), .looks = {{"bgM.oven", 3}, {T("itemMz18"), 1}}, .nextDelay = 300,
       .next = step(52), .missLooks = {{"bgM.oven", 1}, {T("itemMz18"), 3}}},
      {.code = 80, .zone = bowl, .looks = {{T("itemMz15"), 5}, {T("itemMz18"), 5}}, .nextDelay = 300, .next = step(54),
       .missLooks = {{T("itemMz15"), 4}}},
      // A missed baked tray goes back into the oven and leaves its place on the table empty (look 5),
      // so the tray is never shown twice.
      {.code = 81, .zone = T("itemMz15"), .looks = {{T("itemMz18"), 1}, {T("itemMz15"), 3}}, .nextDelay = 100,
       .next = step(59), .missLooks = {{T("itemMz18"), 10}, {T("itemMz15"), 5}}},
      {.code = 82, .zone = T("itemMz19"), .looks = {{T("itemMz15"), 3}, {T("itemMz19"), 3}},
       .effects = runs({hide(T("itemMz15.cup1"))}), .nextDelay = 200, .next = step(61),
       .missLooks = {{T("itemMz15"), 3}, {T("itemMz19"), 1}}, .missEffects = runs({show(T("itemMz15.cup1"))})},
      {.code = 83, .zone = cake, .looks = {{T("itemMz20"), 3}, {T("itemMz19"), 3}},
       .effects = runs({play(T("itemMz19.cakeA"), "a1")}), .missLooks = {{T("itemMz20"), 2}}},
      {.code = 84, .zone = cake, .looks = {{T("itemMz21"), 3}, {T("itemMz19"), 3}},
       .effects = runs({play(T("itemMz19.cakeA"), "a2")}), .missLooks = {{T("itemMz21"), 2}}},
  };
}

// Gives each carried code the name of its look on the pointer, for example 53 to "r3g_carry53".
// The map is built afresh at each call and belongs to the caller.
std::map<int, std::string> carryTable() {
  std::map<int, std::string> looks;
  // Both ends are included, which makes 32 looks. The range has no gaps: pickRows hands out 53 to
  // 70, 78 and 80 to 84, and the steps hand out 71 to 77 and 79. A code added beyond 84 needs this
  // bound raised, or it will have no entry.
  for (int code = 53; code <= 84; ++code) looks[code] = "r3g_carry" + std::to_string(code);
  return looks;
}

}  // namespace baking
