#include "cli/StandardStreams.h"

#include <cerrno>
#include <cstring>
#include <system_error>

FileInputBuffer::int_type FileInputBuffer::underflow() {
    if (gptr() < egptr())
        return traits_type::to_int_type(*gptr());
    const std::size_t count = std::fread(m_block.data(), 1, m_block.size(), m_file);
    if (std::ferror(m_file)) {
        // What was read before the error is dropped: the text is incomplete, so nothing is made of it.
        const int error = errno;
        std::clearerr(m_file);
        throw std::system_error(error, std::generic_category());
    }
    if (count == 0)
        return traits_type::eof();
    setg(m_block.data(), m_block.data(), m_block.data() + count);
    return traits_type::to_int_type(*gptr());
}

bool FileOutputBuffer::failed() const {
    return m_failed || std::ferror(m_file);
}

std::string FileOutputBuffer::failure() const {
    return m_error != 0 ? std::strerror(m_error) : "write error";
}

void FileOutputBuffer::noteFailure() {
    // The C library sets errno on the failing write itself; later calls may change it, so keep the first.
    if (!m_failed)
        m_error = errno;
    m_failed = true;
}

FileOutputBuffer::int_type FileOutputBuffer::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return traits_type::not_eof(c);
    errno = 0;
    if (std::fputc(traits_type::to_char_type(c), m_file) == EOF) {
        noteFailure();
        return traits_type::eof();
    }
    return c;
}

std::streamsize FileOutputBuffer::xsputn(const char* text, std::streamsize count) {
    errno = 0;
    const std::size_t written = std::fwrite(text, 1, std::size_t(count), m_file);
    if (written < std::size_t(count))
        noteFailure();
    return std::streamsize(written);
}

int FileOutputBuffer::sync() {
    errno = 0;
    if (std::fflush(m_file) != 0) {
        noteFailure();
        return -1;
    }
    return 0;
}
