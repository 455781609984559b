#pragma once

class QWidget;

// A field on a page that scrolls: the wheel scrolls the page past it unless the user has clicked
// or tabbed into it, so that scrolling down a page never changes a value it happens to pass.
void ScrollPastUnlessFocused(QWidget *field);
