#pragma once

#include "core/LinkCheck.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

class Questions;

/// What the user is told and asked about an extraction that would write
/// outside its folder: links left out (LinkCheck) and, with absolute paths,
/// members that land elsewhere.
class ExtractSafety
{
    Q_DECLARE_TR_FUNCTIONS(ExtractSafety)

public:
    /// Asks, with the list, whether to write members outside the chosen
    /// folder ("取消" the default); true when nothing would land outside.
    static bool confirmOutside(Questions *questions, const QStringList &outside);

    /// The members verdicts left out, for an alert; empty when none was.
    static QString refusedText(const QList<LinkCheck::Verdict> &verdicts);

    /// Alerts with refusedText() when it is not empty.
    static void reportRefused(Questions *questions, const QList<LinkCheck::Verdict> &verdicts);

    /// lines one per line, the first few only when there are many, with how
    /// many more there are.
    static QString listed(const QStringList &lines);
};
