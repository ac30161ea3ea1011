#pragma once
// Drives the game the way a player would, on the virtual clock: press, move and release at the
// centre of a named element's drawn bounds, drag from one element to another, advance time,
// take screenshots. Paths are instance names joined by dots; the first is found anywhere in the
// tree (depth first, topmost first), each further name among the children of the one before.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "display.h"
#include "renderer.h"

namespace platform {

class TestKitError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TestKit {
 public:
  explicit TestKit(bool withRenderer = true);
  ~TestKit();

  DisplayObject* find(const std::string& path) const;  // nullptr if absent
  DisplayObject& need(const std::string& path) const;  // throws TestKitError
  Clip& clip(const std::string& path) const;           // throws TestKitError
  // Centre of the element's drawn bounds; throws if absent, hidden or not hit there.
  void centreOf(const std::string& path, double& x, double& y) const;
  bool hittable(const std::string& path) const;  // visible, its centre in the view and hit there

  void down(const std::string& path);
  void move(const std::string& path);
  void up(const std::string& path);
  void tap(const std::string& path);
  void drag(const std::string& from, const std::string& to, int steps = 8);
  void swipe(const std::vector<std::string>& paths, int stepsPerLeg = 8);
  void downAt(double x, double y);
  void moveAt(double x, double y);
  void upAt(double x, double y);

  void wait(double ms);
  void frames(int n);  // advance n design frames
  // Advances in small steps until pred holds; throws TestKitError after limitMs.
  void waitUntil(const std::function<bool()>& pred, double limitMs = 60000, const std::string& what = "condition");
  bool screenshot(const std::string& pngPath);
  // The last screenshot's colour count and pixel hash.
  const ShotSummary& lastShot() const;
  // Takes a screenshot and says what is wrong with it for a gallery, "" if nothing: it could not
  // be written, it is blank (a few colours at most: nothing drawn, or all of it transparent), or
  // `mustDiffer` and it shows the same picture as the screenshot before.
  std::string galleryShot(const std::string& pngPath, bool mustDiffer = true);

 private:
  std::unique_ptr<Renderer> renderer_;
  std::uint64_t previousHash_ = 0;
  bool hasPrevious_ = false;
};

}  // namespace platform
