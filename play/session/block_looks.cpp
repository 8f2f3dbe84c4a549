#include "play/session/block_looks.h"

#include <cstdlib>

bool BlockLooks::SetCaption(Int16 k, const std::u16string& text) {
    Look& look = looks_[Slot(k)];
    if (look.captionKnown && look.caption == text)
        return false;
    look.caption = text;
    look.captionKnown = true;
    return true;
}

// The rules only ever name the sixty blocks; any other index is a fault of the caller.
std::size_t BlockLooks::Slot(Int16 k) {
    if (k < 0 || k >= kBlockCount)
        std::abort();
    return static_cast<std::size_t>(k);
}

bool BlockLooks::Set(Mark& mark, bool on) {
    const Mark wanted = on ? Mark::On : Mark::Off;
    if (mark == wanted)
        return false;
    mark = wanted;
    return true;
}
