/*
 * Ties the place, date, time, zone and summer-time controls to one picked place and derives the
 * clock of a reading from it. The shared state is the place, a following flag, a snapshot of the
 * boxes and the name of a place whose link ended. A pick or a restore sets this state and then
 * runs follow(), which later changes of date or time run again; a user's edit of a name, the zone
 * or the tick ends the following. The clock is not stored: clockNow() works it out afresh from the
 * boxes at each call, so notes, messages and readings agree with the date and time shown.
 */
#include "astrology/windows/BirthPlace.h"

#include "astrology/logic/PlaceCoordinates.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {
QString utf8(const std::string& text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}
}  // namespace

// Keeps copies of the control pointers and a reference to the clock history, so both the controls
// and the history must outlive this object's use of them.
BirthPlace::BirthPlace(const Controls& controls, const ClockHistory& history, QObject* parent)
    : QObject(parent), m_controls(controls), m_history(history) {
    // The date and time lists move zone and tick along while they follow the place.
    for (QComboBox* list : {m_controls.month, m_controls.day, m_controls.year, m_controls.hour, m_controls.minute})
        connect(list, &QComboBox::currentIndexChanged, this, &BirthPlace::follow);
    // Only the user's own acts stop the following: activated and clicked are not sent for changes made here.
    connect(m_controls.zone, &QComboBox::activated, this, &BirthPlace::userSetZone);
    connect(m_controls.dst, &QCheckBox::clicked, this, [this] {
        // The user's own tick: no longer what the ended link left.
        m_endedPlace.clear();
        // Runs after the name is cleared because it refreshes the tooltips, and endedNote() reads
        // that name.
        userSetZone();
    });
    // The place's names typed over: the coordinates and clock may no longer be that place's. (textEdited is
    // sent for the user's edits only, not for the names a pick fills in.)
    for (QLineEdit* box : {m_controls.city, m_controls.state, m_controls.country})
        connect(box, &QLineEdit::textEdited, this, &BirthPlace::forget);
    // Read before any following note replaces it, so that showFollowing() can put it back.
    m_zoneDescription = m_controls.zone->accessibleDescription();
}

void BirthPlace::forget() {
    // Must come before the reset, which loses the name. On the next keystroke the place is already
    // gone, so the name kept here survives. After the user has set zone or tick there is no link
    // left to report.
    if (m_place && m_following)
        m_endedPlace = utf8(m_place->Name);
    // The snapshot in m_filled stays, since staleCoordinatesQuestion() needs it once the place is
    // gone.
    m_place.reset();
    m_following = false;
    showFollowing();
}

// Unlike forget(), also drops the snapshot and the ended place's name, so neither the
// stale-coordinates question nor the ended note can refer to the earlier place.
void BirthPlace::clear() {
    m_place.reset();
    m_following = false;
    m_filled.reset();
    m_endedPlace.clear();
    showFollowing();
}

QStringList BirthPlace::nameTexts() const {
    QStringList names;
    for (const QLineEdit* box : {m_controls.city, m_controls.state, m_controls.country})
        names << box->text().trimmed();
    return names;
}

