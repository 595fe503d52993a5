#include "TextPaint.h"

#include <QPainter>
#include <QTextLayout>

#include <algorithm>

namespace TextPaint {

namespace {

// Text QPainter::drawText takes as it is: no line breaks, tabs, length
// variants or blanks at the end, which it would turn into other text or
// measure differently, and whose first strong letter reads left to right.
bool plainText(const QString &text)
{
    if (text.isEmpty() || text.back().isSpace() || text.isRightToLeft())
        return false;
    return std::none_of(text.cbegin(), text.cend(), [](QChar c) {
        return c == u'\n' || c == u'\r' || c == u'\t' || c == QChar(0x9c)
            || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
    });
}

} // namespace

bool drawIfFits(QPainter *painter, const QRect &rect, int flags, const QString &text)
{
    const int horizontal = flags & Qt::AlignHorizontal_Mask;
    const int vertical = flags & Qt::AlignVertical_Mask;
    if ((flags & ~(Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask)) != 0
        || (horizontal != Qt::AlignLeft && horizontal != Qt::AlignHCenter)
        || (vertical != Qt::AlignTop && vertical != Qt::AlignVCenter)
        || painter->layoutDirection() == Qt::RightToLeft || !plainText(text))
        return false;

    // Laid out as drawText lays out one line: left aligned on a line as
    // wide as it gets, the alignment applied when drawn.
    const QFont font = painter->font();
    if (font.underline() || font.overline() || font.strikeOut())
        return false;
    QTextOption option;
    option.setTextDirection(painter->layoutDirection());
    option.setAlignment(Qt::AlignLeft);
    QTextLayout layout(text, font);
    layout.setTextOption(option);
    // Shaped once: without the cache, ending the layout drops the glyphs
    // and drawing shapes the text again.
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(0x01000000);
    line.setPosition(QPointF(0, 0));
    const bool oneLine = !layout.createLine().isValid();
    layout.endLayout();
    const qreal width = line.naturalTextWidth();
    if (!oneLine || width > rect.width())
        return false;

    const QRectF r(rect);
    // Unrounded, as drawText centres it.
    const qreal height = line.ascent() + line.descent();
    const qreal yoff = vertical == Qt::AlignVCenter ? (r.height() - height) / 2 : 0;
    const qreal boundsX = horizontal == Qt::AlignHCenter ? (r.width() - width) / 2 : 0;
    const QRectF bounds(r.x() + boundsX, r.y() + yoff, width, height);
    const bool clip = !r.contains(bounds);
    if (clip) {
        painter->save();
        painter->setClipRect(r, Qt::IntersectClip);
    }
    const qreal xoff = horizontal == Qt::AlignHCenter ? (r.width() - line.horizontalAdvance()) / 2
                                                      : 0;
    line.draw(painter, QPointF(r.x() + xoff, r.y() + yoff));
    if (clip)
        painter->restore();
    return true;
}

} // namespace TextPaint
