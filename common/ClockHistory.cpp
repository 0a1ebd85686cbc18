#include "common/ClockHistory.h"

#include <algorithm>

LocalClock localClockInPeriods(const std::vector<ClockPeriod>& periods, std::int64_t localSeconds) {
    // A local time belongs to a period when, read with that period's offset, it names an instant inside the
    // period. None: the clocks jumped over it; two: they went back over it.
    auto holds = [&](std::size_t k) {
        const std::int64_t instant = localSeconds - periods[k].UtcOffsetSeconds;
        const bool afterStart = k == 0 || instant >= periods[k].StartUtc;
        const bool beforeEnd = k + 1 == periods.size() || instant < periods[k + 1].StartUtc;
        return afterStart && beforeEnd;
    };
    std::vector<std::size_t> holding;
    for (std::size_t k = 0; k < periods.size(); ++k)
        if (holds(k))
            holding.push_back(k);

    LocalClock clock;
    if (holding.size() == 1) {
        clock.Before = clock.After = periods[holding.front()];
        return clock;
    }
    if (holding.size() >= 2) {
        clock.Shown = LocalClock::Kind::Repeated;
        clock.Before = periods[holding[0]];
        clock.After = periods[holding[1]];
        clock.ChangeUtc = clock.After.StartUtc;
        return clock;
    }
    // Skipped: the last period whose end the local time lies beyond, read with its own offset.
    std::size_t before = 0;
    for (std::size_t k = 0; k + 1 < periods.size(); ++k)
        if (localSeconds - periods[k].UtcOffsetSeconds >= periods[k + 1].StartUtc)
            before = k;
    before = std::min(before, periods.size() - 1);
    const std::size_t after = std::min(before + 1, periods.size() - 1);
    clock.Shown = before == after ? LocalClock::Kind::Single : LocalClock::Kind::Skipped;
    clock.Before = periods[before];
    clock.After = periods[after];
    clock.ChangeUtc = clock.Shown == LocalClock::Kind::Skipped ? clock.After.StartUtc : 0;
    return clock;
}

std::optional<LocalClock> ClockHistory::clockAt(std::string_view zone, const LocalDateTime& local) const {
    const std::int64_t localSeconds = SecondsSince1970(local);
    const std::optional<std::vector<ClockPeriod>> periods = periodsAround(zone, localSeconds);
    if (!periods || periods->empty())
        return std::nullopt;
    return localClockInPeriods(*periods, localSeconds);
}
