// Weak stand-ins for engine services whose real implementations land separately (symbols,
// renderer, audio). A strong definition elsewhere in the library replaces each one; this file
// goes away once all have landed.
#include "symbols.h"
#include "renderer.h"
#include "audio.h"
#include <map>
namespace platform {
class StubSymbols : public SymbolStore {
 public:
  void load(const std::string& id, const std::string& file, OwnerId) override { m[id] = {file, {0,0,10,10}}; }
  const SymbolInfo* info(const std::string& id) const override { auto it = m.find(id); return it == m.end() ? nullptr : &it->second; }
  bool opaqueAt(const std::string&, double, double) const override { return true; }
  void unloadOwner(OwnerId) override {}
  std::size_t count() const override { return m.size(); }
  std::map<std::string, SymbolInfo> m;
};
__attribute__((weak)) SymbolStore& symbols() { static StubSymbols s; return s; }
__attribute__((weak)) std::unique_ptr<Renderer> makeHeadlessRenderer(int, int) { return nullptr; }
__attribute__((weak)) void resetAudio() {}
}
