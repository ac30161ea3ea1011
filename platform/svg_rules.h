#pragma once
// The art rules for SVG files, as one function over the file's text. Header-only so the build
// tool (svglint) and the engine's symbol store apply exactly the same rules.
//
// Errors: text is not well-formed XML, holds a NUL byte or an attribute value with '<' or '>', the root is not <svg>, no usable viewBox, or an element
// the rasterizer cannot draw (text, filter, mask, clipPath, use, image, style sheets, ...).
// Warnings: gradients without gradientUnits="userSpaceOnUse" (drawn as a flat colour) and
// elements the rules do not name.
#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

namespace svglint {

struct Issue {
  bool error = true;
  int line = 0;
  std::string element;  // the element concerned ("" when none)
  std::string message;
};

struct Result {
  std::vector<Issue> issues;
  bool hasViewBox = false;
  double viewBox[4] = {0, 0, 0, 0};  // x, y, width, height
  bool ok() const {
    for (const Issue& i : issues)
      if (i.error) return false;
    return true;
  }
  const Issue* firstError() const {
    for (const Issue& i : issues)
      if (i.error) return &i;
    return nullptr;
  }
};

namespace detail {

inline bool oneOf(const std::string& s, std::initializer_list<const char*> names) {
  for (const char* n : names)
    if (s == n) return true;
  return false;
}

// Elements the rasterizer draws or that carry no drawing.
inline bool allowedElement(const std::string& n) {
  return oneOf(n, {"svg", "g", "path", "rect", "circle", "ellipse", "line", "polyline", "polygon", "defs",
                   "linearGradient", "radialGradient", "stop", "title", "desc", "metadata"});
}

inline bool forbiddenElement(const std::string& n) {
  return oneOf(n, {"text", "tspan", "textPath", "filter", "mask", "clipPath", "use", "image", "style",
                   "foreignObject", "pattern", "marker", "symbol", "script", "switch", "a"}) ||
         (n.size() > 2 && n[0] == 'f' && n[1] == 'e' && std::isupper(static_cast<unsigned char>(n[2])));
}

inline bool forbiddenAttribute(const std::string& n) {
  return oneOf(n, {"filter", "mask", "clip-path", "href", "xlink:href"});
}

inline bool parseNumbers(const std::string& s, double* out, int count) {
  const char* p = s.c_str();
  for (int i = 0; i < count; ++i) {
    while (*p == ' ' || *p == ',' || *p == '\t' || *p == '\n' || *p == '\r') ++p;
    char* end = nullptr;
    out[i] = std::strtod(p, &end);
    if (end == p) return false;
    p = end;
  }
  while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r') ++p;
  return *p == 0;
}

// Inline style declarations that name forbidden features ("filter:url(#f)").
inline bool styleUsesForbidden(const std::string& style) {
  for (const char* key : {"filter", "mask", "clip-path"}) {
    std::size_t at = style.find(key);
    while (at != std::string::npos) {
      std::size_t k = at + std::string(key).size();
      while (k < style.size() && style[k] == ' ') ++k;
      bool startsDecl = at == 0 || style[at - 1] == ';' || style[at - 1] == ' ';
      if (startsDecl && k < style.size() && style[k] == ':') return true;
      at = style.find(key, at + 1);
    }
  }
  return false;
}

}  // namespace detail

inline Result lint(const std::string& text) {
  Result r;
  auto add = [&](bool error, int line, const std::string& el, const std::string& msg) {
    r.issues.push_back({error, line, el, msg});
  };
  std::vector<std::string> open;
  bool sawRoot = false, rootClosed = false;
  int line = 1;
  std::size_t i = 0, n = text.size();
  auto advanceTo = [&](std::size_t to) {
    for (; i < to && i < n; ++i)
      if (text[i] == '\n') ++line;
  };
  // The rasterizer reads the text as a C string: a NUL byte cuts it short there.
  if (std::size_t nul = text.find('\0'); nul != std::string::npos) {
    for (std::size_t k = 0; k < nul; ++k)
      if (text[k] == '\n') ++line;
    return add(true, line, "", "a NUL byte in the text"), r;
  }
  auto nameChar = [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == ':' || c == '.';
  };
  while (i < n) {
    std::size_t lt = text.find('<', i);
    if (lt == std::string::npos) {
      advanceTo(n);
      break;
    }
    advanceTo(lt);
    if (text.compare(i, 4, "<!--") == 0) {
      std::size_t e = text.find("-->", i + 4);
      if (e == std::string::npos) return add(true, line, "", "unterminated comment"), r;
      advanceTo(e + 3);
      continue;
    }
    if (text.compare(i, 9, "<![CDATA[") == 0) {
      std::size_t e = text.find("]]>", i);
      if (e == std::string::npos) return add(true, line, "", "unterminated CDATA section"), r;
      advanceTo(e + 3);
      continue;
    }
    if (text.compare(i, 2, "<?") == 0 || text.compare(i, 2, "<!") == 0) {
      std::size_t e = text.find('>', i);
      if (e == std::string::npos) return add(true, line, "", "unterminated declaration"), r;
      advanceTo(e + 1);
      continue;
    }
    int tagLine = line;
    bool closing = i + 1 < n && text[i + 1] == '/';
    std::size_t p = i + (closing ? 2 : 1);
    std::size_t nameStart = p;
    while (p < n && nameChar(text[p])) ++p;
    std::string name = text.substr(nameStart, p - nameStart);
    if (name.empty()) return add(true, tagLine, "", "malformed tag"), r;
    if (closing) {
      while (p < n && std::isspace(static_cast<unsigned char>(text[p]))) ++p;
      if (p >= n || text[p] != '>') return add(true, tagLine, name, "malformed closing tag"), r;
      if (open.empty() || open.back() != name)
        return add(true, tagLine, name, open.empty() ? "closing tag without an open element"
                                                     : "closing tag does not match <" + open.back() + ">"),
               r;
      open.pop_back();
      if (open.empty()) rootClosed = true;
      advanceTo(p + 1);
      continue;
    }
    // Attributes.
    std::vector<std::pair<std::string, std::string>> attrs;
    bool selfClosing = false;
    for (;;) {
      while (p < n && std::isspace(static_cast<unsigned char>(text[p]))) ++p;
      if (p >= n) return add(true, tagLine, name, "unterminated tag"), r;
      if (text[p] == '>') {
        ++p;
        break;
      }
      if (text[p] == '/' && p + 1 < n && text[p + 1] == '>') {
        selfClosing = true;
        p += 2;
        break;
      }
      std::size_t an = p;
      while (p < n && nameChar(text[p])) ++p;
      std::string attr = text.substr(an, p - an);
      if (attr.empty()) return add(true, tagLine, name, "malformed attribute"), r;
      while (p < n && std::isspace(static_cast<unsigned char>(text[p]))) ++p;
      if (p >= n || text[p] != '=') return add(true, tagLine, name, "attribute " + attr + " has no value"), r;
      ++p;
      while (p < n && std::isspace(static_cast<unsigned char>(text[p]))) ++p;
      if (p >= n || (text[p] != '"' && text[p] != '\''))
        return add(true, tagLine, name, "attribute " + attr + " is not quoted"), r;
      char q = text[p++];
      std::size_t e = text.find(q, p);
      if (e == std::string::npos) return add(true, tagLine, name, "unterminated attribute " + attr), r;
      // '<' is not XML in a value; '>' is, but the rasterizer's reader ends the tag there.
      if (std::size_t bad = text.find_first_of("<>", p); bad < e)
        return add(true, tagLine, name, "attribute " + attr + " holds '" + text[bad] + "'"), r;
      attrs.emplace_back(attr, text.substr(p, e - p));
      p = e + 1;
      // XML separates attributes by white space; the rasterizer's reader and the size override
      // would see other attributes than these rules otherwise.
      if (p < n && !std::isspace(static_cast<unsigned char>(text[p])) && text[p] != '>' && text[p] != '/')
        return add(true, tagLine, name, "no white space after attribute " + attr), r;
    }
    if (rootClosed)
      return add(true, tagLine, name, "content after the root element"), r;
    if (!sawRoot) {
      sawRoot = true;
      if (name != "svg") return add(true, tagLine, name, "the root element is not <svg>"), r;
      for (auto& [k, v] : attrs)
        if (k == "viewBox") {
          if (detail::parseNumbers(v, r.viewBox, 4) && r.viewBox[2] > 0 && r.viewBox[3] > 0)
            r.hasViewBox = true;
          else
            add(true, tagLine, name, "viewBox \"" + v + "\" is not four numbers with a positive size");
        }
      if (!r.hasViewBox && r.ok()) add(true, tagLine, name, "missing viewBox");
    }
    bool nonSvgNamespace = name.find(':') != std::string::npos;  // editor metadata (sodipodi:, inkscape:)
    if (name == "svg" && !open.empty())
      add(true, tagLine, name, "nested <svg> is not allowed in game art (one symbol a file)");
    else if (detail::forbiddenElement(name))
      add(true, tagLine, name, "element <" + name + "> is not allowed in game art");
    else if (!nonSvgNamespace && !detail::allowedElement(name))
      add(false, tagLine, name, "element <" + name + "> is not one the art rules name");
    bool gradient = name == "linearGradient" || name == "radialGradient";
    bool userSpace = false;
    for (auto& [k, v] : attrs) {
      if (detail::forbiddenAttribute(k))
        add(true, tagLine, name, "attribute " + k + " on <" + name + "> is not allowed in game art");
      if (k == "style" && detail::styleUsesForbidden(v))
        add(true, tagLine, name, "style on <" + name + "> uses a filter, mask or clip path");
      if (k == "gradientUnits" && v == "userSpaceOnUse") userSpace = true;
    }
    if (gradient && !userSpace)
      add(false, tagLine, name, "<" + name + "> without gradientUnits=\"userSpaceOnUse\" draws as a flat colour");
    if (!selfClosing) open.push_back(name);
    else if (open.empty())
      rootClosed = true;
    advanceTo(p);
  }
  if (!sawRoot) add(true, line, "", "no <svg> element");
  else if (!open.empty())
    add(true, line, open.back(), "element <" + open.back() + "> is never closed");
  return r;
}

// The text with its comments, CDATA sections and declarations blanked out (newlines kept, so
// offsets and lines stay), for the rasterizer: its own reader does not know comments, and read
// a tag inside one (an "<svg" in a comment taken for the root) where these rules saw none.
inline std::string withoutComments(std::string t) {
  const std::size_t n = t.size();
  auto blank = [&](std::size_t from, std::size_t to) {
    for (; from < to && from < n; ++from)
      if (t[from] != '\n') t[from] = ' ';
  };
  auto after = [&](std::size_t at, const char* end) {
    std::size_t e = t.find(end, at);
    return e == std::string::npos ? n : e + std::char_traits<char>::length(end);
  };
  for (std::size_t i = t.find('<'); i != std::string::npos && i < n; i = t.find('<', i)) {
    std::size_t e;
    if (t.compare(i, 4, "<!--") == 0) e = after(i + 4, "-->");
    else if (t.compare(i, 9, "<![CDATA[") == 0) e = after(i + 9, "]]>");
    else if (t.compare(i, 2, "<?") == 0 || t.compare(i, 2, "<!") == 0) e = after(i + 2, ">");
    else {  // an element's tag, to its '>' outside quoted values
      char quote = 0;
      for (++i; i < n && (quote || t[i] != '>'); ++i) {
        if (quote) quote = t[i] == quote ? 0 : quote;
        else if (t[i] == '"' || t[i] == '\'') quote = t[i];
      }
      continue;
    }
    blank(i, e);
    i = e;
  }
  return t;
}

// "file:line: error: message" (or warning).
inline std::string describe(const std::string& file, const Issue& issue) {
  return file + ":" + std::to_string(issue.line) + ": " + (issue.error ? "error: " : "warning: ") + issue.message;
}

}  // namespace svglint
