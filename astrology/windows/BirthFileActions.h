#pragma once
// The File menu's saved births of the birth-data window: Save, Open, Import and Export Birth Data. The window
// keeps the form (what is entered, and filling it from a saved birth); this class keeps the births database and
// the AAF files, and says to the user what they reported.
#include "births/SavedBirth.h"

#include <QObject>

#include <vector>

class frmSabianSymbolAstrologyMain;
struct Services;
struct StoreOutcome;

class BirthFileActions final : public QObject {
public:
    // Works for `window` (the parent of its dialogs and messages) with the window's services.
    BirthFileActions(frmSabianSymbolAstrologyMain& window, const Services& services);

    // File > Save Birth Data: validates as Find does, then saves the entered birth under its name (asking
    // whether to replace or keep both when the name is already saved).
    void saveBirthData();
    // File > Open Birth Data: the saved people in a dialog; the one chosen fills the window.
    void openBirthData();
    // File > Import Birth Data: an AAF file into the saved births, then what was imported and skipped.
    void importBirthData();
    // File > Export Birth Data: every saved birth to an AAF file.
    void exportBirthData();
    // Writes the births to an AAF file the user chooses.
    void exportBirths(const std::vector<SavedBirth>& births);

private:
    // Tells the user of a births-database operation's failure; false on failure.
    bool told(const StoreOutcome& outcome);

    frmSabianSymbolAstrologyMain& m_window;
    const Services& m_services;
};
