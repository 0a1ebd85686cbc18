#pragma once
// Standard input and output of `sabian` as C++ stream buffers over the C streams that keep what std::cin
// and std::cout lose: std::cin takes a read error (standard input a folder, or closed) for the end of the
// input, and std::cout turns a failed write into a bare failed state without its reason.
#include <array>
#include <cstdio>
#include <streambuf>
#include <string>

// Reads a C stream in blocks. A read error is thrown as std::system_error carrying the system's error code;
// the istream reading through this buffer then sets badbit, or rethrows the error when asked to.
class FileInputBuffer : public std::streambuf {
public:
    explicit FileInputBuffer(std::FILE* file) : m_file(file) {}

protected:
    int_type underflow() override;

private:
    std::FILE* m_file;
    std::array<char, 64 * 1024> m_block;
};

// Writes to a C stream and remembers the first failed or short write or flush, with its reason.
class FileOutputBuffer : public std::streambuf {
public:
    explicit FileOutputBuffer(std::FILE* file) : m_file(file) {}
    // True when a write or flush failed, here or on the C stream by anyone else.
    bool failed() const;
    // The system's description of the first failure ("No space left on device"), or a general one.
    std::string failure() const;

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;
    int sync() override;

private:
    void noteFailure();

    std::FILE* m_file;
    int m_error = 0;  // errno of the first failure
    bool m_failed = false;
};
