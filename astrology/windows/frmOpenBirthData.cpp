/*
 * Lists saved births in a dialog where they can be filtered, sorted, opened, deleted and exported.
 * The births stay in m_births; the model refers to that vector and holds only row positions into
 * it, so a view row goes through birthAt before a birth is read. Typing runs applyFilter, which
 * compares the text with cached search keys and gives the model new rows. Code that changes
 * m_births must also clear m_keys and renew the rows before the view reads the model again, as
 * deleteSelected does.
 */
#include "astrology/windows/frmOpenBirthData.h"

#include "births/BirthSearch.h"
#include "births/BirthStore.h"
#include "common/MonthNames.h"
#include "platform/MessageBoxes.h"
#include "shell/chrome/ProgramLook.h"

#include <QAbstractTableModel>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>

namespace {
QString utf8(const std::string& text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Hours are unpadded and minutes take two digits, as in "20 July 1985, 7:05". Seconds are left out
// here, though sorting uses them.
QString bornText(const SavedBirth& b) {
    // A month outside 1 to 12 becomes empty text instead of an index outside MonthNames.
    const QString month = b.Month >= 1 && b.Month <= 12 ? QString::fromLatin1(MonthNames[b.Month - 1]) : QString();
    return QStringLiteral("%1 %2 %3, %4:%5")
        .arg(b.Day)
        .arg(month)
        .arg(b.Year)
        .arg(b.Hour)
        .arg(b.Minute, 2, 10, QLatin1Char('0'));
}

// Empty parts are skipped, so "Leeds", "" and "England" give "Leeds, England" without a stray
// comma.
QString placeText(const SavedBirth& b) {
    QStringList parts;
    for (const std::string* part : {&b.City, &b.State, &b.Country})
        if (!part->empty())
            parts << utf8(*part);
    // The linked place is used only when city, state and country are all empty.
    if (parts.isEmpty() && b.Place)
        parts << utf8(b.Place->Name) << utf8(b.Place->Country);
    return parts.join(QStringLiteral(", "));
}
}  // namespace

// The visible rows of the list: positions in the dialog's births, filtered.
class PeopleModel final : public QAbstractTableModel {
public:
    // The vector is held by reference, so it must outlive its use here, and changes to it show
    // through at once. The rows start as 0, 1, 2 and so on, the order in which the births came.
    explicit PeopleModel(const std::vector<SavedBirth>& births, QObject* parent)
        : QAbstractTableModel(parent), m_births(births) {
        m_rows.resize(births.size());
        for (std::size_t i = 0; i < births.size(); ++i)
            m_rows[i] = i;
    }
    // A table has no nested rows, so a valid parent reports none; the same goes for columns.
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : 3; }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= int(m_rows.size()))
            return {};
        const SavedBirth& b = m_births[m_rows[std::size_t(index.row())]];
        if (role == Qt::DisplayRole) {
            switch (index.column()) {
            case 0: return utf8(b.Name);
            case 1: return bornText(b);
            case 2: return placeText(b);
            }
        }
        // Each cell speaks the whole row, so a screen reader tells the person apart whichever
        // column it is on.
        if (role == Qt::AccessibleTextRole)
            return QStringLiteral("%1, born %2, %3").arg(utf8(b.Name), bornText(b), placeText(b));
        return {};
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        // The order must match the column numbers in data() and sortRows().
        static const char* const titles[] = {"Name", "Born (local time)", "Place"};
        return QString::fromLatin1(titles[section]);
    }
    // The reset makes the view drop its selection and current row, so the caller has to choose a
    // row again. Sorting happens inside the reset, so the view sees only the finished order.
    void setRows(std::vector<std::size_t> rows) {
        beginResetModel();
        m_rows = std::move(rows);
        sortRows();
        endResetModel();
    }
    // A click on a column's header: names and places in the user's language's order, births by date and time.
    // The order stays through later filtering; until a header is clicked, the most recently saved come first.
    void sort(int column, Qt::SortOrder order) override {
        // The constructor sets the header's indicator to -1 before it turns sorting on; such a
        // column leaves the rows in their first order.
        if (column < 0 || column >= 3)
            return;
        m_sortColumn = column;
        m_order = order;
        emit layoutAboutToBeChanged();
        sortRows();
        emit layoutChanged();
    }
    // The row is not checked, so callers pass only rows the model has at that moment.
    std::size_t birthAt(int row) const { return m_rows[std::size_t(row)]; }

