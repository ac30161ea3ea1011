#include "module_loader.h"

#include <SDL2/SDL_audio.h>
#include <SDL2/SDL_cpuinfo.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <dlfcn.h>
#include <elf.h>
#include <link.h>
#include <malloc.h>
#endif
#include <unistd.h>

#include <cerrno>

#include <algorithm>
#include <cstring>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <iterator>
#include <map>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

#include "audio.h"
#include "clip_library.h"
#include "clock.h"
#include "engine.h"
#include "event_log.h"
#include "lifecycle.h"
#include "module_entry.h"
#include "regular_file.h"
#include "stage.h"
#include "symbols.h"
#include "tween.h"
#include "web_pack.h"

namespace fs = std::filesystem;

namespace platform {

namespace {

#ifndef __EMSCRIPTEN__
// The ELF machine this program runs on.
constexpr int kHostMachine =
#if defined(__x86_64__)
    EM_X86_64;
#elif defined(__aarch64__)
    EM_AARCH64;
#elif defined(__i386__)
    EM_386;
#elif defined(__arm__)
    EM_ARM;
#elif defined(__riscv)
    EM_RISCV;
#elif defined(__powerpc64__)
    EM_PPC64;
#else
    EM_NONE;
#endif

constexpr unsigned char kHostClass = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;
constexpr unsigned char kHostData =
    __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? ELFDATA2LSB : ELFDATA2MSB;
#endif

#ifndef __EMSCRIPTEN__
bool inside(std::uint64_t offset, std::uint64_t length, std::uint64_t size) {
  return offset <= size && length <= size - offset;
}
#endif

OwnerId g_nextOwner = 100;

// The browser fetches a module file into memory instead of reading it from a folder.
#ifdef __EMSCRIPTEN__
constexpr bool kFetchedModules = true;
#else
constexpr bool kFetchedModules = false;
#endif  // module owners; the app is 0, tests use small numbers

// What the worker thread reads, parses and decodes.
struct Decoded {
  std::vector<std::unique_ptr<ClipLibrary>> libs;
  std::vector<DecodedSymbol> symbols;  // every symbol the libraries use, decoded and rasterized
  bool hasSounds = false;  // the module has a sounds folder, read into `sounds`
  PreparedFolder sounds;
  std::string error;
};

// One load's decoding, shared by the game thread and the decoding thread, so neither outlives it.
struct DecodeJob {
  Decoded result;
  std::mutex m;
  std::condition_variable cv;
  bool done = false;
  void finish() {
    std::lock_guard<std::mutex> lock(m);
    done = true;
    cv.notify_all();
  }
  bool isDone() {
    std::lock_guard<std::mutex> lock(m);
    return done;
  }
  void wait() {
    std::unique_lock<std::mutex> lock(m);
    cv.wait(lock, [&] { return done; });
  }
};

// A few long-lived decoding threads; keeping them means their stacks and heaps are reused from
// one load to the next instead of piling up. Never destroyed: the threads sleep until exit.
class DecodePool {
 public:
  static DecodePool& get() {
    static auto* pool = new DecodePool;
    return *pool;
  }
  unsigned size() const { return size_; }
  void submit(std::function<void()> job) {
    // The browser build has no threads: a job runs at once on the game thread.
    if (!kDecodingThreads) return job();
    {
      std::lock_guard<std::mutex> lock(m_);
      jobs_.push_back(std::move(job));
    }
    cv_.notify_one();
  }

