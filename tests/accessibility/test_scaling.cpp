// Sharp at any scale: run at QT_SCALE_FACTOR 1 and 2 (two CTest entries). In every window of the program no
// caption is cut off (each text fits its control and is not clipped by the frames around it), every picture
// kept as a bitmap is rendered for the screen's pixel ratio, and the link pointer too. With
// QUILLON_SCREENSHOT_DIR set, each window is also saved as a picture there for a person to look at.
#include "tests/accessibility/ProgramWindows.h"

#include "shell/chrome/LinkLabel.h"
#include "shell/chrome/ProgramLook.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTest>
#include <typeinfo>

namespace {
QString nameOf(const QWidget* widget) {
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

// Where a text of the given flags lands inside `box`, in the coordinates of `widget`.
QRect textArea(const QWidget* widget, const QFont& font, const QRect& box, int flags, const QString& text) {
    return QFontMetrics(font, const_cast<QWidget*>(widget)).boundingRect(box, flags, text);
}

// The problems of one drawn text: it overflows the box it is drawn in, or a frame around it cuts it off.
void checkText(QStringList& problems, const QWidget* widget, const QRect& box, const QRect& needed,
               const QString& text) {
    const QString what = QStringLiteral("%1 \"%2\"").arg(nameOf(widget), text.left(40));
    if (needed.width() > box.width() || needed.height() > box.height()) {
        problems << QStringLiteral("%1 needs %2x%3, has %4x%5")
                        .arg(what)
                        .arg(needed.width())
                        .arg(needed.height())
                        .arg(box.width())
                        .arg(box.height());
        return;
    }
    // The text inside the visible part of every widget around it, up to the window.
    const QWidget* top = widget->window();
    const QRect onWindow(widget->mapTo(top, needed.topLeft()), needed.size());
    for (const QWidget* around = widget; around && around != top; around = around->parentWidget()) {
        const QRect visible(around->mapTo(top, QPoint(0, 0)), around->size());
        if (!visible.contains(onWindow)) {
            problems << QStringLiteral("%1 is cut off by %2").arg(what, nameOf(around));
            return;
        }
    }
}

// The program's buttons with long captions wrap them over two lines; they are named so (not every one of
// them has a meta-object of its own, so the C++ type tells).
bool wraps(const QAbstractButton* button) {
    return QByteArray(typeid(*button).name()).contains("WrappingButton");
}

QStringList clippedTexts(const QWidget* root) {
    QStringList problems;
    QList<const QWidget*> widgets{root};
    for (const QWidget* child : root->findChildren<QWidget*>())
        widgets.append(child);
    for (const QWidget* widget : widgets) {
        if (!widget->isVisibleTo(root->window()) && widget != root)
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            if (label->text().isEmpty() || !label->pixmap().isNull())
                continue;
            const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
            const QRect box = label->contentsRect();
            checkText(problems, label, box, textArea(label, label->font(), box, flags, label->text()), label->text());
        } else if (const auto* link = qobject_cast<const LinkLabel*>(widget)) {
            const int flags = int(link->alignment()) | (link->wordWrap() ? Qt::TextWordWrap : 0);
            const QRect box = link->contentsRect();
            checkText(problems, link, box, textArea(link, link->font(), box, flags, link->text()), link->text());
        } else if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
            QStyleOptionButton option;
            option.initFrom(button);
            option.rect = button->rect();
            const QRect box = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            const int flags = Qt::AlignCenter | Qt::TextShowMnemonic | (wraps(button) ? Qt::TextWordWrap : 0);
            checkText(problems, button, box, textArea(button, button->font(), box, flags, button->text()),
                      button->text());
        } else if (qobject_cast<const QCheckBox*>(widget) || qobject_cast<const QRadioButton*>(widget)) {
            const QSize needed = widget->sizeHint();
            if (needed.width() > widget->width() || needed.height() > widget->height())
                problems << QStringLiteral("%1 needs %2x%3, has %4x%5")
                                .arg(nameOf(widget))
                                .arg(needed.width())
                                .arg(needed.height())
                                .arg(widget->width())
                                .arg(widget->height());
        } else if (const auto* frame = qobject_cast<const QGroupBox*>(widget)) {
            if (frame->title().isEmpty())
                continue;
            const QFontMetrics metrics(frame->font(), const_cast<QGroupBox*>(frame));
            // The caption sits on the top edge, a character in from either side.
            const QRect needed = metrics.boundingRect(frame->title());
            const QRect box(metrics.averageCharWidth(), 0, frame->width() - 2 * metrics.averageCharWidth(),
                            needed.height());
            checkText(problems, frame, box, needed.translated(box.topLeft() - needed.topLeft()), frame->title());
        } else if (const auto* list = qobject_cast<const QComboBox*>(widget)) {
            QStyleOptionComboBox option;
            option.initFrom(list);
            option.rect = list->rect();
            const QRect box = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField,
                                                            list);
            for (int i = 0; i < list->count(); ++i)
                checkText(problems, list, box,
                          textArea(list, list->font(), box, Qt::AlignLeft | Qt::AlignVCenter, list->itemText(i)),
                          list->itemText(i));
        } else if (const auto* tabs = qobject_cast<const QTabBar*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i) {
                const QRect tab = tabs->tabRect(i);
                const int margin = qMax(3, tabs->fontMetrics().averageCharWidth() / 2);
                const QRect box = tab.adjusted(margin, margin, -margin, -margin);
                checkText(problems, tabs, box,
                          textArea(tabs, tabs->font(), box, Qt::AlignCenter | Qt::TextWordWrap, tabs->tabText(i)),
                          tabs->tabText(i));
            }
        }
    }
    return problems;
}

