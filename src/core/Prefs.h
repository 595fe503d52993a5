#pragma once

#include "NameDecoding.h"
#include "WorkArea.h"

#include <QHash>
#include <QObject>
#include <QString>

class QSettings;

/// The user's preferences: eight settings of the settings table (Settings.h),
/// read from the settings store and written back on every change. One shared instance
/// serves the application (shared()); tests make their own over a throw-away
/// store. Changing showDotDot or showHidden emits reloadRequested() after the
/// value is stored, which the application model answers by reloading every
/// pane.
///
/// Besides, the code page the user chose for an archive's names (the pane's
/// "文件名编码"), kept while the application runs.
class Prefs : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool showDotDot READ showDotDot WRITE setShowDotDot NOTIFY showDotDotChanged)
    Q_PROPERTY(bool showHidden READ showHidden WRITE setShowHidden NOTIFY showHiddenChanged)
    Q_PROPERTY(bool gridLines READ gridLines WRITE setGridLines NOTIFY gridLinesChanged)
    Q_PROPERTY(bool fullRow READ fullRow WRITE setFullRow NOTIFY fullRowChanged)
    Q_PROPERTY(QString workDir READ workDir WRITE setWorkDir NOTIFY workDirChanged)
    Q_PROPERTY(QString viewMode READ viewMode WRITE setViewMode NOTIFY viewModeChanged)
    Q_PROPERTY(bool dual READ dual WRITE setDual NOTIFY dualChanged)
    Q_PROPERTY(bool functionKeys READ functionKeys WRITE setFunctionKeys NOTIFY functionKeysChanged)

public:
    /// Reads every setting from store (not owned; must outlive this object).
    explicit Prefs(QSettings *store, QObject *parent = nullptr);
    ~Prefs() override;

    /// The process-wide instance over the user's settings store.
    static Prefs &shared();

    QSettings *store() const { return m_store; }

    bool showDotDot() const { return m_showDotDot; }
    bool showHidden() const { return m_showHidden; }
    bool gridLines() const { return m_gridLines; }
    bool fullRow() const { return m_fullRow; }
    QString workDir() const { return m_workDir; }
    QString viewMode() const { return m_viewMode; }
    bool dual() const { return m_dual; }
    /// Whether the function-key bar shows (in two-pane mode).
    bool functionKeys() const { return m_functionKeys; }
    /// Whether a pane with one tab hides its tab bar.
    bool hideLoneTab() const { return m_hideLoneTab; }

    void setShowDotDot(bool value);
    void setShowHidden(bool value);
    void setGridLines(bool value);
    void setFullRow(bool value);
    void setWorkDir(const QString &value);
    void setViewMode(const QString &value);
    void setDual(bool value);
    void setFunctionKeys(bool value);
    void setHideLoneTab(bool value);

    /// This instance's work area (see WorkArea): a folder of its own in
    /// "ondrale-work" under workDir, or under WorkArea::defaultBase() when
    /// workDir is empty. Made at the first newWorkFolder().
    QString workArea() const;

    /// Creates and returns a fresh empty folder in the work area named by a
    /// new upper-case UUID. Returns an empty string, with the reason in
    /// *error, when it cannot be created.
    QString newWorkFolder(QString *error = nullptr) const;

    /// At quit: removes this instance's work area with its contents, in
    /// every place workDir named meanwhile; the areas of other running
    /// instances stay. Failures are ignored.
    void removeWorkArea() const;

    /// At start: removes the work areas of instances that are gone, in the
    /// place workDir names.
    void cleanAbandonedWorkAreas() const;

    /// How the names of archive (an absolute path) read: the code page
    /// chosen for it (Automatic when none was) and the code page of the
    /// interface language (see interfaceLanguage()).
    NamePreference namePreference(const QString &archive) const;
    /// Chooses the code page of archive's names; nameEncodingChanged() follows
    /// a change.
    void setNameEncoding(const QString &archive, NameEncoding encoding);

signals:
    void showDotDotChanged(bool value);
    void showHiddenChanged(bool value);
    void gridLinesChanged(bool value);
    void fullRowChanged(bool value);
    void workDirChanged(const QString &value);
    void viewModeChanged(const QString &value);
    void dualChanged(bool value);
    void functionKeysChanged(bool value);
    void hideLoneTabChanged(bool value);
    void reloadRequested();
    void nameEncodingChanged(const QString &archive);

private:
    QSettings *m_store;
    // Read in the constructor; their defaults are in the settings table.
    bool m_showDotDot;
    bool m_showHidden;
    bool m_gridLines;
    bool m_fullRow;
    QString m_workDir;
    QString m_viewMode;
    bool m_dual;
    bool m_functionKeys;
    bool m_hideLoneTab;
    QHash<QString, NameEncoding> m_nameEncodings;
    NameEncoding m_languageEncoding = NameEncoding::Automatic;
    // Made and locked at first use, hence changed by const members.
    mutable WorkArea m_workArea;
};
