// Counts every heap allocation of the benchmark binary (global operator new is replaced).
#pragma once

#include <cstddef>

// Allocations made so far by operator new (arrays included).
std::size_t AllocationCount();
