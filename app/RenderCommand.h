#pragma once

struct RenderRequest;

// Draws the request's picture offscreen, without a window, and writes it. Returns the exit
// status: 0, or 1 after saying on stderr why the picture could not be made or written.
int RunRenderCommand(const RenderRequest &request);

// Whether the arguments ask for a picture instead of the program's window.
bool AsksForRender(int argc, char **argv);

// The whole render command: parses the arguments (status 2 and a message on stderr for bad
// usage), then runs it. Makes its own application object, on Qt's offscreen platform, so no
// window can ever show.
int RenderCommandMain(int argc, char **argv);
