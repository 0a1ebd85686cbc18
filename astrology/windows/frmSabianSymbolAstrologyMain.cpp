/*
 * Builds the birth-data form and turns its contents into an astrology reading shown in a second
 * window. Every path runs through the same controls: a search fills them from the atlas, a saved
 * birth is written into them or read back out of them, and the reading is made from whatever they
 * hold at the moment it is asked for. BirthPlace shares those controls and remembers the picked
 * place, so its clock can take over from the zone row and the summer time tick. The reading
 * choices live in the File menu, where each tick is also a stored setting. The lists must be
 * filled before rows are selected in them, and BirthPlace must exist before a reading, a search or
 * a saved birth is handled.
 */
#include "astrology/windows/frmSabianSymbolAstrologyMain.h"

#include "astrology/logic/InputValidation.h"
#include "astrology/windows/BirthFileActions.h"
#include "astrology/windows/BirthPlace.h"
#include "astrology/windows/KeyFilter.h"
#include "astrology/windows/frmPlaceChooser.h"
#include "astrology/windows/frmSabianSymbolAstrologyDisplay.h"
#include "astrology/windows/frmTimeline.h"
#include "atlas/PlaceAtlas.h"
#include "births/SavedBirth.h"
#include "common/MonthNames.h"
#include "platform/Clock.h"
#include "platform/MessageBoxes.h"
#include "platform/PlaceSearch.h"
#include "platform/Services.h"
#include "platform/SettingsStore.h"
#include "shell/chrome/Controls.h"
#include "shell/chrome/ProgramLook.h"
#include "shell/chrome/Twips.h"

#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <utility>

namespace {
// Heights in twips, 1440 to the inch: at 96 dots an inch 15 twips make a pixel, so a list of 315
// is 21 pixels high and a box of 285 is 19.
constexpr int ComboHeight = 315;
constexpr int BoxHeight = 285;

// The caller adds the rows. The object name matters beyond styling, because parts of this window
// are found again by name with findChild.
QComboBox* makeList(QWidget* parent, const QString& name, int left, int top, int width, const QColor& text,
                    const QColor& background) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    list->setEditable(false);
    list->setGeometry(twipsRect(left, top, width, ComboHeight));
    setColours(list, text, background);
    // An open list of 151 years or 71 zones shows 20 rows at a time and scrolls.
    list->setMaxVisibleItems(20);
    return list;
}

// Both ends are included and number n lands in row n - first. The readers of the lists count on
// that: a list from 0 has its value as its row, the day list from 1 needs one added, and the year
// list from 1900 needs 1900 added.
void fillNumbers(QComboBox* list, int first, int last) {
    for (int n = first; n <= last; ++n)
        list->addItem(QString::number(n));
}

// A maxLength of 0 means no limit of our own, so the box keeps the large default of QLineEdit. The
// name and place boxes use that; the coordinate boxes pass 2 or 3.
QLineEdit* makeBox(QWidget* parent, const QString& name, int left, int top, int width, const QColor& text,
                   const QColor& background, int maxLength = 0) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setGeometry(twipsRect(left, top, width, BoxHeight));
    setColours(box, text, background);
    if (maxLength > 0)
        box->setMaxLength(maxLength);
    return box;
}

// The name given here is the key by which the constructor later finds the caption to tie it to its
// control, so a renamed caption must be renamed in that table too.
QLabel* makeCaption(QWidget* parent, const QString& name, const QString& text, int left, int top,
                    const QColor& colour) {
    QLabel* label = makeLabel(parent, text, left, top, 0, 0, colour, verdana(8.25));
    label->setObjectName(name);
    return label;
}

// Qt makes radio buttons with the same parent exclude one another, so the two options of a pair
// must share a frame of their own; East and North in one parent would untick each other. The size
// is taken from the caption once the colours are set.
QRadioButton* makeOption(QWidget* parent, const QString& name, const QString& caption, int left, int top) {
    auto* option = new QRadioButton(caption, parent);
    option->setObjectName(name);
    option->move(twipsPoint(left, top));
    setColours(option, colours::Black, colours::White);
    option->adjustSize();
    return option;
}

// Tab and Shift+Tab stop on the ticked option of a pair only, as in any dialog; the arrow keys move between the
// two. Qt settles this itself only once one option of the pair has had the focus, so a fresh window's
// Shift+Tab stopped on the unticked one. With neither ticked both stay stops, so the pair can still be reached.
void tabStopsOnTickedOption(QRadioButton* first, QRadioButton* second) {
    // With East ticked, East gets StrongFocus and is a Tab stop, while West gets ClickFocus and is
    // reached by mouse or arrow key only. The buttons are captured as pointers by value, so the
    // lambda stays usable after this function has returned.
    const auto settle = [first, second] {
        const bool eitherTicked = first->isChecked() || second->isChecked();
        for (QRadioButton* option : {first, second})
            option->setFocusPolicy(option->isChecked() || !eitherTicked ? Qt::StrongFocus : Qt::ClickFocus);
    };
    // Moving the tick toggles both buttons, so settle runs twice. It reads both states afresh each
    // time, and the last run therefore leaves the policies that fit the final state.
    for (QRadioButton* option : {first, second})
        QObject::connect(option, &QAbstractButton::toggled, option, settle);
    // Sets the policies for the state at the call, before any toggle has been seen.
    settle();
}

QGroupBox* makeWhiteFrame(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                          int height) {
    QGroupBox* frame = makeFrame(parent, caption, left, top, width, height, colours::White, colours::Black,
                                 verdana(8.25));
    frame->setObjectName(name);
    return frame;
}

// The way back from toStdString, which gives UTF-8: names with accents survive the round trip
// between the boxes, the saved births and the atlas. Latin-1 conversion, used elsewhere here for
// built-in captions, would garble them.
QString utf8(const std::string& text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}
}  // namespace

