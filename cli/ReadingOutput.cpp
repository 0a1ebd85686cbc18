#include "cli/ReadingOutput.h"

#include "cli/PrintableText.h"
#include "common/Utf8.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <vector>

namespace {

constexpr std::array<std::string_view, 3> PanelCaptions = {"Karmic Condition", "Focus", "Quest"};

std::array<SymbolNumber, 3> panelNumbers(const SymbolTriple& s) {
    return {s.Karmic, s.Focus, s.Quest};
}

std::string fixed(double value, int decimals) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return std::string(buffer, result.ptr);
}

std::string universalTime(const AstrologyReading& r, char separator) {
    // Written with snprintf: GCC 12 warns falsely (-Wrestrict) about the same text built by concatenation.
    char buffer[40];
    if (r.UtSecond != 0)
        std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d%c%02d:%02d:%02d", r.UtYear, r.UtMonth, r.UtDay, separator,
                      r.UtHour, r.UtMinute, r.UtSecond);
    else
        std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d%c%02d:%02d", r.UtYear, r.UtMonth, r.UtDay, separator,
                      r.UtHour, r.UtMinute);
    return buffer;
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
        const std::size_t length = readUtf8(text, at).Length;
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
    // Written straight into the result, and a line's words in one piece where single spaces part them: a
    // reading wraps some two thousand words, and a string for each line and each joined piece cost more than
    // the rest of the command.
    std::string out;
    out.reserve(text.size() + (text.size() / 32 + 2) * (indent.size() + 1));
    std::size_t lineStart = 0;
    while (lineStart <= text.size()) {
        std::size_t lineEnd = text.find('\n', lineStart);
        if (lineEnd == std::string_view::npos)
            lineEnd = text.size();
        const std::string_view paragraph = text.substr(lineStart, lineEnd - lineStart);
        // The words taken for the open line but not yet written: paragraph[runStart, runEnd).
        std::size_t runStart = 0;
        std::size_t runEnd = 0;
        const auto writeRun = [&] {
            out.append(paragraph.data() + runStart, runEnd - runStart);
            runStart = runEnd;
        };
        bool lineOpen = false;  // the open line's indent is written
        std::size_t lineLength = 0;
        bool any = false;
        std::size_t pos = 0;
        while (pos < paragraph.size()) {
            if (paragraph[pos] == ' ') {
                ++pos;
                continue;
            }
            // The word's end and its length in characters in one pass (continuation bytes of UTF-8 do not count).
            std::size_t wordEnd = pos;
            std::size_t wordLength = 0;
            for (; wordEnd < paragraph.size() && paragraph[wordEnd] != ' '; ++wordEnd)
                wordLength += !isUtf8Continuation(paragraph[wordEnd]);
            if (lineLength > 0 && lineLength + 1 + wordLength > width) {
                writeRun();
                out += '\n';
                lineOpen = false;
                lineLength = 0;
            }
            if (!lineOpen) {
                out += indent;
                lineOpen = true;
            }
            if (lineLength > 0) {
                ++lineLength;
                // Words parted by one space join the run; more spaces become one.
                if (pos != runEnd + 1) {
                    writeRun();
                    out += ' ';
                    runStart = pos;
                }
            } else {
                writeRun();
                runStart = pos;
            }
            runEnd = wordEnd;
            lineLength += wordLength;
            any = true;
            pos = wordEnd;
        }
        writeRun();
        if (any || lineEnd < text.size())
            out += '\n';  // the last line of the paragraph, or an empty line inside the text, which stays
        if (lineEnd == text.size())
            break;
        lineStart = lineEnd + 1;
    }
    return out;
}

std::string symbolJson(SymbolNumber n, std::string_view extra) {
    const SabianEntry& entry = CatalogueEntry(n);
    return "{\"number\": " + std::to_string(n) + ", \"label\": " + jsonString(DegreeLabel(n))
           + ", \"text\": " + jsonString(entry.SymbolText) + ", \"interpretation\": " + jsonString(entry.Interpretation)
           + std::string(extra) + "}";
}

