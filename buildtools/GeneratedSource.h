#pragma once
// What the build steps that compile a data file into the program share (the catalogue's and the atlas's
// compilers): reading the data file whole, writing text as C++ string views, and writing the generated source
// only when it changed. Pure C++.
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

// The whole file as bytes, or nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const char* path);

// Writes `text` as a C string literal in pieces of at most a few thousand characters (compilers limit one
// piece; MSVC to 16,380 characters), one piece a line with `pieceIndent` before each but the first, its bytes
// outside printable ASCII as three-digit octal escapes, which cannot swallow a following digit the way hex
// escapes can, and `?` escaped (no trigraphs).
void WriteStringLiteral(std::ostream& out, std::string_view text, std::string_view pieceIndent = "");

// Writes `text` as `std::string_view("...", length)`, the literal as WriteStringLiteral writes it. With the
// length given, a table of such views is a constant the program carries, not one it builds when it starts.
void WriteStringView(std::ostream& out, std::string_view text);

// Writes `text` to `path` unless the file already holds exactly that, so an unchanged data file does not
// trigger a rebuild. False when the file could not be written.
bool WriteIfChanged(const char* path, const std::string& text);
