#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Small helpers for tests that build real files and archives at test time.
namespace TestSupport {

/// The real `7zz` on this machine (PATH, then /usr/bin/7zz).
QString sevenZip();

/// Runs the real `7zz` directly (not through the application's launcher);
/// standard input is the null device. Returns the merged output; *status gets
/// the exit status when given.
QByteArray run7zz(const QStringList &args, const QString &cwd = QString(), int *status = nullptr);

/// The contents of a file, or "<missing>" when it cannot be read.
QByteArray readFile(const QString &path);

/// Writes content to path, creating missing parent folders. Returns false on failure.
bool writeFile(const QString &path, const QByteArray &content);

/// Writes an executable shell script (a fake engine, say) and returns its path.
QString writeScript(const QString &path, const QByteArray &body);

} // namespace TestSupport
