/*
 * Shows one file or archive member as text, hex rows, a picture or a message. ViewerWidget gets
 * the bytes from an opened file or from a stream that fills memory, decides by the first page what
 * they are, and hands them through a TextPager to PagedTextArea or decoded to ImageArea.
 * PagedTextArea works line by line around the screen and keeps its place as a byte offset plus
 * wrapped rows skipped. Decoding and searching run on threads of their own; reset() stops or
 * outdates that work before another document comes in, and a generation number turns late results
 * away.
 */
#include "ViewerWidget.h"

#include "core/EngineCommands.h"
#include "core/MemberStream.h"
#include "core/Questions.h"
#include "core/Values.h"
#include "panes/Entry.h"
#include "panes/Panel.h"

#include <QAction>
#include <QActionGroup>
#include <QBuffer>
#include <QCheckBox>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedLayout>
#include <QTextLayout>
#include <QThread>
#include <QVBoxLayout>

namespace {

constexpr int kMargin = 4;

// How many bytes decide what a document is: the first page.
constexpr qint64 kHead = TextPager::pageSize;

} // namespace

// ---- PagedTextArea ----

PagedTextArea::PagedTextArea(QWidget *parent)
    : QAbstractScrollArea(parent)
{
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

// Everything tied to the old document goes: the match, the widest line and the row counts, which
// are keyed by byte offset and would be wrong for other bytes or another encoding. Text begins at
// the pager's begin(), past a byte order mark; hex rows begin at byte 0, so the mark shows there.
void PagedTextArea::setPager(std::shared_ptr<TextPager> pager, bool hex)
{
    m_pager = std::move(pager);
    m_hex = hex;
    m_matchStart = -1;
    m_matchLength = 0;
    m_widest = 0;
    m_rows.clear();
    horizontalScrollBar()->setValue(0);
    setTop(m_pager && !m_hex ? m_pager->begin() : 0);
}

void PagedTextArea::setWrap(bool wrap)
{
    if (m_wrap == wrap)
        return;
    m_wrap = wrap;
    m_rows.clear();
    // The skipped rows were counted at the other wrapping; the top line is shown from its first
    // row again.
    m_skip = 0;
    horizontalScrollBar()->setValue(0);
    updateScrollBars();
    viewport()->update();
}

int PagedTextArea::lineHeight() const
{
    return fontMetrics().lineSpacing();
}

qreal PagedTextArea::wrapWidth() const
{
    return qMax(40, viewport()->width() - 2 * kMargin);
}

int PagedTextArea::visibleRows() const
{
    // Never 0, since the scroll bar's single step divides by it.
    return qMax(1, viewport()->height() / lineHeight());
}

// One line of text or one row of 16 bytes, whichever the mode shows. The rest of the class walks
// the document by taking the end of one result as the start of the next. An empty result tells the
// callers' loops to stop.
std::optional<PagedTextArea::Shown> PagedTextArea::lineAt(qint64 start)
{
    if (!m_pager)
        return std::nullopt;
    if (m_hex) {
        if (start < 0 || start >= m_pager->end())
            return std::nullopt;
        const QByteArray bytes = m_pager->bytes(start, start + 16);
        // The last row may be short, so its end comes from the bytes got: if the row at 16 yields
        // 4 bytes, it ends at 20, not 32.
        return Shown{start, start + bytes.size(), ViewText::hexRow(start, bytes)};
    }
    const std::optional<TextPager::Line> line = m_pager->line(start);
    if (!line)
        return std::nullopt;
    return Shown{line->start, line->end, line->text};
}

qint64 PagedTextArea::startOf(qint64 offset)
{
    if (!m_pager)
        return 0;
    if (m_hex) {
        const qint64 last = qMax<qint64>(0, m_pager->end() - 1);
        // Rows start at multiples of 16: offset 37 gives 32. The bound comes first, so that the
        // document's end, as the End key passes it, falls on the last row: with 32 bytes it
        // becomes 31, then 16.
        return qBound<qint64>(0, offset, last) & ~qint64(15);
    }
    return m_pager->lineStart(offset);
}

qint64 PagedTextArea::previousStart(qint64 start)
{
    if (!m_pager)
        return 0;
    if (m_hex)
        return qMax<qint64>(0, start - 16);
    return m_pager->previousLineStart(start);
}

// How many screen rows a line takes at the present width. Counts are remembered by line start,
// which holds only for one pager, wrapping and width, so setPager(), setWrap() and resizeEvent()
// empty the store. The layout must break lines as paintEvent() does, or scrolling and drawing
// would disagree.
int PagedTextArea::rowsOf(const Shown &line)
{
    if (!m_wrap)
        return 1;
    if (const auto it = m_rows.constFind(line.start); it != m_rows.constEnd())
        return *it;
    QTextLayout layout(line.text, font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    int rows = 0;
    for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
        l.setLineWidth(wrapWidth());
        ++rows;
    }
    layout.endLayout();
    // An empty line still takes up one row on the screen.
    rows = qMax(1, rows);
    if (m_rows.size() > 4096)
        m_rows.clear();
    m_rows.insert(line.start, rows);
    return rows;
}

// The position is a line start plus the wrapped rows of that line hidden above the edge. Scrolling
// goes through here so that the bars, the repaint and topChanged(), which refreshes the viewer's
// status, keep in step.
void PagedTextArea::setTop(qint64 top, int skip)
{
    m_top = top;
    m_skip = skip;
    updateScrollBars();
    viewport()->update();
    emit topChanged();
}

// Never more empty space below the end than the document leaves.
void PagedTextArea::keepScreenFull()
{
    if (!m_pager)
        return;
    const int wanted = visibleRows();
    // Counts the rows from the top line down to the bottom edge; the rows already skipped above
    // the edge do not count, hence the negative start.
    int rows = -m_skip;
    qint64 at = m_top;
    while (rows < wanted) {
        const std::optional<Shown> line = lineAt(at);
        if (!line)
            break;
        rows += rowsOf(*line);
        at = line->end;
    }
    const qint64 first = m_hex ? 0 : m_pager->begin();
    qint64 top = m_top;
    int skip = m_skip;
    // Each turn brings in one row from above. With 30 rows wanted and 12 left below the top, 18
    // turns follow, entering an earlier line at its last row and working up through skip to its
    // first. At the start of the document the loop ends and the space stays.
    while (rows < wanted && (top > first || skip > 0)) {
        if (skip > 0) {
            --skip;
        } else {
            top = previousStart(top);
            const std::optional<Shown> line = lineAt(top);
            skip = line ? rowsOf(*line) - 1 : 0;
        }
        ++rows;
    }
    if (top != m_top || skip != m_skip)
        setTop(top, skip);
}

void PagedTextArea::scrollRows(int rows)
{
    if (!m_pager)
        return;
    qint64 top = m_top;
    int skip = m_skip;
    const qint64 first = m_hex ? 0 : m_pager->begin();
    // Downwards, a wrapped line is used up row by row before the next becomes the top. The last
    // line is not scrolled past; keepScreenFull() then pulls the view back if too little is left
    // below.
    for (; rows > 0; --rows) {
        const std::optional<Shown> line = lineAt(top);
        if (!line)
            break;
        if (skip + 1 < rowsOf(*line)) {
            ++skip;
        } else {
            if (line->end >= m_pager->end())
                break;
            top = line->end;
            skip = 0;
        }
    }
    for (; rows < 0; ++rows) {
        if (skip > 0) {
            --skip;
        } else if (top > first) {
            top = previousStart(top);
            const std::optional<Shown> line = lineAt(top);
            // Going up, the earlier line comes in by its last row: a line of 5 rows starts with
            // skip 4.
            skip = line ? rowsOf(*line) - 1 : 0;
        } else {
            break;
        }
    }
    setTop(top, skip);
    keepScreenFull();
}

void PagedTextArea::showOffset(qint64 offset, int context)
{
    // The offset may lie inside a line, or off the new line starts after a change of encoding or
    // to hex; startOf() moves it to the start of a line. context then asks for that many lines
    // above it.
    qint64 top = startOf(offset);
    const qint64 first = m_hex || !m_pager ? 0 : m_pager->begin();
    for (int i = 0; i < context && top > first; ++i)
        top = previousStart(top);
    setTop(top);
    keepScreenFull();
}

void PagedTextArea::markMatch(qint64 start, qint64 length)
{
    m_matchStart = start;
    m_matchLength = length;
    // Shown unless already on screen, with a few lines above it.
    bool onScreen = false;
    if (start >= m_top) {
        qint64 at = m_top;
        for (int row = 0; row < visibleRows() - 1; ++row) {
            const std::optional<Shown> line = lineAt(at);
            if (!line)
                break;
            if (start + length <= line->end) {
                onScreen = !m_wrap || line->start != m_top || m_skip == 0;
                break;
            }
            at = line->end;
        }
    }
    if (!onScreen)
        showOffset(start, qMin(3, visibleRows() / 3));
    // Across: the match in view.
    if (!m_wrap && m_pager && !m_hex) {
        const qint64 lineStart = m_pager->lineStart(start);
        if (const std::optional<TextPager::Line> line = m_pager->line(lineStart)) {
            const qreal x = fontMetrics().horizontalAdvance(
                line->text.left(m_pager->column(*line, start)));
            QScrollBar *bar = horizontalScrollBar();
            if (x < bar->value() || x > bar->value() + viewport()->width() - 4 * kMargin) {
                // The bar's range comes from the widest line met so far, which may not include
                // this one yet, so the range is widened first; otherwise setValue() would be cut
                // to the old maximum.
                m_widest = qMax(m_widest, int(x) + viewport()->width());
                updateScrollBars();
                // Leaves a third of the width before the match: x 3000 in a view of 900 scrolls to
                // 2700.
                bar->setValue(qMax(0, int(x) - viewport()->width() / 3));
            }
        }
    }
    viewport()->update();
}

void PagedTextArea::documentGrew()
{
    updateScrollBars();
    viewport()->update();
}

QStringList PagedTextArea::visibleLines()
{
    QStringList lines;
    int rows = -m_skip;
    qint64 at = m_top;
    while (rows < visibleRows()) {
        const std::optional<Shown> line = lineAt(at);
        if (!line)
            break;
        lines << line->text;
        rows += rowsOf(*line);
        at = line->end;
    }
    return lines;
}

void PagedTextArea::updateScrollBars()
{
    // Changing range or value makes Qt call scrollContentsBy(), which would move the text by the
    // rounded bar value; the flag makes it only repaint.
    m_settingBars = true;
    QScrollBar *bar = verticalScrollBar();
    if (!m_pager) {
        bar->setRange(0, 0);
    } else {
        const qint64 first = m_hex ? 0 : m_pager->begin();
        const qint64 span = qMax<qint64>(0, m_pager->end() - first);
        m_shift = 0;
        // A bar counts in int, so a long document is scaled down by powers of two until it fits
        // 2^30. For 3 GiB the shift becomes 2: one bar step stands for 4 bytes.
        while ((span >> m_shift) > (qint64(1) << 30))
            ++m_shift;
        // A page of bytes for a screen of lines, as on the screen now.
        qint64 shownBytes = 0;
        qint64 at = m_top;
        for (int row = 0; row < visibleRows(); ++row) {
            const std::optional<Shown> line = lineAt(at);
            if (!line)
                break;
            shownBytes += line->end - line->start;
            at = line->end;
        }
        const int pageStep = int(qMax<qint64>(1, shownBytes >> m_shift));
        bar->setRange(0, int(qMax<qint64>(0, (span >> m_shift) - pageStep)));
        bar->setPageStep(pageStep);
        bar->setSingleStep(qMax(1, pageStep / visibleRows()));
        bar->setValue(int((m_top - first) >> m_shift));
    }
    QScrollBar *across = horizontalScrollBar();
    across->setRange(0, m_wrap ? 0 : qMax(0, m_widest + 2 * kMargin - viewport()->width()));
    across->setPageStep(viewport()->width());
    across->setSingleStep(fontMetrics().averageCharWidth() * 4);
    m_settingBars = false;
}

void PagedTextArea::scrollContentsBy(int dx, int dy)
{
    Q_UNUSED(dx);
    if (m_settingBars || !m_pager) {
        viewport()->update();
        return;
    }
    if (dy != 0) {
        QScrollBar *bar = verticalScrollBar();
        const qint64 first = m_hex ? 0 : m_pager->begin();
        // At the very end the bar's value is too coarse, and its maximum leaves off a screenful,
        // so the last line is found by itself and the screen filled back from it.
        if (bar->value() >= bar->maximum()) {
            setTop(startOf(m_pager->end()));
            keepScreenFull();
        } else {
            // Undoes the scaling of updateScrollBars(): with a shift of 2, value 1000 means 4000
            // bytes after the first. That seldom hits a line start, so startOf() finds the line it
            // falls in.
            setTop(startOf(first + (qint64(bar->value()) << m_shift)));
        }
    }
    viewport()->update();
}

void PagedTextArea::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    // A new width breaks the lines anew, so remembered row counts and the skipped rows no longer
    // hold.
    m_rows.clear();
    if (m_skip > 0)
        m_skip = 0;
    keepScreenFull();
    updateScrollBars();
}

