// The decorating page's tables of recipes 2 and 3: what the two recipes' pages differ in.
#include "decorating/recipes23_deco_page.h"

namespace decorating {

namespace {
using namespace module::moves;
// Constant rows that steer one shared page: the page keeps a reference to its table, so a table
// must outlive the page, and it reads a row by position, row f being menu f and sub-panel frame f.
// A pick carries firstCode + k - 1, and the drop finds its row again from that code alone, so the
// six-code ranges of the lettered rows must not overlap.
constexpr int kNoChoice = kNoChoiceFrame;
}  // namespace

// Codes run from 2 to 31 without a gap. Code 15 falls in the third row (14 to 19), so k is 2: the
// pick previews frame 9 on layer 4 and an accepted drop leaves it on frame 2. Layer 1 starts and
// clears to frame 1, not to kNoChoice, so a preview could never start there.
const DecoRecipe kDecoRecipe2{
    .entryVoice = "timetodecorate",
    .panelEntryX = 1150,
    .panelOpenX = 733,
    .menuBarEntryX = 0,
    .menuCue = "panel2sound",
    .scrollCue = "eatsound",
    .menusZoomIn = true,
    .closeButton = true,
    .stickers = false,
    .choicesOffered = true,
    .praiseByVoiceNr = true,
    .layerOnEntry = {1, kNoChoice, kNoChoice, kNoChoice, kNoChoice},
    .menus = {{
        {.list = "Mk1", .letter = 'a', .firstCode = 2, .layer = 1, .preview = false, .onDrop = photoIn(1), .clearFrame = 1,
         .onClear = photoIn(1), .buttons = 1, .firstY = 125, .secondY = -120},
        {.list = "Mk2", .letter = 'b', .firstCode = 8, .layer = 2, .preview = true, .onDrop = zoomIn(1),
         .clearFrame = kNoChoice, .buttons = 2, .firstY = 126, .secondY = -120},
        {.list = "Mk3", .letter = 'c', .firstCode = 14, .layer = 4, .preview = true, .onDrop = zoomIn(1),
         .clearFrame = kNoChoice, .buttons = 3, .firstY = 119, .secondY = -114},
        {.list = "Mk4", .letter = 'd', .firstCode = 20, .layer = 3, .preview = true, .onDrop = photoIn(1),
         .clearFrame = kNoChoice, .onClear = photoIn(1), .buttons = 4, .firstY = 144, .secondY = -135},
        {.list = "Mk5", .letter = 'e', .firstCode = 26, .layer = 5, .preview = true, .onDrop = photoIn(1),
         .clearFrame = kNoChoice, .buttons = 5, .firstY = 128, .secondY = -126},
    }},
    .finalHides = {"cupcakeMc", nullptr},
    // a little smaller and lower than recipe 3's: a tall pick (the heart) stays clear of the title
    .finalScale = 0.64,
    .finalY = 316,
};

// The fourth row's letter 0 keeps it out of carrying, dropping and clearing, so its zero code and
// layer are never used. Rows four and five take buttons 5 and 4, so the button number is not the
// menu number. No row dresses layer 5, which stays on kNoChoice.
const DecoRecipe kDecoRecipe3{
    .entryVoice = "",
    .panelEntryX = 1300,
    .panelOpenX = 728,
    .menuBarEntryX = -500,
    .menuCue = "effectsound",
    .scrollCue = "panel2sound",
    .menusZoomIn = false,
    .closeButton = false,
    .stickers = true,
    .choicesOffered = false,
    .praiseByVoiceNr = false,
    .layerOnEntry = {1, 1, 1, kNoChoice, kNoChoice},
    .menus = {{
        {.list = "Mk1", .letter = 'a', .firstCode = 2, .layer = 1, .preview = false, .onDrop = photoIn(1), .clearFrame = 1,
         .onClear = photoIn(1), .buttons = 1, .firstY = 79, .secondY = -266},
        {.list = "Mk2", .letter = 'b', .firstCode = 8, .layer = 3, .preview = false, .onDrop = zoomIn(1), .clearFrame = 1,
         .buttons = 2, .firstY = -302, .secondY = -652},
        {.list = "Mk3", .letter = 'c', .firstCode = 14, .layer = 4, .preview = true, .onDrop = photoIn(1),
         .clearFrame = kNoChoice, .buttons = 3, .firstY = -297, .secondY = -617},
        // the sticker kinds
        {.list = "Mk5", .letter = 0, .firstCode = 0, .layer = 0, .preview = false, .onDrop = photoIn(1), .clearFrame = 0,
         .buttons = 5, .firstY = -285, .secondY = -608},
        {.list = "Mk4", .letter = 'd', .firstCode = 26, .layer = 2, .preview = false, .onDrop = photoIn(1), .clearFrame = 1,
         .onClear = photoIn(1), .buttons = 4, .firstY = -279, .secondY = -619},
    }},
    .finalHides = {"cupcakeMc", "standMc"},
    .finalScale = 0.68,
    .finalY = 300,
};

}  // namespace decorating
