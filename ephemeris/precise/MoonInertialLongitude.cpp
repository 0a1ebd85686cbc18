#include "ephemeris/precise/MoonInertialLongitude.h"

#include "ephemeris/precise/ElpTables.h"
#include "ephemeris/precise/SineCosine.h"

#include <cmath>

double moonInertialLongitude(double t) {
    constexpr double ArcsecondToRadian = 3.14159265358979323846 / 648000.0;
    const std::array<double, 5>& w = MoonMeanLongitude;
    const double meanLongitude = w[0] + t * (w[1] + t * (w[2] + t * (w[3] + t * w[4])));
    double periodic = 0.0;  // arcseconds
    double tPower = 1.0;
    for (const MoonSeries& series : MoonLongitudeSeries) {
        double sum = 0.0;
        for (int i = 0; i < series.Count; ++i) {
            const MoonTerm& term = series.Terms[i];
            const std::array<double, 5>& p = term.Phase;
            sum += term.Amplitude * sineCosine(p[0] + t * (p[1] + t * (p[2] + t * (p[3] + t * p[4])))).Sin;
        }
        periodic += tPower * sum;
        tPower *= t;
    }
    return meanLongitude + periodic * ArcsecondToRadian;
}
