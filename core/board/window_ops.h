// The window operations through which the board operations change what the player sees:
// block looks, the expression-form button, the focus and the clock's timer.
#pragma once

#include <string>

#include "core/board/types.h"

class WindowOps {
  public:
    virtual ~WindowOps() = default;

    virtual void SetBlockCaption(Int16 k, const std::u16string& text) = 0;
    virtual void SetBlockBold(Int16 k, bool on) = 0;
    virtual void SetBlockItalic(Int16 k, bool on) = 0;     // pick mark
    virtual void SetBlockUnderline(Int16 k, bool on) = 0;  // hint mark
    virtual void SetBlockVisible(Int16 k, bool visible) = 0;

    // Caption of the expression-form button formButton.
    virtual void SetFormButtonCaption(const std::u16string& text) = 0;
    // Keyboard focus to the start button.
    virtual void FocusStartButton() = 0;
    // Interval of the clock timer in milliseconds; 0 stops the clock.
    virtual void SetTimerInterval(Int16 milliseconds) = 0;
};
