#pragma once
// The browser build's file packs: a module's folder (or the shell's data) as one file fetched
// from the site and unpacked into the page's in-memory file system (tools/web/pack.py writes
// them; docs/web.md). The format:
//   "CUPCAKE-PACK 1\n", the file count and "\n", then per file "<bytes> <relative path>\n",
//   then every file's bytes in the same order, and nothing after them.
#include <cstddef>
#include <string>

namespace platform {

// Why the bytes are not a whole pack ("" if they are): a wrong magic line, a bad count or entry
// line, a path that is absolute or climbs out of its folder, or contents longer or shorter than
// the entries say.
std::string checkPack(const unsigned char* data, std::size_t size);

// Writes the pack's files under `folder` (made if missing); returns why it cannot ("" on success).
// Nothing is written from a damaged pack.
std::string unpackPack(const unsigned char* data, std::size_t size, const std::string& folder);

}  // namespace platform
