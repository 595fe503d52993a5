#include "StringBlocks.h"

#include "HugePages.h"

// A QString is a pointer to its block's header, a pointer to its first
// character and a size, so any number of strings may share one block at
// different places, each holding a reference. Qt makes such strings only
// through its array internals (QTypedArrayData, QArrayDataPointer), which
// are not public API: the shared form is built only with the Qt versions
// whose headers were checked for it. The layout itself cannot change within
// Qt 6, as inline code of every Qt 6 program depends on it; what may change
// is the internals' source form. Check a new version's qarraydatapointer.h
// (the (header, data, size) constructor, d_ptr()) and qarraydata.h
// (QTypedArrayData<T>::allocate() returning header and data) before raising
// the bound.
#if QT_VERSION >= QT_VERSION_CHECK(6, 2, 0) && QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
#define ONDRALE_SHARED_STRING_BLOCKS 1
#endif

StringBlocks::Storage StringBlocks::best()
{
#ifdef ONDRALE_SHARED_STRING_BLOCKS
    return Storage::Shared;
#else
    return Storage::Own;
#endif
}

StringBlocks::StringBlocks(Storage storage)
    : m_storage(best() == Storage::Shared ? storage : Storage::Own)
{
}

char16_t *StringBlocks::room(qsizetype size)
{
#ifdef ONDRALE_SHARED_STRING_BLOCKS
    constexpr qsizetype kLargestBlock = qsizetype(4) << 20; // characters: 8 MB
    if (m_storage != Storage::Shared)
        return nullptr;
    if (size + 1 > m_left) {
        // A long string in a block would waste the rest of it.
        if (size + 1 > m_nextBlockSize / 4)
            return nullptr;
        auto [header, data] = QTypedArrayData<char16_t>::allocate(m_nextBlockSize);
        if (!header)
            return nullptr;
        adviseHugePages(header);
        m_block = QString(QStringPrivate(header, data, 0));
        m_next = data;
        m_left = m_nextBlockSize;
        m_nextBlockSize = qMin(m_nextBlockSize * 2, kLargestBlock);
    }
    return m_next;
#else
    Q_UNUSED(size);
    return nullptr;
#endif
}

QString StringBlocks::slice(char16_t *begin, char16_t *end)
{
#ifdef ONDRALE_SHARED_STRING_BLOCKS
    *end = u'\0';
    m_left -= end + 1 - begin;
    m_next = end + 1;
    QStringPrivate &block = m_block.data_ptr();
    block.d_ptr()->ref();
    return QString(QStringPrivate(block.d_ptr(), begin, end - begin));
#else
    Q_UNUSED(begin);
    Q_UNUSED(end);
    return {};
#endif
}