 private:
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  DecodePool() : size_(1) {}
#else
  DecodePool() : size_(std::clamp(std::thread::hardware_concurrency(), 1u, 4u)) {
    // SDL sets some of its state up at first use without a lock, and decoding threads using it
    // at once can see it half set: its CPU features (without MMX and SSE2 for the whole run, its
    // blits and stretches then round differently) and its sample converters (a sound refused:
    // "No conversion from source format to float available"). Both set here, before any
    // decoding thread calls SDL.
    SDL_HasSSE2();
    SDL_AudioCVT converters;
    SDL_BuildAudioCVT(&converters, AUDIO_S16SYS, 1, 22050, AUDIO_S16SYS, 2, 44100);
    for (unsigned i = 0; i < size_; ++i) std::thread([this] { run(); }).detach();
  }
#endif
  void run() {
    for (;;) {
      std::function<void()> job;
      {
        std::unique_lock<std::mutex> lock(m_);
        cv_.wait(lock, [&] { return !jobs_.empty(); });
        job = std::move(jobs_.front());
        jobs_.pop_front();
      }
      job();
    }
  }
  unsigned size_;
  std::mutex m_;
  std::condition_variable cv_;
  std::deque<std::function<void()>> jobs_;
};

}  // namespace

void onDecodeThreads(std::size_t count, std::function<void(std::size_t)> job) {
  struct Batch {
    std::size_t count;
    std::function<void(std::size_t)> job;
    std::atomic<std::size_t> next{0};
    std::mutex m;
    std::condition_variable cv;
    std::size_t finished = 0;
  };
  auto b = std::make_shared<Batch>();
  b->count = count;
  b->job = std::move(job);
  auto work = [b] {
    for (std::size_t i = b->next++; i < b->count; i = b->next++) {
      b->job(i);
      std::lock_guard<std::mutex> lock(b->m);
      ++b->finished;
      b->cv.notify_all();
    }
  };
  // A helper that starts late finds nothing left and returns; no one waits for it.
  unsigned helpers = std::min<std::size_t>(DecodePool::get().size() - 1, count / 8);
  for (unsigned t = 0; t < helpers; ++t) DecodePool::get().submit(work);
  work();
  std::unique_lock<std::mutex> lock(b->m);
  b->cv.wait(lock, [&] { return b->finished == b->count; });
}

struct BackgroundState : DecodeJob {
  std::function<void()> job;
};

BackgroundJob::BackgroundJob(std::function<void()> job) : state_(std::make_shared<BackgroundState>()) {
  state_->job = std::move(job);
  DecodePool::get().submit([s = state_] {
    s->job();
    s->finish();
  });
}

void BackgroundJob::wait() { state_->wait(); }

namespace {

// Pending rasters made on the decoding threads, in order; one the store has taken over (or no
// symbol holds any more) is skipped. All but one decoding thread take part, so a load's first
// frames keep a core. Never destroyed: a decoding thread may still be finishing at exit.
struct BackgroundRasters {
  std::mutex m;
  std::condition_variable cv;
  int running = 0;  // jobs working through a list
  // Rasters a frame is waiting for: every background job takes these before its own list.
  std::deque<std::weak_ptr<PendingRaster>> wanted;
  std::shared_ptr<PendingRaster> nextWanted() {
    std::lock_guard<std::mutex> lock(m);
    while (!wanted.empty()) {
      auto p = wanted.front().lock();
      wanted.pop_front();
      if (p) return p;
    }
    return nullptr;
  }
  static BackgroundRasters& get() {
    static auto* all = new BackgroundRasters;
    return *all;
  }
};

// Without decoding threads: pending rasters made on the game thread between animation frames.
std::deque<std::weak_ptr<PendingRaster>>& gameThreadRasters() {
  static auto* q = new std::deque<std::weak_ptr<PendingRaster>>;
  return *q;
}

void makeInBackground(std::vector<std::weak_ptr<PendingRaster>> later) {
  if (later.empty()) return;
  // Without decoding threads a pending raster is made where it is first drawn or hit-tested, or
  // in the time left of a later animation frame.
  if (!kDecodingThreads) {
    auto& q = gameThreadRasters();
    q.insert(q.end(), later.begin(), later.end());
    return;
  }
  struct Batch {
    std::vector<std::weak_ptr<PendingRaster>> items;
    std::atomic<std::size_t> next{0};
  };
  auto batch = std::make_shared<Batch>();
  batch->items = std::move(later);
  BackgroundRasters& all = BackgroundRasters::get();
  for (unsigned t = 1; t < std::max(2u, DecodePool::get().size()); ++t) {
    {
      std::lock_guard<std::mutex> lock(all.m);
      ++all.running;
    }
    DecodePool::get().submit([batch, &all] {
      for (;;) {
        if (auto p = all.nextWanted()) {
          makePendingRaster(*p);
          continue;
        }
        std::size_t i = batch->next++;
        if (i >= batch->items.size()) break;
        if (auto p = batch->items[i].lock()) makePendingRaster(*p);
      }
      std::lock_guard<std::mutex> lock(all.m);
      --all.running;
      all.cv.notify_all();
    });
  }
}

}  // namespace

std::vector<DecodedSymbol> decodeSymbols(const std::vector<std::string>& paths, PixelScale rasterScale) {
  std::vector<DecodedSymbol> out(paths.size());
  std::vector<std::string> errors(paths.size());
  auto guarded = [&](std::size_t i, const std::function<void()>& step) {
    try {
      step();
    } catch (const std::exception& e) {
      errors[i] = e.what();
    }
  };
  onDecodeThreads(paths.size(), [&](std::size_t i) { guarded(i, [&] { out[i] = parseSymbol(paths[i], paths[i]); }); });
  // Rasterizing costs about the raster's area, and a few full-screen pictures cost as much as a
  // hundred small ones: the largest go first, so none of them finishes alone on one thread.
  std::vector<std::size_t> order;
  for (std::size_t i = 0; i < paths.size(); ++i)
    if (errors[i].empty()) order.push_back(i);
  auto area = [&](std::size_t i) { return out[i].info.viewBox.w * out[i].info.viewBox.h; };
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return area(a) > area(b); });
  onDecodeThreads(order.size(), [&](std::size_t k) {
    std::size_t i = order[k];
    guarded(i, [&] { rasterizeSymbol(out[i], rasterScale, true); });
  });
  for (auto& e : errors)
    if (!e.empty()) throw LoadError(e);
  std::vector<std::weak_ptr<PendingRaster>> later;
  for (std::size_t i : order)
    if (out[i].pending) later.push_back(out[i].pending);
  makeInBackground(std::move(later));
  return out;
}

