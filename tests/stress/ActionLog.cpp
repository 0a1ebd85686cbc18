/*
 * Keeps the text of a run's actions in one growing string and gets it onto standard error, either
 * on request or from inside a signal handler. The constructor prepares the crash header and points
 * file-level globals at this object's list and counter, because a signal handler is given no
 * object; the destructor undoes both steps. One ActionLog may be alive at a time, since a second
 * one would take over those globals.
 */
#include "tests/stress/ActionLog.h"

#include <unistd.h>
#include <csignal>
#include <cstdio>
#include <cstring>

namespace {
// What a fatal signal reports: the log of the one stress run under way.
std::string g_crashHeader;
const std::string* g_crashLines = nullptr;
const int* g_crashCount = nullptr;
constexpr int FatalSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
// Entry i holds the action that FatalSignals[i] had before, for the destructor to put back.
struct sigaction g_previous[sizeof(FatalSignals) / sizeof(FatalSignals[0])];

// write() may take just part of the data: if 60 of 100 bytes go out, the next round sends the
// other 40. An error or a zero result gives up.
void writeAll(const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(STDERR_FILENO, data, size);
        if (written <= 0)
            return;
        data += written;
        size -= std::size_t(written);
    }
}

// Only async-signal-safe calls: the list is already text, and the number is formatted by hand.
void onFatalSignal(int signal) {
    writeAll(g_crashHeader.data(), g_crashHeader.size());
    char number[16];
    int length = 0;
    unsigned value = unsigned(*g_crashCount);
    // Digits come out lowest first, so 407 is stored as 7, 0, 4 and printed from the end. Testing
    // after the body makes 0 print as one digit.
    do {
        number[length++] = char('0' + value % 10);
        value /= 10;
    } while (value > 0 && length < int(sizeof(number)));
    const char intro[] = "crashed during action ";
    writeAll(intro, sizeof(intro) - 1);
    for (int i = length - 1; i >= 0; --i)
        writeAll(&number[i], 1);
    const char listIntro[] = "\nactions:\n";
    writeAll(listIntro, sizeof(listIntro) - 1);
    writeAll(g_crashLines->data(), g_crashLines->size());
    // Then the default action ends the process. (The test framework's own handler is not called: its stack
    // trace through a debugger can hang, and the list above is what reproduces the crash.)
    std::signal(signal, SIG_DFL);
    // The signal is blocked while its own handler runs, so this one stays pending and takes the
    // default action once the handler returns.
    raise(signal);
}
}  // namespace

ActionLog::ActionLog(std::uint64_t seed, int plannedActions) : m_seed(seed), m_planned(plannedActions) {
    m_lines.reserve(std::size_t(plannedActions) * 80);
    // Built in advance because the handler must not allocate memory. The count reached is not
    // known yet, so the command names the planned number.
    g_crashHeader = "\n==== GUI stress run: the program crashed\nseed " + std::to_string(seed) + ", "
                    + std::to_string(plannedActions) + " actions planned; to run the same actions again: "
                    + "QUILLON_STRESS_SEED=" + std::to_string(seed)
                    + " QUILLON_STRESS_ACTIONS=" + std::to_string(plannedActions) + " (or scripts/stress "
                    + std::to_string(plannedActions) + " " + std::to_string(seed) + ")\n";
    g_crashLines = &m_lines;
    g_crashCount = &m_count;
    struct sigaction handler;
    std::memset(&handler, 0, sizeof(handler));
    handler.sa_handler = onFatalSignal;
    sigemptyset(&handler.sa_mask);
    for (std::size_t i = 0; i < sizeof(FatalSignals) / sizeof(FatalSignals[0]); ++i)
        sigaction(FatalSignals[i], &handler, &g_previous[i]);
}

ActionLog::~ActionLog() {
    // The old actions come back before the pointers are cleared, since onFatalSignal dereferences
    // both without a test.
    for (std::size_t i = 0; i < sizeof(FatalSignals) / sizeof(FatalSignals[0]); ++i)
        sigaction(FatalSignals[i], &g_previous[i], nullptr);
    g_crashLines = nullptr;
    g_crashCount = nullptr;
}

void ActionLog::append(const QString& line) {
    const QByteArray utf8 = line.toUtf8();
    m_lines.append(utf8.constData(), std::size_t(utf8.size()));
    m_lines.push_back('\n');
    if (m_echo) {
        std::fwrite(utf8.constData(), 1, std::size_t(utf8.size()), stderr);
        std::fputc('\n', stderr);
        std::fflush(stderr);
    }
}

void ActionLog::action(const QString& description) {
    ++m_count;
    append(QStringLiteral("#%1 %2").arg(m_count).arg(description));
}

void ActionLog::detail(const QString& text) {
    append(QStringLiteral("     %1").arg(text));
}

std::string ActionLog::report(const QString& headline) const {
    std::string text = "\n==== GUI stress run: " + headline.toStdString() + "\n";
    // The command asks for m_count actions, not m_planned: a failure at action 37 of 500 is
    // replayed with 37.
    text += "seed " + std::to_string(m_seed) + ", failed at action " + std::to_string(m_count) + " of "
            + std::to_string(m_planned) + "; to run the same actions again: QUILLON_STRESS_SEED="
            + std::to_string(m_seed) + " QUILLON_STRESS_ACTIONS=" + std::to_string(m_count) + " (or scripts/stress "
            + std::to_string(m_count) + " " + std::to_string(m_seed) + ")\nactions:\n";
    text += m_lines;
    text += "==== end of the actions (seed " + std::to_string(m_seed) + ")\n";
    return text;
}

void ActionLog::print(const QString& headline) const {
    const std::string text = report(headline);
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
}
