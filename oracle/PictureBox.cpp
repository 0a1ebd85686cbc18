#include "PictureBox.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

PictureBox::PictureBox(QWidget* parent) : QWidget(parent), m_renderer(new QSvgRenderer(this)) {}

void PictureBox::setSource(const QString& path) {
    m_source = path;
    if (path.isEmpty())
        m_renderer->load(QByteArray());
    else
        m_renderer->load(path);
    update();
}

bool PictureBox::hasPicture() const {
    return !m_source.isEmpty() && m_renderer->isValid();
}

void PictureBox::paintEvent(QPaintEvent*) {
    if (!hasPicture())
        return;
    // The painter works in device-independent pixels; the renderer draws the vectors at the device's
    // resolution, so nothing is scaled from a bitmap.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    m_renderer->render(&painter, QRectF(rect()));
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QWidget::mouseReleaseEvent(event);
}