namespace {

// An open module library, closed once its owner has no element left.
struct OpenLibrary {
  void* handle = nullptr;
  OwnerId owner = kAppOwner;
  std::string file;
  bool released = false;  // unloaded, but kept open for elements still alive
};

class Load;

// Loads waiting for their worker, and libraries waiting to be closed. Drained on the game thread
// at every frame tick.
struct Pending {
  std::vector<std::shared_ptr<Load>> loading;
  // Teardowns deferred out of a module's own code, with the module's owner.
  std::vector<std::pair<OwnerId, std::function<void()>>> finishers;
  std::vector<OpenLibrary> open;                 // every library still open
};

// Never destroyed, so nothing of it runs while the engine's services are torn down at exit.
Pending& pending() {
  static auto* p = new Pending;
  return *p;
}

void drain(bool wait);

// The tick handler is dropped whenever the engine resets its clock; the token tells whether the
// current clock still has it.
void ensureTickHandler() {
  static std::weak_ptr<int> registered;
  if (!registered.expired()) return;
  auto token = std::make_shared<int>(0);
  registered = token;
  clock().addTickHandler([token](double) { drain(engineOptions().headless); });
}

// Closes the library if none of its owner's elements is left; otherwise keeps it open, since
// the elements' code lives in it, and tries again at later ticks.
void closeLibrary(OwnerId owner) {
  auto& open = pending().open;
  auto it = std::find_if(open.begin(), open.end(), [&](const OpenLibrary& l) { return l.owner == owner; });
  if (it == open.end()) return;
  int live = liveElements(owner);
  if (live != 0) {
    if (!it->released)
      eventLog().error("module " + it->file + ": " + std::to_string(live) +
                       " of its elements are still alive; its library stays open");
    it->released = true;
    return;
  }
#ifndef __EMSCRIPTEN__
  dlclose(it->handle);
#endif
  open.erase(it);
}

void closeReleasedLibraries() {
  std::vector<OwnerId> owners;
  for (auto& l : pending().open)
    if (l.released && liveElements(l.owner) == 0) owners.push_back(l.owner);
  for (OwnerId o : owners) closeLibrary(o);
}

// Cancels everything the owner registered with the engine's services.
void cancelOwnerEverywhere(OwnerId owner, DisplayObject* detachedTree) {
  clock().cancelOwner(owner);
  tweens().cancelOwner(owner);
  lifecycle().cancelOwner(owner);
  audio().unloadOwner(owner);
  stage().root().removeOwnerHandlers(owner);
  if (detachedTree) detachedTree->removeOwnerHandlers(owner);
  if (DisplayObject* f = stage().follower()) {
    if (f->owner() == owner || (detachedTree && detachedTree->contains(f))) stage().stopFollowing();
  }
}

void stopTimelines(DisplayObject& tree) {
  if (Clip* c = tree.asClip()) c->stop();
  for (auto& child : tree.children()) stopTimelines(*child);
}

class Load : public ModuleLoad, public std::enable_shared_from_this<Load> {
 public:
  Load(std::string file, LoadCallbacks cb) : file_(std::move(file)), cb_(std::move(cb)), owner_(g_nextOwner++) {
    OwnerScope app(kAppOwner);  // the holder and loader belong to the shell, not to the module
    holder_ = create<Clip>();
    holder_->name = "moduleHolder";
    loader_ = create<Clip>();
    loader_->name = "game";
    holder_->addChild(loader_);
  }
  ~Load() override {
    if (state_ == State::Loaded || state_ == State::Failed) release(true);
  }

