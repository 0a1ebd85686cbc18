/*
 * Draws a vector picture over the whole widget and lets it act as a button. setSource loads the
 * renderer that paintEvent draws from, while setClickable governs keyboard focus, activation keys,
 * the focus frame and what screen readers are told. Mouse, keyboard and screen reader presses all
 * end in the same clicked() signal.
 */
#include "PictureBox.h"

#include "Keyboard.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

namespace {
// A clickable picture is a button to screen readers, with a press action; any other is a graphic.
class PictureBoxAccessible final : public QAccessibleWidget {
public:
    explicit PictureBoxAccessible(PictureBox* picture) : QAccessibleWidget(picture) {}

    // Worked out on each call, so a later setClickable is reflected without a new accessible
    // object.
    QAccessible::Role role() const override {
        return picture()->isClickable() ? QAccessible::Button : QAccessible::Graphic;
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (picture()->isClickable())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& name) override {
        if (name == pressAction() && picture()->isClickable())
            emit picture()->clicked();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    // The cast holds because the factory below creates this object only for the class name
    // PictureBox.
    PictureBox* picture() const { return static_cast<PictureBox*>(widget()); }
};

// Qt may ask about any class; a null answer lets it try other factories or a base class.
QAccessibleInterface* pictureBoxAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("PictureBox") && object && object->isWidgetType())
        return new PictureBoxAccessible(static_cast<PictureBox*>(object));
    return nullptr;
}
}  // namespace

PictureBox::PictureBox(QWidget* parent) : QWidget(parent), m_renderer(new QSvgRenderer(this)) {
    // The static's initialiser runs once, so the factory is installed with the first picture and
    // not again for later ones.
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(&pictureBoxAccessible);
        return true;
    }();
    (void)accessibleInstalled;
}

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

void PictureBox::setClickable(bool clickable) {
    m_clickable = clickable;
    setFocusPolicy(clickable ? Qt::StrongFocus : Qt::NoFocus);
    update();
}

bool PictureBox::event(QEvent* event) {
    if (m_clickable && claimActivationKey(event))
        return true;
    return QWidget::event(event);
}

void PictureBox::keyPressEvent(QKeyEvent* event) {
    if (m_clickable && isActivationKey(event)) {
        // A held key acts once.
        event->accept();
        // Repeats are accepted as well but emit nothing, so they do not travel on to the parent
        // widget.
        if (!event->isAutoRepeat())
            emit clicked();
        return;
    }
    QWidget::keyPressEvent(event);
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (hasPicture()) {
        // The painter works in device-independent pixels; the renderer draws the vectors at the device's
        // resolution, so nothing is scaled from a bitmap.
        painter.setRenderHint(QPainter::Antialiasing);
        m_renderer->render(&painter, QRectF(rect()));
    }
    // Painted last, so the frame lies over the picture.
    if (m_clickable && showsFocusFrame(this))
        paintFocusFrame(painter, this, rect());
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    // Qt sends the release here even when the pointer has left the widget, so dragging off before
    // letting go cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    // This still runs after clicked(), so a connected slot must not destroy the box directly.
    QWidget::mouseReleaseEvent(event);
}
