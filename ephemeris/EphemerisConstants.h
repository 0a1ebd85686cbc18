#pragma once
// The constants the position engines share, named once. Whole-degree results near a boundary depend on the
// last bit, so each value is the one the engines have always computed with. Pure C++.

// Pi as the precise engine uses it (to the last bit of a double), and what follows from it.
inline constexpr double Pi = 3.14159265358979323846;
inline constexpr double TwoPi = 2.0 * Pi;
inline constexpr double DegreesToRadians = Pi / 180.0;
inline constexpr double DegreesPerRadian = 180.0 / Pi;
inline constexpr double ArcsecondToRadian = Pi / 648000.0;

inline constexpr double SecondsPerDay = 86400.0;
inline constexpr double DaysPerJulianCentury = 36525.0;
inline constexpr double ArcsecondsPerDegree = 3600.0;

// The mean-orbit engine's own decimal values, fourteen or fifteen digits as its formulas were written, which
// are not the double nearest pi: its results reproduce the established reading only with these.
// Radians per degree (k).
inline constexpr double MeanOrbitDegreeToRadian = 0.0174532925199433;
// One turn in radians (C).
inline constexpr double MeanOrbitFullTurn = 6.28318530717958;
// Half a turn in radians (P).
inline constexpr double MeanOrbitHalfTurn = 3.14159265358979;
