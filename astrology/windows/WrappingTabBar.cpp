#include "astrology/windows/WrappingTabBar.h"

#include <QStyleOptionFocusRect>
#include <QStyleOptionTab>
#include <QStylePainter>

WrappingTabBar::WrappingTabBar(QWidget* parent) : QTabBar(parent) {
    setExpanding(true);
    setUsesScrollButtons(false);
    setElideMode(Qt::ElideNone);
    setDrawBase(false);
}

int WrappingTabBar::longestWordWidth(int index) const {
    int widest = 0;
    for (const QString& word : tabText(index).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        widest = qMax(widest, fontMetrics().horizontalAdvance(word));
    return widest;
}

QSize WrappingTabBar::tabSizeHint(int index) const {
    const int tabs = qMax(1, count());
    int tabWidth = width() / tabs;
    const int margins = tabWidth - captionArea(QRect(0, 0, tabWidth, height())).width();
    int widest = 0;
    for (int i = 0; i < count(); ++i)
        widest = qMax(widest, longestWordWidth(i));
    if (widest + margins > tabWidth) {
        // Each tab its longest word and an equal part of what is left.
        int words = 0;
        for (int i = 0; i < count(); ++i)
            words += longestWordWidth(i) + margins;
        tabWidth = longestWordWidth(index) + margins + qMax(0, width() - words) / tabs;
    }
    // Tall enough for the wrapped caption, and never lower than the bar itself.
    const QRect caption = captionArea(QRect(0, 0, tabWidth, height()));
    const QRect needed = fontMetrics().boundingRect(
        QRect(0, 0, caption.width(), 1000), Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, tabText(index));
    const int padding = height() - caption.height();
    return {tabWidth, qMax(height(), needed.height() + padding)};
}

QSize WrappingTabBar::minimumTabSizeHint(int index) const {
    return tabSizeHint(index);
}

QRect WrappingTabBar::captionArea(const QRect& tab) const {
    // A narrow margin, so that two words of a caption fit on one line of a seventh of the strip.
    const int margin = qMax(3, fontMetrics().averageCharWidth() / 2);
    return tab.adjusted(margin, margin, -margin, -margin);
}

void WrappingTabBar::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    auto paintTab = [&](int index) {
        QStyleOptionTab option;
        initStyleOption(&option, index);
        option.text.clear();
        painter.drawControl(QStyle::CE_TabBarTabShape, option);
        const QRect caption = captionArea(option.rect);
        painter.drawItemText(caption, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, option.palette,
                             isTabEnabled(index), tabText(index), QPalette::WindowText);
        if (hasFocus() && index == currentIndex()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = caption;
            painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
        }
    };
    // The selected tab last, so that its raised shape lies over its neighbours.
    for (int index = 0; index < count(); ++index)
        if (index != currentIndex())
            paintTab(index);
    if (currentIndex() >= 0)
        paintTab(currentIndex());
}
