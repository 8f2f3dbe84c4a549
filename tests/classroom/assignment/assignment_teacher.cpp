// The teacher's side of the assignment in a process of its own, for the tests of a class
// folder shared by several users:
//   classroom_assignment_teacher set CLASS_FOLDER NUMBER [SECONDS]   a numbered board, 初級
//   classroom_assignment_teacher review CLASS_FOLDER [SECONDS]        the class's review board
//   classroom_assignment_teacher withdraw CLASS_FOLDER
//   classroom_assignment_teacher read CLASS_FOLDER MEMBER_UID UID=LOGIN...
// set and review write the file as the class window does (until SECONDS from now when
// given; review deals from the kinds the folder's pupils miss most, or like terms while
// they miss none) and print "set ID"; a folder that takes none prints why and ends with 1.
// read prints the folder's assignment file as the window finds it ("look STATE FAULT
// OWNER") and each game of the assignment's race ("game LOGIN ENDING SECONDS").
#include <QCoreApplication>
#include <QMap>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

#include "classroom/teacher/class_folder_reads.h"
#include "play/classroom/class_assignments.h"

namespace {

void Say(const QString& line) {
    std::printf("%s\n", line.toLocal8Bit().constData());
}

int Set(const QString& folder, const Assignment& a) {
    const QStringList failed = SetAssignmentIn({folder}, a);
    if (!failed.isEmpty()) {
        Say(failed.join(QLatin1Char('\n')));
        return 1;
    }
    Say(QStringLiteral("set ") + a.id);
    return 0;
}

ClassReading Read(const QString& folder, const QMap<uid_t, QString>& logins, uid_t member) {
    ClassReadingAsk ask;
    ask.folder = folder;
    ask.now = QDateTime::currentDateTime();
    ask.owner = [&logins](uid_t uid, const QString& login) { return logins.value(uid) == login; };
    ask.ownerName = [&logins](uid_t uid) { return logins.value(uid, QString::number(uid)); };
    ask.member = [member](uid_t uid, gid_t) { return uid == member; };
    return ReadClassFolder(ask);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3)
        return 100;
    QCoreApplication app(argc, argv);
    const QString command = QString::fromLocal8Bit(argv[1]);
    const QString folder = QString::fromLocal8Bit(argv[2]);
    const DealChoices beginner{2, 0, false};
    const auto until = [argc, argv](int at) {
        return argc > at ? QDateTime::currentDateTime().addSecs(std::atoi(argv[at])) : QDateTime();
    };
    if (command == QLatin1String("set") && argc >= 4)
        return Set(folder, NumberedAssignment(beginner, std::atoi(argv[3]), until(4)));
    if (command == QLatin1String("review")) {
        std::vector<DueKind> kinds = ClassReviewKinds(Read(folder, {}, 0));
        if (kinds.empty())
            kinds = {{ExpressionKind::Like, 0, PickError::Sign}};
        return Set(folder, ClassReviewAssignment({2, kMixedForm, false}, kinds, until(3)));
    }
    if (command == QLatin1String("withdraw")) {
        const QStringList failed = WithdrawAssignmentFrom({folder});
        Say(failed.isEmpty() ? QStringLiteral("withdrawn") : failed.join(QLatin1Char('\n')));
        return failed.isEmpty() ? 0 : 1;
    }
    if (command != QLatin1String("read") || argc < 4)
        return 100;
    QMap<uid_t, QString> logins;
    for (int i = 4; i < argc; ++i) {
        const QStringList pair = QString::fromLocal8Bit(argv[i]).split(QLatin1Char('='));
        if (pair.size() != 2)
            return 101;
        logins.insert(pair[0].toUInt(), pair[1]);
    }
    const ClassReading reading = Read(folder, logins, static_cast<uid_t>(std::atol(argv[3])));
    if (!reading.assignments.empty()) {
        const AssignmentLook& look = reading.assignments[0];
        Say(QStringLiteral("look %1 %2 %3")
                .arg(static_cast<int>(look.state))
                .arg(look.fault ? static_cast<int>(*look.fault) : -1)
                .arg(look.ownerName.isEmpty() ? QStringLiteral("-") : look.ownerName));
    }
    for (const RaceGame& g : reading.assignmentRace.games)
        Say(QStringLiteral("game %1 %2 %3")
                .arg(g.login)
                .arg(static_cast<int>(g.ending))
                .arg(g.seconds));
    return 0;
}
