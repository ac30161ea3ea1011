// The art lint: the features the rasterizer cannot draw are errors naming the element; a
// missing viewBox is an error; non-user-space gradients are warnings; the build tool fails on
// an error and names the file.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/svg_rules.h"

namespace {

// Wraps a body in a root that already has a good viewBox, so an issue in the result comes from the
// body under test. Pass another root to replace that attribute.
std::string svg(const std::string& body, const std::string& root = "viewBox=\"0 0 10 10\"") {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" " + root + ">" + body + "</svg>";
}

TEST(SvgLint, AcceptsTheAllowedFeatures) {
  // svg() wraps the whole string, so the XML declaration, comment and title sit inside the root
  // element and must raise no issue there.
  std::string art = svg(
      "<?xml version=\"1.0\"?><!-- a comment --><title>egg</title>"
      "<defs><linearGradient id=\"g\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"10\">"
      "<stop offset=\"0\" stop-color=\"#fff\"/></linearGradient></defs>"
      "<g transform=\"rotate(5)\" opacity=\"0.8\"><path d=\"M0 0L5 5z\" fill=\"url(#g)\" stroke=\"#333\""
      " stroke-width=\"2\" stroke-linecap=\"round\"/><rect width=\"2\" height=\"2\" style=\"fill:#f00\"/>"
      "<circle r=\"1\"/><ellipse rx=\"1\" ry=\"2\"/><line x2=\"1\"/><polyline points=\"0,0 1,1\"/>"
      "<polygon points=\"0,0 1,1 0,1\"/></g>");
  svglint::Result r = svglint::lint(art);
  EXPECT_TRUE(r.ok());
  // An empty list is stricter than ok(), which stays true when there are only warnings. The
  // message is streamed only on failure, so front() is not called on an empty list.
  EXPECT_TRUE(r.issues.empty()) << r.issues.front().message;
  EXPECT_TRUE(r.hasViewBox);
  EXPECT_DOUBLE_EQ(r.viewBox[2], 10);
}

TEST(SvgLint, RejectsFeaturesOutsideTheArtRules) {
  // Each row pairs a body with the element the first error must name. When a forbidden attribute
  // or style property is at fault, that is the element carrying it: filter="url(#f)" on a rect is
  // reported as rect, not filter.
  const char* bodies[][2] = {
      {"<text x=\"1\">Hi</text>", "text"},
      {"<filter id=\"f\"><feGaussianBlur stdDeviation=\"2\"/></filter>", "filter"},
      {"<mask id=\"m\"/>", "mask"},
      {"<clipPath id=\"c\"><rect width=\"1\" height=\"1\"/></clipPath>", "clipPath"},
      {"<use href=\"#a\"/>", "use"},
      {"<image width=\"1\" height=\"1\"/>", "image"},
      {"<style>rect { fill: red }</style>", "style"},
      {"<rect width=\"1\" height=\"1\" filter=\"url(#f)\"/>", "rect"},
      {"<svg viewBox=\"5 5 1 1\"><rect width=\"1\" height=\"1\"/></svg>", "svg"},
      {"<rect width=\"1\" height=\"1\" style=\"fill:red; clip-path:url(#c)\"/>", "rect"},
  };
  for (auto& b : bodies) {
    svglint::Result r = svglint::lint(svg(b[0]));
    const svglint::Issue* e = r.firstError();
    // ASSERT, because e is dereferenced next. A body that passes the lint therefore ends the test
    // and leaves the later rows unchecked.
    ASSERT_TRUE(e) << b[0];
    EXPECT_EQ(e->element, b[1]) << b[0];
  }
}

TEST(SvgLint, ViewBoxAndStructureErrors) {
  // The first root has width and height, which must not stand in for a viewBox. The others cover a
  // zero width, a value that is not a number, an unclosed g, an unquoted attribute, a root that is
  // not svg, and empty input.
  const char* texts[] = {
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"><rect/></svg>",  // no viewBox
      "<svg viewBox=\"0 0 0 10\"/>",                                                          // empty size
      "<svg viewBox=\"0 0 ten 10\"/>",
      "<svg viewBox=\"0 0 10 10\"><g></svg>",
      "<svg viewBox=\"0 0 10 10\"><rect width=10/></svg>",
      "<g/>",
      "",
  };
  for (const char* t : texts) EXPECT_FALSE(svglint::lint(t).ok()) << t;
}

TEST(SvgLint, WarnsAboutGradientsOutsideUserSpace) {
  // With no gradientUnits attribute, SVG falls back to objectBoundingBox, which is what draws the
  // warning.
  svglint::Result r = svglint::lint(svg("<radialGradient id=\"r\"><stop offset=\"1\"/></radialGradient>"));
  EXPECT_TRUE(r.ok());
  ASSERT_EQ(r.issues.size(), 1u);
  EXPECT_FALSE(r.issues[0].error);
  EXPECT_EQ(r.issues[0].element, "radialGradient");
}

TEST(SvgLint, TheToolFailsOnABrokenFileAndNamesIt) {
  std::string tool = std::string(GAME_ROOT) + "/svglint";
  std::string fixtures = std::string(TEST_SOURCE_DIR) + "/fixtures/";
  std::string out = std::string(GAME_ROOT) + "/svglint-test.out";
  int good = std::system((tool + " " + fixtures + "red_square.svg " + fixtures + "centred_dot.svg > " + out + " 2>&1").c_str());
  EXPECT_EQ(good, 0);
  // The good file comes first, so the tool must fail for a later argument too. The redirect
  // overwrites the first run's output, leaving only this run's text to search.
  int bad = std::system((tool + " " + fixtures + "red_square.svg " + fixtures + "bad_text.svg > " + out + " 2>&1").c_str());
  // std::system returns an encoded status, so only zero against non-zero is compared.
  EXPECT_NE(bad, 0);
  FILE* f = std::fopen(out.c_str(), "r");
  ASSERT_TRUE(f);
  std::string text;
  char buf[512];
  while (std::fgets(buf, sizeof buf, f)) text += buf;
  std::fclose(f);
  std::remove(out.c_str());
  EXPECT_NE(text.find("bad_text.svg:3: error"), std::string::npos) << text;
  EXPECT_NE(text.find("<text>"), std::string::npos) << text;
}

}  // namespace
