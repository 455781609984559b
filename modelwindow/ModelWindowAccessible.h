#pragma once

#include <QString>

// What a model window tells assistive technology: its title without the frame rate, in the
// user's language, and what its model shows now.
class DescribedWindow {
public:
    virtual QString AccessibleTitle() const = 0;
    virtual const QString &Description() const = 0;

protected:
    ~DescribedWindow() = default;
};

// Makes assistive technology see every model window as a frame named by its title without the
// frame rate and described by what its model shows now. Installed once, at the first window.
void InstallModelWindowAccessibility();
