#pragma once

#include "Comparison.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

/// What the user picks for a row of a comparison.
enum class SyncChoice {
    Skip,
    ToRight,     // the left item copied over to the right
    ToLeft,      // the right item copied over to the left
    Newer,       // both ways: each item to the side where it is missing or older
    DeleteLeft,  // the left item deleted (to the trash, or out of the archive)
    DeleteRight, // the right one
};

/// One step of a synchronisation.
struct SyncAction
{
    enum class Kind { ToLeft, ToRight, DeleteLeft, DeleteRight };
    Kind kind = Kind::ToRight;
    qsizetype row = -1;
    QString path;
    bool isDir = false;
    /// A copy over the item there, which goes to the trash once the copy is
    /// complete (in an archive the engine replaces the member).
    bool replaces = false;
    qint64 bytes = 0; // the sizes of the files it copies or deletes
    qint64 items = 1; // the item with all below it
};

/// A row that cannot be synchronised as chosen, and why.
struct SyncRefusal
{
    qsizetype row = -1;
    QString path;
    QString reason;
};

/// Everything a synchronisation does, for its preview and its run.
struct SyncPlan
{
    /// The copies to the left, the copies to the right, then the deletions
    /// on the left and on the right, each in tree order.
    QList<SyncAction> actions;
    QList<SyncRefusal> refused;

    bool isEmpty() const { return actions.isEmpty(); }
    qsizetype count(SyncAction::Kind kind) const;
    qint64 bytes(SyncAction::Kind kind) const;
};

/// From a comparison and a choice per row to the actions: each row's
/// choice applied (rows below a folder that only one side has follow that
/// folder's row: its copy or deletion takes them along), and every
/// conflict refused with its reason: a file on one side and a folder of the
/// same name on the other, a name no command reaches or that the engine
/// would store as another, a member stored under another spelling that an
/// addition would double, a side nothing may be written to, and two
/// different items when neither is newer. Equal rows, and items a choice
/// has nothing to do with (copying to the left what only the left has),
/// give no action.
class SyncPlanner
{
    Q_DECLARE_TR_FUNCTIONS(SyncPlanner)

public:
    /// The choice each row starts with: what only one side has, or is newer
    /// there, goes to the other side; equal and different rows stay.
    static SyncChoice defaultChoice(const CompareRow &row);
    static QList<SyncChoice> defaultChoices(const Comparison &comparison);

    static SyncPlan plan(const Comparison &comparison, const QList<SyncChoice> &choices);

    /// Why nothing may be written on side; empty when it may. Reads the
    /// file system (write permission).
    static QString readOnly(const CompareSide &side);

    /// How the view and the preview name a choice and an action.
    static QString choiceName(SyncChoice choice);
    static QString actionName(const SyncAction &action);
};
