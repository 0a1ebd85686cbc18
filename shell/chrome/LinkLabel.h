#pragma once
#include <QWidget>

#include <memory>

class QTextLayout;

// A label that acts as a link: the link pointer over it, clicked() on a left-button release inside it, and
// for the keyboard the focus (Tab), a dotted focus frame and clicked() on Enter or Space. Screen readers see
// it as a link named by its text, with its accessible description saying where it leads.
//
// It lays out and paints its plain text itself. (A QLabel that takes the keyboard focus keeps a whole text
// document for its text, whatever the text's format; the program shows some thirty of these.) The text is
// laid out as that document lays it out: lines at whole-pixel heights from the top, each line aligned
// across the width, so the link looks the same as a label would.
class LinkLabel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
public:
    explicit LinkLabel(const QString& text, QWidget* parent = nullptr);
    ~LinkLabel() override;

    QString text() const { return m_text; }
    void setText(const QString& text);

    // The horizontal alignment of each line, and the vertical alignment of the whole text.
    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment);

    // With word wrap the text breaks into lines at the label's width; without, it is one line.
    bool wordWrap() const { return m_wordWrap; }
    void setWordWrap(bool wrap);

    // A label that takes a click but is not offered as a link: the ordinary pointer, no focus, and plain
    // text for screen readers. On by default.
    void setActsAsLink(bool link);
    bool actsAsLink() const { return m_link; }

    // What a click does: emits clicked().
    void activate();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

signals:
    void clicked();

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Lays the text out `width` wide (negative: unbounded) and returns its height.
    qreal layOut(qreal width) const;
    // The size of the laid-out text for a width (a negative width: one unbounded line).
    QSize textSize(int width) const;
    void textChanged();

    QString m_text;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool m_wordWrap = false;
    bool m_link = true;
    // The text shaped once and laid out again only when the width changes: the shaping is the costly part.
    mutable std::unique_ptr<QTextLayout> m_layout;
    mutable qreal m_layoutWidth = 0;
    mutable qreal m_layoutHeight = 0;
    mutable QSize m_sizeHint;
};
