#include "astrology/windows/frmPlaceChooser.h"

#include "astrology/logic/PlaceCoordinates.h"
#include "shell/chrome/ProgramLook.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
QString utf8(const std::string& text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Where each row keeps the index of its place, and the numbers its numeric columns sort by.
constexpr int PlaceIndexRole = Qt::UserRole;
constexpr int SortKeyRole = Qt::UserRole + 1;

// A row that sorts its numeric columns (population, latitude, longitude) by number, the others by text in the
// user's language's order.
class PlaceRow final : public QTreeWidgetItem {
public:
    PlaceRow(QTreeWidget* list, const QStringList& cells) : QTreeWidgetItem(list, cells) {}
    bool operator<(const QTreeWidgetItem& other) const override {
        const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
        const QVariant mine = data(column, SortKeyRole);
        const QVariant theirs = other.data(column, SortKeyRole);
        if (mine.isValid() && theirs.isValid())
            return mine.toDouble() < theirs.toDouble();
        return QString::localeAwareCompare(text(column), other.text(column)) < 0;
    }
};
}  // namespace

QString frmPlaceChooser::coordinateText(double value, bool isLatitude) {
    const DegreesMinutes dm = toDegreesMinutes(value, isLatitude ? 89 : 179);
    const QChar hemisphere = isLatitude ? (dm.Negative ? u'S' : u'N') : (dm.Negative ? u'W' : u'E');
    return QStringLiteral("%1° %2′ %3").arg(dm.Degrees).arg(dm.Minutes, 2, 10, QLatin1Char('0')).arg(hemisphere);
}

QString frmPlaceChooser::countText(std::size_t count, const QString& query) {
    return QStringLiteral("%1 places match '%2'. Choose the place of birth:").arg(count).arg(query);
}

frmPlaceChooser::frmPlaceChooser(const std::vector<AtlasPlace>& places, const QString& query,
                                 const QStringList& zoneTexts, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("frmPlaceChooser"));
    setWindowTitle(QStringLiteral("Quillon Sabian Symbols"));
    setWindowIcon(programIcon());
    setFont(verdana(8.25));

    auto* layout = new QVBoxLayout(this);
    auto* caption = new QLabel(countText(places.size(), query), this);
    caption->setObjectName(QStringLiteral("lblChoose"));
    caption->setTextFormat(Qt::PlainText);
    layout->addWidget(caption);

    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("lstPlaces"));
    m_list->setAccessibleName(QStringLiteral("Matching places"));
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setColumnCount(ColumnCount);
    m_list->setHeaderLabels({QStringLiteral("Place"), QStringLiteral("Region"), QStringLiteral("Country"),
                             QStringLiteral("Population"), QStringLiteral("Latitude"), QStringLiteral("Longitude"),
                             QStringLiteral("Zone")});
    caption->setBuddy(m_list);
    const QLocale locale;
    for (std::size_t i = 0; i < places.size(); ++i) {
        const AtlasPlace& place = places[i];
        const QString zone = qsizetype(i) < zoneTexts.size() ? zoneTexts[qsizetype(i)] : utf8(place.Zone);
        const QString population = place.Population > 0 ? locale.toString(qlonglong(place.Population)) : QString();
        QStringList cells(ColumnCount);
        // A row found by another of the place's names says so: "Chattogram (also called Islamabad)".
        cells[PlaceColumn] = place.MatchedName.empty()
                                 ? utf8(place.Name)
                                 : QStringLiteral("%1 (also called %2)").arg(utf8(place.Name), utf8(place.MatchedName));
        cells[RegionColumn] = utf8(place.Region);
        cells[CountryColumn] = utf8(place.Country);
        cells[PopulationColumn] = population;
        cells[LatitudeColumn] = coordinateText(place.Latitude, true);
        cells[LongitudeColumn] = coordinateText(place.Longitude, false);
        cells[ZoneColumn] = zone;
        auto* row = new PlaceRow(m_list, cells);
        row->setData(PlaceColumn, PlaceIndexRole, int(i));
        row->setData(PopulationColumn, SortKeyRole, double(place.Population));
        row->setData(LatitudeColumn, SortKeyRole, place.Latitude);
        row->setData(LongitudeColumn, SortKeyRole, place.Longitude);
        // Each cell reads its own text to a screen reader (which names the column), the population as such.
        for (int column = 0; column < ColumnCount; ++column)
            row->setData(column, Qt::AccessibleTextRole, cells[column]);
        if (!population.isEmpty())
            row->setData(PopulationColumn, Qt::AccessibleTextRole, QStringLiteral("population ") + population);
    }
    // At first the rows stand in the atlas's order (places matched by their own name first, each kind most
    // populous first), the order `sabian places` numbers them in for --place-index; no column is marked as
    // sorted until the user clicks a header.
    m_list->header()->setSortIndicator(-1, Qt::AscendingOrder);
    m_list->setSortingEnabled(true);
    m_list->header()->setSectionsClickable(true);
    m_list->header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Each column as wide as its widest cell or header, and a gap of two average characters more, so that the
    // columns stay apart at any scale and with any font fallback for the degree and minute signs.
    const int gap = 2 * m_list->fontMetrics().averageCharWidth();
    for (int column = 0; column < ColumnCount; ++column) {
        m_list->resizeColumnToContents(column);
        const int header = m_list->header()->sectionSizeHint(column);
        m_list->setColumnWidth(column, std::max(m_list->columnWidth(column), header) + gap);
    }
    layout->addWidget(m_list);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Use This Place"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &frmPlaceChooser::choose);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Enter on a row, or a double click, picks it.
    connect(m_list, &QTreeWidget::itemActivated, this, &frmPlaceChooser::choose);

    if (m_list->topLevelItemCount() > 0)
        m_list->setCurrentItem(m_list->topLevelItem(0));
    m_list->setFocus();

    int width = 0;
    for (int column = 0; column < ColumnCount; ++column)
        width += m_list->columnWidth(column);
    const int rows = std::min(m_list->topLevelItemCount(), 12);
    const int rowHeight = m_list->topLevelItemCount() > 0 ? m_list->visualItemRect(m_list->topLevelItem(0)).height()
                                                          : 20;
    const QScreen* shownOn = parent ? parent->screen() : screen();
    const QRect area = shownOn ? shownOn->availableGeometry() : QRect(0, 0, 1200, 800);
    resize(std::min(width + 40, area.width() * 9 / 10),
           std::min(rows * rowHeight + m_list->header()->sizeHint().height() + 110, area.height() * 3 / 4));
}

void frmPlaceChooser::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Take the keyboard at once, also where no window manager hands it over.
    activateWindow();
}

void frmPlaceChooser::choose() {
    const QTreeWidgetItem* current = m_list->currentItem();
    if (!current)
        return;
    m_chosen = current->data(PlaceColumn, PlaceIndexRole).toInt();
    accept();
}
