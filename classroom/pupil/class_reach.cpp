/*
 * Turns a reach into the sentence shown to the pupil, looked up in the translations when asked
 * for.
 */
#include "classroom/pupil/class_reach.h"

#include <QCoreApplication>

namespace {

// The context must be the same as in the QT_TRANSLATE_NOOP marks below, or the lookup misses and
// the source text is shown.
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
        case ClassReach::Planted:
            return Tr(QT_TRANSLATE_NOOP("ClassReach",
                                        "ほかの人がクラスのフォルダーにあなたの名前のファイルを"
                                        "置きましたが、記録は先生に届いています。先生に"
                                        "知らせてください。"));
    }
    return QString();
}
