#pragma once

class QWidget;

// Whether the widget is a text input, which takes every key typed into it as text: a line edit,
// a spin box's field, an editable text.
bool TakesTyping(const QWidget *widget);
