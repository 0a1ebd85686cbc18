#include "births/AafBirths.h"

#include "astrology/logic/InputValidation.h"
#include "astrology/logic/PlaceCoordinates.h"
#include "astrology/logic/PlaceZone.h"
#include "atlas/PlaceAtlas.h"
#include "births/AafCountryCodes.h"
#include "births/SavedBirthClock.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace {

constexpr double JulianDayOf1970 = 2440587.5;  // 1970-01-01 00:00 UT
constexpr int SecondsPerDay = 86400;
// How far an atlas place may lie from a record's coordinates (written to the minute) and still be its place.
constexpr double PlaceToleranceDegrees = 0.03;

bool isUnknown(const std::string& field) {
    return field.empty() || field == "*";
}

// The name a record's first and last name fields give (the window's one name box).
std::string joinedName(const std::string& first, const std::string& last) {
    return first.empty() ? last : last.empty() ? first : first + " " + last;
}

// A whole number of 1 to `maxDigits` decimal digits, and nothing else: no sign (the format writes a side as a
// letter, never as a minus).
std::optional<int> number(std::string_view text, std::size_t maxDigits = 4) {
    if (text.empty() || text.size() > maxDigits
        || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos)
            return parts;
        start = at + 1;
    }
}

bool isRealDate(int year, int month, int day) {
    static constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12 || day < 1)
        return false;
    const int last = month == 2 && Is_Leap_Year(year) ? 29 : Days[month - 1];
    return day <= last;
}

// Why a field with a minus sign was refused: the format has no negative numbers; `side` says which letter
// gives the side instead, where one does.
std::string minusNote(const std::string& field, const std::string& side) {
    if (field.find('-') == std::string::npos)
        return {};
    return side.empty() ? " (no number in it may be negative)"
                        : " (no number in it may be negative: the letter " + side + " gives the side)";
}

struct ReadableTime {
    LocalDateTime Local;
    int Second = 0;
};

// "d.m.yyyy" and "h:mm" or "h:mm:ss".
std::optional<ReadableTime> readableTime(const std::string& date, const std::string& time, std::string& reason) {
    const auto d = split(date, '.');
    std::optional<int> day, month, year;
    if (d.size() == 3) {
        day = number(d[0], 2);
        month = number(d[1], 2);
        year = number(d[2], 4);
    }
    if (!day || !month || !year || !isRealDate(*year, *month, *day)) {
        reason = "the date \"" + date + "\" is not a date d.m.yyyy" + minusNote(date, "");
        return std::nullopt;
    }
    const auto t = split(time, ':');
    std::optional<int> hour, minute, second = 0;
    if (t.size() == 2 || t.size() == 3) {
        hour = number(t[0], 2);
        minute = number(t[1], 2);
        if (t.size() == 3)
            second = number(t[2], 2);
    }
    if (!hour || !minute || !second || *hour > 23 || *minute > 59 || *second > 59) {
        reason = "the time \"" + time + "\" is not a time h:mm or h:mm:ss" + minusNote(time, "");
        return std::nullopt;
    }
    return ReadableTime{{*year, *month, *day, *hour, *minute}, *second};
}

// "49n05", "49n05:30", "8e11", "122w25": degrees, the hemisphere letter, two-digit minutes, optional seconds.
// Signed arc seconds (north and east positive).
std::optional<int> coordinate(const std::string& text, char positive, char negative, int maxDegrees) {
    const std::size_t letter = text.find_first_of(
        std::string{positive, negative, char(positive - 32), char(negative - 32)});
    if (letter == std::string::npos || letter == 0)
        return std::nullopt;
    const auto degrees = number(std::string_view(text).substr(0, letter), 3);
    const auto rest = split(std::string_view(text).substr(letter + 1), ':');
    if (!degrees || rest.size() > 2 || rest[0].size() != 2)
        return std::nullopt;
    const auto minutes = number(rest[0], 2);
    const std::optional<int> seconds = rest.size() == 2 ? number(rest[1], 2) : std::optional<int>(0);
    if (!minutes || !seconds || *minutes > 59 || *seconds > 59)
        return std::nullopt;
    const int total = *degrees * 3600 + *minutes * 60 + *seconds;
    if (total > maxDegrees * 3600)
        return std::nullopt;
    const bool isNegative = text[letter] == negative || text[letter] == char(negative - 32);
    return isNegative ? -total : total;
}

