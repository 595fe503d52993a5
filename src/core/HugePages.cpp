#include "HugePages.h"

#include <QtGlobal>

#include <sys/mman.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

constexpr quintptr kHuge = quintptr(2) << 20;
constexpr quintptr kPage = 4096;

// The advice covers every page the range touches. Advice on part of a
// mapping splits it, and the C library then no longer grows the block by
// remapping it (mremap refuses a range across mappings) but copies it. A
// block the library mapped on its own holds little but the data, so advice
// on the data covers all of the mapping, unless the library's few bytes
// after the data begin a page of their own. A heap block's first and last
// pages are shared with its neighbours; advice there is only a hint.
void advise(quintptr begin, quintptr end)
{
#if defined(MADV_HUGEPAGE)
    if (end - begin < kHuge)
        return;
    begin &= ~(kPage - 1);
    end = (end + kPage - 1) & ~(kPage - 1);
    madvise(reinterpret_cast<void *>(begin), end - begin, MADV_HUGEPAGE);
#else
    Q_UNUSED(begin);
    Q_UNUSED(end);
#endif
}

} // namespace

void adviseHugePages(const void *block)
{
#if defined(__GLIBC__)
    const size_t bytes = malloc_usable_size(const_cast<void *>(block));
    advise(quintptr(block), quintptr(block) + bytes);
#else
    Q_UNUSED(block);
#endif
}

void adviseHugePages(const void *data, qsizetype bytes)
{
    if (data && bytes > 0)
        advise(quintptr(data), quintptr(data) + quintptr(bytes));
}
