#include "astrology/windows/frmPlaceChooser.h"

#include "astrology/logic/PlaceCoordinates.h"
#include "shell/chrome/ProgramLook.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
QString utf8(const std::string& text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}
}  // namespace

QString frmPlaceChooser::coordinateText(double value, bool isLatitude) {
    const DegreesMinutes dm = To_Degrees_Minutes(value, isLatitude ? 89 : 179);
    const QChar hemisphere = isLatitude ? (dm.Negative ? u'S' : u'N') : (dm.Negative ? u'W' : u'E');
    return QStringLiteral("%1° %2′ %3").arg(dm.Degrees).arg(dm.Minutes, 2, 10, QLatin1Char('0')).arg(hemisphere);
}

frmPlaceChooser::frmPlaceChooser(const std::vector<AtlasPlace>& places, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmPlaceChooser"));
    setWindowTitle(QStringLiteral("Quillon Sabian Symbols"));
    setWindowIcon(programIcon());
    setFont(verdana(8.25));

    auto* layout = new QVBoxLayout(this);
    auto* caption = new QLabel(QStringLiteral("Several places match. Choose the place of birth:"), this);
    caption->setObjectName(QStringLiteral("lblChoose"));
    layout->addWidget(caption);

    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("lstPlaces"));
    m_list->setAccessibleName(QStringLiteral("Matching places"));
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setHeaderLabels({QStringLiteral("Place"), QStringLiteral("Region"), QStringLiteral("Country"),
                             QStringLiteral("Latitude"), QStringLiteral("Longitude"), QStringLiteral("Zone")});
    caption->setBuddy(m_list);
    for (const AtlasPlace& place : places) {
        // A row found by another of the place's names says so: "Chattogram (also called Islamabad)".
        const QString name = place.MatchedName.empty()
                                 ? utf8(place.Name)
                                 : QStringLiteral("%1 (also called %2)").arg(utf8(place.Name), utf8(place.MatchedName));
        const QStringList cells = {name,
                                   utf8(place.Region),
                                   utf8(place.Country),
                                   coordinateText(place.Latitude, true),
                                   coordinateText(place.Longitude, false),
                                   utf8(place.Zone)};
        auto* row = new QTreeWidgetItem(m_list, cells);
        // One sentence per row for screen readers, the empty region left out.
        QStringList spoken = cells;
        spoken.removeAll(QString());
        for (int column = 0; column < cells.size(); ++column)
            row->setData(column, Qt::AccessibleTextRole, spoken.join(QStringLiteral(", ")));
    }
    for (int column = 0; column < m_list->columnCount(); ++column)
        m_list->resizeColumnToContents(column);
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
    for (int column = 0; column < m_list->columnCount(); ++column)
        width += m_list->columnWidth(column);
    const int rows = std::min(m_list->topLevelItemCount(), 12);
    const int rowHeight = m_list->topLevelItemCount() > 0 ? m_list->visualItemRect(m_list->topLevelItem(0)).height() : 20;
    resize(std::min(width + 40, 900), std::min(rows * rowHeight + m_list->header()->sizeHint().height() + 110, 600));
}

void frmPlaceChooser::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Take the keyboard at once, also where no window manager hands it over.
    activateWindow();
}

void frmPlaceChooser::choose() {
    const QModelIndex current = m_list->currentIndex();
    if (!current.isValid())
        return;
    m_chosen = current.row();
    accept();
}
