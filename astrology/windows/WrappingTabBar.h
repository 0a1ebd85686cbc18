#pragma once
#include <QTabBar>

// A tab bar whose tabs share its width equally and fill its height, with the captions word-wrapped inside
// them, so that seven long captions ("Sabian Symbol For Mercury") all stay visible in a narrow window.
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
};
