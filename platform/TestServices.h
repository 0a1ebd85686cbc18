#pragma once
// All platform doubles in one place, ready to be handed to windows under test.
#include "Browser.h"
#include "ClockHistory.h"
#include "Clipboard.h"
#include "Clock.h"
#include "MessageBoxes.h"
#include "PlaceSearch.h"
#include "Services.h"
#include "SettingsStore.h"
#include "UniformRandom.h"

struct TestServices {
    RecordingBrowser browser;
    ScriptedMessageBoxes messages;
    MemorySettingsStore settings;
    FakeClock clock;
    FakeClipboard clipboard;
    RecordingPlaceSearch placeSearch;
    UniformRandom random{42};
    ScriptedClockHistory clockHistory;
    Services services{browser, messages, settings, clock, clipboard, placeSearch, random, clockHistory};
};
