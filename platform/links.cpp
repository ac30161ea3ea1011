/*
 * Logs the link first, then asks SDL to open it unless the engine is headless.
 */
#include "links.h"

#include <SDL.h>

#include "engine.h"
#include "event_log.h"

namespace platform {

void openLink(const std::string& url) {
  eventLog().log("open " + url);
  if (engineOptions().headless) return;
  if (SDL_OpenURL(url.c_str()) != 0) eventLog().log("cannot open " + url + ": " + SDL_GetError());
}

}  // namespace platform
