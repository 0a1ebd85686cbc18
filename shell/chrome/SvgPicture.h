#pragma once
// An SVG picture drawn into an image, the one way the program draws its SVG icons, at run time and at build
// time; and the images drawn at build time, kept in a resource beside the picture.
//
// The icons the main window shows at start are drawn at build time (PrerenderPictures.cpp), so starting the
// program neither parses their SVG nor draws it: drawing the anti-aliased icon also sent Qt's raster engine
// to start two helper threads. Other sizes are drawn from the SVG when first asked for.
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>

class QSvgRenderer;

// The picture drawn `size` large (stretched to it), premultiplied, on a transparent background.
QImage renderSvgPicture(QSvgRenderer& renderer, const QSize& size);

// The resource that holds the build-time drawings of the SVG resource `svgFile`: the file name plus ".pixmaps".
QString prerenderedPicturesFile(const QString& svgFile);

// Build-time drawings: the picture's own size and images of it, as bytes.
// (Written and read on the machine it is built for: the numbers and pixels in its byte order.)
QByteArray writePrerenderedPictures(const QSize& defaultSize, const QList<QImage>& images);

// The drawings of a resource written by writePrerenderedPictures.
class PrerenderedPictures {
public:
    PrerenderedPictures() = default;
    // `data` must outlive this object (a resource's bytes do). Bytes that are not such drawings read as none.
    explicit PrerenderedPictures(const QByteArray& data);

    bool isEmpty() const { return m_defaultSize.isEmpty(); }
    QSize defaultSize() const { return m_defaultSize; }
    // The image drawn `size` large, or a null image.
    QImage find(const QSize& size) const;

private:
    QByteArray m_data;
    QSize m_defaultSize;
};