private:
    void sortRows() {
        if (m_sortColumn < 0)
            return;
        const auto less = [this](std::size_t a, std::size_t b) {
            const SavedBirth& x = m_births[a];
            const SavedBirth& y = m_births[b];
            switch (m_sortColumn) {
            case 0: return QString::localeAwareCompare(utf8(x.Name), utf8(y.Name)) < 0;
            case 1:
                // Compares the year first and goes on to the next field only on a tie, so 7:05
                // comes before 9:00 on the same day.
                return std::tie(x.Year, x.Month, x.Day, x.Hour, x.Minute, x.Second)
                       < std::tie(y.Year, y.Month, y.Day, y.Hour, y.Minute, y.Second);
            default: return QString::localeAwareCompare(placeText(x), placeText(y)) < 0;
            }
        };
        // Descending order swaps the arguments instead of negating the result. A negated test
        // would call equal births less than each other, which std::stable_sort does not allow;
        // swapped, equal births also keep their relative order.
        if (m_order == Qt::AscendingOrder)
            std::stable_sort(m_rows.begin(), m_rows.end(), less);
        else
            std::stable_sort(m_rows.begin(), m_rows.end(),
                             [&less](std::size_t a, std::size_t b) { return less(b, a); });
    }

    const std::vector<SavedBirth>& m_births;
    // Positions in m_births, not store ids; they are out of date as soon as that vector loses an
    // element.
    std::vector<std::size_t> m_rows;
    // -1 means that no column has been chosen.
    int m_sortColumn = -1;
    Qt::SortOrder m_order = Qt::AscendingOrder;
};

// The births are taken by value and moved into the dialog, which shows them in the order given.
// The exporter may be empty; exportSelected then does nothing.
frmOpenBirthData::frmOpenBirthData(std::vector<SavedBirth> births, BirthStore& store, MessageBoxes& messages,
                                   Exporter exporter, QWidget* parent)
    : QDialog(parent),
      m_births(std::move(births)),
      m_store(store),
      m_messages(messages),
      m_exporter(std::move(exporter)) {
    setObjectName(QStringLiteral("frmOpenBirthData"));
    setWindowTitle(QStringLiteral("Open Birth Data"));
    setWindowIcon(programIcon());
    setFont(verdana(8.25));

    auto* layout = new QVBoxLayout(this);
    auto* filterRow = new QHBoxLayout;
    auto* filterCaption = new QLabel(QStringLiteral("&Find:"), this);
    filterCaption->setObjectName(QStringLiteral("lblFilter"));
    txtFilter = new QLineEdit(this);
    txtFilter->setObjectName(QStringLiteral("txtFilter"));
    txtFilter->setPlaceholderText(QStringLiteral("Name or place"));
    txtFilter->setAccessibleName(QStringLiteral("Find a name or place"));
    txtFilter->setClearButtonEnabled(true);
    // The buddy gives the caption's Alt+F shortcut a target: the filter box.
    filterCaption->setBuddy(txtFilter);
    filterRow->addWidget(filterCaption);
    filterRow->addWidget(txtFilter, 1);
    layout->addLayout(filterRow);

    m_model = new PeopleModel(m_births, this);
    lstPeople = new QTreeView(this);
    lstPeople->setObjectName(QStringLiteral("lstPeople"));
    lstPeople->setAccessibleName(QStringLiteral("Saved people"));
    lstPeople->setRootIsDecorated(false);
    lstPeople->setUniformRowHeights(true);
    lstPeople->setAllColumnsShowFocus(true);
    lstPeople->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstPeople->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstPeople->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstPeople->setModel(m_model);
    lstPeople->header()->setStretchLastSection(true);
    lstPeople->setColumnWidth(0, 200);
    lstPeople->setColumnWidth(1, 190);
    lstPeople->installEventFilter(this);
    // A click on a header sorts by its column; at first no column is marked, the most recently saved first.
    lstPeople->header()->setSortIndicator(-1, Qt::AscendingOrder);
    lstPeople->setSortingEnabled(true);
    layout->addWidget(lstPeople, 1);
    lblNoMatch = new QLabel(this);
    lblNoMatch->setObjectName(QStringLiteral("lblNoMatch"));
    // The message repeats what the user typed, so it is shown as plain text and a typed tag is not
    // read as formatting.
    lblNoMatch->setTextFormat(Qt::PlainText);
    lblNoMatch->setWordWrap(true);
    lblNoMatch->hide();
    layout->addWidget(lblNoMatch);

    auto* buttons = new QHBoxLayout;
    cmdOpen = new QPushButton(QStringLiteral("&Open"), this);
    cmdOpen->setObjectName(QStringLiteral("cmdOpen"));
    // Enter in the filter box opens the current row through this default button.
    cmdOpen->setDefault(true);
    cmdDelete = new QPushButton(QStringLiteral("&Delete"), this);
    cmdDelete->setObjectName(QStringLiteral("cmdDelete"));
    cmdExport = new QPushButton(QStringLiteral("&Export Selected..."), this);
    cmdExport->setObjectName(QStringLiteral("cmdExport"));
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("cmdClose"));
    // An auto-default button becomes the default while it has focus, and Enter would then delete,
    // export or close. Switched off, Enter stays with Open.
    for (QPushButton* button : {cmdDelete, cmdExport, close})
        button->setAutoDefault(false);
    buttons->addWidget(cmdOpen);
    buttons->addWidget(cmdDelete);
    buttons->addWidget(cmdExport);
    buttons->addStretch(1);
    buttons->addWidget(close);
    layout->addLayout(buttons);

    connect(txtFilter, &QLineEdit::textChanged, this, &frmOpenBirthData::applyFilter);
    connect(cmdOpen, &QPushButton::clicked, this, &frmOpenBirthData::openSelected);
    connect(cmdDelete, &QPushButton::clicked, this, &frmOpenBirthData::deleteSelected);
    connect(cmdExport, &QPushButton::clicked, this, &frmOpenBirthData::exportSelected);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(lstPeople, &QTreeView::doubleClicked, this, &frmOpenBirthData::openSelected);
    txtFilter->installEventFilter(this);

    // Needs the model, the list and the three buttons in place. With no births it leaves all three
    // buttons disabled.
    selectFirst();
    txtFilter->setFocus();
    resize(720, 460);
}

