#pragma once

// Makes assistive technology see every model window as a frame named by its title without the
// frame rate and described by what its model shows now. Installed once, at the first window.
void InstallModelWindowAccessibility();
