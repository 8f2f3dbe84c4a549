/*
 * Keeps the progress of publishing into one folder in three tables: class_segments for the files,
 * class_published for single settled games, and class_published_upto for the mark. A segment is
 * written down by NotePending or NoteMerge before it is in the folder, and then ends in
 * MarkPublished or, when it never got there, in Drop. The public changes run inside InTransaction,
 * while Claim and MoveMark are steps that rely on a transaction already begun. Rows are found by
 * folder and name, so one record can serve several folders.
 */
#include "classroom/pupil/publish_state.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "classroom/pupil/own_record.h"

namespace {

// Indexed by the value of SegmentState::State, so the order must stay that of the enum, and the 3
// in StateOf must follow the length.
const char* const kStates[] = {"pending", "published", "replaced"};

QString StateCode(SegmentState::State state) {
    return QLatin1String(kStates[static_cast<int>(state)]);
}

SegmentState::State StateOf(const QString& code) {
    for (int s = 0; s < 3; ++s)
        if (code == QLatin1String(kStates[s]))
            return static_cast<SegmentState::State>(s);
    // A code that is none of the three counts as published.
    return SegmentState::State::Published;
}

bool Run(const QSqlDatabase& db, const char* statement, const QVariantList& values) {
    QSqlQuery query(db);
    if (!query.prepare(QLatin1String(statement)))
        return false;
    for (const QVariant& v : values)
        query.addBindValue(v);
    return query.exec();
}

// Qt binds a null QString as SQL NULL, which no `=` in these statements would match. As '' it can
// be compared: games left out are stored with the segment ''.
QVariant Text(const QString& s) {
    return QVariant(s.isNull() ? QStringLiteral("") : s);
}

}  // namespace

bool PublishState::Load(FolderMark& mark, std::vector<SegmentState>& segments) {
    const QSqlDatabase db = record_.Connection();
    mark = FolderMark();
    segments.clear();
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(
        QStringLiteral("SELECT games_id, game, mistakes_id, pairs_id"
                       " FROM class_published_upto WHERE folder = ?"));
    query.addBindValue(folder_);
    if (!query.exec())
        return false;
    // Without a row `mark.known` stays false. NotePending adds a row of zeros, so from the first
    // segment on its way the mark is known, though still at 0.
    if (query.next())
        mark = {true, query.value(0).toLongLong(), query.value(1).toString(),
                query.value(2).toLongLong(), query.value(3).toLongLong()};
    query.prepare(QStringLiteral(
        "SELECT name, tier, state, temporary, merged_into, upto_games_id, upto_game,"
        " upto_mistakes_id, upto_pairs_id FROM class_segments WHERE folder = ? ORDER BY name"));
    query.addBindValue(folder_);
    if (!query.exec())
        return false;
    while (query.next()) {
        SegmentState s;
        s.name = query.value(0).toString();
        s.tier = query.value(1).toInt();
        s.state = StateOf(query.value(2).toString());
        s.temporary = query.value(3).toString();
        s.mergedInto = query.value(4).toString();
        // NULL here means a segment without a mark: a merge, or one already published. A pending
        // new segment still has its own.
        if (!query.value(5).isNull())
            s.mark = FolderMark{true, query.value(5).toLongLong(), query.value(6).toString(),
                                query.value(7).toLongLong(), query.value(8).toLongLong()};
        segments.push_back(s);
    }
    // next() answers false at the end of the rows and on an error alike; lastError tells them
    // apart.
    return !query.lastError().isValid();
}

bool PublishState::Claim(const QStringList& games, const QString& segment) {
    const QSqlDatabase db = record_.Connection();
    QSqlQuery query(db);
    if (!query.prepare(QStringLiteral("INSERT INTO class_published VALUES (?, ?, ?)"
                                      " ON CONFLICT DO NOTHING")))
        return false;
    // A game already claimed keeps the segment it was first claimed for. A failure midway leaves
    // the earlier rows in place until the caller's transaction is rolled back.
    for (const QString& game : games) {
        query.addBindValue(folder_);
        query.addBindValue(Text(game));
        query.addBindValue(Text(segment));
        if (!query.exec())
            return false;
    }
    return true;
}

// The games now below the mark need no key of their own; nor do those the record lost.
bool PublishState::MoveMark(const FolderMark& mark) {
    const QSqlDatabase db = record_.Connection();
    // The new mark replaces the old one without a comparison, so it is for the caller to pass one
    // that does not go back. With a mark of 40, the key of game 37 is deleted and that of game 43
    // stays; a game no longer in the record counts as 0 and goes too.
    return Run(db,
               "INSERT INTO class_published_upto VALUES (?, ?, ?, ?, ?) ON CONFLICT (folder)"
               " DO UPDATE SET games_id = excluded.games_id, game = excluded.game,"
               " mistakes_id = excluded.mistakes_id, pairs_id = excluded.pairs_id",
               {folder_, mark.games, Text(mark.game), mark.mistakes, mark.pairs}) &&
           Run(db,
               "DELETE FROM class_published WHERE folder = ? AND"
               " coalesce((SELECT id FROM games WHERE games.game = class_published.game), 0)"
               " <= ?",
               {folder_, mark.games});
}

// Each change is a transaction of its own; a step that fails takes nothing of it.
template <typename Steps>
bool InTransaction(OwnRecord& record, Steps steps) {
    // SQLite does not nest BEGIN, so `steps` must not call another method that comes through here.
    if (!record.Begin())
        return false;
    if (!steps()) {
        record.Rollback();
        return false;
    }
    // No Rollback is needed after this, as Commit does its own when it fails.
    return record.Commit();
}

