/*
 * Builds SVG drawings as strings and writes them to disk for the benchmarks to load. writeArt
 * drives it: it makes the directory, asks symbolSvg for one picture per index and adds the one
 * from backgroundSvg. Nothing is random and no state is kept, so the same arguments give the same
 * files, and a second run overwrites them.
 */
#pragma once
// Made-up art for the render benchmarks: cartoon-like symbols (outlined body, gradient,
// highlight, a few curves) written as SVG files the way the game's art is drawn.
#include <filesystem>
#include <fstream>
#include <string>

namespace bench_art {

// The view box is centred on the origin and shapes are placed as fractions of it, so the drawing
// scales with size: 70 gives h = 35 and a view box of -35 -35 70 70. The index must not be
// negative, as it picks the colour pair modulo 6.
inline std::string symbolSvg(int i, double size) {
  const char* fills[] = {"#f4a3b8", "#ffd166", "#8fd694", "#7cc6fe", "#c9a0ff", "#ff9f68"};
  const char* lines[] = {"#a3526a", "#a67c1f", "#3f8a4a", "#2f6fa3", "#6f4aa8", "#a8562a"};
  const char* fill = fills[i % 6];
  const char* line = lines[i % 6];
  double s = size, h = s / 2;
  auto f = [](double v) { return std::to_string(v); };
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"" + f(-h) + " " + f(-h) + " " + f(s) + " " + f(s) + "\">\n";
  svg += "  <defs><linearGradient id=\"g\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"" + f(-h) + "\" x2=\"0\" y2=\"" + f(h) +
         "\"><stop offset=\"0\" stop-color=\"#ffffff\"/><stop offset=\"1\" stop-color=\"" + fill + "\"/></linearGradient></defs>\n";
  svg += "  <path d=\"M " + f(-h * 0.8) + " " + f(h * 0.1) + " C " + f(-h * 0.8) + " " + f(-h * 0.9) + " " + f(h * 0.8) + " " +
         f(-h * 0.9) + " " + f(h * 0.8) + " " + f(h * 0.1) + " L " + f(h * 0.6) + " " + f(h * 0.85) + " L " + f(-h * 0.6) + " " +
         f(h * 0.85) + " Z\" fill=\"url(#g)\" stroke=\"" + line + "\" stroke-width=\"" + f(s * 0.04) +
         "\" stroke-linejoin=\"round\"/>\n";
  for (int k = 0; k < 4; ++k)
    svg += "  <circle cx=\"" + f(-h * 0.45 + k * h * 0.3) + "\" cy=\"" + f(-h * 0.2 + (k % 2) * h * 0.15) + "\" r=\"" + f(s * 0.05) +
           "\" fill=\"" + line + "\"/>\n";
  svg += "  <ellipse cx=\"" + f(-h * 0.35) + "\" cy=\"" + f(-h * 0.45) + "\" rx=\"" + f(s * 0.1) + "\" ry=\"" + f(s * 0.05) +
         "\" fill=\"#ffffff\" opacity=\"0.7\"/>\n";
  svg += "  <polyline points=\"" + f(-h * 0.5) + "," + f(h * 0.4) + " " + f(0) + "," + f(h * 0.6) + " " + f(h * 0.5) + "," +
         f(h * 0.4) + "\" fill=\"none\" stroke=\"" + line + "\" stroke-width=\"" + f(s * 0.03) + "\" stroke-linecap=\"round\"/>\n";
  svg += "</svg>\n";
  return svg;
}

inline std::string backgroundSvg() {
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 1024 600\">\n";
  svg += "  <rect width=\"1024\" height=\"600\" fill=\"#fff3df\"/>\n";
  // Odd rows start one tile in, which makes the checkerboard: y = 64 gives a first x of 64, y =
  // 128 gives 0.
  for (int y = 0; y < 600; y += 64)
    for (int x = (y / 64) % 2 * 64; x < 1024; x += 128)
      svg += "  <rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"64\" height=\"64\" fill=\"#fde4c8\"/>\n";
  svg += "  <rect y=\"430\" width=\"1024\" height=\"170\" fill=\"#e9b98a\" stroke=\"#b5835a\" stroke-width=\"4\"/>\n</svg>\n";
  return svg;
}

// Writes symbols sym0.svg .. sym<count-1>.svg (and bg.svg) into dir; returns dir.
inline std::string writeArt(const std::string& dir, int count, double size) {
  std::filesystem::create_directories(dir);
  for (int i = 0; i < count; ++i) {
    // Sizes cycle over five steps (70 to 118 for a size of 70) and colours over six, so sym30
    // repeats sym0.
    std::ofstream(dir + "/sym" + std::to_string(i) + ".svg") << symbolSvg(i, size + (i % 5) * 12);
  }
  std::ofstream(dir + "/bg.svg") << backgroundSvg();
  return dir;
}

}  // namespace bench_art
