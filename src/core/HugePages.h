#pragma once

#include <QList>

/// Asks the kernel to back a large heap block (as returned by malloc or
/// operator new) with huge pages. For large buffers that are about to be
/// filled (rows of a big folder, the member index of a big archive): every
/// 4 KB page touched for the first time costs a fault, which in a virtual
/// machine costs more than filling the page. A no-op where unsupported or
/// for blocks under 2 MB.
void adviseHugePages(const void *block);

/// The same for the bytes at data, inside a heap block whose start the
/// caller does not know (the storage of a QList).
void adviseHugePages(const void *data, qsizetype bytes);

/// An empty list with room for capacity items, its storage advised as above.
template <typename T>
QList<T> listWithHugePages(qsizetype capacity)
{
    QList<T> list;
    list.reserve(capacity);
    adviseHugePages(list.constData(), list.capacity() * qsizetype(sizeof(T)));
    return list;
}
