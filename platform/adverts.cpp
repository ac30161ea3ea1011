/*
 * Supplies adverts drawn from the shell's own art, a service that offers none, and a recording
 * fake whose callbacks are fired by hand. makeAdService chooses between the first two from the
 * settings. A house load finishes on a later clock timeout: a banner then builds its view and
 * reports, while an interstitial merely becomes ready to show. House views on the stage pass
 * through one shared list, which a tick handler uses to keep them above the root's other children.
 * Callbacks run under the owner that registered them.
 */
#include "adverts.h"

#include <algorithm>

#include "clip_library.h"
#include "clock.h"
#include "engine.h"
#include "event_log.h"
#include "settings.h"
#include "stage.h"
#include "symbols.h"

namespace platform {

namespace {

// ---- shared by the house ads ---------------------------------------------------------------

// A callback with the owner that registered it.
template <class F>
struct Tagged {
  OwnerId owner = kAppOwner;
  F fn;
  void set(F f) {
    // The owner is taken at registration because the call comes later, from a timer or a pointer
    // event, when another owner may be current. A new callback replaces the earlier one.
    owner = currentOwner();
    fn = std::move(f);
  }
  template <class... A>
  void operator()(const char* what, A&&... args) const {
    // With no callback registered the call does nothing, so the ads can report without testing for
    // a listener.
    if (fn) runGuarded(owner, what, [&] { fn(args...); });
  }
};

// The house views shown on the stage stay its topmost children.
std::vector<WeakDisplay>& shownViews() {
  // Allocated once and never deleted, so the list stays valid while other static objects are
  // destroyed at exit.
  static auto* v = new std::vector<WeakDisplay>;
  return *v;
}

// Runs on each tick. A hidden view may remain listed while its ad still owns it; the parent test
// passes over it. With two views on the root, the one later in the list ends on top.
void keepOnTop() {
  auto& views = shownViews();
  views.erase(std::remove_if(views.begin(), views.end(), [](const WeakDisplay& w) { return w.expired(); }),
              views.end());
  Clip& root = stage().root();
  for (auto& w : views) {
    // Expired entries were erased above, so the lock gives a live view.
    auto v = w.lock();
    if (v->parent() == &root && root.children().back() != v) root.bringToFront(v.get());
  }
}

// The tick handler goes with the clock when the engine resets; the token tells if it is there.
void ensureTopKeeper() {
  static std::weak_ptr<int> registered;
  if (!registered.expired()) return;
  auto token = std::make_shared<int>(0);
  registered = token;
  // The handler's captured copy must stay the token's only lasting owner. Another stored copy
  // would make the test above succeed after the handlers are gone, and no new keeper would be
  // registered.
  clock().addTickHandler([token](double) { keepOnTop(); });
}

void showOnTop(const DisplayRef& view) {
  ensureTopKeeper();
  stage().root().addChild(view);
  auto& views = shownViews();
  // A banner that is hidden and shown again keeps its one entry and its place in the order.
  bool known = std::any_of(views.begin(), views.end(), [&](const WeakDisplay& w) { return w.lock() == view; });
  if (!known) views.push_back(view);
}

// A symbol from the shell's ad art; throws LoadError if it cannot be loaded.
DisplayRef adGraphic(const std::string& name, double x = 0, double y = 0) {
  std::string path = gamePath("assets/art/ads/" + name + ".svg");
  if (!symbols().info(path)) symbols().load(path, path, kAppOwner);
  auto g = create<Graphic>(path);
  g->x = x;
  g->y = y;
  return g;
}

std::shared_ptr<TextField> adText(const std::string& text, double x, double y, double w, double h, double size,
                                  std::uint32_t colour) {
  auto t = create<TextField>();
  t->text = text;
  t->font = "rounded-bold";
  t->size = size;
  t->colour = colour;
  t->align = TextAlign::Center;
  t->x = x;
  t->y = y;
  t->width = w;
  t->height = h;
  t->pointerEnabled = false;
  return t;
}

// A load arrives a frame after it was asked for, like a network answer would, later.
void afterAFrame(std::function<void()> fn) {
  // The timeout is registered under the app's owner, not that of whoever asked for the load. At 25
  // frames a second the delay would be 40 ms.
  OwnerScope app(kAppOwner);
  clock().setTimeout(1000.0 / Clock::kDesignFrameRate, std::move(fn));
}

// ---- house banner: a friendly strip across the top of the view ---------------------------------

class HouseBanner : public BannerView, public std::enable_shared_from_this<HouseBanner> {
 public:
  void setAdUnit(const std::string& unitId) override { unit_ = unitId; }
  void setSmartSize() override {}
  void placeTopCentre() override {}
  void load(const AdRequest&) override {
    // The timer holds a weak reference, so a pending load does not keep a dropped banner alive and
    // its arrival then does nothing.
    std::weak_ptr<HouseBanner> weak = shared_from_this();
    afterAFrame([weak] {
      if (auto self = weak.lock()) self->arrive();
    });
  }
  void show() override {
    if (shown_) return;
    shown_ = true;
    eventLog().write("banner", "show");
    // Before the load has arrived there is no view: the flag alone is set, and arrive puts the
    // banner up.
    if (view_) showOnTop(view_);
  }
  void hide() override {
    if (!shown_) return;
    shown_ = false;
    eventLog().write("banner", "hide");
    // view_ keeps the clip, so a later show puts the same one back without a new load.
    if (view_) view_->removeFromParent();
  }
  bool shown() const override { return shown_; }
  void onLoaded(std::function<void()> fn) override { loaded_.set(std::move(fn)); }
  void onError(std::function<void(const std::string&)> fn) override { error_.set(std::move(fn)); }
  ~HouseBanner() override {
    // The stage may share ownership of the view, so dropping view_ alone could leave the banner
    // visible.
    if (view_) view_->removeFromParent();
  }

