#pragma once
#include <QLabel>

// A label that acts as a link: the link pointer over it, clicked() on a left-button release inside it, and
// for the keyboard the focus (Tab), a dotted focus frame and clicked() on Enter or Space. Screen readers see
// it as a link named by its text, with its accessible description saying where it leads.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(const QString& text, QWidget* parent = nullptr);

    // A label that takes a click but is not offered as a link: the ordinary pointer, no focus, and plain
    // text for screen readers. On by default.
    void setActsAsLink(bool link);
    bool actsAsLink() const { return m_link; }

    // What a click does: emits clicked().
    void activate();

signals:
    void clicked();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_link = true;
};
