#include "births/AafReader.h"

#include "common/Utf8.h"

#include <algorithm>
#include <limits>

void AafProblems::add(std::size_t line, std::string reason) {
    ++m_count;
    if (m_kept.size() < MaxKeptProblems)
        m_kept.push_back({line, std::move(reason)});
}

namespace {

// Control characters other than the tab mark a line as binary data, not text.
bool hasControlCharacters(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return (u < 0x20 && u != '\t') || u == 0x7F;
    });
}

std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    const std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

std::vector<std::string> fields(const std::string& text) {
    std::vector<std::string> result;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        result.push_back(trimmed(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
        if (comma == std::string::npos)
            return result;
        start = comma + 1;
    }
}

}  // namespace

std::string Aaf_Text_As_Utf8(const std::string& text) {
    if (isValidUtf8(text))
        return text;
    std::string utf8;
    utf8.reserve(text.size() * 2);
    for (const char c : text)
        appendUtf8(utf8, static_cast<unsigned char>(c));  // a Latin-1 byte is its own code point
    return utf8;
}

AafReader::AafReader(std::istream& in, AafProblems& problems) : m_in(in), m_problems(problems) {}

bool AafReader::readLine(std::string& line) {
    line.clear();
    if (m_ended)
        return false;
    // At most MaxLineBytes of the line are kept; the rest is skipped without being stored.
    char buffer[MaxLineBytes + 2];
    m_in.getline(buffer, sizeof buffer);
    std::streamsize got = m_in.gcount();
    if (got == 0 && (m_in.eof() || m_in.bad())) {
        m_ended = true;
        return false;
    }
    ++m_line;
    bool tooLong = false;
    if (m_in.fail() && !m_in.eof() && !m_in.bad()) {
        // The buffer filled before the end of the line.
        tooLong = true;
        m_in.clear();
        m_in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    } else if (got > 0 && !m_in.eof()) {
        --got;  // the line break counted by gcount
    }
    if (m_in.eof() || m_in.bad())
        m_ended = true;
    if (tooLong) {
        m_problems.add(m_line, "longer than " + std::to_string(MaxLineBytes) + " characters");
        line.clear();
        return true;
    }
    line.assign(buffer, std::size_t(std::max<std::streamsize>(0, got)));
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    if (m_line == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0)
        line.erase(0, 3);
    return true;
}

void AafReader::finishChunk() {
    if (!m_chunk)
        return;
    Chunk chunk = std::move(*m_chunk);
    m_chunk.reset();
    if (chunk.Id == "A93") {
        if (m_record)
            m_finished = std::move(m_record);
        m_record.reset();
        if (chunk.TooLong) {
            m_problems.add(chunk.Line,
                           "the #A93 chunk is longer than " + std::to_string(MaxChunkBytes) + " characters");
            return;
        }
        std::vector<std::string> values = fields(chunk.Text);
        if (values.size() != 7) {
            m_problems.add(chunk.Line, "the #A93 chunk has " + std::to_string(values.size()) + " fields instead of 7");
            return;
        }
        m_record = AafRecord{chunk.Line, std::move(values), std::nullopt, 0, {}, {}};
        return;
    }
    if (chunk.Id == "COM") {
        // Free text kept with its record; a comment before the first record belongs to none and is skipped.
        if (m_record && !chunk.TooLong)
            m_record->Comment += (m_record->Comment.empty() ? "" : "\n") + trimmed(chunk.Text);
        return;
    }
    if (chunk.Id == "B93" || chunk.Id == "ZNAM") {
        if (!m_record) {
            m_problems.add(chunk.Line, "a #" + chunk.Id + " chunk without an #A93 chunk before it");
            return;
        }
        if (chunk.TooLong) {
            m_problems.add(chunk.Line, "the #" + chunk.Id + " chunk is longer than " + std::to_string(MaxChunkBytes)
                                           + " characters");
            return;
        }
        if (chunk.Id == "ZNAM") {
            m_record->ZoneName = trimmed(chunk.Text);
            return;
        }
        if (m_record->B93) {
            m_problems.add(chunk.Line, "a second #B93 chunk in one record");
            return;
        }
        std::vector<std::string> values = fields(chunk.Text);
        if (values.size() != 5) {
            m_problems.add(chunk.Line, "the #B93 chunk has " + std::to_string(values.size()) + " fields instead of 5");
            return;
        }
        m_record->B93 = std::move(values);
        m_record->B93Line = chunk.Line;
    }
    // Comments, sources and chunks this program does not know are skipped.
}

std::optional<AafRecord> AafReader::next() {
    std::string line;
    while (!m_finished) {
        if (!readLine(line)) {
            finishChunk();
            if (!m_finished && m_record) {
                m_finished = std::move(m_record);
                m_record.reset();
            }
            break;
        }
        if (line.empty())
            continue;
        if (hasControlCharacters(line)) {
            m_problems.add(m_line, "binary data, not text");
            continue;
        }
        line = Aaf_Text_As_Utf8(line);
        if (line[0] == '#') {
            finishChunk();
            if (line.size() >= 2 && line[1] == ':')
                continue;  // a comment line
            const std::size_t colon = line.find(':');
            const std::size_t idEnd = line.find_first_of(", \t");
            if (colon == std::string::npos || colon == 1 || (idEnd != std::string::npos && idEnd < colon)) {
                m_problems.add(m_line, "not a chunk: no chunk name and colon after the #");
                continue;
            }
            m_chunk = Chunk{m_line, line.substr(1, colon - 1), line.substr(colon + 1), false};
            continue;
        }
        // A line that does not start with # continues the chunk before it.
        if (!m_chunk) {
            m_problems.add(m_line, "text outside any chunk");
            continue;
        }
        if (m_chunk->Text.size() + line.size() > MaxChunkBytes)
            m_chunk->TooLong = true;
        else
            m_chunk->Text += line;
    }
    std::optional<AafRecord> record = std::move(m_finished);
    m_finished.reset();
    return record;
}
