#include "play/record/record_service.h"

#include "history/history_database.h"
#include "history/history_export.h"
#include "history/history_statistics.h"
#include "history/recent_misses.h"
#include "play/review/kind_standings.h"
#include "ranking/shift_jis_name.h"

RecordService::RecordService(HistoryDatabase& record) : db_(record) {}

RecordService::RecordService(const QString& path)
    : own_(std::make_unique<HistoryDatabase>(path)), db_(*own_) {}

RecordService::~RecordService() = default;

bool RecordService::Kept() const {
    return !db_.Path().isEmpty();
}

QString RecordService::Pupil() const {
    return LoginNameAsKept();
}

// A record that cannot be read is said so, never shown as an empty one: nor are figures of
// a record only part of which could be read.
RecordReading RecordService::Read(const QDate& today) {
    RecordReading reading;
    reading.problem = ReadInto(reading, today);
    if (reading.problem) {
        reading.figures = RecordFigures();
        reading.standings = KindStandings();
        reading.standings.problem = reading.problem;
    }
    lastReadProblem_ = reading.problem;
    return reading;
}

RecordProblem RecordService::ReadInto(RecordReading& reading, const QDate& today) {
    if (!db_.Open(false))
        return db_.Problem();
    reading.figures = ReadFigures(db_.Connection());
    if (reading.figures.problem)
        return reading.figures.problem;
    reading.standings = ReadKindStandings(db_.Connection(), today);
    return reading.standings.problem;
}

// A record not made yet holds no mistake; one that cannot be opened or read is said so,
// never shown as one without mistakes.
RecentMisses RecordService::Misses() {
    if (!db_.Open(false))
        return {{}, db_.Problem()};
    return ReadRecentMisses(db_.Connection());
}

// The latest reading has shown whether the record's queries work; whether it still opens
// is asked again.
RecordProblem RecordService::ExportRefusal() {
    return db_.Open(false) ? lastReadProblem_ : db_.Problem();
}

QString RecordService::SuggestedExportName(const QDate& day) const {
    return ::SuggestedExportName(day);
}

QStringList RecordService::ExportPaths(const QString& gamesPath) const {
    return ExportPathsFor(gamesPath);
}

// A record that cannot be read is not written out as an empty one.
ExportOutcome RecordService::Export(const QStringList& paths) {
    if (const RecordProblem refusal = ExportRefusal()) {
        ExportOutcome refused;
        refused.readProblem = refusal;
        return refused;
    }
    return ExportRecord(db_, paths);
}

// A file that could not be changed always says so, whatever the record has told.
RecordProblem RecordService::Erase() {
    if (db_.Clear())
        return {};
    return db_.Problem() ? db_.Problem() : RecordProblem(RecordFault::Failed, db_.Path());
}

QString RecordService::ProblemText(const RecordProblem& problem) const {
    return RecordProblemText(problem);
}