 private:
  void arrive() {
    // A repeated load reuses the view and just reports loaded again.
    if (!view_) {
      try {
        OwnerScope app(kAppOwner);
        auto v = create<Clip>();
        v->name = "houseBanner";
        v->addChild(adGraphic("house_banner"));
        v->addChild(adText("Bake, decorate and smile!", 262, 8, 500, kHeight - 14, 26, 0x8a2f5b));
        // Assigned last: if the art or the text fails, view_ stays empty and a later load builds
        // it afresh.
        view_ = v;
      } catch (const std::exception& e) {
        // shown_ is left as it was, so a banner already asked for still appears when a later load
        // succeeds.
        error_("banner error", std::string(e.what()));
        return;
      }
    }
    // The view goes up before the callback runs, so a callback that calls hide has the last word.
    if (shown_) showOnTop(view_);
    loaded_("banner loaded");
  }

  std::string unit_;
  bool shown_ = false;
  ClipRef view_;
  Tagged<std::function<void()>> loaded_;
  Tagged<std::function<void(const std::string&)>> error_;
};

// ---- house interstitial: a panel over the whole view with a big close button --------------------

class HouseInterstitial : public InterstitialAd, public std::enable_shared_from_this<HouseInterstitial> {
 public:
  void setAdUnit(const std::string& unitId) override { unit_ = unitId; }
  void load(const AdRequest&) override {
    eventLog().write("interstitial", "load");
    std::weak_ptr<HouseInterstitial> weak = shared_from_this();
    afterAFrame([weak] {
      if (auto self = weak.lock()) self->loaded_ = true;
    });
  }
  bool isLoaded() const override { return loaded_; }
  void show() override {
    // Needs a finished load, and does nothing while a panel is open.
    if (!loaded_ || panel_) return;
    ClipRef panel;
    try {
      OwnerScope app(kAppOwner);
      panel = create<Clip>();
      panel->name = "houseInterstitial";
      panel->addChild(adGraphic("house_interstitial"));
      // A picture only (the players cannot read yet), with a big close button in the top right.
      auto close = create<Clip>();
      close->name = "interstitialClose";
      close->x = 900;
      close->y = 124;
      close->handCursor = true;
      close->pointerChildren = false;
      close->addChild(adGraphic("close_button"));
      std::weak_ptr<HouseInterstitial> weak = shared_from_this();
      // This object owns the panel and the panel holds the handler; a strong reference here would
      // close a cycle and keep both alive.
      close->on(PointerKind::Up, "interstitialClose", [weak](PointerEvent&) {
        if (auto self = weak.lock()) self->close();
      });
      panel->addChild(close);
    } catch (const std::exception& e) {
      // loaded_ is still true at this point, so a failed build does not use up the load and show
      // can be tried again.
      eventLog().error(std::string("interstitial: ") + e.what());
      return;
    }
    loaded_ = false;  // an ad is shown once
    panel_ = panel;
    eventLog().write("interstitial", "show");
    showOnTop(panel_);
  }
  void onClosed(std::function<void()> fn) override { closed_.set(std::move(fn)); }
  ~HouseInterstitial() override {
    if (panel_) panel_->removeFromParent();
  }

 private:
  void close() {
    // A second pointer up finds panel_ empty, so the closed callback runs once for each showing.
    if (!panel_) return;
    // Detached now, dropped after the pointer event that closed it has finished.
    auto panel = std::move(panel_);
    panel->removeFromParent();
    // The capture is the whole purpose of this empty callback: the handler now running belongs to
    // a button inside the panel.
    afterAFrame([panel] {});
    eventLog().write("interstitial", "closed");
    // Called last, when nothing is open any more, so the callback can already ask for the next
    // load.
    closed_("interstitial closed");
  }

