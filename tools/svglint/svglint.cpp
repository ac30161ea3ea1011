// svglint: checks SVG files against the game's art rules. Prints one line per problem naming the
// file, the line and the element; exits with 1 if any file has an error (warnings do not fail).
// Usage: svglint FILE_OR_FOLDER...   (folders are searched for *.svg)
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/svg_rules.h"

namespace fs = std::filesystem;

static bool lintFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    std::cerr << file.string() << ": error: cannot be read\n";
    return false;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  svglint::Result r = svglint::lint(ss.str());
  for (const svglint::Issue& i : r.issues) std::cerr << svglint::describe(file.string(), i) << "\n";
  return r.ok();
}

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: svglint FILE_OR_FOLDER...\n";
    return 2;
  }
  bool ok = true;
  int files = 0;
  for (int a = 1; a < argc; ++a) {
    fs::path p(argv[a]);
    if (fs::is_directory(p)) {
      for (const auto& e : fs::recursive_directory_iterator(p))
        if (e.is_regular_file() && e.path().extension() == ".svg") {
          ok = lintFile(e.path()) && ok;
          ++files;
        }
    } else {
      ok = lintFile(p) && ok;
      ++files;
    }
  }
  if (!ok) std::cerr << "svglint: art rules broken (see above)\n";
  return ok ? 0 : 1;
}
