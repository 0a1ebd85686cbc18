#pragma once
// An icon drawn from an SVG picture that is read and parsed at most once: each pixmap is rendered once per
// size, mode and state and kept, so an icon shared by many windows costs one parse and one rendering per size.
// (Qt's own SVG icon engine parses the file again for every pixmap a new QIcon is asked for.) Sizes drawn at
// build time into the resource beside the picture (SvgPicture.h) are taken from there, without parsing it.
#include <QIconEngine>

#include <memory>

class SvgIconEngine final : public QIconEngine {
public:
    explicit SvgIconEngine(const QString& fileName);

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QString key() const override;
    QIconEngine* clone() const override;
    bool isNull() override;

private:
    struct Shared;
    // The parsed picture and the rendered pixmaps, shared by the copies a QIcon makes of its engine.
    std::shared_ptr<Shared> m_shared;
};