// "1he00", "1he", "5hw00", "0e21:48", "5h30e" is not written by anyone known and refused. Seconds east of
// Greenwich.
std::optional<int> zoneOffset(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9')
        ++i;
    const auto hours = number(std::string_view(text).substr(0, i), 2);
    if (!hours || *hours > 14)
        return std::nullopt;
    if (i < text.size() && (text[i] == 'h' || text[i] == 'H'))
        ++i;
    if (i >= text.size())
        return std::nullopt;
    const char side = text[i];
    if (side != 'e' && side != 'E' && side != 'w' && side != 'W')
        return std::nullopt;
    ++i;
    int minutes = 0, seconds = 0;
    if (i < text.size()) {
        const auto rest = split(std::string_view(text).substr(i), ':');
        const auto m = number(rest[0], 2);
        const std::optional<int> s = rest.size() == 2 ? number(rest[1], 2) : std::optional<int>(0);
        if (rest.size() > 2 || !m || !s || *m > 59 || *s > 59)
            return std::nullopt;
        minutes = *m;
        seconds = *s;
    }
    const int total = *hours * 3600 + minutes * 60 + seconds;
    return side == 'w' || side == 'W' ? -total : total;
}

// "0" or "1" hours of summer time ("2" for double summer time); a letter names a kind of clock with no summer
// time added ("L" local mean time); "*" is none. Seconds.
std::optional<int> summerTime(const std::string& text) {
    if (isUnknown(text))
        return 0;
    if (text.size() == 1 && text[0] >= '0' && text[0] <= '2')
        return (text[0] - '0') * 3600;
    if (text.size() == 1 && ((text[0] >= 'a' && text[0] <= 'z') || (text[0] >= 'A' && text[0] <= 'Z')))
        return 0;
    return std::nullopt;
}

std::string offsetText(int seconds) {
    return utcOffsetText(seconds);
}

// The second comma-separated field of a zone row's list text: "Central European Time,CET,+1.0" gives CET.
std::string_view rowAbbreviation(std::string_view text) {
    const auto parts = split(text, ',');
    if (parts.size() < 2)
        return {};
    std::string_view field = parts[1];
    while (!field.empty() && field.front() == ' ')
        field.remove_prefix(1);
    while (!field.empty() && field.back() == ' ')
        field.remove_suffix(1);
    return field;
}

int rowOffsetSeconds(int row) {
    const ZoneOffset& offset = TimeZoneTable[std::size_t(row)].Offset;
    return -(offset.Hours * 3600 + offset.Minutes * 60);
}

// The row and tick that give a standard offset with summer time exactly: the row named by the zone's
// abbreviation when there is one of that offset, else the row the window would show for such a clock.
std::optional<std::pair<int, bool>> rowFor(int standardSeconds, int summerSeconds, const std::string& abbreviation) {
    if (summerSeconds != 0 && summerSeconds != 3600)
        return std::nullopt;
    for (std::size_t r = 0; r < TimeZoneTable.size(); ++r)
        if (!abbreviation.empty() && rowAbbreviation(TimeZoneTable[r].ListText) == abbreviation
            && rowOffsetSeconds(int(r)) == standardSeconds)
            return std::pair{int(r), summerSeconds != 0};
    const ClockPeriod period{0, standardSeconds + summerSeconds, standardSeconds, summerSeconds != 0, abbreviation};
    const ZoneSetting setting = zoneSetting(period);
    if (!setting.IsExact)
        return std::nullopt;
    return std::pair{setting.Row, setting.IsDST};
}

void setCoordinates(SavedBirth& birth, double latitude, double longitude) {
    const DegreesMinutes lat = toDegreesMinutes(latitude, 89);
    const DegreesMinutes lon = toDegreesMinutes(longitude, 179);
    birth.LatDeg = lat.Degrees;
    birth.LatMin = lat.Minutes;
    birth.IsSouth = lat.Negative;
    birth.LonDeg = lon.Degrees;
    birth.LonMin = lon.Minutes;
    birth.IsEast = !lon.Negative;
}

