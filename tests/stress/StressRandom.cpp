#include "tests/stress/StressRandom.h"

#include <QStringList>

namespace {
QStringList charactersOf(const QString& text) {
    QStringList characters;
    const QList<uint> codes = text.toUcs4();
    for (const uint code : codes) {
        const char32_t c = code;
        characters.append(QString::fromUcs4(&c, 1));
    }
    return characters;
}

// The kinds of characters texts are made of.
const QList<QStringList>& characterPools() {
    static const QList<QStringList> pools = [] {
        QList<QStringList> all;
        all.append(charactersOf(QStringLiteral("abcdefghijklmnopqrstuvwxyz")));
        all.append(charactersOf(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ")));
        all.append(charactersOf(QStringLiteral("0123456789")));
        all.append(charactersOf(QStringLiteral("!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~")));
        // Spaces and line breaks of every sort.
        all.append(charactersOf(QStringLiteral(" \t\n\r \u00A0\u2028\u2029\u3000\u200B\u2003")));
        // Control characters, C0 (with NUL) and C1, and DEL.
        QStringList controls;
        for (char16_t c = 0; c < 0x20; ++c)
            controls.append(QString(QChar(c)));
        controls.append(QString(QChar(0x7F)));
        for (char16_t c = 0x80; c < 0xA0; ++c)
            controls.append(QString(QChar(c)));
        all.append(controls);
        // Accented Latin letters, which count as letters to some and not to others.
        all.append(charactersOf(QStringLiteral("éèêëàâäçñöüßÿÆØÅæøåÉÑÜıİŁłŒœ")));
        // Other scripts, right-to-left ones among them.
        all.append(charactersOf(QStringLiteral("αβγΔΣΩжщЯЖمرحباשלום漢字日本語नमस्तेกขค한국어")));
        // Combining marks, joiners, direction overrides, the byte-order mark, non-characters.
        all.append(charactersOf(
            QStringLiteral("\u0301\u0308\u20DD\u200D\u200C\u202E\u202D\u2066\uFEFF\uFFFD\uFFFE\uFFFF\uE000")));
        // Characters outside the basic plane (surrogate pairs).
        all.append(charactersOf(QStringLiteral("😀🧙🏳️‍🌈👍🏽𝔸𝕫𐍈🀄")));
        return all;
    }();
    return pools;
}

constexpr int ControlPool = 5;
}  // namespace

int StressRandom::below(int n) {
    if (n <= 0)
        return 0;
    return int(m_engine() % std::uint64_t(n));
}

bool StressRandom::chance(double probability) {
    return double(m_engine() >> 11) * (1.0 / 9007199254740992.0) < probability;
}

int StressRandom::weighted(const QList<double>& weights) {
    double total = 0;
    for (const double w : weights)
        total += w;
    if (total <= 0)
        return -1;
    double r = double(m_engine() >> 11) * (1.0 / 9007199254740992.0) * total;
    for (int i = 0; i < int(weights.size()); ++i) {
        if (r < weights[i])
            return i;
        r -= weights[i];
    }
    for (int i = int(weights.size()) - 1; i >= 0; --i)
        if (weights[i] > 0)
            return i;
    return -1;
}

QString StressRandom::textOfLength(int length) {
    const QList<QStringList>& pools = characterPools();
    // One to three kinds of characters per text; plain letters are the most common.
    QList<int> chosen;
    const int kinds = between(1, 3);
    for (int i = 0; i < kinds; ++i)
        chosen.append(chance(0.4) ? below(2) : below(int(pools.size())));
    QString text;
    text.reserve(length + 2);
    for (int i = 0; i < length; ++i)
        text += pick(pools.at(pick(chosen)));
    return text;
}

QString StressRandom::typedText() {
    const int length = chance(0.7) ? between(1, 12) : chance(0.8) ? between(13, 80) : between(81, 300);
    return textOfLength(length);
}

QString StressRandom::pastedText() {
    switch (below(10)) {
    case 0: return QString();
    case 1: {
        // A very long text: thousands to a hundred thousand characters, now and then a million.
        const int length = chance(0.02) ? 1'000'000 : between(2'000, 100'000);
        QString chunk = textOfLength(between(1, 200));
        QString text;
        text.reserve(length + chunk.size());
        while (text.size() < length)
            text += chance(0.5) ? chunk : textOfLength(between(1, 50));
        return text;
    }
    case 2: {
        // Many lines.
        QString text;
        const int lines = between(2, 400);
        for (int i = 0; i < lines; ++i)
            text += textOfLength(below(40)) + (chance(0.5) ? QStringLiteral("\n") : QStringLiteral("\r\n"));
        return text;
    }
    case 3: {
        // Nothing but control characters or spaces.
        QString text;
        const QStringList& pool = characterPools().at(chance(0.5) ? ControlPool : ControlPool - 1);
        const int length = between(1, 60);
        for (int i = 0; i < length; ++i)
            text += pick(pool);
        return text;
    }
    case 4: {
        // Broken UTF-16: a lone half of a surrogate pair among ordinary text.
        QString text = textOfLength(between(0, 20));
        text.insert(below(int(text.size()) + 1), QChar(char16_t(chance(0.5) ? 0xD83D : 0xDE00)));
        return text;
    }
    case 5: return sensibleText();
    default: return typedText();
    }
}

QString StressRandom::sensibleText() {
    static const QStringList words{
        QStringLiteral("Anna"),  QStringLiteral("JOHN"),     QStringLiteral("maria"),  QStringLiteral("Will"),
        QStringLiteral("I"),     QStringLiteral("find"),     QStringLiteral("my"),     QStringLiteral("way"),
        QStringLiteral("Smith"), QStringLiteral("Question"), QStringLiteral("love"),   QStringLiteral("work"),
        QStringLiteral("home"),  QStringLiteral("Zoe"),      QStringLiteral("Quincy"), QStringLiteral("xavier"),
    };
    QString text = pick(words);
    const int more = below(4);
    for (int i = 0; i < more; ++i)
        text += QLatin1Char(' ') + pick(words);
    return text;
}
