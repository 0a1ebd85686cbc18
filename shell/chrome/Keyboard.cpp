/*
 * Decides which key presses activate a focused control and draws the marks that show keyboard
 * focus. LinkLabel relies on isActivationKey both when it claims a key and when it handles the
 * press, so the two steps agree. showsFocusFrame is the shared test behind the dotted frame and
 * the overlay mark.
 */
#include "shell/chrome/Keyboard.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPen>
#include <QWidget>

bool isActivationKey(const QKeyEvent* event) {
    // Shift and the keypad flag are not in this mask, so Shift+Enter and the keypad's Enter still
    // count.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: return true;
    default: return false;
    }
}

bool claimActivationKey(QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride || !isActivationKey(static_cast<QKeyEvent*>(event)))
        return false;
    // Accepting the override makes Qt deliver the key as an ordinary press; the action itself
    // waits for that press.
    event->accept();
    return true;
}

bool showsFocusFrame(const QWidget* widget) {
    return widget->hasFocus() && widget->window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

void paintFocusFrame(QPainter& painter, const QWidget* widget, const QRect& rect) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(widget->palette().color(QPalette::WindowText), 1, Qt::DotLine);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // A one-pixel outline reaches one pixel past the given size: for a width of 100, 99 is passed
    // and columns 0 to 99 are drawn.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.restore();
}

namespace {
// Lies over the whole box (above its viewport and scroll bars), lets the mouse through, and paints only the
// frame, only while the box shows keyboard focus.
class FocusMark final : public QWidget {
public:
    explicit FocusMark(QWidget* box) : QWidget(box), m_box(box) {
        setObjectName(QStringLiteral("focusMark"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(box->rect());
        box->installEventFilter(this);
        raise();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_box) {
            switch (event->type()) {
            // No layout manages the mark, so it must follow the box's size here.
            case QEvent::Resize: setGeometry(m_box->rect()); break;
            case QEvent::FocusIn:
            case QEvent::FocusOut:
                raise();
                update();
                break;
            default: break;
            }
        }
        return QWidget::eventFilter(watched, event);
    }
    void paintEvent(QPaintEvent*) override {
        if (!showsFocusFrame(m_box))
            return;
        QPainter painter(this);
        QPen pen(m_box->palette().color(QPalette::Highlight), 2);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        // The two-pixel pen is centred on its path: at width 100 the path runs from 1 to 99 and
        // the stroke stays within 0 to 100.
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }

private:
    QWidget* m_box;
};
}  // namespace

void addFocusMark(QWidget* box) {
    // The box owns the mark as its parent and deletes it.
    new FocusMark(box);
}

void chainTabOrder(const QList<QWidget*>& widgets) {
    QWidget* previous = nullptr;
    for (QWidget* widget : widgets) {
        if (!widget)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, widget);
        // Nulls never get here, so A, null, C links A directly to C.
        previous = widget;
    }
}
