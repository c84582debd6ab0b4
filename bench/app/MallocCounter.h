// Counts every heap allocation of the benchmark binary at the C level (malloc, calloc,
// realloc), so that what SDL and the other C libraries allocate is counted too.
#pragma once

#include <cstddef>

// Allocations made so far through malloc, calloc and realloc.
std::size_t MallocCount();
