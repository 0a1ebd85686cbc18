#pragma once
#include <QTabBar>

// A tab bar whose tabs share its width equally and fill its height, with the captions word-wrapped inside
// them, so that seven long captions ("Sabian Symbol For Mercury") all stay visible in a narrow window. When an
// equal share is too narrow for some caption's longest word (thirteen tabs of a full chart), each tab takes
// the width of its longest word and the rest of the strip is shared out, so that no word is cut.
class WrappingTabBar final : public QTabBar {
    Q_OBJECT
public:
    explicit WrappingTabBar(QWidget* parent);

protected:
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override;
    void paintEvent(QPaintEvent* event) override;

private:
    QRect captionArea(const QRect& tab) const;
    // The width of the caption's longest word, the least its tab can show whole.
    int longestWordWidth(int index) const;
};
