// One showing of the results window without the window: the ranking file held while it is
// open, the result placed, the name saved at most once, the file released at the end.
#pragma once

#include <QString>

#include <optional>

#include "core/board/types.h"
#include "files/file_calls.h"
#include "ranking/ranking_file.h"
#include "ranking/ranking_table.h"
#include "ranking/save_outcome.h"

// The result a showing is about: the category of its level and expression form, its time
// (0 for none, as the ranking list has) and whether the game may enter the ranking at all.
struct ShownResult {
    Int16 level = 2;
    Int16 form = 0;
    Int16 seconds = 0;
    bool ranked = false;
};

class ResultShowing {
  public:
    // Loads the ranking at `path` and places the result, in the ranking and in `best`, the
    // player's own list of the category. Nothing is placed without a result, for a game not
    // ranked, or outside the ranked categories (level 1). `best` and `calls` (the system's
    // own when null) must outlive the object.
    ResultShowing(const ShownResult& result, PersonalBest& best, QString path,
                  FileCalls* calls = nullptr);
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
    void PlaceResult(PersonalBest& best);

    ShownResult result_;
    RankingFile file_;
    RankingTable table_;
    int category_ = 0;
    int entry_ = -1;
};
