#include "play/record/record_service.h"

#include <chrono>
#include <utility>

#include "history/export/history_export.h"
#include "history/figures/history_statistics.h"
#include "history/figures/recent_misses.h"
#include "history/record/history_database.h"
#include "history/record/record_worker.h"
#include "play/review/kind_standings.h"
#include "ranking/shift_jis_name.h"

namespace {

// Reading every row for an export of a long record from a slow server takes longer than a
// window's reading.
constexpr std::chrono::milliseconds kExportReadWait{20000};

RecordProblem ReadInto(HistoryDatabase& db, RecordReading& reading, const QDate& today) {
    if (!db.Open(false))
        return db.Problem();
    reading.figures = ReadFigures(db.Connection());
    if (reading.figures.problem)
        return reading.figures.problem;
    reading.standings = ReadKindStandings(db.Connection(), today);
    return reading.standings.problem;
}

// A record that cannot be read is said so, never shown as an empty one: nor are figures of
// a record only part of which could be read.
RecordReading ReadWhole(HistoryDatabase& db, const QDate& today) {
    RecordReading reading;
    reading.problem = ReadInto(db, reading, today);
    return reading;
}

RecordReading NotRead(const RecordProblem& problem) {
    RecordReading reading;
    reading.problem = problem;
    reading.standings.problem = problem;
    return reading;
}

}  // namespace

RecordService::RecordService(RecordWorker& record) : record_(record) {}

RecordService::RecordService(const QString& path)
    : own_(std::make_unique<RecordWorker>(path)), record_(*own_) {}

RecordService::~RecordService() = default;

bool RecordService::Kept() const {
    return !record_.Path().isEmpty();
}

QString RecordService::Pupil() const {
    return LoginNameAsKept();
}

RecordReading RecordService::Read(const QDate& today) {
    const std::optional<RecordReading> read =
        record_.Ask<RecordReading>([today](HistoryDatabase& db) { return ReadWhole(db, today); });
    RecordReading reading = read ? *read : NotRead(record_.NotAnswering());
    if (reading.problem)
        reading = NotRead(reading.problem);
    lastReadProblem_ = reading.problem;
    return reading;
}

// A record not made yet holds no mistake; one that cannot be opened or read is said so,
// never shown as one without mistakes.
RecentMisses RecordService::Misses() {
    const std::optional<RecentMisses> misses =
        record_.Ask<RecentMisses>([](HistoryDatabase& db) -> RecentMisses {
            if (!db.Open(false))
                return {{}, db.Problem()};
            return ReadRecentMisses(db.Connection());
        });
    return misses ? *misses : RecentMisses{{}, record_.NotAnswering()};
}

// The latest reading has shown whether the record's queries work; whether it still opens
// is asked again.
RecordProblem RecordService::ExportRefusal() {
    using Opening = std::pair<bool, RecordProblem>;
    const std::optional<Opening> opening = record_.Ask<Opening>(
        [](HistoryDatabase& db) { return Opening(db.Open(false), db.Problem()); });
    if (!opening)
        return record_.NotAnswering();
    return opening->first ? lastReadProblem_ : opening->second;
}

QString RecordService::SuggestedExportName(const QDate& day) const {
    return ::SuggestedExportName(day);
}

QStringList RecordService::ExportPaths(const QString& gamesPath) const {
    return ExportPathsFor(gamesPath);
}

// A record that cannot be read is not written out as an empty one.
ExportOutcome RecordService::Export(const QStringList& paths) {
    ExportOutcome refused;
    refused.readProblem = ExportRefusal();
    if (refused.readProblem)
        return refused;
    const std::optional<RecordRows> rows =
        record_.Ask<RecordRows>(&ReadRecordRows, kExportReadWait);
    if (!rows) {
        refused.readProblem = record_.NotAnswering();
        return refused;
    }
    return ExportRows(*rows, paths);
}

// A file that could not be changed always says so, whatever the record has told.
RecordProblem RecordService::Erase() {
    return record_.Erase();
}

QString RecordService::ProblemText(const RecordProblem& problem) const {
    return RecordProblemText(problem);
}
