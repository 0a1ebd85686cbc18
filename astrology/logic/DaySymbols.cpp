/*
 * Cuts a local date into the whole minutes its clock showed and finds the runs of minutes in which
 * a body keeps one whole degree. assembleDayReading first makes the noon reading, then builds the
 * day on the same clock and walks the points of that reading through it. The index of a minute is
 * the common coordinate: the stretch that holds it turns it into a clock reading or a universal
 * instant, so the walk handles skipped and repeated hours without a case of their own.
 */
#include "astrology/logic/DaySymbols.h"

#include "astrology/logic/PlaceZone.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

// Brings a longitude into 0 to 359, so -0.5 gives 359. A tiny negative remainder plus 360 can
// round to exactly 360.0, which the last test turns into 0.
int wholeDegree(double longitude) {
    const double turned = std::fmod(longitude, 360.0);
    const int degree = int(std::floor(turned < 0 ? turned + 360.0 : turned));
    return degree >= 360 ? 0 : degree;
}

// Takes the nearer of the two edges because a body may move either way: 12.75 lies 0.25 from 13. A
// longitude exactly on an edge gives 0.
double edgeDistance(double longitude) {
    const double fraction = longitude - std::floor(longitude);
    return std::min(fraction, 1.0 - fraction);
}

// a / 60 rounded up, for whole minutes from a day's start (a may be negative).
std::int64_t minutesUp(std::int64_t seconds) {
    // Negating before and after turns rounding down into rounding up: 61 seconds give 2 minutes,
    // -61 give -1.
    return -FloorDivide(-seconds, 60);
}

}  // namespace

// The day must have at least one stretch. An index beyond the last minute falls into the last
// stretch.
const DayStretch& LocalDay::stretchAt(int index) const {
    std::size_t k = 0;
    while (k + 1 < Stretches.size() && Stretches[k + 1].FirstMinute <= index)
        ++k;
    return Stretches[k];
}

LocalDateTime LocalDay::localAt(int index) const {
    const DayStretch& stretch = stretchAt(index);
    return DateTimeAfter1970(SecondsSince1970(stretch.FirstLocal) + std::int64_t(index - stretch.FirstMinute) * 60);
}

// Subtracting the stretch's own offset keeps repeated readings apart. If the clock goes from -4 to
// -5 hours at 02:00, minutes 60 and 120 both read 01:00, but their instants are 05:00 and 06:00
// UT.
std::int64_t LocalDay::utcAt(int index) const {
    const DayStretch& stretch = stretchAt(index);
    return SecondsSince1970(stretch.FirstLocal) + std::int64_t(index - stretch.FirstMinute) * 60
           - stretch.UtcOffsetSeconds;
}

LocalDay localDay(const BirthClock& clock, int year, int month, int day) {
    LocalDay local;
    local.Year = year;
    local.Month = month;
    local.Day = day;
    const std::int64_t start = DaysSince1970(year, month, day) * 86400;
    const std::int64_t end = start + 86400;
    // Every change that can touch the day lies within the periods around its middle (offsets stay within 15
    // hours, the periods reach two days either side).
    const std::vector<ClockPeriod> periods = clock.periodsNear(start + 43200);
    // Stands for an open end. A quarter of the 64-bit range lies far beyond real dates and still
    // leaves room to add an offset, which the open first period's own StartUtc might not.
    constexpr std::int64_t Never = std::numeric_limits<std::int64_t>::max() / 4;
    for (std::size_t k = 0; k < periods.size(); ++k) {
        const ClockPeriod& period = periods[k];
        // The clock readings the period showed, within the day: [from, to) in local seconds.
        const std::int64_t begins = k == 0 ? -Never : period.StartUtc;
        const std::int64_t ends = k + 1 < periods.size() ? periods[k + 1].StartUtc : Never;
        // The period's bounds are universal instants; its own offset turns them into the readings
        // its clock showed, which are then clipped to the date.
        const std::int64_t from = std::max(begins + period.UtcOffsetSeconds, start);
        const std::int64_t to = std::min(ends + period.UtcOffsetSeconds, end);
        if (from >= to)
            continue;
        // The whole minutes whose hh:mm:00 the period showed.
        const std::int64_t first = minutesUp(from - start);
        // Both bounds are rounded up, so the range stays half open. A period that showed 00:09:21
        // up to 00:10:30 gives minutes 10 to 11, thus the single minute 00:10.
        const std::int64_t count = minutesUp(to - start) - first;
        if (count <= 0)
            continue;
        DayStretch stretch;
        // Minutes still holds the sum of the earlier stretches here, which makes the indices run
        // on without a gap; it may grow only after this line.
        stretch.FirstMinute = local.Minutes;
        stretch.MinuteCount = int(count);
        stretch.FirstLocal = DateTimeAfter1970(start + first * 60);
        stretch.UtcOffsetSeconds = period.UtcOffsetSeconds;
        if (clock.followsPlace())
            stretch.Label = clockLabel(period);
        local.Stretches.push_back(stretch);
        local.Minutes += int(count);
    }
    return local;
}

