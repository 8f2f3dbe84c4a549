#include "classroom/pupil/class_reach.h"

#include <QCoreApplication>

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("ClassReach", text);
}

}  // namespace

QString ClassReachText(ClassReach reach) {
    switch (reach) {
        case ClassReach::Unknown:
        case ClassReach::Reached:
            return QString();
        case ClassReach::Unreachable:
            return Tr(QT_TRANSLATE_NOOP(
                "ClassReach",
                "クラスのフォルダーに届きません。記録は届くようになってから写します。"));
        case ClassReach::OthersFile:
            return Tr(QT_TRANSLATE_NOOP(
                "ClassReach",
                "クラスの記録のファイルがほかの人のものです。先生に知らせてください。"));
        case ClassReach::NotAFile:
            return Tr(QT_TRANSLATE_NOOP("ClassReach",
                                        "クラスの記録のファイルの場所に、ふつうのファイルでない"
                                        "ものがあります。先生に知らせてください。"));
        case ClassReach::Unusable:
            return Tr(QT_TRANSLATE_NOOP("ClassReach",
                                        "クラスの記録のファイルは壊れているか新しい版のゲームの"
                                        "もので、使えません。先生に知らせてください。"));
    }
    return QString();
}
