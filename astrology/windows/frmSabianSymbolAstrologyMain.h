#pragma once
// The astrology reading's question window: name, date and time of birth, time zone with daylight saving,
// longitude and latitude, and a search for the coordinates of a place. A valid request computes the reading
// and shows it in the result window.
#include "astrology/logic/AstrologyReading.h"
#include "births/SavedBirth.h"
#include "shell/chrome/ReadingWindow.h"

#include <array>

class BirthFileActions;
class BirthPlace;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;

class frmSabianSymbolAstrologyMain final : public ReadingWindow {
    Q_OBJECT
public:
    explicit frmSabianSymbolAstrologyMain(Workspace& workspace);

    // Checks the entered values; on the first failure shows its message, puts the focus into the box to
    // mend (where there is one) and returns false.
    bool Input_Validation();
    // Validates, computes the reading, fills the result window and shows it in place of this window.
    void Reading_Assembly();
    // Finds the city, state and country entered in the atlas: one place fills the window, several open the
    // chooser, none offers a web search.
    void LatLong_Search();
    // The birthplace picked from the atlas, if any, with the zone it gives the reading.
    const BirthPlace& birthPlace() const { return *m_birthPlace; }

    // The engine ticked in File > Precise Planet Positions, which the next reading uses.
    PositionEngine positionEngine() const;

    // What File > Full Chart, File > Mean North Node and File > Houses ask the next reading for.
    ChartRequest chartRequest() const;
    // The system ticked in File > Houses.
    HouseSystem houseSystem() const;

    // Where the ticks of the File menu's choices are kept between runs, each under its own key in the settings
    // store's section SettingsSection ("1" ticked, "0" not): Precise Planet Positions, Full Chart, Mean North
    // Node.
    inline static const QString PreciseSettingKey = QStringLiteral("PrecisePositions");
    inline static const QString FullChartSettingKey = QStringLiteral("FullChart");
    inline static const QString MeanNodeSettingKey = QStringLiteral("MeanNorthNode");
    // The system of File > Houses, by its key ("placidus", "whole-sign"); Placidus when none or another text.
    inline static const QString HouseSystemSettingKey = QStringLiteral("HouseSystem");

    // Said when the web search for a place the atlas lacks could not be shown.
    inline static const QString NoBrowserMessage = QStringLiteral(
        "No web browser could be opened for the search. Please look up the latitude and longitude of the place "
        "yourself and type them in.");

    // The birth the window holds now, as it would be saved.
    SavedBirth enteredBirth() const;
    // Fills every box as the birth was saved, the picked place included, ready for Find.
    void showBirth(const SavedBirth& birth);

    // The short line under the Find button that says what the last saved-births action did (saved, imported),
    // shown until the next one, with no click needed; screen readers hear it as it changes.
    void showStatus(const QString& text);
    QString statusText() const;

    // The birth data of the last reading (rebuilt whole by each one).
    const BirthData& birthData() const { return m_birthData; }

private:
    EnteredValues enteredValues() const;
    QLineEdit* boxOf(InputBox box) const;
    // Reports a refused entry: its message, then the focus into `focus` (if any).
    void refuse(const QString& message, MessageIconKind icon, QWidget* focus);
    // File > Houses: the seven systems, one ticked, kept in the settings.
    void addHouseMenu(QMenu* file);

    QLineEdit* txtName = nullptr;
    QComboBox* cboMonth = nullptr;
    QComboBox* cboDate = nullptr;
    QComboBox* cboYear = nullptr;
    QComboBox* cboHH = nullptr;
    QComboBox* cboMM = nullptr;
    QComboBox* cboSS = nullptr;
    QCheckBox* chkDST = nullptr;
    QComboBox* cmbTimeZone = nullptr;
    QLineEdit* txtLonD = nullptr;
    QLineEdit* txtLonM = nullptr;
    QRadioButton* optLongEast = nullptr;
    QLineEdit* txtLatD = nullptr;
    QLineEdit* txtLatM = nullptr;
    QRadioButton* optLatSouth = nullptr;
    QLineEdit* txtMCity = nullptr;
    QLineEdit* txtMState = nullptr;
    QLineEdit* txtMCountry = nullptr;
    QLabel* lblStatus = nullptr;
    QAction* mnuPrecise = nullptr;
    QAction* mnuFullChart = nullptr;
    QAction* mnuMeanNode = nullptr;
    QMenu* mnuHouses = nullptr;
    std::array<QAction*, 7> mnuHouseSystem{};  // in HouseSystem's order

    BirthPlace* m_birthPlace = nullptr;
    BirthFileActions* m_birthFiles = nullptr;  // the File menu's saved births
    ZoneOffset m_zoneOffset;
    BirthData m_birthData;
};