  State state() const override { return state_; }
  OwnerId owner() const override { return owner_; }
  const std::string& file() const override { return file_; }
  Clip& holder() const override { return *holder_; }
  Clip& loader() const override { return *loader_; }
  Clip* root() const override { return root_.get(); }

#ifdef __EMSCRIPTEN__
  // The browser: the module file is fetched from the site (progress as it arrives), unpacked into
  // the module's folder of the page's file system and decoded there, on the game thread.
  void start() {
    job_ = std::make_shared<DecodeJob>();
    std::string root = modulePath("");
    std::string url = file_.compare(0, root.size(), root) == 0 ? file_.substr(root.size()) : file_;
    while (!url.empty() && url[0] == '/') url.erase(0, 1);
    EM_ASM({ if (Module.cupcakeMark) Module.cupcakeMark('module-start'); });
    webFetch(url, shared_from_this());
  }

  void fetchProgress(double fraction) {
    if (state_ == State::Loading && cb_.progress && fraction < 1)
      runGuarded(kAppOwner, "module load progress", [&] { cb_.progress(fraction); });
  }

  void fetched(const unsigned char* data, std::size_t size) {
    fs::path folder = moduleDataFolder(file_);
    if (std::string bad = unpackPack(data, size, folder.string()); !bad.empty()) {
      job_->result.error = bad == "not a pack" ? "not a module file" : bad;
    } else {
      decode(file_, folder, symbols().rasterScale(), audio().folderReader((folder / "sounds").string()), job_->result);
    }
    EM_ASM({ if (Module.cupcakeMark) Module.cupcakeMark('module-decoded'); });
    job_->finish();
  }

  void fetchFailed(const std::string& why) {
    job_->result.error = why;
    job_->finish();
  }

  static void webFetch(const std::string& url, std::shared_ptr<Load> load);
#else
  void start() {
    job_ = std::make_shared<DecodeJob>();
    fs::path data = moduleDataFolder(file_);
    DecodePool::get().submit([job = job_, file = file_, data, scale = symbols().rasterScale(),
                              readSounds = audio().folderReader((data / "sounds").string())] {
      decode(file, data, scale, readSounds, job->result);
      job->finish();
    });
  }
#endif

  bool workerDone() const { return job_->isDone(); }

