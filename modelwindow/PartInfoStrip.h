#pragma once

#include <QFrame>

class QLabel;
struct PartText;
struct PartTable;

// Along a model window's lower edge: the chosen part's name in bold and what it does, as plain
// text, in the program's language. It lies over the GL surface as its sibling: a child of the
// surface would be composed under the surface's picture where that is cleared to alpha 0.
class PartInfoStrip : public QFrame {
    Q_OBJECT
public:
    PartInfoStrip(QWidget *parent, QWidget *surface);

    // Shows the part (texts translated in the table's context), or hides the strip for none.
    void Show(const PartTable &table, const PartText *part);
    // Keeps to the surface's lower edge, at the height its text needs.
    void Place();

private:
    QWidget *m_surface;
    QLabel *m_name;
    QLabel *m_explanation;
};
