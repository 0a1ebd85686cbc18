/*
 * Builds the waiting panel from a black background, a caption and four self-painted dots, all
 * children of the panel and so deleted with it.
 */
#include "shell/chrome/PleaseWaitPanel.h"

#include "shell/chrome/Controls.h"
#include "shell/chrome/ProgramLook.h"
#include "shell/chrome/Twips.h"

#include <QLabel>
#include <QPainter>

namespace {
// One of the four dots beside "Please Wait".
class RedDot final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colours::Red);
        // The corners outside the circle stay unpainted, so the panel's black shows there.
        painter.drawEllipse(QRectF(rect()));
    }
};
}  // namespace

QWidget* makePleaseWaitPanel(QWidget* parent, int left, int top) {
    QWidget* panel = makePanel(parent, left, top, 3015, 495, colours::Black);
    panel->setObjectName(QStringLiteral("picMessage"));
    makeLabel(panel, QStringLiteral("Please Wait"), 120, 120, 0, 0, colours::Red, verdana(12, true))
        ->setObjectName(QStringLiteral("pi"));
    // Steps of 320 leave 185 between dots; the last ends at 2895, 120 short of the panel's right
    // edge, matching the caption's left margin.
    const int dotLefts[] = {1800, 2120, 2440, 2760};
    for (int i = 0; i < 4; ++i) {
        auto* dot = new RedDot(panel);
        dot->setObjectName(QStringLiteral("shp%1").arg(i + 1));
        dot->setGeometry(twipsRect(dotLefts[i], 240, 135, 135));
    }
    // An explicit hide keeps the panel hidden when its parent is shown; the caller must show it.
    panel->hide();
    return panel;
}
