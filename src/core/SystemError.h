#pragma once

#include <QCoreApplication>
#include <QString>

/// What a failed system call means, in the interface language: the common
/// causes (no space, read-only place, no permission, missing, already there,
/// name too long, device error) in words of our own, any other after a
/// translated lead-in with the system's text.
class SystemError
{
    Q_DECLARE_TR_FUNCTIONS(SystemError)

public:
    static QString text(int error);

    /// Why nothing may be written at path: the errno with which the nearest
    /// item on its way that exists (path itself, or the folder to make it
    /// in) refuses writing, such as EROFS on a read-only mount, EPERM for an
    /// immutable folder or EACCES; 0 when it may be written. Asked before a
    /// writer starts, since the engine names such a place in words of its
    /// own ("errno=17 : File exists" for a folder it could not make).
    static int writeRefusal(const QString &path);
};
