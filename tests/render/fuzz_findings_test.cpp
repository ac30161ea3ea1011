// Inputs with which the fuzz harnesses (fuzz/), or the reading of the parsers for them, found
// faults, replayed: each is now refused cleanly, with the error the game shows for a damaged file.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "platform/clip_library.h"
#include "platform/load_error.h"
#include "platform/svg_rules.h"
#include "platform/symbols.h"
#include "render_support.h"

namespace {

using render_test::fixture;

// NUL bytes inside an attribute: the rasterizer read the text only up to them, found no size
// and leaked its parse. The art rules refuse a NUL byte, so the rasterizer never sees one.
TEST(FuzzFindings, AnSvgWithNulBytesIsRefusedBeforeTheRasterizer) {
  std::string file = fixture("fuzz/svg_nul_byte.svg");
  std::ifstream in(file, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  ASSERT_NE(text.find('\0'), std::string::npos);
  svglint::Result r = svglint::lint(text);
  const svglint::Issue* e = r.firstError();
  ASSERT_TRUE(e);
  EXPECT_EQ(e->message, "a NUL byte in the text");
  EXPECT_EQ(e->line, 1);
  try {
    platform::parseSymbol("nul", file);
    ADD_FAILURE() << "accepted";
  } catch (const platform::LoadError& err) {
    EXPECT_NE(std::string(err.what()).find("svg_nul_byte.svg:1: a NUL byte"), std::string::npos) << err.what();
  }
}

// Two ways the rasterizer's reader, which knows neither comments nor quotes, saw another tag
// than the art rules did, took it for the root, gave the picture no size, returned nothing and
// leaked its parse: a '>' inside an attribute value (it ends the tag there) and a comment holding
// '>' and an "<svg" (it reads the rest of the comment as elements). The first is now refused by
// the rules; the second rasterizes, because the rasterizer gets the text with its comments
// blanked out.
TEST(FuzzFindings, TheRasterizerSeesTheTagsTheArtRulesChecked) {
  std::string file = fixture("fuzz/svg_root_in_comment.svg");  // the harness's input: both at once
  try {
    platform::parseSymbol("comment", file);
    ADD_FAILURE() << "accepted";
  } catch (const platform::LoadError& err) {
    EXPECT_NE(std::string(err.what()).find("attribute width holds '>'"), std::string::npos) << err.what();
  }
  platform::DecodedSymbol d = platform::parseSymbolText(
      "comment", "comment.svg",
      "<!-- an old root > <svg width=\"0\" height=\"0\"> -->\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 20 10\"><rect width=\"20\" height=\"10\"/></svg>");
  platform::rasterizeSymbol(d, 1.0, false);
  ASSERT_TRUE(d.raster);
  EXPECT_EQ(d.raster->w, 20);
  EXPECT_EQ(d.raster->h, 10);
  EXPECT_EQ(svglint::withoutComments("<a/><!-- x\ny --><?p?><b t='<!--'/>"),
            "<a/>" + std::string(6, ' ') + "\n" + std::string(10, ' ') + "<b t='<!--'/>");
}

// Attributes not separated by white space (`a="1"width="-51"`): the step that takes the root's
// own size off did not see that width, which then overrode the raster's size, so the rasterizer
// got a negative width, returned nothing and leaked its parse. XML needs the white space; the art
// rules now do too.
TEST(FuzzFindings, AttributesMustBeSeparatedByWhiteSpace) {
  try {
    platform::parseSymbol("joined", fixture("fuzz/svg_attributes_not_separated.svg"));
    ADD_FAILURE() << "accepted";
  } catch (const platform::LoadError& err) {
    EXPECT_NE(std::string(err.what()).find("no white space after attribute xmlnF"), std::string::npos) << err.what();
  }
  EXPECT_TRUE(svglint::lint("<svg viewBox=\"0 0 1 1\"\n\tid='a'/>").ok());
  EXPECT_TRUE(svglint::lint("<svg viewBox=\"0 0 1 1\"><g id=\"a\"/></svg>").ok());
}

// A text colour with letters that are not hex digits threw std::invalid_argument out of the
// parser (not a LoadError, so not reported as a damaged library).
TEST(FuzzFindings, AColourThatIsNotHexIsALoadError) {
  for (const char* colour : {"#zzzzzz", "#12345g", "# 12345"}) {
    SCOPED_TRACE(colour);
    std::string lib = std::string(R"({"classes": {"C": {"layers": [{"text": "hi", "colour": ")") + colour + "\"}]}}}";
    EXPECT_THROW(platform::ClassRegistry::parseText(lib, "lib.json"), platform::LoadError);
  }
}

}  // namespace
