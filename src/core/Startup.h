#pragma once

class QCoreApplication;

/// Process-wide set-up that must happen before any date is formatted or any
/// child started: pins TZ to /etc/localtime when unset, so the C library
/// stops re-reading the zone file on every time conversion (same zone, much
/// faster formatting of large listings).
void prepareProcess();

/// Loads the translation of the user interface for the system language from
/// the embedded tables, when there is one. The source texts are Simplified
/// Chinese and need none.
void installTranslations(QCoreApplication *app);
