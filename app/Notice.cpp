/*
 * Shows a passing message with one action button and a close button. Show refills the same widgets
 * each time and restarts the single-shot timer that hides the notice.
 */
#include "Notice.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

Notice::Notice(QWidget *parent)
    : QFrame(parent), Text(new QLabel(this)), ActionButton(new QPushButton(this)), CloseButton(new QPushButton(this)),
      m_hide(new QTimer(this))
{
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::ToolTipBase);
    Text->setTextFormat(Qt::PlainText);  // a file's name may be anything
    Text->setForegroundRole(QPalette::ToolTipText);
    CloseButton->setText(QStringLiteral("\u00d7"));
    CloseButton->setFlat(true);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 4, 4, 4);
    layout->addWidget(Text, 1);
    layout->addWidget(ActionButton);
    layout->addWidget(CloseButton);
    m_hide->setSingleShot(true);
    m_hide->setInterval(ShownMs);
    connect(m_hide, &QTimer::timeout, this, &QWidget::hide);
    connect(CloseButton, &QPushButton::clicked, this, &QWidget::hide);
    // Connected once; m_action is looked up at the press, so the latest Show decides what runs,
    // and an empty action does nothing.
    connect(ActionButton, &QPushButton::clicked, this, [this] {
        if (m_action)
            m_action();
    });
    // Hidden explicitly, so showing the parent does not bring up an empty notice.
    hide();
}

void Notice::Show(const QString &text, const QString &actionCaption, std::function<void()> action)
{
    Text->setText(text);
    CloseButton->setAccessibleName(tr("Close"));
    ActionButton->setText(actionCaption);
    m_action = std::move(action);
    adjustSize();
    show();
    raise();
    // Restarts a running wait: a second notice 10 s after the first stays until 25 s, not 15.
    m_hide->start();
    // A screen reader says it as it comes, as it would a status line.
    QAccessibleEvent shown(Text, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&shown);
}