void PagedTextArea::wheelEvent(QWheelEvent *event)
{
    const QPoint delta = event->angleDelta();
    if (delta.y() != 0)
        scrollRows(-delta.y() / 40); // three rows a notch
    if (delta.x() != 0)
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - delta.x());
    event->accept();
}

void PagedTextArea::keyPressEvent(QKeyEvent *event)
{
    if (!m_pager) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    const qint64 first = m_hex ? 0 : m_pager->begin();
    switch (event->key()) {
    case Qt::Key_Up:
        scrollRows(-1);
        break;
    case Qt::Key_Down:
        scrollRows(1);
        break;
    case Qt::Key_PageUp:
        scrollRows(-qMax(1, visibleRows() - 1));
        break;
    case Qt::Key_PageDown:
    case Qt::Key_Space:
        scrollRows(qMax(1, visibleRows() - 1));
        break;
    case Qt::Key_Home:
        setTop(first);
        break;
    case Qt::Key_End:
        setTop(startOf(m_pager->end()));
        keepScreenFull();
        break;
    case Qt::Key_Left:
        horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
        break;
    case Qt::Key_Right:
        horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        break;
    default:
        // Keys not used here go on to the parent, which is how the viewer gets W, H, F3 and
        // Escape.
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    event->accept();
}

void PagedTextArea::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    QPainter painter(viewport());
    if (!m_pager)
        return;
    const int lh = lineHeight();
    const int height = viewport()->height();
    const qreal x = kMargin - (m_wrap ? 0 : horizontalScrollBar()->value());
    QTextCharFormat marked;
    marked.setBackground(palette().color(QPalette::Highlight));
    marked.setForeground(palette().color(QPalette::HighlightedText));
    QTextOption option;
    option.setWrapMode(m_wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    painter.setPen(palette().color(QPalette::Text));

    // Starts above the edge by the skipped rows, so the top line is laid out whole and its first
    // rows are clipped.
    int y = -m_skip * lh;
    qint64 at = m_top;
    const int widestBefore = m_widest;
    while (y < height) {
        const std::optional<Shown> line = lineAt(at);
        if (!line)
            break;
        QTextLayout layout(line->text, font());
        layout.setTextOption(option);
        const qint64 matchEnd = m_matchStart + m_matchLength;
        if (m_matchStart >= 0 && m_matchStart < line->end && matchEnd > line->start) {
            QTextLayout::FormatRange range;
            if (m_hex) {
                // Column of a byte's two digits in a hex row, with an extra blank after the eighth
                // byte; it must match the row built by ViewText::hexRow(). Bytes 7 and 8 start at
                // 31 and 35, so a mark over both runs 35 + 2 - 31 = 6 characters.
                const auto column = [](qint64 byte) { return int(10 + 3 * byte + (byte >= 8)); };
                const qint64 a = qMax(m_matchStart, line->start) - line->start;
                const qint64 b = qMin(matchEnd, line->end) - line->start;
                range.start = column(a);
                range.length = column(b - 1) + 2 - range.start;
            } else {
                const TextPager::Line l{line->start, line->end, line->text};
                range.start = int(m_pager->column(l, qMax(m_matchStart, line->start)));
                range.length = int(m_pager->column(l, matchEnd)) - range.start;
            }
            range.format = marked;
            layout.setFormats({range});
        }
        layout.beginLayout();
        int rows = 0;
        for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
            if (m_wrap)
                l.setLineWidth(wrapWidth());
            l.setPosition(QPointF(0, rows * lh));
            ++rows;
        }
        layout.endLayout();
        if (!m_wrap)
            m_widest = qMax(m_widest, int(layout.maximumWidth()));
        layout.draw(&painter, QPointF(x, y));
        y += qMax(1, rows) * lh;
        at = line->end;
    }
    // Lines are measured only when painted, so the horizontal range grows as wider ones come into
    // view. The bars are set only on a change, as setting them may repaint.
    if (m_widest != widestBefore)
        updateScrollBars();
}

