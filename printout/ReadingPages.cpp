#include "printout/ReadingPages.h"

#include "platform/WholeFile.h"
#include "wheel/WheelPainter.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QImage>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgRenderer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

#include <vector>

namespace {
const QString FontFamily = QStringLiteral("DejaVu Sans");
// The footer's band below the text, in points.
constexpr qreal FooterPoints = 24;
// The picture as the result window shows it, 128 x 160 pixels, given in the text layout's 96-a-inch pixels,
// and drawn three times as fine for paper.
constexpr int PictureWidth = 128;
constexpr int PictureHeight = 160;
constexpr int PictureFineness = 3;
const QUrl PictureUrl(QStringLiteral("quillon:picture"));

QString html(const std::string& utf8) {
    return QString::fromStdString(utf8).toHtmlEscaped();
}

// The head of the document as the HTML that QTextDocument reads: titles, facts, the table of positions (its
// heading row in <thead>, which the layout repeats on every page the table runs on to) and the picture.
QString headHtml(const ReadingDocument& document) {
    QString out = QStringLiteral(
                      "<h1 style=\"font-size: 17pt; margin-bottom: 0\">%1</h1>"
                      "<h2 style=\"font-size: 13pt; margin-top: 2pt\">%2</h2>")
                      .arg(html(document.Title), html(document.Kind));
    if (!document.Facts.empty()) {
        out += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"2\">");
        for (const DocumentFact& fact : document.Facts)
            out += QStringLiteral("<tr><td style=\"font-weight: bold; padding-right: 8px\">%1</td><td>%2</td></tr>")
                       .arg(html(fact.Label), html(fact.Value));
        out += QStringLiteral("</table>");
    }
    if (!document.Positions.empty()) {
        out += QStringLiteral(
            "<p style=\"margin-top: 10pt\"></p><table width=\"100%\" border=\"1\" cellspacing=\"0\" "
            "cellpadding=\"3\" style=\"border-color: #888888; border-style: solid\">"
            "<thead><tr style=\"background-color: #e8e8e8\"><th align=\"left\">Body</th>"
            "<th align=\"left\">Position</th><th align=\"right\">Focus</th>"
            "<th align=\"left\">Focus symbol</th></tr></thead>");
        for (const PositionRow& row : document.Positions)
            out += QStringLiteral("<tr><td>%1</td><td>%2</td><td align=\"right\">%3</td><td>%4</td></tr>")
                       .arg(html(row.Body), html(row.Position), QString::number(row.Focus), html(row.FocusText));
        out += QStringLiteral("</table>");
    }
    if (document.Picture)
        out += QStringLiteral(
                   "<p align=\"center\" style=\"margin-top: 10pt\"><img src=\"%1\" width=\"%2\" "
                   "height=\"%3\"></p>")
                   .arg(PictureUrl.toString())
                   .arg(PictureWidth)
                   .arg(PictureHeight);
    return out;
}

// Blocks that belong on one page: a symbol (with its body's heading before the first one).
struct KeptTogether {
    int firstBlock;
    int lastBlock;
};

