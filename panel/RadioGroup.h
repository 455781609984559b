#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;

// A captioned group of radio buttons with one item chosen.
class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    RadioGroup(const QString &caption, const QStringList &items, int itemIndex, QWidget *parent = nullptr);
    // New texts for the caption and the items, in the items' order.
    void SetCaptions(const QString &caption, const QStringList &items);
    int ItemIndex() const;
    void SetItemIndex(int index);

private:
    QButtonGroup *m_buttons;
};
