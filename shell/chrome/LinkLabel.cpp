#include "LinkLabel.h"

#include "Keyboard.h"
#include "ProgramLook.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTextDocumentFragment>

namespace {
// A link label for screen readers: role Link with a press action, named by its text.
class LinkLabelAccessible final : public QAccessibleWidget {
public:
    explicit LinkLabelAccessible(LinkLabel* label) : QAccessibleWidget(label) {}

    QAccessible::Role role() const override {
        return label()->actsAsLink() ? QAccessible::Link : QAccessible::StaticText;
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.linked = label()->actsAsLink();
        return state;
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && label()->accessibleName().isEmpty()) {
            const QString text = label()->text();
            return Qt::mightBeRichText(text) && label()->textFormat() != Qt::PlainText
                       ? QTextDocumentFragment::fromHtml(text).toPlainText()
                       : text;
        }
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (label()->actsAsLink())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& name) override {
        if (name == pressAction() && label()->actsAsLink())
            label()->activate();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    LinkLabel* label() const { return static_cast<LinkLabel*>(widget()); }
};

QAccessibleInterface* linkLabelAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("LinkLabel") && object && object->isWidgetType())
        return new LinkLabelAccessible(static_cast<LinkLabel*>(object));
    return nullptr;
}
}  // namespace

LinkLabel::LinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(&linkLabelAccessible);
        return true;
    }();
    (void)accessibleInstalled;
    setCursor(linkPointer());
    setFocusPolicy(Qt::StrongFocus);
}

void LinkLabel::setActsAsLink(bool link) {
    m_link = link;
    if (link) {
        setCursor(linkPointer());
        setFocusPolicy(Qt::StrongFocus);
    } else {
        unsetCursor();
        setFocusPolicy(Qt::NoFocus);
    }
    update();
}

void LinkLabel::activate() {
    emit clicked();
}

bool LinkLabel::event(QEvent* event) {
    if (m_link && claimActivationKey(event))
        return true;
    return QLabel::event(event);
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
    if (m_link && isActivationKey(event)) {
        // A held key acts once.
        event->accept();
        if (!event->isAutoRepeat())
            activate();
        return;
    }
    QLabel::keyPressEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

void LinkLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (m_link && showsFocusFrame(this)) {
        QPainter painter(this);
        paintFocusFrame(painter, this, rect());
    }
}
