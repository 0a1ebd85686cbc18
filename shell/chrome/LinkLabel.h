#pragma once
#include <QLabel>

// A label that acts as a link: the link pointer over it, and clicked() on a left-button release inside it.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(const QString& text, QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
