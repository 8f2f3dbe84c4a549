/*
 * Turns level and form numbers and enum values into words to show. A level or form in range gets
 * its Japanese name from the rules and passes it through CoreText, while the enum functions look
 * their literals up directly. Each Japanese literal is both the lookup key and the text shown when
 * no translation is found, so rewording one also cuts it off from its existing translations.
 */
#include "texts/game_words.h"

#include <QCoreApplication>

#include "core/board/names.h"
#include "texts/core_texts.h"

QString LevelText(int level) {
    // Tested on the full int, before the cast: narrowed to 16 bits first, 65537 would become 1 and
    // be shown as the first level.
    if (level < 1 || level > 4)
        return QString::number(level);
    return CoreText(LevelName(static_cast<Int16>(level)));
}

QString FormText(int form) {
    // Forms count from 0, unlike levels, so 0 gets a name here and 5 comes out as "5".
    if (form < 0 || form > 4)
        return QString::number(form);
    return CoreText(FormName(static_cast<Int16>(form)));
}

QString EndingText(GameEnding ending) {
    // No default case, so a compiler that checks switches over enums can report an ending added
    // without its words.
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
    // Reached only by a value that matches no enumerator, such as one cast from a number; the
    // caller gets an empty text.
    return QString();
}

QString ReasonText(PickRefusal reason) {
    switch (reason) {
        case PickRefusal::Tags:
            return QCoreApplication::translate("GameWords", "組ではない");
        case PickRefusal::Position:
            // ErrorText has the same Japanese under "PickErrors"; the two are translated
            // separately, so changing one leaves the other.
            return QCoreApplication::translate("GameWords", "並んでいない");
    }
    return QString();
}

QString KindText(ExpressionKind kind) {
    switch (kind) {
        case ExpressionKind::Like:
            return QCoreApplication::translate("ExpressionKinds", "同類項");
        case ExpressionKind::LikeNeg:
            return QCoreApplication::translate("ExpressionKinds", "同類項（負の数）");
        case ExpressionKind::Const:
            return QCoreApplication::translate("ExpressionKinds", "定数項つき");
        case ExpressionKind::ConstNeg:
            return QCoreApplication::translate("ExpressionKinds", "定数項つき（負の数）");
        case ExpressionKind::Times:
            return QCoreApplication::translate("ExpressionKinds", "かけ算");
        case ExpressionKind::TimesNeg:
            return QCoreApplication::translate("ExpressionKinds", "かけ算（負の数）");
        case ExpressionKind::Divide:
            return QCoreApplication::translate("ExpressionKinds", "わり算");
        case ExpressionKind::DivideNeg:
            return QCoreApplication::translate("ExpressionKinds", "わり算（負の数）");
    }
    return QString();
}

// Its own context: the error 同類項 is not the kind 同類項 and reads otherwise in English.
QString ErrorText(PickError error) {
    switch (error) {
        case PickError::Position:
            return QCoreApplication::translate("PickErrors", "並んでいない");
        case PickError::Sign:
            return QCoreApplication::translate("PickErrors", "符号");
        case PickError::Constant:
            return QCoreApplication::translate("PickErrors", "定数項");
        case PickError::Operation:
            return QCoreApplication::translate("PickErrors", "計算の種類");
        case PickError::Combine:
            return QCoreApplication::translate("PickErrors", "同類項");
        case PickError::Other:
            // Other is an error with words of its own, unlike an unmatched value, which gives an
            // empty text.
            return QCoreApplication::translate("PickErrors", "その他");
    }
    return QString();
}
