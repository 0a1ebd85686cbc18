#include "births/AafReader.h"

#include "common/Utf8.h"

#include <algorithm>
#include <limits>

void AafProblems::keep(AafProblem problem) {
    ++m_count;
    if (m_kept.size() < MaxKeptProblems)
        m_kept.push_back(std::move(problem));
}

void AafProblems::add(std::size_t line, std::string reason) {
    keep({line, line, false, {}, std::move(reason)});
}

void AafProblems::addRecord(std::size_t line, std::size_t lastLine, std::string name, std::string reason) {
    ++m_recordCount;
    keep({line, std::max(line, lastLine), true, std::move(name), std::move(reason)});
}

void AafProblems::sortByLine() {
    std::stable_sort(m_kept.begin(), m_kept.end(),
                     [](const AafProblem& a, const AafProblem& b) { return a.Line < b.Line; });
}

namespace {

// A name longer than this is not repeated in a reason; the line number says which record it was.
constexpr std::size_t MaxNameBytesInReason = 100;

bool isControlCharacter(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u < 0x20 && u != '\t') || u == 0x7F;
}

// Control characters other than the tab mark a line as binary data, not text.
bool hasControlCharacters(const std::string& text) {
    return std::any_of(text.begin(), text.end(), isControlCharacter);
}

bool isAsciiLetterOrDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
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

bool isUnknown(const std::string& field) {
    return field.empty() || field == "*";
}

// The person an "#A93" that could not be read still names readably, for the reason that tells of it: its first
// two fields, after whatever stands between "#A93" and them in place of the colon; empty when they hold
// control characters or are too long to repeat.
std::string damagedRecordName(std::string text) {
    const std::size_t start = text.find_first_not_of(" \t:;=.-");
    text.erase(0, start == std::string::npos ? text.size() : start);
    std::vector<std::string> values = fields(text);
    if (values.size() < 2)
        return {};
    values.resize(2);
    const std::string name = aafPersonName(values);
    if (name.size() > MaxNameBytesInReason || hasControlCharacters(name))
        return {};
    return aafTextAsUtf8(name);
}

}  // namespace

std::string aafPersonName(const std::vector<std::string>& a93) {
    const std::string last = a93.size() > 0 && !isUnknown(a93[0]) ? a93[0] : std::string();
    const std::string first = a93.size() > 1 && !isUnknown(a93[1]) ? a93[1] : std::string();
    return first.empty() ? last : last.empty() ? first : first + " " + last;
}

std::string aafTextAsUtf8(const std::string& text) {
    if (isValidUtf8(text))
        return text;
    std::string utf8;
    utf8.reserve(text.size() * 2);
    for (const char c : text)
        appendUtf8(utf8, static_cast<unsigned char>(c));  // a Latin-1 byte is its own code point
    return utf8;
}

AafReader::AafReader(std::istream& in, AafProblems& problems) : m_in(in), m_problems(problems) {}

bool AafReader::readLine(std::string& line, bool& tooLong) {
    line.clear();
    tooLong = false;
    if (m_ended)
        return false;
    // At most MaxLineBytes + 1 bytes of the line are read, to tell a longer line; the rest is skipped without
    // being stored.
    char buffer[MaxLineBytes + 2];
    m_in.getline(buffer, sizeof buffer);
    std::streamsize got = m_in.gcount();
    if (m_in.bad() || (got == 0 && m_in.fail() && !m_in.eof())) {
        // A read error (the stream's buffer failed, or the stream could not be read at all), never the end of
        // the file.
        m_failed = m_ended = true;
        return false;
    }
    if (got == 0 && m_in.eof()) {
        m_ended = true;
        return false;
    }
    ++m_line;
    if (m_in.fail() && !m_in.eof() && !m_in.bad()) {
        // The buffer filled before the end of the line.
        tooLong = true;
        m_in.clear();
        m_in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
        if (m_in.bad()) {
            m_failed = m_ended = true;
            return false;
        }
        got = std::streamsize(MaxLineBytes);
    } else if (got > 0 && !m_in.eof()) {
        --got;  // the line break counted by gcount
    }
    if (m_in.eof())
        m_ended = true;
    line.assign(buffer, std::size_t(std::max<std::streamsize>(0, got)));
    if (!tooLong && !line.empty() && line.back() == '\r')
        line.pop_back();
    if (m_line == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0)
        line.erase(0, 3);
    return true;
}

