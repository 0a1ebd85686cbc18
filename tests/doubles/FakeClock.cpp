/*
 * Each wait is recorded before the hook runs, without sleeping.
 */
#include "tests/doubles/FakeClock.h"

void FakeClock::waitSeconds(int seconds) {
    waits.append(seconds);
    if (m_hook)
        m_hook();
}
