#pragma once
// txtDesc of the result window: the interpretation, read-only, word-wrapped, with a vertical scroll bar.
// Its text is not to be carried out of the window: copying by keyboard, context menu or drag is refused,
// and on each change of its text and each mouse press, move, release or click over it the clipboard is
// emptied, but only when it holds what this program put there; what other programs put on the clipboard
// is left alone.
#include <QPlainTextEdit>

class Clipboard;

class InterpretationBox : public QPlainTextEdit {
    Q_OBJECT
public:
    InterpretationBox(Clipboard& clipboard, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Copying and dragging take their data from here: there is none to give.
    QMimeData* createMimeDataFromSelection() const override;

private:
    void emptyOwnClipboard();

    Clipboard& m_clipboard;
};
