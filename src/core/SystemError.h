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
};
