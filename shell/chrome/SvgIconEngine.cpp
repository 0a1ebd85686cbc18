/*
 * Serves an icon's pixmaps from three sources in turn: a cache, the images drawn at build time,
 * and the parsed SVG. All three live in one Shared object, so what one copy of the engine draws
 * the other copies find. A request passes through actualSize(), which fits the picture's
 * proportions into the wanted size; paint() goes the same way after turning its rectangle into
 * device pixels. The parser is created on first need, so an icon whose sizes were all drawn
 * beforehand never starts it.
 */
#include "shell/chrome/SvgIconEngine.h"

#include "shell/chrome/SvgPicture.h"

#include <QApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QResource>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include <memory>

struct SvgIconEngine::Shared {
    explicit Shared(const QString& file) : fileName(file) {
        // The sizes drawn at build time; the SVG itself is parsed only when another size is asked for.
        const QResource drawn(prerenderedPicturesFile(file));
        if (drawn.isValid())
            prerendered = PrerenderedPictures(drawn.uncompressedData());
    }

    QSvgRenderer& renderer() {
        if (!parsed)
            parsed = std::make_unique<QSvgRenderer>(fileName);
        return *parsed;
    }

    QSize defaultSize() { return prerendered.isEmpty() ? renderer().defaultSize() : prerendered.defaultSize(); }

    bool isValid() { return !prerendered.isEmpty() || renderer().isValid(); }

    QString fileName;
    PrerenderedPictures prerendered;
    std::unique_ptr<QSvgRenderer> parsed;
    QHash<quint64, QPixmap> pixmaps;  // by pixmapKey()
};

namespace {
// Packs size, mode and state into one number. Multiplying by 8 frees the three low bits for mode
// (0 to 3) times two plus state (0 or 1): Disabled with Off gives 1 * 2 + 1 = 3.
quint64 pixmapKey(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    return (quint64(quint32(size.width())) << 32 | quint32(size.height())) * 8 + quint64(mode) * 2 + quint64(state);
}
}  // namespace

SvgIconEngine::SvgIconEngine(const QString& fileName) : m_shared(std::make_shared<Shared>(fileName)) {}

QSize SvgIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State) {
    if (!m_shared->isValid())
        return {};
    // A square picture asked for at 32 by 16 comes out 16 by 16.
    QSize actual = m_shared->defaultSize();
    if (!actual.isNull())
        actual.scale(size, Qt::KeepAspectRatio);
    return actual;
}

QPixmap SvgIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    const quint64 key = pixmapKey(size, mode, state);
    // The key holds the size asked for, not the fitted one, so a hit skips the fitting as well.
    if (const auto found = m_shared->pixmaps.constFind(key); found != m_shared->pixmaps.constEnd())
        return *found;
    const QSize actual = actualSize(size, mode, state);
    if (actual.isEmpty())
        return {};
    QImage image = m_shared->prerendered.find(actual);
    if (image.isNull())
        image = renderSvgPicture(m_shared->renderer(), actual);
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    // The style greys a disabled icon and tints a selected one.
    if (mode != QIcon::Normal && qobject_cast<QApplication*>(QCoreApplication::instance())) {
        QStyleOption option(0);
        option.palette = QGuiApplication::palette();
        const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
        if (!generated.isNull())
            pixmap = generated;
    }
    m_shared->pixmaps.insert(key, pixmap);
    return pixmap;
}

void SvgIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) {
    QSize pixmapSize = rect.size();
    // A 16 by 16 rectangle on a screen of ratio 2 asks for 32 by 32 pixels, which are then drawn
    // back into the 16 by 16 rectangle.
    if (painter->device())
        pixmapSize *= painter->device()->devicePixelRatio();
    painter->drawPixmap(rect, pixmap(pixmapSize, mode, state));
}

QString SvgIconEngine::key() const {
    return QStringLiteral("SvgIconEngine");
}

QIconEngine* SvgIconEngine::clone() const {
    return new SvgIconEngine(*this);
}

bool SvgIconEngine::isNull() {
    return !m_shared->isValid();
}
