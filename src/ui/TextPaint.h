#pragma once

#include <QString>

class QPainter;
class QRect;

namespace TextPaint {

/// Draws text exactly as painter->drawText(rect, flags, text) does, when the
/// text is one line that fits the width of rect, so that eliding it first
/// would change nothing: laid out once, where measuring it for the fit and
/// then drawing it would lay it out twice. flags: Qt::AlignLeft or
/// Qt::AlignHCenter with Qt::AlignTop or Qt::AlignVCenter, in a painter's
/// font without lines through or under it. Returns false, having drawn
/// nothing, for any other text, flags or font, and for a painter laying
/// out right to left.
bool drawIfFits(QPainter *painter, const QRect &rect, int flags, const QString &text);

} // namespace TextPaint
