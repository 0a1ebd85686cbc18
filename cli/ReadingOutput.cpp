#include "ReadingOutput.h"

#include "PrintableText.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <vector>

namespace {

constexpr std::array<std::string_view, 3> PanelCaptions = {"Karmic Condition", "Focus", "Quest"};

std::array<SymbolNumber, 3> panelNumbers(const SymbolTriple& s) {
    return {s.Karmic, s.Focus, s.Quest};
}

// Characters, not bytes: continuation bytes of UTF-8 do not count.
std::size_t displayLength(std::string_view text) {
    std::size_t n = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++n;
    return n;
}

std::string twoDigits(int value) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02d", value);
    return buffer;
}

std::string fixed(double value, int decimals) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return std::string(buffer, result.ptr);
}

std::string universalTime(const AstrologyReading& r, char separator) {
    return std::to_string(r.UtYear) + "-" + twoDigits(r.UtMonth) + "-" + twoDigits(r.UtDay) + separator
           + twoDigits(r.UtHour) + ":" + twoDigits(r.UtMinute);
}

}  // namespace

std::string jsonString(std::string_view text) {
    std::string out = "\"";
    auto appendCodePoint = [&out](unsigned value) {
        char buffer[8];
        std::snprintf(buffer, sizeof buffer, "\\u%04x", value);
        out += buffer;
    };
    std::size_t at = 0;
    while (at < text.size()) {
        const auto byte = static_cast<unsigned char>(text[at]);
        const std::size_t length = utf8SequenceLength(text, at);
        if (length == 0) {
            // Not UTF-8: JSON text must be, so the byte stands as the replacement character.
            appendCodePoint(0xFFFD);
            ++at;
            continue;
        }
        if (byte == '"')
            out += "\\\"";
        else if (byte == '\\')
            out += "\\\\";
        else if (byte == '\n')
            out += "\\n";
        else if (byte == '\r')
            out += "\\r";
        else if (byte == '\t')
            out += "\\t";
        else if (byte < 0x20 || byte == 0x7F)
            appendCodePoint(byte);
        else if (byte == 0xC2 && static_cast<unsigned char>(text[at + 1]) <= 0x9F)
            appendCodePoint(static_cast<unsigned char>(text[at + 1]));  // the C1 controls, which terminals obey
        else
            out.append(text, at, length);
        at += length;
    }
    out += '"';
    return out;
}

std::string jsonNumber(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 17);
    return std::string(buffer, result.ptr);
}

std::string wrapText(std::string_view text, std::size_t width, std::string_view indent) {
    std::string out;
    std::size_t lineStart = 0;
    while (lineStart <= text.size()) {
        std::size_t lineEnd = text.find('\n', lineStart);
        if (lineEnd == std::string_view::npos)
            lineEnd = text.size();
        const std::string_view paragraph = text.substr(lineStart, lineEnd - lineStart);
        std::string line;
        std::size_t lineLength = 0;
        std::size_t pos = 0;
        bool any = false;
        while (pos < paragraph.size()) {
            const std::size_t wordStart = paragraph.find_first_not_of(' ', pos);
            if (wordStart == std::string_view::npos)
                break;
            std::size_t wordEnd = paragraph.find(' ', wordStart);
            if (wordEnd == std::string_view::npos)
                wordEnd = paragraph.size();
            const std::string_view word = paragraph.substr(wordStart, wordEnd - wordStart);
            const std::size_t wordLength = displayLength(word);
            if (lineLength > 0 && lineLength + 1 + wordLength > width) {
                out += std::string(indent) + line + "\n";
                line.clear();
                lineLength = 0;
            }
            if (lineLength > 0) {
                line += ' ';
                ++lineLength;
            }
            line += word;
            lineLength += wordLength;
            any = true;
            pos = wordEnd;
        }
        if (any)
            out += std::string(indent) + line + "\n";
        else if (lineEnd < text.size())
            out += "\n";  // an empty line inside the text stays
        if (lineEnd == text.size())
            break;
        lineStart = lineEnd + 1;
    }
    return out;
}

std::string symbolJson(SymbolNumber n, std::string_view extra) {
    const SabianEntry& entry = CatalogueEntry(n);
    return "{\"number\": " + std::to_string(n) + ", \"label\": " + jsonString(DegreeLabel(n))
           + ", \"text\": " + jsonString(entry.SymbolText) + ", \"interpretation\": "
           + jsonString(entry.Interpretation) + std::string(extra) + "}";
}

std::string symbolText(SymbolNumber n, std::string_view indent) {
    const SabianEntry& entry = CatalogueEntry(n);
    const std::string inner = std::string(indent) + "  ";
    std::string out = std::string(indent) + DegreeLabel(n) + ", number " + std::to_string(n) + "\n";
    out += wrapText(entry.SymbolText, 76 - inner.size(), inner);
    if (!entry.Interpretation.empty()) {
        out += "\n";
        out += wrapText(entry.Interpretation, 76 - inner.size(), inner);
    }
    return out;
}

std::string readingJson(const AstrologyReading& reading) {
    std::string out = "{\"universal_time\": \"" + universalTime(reading, 'T') + "\", \"positions\": "
                      + jsonString(PositionEngineNames[std::size_t(reading.Engine)]) + ", \"bodies\": [";
    for (std::size_t b = 0; b < reading.Bodies.size(); ++b) {
        const BodyReading& body = reading.Bodies[b];
        if (b > 0)
            out += ", ";
        out += "{\"body\": " + jsonString(ReadingBodyNames[std::size_t(body.Body)]) + ", \"longitude\": "
               + jsonNumber(body.Longitude) + ", \"degree\": " + std::to_string(body.Degree) + ", \"symbols\": [";
        const auto numbers = panelNumbers(body.Symbols);
        for (std::size_t p = 0; p < numbers.size(); ++p) {
            if (p > 0)
                out += ", ";
            std::string object = symbolJson(numbers[p]);
            object.insert(1, "\"panel\": " + jsonString(PanelCaptions[p]) + ", ");
            out += object;
        }
        out += "]}";
    }
    out += "]}\n";
    return out;
}

std::string readingText(const AstrologyReading& reading) {
    std::string out = "Universal time of birth: " + universalTime(reading, ' ') + "\n";
    out += reading.Engine == PositionEngine::Precise
               ? "Positions: precise (apparent places of the true equinox of date)\n"
               : "Positions: design (mean orbits)\n";
    for (const BodyReading& body : reading.Bodies) {
        out += '\n';
        out += ReadingBodyNames[std::size_t(body.Body)];
        out += " at " + fixed(body.Longitude, 4) + " degrees (body degree " + std::to_string(body.Degree) + ")\n";
        const auto numbers = panelNumbers(body.Symbols);
        for (std::size_t p = 0; p < numbers.size(); ++p) {
            out += "\n  ";
            out += PanelCaptions[p];
            out += '\n';
            out += symbolText(numbers[p], "    ");
        }
    }
    return out;
}
