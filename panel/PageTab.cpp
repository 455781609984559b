/*
 * Draws and measures one tab, and describes tabs and their row to assistive technology. SizeFor
 * and paintEvent share Padding and TextFlags, so a caption is drawn by the rules it was measured
 * with. When a tab's font or style changes, updateGeometry sends a layout request to PageTabRow,
 * which raises TabSizeChanged for its owner to lay the tabs out again. The accessible classes at
 * the end are reached through a factory that must be installed once.
 */
#include "PageTab.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QStyleOptionTab>
#include <QStylePainter>

PageTab::PageTab(const QString &caption, QWidget *parent) : QAbstractButton(parent)
{
    setText(caption);
    setAccessibleName(caption);
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
}

// Padding grows with the font: a font height of 16 gives 5 pixels above and below, and one average
// character at each side.
QMargins PageTab::Padding() const
{
    const QFontMetrics metrics = fontMetrics();
    const int across = metrics.averageCharWidth();
    const int down = metrics.height() / 4 + 1;
    return {across, down, across, down};
}

// Word wrap first; a single word wider than the row still has to fit, so it breaks anywhere.
int PageTab::TextFlags(int textWidth) const
{
    const int wordWrap = Qt::AlignCenter | Qt::TextWordWrap;
    const QRect needed = fontMetrics().boundingRect(QRect(0, 0, textWidth, QWIDGETSIZE_MAX), wordWrap, text());
    return needed.width() <= textWidth ? wordWrap : wordWrap | Qt::TextWrapAnywhere;
}

QSize PageTab::SizeFor(int maxWidth) const
{
    SizeForCache &last = m_lastSizeFor;
    // The cached size holds only while width, caption, font and resolution are all unchanged.
    // Anything new that affects the size has to join this test.
    if (last.maxWidth == maxWidth && last.text == text() && last.font == font() && last.dpi == logicalDpiY())
        return last.size;
    const QMargins padding = Padding();
    // With a maxWidth of 200 and a padding of 7 on each side, the caption gets 186 pixels. The
    // lower bound of 1 covers a row narrower than the padding.
    const int textWidth = std::max(1, maxWidth - padding.left() - padding.right());
    const QRect text = fontMetrics().boundingRect(QRect(0, 0, textWidth, QWIDGETSIZE_MAX), TextFlags(textWidth),
                                                  this->text());
    // The width is that of the text as wrapped plus the padding, so a short caption gives a size
    // well below maxWidth.
    last = {maxWidth, this->text(), font(), logicalDpiY(),
            QSize(text.width() + padding.left() + padding.right(), text.height() + padding.top() + padding.bottom())};
    return last.size;
}

void PageTab::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionTab option;
    option.initFrom(this);
    option.shape = QTabBar::RoundedNorth;
    option.position = QStyleOptionTab::Middle;
    if (isChecked())
        option.state |= QStyle::State_Selected;
    if (isDown())
        option.state |= QStyle::State_Sunken;
    painter.drawControl(QStyle::CE_TabBarTabShape, option);

    const QRect textRect = rect().marginsRemoved(Padding());
    painter.drawItemText(textRect, TextFlags(textRect.width()), palette(), isEnabled(), text(), QPalette::WindowText);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(2, 2, -2, -1);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

// Arrow keys belong to the page control, which moves between its tabs.
void PageTab::keyPressEvent(QKeyEvent *event)
{
    // An ignored key goes on to the parent widgets and so reaches the page control.
    // QAbstractButton would take the arrows itself to move within the button group.
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End: event->ignore(); return;
    default: QAbstractButton::keyPressEvent(event);
    }
}

void PageTab::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        updateGeometry();
    QAbstractButton::changeEvent(event);
}

bool PageTabRow::event(QEvent *event)
{
    // A tab whose size hint changed (a new font, say) asks its parent for a new layout.
    if (event->type() == QEvent::LayoutRequest)
        emit TabSizeChanged();
    return QWidget::event(event);
}

namespace {

// Adds to the usual widget interface what makes a tab a tab: it can be selected, it is selected
// while checked, and it can be pressed.
class PageTabAccessible : public QAccessibleWidget {
public:
    explicit PageTabAccessible(PageTab *tab) : QAccessibleWidget(tab, QAccessible::PageTab) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.selectable = true;
        state.selected = Tab()->isChecked();
        return state;
    }

    QStringList actionNames() const override
    {
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &actionName) override
    {
        // Pressing goes through click(), so a screen reader switches pages the same way as the
        // mouse.
        if (actionName == pressAction())
            Tab()->click();
        else
            QAccessibleWidget::doAction(actionName);
    }

private:
    // The cast relies on the factory, which creates this interface for the class name PageTab
    // alone.
    PageTab *Tab() const { return static_cast<PageTab *>(widget()); }
};

// Qt passes the class name from the meta-object, so renaming either class means changing its
// string here. Null leaves the object to other factories.
QAccessibleInterface *PageTabAccessibleFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("PageTab"))
        return new PageTabAccessible(static_cast<PageTab *>(object));
    if (className == QLatin1String("PageTabRow"))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::PageTabList);
    return nullptr;
}

} // namespace

void InstallPageTabAccessibility()
{
    // A static local is initialised once, so the factory is installed a single time however many
    // page controls are made.
    static const bool installed = (QAccessible::installFactory(PageTabAccessibleFactory), true);
    (void)installed;
}