// Appends the sections as paragraphs at the end of `text`: each body's heading on a grey band, then each symbol
// with its caption, degree label and number, its text in bold and its interpretation.
std::vector<KeptTogether> appendSections(QTextDocument& text, const ReadingDocument& document) {
    // The layout takes lengths in pixels of 96 to the inch and scales them to the device itself.
    const auto points = [](qreal pt) { return pt * 96 / 72.0; };
    QTextCursor cursor(&text);
    cursor.movePosition(QTextCursor::End);
    QTextCharFormat plain;
    plain.setFontWeight(QFont::Normal);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    std::vector<KeptTogether> groups;
    for (const DocumentSection& section : document.Sections) {
        int groupStart = -1;
        if (!section.Heading.empty()) {
            QTextBlockFormat band;
            band.setBackground(QColor(0xe8, 0xe8, 0xe8));
            band.setTopMargin(points(12));
            band.setBottomMargin(points(2));
            band.setLeftMargin(0);
            QTextCharFormat heading = bold;
            heading.setFontPointSize(10.5);
            cursor.insertBlock(band, heading);
            cursor.insertText(QStringLiteral(" ") + QString::fromStdString(section.Heading));
            groupStart = cursor.blockNumber();
        }
        if (!section.Note.empty()) {
            // The span of birth times, kept on the page of the heading and the first symbol.
            QTextBlockFormat note;
            note.setTopMargin(points(4));
            cursor.insertBlock(note, plain);
            if (groupStart < 0)
                groupStart = cursor.blockNumber();
            cursor.insertText(QString::fromStdString(section.Note) + QStringLiteral("."), plain);
        }
        for (const DocumentSymbol& symbol : section.Symbols) {
            QTextBlockFormat caption;
            caption.setTopMargin(points(section.Heading.empty() ? 12 : 7));
            cursor.insertBlock(caption, bold);
            if (groupStart < 0)
                groupStart = cursor.blockNumber();
            cursor.insertText(QString::fromStdString(symbol.Caption), bold);
            cursor.insertText(
                QStringLiteral(" \u00b7 %1, number %2").arg(QString::fromStdString(symbol.Label)).arg(symbol.Number),
                plain);
            QTextBlockFormat paragraph;
            paragraph.setTopMargin(points(2));
            cursor.insertBlock(paragraph, bold);
            cursor.insertText(QString::fromStdString(symbol.Text), bold);
            if (!symbol.Interpretation.empty())
                for (const QString& line : QString::fromStdString(symbol.Interpretation).split(u'\n')) {
                    cursor.insertBlock(paragraph, plain);
                    cursor.insertText(line, plain);
                }
            groups.push_back({groupStart, cursor.blockNumber()});
            groupStart = -1;
        }
    }
    return groups;
}

// A symbol that would run over the foot of a page starts on the next page instead (with its body's heading),
// unless it is longer than a page. In document order, as each move shifts what follows.
void keepTogether(QTextDocument& text, const std::vector<KeptTogether>& groups) {
    QAbstractTextDocumentLayout* layout = text.documentLayout();
    const qreal pageHeight = text.pageSize().height();
    for (const KeptTogether& group : groups) {
        const QTextBlock first = text.findBlockByNumber(group.firstBlock);
        const QTextBlock last = text.findBlockByNumber(group.lastBlock);
        const qreal top = layout->blockBoundingRect(first).top() + first.blockFormat().topMargin();
        const qreal bottom = layout->blockBoundingRect(last).bottom();
        if (int(top / pageHeight) == int((bottom - 1) / pageHeight) || bottom - top > pageHeight)
            continue;
        QTextBlockFormat format = first.blockFormat();
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        format.setTopMargin(0);
        QTextCursor(first).setBlockFormat(format);
    }
}

QImage pictureImage(PictureIndex k) {
    QSvgRenderer svg(QStringLiteral(":/quillon/picture%1.svg").arg(k));
    QImage image(PictureWidth * PictureFineness, PictureHeight * PictureFineness, QImage::Format_RGB32);
    image.fill(Qt::white);
    if (svg.isValid()) {
        QPainter painter(&image);
        svg.render(&painter);
    }
    return image;
}

// The astrology reading's first page: its titles and the name, then the chart wheel as large as the page allows,
// drawn as vectors with its glyphs as text.
void paintWheelPage(QPainter& painter, const QRectF& area, const ReadingDocument& document, const QFont& font,
                    int dpi) {
    const auto pixels = [dpi](qreal pt) { return pt * dpi / 72.0; };
    painter.save();
    painter.setPen(Qt::black);
    QFont title(font);
    title.setPointSizeF(17);
    title.setBold(true);
    painter.setFont(title);
    QRectF line(area.left(), area.top(), area.width(), pixels(24));
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(document.Title));
    QFont kind(font);
    kind.setPointSizeF(13);
    kind.setBold(true);
    painter.setFont(kind);
    line.translate(0, line.height());
    line.setHeight(pixels(20));
    QString heading = QString::fromStdString(document.Kind);
    if (!document.Facts.empty() && !document.Facts.front().Value.empty())
        heading += QStringLiteral(" \u00b7 ") + QString::fromStdString(document.Facts.front().Value);
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, heading);
    painter.restore();
    const qreal top = line.bottom() + pixels(12);
    paintWheel(painter, QRectF(area.left(), top, area.width(), area.bottom() - top), *document.Wheel);
}

}  // namespace

