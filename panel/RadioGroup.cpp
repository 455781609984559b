/*
 * Lays out one radio button per item and uses the item's position as its button id, so choosing,
 * reading and renaming all go by that index.
 */
#include "RadioGroup.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

RadioGroup::RadioGroup(const QString &caption, const QStringList &items, int itemIndex, QWidget *parent)
    : QGroupBox(caption, parent), m_buttons(new QButtonGroup(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 2, 6, 2);
    layout->setSpacing(0);
    for (int i = 0; i < items.size(); ++i) {
        auto *button = new QRadioButton(items[i], this);
        m_buttons->addButton(button, i);
        layout->addWidget(button);
    }
    SetItemIndex(itemIndex);
}

void RadioGroup::SetCaptions(const QString &caption, const QStringList &items)
{
    setTitle(caption);
    // Items beyond the existing buttons are ignored, and buttons beyond the items keep their text.
    for (int i = 0; i < items.size(); ++i)
        if (QAbstractButton *button = m_buttons->button(i))
            button->setText(items[i]);
}

int RadioGroup::ItemIndex() const
{
    // Gives -1 while no button is checked.
    return m_buttons->checkedId();
}

void RadioGroup::SetItemIndex(int index)
{
    // An index without a button leaves the choice unchanged.
    if (QAbstractButton *button = m_buttons->button(index))
        button->setChecked(true);
}
