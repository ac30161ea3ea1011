#pragma once
#include <string>

namespace platform {

// The easings the game uses. Strong is quintic.
enum class Ease { Linear, StrongIn, StrongOut, StrongInOut, ElasticOut, BounceOut, CircIn, CircOut, CircInOut };

// Eased progress for t in [0, 1]; every easing maps 0 to 0 and 1 to 1.
double applyEase(Ease ease, double t);
// Names used in clip libraries: "linear", "strongIn", "strongOut", ... Returns false if unknown.
bool easeFromName(const std::string& name, Ease& out);

}  // namespace platform
