#include "SvgIconEngine.h"

#include <QApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

struct SvgIconEngine::Shared {
    explicit Shared(const QString& fileName) : renderer(fileName) {}
    QSvgRenderer renderer;
    QHash<quint64, QPixmap> pixmaps;  // by pixmapKey()
};

namespace {
quint64 pixmapKey(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    return (quint64(quint32(size.width())) << 32 | quint32(size.height())) * 8 + quint64(mode) * 2 + quint64(state);
}
}  // namespace

SvgIconEngine::SvgIconEngine(const QString& fileName) : m_shared(std::make_shared<Shared>(fileName)) {}

QSize SvgIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State) {
    if (!m_shared->renderer.isValid())
        return {};
    QSize actual = m_shared->renderer.defaultSize();
    if (!actual.isNull())
        actual.scale(size, Qt::KeepAspectRatio);
    return actual;
}

QPixmap SvgIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    const quint64 key = pixmapKey(size, mode, state);
    if (const auto found = m_shared->pixmaps.constFind(key); found != m_shared->pixmaps.constEnd())
        return *found;
    const QSize actual = actualSize(size, mode, state);
    if (actual.isEmpty())
        return {};
    // Drawn as Qt's SVG icon engine draws it, so the icon looks the same at every size.
    QImage image(actual, QImage::Format_ARGB32_Premultiplied);
    image.fill(0x00000000);
    QPainter painter(&image);
    m_shared->renderer.render(&painter);
    painter.end();
    QPixmap pixmap = QPixmap::fromImage(image);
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
    return !m_shared->renderer.isValid();
}
