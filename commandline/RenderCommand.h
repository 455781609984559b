#pragma once

class QString;
struct PictureCommand;
struct RenderRequest;

// Draws the request's picture offscreen, without a window, and writes it. Returns the exit
// status: 0, or 1 after saying on stderr why the picture could not be made or written.
int RunRenderCommand(const RenderRequest &request);

// The whole render command for pictures the command line has checked, in their order; stops at
// the first that fails. Makes its own application object, on Qt's offscreen platform, so no
// window can ever show; the captions speak the language (empty: the remembered one, else the
// system's) and draw in the colours --colours or else the remembered choice says.
int RenderCommandMain(int argc, char **argv, const PictureCommand &command, const QString &language);
