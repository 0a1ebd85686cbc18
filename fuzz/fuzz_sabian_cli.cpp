// The command line of `sabian`: arguments separated by NUL bytes, then, after a 0xFF byte (which UTF-8
// never holds), what standard input delivers. Whatever the command line, runSabian returns 0 with a
// reading on standard output, 2 with the refusal on standard error, or 64 with a usage line on standard
// error; every JSON object it prints parses; text output holds no control character but the line break,
// whatever was typed, and a refusal or usage error is one line; the same command line gives the same
// output (the oracle without a seed aside).
#include "cli/SabianCommands.h"
#include "fuzz/FuzzCheck.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QStringList>

#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

namespace {
struct Run {
    int status;
    std::string out, err;
};

// True when `text` holds a C0 control other than the line break, DEL, or a C1 control (U+0080 to U+009F).
bool hasControlCharacter(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if ((c < 0x20 && c != '\n') || c == 0x7F
            || (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) <= 0x9F))
            return true;
    }
    return false;
}

bool isOneLine(const std::string& text) {
    return !text.empty() && text.find('\n') == text.size() - 1;
}

Run run(const QStringList& arguments, const std::string& standardInput) {
    std::istringstream in(standardInput);
    std::ostringstream out, err;
    const int status = runSabian(arguments, in, out, err);
    return {status, out.str(), err.str()};
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::size_t split = bytes.find('\xFF');
    const std::string_view commandLine = bytes.substr(0, split);
    const std::string standardInput(split == std::string_view::npos ? std::string_view() : bytes.substr(split + 1));

    QStringList arguments;
    if (!commandLine.empty()) {
        std::size_t start = 0;
        while (true) {
            const std::size_t end = commandLine.find('\0', start);
            const std::string_view argument = commandLine.substr(start, end - start);
            arguments << QString::fromUtf8(argument.data(), qsizetype(argument.size()));
            if (end == std::string_view::npos)
                break;
            start = end + 1;
        }
    }

    // --output writes files: command lines that ask for one are left to the tests.
    for (const QString& argument : std::as_const(arguments))
        if (argument.startsWith(QStringLiteral("--output")) || argument.startsWith(QStringLiteral("-output")))
            return 0;

    // A birthplace from the atlas may come with one line of notice on standard error (how many other places
    // matched); every other reading leaves it empty.
    bool placeGiven = false;
    for (const QString& argument : std::as_const(arguments))
        placeGiven = placeGiven || argument.startsWith(QStringLiteral("--place"))
                     || argument.startsWith(QStringLiteral("-place"));

    const Run first = run(arguments, standardInput);
    switch (first.status) {
    case 0:
        FUZZ_CHECK(!first.out.empty());
        FUZZ_CHECK(first.err.empty() || (placeGiven && isOneLine(first.err)));
        break;
    case 2:
        FUZZ_CHECK(first.out.empty());
        FUZZ_CHECK(isOneLine(first.err));
        break;
    case 64:
        FUZZ_CHECK(first.out.empty());
        FUZZ_CHECK(first.err.rfind("sabian: ", 0) == 0 && isOneLine(first.err));
        break;
    default: FUZZ_CHECK(!"exit status other than 0, 2 and 64");
    }
    FUZZ_CHECK(!hasControlCharacter(first.out) && !hasControlCharacter(first.err));
    if (first.status == 0 && first.out.front() == '{') {
        QJsonParseError error{};
        const QJsonDocument json = QJsonDocument::fromJson(QByteArray::fromStdString(first.out), &error);
        if (error.error != QJsonParseError::NoError)
            std::fprintf(stderr, "invalid JSON (%s) at %d: %s\n", qPrintable(error.errorString()), error.offset,
                         first.out.c_str());
        FUZZ_CHECK(error.error == QJsonParseError::NoError && json.isObject());
    }
    if (arguments.value(0) != QStringLiteral("oracle")) {
        const Run second = run(arguments, standardInput);
        FUZZ_CHECK(second.status == first.status && second.out == first.out && second.err == first.err);
    }
    return 0;
}
