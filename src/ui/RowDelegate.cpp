#include "RowDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <QtMath>

namespace {

// The cells Fusion draws through QCommonStyle's item drawing in the way
// repeated below; any other is left to the style.
bool plainCell(const QStyleOptionViewItem &opt, const QStyle *style)
{
    return style->name() == u"fusion" && !opt.text.isEmpty() && opt.direction == Qt::LeftToRight
        && opt.decorationPosition == QStyleOptionViewItem::Left
        && !(opt.features
             & (QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::WrapText))
        && !(opt.state & QStyle::State_Editing);
}

} // namespace

void RowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                        const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QWidget *widget = opt.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    if (!plainCell(opt, style)) {
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
        return;
    }

    // Where the style puts the icon and the text: the icon with its margins
    // at the left, the text in the rest of the cell (or, where the style
    // highlights only the text, in the room the text needs).
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, &opt, widget) + 1;
    const int textMargin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QSize iconSize = opt.features & QStyleOptionViewItem::HasDecoration ? opt.decorationSize
                                                                              : QSize(0, 0);
    const bool hasIcon = iconSize.width() > 0 && iconSize.height() > 0;
    const QRect &cell = opt.rect;
    const int iconWidth = hasIcon ? iconSize.width() + 2 * margin : 0;
    const QRect decoration(cell.x(), cell.y(), iconWidth, cell.height());
    const QRect display(decoration.right() + 1, cell.y(), cell.width() - iconWidth, cell.height());
    const QRect iconRect = QStyle::alignedRect(opt.direction, opt.decorationAlignment, iconSize,
                                               decoration);

    // The text laid out once, as the style lays it out to draw it.
    QTextOption textOption;
    textOption.setWrapMode(QTextOption::ManualWrap);
    textOption.setTextDirection(opt.direction);
    textOption.setAlignment(QStyle::visualAlignment(opt.direction, opt.displayAlignment));
    QTextLayout layout(opt.text, opt.font);
    layout.setTextOption(textOption);
    // Shaped once: without the cache, ending the layout drops the glyphs
    // and drawing shapes the text again.
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(display.width() - 2 * textMargin);
    QRect textRect = display;
    if (!opt.showDecorationSelected) {
        const QSize needed(qCeil(line.naturalTextWidth()) + 2 * margin, qCeil(line.height()));
        textRect = QStyle::alignedRect(opt.direction, opt.displayAlignment,
                                       needed.boundedTo(display.size()), display);
        line.setLineWidth(textRect.width() - 2 * textMargin);
    }
    line.setPosition(QPointF(0, 0));
    const bool oneLine = !layout.createLine().isValid();
    layout.endLayout();
    const QRect inner = textRect.adjusted(textMargin, 0, -textMargin, 0);
    if (!oneLine || line.naturalTextWidth() > inner.width()) {
        // Several lines or elided: the style's own way.
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
        return;
    }
    const QRect layoutRect = QStyle::alignedRect(Qt::LayoutDirectionAuto, opt.displayAlignment,
                                                 layout.boundingRect().size().toSize(), inner);

    painter->save();
    const QRegion clip = painter->hasClipping() ? (painter->clipRegion() & cell) : QRegion(cell);
    painter->setClipRegion(clip);
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, widget);

    QIcon::Mode mode = QIcon::Normal;
    if (!(opt.state & QStyle::State_Enabled))
        mode = QIcon::Disabled;
    else if (opt.state & QStyle::State_Selected)
        mode = QIcon::Selected;
    const QIcon::State state = opt.state & QStyle::State_Open ? QIcon::On : QIcon::Off;
    opt.icon.paint(painter, iconRect, opt.decorationAlignment, mode, state);

    QPalette::ColorGroup group = opt.state & QStyle::State_Enabled ? QPalette::Normal
                                                                   : QPalette::Disabled;
    if (group == QPalette::Normal && !(opt.state & QStyle::State_Active))
        group = QPalette::Inactive;
    painter->setPen(opt.palette.color(
        group, opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    layout.draw(painter, QPointF(inner.x(), layoutRect.top()));

    if (opt.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(opt);
        focus.rect = textRect;
        focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        const QPalette::ColorGroup focusGroup = opt.state & QStyle::State_Enabled
            ? QPalette::Normal
            : QPalette::Disabled;
        focus.backgroundColor = opt.palette.color(
            focusGroup,
            opt.state & QStyle::State_Selected ? QPalette::Highlight : QPalette::Window);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
    painter->restore();
}
