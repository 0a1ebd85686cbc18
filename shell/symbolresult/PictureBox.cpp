#include "shell/symbolresult/PictureBox.h"

#include "shell/chrome/Keyboard.h"
#include "shell/chrome/SvgPicture.h"

#include <QAccessibleWidget>
#include <QImageReader>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

namespace {
// A clickable picture is a button to screen readers, with a press action; any other is a graphic.
class PictureBoxAccessible final : public QAccessibleWidget {
public:
    explicit PictureBoxAccessible(PictureBox* picture) : QAccessibleWidget(picture) {}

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
    PictureBox* picture() const { return static_cast<PictureBox*>(widget()); }
};

QAccessibleInterface* pictureBoxAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("PictureBox") && object && object->isWidgetType())
        return new PictureBoxAccessible(static_cast<PictureBox*>(object));
    return nullptr;
}
}  // namespace

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(&pictureBoxAccessible);
        return true;
    }();
    (void)accessibleInstalled;
}

void PictureBox::setSource(const QString& path) {
    m_source = path;
    delete m_renderer;
    m_renderer = nullptr;
    update();
}

bool PictureBox::hasPicture() const {
    return !m_source.isEmpty() && renderer().isValid();
}

QSvgRenderer& PictureBox::renderer() const {
    if (!m_renderer)
        m_renderer = new QSvgRenderer(m_source, const_cast<PictureBox*>(this));
    return *m_renderer;
}

QPixmap PictureBox::prerendered() const {
    const qreal ratio = devicePixelRatioF();
    const int wholeRatio = qRound(ratio);
    if (m_source.isEmpty() || wholeRatio < 1 || ratio != qreal(wholeRatio))
        return {};
    const QSize pixels = size() * wholeRatio;
    // Kept in the pixmap cache, which lets it go with the window.
    const QString file = prerenderedScreenPictureFile(m_source, wholeRatio);
    QPixmap drawn;
    if (!QPixmapCache::find(file, &drawn)) {
        // A box of another size than the picture's own (or a ratio the build drew none for) draws the vectors.
        QImageReader reader(file);
        if (reader.size() != pixels)
            return {};
        drawn = QPixmap::fromImage(reader.read());
        drawn.setDevicePixelRatio(wholeRatio);
        QPixmapCache::insert(file, drawn);
    }
    return drawn.size() == pixels ? drawn : QPixmap();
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
        if (!event->isAutoRepeat())
            emit clicked();
        return;
    }
    QWidget::keyPressEvent(event);
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (const QPixmap drawn = prerendered(); !drawn.isNull()) {
        painter.drawPixmap(QPointF(0, 0), drawn);
    } else if (hasPicture()) {
        // The painter works in device-independent pixels; the renderer draws the vectors at the device's
        // resolution, so nothing is scaled from a bitmap.
        paintSvgPicture(renderer(), painter, QRectF(rect()));
    }
    if (m_clickable && showsFocusFrame(this))
        paintFocusFrame(painter, this, rect());
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QWidget::mouseReleaseEvent(event);
}
