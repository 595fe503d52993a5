/*
 * Paints an icon and a name in one of two layouts, chosen by whether the icon size exceeds 20. The
 * view has to pass the cell size through setCellSize() first, since sizeHint() returns that stored
 * value without looking at the item. paint() draws the selection, then the icon, then the name,
 * which is elided only when TextPaint::drawIfFits() reports false.
 */
#include "GridDelegate.h"

#include "TextPaint.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

namespace {

// Up to two lines of name, the second elided in the middle so the extension
// stays readable.
QStringList twoLines(const QString &text, const QFont &font, int width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    // A name without spaces still breaks, at whatever character reaches the width.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine first = layout.createLine();
    QStringList lines;
    if (first.isValid()) {
        first.setLineWidth(width);
        lines << text.mid(first.textStart(), first.textLength());
    }
    layout.endLayout();
    // Length of the first line. If 18 of 30 characters fit, the remaining 12 form the second line;
    // an empty name or one that fits whole adds none.
    const int rest = lines.isEmpty() ? 0 : int(lines.first().size());
    if (rest > 0 && rest < text.size())
        lines << QFontMetrics(font).elidedText(text.mid(rest), Qt::ElideMiddle, width);
    return lines;
}

} // namespace

GridDelegate::GridDelegate(int iconSize, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_iconSize(iconSize)
{
}

QSize GridDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return m_cell;
}

void GridDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                         const QModelIndex &index) const
{
    // Leaves 2 pixels free on each side, so neighbouring highlights stay 4 apart; a cell 100 wide
    // gets a background 96 wide and, after the inset below, 88 for its content.
    const QRect cell = option.rect.adjusted(inset / 2, inset / 2, -inset / 2, -inset / 2);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);

    const bool selected = option.state & QStyle::State_Selected;
    if (selected) {
        // The Active group keeps the accent colour even when the window is inactive.
        QColor accent = option.palette.color(QPalette::Active, QPalette::Highlight);
        accent.setAlphaF(0.3f);
        QPainterPath path;
        path.addRoundedRect(QRectF(cell), 4, 4);
        painter->fillPath(path, accent);
    }
    if (option.state & QStyle::State_HasFocus && selected) {
        QColor ring = option.palette.color(QPalette::Active, QPalette::Highlight);
        ring.setAlphaF(0.6f);
        painter->setPen(QPen(ring, 1));
        // The half-pixel shift centres the 1-wide pen on pixels, so antialiasing does not blur the
        // straight edges.
        painter->drawRoundedRect(QRectF(cell).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    }

    const QIcon icon = qvariant_cast<QIcon>(index.data(Qt::DecorationRole));
    const QString name = index.data(Qt::DisplayRole).toString();
    const QRect inner = cell.adjusted(inset, inset, -inset, -inset);
    // Replaces the ring's pen, which would otherwise colour the name.
    painter->setPen(option.palette.color(QPalette::Text));

    if (m_iconSize > 20) {
        const QRect iconRect(inner.left() + (inner.width() - m_iconSize) / 2, inner.top(),
                             m_iconSize, m_iconSize);
        icon.paint(painter, iconRect);
        QFont caption = option.font;
        // IconGrid::updateGrid() reserves the height of two caption lines with the same 0.9
        // factor, so both must change together.
        caption.setPointSizeF(caption.pointSizeF() * 0.9);
        painter->setFont(caption);
        const QFontMetrics fm(caption);
        // bottom() is the icon's last pixel row, so 3 rows stay empty between the icon and the
        // name.
        int y = iconRect.bottom() + 4;
        // Most names fit on the first line whole: laid out once, not split,
        // measured and drawn.
        if (!TextPaint::drawIfFits(painter, QRect(inner.left(), y, inner.width(), fm.height()),
                                   Qt::AlignHCenter | Qt::AlignTop, name)) {
            const QStringList lines = twoLines(name, caption, inner.width());
            for (const QString &line : lines) {
                const QString shown = fm.elidedText(line, Qt::ElideMiddle, inner.width());
                painter->drawText(QRect(inner.left(), y, inner.width(), fm.height()),
                                  Qt::AlignHCenter | Qt::AlignTop, shown);
                y += fm.height();
            }
        }
    } else {
        const QRect iconRect(inner.left(), inner.top() + (inner.height() - m_iconSize) / 2,
                             m_iconSize, m_iconSize);
        icon.paint(painter, iconRect);
        const QFontMetrics fm(option.font);
        // With an icon 16 wide at x 6, right() is 21 and the text starts at 27.
        const QRect textRect(iconRect.right() + 6, inner.top(),
                             inner.right() - iconRect.right() - 6, inner.height());
        painter->setFont(option.font);
        if (!TextPaint::drawIfFits(painter, textRect, Qt::AlignLeft | Qt::AlignVCenter, name))
            painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter,
                              fm.elidedText(name, Qt::ElideMiddle, textRect.width()));
    }
    // Pen, font and render hint must not leak into the next cell, which the view paints with the
    // same painter.
    painter->restore();
}