  // On the game thread, once the worker is done.
  void finish() {
    job_->wait();
    Decoded decoded = std::move(job_->result);
    job_.reset();
    if (state_ != State::Loading) return;  // unloaded meanwhile: the parsed files are dropped
    if (!decoded.error.empty()) return fail(decoded.error);
    try {
      OwnerScope scope(owner_);
      // Symbols first, so registering the libraries finds them decoded already.
      for (auto& sym : decoded.symbols) {
        if (symbols().info(sym.id))
          symbols().load(sym.id, sym.info.file, owner_);  // already there: the module shares it
        else
          symbols().adopt(std::move(sym), owner_);
      }
      for (auto& lib : decoded.libs) classes().add(std::move(lib), owner_);
      if (decoded.hasSounds) audio().addPrepared(std::move(decoded.sounds), owner_);
    } catch (const std::exception& e) {
      return fail(e.what());
    }
    decoded = Decoded{};

#ifdef __EMSCRIPTEN__
    // The module's code is linked into the program: its entry point is found by the module's name.
    CupcakeModuleCreate entry = nullptr;
    std::string name = fs::path(file_).stem().string();
    for (const LinkedModule* m = kLinkedModules; m->name; ++m)
      if (name == m->name) entry = m->create;
    if (!entry) return fail("no module " + name + " in this build");
    pending().open.push_back({nullptr, owner_, file_});
#else
    if (std::string bad = checkModuleFile(file_); !bad.empty()) return fail(bad);
    void* handle = dlopen(file_.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
      const char* why = dlerror();
      return fail(why ? why : "cannot open the library");
    }
    pending().open.push_back({handle, owner_, file_});
    auto entry = reinterpret_cast<CupcakeModuleCreate>(dlsym(handle, CUPCAKE_MODULE_ENTRY));
    if (!entry) return fail("the library exports no " CUPCAKE_MODULE_ENTRY);
#endif

    ClipRef root;
    try {
      OwnerScope scope(owner_);
      entry(&root);
    } catch (const std::exception& e) {
      return fail(std::string("the module failed to start: ") + e.what());
    } catch (...) {
      return fail("the module failed to start");
    }
    if (!root) return fail("the module made no root clip");

    root_ = root;
    loader_->addChild(root_);
    state_ = State::Loaded;
    auto self = shared_from_this();  // a callback may drop the caller's handle
    runGuarded(owner_, "module first frame", [&] { root_->runPendingFirstFrame(); });
    if (state_ != State::Loaded) return;  // the module unloaded itself at once
    if (cb_.progress) runGuarded(kAppOwner, "module load progress", [&] { cb_.progress(1.0); });
    if (cb_.complete) runGuarded(kAppOwner, "module load complete", cb_.complete);
#ifdef __EMSCRIPTEN__
    EM_ASM({ if (Module.cupcakeMark) Module.cupcakeMark('module-complete'); });
#endif
  }

  void unload() override {
    if (state_ == State::Unloaded) return;
    State was = state_;
    state_ = State::Unloaded;
    holder_->removeFromParent();
    if (was == State::Loading) return;  // nothing registered yet; finish() drops the parsed files
    release(true);
  }

 private:
  // `dataFolder` holds the module's clip libraries and its sounds folder.
  static void decode(const std::string& file, const fs::path& dataFolder, PixelScale rasterScale,
                     const std::function<PreparedFolder()>& readSounds, Decoded& out) {
    try {
      fs::path so(file);
      if (!kFetchedModules && !fs::is_regular_file(so)) {
        out.error = "no module file";
        return;
      }
      std::vector<fs::path> jsons;
      for (auto& e : fs::directory_iterator(dataFolder))
        if (e.is_regular_file() && e.path().extension() == ".json") jsons.push_back(e.path());
      std::sort(jsons.begin(), jsons.end());
      for (auto& j : jsons) out.libs.push_back(ClassRegistry::parse(j.string()));
      std::vector<std::string> paths;  // symbol ids as the libraries use them
      for (auto& lib : out.libs)
        for (auto& sym : lib->symbols) paths.push_back((fs::path(lib->symbolDir) / (sym + ".svg")).string());
      out.symbols = decodeSymbols(paths, rasterScale);
      if (fs::is_directory(dataFolder / "sounds")) {
        out.hasSounds = true;
        out.sounds = readSounds();  // decoded here, off the game thread
      }
    } catch (const std::exception& e) {
      out.libs.clear();
      out.symbols.clear();
      out.error = e.what();
    }
  }

  void fail(const std::string& message) {
    state_ = State::Failed;
    eventLog().error("module " + file_ + ": " + message);
    release(false);
    if (cb_.error) runGuarded(kAppOwner, "module load error", [&] { cb_.error(message); });
  }

