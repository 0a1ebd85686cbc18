#pragma once
// `sabian places QUERY [--json]`: the places of the built-in atlas that a query names.
#include <QStringList>

#include <iosfwd>

// Lists the matches, most populous first; none: "No place found for QUERY" on `err` and exit status 2.
int runPlaces(const QStringList& arguments, std::ostream& out, std::ostream& err);
