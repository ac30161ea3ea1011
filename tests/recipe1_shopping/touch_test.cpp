// The pantry played by touch: SDL's finger events through the device input (PointerInput), as a
// phone or tablet delivers them, in a view the size of the design area.
#include <SDL2/SDL.h>

#include "platform/pointer_input.h"
#include "shopping_fixture.h"

namespace {

class PantryByTouch : public ShoppingTest {
 protected:
  void SetUp() override {
    ShoppingTest::SetUp();
    openPantry();
    listen();
  }
  void fingerAt(Uint32 type, SDL_FingerID id, double x, double y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = static_cast<float>(x / platform::Stage::kWidth);
    e.tfinger.y = static_cast<float>(y / platform::Stage::kHeight);
    e.tfinger.timestamp = ms_ += 16;
    input.handle(e, 1024, 600);
  }
  void finger(Uint32 type, SDL_FingerID id, const std::string& path) {
    double x, y;
    kit().centreOf(path, x, y);
    fingerAt(type, id, x, y);
  }
  // Finger `id` moves from where it is (x0, y0) to the element's centre in steps, a frame apart.
  void slide(SDL_FingerID id, double x0, double y0, const std::string& to) {
    double x, y;
    kit().centreOf(to, x, y);
    for (int i = 1; i <= 8; ++i) {
      fingerAt(SDL_FINGERMOTION, id, x0 + (x - x0) * i / 8, y0 + (y - y0) * i / 8);
      kit().frames(1);
    }
  }
  void centre(const std::string& path, double& x, double& y) { kit().centreOf(path, x, y); }
  int ticked() const {
    int n = 0;
    for (int k = 1; k <= 11; ++k) n += frame("pannelClip.clip.foodMc" + std::to_string(k)) == 2;
    return n;
  }
  bool hoverLeft() const { return recipe().overMc.lock() != nullptr; }

  platform::PointerInput input;
  Uint32 ms_ = 0;
};

TEST_F(PantryByTouch, TheFirstFingerCarriesAnIngredientToTheBasketAndASecondFingerChangesNothing) {
  double x, y, x2, y2;
  centre("foodClip1", x, y);
  centre("foodClip2", x2, y2);
  finger(SDL_FINGERDOWN, 1, "foodClip1");
  EXPECT_EQ(carried(), 26);
  finger(SDL_FINGERDOWN, 2, "foodClip2");  // a second finger on another ingredient
  EXPECT_EQ(carried(), 26);
  slide(2, x2, y2, "bucketMc");
  finger(SDL_FINGERUP, 2, "bucketMc");  // ... lifted over the basket: nothing happens
  EXPECT_EQ(ticked(), 0);
  EXPECT_EQ(carried(), 26);
  slide(1, x, y, "bucketMc");
  finger(SDL_FINGERUP, 1, "bucketMc");
  EXPECT_EQ(ticked(), 1);
  EXPECT_EQ(frame("pannelClip.clip.foodMc1"), 2);
  EXPECT_EQ(carried(), 1);
  EXPECT_TRUE(pointerShown());
  EXPECT_FALSE(hoverLeft()) << "a lifted finger leaves nothing grown";
  EXPECT_EQ(heard("wrong"), 0);
}

TEST_F(PantryByTouch, ATouchThatEndsWithoutALiftPutsBackWhatItCarried) {
  struct Case {
    const char* what;
    std::function<void()> end;  // finger 1 carries foodClip3 over the basket
  };
  std::vector<Case> cases = {
      {"cancelled by the system", [&] {
         input.touchCancelled(1);
         finger(SDL_FINGERUP, 1, "bucketMc");  // SDL's lift for it, over the basket
       }},
      {"slid off the view", [&] {
         double x, y;
         centre("bucketMc", x, y);
         fingerAt(SDL_FINGERMOTION, 1, x, 620);  // below the view's bottom edge
         fingerAt(SDL_FINGERMOTION, 1, x, y);
         finger(SDL_FINGERUP, 1, "bucketMc");
       }},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    double x, y;
    centre("foodClip3", x, y);
    finger(SDL_FINGERDOWN, 1, "foodClip3");
    ASSERT_NE(carried(), 1);
    slide(1, x, y, "bucketMc");
    c.end();
    kit().wait(500);
    EXPECT_EQ(ticked(), 0);
    EXPECT_EQ(carried(), 1) << "nothing stays with a finger that is gone";
    EXPECT_TRUE(pointerShown());
    EXPECT_EQ(frame("foodClip3"), 1) << "back on its shelf";
    EXPECT_FALSE(hoverLeft());
  }
  // The next touch plays as ever.
  double x, y;
  centre("foodClip3", x, y);
  finger(SDL_FINGERDOWN, 1, "foodClip3");
  slide(1, x, y, "bucketMc");
  finger(SDL_FINGERUP, 1, "bucketMc");
  EXPECT_EQ(ticked(), 1);
}

}  // namespace
