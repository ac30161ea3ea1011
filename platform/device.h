#pragma once
// What the device the game runs on allows. A desktop window can quit and plays sound at once; a
// browser page cannot close itself, and starts sound only after the player has pressed on the
// page. The shell asks these questions instead of knowing where it runs; the browser build (and
// the runner's --browser switch) answer them as a browser does.
#include <functional>

namespace platform {

struct DeviceTraits {
  bool canQuit = true;             // false: quitting shows the "play again" screen instead
  bool audioNeedsGesture = false;  // true: sound is heard only after the player's first press
};
DeviceTraits& deviceTraits();

// Sound is heard: the device needs no gesture, or the player has pressed on the surface.
bool audioUnlocked();
// A press or release on the surface (the stage calls it): the gesture that lets sound start. The
// first one runs the unlock handler (the browser build resumes its audio there).
void noteGesture();
void setAudioUnlockHandler(std::function<void()> fn);

// Starts the game again from its beginning: the "play again" screen's tap where the app cannot
// quit (the browser build reloads the page; the runner starts a new session on the same store).
// Without a handler it quits.
void restartApp();
void setRestartHandler(std::function<void()> fn);

// A fresh engine forgets the gesture (a new page has none); the traits and handlers stay, since
// the program that set them is still the same.
void resetGesture();

}  // namespace platform