void AafReader::endRecord() {
    // One record is handed out at a time: while one waits (the end of the file finished the last chunk and with
    // it the record before), the next is ended on the next call.
    if (m_finished)
        return;
    if (m_record) {
        m_finished = std::move(m_record);
        m_record.reset();
    }
    if (m_dropped) {
        m_problems.addRecord(m_dropped->Line, m_dropped->LastLine, std::move(m_dropped->Name),
                             std::move(m_dropped->Reason));
        m_dropped.reset();
    }
}

void AafReader::finishChunk() {
    if (!m_chunk)
        return;
    Chunk chunk = std::move(*m_chunk);
    m_chunk.reset();
    if (!chunk.Hole.empty() && !m_dropped && chunk.Id != "A93")
        m_problems.add(chunk.HoleLine, chunk.Hole);  // after the chunk's text, not in it
    const std::string tooLong = "the #" + chunk.Id + " chunk is longer than " + std::to_string(MaxChunkBytes)
                                + " characters";
    if (chunk.Id == "A93") {
        endRecord();
        std::string why = chunk.Damage;
        std::vector<std::string> values;
        if (why.empty() && chunk.TooLong)
            why = tooLong;
        if (why.empty()) {
            values = fields(chunk.Text);
            if (values.size() != 7)
                why = "the #A93 chunk has " + std::to_string(values.size()) + " fields instead of 7";
        }
        if (!why.empty()) {
            m_dropped = DroppedRecord{chunk.Line, chunk.LastLine, damagedRecordName(chunk.Text), std::move(why)};
            return;
        }
        if (!chunk.Hole.empty())
            m_problems.add(chunk.HoleLine, chunk.Hole);  // after the chunk's text, not in it
        m_record = AafRecord{chunk.Line, chunk.LastLine, std::move(values), std::nullopt, 0, {}, {}, {}};
        return;
    }
    if (m_dropped) {
        // A chunk of a record that could not be read goes with it.
        m_dropped->LastLine = chunk.LastLine;
        return;
    }
    if (chunk.Id == "B93" && m_record) {
        // The record's own moment, coordinates and clock: when they cannot be read, neither can the record (the
        // atlas's coordinates for the place it names are no stand-in for the file's).
        m_record->LastLine = chunk.LastLine;
        std::string why = chunk.Damage;
        std::vector<std::string> values;
        if (why.empty() && chunk.TooLong)
            why = tooLong;
        if (why.empty()) {
            values = fields(chunk.Text);
            if (values.size() != 5)
                why = "the #B93 chunk has " + std::to_string(values.size()) + " fields instead of 5";
        }
        if (!why.empty()) {
            if (m_record->Unreadable.empty())
                m_record->Unreadable = why + " (line " + std::to_string(chunk.Line)
                                       + "), so the file's own moment and place for it could not be read";
            return;
        }
        if (m_record->B93) {
            m_problems.add(chunk.Line, "a second #B93 chunk in one record");
            return;
        }
        m_record->B93 = std::move(values);
        m_record->B93Line = chunk.Line;
        return;
    }
    if (!chunk.Damage.empty()) {
        m_problems.add(chunk.DamageLine, chunk.Damage);
        return;
    }
    if (chunk.Id == "COM") {
        // Free text kept with its record; a comment before the first record belongs to none and is skipped.
        if (m_record && !chunk.TooLong) {
            m_record->LastLine = chunk.LastLine;
            m_record->Comment += (m_record->Comment.empty() ? "" : "\n") + trimmed(chunk.Text);
        }
        return;
    }
    if (chunk.Id == "B93" || chunk.Id == "ZNAM") {
        if (!m_record) {
            m_problems.add(chunk.Line, "a #" + chunk.Id + " chunk without an #A93 chunk before it");
            return;
        }
        if (chunk.TooLong) {
            m_problems.add(chunk.Line, tooLong);
            return;
        }
        m_record->LastLine = chunk.LastLine;
        m_record->ZoneName = trimmed(chunk.Text);
    }
    // Comments, sources and chunks this program does not know are skipped.
}