// Links the birth to the atlas place `place` as if picked: boxes from the atlas, zone row and tick following
// its clock at the birth's local time. False when the clock history does not know its zone.
bool linkPlace(SavedBirth& birth, const AtlasPlace& place, const ClockHistory& history) {
    const std::optional<BirthplaceClock> clock = birthplaceClock(history, place.Zone, place.Longitude,
                                                                 savedBirthLocalTime(birth));
    if (!clock)
        return false;
    birth.Place = savedPlaceOf(place);
    birth.ZoneFollowsPlace = true;
    birth.City = place.Name;
    birth.State = place.Region;
    birth.Country = place.Country;
    setCoordinates(birth, place.Latitude, place.Longitude);
    const ZoneSetting setting = zoneSetting(clockUsed(clock->Clock));
    birth.ZoneRow = setting.Row;
    birth.IsDST = setting.IsDST;
    return true;
}

// Numbers are written the same under every locale (the window's process runs under the user's, where a
// decimal comma would split the field).
std::string twoDigits(int value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

std::string decimalText(double value, int decimals) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return std::string(buffer, result.ptr);
}

// Keeps a name to one AAF field: no commas, no line breaks (a "#" within a line is only text).
std::string field(const std::string& text) {
    std::string result;
    for (const char c : text)
        result += (c == ',' || c == '\n' || c == '\r') ? ' ' : c;
    const std::size_t first = result.find_first_not_of(' ');
    if (first == std::string::npos)
        return "*";
    return result.substr(first, result.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::optional<SavedBirth> birthFromAaf(const AafRecord& record, const ClockHistory& history,
                                       const AtlasSource& atlasSource, std::string& reason) {
    if (!record.Unreadable.empty()) {
        reason = record.Unreadable;
        return std::nullopt;
    }
    const std::vector<std::string>& a = record.A93;
    SavedBirth birth;
    const std::string last = isUnknown(a[0]) ? std::string() : a[0];
    const std::string first = isUnknown(a[1]) ? std::string() : a[1];
    birth.Name = joinedName(first, last);
    if (birth.Name.empty()) {
        reason = "no name";
        return std::nullopt;
    }
    birth.FileLastName = last;
    birth.FileFirstName = first;
    birth.RecordType = isUnknown(a[2]) ? std::string() : a[2];
    birth.Comment = record.Comment;
    birth.City = isUnknown(a[5]) ? std::string() : a[5];
    birth.Country = isUnknown(a[6]) ? std::string() : a[6];

    // A time of "*" is not known: the birth is kept at local noon of its date, marked so, and its Julian day
    // (whose hour is made up) does not decide the date.
    const bool timeUnknown = a[4] == "*";
    birth.TimeKnown = !timeUnknown;
    std::string readableProblem;
    const std::optional<ReadableTime> readable = readableTime(a[3], timeUnknown ? "12:00" : a[4], readableProblem);

    const bool hasClock = record.B93 && !isUnknown((*record.B93)[3]) && !isUnknown((*record.B93)[1])
                          && !isUnknown((*record.B93)[2]);
    if (!hasClock) {
        // A record without its moment: the readable date and time at the place the atlas knows by its name.
        if (!readable) {
            reason = readableProblem;
            return std::nullopt;
        }
        if (readable->Local.Year < 1900 || readable->Local.Year > 2050) {
            reason = "the date " + a[3] + " is outside the years 1900 to 2050";
            return std::nullopt;
        }
        birth.Year = readable->Local.Year;
        birth.Month = readable->Local.Month;
        birth.Day = readable->Local.Day;
        birth.Hour = readable->Local.Hour;
        birth.Minute = readable->Local.Minute;
        birth.Second = readable->Second;
        const PlaceAtlas* atlas = birth.City.empty() || !atlasSource ? nullptr : atlasSource();
        const std::vector<AtlasPlace> places =
            atlas ? atlas->search(birth.City, "", aafCountryAsIso(birth.Country), 1).Places : std::vector<AtlasPlace>{};
        if (places.empty()) {
            reason = "no coordinates and time zone (#B93), and the atlas does not know the place \"" + birth.City
                     + "\"";
            return std::nullopt;
        }
        if (!linkPlace(birth, places.front(), history)) {
            reason = "no coordinates and time zone (#B93), and the clock history of " + places.front().Zone
                     + " is not known here";
            return std::nullopt;
        }
        return birth;
    }

    const std::vector<std::string>& b = *record.B93;
    const std::optional<int> latitude = coordinate(b[1], 'n', 's', 90);
    if (!latitude) {
        reason = "the latitude \"" + b[1] + "\" is not a latitude such as 49n05" + minusNote(b[1], "n or s");
        return std::nullopt;
    }
    const std::optional<int> longitude = coordinate(b[2], 'e', 'w', 180);
    if (!longitude) {
        reason = "the longitude \"" + b[2] + "\" is not a longitude such as 8e11" + minusNote(b[2], "e or w");
        return std::nullopt;
    }
    const std::optional<int> zone = zoneOffset(b[3]);
    if (!zone) {
        reason = "the time zone \"" + b[3] + "\" is not a zone such as 1he00 or 5hw00" + minusNote(b[3], "e or w");
        return std::nullopt;
    }
    const std::optional<int> summer = summerTime(b[4]);
    if (!summer) {
        reason = "the summer time \"" + b[4] + "\" is not 0, 1 or a letter";
        return std::nullopt;
    }
    const int clockSeconds = *zone + *summer;
    birth.FileZone = b[3];
    birth.FileSummerTime = b[4];
    birth.FileZoneName = record.ZoneName;

    // The moment: the Julian day wins over the readable date and time; seconds count to the reading's minute.
    std::optional<ReadableTime> local;
    if (!isUnknown(b[0]) && !timeUnknown) {
        double julianDay = 0;
        const auto [end, error] = std::from_chars(b[0].data(), b[0].data() + b[0].size(), julianDay);
        // 2415020.5 is 1900-01-01 00:00 UT and 2470172.5 is 2051-01-01: a day either side for the zones.
        if (error != std::errc() || end != b[0].data() + b[0].size()
            || !(julianDay > 2415018.5 && julianDay < 2470174.5)) {
            reason = "the Julian day \"" + b[0] + "\" is not a day from 1900 to 2050";
            return std::nullopt;
        }
        const auto universal = std::int64_t(std::llround((julianDay - JulianDayOf1970) * SecondsPerDay));
        const std::int64_t localSeconds = universal + clockSeconds;
        const std::int64_t minuteStart = localSeconds - (((localSeconds % 60) + 60) % 60);
        ReadableTime fromDay{DateTimeAfter1970(minuteStart), int(localSeconds - minuteStart)};
        // The readable time's seconds are kept where it names the same minute.
        if (readable && SecondsSince1970(readable->Local) == SecondsSince1970(fromDay.Local))
            fromDay.Second = readable->Second;
        local = fromDay;
    } else if (readable) {
        local = readable;
    } else {
        reason = readableProblem;
        return std::nullopt;
    }
    if (local->Local.Year < 1900 || local->Local.Year > 2050) {
        reason = "the date " + std::to_string(local->Local.Day) + "." + std::to_string(local->Local.Month) + "."
                 + std::to_string(local->Local.Year) + " is outside the years 1900 to 2050";
        return std::nullopt;
    }
    birth.Year = local->Local.Year;
    birth.Month = local->Local.Month;
    birth.Day = local->Local.Day;
    birth.Hour = local->Local.Hour;
    birth.Minute = local->Local.Minute;
    birth.Second = local->Second;
    setCoordinates(birth, *latitude / 3600.0, *longitude / 3600.0);

    if (const auto row = rowFor(*zone, *summer, record.ZoneName)) {
        birth.ZoneRow = row->first;
        birth.IsDST = row->second;
        return birth;
    }
    // No row gives this clock (local mean time, +5:45, double summer time): the place of the atlas at these
    // coordinates whose clock at the birth's local time does, as a place picked in the window would.
    const PlaceAtlas* atlas = birth.City.empty() || !atlasSource ? nullptr : atlasSource();
    if (atlas) {
        const double lat = *latitude / 3600.0, lon = *longitude / 3600.0;
        for (const AtlasPlace& place : atlas->search(birth.City, "", aafCountryAsIso(birth.Country), 20).Places) {
            if (std::abs(place.Latitude - lat) > PlaceToleranceDegrees
                || std::abs(place.Longitude - lon) > PlaceToleranceDegrees)
                continue;
            const std::optional<BirthplaceClock> clock = birthplaceClock(history, place.Zone, place.Longitude,
                                                                         savedBirthLocalTime(birth));
            // To the minute: a file may give the offset without its seconds.
            if (!clock
                || std::lround(clockUsed(clock->Clock).UtcOffsetSeconds / 60.0) != std::lround(clockSeconds / 60.0))
                continue;
            SavedBirth linked = birth;
            linkPlace(linked, place, history);
            // The coordinates stay the file's: the place is taken for its clock.
            setCoordinates(linked, lat, lon);
            return linked;
        }
    }
    reason = "no zone of the list gives the clock " + offsetText(clockSeconds) + " (zone " + b[3] + ", summer time "
             + b[4] + "), and the atlas has no place \"" + birth.City + "\" at these coordinates with that clock";
    return std::nullopt;
}

std::string aafRecordText(const SavedBirth& birth, const ClockHistory& history) {
    // The name as the file it came from split it, while it is still that name; else its last word is the last
    // name and the words before it the first name.
    const std::string name = field(birth.Name);
    std::string lastName = name, firstName = "*";
    if (!birth.FileLastName.empty() || !birth.FileFirstName.empty()) {
        if (joinedName(birth.FileFirstName, birth.FileLastName) == birth.Name) {
            lastName = birth.FileLastName.empty() ? "*" : field(birth.FileLastName);
            firstName = birth.FileFirstName.empty() ? "*" : field(birth.FileFirstName);
        }
    } else if (const std::size_t space = name.rfind(' '); space != std::string::npos) {
        firstName = name.substr(0, name.find_last_not_of(' ', space) + 1);
        lastName = name.substr(space + 1);
    }
    if (lastName == "*" && firstName == "*")
        lastName = name;
    const std::string countryCode = birth.Place && !birth.Place->CountryCode.empty() ? birth.Place->CountryCode
                                                                                     : birth.Country;
    // A birth of unknown time is written as "*", its Julian day that of local noon.
    SavedBirth moment = birth;
    if (!birth.TimeKnown) {
        moment.Hour = 12;
        moment.Minute = 0;
        moment.Second = 0;
    }
    std::string time = std::to_string(moment.Hour) + ":" + twoDigits(moment.Minute);
    if (moment.Second != 0)
        time += ":" + twoDigits(moment.Second);
    if (!birth.TimeKnown)
        time = "*";
    const std::string type = birth.RecordType.empty() ? std::string("*") : field(birth.RecordType);
    std::string text = "#A93:" + lastName + "," + firstName + "," + type + "," + std::to_string(birth.Day) + "."
                       + std::to_string(birth.Month) + "." + std::to_string(birth.Year) + "," + time + ","
                       + field(birth.City) + "," + field(countryCode) + "\n";

    const SavedBirthClock clock = savedBirthClock(moment, history);
    const CivilDateTime universal = savedBirthUniversalTime(moment, history);
    const double julianDay = double(SecondsSince1970(universal)) / SecondsPerDay + JulianDayOf1970;
    const int standard = clock.StandardOffsetSeconds;
    // The zone to the second where it has seconds (a local mean time): "0e21:48".
    std::string zone = std::to_string(std::abs(standard) / 3600) + "h" + (standard < 0 ? "w" : "e")
                       + twoDigits(std::abs(standard) % 3600 / 60);
    if (std::abs(standard) % 60 != 0)
        zone += ":" + twoDigits(std::abs(standard) % 60);
    std::string summer = std::to_string(clock.SummerSeconds / 3600);
    // The clock as the file wrote it, while the birth still keeps that clock (London's double summer time stays
    // "2" with "BDST", a local mean time its "L").
    const std::optional<int> fileZone = zoneOffset(birth.FileZone);
    const std::optional<int> fileSummer = birth.FileSummerTime.empty() ? std::nullopt
                                                                       : summerTime(birth.FileSummerTime);
    const bool fileClockHolds = fileZone && fileSummer
                                && std::lround((*fileZone + *fileSummer) / 60.0)
                                       == std::lround((standard + clock.SummerSeconds) / 60.0);
    if (fileClockHolds) {
        zone = field(birth.FileZone);
        summer = field(birth.FileSummerTime);
    }
    text += "#B93:" + decimalText(julianDay, 6) + "," + std::to_string(birth.LatDeg) + (birth.IsSouth ? "s" : "n")
            + twoDigits(birth.LatMin) + "," + std::to_string(birth.LonDeg) + (birth.IsEast ? "e" : "w")
            + twoDigits(birth.LonMin) + "," + zone + "," + summer + "\n";
    // The row's abbreviation lets a reader pick the same row again among those of one offset.
    const int row = birth.ZoneRow >= 0 && birth.ZoneRow < int(TimeZoneTable.size()) ? birth.ZoneRow : DefaultZoneRow;
    if (fileClockHolds) {
        if (!birth.FileZoneName.empty())
            text += "#ZNAM:" + field(birth.FileZoneName) + "\n";
    } else if (!clock.FromPlace || rowOffsetSeconds(row) == standard) {
        text += "#ZNAM:" + std::string(rowAbbreviation(TimeZoneTable[std::size_t(row)].ListText)) + "\n";
    }
    std::size_t start = 0;
    while (start < birth.Comment.size()) {
        const std::size_t end = std::min(birth.Comment.find('\n', start), birth.Comment.size());
        std::string line = birth.Comment.substr(start, end - start);
        for (char& c : line)
            if (c == '\r')
                c = ' ';
        text += "#COM:" + line + "\n";
        start = end + 1;
    }
    return text;
}

std::optional<std::string> aafExportProblem(const SavedBirth& b) {
    if (b.Year < 1900 || b.Year > 2050 || !isRealDate(b.Year, b.Month, b.Day))
        return "the date " + std::to_string(b.Day) + "." + std::to_string(b.Month) + "." + std::to_string(b.Year)
               + " is not a date from 1900 to 2050";
    if (b.TimeKnown && (b.Hour < 0 || b.Hour > 23 || b.Minute < 0 || b.Minute > 59 || b.Second < 0 || b.Second > 59))
        return "the time " + std::to_string(b.Hour) + ":" + std::to_string(b.Minute) + ":" + std::to_string(b.Second)
               + " is not a time of day";
    if (b.LatDeg < 0 || b.LatDeg > 89 || b.LatMin < 0 || b.LatMin > 59)
        return "the latitude " + std::to_string(b.LatDeg) + (b.IsSouth ? "s" : "n") + std::to_string(b.LatMin)
               + " is not a latitude";
    if (b.LonDeg < 0 || b.LonDeg > 179 || b.LonMin < 0 || b.LonMin > 59)
        return "the longitude " + std::to_string(b.LonDeg) + (b.IsEast ? "e" : "w") + std::to_string(b.LonMin)
               + " is not a longitude";
    if (b.ZoneRow < 0 || b.ZoneRow >= int(TimeZoneTable.size()))
        return "the zone row " + std::to_string(b.ZoneRow) + " is not a row of the zone list";
    return std::nullopt;
}

std::vector<SavedBirth> aafExportableBirths(const std::vector<SavedBirth>& births, std::vector<std::string>& leftOut) {
    std::vector<SavedBirth> kept;
    kept.reserve(births.size());
    for (const SavedBirth& birth : births) {
        if (const std::optional<std::string> problem = aafExportProblem(birth))
            leftOut.push_back(birth.Name + ": " + *problem);
        else
            kept.push_back(birth);
    }
    return kept;
}