QStringList BirthPlace::coordinateTexts() const {
    QStringList values;
    for (const QLineEdit* box : {m_controls.lonDeg, m_controls.lonMin, m_controls.latDeg, m_controls.latMin})
        values << box->text().trimmed();
    // The hemisphere letters belong to the comparison: 10 degrees west and 10 degrees east have
    // the same numbers in the boxes.
    values << (m_controls.west->isChecked() ? QStringLiteral("W") : QStringLiteral("E"))
           << (m_controls.south->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
    return values;
}

// Compares the boxes with the snapshot. If a pick filled in "Paris", "" and "France" and the city
// now reads "Lyon" with the coordinates untouched, the question names "Paris, France" and "Lyon,
// France". A changed coordinate or hemisphere, or names put back as they were, gives an empty
// string.
QString BirthPlace::staleCoordinatesQuestion() const {
    if (m_place || !m_filled || coordinateTexts() != m_filled->Coordinates || nameTexts() == m_filled->Names)
        return {};
    const auto spoken = [](QStringList names) {
        names.removeAll(QString());
        return names.isEmpty() ? QStringLiteral("no place") : names.join(QStringLiteral(", "));
    };
    return QStringLiteral(
               "The latitude and longitude shown are those of %1, filled in by an earlier search, but the place now "
               "reads %2. Keep these coordinates for this reading? Choose No to search for %2 again.")
        .arg(spoken(m_filled->Names), spoken(nameTexts()));
}

// Without a snapshot the question stays empty until the next pick or restore takes a new one.
void BirthPlace::keepCoordinates() {
    m_filled.reset();
}

bool BirthPlace::pick(const AtlasPlace& place) {
    m_place = place;
    m_following = true;

    m_controls.city->setText(utf8(place.Name));
    m_controls.state->setText(utf8(place.Region));
    m_controls.country->setText(utf8(place.Country));
    const DegreesMinutes longitude = toDegreesMinutes(place.Longitude, 179);
    const DegreesMinutes latitude = toDegreesMinutes(place.Latitude, 89);
    m_controls.lonDeg->setText(QString::number(longitude.Degrees));
    m_controls.lonMin->setText(QString::number(longitude.Minutes));
    (longitude.Negative ? m_controls.west : m_controls.east)->setChecked(true);
    m_controls.latDeg->setText(QString::number(latitude.Degrees));
    m_controls.latMin->setText(QString::number(latitude.Minutes));
    (latitude.Negative ? m_controls.south : m_controls.north)->setChecked(true);
    // Read back from the boxes after the hemispheres are set, so later comparisons are between
    // texts in the same form.
    m_filled = Filled{nameTexts(), coordinateTexts()};
    m_endedPlace.clear();
    // The place and its coordinates remain even when its clock is unknown; just the following is
    // switched off.
    if (!clockNow()) {
        m_following = false;
        showFollowing();
        return false;
    }
    follow();
    return true;
}

// The boxes must already show the saved birth, because the snapshot is taken from them here.
void BirthPlace::restore(const AtlasPlace& place, bool following) {
    clear();
    m_place = place;
    m_filled = Filled{nameTexts(), coordinateTexts()};
    // Needs m_place set first, as clockNow() reads it. If this comes out false, follow() returns
    // at once, and the tooltips are already those clear() left.
    m_following = following && clockNow().has_value();
    follow();
}

// Month and day rows count from 0, so row 5 with row 0 is 1 June; hour and minute rows are the
// values themselves, and the year is read from its text.
LocalDateTime BirthPlace::enteredLocalTime() const {
    return {m_controls.year->currentText().toInt(), m_controls.month->currentIndex() + 1,
            m_controls.day->currentIndex() + 1, m_controls.hour->currentIndex(), m_controls.minute->currentIndex()};
}

std::optional<BirthplaceClock> BirthPlace::clockNow() const {
    if (!m_place)
        return std::nullopt;
    return birthplaceClock(m_history, m_place->Zone, m_place->Longitude, enteredLocalTime());
}

void BirthPlace::follow() {
    if (!isFollowing())
        return;
    // With no clock for the entered time, zone and tick keep their values and the following stays
    // on, so the next change of date or time tries again.
    const std::optional<BirthplaceClock> clock = clockNow();
    if (!clock)
        return;
    const ZoneSetting setting = zoneSetting(clockUsed(clock->Clock));
    m_controls.zone->setCurrentIndex(setting.Row);
    m_controls.dst->setChecked(setting.IsDST);
    // The note can change with the date, since it mentions an offset that no row gives.
    showFollowing();
}

void BirthPlace::userSetZone() {
    m_following = false;
    showFollowing();
}

// Works from the place passed in, not the picked one, so it can describe a candidate before any
// pick.
QString BirthPlace::zoneText(const AtlasPlace& place) const {
    const std::optional<BirthplaceClock> clock = birthplaceClock(m_history, place.Zone, place.Longitude,
                                                                 enteredLocalTime());
    if (!clock)
        return utf8(place.Zone);
    const ClockPeriod& used = clockUsed(clock->Clock);
    const ZoneSetting setting = zoneSetting(used);
    const std::string_view row = TimeZoneTable[std::size_t(setting.Row)].ListText;
    return QStringLiteral("%1 (%2%3)")
        .arg(QString::fromLatin1(row.data(), qsizetype(row.size())),
             QString::fromStdString(utcOffsetText(used.UtcOffsetSeconds)),
             used.IsDaylightTime ? QStringLiteral(", summer time") : QString());
}

QString BirthPlace::followingNote() const {
    if (!isFollowing())
        return {};
    QString note =
        QStringLiteral("Set from %1's clock on the birth date; change it to override.").arg(utf8(m_place->Name));
    if (const std::optional<BirthplaceClock> clock = clockNow()) {
        const ClockPeriod& used = clockUsed(clock->Clock);
        if (!zoneSetting(used).IsExact)
            note += QStringLiteral(
                        " No row gives this clock's offset (%1): the reading uses the clock's own offset, "
                        "not the row shown.")
                        .arg(QString::fromStdString(utcOffsetText(used.UtcOffsetSeconds)));
    }
    return note;
}

QString BirthPlace::endedNote() const {
    if (isFollowing() || m_endedPlace.isEmpty())
        return {};
    return QStringLiteral("No longer set by %1's clock: tick it yourself if summer time was kept at the birth.")
        .arg(m_endedPlace);
}

// Call after changing the link's state, as both notes are built from it. The zone list falls back
// to its own description, the tick to the ended note, which may be empty.
void BirthPlace::showFollowing() {
    const QString note = followingNote();
    m_controls.zone->setToolTip(note);
    m_controls.zone->setAccessibleDescription(note.isEmpty() ? m_zoneDescription : note);
    const QString tick = note.isEmpty() ? endedNote() : note;
    m_controls.dst->setToolTip(tick);
    m_controls.dst->setAccessibleDescription(tick);
}

QString BirthPlace::trueOffsetMessage() const {
    if (!isFollowing())
        return {};
    const std::optional<BirthplaceClock> clock = clockNow();
    if (!clock || zoneSetting(clockUsed(clock->Clock)).IsExact)
        return {};
    const ClockPlace place{m_place->Name, m_place->Zone, m_place->Longitude};
    return utf8(placeClockMessage(place, enteredLocalTime(), *clock, ClockAdvice::Window));
}

std::optional<BirthPlace::ReadingClock> BirthPlace::readingClock() const {
    if (!isFollowing())
        return std::nullopt;
    const std::optional<BirthplaceClock> clock = clockNow();
    if (!clock)
        return std::nullopt;
    const LocalDateTime local = enteredLocalTime();
    const ClockPeriod& used = clockUsed(clock->Clock);
    const ZoneSetting setting = zoneSetting(used);
    // Messages stays empty when the clock needs no explanation, and otherwise holds one text.
    ReadingClock reading{readingZone(setting), {}};
    // One message for the clock at this time: about the change when the clocks skipped or repeated it (which
    // also explains an offset no row gives), else about an offset no row gives.
    const ClockPlace place{m_place->Name, m_place->Zone, m_place->Longitude};
    if (const std::string message = placeClockMessage(place, local, *clock, ClockAdvice::Window); !message.empty())
        reading.Messages << utf8(message);
    return reading;
}

// Passes on the offset in use at the birth along with the zone and longitude, from the same
// clockUsed() choice as readingClock().
ChartRequest BirthPlace::withPlaceClock(ChartRequest request) const {
    if (const std::optional<BirthplaceClock> clock = isFollowing() ? clockNow() : std::nullopt)
        request.Clock = BirthClock(m_history, m_place->Zone, m_place->Longitude,
                                   clockUsed(clock->Clock).UtcOffsetSeconds);
    return request;
}
