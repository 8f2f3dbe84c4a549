// Times as every window shows them: the clock, the ranking lists and the record's figures.
#pragma once

#include <QString>

#include "core/board/types.h"

// "0:01:05" for 65 seconds, as core's TimeDisplay writes it; the same in every language.
QString TimeText(Int32 seconds);