// Builds the window from top to bottom, then the menus, then the contents of the lists. Several
// steps lean on earlier ones: the houses menu reads the Full Chart item, the start rows need
// filled lists, and the captions and spoken names need finished controls.
frmSabianSymbolAstrologyMain::frmSabianSymbolAstrologyMain(Workspace& workspace)
    : ReadingWindow(workspace, ReadingSlot::AstrologyMain, QStringLiteral("Quillon Sabian Symbols Astrology"), 6540,
                    7440) {
    setObjectName(QStringLiteral("frmSabianSymbolAstrologyMain"));
    MessageBoxes& messages = workspace.services().messages;

    QWidget* top = makePanel(this, 0, 0, 6540, 615, colours::Black);
    top->setObjectName(QStringLiteral("Frame2"));
    addBanner(top, 0, 120, 6600, 465);

    QWidget* welcome = makePanel(this, 0, 600, 6540, 1095, colours::Black);
    welcome->setObjectName(QStringLiteral("Frame6"));
    makeLabel(welcome, QStringLiteral("Welcome to Quillon Sabian Symbols Astrology!"), 120, 220, 6375, 255,
              colours::LightYellow, verdana(9, true), Qt::AlignHCenter | Qt::AlignTop)
        ->setObjectName(QStringLiteral("Label3"));
    makeLabel(welcome,
              QStringLiteral("Sabian Symbols are 360 symbolic images and messages corresponding to the 360 degrees "
                             "of the zodiac. Get your Sabian Symbols Astrology Reading now!"),
              120, 480, 6375, 615, colours::LightGreen, verdana(8.25, true), Qt::AlignHCenter | Qt::AlignTop)
        ->setObjectName(QStringLiteral("Label2"));

    // The input area; controls are created in the order of the keyboard focus chain.
    QWidget* input = makePanel(this, 0, 1680, 6540, 4935, colours::Black);
    input->setObjectName(QStringLiteral("Frame1"));

    makeCaption(input, QStringLiteral("Label13"), QStringLiteral("Name"), 840, 285, colours::White);
    txtName = makeBox(input, QStringLiteral("txtName"), 2040, 240, 3615, colours::Black, colours::White);
    new KeyFilter(txtName, &Letter_Filter, messages, this);

    makeCaption(input, QStringLiteral("Label5"), QStringLiteral("Date of Birth"), 840, 660, colours::White);
    cboMonth = makeList(input, QStringLiteral("cboMonth"), 2040, 600, 1695, colours::Black, colours::White);
    cboDate = makeList(input, QStringLiteral("cboDate"), 3900, 600, 735, colours::Black, colours::White);
    cboYear = makeList(input, QStringLiteral("cboYear"), 4800, 600, 855, colours::Black, colours::White);

    makeCaption(input, QStringLiteral("Label1"), QStringLiteral("Time of Birth"), 840, 1020, colours::White);
    cboHH = makeList(input, QStringLiteral("cboHH"), 2040, 960, 735, colours::Black, colours::White);
    cboMM = makeList(input, QStringLiteral("cboMM"), 3000, 960, 735, colours::Black, colours::White);
    cboSS = makeList(input, QStringLiteral("cboSS"), 3900, 960, 735, colours::Black, colours::White);
    makeCaption(input, QStringLiteral("Label12"), QStringLiteral("HH:MM:SS"), 4800, 1080, colours::White);

    QGroupBox* zone = makeWhiteFrame(input, QStringLiteral("fraZone"), QStringLiteral("Zone"), 840, 1320, 4815, 1095);
    chkDST = new QCheckBox(QStringLiteral("Daylight Saving Time"), zone);
    chkDST->setObjectName(QStringLiteral("chkDST"));
    chkDST->setGeometry(twipsRect(2040, 240, 2415, 375));
    chkDST->setFont(verdana(8.25, true));
    setColours(chkDST, colours::Black, colours::White);
    cmbTimeZone = makeList(zone, QStringLiteral("cmbTimeZone"), 120, 600, 4335, colours::White, colours::Black);

    QGroupBox* longitude = makeWhiteFrame(input, QStringLiteral("Frame4"), QStringLiteral("Longitude"), 840, 2475, 2295,
                                          855);
    // Three characters, because longitude runs to 180 degrees; the latitude box below takes two,
    // because latitude ends at 90.
    txtLonD = makeBox(longitude, QStringLiteral("txtLonD"), 120, 240, 495, colours::White, colours::Black, 3);
    txtLonM = makeBox(longitude, QStringLiteral("txtLonM"), 720, 240, 495, colours::White, colours::Black, 2);
    makeCaption(longitude, QStringLiteral("Label6"), QStringLiteral("Deg"), 195, 600, colours::Black);
    makeCaption(longitude, QStringLiteral("Label8"), QStringLiteral("Min"), 825, 600, colours::Black);
    optLongEast = makeOption(longitude, QStringLiteral("optLong0"), QStringLiteral("East"), 1320, 240);
    // West is kept only in this local variable, not in a member, so showBirth finds it again by
    // the name optLong1. Changing the name here means changing it there.
    QRadioButton* west = makeOption(longitude, QStringLiteral("optLong1"), QStringLiteral("West"), 1320, 480);

    QGroupBox* latitude = makeWhiteFrame(input, QStringLiteral("Frame3"), QStringLiteral("Latitude"), 3240, 2475, 2415,
                                         855);
    txtLatD = makeBox(latitude, QStringLiteral("txtLatD"), 120, 240, 495, colours::White, colours::Black, 2);
    txtLatM = makeBox(latitude, QStringLiteral("txtLatM"), 720, 240, 495, colours::White, colours::Black, 2);
    makeCaption(latitude, QStringLiteral("Label7"), QStringLiteral("Deg"), 195, 600, colours::Black);
    makeCaption(latitude, QStringLiteral("Label9"), QStringLiteral("Min"), 825, 600, colours::Black);
    // As with West, this option has no member; showBirth looks it up as optLat0.
    QRadioButton* north = makeOption(latitude, QStringLiteral("optLat0"), QStringLiteral("North"), 1320, 240);
    optLatSouth = makeOption(latitude, QStringLiteral("optLat1"), QStringLiteral("South"), 1320, 480);

    for (QLineEdit* box : {txtLonD, txtLonM, txtLatD, txtLatM})
        new KeyFilter(box, &Digit_Filter, messages, this);

    makeCaption(input, QStringLiteral("Label54"), QStringLiteral("City"), 840, 3360, colours::White);
    txtMCity = makeBox(input, QStringLiteral("txtMCity"), 2040, 3360, 1935, colours::Black, colours::White);
    makeCaption(input, QStringLiteral("Label55"), QStringLiteral("State"), 840, 3720, colours::White);
    txtMState = makeBox(input, QStringLiteral("txtMState"), 2040, 3720, 1935, colours::Black, colours::White);
    makeCaption(input, QStringLiteral("Label4"), QStringLiteral("Country"), 840, 4080, colours::White);
    txtMCountry = makeBox(input, QStringLiteral("txtMCountry"), 2040, 4080, 1935, colours::Black, colours::White);

    // The caption is too long for one line of this tall, narrow button.
    QPushButton* browser = makeWrappingButton(input, QStringLiteral("Click Here To Find Latitude && Longitude"), 4200,
                                              3360, 1455, 1035);
    browser->setObjectName(QStringLiteral("cmdBrowser"));
    browser->setAccessibleDescription(
        QStringLiteral("Finds the city, state and country entered and fills in the coordinates, zone and summer time"));
    browser->setFont(verdana(8.25));  // this caption is not bold
    connect(browser, &QPushButton::clicked, this, &frmSabianSymbolAstrologyMain::LatLong_Search);

    QPushButton* find = makeButton(input, QStringLiteral("Find My Sabian Symbol Astrology Reading"), 840, 4440, 4815,
                                   375);
    find->setObjectName(QStringLiteral("cmdRashi"));
    connect(find, &QPushButton::clicked, this, &frmSabianSymbolAstrologyMain::Reading_Assembly);

    QWidget* bottom = makePanel(this, 0, 6600, 6540, 855, colours::Black);
    bottom->setObjectName(QStringLiteral("Frame5"));
    addBrandingLinks(bottom, 150, 120, 6225, 615);

    // The status line under the Find button, across the seam of the input and bottom panels; empty at first.
    lblStatus = makeLabel(this, QString(), 840, 6480, 4815, 240, colours::LightGreen, verdana(8.25),
                          Qt::AlignHCenter | Qt::AlignVCenter);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    // Status texts are shown literally. Without this, QLabel guesses the format, and a text
    // containing something like a tag could be drawn as rich text.
    lblStatus->setTextFormat(Qt::PlainText);
    lblStatus->setAccessibleName(QStringLiteral("Status"));
    // The label covers 6480 to 6720 twips from the top and the bottom panel starts at 6600, so the
    // lower half of the status line would vanish if that panel were stacked above it.
    lblStatus->raise();

    QMenu* file = addMenu(QStringLiteral("&File"), QStringLiteral("mnuFile"));
    connect(addMenuItem(file, QStringLiteral("Find My Sabian Symbol Astrology Reading"), QStringLiteral("mnuNext")),
            &QAction::triggered, this, &frmSabianSymbolAstrologyMain::Reading_Assembly);
    file->addSeparator();
    // Saved births: the shortcuts work wherever the focus is in this window.
    m_birthFiles = new BirthFileActions(*this, workspace.services());
    // One row for each menu item, with the BirthFileActions method it runs. An empty QKeySequence
    // means the item has no shortcut, and the loop below then leaves the shortcut set-up out.
    const struct {
        const char* caption;
        const char* name;
        QKeySequence shortcut;
        void (BirthFileActions::*action)();
        const char* explanation;  // the tooltip, shown in the menu, and the status tip
    } birthItems[] = {
        {"&Save Birth Data", "mnuSave", QKeySequence(Qt::CTRL | Qt::Key_S), &BirthFileActions::saveBirthData,
         "Keeps the name, date, time and place entered on this computer, to open again later"},
        {"&Open Birth Data...", "mnuOpen", QKeySequence(Qt::CTRL | Qt::Key_O), &BirthFileActions::openBirthData,
         "Lists the births saved on this computer; the one chosen fills in this window"},
        {"&Import Birth Data...", "mnuImport", QKeySequence(), &BirthFileActions::importBirthData,
         "Adds the births of an AAF file, as other astrology programs write them, to the saved births"},
        {"&Export Birth Data...", "mnuExport", QKeySequence(), &BirthFileActions::exportBirthData,
         "Writes every saved birth to an AAF file that other astrology programs can read"},
    };
    file->setToolTipsVisible(true);
    for (const auto& item : birthItems) {
        QAction* action = addMenuItem(file, QString::fromLatin1(item.caption), QString::fromLatin1(item.name));
        action->setToolTip(QString::fromLatin1(item.explanation));
        action->setStatusTip(QString::fromLatin1(item.explanation));
        if (!item.shortcut.isEmpty()) {
            action->setShortcut(item.shortcut);
            action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            // Qt judges a widget shortcut by the widgets the action has been added to. In the menu
            // alone it would belong to the menu, so it is added to the window as well, and Ctrl+S
            // then works from any box in it.
            addAction(action);
        }
        connect(action, &QAction::triggered, m_birthFiles, item.action);
    }
    file->addSeparator();
    // The sky alone: the New and Full Moons, eclipses and ingresses of the coming year, on the clock of the place
    // picked from the atlas, or in universal time.
    connect(addMenuItem(file, QStringLiteral("S&ky Calendar..."), QStringLiteral("mnuSkyCalendar")),
            &QAction::triggered, this, [this] {
                // The picked place is looked up when the item is clicked, not when the menu is
                // built; m_birthPlace does not exist yet at that point of the constructor. With no
                // place picked, the subject keeps its default clock.
                TimelineSubject sky;
                if (const std::optional<AtlasPlace>& place = m_birthPlace->place()) {
                    sky.Clock = BirthClock(this->workspace().services().clockHistory, place->Zone, place->Longitude, 0);
                    // The name pairs place and zone, for example "Paris (Europe/Paris)".
                    sky.ClockName = place->Name + " (" + place->Zone + ")";
                }
                frmTimeline::open(this->workspace(), std::move(sky));
            });
    file->addSeparator();
    // The reading's choices, each off unless the user ticked it in an earlier run, each explained in plain words
    // in its tooltip (shown in the menu) and its status tip.
    file->setToolTipsVisible(true);
    // Makes a ticked menu item backed by one setting. The stored tick is put in before toggled is
    // connected, so opening the window does not write the setting back. Only the text "1" counts
    // as on; a setting that was never stored compares unequal to it and leaves the item off.
    auto addChoice = [this, file](const QString& caption, const QString& name, const QString& key,
                                  const QString& explanation) {
        QAction* item = addMenuItem(file, caption, name);
        item->setCheckable(true);
        item->setChecked(this->workspace().services().settings.value(SettingsSection, key) == QStringLiteral("1"));
        item->setToolTip(explanation);
        item->setStatusTip(explanation);
        // The key is captured by value because the handler outlives the reference parameter it
        // comes from.
        connect(item, &QAction::toggled, this, [this, key](bool on) {
            this->workspace().services().settings.setValue(SettingsSection, key,
                                                           on ? QStringLiteral("1") : QStringLiteral("0"));
        });
        return item;
    };
    mnuPrecise = addChoice(QStringLiteral("&Precise Planet Positions"), QStringLiteral("mnuPrecise"), PreciseSettingKey,
                           QStringLiteral("Positions as the real sky has them, to a fraction of an arc minute; the "
                                          "default follows mean orbits and may show a neighbouring degree for "
                                          "Jupiter and Saturn"));
    mnuFullChart = addChoice(QStringLiteral("&Full Chart"), QStringLiteral("mnuFullChart"), FullChartSettingKey,
                             QStringLiteral("Adds Uranus, Neptune, Pluto, the North Node, the Ascendant and the "
                                            "Midheaven. The Ascendant needs the exact birth time and place"));
    mnuMeanNode = addChoice(QStringLiteral("&Mean North Node"), QStringLiteral("mnuMeanNode"), MeanNodeSettingKey,
                            QStringLiteral("The North Node is where the Moon's path crosses the Sun's going north. "
                                           "Ticked: its average place, which moves smoothly; not ticked: its true "
                                           "place on the birth day, which swings up to a degree and a half either "
                                           "side. Used with Full Chart"));
    // The node matters only to a full chart.
    mnuMeanNode->setEnabled(mnuFullChart->isChecked());
    // Greying the item out does not untick it, so the node choice is still there when Full Chart
    // is ticked again.
    connect(mnuFullChart, &QAction::toggled, mnuMeanNode, &QAction::setEnabled);
    // Must follow the creation of mnuFullChart, whose tick decides whether the houses menu starts
    // enabled.
    addHouseMenu(file);
    file->addSeparator();
    connect(addMenuItem(file, QStringLiteral("E&xit"), QStringLiteral("mnuExit")), &QAction::triggered, this,
            &ReadingWindow::unload);
    addHelpMenu();

    // The lists and their start values.
    for (const char* month : MonthNames)
        cboMonth->addItem(QString::fromLatin1(month));
    // Rows are added in table order, so a row of the list is also a row of TimeZoneTable.
    // Zone_Calculation and the ZoneRow of a saved birth are both given that row number; sorting
    // the list would break them.
    for (const TimeZoneRow& row : TimeZoneTable)
        cmbTimeZone->addItem(QString::fromLatin1(row.ListText.data(), qsizetype(row.ListText.size())));
    fillNumbers(cboDate, 1, 31);
    // 151 rows, with 1900 in row 0. showBirth subtracts the same 1900 to find a row, so a new
    // first year has to be changed in both places.
    fillNumbers(cboYear, 1900, 2050);
    fillNumbers(cboHH, 0, 23);
    fillNumbers(cboMM, 0, 59);
    fillNumbers(cboSS, 0, 59);
    for (QComboBox* list : {cboMonth, cboDate, cboYear, cboHH, cboMM, cboSS})
        list->setCurrentIndex(0);
    cmbTimeZone->setCurrentIndex(DefaultZoneRow);
    // Neither option is ticked yet, so at first both of a pair are Tab stops. The setChecked calls
    // that follow toggle East and North, and the handlers connected here then take West and South
    // out of the Tab order.
    tabStopsOnTickedOption(optLongEast, west);
    tabStopsOnTickedOption(north, optLatSouth);
    optLongEast->setChecked(true);
    north->setChecked(true);
    // The controls are handed over by position, and many have the same type, so swapping two of
    // them would still compile: longitude comes before latitude, East before West, North before
    // South. Being created here, after the start rows are set, BirthPlace sees none of those first
    // changes.
    m_birthPlace = new BirthPlace(
        {txtMCity, txtMState, txtMCountry, txtLonD, txtLonM, txtLatD, txtLatM, optLongEast, west, north, optLatSouth,
         cmbTimeZone, chkDST, cboMonth, cboDate, cboYear, cboHH, cboMM},
        workspace.services().clockHistory, this);

    // Names for screen readers: each box and list by what it asks for (the captions beside them cover
    // several at once), and the captions tied to the controls they label.
    const std::pair<QWidget*, const char*> spokenNames[] = {
        {txtName, "Name"},
        {cboMonth, "Month of birth"},
        {cboDate, "Day of birth"},
        {cboYear, "Year of birth"},
        {cboHH, "Hour of birth"},
        {cboMM, "Minute of birth"},
        {cboSS, "Second of birth"},
        {cmbTimeZone, "Time zone"},
        {txtLonD, "Longitude degrees"},
        {txtLonM, "Longitude minutes"},
        {txtLatD, "Latitude degrees"},
        {txtLatM, "Latitude minutes"},
        {txtMCity, "City"},
        {txtMState, "State"},
        {txtMCountry, "Country"},
    };
    for (const auto& [control, name] : spokenNames)
        control->setAccessibleName(QString::fromLatin1(name));
    // A label can have only one buddy, so the captions that stand beside three lists are tied to
    // the first of them: the date caption to the month, the time caption to the hour.
    const std::pair<const char*, QWidget*> captions[] = {
        {"Label13", txtName},   {"Label5", cboMonth},   {"Label1", cboHH},   {"Label6", txtLonD},
        {"Label8", txtLonM},    {"Label7", txtLatD},    {"Label9", txtLatM}, {"Label54", txtMCity},
        {"Label55", txtMState}, {"Label4", txtMCountry}};
    // findChild gives nullptr for an unknown name and the result is used at once, so each name
    // here must match one given to makeCaption above.
    for (const auto& [caption, control] : captions)
        findChild<QLabel*>(QString::fromLatin1(caption))->setBuddy(control);

    setFirstBox(txtName);
    txtName->setFocus();
}

