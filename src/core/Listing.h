#pragma once

#include "ArcItem.h"

#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

/// What a technical listing says: the members in listing order and the
/// archive's own properties (the header lines before the "----------" line).
struct Listing
{
    QList<ArcItem> items;
    QHash<QString, QString> header;
    /// Every "Type" of the header in order: the archive's levels, outermost
    /// first ("Split", "7z"), on which the engine's naming of "*" depends.
    QStringList types;
};

/// Parses the output of `7zz l -slt`. Never fails: text it does not
/// understand gives fewer items or header keys. A member block without a
/// path (the one stream of ".xz", ".zst" or a ".deb"'s data part) gets the
/// name the engine extracts and addresses it by: the innermost archive's
/// file name (the header's last "Path") named as engineFolderName() names
/// it for its "Type"; without a "Path" in the header the block gives no item. The byte form reads
/// the engine's output directly: a path keeps its bytes that are not UTF-8 (RawNames, so commands
/// name the member by them), other values show them as U+FFFD. The text form gives the same
/// result for text that was valid UTF-8.
///
/// Input: a preamble, header lines "Key = Value", the line "----------", then
/// one block of such lines per member, blocks separated by an empty line. A
/// member line may also be "Key =" (empty value). A value with line breaks is
/// printed by 7zz as "Key = " and the lines "{", the value's lines, "}"; it is
/// read whole (an archive comment, say). Any other continuation line is not
/// part of the value.
///
/// Memory: dates, CRCs and short values are packed into their ItemText,
/// other repeated values (attributes, methods) share one string, and paths
/// are cut from large shared blocks where the Qt version allows it
/// (StringBlocks), ordinary QStrings to their users; a block stays allocated
/// while any path from it is alive.
Listing parseListing(QByteArrayView utf8);
Listing parseListing(const QString &text);

/// The same parser fed piece by piece while the engine is still writing, so
/// parsing overlaps the listing run. finish() returns what parseListing()
/// would return for all pieces joined, and leaves the parser ready for a new
/// listing. Pieces may split lines and UTF-8 sequences anywhere.
class ListingParser
{
public:
    ListingParser();
    ~ListingParser();
    ListingParser(const ListingParser &) = delete;
    ListingParser &operator=(const ListingParser &) = delete;

    void feed(QByteArrayView chunk);
    Listing finish();

    /// For a listing shown while it runs: the members read whole since the
    /// last take, in listing order, moved out (finish() then returns only
    /// those after the last take), how many those are, and the header,
    /// which is whole once the first member has been read.
    QList<ArcItem> takeItems();
    qsizetype itemsReady() const;
    const QHash<QString, QString> &header() const;
    const QStringList &types() const;

private:
    friend Listing parseListing(QByteArrayView utf8);
    struct Private;
    std::unique_ptr<Private> d;
};
