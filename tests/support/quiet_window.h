// A window that shows nothing and only counts the block captions it is given: a deal that
// starts over sets more captions than the board has blocks.
#pragma once

#include "core/board/window_ops.h"

class QuietWindow : public WindowOps {
  public:
    void SetBlockCaption(Int16, const std::u16string&) override { ++captions; }
    void SetBlockBold(Int16, bool) override {}
    void SetBlockItalic(Int16, bool) override {}
    void SetBlockUnderline(Int16, bool) override {}
    void SetBlockVisible(Int16, bool) override {}
    void SetFormButtonCaption(const std::u16string&) override {}
    void FocusStartButton() override {}
    void SetTimerInterval(Int16) override {}

    long long captions = 0;
};
