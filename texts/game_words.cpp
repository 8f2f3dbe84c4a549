#include "texts/game_words.h"

#include <QCoreApplication>

#include "core/names.h"
#include "texts/core_texts.h"

QString LevelText(int level) {
    if (level < 1 || level > 4)
        return QString::number(level);
    return CoreText(LevelName(static_cast<Int16>(level)));
}

QString FormText(int form) {
    if (form < 0 || form > 4)
        return QString::number(form);
    return CoreText(FormName(static_cast<Int16>(form)));
}

QString EndingText(GameEnding ending) {
    switch (ending) {
        case GameEnding::Cleared:
            return QCoreApplication::translate("GameWords", "クリア");
        case GameEnding::Stuck:
            return QCoreApplication::translate("GameWords", "行き詰まり");
        case GameEnding::NewDeal:
            return QCoreApplication::translate("GameWords", "新しい盤面で中断");
        case GameEnding::Closed:
            return QCoreApplication::translate("GameWords", "終了で中断");
        case GameEnding::Interrupted:
            return QCoreApplication::translate("GameWords", "中断");
    }
    return QString();
}

QString ReasonText(PickRefusal reason) {
    switch (reason) {
        case PickRefusal::Tags:
            return QCoreApplication::translate("GameWords", "組ではない");
        case PickRefusal::Position:
            return QCoreApplication::translate("GameWords", "並んでいない");
    }
    return QString();
}