std::string symbolsJson(const SymbolTriple& symbols) {
    std::string out = "[";
    const auto numbers = panelNumbers(symbols);
    for (std::size_t p = 0; p < numbers.size(); ++p) {
        if (p > 0)
            out += ", ";
        std::string object = symbolJson(numbers[p]);
        object.insert(1, "\"panel\": " + jsonString(PanelCaptions[p]) + ", ");
        out += object;
    }
    return out + "]";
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

namespace {

// One body or angle as a JSON object: its name under `nameKey`, `extra` members, the longitude, the degree and
// the three panels, and in a full chart the span of birth times over which its symbols hold.
std::string pointJson(const BodyReading& point, std::string_view nameKey, std::string_view extra) {
    std::string out = "{\"" + std::string(nameKey) + "\": " + jsonString(pointName(point.Body)) + std::string(extra)
                      + ", \"longitude\": " + jsonNumber(point.Longitude) + ", \"degree\": "
                      + std::to_string(point.Degree) + ", \"symbols\": " + symbolsJson(point.Symbols);
    if (point.Span) {
        // Each edge as the birthplace's clock showed it, with its offset; a side the search did not close (the
        // symbol held more than a year) is null.
        auto clock = [](const std::optional<SpanEdge>& edge) {
            return edge ? "\"" + isoEdge(*edge) + "\"" : std::string("null");
        };
        out += ", \"holds_from\": " + clock(point.Span->From) + ", \"holds_until\": " + clock(point.Span->Until);
        // The other stays within the year, earliest first (a planet turning near an edge of its degree).
        out += ", \"holds_again\": [";
        std::string_view separator;
        for (const auto* stays : {&point.Span->Earlier, &point.Span->Later})
            for (const SpanStay& stay : *stays) {
                out += separator;
                out += "{\"from\": " + clock(stay.From) + ", \"until\": " + clock(stay.Until) + "}";
                separator = ", ";
            }
        out += "]";
    }
    return out + "}";
}

std::string nodeWord(NodeKind node) {
    return node == NodeKind::Mean ? "mean" : "true";
}

// A body's or angle's heading line and, in a full chart, its span; then its three panels.
std::string pointText(const BodyReading& point, std::string_view qualifier) {
    std::string out = "\n";
    out += pointName(point.Body);
    out += qualifier;
    out += " at " + fixed(point.Longitude, 4) + " degrees (body degree " + std::to_string(point.Degree) + ")\n";
    if (point.Span) {
        std::string span = spanText(*point.Span);
        span[0] = 'T';
        out += wrapText(span, 76, "  ");
    }
    const auto numbers = panelNumbers(point.Symbols);
    for (std::size_t p = 0; p < numbers.size(); ++p) {
        out += "\n  ";
        out += PanelCaptions[p];
        out += '\n';
        out += symbolText(numbers[p], "    ");
    }
    return out;
}

// A full chart's houses: the system used and the one asked for, why they differ (when they do), and the
// twelve cusps with their symbols.
std::string housesJson(const ChartHouses& houses) {
    std::string out = "{\"system\": " + jsonString(houseSystemKey(houses.System))
                      + ", \"requested\": " + jsonString(houseSystemKey(houses.Requested));
    if (!houses.Note.empty())
        out += ", \"note\": " + jsonString(houses.Note);
    out += ", \"cusps\": [";
    for (const CuspReading& cusp : houses.Cusps) {
        if (cusp.House > 1)
            out += ", ";
        out += "{\"house\": " + std::to_string(cusp.House) + ", \"longitude\": " + jsonNumber(cusp.Longitude)
               + ", \"degree\": " + std::to_string(cusp.Degree) + ", \"symbols\": " + symbolsJson(cusp.Symbols) + "}";
    }
    return out + "]}";
}

// A full chart's houses as text: the system (and why it is not the one asked for), then each cusp with its
// three panels, as the points are given.
std::string housesText(const ChartHouses& houses) {
    std::string out = "\nHouses: " + houseSystemText(houses) + "\n";
    if (!houses.Note.empty())
        out += wrapText(houses.Note, 76, "  ");
    for (const CuspReading& cusp : houses.Cusps) {
        out += "\n" + cuspName(cusp.House) + " at " + fixed(cusp.Longitude, 4) + " degrees (degree "
               + std::to_string(cusp.Degree) + ")\n";
        const auto numbers = panelNumbers(cusp.Symbols);
        for (std::size_t p = 0; p < numbers.size(); ++p) {
            out += "\n  ";
            out += PanelCaptions[p];
            out += '\n';
            out += symbolText(numbers[p], "    ");
        }
    }
    return out;
}

}  // namespace

std::string readingJson(const AstrologyReading& reading) {
    std::string out = "{\"universal_time\": \"" + universalTime(reading, 'T') + "\", \"positions\": "
                      + jsonString(PositionEngineNames[std::size_t(reading.Engine)]) + ", \"bodies\": [";
    std::string_view separator;
    for (const BodyReading& body : reading.Bodies) {
        out += separator;
        out += pointJson(body, "body", {});
        separator = ", ";
    }
    if (reading.Chart) {
        for (const BodyReading& body : reading.Chart->Bodies) {
            out += separator;
            out += pointJson(body, "body",
                             body.Body == ReadingBody::NorthNode
                                 ? ", \"node\": \"" + nodeWord(reading.Chart->Node) + "\""
                                 : std::string());
        }
        // A birth of unknown time has no angles, and no "angles" either.
        if (!reading.Chart->HasAngles) {
            out += "]}\n";
            return out;
        }
        out += "], \"angles\": [";
        separator = {};
        for (const BodyReading& angle : reading.Chart->Angles) {
            out += separator;
            out += pointJson(angle, "angle", {});
            separator = ", ";
        }
        out += "]";
        if (hasHouses(reading))
            out += ", \"houses\": " + housesJson(reading.Chart->Houses);
        out += "}\n";
        return out;
    }
    out += "]}\n";
    return out;
}

std::string readingText(const AstrologyReading& reading) {
    std::string out = "Universal time of birth: " + universalTime(reading, ' ') + "\n";
    out += reading.Engine == PositionEngine::Precise
               ? "Positions: precise (apparent places of the true equinox of date)\n"
               : "Positions: mean orbits\n";
    for (const BodyReading* point : everyPoint(reading))
        out += pointText(*point, point->Body == ReadingBody::NorthNode ? " (" + nodeWord(reading.Chart->Node) + " node)"
                                                                       : std::string());
    if (hasHouses(reading))
        out += housesText(reading.Chart->Houses);
    return out;
}