std::optional<AafRecord> AafReader::next() {
    std::string line;
    bool tooLong = false;
    while (!m_finished) {
        if (!readLine(line, tooLong)) {
            finishChunk();
            endRecord();
            break;
        }
        std::string damage;
        if (tooLong)
            damage = "longer than " + std::to_string(MaxLineBytes) + " characters";
        else if (hasControlCharacters(line))
            damage = "binary data, not text";
        else if (line.empty())
            continue;
        else
            line = aafTextAsUtf8(line);
        if (!line.empty() && line[0] == '#') {
            finishChunk();
            if (line.size() >= 2 && line[1] == ':') {
                if (!damage.empty())
                    m_problems.add(m_line, damage);
                continue;  // a comment line
            }
            const std::size_t colon = line.find(':');
            const std::size_t idEnd = line.find_first_of(", \t");
            const bool isChunk = colon != std::string::npos && colon != 1
                                 && (idEnd == std::string::npos || idEnd > colon);
            Chunk chunk;
            chunk.Line = chunk.LastLine = chunk.DamageLine = m_line;
            chunk.Damage = damage;
            if (isChunk) {
                chunk.Id = line.substr(1, colon - 1);
                chunk.Text = line.substr(colon + 1);
            } else {
                // Not a chunk; the name it starts with still says whether it begins a record.
                const auto idLength = std::size_t(std::find_if_not(line.begin() + 1, line.end(), isAsciiLetterOrDigit)
                                                  - line.begin() - 1);
                chunk.Id = line.substr(1, idLength);
                chunk.Text = line.substr(1 + idLength);
                if (chunk.Damage.empty())
                    chunk.Damage = "not a chunk: no chunk name and colon after the #";
            }
            // The two chunks a record is read from say which of theirs could not be read.
            if (chunk.Id == "A93" || chunk.Id == "B93") {
                if (!damage.empty())
                    chunk.Damage = "its #" + chunk.Id + " line is " + damage;
                else if (!isChunk)
                    chunk.Damage = "its #" + chunk.Id + " line has no colon after the chunk name";
            }
            m_chunk = std::move(chunk);
            continue;
        }
        // A line that does not start with # continues the chunk before it.
        if (!m_chunk) {
            m_problems.add(m_line, damage.empty() ? "text outside any chunk" : damage);
            continue;
        }
        if (!damage.empty()) {
            if (m_chunk->Hole.empty()) {
                m_chunk->Hole = damage;
                m_chunk->HoleLine = m_line;
            } else {
                m_problems.add(m_line, damage);
            }
            continue;
        }
        m_chunk->LastLine = m_line;
        if (!m_chunk->Hole.empty() && m_chunk->Damage.empty()) {
            // Text of the chunk after a line that could not be read: the chunk lacks a part, it cannot be read.
            m_chunk->Damage = m_chunk->Id == "A93" || m_chunk->Id == "B93"
                                  ? "line " + std::to_string(m_chunk->HoleLine) + " of its #" + m_chunk->Id
                                        + " chunk is " + m_chunk->Hole
                                  : m_chunk->Hole;
            m_chunk->DamageLine = m_chunk->HoleLine;
            m_chunk->Hole.clear();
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
