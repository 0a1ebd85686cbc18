#pragma once
// The birthplace picked from the atlas in the birth-data window, and what follows from it. A pick fills the
// city, state and country with the atlas's names, the coordinates to the minute with their hemispheres, and
// the zone row and summer-time tick from the place's clock at the entered local date and time. Zone and tick
// then follow the date and time until the user sets either of them; from then on the user's choice stands.
// The link to the place ends with any edit of the city, state or country and with a search that picks nothing:
// zone, tick and offset then come from the window's own controls. While it lasts, the zone list and the tick
// say (tooltip and description) that they follow the place; once it has ended, the tick says that the place no
// longer sets it. The coordinates a pick filled in are remembered until the user types others, so that a reading
// asked for under another place's names can say that the coordinates are still the old place's.
#include "astrology/logic/AstrologyReading.h"
#include "astrology/logic/PlaceZone.h"
#include "atlas/PlaceAtlas.h"
#include "common/ClockHistory.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

class BirthPlace final : public QObject {
    Q_OBJECT
public:
    // The window's controls that a pick fills or reads.
    struct Controls {
        QLineEdit *city, *state, *country;
        QLineEdit *lonDeg, *lonMin, *latDeg, *latMin;
        QRadioButton *east, *west, *north, *south;
        QComboBox* zone;
        QCheckBox* dst;
        QComboBox *month, *day, *year, *hour, *minute;
    };
    BirthPlace(const Controls& controls, const ClockHistory& history, QObject* parent);

    // Fills the window from the place. False when the clock history here does not know the place's zone: zone
    // and tick are then left as they are, for the user to set.
    bool pick(const AtlasPlace& place);
    const std::optional<AtlasPlace>& place() const { return m_place; }
    // Takes up a place picked earlier (an opened saved birth) without touching the boxes, which hold what was
    // saved: with `following`, zone and tick follow the place's clock again from the entered date and time, as
    // after a pick; without, they stay as the user set them.
    void restore(const AtlasPlace& place, bool following);
    // No place picked any more (another birth opened, the place's names edited, a search that picked nothing):
    // zone and tick keep what they show, now as the user's own setting.
    void forget();
    // Forgets the place and the coordinates it filled in, with no trace of a link (another birth shown).
    void clear();
    // The question to ask before a reading when the coordinates shown are still those a pick filled in, but
    // the place's names no longer are (the link ended and the user typed no coordinates of the new place):
    // keep them (Yes) or search again (No). Empty when nothing is to be asked.
    QString staleCoordinatesQuestion() const;
    // The user keeps the coordinates shown for the names shown: not asked again.
    void keepCoordinates();
    // True while zone and tick follow the picked place (a place is picked and the user has set neither).
    bool isFollowing() const { return m_place && m_following; }

    // What a reading takes from the place, when zone and tick follow it: the zone (the row and tick, or the
    // true offset where they cannot give it) and the information message about its clock, if any. The message
    // comes with every reading asked for, after Back too: each reading's result should be explained.
    struct ReadingClock {
        ReadingZone Zone;
        QStringList Messages;
    };
    std::optional<ReadingClock> readingClock() const;
    // `request` with the place's clock for a full chart's spans while zone and tick follow the place; as it is
    // otherwise (the spans then keep the birth's own offset).
    ChartRequest withPlaceClock(ChartRequest request) const;
    // While zone and tick follow the place: the message saying that the reading will use a true offset that no
    // row and tick give, at the date and time entered now; empty when a row gives it.
    QString trueOffsetMessage() const;

    // A place's zone as the chooser shows it: the zone list's row for the place's clock at the entered date and
    // time, with the clock's offset and whether it is summer time, "Central Standard Time,CST,-6.0 (UTC-5:00,
    // summer time)"; the zone's name where the clock history does not know it.
    QString zoneText(const AtlasPlace& place) const;

    // The text of the zone list's and the tick's tooltip while they follow the place.
    QString followingNote() const;
    // The tick's tooltip once the link to a place has ended: the place no longer sets it.
    QString endedNote() const;

private:
    LocalDateTime enteredLocalTime() const;
    std::optional<BirthplaceClock> clockNow() const;
    // Sets zone row and tick from the place's clock at the entered date and time.
    void follow();
    void userSetZone();
    // The tooltip and description of zone list and tick: the place's note while they follow it, else none.
    void showFollowing();
    QStringList nameTexts() const;
    QStringList coordinateTexts() const;

    // What a pick (or an opened saved birth's place) filled in: the names and the coordinates as the boxes
    // showed them then.
    struct Filled {
        QStringList Names;
        QStringList Coordinates;
    };

    Controls m_controls;
    const ClockHistory& m_history;
    std::optional<AtlasPlace> m_place;
    bool m_following = false;
    std::optional<Filled> m_filled;
    QString m_endedPlace;       // the place whose link ended, while the tick still shows what it set
    QString m_zoneDescription;  // the zone list's own description, given back when the link ends
};
