#pragma once
// Everything the windows ask of the outside world, in one bundle handed to each window. The program fills
// it with the real implementations; tests fill it with the doubles (TestServices).
class Browser;
class MessageBoxes;
class SettingsStore;
class Clock;
class Clipboard;
class PlaceSearch;
class UniformRandom;
class ClockHistory;
class FileDialogs;
class BirthStore;
class Printing;

struct Services {
    Browser& browser;
    MessageBoxes& messages;
    SettingsStore& settings;
    Clock& clock;
    Clipboard& clipboard;
    PlaceSearch& placeSearch;
    UniformRandom& random;
    const ClockHistory& clockHistory;  // the clocks of birthplaces, past and present
    FileDialogs& files;
    BirthStore& births;  // the saved births of people
    Printing& printing;
};
