#pragma once

#include <cstddef>

/// Asks the kernel to back the whole 2 MB pages inside [data, data + bytes)
/// with huge pages. For large buffers that are about to be filled (rows of a
/// big folder, the member index of a big archive): every 4 KB page touched
/// for the first time costs a fault, which in a virtual machine costs more
/// than filling the page. A no-op where unsupported or for small buffers.
void adviseHugePages(const void *data, size_t bytes);