  // Drops the module's elements, classes and symbols, then closes its library.
  // Cancels the module's work at once; drops its elements, classes and symbols and closes its
  // library now, or at the next tick when called from the module's own code, whose elements and
  // library must outlive the call.
  void release(bool detach) {
    if (detach) holder_->removeFromParent();
    stopTimelines(*holder_);
    cancelOwnerEverywhere(owner_, holder_.get());
    auto drop = [loader = loader_, root = std::move(root_), owner = owner_]() mutable {
      loader->removeAllChildren();
      root.reset();
      classes().unloadOwner(owner);
      symbols().unloadOwner(owner);
      closeLibrary(owner);
#ifdef __GLIBC__
      malloc_trim(0);  // hands the module's decoded pictures back to the system, from every heap arena
#endif
    };
    if (currentOwner() == owner_) {
      ensureTickHandler();
      pending().finishers.emplace_back(owner_, std::move(drop));
    } else {
      drop();
    }
  }

  std::string file_;
  LoadCallbacks cb_;
  OwnerId owner_;
  State state_ = State::Loading;
  ClipRef holder_, loader_, root_;
  std::shared_ptr<DecodeJob> job_;
};

void drain(bool wait) {
  auto& p = pending();
  // Unloads first, so a module loaded again finds its classes free. A teardown waits while its
  // module's code is running (settleModuleLoads called from the module itself).
  std::vector<std::pair<OwnerId, std::function<void()>>> ready, later;
  for (auto& f : p.finishers) (f.first == currentOwner() ? later : ready).push_back(std::move(f));
  p.finishers = std::move(later);
  for (auto& f : ready) f.second();
  auto loads = p.loading;
  for (auto& load : loads) {
    // A browser cannot wait for a fetch: a load is finished at the first tick after its file came.
    if ((!wait || kFetchedModules) && !load->workerDone()) continue;
    p.loading.erase(std::find(p.loading.begin(), p.loading.end(), load));
    load->finish();
  }
  closeReleasedLibraries();
}

}  // namespace

#ifdef __EMSCRIPTEN__
namespace {
std::map<int, std::weak_ptr<Load>>& fetches() {
  static auto* f = new std::map<int, std::weak_ptr<Load>>;
  return *f;
}
}  // namespace

// The page's script (web/shell.js, cupcakeFetch) fetches the file and answers through the three
// exported functions below; a file the page fetched ahead (a script run) is answered at once.
EM_JS(void, cupcake_web_fetch, (const char* url, int id), { Module.cupcakeFetch(UTF8ToString(url), id); });

void Load::webFetch(const std::string& url, std::shared_ptr<Load> load) {
  static int next = 1;
  int id = next++;
  fetches()[id] = load;
  cupcake_web_fetch(url.c_str(), id);
}

namespace {
std::shared_ptr<Load> takeFetch(int id, bool done) {
  auto it = fetches().find(id);
  if (it == fetches().end()) return nullptr;
  auto load = it->second.lock();
  if (done) fetches().erase(it);
  return load;
}
}  // namespace

extern "C" {
EMSCRIPTEN_KEEPALIVE void cupcake_fetch_progress(int id, double loaded, double total) {
  if (auto load = takeFetch(id, false); load && total > 0) load->fetchProgress(loaded / total);
}
EMSCRIPTEN_KEEPALIVE void cupcake_fetch_done(int id, const unsigned char* data, int size) {
  if (auto load = takeFetch(id, true)) load->fetched(data, static_cast<std::size_t>(size));
}
EMSCRIPTEN_KEEPALIVE void cupcake_fetch_failed(int id, int status) {
  if (auto load = takeFetch(id, true))
    load->fetchFailed(status == 404 ? std::string("no module file")
                                    : "the module file could not be fetched (" +
                                          (status ? "HTTP " + std::to_string(status) : std::string("no answer")) + ")");
}
}

