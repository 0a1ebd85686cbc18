#pragma once
// A picture drawn from a vector source at whatever pixel ratio the screen has, so it stays sharp at any
// scale. It can act as a button: clicked() on a left-button release inside it.
#include <QString>
#include <QWidget>

class QSvgRenderer;

class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    // Shows the picture at the given resource path; an empty path shows nothing.
    void setSource(const QString& path);
    QString source() const { return m_source; }
    // True when the source could be read as a picture.
    bool hasPicture() const;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString m_source;
    QSvgRenderer* m_renderer = nullptr;
};