frmOpenBirthData::~frmOpenBirthData() = default;

void frmOpenBirthData::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Take the keyboard at once, also where no window manager hands it over.
    activateWindow();
}

bool frmOpenBirthData::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // The arrows and page keys move through the list while the user types in the filter box.
    if (watched == txtFilter) {
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown: {
            // The list gets a copy of the key while focus stays in the filter box, and returning
            // true keeps the key from the box. The copy passes through this filter again with the
            // list as its target, where these keys match nothing and go on to the list.
            QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->text());
            QCoreApplication::sendEvent(lstPeople, &copy);
            return true;
        }
        default: break;
        }
    }
    // Only the list's Delete key removes births; in the filter box the same key edits the text.
    if (watched == lstPeople && key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier) {
        deleteSelected();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmOpenBirthData::applyFilter(const QString& text) {
    // The keys are built on the first filtering and reused while the user types. Only the counts
    // are compared, so code that alters births without changing their number must clear m_keys
    // itself.
    if (m_keys.size() != m_births.size()) {
        m_keys.clear();
        m_keys.reserve(m_births.size());
        // Found by name and place, and by the birth's year and date as the list shows them ("20 July 1985") or
        // as numbers ("1985-07-20", "20.7.1985").
        for (const SavedBirth& birth : m_births) {
            const QString month = birth.Month >= 1 && birth.Month <= 12
                                      ? QString::fromLatin1(MonthNames[birth.Month - 1])
                                      : QString();
            // For 20 July 1985 this gives "20 July 1985 1985-07-20 1985-07-20 20.7.1985 ". The
            // year appears both padded and plain in the numeric dates, so the year 476 is found as
            // "0476-07-20" and as "476-07-20".
            const QString dates = QStringLiteral("%1 %2 %3 %4-%5-%6 %3-%5-%6 %1.%7.%4 ")
                                      .arg(birth.Day)
                                      .arg(month)
                                      .arg(birth.Year)
                                      .arg(birth.Year, 4, 10, QLatin1Char('0'))
                                      .arg(birth.Month, 2, 10, QLatin1Char('0'))
                                      .arg(birth.Day, 2, 10, QLatin1Char('0'))
                                      .arg(birth.Month);
            // The dates go through the same function as the typed text below, so both sides are
            // compared in the same form.
            m_keys.push_back(birthSearchKey(birth) + birthSearchQuery(dates.toStdString()) + ' ');
        }
    }
    const std::string query = birthSearchQuery(text.toStdString());
    std::vector<std::size_t> rows;
    for (std::size_t i = 0; i < m_births.size(); ++i)
        if (birthMatches(m_keys[i], query))
            rows.push_back(i);
    // The rows are handed over in the order of m_births; the model sorts them again if a column
    // has been chosen.
    m_model->setRows(std::move(rows));
    selectFirst();
    // A filter that hides every birth says so, rather than leaving a blank list.
    const bool none = m_model->rowCount({}) == 0 && !m_births.empty();
    lblNoMatch->setText(none ? QStringLiteral("No saved birth matches '%1'.").arg(text.trimmed()) : QString());
    lblNoMatch->setVisible(none);
    lstPeople->setAccessibleDescription(lblNoMatch->text());
}

// Run after each reset of the rows, because the view has then lost its current row. The buttons
// follow whether there is a row to act on.
void frmOpenBirthData::selectFirst() {
    const bool any = m_model->rowCount({}) > 0;
    if (any)
        lstPeople->setCurrentIndex(m_model->index(0, 0));
    for (QPushButton* button : {cmdOpen, cmdDelete, cmdExport})
        button->setEnabled(any);
}

std::vector<std::size_t> frmOpenBirthData::selectedBirths() const {
    std::vector<int> rows;
    for (const QModelIndex& index : lstPeople->selectionModel()->selectedRows())
        rows.push_back(index.row());
    // The selection model may return rows in the order they were selected, so they are sorted to
    // run from top to bottom. This must happen before they become positions in m_births, which
    // need not follow the screen order.
    std::sort(rows.begin(), rows.end());
    std::vector<std::size_t> births;
    for (const int row : rows)
        births.push_back(m_model->birthAt(row));
    return births;
}

// Copies the births that pass the filter, in the order on screen.
std::vector<SavedBirth> frmOpenBirthData::shownBirths() const {
    std::vector<SavedBirth> shown;
    for (int row = 0; row < m_model->rowCount({}); ++row)
        shown.push_back(m_births[m_model->birthAt(row)]);
    return shown;
}

void frmOpenBirthData::openSelected() {
    // Uses the current row and not the selection, so with several rows selected one birth is
    // opened.
    const QModelIndex current = lstPeople->currentIndex();
    if (!current.isValid())
        return;
    m_chosen = m_births[m_model->birthAt(current.row())];
    accept();
}

// The store is changed before the list: if the removal fails, the message is shown and the list
// keeps its births. Any answer but Yes also leaves both as they were.
void frmOpenBirthData::deleteSelected() {
    const std::vector<std::size_t> selected = selectedBirths();
    if (selected.empty())
        return;
    const QString question =
        selected.size() == 1
            ? QStringLiteral("Delete the birth data of %1?").arg(utf8(m_births[selected.front()].Name).trimmed())
            : QStringLiteral("Delete the birth data of these %1 people?").arg(selected.size());
    if (m_messages.show(this, question, MessageIcon::Error, MessageButtons::YesNo) != MessageAnswer::Yes)
        return;
    // The store is given ids, because positions in m_births have a meaning only inside this
    // dialog.
    std::vector<std::int64_t> ids;
    for (const std::size_t i : selected)
        ids.push_back(m_births[i].Id);
    const StoreOutcome outcome = m_store.remove(ids);
    if (!outcome.Ok) {
        m_messages.show(this, utf8(outcome.Message), MessageIcon::Critical);
        return;
    }
    // Read before applyFilter, whose reset would lose it. It is -1 if there is no current row.
    const int firstRow = lstPeople->currentIndex().row();
    // The kept births are moved out one by one and m_births is replaced straight after. Until
    // applyFilter runs, the model's rows still hold the old positions, so nothing may read the
    // model in between.
    std::vector<SavedBirth> kept;
    for (std::size_t i = 0; i < m_births.size(); ++i)
        if (std::find(selected.begin(), selected.end(), i) == selected.end())
            kept.push_back(std::move(m_births[i]));
    m_births = std::move(kept);
    // Forces applyFilter to build keys for the births that remain.
    m_keys.clear();
    applyFilter(txtFilter->text());
    // The selection stays near where it was.
    const int rows = m_model->rowCount({});
    // If row 9 was current and 8 rows remain, row 7 is chosen; a saved -1 becomes row 0. This
    // replaces the first row that applyFilter has just picked.
    if (rows > 0)
        lstPeople->setCurrentIndex(m_model->index(std::clamp(firstRow, 0, rows - 1), 0));
    lstPeople->setFocus();
}

// Passes on copies of the selected births in screen order, and does not call the exporter when
// nothing is selected.
void frmOpenBirthData::exportSelected() {
    std::vector<SavedBirth> births;
    for (const std::size_t i : selectedBirths())
        births.push_back(m_births[i]);
    if (!births.empty() && m_exporter)
        m_exporter(births);
}
