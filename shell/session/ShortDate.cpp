/*
 * Writes a date in a locale's short format and reads it back, walking the text with the format as
 * its guide. ReadDate has tokenise cut the format into fields and literals, then each token
 * consumes its share of the text from one position that readNumber and readName move forward.
 * Names are looked up in lists taken from the locale, and a year of two digits is settled by
 * nearestCentury only after day and month are known. Text and format are held as code points, so a
 * character that takes two UTF-16 units still counts as one position.
 */
#include "shell/session/ShortDate.h"

#include <QList>
#include <cstdlib>
#include <initializer_list>
#include <vector>

namespace {
using Codes = QList<uint>;

// What a token asks of the text. Day and Month stand for digits, DayName and MonthName for words.
// Month and MonthName both end up as a month number, while DayName is checked and then dropped.
enum class Field { Literal, Day, DayName, Month, MonthName, Year2, Year4 };

struct Token {
    Field field = Field::Literal;
    int width = 0;  // d/M: 1 for "d" (one or two digits), 2 for "dd"; names: 3 short, 4 long
    Codes literal;  // for Field::Literal
};

// Splits a format in Qt's date-format syntax into fields and literal text.
std::vector<Token> tokenise(QStringView format) {
    const Codes f = format.toUcs4();
    std::vector<Token> tokens;
    // Neighbouring literal characters join one token, whether they were quoted or not: "d 'de'
    // MMMM" gives Day, the literal " de " and MonthName.
    auto addLiteral = [&tokens](uint code) {
        if (tokens.empty() || tokens.back().field != Field::Literal)
            tokens.push_back({Field::Literal, 0, {}});
        tokens.back().literal.append(code);
    };
    qsizetype i = 0;
    while (i < f.size()) {
        const uint c = f[i];
        if (c == '\'') {
            if (i + 1 < f.size() && f[i + 1] == '\'') {  // '' is one quote
                addLiteral('\'');
                i += 2;
                continue;
            }
            // Inside quotes the letters d, M and y are plain text. A doubled quote stands for one
            // quote, a single one ends the section, and without a closing quote the rest of the
            // format is literal.
            ++i;
            while (i < f.size()) {
                if (f[i] == '\'') {
                    if (i + 1 < f.size() && f[i + 1] == '\'') {
                        addLiteral('\'');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                addLiteral(f[i++]);
            }
            continue;
        }
        if (c == 'd' || c == 'M' || c == 'y') {
            qsizetype run = 1;
            while (i + run < f.size() && f[i + run] == c)
                ++run;
            // A run of equal letters may hold several fields. For y it is cut into fours, then
            // twos, and a single y left over is literal, so "yyy" is Year2 followed by the letter
            // y.
            while (run > 0) {
                if (c == 'y') {
                    if (run >= 4) {
                        tokens.push_back({Field::Year4, 4, {}});
                        run -= 4;
                        i += 4;
                    } else if (run >= 2) {
                        tokens.push_back({Field::Year2, 2, {}});
                        run -= 2;
                        i += 2;
                    } else {
                        addLiteral('y');
                        run -= 1;
                        i += 1;
                    }
                    continue;
                }
                // At most four letters make one field, so "MMMMM" becomes MonthName of width 4 and
                // then Month of width 1.
                const int width = int(std::min<qsizetype>(run, 4));
                const bool name = width >= 3;
                tokens.push_back(
                    {c == 'd' ? (name ? Field::DayName : Field::Day) : (name ? Field::MonthName : Field::Month),
                     width,
                     {}});
                run -= width;
                i += width;
            }
            continue;
        }
        addLiteral(c);
        ++i;
    }
    return tokens;
}

// Reads minDigits..maxDigits decimal digits of any script at pos.
std::optional<int> readNumber(const Codes& text, qsizetype& pos, int minDigits, int maxDigits) {
    int value = 0;
    int count = 0;
    while (count < maxDigits && pos < text.size()) {
        // Gives 0 to 9 for a decimal digit of any script and -1 for everything else, which ends
        // the number without consuming that character.
        const int digit = QChar::digitValue(char32_t(text[pos]));
        if (digit < 0)
            break;
        value = value * 10 + digit;
        ++pos;
        ++count;
    }
    // The digits already passed are not given back, so a caller has to give up on the whole text
    // after a failure, as ReadDate does.
    if (count < minDigits)
        return std::nullopt;
    return value;
}

// Matches the longest of the candidate names at pos, ignoring case; returns its 1-based number.
std::optional<int> readName(const Codes& text, qsizetype& pos, const std::vector<std::pair<int, QString>>& names) {
    const QString rest = QString::fromUcs4(reinterpret_cast<const char32_t*>(text.constData() + pos),
                                           text.size() - pos);
    int best = 0;
    qsizetype bestLength = 0;
    for (const auto& [number, name] : names) {
        // Only a longer match may replace the best one. Where one form of a name begins another,
        // stopping at the shorter would leave its tail to fail against the next token.
        if (name.isEmpty() || name.size() <= bestLength)
            continue;
        if (rest.startsWith(name, Qt::CaseInsensitive)) {
            best = number;
            bestLength = name.size();
        }
    }
    if (best == 0)
        return std::nullopt;
    // The match was measured in UTF-16 units but pos counts code points, so the length is
    // converted before it is added.
    pos += QStringView(rest).left(bestLength).toUcs4().size();
    return best;
}

// Lists each month twice, in the form used within a date and in the form that stands alone,
// because a language may spell them differently. Width is 3 for short names and 4 for long ones,
// the only widths tokenise gives to names.
std::vector<std::pair<int, QString>> monthNames(const QLocale& locale, int width) {
    const auto format = width == 3 ? QLocale::ShortFormat : QLocale::LongFormat;
    std::vector<std::pair<int, QString>> names;
    for (int month = 1; month <= 12; ++month) {
        names.emplace_back(month, locale.monthName(month, format));
        names.emplace_back(month, locale.standaloneMonthName(month, format));
    }
    return names;
}

// The same pairs for weekdays, numbered as Qt does from 1 for Monday to 7 for Sunday. ReadDate
// ignores the number and needs only the match.
std::vector<std::pair<int, QString>> dayNames(const QLocale& locale, int width) {
    const auto format = width == 3 ? QLocale::ShortFormat : QLocale::LongFormat;
    std::vector<std::pair<int, QString>> names;
    for (int day = 1; day <= 7; ++day) {
        names.emplace_back(day, locale.dayName(day, format));
        names.emplace_back(day, locale.standaloneDayName(day, format));
    }
    return names;
}

// The year ending in the two digits yy that puts day/month nearest to today.
std::optional<QDate> nearestCentury(int yy, int month, int day, QDate today) {
    if (!today.isValid())
        return std::nullopt;
    // Rounds the year down to a multiple of 100, negative years included: 2026 - 26 = 2000, so yy
    // 99 is tried as 1999, 1899 and 2099.
    const int century = today.year() - ((today.year() % 100) + 100) % 100;
    std::optional<QDate> best;
    for (int base : {century - 100, century, century + 100}) {
        const QDate candidate(base + yy, month, day);
        if (!candidate.isValid())
            continue;
        // Distance is counted in days, either way. With today in March 2026, 5 January 99 is about
        // 27 years back in 1999 and 73 ahead in 2099, so 1999 wins. On a tie the earlier year
        // stays.
        if (!best || std::llabs(today.daysTo(candidate)) < std::llabs(today.daysTo(*best)))
            best = candidate;
    }
    return best;
}
}  // namespace

QString ShortDateText(QDate date, const QLocale& locale) {
    return locale.toString(date, QLocale::ShortFormat);
}

std::optional<QDate> ReadDate(QStringView text, QStringView format, const QLocale& locale, QDate today) {
    const Codes codes = text.trimmed().toUcs4();
    qsizetype pos = 0;
    // The fields read so far; Unread until their token is met. Plain numbers rather than optionals, whose
    // copies GCC 12 takes for reads of an uninitialised value.
    constexpr int Unread = -1;
    // Digits never produce a negative number, so -1 cannot be mistaken for a value read from the
    // text. A zero does count as read and is left for QDate to reject.
    int day = Unread, month = Unread, year = Unread, twoDigitYear = Unread;
    // Stores a number that was read, or tells the caller that the text has none there.
    const auto store = [](std::optional<int> number, int& field) {
        if (number)
            field = *number;
        return number.has_value();
    };
    for (const Token& token : tokenise(format)) {
        switch (token.field) {
        case Field::Literal:
            // Literals must match exactly, including case and inner spaces.
            for (uint code : token.literal) {
                if (pos >= codes.size() || codes[pos] != code)
                    return std::nullopt;
                ++pos;
            }
            break;
        case Field::Day:
            if (!store(readNumber(codes, pos, token.width, 2), day))
                return std::nullopt;
            break;
        case Field::Month:
            if (!store(readNumber(codes, pos, token.width, 2), month))
                return std::nullopt;
            break;
        case Field::MonthName:
            if (!store(readName(codes, pos, monthNames(locale, token.width)), month))
                return std::nullopt;
            break;
        case Field::DayName:
            // The weekday follows from the date; it only has to be there.
            if (!readName(codes, pos, dayNames(locale, token.width)))
                return std::nullopt;
            break;
        case Field::Year2:
            if (!store(readNumber(codes, pos, 2, 2), twoDigitYear))
                return std::nullopt;
            // Only one kind of year is kept: if a format has both, the later one replaces the
            // earlier, which the choice between the two return paths below relies on.
            year = Unread;
            break;
        case Field::Year4:
            if (!store(readNumber(codes, pos, 4, 4), year))
                return std::nullopt;
            twoDigitYear = Unread;
            break;
        }
    }
    // The whole text must be used up, so "5/12/2026x" gives no date for "d/M/yyyy". A format
    // without day, month or year cannot give one either.
    if (pos != codes.size() || day == Unread || month == Unread || (year == Unread && twoDigitYear == Unread))
        return std::nullopt;
    if (twoDigitYear != Unread)
        return nearestCentury(twoDigitYear, month, day, today);
    const QDate date(year, month, day);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

std::optional<QDate> ReadShortDate(QStringView text, const QLocale& locale, QDate today) {
    return ReadDate(text, locale.dateFormat(QLocale::ShortFormat), locale, today);
}
