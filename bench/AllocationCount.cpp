#include "Benchmarks.hpp"

#include <cstdlib>
#include <new>

// Counting allocations needs the one replaceable `operator new`, so the count lives on each thread. The
// benchmarks read only the main thread's, which is where all client code runs.
namespace {
thread_local std::uint64_t allocationCount = 0;
}

void* operator new(std::size_t size) {
    ++allocationCount;
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

void* operator new[](std::size_t size) {
    return operator new(size);
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete[](void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

std::uint64_t korvane::bench::allocationsSoFar() {
    return allocationCount;
}
