#include "platform/ZoneClockHistory.h"

#include <QByteArray>
#include <QDateTime>
#include <QTimeZone>

#include <limits>

namespace {
// Any change of the clocks that can touch a local time lies within a day of it read as universal time
// (offsets stay within +-15 hours); two days leave room.
constexpr qint64 SearchSeconds = 2 * 86400;

ClockPeriod periodOf(const QTimeZone::OffsetData& data, std::int64_t start) {
    ClockPeriod period;
    period.StartUtc = start;
    period.UtcOffsetSeconds = data.offsetFromUtc;
    period.StandardOffsetSeconds = data.standardTimeOffset;
    period.IsDaylightTime = data.daylightTimeOffset > 0;
    // Ireland's winter time is written in the database as standard time (+1) less one hour of "negative
    // summer time". The clocks show Greenwich time then, and that is what the zone list can say.
    if (data.daylightTimeOffset < 0)
        period.StandardOffsetSeconds = data.offsetFromUtc;
    period.Abbreviation = data.abbreviation.toStdString();
    return period;
}

// IANA names are ASCII letters, digits and "/_+-" in parts that do not start with a dot; anything else is
// turned away before it can reach the database's files.
bool isZoneName(std::string_view zone) {
    if (zone.empty() || zone.size() > 64 || zone.front() == '/')
        return false;
    char previous = '/';
    for (const char c : zone) {
        const bool allowed = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/'
                             || c == '_' || c == '+' || c == '-' || c == '.';
        if (!allowed || (c == '.' && previous == '/'))
            return false;
        previous = c;
    }
    return true;
}

// The clock at one instant, for zones whose database entry has no changes at all (UTC, Etc/GMT-3).
QTimeZone::OffsetData steadyClock(const QTimeZone& zone, const QDateTime& at) {
    QTimeZone::OffsetData data;
    data.atUtc = at;
    data.offsetFromUtc = zone.offsetFromUtc(at);
    data.standardTimeOffset = zone.standardTimeOffset(at);
    data.daylightTimeOffset = zone.daylightTimeOffset(at);
    data.abbreviation = zone.abbreviation(at);
    return data;
}
}  // namespace

bool ZoneClockHistory::keepsHistory() {
    static const bool keeps = [] {
        const auto offsetAt = [](const char* zone, QDate date) {
            return QTimeZone(zone).offsetFromUtc(QDateTime(date, QTime(12, 0), QTimeZone::utc()));
        };
        return offsetAt("Europe/London", QDate(1970, 1, 15)) == 3600
               && offsetAt("America/New_York", QDate(1943, 6, 1)) == -4 * 3600;
    }();
    return keeps;
}

std::optional<LocalClock> ZoneClockHistory::clockAt(std::string_view zone, const LocalDateTime& local) const {
    if (!isZoneName(zone) || !keepsHistory())
        return std::nullopt;
    const QTimeZone timeZone(QByteArray(zone.data(), qsizetype(zone.size())));
    if (!timeZone.isValid())
        return std::nullopt;

    const std::int64_t localSeconds = SecondsSince1970(local);
    const QDateTime from = QDateTime::fromSecsSinceEpoch(localSeconds - SearchSeconds, QTimeZone::utc());
    const QDateTime to = QDateTime::fromSecsSinceEpoch(localSeconds + SearchSeconds, QTimeZone::utc());

    // The period in force at the start of the search, then every change up to its end.
    std::vector<ClockPeriod> periods;
    QTimeZone::OffsetData first = timeZone.offsetData(from);
    if (first.offsetFromUtc == std::numeric_limits<int>::min())
        first = steadyClock(timeZone, from);
    periods.push_back(periodOf(first, from.toSecsSinceEpoch()));
    if (timeZone.hasTransitions()) {
        for (const QTimeZone::OffsetData& change : timeZone.transitions(from, to)) {
            const std::int64_t at = change.atUtc.toSecsSinceEpoch();
            if (at > periods.back().StartUtc)
                periods.push_back(periodOf(change, at));
        }
    }
    return LocalClockInPeriods(periods, localSeconds);
}
