#pragma once

#include <QList>

/// Asks the kernel to back a large heap block (as returned by malloc or
/// operator new) with huge pages. For large buffers that are about to be
/// filled (rows of a big folder, the member index of a big archive): every
/// 4 KB page touched for the first time costs a fault, which in a virtual
/// machine costs more than filling the page. A no-op where unsupported or
/// for blocks under 2 MB.
void adviseHugePages(const void *block);

/// An empty list with room for capacity items, its storage advised as above.
template <typename T>
QList<T> listWithHugePages(qsizetype capacity)
{
    auto [header, data] = QTypedArrayData<T>::allocate(capacity);
    if (!header) {
        QList<T> list;
        list.reserve(capacity);
        return list;
    }
    adviseHugePages(static_cast<const void *>(header));
    return QList<T>(QArrayDataPointer<T>(header, data, 0));
}
