/*
 * Prints the bad index with its bounds to stderr, then aborts.
 */
#include "core/board/bounded_array.h"

#include <cstdio>
#include <cstdlib>

void IndexOutOfBounds(int index, int low, int high) {
    std::fprintf(stderr, "index %d outside its bounds %d..%d\n", index, low, high);
    std::abort();
}
