/*
 * Keeps one frame per thread and overwrites it in place, so a reference handed out earlier shows
 * the new moment's values after a recompute.
 */
#include "ephemeris/precise/MomentFrame.h"

#include <cmath>

namespace {

MomentFrame& keptFrame() {
    thread_local MomentFrame kept{std::nan(""), {}, {}, {}};
    return kept;
}

}  // namespace

const MomentFrame& freshMomentFrame(double T) {
    MomentFrame& frame = keptFrame();
    frame.Precession = eclipticPrecession(T);
    frame.NutationOfDate = nutation(T);
    // The series take Julian millennia, hence T / 10.
    frame.Earth = heliocentricState(VsopBody::Earth, T / 10.0);
    frame.T = T;
    return frame;
}

const MomentFrame* keptMomentFrame(double T) {
    const MomentFrame& frame = keptFrame();
    // Exact equality: a T differing in its last bit is another moment.
    return frame.T == T ? &frame : nullptr;
}

const MomentFrame& momentFrame(double T) {
    const MomentFrame& frame = keptFrame();
    if (frame.T == T)  // never true for the initial NaN
        return frame;
    return freshMomentFrame(T);
}
