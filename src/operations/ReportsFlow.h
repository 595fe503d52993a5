#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class AppModel;

/// The commands that report on the selection instead of changing it:
/// testing archives, checksums and the properties text.
class ReportsFlow
{
    Q_DECLARE_TR_FUNCTIONS(ReportsFlow)

public:
    explicit ReportsFlow(AppModel *model)
        : m_model(model)
    {
    }

    /// Tests the selected archives of a folder pane, or the open archive of
    /// an archive pane, as a tracked job; the report opens in a text window.
    /// A password the archive needs is asked for and kept by the pane.
    void testSelected();
    /// Checksums of the selected items (members of an open archive are first
    /// extracted to a work folder). algorithm: one engine hash method, several
    /// joined by ",", or "*" for all of them.
    void checksumSelected(const QString &algorithm);
    /// Starts the checksum job for files, named relative to cwd where they
    /// lie below it, and opens its window.
    void runChecksums(const QStringList &files, const QString &algorithm, const QString &cwd);
    /// The properties text of the selected rows (all rows when none is
    /// selected), with the archive's own properties in an archive pane.
    /// The one row of a folder pane that is an archive also shows its
    /// listing, which takes an engine run: *listed (when given) is then that
    /// archive.
    QString propertiesText(QString *listed = nullptr);
    /// Shows propertiesText() in a text window, followed by the listing it
    /// names, which shows once the engine has read it.
    void showProperties();

private:
    AppModel *m_model;
};