qreal requestedScale() {
    bool ok = false;
    const qreal scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok ? scale : 1.0;
}
}  // namespace

class TestScaling : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        applyProgramLook();
        // The run is at the scale it claims to be: the screen's pixel ratio follows QT_SCALE_FACTOR.
        QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), requestedScale());
    }

    void everyWindow_data() {
        QTest::addColumn<ProgramWindow>("window");
        for (const auto& [name, window] : programWindows())
            QTest::newRow(name) << window;
    }

    void everyWindow() {
        QFETCH(ProgramWindow, window);
        ProgramWindows program;
        QWidget* shown = program.show(window);
        QVERIFY(shown);
        QCoreApplication::processEvents();

        const QStringList problems = clippedTexts(shown);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("\n"))));

        // Pictures kept as bitmaps hold one pixel per device pixel.
        const qreal ratio = shown->devicePixelRatioF();
        for (const QLabel* label : shown->findChildren<QLabel*>()) {
            const QPixmap pixmap = label->pixmap();
            if (pixmap.isNull())
                continue;
            QCOMPARE(pixmap.devicePixelRatio(), ratio);
            QCOMPARE(pixmap.size(), label->size() * ratio);
        }

        const QString folder = qEnvironmentVariable("QUILLON_SCREENSHOT_DIR");
        if (!folder.isEmpty()) {
            QDir().mkpath(folder);
            const QString name =
                QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
            QWidget* framed = qobject_cast<QMdiSubWindow*>(shown->parentWidget()) ? shown->parentWidget() : shown;
            QVERIFY(framed->grab().save(QStringLiteral("%1/%2@%3x.png").arg(folder, name).arg(ratio)));
        }
    }

    void linkPointerMatchesThePixelRatio() {
        const QPixmap pointer = linkPointer().pixmap();
        QVERIFY(!pointer.isNull());
        const qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
        QCOMPARE(pointer.devicePixelRatio(), ratio);
        QCOMPARE(pointer.size(), QSize(32, 32) * ratio);
    }
};

QTEST_MAIN(TestScaling)
#include "test_scaling.moc"
