// The teacher's reading of a class folder in a process of its own, for the tests of a folder
// shared by several users:
//   classroom_teacher CLASS_FOLDER UID=LOGIN...
// reads the folder as the class window does and prints a line for each pupil read, their
// games summed over their files ("pupil aoi games 2"), and for each file left out
// ("skipped x.mojiclass 2 ren", the reason's number and, for a file not the pupil's own, who
// made it). The test users have no accounts: their login names are given here.
#include <QCoreApplication>
#include <QMap>
#include <QStringList>

#include <cstdio>

#include "classroom/teacher/class_folder_reads.h"

int main(int argc, char** argv) {
    if (argc < 2)
        return 100;
    QCoreApplication app(argc, argv);
    QMap<uid_t, QString> logins;
    for (int i = 2; i < argc; ++i) {
        const QStringList pair = QString::fromLocal8Bit(argv[i]).split(QLatin1Char('='));
        if (pair.size() != 2)
            return 101;
        logins.insert(pair[0].toUInt(), pair[1]);
    }
    ClassReadingAsk ask;
    ask.folder = QString::fromLocal8Bit(argv[1]);
    ask.now = QDateTime::currentDateTime();
    ask.owner = [&logins](uid_t uid, const QString& login) { return logins.value(uid) == login; };
    ask.ownerName = [&logins](uid_t uid) { return logins.value(uid, QString::number(uid)); };
    const ClassReading reading = ReadClassFolder(ask);
    if (!reading.folderListed)
        return 102;
    for (const PupilFigures& p : reading.pupils)
        std::printf("pupil %s games %d\n", p.login.toLocal8Bit().constData(), p.games);
    for (const SkippedFile& s : reading.skipped) {
        const QString owner = s.owner.isEmpty() ? QString() : QLatin1Char(' ') + s.owner;
        std::printf("skipped %s %d%s\n", s.file.toLocal8Bit().constData(),
                    static_cast<int>(s.fault), owner.toLocal8Bit().constData());
    }
    return 0;
}
