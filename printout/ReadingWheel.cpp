/*
 * Turns an astrology reading into the data the wheel is drawn from. Points come first, the
 * reading's own bodies and then the chart's, each reduced to name, glyph, longitude and Focus
 * number. Angles, cusps and centre lines follow in stages, and the first stage the reading has no
 * data for returns the chart as filled so far.
 */
#include "printout/ReadingWheel.h"

#include <array>

namespace {
// Indexed by the numeric value of ReadingBody, so the order here must follow that enumeration.
constexpr std::array<std::string_view, 15> PointGlyphs = {"☉", "☽", "☿", "♀",  "♂",  "♃",  "♄", "♅",
                                                          "♆", "♇", "☊", "AC", "MC", "DC", "IC"};

WheelPoint wheelPoint(const BodyReading& body) {
    return {std::string(pointName(body.Body)), std::string(pointGlyph(body.Body)), body.Longitude,
            int(body.Symbols.Focus)};
}
}  // namespace

std::string_view pointGlyph(ReadingBody body) {
    return PointGlyphs[std::size_t(body)];
}

WheelChart readingWheel(const AstrologyReading& reading) {
    WheelChart chart;
    for (const BodyReading& body : reading.Bodies)
        chart.Points.push_back(wheelPoint(body));
    if (!reading.Chart)
        return chart;
    for (const BodyReading& body : reading.Chart->Bodies)
        chart.Points.push_back(wheelPoint(body));
    // A birth of unknown time has no angles and no houses: the wheel then starts at 0 degrees Aries.
    if (!reading.Chart->HasAngles)
        return chart;
    chart.Ascendant = wheelPoint(reading.Chart->Angles[0]);
    chart.Midheaven = wheelPoint(reading.Chart->Angles[1]);
    if (!hasHouses(reading))
        return chart;
    const ChartHouses& houses = reading.Chart->Houses;
    std::array<double, 12> cusps{};
    for (std::size_t k = 0; k < cusps.size(); ++k)
        cusps[k] = houses.Cusps[k].Longitude;
    // Set only here, so a chart without houses keeps the default Cusps.
    chart.Cusps = cusps;
    chart.CentreLines.push_back(std::string(houseSystemName(houses.System)) + " houses");
    if (houses.FellBack)
        chart.CentreLines.push_back("(no " + std::string(houseSystemName(houses.Requested)) + " cusps here)");
    return chart;
}
