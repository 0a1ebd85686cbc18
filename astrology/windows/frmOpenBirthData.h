#pragma once
// The Open Birth Data dialog: the saved people (name, date and time, place), the most recently saved first,
// narrowed as the user types into the filter box (name or place, letter case and accents ignored). The arrow
// keys move through the list from the filter box too; Enter or a double click opens the selected birth; Delete
// removes the selected ones after a question; Export writes the selected ones to an AAF file; Esc closes.
#include "births/SavedBirth.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <vector>

class BirthStore;
class MessageBoxes;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeView;
class PeopleModel;

class frmOpenBirthData final : public QDialog {
    Q_OBJECT
public:
    using Exporter = std::function<void(const std::vector<SavedBirth>&)>;
    // `births` as the store listed them; deletions go to `store`, and Export hands the selection to `exporter`.
    frmOpenBirthData(std::vector<SavedBirth> births, BirthStore& store, MessageBoxes& messages, Exporter exporter,
                     QWidget* parent);
    ~frmOpenBirthData() override;

    // The birth to open, once the dialog was accepted.
    const std::optional<SavedBirth>& chosen() const { return m_chosen; }
    // The births the list shows now, top to bottom.
    std::vector<SavedBirth> shownBirths() const;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyFilter(const QString& text);
    std::vector<std::size_t> selectedBirths() const;  // indexes into m_births, in list order
    void openSelected();
    void deleteSelected();
    void exportSelected();
    void selectFirst();

    std::vector<SavedBirth> m_births;
    std::vector<std::string> m_keys;  // the folded search key of each birth, made at the first filtering
    BirthStore& m_store;
    MessageBoxes& m_messages;
    Exporter m_exporter;
    PeopleModel* m_model = nullptr;
    QLineEdit* txtFilter = nullptr;
    QTreeView* lstPeople = nullptr;
    QLabel* lblNoMatch = nullptr;  // "No saved birth matches 'xyz'", shown when the filter hides every birth
    QPushButton* cmdOpen = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdExport = nullptr;
    std::optional<SavedBirth> m_chosen;
};
