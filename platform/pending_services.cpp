// Weak stand-ins for engine services whose real implementations land separately (audio). A
// strong definition elsewhere in the library replaces each one; this file goes away once all
// have landed.
#include "audio.h"
namespace platform {
__attribute__((weak)) void resetAudio() {}
}
