/*
 * Turns paper names, page sizes and the locale's measures into a HandoutPaper or back to Qt's
 * type.
 */
#include "HandoutOptions.h"

std::optional<HandoutPaper> HandoutPaperNamed(const QString &name)
{
    // The match is exact: "A4" in capitals gives nullopt.
    if (name == QLatin1String("a4"))
        return HandoutPaper::A4;
    if (name == QLatin1String("letter"))
        return HandoutPaper::Letter;
    return std::nullopt;
}

QPageSize PageSizeOf(HandoutPaper paper)
{
    return QPageSize(paper == HandoutPaper::Letter ? QPageSize::Letter : QPageSize::A4);
}

HandoutPaper DefaultPaper(const QLocale &locale)
{
    return locale.measurementSystem() == QLocale::ImperialUSSystem ? HandoutPaper::Letter : HandoutPaper::A4;
}
