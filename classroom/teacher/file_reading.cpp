/*
 * Reads one opened database into figures through a chain of steps, each returning false to stop
 * the rest. The layout is matched first, since every later statement is built from it; then come
 * the head, the games, the mistakes and the pairs, and at last the joining of what they gathered.
 * Row callbacks report a bad row by clearing `valid_`, which Went turns into a fault once the
 * statement has ended. Keys and mistake counts gather in members beside the figures until Finish
 * sorts the keys and gives each game its count. A fault or a calling off yields no figures at all.
 */
#include "classroom/teacher/file_reading.h"

#include <QDateTime>

#include <algorithm>
#include <string>
#include <unordered_map>

#include "classroom/teacher/file_rows.h"
#include "core/algebra/expression_kind.h"
#include "core/algebra/pick_error.h"
#include "history/record/history_rows.h"
#include "history/record/history_schema.h"

namespace {

// Rough sizes of what is kept, for a file's share of the teacher's memory.
constexpr std::int64_t kBytesPerMissed = 160;

// Being called off is no fault of the file: Went marks it in the reading before asking here.
// TooBig comes out as Values, the same fault that a row failing its check gives.
std::optional<PupilFileFault> FaultOf(SqlOutcome outcome) {
    switch (outcome) {
        case SqlOutcome::Done:
        case SqlOutcome::Cancelled:
            return std::nullopt;
        case SqlOutcome::NotSqlite:
            return PupilFileFault::NotSqlite;
        case SqlOutcome::Damaged:
            return PupilFileFault::Damaged;
        case SqlOutcome::TooBig:
            return PupilFileFault::Values;
        case SqlOutcome::TooSlow:
            return PupilFileFault::TooSlow;
        case SqlOutcome::TooLarge:
            return PupilFileFault::TooLarge;
        case SqlOutcome::NoLibrary:
            return PupilFileFault::Unreadable;
    }
    return PupilFileFault::Damaged;
}

QString TextOf(std::string_view bytes) {
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

class FileReader {
  public:
    // The three references are kept, not copied, so what they refer to must outlive the reader.
    FileReader(CheckedDatabase& db, const FileLayouts& layouts, const FileAsk& ask)
        : db_(db), layouts_(layouts), ask_(ask), legacy_(ask.kind == FolderNameKind::Legacy) {}

    FileReading Read();

  private:
    // False, with the reading's fault or its calling off set, when `outcome` stops it.
    bool Went(SqlOutcome outcome);
    // Returns false so that a step can set its fault and stop in one statement.
    bool Fail(PupilFileFault fault) {
        reading_.fault = fault;
        return false;
    }
    bool FindLayout();
    bool FindLegacyLayout(const std::vector<SchemaEntry>& schema);
    bool NewerSegment(const std::vector<SchemaEntry>& schema);
    bool ReadHead();
    bool ReadGames();
    bool ReadMistakes();
    bool ReadPairs();
    bool Finish();
    Tallies* DetailOf(GameKey key);
    void AddKey(GameKey key) { keys_.push_back(key); }

    CheckedDatabase& db_;
    const FileLayouts& layouts_;
    const FileAsk& ask_;
    const bool legacy_;
    const FileLayout* layout_ = nullptr;
    FileReading reading_;
    // Once false it stays false through the remaining rows of a statement.
    bool valid_ = true;  // every row read so far holds what a game writes
    std::vector<GameKey> keys_;
    // Mistakes by game, counted after the games are read and so joined to them only in Finish.
    std::unordered_map<GameKey, int> mistakesOf_;
};

// The outcome is looked at before `valid_`: a reading called off after a bad row counts as
// cancelled, and a database that proves damaged is reported so, whatever its rows held. Every
// statement's outcome that can stop the reading must pass through here, or a bad row would go
// unnoticed until a later statement.
bool FileReader::Went(SqlOutcome outcome) {
    if (outcome == SqlOutcome::Cancelled) {
        reading_.cancelled = true;
        return false;
    }
    if (const std::optional<PupilFileFault> fault = FaultOf(outcome))
        return Fail(*fault);
    if (!valid_)
        return Fail(PupilFileFault::Values);
    return true;
}

// A segment's layout is one; a legacy file's is that of the layout step its number says,
// with or without the class copy's index. A file of another layout is never read further.
bool FileReader::FindLayout() {
    std::vector<SchemaEntry> schema;
    if (!Went(db_.Schema(schema)))
        return false;
    if (legacy_)
        return FindLegacyLayout(schema);
    // Compared as a whole, so an added index or a column written otherwise is already another
    // layout.
    if (schema == layouts_.Segment().made.schema) {
        layout_ = &layouts_.Segment();
        return true;
    }
    // Both ways refuse the file; they differ only in the fault given.
    return NewerSegment(schema) ? Fail(PupilFileFault::Newer) : Fail(PupilFileFault::Layout);
}

bool FileReader::FindLegacyLayout(const std::vector<SchemaEntry>& schema) {
    // Stays -1 if no row comes, which no layout has, so the file is then refused for its layout.
    int version = -1;
    if (!Went(db_.Each("PRAGMA user_version",
                       [&version](const SqlRow& r) { version = static_cast<int>(r.Int(0)); })))
        return false;
    // Asked before the layouts are searched, as a number above them would find none and be
    // reported as Layout. A number not above the current one but without a legacy layout does end
    // as Layout.
    if (version > CurrentSchemaVersion())
        return Fail(PupilFileFault::Newer);
    // An older game makes its file and then its tables.
    if (version == 0 && schema.empty())
        return Fail(PupilFileFault::Busy);
    layout_ = layouts_.Legacy(version, schema);
    return layout_ != nullptr || Fail(PupilFileFault::Layout);
}

// A segment of a later game keeps its head table as it is, and says its format there.
bool FileReader::NewerSegment(const std::vector<SchemaEntry>& schema) {
    const std::vector<SchemaEntry>& own = layouts_.Segment().made.schema;
    const auto head = [](const std::vector<SchemaEntry>& entries) -> const SchemaEntry* {
        for (const SchemaEntry& e : entries)
            if (e.type == QLatin1String("table") && e.name == QLatin1String("segment"))
                return &e;
        return nullptr;
    };
    const SchemaEntry* theirs = head(schema);
    const SchemaEntry* ours = head(own);
    // The query below names the table and its `format` column, so it is run only where the head is
    // exactly the one known here.
    if (theirs == nullptr || ours == nullptr || !(*theirs == *ours))
        return false;
    bool newer = false;
    // SQLite orders any text after any number, so without the typeof a text in `format` would
    // count as greater than 1.
    db_.Each("SELECT typeof(format) = 'integer' AND format > 1 FROM segment",
             [&newer](const SqlRow& r) { newer = newer || r.Int(0) != 0; });
    return newer;
}

// Reads a segment's one head row and then the names it replaces. A legacy file has no such table,
// so there is nothing to check its login against here.
bool FileReader::ReadHead() {
    if (legacy_)
        return true;
    int rows = 0;
    bool newer = false;
    const std::string head =
        RowsStatement(*layout_, "segment", {{"format"}, {"login"}, {"tier"}}, false);
    // The columns come in the order asked for: format 0, login 1, tier 2, and the row's check
    // after them at 3. A login other than the one in the file's name makes the row invalid, and
    // Went then gives Values before the format is considered.
    const bool read = Went(db_.Each(head.c_str(), [&](const SqlRow& r) {
        ++rows;
        newer = r.Int(3) == 1 && r.Int(0) > kSegmentFormat;
        valid_ = valid_ && r.Int(3) == 1 && TextOf(r.Bytes(1)) == ask_.login;
        reading_.figures.tier = static_cast<int>(r.Int(2));
    }));
    if (!read)
        return false;
    // A head that passes every check but has a format above kSegmentFormat is from a later game,
    // and is called newer rather than wrong.
    if (rows == 1 && newer)
        return Fail(PupilFileFault::Newer);
    // An empty head table, or one of two rows, does not say whose the segment is.
    if (rows != 1)
        return Fail(PupilFileFault::Values);
    const std::string replaces = RowsStatement(*layout_, "replaces", {{"name"}}, false);
    // No rows is fine: such a segment replaces nothing.
    return Went(db_.Each(replaces.c_str(), [&](const SqlRow& r) {
        valid_ = valid_ && r.Int(1) == 1;
        reading_.figures.replaces << r.Text(0);
    }));
}

// Takes the games' rows with their checks made in SQL. A layout without `board_number` gives 0 for
// it, and one without `assignment` gives an empty text, which KeyOfAssignment makes 0, the key of
// a game of none.
bool FileReader::ReadGames() {
    const std::string statement = RowsStatement(*layout_, "games",
                                                {{"game"},
                                                 {"started_at"},
                                                 {"seconds"},
                                                 {"ending"},
                                                 {"board_number", "0"},
                                                 {"undos"},
                                                 {"search_used"},
                                                 {"assignment", "''"}},
                                                legacy_);
    const QString inPlay = InPlayCode();
    std::vector<KeptGame>& games = reading_.figures.games;
    return Went(db_.Each(statement.c_str(), [&](const SqlRow& r) {
        // Eight columns are asked for, so the check is column 8. The assignment inside the
        // condition is meant: it records the failure and skips the row. Later rows return at once,
        // and the row after game 100000 fails the whole file with Values.
        if (!valid_ ||
            !(valid_ = r.Int(8) == 1 && static_cast<int>(games.size()) < kMostGamesInAFile))
            return;
        KeptGame g;
        g.key = KeyOfGame(r.Bytes(0));
        const QDateTime started = QDateTime::fromString(r.Text(1), Qt::ISODate);
        g.startedAt = started.toMSecsSinceEpoch();
        g.seconds = static_cast<int>(r.Int(2));
        const QString ending = r.Text(3);
        g.inPlay = ending == inPlay;
        // The SQL check looks at the shape of the time alone, so month 13 gets past it and is
        // refused here, where the date must exist.
        valid_ = started.isValid() && EndingFromCode(ending, g.ending);
        g.board = static_cast<int>(r.Int(4));
        g.undos = static_cast<int>(r.Int(5));
        g.searchUsed = r.Int(6) != 0;
        g.assignment = KeyOfAssignment(r.Text(7));
        games.push_back(g);
        // Keys gather from mistakes and pairs too, so that Holds also knows a game named only
        // there.
        AddKey(g.key);
    }));
}

// The game's own tallies when they are kept apart; none otherwise.
Tallies* FileReader::DetailOf(GameKey key) {
    // The entry is made at zero on first use. A null lets the callers run one loop over the totals
    // and the game's own tallies, skipping the second.
    return ask_.detailFor.count(key) != 0 ? &reading_.figures.detail[key] : nullptr;
}

// Counts each mistake into the totals and, for a game asked for, into its own tallies. The
// callback reads columns by number, so the order of this list must keep in step with the numbers
// below: 0 the game, 1 to 4 the texts and answers, 5 the reason, 6 the error, 7 the kind.
bool FileReader::ReadMistakes() {
    const std::initializer_list<CheckedColumn> columns = {
        {{"game"}, ColumnRule::Key},
        {{"first_text"}, ColumnRule::Text},
        {{"first_answer", "''"}, ColumnRule::Text},
        {{"second_text"}, ColumnRule::Text},
        {{"second_answer", "''"}, ColumnRule::Text},
        {{"reason"}, ColumnRule::Reason},
        {{"error", "'other'"}, ColumnRule::Error},
        {{"kind", "''"}, ColumnRule::Kind},
        {{"move"}, ColumnRule::Move},
        {{"at", "''"}, ColumnRule::Time}};
    // A column the layout lacks is filled from the list, and the filling goes through the same
    // rules: `'other'` must pass as an error and an empty text as a kind.
    const std::string statement = ColumnsStatement(*layout_, "mistakes", columns);
    const std::string tags = ReasonCode(PickRefusal::Tags).toStdString();
    Tallies& totals = reading_.figures.totals;
    return Went(db_.Each(statement.c_str(), [&](const SqlRow& r) {
        int column = 0;
        // Every column is checked before anything is counted, and the first failure ends the
        // checks for this row and those after it.
        for (const CheckedColumn& c : columns)
            valid_ = valid_ && Keeps(c.rule, r, column++, legacy_);
        if (!valid_)
            return;
        const GameKey key = KeyOfGame(r.Bytes(0));
        AddKey(key);
        ++mistakesOf_[key];
        const auto error =
            static_cast<std::size_t>(ErrorFromCode(r.Bytes(6)).value_or(PickError::Other));
        // A mistake without a kind still counts in `mistakes` and `errors`, so the sum over the
        // kinds can be smaller than the total.
        const std::optional<ExpressionKind> kind = KindFromCode(r.Bytes(7));
        // Of the two reasons, a pick refused for its position does not make its expressions
        // missed.
        const bool missing = r.Bytes(5) == tags;
        for (Tallies* t : {&totals, DetailOf(key)}) {
            if (t == nullptr)
                continue;
            ++t->mistakes;
            ++t->errors[error];
            if (kind) {
                ++t->kinds[static_cast<std::size_t>(*kind)].mistakes;
                ++t->kindErrors[static_cast<std::size_t>(*kind)][error];
            }
            // Each text has its answer in the next column: 1 with 2, 3 with 4. A mistake with both
            // answers adds two entries or raises two counts; a text without an answer adds none,
            // as where an older layout lacks the answers.
            for (int text : {1, 3})
                if (missing && !r.Bytes(text + 1).empty())
                    ++t->missed[{r.Text(text), r.Text(text + 1)}];
        }
        // Different pairs of expression and answer are limited, not mistakes: one missed a
        // thousand times is one entry. The totals hold whatever a game's own tallies hold, so
        // checking them is enough.
        valid_ = totals.missed.size() <= static_cast<std::size_t>(kMostMissedInAFile);
    }));
}

// Pairs come game by game: a game's key is kept once for its run of pairs.
bool FileReader::ReadPairs() {
    if (layout_->Columns("pairs").empty())
        return true;  // a layout from before pairs were kept
    const std::initializer_list<CheckedColumn> columns = {
        {{"game"}, ColumnRule::Key},    {{"kind"}, ColumnRule::Kind},
        {{"move"}, ColumnRule::Move},   {{"expression"}, ColumnRule::Text},
        {{"answer"}, ColumnRule::Text}, {{"seconds"}, ColumnRule::Pace},
        {{"at"}, ColumnRule::Time}};
    // As for the mistakes, the numbers used below follow the order of the list.
    const std::string statement = ColumnsStatement(*layout_, "pairs", columns);
    Tallies& totals = reading_.figures.totals;
    std::string lastGame;
    GameKey lastKey = 0;
    return Went(db_.Each(statement.c_str(), [&](const SqlRow& r) {
        int column = 0;
        for (const CheckedColumn& c : columns)
            valid_ = valid_ && Keeps(c.rule, r, column++, legacy_);
        if (!valid_)
            return;
        const std::string_view game = r.Bytes(0);
        // Games in the order A, A, B, A hash three times and add A, B, A; Finish drops the repeat.
        // Rows out of order thus cost time and memory but do not change the result.
        if (game != lastGame || keys_.empty()) {
            lastGame.assign(game);
            lastKey = KeyOfGame(game);
            AddKey(lastKey);
        }
        const std::optional<ExpressionKind> kind = KindFromCode(r.Bytes(1));
        for (Tallies* t : {&totals, DetailOf(lastKey)}) {
            if (t == nullptr)
                continue;
            ++t->pairs;
            if (kind)
                ++t->kinds[static_cast<std::size_t>(*kind)].pairs;
        }
    }));
}

// Joins what the tables gave, and must come after them all.
bool FileReader::Finish() {
    FileFigures& f = reading_.figures;
    // `unique` drops only neighbours that are equal, so the sort must come first; Holds needs the
    // same order.
    std::sort(keys_.begin(), keys_.end());
    keys_.erase(std::unique(keys_.begin(), keys_.end()), keys_.end());
    // Counted after the repeats are gone, so a game with many mistakes and pairs weighs once.
    if (static_cast<int>(keys_.size()) > kMostKeysInAFile)
        return Fail(PupilFileFault::TooLarge);
    // Moved before the loop below, because Holds searches the figures' own keys.
    f.keys = std::move(keys_);
    // A game asked for is kept apart also where this file holds no mistake or pair of it.
    for (GameKey key : ask_.detailFor)
        if (f.Holds(key))
            f.detail[key];
    for (KeptGame& g : f.games) {
        const auto found = mistakesOf_.find(g.key);
        g.mistakes = found == mistakesOf_.end() ? 0 : found->second;
    }
    // An estimate from the games, keys and missed expressions: 100 missed expressions add 16000
    // bytes.
    f.kept = static_cast<std::int64_t>(f.games.size() * sizeof(KeptGame) +
                                       f.keys.size() * sizeof(GameKey)) +
             static_cast<std::int64_t>(f.totals.missed.size()) * kBytesPerMissed;
    return true;
}

FileReading FileReader::Read() {
    // The order matters: FindLayout sets `layout_`, which the later steps follow without asking
    // whether it is null. The figures are moved out, so a reader serves for one reading.
    if (Went(db_.Opened()) && FindLayout() && ReadHead() && ReadGames() && ReadMistakes() &&
        ReadPairs() && Finish())
        return std::move(reading_);
    // A fresh reading carries the fault or the calling off alone, so half-counted figures never
    // reach the caller.
    FileReading failed;
    failed.fault = reading_.fault;
    failed.cancelled = reading_.cancelled;
    return failed;
}

}  // namespace

FileReading ReadFileFigures(CheckedDatabase& db, const FileLayouts& layouts, const FileAsk& ask) {
    return FileReader(db, layouts, ask).Read();
}
