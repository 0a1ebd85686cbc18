#pragma once
// An SVG picture drawn into an image, the one way the program draws its SVG icons and pictures, at run time
// and at build time; and the images drawn at build time, kept in resources beside the pictures.
//
// The icons and pictures at the sizes the windows show them are drawn at build time (PrerenderPictures.cpp),
// so the program neither parses their SVG nor draws it, and QtSvg's code is not even paged in: that saves
// start-up time and about a third of a megabyte. Other sizes are drawn from the SVG when first asked for.
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>

class QPainter;
class QRectF;
class QSvgRenderer;

// The picture drawn `size` large (stretched to it), premultiplied, on a transparent background.
QImage renderSvgPicture(QSvgRenderer& renderer, const QSize& size);

// Draws the picture into `area` of `painter` as a picture box shows it: anti-aliased, straight from the vectors
// at the painter's resolution.
void paintSvgPicture(QSvgRenderer& renderer, QPainter& painter, const QRectF& area);

// The picture at its own size for a screen of `pixelRatio` device pixels to a pixel, as a picture box of that
// size draws it (paintSvgPicture), on a transparent background; the image carries the pixel ratio. Opaque
// pictures come back without an alpha channel.
QImage renderSvgPictureForScreen(QSvgRenderer& renderer, qreal pixelRatio);

// The resource that holds the build-time drawing of the SVG resource `svgFile` for a screen of a whole-number
// pixel ratio (renderSvgPictureForScreen): the file name plus "@<ratio>x.png".
QString prerenderedScreenPictureFile(const QString& svgFile, int pixelRatio);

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
