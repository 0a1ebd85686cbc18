#pragma once
// The list of actions of a stress run, kept so that a failure, and a crash too, can print the seed and every
// action up to it.
#include <QString>
#include <cstdint>
#include <string>

class ActionLog {
public:
    ActionLog(std::uint64_t seed, int plannedActions);
    ~ActionLog();

    // A new top-level action, numbered from 1.
    void action(const QString& description);
    // A detail of the current action (what it hit, what a modal box or the wait did), indented under it.
    void detail(const QString& text);
    int actionCount() const { return m_count; }

    // The seed, the way to run the same actions again, and the list so far.
    std::string report(const QString& headline) const;
    // Prints report(headline) on standard error.
    void print(const QString& headline) const;

    // Also echo every line to standard error as it is logged (QUILLON_STRESS_VERBOSE).
    void setEcho(bool echo) { m_echo = echo; }

private:
    void append(const QString& line);

    std::uint64_t m_seed;
    int m_planned;
    int m_count = 0;
    bool m_echo = false;
    std::string m_lines;
};
