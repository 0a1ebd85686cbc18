#pragma once
// Reading the AAF exchange format for births, line by line: records of an "#A93:" chunk and the chunks after
// it, with the reasons for every record and line it cannot use. A chunk belongs to the record whose "#A93"
// comes before it and to no other: when that "#A93" cannot be read, the record's other chunks are skipped
// with it. Memory stays bounded whatever the file holds: a line is read at most MaxLineBytes at a time (the
// rest of a longer line is skipped), a chunk keeps at most MaxChunkBytes, and at most MaxKeptProblems reasons
// are kept (the others are only counted). Pure C++.
#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <vector>

// A record or a line of the file that could not be used, and why. Line numbers count from 1.
struct AafProblem {
    std::size_t Line = 0;      // its first line (a record's "#A93")
    std::size_t LastLine = 0;  // its last line, the same as Line for a single line
    bool IsRecord = false;     // a whole record was skipped, not a line alone
    std::string Name;          // the record's person, when the file names it readably
    std::string Reason;
};

// The reasons met while reading a file, the first ones kept.
class AafProblems {
public:
    static constexpr std::size_t MaxKeptProblems = 200;
    // A line that could not be used.
    void add(std::size_t line, std::string reason);
    // A record skipped whole: lines `line` to `lastLine`, the person `name` (empty when not readable).
    void addRecord(std::size_t line, std::size_t lastLine, std::string name, std::string reason);
    // The kept reasons put in the order of their lines.
    void sortByLine();
    const std::vector<AafProblem>& kept() const { return m_kept; }
    std::size_t count() const { return m_count; }
    std::size_t recordCount() const { return m_recordCount; }

private:
    void keep(AafProblem problem);
    std::vector<AafProblem> m_kept;
    std::size_t m_count = 0;
    std::size_t m_recordCount = 0;
};

// One record: the fields of its chunks, white space around each field removed, text in UTF-8.
struct AafRecord {
    std::size_t Line = 0;                         // the line of its "#A93:"
    std::size_t LastLine = 0;                     // the last line of its chunks
    std::vector<std::string> A93;                 // the seven readable fields
    std::optional<std::vector<std::string>> B93;  // the five fields of its "#B93:", when it has one
    std::size_t B93Line = 0;
    std::string ZoneName;  // its "#ZNAM:", when it has one
    std::string Comment;   // its "#COM:" chunks, one line each
    // Why a chunk the record is read from could not be read ("" when all could): the record is then skipped.
    std::string Unreadable;
};

// The person a record's "#A93" names, as a saved birth's name: first name, a space, last name (either alone
// when the other is unknown); empty when both are.
std::string aafPersonName(const std::vector<std::string>& a93);

class AafReader {
public:
    static constexpr std::size_t MaxLineBytes = 4096;
    static constexpr std::size_t MaxChunkBytes = 4096;

    // Reads `in` (UTF-8 or Latin-1 text); the problems met go to `problems`.
    AafReader(std::istream& in, AafProblems& problems);

    // The next record; nullopt at the end of the file, or when the file can no longer be read (readFailed()).
    std::optional<AafRecord> next();
    // The number of lines read so far.
    std::size_t lineCount() const { return m_line; }
    // True when reading stopped at a read error (the stream went bad), not at the end of the file: what was
    // read is then only a part of the file.
    bool readFailed() const { return m_failed; }

private:
    struct Chunk {
        std::size_t Line = 0;
        std::size_t LastLine = 0;
        std::string Id;
        std::string Text;  // after the colon, continuation lines appended
        bool TooLong = false;
        std::string Damage;  // why a line of it could not be read ("" when every line could)
        std::size_t DamageLine = 0;
        // The first line after its text that could not be read: a hole in the chunk when more of its text
        // follows, else a line of its own (damage after the end of a file's text).
        std::string Hole;
        std::size_t HoleLine = 0;
    };
    // A record whose "#A93" could not be read: its chunks are skipped until the next "#A93".
    struct DroppedRecord {
        std::size_t Line = 0;
        std::size_t LastLine = 0;
        std::string Name;
        std::string Reason;
    };
    // The next line, at most MaxLineBytes of it; `tooLong` when there was more.
    bool readLine(std::string& line, bool& tooLong);
    // Adds the finished chunk to the record being gathered (or drops it with a dropped record).
    void finishChunk();
    // Ends the record being gathered: it becomes the next one handed out, or, dropped, its reason is told
    // (nothing while a finished record still waits to be handed out).
    void endRecord();

    std::istream& m_in;
    AafProblems& m_problems;
    std::size_t m_line = 0;
    std::optional<Chunk> m_chunk;            // the chunk being read
    std::optional<AafRecord> m_record;       // the record being gathered
    std::optional<DroppedRecord> m_dropped;  // or the record being skipped
    std::optional<AafRecord> m_finished;     // a record completed by the chunk just finished
    bool m_ended = false;
    bool m_failed = false;
};

// The text as UTF-8: kept when it is valid UTF-8, else read as Latin-1.
std::string aafTextAsUtf8(const std::string& text);
