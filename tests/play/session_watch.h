// A session with no window, watched: every signal it gives is written down in order, as a
// window would receive it, and the end of a game is answered as the window answers it.
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "play/session/game_session.h"
#include "tests/support/fakes.h"

class SessionWatch {
  public:
    std::vector<std::string> calls;
    Offers offers;
    // Whether the results window placed the result, when a cleared game asks for it.
    bool placeResult = false;
    // Run while the stuck message or the results window would be open.
    std::function<void()> whileOpen;
    // The cleared game announced last.
    std::optional<ClearedGame> cleared;

    explicit SessionWatch(GameSession& session) : session_(session) {
        auto note = [this](const std::string& call) { calls.push_back(call); };
        auto onOff = [](bool on) { return std::string(on ? " on" : " off"); };
        Connect(&GameSession::BlockCaptionChanged, [=](Int16 k, const QString& text) {
            note("Caption " + std::to_string(k) + " " + text.toStdString());
        });
        Connect(&GameSession::BlockBoldChanged,
                [=](Int16 k, bool on) { note("Bold " + std::to_string(k) + onOff(on)); });
        Connect(&GameSession::BlockItalicChanged,
                [=](Int16 k, bool on) { note("Italic " + std::to_string(k) + onOff(on)); });
        Connect(&GameSession::BlockUnderlineChanged,
                [=](Int16 k, bool on) { note("Underline " + std::to_string(k) + onOff(on)); });
        Connect(&GameSession::BlockShownChanged, [=](Int16 k, bool shown) {
            note((shown ? "Show " : "Hide ") + std::to_string(k));
        });
        Connect(&GameSession::FocusWanted, [=] { note("Focus"); });
        Connect(&GameSession::OffersChanged, [this](const Offers& o) { offers = o; });
        Connect(&GameSession::PausedChanged,
                [=](bool paused) { note(paused ? "Paused" : "Going on"); });
        Connect(&GameSession::StuckMessageWanted, [=] {
            note("Stuck message");
            if (whileOpen)
                whileOpen();
            session_.StuckMessageClosed();
        });
        Connect(&GameSession::ReviewBoardDealt, [=] { note("Review board"); });
        Connect(&GameSession::AssignmentDealt,
                [=](Int32 number) { note("Assignment " + std::to_string(number)); });
        Connect(&GameSession::NothingToReview, [=] { note("Nothing to review"); });
        Connect(&GameSession::ReviewNotRead,
                [=](const QString& reason) { note("Review not read: " + reason.toStdString()); });
        // The notes the results window shows: a game that used サーチ gets none.
        Connect(&GameSession::ClearedMessageWanted, [=](const ClearedGame& game) {
            cleared = game;
            const auto why = game.unranked;
            note(std::string("Cleared message") + (game.ResultsWanted() ? ", results" : "") +
                 (why == UnrankedReason::Explanations ? ", not ranked" : "") +
                 (why == UnrankedReason::Review ? ", not ranked: review" : ""));
            if (whileOpen)
                whileOpen();
            session_.ResultsClosed(placeResult);
        });
    }

    // The calls with each run of block looks told as one "ShowBoard", as a repaint of the
    // whole board makes them.
    std::vector<std::string> Folded() const {
        RecordingWindow window;
        window.calls = calls;
        return window.CallsWithRepaintsFolded();
    }

  private:
    template <typename Signal, typename Slot>
    void Connect(Signal signal, Slot slot) {
        QObject::connect(&session_, signal, &session_, slot);
    }

    GameSession& session_;
};
