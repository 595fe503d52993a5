#pragma once

#include "core/ViewDocument.h"

#include <QAbstractScrollArea>
#include <QHash>
#include <QImage>
#include <QPointer>
#include <QWidget>

#include <atomic>
#include <memory>
#include <optional>

class MemberStream;
class Panel;
class QCheckBox;
class QLabel;
class QLineEdit;
class QStackedLayout;
class QThread;
class Questions;
struct Entry;

/// The lines of a paged document painted where they show: only the lines on
/// screen are read and decoded, so a file of any size scrolls at once. The
/// vertical scroll bar stands for the byte offsets. Shows text (wrapped or
/// not) or the bytes in hex, and marks one match.
class PagedTextArea : public QAbstractScrollArea
{
    Q_OBJECT

public:
    explicit PagedTextArea(QWidget *parent = nullptr);

    /// Shows pager's document from its start (nothing when null).
    void setPager(std::shared_ptr<TextPager> pager, bool hex);
    TextPager *pager() const { return m_pager.get(); }
    bool hex() const { return m_hex; }
    bool wrap() const { return m_wrap; }
    void setWrap(bool wrap);
    /// The offset of the first line shown.
    qint64 top() const { return m_top; }
    /// Shows the line that holds offset at the top (a few lines below it,
    /// with context).
    void showOffset(qint64 offset, int context = 0);
    /// Marks bytes [start, start + length) and shows them.
    void markMatch(qint64 start, qint64 length);
    qint64 matchStart() const { return m_matchStart; }
    /// The document grew (a member still arriving): the scroll bar follows.
    void documentGrew();
    /// The texts of the lines on screen now, top first.
    QStringList visibleLines();

signals:
    void topChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    struct Shown
    {
        qint64 start = 0;
        qint64 end = 0;
        QString text;
    };
    std::optional<Shown> lineAt(qint64 start);
    qint64 startOf(qint64 offset);
    qint64 previousStart(qint64 start);
    int rowsOf(const Shown &line);
    int visibleRows() const;
    void scrollRows(int rows);
    void setTop(qint64 top, int skip = 0);
    void keepScreenFull();
    void updateScrollBars();
    int lineHeight() const;
    qreal wrapWidth() const;

    std::shared_ptr<TextPager> m_pager;
    bool m_hex = false;
    bool m_wrap = false;
    qint64 m_top = 0;
    int m_skip = 0;  // wrapped rows of the top line scrolled past
    int m_shift = 0; // scroll bar value = (offset - begin) >> m_shift
    qint64 m_matchStart = -1;
    qint64 m_matchLength = 0;
    int m_widest = 0;
    bool m_settingBars = false;
    QHash<qint64, int> m_rows; // wrapped rows per line start, at the current width
};

/// A picture scaled down to fit, centred.
class ImageArea : public QWidget
{
public:
    explicit ImageArea(QWidget *parent = nullptr);
    void setImage(const QImage &image);
    const QImage &image() const { return m_image; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_image;
};

/// The viewer: a file or an archive member as text (its encoding found from
/// the first page, or chosen), as an image Qt can read (fitted to the
/// window), or as hex. A file is read in pages where it is shown; a member
/// streams from the engine into memory (MemberStream) up to a limit, and
/// shows as its first page arrives. Nothing is written. What cannot be read
/// says why in the middle of the viewer.
///
/// Keys while it has the focus: Ctrl+F the find bar, F3 / Shift+F3 the next
/// and previous match, W wrap, H hex, the arrows, Page Up/Down, Home and End
/// scroll; Escape closes the find bar, else asks to close (closeRequested()).
/// The main window's keys do not reach it.
class ViewerWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ViewerWidget(NameEncoding language, QWidget *parent = nullptr);
    ~ViewerWidget() override;

    enum class Mode { Empty, Message, Loading, Text, Hex, Image };
    Mode mode() const { return m_mode; }

    /// Shows the row of pane: its file, or in an archive pane its member
    /// with the pane's password. With questions, a member that needs a
    /// password asks for it (and again after a wrong one), and a password
    /// that worked stays the pane's; without, it says so. A folder, the
    /// parent row and a row no name reaches show a line about them.
    void showEntry(Panel *pane, const Entry &row, Questions *questions = nullptr);
    void showFile(const QString &path, const QString &name);
    void showMember(const QString &archive, const QString &member, const QString &name,
                    const std::optional<QString> &password);
    void showMessage(const QString &text);

    /// The encoding text shows in: chosen, else found.
    TextEncoding encoding() const { return m_encoding; }
    void setEncoding(TextEncoding encoding);
    void setHex(bool hex);
    void setWrap(bool wrap);
    bool wrap() const;

    /// Opens the find bar with the keyboard in it.
    void openFind();
    /// Finds the find bar's text from the match shown (or the top line).
    void findNext(bool backward = false);
    bool searching() const { return m_searching != nullptr; }

    PagedTextArea *textArea() const { return m_text; }
    ImageArea *imageArea() const { return m_image; }
    QLineEdit *findField() const { return m_findField; }
    QWidget *findBar() const { return m_findBar; }
    QString message() const;
    /// The line over the content: the limit, a failure midway.
    QString note() const;
    QString status() const;
    MemberStream *stream() const { return m_stream; }
    QString title() const { return m_name; }

    /// The encoding menu and the wrap and hex switches, for a menu.
    QList<QAction *> viewActions();

    /// The viewer's own keys (Ctrl+F, F3, Shift+F3, W, H, Escape).
    static bool ownsKey(const QKeyEvent *key);
    /// Whether Tab leaves the viewer (leaveRequested()) rather than moving
    /// among its parts: so in a pane's place.
    void setLeavesOnTab(bool leaves) { m_leavesOnTab = leaves; }

signals:
    void closeRequested();
    void leaveRequested();
    void shown(); // something new is shown (tests, the window's title)

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void reset(const QString &name);
    void received();
    void streamEnded();
    void decide();
    void showDocument();
    void loadImage(const QString &path, const QByteArray &bytes);
    void searchEnded(qint64 offset, qint64 length, int generation);
    void stopSearch();
    void updateStatus();
    void setMode(Mode mode);
    void setNote(const QString &text);
    void retryMember(const QString &failure);

    NameEncoding m_language;
    QStackedLayout *m_stack;
    PagedTextArea *m_text;
    ImageArea *m_image;
    QLabel *m_message;
    QLabel *m_note;
    QLabel *m_status;
    QWidget *m_findBar;
    QLineEdit *m_findField;
    QCheckBox *m_caseSensitive;
    QLabel *m_findState;
    MemberStream *m_stream;

    Mode m_mode = Mode::Empty;
    QString m_name;
    QString m_key; // what is shown, to show it again only when it changes
    std::shared_ptr<ViewSource> m_source;
    std::shared_ptr<MemorySource> m_memory;
    ViewText::Detection m_detected;
    TextEncoding m_encoding = TextEncoding::Utf8;
    bool m_chosenEncoding = false;
    bool m_decided = false;
    bool m_isImage = false;
    bool m_leavesOnTab = false;
    QString m_filePath;

    // A member that asked for its password.
    QPointer<Panel> m_pane;
    Questions *m_questions = nullptr;
    QString m_archive;
    QString m_member;
    std::optional<QString> m_password;
    bool m_askedPassword = false;

    QThread *m_imageThread = nullptr;
    int m_generation = 0;
    QThread *m_searching = nullptr;
    std::shared_ptr<std::atomic<bool>> m_cancelSearch;
};
