#pragma once
// Reading the AAF exchange format for births, line by line: records of an "#A93:" chunk and the chunks after
// it, with the reasons for every line it cannot use. Memory stays bounded whatever the file holds: a line is
// read at most MaxLineBytes at a time (the rest of a longer line is skipped), a chunk keeps at most
// MaxChunkBytes, and at most MaxKeptProblems reasons are kept (the others are only counted). Pure C++.
#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <vector>

// A line of the file that could not be used, and why. Line numbers count from 1.
struct AafProblem {
    std::size_t Line = 0;
    std::string Reason;
};

// The reasons met while reading a file, the first ones kept.
class AafProblems {
public:
    static constexpr std::size_t MaxKeptProblems = 200;
    void add(std::size_t line, std::string reason);
    const std::vector<AafProblem>& kept() const { return m_kept; }
    std::size_t count() const { return m_count; }

private:
    std::vector<AafProblem> m_kept;
    std::size_t m_count = 0;
};

// One record: the fields of its chunks, white space around each field removed, text in UTF-8.
struct AafRecord {
    std::size_t Line = 0;                         // the line of its "#A93:"
    std::vector<std::string> A93;                 // the seven readable fields
    std::optional<std::vector<std::string>> B93;  // the five fields of its "#B93:", when it has one
    std::size_t B93Line = 0;
    std::string ZoneName;  // its "#ZNAM:", when it has one
    std::string Comment;   // its "#COM:" chunks, one line each
};

class AafReader {
public:
    static constexpr std::size_t MaxLineBytes = 4096;
    static constexpr std::size_t MaxChunkBytes = 4096;

    // Reads `in` (UTF-8 or Latin-1 text); the problems met go to `problems`.
    AafReader(std::istream& in, AafProblems& problems);

    // The next record; nullopt at the end of the file (or when the file can no longer be read).
    std::optional<AafRecord> next();
    // The number of lines read so far.
    std::size_t lineCount() const { return m_line; }

private:
    struct Chunk {
        std::size_t Line = 0;
        std::string Id;
        std::string Text;  // after the colon, continuation lines appended
        bool TooLong = false;
    };
    bool readLine(std::string& line);
    // Adds the finished chunk to the record being gathered; true when it ended that record.
    void finishChunk();

    std::istream& m_in;
    AafProblems& m_problems;
    std::size_t m_line = 0;
    std::optional<Chunk> m_chunk;         // the chunk being read
    std::optional<AafRecord> m_record;    // the record being gathered
    std::optional<AafRecord> m_finished;  // a record completed by the chunk just finished
    bool m_ended = false;
};

// The text as UTF-8: kept when it is valid UTF-8, else read as Latin-1.
std::string Aaf_Text_As_Utf8(const std::string& text);
