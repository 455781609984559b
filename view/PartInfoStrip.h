#pragma once

#include <QFrame>

class QLabel;
struct PartText;
struct PartTable;

// Along a model window's lower edge: the chosen part's name in bold and what it does, as plain
// text, in the program's language.
class PartInfoStrip : public QFrame {
    Q_OBJECT
public:
    explicit PartInfoStrip(QWidget *parent);

    // Shows the part (texts translated in the table's context), or hides the strip for none.
    void Show(const PartTable &table, const PartText *part);
    // Keeps to the parent's lower edge, at the height its text needs.
    void Place();

private:
    QLabel *m_name;
    QLabel *m_explanation;
};
