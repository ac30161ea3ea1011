/*
 * Maps linear progress to eased progress with one closed formula per easing, and finds an easing
 * by its text name. applyEase settles both ends before choosing a formula, so the formulas only
 * have to suit values strictly between 0 and 1.
 */
#include "easing.h"

#include <cmath>
#include <map>

namespace platform {

namespace {
double bounceOut(double t) {
  const double n = 7.5625, d = 2.75;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) { t -= 1.5 / d; return n * t * t + 0.75; }
  if (t < 2.5 / d) { t -= 2.25 / d; return n * t * t + 0.9375; }
  t -= 2.625 / d;
  return n * t * t + 0.984375;
}
}  // namespace

double applyEase(Ease ease, double t) {
  if (t <= 0) return 0;
  // ElasticOut needs this: its formula gives about 1.0005 at t = 1.
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::StrongIn: return t * t * t * t * t;
    case Ease::StrongOut: { double u = t - 1; return u * u * u * u * u + 1; }
    case Ease::StrongInOut: {
      if (t < 0.5) return 16 * t * t * t * t * t;
      // Both halves give 0.5 at t = 0.5, so the curve has no jump.
      double u = 2 * t - 2;
      return 0.5 * (u * u * u * u * u + 2);
    }
    case Ease::ElasticOut: {
      const double p = 0.3;
      return std::pow(2, -10 * t) * std::sin((t - p / 4) * (2 * M_PI) / p) + 1;
    }
    case Ease::BounceOut: return bounceOut(t);
    case Ease::CircIn: return 1 - std::sqrt(1 - t * t);
    case Ease::CircOut: { double u = t - 1; return std::sqrt(1 - u * u); }
    case Ease::CircInOut: {
      if (t < 0.5) return 0.5 * (1 - std::sqrt(1 - 4 * t * t));
      double u = 2 * t - 2;
      return 0.5 * (std::sqrt(1 - u * u) + 1);
    }
  }
  return t;
}

bool easeFromName(const std::string& name, Ease& out) {
  static const std::map<std::string, Ease> names = {
      {"linear", Ease::Linear},         {"strongIn", Ease::StrongIn},   {"strongOut", Ease::StrongOut},
      {"strongInOut", Ease::StrongInOut}, {"elasticOut", Ease::ElasticOut}, {"bounceOut", Ease::BounceOut},
      {"circIn", Ease::CircIn},         {"circOut", Ease::CircOut},     {"circInOut", Ease::CircInOut}};
  auto it = names.find(name);
  // An unknown name leaves out untouched.
  if (it == names.end()) return false;
  out = it->second;
  return true;
}

}  // namespace platform
