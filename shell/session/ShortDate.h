#pragma once
// The update-reminder record holds a date written in the user's short date format. These functions write
// it and read it back in the same format. A short format may carry only two digits of the year; such a year
// is read as the one nearest to today (so "12/15/26" read in 2026 is 2026, not 1926).
#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringView>
#include <optional>

// The date as text in the locale's short date format.
QString ShortDateText(QDate date, const QLocale& locale);

// Reads text written with a date format in Qt's syntax (d, dd, M, MM, MMM, MMMM, ddd, dddd, yy, yyyy and
// quoted literals). Digits of any script are accepted; month and day names are matched without regard to
// case. A two-digit year takes the century that puts the date nearest to today. Leading and trailing
// white space is ignored; anything else that does not fit the format, or a date that does not exist,
// gives no date.
std::optional<QDate> ReadDate(QStringView text, QStringView format, const QLocale& locale, QDate today);

// Reads text written by ShortDateText with the same locale.
std::optional<QDate> ReadShortDate(QStringView text, const QLocale& locale, QDate today);
