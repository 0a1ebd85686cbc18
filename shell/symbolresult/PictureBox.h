#pragma once
// A picture drawn from a vector source at whatever pixel ratio the screen has, so it stays sharp at any
// scale. Where the build drew the picture for this box's size and the screen's pixel ratio (SvgPicture.h),
// that drawing is shown, pixel for pixel the same, and the vectors are never read. It can act as a button: clicked() on
// a left-button release inside it, and once made clickable also the focus (Tab), a dotted focus frame and clicked() on
// Enter or Space. Screen readers see a clickable picture as a button and any other as a graphic, named by its
// accessible name.
#include <QPixmap>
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

    // A picture to click, for the keyboard and screen readers too. Off by default (a picture to look at).
    void setClickable(bool clickable);
    bool isClickable() const { return m_clickable; }

signals:
    void clicked();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The build's drawing of the picture for this box at the screen's pixel ratio, or a null pixmap.
    QPixmap prerendered() const;
    // The vectors, read at the first need.
    QSvgRenderer& renderer() const;

    QString m_source;
    // m_clickable comes first: creating the renderer as a child sends this widget an event, which reads it.
    bool m_clickable = false;
    mutable QSvgRenderer* m_renderer = nullptr;
};