// ---- ImageArea ----

ImageArea::ImageArea(QWidget *parent)
    : QWidget(parent)
{
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
}

void ImageArea::setImage(const QImage &image)
{
    m_image = image;
    update();
}

void ImageArea::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    if (m_image.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const qreal ratio = devicePixelRatioF();
    // One picture pixel to one screen pixel: at a ratio of 2, an 800 × 600 picture covers 400 ×
    // 300 units.
    QSizeF size = QSizeF(m_image.size()) / ratio;
    const QSizeF room = QSizeF(this->size()) - QSizeF(2 * kMargin, 2 * kMargin);
    // Larger pictures shrink to the window; smaller ones keep their size.
    if (size.width() > room.width() || size.height() > room.height())
        size.scale(room, Qt::KeepAspectRatio);
    QRectF target(QPointF(), size);
    target.moveCenter(QRectF(rect()).center());
    painter.drawImage(target, m_image);
}

// ---- ViewerWidget ----

ViewerWidget::ViewerWidget(NameEncoding language, QWidget *parent)
    : QWidget(parent)
    , m_language(language)
    , m_text(new PagedTextArea(this))
    , m_image(new ImageArea(this))
    , m_message(new QLabel(this))
    , m_note(new QLabel(this))
    , m_status(new QLabel(this))
    , m_findBar(new QWidget(this))
    , m_findField(new QLineEdit(m_findBar))
    , m_caseSensitive(new QCheckBox(tr("区分大小写"), m_findBar))
    , m_findState(new QLabel(m_findBar))
    , m_stream(new MemberStream(this))
{
    setObjectName(QStringLiteral("viewer"));
    m_message->setObjectName(QStringLiteral("viewerMessage"));
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setWordWrap(true);
    m_message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_message->setTextFormat(Qt::PlainText);
    m_message->setMargin(16);
    m_message->setBackgroundRole(QPalette::Base);
    m_message->setAutoFillBackground(true);
    m_note->setObjectName(QStringLiteral("viewerNote"));
    m_note->setWordWrap(true);
    m_note->setTextFormat(Qt::PlainText);
    m_note->setMargin(4);
    m_note->hide();
    m_status->setObjectName(QStringLiteral("viewerStatus"));
    m_status->setTextFormat(Qt::PlainText);
    m_status->setContentsMargins(6, 2, 6, 2);

    auto *find = new QHBoxLayout(m_findBar);
    find->setContentsMargins(4, 2, 4, 2);
    find->addWidget(new QLabel(tr("查找："), m_findBar));
    find->addWidget(m_findField, 1);
    auto *previous = new QPushButton(tr("上一个"), m_findBar);
    auto *next = new QPushButton(tr("下一个"), m_findBar);
    // Buttons without focus leave it in the search field, so typing and Enter go on after a click.
    for (QPushButton *b : {previous, next})
        b->setFocusPolicy(Qt::NoFocus);
    find->addWidget(previous);
    find->addWidget(next);
    find->addWidget(m_caseSensitive);
    find->addWidget(m_findState);
    m_caseSensitive->setFocusPolicy(Qt::NoFocus);
    m_findBar->hide();
    connect(m_findField, &QLineEdit::returnPressed, this, [this] { findNext(false); });
    connect(m_findField, &QLineEdit::textEdited, this, [this] {
        stopSearch();
        m_findState->clear();
    });
    connect(next, &QPushButton::clicked, this, [this] { findNext(false); });
    connect(previous, &QPushButton::clicked, this, [this] { findNext(true); });

    auto *content = new QWidget(this);
    m_stack = new QStackedLayout(content);
    m_stack->addWidget(m_message);
    m_stack->addWidget(m_text);
    m_stack->addWidget(m_image);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_note);
    column->addWidget(content, 1);
    column->addWidget(m_findBar);
    column->addWidget(m_status);
    setFocusProxy(m_text);
    // For Tab, which Qt would otherwise use to move the focus; see eventFilter().
    m_text->installEventFilter(this);
    m_image->installEventFilter(this);

    connect(m_text, &PagedTextArea::topChanged, this, &ViewerWidget::updateStatus);
    connect(m_stream, &MemberStream::received, this, &ViewerWidget::received);
    connect(m_stream, &MemberStream::finished, this, &ViewerWidget::streamEnded);
    setMode(Mode::Empty);
}