// Gathers what validation needs, with the coordinates as the raw text of the boxes, so an empty
// box arrives as an empty string and not as zero. The month is counted from 0 and the day from 1:
// 5 March gives MonthIndex 2 and Day 5. Time, zone and hemispheres are left out; Reading_Assembly
// reads those from the controls itself.
EnteredValues frmSabianSymbolAstrologyMain::enteredValues() const {
    EnteredValues values;
    values.Name = txtName->text().toStdString();
    values.LonDeg = txtLonD->text().toStdString();
    values.LonMin = txtLonM->text().toStdString();
    values.LatDeg = txtLatD->text().toStdString();
    values.LatMin = txtLatM->text().toStdString();
    values.MonthIndex = cboMonth->currentIndex();
    values.Day = cboDate->currentIndex() + 1;
    values.Year = cboYear->currentText().toInt();
    return values;
}

// Translates the box named by a validation failure into its control. None gives nullptr, which
// refuse takes as leaving the focus where it is. There is no default label, so compilers that
// check enum switches can point out a box added later.
QLineEdit* frmSabianSymbolAstrologyMain::boxOf(InputBox box) const {
    switch (box) {
    case InputBox::Name: return txtName;
    case InputBox::LonDeg: return txtLonD;
    case InputBox::LonMin: return txtLonM;
    case InputBox::LatDeg: return txtLatD;
    case InputBox::LatMin: return txtLatM;
    case InputBox::None: break;
    }
    return nullptr;
}

