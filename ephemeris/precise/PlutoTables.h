#pragma once
// Pluto's periodic terms (Meeus, Astronomical Algorithms, 2nd ed., ch. 37) that generated/PlutoTables.cpp holds
// (written by generator/generate_tables.mjs). Pure C++.
#include <array>

// One term of the argument alpha = J x Jupiter's + S x Saturn's + P x Pluto's mean longitude: each coordinate
// gains Sine sin(alpha) + Cosine cos(alpha); longitude and latitude in degrees, the radius vector in AU.
struct PlutoTerm {
    int J, S, P;
    double LongitudeSine, LongitudeCosine;
    double LatitudeSine, LatitudeCosine;
    double RadiusSine, RadiusCosine;
};

extern const std::array<PlutoTerm, 43> PlutoTerms;