bool PublishState::NotePending(const SegmentState& segment, const QStringList& games,
                               const QStringList& leftOut) {
    // The segment must carry a mark, as it is read here without a test. It is stored with the
    // segment and does not become the folder's until MarkPublished.
    const FolderMark& mark = *segment.mark;
    return InTransaction(record_, [&] {
        const QSqlDatabase db = record_.Connection();
        return Run(db, "INSERT INTO class_segments VALUES (?, ?, ?, ?, ?, '', ?, ?, ?, ?)",
                   {folder_, Text(segment.name), segment.tier, StateCode(segment.state),
                    Text(segment.temporary), mark.games, Text(mark.game), mark.mistakes,
                    mark.pairs}) &&
               Claim(games, segment.name) && Claim(leftOut, QString()) &&
               // The folder's first publish: the file older games wrote is read only once.
               Run(db,
                   "INSERT INTO class_published_upto VALUES (?, 0, '', 0, 0)"
                   " ON CONFLICT DO NOTHING",
                   {folder_});
    });
}

bool PublishState::NoteMerge(const SegmentState& segment, const QStringList& merged) {
    return InTransaction(record_, [&] {
        const QSqlDatabase db = record_.Connection();
        // A merge brings no new game into the folder, so it has no mark to move, and the games
        // keep the claims they have.
        if (!Run(db,
                 "INSERT INTO class_segments VALUES (?, ?, ?, ?, ?, '', NULL, NULL, NULL, NULL)",
                 {folder_, Text(segment.name), segment.tier, StateCode(segment.state),
                  Text(segment.temporary)}))
            return false;
        // The merged segments stay published and merely point at the merge, so until it is in the
        // folder Drop can undo this by clearing merged_into.
        for (const QString& name : merged)
            if (!Run(db, "UPDATE class_segments SET merged_into = ? WHERE folder = ? AND name = ?",
                     {Text(segment.name), folder_, Text(name)}))
                return false;
        return true;
    });
}

bool PublishState::Rename(const QString& from, const QString& name) {
    return InTransaction(record_, [&] {
        const QSqlDatabase db = record_.Connection();
        // The name stands in three places, and all must change together: the segment's own row,
        // the segments a merge takes in, and the games claimed for it. Otherwise MarkPublished and
        // Drop would miss some of them. The temporary name is left as it was.
        return Run(db, "UPDATE class_segments SET name = ? WHERE folder = ? AND name = ?",
                   {Text(name), folder_, Text(from)}) &&
               Run(db,
                   "UPDATE class_segments SET merged_into = ? WHERE folder = ? AND"
                   " merged_into = ?",
                   {Text(name), folder_, Text(from)}) &&
               Run(db, "UPDATE class_published SET segment = ? WHERE folder = ? AND segment = ?",
                   {Text(name), folder_, Text(from)});
    });
}

bool PublishState::MarkPublished(const SegmentState& segment) {
    return InTransaction(record_, [&] {
        const QSqlDatabase db = record_.Connection();
        // The row's copy of the mark is cleared first, so the mark moved below is the one in
        // `segment` as the caller holds it. The second statement finds rows for a merge: if a, b
        // and c point at it, they become replaced and wait for their files to be removed. A
        // segment without a mark leaves the folder's mark alone.
        return Run(db,
                   "UPDATE class_segments SET state = ?, upto_games_id = NULL, upto_game = NULL,"
                   " upto_mistakes_id = NULL, upto_pairs_id = NULL WHERE folder = ? AND name = ?",
                   {StateCode(SegmentState::State::Published), folder_, Text(segment.name)}) &&
               Run(db,
                   "UPDATE class_segments SET state = ?, merged_into = '' WHERE folder = ? AND"
                   " merged_into = ?",
                   {StateCode(SegmentState::State::Replaced), folder_, Text(segment.name)}) &&
               (!segment.mark || MoveMark(*segment.mark));
    });
}

bool PublishState::Drop(const SegmentState& segment) {
    return InTransaction(record_, [&] {
        const QSqlDatabase db = record_.Connection();
        // Since the mark has not moved for a pending segment, deleting its claims is enough to
        // make its games unpublished again. Games left out are claimed under '' and stay settled.
        // For a merge, the segments it was to take in are freed and remain published.
        return Run(db, "DELETE FROM class_published WHERE folder = ? AND segment = ?",
                   {folder_, Text(segment.name)}) &&
               Run(db,
                   "UPDATE class_segments SET merged_into = '' WHERE folder = ? AND"
                   " merged_into = ?",
                   {folder_, Text(segment.name)}) &&
               Run(db, "DELETE FROM class_segments WHERE folder = ? AND name = ?",
                   {folder_, Text(segment.name)});
    });
}

bool PublishState::LeaveOut(const QStringList& leftOut, const FolderMark& mark) {
    // Claimed first, so that MoveMark can then delete the claims at or below the new mark; the
    // other way round they would stay behind.
    return InTransaction(record_, [&] { return Claim(leftOut, QString()) && MoveMark(mark); });
}

bool PublishState::Forget(const QStringList& names) {
    return InTransaction(record_, [&] {
        // The rows of the segments go, but the claims in class_published stay, so their games are
        // not taken for unpublished. An empty list succeeds.
        for (const QString& name : names)
            if (!Run(record_.Connection(),
                     "DELETE FROM class_segments WHERE folder = ? AND name = ?",
                     {folder_, Text(name)}))
                return false;
        return true;
    });
}

bool PublishState::NeverMerge(const QString& name) {
    return InTransaction(record_, [&] {
        // The state is untouched, so the segment still counts as published; its tier alone takes
        // it out of the merging.
        return Run(record_.Connection(),
                   "UPDATE class_segments SET tier = ? WHERE folder = ? AND name = ?",
                   {kNeverMerged, folder_, Text(name)});
    });
}
