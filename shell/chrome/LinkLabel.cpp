#include "shell/chrome/LinkLabel.h"

#include "shell/chrome/Keyboard.h"
#include "shell/chrome/ProgramLook.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <QTextLayout>

#include <cmath>
#include <limits>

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
        if (kind == QAccessible::Name && label()->accessibleName().isEmpty())
            return label()->text();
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

LinkLabel::LinkLabel(const QString& text, QWidget* parent) : QWidget(parent), m_text(text) {
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(&linkLabelAccessible);
        return true;
    }();
    (void)accessibleInstalled;
    setCursor(linkPointer());
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

LinkLabel::~LinkLabel() = default;

void LinkLabel::setText(const QString& text) {
    if (text == m_text)
        return;
    m_text = text;
    textChanged();
    if (QAccessible::isActive()) {
        QAccessibleEvent changed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

void LinkLabel::setAlignment(Qt::Alignment alignment) {
    if (alignment == m_alignment)
        return;
    m_alignment = alignment;
    textChanged();
}

void LinkLabel::setWordWrap(bool wrap) {
    if (wrap == m_wordWrap)
        return;
    m_wordWrap = wrap;
    // A wrapping text is as tall as its width makes it.
    QSizePolicy policy = sizePolicy();
    policy.setHeightForWidth(wrap);
    setSizePolicy(policy);
    textChanged();
}

void LinkLabel::textChanged() {
    m_layout.reset();
    m_sizeHint = QSize();
    updateGeometry();
    update();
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

// Line by line as a label's text document lays out its text: each line `width` wide (one unbounded line
// without wrapping), placed at whole-pixel heights from the top.
qreal LinkLabel::layOut(qreal width) const {
    if (m_layout && width == m_layoutWidth)
        return m_layoutHeight;
    if (!m_layout) {
        m_layout = std::make_unique<QTextLayout>(m_text, font());
        m_layout->setCacheEnabled(true);
    }
    QTextOption option(m_alignment & Qt::AlignHorizontal_Mask);
    option.setWrapMode(m_wordWrap && width >= 0 ? QTextOption::WordWrap : QTextOption::ManualWrap);
    option.setTextDirection(layoutDirection());
    m_layout->setTextOption(option);
    qreal top = 0;
    m_layout->beginLayout();
    for (QTextLine line = m_layout->createLine(); line.isValid(); line = m_layout->createLine()) {
        if (width >= 0)
            line.setLineWidth(width);
        else
            line.setNumColumns(std::numeric_limits<int>::max() / 2);
        line.setPosition(QPointF(0, top));
        top += std::ceil(line.ascent() + line.descent() + line.leading());
    }
    m_layout->endLayout();
    m_layoutWidth = width;
    m_layoutHeight = top;
    return top;
}

QSize LinkLabel::textSize(int width) const {
    // Without wrapping the lines and their widths are the same at any width: the layout at hand will do.
    const qreal height = layOut(m_wordWrap ? qreal(width) : (m_layout ? m_layoutWidth : -1));
    // Without a width to wrap at, the text is as wide as its longest line.
    qreal textWidth = width;
    if (!m_wordWrap || width < 0) {
        textWidth = 0;
        for (int i = 0; i < m_layout->lineCount(); ++i)
            textWidth = std::max(textWidth, m_layout->lineAt(i).naturalTextWidth());
    }
    return {int(std::ceil(textWidth)), int(std::ceil(height))};
}

QSize LinkLabel::sizeHint() const {
    if (!m_sizeHint.isValid())
        m_sizeHint = textSize(-1);
    return m_sizeHint;
}

QSize LinkLabel::minimumSizeHint() const {
    return m_wordWrap ? QSize(0, textSize(0).height()) : sizeHint();
}

bool LinkLabel::hasHeightForWidth() const {
    return m_wordWrap;
}

int LinkLabel::heightForWidth(int width) const {
    return m_wordWrap ? textSize(width).height() : QWidget::heightForWidth(width);
}

bool LinkLabel::event(QEvent* event) {
    if (m_link && claimActivationKey(event))
        return true;
    return QWidget::event(event);
}

void LinkLabel::changeEvent(QEvent* event) {
    // (A widget hears of a font change when it is polished too, with the font it already had.)
    if ((event->type() == QEvent::FontChange && !(m_layout && m_layout->font() == font()))
        || event->type() == QEvent::LayoutDirectionChange)
        textChanged();
    QWidget::changeEvent(event);
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
    if (m_link && isActivationKey(event)) {
        // A held key acts once.
        event->accept();
        if (!event->isAutoRepeat())
            activate();
        return;
    }
    QWidget::keyPressEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QWidget::mouseReleaseEvent(event);
}

void LinkLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect area = contentsRect();
    const qreal height = layOut(area.width());
    // A text shorter than the label sits at its top, middle or bottom; a longer one starts at the top.
    qreal top = 0;
    if (m_alignment & Qt::AlignVCenter)
        top = std::max((area.height() - height) / 2, qreal(0));
    else if (m_alignment & Qt::AlignBottom)
        top = std::max(area.height() - height, qreal(0));
    QStyleOption option;
    option.initFrom(this);
    // On whole pixels, as a label places its text document: the text keeps its crispness.
    const QRect placed = QRectF(area.x(), area.y() + top, area.width(), area.height()).toAlignedRect();
    painter.save();
    painter.translate(placed.topLeft());
    painter.setClipRect(QRect(QPoint(0, 0), placed.size()));
    painter.setPen(isEnabled() ? option.palette.color(foregroundRole()) : option.palette.color(QPalette::Text));
    m_layout->draw(&painter, QPointF(0, 0));
    painter.restore();
    if (m_link && showsFocusFrame(this))
        paintFocusFrame(painter, this, rect());
}