// The focus is moved only after the message has been answered, so the user returns straight to the
// box that needs changing. A null focus is allowed.
void frmSabianSymbolAstrologyMain::refuse(const QString& message, MessageIconKind icon, QWidget* focus) {
    workspace().services().messages.show(this, message, toMessageIcon(icon));
    if (focus)
        focus->setFocus();
}

bool frmSabianSymbolAstrologyMain::Input_Validation() {
    // The leading :: is needed: inside the class the plain name means this member, which takes no
    // arguments and hides the free function that does the checking.
    const std::optional<ValidationFailure> failure = ::Input_Validation(enteredValues());
    if (!failure)
        return true;
    refuse(QString::fromStdString(failure->Message), failure->Icon, boxOf(failure->Focus));
    return false;
}

// Makes the reading in a fixed order: check the entries, settle doubtful coordinates, decide the
// clock, compute, then swap windows. Each early return leaves this window up with its entries and
// makes no reading.
void frmSabianSymbolAstrologyMain::Reading_Assembly() {
    if (!Input_Validation())
        return;
    // Coordinates an earlier pick filled in, under another place's names: keep them, or search again.
    if (const QString question = m_birthPlace->staleCoordinatesQuestion(); !question.isEmpty()) {
        // Any answer but Yes, closing the box included, starts a new search and ends here, so the
        // user can look at the new coordinates and then asks for the reading again. Yes is passed
        // to BirthPlace before going on.
        if (workspace().services().messages.show(this, question, MessageIcon::Information, MessageButtons::YesNo)
            != MessageAnswer::Yes) {
            LatLong_Search();
            return;
        }
        m_birthPlace->keepCoordinates();
    }
    const EnteredValues values = enteredValues();
    if (const std::optional<ZoneOffset> zone = Zone_Calculation(cmbTimeZone->currentIndex()))
        m_zoneOffset = *zone;
    bool isDST = chkDST->isChecked();
    std::string zoneName = cmbTimeZone->currentText().toStdString();
    // A picked place that zone and tick still follow gives its own clock, to the minute where no row can.
    if (const std::optional<BirthPlace::ReadingClock> clock = m_birthPlace->readingClock()) {
        // Each remark about the place's clock is shown in a box of its own before the reading is
        // computed.
        for (const QString& message : clock->Messages)
            workspace().services().messages.show(this, message, MessageIcon::Information);
        // Offset, summer time and zone name are replaced together, so that the calculation and the
        // printed record describe the same clock. The name changes from the text of the list row
        // to the atlas zone, such as Europe/Paris.
        m_zoneOffset = clock->Zone.Zone;
        isDST = clock->Zone.IsDST;
        // This relies on readingClock() giving a value only while a place is picked, because
        // place() is dereferenced without a test.
        zoneName = m_birthPlace->place()->Zone;
    }
    // The hour and minute rows can be passed as values because both lists start at 0. The offset
    // and summer time flag are the ones settled above, which may differ from what the zone list
    // and the tick show.
    m_birthData = captureBirthData(values, cboHH->currentIndex(), cboMM->currentIndex(), m_zoneOffset,
                                   optLongEast->isChecked(), optLatSouth->isChecked(), isDST);
    // The menu ticks are read now, so a choice changed after a reading was made affects only the
    // next one. withPlaceClock gets the request last, to add what the picked place contributes to
    // it.
    const AstrologyReading reading = assembleReading(m_birthData, m_zoneOffset, positionEngine(),
                                                     m_birthPlace->withPlaceClock(chartRequest()));

    // What the reading was made from, for its copy, its files and its print: the place as the boxes hold it
    // (typed, or filled by a pick from the atlas).
    QStringList placeNames;
    // Blank boxes are skipped so that no stray commas appear: Paris, an empty state and France
    // become "Paris, France".
    for (const QLineEdit* box : {txtMCity, txtMState, txtMCountry})
        if (!box->text().trimmed().isEmpty())
            placeNames << box->text().trimmed();
    const QDate today = workspace().services().clock.today();
    auto* display = new frmSabianSymbolAstrologyDisplay(workspace());
    // The reading and its record go in before the window is shown, because its tabs are filled
    // from the reading as they are first opened, the Sun's together with the window itself.
    display->setReading(reading);
    display->setRecord(
        {m_birthData, placeNames.join(QStringLiteral(", ")).toStdString(), zoneName, m_zoneOffset, reading},
        {today.year(), today.month(), today.day()});
    // Hidden and not unloaded: Back in the display window returns here and expects the entries to
    // be as they were.
    hideWindow();
    display->showReading();
    workspace().setWelcomePanelVisible(false);
}

