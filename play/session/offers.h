// Which of the game's commands are on offer right now, as one value: the menus show it when
// they open, and a command's key works only while its item is offered.
#pragma once

struct Offers {
    bool restart = false;  // 再開
    bool pause = false;    // 一時停止 can be chosen, to pause or to go on
    bool paused = false;   // 一時停止 is checked
    bool hint = false;     // サーチ
    bool undo = false;     // １つ前
    bool redo = false;     // やり直し
    bool review = false;   // 復習

    bool operator==(const Offers& o) const {
        return restart == o.restart && pause == o.pause && paused == o.paused && hint == o.hint &&
               undo == o.undo && redo == o.redo && review == o.review;
    }
    bool operator!=(const Offers& o) const { return !(*this == o); }
};
