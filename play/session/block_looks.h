// What the window was last told each of the sixty blocks looks like, so that the session
// tells it only what changes: a repaint of the whole board changes a few blocks at most.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/board/types.h"

class BlockLooks {
  public:
    // Each returns whether the look changed, and keeps it; nothing is known of a block until
    // it is first told, so the first of each is always a change.
    bool SetCaption(Int16 k, const std::u16string& text);
    bool SetBold(Int16 k, bool on) { return Set(looks_[Slot(k)].bold, on); }
    bool SetItalic(Int16 k, bool on) { return Set(looks_[Slot(k)].italic, on); }
    bool SetUnderline(Int16 k, bool on) { return Set(looks_[Slot(k)].underline, on); }
    bool SetShown(Int16 k, bool shown) { return Set(looks_[Slot(k)].shown, shown); }

  private:
    enum class Mark : std::int8_t { Unknown, Off, On };
    struct Look {
        std::u16string caption;
        bool captionKnown = false;
        Mark bold = Mark::Unknown;
        Mark italic = Mark::Unknown;
        Mark underline = Mark::Unknown;
        Mark shown = Mark::Unknown;
    };

    static std::size_t Slot(Int16 k);
    static bool Set(Mark& mark, bool on);

    std::array<Look, kBlockCount> looks_{};
};
