/*
 * Gives a test its own folder for as long as the object lives, with helpers that resolve names
 * inside it.
 */
#pragma once
// A fresh folder under the system's temporary folder, removed with its contents afterwards.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

struct TempDir {
  std::filesystem::path path;
  TempDir() {
    // mkdtemp overwrites the six X in place, so it needs a writable string.
    std::string tmpl = (std::filesystem::temp_directory_path() / "cupcake-test-XXXXXX").string();
    path = mkdtemp(tmpl.data());
  }
  ~TempDir() {
    // The error_code overload keeps remove_all from throwing out of a destructor.
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::string str() const { return path.string(); }
  std::string file(const std::string& name) const { return (path / name).string(); }
  void write(const std::string& name, const std::string& text) const {
    // An ofstream creates no folders, so for "a/b.json" the folder "a" must come first.
    std::filesystem::create_directories((path / name).parent_path());
    std::ofstream(path / name, std::ios::binary) << text;
  }
  std::string read(const std::string& name) const {
    std::ifstream in(path / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};
