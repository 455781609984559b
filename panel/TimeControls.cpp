/*
 * Fills and reads a page's time controls; the speed is taken from the list position, not the text,
 * so the items must keep the order of SlowMotion.
 */
#include "TimeControls.h"

#include <QComboBox>
#include <QPushButton>

void AddSlowMotionItems(QComboBox *speed)
{
    // Numbers read alike in every language.
    speed->addItems({QStringLiteral("1x"), QStringLiteral("1/4"), QStringLiteral("1/10")});
}

ModelTime ReadModelTime(const QPushButton *pause, const QComboBox *speed)
{
    return {!pause->isChecked(), static_cast<SlowMotion>(speed->currentIndex())};
}
