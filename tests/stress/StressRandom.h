#pragma once
// The stress run's one source of chance: every choice of the simulated user comes from here, so a seed
// replays the same run action for action. Also makes the texts the user types and pastes.
#include <QList>
#include <QString>
#include <cstdint>
#include <random>

class StressRandom {
public:
    explicit StressRandom(std::uint64_t seed) : m_engine(seed) {}

    // 0 .. n-1 (0 for n <= 0).
    int below(int n);
    // lo .. hi, both included.
    int between(int lo, int hi) { return lo + below(hi - lo + 1); }
    bool chance(double probability);
    // An index chosen by weight; -1 when every weight is zero.
    int weighted(const QList<double>& weights);

    template <typename T>
    const T& pick(const QList<T>& items) {
        return items.at(below(int(items.size())));
    }

    // A text as a user might type it: mostly short, from a few kinds of characters, sometimes with control
    // characters, characters of other scripts and characters outside the basic plane.
    QString typedText();
    // A text as a user might paste it: anything typedText makes, and also very long texts, many lines,
    // texts of nothing but spaces or control characters, and broken UTF-16.
    QString pastedText();
    // A name or question made of letters and spaces, as a sensible user types it.
    QString sensibleText();

private:
    QString textOfLength(int length);

    std::mt19937_64 m_engine;
};
