#pragma once
// The chart as a wheel in a window of its own, opened by the result window's File > Chart Wheel. The wheel
// fills the window and scales with it (never smaller than MinimumSide, so that its labels stay readable).
// Each point's glyph has a tooltip (the point, its place and its Focus symbol); the arrow keys move a focus mark
// from point to point in the reading's order, and a click or Enter on a point asks for its tab
// (pointActivated). For screen readers the wheel's description lists the points in that order, and its name
// says the point the mark is on.
#include "wheel/WheelChart.h"

#include <QStringList>
#include <QWidget>

class frmChartWheel final : public QWidget {
    Q_OBJECT
public:
    // `pointTexts` says each point of the wheel in the order of wheelPointPlaces (the chart's Points, then its
    // Ascendant and Midheaven where it has them): "Sun at 10°22′ Capricorn, Focus symbol 293: ...".
    frmChartWheel(const WheelChart& chart, const QStringList& pointTexts, QWidget* parent = nullptr);

    // The smallest width and height of the wheel, pixels.
    static constexpr int MinimumSide = 560;

    // The point the focus mark is on, in the order of pointTexts.
    int currentPoint() const { return m_current; }
    void setCurrentPoint(int index);
    int pointCount() const { return int(m_texts.size()); }
    // The point whose glyph lies under `position` (in the window's pixels), or -1.
    int pointAt(const QPointF& position) const;
    // Where a point's glyph is drawn now, in the window's pixels.
    QPointF pointCentre(int index) const;

    QSize sizeHint() const override;

signals:
    // A click or Enter on point `index`.
    void pointActivated(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    QRectF wheelArea() const;
    void updateSpokenName();

    WheelChart m_chart;
    QStringList m_texts;
    int m_current = 0;
};