// Steps from a minute known to be in the current degree as far as the speed bound allows, samples
// there, and halves back to the change when the degree differs. The result relies on the bound
// being a true one; a bound that is zero, negative or not finite makes it sample minute by minute.
std::vector<DaySymbol> daySymbols(const LocalDay& day, const std::function<double(std::int64_t)>& longitudeAt,
                                  double maxDegreesPerMinute) {
    std::vector<DaySymbol> symbols;
    if (day.Minutes <= 0)
        return symbols;
    const int last = day.Minutes - 1;
    auto entry = [&day](int degree, int from, int until) {
        DaySymbol symbol;
        symbol.Degree = degree;
        symbol.Symbols = Symbol_Numbers(degree);
        symbol.FromMinute = from;
        symbol.UntilMinute = until;
        symbol.From = day.localAt(from);
        symbol.Until = day.localAt(until);
        symbol.FromOffsetSeconds = day.stretchAt(from).UtcOffsetSeconds;
        symbol.UntilOffsetSeconds = day.stretchAt(until).UtcOffsetSeconds;
        return symbol;
    };
    int at = 0;  // the last minute known to be in `degree`
    double longitude = longitudeAt(day.utcAt(0));
    int degree = wholeDegree(longitude);
    int from = 0;
    while (at < last) {
        // The body cannot leave its degree in less time than the nearer edge lies at the bound on its speed.
        std::int64_t stride = 1;
        if (std::isfinite(maxDegreesPerMinute) && maxDegreesPerMinute > 0) {
            // At 10.25 degrees and a bound of 0.001 degrees a minute the edge is about 250 minutes
            // away. The quotient is capped at the minutes left before the conversion to an
            // integer, as a very small bound could make it too large to convert.
            const double safe = edgeDistance(longitude) / maxDegreesPerMinute;
            if (safe > 1)
                stride = std::int64_t(std::min(safe, double(last - at)));
        }
        // At least one minute ahead, so that the loop ends, and at most the day's last minute.
        int next = at + int(std::max<std::int64_t>(1, std::min<std::int64_t>(stride, last - at)));
        // Counted in universal time: where the clock changed, the day's minutes and real minutes part.
        while (next > at + 1 && day.utcAt(next) - day.utcAt(at) > stride * 60)
            --next;
        const double nextLongitude = longitudeAt(day.utcAt(next));
        if (wholeDegree(nextLongitude) == degree) {
            at = next;
            longitude = nextLongitude;
            continue;
        }
        // Another degree at the stride's end: halve down to the first minute in it.
        int same = at, other = next;
        // Keeps `same` inside the old degree and `other` outside it until they are neighbours.
        // Between 100 and 108 with the change at 105, it tries 104, 106 and 105 and ends with 104
        // and 105.
        while (other - same > 1) {
            const int middle = same + (other - same) / 2;
            if (wholeDegree(longitudeAt(day.utcAt(middle))) == degree)
                same = middle;
            else
                other = middle;
        }
        symbols.push_back(entry(degree, from, same));
        from = other;
        at = other;
        // The sample at the stride's end is used again when the change fell on that very minute.
        longitude = other == next ? nextLongitude : longitudeAt(day.utcAt(other));
        degree = wholeDegree(longitude);
    }
    // The run still open at the day's end has no change to close it. When the change came in the
    // last minute, this entry covers that minute alone.
    symbols.push_back(entry(degree, from, last));
    return symbols;
}

DayReading assembleDayReading(const BirthData& birth, const ZoneOffset& zone, PositionEngine engine,
                              const ChartRequest& request) {
    // A ZoneOffset is the correction from clock to universal time, so its sign is reversed: 5
    // hours with the tick give -18000 + 3600 = -14400.
    const int offset = -(zone.Hours * 3600 + zone.Minutes * 60 + zone.Seconds) + (birth.IsDST ? 3600 : 0);
    const BirthClock clock = request.Clock.value_or(BirthClock(offset));

    // Noon, read on the clock as the birth-data window reads an entered time.
    BirthData noon = birth;
    noon.Hour = 12;
    noon.Minute = 0;
    ZoneOffset noonZone = zone;
    if (clock.followsPlace()) {
        const LocalClock atNoon = clock.localClock(SecondsSince1970({birth.Year, birth.Month, birth.Day, 12, 0}));
        // Goes through the zone list's row and tick where they fit, and through the exact offset
        // where they do not, so noon gets the same treatment as an entered time.
        const ReadingZone reading = readingZone(zoneSetting(clockUsed(atNoon)));
        noonZone = reading.Zone;
        noon.IsDST = reading.IsDST;
        // BirthData holds magnitudes; the sign stays in noonZone, which is passed beside it.
        noon.ZoneHours = std::int16_t(std::abs(noonZone.Hours));
        noon.ZoneMinutes = std::int16_t(std::abs(noonZone.Minutes));
        noon.ZoneSeconds = std::int16_t(std::abs(noonZone.Seconds));
    }
    ChartRequest noonRequest = request;
    noonRequest.Spans = false;

    DayReading day;
    day.Noon = assembleReading(noon, noonZone, engine, noonRequest);
    if (day.Noon.Chart) {
        day.Noon.Chart->HasAngles = false;
        day.Noon.Chart->Angles = {};
    }
    day.Day = localDay(clock, birth.Year, birth.Month, birth.Day);
    const NodeKind node = request.Node;
    for (const BodyReading* point : everyPoint(day.Noon)) {
        const ReadingBody body = point->Body;
        // The bound per day is divided by 1440 because the walk counts in minutes: 14.4 degrees a
        // day would be 0.01 a minute.
        day.Bodies.push_back(
            {body, daySymbols(
                       day.Day, [&](std::int64_t utc) { return pointLongitude(body, engine, node, utc); },
                       mostDegreesPerDay(body) / 1440.0)});
    }
    return day;
}