ViewerWidget::~ViewerWidget()
{
    // The threads end before the members go. stopSearch() cancels the search and waits for it; the
    // picture thread has no such flag, so its decoding is waited out.
    stopSearch();
    m_stream->cancel();
    ++m_generation;
    if (m_imageThread)
        m_imageThread->wait(); // it holds no engine, only a picture being decoded
}

// Asked both for ShortcutOverride and in keyPressEvent(), so that the keys taken from the menus
// are just the ones acted on. The keypad flag is dropped, while other modifiers must match: W
// alone is taken, Ctrl+W is not.
bool ViewerWidget::ownsKey(const QKeyEvent *key)
{
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    switch (key->key()) {
    case Qt::Key_F:
        return mods == Qt::ControlModifier;
    case Qt::Key_F3:
        return mods == Qt::NoModifier || mods == Qt::ShiftModifier;
    case Qt::Key_Escape:
        return mods == Qt::NoModifier;
    case Qt::Key_W:
    case Qt::Key_H:
        return mods == Qt::NoModifier;
    default:
        return false;
    }
}

bool ViewerWidget::event(QEvent *event)
{
    // The viewer's keys are its own wherever it sits: menus and the main
    // window's shortcuts (Ctrl+F filters a pane there) do not take them.
    if (event->type() == QEvent::ShortcutOverride && ownsKey(static_cast<QKeyEvent *>(event))) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

bool ViewerWidget::eventFilter(QObject *watched, QEvent *event)
{
    // Sees the keys of the text and image areas before they do. Shift+Tab arrives as Backtab; Tab
    // with Ctrl or Alt passes on.
    if (m_leavesOnTab && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
            && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            emit leaveRequested();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ViewerWidget::keyPressEvent(QKeyEvent *event)
{
    if (!ownsKey(event)) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_F:
        openFind();
        break;
    case Qt::Key_F3:
        findNext(event->modifiers() & Qt::ShiftModifier);
        break;
    case Qt::Key_W:
        setWrap(!wrap());
        break;
    case Qt::Key_H:
        if (m_mode == Mode::Text || m_mode == Mode::Hex)
            setHex(m_mode == Mode::Text);
        break;
    case Qt::Key_Escape:
        // Escape undoes one thing at a time: a running search, then the find bar, then the viewer
        // itself.
        if (m_searching) {
            stopSearch();
            m_findState->clear();
        } else if (m_findBar->isVisible()) {
            m_findBar->hide();
            setFocus();
        } else {
            emit closeRequested();
        }
        break;
    default:
        break;
    }
    event->accept();
}

// Chooses the page of the stack; text and hex share one area, and loading shares the label with
// messages, whose words the callers set. m_mode changes first, since updateStatus() reads it.
void ViewerWidget::setMode(Mode mode)
{
    m_mode = mode;
    switch (mode) {
    case Mode::Text:
    case Mode::Hex:
        m_stack->setCurrentWidget(m_text);
        break;
    case Mode::Image:
        m_stack->setCurrentWidget(m_image);
        break;
    case Mode::Empty:
    case Mode::Message:
    case Mode::Loading:
        m_stack->setCurrentWidget(m_message);
        break;
    }
    setFocusProxy(mode == Mode::Image ? static_cast<QWidget *>(m_image)
                                      : static_cast<QWidget *>(m_text));
    updateStatus();
}

void ViewerWidget::setNote(const QString &text)
{
    m_note->setText(text);
    m_note->setVisible(!text.isEmpty());
}

QString ViewerWidget::message() const
{
    return m_stack->currentWidget() == m_message ? m_message->text() : QString();
}

QString ViewerWidget::note() const
{
    // isVisible() is also false while the viewer itself is hidden, so the note then reads as
    // empty.
    return m_note->isVisible() ? m_note->text() : QString();
}

QString ViewerWidget::status() const
{
    return m_status->text();
}

// Clears what belongs to the last document but leaves the mode, m_key and m_askedPassword to the
// callers. Search and stream stop first, so neither works on for a source being dropped; the
// raised generation makes a picture still being decoded go unused.
void ViewerWidget::reset(const QString &name)
{
    stopSearch();
    m_stream->cancel();
    ++m_generation;
    m_name = name;
    m_source.reset();
    m_memory.reset();
    m_text->setPager(nullptr, false);
    m_image->setImage(QImage());
    m_detected = {};
    m_chosenEncoding = false;
    m_decided = false;
    m_isImage = false;
    m_filePath.clear();
    m_findState->clear();
    setNote(QString());
}

void ViewerWidget::showMessage(const QString &text)
{
    reset(m_name);
    // An empty key makes the next showEntry() start anew; callers that want the row remembered set
    // m_key after this call.
    m_key.clear();
    m_message->setText(text);
    m_message->setToolTip(QString());
    setMode(Mode::Message);
    emit shown();
}

void ViewerWidget::showEntry(Panel *pane, const Entry &row, Questions *questions)
{
    if (!pane)
        return;
    // The same row again (a listing of the same folder): nothing to do.
    const QString key = pane->archive() + u'\n' + row.path + u'\n' + row.modified + u'\n'
        + QString::number(row.size);
    // A message is worth another try once there is someone to ask: a call without questions may
    // have stopped at an encrypted row that can now be opened with a password.
    if (key == m_key && (m_mode != Mode::Message || questions == nullptr))
        return;
    m_pane = pane;
    m_questions = questions;
    m_askedPassword = false;
    m_name = row.name;
    if (row.isParent) {
        showMessage(tr("上层文件夹"));
    } else if (row.isDir) {
        showMessage(fillPlaceholders(tr("「%@」是文件夹。"), {row.name}));
    } else if (row.unreachable || !row.archive.isEmpty()) {
        showMessage(
            fillPlaceholders(tr("「%@」的名称不能交给文件系统或 7zz，无法查看。"), {row.name}));
    } else if (!pane->inArchive()) {
        showFile(row.path, row.name);
    } else {
        const QString member = memberPaths({row}).value(0);
        // Streamed by its name, a member must be the only one of that name:
        // the engine would write them all (a line feed in a name lists as
        // "_", so "a_b" can stand for two).
        int named = 0;
        for (const ArcItem &item : pane->archiveItems()) {
            if (item.path == member && ++named > 1)
                break;
        }
        std::optional<QString> password = pane->password();
        if (named > 1 || !EngineCommands::nameable(member)) {
            showMessage(
                fillPlaceholders(tr("「%@」的名称不能准确地交给 "
                                    "7zz（压缩包中有同名项目，或名称含有换行），无法查看。"),
                                 {row.name}));
        } else if (!password && row.encrypted == u"+" && !questions) {
            showMessage(
                fillPlaceholders(tr("「%@」已加密。按 F3 打开查看器并输入密码。"), {row.name}));
        } else {
            if (!password && row.encrypted == u"+") {
                password = questions->askPassword(QFileInfo(pane->archive()).fileName());
                if (!password) {
                    showMessage(tr("没有输入密码，无法查看已加密的项目。"));
                    // Set again because showMessage() cleared it; the same holds for the
                    // assignment at the end.
                    m_key = key;
                    return;
                }
                // Lets streamEnded() give the password to the pane once it has proved right.
                m_askedPassword = true;
            }
            showMember(pane->archive(), member, row.name, password);
        }
    }
    m_key = key;
}

void ViewerWidget::showFile(const QString &path, const QString &name)
{
    reset(name);
    m_key.clear();
    QString error;
    std::unique_ptr<FileSource> file = FileSource::open(path, &error);
    if (!file) {
        m_message->setText(fillPlaceholders(tr("无法读取「%@」：%@"), {name, error}));
        setMode(Mode::Message);
        emit shown();
        return;
    }
    // A path set here lets decide() load a picture straight from the file; it stays empty for
    // members.
    m_filePath = path;
    m_source = std::move(file);
    decide();
}

void ViewerWidget::showMember(const QString &archive, const QString &member, const QString &name,
                              const std::optional<QString> &password)
{
    reset(name);
    m_key.clear();
    m_archive = archive;
    m_member = member;
    m_password = password;
    m_message->setText(tr("正在读取…"));
    setMode(Mode::Loading);
    // The same growing buffer under two names: m_source for reading at an offset, m_memory for
    // what only a stream has, such as complete() and truncated().
    m_memory = m_stream->start(archive, member, password);
    m_source = m_memory;
    emit shown();
}

void ViewerWidget::received()
{
    // The first bytes decide: a member that comes slowly shows as it comes.
    if (!m_decided) {
        decide();
        return;
    }
    // A picture waits in Loading mode for streamEnded(); only text and hex grow on screen.
    if (m_mode == Mode::Text || m_mode == Mode::Hex) {
        m_text->documentGrew();
        updateStatus();
    }
}

// What the first page says the document is: a picture, text or bytes.
void ViewerWidget::decide()
{
    if (m_decided || !m_source)
        return;
    m_decided = true;
    QByteArray head(qMin(kHead, m_source->size()), Qt::Uninitialized);
    // The buffer starts uninitialised, so it is cut to what was really read; a result below 0
    // leaves it empty.
    head.truncate(qMax<qint64>(0, m_source->read(0, head.data(), head.size())));
    {
        QBuffer buffer(&head);
        buffer.open(QIODevice::ReadOnly);
        m_isImage = !head.isEmpty() && !QImageReader::imageFormat(&buffer).isEmpty();
    }
    if (m_isImage) {
        // A file is decoded from disk, a member only when all its bytes are here; otherwise
        // streamEnded() starts the decoding.
        if (!m_filePath.isEmpty()) {
            loadImage(m_filePath, {});
        } else if (m_memory && m_memory->complete()) {
            loadImage(QString(), m_memory->bytes());
        } else {
            m_message->setText(tr("正在读取图片…"));
            setMode(Mode::Loading);
        }
        return;
    }
    m_detected = ViewText::detect(head, m_language);
    m_encoding = m_detected.encoding;
    showDocument();
    setMode(m_detected.binary ? Mode::Hex : Mode::Text);
    emit shown();
}

void ViewerWidget::showDocument()
{
    // Binary data opens as hex until an encoding is picked by hand.
    const bool hex = m_detected.binary && !m_chosenEncoding;
    // The byte order mark is skipped only under the encoding it belongs to: with a 3 byte UTF-8
    // mark the text begins at 3, but at 0 when another encoding is chosen.
    const qint64 begin = m_detected.bom > 0 && m_encoding == m_detected.encoding ? m_detected.bom
                                                                                 : 0;
    m_text->setPager(std::make_shared<TextPager>(m_source, m_encoding, begin), hex);
}

void ViewerWidget::streamEnded()
{
    const QString failure = m_stream->failure();
    // A member without bytes, or one that failed at once, may get here undecided.
    if (!m_decided)
        decide();
    if (m_isImage && m_memory && m_mode == Mode::Loading && !m_imageThread)
        loadImage(QString(), m_memory->bytes());
    if (m_mode == Mode::Text || m_mode == Mode::Hex)
        m_text->documentGrew();
    if (m_memory && m_memory->truncated()) {
        // Shifting by 20 turns bytes into MB: 67108864 gives 64. A failure below, with bytes
        // already there, replaces this note.
        setNote(fillPlaceholders(tr("只显示了前 %@ MB：这个项目更大，其余部分没有读取。"),
                                 {QString::number(m_memory->limit() >> 20)}));
    }
    if (!failure.isEmpty()) {
        if (m_stream->wrongPassword() && m_questions && m_pane) {
            // Asked after the run has fully ended, not inside its signals.
            QMetaObject::invokeMethod(
                this, [this, failure] { retryMember(failure); }, Qt::QueuedConnection);
            return;
        }
        QString text = failure;
        if (m_stream->wrongPassword() && !m_questions)
            text += u'\n' + tr("按 F3 打开查看器并输入密码。");
        // What did arrive stays, with the failure as a note above it; only without a single byte
        // does a message take its place.
        if (m_source && m_source->size() > 0) {
            setNote(text);
        } else {
            m_message->setText(fillPlaceholders(tr("无法读取「%@」。"), {m_name})
                               + QStringLiteral("\n\n") + text);
            // The engine's own words, for one who points at ours.
            m_message->setToolTip(m_stream->failureDetails());
            setMode(Mode::Message);
        }
    } else if (m_askedPassword && m_pane && m_pane->archive() == m_archive) {
        m_pane->setPassword(m_password); // a password that worked serves the pane on
    }
    updateStatus();
    emit shown();
}

// Runs from the event loop, so the pane may have moved to another archive since; then nothing is
// asked. A wrong answer comes back here through streamEnded(), until a password works or the
// question is dismissed.
void ViewerWidget::retryMember(const QString &failure)
{
    if (!m_pane || !m_questions || m_pane->archive() != m_archive)
        return;
    const QString archiveName = QFileInfo(m_archive).fileName();
    const std::optional<QString> again = m_password ? m_questions->askPasswordAgain(archiveName)
                                                    : m_questions->askPassword(archiveName);
    if (!again) {
        const QString key = m_key;
        showMessage(fillPlaceholders(tr("无法读取「%@」。"), {m_name}) + QStringLiteral("\n\n")
                    + failure);
        m_key = key;
        return;
    }
    // showMember() clears the key; putting it back keeps a repeated showEntry() for this row from
    // reading the member again.
    const QString key = m_key;
    showMember(m_archive, m_member, m_name, again);
    m_askedPassword = true;
    m_key = key;
}

void ViewerWidget::loadImage(const QString &path, const QByteArray &bytes)
{
    m_message->setText(tr("正在读取图片…"));
    setMode(Mode::Loading);
    if (m_imageThread) {
        // One decoding at a time: an earlier one, whose picture is no longer wanted, is waited out
        // first.
        m_imageThread->wait();
        delete m_imageThread;
        m_imageThread = nullptr;
    }
    const int generation = m_generation;
    auto result = std::make_shared<std::pair<QImage, QString>>();
    // The thread works on its own copies and writes into a shared result, which outlives whichever
    // side ends first. It touches no widget, and the result is read only after finished().
    m_imageThread = QThread::create([path, bytes, result] {
        // Declared before the reader that points to it, so that it is destroyed after it.
        QBuffer buffer;
        QImageReader reader;
        if (path.isEmpty()) {
            buffer.setData(bytes);
            buffer.open(QIODevice::ReadOnly);
            reader.setDevice(&buffer);
        } else {
            reader.setFileName(path);
        }
        reader.setAutoTransform(true);
        result->first = reader.read();
        if (result->first.isNull())
            result->second = reader.errorString();
    });
    QThread *thread = m_imageThread;
    connect(thread, &QThread::finished, this, [this, thread, result, generation] {
        if (thread == m_imageThread) {
            m_imageThread = nullptr;
            thread->deleteLater();
        }
        if (generation != m_generation)
            return;
        if (result->first.isNull()) {
            m_message->setText(
                fillPlaceholders(tr("无法显示图片「%@」：%@"), {m_name, result->second}));
            setMode(Mode::Message);
        } else {
            m_image->setImage(result->first);
            setMode(Mode::Image);
        }
        emit shown();
    });
    thread->start();
}

void ViewerWidget::setEncoding(TextEncoding encoding)
{
    if (m_mode != Mode::Text && m_mode != Mode::Hex)
        return;
    // The top is a byte offset, so it means the same place under another encoding; showDocument()
    // resets the view, and showOffset() brings it back.
    const qint64 top = m_text->top();
    m_encoding = encoding;
    m_chosenEncoding = true;
    showDocument();
    m_text->showOffset(top);
    setMode(Mode::Text);
    emit shown();
}

void ViewerWidget::setHex(bool hex)
{
    if ((m_mode != Mode::Text && m_mode != Mode::Hex) || hex == (m_mode == Mode::Hex))
        return;
    const qint64 top = m_text->top();
    const qint64 begin = m_detected.bom > 0 && m_encoding == m_detected.encoding ? m_detected.bom
                                                                                 : 0;
    // Not through showDocument(), which would pick hex or text by itself. The new pager drops the
    // marked match, so the next search starts from the top of the screen.
    m_text->setPager(std::make_shared<TextPager>(m_source, m_encoding, begin), hex);
    m_text->showOffset(top);
    setMode(hex ? Mode::Hex : Mode::Text);
    emit shown();
}

void ViewerWidget::setWrap(bool wrap)
{
    m_text->setWrap(wrap);
    // Wrapping does not emit topChanged(), so the status is refreshed by hand.
    updateStatus();
}

bool ViewerWidget::wrap() const
{
    return m_text->wrap();
}

void ViewerWidget::openFind()
{
    m_findBar->show();
    m_findField->setFocus();
    m_findField->selectAll();
}

void ViewerWidget::findNext(bool backward)
{
    const QString text = m_findField->text();
    if (text.isEmpty()) {
        openFind();
        return;
    }
    if ((m_mode != Mode::Text && m_mode != Mode::Hex) || !m_text->pager())
        return;
    m_findBar->show();
    stopSearch();
    const qint64 match = m_text->matchStart();
    // With a match at 500, forward goes on from 501, so the same match is not found again, and
    // backward from 500. Without one the search starts at the first line on screen.
    const qint64 from = match >= 0 ? (backward ? match : match + 1) : m_text->top();
    const std::shared_ptr<const ViewSource> source = m_source;
    const qint64 begin = m_text->pager()->begin();
    const TextEncoding encoding = m_encoding;
    const bool caseSensitive = m_caseSensitive->isChecked();
    auto cancel = std::make_shared<std::atomic<bool>>(false);
    auto result = std::make_shared<std::pair<qint64, qint64>>(-1, 0);
    m_cancelSearch = cancel;
    // Captures copies: the shared source stays alive even if reset() drops it, and the cancel flag
    // and result are shared with this side.
    QThread *thread = QThread::create([=] {
        qint64 length = 0;
        const qint64 at = findText(*source, begin, text, encoding, caseSensitive, backward, from,
                                   *cancel, &length);
        *result = {at, length};
    });
    m_searching = thread;
    const int generation = m_generation;
    connect(thread, &QThread::finished, this, [this, thread, result, generation] {
        thread->deleteLater();
        if (thread != m_searching)
            return;
        m_searching = nullptr;
        searchEnded(result->first, result->second, generation);
    });
    m_findState->setText(tr("正在查找…"));
    thread->start();
}

void ViewerWidget::searchEnded(qint64 offset, qint64 length, int generation)
{
    if (generation != m_generation)
        return;
    if (offset < 0) {
        m_findState->setText(
            offset == -2 ? QString() : fillPlaceholders(tr("找不到「%@」"), {m_findField->text()}));
        return;
    }
    m_findState->clear();
    m_text->markMatch(offset, length);
    updateStatus();
    emit shown();
}

void ViewerWidget::stopSearch()
{
    if (!m_searching)
        return;
    QThread *thread = m_searching;
    // Cleared before waiting, so a finished signal already on its way finds another value here and
    // its result is ignored.
    m_searching = nullptr;
    *m_cancelSearch = true;
    thread->disconnect(this);
    thread->wait();
    thread->deleteLater();
}

void ViewerWidget::updateStatus()
{
    QStringList parts{m_name};
    switch (m_mode) {
    case Mode::Text:
    case Mode::Hex: {
        const TextPager *pager = m_text->pager();
        if (!pager)
            break;
        parts << (m_mode == Mode::Hex ? tr("十六进制") : ViewText::label(m_encoding));
        parts << Entry::sizeText(pager->end());
        const qint64 span = pager->end() - pager->begin();
        const qint64 at = m_text->top() - pager->begin();
        // How far the top line lies into the document: 300 of 1200 bytes give 25%. An empty
        // document counts as 100, which also avoids dividing by 0.
        parts << QStringLiteral("%1%").arg(span > 0 ? int(at * 100 / span) : 100);
        if (m_mode == Mode::Text && wrap())
            parts << tr("自动换行");
        if (m_memory && !m_memory->complete())
            parts << tr("正在读取…");
        break;
    }
    case Mode::Image:
        parts << QStringLiteral("%1 × %2")
                     .arg(m_image->image().width())
                     .arg(m_image->image().height());
        break;
    case Mode::Loading:
        if (m_memory)
            parts << Entry::sizeText(m_memory->size());
        break;
    case Mode::Empty:
    case Mode::Message:
        break;
    }
    parts.removeAll(QString());
    m_status->setText(parts.join(QStringLiteral("  ·  ")));
}

QList<QAction *> ViewerWidget::viewActions()
{
    QList<QAction *> actions;
    // Each call makes a new group with its own actions; the group belongs to the viewer and owns
    // them.
    auto *group = new QActionGroup(this);
    for (const TextEncoding e : ViewText::choices()) {
        auto *a = new QAction(ViewText::label(e), group);
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, e] { setEncoding(e); });
        actions << a;
    }
    // Runs on each shown(), matching actions to choices by index; outside text mode none is
    // ticked. setChecked() does not emit triggered(), so this does not set the encoding again.
    const auto check = [this, group, actions] {
        const QList<TextEncoding> all = ViewText::choices();
        for (int i = 0; i < all.size(); ++i)
            actions.at(i)->setChecked(m_mode == Mode::Text && all.at(i) == m_encoding);
        Q_UNUSED(group);
    };
    connect(this, &ViewerWidget::shown, this, check);
    return actions;
}