void frmSabianSymbolAstrologyMain::addHouseMenu(QMenu* file) {
    // The seven systems as one choice; Placidus unless the settings keep another.
    mnuHouses = file->addMenu(QStringLiteral("&Houses"));
    mnuHouses->setObjectName(QStringLiteral("mnuHouses"));
    mnuHouses->setToolTipsVisible(true);
    mnuHouses->menuAction()->setStatusTip(
        QStringLiteral("How the chart is divided into its twelve houses, whose cusps get their symbols. Used with "
                       "Full Chart"));
    const struct {
        HouseSystem system;
        const char* caption;
        const char* explanation;
    } systems[] = {
        {HouseSystem::Placidus, "&Placidus", "Divides the time each degree takes to rise and to culminate in three"},
        {HouseSystem::Koch, "&Koch", "Divides the time the Midheaven's degree takes to rise in three"},
        {HouseSystem::Regiomontanus, "&Regiomontanus", "Divides the celestial equator in twelve equal arcs"},
        {HouseSystem::Campanus, "&Campanus", "Divides the circle through the east and west points in twelve"},
        {HouseSystem::Equal, "&Equal", "Twelve houses of 30 degrees each from the Ascendant"},
        {HouseSystem::WholeSign, "&Whole Sign", "Each sign a house, the Ascendant's sign the first"},
        {HouseSystem::Porphyry, "P&orphyry", "Divides each quarter between the angles in three"},
    };
    // The exclusive group keeps one system ticked: choosing another unticks the one before.
    auto* group = new QActionGroup(mnuHouses);
    group->setExclusive(true);
    // A setting that was never stored is passed on as empty text. Whenever the key yields no
    // system, the default below takes its place, so an outdated key in the settings does no harm.
    const std::optional<HouseSystem> kept = houseSystemFromKey(
        workspace()
            .services()
            .settings.value(SettingsSection, HouseSystemSettingKey)
            .value_or(QString())
            .toStdString());
    const HouseSystem chosen = kept.value_or(DefaultHouseSystem);
    for (const auto& entry : systems) {
        const std::string_view key = houseSystemKey(entry.system);
        // The object name is made from the caption without its ampersand and spaces: "&Whole Sign"
        // becomes mnuHouseWholeSign. Rewording a caption therefore changes the name by which its
        // item can be found.
        QAction* item = addMenuItem(
            mnuHouses, QString::fromLatin1(entry.caption),
            QStringLiteral("mnuHouse") + QString::fromLatin1(entry.caption).remove(u'&').remove(u' '));
        item->setCheckable(true);
        // Ticked before the handler is connected, so restoring the kept system does not store it
        // again.
        item->setChecked(entry.system == chosen);
        item->setToolTip(QString::fromLatin1(entry.explanation));
        item->setStatusTip(QString::fromLatin1(entry.explanation));
        // The item carries its own settings key, which the handler below writes when the item is
        // ticked.
        item->setData(QString::fromLatin1(key.data(), qsizetype(key.size())));
        group->addAction(item);
        // The enum value is the slot, and houseSystem turns the slot back into the enum. Every
        // slot must be filled from the table above, since houseSystem calls through the pointers
        // without testing them.
        mnuHouseSystem[std::size_t(entry.system)] = item;
        // A change of system toggles two items, the old one off and the new one on. Only the one
        // going on writes its key; otherwise the setting could end up with the system just left.
        connect(item, &QAction::toggled, this, [this, item](bool on) {
            if (on)
                this->workspace().services().settings.setValue(SettingsSection, HouseSystemSettingKey,
                                                               item->data().toString());
        });
    }
    // The houses matter only to a full chart.
    mnuHouses->setEnabled(mnuFullChart->isChecked());
    connect(mnuFullChart, &QAction::toggled, mnuHouses, &QMenu::setEnabled);
}

