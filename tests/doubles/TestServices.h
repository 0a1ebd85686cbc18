#pragma once
// All platform doubles in one place, ready to be handed to windows under test.
#include "common/UniformRandom.h"
#include "platform/Services.h"
#include "tests/doubles/FakeClipboard.h"
#include "tests/doubles/FakeClock.h"
#include "tests/doubles/MemoryBirthStore.h"
#include "tests/doubles/MemorySettingsStore.h"
#include "tests/doubles/RecordingBrowser.h"
#include "tests/doubles/RecordingPlaceSearch.h"
#include "tests/doubles/RecordingPrinting.h"
#include "tests/doubles/ScriptedClockHistory.h"
#include "tests/doubles/ScriptedFileDialogs.h"
#include "tests/doubles/ScriptedMessageBoxes.h"

struct TestServices {
    RecordingBrowser browser;
    ScriptedMessageBoxes messages;
    MemorySettingsStore settings;
    FakeClock clock;
    FakeClipboard clipboard;
    RecordingPlaceSearch placeSearch;
    UniformRandom random{42};
    ScriptedClockHistory clockHistory;
    ScriptedFileDialogs files;
    MemoryBirthStore births;
    RecordingPrinting printing;
    Services services{browser, messages,     settings, clock,  clipboard, placeSearch,
                      random,  clockHistory, files,    births, printing};

    // The same bundle with a real clock history in place of the scripted one.
    Services withClockHistory(const ClockHistory& history) {
        return Services{browser, messages, settings, clock,  clipboard, placeSearch,
                        random,  history,  files,    births, printing};
    }

    // The same bundle with other message boxes, such as ones that answer at random or pass on to these.
    Services withMessages(MessageBoxes& other) {
        return Services{browser, other,        settings, clock,  clipboard, placeSearch,
                        random,  clockHistory, files,    births, printing};
    }

    // The same bundle with another clock, such as the real one or one that fails.
    Services withClock(Clock& other) {
        return Services{browser, messages,     settings, other,  clipboard, placeSearch,
                        random,  clockHistory, files,    births, printing};
    }

    // The same bundle with another place search, such as the real web search.
    Services withPlaceSearch(PlaceSearch& other) {
        return Services{browser, messages,     settings, clock,  clipboard, other,
                        random,  clockHistory, files,    births, printing};
    }
};