QPageSize::PageSizeId readingPageSize(const QLocale& locale) {
    return locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4;
}

int paintReadingPages(const ReadingDocument& document, QPagedPaintDevice& device) {
    const int dpi = device.logicalDpiY();
    const QRectF page(QPointF(0, 0), QSizeF(device.pageLayout().paintRectPixels(device.logicalDpiX()).size()));
    const qreal footerHeight = FooterPoints * dpi / 72.0;

    QTextDocument text;
    text.documentLayout()->setPaintDevice(&device);
    // No ligatures: the text of the PDF reads, copies and searches letter for letter ("fl", not one glyph).
    QFont font(FontFamily);
    font.setStyleStrategy(QFont::PreferNoShaping);
    font.setPointSizeF(9.5);
    text.setDefaultFont(font);
    text.setDocumentMargin(0);
    text.setPageSize(QSizeF(page.width(), page.height() - footerHeight));
    if (document.Picture)
        text.addResource(QTextDocument::ImageResource, PictureUrl, pictureImage(document.Picture));
    text.setHtml(headHtml(document));
    keepTogether(text, appendSections(text, document));

    // The wheel has the first page to itself; the text's pages follow.
    const int wheelPages = document.Wheel ? 1 : 0;
    const int pages = text.pageCount() + wheelPages;
    QPainter painter(&device);
    QFont footerFont(font);
    footerFont.setPointSizeF(7.5);
    const qreal pageHeight = text.pageSize().height();
    for (int p = 0; p < pages; ++p) {
        if (p > 0)
            device.newPage();
        if (p < wheelPages) {
            paintWheelPage(painter, QRectF(0, 0, page.width(), pageHeight), document, font, dpi);
        } else {
            painter.save();
            const QRectF view(0, (p - wheelPages) * pageHeight, page.width(), pageHeight);
            painter.translate(0, -view.top());
            painter.setClipRect(view);
            QAbstractTextDocumentLayout::PaintContext context;
            // The layout draws every line that touches the clip, and a PDF keeps drawn text even where the clip
            // hides it: the first line of the next page, which starts exactly at this page's foot, would be in
            // this page's text too (found twice by search, copying and screen readers). The lines of this page
            // lie wholly inside it, so a clip a hair inside its edges draws them and no line of a neighbour.
            context.clip = view.adjusted(0, 0.5, 0, -0.5);
            context.palette.setColor(QPalette::Text, Qt::black);
            text.documentLayout()->draw(&painter, context);
            painter.restore();
        }

        painter.setFont(footerFont);
        painter.setPen(QColor(0x44, 0x44, 0x44));
        const QRectF footer(0, page.height() - footerHeight * 0.6, page.width(), footerHeight * 0.6);
        painter.drawLine(QLineF(footer.topLeft(), footer.topRight()));
        painter.drawText(footer, Qt::AlignLeft | Qt::AlignBottom, QString::fromStdString(document.Footer));
        painter.drawText(footer, Qt::AlignRight | Qt::AlignBottom,
                         QStringLiteral("Page %1 of %2").arg(p + 1).arg(pages));
    }
    painter.end();
    return pages;
}

QString saveReadingPdf(const ReadingDocument& document, const QString& path, QPageSize::PageSizeId pageSize) {
    // Made in memory, then written in one piece, so that a write that fails half-way is always seen.
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(pageSize));
        writer.setPageMargins(QMarginsF(18, 16, 18, 14), QPageLayout::Millimeter);
        writer.setResolution(300);
        writer.setTitle(QString::fromStdString(document.Title + " \u00b7 " + document.Kind));
        writer.setCreator(QString::fromStdString(document.Title) + QStringLiteral(" " QUILLON_VERSION));
        paintReadingPages(document, writer);
    }
    return writeWholeFile(path, pdf);
}

QString saveReadingText(const ReadingDocument& document, const QString& path) {
    return writeWholeFile(path, readingPlainText(document));
}

QString readingText(const ReadingDocument& document) {
    return QString::fromStdString(readingPlainText(document));
}
