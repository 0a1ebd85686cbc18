/*
 * Draws a chart as a wheel and lets the user pick its points by mouse or keyboard. Hit testing,
 * the focus ring and pointCentre each ask wheelPointPlaces for the places at the window's present
 * size, so they agree after a resize. m_current indexes both those places and m_texts, so the two
 * must be in the same order. Picking a point updates the spoken name and repaints, and
 * pointActivated tells the owner.
 */
#include "astrology/windows/frmChartWheel.h"

#include "wheel/WheelPainter.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cmath>

frmChartWheel::frmChartWheel(const WheelChart& chart, const QStringList& pointTexts, QWidget* parent)
    : QWidget(parent), m_chart(chart), m_texts(pointTexts) {
    setObjectName(QStringLiteral("frmChartWheel"));
    setWindowTitle(QStringLiteral("Chart Wheel"));
    setMinimumSize(MinimumSide, MinimumSide);
    setFocusPolicy(Qt::StrongFocus);
    // Qt no longer clears the background with this set, so paintEvent has to cover the whole
    // widget; its white fill does that.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(false);
    setAccessibleDescription(QStringLiteral("The points of the chart in order: ") + m_texts.join(QStringLiteral("; "))
                             + QLatin1Char('.')
                             + QStringLiteral(" The arrow keys move between them; Enter shows a point's symbols."));
    updateSpokenName();
}

QSize frmChartWheel::sizeHint() const {
    return QSize(720, 720);
}

QRectF frmChartWheel::wheelArea() const {
    return QRectF(rect());
}

// Where glyphs overlap, the nearest centre wins: at 8 pixels from one and 5 from another, both of
// radius 12, the second is returned. On a tie the earlier point stays.
int frmChartWheel::pointAt(const QPointF& position) const {
    const std::vector<WheelPointPlace> places = wheelPointPlaces(wheelArea(), m_chart, this);
    int nearest = -1;
    double nearestDistance = 0.0;
    for (std::size_t i = 0; i < places.size(); ++i) {
        const QPointF offset = position - places[i].Centre;
        const double distance = std::hypot(offset.x(), offset.y());
        if (distance <= places[i].Radius && (nearest < 0 || distance < nearestDistance)) {
            nearest = int(i);
            nearestDistance = distance;
        }
    }
    return nearest;
}

QPointF frmChartWheel::pointCentre(int index) const {
    const std::vector<WheelPointPlace> places = wheelPointPlaces(wheelArea(), m_chart, this);
    // An index without a place gives the point (0, 0).
    return index >= 0 && std::size_t(index) < places.size() ? places[std::size_t(index)].Centre : QPointF();
}

// An index out of range or already current changes nothing, and pointActivated is not emitted from
// here.
void frmChartWheel::setCurrentPoint(int index) {
    if (index < 0 || index >= pointCount() || index == m_current)
        return;
    m_current = index;
    updateSpokenName();
    update();
}

void frmChartWheel::updateSpokenName() {
    const QString name = QStringLiteral("Chart wheel")
                         + (m_current < pointCount() ? QStringLiteral(", ") + m_texts[m_current] : QString());
    setAccessibleName(name);
    if (QAccessible::isActive()) {
        QAccessibleEvent changed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

void frmChartWheel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    paintWheel(painter, wheelArea(), m_chart);
    // The focus mark: a ring round the current point's glyph, in a blue that also reads as a dark grey.
    if (hasFocus() && m_current < pointCount()) {
        const std::vector<WheelPointPlace> places = wheelPointPlaces(wheelArea(), m_chart, this);
        // Checked apart from pointCount, which counts the texts and not the places.
        if (std::size_t(m_current) < places.size()) {
            const WheelPointPlace& place = places[std::size_t(m_current)];
            painter.setRenderHint(QPainter::Antialiasing);
            QPen pen(QColor(0x1a, 0x4f, 0xc4));
            // A sixth of the glyph's radius, at least 2 pixels: radius 18 gives a pen of 3. The
            // ring is then drawn at 21, so its inner edge at 19.5 clears the glyph.
            pen.setWidthF(std::max(2.0, place.Radius / 6.0));
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(place.Centre, place.Radius + pen.widthF(), place.Radius + pen.widthF());
        }
    }
}

void frmChartWheel::keyPressEvent(QKeyEvent* event) {
    const int count = pointCount();
    // Without points the remainders below would divide by zero.
    if (count == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down: setCurrentPoint((m_current + 1) % count); break;
    case Qt::Key_Left:
    // Adding count first keeps the step back from going negative: from 0 of 12 points, (0 + 12 -
    // 1) % 12 = 11.
    case Qt::Key_Up: setCurrentPoint((m_current + count - 1) % count); break;
    case Qt::Key_Home: setCurrentPoint(0); break;
    case Qt::Key_End: setCurrentPoint(count - 1); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: emit pointActivated(m_current); break;
    // Returns before accept(), so that keys not used here can travel on to the parent.
    default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}

void frmChartWheel::mousePressEvent(QMouseEvent* event) {
    const int index = event->button() == Qt::LeftButton ? pointAt(event->position()) : -1;
    if (index < 0) {
        QWidget::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    m_current = index;
    updateSpokenName();
    update();
    // Emitted last, so that a slot that calls currentPoint() already gets the new point. A click
    // on the current point emits it too.
    emit pointActivated(index);
}

bool frmChartWheel::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int index = pointAt(help->pos());
        if (index >= 0 && index < pointCount())
            QToolTip::showText(help->globalPos(), m_texts[index], this);
        else
            QToolTip::hideText();
        return true;
    }
    // The ring is drawn only with focus, so gaining or losing it needs a repaint.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        update();
    return QWidget::event(event);
}
