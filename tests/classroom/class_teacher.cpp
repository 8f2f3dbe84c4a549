// The teacher's reading of a class folder in a process of its own, for the tests of a folder
// shared by several users:
//   classroom_teacher CLASS_FOLDER UID=LOGIN...
// reads the folder as the class window does and prints a line for each pupil's file read
// ("pupil aoi.mojiclass games 2") and for each file skipped ("skipped x.mojiclass 2", the
// reason's number). The test users have no accounts: their login names are given here.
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
    const ClassReading reading = ReadClassFolder(ask);
    if (!reading.folderListed)
        return 102;
    for (const PupilFigures& p : reading.pupils)
        std::printf("pupil %s games %d\n", p.file.toLocal8Bit().constData(), p.games);
    for (const SkippedFile& s : reading.skipped)
        std::printf("skipped %s %d\n", s.file.toLocal8Bit().constData(), static_cast<int>(s.fault));
    return 0;
}
