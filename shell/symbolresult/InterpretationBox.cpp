/*
 * Shows text that can be selected but yields nothing when copied or dragged: the key handler
 * swallows copy and cut, the viewport filter drops context menu events, and the data built from a
 * selection is empty. The constructor ties emptyOwnClipboard to the textChanged signal, and the
 * filter calls it on mouse events. The clipboard is held by reference, so it must outlive the box.
 */
#include "shell/symbolresult/InterpretationBox.h"

#include "platform/Clipboard.h"
#include "shell/chrome/Keyboard.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>

InterpretationBox::InterpretationBox(Clipboard& clipboard, QWidget* parent)
    : QPlainTextEdit(parent), m_clipboard(clipboard) {
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    // Moves over the box count even without a pressed button.
    viewport()->setMouseTracking(true);
    // A scroll area's mouse events are delivered to its viewport, so the filter watches that
    // widget; watching the box itself would miss them.
    viewport()->installEventFilter(this);
    connect(this, &QPlainTextEdit::textChanged, this, &InterpretationBox::emptyOwnClipboard);
    addFocusMark(this);
}

void InterpretationBox::emptyOwnClipboard() {
    if (m_clipboard.holdsOwnContent())
        m_clipboard.clear();
}

bool InterpretationBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == viewport()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            // A press on the selection would start dragging it out; the press starts a new selection instead.
            QTextCursor cursor = textCursor();
            if (cursor.hasSelection()) {
                cursor.clearSelection();
                setTextCursor(cursor);
            }
            emptyOwnClipboard();
            break;
        }
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove: emptyOwnClipboard(); break;
        case QEvent::ContextMenu: return true;
        default: break;
        }
    }
    return QPlainTextEdit::eventFilter(watched, event);
}

void InterpretationBox::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Cut)) {
        // Accepting the event without calling the base class stops it here, so neither the text
        // edit nor a parent widget acts on it.
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

QMimeData* InterpretationBox::createMimeDataFromSelection() const {
    // An empty object rather than null, because Qt's callers take ownership of the result and use
    // it.
    return new QMimeData;
}