// Reads the choice from the ticks themselves, so there is no second copy to keep in step. The
// default is returned if no item is ticked.
HouseSystem frmSabianSymbolAstrologyMain::houseSystem() const {
    for (std::size_t s = 0; s < mnuHouseSystem.size(); ++s)
        if (mnuHouseSystem[s]->isChecked())
            return HouseSystem(s);
    return DefaultHouseSystem;
}

PositionEngine frmSabianSymbolAstrologyMain::positionEngine() const {
    return mnuPrecise->isChecked() ? PositionEngine::Precise : PositionEngine::MeanOrbit;
}

// Node and houses are filled in even when Full Chart is off, since their greyed items keep their
// ticks; FullChart is the flag that says whether they matter.
ChartRequest frmSabianSymbolAstrologyMain::chartRequest() const {
    ChartRequest request;
    request.FullChart = mnuFullChart->isChecked();
    request.Node = mnuMeanNode->isChecked() ? NodeKind::Mean : NodeKind::True;
    request.Houses = houseSystem();
    return request;
}

// Looks the place up in the built-in atlas and offers a web search only when that finds nothing.
// One match is picked at once, several are put to the user, and each outcome other than a pick
// leaves the form for the user to complete.
void frmSabianSymbolAstrologyMain::LatLong_Search() {
    // Only an exactly empty box is refused: a box holding spaces passes. The atlas finds a place from its city
    // and country alone (many countries have no states); the state is asked for only when the atlas finds
    // nothing, for the web search.
    const struct {
        QLineEdit* box;
        const char* message;
    } required[] = {{txtMCity, "Please Enter City"}, {txtMCountry, "Please Enter Country"}};
    // The city is checked before the country, and the first empty box ends the search with the
    // focus in it.
    for (const auto& check : required) {
        if (check.box->text().isEmpty()) {
            refuse(QString::fromLatin1(check.message), MessageIconKind::Information, check.box);
            return;
        }
    }
    const AtlasSearch found = builtInAtlas().search(txtMCity->text().toStdString(), txtMState->text().toStdString(),
                                                    txtMCountry->text().toStdString());
    const std::vector<AtlasPlace>& places = found.Places;
    if (!places.empty()) {
        // Row 0 stands when there is a single match, and no chooser is opened.
        std::size_t chosen = 0;
        if (places.size() > 1) {
            // One text for each place, in the same order. The chooser's row is used below as an
            // index into places, so neither list may be sorted or filtered by itself.
            QStringList zoneTexts;
            for (const AtlasPlace& place : places)
                zoneTexts << m_birthPlace->zoneText(place);
            frmPlaceChooser chooser(places, txtMCity->text(), zoneTexts, this);
            // Accepting the chooser with no row selected gives a negative row and is treated like
            // cancelling; the cast to an unsigned index below depends on this test.
            if (chooser.exec() != QDialog::Accepted || chooser.chosenRow() < 0) {
                // Nothing picked: the place named in the boxes is not the one picked before.
                m_birthPlace->forget();
                return;
            }
            chosen = std::size_t(chooser.chosenRow());
        }
        // A failed pick means the zone is missing from the clock history, so the program cannot
        // set zone and tick. The focus goes to the zone list for the user to do it, and the offset
        // check below is skipped.
        if (!m_birthPlace->pick(places[chosen])) {
            refuse(QStringLiteral("The clock history built into this program does not know the place's time zone, "
                                  "%1. Please choose the zone and the Daylight Saving Time tick yourself.")
                       .arg(QString::fromStdString(places[chosen].Zone)),
                   MessageIconKind::Information, cmbTimeZone);
            return;
        }
        // A clock that no row and tick give is said at once, not only when the reading is asked for.
        const QString trueOffset = m_birthPlace->trueOffsetMessage();
        // An empty message means that the row and tick shown already give the place's true offset.
        if (!trueOffset.isEmpty())
            workspace().services().messages.show(this, trueOffset, MessageIcon::Information);
        return;
    }
    // No match: whatever place was picked before no longer stands for the names in the boxes.
    m_birthPlace->forget();
    // The earlier place has been forgotten by now, so it stays forgotten even if the user stops
    // here or declines the web search.
    if (txtMState->text().isEmpty()) {
        refuse(QStringLiteral("Please Enter State"), MessageIconKind::Information, txtMState);
        return;
    }
    // A state or country text that names nothing the atlas knows is the likelier slip (a typo, a name the atlas
    // spells otherwise), so the message names it.
    const QString why = found.UnknownQualifier.empty()
                            ? QStringLiteral(
                                "The program's atlas has no place matching the city, state and country "
                                "entered.")
                            : QStringLiteral("The program's atlas knows no state, region or country called '%1'.")
                                  .arg(utf8(found.UnknownQualifier));
    const MessageAnswer answer = workspace().services().messages.show(
        this, why + QStringLiteral(" Search the web for its latitude and longitude?"), MessageIcon::Information,
        MessageButtons::YesNo);
    if (answer != MessageAnswer::Yes)
        return;
    // The words are joined with spaces into one query, for example "Springfield Illinois USA
    // Latitude Longitude".
    const QString searchText = txtMCity->text() + QLatin1Char(' ') + txtMState->text() + QLatin1Char(' ')
                               + txtMCountry->text() + QStringLiteral(" Latitude Longitude");
    // The user asked for the search, so a search that cannot be shown is said.
    if (!workspace().services().placeSearch.search(searchText, webAddress(WebLink::HomePage)))
        workspace().services().messages.show(this, NoBrowserMessage, MessageIcon::Information);
}

