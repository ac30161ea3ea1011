// The sound service: one music track per screen with a cross-fade, effects, voices that lower
// the music while they speak, mute, and silence while the app is in the background.
#include "platform/clock.h"
#include "platform/event_log.h"
#include "platform/recipes.h"
#include "shell/app_shell.h"

namespace shell {

std::string AppShell::musicFor(const std::string& s) {
  if (s == "home") return "snd_home";
  if (const platform::RecipeEntry* r = platform::recipeNamed(s)) return r->music;
  return "";
}

// Effects play whatever the mute state; callers that honour mute ask nosound() first.
void AppShell::playsound(const std::string& id, double, double) {
  if (silentEffects_) return;
  platform::OwnerScope app(platform::kAppOwner);
  // A sound that is not there is not logged as played: the library says it did not play.
  if (platform::audio().has(id)) platform::eventLog().write("sound", id);
  effectChannel_ = platform::audio().play(id);
}

void AppShell::playsoundScene(const std::string& id, int loops, bool) {
  if (nosound_) return;
  if (platform::audio().has(id)) platform::eventLog().write("music", id);
  sndChannel = platform::audio().play(id, loops);
  sndChannel->setVolume(0);
  // Music that starts while a voice speaks comes in lowered; that voice's end raises it.
  if (voiceSpeaking())
    platform::tweenVolume(sndChannel, kDuckedVolume, kDuckSeconds);
  else
    platform::tweenVolume(sndChannel, 1, 3);
}

// The new track starts when the old one's fade-out would end, whatever a voice does to the old
// track's volume meanwhile: the start is a step of its own, not the fade tween's completion (a
// voice's duck replaces that tween). A newer scene change supersedes a pending one.
void AppShell::playSceneSound() {
  std::string id = musicFor(screen);
  if (id.empty()) return;
  platform::OwnerScope app(platform::kAppOwner);
  platform::ChannelRef old = sndChannel;
  int change = ++sceneChanges_;
  sceneChangePending_ = true;
  platform::tweenVolume(old, 0, kSceneFadeSeconds);
  std::weak_ptr<platform::DisplayObject> self = weak();
  platform::clock().setTimeout(kSceneFadeSeconds * 1000, [self, old, id, change] {
    auto s = self.lock();
    if (!s) return;
    auto* shell = static_cast<AppShell*>(s.get());
    if (change != shell->sceneChanges_) return;
    shell->sceneChangePending_ = false;
    // The track that faded out is never raised again, so it is stopped once silent.
    old->stop();
    shell->playsoundScene(id, 100, true);
  });
}

bool AppShell::voiceSpeaking() {
  std::erase_if(voices_, [](const platform::ChannelRef& v) { return !v->playing(); });
  return !voices_.empty();
}

void AppShell::playsoundvoice(const std::string& id) {
  platform::OwnerScope app(platform::kAppOwner);
  if (!platform::audio().has(id)) {  // nothing speaks: the library says so, the music stays up
    voiceChannel = platform::audio().play(id);
    return;
  }
  // A track that is fading out for a scene change keeps fading; the next track comes in ducked.
  if (!sceneChangePending_) platform::tweenVolume(sndChannel, kDuckedVolume, kDuckSeconds);
  platform::eventLog().write("voice", id);
  voiceChannel = platform::audio().play(id);
  voices_.push_back(voiceChannel);
  // Each voice raises the music at its own end, also after a newer voice took voiceChannel (the
  // sound library keeps a playing channel until it ends).
  voiceChannel->onEnd([this] { audioComplete(); });
}

void AppShell::audioComplete() {
  if (sceneChangePending_) return;
  platform::tweenVolume(sndChannel, 1, kDuckSeconds);
}

void AppShell::mutef(platform::PointerEvent*) {
  platform::Clip* mute = el("mute_mc");
  if (!mute) return;
  if (mute->currentFrame() == 1) {
    nosound_ = true;
    platform::eventLog().write("stopall");
    platform::audio().stopAll();
    mute->stopAt(2);
  } else {
    nosound_ = false;
    playSceneSound();
    mute->stopAt(1);
  }
}

// The store is saved too: an app in the background may be ended without another word (a phone
// reclaiming memory, a closed browser tab).
void AppShell::handleDeactivate() {
  platform::clock().setFrameRate(0);
  platform::eventLog().write("stopall");
  platform::audio().stopAll();
  so_PPG_.flush();
}

void AppShell::handleActivate() {
  if (!nosound_ && !firstTimePlay && !ended_) playSceneSound();
  platform::clock().setFrameRate(holdsForSound() ? 0 : frm);
}

void AppShell::bindSoundActions() {
  // The mute button's two looks both wire the toggle (registering it again changes nothing).
  for (int f : {1, 2})
    platform::classes().onFrame("ShellMuteButton", f, [this](platform::Clip& m) {
      m.stop();
      m.on(platform::PointerKind::Down, "mutef", [this](platform::PointerEvent& e) { mutef(&e); });
      m.handCursor = true;
    });
}

}  // namespace shell
