#pragma once
// SVG symbols by id. A symbol's registration point is its viewBox origin; its drawn area is the
// viewBox. The store keeps a coverage mask of each symbol for pointer hit tests.
#include <memory>
#include <string>

#include "display.h"
#include "owner.h"

namespace platform {

struct SymbolInfo {
  std::string file;
  Rect viewBox;  // in the symbol's own units
};

class SymbolStore {
 public:
  virtual ~SymbolStore() = default;
  // Parses the SVG file and registers it under id; throws LoadError naming the file.
  virtual void load(const std::string& id, const std::string& file, OwnerId owner) = 0;
  virtual const SymbolInfo* info(const std::string& id) const = 0;
  // True where the symbol's drawing is not transparent (local symbol units).
  virtual bool opaqueAt(const std::string& id, double lx, double ly) const = 0;
  virtual void unloadOwner(OwnerId owner) = 0;
  virtual std::size_t count() const = 0;
};

SymbolStore& symbols();

}  // namespace platform
