// One showing of the results window without the window: the ranking file held while it is
// open, the result placed, the name saved at most once, the file released at the end.
#pragma once

#include <QString>

#include <optional>

#include "core/board/module1.h"
#include "files/file_calls.h"
#include "ranking/ranking_file.h"
#include "ranking/ranking_table.h"
#include "ranking/save_outcome.h"

class ResultShowing {
  public:
    // Loads the ranking at `path` and places module1.resultSeconds, in the ranking and in
    // the player's own list of the current category. Nothing is placed without a result,
    // after Search, or outside the ranked categories (level 1). A result that wins no
    // ranking place sets module1.searchUsed to 1: this game is not ranked any more.
    // `calls` (the system's own when null) must outlive the object.
    ResultShowing(Module1& module1, QString path, FileCalls* calls = nullptr);
    ~ResultShowing();
    ResultShowing(const ResultShowing&) = delete;
    ResultShowing& operator=(const ResultShowing&) = delete;

    // Whether the current category has a ranking: levels 2..4, expression forms 0..4.
    bool IsRanked() const;
    // The category's number, 0..14 where it is ranked.
    int CategoryIndex() const { return category_; }
    // The ranking as loaded; a placed result stands in it with no name yet.
    const RankingTable& Table() const { return table_; }
    bool ResultPlaced() const { return entry_ >= 0; }
    // The entry the result took, or -1.
    int ResultEntry() const { return entry_; }

    // The first save of a placed result places it anew, under `name` as typed (empty stays
    // empty), in what the file holds by then, and releases the file. Empty when nothing
    // is written: no result placed, or the showing already saved, cleared or closed.
    std::optional<SaveOutcome> Save(const QString& name);
    // Empties every category of the file and releases it.
    SaveOutcome Clear();
    // Releases the file without writing; a later Save writes nothing.
    void Close();

    bool HoldsFile() const { return file_.IsOpen(); }

  private:
    void PlaceResult();

    Module1& module1_;
    RankingFile file_;
    RankingTable table_;
    int category_ = 0;
    Int16 seconds_ = 0;  // the result placed
    int entry_ = -1;
};
