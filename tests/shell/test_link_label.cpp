// The link label lays out and paints its text itself; it must look exactly like the label that takes the
// keyboard focus it replaces: the same size when sized to its text, the same pixels in a fixed box, for one
// line and wrapped lines, each alignment and the fonts the windows use.
#include "shell/chrome/LinkLabel.h"
#include "shell/chrome/ProgramLook.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

namespace {
const QString Short = QStringLiteral("Sabian Symbols Astrology");
const QString Long = QStringLiteral(
    "Home Business Opportunity. Start your own Internet business and make money online. Get this software fully "
    "branded for your website. Click here for more details.");

// A black panel holding one label, so both are drawn over the same background.
template <typename Label>
QImage drawn(const QString& text, const QFont& font, Qt::Alignment alignment, const QSize& box, bool wrap) {
    QWidget panel;
    panel.setAutoFillBackground(true);
    QPalette colours = panel.palette();
    colours.setColor(QPalette::Window, Qt::black);
    colours.setColor(QPalette::WindowText, Qt::yellow);
    panel.setPalette(colours);
    auto* label = new Label(text, &panel);
    if constexpr (std::is_same_v<Label, QLabel>)
        label->setFocusPolicy(Qt::StrongFocus);
    label->setFont(font);
    label->setAlignment(alignment);
    label->setWordWrap(wrap);
    if (box.isValid()) {
        label->setGeometry(QRect(QPoint(3, 2), box));
    } else {
        label->move(3, 2);
        label->adjustSize();
    }
    panel.resize(label->geometry().bottomRight().x() + 4, label->geometry().bottomRight().y() + 4);
    return panel.grab().toImage();
}
}  // namespace

class TestLinkLabel : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { applyProgramLook(); }

    void looksLikeAFocusableLabel_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QFont>("font");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<QSize>("box");  // invalid: sized to the text
        QTest::addColumn<bool>("wrap");
        const int topLeft = Qt::AlignLeft | Qt::AlignTop;
        const int topCentre = Qt::AlignHCenter | Qt::AlignTop;
        QTest::newRow("sized to the text") << Short << verdana(12, true) << topLeft << QSize() << false;
        QTest::newRow("sized, underlined") << Short << verdana(8.25, false, true) << topLeft << QSize() << false;
        QTest::newRow("centred in a taller box")
            << Short << verdana(9.75, true, true) << int(Qt::AlignCenter) << QSize(400, 31) << false;
        QTest::newRow("centred, odd space left")
            << Short << verdana(9.75, true, true) << int(Qt::AlignCenter) << QSize(401, 30) << false;
        QTest::newRow("wider than its box") << Long << verdana(8.25) << topLeft << QSize(200, 20) << false;
        QTest::newRow("wrapped, left") << Long << verdana(8.25, true, true) << topLeft << QSize(465, 41) << true;
        QTest::newRow("wrapped, centred") << Long << verdana(8.25, true) << topCentre << QSize(425, 55) << true;
        QTest::newRow("wrapped, clipped below") << Long << verdana(8.25) << topCentre << QSize(300, 20) << true;
        QTest::newRow("wrapped, bottom") << Short << verdana(8.25) << int(Qt::AlignRight | Qt::AlignBottom)
                                         << QSize(120, 60) << true;
    }
    void looksLikeAFocusableLabel() {
        QFETCH(QString, text);
        QFETCH(QFont, font);
        QFETCH(int, alignment);
        QFETCH(QSize, box);
        QFETCH(bool, wrap);
        const QImage label = drawn<QLabel>(text, font, Qt::Alignment(alignment), box, wrap);
        const QImage link = drawn<LinkLabel>(text, font, Qt::Alignment(alignment), box, wrap);
        QCOMPARE(link.size(), label.size());
        QCOMPARE(link, label);
    }

    // A font change (the welcome captions underline under the pointer) lays the text out again.
    void followsItsFont() {
        LinkLabel link(Short);
        link.setFont(verdana(8.25));
        const QSize small = link.sizeHint();
        link.setFont(verdana(12, true));
        QLabel label(Short);
        label.setFont(verdana(12, true));
        QVERIFY(link.sizeHint().width() > small.width());
        QCOMPARE(link.sizeHint(), label.sizeHint());
        link.setText(Long);
        label.setText(Long);
        QCOMPARE(link.sizeHint(), label.sizeHint());
    }
};

QTEST_MAIN(TestLinkLabel)
#include "test_link_label.moc"
