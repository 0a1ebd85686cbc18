/*
 * Reads data files whole and writes their text as escaped C++ literals; the same reader tells
 * whether a generated file needs rewriting.
 */
#include "buildtools/GeneratedSource.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace {
constexpr std::size_t PieceCharacters = 2000;
}  // namespace

std::optional<std::string> ReadWholeFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

void WriteStringLiteral(std::ostream& out, std::string_view text, std::string_view pieceIndent) {
    std::string piece = "\"";
    for (const char ch : text) {
        // Where char is signed, a byte above 0x7E could turn negative and print as a long octal
        // number; as unsigned, 0xC3 gives \303.
        const auto c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            piece += '\\';
            piece += ch;
        } else if (c == '?') {
            piece += "\\?";  // no trigraphs
        } else if (c < 0x20 || c > 0x7E) {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\%03o", c);
            piece += buffer;
        } else {
            piece += ch;
        }
        // Tested after a whole character or escape, so no escape is split between pieces; a piece
        // passes the limit by three characters at most, before its closing quote.
        if (piece.size() >= PieceCharacters) {
            out << piece << "\"\n" << pieceIndent;
            piece.resize(1);  // the opening quote
        }
    }
    out << piece << "\"";
}

void WriteStringView(std::ostream& out, std::string_view text) {
    out << "std::string_view(";
    WriteStringLiteral(out, text, "    ");
    out << ", " << text.size() << ")";
}

bool WriteIfChanged(const char* path, const std::string& text) {
    // An unreadable or absent file gives nullopt, which equals no text, so it gets written.
    if (ReadWholeFile(path) == text)
        return true;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    return bool(file);
}
