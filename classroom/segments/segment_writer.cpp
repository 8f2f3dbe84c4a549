#include "classroom/segments/segment_writer.h"

#include <QDateTime>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

#include "classroom/segments/segment_format.h"
#include "history/record/sqlite_codes.h"

namespace {

// A text never goes in as NULL: the columns take none, and an empty text is a text.
QVariant Text(const QString& text) {
    return QVariant(text.isNull() ? QStringLiteral("") : text);
}

// Keeps whole seconds: 09:30:15.750 is stored as 09:30:15. An invalid time has no ISO form and
// goes in as an empty text.
QVariant Time(const QDateTime& at) {
    return Text(at.toString(Qt::ISODate));
}

// A file only this writer uses, until it is whole: no journal and no locks are wanted.
bool Prepare(QSqlDatabase& db, QString& problem) {
    QSqlQuery q(db);
    // The page size can be chosen freely only while the file is empty, so it is set before the
    // schema below makes the first table.
    for (const char* pragma : {"PRAGMA page_size = 1024", "PRAGMA journal_mode = OFF",
                               "PRAGMA synchronous = OFF", "PRAGMA locking_mode = EXCLUSIVE"}) {
        if (!q.exec(QString::fromLatin1(pragma))) {
            problem = q.lastError().text();
            return false;
        }
    }
    // The list carries no count: the loop relies on a null pointer closing it.
    for (const char* const* statement = kSegmentSchema; *statement != nullptr; ++statement) {
        if (!q.exec(QString::fromLatin1(*statement))) {
            problem = q.lastError().text();
            return false;
        }
    }
    return true;
}

bool Run(QSqlQuery& q, QString& problem) {
    if (q.exec())
        return true;
    problem = q.lastError().text();
    return false;
}

bool InsertHead(QSqlDatabase& db, const SegmentContent& content, QString& problem) {
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO segment VALUES (?, ?, ?, ?)"));
    q.addBindValue(kSegmentFormat);
    q.addBindValue(Text(content.login));
    q.addBindValue(content.tier);
    q.addBindValue(Time(QDateTime::currentDateTime()));
    if (!Run(q, problem))
        return false;
    q.prepare(QStringLiteral("INSERT INTO replaces VALUES (?)"));
    // exec starts the bind positions over, so each turn fills the first placeholder again and the
    // statement is prepared once.
    for (const QString& name : content.replaces) {
        q.addBindValue(Text(name));
        if (!Run(q, problem))
            return false;
    }
    return true;
}

bool InsertGames(QSqlDatabase& db, const std::vector<GameRow>& games, QString& problem) {
    QSqlQuery q(db);
    // Sixteen placeholders for the sixteen values bound below, matched by position alone: a column
    // added, dropped or moved in the schema must change in the same place here.
    q.prepare(QStringLiteral(
        "INSERT INTO games VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const GameRow& g : games) {
        for (const QVariant& v :
             {Text(g.game), Time(g.startedAt), QVariant(g.level), QVariant(g.form),
              QVariant(g.boardNumber), QVariant(g.clearableOnly ? 1 : 0), QVariant(g.seconds),
              QVariant(EndingCode(g.ending)), QVariant(g.searchUsed ? 1 : 0),
              QVariant(g.feedbackOn ? 1 : 0), QVariant(g.undos), QVariant(g.restarts),
              QVariant(g.moves), QVariant(g.ranked ? 1 : 0), QVariant(ModeCode(g.mode)),
              Text(g.assignment)})
            q.addBindValue(v);
        if (!Run(q, problem))
            return false;
    }
    return true;
}

bool InsertMistakes(QSqlDatabase& db, const std::vector<MistakeRow>& mistakes, QString& problem) {
    QSqlQuery q(db);
    // Ten values by position. Both expressions and both answers go through Text, so a missing one
    // is stored as empty and not as NULL.
    q.prepare(QStringLiteral("INSERT INTO mistakes VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const MistakeRow& m : mistakes) {
        for (const QVariant& v :
             {Text(m.game), QVariant(m.move), Text(m.firstText), Text(m.firstAnswer),
              Text(m.secondText), Text(m.secondAnswer), QVariant(ReasonCode(m.reason)),
              QVariant(ErrorCodeText(m.error)), QVariant(KindCodeText(m.kind)), Time(m.at)})
            q.addBindValue(v);
        if (!Run(q, problem))
            return false;
    }
    return true;
}

bool InsertPairs(QSqlDatabase& db, const std::vector<PairRow>& pairs, QString& problem) {
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO pairs VALUES (?, ?, ?, ?, ?, ?, ?)"));
    for (const PairRow& p : pairs) {
        for (const QVariant& v :
             {Text(p.game), QVariant(p.move), Text(p.expression), Text(p.answer),
              QVariant(KindCodeText(p.kind)), QVariant(p.seconds), Time(p.at)})
            q.addBindValue(v);
        if (!Run(q, problem))
            return false;
    }
    return true;
}

bool Fill(QSqlDatabase& db, const SegmentContent& content, QString& problem) {
    // Done before the transaction starts, since SQLite does not change the journal mode or the
    // synchronous setting inside one.
    if (!Prepare(db, problem))
        return false;
    if (!db.transaction()) {
        problem = db.lastError().text();
        return false;
    }
    if (!InsertHead(db, content, problem) || !InsertGames(db, content.games, problem) ||
        !InsertMistakes(db, content.mistakes, problem) ||
        !InsertPairs(db, content.pairs, problem)) {
        db.rollback();
        return false;
    }
    if (!db.commit()) {
        problem = db.lastError().text();
        return false;
    }
    return true;
}

}  // namespace

bool WriteSegmentFile(const QString& path, const SegmentContent& content, QString& problem) {
    // Refused before anything is opened, so that the removal at the end is not reached for a file
    // that was there before.
    if (QFile::exists(path)) {
        problem = QStringLiteral("%1 exists").arg(path);
        return false;
    }
    // Connection names are shared by the whole process, and adding one already in use replaces
    // that connection: a fresh UUID keeps two writes apart.
    const QString name = QStringLiteral("moji-segment-") + QUuid::createUuid().toString();
    bool written = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (!db.open())
            problem = db.lastError().text();
        else
            written = Fill(db, content, problem);
        db.close();
    }
    // Comes after the block, so that `db` and the queries made in Fill are gone first: Qt wants no
    // handle left on a connection that is removed.
    RemoveSqliteConnection(name);
    if (!written)
        QFile::remove(path);
    return written;
}
