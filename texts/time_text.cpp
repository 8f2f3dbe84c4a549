/*
 * Hands core's UTF-16 text for a time on as a QString.
 */
#include "texts/time_text.h"

#include "core/algebra/number_text.h"

QString TimeText(Int32 seconds) {
    return QString::fromStdU16String(TimeDisplay(seconds));
}