// A module file in the browser is a pack (web_pack.h).
std::string checkModuleFile(const std::string& file) {
  std::string text, problem;
  bool missing = false;
  if (!readRegularFile(file, text, problem, std::numeric_limits<std::uintmax_t>::max(), &missing))
    return missing ? "no module file" : "cannot read the module file (" + problem + ")";
  std::vector<unsigned char> bytes(text.begin(), text.end());
  std::string bad = checkPack(bytes.data(), bytes.size());
  return bad == "not a pack" ? "not a module file" : bad;
}
#else
// dlopen maps a library's segments straight from the file, so a cut-off file faults inside it
// (a bus error, not an error return). Everything it maps is checked to lie inside the file.
std::string checkModuleFile(const std::string& file) {
  OpenedFile opened = openRegularFile(file);
  if (opened.fd < 0) return opened.missing ? "no module file" : "cannot read the module file (" + opened.problem + ")";
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{opened.fd};
  const std::uint64_t size = opened.size;
  // The bytes at `offset`, all of them or none.
  auto readAt = [&](void* out, std::size_t n, std::uint64_t offset) { return platform::readAt(opened, out, n, offset); };
  ElfW(Ehdr) eh{};
  if (!readAt(&eh, sizeof eh, 0)) return "not a library (too short)";
  if (std::memcmp(eh.e_ident, ELFMAG, SELFMAG) != 0) return "not a library";
  if (eh.e_ident[EI_CLASS] != kHostClass || eh.e_ident[EI_DATA] != kHostData || eh.e_machine != kHostMachine)
    return "a library for another kind of machine";
  if (eh.e_type != ET_DYN) return "not a shared library";
  if (eh.e_phentsize != sizeof(ElfW(Phdr)) || eh.e_phnum == 0 ||
      !inside(eh.e_phoff, std::uint64_t(eh.e_phnum) * sizeof(ElfW(Phdr)), size))
    return "a damaged library (its program headers lie outside the file)";
  if (eh.e_shnum != 0 && !inside(eh.e_shoff, std::uint64_t(eh.e_shnum) * eh.e_shentsize, size))
    return "a damaged library (cut short)";
  bool loadable = false;
  for (int i = 0; i < eh.e_phnum; ++i) {
    ElfW(Phdr) ph{};
    if (!readAt(&ph, sizeof ph, eh.e_phoff + std::uint64_t(i) * sizeof ph)) return "a damaged library (cut short)";
    if (ph.p_type != PT_LOAD && ph.p_type != PT_DYNAMIC) continue;
    loadable |= ph.p_type == PT_LOAD;
    if (!inside(ph.p_offset, ph.p_filesz, size) || ph.p_filesz > ph.p_memsz)
      return "a damaged library (a segment lies outside the file)";
  }
  if (!loadable) return "a damaged library (nothing to load)";
  return "";
}
#endif

std::string moduleFile(const std::string& name) { return "recipes/" + name + "/" + name + kModuleFileExtension; }

LoadHandle loadModule(const std::string& moduleFile, DisplayObject& holderParent, LoadCallbacks callbacks) {
  std::string file = moduleFile;
  if (fs::path(file).extension() != kModuleFileExtension) file += kModuleFileExtension;
  if (!fs::path(file).is_absolute()) file = modulePath(file);
  ensureTickHandler();
  auto load = std::make_shared<Load>(file, std::move(callbacks));
  holderParent.addChild(load->holder().shared_from_this());
  pending().loading.push_back(load);
  load->start();
  return load;
}

void settleModuleLoads() {
  drain(true);
  settleBackgroundRasters();
}

void makeFirst(const std::vector<std::shared_ptr<PendingRaster>>& rasters) {
  BackgroundRasters& all = BackgroundRasters::get();
  std::lock_guard<std::mutex> lock(all.m);
  std::erase_if(all.wanted, [](const std::weak_ptr<PendingRaster>& p) { return p.expired(); });
  if (all.running == 0) return;  // no background job to take them: the caller makes them
  all.wanted.insert(all.wanted.begin(), rasters.begin(), rasters.end());
}

void settleBackgroundRasters() {
  BackgroundRasters& all = BackgroundRasters::get();
  std::unique_lock<std::mutex> lock(all.m);
  all.cv.wait(lock, [&] { return all.running == 0; });
}

bool makeSomePendingRasters(double budgetMs) {
  auto& q = gameThreadRasters();
  auto start = std::chrono::steady_clock::now();
  while (!q.empty()) {
    auto p = q.front().lock();
    q.pop_front();
    if (!p) continue;
    makePendingRaster(*p);
    if (std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() >= budgetMs) break;
  }
  return !q.empty();
}

bool pendingRastersWaiting() { return !gameThreadRasters().empty(); }

int openModuleLibraries() { return static_cast<int>(pending().open.size()); }

}  // namespace platform
