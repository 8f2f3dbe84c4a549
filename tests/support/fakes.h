// Test doubles for the board operations: a window that records every call in order and
// keeps what a player would see, draws from a script, and a clock a test sets by hand.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/board/deal_choices.h"
#include "core/board/game_context.h"
#include "tests/support/utf8.h"

// What one block button shows.
struct FakeBlock {
    std::u16string caption;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool visible = true;
};

class RecordingWindow : public WindowOps {
  public:
    std::vector<std::string> calls;
    std::array<FakeBlock, 60> blocks{};
    std::u16string formCaption = u"式の形";
    Int16 timerInterval = 0;
    int focusCount = 0;

    void SetBlockCaption(Int16 k, const std::u16string& text) override {
        Block(k).caption = text;
        Record("Caption " + std::to_string(k) + " " + Utf8(text));
    }
    void SetBlockBold(Int16 k, bool on) override {
        Block(k).bold = on;
        Record("Bold " + std::to_string(k) + (on ? " on" : " off"));
    }
    void SetBlockItalic(Int16 k, bool on) override {
        Block(k).italic = on;
        Record("Italic " + std::to_string(k) + (on ? " on" : " off"));
    }
    void SetBlockUnderline(Int16 k, bool on) override {
        Block(k).underline = on;
        Record("Underline " + std::to_string(k) + (on ? " on" : " off"));
    }
    void SetBlockVisible(Int16 k, bool visible) override {
        Block(k).visible = visible;
        Record((visible ? "Show " : "Hide ") + std::to_string(k));
    }
    void SetFormButtonCaption(const std::u16string& text) override {
        formCaption = text;
        Record("FormCaption " + Utf8(text));
    }
    void FocusStartButton() override {
        ++focusCount;
        Record("Focus");
    }
    void SetTimerInterval(Int16 milliseconds) override {
        timerInterval = milliseconds;
        Record("Timer " + std::to_string(milliseconds));
    }
    void ClearCalls() { calls.clear(); }

    // The calls with each run of block looks (shown or hidden, bold, caption), as the
    // repaint of the whole board makes them, told as one "ShowBoard".
    std::vector<std::string> CallsWithRepaintsFolded() const {
        std::vector<std::string> folded;
        for (const std::string& call : calls) {
            const bool look = call.rfind("Show ", 0) == 0 || call.rfind("Hide ", 0) == 0 ||
                              call.rfind("Bold ", 0) == 0 || call.rfind("Caption ", 0) == 0;
            if (!look)
                folded.push_back(call);
            else if (folded.empty() || folded.back() != "ShowBoard")
                folded.push_back("ShowBoard");
        }
        return folded;
    }

  private:
    FakeBlock& Block(Int16 k) {
        if (k < 0 || k >= 60)
            throw std::out_of_range("block index " + std::to_string(k));
        return blocks[static_cast<std::size_t>(k)];
    }
    void Record(const std::string& call) { calls.push_back(call); }
};

// Hands out the draws of a script, in order; running out is a test failure.
class ScriptedRandom : public RandomSource {
  public:
    ScriptedRandom() = default;
    explicit ScriptedRandom(std::vector<double> draws) : draws_(draws.begin(), draws.end()) {}

    void Add(double r) { draws_.push_back(r); }
    void Add(const std::vector<double>& rs) { draws_.insert(draws_.end(), rs.begin(), rs.end()); }

    double NextDraw() override {
        if (draws_.empty())
            throw std::runtime_error("the scripted draws ran out");
        ++taken;
        double r = draws_.front();
        draws_.pop_front();
        return r;
    }
    std::size_t Left() const { return draws_.size(); }

    std::size_t taken = 0;

  private:
    std::deque<double> draws_;
};

// Counts the draws that pass through it to another source.
class CountingRandom : public RandomSource {
  public:
    explicit CountingRandom(RandomSource& inner) : inner_(inner) {}
    double NextDraw() override {
        ++taken;
        return inner_.NextDraw();
    }
    std::size_t taken = 0;

  private:
    RandomSource& inner_;
};

class FakeTime : public TimeOfDay {
  public:
    double now = 0.0;
    double SecondsSinceMidnight() override { return now; }
};

// A complete set of fresh game objects, wired together, whose draws come from a source of
// the test's choice built from `seed` (nothing for a script, a seed for StdRandomSource);
// the choices are the ones the test deals by.
template <typename Random>
struct TestGameWith {
    Board board;
    DealChoices choices;
    RecordingWindow window;
    Random random;
    FakeTime time;
    GameContext game{board, window, random, time};

    template <typename... Seed>
    explicit TestGameWith(Seed&&... seed) : random(std::forward<Seed>(seed)...) {}
    // The context points into the game itself.
    TestGameWith(const TestGameWith&) = delete;
    TestGameWith& operator=(const TestGameWith&) = delete;
};

// A game whose draws follow a script the test adds to.
using TestGame = TestGameWith<ScriptedRandom>;