  std::string unit_;
  bool loaded_ = false;
  ClipRef panel_;
  Tagged<std::function<void()>> closed_;
};

// Each create call makes a new ad and the service keeps no reference; the caller's share decides
// how long it lives.
class HouseAds : public AdService {
 public:
  bool available() const override { return true; }
  bool networkSupported() const override { return true; }
  void initialise(const std::string&) override {}
  std::shared_ptr<BannerView> createBanner() override { return std::make_shared<HouseBanner>(); }
  bool interstitialAvailable() const override { return true; }
  std::shared_ptr<InterstitialAd> createInterstitial() override { return std::make_shared<HouseInterstitial>(); }
};

// Both create calls give nullptr, so callers must test availability or the result before using it.
class UnavailableAds : public AdService {
 public:
  bool available() const override { return false; }
  bool networkSupported() const override { return false; }
  void initialise(const std::string&) override {}
  std::shared_ptr<BannerView> createBanner() override { return nullptr; }
  bool interstitialAvailable() const override { return false; }
  std::shared_ptr<InterstitialAd> createInterstitial() override { return nullptr; }
};

}  // namespace

std::unique_ptr<AdService> makeHouseAds() { return std::make_unique<HouseAds>(); }
std::unique_ptr<AdService> makeUnavailableAds() { return std::make_unique<UnavailableAds>(); }
std::unique_ptr<AdService> makeAdService(const Settings& s) {
  return s.adsAvailable ? makeHouseAds() : makeUnavailableAds();
}

// ---- recording fake ----------------------------------------------------------------------

struct RecordingAds::Banner : BannerView {
  // A plain pointer back to the service whose call list is written; the banner must not be used
  // after that service is destroyed.
  RecordingAds* ads;
  bool isShown = false;
  Tagged<std::function<void()>> loaded;
  Tagged<std::function<void(const std::string&)>> error;
  explicit Banner(RecordingAds* a) : ads(a) {}
  void rec(const char* what, const std::string& arg = "", AdRequest r = {}) { ads->calls.push_back({what, arg, r}); }
  void setAdUnit(const std::string& id) override { rec("banner.setAdUnit", id); }
  void setSmartSize() override { rec("banner.setSmartSize"); }
  void placeTopCentre() override { rec("banner.placeTopCentre"); }
  void load(const AdRequest& r) override { rec("banner.load", "", r); }
  // Repeated calls are recorded each time, whereas the house banner ignores a show while shown.
  void show() override {
    isShown = true;
    rec("banner.show");
  }
  void hide() override {
    isShown = false;
    rec("banner.hide");
  }
  bool shown() const override { return isShown; }
  void onLoaded(std::function<void()> fn) override { loaded.set(std::move(fn)); }
  void onError(std::function<void(const std::string&)> fn) override { error.set(std::move(fn)); }
};

struct RecordingAds::Inter : InterstitialAd {
  RecordingAds* ads;
  bool loaded = false;
  Tagged<std::function<void()>> closed;
  explicit Inter(RecordingAds* a) : ads(a) {}
  void rec(const char* what, const std::string& arg = "", AdRequest r = {}) { ads->calls.push_back({what, arg, r}); }
  void setAdUnit(const std::string& id) override { rec("interstitial.setAdUnit", id); }
  void load(const AdRequest& r) override { rec("interstitial.load", "", r); }
  bool isLoaded() const override { return loaded; }
  // Recorded even when nothing is loaded. The flag then drops, so fireInterstitialLoaded is needed
  // again before isLoaded is true.
  void show() override {
    rec("interstitial.show");
    loaded = false;
  }
  void onClosed(std::function<void()> fn) override { closed.set(std::move(fn)); }
};

bool RecordingAds::available() const { return isAvailable; }
bool RecordingAds::networkSupported() const { return isSupported; }
void RecordingAds::initialise(const std::string& appId) { calls.push_back({"initialise", appId, {}}); }
std::shared_ptr<BannerView> RecordingAds::createBanner() {
  // Recorded before the test, so a refused request appears in calls too. On refusal banner_ keeps
  // the previous banner.
  calls.push_back({"banner.create", "", {}});
  if (!isAvailable) return nullptr;
  banner_ = std::make_shared<Banner>(this);
  return banner_;
}
bool RecordingAds::interstitialAvailable() const { return hasInterstitials; }
std::shared_ptr<InterstitialAd> RecordingAds::createInterstitial() {
  calls.push_back({"interstitial.create", "", {}});
  if (!isAvailable || !hasInterstitials) return nullptr;
  // Only the latest interstitial is kept, so the fire methods reach that one and not those created
  // earlier.
  inter_ = std::make_shared<Inter>(this);
  return inter_;
}
std::vector<std::string> RecordingAds::names() const {
  std::vector<std::string> out;
  for (const auto& c : calls) out.push_back(c.what);
  return out;
}
void RecordingAds::fireBannerLoaded() {
  // Fires whether or not load was called; before the first banner exists it does nothing.
  if (banner_) banner_->loaded("banner loaded");
}
void RecordingAds::fireBannerError(const std::string& reason) {
  if (banner_) banner_->error("banner error", reason);
}
void RecordingAds::fireInterstitialLoaded() {
  // Sets the flag alone, as an interstitial has no loaded callback to run.
  if (inter_) inter_->loaded = true;
}
void RecordingAds::fireInterstitialClosed() {
  if (inter_) inter_->closed("interstitial closed");
}

}  // namespace platform
