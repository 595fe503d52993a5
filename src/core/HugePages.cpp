#include "HugePages.h"

#include <QtGlobal>

#include <sys/mman.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

void adviseHugePages(const void *block)
{
#if defined(MADV_HUGEPAGE) && defined(__GLIBC__)
    // The advice covers every page of the block, so a block the C library
    // mapped on its own stays one mapping: advice on part of a mapping
    // splits it, and the library then no longer grows the block by
    // remapping it (mremap refuses a range across mappings) but copies it.
    // A heap block's first and last pages are shared with its neighbours;
    // advice there is only a hint.
    constexpr quintptr kHuge = quintptr(2) << 20;
    constexpr quintptr kPage = 4096;
    const size_t bytes = malloc_usable_size(const_cast<void *>(block));
    if (bytes < kHuge)
        return;
    const quintptr begin = quintptr(block) & ~(kPage - 1);
    const quintptr end = (quintptr(block) + bytes + kPage - 1) & ~(kPage - 1);
    madvise(reinterpret_cast<void *>(begin), end - begin, MADV_HUGEPAGE);
#else
    Q_UNUSED(block);
#endif
}
