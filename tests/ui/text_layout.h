#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QLabel>
#include <QRawFont>
#include <QStringList>
#include <QTextLayout>

namespace testing_support {

/// A text laid out as the toolkit draws it: its lines, the width of the
/// widest, the height of all of them and the box of their ink, measured from
/// the top of the first line.
struct TextExtent {
    QStringList lines;
    qreal width = 0;
    qreal height = 0;
    QRectF ink;
};

/// Lays a text out in a font, wrapped at a width the way given.
inline TextExtent LayOut(QString text, const QFont& font, qreal width, QTextOption::WrapMode wrap)
{
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(wrap);
    layout.setTextOption(option);
    layout.beginLayout();
    TextExtent extent;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, extent.height));
        extent.lines << text.mid(line.textStart(), line.textLength());
        extent.width = std::max(extent.width, line.naturalTextWidth());
        extent.height += line.height();
    }
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i)
            extent.ink |= raw.boundingRect(glyphs[i]).translated(positions[i]);
    }
    return extent;
}

/// The lines a label shows its text in.
inline QStringList LinesOf(const QLabel* label)
{
    return LayOut(label->text(), label->font(), label->contentsRect().width(),
                  label->wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap)
        .lines;
}

}  // namespace testing_support