void frmSabianSymbolAstrologyMain::showStatus(const QString& text) {
    // One line: longer texts end in an ellipsis and are whole in the tooltip.
    const QString line = lblStatus->fontMetrics().elidedText(text, Qt::ElideRight, lblStatus->width());
    lblStatus->setText(line);
    // The tooltip is cleared when the text fits, or the one from an earlier, longer status would
    // stay behind.
    lblStatus->setToolTip(line == text ? QString() : text);
    // The whole text is kept here even when the label shows it cut short, and statusText reads it
    // back from here.
    lblStatus->setAccessibleDescription(text);
    QAccessibleEvent changed(lblStatus, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

// The label's own text may end in an ellipsis, so the full status comes from the accessible
// description.
QString frmSabianSymbolAstrologyMain::statusText() const {
    return lblStatus->accessibleDescription();
}

// Saved births: the form as a birth, and a birth into the form.

SavedBirth frmSabianSymbolAstrologyMain::enteredBirth() const {
    // Nothing is validated here, so a half-filled form can be turned into a birth too. Month and
    // day are stored counting from 1, one more than their rows: row 0 of the month list is stored
    // as 1.
    SavedBirth birth;
    birth.Name = txtName->text().toStdString();
    birth.Year = cboYear->currentText().toInt();
    birth.Month = cboMonth->currentIndex() + 1;
    birth.Day = cboDate->currentIndex() + 1;
    birth.Hour = cboHH->currentIndex();
    birth.Minute = cboMM->currentIndex();
    // The seconds are kept with the birth, although Reading_Assembly does not pass them to the
    // calculation.
    birth.Second = cboSS->currentIndex();
    // The row number is stored, not an offset, and showBirth selects by it, so it names the right
    // zone only as long as TimeZoneTable keeps its order.
    birth.ZoneRow = cmbTimeZone->currentIndex();
    birth.IsDST = chkDST->isChecked();
    // A box with no whole number in it counts as 0, so an empty box comes back as "0" when the
    // birth is shown again.
    birth.LonDeg = wholeNumberIn(txtLonD->text().toStdString()).value_or(0);
    birth.LonMin = wholeNumberIn(txtLonM->text().toStdString()).value_or(0);
    birth.IsEast = optLongEast->isChecked();
    birth.LatDeg = wholeNumberIn(txtLatD->text().toStdString()).value_or(0);
    birth.LatMin = wholeNumberIn(txtLatM->text().toStdString()).value_or(0);
    birth.IsSouth = optLatSouth->isChecked();
    birth.City = txtMCity->text().toStdString();
    birth.State = txtMState->text().toStdString();
    birth.Country = txtMCountry->text().toStdString();
    // The place is saved only if one is picked. Whether zone and tick still follow it is saved
    // too, so that a zone the user set by hand is not overruled when the birth is opened.
    if (const std::optional<AtlasPlace>& place = m_birthPlace->place()) {
        birth.Place = savedPlaceOf(*place);
        birth.ZoneFollowsPlace = m_birthPlace->isFollowing();
    }
    return birth;
}

// The reverse of enteredBirth. The values may come from a file, so each row is clamped to its
// list: a row outside the range would leave a list with nothing selected.
void frmSabianSymbolAstrologyMain::showBirth(const SavedBirth& birth) {
    // The place goes first, so that the date lists set below do not move the zone of the place before.
    m_birthPlace->clear();
    txtName->setText(utf8(birth.Name));
    // 1985 selects row 85. A year outside the list moves to its nearest end: 1890 gives row 0,
    // which is 1900, and 2060 gives row 150, which is 2050.
    cboYear->setCurrentIndex(std::clamp(birth.Year - 1900, 0, cboYear->count() - 1));
    cboMonth->setCurrentIndex(std::clamp(birth.Month - 1, 0, 11));
    cboDate->setCurrentIndex(std::clamp(birth.Day - 1, 0, 30));
    cboHH->setCurrentIndex(std::clamp(birth.Hour, 0, 23));
    cboMM->setCurrentIndex(std::clamp(birth.Minute, 0, 59));
    cboSS->setCurrentIndex(std::clamp(birth.Second, 0, 59));
    // The upper limit is taken from the list itself, so it follows the length of TimeZoneTable.
    cmbTimeZone->setCurrentIndex(std::clamp(birth.ZoneRow, 0, cmbTimeZone->count() - 1));
    chkDST->setChecked(birth.IsDST);
    // Degrees and minutes are not clamped as the rows are; they go in as plain numbers, cut only
    // by the length limit of the box, and are checked when a reading is asked for.
    txtLonD->setText(QString::number(birth.LonDeg));
    txtLonM->setText(QString::number(birth.LonMin));
    (birth.IsEast ? optLongEast : findChild<QRadioButton*>(QStringLiteral("optLong1")))->setChecked(true);
    txtLatD->setText(QString::number(birth.LatDeg));
    txtLatM->setText(QString::number(birth.LatMin));
    (birth.IsSouth ? optLatSouth : findChild<QRadioButton*>(QStringLiteral("optLat0")))->setChecked(true);
    txtMCity->setText(utf8(birth.City));
    txtMState->setText(utf8(birth.State));
    txtMCountry->setText(utf8(birth.Country));
    // The place is restored last, when names, coordinates, date, time and zone are already those
    // of this birth. Done earlier, the changes above would reach BirthPlace as edits made after
    // the pick. A birth saved without a place leaves none picked, because of the clear() at the
    // start.
    if (birth.Place)
        m_birthPlace->restore(atlasPlaceOf(*birth.Place), birth.ZoneFollowsPlace);
    txtName->setFocus();
}
