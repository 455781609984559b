#pragma once

#include <QListWidget>

struct PartTable;

// The open model's parts for the keyboard and for screen readers: each item is a part's name and
// carries its explanation as the item's accessible description. Moving to an item chooses that
// part; the model window's own choice is shown here without being chosen again.
class PartsList : public QListWidget {
    Q_OBJECT
public:
    explicit PartsList(QWidget *parent);

    // The table's parts in the language installed now, the one of that mark current.
    void Show(const PartTable &table, int selectedMark);
    void ShowSelected(int mark);

signals:
    void PartChosen(int mark);
};
